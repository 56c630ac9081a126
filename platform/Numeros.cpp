#include "platform/Numeros.h"

#include <bit>
#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdint>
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

bool blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool soloBlancos(const char* p) {
  while (blanco(*p)) ++p;
  return *p == '\0';
}

// The digits of a short decimal at p: digits with an optional point and
// more digits, up to the first other character or `fin` (a null `fin` for
// a text that ends in a NUL).  Their whole value q (while at most 19 digits),
// how many digits in all and how many after the point; returns the end.
const char* cifrasCortas(const char* p, const char* fin, std::uint64_t& q, int& cifras, int& decimales) {
  const auto esCifra = [fin](const char* c) { return c != fin && *c >= '0' && *c <= '9'; };
  q = 0;
  cifras = decimales = 0;
  for (; esCifra(p); ++p, ++cifras) q = q * 10 + static_cast<std::uint64_t>(*p - '0');
  if (p != fin && *p == '.')
    for (++p; esCifra(p); ++p, ++cifras, ++decimales) q = q * 10 + static_cast<std::uint64_t>(*p - '0');
  return p;
}

// The value of such digits, of at most 19 digits whose value q is below 2^53
// and at most 22 decimals d: q / 10^d, a quotient of two exact doubles, is
// the correctly rounded value strtod gives.  False where strtod must read
// it: any other digits, or a rounding mode other than to nearest.
bool cocienteCorto(std::uint64_t q, int cifras, int decimales, bool negativo, double& valor) {
  if (cifras > 19 || q >= (std::uint64_t{1} << 53) || decimales > 22) return false;
  if (std::fegetround() != FE_TONEAREST) return false;
  static constexpr double potencias[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const double v = static_cast<double>(q) / potencias[decimales];
  valor = negativo ? -v : v;
  return true;
}

// The short form most files write ("-12.5", "1013", "0.005789", ".5"): an
// optional minus, the digits above with at least one digit, no exponent,
// then blanks to the end.  False, with nothing written, for any other text.
bool decimalCortoTexto(const char* p, const char* fin, double& valor) {
  const bool negativo = p != fin && *p == '-';
  if (negativo) ++p;
  std::uint64_t q = 0;
  int cifras = 0, decimales = 0;
  p = cifrasCortas(p, fin, q, cifras, decimales);
  if (cifras == 0) return false;
  for (; p != fin; ++p)
    if (!blanco(*p)) return false;
  return cocienteCorto(q, cifras, decimales, negativo, valor);
}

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
  const char* inicio = t.data() + i;
  if (decimalCortoTexto(inicio, t.data() + n, valor)) return true;
  double v = 0.0;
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

// "%f" of v as the C library writes it in the C locale: the exact binary
// value rounded to six decimals, ties to even (the rounding to nearest), a
// minus sign for every negative value and negative zero.  False, with
// nothing written, where the library must write it: a value that is not
// finite or of magnitude 2^100 or more, or a rounding mode other than to
// nearest (checked by the caller).
bool anadirFijo(std::string& destino, double v) {
  if (!std::isfinite(v)) return false;
  const double a = std::fabs(v);
  if (!(a < 0x1p100)) return false;
  using U128 = unsigned __int128;
  U128 q = 0;
  if (a != 0.0) {
    int exponente = 0;
    const double f = std::frexp(a, &exponente);
    // a = m 2^e exactly, m an integer below 2^53.
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    int e = exponente - 53;
    const int ceros = std::countr_zero(m);
    m >>= ceros;
    e += ceros;
    if (m < (std::uint64_t{1} << 44) && e < 0 && e > -64) {
      // A value of few bits (a float's, say): the same in 64 bits.
      const std::uint64_t x = m * 1000000u, r = x >> -e;
      const std::uint64_t resto = x - (r << -e), mitad = std::uint64_t{1} << (-e - 1);
      q = r + (resto > mitad || (resto == mitad && (r & 1) != 0));
    } else if (e >= 0) {
      q = static_cast<U128>(m) * 1000000u << e;
    } else if (-e < 74) {
      const U128 x = static_cast<U128>(m) * 1000000u;  // below 2^73
      const int k = -e;
      q = x >> k;
      const U128 resto = x - (q << k), mitad = static_cast<U128>(1) << (k - 1);
      if (resto > mitad || (resto == mitad && (q & 1) != 0)) ++q;
    }  // else below half a millionth: zero
  }
  if (std::signbit(v)) destino += '-';
  char cifras[48];
  char* fin = cifras + sizeof cifras;
  char* p = fin;
  const auto cifra = [&p](unsigned d) { *--p = static_cast<char>('0' + d); };
  if (q >> 64 == 0) {
    std::uint64_t r = static_cast<std::uint64_t>(q);
    std::uint32_t fraccion = static_cast<std::uint32_t>(r % 1000000u);
    r /= 1000000u;
    for (int i = 0; i < 6; ++i, fraccion /= 10) cifra(fraccion % 10);
    *--p = '.';
    do cifra(static_cast<unsigned>(r % 10)); while ((r /= 10) != 0);
  } else {
    for (int i = 0; i < 6; ++i, q /= 10) cifra(static_cast<unsigned>(q % 10));
    *--p = '.';
    do cifra(static_cast<unsigned>(q % 10)); while ((q /= 10) != 0);
  }
  destino.append(p, static_cast<std::size_t>(fin - p));
  return true;
}

// formatoC of a format made only of text, "%%", "%d" and "%f": false, with
// destino as it was, when the format holds anything else or a value the C
// library must write.
bool formatoSencillo(std::string& destino, const char* formato, va_list args) {
  if (std::fegetround() != FE_TONEAREST) return false;
  for (const char* p = formato; *p; ++p) {
    if (*p != '%') {
      const char* q = p;
      while (*q && *q != '%') ++q;
      destino.append(p, static_cast<std::size_t>(q - p));
      p = q - 1;
      continue;
    }
    const char c = p[1];
    if (c == '%') {
      destino += '%';
    } else if (c == 'd') {
      char cifras[16];
      const auto r = std::to_chars(cifras, cifras + sizeof cifras, va_arg(args, int));
      destino.append(cifras, static_cast<std::size_t>(r.ptr - cifras));
    } else if (c != 'f' || !anadirFijo(destino, va_arg(args, double))) {
      return false;
    }
    ++p;
  }
  return true;
}

} // namespace

std::string formatoC(const char* formato, ...) {
  va_list args;
  va_start(args, formato);
  va_list copia;
  va_copy(copia, args);
  std::string sencillo;
  sencillo.reserve(4 * std::strlen(formato) + 32);
  const bool hecho = formatoSencillo(sencillo, formato, args);
  va_end(args);
  if (hecho) {
    va_end(copia);
    return sencillo;
  }
  va_start(args, formato);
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

namespace {

// What strtod reads at the start of t when that is blanks, an optional minus
// sign and the short digits above, followed by nothing strtod would take
// further (an exponent): their quotient.  False where strtod must read it.
bool decimalCorto(const char* t, double& valor, std::size_t& consumidos) {
  const char* p = t;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const bool negativo = *p == '-';
  if (negativo) ++p;
  if (!(*p >= '0' && *p <= '9') || (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))) return false;
  std::uint64_t q = 0;
  int cifras = 0, decimales = 0;
  p = cifrasCortas(p, nullptr, q, cifras, decimales);
  if (*p == 'e' || *p == 'E' || !cocienteCorto(q, cifras, decimales, negativo, valor)) return false;
  consumidos = static_cast<std::size_t>(p - t);
  return true;
}

} // namespace

double leerDoubleC(const char* texto, std::size_t* consumidos) {
  double corto = 0.0;
  std::size_t leidos = 0;
  if (decimalCorto(texto, corto, leidos)) {
    if (consumidos) *consumidos = leidos;
    return corto;
  }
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

bool convertirDecimalC(std::string_view texto, double& valor) {
  const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  const std::size_t n = texto.size();
  while (i < n && blanco(texto[i])) ++i;
  const bool negativo = i < n && texto[i] == '-';
  if (i < n && (texto[i] == '+' || texto[i] == '-')) ++i;
  // The digits are read as they are checked: a short decimal without an
  // exponent (most of what weather and input files hold) takes its value
  // from them as convertirDoubleC would, and is not read a second time.
  std::uint64_t q = 0;
  int cifras = 0, decimales = 0;
  const char* const inicio = texto.data() + i;
  i += static_cast<std::size_t>(cifrasCortas(inicio, texto.data() + n, q, cifras, decimales) - inicio);
  if (cifras == 0) return false;
  bool exponente = false;
  if (i < n && (texto[i] == 'e' || texto[i] == 'E')) {
    exponente = true;
    ++i;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) ++i;
    if (i == n || !cifra(texto[i])) return false;
    while (i < n && cifra(texto[i])) ++i;
  }
  while (i < n && blanco(texto[i])) ++i;
  if (i != n) return false;
  if (!exponente && cocienteCorto(q, cifras, decimales, negativo, valor)) return true;
  double v = 0.0;
  if (!convertirDoubleC(texto, v) || !std::isfinite(v)) return false;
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
