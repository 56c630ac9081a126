#include "engine/climate/LectorMeteoTexto.h"

#include <utility>

#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "platform/Ficheros.h"

namespace motor {

LectorMeteoTexto::LectorMeteoTexto(std::string ruta_) : ruta(std::move(ruta_)) {
  if (!plataforma::leerBytes(ruta, texto)) parar(3, "No se puede leer el fichero meteorológico " + ruta);
  resto = texto;
}

std::string_view LectorMeteoTexto::siguiente() {
  if (resto.empty())
    parar(3, "Fichero meteorológico incompleto: " + ruta + ", faltan datos desde la línea " +
                 std::to_string(numeroLinea + 1));
  // The line ends at its first CR or LF; CR LF is one end.
  const auto lf = resto.find('\n');
  const auto cr = resto.substr(0, lf).find('\r');
  const auto fin = cr != std::string_view::npos ? cr : lf;
  const auto linea = resto.substr(0, fin);
  const auto tras = fin == std::string_view::npos ? fin : fin + (cr != std::string_view::npos && cr + 1 == lf ? 2 : 1);
  resto = tras == std::string_view::npos ? std::string_view() : resto.substr(tras);
  ++numeroLinea;
  return linea;
}

void LectorMeteoTexto::fallo(const std::string& porque) const {
  parar(3, "Error en el fichero meteorológico " + ruta + ", línea " + std::to_string(numeroLinea) +
               (porque.empty() ? "" : ": " + porque));
}

namespace {
// A blank, a tab or a carriage return; most characters of a line are
// above the blank and take one comparison.
inline bool separa(char c) { return c <= ' ' && (c == ' ' || c == '\t' || c == '\r'); }
} // namespace

std::vector<std::string_view> LectorMeteoTexto::palabras(std::string_view linea) {
  std::vector<std::string_view> r;
  r.reserve(16);  // a weather line's words, in one allocation
  const char* p = linea.data();
  const char* const fin = p + linea.size();
  while (p != fin) {
    while (p != fin && separa(*p)) ++p;
    const char* q = p;
    while (q != fin && !separa(*q)) ++q;
    if (q != p) r.emplace_back(p, static_cast<std::size_t>(q - p));
    p = q;
  }
  return r;
}

} // namespace motor
