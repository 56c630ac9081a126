// The certification's rating: the systems engine's report read into the
// three records, the residential and tertiary procedures worked by hand,
// the class scales and the chart positions.
#include "hvac/certificacion/Calificacion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

using namespace certificacion;

namespace {

namespace fs = std::filesystem;

// A report the real systems engine wrote for examples/vivienda (its heat
// pumps then without curves), kept here as the hand calculations' input.
std::string carpetaMorlo() { return std::string(VATRO_SOURCE_DIR) + "/tests/hvac/data/certificacion/"; }

class CarpetaInformes : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta = fs::temp_directory_path() /
              ("calificacion-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(carpeta);
  }
  void TearDown() override { fs::remove_all(carpeta); }
  std::string ruta() const { return carpeta.string() + "/"; }
  void escribir(const std::string& nombre, const std::string& texto) const {
    std::ofstream(carpeta / nombre, std::ios::binary) << texto;
  }
  void copiarVivienda(const std::string& nombre) const {
    fs::copy_file(carpetaMorlo() + "viviendaObj.res", carpeta / nombre);
  }
  fs::path carpeta;
};

// A reference report as the engine writes it (Windows-1252, CR LF).
const char* const kReferencia =
    "$ informe\r\n"
    "\"Global Energ\xED" "a Final\" = INFORME\r\n   CAL = 4000.000\r\n   REF = 1500.000\r\n"
    "   ACS = 999.000\r\n   TOT = 5500.000\r\n   ..\r\n"
    "\"Global Energ\xED" "a Primaria\" = INFORME\r\n   CAL = 8000.000\r\n   REF = 3000.000\r\n"
    "   TOT = 11000.000\r\n   ..\r\n"
    "\"Global Emisiones CO2\" = INFORME\r\n   CAL = 2000.000\r\n   REF = 1000.000\r\n"
    "   TOT = 3000.000\r\n   ..\r\n";

}  // namespace

TEST_F(CarpetaInformes, LeeLosTresRegistrosDelInformeDelMotorDeSistemas) {
  copiarVivienda("viviendaObj.res");
  Calificacion c;
  c.datos.superficie = 100;
  c.proyecto = "vivienda";
  ASSERT_TRUE(c.leerInforme(ruta(), false));
  EXPECT_FLOAT_EQ(c.energiaFinal.calefaccion, 51.34939f);
  EXPECT_FLOAT_EQ(c.energiaFinal.refrigeracion, 20.88843f);
  EXPECT_FLOAT_EQ(c.energiaFinal.acs, 14.27221f);
  EXPECT_FLOAT_EQ(c.energiaFinal.total, 86.51002f);
  EXPECT_FLOAT_EQ(c.energiaPrimaria.calefaccion, 133.66246f);
  EXPECT_FLOAT_EQ(c.energiaPrimaria.acs, 16.82693f);
  EXPECT_FLOAT_EQ(c.emisiones.calefaccion, 33.32575f);
  EXPECT_FLOAT_EQ(c.emisiones.refrigeracion, 13.55659f);
  EXPECT_FLOAT_EQ(c.emisiones.total, 51.321f);
  // The later records ("Global Demanda Cubierta", ...) are passed over and
  // the reference fields untouched.
  EXPECT_EQ(c.energiaFinal.calefaccionReferencia, 0.0f);
  EXPECT_TRUE(c.avisos.empty());
}

TEST_F(CarpetaInformes, InformeAusenteDanadoOSinRegistros) {
  Calificacion c;
  c.datos.superficie = 100;
  c.proyecto = "p";
  EXPECT_FALSE(c.leerInforme(ruta(), false));
  escribir("pObj.res", "$ nada que leer\r\n\"Global Emisiones CO2\" = OTRO\r\n CAL = 5\r\n ..\r\n");
  EXPECT_FALSE(c.leerInforme(ruta(), false));
  EXPECT_EQ(c.emisiones.calefaccion, 0.0f);
  // A record cut short keeps what it has; a missing key leaves its field.
  escribir("pObj.res", "\"Global Emisiones CO2\" = INFORME\r\n CAL = 500\r\n");
  EXPECT_TRUE(c.leerInforme(ruta(), false));
  EXPECT_FLOAT_EQ(c.emisiones.calefaccion, 5.0f);
  EXPECT_EQ(c.emisiones.refrigeracion, 0.0f);
  // The residential entry fails without the object report; the tertiary
  // one without the reference report although the object report is there.
  Calificacion r;
  EXPECT_FALSE(r.resultadosResidencial(ruta(), "otro"));
  Calificacion t;
  t.datos.superficie = 100;
  EXPECT_FALSE(t.resultadosTerciario(ruta(), "p"));
}

TEST(Calificacion, ClasesEnSusBordes) {
  struct Caso {
    float indice;
    const char* residencial;
    const char* terciario;
  } casos[] = {{-10, "-", "A"},   {0.1499f, "A", "A"}, {0.15f, "B", "A"}, {0.4f, "B", "B"},
               {0.5f, "C", "B"},  {0.65f, "C", "C"},   {1.0f, "D", "D"},  {1.3f, "D", "E"},
               {1.6f, "D", "F"},  {1.75f, "E", "F"},   {2.0f, "E", "G"},  {NAN, "-", "-"}};
  for (const Caso& c : casos) {
    EXPECT_EQ(claseResidencial(c.indice), c.residencial) << c.indice;
    EXPECT_EQ(claseTerciario(c.indice), c.terciario) << c.indice;
  }
}

TEST(Calificacion, DispersionPorZonaYTipo) {
  struct Caso {
    const char* zona;
    const char* tipo;
    float calDem, calEmi, refr, tot;
  } casos[] = {{"C4", "Bloque", 1.7f, 1.6f, 1.5f, 1.55f},
               {"C4", "Unifamiliar", 1.5f, 1.5f, 1.4f, 1.55f},
               {"A3", "Unifamiliar", 1.7f, 1.7f, 1.4f, 1.6f},
               {"E1", "Bloque", 1.7f, 1.5f, 1.0f, 1.45f},
               {"D2", "Unifamiliar", 1.5f, 1.5f, 1.5f, 1.5f}};
  for (const Caso& k : casos) {
    Calificacion c;
    c.datos.zona = k.zona;
    c.datos.tipoEdificio = k.tipo;
    c.calcularDemandaACS();
    c.asignarDispersion();
    EXPECT_FLOAT_EQ(c.calefaccionDemanda.R, k.calDem) << k.zona << k.tipo;
    EXPECT_FLOAT_EQ(c.calefaccionEmisiones.R, k.calEmi) << k.zona << k.tipo;
    EXPECT_FLOAT_EQ(c.refrigeracionDemanda.R, k.refr) << k.zona << k.tipo;
    EXPECT_FLOAT_EQ(c.refrigeracionEmisiones.R, k.refr) << k.zona << k.tipo;
    EXPECT_FLOAT_EQ(c.totales.R, k.tot) << k.zona << k.tipo;
    EXPECT_FLOAT_EQ(c.acsEmisiones.R, 1.2f);
    EXPECT_TRUE(c.avisos.empty());
  }
  // A zone or a type the table does not name is told, never rated.
  for (const auto& [zona, tipo] : {std::pair{"A1", "Bloque"}, {"E4", "Unifamiliar"}, {"", "Bloque"},
                                   {"Cx", "Bloque"}, {"C4", "Terciario"}}) {
    Calificacion c;
    c.datos.zona = zona;
    c.datos.tipoEdificio = tipo;
    c.asignarDispersion();
    EXPECT_FALSE(c.totales.valida) << zona << tipo;
    EXPECT_EQ(c.avisos.size(), 1u) << zona << tipo;
  }
}

TEST(Calificacion, LimitesDeEscalaDevuelvenSuIndice) {
  Calificacion c;
  c.totales = {1.55f, 33.2f, true};
  c.calcularLimitesEscala();
  const float bordes[] = {0.15f, 0.5f, 1.0f, 1.75f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(indiceDispersion(c.limitesEscala[i], 33.2f, 1.55f), bordes[i], 1e-5);
}

// examples/vivienda's systems report, a single-family house in D3 on the
// mainland, 100 m², 100 l a day at 30 % solar; worked by hand:
//   Wd,r = 0.7 · 30 · 4.182 · (60 − 10) · 365 / 3600 · 0.03 = 13.35626
//   M_He = 0.32 · 80 = 25.6, M_Ce = 0.25 · 10 = 2.5, M_W = 0.38 · Wd,r = 5.07538
//   M_T = 33.17538; R: heating 1.5, cooling 1.4, totals 1.5, hot water 1.2
//   object emissions (heat pumps at 0.649 kg/kWh, a diesel boiler for the
//   hot water) 33.3 + 13.6 + 4.4 = 51.3, index 1.919491 "E"; heating
//   ((33.3 / 25.6) 1.5 − 1) + 0.6 = 1.551172
//   reference 70 · 0.32 = 22.4, 9 · 0.382 = 3.4, Wd,r · 0.38 = 5.1: 30.9
TEST_F(CarpetaInformes, ViviendaUnifamiliarCalculadaAMano) {
  copiarVivienda("viviendaObj.res");
  Calificacion c;
  c.datos = {"D3", "Unifamiliar", true, 10, 80, 10, 0, 0, 100, 0, 0, {{30, 1, {{100, 1, 60, 10}}}}, ""};
  c.demandas = {-60, 8, 70, 9};
  ASSERT_TRUE(c.resultadosResidencial(ruta(), "vivienda"));
  EXPECT_FLOAT_EQ(c.contribucionSolar, 30);
  EXPECT_NEAR(c.demandaACSReferencia, 13.35626f, 1e-4);
  EXPECT_NEAR(c.totales.M, 33.17538f, 1e-4);
  EXPECT_FLOAT_EQ(c.emisiones.calefaccion, 33.3f);
  EXPECT_FLOAT_EQ(c.emisiones.refrigeracion, 13.6f);
  EXPECT_FLOAT_EQ(c.emisiones.acs, 4.4f);
  EXPECT_FLOAT_EQ(c.emisionesTotales, 51.3f);
  EXPECT_NEAR(c.totalObjeto.indice, 1.919491f, 1e-4);
  EXPECT_EQ(c.totalObjeto.clase, "E");
  // Heating demand by its absolute value: ((60 / 80) 1.5 − 1) + 0.6.
  EXPECT_NEAR(c.demCalObjeto.indice, 0.725f, 1e-5);
  EXPECT_NEAR(c.demRefObjeto.indice, 0.75f, 1e-5);
  EXPECT_NEAR(c.emiCalObjeto.indice, 1.551172f, 1e-5);
  EXPECT_FLOAT_EQ(c.energiaFinal.calefaccionReferencia, 70 / 0.7482f);
  EXPECT_FLOAT_EQ(c.energiaPrimaria.refrigeracionReferencia, 9 * 1.56f);
  EXPECT_FLOAT_EQ(c.emisiones.calefaccionReferencia, 22.4f);
  EXPECT_FLOAT_EQ(c.emisiones.refrigeracionReferencia, 3.4f);
  EXPECT_FLOAT_EQ(c.emisiones.acsReferencia, 5.1f);
  EXPECT_FLOAT_EQ(c.emisionesTotalesReferencia, 30.9f);
  EXPECT_EQ(c.totalReferencia.clase, "C");
  const float limites[] = {12.1643f, 19.9052f, 30.9637f, 47.5514f};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.limitesEscala[i], limites[i], 1e-3);
  EXPECT_TRUE(c.avisos.empty());
}

TEST_F(CarpetaInformes, SinRefrigeracionEnVeranoUnoYFueraDeLaPeninsula) {
  copiarVivienda("viviendaObj.res");
  Calificacion c;
  c.datos = {"E1", "Bloque", false, 8, 0, 0, 90, 5, 100, 0, 0, {}, ""};
  c.demandas = {70, 3, 60, 2};
  ASSERT_TRUE(c.resultadosResidencial(ruta(), "vivienda"));
  for (const Calificada* k : {&c.demRefObjeto, &c.demRefReferencia, &c.emiRefObjeto, &c.emiRefReferencia}) {
    EXPECT_EQ(k->indice, -10.0f);
    EXPECT_EQ(k->clase, "-");
  }
  // The second factor of each pair off the mainland; no hot-water demand
  // gives no reference hot water.
  EXPECT_FLOAT_EQ(c.emisiones.calefaccionReferencia, redondearDecimal(60 * 0.38f));
  EXPECT_FLOAT_EQ(c.energiaPrimaria.calefaccionReferencia, 60 * 1.55f);
  EXPECT_EQ(c.demandaACSReferencia, 0.0f);
  EXPECT_FLOAT_EQ(c.calefaccionEmisiones.M, 0.38f * 90);
  EXPECT_NE(c.totalObjeto.clase, "-");
}

TEST_F(CarpetaInformes, LocalidadSinMediasOSinLocalidadNoSeCalifica) {
  copiarVivienda("viviendaObj.res");
  for (float media : {0.0f, -1000.0f}) {
    Calificacion c;
    c.datos = {"C3", "Unifamiliar", true, 12, media, media, media, media, 100, 0, 0, {}, ""};
    c.demandas = {50, 5, 40, 4};
    ASSERT_TRUE(c.resultadosResidencial(ruta(), "vivienda"));
    for (const Calificada* k : {&c.demCalObjeto, &c.emiCalObjeto, &c.totalObjeto, &c.totalReferencia})
      EXPECT_EQ(k->clase, "-") << media;
    EXPECT_FALSE(c.avisos.empty()) << media;
    EXPECT_EQ(c.limitesEscala[0], 0.0f);
  }
  // A dwelling with hot water at a locality without its means (every
  // capital of the shipped localities but Burgos): the total is not rated
  // on the hot water's scale alone, and the reason names the locality.  Hot
  // water keeps its own scale (the locality's mean temperature).
  for (const char* zona : {"C1", "C3"}) {
    SCOPED_TRACE(zona);
    Calificacion c;
    c.datos = {zona, "Unifamiliar", true, 14.7f, 0, 0, 0, 0, 100, 0, 0, {{60, 1, {{120, 1, 60, 12}}}}, "Bilbao"};
    c.demandas = {50, 5, 40, 4};
    ASSERT_TRUE(c.resultadosResidencial(ruta(), "vivienda"));
    for (const Calificada* k : {&c.demCalObjeto, &c.demRefObjeto, &c.emiCalObjeto, &c.emiRefObjeto, &c.totalObjeto,
                                &c.totalReferencia, &c.emiCalReferencia})
      EXPECT_EQ(k->clase, "-");
    EXPECT_NE(c.emiAcsObjeto.clase, "-");
    EXPECT_EQ(c.limitesEscala, (std::array<float, 4>{}));
    EXPECT_EQ(c.avisos, std::vector<std::string>{"La localidad \"Bilbao\" no tiene demandas medias de referencia: "
                                                 "no se puede calificar."});
  }
  // Without floor area nothing is divided by it and nothing is rated.
  Calificacion c;
  c.datos = {"C3", "Unifamiliar", true, 12, 80, 10, 0, 0, 0, 0, 0, {}, ""};
  ASSERT_TRUE(c.resultadosResidencial(ruta(), "vivienda"));
  EXPECT_EQ(c.emisiones.calefaccion, 0.0f);
  EXPECT_EQ(c.totalObjeto.clase, "-");
  EXPECT_FALSE(c.avisos.empty());
}

// A tertiary building of 100 m² on the mainland, object report vivienda's,
// reference report kReferencia; two hot-water systems without solar share,
// multipliers 2 and 3:
//   E1 = 100 · 4.182 · 365 / 3600 · (60 − 10) = 2120.0417 kWh
//   E2 = 2 · 50 · 4.182 · 365 / 3600 · (60 − 15) = 1908.0375 kWh
//   T = 2 E1 + 3 E2 = 9964.1958 kWh: 99.641958 kWh/m², × 2.603, × 0.649
TEST_F(CarpetaInformes, TerciarioCalculadoAMano) {
  copiarVivienda("ofiObj.res");
  escribir("ofiRef.res", kReferencia);
  Calificacion c;
  c.datos = {"C4", "Terciario", true, 12, 0, 0, 0, 0, 100, 3, 4,
             {{0, 2, {{100, 1, 60, 10}}}, {0, 3, {{50, 2, 60, 15}}}}, ""};
  c.demandas = {-30, 10, 0, 20};
  ASSERT_TRUE(c.resultadosTerciario(ruta(), "ofi"));
  EXPECT_NEAR(c.energiaFinal.acsReferencia, 99.641958f, 1e-3);
  EXPECT_NEAR(c.energiaPrimaria.acsReferencia, 99.641958f * 2.603f, 1e-3);
  EXPECT_NEAR(c.emisiones.acsReferencia, 99.641958f * 0.649f, 1e-3);
  // The reference report's own hot-water line is not read.
  EXPECT_FLOAT_EQ(c.energiaFinal.calefaccionReferencia, 40);
  EXPECT_FLOAT_EQ(c.emisiones.calefaccionReferencia, 20);
  // Ratios before rounding; a reference without heating demand gives 0.
  EXPECT_EQ(c.demCalObjeto.indice, 0.0f);
  EXPECT_EQ(c.demCalObjeto.clase, "A");
  EXPECT_FLOAT_EQ(c.demRefObjeto.indice, 0.5f);
  EXPECT_EQ(c.demRefObjeto.clase, "C");
  EXPECT_NEAR(c.emiCalObjeto.indice, 33.32575f / 20, 1e-5);
  EXPECT_EQ(c.emiCalObjeto.clase, "F");
  EXPECT_EQ(c.emiAcsObjeto.clase, "A");
  EXPECT_FLOAT_EQ(c.iluminacion.indice, 0.75f);
  EXPECT_FLOAT_EQ(c.emisionesTotales, 33.3f + 13.6f + 4.4f + 3.0f);
  EXPECT_NEAR(c.totalObjeto.indice, 54.3f / (20 + 10 + 99.641958f * 0.649f + 4), 1e-5);
  EXPECT_EQ(c.totalObjeto.clase, "B");
  EXPECT_EQ(c.totalReferencia.clase, "-");
  EXPECT_EQ(c.limitesEscala[3], 0.0f);

  // Reference emissions that sum to 0: total ratio 0.
  Calificacion cero;
  cero.datos.tipoEdificio = "Terciario";
  cero.datos.superficie = 100;
  cero.emisiones.calefaccion = 5;
  cero.calificarTerciario();
  EXPECT_EQ(cero.totalObjeto.indice, 0.0f);
  EXPECT_EQ(cero.totalObjeto.clase, "A");
}

TEST(Calificacion, PosicionDelIndicador) {
  struct Caso {
    const char* clase;
    float valor;
    bool terciario;
    int x;
    float y;
    unsigned color;
  } casos[] = {{"B", 0.15f, false, 155, 125, 0x4DFF00}, {"E", 3.0f, false, 215, 260, 0xFFB200},
               {"A", 0.0f, false, 135, 90, 0x00FF00},   {"G", 5.0f, true, 255, 300, 0xFF0000},
               {"G", 2.0f, true, 255, 300, 0xFF0000},   {"D", 1.15f, true, 195, 210, 0xFFFF00},
               {"C", -1.0f, true, 175, 160 - 0.65f * 30 / 0.35f, 0xB2FF00}};
  for (const Caso& k : casos) {
    const PosicionIndicador p = posicionIndicador(k.clase, k.valor, k.terciario);
    EXPECT_EQ(p.xLinea, k.x) << k.clase;
    EXPECT_NEAR(p.yFlecha, k.y, 1e-3) << k.clase << k.valor;
    EXPECT_EQ(p.color, k.color) << k.clase;
  }
}
