#include "engine/climate/LectorMeteoTexto.h"

#include <utility>

#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "platform/Ficheros.h"

namespace motor {

LectorMeteoTexto::LectorMeteoTexto(std::string ruta_) : ruta(std::move(ruta_)) {
  if (!plataforma::leerTexto(ruta, texto)) parar(3, "No se puede leer el fichero meteorológico " + ruta);
  resto = texto;
}

std::string_view LectorMeteoTexto::siguiente() {
  if (resto.empty())
    parar(3, "Fichero meteorológico incompleto: " + ruta + ", faltan datos desde la línea " +
                 std::to_string(numeroLinea + 1));
  const auto fin = resto.find('\n');
  const auto linea = resto.substr(0, fin);
  resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
  ++numeroLinea;
  return linea;
}

void LectorMeteoTexto::fallo() const {
  parar(3, "Error en el fichero meteorológico " + ruta + ", línea " + std::to_string(numeroLinea));
}

std::vector<std::string_view> LectorMeteoTexto::palabras(std::string_view linea) {
  std::vector<std::string_view> r;
  r.reserve(16);  // a weather line's words, in one allocation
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

} // namespace motor
