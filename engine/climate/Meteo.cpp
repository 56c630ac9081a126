/*
 * Turns one weather year into hourly series and then into monthly and annual means. The
 * constructor creates the series; reading a path builds an AnioMeteo and hands it to the second
 * overload, which picks the text or the packed route. Both routes get relative humidity through a
 * CorrienteAire, and the packed one also works out the sun's position and splits the radiation.
 * The means are taken from the stored series, so reading has to come first.
 */
#include "engine/climate/Meteo.h"

#include <cmath>
#include <string_view>

#include "engine/climate/CorrienteAire.h"
#include "engine/input/Global2.h"
#include "engine/climate/AnioMeteo.h"
#include "engine/climate/MeteoEmpaquetado.h"
#include "engine/climate/possol.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// Unit conversions of the packed format.
constexpr double kPaPorPulgadaHg = 3386.38815789;
// About 3.155, so 100 Btu/(h ft2) become some 315 W/m2.
constexpr double kWm2PorBtuHft2 = 1055.05585262 / (3600.0 * 0.09290304);
constexpr double kMsPorNudo = 0.51444;
constexpr double kGradosPorSector = 22.5;

constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

Meteo::Meteo() {
  for (auto* s : {&temperatura, &humedadRelativa, &radiacionDirecta, &radiacionDifusa, &zenit,
                  &azimut, &velocidadViento, &direccionViento})
    *s = crearVectorHorario(kHoras);
}

void Meteo::leer(const std::string& ruta) { leer(AnioMeteo(ruta)); }

void Meteo::leer(const AnioMeteo& anio) {
  if (anio.empaquetado())
    leerEmpaquetado(anio.paquete());
  else
    leerTexto(anio);
}

void Meteo::leerTexto(const AnioMeteo& anio) {
  latitud = float(anio.latitud);
  CorrienteAire aire;
  for (int i = 0; i < kHoras; ++i) {
    const auto& v = anio.linea(i);
    // Columns: month, day, hour, t, tCielo, rSolDir, rSolDif, w, hr,
    // vViento, dViento, aziSol, zenSol, altSol.
    temperatura[i] = float(v[3]);
    radiacionDirecta[i] = float(v[5]);
    radiacionDifusa[i] = float(v[6]);
    velocidadViento[i] = float(v[9]);
    direccionViento[i] = float(v[10]);
    azimut[i] = float(v[11]);
    zenit[i] = float(v[12]);
    // The text columns carry no pressure, so the humidity ratio is turned into relative humidity
    // at standard sea-level pressure.
    aire.pont_w_p(float(v[3]), float(v[7]), 101325.0f);
    humedadRelativa[i] = aire.dame("hr");
  }
}

void Meteo::leerEmpaquetado(const MeteoEmpaquetado& e) {
  latitud = e.latitud;
  // The file counts west as positive and this class east, hence the sign change.
  longitud = -e.longitud;
  zonaHoraria = e.zonaHoraria;
  CorrienteAire aire;
  possol sol;
  for (int i = 0; i < kHoras; ++i) {
    temperatura[i] = float(5.0 / 9.0 * (e.tSeca[i] - 32.0));
    const float th = float(5.0 / 9.0 * (e.tHumeda[i] - 32.0));
    aire.pont_th_p(temperatura[i], th, float(e.presion[i] * kPaPorPulgadaHg));
    humedadRelativa[i] = aire.dame("hr");
    float altura = 0;
    // Has to precede the radiation, which uses zenit[i]. With the sun down the zenith comes back
    // as 90 degrees, whose cosine brings the direct part to practically zero.
    sol.posicion(latitud, e.mes[i], int(e.dia[i]), e.hora[i], azimut[i], altura, zenit[i]);
    radiacionDirecta[i] = float(e.radiacionDirectaNormal[i] * kWm2PorBtuHft2 *
                                std::cos(zenit[i] * 3.14159 / 180.0));
    // Not bounded below: the direct part can exceed the total.
    radiacionDifusa[i] = float(e.radiacionTotalHorizontal[i] * kWm2PorBtuHft2 - radiacionDirecta[i]);
    velocidadViento[i] = float(e.velocidadViento[i] * kMsPorNudo);
    direccionViento[i] = float(e.direccionViento[i] * kGradosPorSector);
  }
}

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
    // The divisor is the month's number of hours, 31 x 24 = 744 for January, so the table must
    // agree with the month limits dameDiaMes applies.
    mediaMensualTemperatura[m] = float(t[m] / (24.0 * kDiasMes[m]));
    mediaMensualHumedad[m] = float(hr[m] / (24.0 * kDiasMes[m]));
  }
  mediaAnualTemperatura = float(anual / kHoras);
}

} // namespace motor
