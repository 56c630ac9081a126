#include "library/GestorBD.h"

#include <memory>
#include <sstream>

#include "core/LeerBDL.h"
#include "platform/Numeros.h"
#include "platform/InformePDF.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "tests/library/Instalacion.h"

namespace {

using pruebas::InstalacionLibreria;

std::vector<std::string> nombres(bdLibreria* lista) {
  std::vector<std::string> n;
  lista->dameNombresHijos(n);
  return n;
}

class GestorBDTest : public InstalacionLibreria {};

TEST_F(GestorBDTest, UnFicheroLeidoSeEscribeIgualByteAByte) {
  GestorBD bd("Programa", bdLibreria::kEstandar);
  bd.leerFichero(datos("Pequena.bdc"));
  EXPECT_TRUE(errores().empty());
  EXPECT_FALSE(bd.esEstandar());
  EXPECT_EQ(nombres(bd.dameMateriales()),
            (std::vector<std::string>{"Ladrillo perforado", "Camara aire", "EPS", "Mortero"}));
  EXPECT_EQ(nombres(bd.dameCerramientos()), (std::vector<std::string>{"Fachada", "Tabique"}));
  EXPECT_EQ(nombres(bd.damePuentesTermicos()),
            (std::vector<std::string>{"PT pilar", "PT frente forjado"}));
  EXPECT_EQ(nombres(bd.dameAcristalamientos()), (std::vector<std::string>{"Doble 4-12-4"}));
  EXPECT_EQ(nombres(bd.dameMarcos()), (std::vector<std::string>{"PVC dos camaras"}));
  EXPECT_EQ(nombres(bd.dameHuecos()), (std::vector<std::string>{"Ventana PVC"}));

  const std::string escrito = tmp.fichero("escrito.bdc");
  ASSERT_TRUE(plataforma::escribirTexto(escrito, texto([&](std::ostream& f) { bd.escribirBDL(f); })));
  std::string original;
  ASSERT_TRUE(plataforma::leerBytes(datos("Pequena.bdc"), original));
  EXPECT_EQ(tmp.leer("escrito.bdc"), original);
}

const char* const kPie =
    "$ ------------------------------------------------------------------\n"
    "$ Final de la base de datos \n"
    "$ ------------------------------------------------------------------\n";

// Two records of one list under the same name, and a bridge after them.
const char* const kRepetido =
    "TEMPLARY = USER\n"
    "\"A\" = MATERIAL\n CONDUCTIVITY = 0.1\n ..\n"
    "\"A\" = MATERIAL\n CONDUCTIVITY = 0.2\n ..\n"
    "\"B\" = MATERIAL\n CONDUCTIVITY = 0.3\n ..\n"
    "\"P\" = BRIDGE\n FRSI = 0.7\n ..\n";

float conductividad(bdLibreria* lista, const std::string& n) {
  float v = 0;
  lista->dameItem(n)->dameAtributoReal("Conductividad", v);
  return v;
}

TEST_F(GestorBDTest, UnRegistroQueFallaSeAnotaYLaLecturaSigue) {
  GestorBD bd("Programa", bdLibreria::kPrograma);
  LeerBDL lector = LeerBDL::desdeTexto(kRepetido);
  bd.leerBDL(&lector);
  EXPECT_EQ(nombres(bd.dameMateriales()), (std::vector<std::string>{"A", "B"}));
  EXPECT_FLOAT_EQ(conductividad(bd.dameMateriales(), "A"), 0.1f);
  EXPECT_FLOAT_EQ(conductividad(bd.dameMateriales(), "B"), 0.3f);
  EXPECT_EQ(nombres(bd.damePuentesTermicos()), (std::vector<std::string>{"P"}));
  EXPECT_EQ(errores(), (std::vector<std::string>{"MATERIAL: A no se ha cargado correctamente."}));
}

TEST_F(GestorBDTest, LeerDosVecesNoDuplicaNiInventaItems) {
  GestorBD bd("Programa", bdLibreria::kEstandar);
  bd.leerFichero(datos("Pequena.bdc"));
  bd.leerFichero(datos("Pequena.bdc"));
  EXPECT_EQ(bd.dameMateriales()->dameNumeroHijos(), 4);
  EXPECT_EQ(bd.dameCerramientos()->dameNumeroHijos(), 2);
  EXPECT_EQ(bd.damePuentesTermicos()->dameNumeroHijos(), 2);
  EXPECT_EQ(bd.dameAcristalamientos()->dameNumeroHijos(), 1);
  EXPECT_EQ(bd.dameMarcos()->dameNumeroHijos(), 1);
  EXPECT_EQ(bd.dameHuecos()->dameNumeroHijos(), 1);
  // Every record of the second read once each, but the frame's: a frame
  // already in the list is skipped silently.
  EXPECT_EQ(errores().size(), 10u);
  bd.vaciar();
  bd.leerFichero(datos("Pequena.bdc"));
  EXPECT_EQ(bd.dameMateriales()->dameNumeroHijos(), 4);
}

TEST_F(GestorBDTest, EstandarSeQuedaYUnFicheroQueNoExisteNoDiceNada) {
  GestorBD bd("Programa", bdLibreria::kUsuario);
  LeerBDL estandar = LeerBDL::desdeTexto("TEMPLARY = STANDARD\n");
  bd.leerBDL(&estandar);
  EXPECT_TRUE(bd.esEstandar());
  LeerBDL usuario = LeerBDL::desdeTexto("TEMPLARY = USER\n");
  bd.leerBDL(&usuario);
  EXPECT_TRUE(bd.esEstandar());
  bd.leerBDL(nullptr);
  bd.leerFichero(tmp.fichero("no-existe.bdc"));
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_TRUE(errores().empty());
}

TEST_F(GestorBDTest, DosBasesDeDatosDeUnTipoTienenCadaUnaSusListas) {
  auto uno = std::make_unique<GestorBD>("Uno", bdLibreria::kEstandar);
  GestorBD otro("Otro", bdLibreria::kEstandar);
  uno->leerFichero(datos("Pequena.bdc"));
  LeerBDL solo = LeerBDL::desdeTexto("\"Solo\" = MATERIAL\n CONDUCTIVITY = 0.5\n ..\n");
  otro.leerBDL(&solo);
  EXPECT_NE(uno->dameMateriales(), otro.dameMateriales());
  EXPECT_EQ(nombres(uno->dameMateriales()),
            (std::vector<std::string>{"Ladrillo perforado", "Camara aire", "EPS", "Mortero"}));
  EXPECT_EQ(nombres(otro.dameMateriales()), (std::vector<std::string>{"Solo"}));
  EXPECT_EQ(otro.dameHuecos()->dameNumeroHijos(), 0);
  // A window type finds its components in its own database.
  auto* hueco = dynamic_cast<Hueco*>(uno->dameHuecos()->dameItem("Ventana PVC"));
  ASSERT_NE(hueco, nullptr);
  EXPECT_EQ(hueco->dameAcristalamientos(), uno->dameAcristalamientos());
  EXPECT_EQ(hueco->acristalamientosDeSuClase(), uno->dameAcristalamientos());
  EXPECT_EQ(hueco->marcosDeSuClase(), uno->dameMarcos());
  // Neither database's lists are the library's list of the kind.
  EXPECT_EQ(bdMateriales::existente(bdLibreria::kEstandar), nullptr);
  uno.reset();
  EXPECT_EQ(nombres(otro.dameMateriales()), (std::vector<std::string>{"Solo"}));
}

TEST_F(GestorBDTest, LasListasDelProyectoSonLasDeSuBaseDeDatos) {
  GestorBD suelta("Programa", bdLibreria::kPrograma);
  GestorBD& proyecto = GestorBD::delProyecto();
  EXPECT_EQ(GestorBD::existenteDelProyecto(), &proyecto);
  EXPECT_EQ(bdMateriales::dameInstancia(bdLibreria::kPrograma), proyecto.dameMateriales());
  EXPECT_EQ(bdCerramientos::existente(bdLibreria::kPrograma), proyecto.dameCerramientos());
  EXPECT_EQ(bdHuecos::dameInstancia(bdLibreria::kPrograma), proyecto.dameHuecos());
  EXPECT_EQ(bdPuentesTermicos::existente(bdLibreria::kPrograma), proyecto.damePuentesTermicos());
  EXPECT_NE(suelta.dameMateriales(), proyecto.dameMateriales());
  // The project's objects go, its database with them.
  ObjetosProyecto::actual().vaciar();
  EXPECT_EQ(GestorBD::existenteDelProyecto(), nullptr);
  EXPECT_EQ(bdMateriales::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_NE(suelta.dameMateriales(), nullptr);
}

// A catalogue in the installation's library folder with the material "Cat".
class GestorBDCatalogoTest : public GestorBDTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    GestorBDTest::SetUp();
    tmp.escribir("lib/BDCATALOGO.BDC",
                 "TEMPLARY = STANDARD\r\n\"Cat\" = MATERIAL\r\n CONDUCTIVITY = 0.04\r\n"
                 " NAME = \"Material del catalogo\"\r\n ..\r\n");
    tmp.escribir("usuario.bdc",
                 "TEMPLARY = USER\r\n\"C\" = LAYERS\r\n MATERIAL = (\"Cat\")\r\n"
                 " THICKNESS = (0.05)\r\n ..\r\n");
  }
};

TEST_P(GestorBDCatalogoTest, LosCerramientosDelUsuarioTraenSusMaterialesDelCatalogo) {
  Idioma::dameInstancia()->ponIdioma(static_cast<unsigned char>(GetParam()));
  GestorBD estandar("Programa", bdLibreria::kEstandar);
  estandar.leerFichero(datos("Pequena.bdc"));
  bdMateriales* materialesEstandar = estandar.dameMateriales();

  GestorBD usuario("Usuario", bdLibreria::kUsuario);
  usuario.leerFichero(tmp.fichero("usuario.bdc"));
  ASSERT_NE(usuario.dameMateriales()->dameItem("Cat"), nullptr);
  EXPECT_FLOAT_EQ(conductividad(usuario.dameMateriales(), "Cat"), 0.04f);
  std::string completo;
  usuario.dameMateriales()->dameItem("Cat")->dameAtributoTexto("Nombre completo", completo);
  EXPECT_EQ(completo, "Material del catalogo");
  EXPECT_TRUE(errores().empty());
  // The standard database is untouched by the user read.
  EXPECT_EQ(estandar.dameMateriales(), materialesEstandar);
  EXPECT_EQ(nombres(materialesEstandar),
            (std::vector<std::string>{"Ladrillo perforado", "Camara aire", "EPS", "Mortero"}));
}

INSTANTIATE_TEST_SUITE_P(Idiomas, GestorBDCatalogoTest, ::testing::Values(0, 1, 2));

TEST_F(GestorBDTest, FormaDeCalculoSoloConLoUtilizado) {
  GestorBD bd("Programa", bdLibreria::kEstandar);
  bd.leerFichero(datos("Pequena.bdc"));
  bd.limpiarUtilizados();
  const std::string cabecera =
      "\n$\n$ -----------------------------------\n$      Datos de Base de Datos\n"
      "$ -----------------------------------\n$\n";
  const std::string materiales =
      "$++++++++++++++++++++++++++++++\n$           MATERIALES\n $++++++++++++++++++++++++++++++\n";
  const std::string cerramientos =
      "$++++++++++++++++++++++++++++++\n$         CERRAMIENTOS\n $++++++++++++++++++++++++++++++\n";
  const std::string vidrios =
      "$++++++++++++++++++++++++++++++\n$  ACRISTALAMIENTOS - VIDRIOS\n$++++++++++++++++++++++++++++++\n";
  EXPECT_EQ(texto([&](std::ostream& f) { bd.escribirCalculo(f); }),
            cabecera + materiales + cerramientos + vidrios + kPie);

  bd.dameCerramientos()->dameItem("Tabique")->ponAtributoLogico("Utilizado", true);
  const std::string t = texto([&](std::ostream& f) { bd.escribirCalculo(f); });
  EXPECT_NE(t.find("\"LP\" = MATERIAL"), std::string::npos);  // by its sibling name
  EXPECT_EQ(t.find("\"EPS\" = MATERIAL"), std::string::npos);
  EXPECT_NE(t.find("\"Tabique\" = LAYERS\n    MATERIAL = (\"LP\")\n"), std::string::npos);
  EXPECT_EQ(t.find("Fachada"), std::string::npos);
}

TEST_F(GestorBDTest, SeccionesDelInforme) {
  GestorBD bd("Programa", bdLibreria::kEstandar);
  bd.leerFichero(datos("Pequena.bdc"));
  bd.limpiarUtilizados();
  plataforma::InformeGrabado informe;
  bd.escribirMaterialesPDF(informe);
  // The heading is written for a list with items, used or not.
  EXPECT_EQ(informe.titulos(), (std::vector<std::string>{"Materiales"}));
  EXPECT_TRUE(informe.filasTabla().empty());

  informe.olvidar();
  bd.dameCerramientos()->dameItem("Tabique")->ponAtributoLogico("Utilizado", true);
  bd.escribirCerramientosPDF(informe, false);
  bd.escribirMaterialesPDF(informe);
  const auto filas = informe.filasTabla();
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(filas[0][0], "Nombre");  // the header
  // 1/(0.115/0.35 + 0.17) = 2.006
  EXPECT_EQ(filas[1], (std::vector<std::string>{"Tabique", "", "", "2.01"}));
  EXPECT_EQ(filas[2], (std::vector<std::string>{"", "Ladrillo perforado", "0.115", ""}));
  EXPECT_EQ(filas[3][0], "Ladrillo perforado de medio pie");

  informe.olvidar();
  bd.escribirCerramientosPDF(informe, true);
  EXPECT_EQ(informe.filasTabla().size(), 2u);  // no second header
}

TEST_F(GestorBDTest, ExportacionXML) {
  plataforma::ponSeparadorDecimal('.');
  GestorBD bd("Programa", bdLibreria::kEstandar);
  bd.leerFichero(datos("Pequena.bdc"));
  const std::string ruta = tmp.fichero("bd.xml");
  ASSERT_TRUE(bd.exportarXML(ruta));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(ruta.c_str()));
  pugi::xml_node raiz = doc.child("DATABASE");
  std::vector<std::string> hijos;
  for (pugi::xml_node n : raiz.children()) hijos.push_back(n.name());
  EXPECT_EQ(hijos, (std::vector<std::string>{"BD", "gMaterials", "gLayers", "gNameFrames", "gGlassTypes",
                                      "gGaps", "gPuentesTermicos"}));
  EXPECT_STREQ(raiz.child("BD").attribute("templary").value(), "user");
  pugi::xml_node capa = raiz.child("gLayers").child("Layer");
  EXPECT_STREQ(capa.attribute("name").value(), "Fachada");
  EXPECT_STREQ(capa.child("Material").child("thickness").text().get(), "0.1150");
  pugi::xml_node resistencia = raiz.child("gMaterials").find_child_by_attribute("Material", "name", "Camara aire");
  EXPECT_STREQ(resistencia.child("typeResistance").child("resistance").text().get(),
               "0.180000007152557");
  pugi::xml_node hueco = raiz.child("gGaps").child("Gap");
  EXPECT_STREQ(hueco.attribute("name").value(), "Ventana PVC");
  EXPECT_STREQ(hueco.child("porcentage").text().get(), "25.00");
  EXPECT_STREQ(hueco.child("util").text().get(), "YES");
  EXPECT_STREQ(raiz.child("gNameFrames").child("Name-Frame").child("frameAns").text().get(), "0.2");
  EXPECT_STREQ(raiz.child("gGlassTypes").child("GLASS-TYPE").child("glassConductance").text().get(), "2.9");
}

TEST_F(GestorBDTest, UnElementoSeBuscaPorSuCodigoYSuNombre) {
  GestorBD bd("Programa", bdLibreria::kUsuario);
  bd.leerFichero(datos("Pequena.bdc"));
  struct Caso {
    int tipo;
    std::string nombre;
    bdLibreria* lista;  // where the item lives; null for none
  };
  const Caso casos[] = {
      {13, "EPS", bd.dameMateriales()},
      {12, "Fachada", bd.dameCerramientos()},
      {10, "Doble 4-12-4", bd.dameAcristalamientos()},
      {11, "PVC dos camaras", bd.dameMarcos()},
      {16, "Ventana PVC", bd.dameHuecos()},
      {63, "PT pilar", bd.damePuentesTermicos()},
      {12, "EPS", nullptr},           // a name of another list
      {13, "Nadie", nullptr},         // a name no list holds
      {14, "EPS", nullptr},           // not a library code
      {13, bd.dameMateriales()->dameNombre(), nullptr},  // the list itself is no item
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + c.nombre);
    ObjetoBase* e = bd.dameElemento(c.tipo, c.nombre);
    if (!c.lista) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, c.lista->dameItem(c.nombre));
  }
}

TEST_F(GestorBDTest, EliminarUnElementoRehusaLoQueOtroUsaYLoDeLibreria) {
  GestorBD bd("Programa", bdLibreria::kUsuario);
  bd.leerFichero(datos("Pequena.bdc"));
  bd.dameElemento(63, "PT frente forjado")->ponLibreria();
  struct Caso {
    int tipo;
    std::string nombre;
    bool elimina;
  };
  const Caso casos[] = {
      {13, "EPS", false},                // a layer of "Fachada"
      {13, "Ladrillo perforado", false},  // of both constructions
      {10, "Doble 4-12-4", false},       // the glazing of "Ventana PVC"
      {11, "PVC dos camaras", false},    // its frame
      {63, "PT frente forjado", false},  // a library item
      {13, "Nadie", false},
      {14, "EPS", false},
      {13, "Mortero", true},  // no construction names it
      {12, "Tabique", true},
      {16, "Ventana PVC", true},
      {10, "Doble 4-12-4", true},  // free now that its window type is gone
      {11, "PVC dos camaras", true},
      {63, "PT pilar", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + c.nombre);
    const bool existia = bd.dameElemento(c.tipo, c.nombre) != nullptr;
    EXPECT_EQ(bd.eliminarElemento(c.tipo, c.nombre), c.elimina);
    EXPECT_EQ(bd.dameElemento(c.tipo, c.nombre) != nullptr, existia && !c.elimina);
  }
  // What is left names nothing that is gone.
  EXPECT_EQ(nombres(bd.dameMateriales()), (std::vector<std::string>{"Ladrillo perforado", "Camara aire", "EPS"}));
  EXPECT_EQ(nombres(bd.dameCerramientos()), (std::vector<std::string>{"Fachada"}));
  EXPECT_TRUE(nombres(bd.dameHuecos()).empty());
  EXPECT_TRUE(nombres(bd.dameAcristalamientos()).empty());
  EXPECT_EQ(nombres(bd.damePuentesTermicos()), (std::vector<std::string>{"PT frente forjado"}));
}

TEST_F(GestorBDTest, UnVidrioBloqueadoSigueBloqueadoTrasRenombrarlo) {
  // A glazing that may not change, renamed in the manager: the window type
  // follows the new name and the lock with it.
  GestorBD bd("Programa", bdLibreria::kPrograma);
  LeerBDL lector = LeerBDL::desdeTexto(
      "\"Doble\" = GLASS-TYPE\n SHADING-COEF = 0.7\n CHANGE = NO\n ..\n"
      "\"Simple\" = GLASS-TYPE\n SHADING-COEF = 0.9\n ..\n"
      "\"V\" = GAP\n GLASS-TYPE = \"Doble\"\n NAME-FRAME = \"Ninguno\"\n ..\n");
  bd.leerBDL(&lector);
  auto* h = dynamic_cast<Hueco*>(bd.dameHuecos()->dameItem("V"));
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->acristalamientoNoEditable());
  ObjetoBase* doble = bd.dameAcristalamientos()->dameItem("Doble");
  doble->ponAtributoTexto("Nombre", "Doble bajo emisivo");
  bd.renombrarReferencias(Acristalamiento::TIPO, "Doble", "Doble bajo emisivo");
  std::string nombrado;
  h->dameAtributoTexto("Acristalamiento", nombrado);
  EXPECT_EQ(nombrado, "Doble bajo emisivo");
  EXPECT_TRUE(h->acristalamientoNoEditable());
  // Another glazing, free to change, frees the window type.
  h->ponAtributoTexto("Acristalamiento", "Simple");
  EXPECT_FALSE(h->acristalamientoNoEditable());
}

}  // namespace
