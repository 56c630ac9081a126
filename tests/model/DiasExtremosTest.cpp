#include "model/project/DiasExtremos.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "model/project/PosicionSolar.h"
#include "tests/model/InstalacionModelo.h"

namespace {

using pruebas::InstalacionModelo;
using Meses = std::array<int, 12>;

const Meses kInvierno{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
const Meses kVerano{0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0};

// A record of "GDR.TXT": its header and six rows of twelve monthly values.
std::string registro(const std::string& cabecera, float tMax, float tMin, float dMax, float dMin,
                     float radiacion, float humedad) {
  std::string r = cabecera + " resto de la cabecera\n";
  for (float v : {tMax, tMin, dMax, dMin, radiacion, humedad}) {
    for (int m = 0; m < 12; ++m) r += std::to_string(v) + " ";
    r += " fila\n";
  }
  return r;
}

class DiasExtremosTest : public InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    std::string gdr = registro("CONSTANTE INTERIOR 40.0 -3.7 600 10", 20, 20, 0, 0, 18000, 8) +
                      registro("COSTERA COSTA 40.0 0 0 10", 14, 6, 3, 2.5f, 15000, 7);
    for (int i = 3; i <= 8; ++i) gdr += registro("RELLENO" + std::to_string(i) + " X 40 0 0 5", 10, 5, 2, 2, 9000, 6);
    gdr += registro("NOVENA X 40 0 0 5", 10, 5, 2, 2, 9000, 6);
    tmp.escribir("lib/GDR.TXT", gdr);
  }
};

TEST_F(DiasExtremosTest, ValoresAlCrearse) {
  DiasExtremos d;
  std::string t;
  d.dameAtributoTexto("Localidad", t);
  EXPECT_EQ(t, "Almeria");
  d.dameAtributoTexto("Percentil calefacción", t);
  EXPECT_EQ(t, "99.0");
  d.dameAtributoTexto("Mes refrigeración", t);
  EXPECT_EQ(t, "7.0");
  int mes = 0;
  d.dameAtributoEntero("Mes calefacción", mes);
  EXPECT_EQ(mes, 1);
  EXPECT_EQ(d.mesesCalefaccion, kInvierno);
  EXPECT_EQ(d.mesesRefrigeracion, kVerano);
  d.ponAtributoTexto("Percentil refrigeración", "150");
  EXPECT_FLOAT_EQ(d.percentilRefrigeracion, 1);
  int color = 0;
  d.dameColorAtributo("Percentil refrigeración", color);
  EXPECT_EQ(color, ESTADO_ERRONEO);
  d.ponAtributoReal("Percentil calefacción", 50);
  EXPECT_FLOAT_EQ(d.percentilCalefaccion, 99);
}

TEST_F(DiasExtremosTest, SoloLasOchoPrimerasLocalidades) {
  DiasExtremos d;
  std::vector<std::string> nombres;
  d.listarLocalidades(nombres);
  ASSERT_EQ(nombres.size(), 8u);
  EXPECT_EQ(nombres[0], "CONSTANTE");
  EXPECT_EQ(nombres[7], "RELLENO8");

  EXPECT_FALSE(d.calcularDias("NOVENA", 99, 1, kInvierno, kVerano, 1, 7));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "La localidad NOVENA no tiene datos en GDR.TXT.");
  EXPECT_FALSE(d.calcularDias("Constante", 99, 1, kInvierno, kVerano, 1, 7));  // case counts

  std::filesystem::remove(tmp.ruta() / "lib/GDR.TXT");
  avisos.olvidar();
  std::vector<std::string> ninguno;
  d.listarLocalidades(ninguno);
  EXPECT_TRUE(ninguno.empty());
  EXPECT_TRUE(avisos.vistos().empty());
  EXPECT_FALSE(d.calcularDias("CONSTANTE", 99, 1, kInvierno, kVerano, 1, 7));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: GDR.TXT.\n");
}

// Months of a constant 20 C: every hour in bin 20, the design temperatures
// one percent into that bin from either end, flat design days.
TEST_F(DiasExtremosTest, MesesConstantes) {
  DiasExtremos d;
  ASSERT_TRUE(d.calcularDias("CONSTANTE", 99, 1, kInvierno, kVerano, 1, 7));
  EXPECT_EQ(d.minCalefaccion, 20);
  EXPECT_EQ(d.maxCalefaccion, 20);
  EXPECT_NEAR(d.frecuenciaCalefaccion[20 + 49], 1, 1e-5);
  EXPECT_NEAR(d.acumuladaMesCalefaccion[20 + 49], 1, 1e-5);  // 31 days / 744 hours
  for (float t : d.temperaturaCalefaccion) EXPECT_NEAR(t, 20.01, 1e-4);
  for (float t : d.temperaturaRefrigeracion) EXPECT_NEAR(t, 20.99, 1e-4);
  EXPECT_NEAR(d.probabilidadMesCalefaccion, 1, 1e-5);
  EXPECT_NEAR(d.probabilidadMesRefrigeracion, 1, 1e-5);

  // A 30-day design month cumulates to 720/744.
  DiasExtremos junio;
  ASSERT_TRUE(junio.calcularDias("CONSTANTE", 99, 1, kInvierno, kVerano, 1, 6));
  EXPECT_NEAR(junio.acumuladaMesRefrigeracion[20 + 49], 720.0 / 744, 1e-5);
  // Percentile 100: the lower edge of the lowest occupied bin.
  DiasExtremos cien;
  ASSERT_TRUE(cien.calcularDias("CONSTANTE", 100, 1, kInvierno, kVerano, 1, 7));
  EXPECT_NEAR(cien.temperaturaCalefaccion[0], 20, 1e-5);
}

TEST_F(DiasExtremosTest, DiaDeDisenoDeUnaLocalidadCostera) {
  DiasExtremos d;
  ASSERT_TRUE(d.calcularDias("COSTERA", 99, 1, kInvierno, kVerano, 1, 7));
  // The season's distribution holds every hour of its months.
  const float suma = std::accumulate(d.frecuenciaCalefaccion.begin(), d.frecuenciaCalefaccion.end(), 0.0f);
  EXPECT_NEAR(suma, 1, 1e-4);
  // One percent of the season's hours lie below the heating design
  // temperature: the day's minimum, reached at sunrise.
  const float tc = *std::min_element(d.temperaturaCalefaccion.begin(), d.temperaturaCalefaccion.end());
  const int bin = static_cast<int>(std::floor(tc));
  const float bajo = d.acumuladaCalefaccion[bin - 1 + 49] +
                     (tc - bin) * (d.acumuladaCalefaccion[bin + 49] - d.acumuladaCalefaccion[bin - 1 + 49]);
  EXPECT_NEAR(bajo, 0.01, 0.002);
  EXPECT_LT(tc, 6 - 2.5 * 1.5);  // well below the mean minimum
  // The day spans the month's mean range (8 K): minimum near sunrise,
  // maximum near 14 h, both between mid-hour values.
  const float salida = PosicionSolar(40, 1, 15, 12).horaSalida;
  const float tMax = *std::max_element(d.temperaturaCalefaccion.begin(), d.temperaturaCalefaccion.end());
  EXPECT_LT(tMax - tc, 8);
  EXPECT_GT(tMax - tc, 7.8);
  const int horaMinima = static_cast<int>(std::min_element(d.temperaturaCalefaccion.begin(), d.temperaturaCalefaccion.end()) -
                                          d.temperaturaCalefaccion.begin()) + 1;
  EXPECT_NEAR(horaMinima - 0.5, salida, 1.0);
  EXPECT_NEAR(std::max_element(d.temperaturaCalefaccion.begin(), d.temperaturaCalefaccion.end()) -
                  d.temperaturaCalefaccion.begin() + 0.5,
              14, 1.0);
  // The coastal cooling day peaks at 13 h: in the hour before or after.
  const auto picoVerano = std::max_element(d.temperaturaRefrigeracion.begin(), d.temperaturaRefrigeracion.end()) -
                          d.temperaturaRefrigeracion.begin() + 1;
  EXPECT_TRUE(picoVerano == 13 || picoVerano == 14) << picoVerano;

  // Radiation only between 5 and 19 h, symmetric about noon.
  for (int j : {0, 4, 19, 23}) {
    EXPECT_EQ(d.radiacionDirectaRefrigeracion[j], 0);
    EXPECT_EQ(d.radiacionDifusaRefrigeracion[j], 0);
  }
  EXPECT_EQ(d.radiacionDirectaRefrigeracion[11], d.radiacionDirectaRefrigeracion[12]);
  EXPECT_EQ(d.radiacionDifusaCalefaccion[5], d.radiacionDifusaCalefaccion[18]);
  // A hot design day is a clear one: more beam than on the cold day.
  EXPECT_GT(d.radiacionDirectaRefrigeracion[11], d.radiacionDirectaCalefaccion[11]);
  // Humidity from the month's 7 g/kg (dew point 8.6 C); the cold hours
  // within 1 K of that dew point are taken at 90 %.
  double rocioMes = 0, relativa = 0;
  DiasExtremos::puntoRocio(20, 0.007, 29.921, rocioMes, relativa);
  int humedas = 0;
  for (int j = 0; j < 24; ++j) {
    if (d.temperaturaCalefaccion[j] <= rocioMes + 1) {
      EXPECT_NEAR(d.humedadRelativaCalefaccion[j], 90, 1e-3);
      EXPECT_LT(d.humedadAbsolutaCalefaccion[j], 7);
      ++humedas;
    } else {
      EXPECT_NEAR(d.humedadAbsolutaCalefaccion[j], 7, 1e-4);
    }
    EXPECT_LT(d.temperaturaCieloRefrigeracion[j], d.temperaturaRefrigeracion[j]);
  }
  EXPECT_GT(humedas, 0);
}

// The probabilities are kept from each object's own first calculation.
TEST_F(DiasExtremosTest, ProbabilidadesDeLaPrimeraLlamada) {
  DiasExtremos a, b;
  ASSERT_TRUE(a.calcularDias("COSTERA", 99, 1, kInvierno, kVerano, 1, 7));
  ASSERT_TRUE(b.calcularDias("COSTERA", 99, 1, kInvierno, kVerano, 1, 7));
  EXPECT_GT(b.probabilidadMesCalefaccion, 0);
  EXPECT_EQ(a.probabilidadMesCalefaccion, b.probabilidadMesCalefaccion);
  const float primera = a.probabilidadMesRefrigeracion;
  ASSERT_TRUE(a.calcularDias("COSTERA", 50, 50, kInvierno, kVerano, 1, 7));
  EXPECT_EQ(a.probabilidadMesRefrigeracion, primera);
}

TEST(DiasExtremosPiezas, DistribucionNormal) {
  // Standard normal table: Phi(1.96) = 0.975.
  EXPECT_NEAR(DiasExtremos::cuantilNormal(80, 0.05f, 0.025f).first, 1.96, 0.005);
  EXPECT_NEAR(DiasExtremos::cuantilNormal(80, 1.96f / 80, 0.5f).second, 0.975, 1e-4);
  EXPECT_NEAR(DiasExtremos::cuantilNormal(80, -1.0f / 80, 0.5f).second, 0.158655, 1e-4);
}

TEST(DiasExtremosPiezas, ClaridadDelDia) {
  double h0 = 0, ws = 0;
  DiasExtremos::geometriaDia(7, 40, h0, ws);
  // Extraterrestrial daily radiation in July at 40 N: Duffie and Beckman,
  // table 1.10.1, 41.2 MJ/m2 with a solar constant of 1367 W/m2 on the
  // month's mean day; here 1353 W/m2 on the 15th, within 1.5 %.
  const double tabla = 41.2e6 / 3600 * 1353 / 1367;
  EXPECT_NEAR(h0, tabla, 0.015 * tabla);
  EXPECT_NEAR(DiasExtremos::radiacionDiaria(7, 40, 0.2f * h0, 0) / h0, 0.05, 1e-4);
  EXPECT_NEAR(DiasExtremos::radiacionDiaria(7, 40, 0.2f * h0, 1) / h0, 0.69, 1e-4);
  EXPECT_NEAR(DiasExtremos::radiacionDiaria(7, 40, 0.75f * h0, 1) / h0, 0.82, 1e-4);
  const float medio = DiasExtremos::radiacionDiaria(7, 40, 0.35f * h0, 0.5f) / h0;
  EXPECT_NEAR(medio, (DiasExtremos::indiceClaridadInverso(1, 0.5f) + DiasExtremos::indiceClaridadInverso(2, 0.5f)) / 2, 1e-4);

  // Diffuse fraction: 0.99 for a dark day, 0.2 for a clear one.
  DiasExtremos d;
  DiasExtremos::Horas directa{}, difusa{};
  d.radiacionHoraria(40, 7, 0.1f * h0, directa, difusa);
  EXPECT_NEAR(d.indiceClaridad, 0.1, 1e-5);
  const float gDirecta = std::accumulate(directa.begin(), directa.end(), 0.0f);
  const float gDifusa = std::accumulate(difusa.begin(), difusa.end(), 0.0f);
  EXPECT_LT(gDirecta, 0.05 * gDifusa);
  d.radiacionHoraria(40, 7, 0.8f * h0, directa, difusa);
  const float total = std::accumulate(directa.begin(), directa.end(), 0.0f) +
                      std::accumulate(difusa.begin(), difusa.end(), 0.0f);
  // The hourly shares spread the whole day over the hours.
  EXPECT_NEAR(total, 0.8 * h0, 0.05 * h0);
}

// Daily diffuse fraction of Collares-Pereira and Rabl (Duffie and Beckman,
// section 2.12, for sunset hour angles up to 81.4 degrees), whose cubic
// coefficient is 21.865; ours keeps 21.856, within 0.004 of it (0.009 kt^3).
TEST(DiasExtremosPiezas, FraccionDifusaDelDia) {
  for (double kt : {0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.75}) {
    SCOPED_TRACE(kt);
    const double publicada =
        1.188 - 2.272 * kt + 9.473 * kt * kt - 21.865 * kt * kt * kt + 14.648 * kt * kt * kt * kt;
    EXPECT_NEAR(DiasExtremos::fraccionDifusaDiaria(kt), publicada, 0.004);
  }
  EXPECT_DOUBLE_EQ(DiasExtremos::fraccionDifusaDiaria(0.1), 0.99);
  EXPECT_NEAR(DiasExtremos::fraccionDifusaDiaria(0.77), 0.632 - 0.54 * 0.77, 1e-12);
  EXPECT_DOUBLE_EQ(DiasExtremos::fraccionDifusaDiaria(0.8), 0.2);
}

TEST(DiasExtremosPiezas, Psicrometria) {
  // Saturation pressure over water at 20 C: 2.339 kPa = 0.6907 inHg, and
  // over ice at -10 C: 0.2599 kPa = 0.07675 inHg (ASHRAE Fundamentals,
  // psychrometric tables).
  EXPECT_NEAR(DiasExtremos::presionSaturacion(68), 0.6907, 0.002);
  EXPECT_NEAR(DiasExtremos::presionSaturacion(14), 0.07675, 0.0003);
  // 7.26 g/kg at sea level has its dew point at 9.0 C and is 50 % at 20 C.
  double rocio = 0, relativa = 0;
  DiasExtremos::puntoRocio(20, 0.00726, 29.921, rocio, relativa);
  EXPECT_NEAR(rocio, 9.0, 0.3);
  EXPECT_NEAR(relativa, 0.5, 0.01);
  double w = 0;
  DiasExtremos::puntoRocioHumedadRelativa(90, 29.921, 20, w, rocio);
  EXPECT_NEAR(w, 0.0131, 0.0002);
  EXPECT_NEAR(rocio, 18.3, 0.3);
}

}  // namespace

namespace {

// The installation's statistics give every locality its design days.
class GdrInstalado : public pruebas::InstalacionModelo {};

TEST_F(GdrInstalado, CadaLocalidadTieneSusDiasDeDiseno) {
  copiarDatos("Libreria", "GDR.TXT", "lib");
  DiasExtremos lista;
  std::vector<std::string> nombres;
  lista.listarLocalidades(nombres);
  EXPECT_EQ(nombres, (std::vector<std::string>{"BILBAO", "SEVILLA", "BARCELONA", "REUS", "LLEIDA",
                                               "GIRONA", "MADRID"}));
  for (const std::string& n : nombres) {
    SCOPED_TRACE(n);
    DiasExtremos d;
    ASSERT_TRUE(d.calcularDias(n, 99, 1, kInvierno, kVerano, 1, 7));
    const float frio = *std::min_element(d.temperaturaCalefaccion.begin(), d.temperaturaCalefaccion.end());
    const float calor = *std::max_element(d.temperaturaRefrigeracion.begin(), d.temperaturaRefrigeracion.end());
    EXPECT_GT(frio, -15);
    EXPECT_LT(frio, 5);
    EXPECT_GT(calor, 25);
    EXPECT_LT(calor, 45);
  }
  EXPECT_TRUE(avisos.vistos().empty());
}

}  // namespace
