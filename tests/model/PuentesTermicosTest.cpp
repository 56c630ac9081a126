#include "tests/model/InstalacionModelo.h"

#include "core/LeerBDL.h"
#include "library/bdPuentesTermicos.h"
#include "model/envelope/PuentesTermicos.h"
#include "platform/FallosPrograma.h"

namespace {

// A defaults file that names a bridge for every kind (one record with TTL
// and FRSI lines, which give nothing but the name) and one record of a name
// that is no kind.  Written as "defectos.inp": it is found without regard
// to case.
constexpr const char* kDefectos =
    "$ defaults\r\n"
    "\"FRENTE_FORJADO\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"FF\"\r\n   TTL = 0.9\r\n   FRSI = 0.8\r\n   ..\r\n"
    "\"UNION_CUBIERTA\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"UC\"\r\n   ..\r\n"
    "\"ESQUINA_CONVEXA_FORJADO\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"ECF\"\r\n   ..\r\n"
    "\"ESQUINA_CONCAVA_CERRAMIENTO\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"ECC\"\r\n   ..\r\n"
    "\"ESQUINA_CONVEXA_CERRAMIENTO\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"ECX\"\r\n   ..\r\n"
    "\"PILAR\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"PIL\"\r\n   ..\r\n"
    "\"HUECO_VENTANA\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"HUE\"\r\n   ..\r\n"
    "\"UNION_VERTICAL_ENT_EXT\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"UV\"\r\n   ..\r\n"
    "\"UNION_SOLERA_PAREDEXT\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"US\"\r\n   ..\r\n"
    "\"BORDE_MURO\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"BM\"\r\n   ..\r\n";

class PuentesTermicosTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    tmp.escribir("lib/defectos.inp", kDefectos);
  }
  static std::string valor(PuentesTermicos& p, const std::string& a) {
    std::string v = "sin tocar";
    p.dameAtributoTexto(a, v);
    return v;
  }
  static int color(PuentesTermicos& p, const std::string& a) {
    int c = -1;
    p.dameColorAtributo(a, c);
    return c;
  }
};

TEST_F(PuentesTermicosTest, ValoresPorDefectoYSustitucion) {
  PuentesTermicos p("Puentes");
  EXPECT_EQ(valor(p, "For puente"), "FF");
  EXPECT_EQ(valor(p, "CHue puente"), "HUE");
  EXPECT_EQ(valor(p, "CPil puente"), "PIL");
  EXPECT_EQ(valor(p, "UniVer puente"), "UV");
  EXPECT_EQ(valor(p, "For trans"), "0.00");
  EXPECT_EQ(valor(p, "For longitud"), "-1.00");
  {
    plataforma::FallosGrabados fallos;
    EXPECT_EQ(valor(p, "Otro puente"), "sin tocar");
    EXPECT_EQ(fallos.vistos().size(), 1u);
  }
  // The library values: current and default at once.
  p.ponAtributoReal("CEsqSal trans", 0.15f);
  p.ponAtributoReal("UniSol trans", 0.6f);
  float v = 0;
  p.dameAtributoReal("UniSol trans", v);
  EXPECT_FLOAT_EQ(v, 0.6f);
  EXPECT_FLOAT_EQ(p.dameEncuentro(8).transDefecto, 0.6f);
  // A new bridge name leaves psi on its default while its state is.
  p.ponAtributoTexto("CEsqSal puente", "Otro");
  EXPECT_EQ(color(p, "CEsqSal puente"), ESTADO_ENTRADO);
  p.ponAtributoReal("CEsqSal trans", 0.25f);
  EXPECT_EQ(valor(p, "CEsqSal trans"), "0.25");
  EXPECT_EQ(color(p, "CEsqSal trans"), ESTADO_DEFECTO);
  // The empty name puts the default name back in force.
  p.ponAtributoTexto("CEsqSal puente", "");
  EXPECT_EQ(color(p, "CEsqSal puente"), ESTADO_DEFECTO);
  EXPECT_EQ(valor(p, "CEsqSal puente"), "ECC");
  // A length cannot be set.
  p.ponAtributoTexto("For longitud", "3");
  EXPECT_EQ(valor(p, "For longitud"), "-1.00");
}

TEST_F(PuentesTermicosTest, ValoresTecleadosConSusRangos) {
  PuentesTermicos p("Puentes");
  p.ponAtributoReal("For trans", 0.4f);
  p.ponAtributoReal("CHue efe", 0.56f);
  struct Caso {
    const char* atributo;
    const char* texto;
    const char* esperado;
    int estado;
    bool aviso;
  };
  for (const Caso& c : std::vector<Caso>{{"For trans", "2.5", "0.40", ESTADO_ERRONEO, true},
                                         {"For trans", "-2", "-2.00", ESTADO_ENTRADO, false},
                                         {"For trans", "2", "2.00", ESTADO_ENTRADO, false},
                                         {"CHue efe", "", "0.56", ESTADO_ERRONEO, false},
                                         {"CHue efe", "1.1", "0.56", ESTADO_ERRONEO, true},
                                         {"CHue efe", "0.7", "0.70", ESTADO_ENTRADO, false}}) {
    SCOPED_TRACE(std::string(c.atributo) + " '" + c.texto + "'");
    avisos.olvidar();
    p.limpiarErrorAcumulado();
    p.ponAtributoTexto(c.atributo, c.texto);
    EXPECT_EQ(valor(p, c.atributo), c.esperado);
    EXPECT_EQ(color(p, c.atributo), c.estado);
    EXPECT_EQ(p.hayErrorAcumulado(), c.estado == ESTADO_ERRONEO);
    EXPECT_EQ(avisos.cuantos(), c.aviso ? 1u : 0u);
  }
}

TEST_F(PuentesTermicosTest, RegistrosEscritosYLeidos) {
  PuentesTermicos p("Puentes");
  for (int i = 0; i < PuentesTermicos::kTipos; ++i) {
    const std::string prefijo = PuentesTermicos::tipos()[i].prefijo;
    p.ponAtributoReal(prefijo + " trans", 0.1f * static_cast<float>(i));
    p.ponAtributoReal(prefijo + " efe", 0.5f);
    valor(p, prefijo + " puente");
    valor(p, prefijo + " trans");
    valor(p, prefijo + " efe");
  }
  const std::string registros = escrito(p);
  auto registro = [](const char* nombre, const char* puente, const char* ttl, const char* fijas) {
    return std::string("\"") + nombre + "\" = THERMAL-BRIDGE\n      BRIDGE-NAME = \"" + puente +
           "\"\n      TTL         = " + ttl + "\n      FRSI        = 0.500000\n" + fijas + "    ..\n";
  };
  EXPECT_EQ(registros,
            registro("FRENTE_FORJADO", "FF", "0.000000",
                     "      ANGLE-MIN   = 135\n      ANGLE-MAX   = 225\n      TYPE        = SLAB\n"
                     "      PARTITION   = YES\n") +
                registro("UNION_CUBIERTA", "UC", "0.100000",
                         "      ANGLE-MIN   = 0\n      ANGLE-MAX   = 135\n      TYPE        = SLAB\n"
                         "      PARTITION   = BOTH\n") +
                registro("ESQUINA_CONVEXA_FORJADO", "ECF", "0.200000",
                         "      ANGLE-MIN   = 225\n      ANGLE-MAX   = 360\n      TYPE        = SLAB\n"
                         "      PARTITION   = BOTH\n") +
                registro("ESQUINA_CONCAVA_CERRAMIENTO", "ECC", "0.300000",
                         "      ANGLE-MIN   = 0\n      ANGLE-MAX   = 135\n      TYPE        = MASONRY\n"
                         "      PARTITION   = BOTH\n") +
                registro("ESQUINA_CONVEXA_CERRAMIENTO", "ECX", "0.400000",
                         "      ANGLE-MIN   = 225\n      ANGLE-MAX   = 360\n      TYPE        = MASONRY\n"
                         "      PARTITION   = BOTH\n") +
                registro("PILAR", "PIL", "0.600000", "      TYPE        = PILLAR\n") +
                registro("HUECO_VENTANA", "HUE", "0.500000", "      TYPE        = WINDOW-FRAME\n") +
                registro("UNION_VERTICAL_ENT_EXT", "UV", "0.700000",
                         "      ANGLE-MIN   = 135\n      ANGLE-MAX   = 225\n      TYPE        = MASONRY\n"
                         "      PARTITION   = YES\n") +
                registro("UNION_SOLERA_PAREDEXT", "US", "0.800000",
                         "      ANGLE-MIN   = 135\n      ANGLE-MAX   = 225\n      TYPE        = UNDER-EXT\n"
                         "      PARTITION   = BOTH\n"));

  // A project's records set the values of their kinds, the vertical
  // junction's among them, and are written back.
  LeerBDL proyecto = LeerBDL::desdeTexto(
      "\"UNION_VERTICAL_ENT_EXT\" = THERMAL-BRIDGE\n BRIDGE-NAME = \"Mio\"\n TTL = 0.33\n ..\n"
      "\"PILAR\" = THERMAL-BRIDGE\n FRSI = 0.71\n ..\n"
      "\"OTRO\" = THERMAL-BRIDGE\n TTL = 9\n ..\n");
  PuentesTermicos q("Puentes");
  q.ponAtributoReal("CPil trans", 0.6f);
  q.leerBDL(&proyecto);
  EXPECT_EQ(valor(q, "UniVer puente"), "Mio");
  EXPECT_EQ(color(q, "UniVer trans"), ESTADO_LEIDO);
  EXPECT_EQ(valor(q, "UniVer trans"), "0.33");
  EXPECT_EQ(valor(q, "CPil efe"), "0.71");
  EXPECT_EQ(valor(q, "CPil trans"), "0.60");
  EXPECT_EQ(q.dameEncuentro(6).puenteDefecto, "PIL");
  const std::string otra = escrito(q);
  EXPECT_NE(otra.find("\"UNION_VERTICAL_ENT_EXT\" = THERMAL-BRIDGE\n      BRIDGE-NAME = \"Mio\"\n"
                      "      TTL         = 0.330000\n"),
            std::string::npos);
}

TEST_F(PuentesTermicosTest, MarcasYLeyendas) {
  PuentesTermicos p("Puentes");
  for (const char* m : {"CHue", "CPil", "UniVer"}) p.ponAtributoLogico(m, false);
  std::vector<std::string> fila = {"antes"};
  p.rellenarFilaResumen(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"antes", "Pilar", "Hueco ventana", "Unión vertical"}));
  p.ponModificados(false);
  p.ponAtributoLogico("Forjado", true);
  fila.clear();
  p.rellenarFilaResumen(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"Forjado"}));
}

TEST_F(PuentesTermicosTest, SinFicheroDeDefectos) {
  std::filesystem::remove(tmp.ruta() / "lib" / "defectos.inp");
  PuentesTermicos p("Puentes");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: Defectos.\n");
  EXPECT_EQ(valor(p, "For puente"), "");
}

TEST_F(PuentesTermicosTest, LosDatosInstaladosCasan) {
  std::filesystem::remove(tmp.ruta() / "lib" / "defectos.inp");
  copiarDatos("Libreria", "defectos.inp", "lib");
  copiarDatos("Libreria", "Puentes.inp", "lib");
  LeerBDL lista(tmp.ruta().string() + "/lib/Puentes.inp");
  bdPuentesTermicos* estandar = bdPuentesTermicos::dameInstancia(bdLibreria::kEstandar);
  estandar->leerBDL(&lista);
  EXPECT_TRUE(errores().empty());
  EXPECT_EQ(estandar->dameNumeroHijos(), 45);
  PuentesTermicos p("Puentes");
  for (const auto& t : PuentesTermicos::tipos()) {
    const std::string nombre = valor(p, std::string(t.prefijo) + " puente");
    SCOPED_TRACE(nombre);
    ObjetoBase* puente = estandar->dameItem(nombre);
    ASSERT_NE(puente, nullptr);
    // The default bridge is offered for a zone C locality.
    std::vector<std::string> deLaZona;
    estandar->dameNombresPorZona2("Zona", "C2", puente->dameGrupo(), deLaZona);
    EXPECT_NE(std::find(deLaZona.begin(), deLaZona.end(), nombre), deLaZona.end());
  }
  estandar->destruirInstancia();
}

}  // namespace
