/*
 * Loads a year of hourly weather into parallel vectors and averages it by month and year. The
 * constructor sizes the vectors, leer picks the text or the packed reader by extension, and both
 * leave the same units: °C, W/m2, m/s and degrees. Either way relative humidity is derived through
 * CorrienteAire. resumirMeses works on the filled vectors, so it must follow leer.
 */
#include "engine/Meteo.h"

#include <cmath>
#include <string_view>

#include "engine/CorrienteAire.h"
#include "engine/Global2.h"
#include "engine/Punteros.h"
#include "engine/MeteoEmpaquetado.h"
#include "engine/possol.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// Unit conversions of the packed format.
constexpr double kPaPorPulgadaHg = 3386.38815789;
// Joules per Btu over seconds per hour times m2 per square foot, about 3.155.
constexpr double kWm2PorBtuHft2 = 1055.05585262 / (3600.0 * 0.09290304);
constexpr double kMsPorNudo = 0.51444;
// Sixteen sectors make the circle: sector 4 is 90 degrees.
constexpr double kGradosPorSector = 22.5;

// A year of 365 days, with no 29 February.
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The words are views into linea, so its text must outlive them. Counting '\r' as a blank lets
// files with Windows line ends parse alike.
std::vector<std::string_view> palabras(std::string_view linea) {
  std::vector<std::string_view> r;
  std::size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t' || linea[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < linea.size() && linea[j] != ' ' && linea[j] != '\t' && linea[j] != '\r') ++j;
    if (j > i) r.push_back(linea.substr(i, j - i));
    i = j;
  }
  return r;
}

} // namespace

// Falls back to a local record when no run is active, so a reader can be made outside a run.
Meteo::Meteo() {
  Global2 local;
  Global2& registro = global2 ? *global2 : local;
  for (auto* s : {&temperatura, &humedadRelativa, &radiacionDirecta, &radiacionDifusa, &zenit,
                  &azimut, &velocidadViento, &direccionViento})
    *s = registro.crearVectorHorario(kHoras);
}

void Meteo::leer(const std::string& ruta) {
  const auto punto = ruta.rfind('.');
  // The match is case-sensitive: ".BIN", like a name without a dot, goes to the text reader.
  if (punto != std::string::npos && ruta.compare(punto, std::string::npos, ".bin") == 0)
    leerEmpaquetado(ruta);
  else
    leerTexto(ruta);
}

void Meteo::leerTexto(const std::string& ruta) {
  std::string texto;
  if (!plataforma::leerTexto(ruta, texto))
    Global2::errorEnCurso(false, "No se puede leer el fichero meteorológico " + ruta);
  const auto fallo = [&](int linea) {
    return "Error en el fichero meteorológico " + ruta + ", línea " + std::to_string(linea);
  };
  std::string_view resto(texto);
  int numeroLinea = 0;
  // The next line, without its end; false at the end of the text.
  const auto siguiente = [&](std::string_view& linea) {
    if (resto.empty()) return false;
    const auto fin = resto.find('\n');
    linea = resto.substr(0, fin);
    // A final line end leaves resto empty, so it does not count as one more line.
    resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
    ++numeroLinea;
    return true;
  };
  const auto incompleto = [&] {
    return "Fichero meteorológico incompleto: " + ruta + ", faltan datos desde la línea " +
           std::to_string(numeroLinea + 1);
  };

  std::string_view linea;
  // The first line is skipped; the second starts with the latitude. The text format sets neither
  // longitude nor time zone here.
  if (!siguiente(linea) || !siguiente(linea)) Global2::errorEnCurso(false, incompleto());
  {
    const auto w = palabras(linea);
    double lat = 0;
    if (w.empty() || !plataforma::convertirDoubleC(w[0], lat))
      Global2::errorEnCurso(false, fallo(numeroLinea));
    latitud = float(lat);
  }
  CorrienteAire aire;
  for (int i = 0; i < kHoras; ++i) {
    if (!siguiente(linea)) Global2::errorEnCurso(false, incompleto());
    const auto w = palabras(linea);
    bool ok = w.size() >= 14;
    long entero = 0;
    // Month, day and hour must be integers but are not kept: the position in the file decides the
    // hour.
    for (int k = 0; ok && k < 3; ++k) ok = plataforma::convertirEnteroC(w[k], entero);
    double v[14] = {};
    for (int k = 3; ok && k < 14; ++k) ok = plataforma::convertirDoubleC(w[k], v[k]);
    if (!ok) Global2::errorEnCurso(false, fallo(numeroLinea));
    // Columns: month, day, hour, t, tCielo, rSolDir, rSolDif, w, hr,
    // vViento, dViento, aziSol, zenSol, altSol.
    temperatura[i] = float(v[3]);
    radiacionDirecta[i] = float(v[5]);
    radiacionDifusa[i] = float(v[6]);
    velocidadViento[i] = float(v[9]);
    direccionViento[i] = float(v[10]);
    azimut[i] = float(v[11]);
    zenit[i] = float(v[12]);
    // The humidity ratio (column 7) is converted at standard pressure, as the row has no pressure;
    // the file's own hr column is not used.
    aire.pont_w_p(float(v[3]), float(v[7]), 101325.0f);
    humedadRelativa[i] = aire.dame("hr");
  }
}

void Meteo::leerEmpaquetado(const std::string& ruta) {
  MeteoEmpaquetado e;
  Global2 local;
  (global2 ? *global2 : local).leerMeteoEmpaquetado(ruta, e);
  latitud = e.latitud;
  // The packed file counts longitude with the opposite sign: 3.7 becomes -3.7.
  longitud = -e.longitud;
  zonaHoraria = e.zonaHoraria;
  CorrienteAire aire;
  possol sol;
  for (int i = 0; i < kHoras; ++i) {
    // Fahrenheit to Celsius: 68 gives 5/9 * 36 = 20.
    temperatura[i] = float(5.0 / 9.0 * (e.tSeca[i] - 32.0));
    const float th = float(5.0 / 9.0 * (e.tHumeda[i] - 32.0));
    aire.pont_th_p(temperatura[i], th, float(e.presion[i] * kPaPorPulgadaHg));
    humedadRelativa[i] = aire.dame("hr");
    float altura = 0;
    // Fills in the sun's angles; the projection below needs this hour's zenith.
    sol.posicion(latitud, e.mes[i], int(e.dia[i]), e.hora[i], azimut[i], altura, zenit[i]);
    // Projects the beam onto the horizontal: 200 Btu/(h ft2) is about 631 W/m2, and at a zenith of
    // 60 degrees about 315 remain.
    radiacionDirecta[i] = float(e.radiacionDirectaNormal[i] * kWm2PorBtuHft2 *
                                std::cos(zenit[i] * 3.14159 / 180.0));
    // Not bounded below: the direct part can exceed the total.
    radiacionDifusa[i] = float(e.radiacionTotalHorizontal[i] * kWm2PorBtuHft2 - radiacionDirecta[i]);
    velocidadViento[i] = float(e.velocidadViento[i] * kMsPorNudo);
    direccionViento[i] = float(e.direccionViento[i] * kGradosPorSector);
  }
}

// Returns the month, not the day; resumirMeses uses it as an array index, so it counts from 0.
int Meteo::dameDiaMes(int hora) {
  int h = 0, dia = 0, mes = 0;
  Global2::dameHoraDiaMes(hora, h, dia, mes);
  return mes;
}

void Meteo::resumirMeses() {
  double t[12] = {}, hr[12] = {}, anual = 0;
  for (int i = 0; i < kHoras; ++i) {
    const int m = dameDiaMes(i);
    t[m] += temperatura[i];
    hr[m] += humedadRelativa[i];
    anual += temperatura[i];
  }
  for (int m = 0; m < 12; ++m) {
    // The divisor is the month's full hours, 744 for January, so the vectors must hold a whole
    // year.
    mediaMensualTemperatura[m] = float(t[m] / (24.0 * kDiasMes[m]));
    mediaMensualHumedad[m] = float(hr[m] / (24.0 * kDiasMes[m]));
  }
  // Averaged over the hours rather than the twelve means, so longer months weigh more.
  mediaAnualTemperatura = float(anual / kHoras);
}

} // namespace motor
