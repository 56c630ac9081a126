#include "engine/climate/AnioMeteo.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/base/ParadaMotor.h"
#include "engine/climate/LectorMeteoTexto.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The columns of an hourly line, with the physical range of each: a month,
// a day and an hour; the dry bulb within the extremes recorded on the Earth
// (-89.2 and 56.7 C); a sky colder than a polar night's and never warmer
// than the air can be; the direct and diffuse irradiance on the horizontal
// at most the sun's outside the atmosphere at perihelion (1 413 W/m2); a
// humidity ratio and a relative humidity (the dew point is checked apart);
// a wind below the strongest gust recorded; the wind's and the sun's angles.
struct Columna {
  const char* nombre;
  double minimo, maximo;
  const char* unidad;
};
constexpr Columna kColumnas[14] = {
    {"mes", 1, 12, ""},
    {"día", 1, 31, ""},
    {"hora", 0, 24, ""},
    {"temperatura seca", -90, 60, " °C"},
    {"temperatura del cielo", -150, 60, " °C"},
    {"radiación directa sobre la horizontal", 0, 1420, " W/m2"},
    {"radiación difusa sobre la horizontal", 0, 1420, " W/m2"},
    {"humedad absoluta", 0, 0.2, " kg/kg"},
    {"humedad relativa", 0, 100, " %"},
    {"velocidad del viento", 0, 100, " m/s"},
    {"dirección del viento", -360, 360, " °"},
    {"acimut del sol", -360, 360, " °"},
    {"ángulo cenital del sol", 0, 180, " °"},
    {"altura del sol", -90, 90, " °"},
};

std::string nombreColumna(int k) {
  return "columna " + std::to_string(k + 1) + " (" + kColumnas[k].nombre + ")";
}

// How far the dew point of an hour's humidity ratio may stand above its dry
// bulb: the files carry the dry bulb to 0.01 K and the ratio to 1e-6 kg/kg,
// their converters take it from the hour's station pressure (a high of
// 1 040 hPa over the standard atmosphere at the site's altitude moves the
// dew point by some 0.4 K, the most an installed year shows), and the
// saturation pressures of the formulas in use differ by less than 0.1 K.
constexpr double kToleranciaRocio = 1.0;

// Saturation pressure over liquid water, Pa (Hyland and Wexler, the
// psychrometrics of the ASHRAE Handbook of Fundamentals; over water below
// 0 C as well, as dew points are given).
double presionSaturacionAgua(double t) {
  const double T = t + 273.15;
  return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                  1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

// The humidity ratio of saturated air at t (C) and pressure p (Pa).
double humedadSaturacion(double t, double p) {
  const double ps = presionSaturacionAgua(t);
  return ps < p ? 0.621945 * ps / (p - ps) : 1e30;
}

// The first column out of its range (-1: none); every value must fit single
// precision.
int fueraDeRango(const AnioMeteo::Linea& v) {
  for (int k = 2; k < 14; ++k)
    if (!(v[std::size_t(k)] >= kColumnas[k].minimo && v[std::size_t(k)] <= kColumnas[k].maximo)) return k;
  for (int k = 0; k < 14; ++k)
    if (!(std::fabs(v[std::size_t(k)]) <= 3.4e38)) return k;
  return -1;
}

// A blank, a tab or a carriage return: what parts the words of a line.
inline bool separa(char c) { return c <= ' ' && (c == ' ' || c == '\t' || c == '\r'); }

// The word at p as the short decimal most weather files write ("-12.5",
// "0.005789", "205"): an optional minus, digits with an optional point (one
// digit at least, at most 19, their value q below 2^53, at most 22 after the
// point), ended by a separator or the line's end.  Its value is q / 10^d, a
// quotient of two exact doubles and so the correctly rounded value strtod
// and the platform's strict reader give (in the rounding to nearest, which
// the caller checks); p moves past the word and entero tells whether it had
// no point.  False, p where it was, for any other word.
bool decimalCorto(const char*& p, const char* fin, double& valor, bool& entero) {
  static constexpr double potencias[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* c = p;
  const bool negativo = c != fin && *c == '-';
  if (negativo) ++c;
  std::uint64_t q = 0;
  int cifras = 0, decimales = 0;
  for (; c != fin && *c >= '0' && *c <= '9'; ++c, ++cifras) q = q * 10 + std::uint64_t(*c - '0');
  entero = c == fin || *c != '.';
  if (!entero)
    for (++c; c != fin && *c >= '0' && *c <= '9'; ++c, ++cifras, ++decimales) q = q * 10 + std::uint64_t(*c - '0');
  if (cifras == 0 || cifras > 19 || q >= (std::uint64_t{1} << 53) || decimales > 22 || (c != fin && !separa(*c)))
    return false;
  const double v = double(q) / potencias[decimales];
  valor = negativo ? -v : v;
  p = c;
  return true;
}

// The first 14 words of an hourly line into its values, the first three
// also as whole numbers (the date and the hour), in one pass over the line.
// Gives -1, or the column of the first word missing or that is not a number
// (the first three a whole one).  A word of the short form above takes its
// value from its digits; any other is read whole by the platform's strict
// readers, as every word once was.
int leerLinea(std::string_view linea, bool alRedondeo, AnioMeteo::Linea& v, long (&fecha)[3]) {
  const char* p = linea.data();
  const char* const fin = p + linea.size();
  for (int k = 0; k < 14; ++k) {
    while (p != fin && separa(*p)) ++p;
    if (p == fin) return k;
    bool entero = false;
    double x = 0.0;
    if (alRedondeo && decimalCorto(p, fin, x, entero)) {
      if (k < 3 && !entero) return k;
      if (k < 3) fecha[k] = long(x);
    } else {
      const char* inicio = p;
      while (p != fin && !separa(*p)) ++p;
      const std::string_view palabra(inicio, std::size_t(p - inicio));
      if (k < 3 && !plataforma::convertirEnteroC(palabra, fecha[k])) return k;
      if (!plataforma::convertirDecimalC(palabra, x)) return k;
    }
    v[std::size_t(k)] = x;
  }
  return -1;
}

// Why the line's values are refused, or nothing: the first column out of
// its range, a date that is none, a dew point above the dry bulb at the
// site's pressure p.
std::string problemaLinea(const AnioMeteo::Linea& v, const long (&fecha)[3], double p) {
  const int k = fueraDeRango(v);
  if (k >= 0) {
    const Columna& c = kColumnas[k];
    return nombreColumna(k) + ": " + plataforma::formatoC("%g", v[std::size_t(k)]) + " fuera de rango (admite de " +
           plataforma::formatoC("%g", c.minimo) + " a " + plataforma::formatoC("%g", c.maximo) + c.unidad + ")";
  }
  if (!(fecha[0] >= 1 && fecha[0] <= 12))
    return nombreColumna(0) + ": " + std::to_string(fecha[0]) + " no es un mes";
  if (!(fecha[1] >= 1 && fecha[1] <= kDiasMes[fecha[0] - 1]))
    return nombreColumna(1) + ": " + std::to_string(fecha[1]) + " no es un día del mes " + std::to_string(fecha[0]);
  const double t = v[3], w = v[7];
  if (w > humedadSaturacion(t + kToleranciaRocio, p))
    return nombreColumna(7) + ": " + plataforma::formatoC("%g", w) + " pone el punto de rocío por encima de la " +
           "temperatura seca (" + plataforma::formatoC("%g", t) + " °C) en más de " +
           plataforma::formatoC("%g", kToleranciaRocio) + " K";
  return {};
}

// The words of the line, for a message.
std::string palabraEn(std::string_view linea, int k) {
  const auto w = LectorMeteoTexto::palabras(linea);
  return k < int(w.size()) ? std::string(w[std::size_t(k)]) : std::string();
}

} // namespace

AnioMeteo::AnioMeteo(std::string ruta, bool calendario) : ruta_(std::move(ruta)) {
  const auto punto = ruta_.rfind('.');
  empaquetado_ = punto != std::string::npos && ruta_.compare(punto, std::string::npos, ".bin") == 0;
  if (empaquetado_) {
    leerMeteoEmpaquetado(ruta_, paquete_);
    return;
  }
  LectorMeteoTexto lector(ruta_);
  lector.siguiente();
  {
    // The locality: a latitude, a longitude and an altitude of the Earth.
    static constexpr Columna kLocalidad[3] = {
        {"latitud", -90, 90, " °"}, {"longitud", -360, 360, " °"}, {"altitud", -500, 9000, " m"}};
    const std::string_view linea = lector.siguiente();
    const auto w = LectorMeteoTexto::palabras(linea);
    double v[3] = {};
    for (int k = 0; k < 3; ++k) {
      const std::string columna = "columna " + std::to_string(k + 1) + " (" + kLocalidad[k].nombre + ")";
      if (k >= int(w.size())) lector.fallo(columna + ": falta");
      if (!plataforma::convertirDecimalC(w[std::size_t(k)], v[k]))
        lector.fallo(columna + ": \"" + std::string(w[std::size_t(k)]) + "\" no es un número");
      if (!(v[k] >= kLocalidad[k].minimo && v[k] <= kLocalidad[k].maximo))
        lector.fallo(columna + ": " + plataforma::formatoC("%g", v[k]) + " fuera de rango (admite de " +
                     plataforma::formatoC("%g", kLocalidad[k].minimo) + " a " +
                     plataforma::formatoC("%g", kLocalidad[k].maximo) + kLocalidad[k].unidad + ")");
    }
    latitud = v[0];
    longitud = v[1];
    altitud = v[2];
  }
  // The site's pressure by the standard atmosphere (ASHRAE Handbook of
  // Fundamentals, psychrometrics, eq. 3), for the dew point of each hour.
  const double presion = 101325.0 * std::pow(1.0 - 2.25577e-5 * altitud, 5.2559);
  lineas_.reserve(kHoras);
  const bool alRedondeo = std::fegetround() == FE_TONEAREST;
  while (lector.quedan() && lineas() < kHoras) {
    // Month, day and hour are whole numbers; the month and the day a date.
    long fecha[3] = {};
    Linea v{};
    const std::string_view linea = lector.siguiente();
    const int mala = leerLinea(linea, alRedondeo, v, fecha);
    if (mala >= 0) {
      const std::string palabra = palabraEn(linea, mala);
      if (palabra.empty())
        lector.fallo("tiene " + std::to_string(mala) + " valores, y una hora tiene 14");
      lector.fallo(nombreColumna(mala) + ": \"" + palabra + "\" no es un número" + (mala < 3 ? " entero" : ""));
    }
    const std::string problema = problemaLinea(v, fecha, presion);
    if (!problema.empty()) lector.fallo(problema);
    comprobarOrden(lector, fecha, calendario);
    lineas_.push_back(v);
  }
  // A year ends with its last hour: only blank lines may follow it.
  while (calendario && lineas() == kHoras && lector.quedan())
    if (!LectorMeteoTexto::palabras(lector.siguiente()).empty()) lector.fallo("el año ya tiene sus 8760 horas");
}

void AnioMeteo::comprobarOrden(const LectorMeteoTexto& lector, const long (&fecha)[3], bool calendario) const {
  const int k = lineas();
  // The hour of the day: the first line's (0 or 1) and one more each line.
  const long primera = k == 0 ? fecha[2] : static_cast<long>(lineas_.front()[2]);
  if (k == 0 && !(primera == 0 || primera == 1)) lector.fallo("la primera hora del día es la 0 o la 1");
  if (fecha[2] != primera + k % 24)
    lector.fallo("la hora " + std::to_string(fecha[2]) + " no sigue a la de la línea anterior");
  // The date: the same all day; in a year, the k-th hour's.
  long mes = 0, dia = 0;
  if (calendario) {
    int d = k / 24;
    mes = 1;
    while (d >= kDiasMes[mes - 1]) d -= kDiasMes[mes++ - 1];
    dia = d + 1;
  } else if (k % 24 != 0) {
    mes = static_cast<long>(lineas_.back()[0]);
    dia = static_cast<long>(lineas_.back()[1]);
  } else {
    return;
  }
  if (fecha[0] != mes || fecha[1] != dia)
    lector.fallo("la fecha " + std::to_string(fecha[1]) + "/" + std::to_string(fecha[0]) + " no es la de la hora " +
                 std::to_string(k + 1) + (calendario ? " del año, " : " del día, ") + std::to_string(dia) + "/" +
                 std::to_string(mes));
}

const AnioMeteo::Linea& AnioMeteo::linea(int i) const {
  if (i < 0 || i >= lineas())
    parar(3, "Fichero meteorológico incompleto: " + ruta_ + ", faltan datos desde la línea " +
                 std::to_string(i < 0 ? 3 : lineas() + 3));
  return lineas_[std::size_t(i)];
}

} // namespace motor
