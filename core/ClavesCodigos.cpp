/*
 * Reads the code settings into a local ClavesCodigos, checking each key in turn, and copies it to
 * the caller's object only after the last check has passed, so a failure at any step leaves that
 * object as it was.
 */
#include "core/ClavesCodigos.h"

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "platform/Numeros.h"

namespace {

int valorHexadecimal(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool leerNumero(const LeerBDL& bdl, const char* clave, double& valor) {
  std::string texto;
  return bdl.leerTexto(clave, texto) == 0 && plataforma::convertirDoubleC(texto, valor);
}

} // namespace

bool ClavesCodigos::leer(ClavesCodigos& claves) {
  return leerFichero(Directorios::dameInstancia()->dameRutaLibreria(kFichero), claves);
}

bool ClavesCodigos::leerFichero(const std::string& ruta, ClavesCodigos& claves) {
  LeerBDL bdl(ruta);
  if (!bdl.tieneTexto()) return false;
  ClavesCodigos c;
  std::string tabla;
  // Each byte takes two digits, so 112 bytes need exactly 224 characters; the loop below relies on
  // this to index without running past the end.
  if (bdl.leerTexto("TABLA", tabla) != 0 || tabla.size() != 2 * c.tabla.size()) return false;
  for (std::size_t i = 0; i < c.tabla.size(); ++i) {
    const int alto = valorHexadecimal(tabla[2 * i]), bajo = valorHexadecimal(tabla[2 * i + 1]);
    if (alto < 0 || bajo < 0) return false;
    // The high digit comes first: "3f" gives 3 * 16 + 15 = 63.
    c.tabla[i] = static_cast<unsigned char>(alto * 16 + bajo);
  }
  const struct {
    const char* clave;
    double* valor;
  } numeros[] = {{"ESCALA", &c.escala},
                 {"FACTOR-CTE", &c.factorCTE},
                 {"FACTOR-TEMUDARO", &c.factorTemudaro},
                 {"FACTOR-PLM", &c.factorPLM},
                 {"FACTOR-METEO-1", &c.factorMeteo1},
                 {"DESPLAZAMIENTO-METEO", &c.desplazamientoMeteo},
                 {"FACTOR-METEO-2", &c.factorMeteo2}};
  for (const auto& n : numeros) {
    if (!leerNumero(bdl, n.clave, *n.valor)) return false;
  }
  // Written as a negation so that a NaN, which is not greater than 0, is refused too.
  if (!(c.escala > 0)) return false;
  claves = c;
  return true;
}
