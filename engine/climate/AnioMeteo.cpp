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

// The physical range of the columns that have one: dry bulb and sky
// temperature (C), direct and diffuse irradiance on the horizontal (W/m2),
// humidity ratio (kg/kg), relative humidity (%), wind speed (m/s), the hour,
// and the wind direction and the sun's three angles (degrees); every value
// must fit single precision.
bool dentroDeRango(const AnioMeteo::Linea& v) {
  struct Rango {
    int columna;
    double minimo, maximo;
  };
  static constexpr Rango rangos[] = {{2, 0, 24},        {3, -100, 100},  {4, -150, 100}, {5, 0, 2000},
                                     {6, 0, 2000},      {7, 0, 0.2},     {8, 0, 100},    {9, 0, 100},
                                     {10, -360, 360},   {11, -360, 360}, {12, -360, 360}, {13, -360, 360}};
  for (const Rango& r : rangos)
    if (!(v[std::size_t(r.columna)] >= r.minimo && v[std::size_t(r.columna)] <= r.maximo)) return false;
  for (double x : v)
    if (!(std::fabs(x) <= 3.4e38)) return false;
  return true;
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
// False when the line has fewer words or one of them is not a number (the
// first three a whole one).  A word of the short form above takes its value
// from its digits; any other is read whole by the platform's strict readers,
// as every word once was.
bool leerLinea(std::string_view linea, bool alRedondeo, AnioMeteo::Linea& v, long (&fecha)[3]) {
  const char* p = linea.data();
  const char* const fin = p + linea.size();
  for (int k = 0; k < 14; ++k) {
    while (p != fin && separa(*p)) ++p;
    if (p == fin) return false;
    bool entero = false;
    double x = 0.0;
    if (alRedondeo && decimalCorto(p, fin, x, entero)) {
      if (k < 3 && !entero) return false;
      if (k < 3) fecha[k] = long(x);
    } else {
      const char* inicio = p;
      while (p != fin && !separa(*p)) ++p;
      const std::string_view palabra(inicio, std::size_t(p - inicio));
      if (k < 3 && !plataforma::convertirEnteroC(palabra, fecha[k])) return false;
      if (!plataforma::convertirDecimalC(palabra, x)) return false;
    }
    v[std::size_t(k)] = x;
  }
  return true;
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
    const auto w = LectorMeteoTexto::palabras(lector.siguiente());
    double v[3] = {};
    bool ok = w.size() >= 3;
    for (int k = 0; ok && k < 3; ++k) ok = plataforma::convertirDecimalC(w[k], v[k]);
    ok = ok && std::fabs(v[0]) <= 90.0 && std::fabs(v[1]) <= 360.0 && std::fabs(v[2]) <= 9000.0;
    if (!ok) lector.fallo();
    latitud = v[0];
    longitud = v[1];
    altitud = v[2];
  }
  lineas_.reserve(kHoras);
  const bool alRedondeo = std::fegetround() == FE_TONEAREST;
  while (lector.quedan() && lineas() < kHoras) {
    // Month, day and hour are whole numbers; the month and the day a date.
    long fecha[3] = {};
    Linea v{};
    bool ok = leerLinea(lector.siguiente(), alRedondeo, v, fecha);
    ok = ok && dentroDeRango(v);
    ok = ok && fecha[0] >= 1 && fecha[0] <= 12 && fecha[1] >= 1 && fecha[1] <= kDiasMes[fecha[0] - 1];
    if (!ok) lector.fallo();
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
