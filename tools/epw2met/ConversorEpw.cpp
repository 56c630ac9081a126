#include "tools/epw2met/ConversorEpw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Numeros.h"

namespace epw2met {

namespace {

constexpr int kHoras = 8760;
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kGrado = 3.14159265358979323846 / 180.0;
constexpr double kSigma = 5.6697e-8;      // W/(m2 K4), as EnergyPlus uses it
constexpr double kEpsilon = 0.621945;     // molar masses water / dry air

std::vector<std::string_view> campos(std::string_view linea) {
  std::vector<std::string_view> r;
  std::size_t i = 0;
  for (;;) {
    const auto j = linea.find(',', i);
    r.push_back(linea.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
  return r;
}

bool numero(std::string_view s, double& v) { return plataforma::convertirDoubleC(s, v); }

struct Hora {
  double t, hr, p, ir, global, difusa, dirViento, velViento;
};

} // namespace

double presionSaturacion(double t) {
  const double T = t + 273.15;
  if (T >= 273.15)
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
  return std::exp(-5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
                  2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T +
                  4.1635019 * std::log(T));
}

double ecuacionTiempo(int n) {
  const double B = (n - 1) * 360.0 / 365.0 * kGrado;
  return 229.2 * (0.000075 + 0.001868 * std::cos(B) - 0.032077 * std::sin(B) -
                  0.014615 * std::cos(2 * B) - 0.04089 * std::sin(2 * B));
}

bool convertir(std::string_view epw, std::string_view origen, std::string& salida,
               std::string& error) {
  std::vector<std::string_view> lineas;
  for (std::size_t i = 0; i < epw.size();) {
    auto j = epw.find('\n', i);
    if (j == std::string_view::npos) j = epw.size();
    auto l = epw.substr(i, j - i);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    lineas.push_back(l);
    i = j + 1;
  }
  if (lineas.size() < 9 || lineas[0].substr(0, 9) != "LOCATION,") {
    error = "no es un fichero EPW: falta la línea LOCATION";
    return false;
  }
  const auto loc = campos(lineas[0]);
  double lat = 0, lon = 0, zona = 0, alt = 0;
  if (loc.size() < 10 || !numero(loc[6], lat) || !numero(loc[7], lon) || !numero(loc[8], zona) ||
      !numero(loc[9], alt)) {
    error = "línea LOCATION incompleta";
    return false;
  }
  // The ranges of the format, the altitude within the engine's.
  const struct {
    const char* que;
    double v, minimo, maximo;
  } situacion[] = {{"la latitud", lat, -90, 90},
                   {"la longitud", lon, -180, 180},
                   {"el huso horario", zona, -12, 14},
                   {"la altitud", alt, -1000, 9000}};
  for (const auto& s : situacion)
    if (!(s.v >= s.minimo && s.v <= s.maximo)) {
      error = "línea 1 (LOCATION): " + std::string(s.que) + " " + plataforma::formatoC("%g", s.v) +
              " está fuera de " + plataforma::formatoC("%g a %g", s.minimo, s.maximo);
      return false;
    }

  // The hourly rows, 29 February left out: each the hour after the one
  // before, every row with the first one's number of fields (a decimal
  // comma splits a number in two), each value within its range.
  std::vector<Hora> horas;
  horas.reserve(kHoras);
  std::size_t nCampos = 0;
  int mesEsperado = 1, diaEsperado = 1, horaEsperada = 1;
  for (std::size_t n = 8; n < lineas.size(); ++n) {
    if (lineas[n].empty()) continue;
    const auto c = campos(lineas[n]);
    const std::string donde = "línea " + std::to_string(n + 1);
    double mes = 0, dia = 0, hora = 0, v[35] = {};
    if (c.size() < 24 || !numero(c[1], mes) || !numero(c[2], dia) || !numero(c[3], hora)) {
      error = donde + ": faltan campos";
      return false;
    }
    if (nCampos == 0) nCampos = c.size();
    if (c.size() != nCampos) {
      error = donde + ": tiene " + std::to_string(c.size()) + " campos y la primera hora " + std::to_string(nCampos) +
              " (una coma decimal parte un número en dos)";
      return false;
    }
    if (mes == 2 && dia == 29) continue;
    if (horas.size() < std::size_t(kHoras) && (mes != mesEsperado || dia != diaEsperado || hora != horaEsperada)) {
      error = donde + ": la hora " + plataforma::formatoC("%g del %g/%g", hora, dia, mes) +
              " no es la que sigue a la anterior (" +
              plataforma::formatoC("la %d del %d/%d", horaEsperada, diaEsperado, mesEsperado) + ")";
      return false;
    }
    if (++horaEsperada > 24) {
      horaEsperada = 1;
      if (++diaEsperado > kDiasMes[mesEsperado - 1]) {
        diaEsperado = 1;
        ++mesEsperado;
      }
    }
    for (int k : {6, 7, 8, 9, 12, 13, 15, 20, 21, 23})
      if (!numero(c[k], v[k])) {
        error = donde + ": campo " + std::to_string(k + 1) + " no es un número";
        return false;
      }
    // Missing-value codes of the format (sky radiation is estimated below).
    if (v[6] >= 99.9 || v[8] >= 999 || v[9] >= 999999 || v[13] >= 9999 || v[15] >= 9999 ||
        v[20] >= 999 || v[21] >= 999) {
      error = donde + ": faltan datos";
      return false;
    }
    const struct {
      int campo;
      const char* que;
      double minimo, maximo;
    } rangos[] = {{6, "la temperatura seca", -70, 70},   {7, "la temperatura de rocío", -70, 70},
                  {8, "la humedad relativa", 0, 110},    {9, "la presión", 31000, 120000},
                  {12, "la radiación del cielo", 0, 9999}, {13, "la radiación global", 0, 9999},
                  {15, "la radiación difusa", 0, 9999},  {20, "la dirección del viento", 0, 360},
                  {21, "la velocidad del viento", 0, 40}, {23, "la nubosidad", 0, 10}};
    // The cloud cover counts only where the sky's radiation is missing.
    const bool sinCielo = v[12] >= 9999 || v[12] <= 0;
    if (sinCielo && v[23] >= 99) {
      error = donde + ": faltan datos (la radiación del cielo y la nubosidad)";
      return false;
    }
    for (const auto& r : rangos)
      if ((r.campo != 23 || sinCielo) && !(v[r.campo] >= r.minimo && v[r.campo] <= r.maximo)) {
        error = donde + ": campo " + std::to_string(r.campo + 1) + " (" + r.que + ") " +
                plataforma::formatoC("%g", v[r.campo]) + " está fuera de " +
                plataforma::formatoC("%g a %g", r.minimo, r.maximo);
        return false;
      }
    // Where the row lacks the sky's radiation, the Clark and Allen sky
    // emissivity gives it from the row's own air.
    if (sinCielo) {
      const double rocio = v[7] + 273.15, N = v[23];
      const double emisividad =
          (0.787 + 0.764 * std::log(rocio / 273.0)) * (1 + 0.0224 * N - 0.0035 * N * N + 0.00028 * N * N * N);
      v[12] = emisividad * kSigma * std::pow(v[6] + 273.15, 4);
    }
    horas.push_back({v[6], v[8], v[9], v[12], v[13], v[15], v[20], v[21]});
  }
  if (horas.size() != std::size_t(kHoras)) {
    error = "el año tiene " + std::to_string(horas.size()) + " horas en lugar de 8760";
    return false;
  }

  salida = plataforma::formatoC("%.*s\n", int(origen.size()), origen.data());
  salida += plataforma::formatoC("%f %f %f\n", lat, lon, alt);

  const double meridiano = zona * 15.0;
  // Row k of the file holds the values at the end of its hour, k + 1 hours
  // after midnight of 1 January (standard time).
  const auto valor = [&](double tiempo, auto campo) {
    double x = tiempo - 1.0;
    x -= kHoras * std::floor(x / kHoras);
    const int k0 = int(x) % kHoras;
    const int k1 = (k0 + 1) % kHoras;
    const double f = x - std::floor(x);
    return campo(horas[k0]) * (1.0 - f) + campo(horas[k1]) * f;
  };
  int n = 0;
  for (int mes = 1; mes <= 12; ++mes)
    for (int dia = 1; dia <= kDiasMes[mes - 1]; ++dia) {
      ++n;
      const double E = ecuacionTiempo(n);
      const double declinacion = 23.45 * std::sin((284.0 + n) * 360.0 / 365.0 * kGrado) * kGrado;
      for (int h = 1; h <= 24; ++h) {
        // Clock time of the solar hour h.
        const double reloj = h - (lon - meridiano) / 15.0 - E / 60.0;
        const double tiempo = 24.0 * (n - 1) + reloj;
        const double t = valor(tiempo, [](const Hora& x) { return x.t; });
        const double hr = valor(tiempo, [](const Hora& x) { return x.hr; });
        const double p = valor(tiempo, [](const Hora& x) { return x.p; });
        const double global = valor(tiempo, [](const Hora& x) { return x.global; });
        const double difusa = valor(tiempo, [](const Hora& x) { return x.difusa; });
        const double vel = valor(tiempo, [](const Hora& x) { return x.velViento; });
        // Wind direction along the shorter arc.
        const double d0 = valor(std::floor(tiempo), [](const Hora& x) { return x.dirViento; });
        double d1 = valor(std::floor(tiempo) + 1, [](const Hora& x) { return x.dirViento; });
        if (d1 - d0 > 180) d1 -= 360;
        if (d0 - d1 > 180) d1 += 360;
        double dir = d0 + (d1 - d0) * (tiempo - std::floor(tiempo));
        dir -= 360.0 * std::floor(dir / 360.0);

        // Sky temperature from the infrared radiation of the sky.
        const double ir = valor(tiempo, [](const Hora& x) { return x.ir; });
        const double tCielo = std::pow(ir / kSigma, 0.25) - 273.15;

        const double pv = hr / 100.0 * presionSaturacion(t);
        const double w = kEpsilon * pv / (p - pv);

        // The sun at the middle of the hour.
        const double angulo = (h - 0.5 - 12.0) * 15.0 * kGrado;
        const double fi = lat * kGrado;
        const double cosZ = std::sin(fi) * std::sin(declinacion) +
                            std::cos(fi) * std::cos(declinacion) * std::cos(angulo);
        double azimut = 0, zenit = 90, altura = 0;
        if (cosZ > 0) {
          const double z = std::acos(std::min(1.0, cosZ));
          zenit = z / kGrado;
          altura = 90.0 - zenit;
          const double c = (cosZ * std::sin(fi) - std::sin(declinacion)) / (std::sin(z) * std::cos(fi));
          const double g = std::acos(std::max(-1.0, std::min(1.0, c))) / kGrado;
          azimut = angulo < 0 ? -g : g;
        }
        salida += plataforma::formatoC(
            "%d %d %d %.2f %.2f %.1f %.1f %.6f %.1f %.1f %.1f %.2f %.2f %.2f\n", mes, dia, h, t,
            tCielo, std::max(0.0, global - difusa), difusa, w, hr, vel, dir, azimut, zenit, altura);
      }
    }
  return true;
}

} // namespace epw2met
