/*
 * Finds the data part of a text from the first place of its heading and of its end line, without
 * copying.
 */
#include "core/ParteDatos.h"

namespace parteDatos {

Tramo buscar(std::string_view texto) {
  const std::size_t s = texto.find(kCabecera), e = texto.find(kFin);
  Tramo t;
  t.conCabecera = s != std::string_view::npos;
  if (e == std::string_view::npos) return t;
  if (!t.conCabecera) {
    t.longitud = e + 1;
    return t;
  }
  if (e <= s) return t;
  t.inicio = s;
  t.longitud = e - s;
  return t;
}

}  // namespace parteDatos
