// The engine's building read from small inputs: zones, elements, areas,
// orientations, enclosures and contours against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/input/CondicionesPolutantes.h"
#include "engine/input/Directorios.h"
#include "engine/building/Edificio.h"
#include "engine/solar/PropRadVariables.h"
#include "engine/geometry/PoliArea.h"
#include "engine/solar/Recinto.h"
#include "engine/building/ElementContour.h"
#include "engine/envelope/Elemento.h"
#include "engine/building/Zona.h"
#include "engine/building/ZonalZone.h"
#include "engine/geometry/Rayo.h"
#include "engine/zonal/Domain.h"
#include "platform/Ficheros.h"
#include "tests/engine/MuroEntrada.h"

namespace pruebas {
namespace {

using motor::Edificio;

// A floor holding one space of 10 x 5 m and 3 m height: four walls on the
// polygon's edges, a window in the east wall, a roof and a ground floor.
std::string caja(const std::string& extraEspacio = "", const std::string& extraVentana = "",
                 const std::string& parametros = "") {
  return parametros +
         "\"F1\" = FLOOR\n  Z = 0\n  POLYGON = \"PF1\"\n  ..\n"
         "\"PF1\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 10, 0 )\n  V3 = ( 10, 5 )\n  V4 = ( 0, 5 )\n  ..\n"
         "\"PS1\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 10, 0 )\n  V3 = ( 10, 5 )\n  V4 = ( 0, 5 )\n  ..\n"
         "\"S1\" = SPACE\n  HEIGHT = 3\n  POLYGON = \"PS1\"\n  LOCATION = FLOOR-SPACE\n"
         "  SPACE-CONDITIONS = \"SIN-FUENTES-INTERNAS-POR-DEFECTO\"\n"
         "  SYSTEM-CONDITIONS = \"NO-ACONDICIONADO-POR-DEFECTO\"\n" +
         extraEspacio +
         "  ..\n"
         "\"S1-S\" = EXTERIOR-WALL\n  LOCATION = SPACE-V1\n  ..\n"
         "\"S1-E\" = EXTERIOR-WALL\n  LOCATION = SPACE-V2\n  ..\n"
         "\"W1\" = WINDOW\n  X = 1\n  Y = 1\n  HEIGHT = 1.5\n  WIDTH = 2\n" +
         extraVentana +
         "  ..\n"
         "\"S1-N\" = EXTERIOR-WALL\n  LOCATION = SPACE-V3\n  ..\n"
         "\"S1-W\" = EXTERIOR-WALL\n  LOCATION = SPACE-V4\n  ..\n"
         "\"S1-R\" = ROOF\n  LOCATION = TOP\n  ..\n"
         "\"S1-F\" = UNDERGROUND-WALL\n  LOCATION = BOTTOM\n  ..\n";
}

// Every wall of the tests has a U-value construction and every window a
// clear single glazing, given as the defaults of their record types.
const std::string construcciones =
    "SET-DEFAULT FOR EXTERIOR-WALL\n  CONSTRUCTION = \"CU\"\n  ..\n"
    "SET-DEFAULT FOR ROOF\n  CONSTRUCTION = \"CU\"\n  ..\n"
    "SET-DEFAULT FOR INTERIOR-WALL\n  CONSTRUCTION = \"CU\"\n  ..\n"
    "SET-DEFAULT FOR UNDERGROUND-WALL\n  CONSTRUCTION = \"CU\"\n  ..\n"
    "SET-DEFAULT FOR WINDOW\n  GLASS-TYPE = \"SENCILLO\"\n  ..\n"
    "\"CU\" = CONSTRUCTION\n  TYPE = U-VALUE\n  U-VALUE = 0.5\n  ..\n"
    "\"SENCILLO\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  SHADING-COEF = 1.0\n  GLASS-CONDUCTANCE = 5.7\n  ..\n";

class EdificioTest : public MuroEntrada {
 protected:
  // The run objects over the input, without weather (no excitation), in an
  // installation whose library holds the angular table "default.bulb".
  void preparar(const std::string& entrada, const std::string& defectos = defectosMinimos(),
                const std::string& metodo = "INDIRECTO") {
    tmp.escribir("config.ini", "LIB = \"lib/\"\r\n");
    tmp.escribir("lib/default.bulb", "2\r\n0 0\r\n90 1\r\n");
    instalarCarpetas();
    prepararMuros("NUM-HORAS = 48\n" + entrada + construcciones, metodo, defectos);
    contexto.excitacion = nullptr;
  }
  void TearDown() override {
    MuroEntrada::TearDown();
  }
  std::unique_ptr<Edificio> construir(const std::string& entrada, const std::string& metodo = "INDIRECTO") {
    preparar(entrada);
    return std::make_unique<Edificio>(contexto, metodo, "DEMANDA", "");
  }
  static const motor::Elemento* buscar(const Edificio& e, const std::string& nombre) {
    for (const auto& el : e.elementos)
      if (el->nombre == nombre) return el.get();
    return nullptr;
  }
  static void orientacion(const motor::Elemento& e, float& inclinacion, float& azimut) {
    motor::Zona::dameInclinacionAzimut(e, &inclinacion, &azimut);
  }
};

TEST_F(EdificioTest, UnaCajaDaSusElementosAreasYOrientaciones) {
  auto e = construir(caja());
  ASSERT_EQ(e->numeroEspacios, 1);
  ASSERT_EQ(e->zonas.size(), 1u);
  EXPECT_FLOAT_EQ(e->areasSuelo[0], 50.0f);
  EXPECT_FLOAT_EQ(e->alturasEspacio[0], 3.0f);
  EXPECT_EQ(e->nombresTecho[0], "\"S1-R\"");
  ASSERT_EQ(e->nombresSuelo[0].size(), 1u);
  EXPECT_EQ(e->nombresSuelo[0][0], "\"S1-F\"");

  // Reading order: each wall after its windows; surface numbers likewise.
  std::vector<std::string> orden;
  for (const auto& el : e->elementos) orden.push_back(el->nombre);
  EXPECT_EQ(orden, (std::vector<std::string>{"\"S1-S\"", "\"W1\"", "\"S1-E\"", "\"S1-N\"", "\"S1-W\"", "\"S1-R\"",
                                             "\"S1-F\""}));

  struct Caso {
    const char* nombre;
    float area, inclinacion, azimut;
    int codigo;
  };
  // Azimuth measured from north towards east: the south wall faces 180.
  const Caso casos[] = {{"\"S1-S\"", 30.0f, 90.0f, 180.0f, 0}, {"\"W1\"", 3.0f, 90.0f, 90.0f, 1},
                        {"\"S1-E\"", 12.0f, 90.0f, 90.0f, 2},  {"\"S1-N\"", 30.0f, 90.0f, 0.0f, 3},
                        {"\"S1-W\"", 15.0f, 90.0f, 270.0f, 4}, {"\"S1-R\"", 50.0f, 0.0f, -1.0f, 5},
                        {"\"S1-F\"", 50.0f, 180.0f, -1.0f, 6}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const motor::Elemento* el = buscar(*e, c.nombre);
    ASSERT_NE(el, nullptr);
    EXPECT_NEAR(el->areas[0], c.area, 1e-3);
    float t = 0, a = 0;
    orientacion(*el, t, a);
    EXPECT_NEAR(t, c.inclinacion, 1e-2);
    if (c.azimut >= 0) {
      EXPECT_NEAR(a, c.azimut, 1e-2);
    }
    EXPECT_EQ(el->codigos[0], c.codigo);
    EXPECT_EQ(el->codigos[1], -1);
  }
  EXPECT_NEAR(buscar(*e, "\"W1\"")->areas[1], 7.0f, 1e-4);  // window perimeter

  // The window lies in the east wall's plane, 1 m along it and 1 m up.
  const motor::PLinea& v = *buscar(*e, "\"W1\"")->poligonos[0]->lineas[0];
  EXPECT_NEAR(v.puntos[0]->x, 10.0f, 1e-4);
  EXPECT_NEAR(v.puntos[0]->y, 1.0f, 1e-4);
  EXPECT_NEAR(v.puntos[0]->z, 1.0f, 1e-4);
  EXPECT_NEAR(v.puntos[2]->y, 3.0f, 1e-4);
  EXPECT_NEAR(v.puntos[2]->z, 2.5f, 1e-4);

  // Enclosures: the exterior one holds walls, window and roof; the zone all.
  EXPECT_EQ(e->dameRecintoExterior()->numero, 6);
  EXPECT_EQ(e->superficiesExterior, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(e->dameRecintoZona(0)->numero, 7);
  EXPECT_EQ(e->tablaVentanas, (std::vector<int>{1}));
  EXPECT_EQ(e->dameRecintoSuperficie(1)->numero, 0);  // no devices
  EXPECT_EQ(e->opticas[1].transmitancia, 1.0f);
  EXPECT_EQ(e->opticas[1].bulboTransmision, "default.bulb");
  // Both faces of a wall share its properties, which refer to the inner face.
  const auto* sur = e->dameRecintoExterior()->superficies[0];
  const auto* surInterior = e->dameRecintoZona(0)->superficies[0];
  ASSERT_NE(sur->propiedades, nullptr);
  EXPECT_EQ(sur->propiedades, surInterior->propiedades);
  EXPECT_EQ(sur->propiedades->superficie, surInterior);
  EXPECT_FLOAT_EQ(sur->propiedades->dameReflectancia(), 0.6f);

  // Classes seen from the zone.
  const motor::Zona& z = *e->zonas[0];
  ASSERT_EQ(z.numElementos, 7);
  const int clases[] = {0, 4, 0, 0, 0, 2, 3};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(z.clasificarElemento(i), clases[i]) << i;

  // Contours: four edges at the top, four at the bottom, four upright corners
  // and the window's four, each top edge shared by the roof and one wall.
  EXPECT_EQ(e->numeroContornos, 16);
  // The roof gives the zonal domain its frame: along x, 10 by 5 m.
  const motor::Domain& d = *e->dominios[0];
  EXPECT_FLOAT_EQ(d.cosAngulo, 1.0f);
  EXPECT_FLOAT_EQ(d.largoX, 10.0f);
  EXPECT_FLOAT_EQ(d.anchoY, 5.0f);
  EXPECT_FLOAT_EQ(d.alto, 3.0f);
  EXPECT_EQ(d.paredEntrada, "none");
  int compartidos = 0;
  for (const auto& c : e->contornos)
    if (c->dameNumElementos() == 2) ++compartidos;
  EXPECT_EQ(compartidos, 12);
}

TEST_F(EdificioTest, LaExcitacionRecibeElEdificio) {
  // A two-day weather file at 650 m.
  std::string meteo = "Prueba\n40.0 -3.0 650.0\n";
  for (int L = 0; L < 48; ++L)
    meteo += std::to_string(1) + " " + std::to_string(L / 24 + 1) + " " + std::to_string(L % 24 + 1) +
             " 10 0 0 0 0 0 0 0 0 0 0 0\n";
  preparar(caja());
  motor::Excitacion solar(contexto, tmp.escribir("clima.met", meteo), true);
  contexto.excitacion = &solar;
  {
    Edificio e(contexto, "INDIRECTO", "DEMANDA", "");
    EXPECT_EQ(solar.recinto, e.dameRecintoEdificio());
    EXPECT_EQ(solar.ventanas, (std::vector<int>{1}));
    EXPECT_TRUE(solar.puertas.empty());
    ASSERT_EQ(solar.descripcionesVentana.size(), 1u);
    EXPECT_FLOAT_EQ(solar.descripcionesVentana[0][0], 2.0f);  // WIDTH
    EXPECT_EQ(solar.edificioSolar, &e);
    EXPECT_EQ(solar.temperatura.size(), 48u);
    EXPECT_FLOAT_EQ(global_->altitud, 650.0f);
  }
  EXPECT_EQ(solar.edificioSolar, nullptr);
  contexto.excitacion = nullptr;
}

TEST_F(EdificioTest, EntradaDelDominioZonalSobreSuMuro) {
  // With pollutant conditions the space's inlet stands on the east wall,
  // 2 m along it and 1 m up: (10, 2, 1), in the domain's own frame too.
  preparar(caja("  INLET-WALL = \"S1-E\"\n  INLET-X = 2\n  INLET-Y = 1\n") +
           "\"PC\" = POLLUTANT-CONDITIONS\n  POLLUTANT-LIST = ( \"CO2\" )\n  ..\n");
  motor::LeerBDL registro(*lector_, "POLLUTANT-CONDITIONS ", "\"PC\"");
  motor::CondicionesPolutantes pc(registro, "\"PC\"");
  contexto.contaminantes = &pc;
  testing::internal::CaptureStdout();  // the inlet's missing shape is only told there
  Edificio e(contexto, "INDIRECTO", "DEMANDA", "");
  testing::internal::GetCapturedStdout();
  contexto.contaminantes = nullptr;
  const motor::Domain& d = *e.dominios[0];
  EXPECT_EQ(d.paredEntrada, "\"S1-E\"");
  EXPECT_NEAR(d.centroEntrada[0], 10.0f, 1e-4);
  EXPECT_NEAR(d.centroEntrada[1], 2.0f, 1e-4);
  EXPECT_NEAR(d.centroEntrada[2], 1.0f, 1e-4);
}

// On a cooling panel the inlet's INLET-X runs along its first side and its
// INLET-Y up a standing panel, or across a panel at the top or bottom of its
// space.
TEST(EdificioPanel, EntradaDelDominioSobreUnPanel) {
  using P = Edificio::Punto;
  const std::vector<P> pie{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};
  const std::vector<P> techo{{0, 0, 3}, {4, 0, 3}, {4, 5, 3}, {0, 5, 3}};
  EXPECT_EQ(Edificio::puntoEnPanel("SPACE-V1", pie, 1.0f, 2.0f), (P{1, 0, 2}));
  EXPECT_EQ(Edificio::puntoEnPanel("TOP", techo, 1.0f, 2.0f), (P{1, 2, 3}));
  EXPECT_EQ(Edificio::puntoEnPanel("BOTTOM", techo, 3.0f, 0.5f), (P{3, 0.5f, 3}));
}

TEST_F(EdificioTest, LaZonaDirectaDaSusRecintosAlDominio) {
  // DIRECTO: the zone hands its domain the window's two surfaces in one
  // enclosure and the two of each other element in the other, so that a ray
  // from the room meets the window where it stands and the wall beside it.
  preparar(caja(), defectosMinimos(), "DIRECTO");
  std::unique_ptr<Edificio> p;
  try {
    p = std::make_unique<Edificio>(contexto, "DIRECTO", "DEMANDA", "");
  } catch (const motor::ParadaMotor& parada) {
    FAIL() << parada.texto();
  }
  const motor::ZonalZone& z = *p->zonasDirectas[0];
  const motor::Domain& d = *p->dominios[0];
  ASSERT_EQ(z.numeroElementos(), 7);
  EXPECT_EQ(d.numeroElementos, 7);
  EXPECT_EQ(d.recintoAberturas, z.dameRecintoAberturas());
  EXPECT_EQ(d.recintoElementos, z.dameRecintoElementos());
  ASSERT_EQ(z.dameRecintoAberturas()->numero, 2);
  EXPECT_EQ(z.dameRecintoElementos()->numero, 12);
  int ventana = -1, este = -1;
  for (int i = 0; i < z.numeroElementos(); ++i) {
    if (z.dameElemento(i)->nombre == "\"W1\"") ventana = i;
    if (z.dameElemento(i)->nombre == "\"S1-E\"") este = i;
  }
  ASSERT_GE(ventana, 0);
  ASSERT_GE(este, 0);
  EXPECT_EQ(z.dameRecintoAberturas()->superficies[1], z.dameElemento(ventana)->poligonos[1].get());
  EXPECT_EQ(d.tipoElemento[static_cast<std::size_t>(ventana)], 1);
  const motor::Vector3 haciaEste(1, 0, 0);
  EXPECT_EQ(d.elementoDeRayo(motor::Rayo(motor::Point3(motor::Space3(5, 2, 1.5)), haciaEste)), ventana);
  EXPECT_EQ(d.elementoDeRayo(motor::Rayo(motor::Point3(motor::Space3(5, 4.5, 1.5)), haciaEste)), este);
  EXPECT_EQ(d.emisionElemento.size(), 0u);
}

TEST_F(EdificioTest, DosEspaciosApiladosCompartenElForjado) {
  const std::string entrada =
      "\"F1\" = FLOOR\n  POLYGON = \"P\"\n  ..\n"
      "\"P\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 4, 0 )\n  V3 = ( 4, 4 )\n  V4 = ( 0, 4 )\n  ..\n"
      "\"A\" = SPACE\n  HEIGHT = 3\n  POLYGON = \"P\"\n  SPACE-CONDITIONS = \"SC-SOTANO\"\n"
      "  SYSTEM-CONDITIONS = \"NO-ACONDICIONADO-POR-DEFECTO\"\n  ..\n"
      "\"A-T\" = INTERIOR-WALL\n  LOCATION = TOP\n  NEXT-TO = \"B\"\n  ..\n"
      "\"F2\" = FLOOR\n  Z = 3\n  POLYGON = \"P\"\n  MULTIPLIER = 2\n  ..\n"
      "\"B\" = SPACE\n  HEIGHT = 2.5\n  POLYGON = \"P\"\n  MULTIPLIER = 3\n"
      "  SPACE-CONDITIONS = \"SC-SOTANO-2\"\n  SYSTEM-CONDITIONS = \"NO-ACONDICIONADO-POR-DEFECTO\"\n  ..\n"
      "\"B-R\" = ROOF\n  LOCATION = TOP\n  ..\n"
      "\"SC-SOTANO\" = SPACE-CONDITIONS\n  ..\n"
      "\"SC-SOTANO-2\" = SPACE-CONDITIONS\n  ..\n";
  // Only "SC-SOTANO" is uninhabited: "SC-SOTANO-2" holds it but is another name.
  preparar(entrada, defectosMinimos() + "NO-HABITABLES = ( \"SC-SOTANO\" )\n");
  std::unique_ptr<Edificio> p;
  try {
    p = std::make_unique<Edificio>(contexto, "INDIRECTO", "DEMANDA", "");
  } catch (const motor::ParadaMotor& parada) {
    FAIL() << parada.texto();
  }
  Edificio& e = *p;

  ASSERT_EQ(e.zonas.size(), 2u);
  EXPECT_FLOAT_EQ(e.multiplicadores[1], 6.0f);
  EXPECT_EQ(e.plantaDeEspacio, (std::vector<int>{0, 1}));
  EXPECT_EQ(e.nombresTecho[0], "\"A-T\"");
  EXPECT_EQ(e.nombresSuelo[1], (std::vector<std::string>{"\"A-T\""}));
  const motor::Elemento* forjado = buscar(e, "\"A-T\"");
  ASSERT_NE(forjado, nullptr);
  EXPECT_EQ(forjado->codigos[0], -2);
  EXPECT_EQ(forjado->codigos[1], -1);
  // The roof of B stands on B's floor level plus its height.
  const motor::PLinea& techo = *buscar(e, "\"B-R\"")->poligonos[0]->lineas[0];
  EXPECT_NEAR(techo.puntos[0]->z, 5.5f, 1e-5);

  EXPECT_FALSE(e.zonas[0]->habitable);
  EXPECT_TRUE(e.zonas[1]->habitable);
  // From B, the slab over the uninhabited A is its floor; from A it stays a
  // partition to a habitable zone.
  const motor::Zona& b = *e.zonas[1];
  for (int i = 0; i < b.numElementos; ++i)
    if (b.elementos[i] == forjado) {
      EXPECT_EQ(b.clasificarElemento(i), 3);
    }
  const motor::Zona& a = *e.zonas[0];
  for (int i = 0; i < a.numElementos; ++i)
    if (a.elementos[i] == forjado) {
      EXPECT_EQ(a.clasificarElemento(i), 1);
    }
}

TEST_F(EdificioTest, ParticionGeneradaEntreEspaciosContiguos) {
  // Two 4 x 4 m spaces side by side; their common edge x = 4 has no wall of
  // the input, so a partition of the mean height (3 and 2 m) stands on it.
  auto espacio = [](const std::string& n, const std::string& poligono, const std::string& altura,
                    const std::vector<std::string>& lados) {
    std::string s = "\"" + n + "\" = SPACE\n  HEIGHT = " + altura + "\n  POLYGON = \"" + poligono +
                    "\"\n  SPACE-CONDITIONS = \"SIN-FUENTES-INTERNAS-POR-DEFECTO\"\n"
                    "  SYSTEM-CONDITIONS = \"NO-ACONDICIONADO-POR-DEFECTO\"\n  ..\n";
    for (const std::string& l : lados) s += "\"" + n + l + "\" = EXTERIOR-WALL\n  LOCATION = SPACE-" + l + "\n  ..\n";
    return s + "\"" + n + "-S\" = UNDERGROUND-WALL\n  LOCATION = BOTTOM\n  ..\n";
  };
  const std::string entrada =
      "INTERNAL-PARTITIONS = DEFAULT-ADDED\n"
      "\"F\" = FLOOR\n  POLYGON = \"PA\"\n  ..\n"
      "\"PA\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 4, 0 )\n  V3 = ( 4, 4 )\n  V4 = ( 0, 4 )\n  ..\n"
      "\"PB\" = POLYGON\n  V1 = ( 4, 0 )\n  V2 = ( 8, 0 )\n  V3 = ( 8, 4 )\n  V4 = ( 4, 4 )\n  ..\n" +
      espacio("A", "PA", "3", {"V1", "V3", "V4"}) + espacio("B", "PB", "2", {"V1", "V2", "V3"});
  auto e = construir(entrada);
  std::vector<const motor::Elemento*> particiones;
  for (const auto& el : e->elementos)
    if (el->nombre.rfind("PARTICION-", 0) == 0) particiones.push_back(el.get());
  ASSERT_EQ(particiones.size(), 1u);
  EXPECT_EQ(particiones[0]->codigos[0], -1);
  EXPECT_EQ(particiones[0]->codigos[1], -2);
  EXPECT_NEAR(particiones[0]->areas[0], 10.0f, 1e-4);
  std::string fichero;
  ASSERT_TRUE(plataforma::leerTexto(carpetas_->rutaTemporal("Particio.dat"), fichero));
  EXPECT_NE(fichero.find(particiones[0]->nombre + "*\"F\"*\"A\"*4 0 4 "), std::string::npos) << fichero;
  // Zone order: A's elements first, the partition with them, then B's.
  EXPECT_EQ(e->elementos.front()->nombre, "\"AV1\"");
  EXPECT_EQ(e->zonas[0]->numElementos, 5);
  EXPECT_EQ(e->zonas[1]->numElementos, 5);
}

TEST_F(EdificioTest, PoligonoDeSueloYVentanaConVoladizo) {
  // A trapezoid space and a south window with a 0.5 m overhang standing out
  // square from the wall.
  const std::string entrada =
      "\"F1\" = FLOOR\n  POLYGON = \"P\"\n  ..\n"
      "\"P\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 10, 0 )\n  V3 = ( 7, 4 )\n  V4 = ( 3, 4 )\n  ..\n"
      "\"S\" = SPACE\n  HEIGHT = 3\n  POLYGON = \"P\"\n  SPACE-CONDITIONS = \"SIN-FUENTES-INTERNAS-POR-DEFECTO\"\n"
      "  SYSTEM-CONDITIONS = \"NO-ACONDICIONADO-POR-DEFECTO\"\n  ..\n"
      "\"M\" = EXTERIOR-WALL\n  LOCATION = SPACE-V1\n  ..\n"
      "\"V\" = WINDOW\n  X = 1\n  Y = 1\n  HEIGHT = 1\n  WIDTH = 2\n  OVERHANG-D = 0.5\n  OVERHANG-W = 2\n"
      "  OVERHANG-B = 0.1\n  OVERHANG-ANGLE = 90\n  ..\n"
      "\"M2\" = EXTERIOR-WALL\n  LOCATION = SPACE-V2\n  ..\n"
      "\"SU\" = UNDERGROUND-WALL\n  LOCATION = BOTTOM\n  ..\n";
  auto e = construir(entrada);
  EXPECT_FLOAT_EQ(e->areasSuelo[0], 28.0f);  // (10 + 4) / 2 x 4
  EXPECT_NEAR(buscar(*e, "\"SU\"")->areas[0], 28.0f, 1e-3);
  EXPECT_NEAR(buscar(*e, "\"M\"")->areas[0], 28.0f, 1e-3);  // 30 less the window
  // V2 -> V3 runs (-3, 4): a 5 m wall facing south-east.
  const motor::Elemento* m2 = buscar(*e, "\"M2\"");
  EXPECT_NEAR(m2->areas[0], 15.0f, 1e-3);
  float t = 0, a = 0;
  orientacion(*m2, t, a);
  EXPECT_NEAR(a, std::atan2(4.0, 3.0) * 180.0 / M_PI, 1e-2);

  ASSERT_EQ(e->sombreadoVentanas.size(), 1u);
  EXPECT_FLOAT_EQ(e->sombreadoVentanas[0][4], 0.5f);  // OVERHANG-D
  const motor::Recinto* dispositivos = e->dameRecintoSuperficie(0);  // the window comes before its wall
  ASSERT_NE(dispositivos, nullptr);
  ASSERT_EQ(dispositivos->numero, 1);
  const auto* voladizo = dynamic_cast<const motor::PoliArea*>(dispositivos->superficies[0]);
  ASSERT_NE(voladizo, nullptr);
  EXPECT_NEAR(voladizo->dameArea(), 1.0, 1e-4);
  const motor::PLinea& p = *voladizo->lineas[0];
  const float esperado[4][3] = {{1, 0, 2.1f}, {3, 0, 2.1f}, {3, -0.5f, 2.1f}, {1, -0.5f, 2.1f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p.puntos[i]->x, esperado[i][0], 1e-4) << i;
    EXPECT_NEAR(p.puntos[i]->y, esperado[i][1], 1e-4) << i;
    EXPECT_NEAR(p.puntos[i]->z, esperado[i][2], 1e-4) << i;
  }
}

TEST_F(EdificioTest, DispositivosDeLaVentanaEnSuOrden) {
  auto e = construir(caja("", "  SETBACK = 0.2\n  OVERHANG-D = 0.5\n  OVERHANG-W = 2\n  LEFT-FIN-D = 0.3\n"
                              "  LEFT-FIN-H = 1\n  RIGHT-FIN-D = 0.3\n  RIGHT-FIN-H = 1\n"));
  const motor::Recinto* r = e->dameRecintoSuperficie(1);
  ASSERT_EQ(r->numero, 7);
  // Reveals: top 0.2 x 2, left 1.5 x 0.2, bottom, right; then overhang and fins.
  const double areas[] = {0.4, 0.3, 0.4, 0.3, 1.0, 0.3, 0.3};
  for (int i = 0; i < 7; ++i)
    EXPECT_NEAR(dynamic_cast<const motor::PoliArea*>(r->superficies[i])->dameArea(), areas[i], 1e-4) << i;
}

TEST_F(EdificioTest, ColocacionDePuntosEntreMarcos) {
  struct Caso {
    Edificio::Punto2 A0, A1;
    float azimut, X, Y;
    Edificio::Punto entrada, salida;
  };
  const float U = Edificio::kSinValor;
  const Caso casos[] = {
      {{0, 0}, {1, 0}, 90.0f, 0.0f, 0.0f, {1, 0, 7}, {0, -1, 7}},
      {{2, 3}, {2, 5}, U, U, U, {0, 0, 0}, {2, 3, 0}},
      {{2, 3}, {2, 5}, U, U, U, {1, 0, 0}, {2, 4, 0}},
      {{0, 0}, {1, 0}, 0.0f, 5.0f, U, {1, 1, 0}, {6, 1, 0}},
  };
  for (const Caso& c : casos) {
    std::vector<Edificio::Punto> p{c.entrada};
    Edificio::transformarPuntos(c.A0, c.A1, {0, 0}, {1, 0}, c.azimut, c.X, c.Y, p);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[0][k], c.salida[k], 1e-5);
  }
}

TEST_F(EdificioTest, ElEdificioGiraConSuAzimut) {
  auto e = construir(caja("", "", "\"P\" = BUILD-PARAMETERS\n  AZIMUTH = 90\n  X-REF = 100\n  Y-REF = 0\n  ..\n"));
  // The south wall's first vertex (10, 0) of the space frame: turned 90
  // degrees clockwise (x, y) -> (y, -x), then moved 100 m east.
  const motor::PLinea& l = *buscar(*e, "\"S1-S\"")->poligonos[0]->lineas[0];
  EXPECT_NEAR(l.puntos[1]->x, 100.0f, 1e-4);
  EXPECT_NEAR(l.puntos[1]->y, -10.0f, 1e-4);
  float t = 0, a = 0;
  orientacion(*buscar(*e, "\"S1-S\""), t, a);
  EXPECT_NEAR(a, 270.0f, 1e-2);
}

// One wall record in the box space instead of its four walls, with the
// first vertex of its outer face.
TEST_F(EdificioTest, PosicionDeUnMuroSegunSusClaves) {
  struct Caso {
    const char* claves;
    float area, inclinacion, x0, y0, z0;
  };
  const Caso casos[] = {
      // On the space edge V2 -> V3 from the floor to HEIGHT.
      {"LOCATION = SPACE-V2", 15.0f, 90.0f, 10.0f, 0.0f, 0.0f},
      // The last vertex takes the edge back to V1.
      {"LOCATION = SPACE-V4", 15.0f, 90.0f, 0.0f, 5.0f, 0.0f},
      // A shorter WIDTH, and X moving its start.
      {"LOCATION = SPACE-V1\n  WIDTH = 4", 12.0f, 90.0f, 0.0f, 0.0f, 0.0f},
      {"LOCATION = SPACE-V1\n  WIDTH = 4\n  X = 2", 12.0f, 90.0f, 2.0f, 0.0f, 0.0f},
      // WIDTH only: from (0, 0) along (-1, 0).
      {"WIDTH = 2", 6.0f, 90.0f, 0.0f, 0.0f, 0.0f},
      // TILT 180 with Z 2.5 is flipped: a ceiling, its faces exchanged.
      {"LOCATION = SPACE-V1\n  TILT = 180\n  Z = 2.5\n  WIDTH = 2", 6.0f, 180.0f, 0.0f, 0.0f, 2.5f},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.claves);
    const std::string entrada =
        "\"F1\" = FLOOR\n  POLYGON = \"P\"\n  ..\n"
        "\"P\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 10, 0 )\n  V3 = ( 10, 5 )\n  V4 = ( 0, 5 )\n  ..\n"
        "\"S\" = SPACE\n  HEIGHT = 3\n  POLYGON = \"P\"\n  SPACE-CONDITIONS = \"SIN-FUENTES-INTERNAS-POR-DEFECTO\"\n"
        "  SYSTEM-CONDITIONS = \"NO-ACONDICIONADO-POR-DEFECTO\"\n  ..\n"
        "\"M\" = EXTERIOR-WALL\n  " + std::string(k.claves) + "\n  ..\n";
    auto e = construir(entrada);
    const motor::Elemento* m = buscar(*e, "\"M\"");
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->areas[0], k.area, 1e-3);
    const motor::PLinea& l = *m->poligonos[2]->lineas[0];  // outer face, space frame
    const motor::Point3& p = *(std::string(k.claves).find("TILT") != std::string::npos ? l.puntos[3] : l.puntos[0]);
    EXPECT_NEAR(p.x, k.x0, 1e-4);
    EXPECT_NEAR(p.y, k.y0, 1e-4);
    EXPECT_NEAR(p.z, k.z0, 1e-4);
    if (std::string(k.claves).find("TILT") != std::string::npos) {
      EXPECT_EQ(e->nombresTecho[0], "\"M\"");
    }
    e.reset();
    TearDown();
  }
}

TEST_F(EdificioTest, EspacioSobreUnVerticeDeSuPlanta) {
  // The floor polygon has twelve vertices; FLOOR-V12 attaches the space on
  // the edge V12 -> V1 and FLOOR-V9 on V9 -> V10, with the space's own x axis
  // along the edge and its origin on the vertex.
  std::string planta = "\"PF\" = POLYGON\n";
  for (int i = 1; i <= 12; ++i) {
    const double a = (i - 1) * M_PI / 6.0;
    planta += "  V" + std::to_string(i) + " = ( " + std::to_string(10 * std::cos(a)) + ", " +
              std::to_string(10 * std::sin(a)) + " )\n";
  }
  planta += "  ..\n";
  for (const char* vertice : {"12", "9", "123"}) {
    SCOPED_TRACE(vertice);
    const std::string entrada =
        "\"F1\" = FLOOR\n  POLYGON = \"PF\"\n  ..\n" + planta +
        "\"P\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 1, 0 )\n  V3 = ( 1, 1 )\n  ..\n"
        "\"S\" = SPACE\n  HEIGHT = 3\n  POLYGON = \"P\"\n  LOCATION = FLOOR-V" + vertice +
        "\n  SPACE-CONDITIONS = \"SIN-FUENTES-INTERNAS-POR-DEFECTO\"\n"
        "  SYSTEM-CONDITIONS = \"NO-ACONDICIONADO-POR-DEFECTO\"\n  ..\n"
        "\"R\" = ROOF\n  LOCATION = TOP\n  ..\n";
    auto e = construir(entrada);
    const int v = std::string(vertice) == "9" ? 9 : 12;
    const double a0 = (v - 1) * M_PI / 6.0, a1 = (v % 12) * M_PI / 6.0;
    const double x0 = 10 * std::cos(a0), y0 = 10 * std::sin(a0);
    const double dx = 10 * std::cos(a1) - x0, dy = 10 * std::sin(a1) - y0, l = std::hypot(dx, dy);
    const motor::PLinea& r = *buscar(*e, "\"R\"")->poligonos[0]->lineas[0];
    EXPECT_NEAR(r.puntos[0]->x, x0, 1e-3);
    EXPECT_NEAR(r.puntos[0]->y, y0, 1e-3);
    EXPECT_NEAR(r.puntos[1]->x, x0 + dx / l, 1e-3);
    EXPECT_NEAR(r.puntos[1]->y, y0 + dy / l, 1e-3);
    EXPECT_NEAR(r.puntos[0]->z, 3.0, 1e-5);
    e.reset();
    TearDown();
  }
}

// A window lies on its wall, within the geometric tolerance of its edges,
// and on no other window of it; a skylight on its roof's outline.  The east
// wall of the box is 5 x 3 m with the window W1 at (1, 1), 2 x 1.5 m.
TEST_F(EdificioTest, VentanasDentroDeSuMuroYSinSolaparse) {
  const std::string w1 = "\"W1\" = WINDOW\n  X = 1\n  Y = 1\n  HEIGHT = 1.5\n  WIDTH = 2\n  ..\n";
  const auto con = [&](const std::string& ventanas, const std::string& tras = "\"S1-R\" = ROOF\n  LOCATION = TOP\n  ..\n") {
    std::string t = caja();
    t.replace(t.find(w1), w1.size(), ventanas);
    const std::string techo = "\"S1-R\" = ROOF\n  LOCATION = TOP\n  ..\n";
    t.replace(t.find(techo), techo.size(), tras);
    return t;
  };
  const auto ventana = [](const char* nombre, const char* x, const char* y, const char* alto, const char* ancho) {
    return std::string("\"") + nombre + "\" = WINDOW\n  X = " + x + "\n  Y = " + y + "\n  HEIGHT = " + alto +
           "\n  WIDTH = " + ancho + "\n  ..\n";
  };
  const std::string techo = "\"S1-R\" = ROOF\n  LOCATION = TOP\n  ..\n";
  const struct {
    const char* nombre;
    std::string entrada;
    const char* mensaje;  // null: accepted
  } casos[] = {
      {"the whole wall", con(ventana("W1", "0", "0", "3", "5")), nullptr},
      {"two side by side", con(ventana("W1", "0", "1", "1.5", "2") + ventana("W2", "2", "1", "1.5", "2")), nullptr},
      {"a skylight within its roof", con(w1, techo + ventana("L1", "1", "1", "1", "2")), nullptr},
      {"200 m on a 5 m wall", con(ventana("W1", "1", "1", "1.5", "200")), "La ventana \"W1\" no cabe en su cerramiento \"S1-E\""},
      {"above the wall's top", con(ventana("W1", "1", "2", "1.5", "2")), "La ventana \"W1\" no cabe"},
      {"left of the wall", con(ventana("W1", "-1", "1", "1.5", "2")), "La ventana \"W1\" no cabe"},
      {"negative width", con(ventana("W1", "1", "1", "1.5", "-2")), "\"W1\" WIDTH fuera de rango: -2"},
      {"no height", con(ventana("W1", "1", "1", "0", "2")), "\"W1\" HEIGHT fuera de rango: 0"},
      {"two on one spot", con(ventana("W1", "1", "1", "1.5", "2") + ventana("W2", "1", "1", "1.5", "2")),
       "Las ventanas \"W1\" y \"W2\" se solapan en su cerramiento \"S1-E\""},
      {"the fortieth of three rows on the first", con([&] {
         std::string v;
         for (int k = 0; k < 39; ++k)
           v += ventana(("W" + std::to_string(k + 1)).c_str(), std::to_string(0.35 * (k % 13)).c_str(),
                        std::to_string(k / 13).c_str(), "0.9", "0.3");
         return v + ventana("W40", "0.05", "0.05", "0.9", "0.3");
       }()),
       "Las ventanas \"W1\" y \"W40\" se solapan en su cerramiento \"S1-E\""},
      {"a skylight off its roof", con(w1, techo + ventana("L1", "9", "1", "1", "2")),
       "La ventana \"L1\" no cabe en su cerramiento \"S1-R\""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.mensaje) {
      EXPECT_PARADA(construir(c.entrada), c.mensaje);
      continue;
    }
    try {
      EXPECT_NE(construir(c.entrada), nullptr);
    } catch (const motor::ParadaMotor& p) {
      ADD_FAILURE() << p.texto();
    }
  }
}

TEST_F(EdificioTest, SombrasYSuperficiesVirtuales) {
  const std::string sombras =
      "\"SF\" = FIXED-SHADE\n  WIDTH = 2\n  HEIGHT = 3\n  AZIMUTH = 0\n  TILT = 90\n  ..\n"
      "\"SE\" = BUILDING-SHADE\n  WIDTH = 2\n  HEIGHT = 3\n  ABS = 0.6\n  TRA = 0.1\n  ..\n"
      "\"SV\" = VIRTUAL-SURFACE\n  V1 = ( 0, 0, 1 )\n  V2 = ( 1, 0, 1 )\n  V3 = ( 1, 1, 1 )\n  ..\n";
  auto e = construir(caja("  INTERIOR-RADIATION = CALCULATED\n") + sombras);
  EXPECT_EQ(e->dameRecintoSombras()->numero, 4);
  // Fixed shade: corners (0,0,0), (-2,0,0), (-2,0,3), (0,0,3); second face reversed.
  const auto* fija = dynamic_cast<const motor::PoliArea*>(e->dameRecintoSombras()->superficies[2]);
  const motor::PLinea& l = *fija->lineas[0];

  EXPECT_NEAR(l.puntos[1]->x, -2.0f, 1e-5);
  EXPECT_NEAR(l.puntos[2]->z, 3.0f, 1e-5);
  const int sombraEdificio = 7;  // after the seven surfaces of the box
  EXPECT_NEAR(e->opticas[sombraEdificio].reflectancia, 0.3f, 1e-6);
  EXPECT_NEAR(e->opticas[sombraEdificio + 2].reflectancia, 0.7f, 1e-6);
  // The virtual surface goes into the interior-radiation space.
  EXPECT_EQ(e->dameZonaRadiacion(), 0);
  EXPECT_EQ(e->dameRecintoZona(0)->numero, 8);
  EXPECT_EQ(e->dameRecintoVirtual()->numero, 0);
  EXPECT_EQ(e->dameMarcaSuperficie(11), 1);
  EXPECT_EQ(e->dameMarcaVirtual(7), 1);  // position 7 of the interior-radiation space
  EXPECT_EQ(e->dameMarcaVirtualZona(0, 7), 1);
  EXPECT_EQ(e->dameNumeroVirtuales(), 1);
}

TEST_F(EdificioTest, FuncionesConNombresAuxiliares) {
  auto e = construir(caja() +
                     "\"F\" = FUNCTION\n  VARIABLE = ( \"T\" )\n  X2 = \"X1+1\"\n  X12 = \"2\"\n"
                     "  CALCULATE = \"X1*X2+X12\"\n  ..\n");
  ASSERT_EQ(global_->numeroFunciones, 1);
  EXPECT_EQ(global_->expresiones[0], "X1*(X1+1)+(2)");
  const double x[] = {3.0};
  EXPECT_FLOAT_EQ(global_->evaluarFuncion(0, x), 14.0f);
}

TEST_F(EdificioTest, HigrometriaDelEdificio) {
  struct Caso {
    const char* parametros;
    int indice;
    float valor;
  };
  const Caso casos[] = {{"HIGROMETRIA-HR = 0.55", 0, 55.0f}, {"HIGROMETRIA-HR = 55", 0, 55.0f},
                        {"CLASE-HIGROMETRIA = 4", 3, 4.0f}, {"TYPE-BUILD = \"Bloque\"", 3, 5.0f}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parametros);
    auto e = construir(caja("", "", std::string("\"BP\" = BUILD-PARAMETERS\n  ") + c.parametros + "\n  ..\n"));
    EXPECT_FLOAT_EQ(global_->higrometria[c.indice], c.valor);
    e.reset();
    TearDown();
  }
}

TEST_F(EdificioTest, EntradasQueParanElCalculo) {
  struct Caso {
    std::string entrada, metodo, mensaje;
  };
  const std::string sinCondiciones = [] {
    std::string s = caja();
    s.erase(s.find("  SPACE-CONDITIONS"), std::string("  SPACE-CONDITIONS = \"SIN-FUENTES-INTERNAS-POR-DEFECTO\"\n").size());
    return s;
  }();
  const Caso casos[] = {
      {[] {
         std::string s = caja();
         s.replace(s.find("\"NO-ACONDICIONADO-POR-DEFECTO\""), 30, "\"Z\"");
         return s + "\"Z\" = SYSTEM-CONDITIONS\n  ZONAL-ZONE-METHOD = ZONAL-MODEL\n  ..\n";
       }(),
       "DIRECTO", "El espacio \"S1\" (ZONAL-MODEL): falta POLLUTANT-CONDITIONS"},
      {caja(), "directo", "CALCULATION-METHOD desconocido: directo"},
      {sinCondiciones, "INDIRECTO", "El espacio \"S1\" no tiene SPACE-CONDITIONS"},
      {caja("", "", "\"BP\" = BUILD-PARAMETERS\n  CLASE-HIGROMETRIA = 3.5\n  ..\n"), "INDIRECTO",
       "Error en definición de higrometría del edificio."},
      {caja("", "", "\"BP\" = BUILD-PARAMETERS\n  CLASE-HIGROMETRIA = 2\n  ..\n"), "INDIRECTO",
       "CLASE-HIGROMETRIA fuera de rango: 2 (admite de 3 a 5)"},
      {caja() + "\"X\" = EXTERIOR-WALL\n  ..\n", "INDIRECTO", "El elemento \"X\" no está bien definido geométricamente"},
      {caja() + "\"I\" = INTERIOR-WALL\n  LOCATION = SPACE-V1\n  NEXT-TO = \"NADA\"\n  ..\n", "INDIRECTO",
       "\"I\": Cerramiento interior mal definido. No se encuentra el espacio \"NADA\""},
      {caja() + "\"C\" = COOL-PANEL\n  ..\n", "INDIRECTO", "COOL-PANEL"},
      {caja() + "\"X\" = EXTERIOR-WALL\n  LOCATION = SPACE-V1\n  PDEC = \"T\"\n  ..\n", "INDIRECTO",
       "No se encuentra: \"T\" (PDEC)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    preparar(c.entrada);
    EXPECT_PARADA(Edificio(contexto, c.metodo, "DEMANDA", ""), c.mensaje);
    TearDown();
  }
  std::string baja = caja();
  baja.replace(baja.find("HEIGHT = 3"), 10, "HEIGHT = 0");
  preparar(baja);
  EXPECT_PARADA(Edificio(contexto, "INDIRECTO", "DEMANDA", ""), "\"S1\" HEIGHT fuera de rango: 0 (admite más de 0 y hasta 100 m)");
}

TEST_F(EdificioTest, SistemasDeUnMuroEnElMetodoIndirectoNoSeCalculan) {
  // The indirect method has no model of a wall's roof pond or tower: the wall
  // is read and runs as a plain wall.
  auto e = construir(caja() + "\"X\" = EXTERIOR-WALL\n  LOCATION = SPACE-V1\n  PDEC = \"T\"\n  ROOFPOND = \"P\"\n  ..\n"
                     "\"T\" = PDEC\n  ..\n\"P\" = ROOFPOND\n  DEPTH = 0.2\n  ..\n");
  ASSERT_NE(e, nullptr);
}

TEST_F(EdificioTest, IndirectoEnMinusculasEsElMetodoIndirecto) {
  auto e = construir(caja(), "indirecto");
  EXPECT_EQ(e->metodoCalculo, "INDIRECTO");
  EXPECT_EQ(e->zonas.size(), 1u);
}

TEST_F(EdificioTest, EspacioMultiplicadoNoSeLee) {
  auto e = construir(caja("  MULTIPLIED = 1\n  MULTIPLIER = 4\n"));
  EXPECT_TRUE(e->zonas.empty());
  EXPECT_TRUE(e->elementos.empty());
  EXPECT_FLOAT_EQ(e->multiplicadores[0], 4.0f);
  EXPECT_EQ(e->dominios[0], nullptr);
}

// ---- Contours --------------------------------------------------------------------

motor::ElementContour segmento(float x0, float y0, float x1, float y1) {
  const float a[3] = {x0, y0, 0}, b[3] = {x1, y1, 0};
  return motor::ElementContour(a, b);
}

TEST(ElementContourTest, SolapesDeSegmentos) {
  motor::ElementContour A, B, C;
  // Contained: the common stretch is the shorter one, the remainders outside.
  ASSERT_TRUE(segmento(0, 0, 10, 0).solapamiento(segmento(2, 0, 5, 0), A, B, C));
  EXPECT_FLOAT_EQ(C.inicio()[0], 2.0f);
  EXPECT_FLOAT_EQ(C.fin()[0], 5.0f);
  EXPECT_FLOAT_EQ(A.fin()[0], 2.0f);
  EXPECT_FLOAT_EQ(B.inicio()[0], 5.0f);
  EXPECT_FLOAT_EQ(B.fin()[0], 10.0f);
  // Touching end to end, parallel lines, reversed equal segments.
  EXPECT_FALSE(segmento(0, 0, 1, 0).seSolapa(segmento(1, 0, 2, 0)));
  EXPECT_FALSE(segmento(0, 0, 1, 0).seSolapa(segmento(0, 1, 1, 1)));
  motor::ElementContour a2, b2, c2;
  EXPECT_TRUE(segmento(0, 0, 1, 0).solapamiento(segmento(1, 0, 0.0005f, 0), a2, b2, c2));
  EXPECT_TRUE(a2.esVacio() && b2.esVacio() && c2.esVacio());
  EXPECT_EQ(segmento(0, 0, 1, 0).dameElemento(0), -1);
}

// Two parallel edges 10 cm apart, 50 m along their line from each other,
// are within the angles' tolerance of one line but not on it; within 2 mm
// they are.
TEST(ElementContourTest, ParallelEdgesApartAreNotOnOneLine) {
  EXPECT_FALSE(segmento(0, 0, 100, 0).sobreMismaRecta(segmento(50, 0.1f, 150, 0.1f)));
  EXPECT_FALSE(segmento(0, 0, 100, 0).seSolapa(segmento(50, 0.1f, 150, 0.1f)));
  EXPECT_FALSE(segmento(0, 0, 100, 0).seSolapa(segmento(150, 0.1f, 50, 0.1f)));
  EXPECT_TRUE(segmento(0, 0, 100, 0).sobreMismaRecta(segmento(50, 0.002f, 150, 0.002f)));
  EXPECT_TRUE(segmento(0, 0, 100, 0).seSolapa(segmento(50, 0.002f, 150, 0.002f)));
}

// The index of a contour list gives, in the list's order, every contour a
// segment overlaps: on a list of room edges (many on one line, split and
// replaced as the building does it), long lines that pass within the
// angular tolerance of sobreMismaRecta, tilted and degenerate segments and
// segments far out, each asked against every segment of the list.
TEST(ElementContourTest, ElIndiceDaTodosLosQueSeSolapan) {
  std::vector<std::unique_ptr<motor::ElementContour>> lista;
  const auto nuevo = [](std::array<float, 3> a, std::array<float, 3> b) {
    return std::make_unique<motor::ElementContour>(a.data(), b.data());
  };
  for (int i = 0; i < 40; ++i) {
    const float x0 = 5.0f * i, x1 = x0 + 5.0f;
    for (float y : {0.0f, 6.0f})
      for (float z : {0.0f, 3.5f}) lista.push_back(nuevo({x0, y, z}, {x1, y, z}));
    lista.push_back(nuevo({x0, 0, 0}, {x0, 6, 0}));
    lista.push_back(nuevo({x0, 0, 0}, {x0, 0, 3.5f}));
    lista.push_back(nuevo({x0 + 1, 0, 1}, {x0 + 4, 0, 1}));  // a window's sill
  }
  lista.push_back(nuevo({0, 0, 0}, {200, 0, 0}));          // the whole floor's edge
  lista.push_back(nuevo({0, 0.5f, 0}, {2000, 0.5f, 0}));   // long, half a metre off the line
  lista.push_back(nuevo({-500, 5, 0}, {2500, 6.2f, 0}));   // long and slightly tilted
  lista.push_back(nuevo({30, 0, 0}, {30, 0, 0}));          // no length
  lista.push_back(nuevo({3e7f, 0, 0}, {3e7f + 5, 0, 0}));  // far out
  lista.push_back(nuevo({0, 0, 0}, {1e8f, 0, 0}));         // beyond the grid
  unsigned semilla = 12345;
  const auto azar = [&] {
    semilla = semilla * 1103515245u + 12345u;
    return float((semilla >> 8) & 0xffff) / 65536.0f;
  };
  for (int i = 0; i < 60; ++i) {
    const float x = 200.0f * azar(), l = 0.2f + 8.0f * azar();
    lista.push_back(nuevo({x, 0, 0}, {x + l, 0, 0}));
    lista.push_back(nuevo({x, 6.0f * azar(), 3.5f}, {x + l, 6.0f * azar(), 3.5f}));
  }
  motor::IndiceContornos indice;
  indice.reiniciar(lista);
  // Some contours replaced by a stretch of themselves, as an overlap does.
  for (std::size_t t = 0; t < lista.size(); t += 7) {
    const auto a = lista[t]->inicio(), b = lista[t]->fin();
    lista[t] = nuevo(a, {0.5f * (a[0] + b[0]), 0.5f * (a[1] + b[1]), 0.5f * (a[2] + b[2])});
    indice.poner(int(t), *lista[t]);
  }
  ASSERT_EQ(indice.tamano(), int(lista.size()));
  int solapes = 0;
  std::vector<int> candidatos;
  for (const auto& s : lista) {
    indice.candidatos(*s, candidatos);
    ASSERT_TRUE(std::is_sorted(candidatos.begin(), candidatos.end()));
    ASSERT_EQ(std::adjacent_find(candidatos.begin(), candidatos.end()), candidatos.end());
    for (std::size_t t = 0; t < lista.size(); ++t) {
      motor::ElementContour a, b, c;
      if (!s->solapamiento(*lista[t], a, b, c)) continue;
      ++solapes;
      EXPECT_TRUE(std::binary_search(candidatos.begin(), candidatos.end(), int(t)))
          << s->inicio()[0] << " " << s->inicio()[1] << " " << s->inicio()[2] << " - " << s->fin()[0] << " / "
          << t;
    }
  }
  EXPECT_GT(solapes, int(lista.size()) * 2);
  // And every contour equal to a segment (ends within a millimetre, either
  // way round): the list's own segments reversed and moved by up to 0.9 mm
  // in each coordinate.
  int iguales = 0;
  for (const auto& s : lista) {
    const auto a = s->inicio(), b = s->fin();
    std::array<float, 3> p = b, q = a;
    for (int k = 0; k < 3; ++k) {
      p[k] += 0.0009f * (2.0f * azar() - 1.0f);
      q[k] += 0.0009f * (2.0f * azar() - 1.0f);
    }
    const motor::ElementContour lado(p.data(), q.data());
    indice.candidatos(lado, candidatos);
    for (std::size_t t = 0; t < lista.size(); ++t) {
      if (!lista[t]->esIgual(lado)) continue;
      ++iguales;
      EXPECT_TRUE(std::binary_search(candidatos.begin(), candidatos.end(), int(t))) << t;
    }
  }
  EXPECT_GT(iguales, int(lista.size()) / 2);
}

// A Trombe wall of the space: placed as an exterior wall, read after the
// roofs, one surface number of its own, in the building enclosure only; its
// tilt makes it the space's ceiling or one of its floors.
TEST_F(EdificioTest, MuroTrombeColocadoComoUnMuroExterior) {
  const std::string trombe = "\"T\" = TROMBE-WALL\n  CONSTRUCTION = \"CU\"\n  GLASS-TYPE = \"SENCILLO\"\n";
  {
    auto e = construir(caja() + trombe + "  LOCATION = SPACE-V2\n  ..\n");
    std::vector<std::string> orden;
    for (const auto& el : e->elementos) orden.push_back(el->nombre);
    EXPECT_EQ(orden, (std::vector<std::string>{"\"S1-S\"", "\"W1\"", "\"S1-E\"", "\"S1-N\"", "\"S1-W\"", "\"S1-R\"",
                                               "\"T\"", "\"S1-F\""}));
    const motor::Elemento* m = buscar(*e, "\"T\"");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->clase, "trombe_wall");
    EXPECT_NEAR(m->areas[0], 15.0f, 1e-3);  // the 5 m edge V2 -> V3, the space's 3 m
    EXPECT_EQ(m->codigos[0], 6);
    EXPECT_EQ(m->codigos[1], -1);
    float t = 0, a = 0;
    orientacion(*m, t, a);
    EXPECT_NEAR(t, 90.0f, 1e-2);
    EXPECT_NEAR(a, 90.0f, 1e-2);
    const motor::Recinto& exterior = *e->dameRecintoExterior();
    for (int i = 0; i < exterior.numero; ++i) EXPECT_NE(exterior.superficies[i], e->dameRecintoEdificio()->superficies[6]);
    EXPECT_EQ(e->nombresTecho[0], "\"S1-R\"");
    e.reset();
    TearDown();
  }
  struct Caso {
    const char* claves;
    bool suelo, techo;
  };
  for (const Caso& c : {Caso{"TILT = 170", true, false}, Caso{"TILT = 200", true, false}, Caso{"TILT = 40", false, true},
                        Caso{"TILT = 310", false, true}, Caso{"TILT = 90", false, false}}) {
    SCOPED_TRACE(c.claves);
    auto e = construir(caja() + trombe + "  LOCATION = SPACE-V1\n  " + c.claves + "\n  ..\n");
    const auto& suelos = e->nombresSuelo[0];
    EXPECT_EQ(std::find(suelos.begin(), suelos.end(), "\"T\"") != suelos.end(), c.suelo);
    EXPECT_EQ(e->nombresTecho[0] == "\"T\"", c.techo);
    e.reset();
    TearDown();
  }
}

} // namespace
} // namespace pruebas
