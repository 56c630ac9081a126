// Weather input: the text and packed formats, and the monthly means.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/climate/AnioMeteo.h"
#include "engine/climate/CorrienteAire.h"
#include "engine/climate/Meteo.h"
#include "engine/climate/MeteoEmpaquetado.h"
#include "engine/climate/possol.h"
#include "platform/Numeros.h"
#include "tests/engine/Parada.h"
#include "tests/support/TemporalTest.h"

using namespace motor;

namespace {

constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A text weather year: the dry bulb of month m (1-12) is m degrees plus
// 0.1 per hour away from midday, so that each month's mean is m.
std::string generarAnioTexto(int horas) {
  std::string s = "Clima de prueba\r\n40.5 -3.7 650\r\n";
  int i = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= kDiasMes[m - 1]; ++d)
      for (int h = 1; h <= 24 && i < horas; ++h, ++i)
        s += plataforma::formatoC("%d %d %d %f %f %f %f %f %f %f %f %f %f %f \r\n", m, d, h,
                                  m + (h - 12.5) * 0.1, -5.0, 100.0 + h, 50.0, 0.003, 55.0, 3.5,
                                  270.0, 15.0 * (h - 12.5), 40.0, 50.0);
  return s;
}
std::string anioTexto(int horas = 8760) {
  static const std::string anio = generarAnioTexto(8760);
  return horas == 8760 ? anio : generarAnioTexto(horas);
}

// Packed records: every hour 61 F dry bulb, 51 F wet bulb, 30.0 inHg,
// 10 knots from sector 4; the records of days 17 on carry 71 F; 1 January
// at 12 h has 100 Btu/(h ft2) total and 50 direct normal.
void ponEntero(std::string& b, std::size_t pos, std::int32_t v) {
  for (int k = 0; k < 4; ++k) b[pos + k] = char((std::uint32_t(v) >> (8 * k)) & 0xff);
}
void ponReal(std::string& b, std::size_t pos, float f) {
  std::int32_t v;
  std::memcpy(&v, &f, 4);
  ponEntero(b, pos, v);
}
std::string anioEmpaquetado(bool numerados = true, int registros = 24) {
  std::string b(std::size_t(registros) * MeteoEmpaquetado::kBytesRegistro, '\0');
  for (int r = 0; r < registros; ++r) {
    const std::size_t base = std::size_t(r) * MeteoEmpaquetado::kBytesRegistro;
    ponReal(b, base + 28, 40.4f);
    ponReal(b, base + 32, 3.7f);
    ponEntero(b, base + 36, 5);
    ponEntero(b, base + 40, numerados ? r + 1 : 0);
    ponReal(b, base + 52, float(r / 2) + 0.5f);
    const int seca = r % 2 == 0 ? 160 : 170;
    for (int d = 0; d < 16; ++d)
      for (int h = 1; h <= 24; ++h) {
        const std::size_t p = base + 60 + 4 * std::size_t(96 * d + 4 * (h - 1));
        ponEntero(b, p, 150 * 65536 + 150 * 256 + seca);
        const int w2 = (r == 0 && d == 0 && h == 12) ? 100 * 1048576 + 50 * 1024 + 4 : 4;
        ponEntero(b, p + 4, w2);
        ponEntero(b, p + 8, 56 * 128 + 50);
        ponEntero(b, p + 12, 80 * 2048 + 128 + 10);
      }
  }
  return b;
}

class MeteoFichero : public pruebas::ConRegistro {
 protected:
  pruebas::CarpetaTemporal tmp;
};

} // namespace

TEST_F(MeteoFichero, TextYearAndItsMonthlyMeans) {
  const std::string ruta = tmp.escribir("clima.met", anioTexto());
  Meteo m;
  m.leer(ruta);
  m.resumirMeses();
  EXPECT_FLOAT_EQ(m.latitud, 40.5f);
  for (int mes = 0; mes < 12; ++mes) EXPECT_NEAR(m.mediaMensualTemperatura[mes], mes + 1, 1e-4);
  double anual = 0;
  for (int mes = 0; mes < 12; ++mes) anual += (mes + 1) * kDiasMes[mes] * 24.0;
  EXPECT_NEAR(m.mediaAnualTemperatura, anual / 8760, 1e-4);
  // The columns land in their series; the humidity comes from t and w.
  EXPECT_FLOAT_EQ(m.radiacionDirecta[11], 112.0f);
  EXPECT_FLOAT_EQ(m.radiacionDifusa[11], 50.0f);
  EXPECT_FLOAT_EQ(m.velocidadViento[0], 3.5f);
  EXPECT_FLOAT_EQ(m.direccionViento[0], 270.0f);
  EXPECT_FLOAT_EQ(m.azimut[0], -172.5f);
  EXPECT_FLOAT_EQ(m.zenit[0], 40.0f);
  CorrienteAire aire;
  aire.pont_w_p(m.temperatura[100], 0.003f, 101325.0f);
  EXPECT_FLOAT_EQ(m.humedadRelativa[100], aire.dame("hr"));
}

TEST_F(MeteoFichero, ShortUnreadableOrBadTextFilesStopNamingFileAndLine) {
  const std::string corto = tmp.escribir("corto.met", anioTexto(8000));
  Meteo m;
  EXPECT_PARADA(m.leer(corto), "corto.met, faltan datos desde la línea 8003");
  EXPECT_PARADA(m.leer(tmp.fichero("no-existe.met")), "no-existe.met");
  // A line of 13 numbers, a word in place of a number, and a month written
  // as a real are refused where they are, not read as the previous hour.
  struct Caso {
    int linea;
    std::string texto;
  } casos[] = {{500, "1 21 19 1.0 0 0 0 0.006 50 1 1 1 1"},
               {501, "1 21 20 1.0 0 0 0 0.006 50 1 x 1 1 1"},
               {3, "1.0 1 1 1.0 0 0 0 0.006 50 1 1 1 1 1"}};
  for (const auto& c : casos) {
    std::string texto = anioTexto();
    std::size_t pos = 0;
    for (int l = 1; l < c.linea; ++l) pos = texto.find('\n', pos) + 1;
    texto.replace(pos, texto.find('\r', pos) - pos, c.texto);
    const std::string ruta = tmp.escribir("malo.met", texto);
    EXPECT_PARADA(m.leer(ruta), "malo.met, línea " + std::to_string(c.linea));
  }
}

// Each word of an hourly line has the value strtod gives it, to the bit,
// whatever its form: the short decimals most files write, and the others
// (a plus sign, an exponent, more digits than a double holds, a point at
// either end, minus zero, tabs and a carriage return between them); words
// after the fourteenth are not read.  A word that is no number, or a date
// or hour that is no whole number, stops the run at its line.
TEST_F(MeteoFichero, EachWordReadsAsStrtodReadsIt) {
  const std::vector<std::string> palabras{"+1", "01", "1", "17.000000000000000000001", "9.52e0", "+0.0", ".5",
                                          "0.0057890000000000000000001", "48.", "5.1", "205.25", "1e-1",
                                          "89.999999999999999", "-0.0"};
  std::string linea;
  for (std::size_t k = 0; k < palabras.size(); ++k) linea += palabras[k] + (k % 3 == 1 ? "\t " : " ");
  linea += "nota\r";
  const auto conLinea = [&](const std::string& tercera) {
    std::string texto = anioTexto();
    std::size_t pos = texto.find('\n', texto.find('\n') + 1) + 1;
    texto.replace(pos, texto.find('\n', pos) - pos, tercera);
    return tmp.escribir("palabras.met", texto);
  };
  const AnioMeteo anio(conLinea(linea));
  for (std::size_t k = 0; k < palabras.size(); ++k) {
    const double esperado = std::strtod(palabras[k].c_str(), nullptr);
    EXPECT_EQ(std::memcmp(&anio.linea(0)[k], &esperado, sizeof esperado), 0)
        << palabras[k] << ": " << anio.linea(0)[k];
  }
  for (const char* mala : {"1 1 1 17,5 9 0 0 0.005 48 5 205 0 90 0", "1 1 1 17 9 0 0 0.005 48 5 205 0 90 12abc",
                           "1 1 1 1e400 9 0 0 0.005 48 5 205 0 90 0", "1 1 1.5 17 9 0 0 0.005 48 5 205 0 90 0",
                           "1 1. 1 17 9 0 0 0.005 48 5 205 0 90 0", "1 1 1 17 9 0 0 0.005 48 5 205 0 90"}) {
    SCOPED_TRACE(mala);
    EXPECT_PARADA(AnioMeteo{conLinea(mala)}, "palabras.met, línea 3");
  }
}

// Each column of an hourly line within its physical range, and the hour's
// humidity ratio at most that of air saturated 1 K above its dry bulb (at
// the site's pressure): a refusal names the line, the column and the value.
// Saturation over water as the psychrometric tables of the ASHRAE Handbook
// of Fundamentals give it (ch. 1: 2.339 kPa at 20 C, 2.488 kPa at 21 C), so
// that at 20 C and 101.325 kPa the ratio of a dew point of 21 C is
// 0.621945 x 2.488 / (101.325 - 2.488) = 0.01565 kg/kg.
TEST_F(MeteoFichero, EachColumnWithinItsRangeAndTheDewPointNotAboveTheDryBulb) {
  const auto conLinea = [&](const std::string& locality, const std::string& tercera) {
    std::string texto = anioTexto();
    const std::size_t segunda = texto.find('\n') + 1;
    const std::size_t pos = texto.find('\n', segunda) + 1;
    texto.replace(pos, texto.find('\r', pos) - pos, tercera);
    if (!locality.empty()) texto.replace(segunda, texto.find('\r', segunda) - segunda, locality);
    return tmp.escribir("columnas.met", texto);
  };
  const std::string aNivelDelMar = "40.5 -3.7 0";
  // Saturated at 20 C, and within the tolerance above it.
  for (const char* w : {"0.0147", "0.0156"}) {
    try {
      AnioMeteo(conLinea(aNivelDelMar, std::string("1 1 1 20 9 0 0 ") + w + " 100 5 205 0 90 0"));
    } catch (const ParadaMotor& p) {
      ADD_FAILURE() << w << ": " << p.texto();
    }
  }
  const struct {
    std::string localidad, linea, mensaje;
  } casos[] = {
      {aNivelDelMar, "1 1 1 20 9 0 0 0.0157 100 5 205 0 90 0",
       "columnas.met, línea 3: columna 8 (humedad absoluta): 0.0157 pone el punto de rocío por encima de la "
       "temperatura seca (20 °C) en más de 1 K"},
      // 15 K above: what the mutation of a year's dew point gave.
      {"", "1 1 1 17 9 0 0 0.0236 100 5 205 0 90 0", "línea 3: columna 8 (humedad absoluta): 0.0236"},
      {"", "1 1 1 65 9 0 0 0.005 50 5 205 0 90 0",
       "línea 3: columna 4 (temperatura seca): 65 fuera de rango (admite de -90 a 60 °C)"},
      {"", "1 1 1 17 9 1500 0 0.005 50 5 205 0 90 0", "columna 6 (radiación directa sobre la horizontal): 1500"},
      {"", "1 1 1 17 9 0 0 0.005 50 5 205 0 190 0", "columna 13 (ángulo cenital del sol): 190 fuera de rango"},
      {"", "1 1 1 17 9 0 0 0.005 50 5 205 0 90 0x1", "columna 14 (altura del sol): \"0x1\" no es un número"},
      {"", "1 1 1.5 17 9 0 0 0.005 50 5 205 0 90 0", "columna 3 (hora): \"1.5\" no es un número entero"},
      {"", "1 32 1 17 9 0 0 0.005 50 5 205 0 90 0", "columna 2 (día): 32 no es un día del mes 1"},
      {"", "1 1 1 17 9 0 0 0.005 50 5 205", "línea 3: tiene 11 valores, y una hora tiene 14"},
      {"40.5 -3.7 12000", "1 1 1 17 9 0 0 0.005 50 5 205 0 90 0",
       "línea 2: columna 3 (altitud): 12000 fuera de rango (admite de -500 a 9000 m)"},
      {"95 -3.7 0", "1 1 1 17 9 0 0 0.005 50 5 205 0 90 0", "línea 2: columna 1 (latitud): 95"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    EXPECT_PARADA(AnioMeteo(conLinea(c.localidad, c.linea)), c.mensaje);
  }
}

// Every weather year of the installation passes its reader's checks.
TEST_F(MeteoFichero, EveryInstalledYearIsRead) {
  int anios = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VATRO_SOURCE_DIR) / "data/Meteorologia")) {
    if (e.path().extension() != ".met") continue;
    SCOPED_TRACE(e.path().filename().string());
    EXPECT_EQ(AnioMeteo(e.path().string()).lineas(), AnioMeteo::kHoras);
    ++anios;
  }
  EXPECT_GE(anios, 7);
}

// The lines of a text year follow each other hour by hour from 1 January:
// a year in reverse, two lines swapped, a day left out or an hour repeated
// are refused at the line; the design days of a peak-load file may follow
// any day, their hours in order.
TEST_F(MeteoFichero, TextLinesFollowEachOtherHourByHour) {
  std::vector<std::string> lineas;
  {
    std::istringstream in(anioTexto());
    for (std::string l; std::getline(in, l);) lineas.push_back(l + "\n");
  }
  const auto escribir = [&](const std::vector<std::string>& l) {
    std::string t;
    for (const auto& x : l) t += x;
    return tmp.escribir("orden.met", t);
  };
  auto invertido = lineas;
  std::reverse(invertido.begin() + 2, invertido.end());
  auto cambiadas = lineas;
  std::swap(cambiadas[100], cambiadas[101]);
  auto sinDia = lineas;
  sinDia.erase(sinDia.begin() + 2 + 24, sinDia.begin() + 2 + 48);
  auto repetida = lineas;
  repetida[40] = repetida[39];
  const struct {
    const char* nombre;
    std::vector<std::string> lineas;
    std::string mensaje;
  } casos[] = {{"reversed", invertido, "orden.met, línea 3: la primera hora del día es la 0 o la 1"},
               {"swapped", cambiadas, "orden.met, línea 101: la hora"},
               {"a day left out", sinDia, "orden.met, línea 27: la fecha 3/1 no es la de la hora 25 del año, 2/1"},
               {"an hour repeated", repetida, "orden.met, línea 41"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_PARADA(AnioMeteo{escribir(c.lineas)}, c.mensaje);
  }
  // Design days: the first day of each month, one after another.
  std::vector<std::string> dias(lineas.begin(), lineas.begin() + 2);
  for (int m = 1; m <= 12; ++m)
    for (int h = 1; h <= 24; ++h)
      dias.push_back(plataforma::formatoC("%d 1 %d 5 -5 0 0 0.006 50 3 270 0 90 0\n", m, h));
  EXPECT_EQ(AnioMeteo(escribir(dias), false).lineas(), 12 * 24);
  EXPECT_PARADA(AnioMeteo(escribir(dias)), "línea 27: la fecha 1/2 no es la de la hora 25 del año, 2/1");
  dias[30] = "2 1 3 5 -5 0 0 0.006 50 3 270 0 90 0\n";
  EXPECT_PARADA(AnioMeteo(escribir(dias), false), "línea 31: la hora 3 no sigue");
}

TEST_F(MeteoFichero, PackedYear) {
  const std::string ruta = tmp.escribir("clima.bin", anioEmpaquetado());
  Meteo m;
  m.leer(ruta);
  m.resumirMeses();
  EXPECT_FLOAT_EQ(m.latitud, 40.4f);
  EXPECT_FLOAT_EQ(m.longitud, -3.7f);  // east positive
  EXPECT_FLOAT_EQ(m.zonaHoraria, 5.0f);
  // 61 F on days 1-16, 71 F from day 17 (the month's second record).
  const int dia16 = 15 * 24, dia17 = 16 * 24;
  EXPECT_NEAR(m.temperatura[dia16], 5.0 / 9 * (61 - 32), 1e-5);
  EXPECT_NEAR(m.temperatura[dia17], 5.0 / 9 * (71 - 32), 1e-5);
  EXPECT_NEAR(m.temperatura[8759], 5.0 / 9 * (71 - 32), 1e-5);
  // 61 F dry and 51 F wet bulb at 30.0 inHg: 49.6 % by the ASHRAE
  // psychrometric relations worked by hand.
  EXPECT_NEAR(m.humedadRelativa[0], 49.6, 0.5);
  // NIST SP 811: 1 knot = 0.514444 m/s, 1 Btu/(h ft2) = 3.154591 W/m2.
  EXPECT_NEAR(m.velocidadViento[0], 10 * 0.514444, 1e-4);
  EXPECT_FLOAT_EQ(m.direccionViento[0], 90.0f);
  possol sol;
  float az = 0, alt = 0, cen = 0;
  sol.posicion(40.4f, 1, 1, 12.0f, az, alt, cen);
  const int mediodia = 11;
  EXPECT_NEAR(m.zenit[mediodia], cen, 1e-4);
  EXPECT_NEAR(m.radiacionDirecta[mediodia], 50 * 3.154591 * std::cos(cen * M_PI / 180), 0.01);
  EXPECT_NEAR(m.radiacionDirecta[mediodia] + m.radiacionDifusa[mediodia], 100 * 3.154591, 0.01);
  EXPECT_FLOAT_EQ(m.radiacionDirecta[mediodia + 1], 0.0f);
  const double enero = (16 * (61 - 32) + 15 * (71 - 32)) * 5.0 / 9 / 31;
  EXPECT_NEAR(m.mediaMensualTemperatura[0], enero, 1e-4);
}

TEST_F(MeteoFichero, PackedRecordsWithoutTheirNumbersReadTheSame) {
  const std::string a = tmp.escribir("a.bin", anioEmpaquetado(true));
  const std::string b = tmp.escribir("b.bin", anioEmpaquetado(false));
  MeteoEmpaquetado ea, eb;
  leerMeteoEmpaquetado(a, ea);
  leerMeteoEmpaquetado(b, eb);
  EXPECT_EQ(ea.tSeca, eb.tSeca);
  EXPECT_EQ(ea.mes[8759], 12);
  EXPECT_EQ(ea.dia[8759], 31.0f);
  EXPECT_EQ(ea.hora[8759], 24.0f);
  EXPECT_FLOAT_EQ(ea.temperaturaTerreno[11], 11.5f);
  EXPECT_FLOAT_EQ(ea.presion[0], 30.0f);
  EXPECT_FLOAT_EQ(ea.tHumeda[0], 51.0f);
  EXPECT_FLOAT_EQ(ea.humedadAbsoluta[0], 0.0056f);
  const std::string corto = tmp.escribir("corto.bin", anioEmpaquetado(true, 23));
  EXPECT_PARADA(leerMeteoEmpaquetado(corto, ea), "corto.bin");
}

TEST(MeteoEmpaquetado, UnpacksTheFourWords) {
  const auto v = MeteoEmpaquetado::desempaquetar(150 * 65536 + 150 * 256 + 160, 0, 0, 0);
  EXPECT_FLOAT_EQ(v[0], 51.0f);  // wet bulb, F
  EXPECT_FLOAT_EQ(v[1], 61.0f);  // dry bulb, F
  EXPECT_FLOAT_EQ(v[2], 30.0f);  // inches of mercury
  EXPECT_FLOAT_EQ(v[3], 0.0f);   // cloud amount
  EXPECT_FLOAT_EQ(v[6], 0.0f);   // wind sector
  EXPECT_FLOAT_EQ(v[10], 0.0f);  // total horizontal
  EXPECT_FLOAT_EQ(v[11], 0.0f);  // direct normal
  const auto w = MeteoEmpaquetado::desempaquetar(0, 7 * 64 + 32 + 16 + 9, 0, 0);
  EXPECT_FLOAT_EQ(w[3], 7.0f);
  EXPECT_FLOAT_EQ(w[4], 1.0f);
  EXPECT_FLOAT_EQ(w[5], 1.0f);
  EXPECT_FLOAT_EQ(w[6], 9.0f);
}

TEST_F(MeteoFichero, OnlyASmallBinExtensionSelectsThePackedReader) {
  const std::string bytes = anioEmpaquetado();
  Meteo m;
  m.leer(tmp.escribir("clima.bin", bytes));
  EXPECT_FLOAT_EQ(m.latitud, 40.4f);
  EXPECT_PARADA(m.leer(tmp.escribir("clima.BIN", bytes)), "clima.BIN");
  // And a text file named .txt is text.
  m.leer(tmp.escribir("clima.txt", anioTexto()));
  EXPECT_FLOAT_EQ(m.latitud, 40.5f);
}

TEST_F(MeteoFichero, BilbaoYearOfTheInstallationMatchesItsSource) {
  const std::string ruta = std::string(VATRO_SOURCE_DIR) + "/data/Meteorologia/Bilbao.met";
  Meteo m;
  m.leer(ruta);
  m.resumirMeses();
  EXPECT_NEAR(m.latitud, 43.298, 1e-4);

  // Hand computation: the dry-bulb column of the file averaged month by month.
  std::ifstream f(ruta);
  std::string linea;
  std::getline(f, linea);
  std::getline(f, linea);
  double suma[12] = {}, anual = 0;
  int cuenta[12] = {}, horas = 0;
  while (std::getline(f, linea)) {
    std::istringstream s(linea);
    s.imbue(std::locale::classic());
    int mes = 0, dia = 0, hora = 0;
    double t = 0;
    if (!(s >> mes >> dia >> hora >> t)) continue;
    suma[mes - 1] += t;
    ++cuenta[mes - 1];
    anual += t;
    ++horas;
  }
  ASSERT_EQ(horas, 8760);
  // The source file's own monthly means of dry bulb (degrees C) and
  // relative humidity (%): Bilbao airport TMYx 2004-2018, EPW fields 7 and 9.
  const double tFuente[12] = {9.2168,  9.6122,  10.8090, 12.9640, 15.6099, 19.0361,
                              20.7325, 21.1129, 19.0608, 17.0739, 13.7071, 10.0367};
  const double hrFuente[12] = {72.8360, 79.4271, 61.3548, 74.1694, 72.5591, 79.7194,
                               78.0645, 74.7917, 75.1389, 81.4126, 69.2222, 74.3790};
  for (int mes = 0; mes < 12; ++mes) {
    EXPECT_EQ(cuenta[mes], 24 * kDiasMes[mes]);
    EXPECT_NEAR(m.mediaMensualTemperatura[mes], suma[mes] / cuenta[mes], 1e-3) << mes;
    // The year in solar time is shifted about an hour against the source's
    // clock: the means move by hundredths of a degree at most.
    EXPECT_NEAR(m.mediaMensualTemperatura[mes], tFuente[mes], 0.05) << mes;
    // Humidity is recomputed from t and w at 101325 Pa (the station lies at
    // 39 m): within a point or so of the source's.
    EXPECT_NEAR(m.mediaMensualHumedad[mes], hrFuente[mes], 1.5) << mes;
  }
  EXPECT_NEAR(m.mediaAnualTemperatura, anual / 8760, 1e-3);
  EXPECT_NEAR(m.mediaAnualTemperatura, 14.9439, 0.02);
}

// The sun's columns of every installed weather file (azimuth from the south,
// east negative, and zenith, in degrees) against NOAA's General Solar
// Position Calculations (NOAA Global Monitoring Laboratory), taken at the
// middle of the file's solar hour: within 1.5 degrees in every hour the sun
// stands more than 10 degrees high.  The files' declination is Cooper's,
// 23.45 sin(360 (284 + n) / 365), up to 1.4 degrees off NOAA's series near
// the equinoxes; a file with the sun at the hour's end instead of its
// middle is 6 degrees off in zenith and 22 in azimuth.
TEST(MeteoInstalada, EveryFilesSunStandsWhereNoaaPutsIt) {
  constexpr double r = 3.14159265358979323846 / 180.0;
  const auto noaa = [r](double latitud, int n, double horaSolar) {
    const double g = 2 * 180 * r / 365 * (n - 1 + (horaSolar - 12) / 24);
    const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
                        0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    const double ha = (horaSolar - 12) * 15 * r, phi = latitud * r;
    const double cz = std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::cos(ha);
    const double zen = std::acos(std::clamp(cz, -1.0, 1.0));
    const double ca = (cz * std::sin(phi) - std::sin(decl)) / (std::sin(zen) * std::cos(phi));
    const double az = std::acos(std::clamp(ca, -1.0, 1.0)) / r;
    return std::pair<double, double>{zen / r, ha < 0 ? -az : az};
  };
  int ficheros = 0;
  for (const auto& entrada : std::filesystem::directory_iterator(std::string(VATRO_SOURCE_DIR) + "/data/Meteorologia")) {
    if (entrada.path().extension() != ".met") continue;
    ++ficheros;
    SCOPED_TRACE(entrada.path().filename().string());
    std::ifstream f(entrada.path());
    std::string linea;
    std::getline(f, linea);
    std::getline(f, linea);
    double latitud = 0;
    std::istringstream(linea) >> latitud;
    int horas = 0, n = 0, diaAnterior = 0;
    double peorZenit = 0, peorAzimut = 0;
    while (std::getline(f, linea)) {
      std::istringstream s(linea);
      s.imbue(std::locale::classic());
      std::vector<double> v(14);
      for (double& x : v) s >> x;
      if (!s) continue;
      if (static_cast<int>(v[1]) != diaAnterior) ++n;
      diaAnterior = static_cast<int>(v[1]);
      if (v[12] >= 80) continue;
      const auto [zenit, azimut] = noaa(latitud, n, v[2] - 0.5);
      peorZenit = std::max(peorZenit, std::fabs(v[12] - zenit));
      peorAzimut = std::max(peorAzimut, std::fabs(v[11] - azimut));
      ++horas;
    }
    EXPECT_EQ(n, 365);
    EXPECT_GT(horas, 3000);
    EXPECT_LT(peorZenit, 1.5);
    EXPECT_LT(peorAzimut, 1.5);
  }
  EXPECT_GE(ficheros, 7);
}
