#include "model/project/Defectos.h"

#include <gtest/gtest.h>

#include "core/LeerBDL.h"
#include "core/RadioSeleccion.h"
#include "platform/FallosPrograma.h"
#include "tests/model/InstalacionModelo.h"

namespace {

using pruebas::InstalacionModelo;

class DefectosTest : public InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    d = Defectos::dameInstancia();
    d->ponValoresIniciales();
  }
  // Reads the first DEFECTOS record of a text.
  void leer(const std::string& texto) {
    LeerBDL todo = LeerBDL::desdeTexto(texto);
    const std::string nombre = todo.dameSiguienteNombre("DEFECTOS");
    LeerBDL registro(todo, "DEFECTOS", nombre);
    d->leerBDL(&registro);
  }
  std::string escrito() { return texto([&](std::ostream& f) { d->escribirBDL(f); }); }
  // A record holding only the given lines.
  static std::string registro(const std::string& lineas) {
    return "\"Por Defecto\" = DEFECTOS\n" + lineas + "   ..\n";
  }

  Defectos* d = nullptr;
};

const char* kIniciales =
    "\"Por Defecto\" = DEFECTOS\n"
    "   PEInclinacion   =             90\n"
    "   PEConstruccionV = \"Ninguno\"\n"
    "   PEConstruccionH = \"Ninguno\"\n"
    "   CUConstruccion  = \"Ninguno\"\n"
    "   TEConstruccion  = \"Ninguno\"\n"
    "   MedianerasConstruccion  = \"Ninguno\"\n"
    "   ParticionesInterioresConstruccion  = \"Ninguno\"\n"
    "   ForjadosExteriores  = \"Ninguno\"\n"
    "   ForjadosTerreno = \"Ninguno\"\n"
    "   VX              =              0\n"
    "   VY              =              1\n"
    "   VAnchura        =              1\n"
    "   VAltura         =              1\n"
    "   VRetranqueo     =              0\n"
    "   VlongLD         =              0\n"
    "   VlongLA         =              0\n"
    "   VlongLB         =              0\n"
    "   VlongLH         =              0\n"
    "   VlongOD         =              0\n"
    "   VlongOA         =              0\n"
    "   VlongOB         =              0\n"
    "   VlongOW         =              0\n"
    "   VlongRD         =              0\n"
    "   VlongRA         =              0\n"
    "   VlongRB         =              0\n"
    "   VlongRH         =              0\n"
    "   Vangulo         =              0\n"
    "   VTIPO           = \"Ninguno\"\n"
    "   POSITION-LAMAS      = Ninguno\n"
    "   LAMAS-WIDTH         =              0\n"
    "   LAMAS-DISTANCE      =              0\n"
    "   LAMAS-ANGLE         =              0\n"
    "   LAMAS-TRANSMISIVITY =              0\n"
    "   LAMAS-REFLECTIVITY  =              0\n"
    "   ETAncho         =             60\n"
    "   ETAlto          =             60\n"
    "   REPREEJE        = 1\n"
    "   GAlturaEspacios =              3\n"
    "   Radio           =            0.2\n"
    "   RadioSeleccion  =            0.5\n"
    "   UCubierta       =              1\n"
    "   UCExterior      =              1\n"
    "   UCTerreno       =              1\n"
    "   UForjado        =              1\n"
    "   UMedianera      =              1\n"
    "   PesoCubierta    =           0\n"
    "   PesoCExterior   =           0\n"
    "   PesoCTerreno    =           0\n"
    "   PesoForjado     =           0\n"
    "   PesoMedianera   =           0\n"
    "   PosicionCubierta  =           0\n"
    "   PosicionCExterior =           0\n"
    "   PosicionCTerreno  =           0\n"
    "   PosicionForjado   =           0\n"
    "   PosicionMedianera =           0\n"
    "   Moneda            = €\n"
    "   COPCal            =            0.3\n"
    "   COPRef            =            0.3\n"
    "   CosteEnerCal      =              1\n"
    "   CosteEnerRef      =              1\n"
    "   CosteInstalCal    =             30\n"
    "   CosteInstalRef    =             30\n"
    "   FSimultCal        =             80\n"
    "   FSimultRef        =             80\n"
    "   TamCuad           =              1\n"
    "   Marcar3D          =          1\n"
    "   MarcarCub         =          0\n"
    "   Triangular        =          1\n"
    "   cbDatosGeneralesD =          1\n"
    "   cbCarConst        =          1\n"
    "   cbInformeDemanda  =          1\n"
    "   cbResEdiD         =          1\n"
    "   cbResPorEspD      =          0\n"
    "   cbResEsp          =          0\n"
    "   cbDesgloseConcept =          0\n"
    "   cbDesgloseCompo   =          0\n"
    "   cbInformePunta    =          1\n"
    "   cbTPCal           =          1\n"
    "   cbTPRef           =          1\n"
    "   cbEvoCalLoc       =          0\n"
    "   cbEvoRefLoc       =          0\n"
    "   cbEvoCalBat       =          0\n"
    "   cbEvoRefBat       =          0\n"
    "   cbTPCalC          =          0\n"
    "   cbTPRefC          =          0\n"
    "   cbEvoCalLocC      =          0\n"
    "   cbEvoRefLocC      =          0\n"
    "   cbEvoCalBatC      =          0\n"
    "   cbEvoRefBatC      =          0\n"
    "   cbGraficosAd      =          0\n"
    "   NPERF             =           0\n"
    "   CostePerfiles = (  )\n"
    "   calDemanda          =          1\n"
    "   calPunta          =          1\n"
    "   ..\n";

TEST_F(DefectosTest, ValoresIniciales) {
  d->MarcarCub = 1;
  d->Radio = 3;
  d->costePerfiles = {"1"};
  d->ponValoresIniciales();
  EXPECT_EQ(escrito(), kIniciales);
  EXPECT_EQ(d->dameNombre(), "Defectos");
  EXPECT_FLOAT_EQ(radioSeleccion(), 0.5f);
}

TEST_F(DefectosTest, LeerLoEscritoDaElMismoTexto) {
  d->PEConstruccionV = "Muro de fábrica";
  d->VTIPO = "Ventana doble";
  d->VX = 0.125f;
  d->Vangulo = 33.3f;
  d->PosicionLamas = "Horizontal";
  d->AnchoLamas = 0.08f;
  d->PesoForjado = 250;
  d->COPCal = 2.75f;
  d->NPERF = 3;
  d->costePerfiles = {"10", "20.5", "30"};
  d->TamCuad = 0.5f;
  d->MarcarCub = 1;
  d->Triangular = false;
  d->cbTPCal = false;
  d->cbGraficosAd = true;
  d->calPunta = false;
  d->ponRadioSeleccion(0.75f);
  const std::string primero = escrito();
  EXPECT_NE(primero.find("   CostePerfiles = (  10 ,20.5  ,30 )\n"), std::string::npos);

  d->ponValoresIniciales();
  leer(primero);
  EXPECT_EQ(escrito(), primero);
  EXPECT_EQ(d->estadoTamCuad, ESTADO_LEIDO);
  EXPECT_EQ(d->PosicionLamas, "Horizontal");
  // The selection radius of the hit tests follows the record read.
  EXPECT_FLOAT_EQ(radioSeleccion(), 0.75f);
}

TEST_F(DefectosTest, UnRegistroConSoloRadio) {
  d->NPERF = 2;
  leer(registro("   Radio           =            0.3\n"));
  std::string esperado = kIniciales;
  esperado.replace(esperado.find("0.2\n"), 3, "0.3");
  EXPECT_EQ(escrito(), esperado);
  EXPECT_EQ(d->estadoTamCuad, ESTADO_DEFECTO);
  EXPECT_FLOAT_EQ(radioSeleccion(), 0.5f);
}

TEST_F(DefectosTest, CostesDePerfiles) {
  struct Caso {
    int nperf;
    std::vector<std::string> textos;
  };
  for (const Caso& c : {Caso{2, {"5", "7.5"}}, Caso{3, {"5", "7.5", "0"}}, Caso{1, {"5"}}}) {
    d->costePerfiles = {"previo"};
    leer(registro("   NPERF = " + std::to_string(c.nperf) + "\n   CostePerfiles = (  5 ,7.5 )\n"));
    EXPECT_EQ(d->NPERF, c.nperf);
    EXPECT_EQ(d->costePerfiles, c.textos);
  }
  // Without a count the list stays as it was.
  leer(registro("   CostePerfiles = (  1 ,2 )\n"));
  EXPECT_EQ(d->NPERF, 0);
  EXPECT_EQ(d->costePerfiles, std::vector<std::string>{"5"});
}

TEST_F(DefectosTest, InterruptoresYClavesParecidas) {
  leer(registro("   cbTPCal = 0\n   cbTPCalC = 1\n   Triangular = 2\n   calDemanda = 0\n"));
  EXPECT_FALSE(d->cbTPCal);
  EXPECT_TRUE(d->cbTPCalC);
  EXPECT_FALSE(d->Triangular);
  EXPECT_FALSE(d->calDemanda);
  EXPECT_TRUE(d->cbTPRef);  // missing: as it was
  leer(registro("   cbTPCal = 1\n"));
  EXPECT_TRUE(d->cbTPCal);
  EXPECT_TRUE(d->cbTPCalC);
  EXPECT_FALSE(d->Triangular);
}

TEST_F(DefectosTest, AtributosPorNombre) {
  d->VTIPO = "Doble";
  d->ForjadosTerreno = "Solera";
  // Names of no attribute leave the value, and are told as faults.
  plataforma::FallosGrabados fallos;
  std::string t = "sin tocar";
  d->dameAtributoTexto("VTIPO", t);
  EXPECT_EQ(t, "sin tocar");
  d->dameAtributoTexto("VTipo", t);
  EXPECT_EQ(t, "Doble");
  d->dameAtributoTexto("ForjadosTerreno", t);
  EXPECT_EQ(t, "Solera");
  d->dameAtributoTexto("Nombre", t);
  EXPECT_EQ(t, "Defectos");
  float v = -1;
  d->dameAtributoReal("Radio", v);
  d->dameAtributoReal("TamCuad", v);
  EXPECT_EQ(v, -1);
  d->dameAtributoReal("GAlturaEspacios", v);
  EXPECT_EQ(v, 3);
  d->dameAtributoReal("VY", v);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(fallos.vistos().size(), 3u);
}

// The installation's defaults for new projects: the built-in values but
// for the constructions and the window type, which name catalogue items
// (tests/library/CatalogoConstruccionesTest checks them there).
TEST_F(DefectosTest, VDefDatDelaInstalacion) {
  copiarDatos("Libreria", "VDef.dat", "lib");
  LeerBDL fichero(Directorios::dameInstancia()->dameRutaLibreria("VDef.dat"));
  ASSERT_TRUE(fichero.tieneTexto());
  EXPECT_EQ(fichero.contarObjetos("DEFECTOS"), 1);
  d->Radio = 9;
  leer(fichero.dameTexto());
  for (std::string* t : {&d->PEConstruccionV, &d->PEConstruccionH, &d->CUConstruccion, &d->TEConstruccion,
                         &d->MedianerasConstruccion, &d->ParticionesInterioresConstruccion, &d->ForjadosExteriores,
                         &d->ForjadosTerreno, &d->VTIPO}) {
    EXPECT_NE(*t, "Ninguno");
    EXPECT_FALSE(t->empty());
    *t = "Ninguno";
  }
  EXPECT_EQ(escrito(), kIniciales);
}

}  // namespace
