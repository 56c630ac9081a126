// The EPW converter of the installation's weather files.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Numeros.h"
#include "tools/epw2met/ConversorEpw.h"

namespace {

constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// An EPW year at longitude lon with time zone zona: the dry bulb rises one
// degree per hour from 0 at 1:00 each day (so its value tells the time it
// was taken at); the rest is constant: 50 %, 101325 Pa, sky radiation ir.
std::string epw(double lon, double zona, double ir = 400, bool bisiesto = false, int horas = 8760) {
  std::string s = plataforma::formatoC("LOCATION,Prueba,,ESP,TMY,000000,40.0,%.2f,%.1f,650.0\n", lon, zona);
  for (const char* l : {"DESIGN CONDITIONS,0", "TYPICAL/EXTREME PERIODS,0", "GROUND TEMPERATURES,0",
                        "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0", "COMMENTS 1,x", "COMMENTS 2,x",
                        "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31"})
    s += std::string(l) + "\n";
  int k = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDiasMes[m - 1] + (bisiesto && m == 2 ? 1 : 0); ++d)
      for (int h = 1; h <= 24; ++h) {
        if (k >= horas) return s;
        const bool extra = bisiesto && m == 2 && d == 29;
        const double t = extra ? -50.0 : double(k % 24);
        s += plataforma::formatoC(
            "2010,%d,%d,%d,60,A7,%.3f,5.0,50,101325,0,0,%.1f,500,400,200,0,0,0,0,90,3.0,5,5,"
            "9999,99999,9,999999999,0,0,0,0,0,0,0\n",
            m, d, h, t, ir);
        if (!extra) ++k;
      }
  return s;
}

std::vector<std::vector<double>> filas(const std::string& salida) {
  std::vector<std::vector<double>> r;
  std::istringstream in(salida);
  std::string linea;
  std::getline(in, linea);
  std::getline(in, linea);
  while (std::getline(in, linea)) {
    std::istringstream s(linea);
    s.imbue(std::locale::classic());
    std::vector<double> v;
    double x;
    while (s >> x) v.push_back(x);
    r.push_back(v);
  }
  return r;
}

} // namespace

TEST(ConversorEpw, ResamplesToSolarHoursAndDerivesTheEngineColumns) {
  // Site 2.9 W on the 15 E meridian: solar time runs 1.19 h behind the
  // clock, plus the equation of time.
  std::string salida, error;
  ASSERT_TRUE(epw2met::convertir(epw(-2.9, 1.0), "Prueba", salida, error)) << error;
  EXPECT_EQ(salida.substr(0, salida.find('\n')), "Prueba");
  EXPECT_NE(salida.find("\n40.000000 -2.900000 650.000000\n"), std::string::npos);
  const auto f = filas(salida);
  ASSERT_EQ(f.size(), 8760u);
  for (const auto& v : f) ASSERT_EQ(v.size(), 14u);
  // 10 January, solar hour 12: clock time 12 + 17.9/15 - E/60 hours after
  // midnight of day 10; row k of the EPW holds the value at k + 1 hours.
  const int n = 10;
  const double reloj = 12 + 17.9 / 15 - epw2met::ecuacionTiempo(n) / 60;
  const auto& v = f[(n - 1) * 24 + 11];
  EXPECT_EQ(v[0], 1);
  EXPECT_EQ(v[1], 10);
  EXPECT_EQ(v[2], 12);
  EXPECT_NEAR(v[3], reloj - 1, 0.006);
  // Direct = global - diffuse on the horizontal; sky radiation 400 W/m2 is
  // a sky at (400 / 5.6697e-8)^0.25 K.
  EXPECT_NEAR(v[5], 300.0, 1e-9);
  EXPECT_NEAR(v[6], 200.0, 1e-9);
  EXPECT_NEAR(v[4], std::pow(400 / 5.6697e-8, 0.25) - 273.15, 0.01);
  // Humidity ratio of 50 % at t and 101325 Pa.
  const double pv = 0.5 * epw2met::presionSaturacion(v[3]);
  EXPECT_NEAR(v[7], 0.621945 * pv / (101325 - pv), 5e-6);  // t is printed to 0.01
  EXPECT_EQ(v[8], 50);
  EXPECT_EQ(v[9], 3.0);
  EXPECT_EQ(v[10], 90.0);
  // The sun at solar 11:30 in January at 40 N: south-east, and at night
  // the reader's convention (azimuth 0, zenith 90, altitude 0).
  EXPECT_LT(v[11], 0);
  EXPECT_NEAR(v[12] + v[13], 90.0, 0.011);
  const auto& noche = f[(n - 1) * 24 + 1];
  EXPECT_EQ(noche[11], 0.0);
  EXPECT_EQ(noche[12], 90.0);
  EXPECT_EQ(noche[13], 0.0);
}

TEST(ConversorEpw, SkipsTheLeapDayAndEstimatesAMissingSkyRadiation) {
  std::string salida, error;
  ASSERT_TRUE(epw2met::convertir(epw(15.0, 1.0, 9999, true), "x", salida, error)) << error;
  const auto f = filas(salida);
  ASSERT_EQ(f.size(), 8760u);
  for (const auto& v : f) ASSERT_GT(v[3], -1.0);  // no value of 29 February
  // Clark and Allen: a sky colder than the air, warmer than absolute zero.
  EXPECT_LT(f[100][4], f[100][3]);
  EXPECT_GT(f[100][4], -60);
}

TEST(ConversorEpw, RefusesWhatIsNotAWholeYear) {
  std::string salida, error;
  EXPECT_FALSE(epw2met::convertir("no,es,epw\n", "x", salida, error));
  EXPECT_NE(error.find("LOCATION"), std::string::npos);
  EXPECT_FALSE(epw2met::convertir(epw(0, 0, 400, false, 8000), "x", salida, error));
  EXPECT_NE(error.find("8000"), std::string::npos);
  std::string malo = epw(0, 0);
  const auto pos = malo.find("2010,3,1,1,60,A7,");
  malo.replace(pos + 17, malo.find(',', pos + 17) - pos - 17, "99.9");
  EXPECT_FALSE(epw2met::convertir(malo, "x", salida, error));
  EXPECT_NE(error.find("faltan datos"), std::string::npos) << error;
}

// A damaged row or location is refused with its line and nothing is
// written; the engine would refuse the file, or run on wrong weather.
TEST(ConversorEpw, RefusesDamagedRowsWithTheirLine) {
  // Data rows start at line 9: 1 January, hour h is line 8 + h.
  const auto fila = [](int h) { return plataforma::formatoC("2010,1,1,%d,60,A7,", h); };
  const auto cambiar = [](std::string s, const std::string& de, const std::string& a) {
    const auto p = s.find(de);
    return p == std::string::npos ? std::string("(no está)") : s.replace(p, de.size(), a);
  };
  const std::string bueno = epw(-2.9, 1.0);
  std::string cambiadas = bueno;
  {
    const auto a = cambiadas.find(fila(3)), b = cambiadas.find(fila(4)), fin = cambiadas.find('\n', b) + 1;
    const std::string h3 = cambiadas.substr(a, b - a), h4 = cambiadas.substr(b, fin - b);
    cambiadas.replace(a, fin - a, h4 + h3);
  }
  const struct {
    std::string epw;
    const char* error;
  } casos[] = {
      {cambiadas, "línea 11: la hora 4 del 1/1 no es la que sigue a la anterior (la 3 del 1/1)"},
      {cambiar(bueno, fila(3), "2010,1,1,3.5,60,A7,"), "línea 11: la hora 3.5 del 1/1"},
      {cambiar(bueno, fila(1), "2010,1,2,1,60,A7,"), "línea 9: la hora 1 del 2/1"},
      {cambiar(bueno, fila(5) + "4.000", fila(5) + "4,5"), "línea 13: tiene 36 campos y la primera hora 35"},
      {cambiar(bueno, "TMY,000000,40.0", "TMY,000000,95"), "línea 1 (LOCATION): la latitud 95 está fuera de -90 a 90"},
      {cambiar(bueno, ",1.0,650.0", ",20,650.0"), "el huso horario 20"},
      {cambiar(bueno, ",650.0", ",99999"), "la altitud 99999"},
      {cambiar(bueno, fila(2) + "1.000,5.0,50,", fila(2) + "1.000,5.0,150,"), "línea 10: campo 9 (la humedad relativa) 150"},
      {cambiar(bueno, fila(2) + "1.000,5.0,50,101325", fila(2) + "1.000,5.0,50,1013"), "línea 10: campo 10 (la presión)"},
      {cambiar(bueno, fila(2) + "1.000", fila(2) + "-80"), "línea 10: campo 7 (la temperatura seca) -80"},
      {cambiar(bueno, ",500,400,200,0,0,0,0,90,3.0,", ",500,400,200,0,0,0,0,400,3.0,"), "línea 9: campo 21"},
      {cambiar(bueno, ",500,400,200,0,0,0,0,90,3.0,", ",-500,400,200,0,0,0,0,90,3.0,"), "línea 9: campo 14"},
      {cambiar(epw(-2.9, 1.0, 9999), ",90,3.0,5,5,", ",90,3.0,5,12,"), "línea 9: campo 24 (la nubosidad) 12"},
      {cambiar(epw(-2.9, 1.0, 9999), ",90,3.0,5,5,", ",90,3.0,5,99,"), "línea 9: faltan datos"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.error);
    std::string salida, error;
    EXPECT_FALSE(epw2met::convertir(c.epw, "x", salida, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_TRUE(salida.empty());
  }
}

// A row without the sky's radiation takes its own estimate: the hours on
// either side of it are not blended with the missing-value code.
TEST(ConversorEpw, ARowWithoutSkyRadiationIsEstimatedOnItsOwn) {
  std::string texto = epw(-2.9, 1.0);
  const auto p = texto.find("2010,6,1,12,60,A7,");
  const auto q = texto.find(",400,", p);
  texto.replace(q, 5, ",9999,");
  std::string salida, error;
  ASSERT_TRUE(epw2met::convertir(texto, "x", salida, error)) << error;
  // 400 W/m2 is a sky at 16.67 C; the estimate is colder than the air of
  // that day (at most 23 C); blended with 9999 it would be hundreds of degrees.
  for (const auto& v : filas(salida)) {
    ASSERT_LE(v[4], 16.67);
    ASSERT_GT(v[4], -60.0);
  }
}
