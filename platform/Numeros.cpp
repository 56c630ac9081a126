#include "platform/Numeros.h"

#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <langinfo.h>
#include <locale.h>

namespace plataforma {
namespace {

locale_t localeC() {
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

// Runs f with the C locale in force on this thread.
template <class F>
auto enLocaleC(F&& f) {
  locale_t anterior = uselocale(localeC());
  struct Restaurar {
    locale_t l;
    ~Restaurar() { uselocale(l); }
  } restaurar{anterior};
  return f();
}

char separadorDelEntorno() {
  locale_t l = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (l == static_cast<locale_t>(0)) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, l);
  const char sep = (radix && radix[0] == ',') ? ',' : '.';
  freelocale(l);
  return sep;
}

char& separadorActual() {
  static char sep = separadorDelEntorno();
  return sep;
}

bool soloBlancos(const char* p) {
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  return *p == '\0';
}

bool blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A decimal number ("-12.5", "0.005789", "3e-2", surrounded by blanks) read
// without the C library.  The number reader takes a subset of strtod's forms
// (no blanks, no plus sign, no hex) and rounds the same, correctly to
// nearest; false where strtod must judge instead: any text it does not
// take whole, a rounding mode other than to nearest, and a value that is not
// finite or lies at or below the smallest normal (strtod's range errors)
// unless its digits are all zero.
bool decimalSencillo(std::string_view t, double& valor) {
  std::size_t i = 0;
  const std::size_t n = t.size();
  while (i < n && blanco(t[i])) ++i;
  if (i + 1 < n && t[i] == '+' && ((t[i + 1] >= '0' && t[i + 1] <= '9') || t[i + 1] == '.')) ++i;
  double v = 0.0;
  const char* inicio = t.data() + i;
  const auto r = std::from_chars(inicio, t.data() + n, v, std::chars_format::general);
  if (r.ec != std::errc()) return false;
  for (const char* p = r.ptr; p != t.data() + n; ++p)
    if (!blanco(*p)) return false;
  if (!(std::fabs(v) > DBL_MIN && std::fabs(v) <= DBL_MAX)) {
    if (v != 0.0) return false;
    for (const char* p = inicio; p != r.ptr && *p != 'e' && *p != 'E'; ++p)
      if (*p >= '1' && *p <= '9') return false;  // an underflow to zero
  }
  if (std::fegetround() != FE_TONEAREST) return false;
  valor = v;
  return true;
}

} // namespace

std::string formatoC(const char* formato, ...) {
  va_list args;
  va_start(args, formato);
  va_list copia;
  va_copy(copia, args);
  std::string resultado = enLocaleC([&] {
    char pequeno[128];
    const int n = std::vsnprintf(pequeno, sizeof pequeno, formato, args);
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) < sizeof pequeno) return std::string(pequeno, static_cast<std::size_t>(n));
    std::vector<char> grande(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(grande.data(), grande.size(), formato, copia);
    return std::string(grande.data(), static_cast<std::size_t>(n));
  });
  va_end(copia);
  va_end(args);
  return resultado;
}

double leerDoubleC(const char* texto, std::size_t* consumidos) {
  char* fin = nullptr;
  const double v = strtod_l(texto, &fin, localeC());
  if (consumidos) *consumidos = static_cast<std::size_t>(fin - texto);
  return v;
}

long leerEnteroC(const char* texto, std::size_t* consumidos) {
  char* fin = nullptr;
  const long v = strtol_l(texto, &fin, 10, localeC());
  if (consumidos) *consumidos = static_cast<std::size_t>(fin - texto);
  return v;
}

bool convertirDoubleC(std::string_view texto, double& valor) {
  if (decimalSencillo(texto, valor)) return true;
  const std::string s(texto);
  if (soloBlancos(s.c_str())) return false;
  char* fin = nullptr;
  errno = 0;
  const double v = strtod_l(s.c_str(), &fin, localeC());
  if (fin == s.c_str() || !soloBlancos(fin) || errno == ERANGE) return false;
  valor = v;
  return true;
}

bool convertirEnteroC(std::string_view texto, long& valor) {
  // Blanks, an optional minus and up to 18 digits, then blanks: read here,
  // as strtol reads them.  Anything else goes to strtol.
  std::size_t i = 0;
  const std::size_t n = texto.size();
  while (i < n && blanco(texto[i])) ++i;
  const std::size_t inicio = i;
  if (i < n && texto[i] == '-') ++i;
  const std::size_t cifras = i;
  while (i < n && texto[i] >= '0' && texto[i] <= '9') ++i;
  const std::size_t ultima = i;
  while (i < n && blanco(texto[i])) ++i;
  if (i == n && ultima > cifras && ultima - cifras <= 18) {
    long v = 0;
    std::from_chars(texto.data() + inicio, texto.data() + ultima, v);
    valor = v;
    return true;
  }
  const std::string s(texto);
  if (soloBlancos(s.c_str())) return false;
  char* fin = nullptr;
  errno = 0;
  const long v = strtol_l(s.c_str(), &fin, 10, localeC());
  if (fin == s.c_str() || !soloBlancos(fin) || errno == ERANGE) return false;
  valor = v;
  return true;
}

char separadorDecimal() { return separadorActual(); }
void ponSeparadorDecimal(char separador) { separadorActual() = separador == ',' ? ',' : '.'; }

namespace {
std::string conSeparador(std::string texto) {
  if (separadorDecimal() == ',')
    for (char& c : texto)
      if (c == '.') c = ',';
  return texto;
}
} // namespace

std::string formatoDecimales(double valor, int decimales) {
  std::string t = formatoC("%.*f", decimales < 0 ? 0 : decimales, valor);
  if (t.size() > 1 && t[0] == '-' && t.find_first_not_of("-0.") == std::string::npos)
    t.erase(0, 1);  // no "-0.00"
  return conSeparador(t);
}

std::string formatoCorto(float valor) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::general);
  return conSeparador(std::string(buffer, r.ptr));
}

} // namespace plataforma
