/*
 * Reads, prints and looks up the tower's values through one table whose rows tie a keyword, a name
 * and a print format to a float member. The three methods walk that table, so a new row needs no
 * further code in them. Until leer runs, escribir and dame work on the members' defaults.
 */
#include "engine/zonal/Pdec.h"

#include "engine/input/LeerBDL.h"

namespace motor {

namespace {

// Keyword (with its trailing blank, so that "RH-MAX " does not find
// "RH-MAX-TOWER"), the getter name and the line format of each value.
struct Campo {
  const char* clave;
  const char* nombre;
  // Handed to fprintf as the format, so it must hold exactly one conversion taking a double.
  const char* formato;
  float Pdec::*valor;
};
// Row order is also the order of the printed lines.
const Campo campos[] = {
    {"RH-MAX ", "Humedad relativa maxima", "                  RH-MAX   = %14.7g\n", &Pdec::humedadMaxima},
    {"RH-MIN ", "Humedad relativa minima", "                  RH-MIN   = %14.7g\n", &Pdec::humedadMinima},
    {"RH-MAX-TOWER ", "Humedad relativa maxima salida", "                  RH-MAX-TOWER      = %14.7g\n",
     &Pdec::humedadMaximaSalida},
    {"SUPPLY-MAX-TOWER ", "Temperatura maxima salida", "                  SUPPLY-MAX-TOWER  = %14.7g\n",
     &Pdec::temperaturaMaximaSalida},
    {"SUPPLY-MIN-TOWER ", "Temperatura minima salida", "                  SUPPLY-MIN-TOWER  = %14.7g\n",
     &Pdec::temperaturaMinimaSalida},
    {"DESIGN-AIR-FLOW ", "Caudal aire", "                  DESIGN-AIR-FLOW   = %14.7g\n", &Pdec::caudalAire},
    {"DESIGN-DELTAT ", "Salto termico", "                  DESIGN-DELTAT     = %14.7g\n", &Pdec::saltoTermico},
    {"DESIGN-WATER-FLOW ", "Caudal agua", "                  DESIGN-WATER-FLOW = %14.7g\n", &Pdec::caudalAgua},
};

} // namespace

void Pdec::leer(const LeerBDL& registro) {
  for (const Campo& c : campos) {
    float v = this->*c.valor;
    // Only a zero return stores v; after any other result the member stays untouched, whatever
    // happened to v.
    if (registro.leerReal(c.clave, v) == 0) this->*c.valor = v;
  }
}

void Pdec::escribir(std::FILE* f) const {
  std::fprintf(f, "            \"%s\" = PDEC\n", nombre.c_str());
  for (const Campo& c : campos) std::fprintf(f, c.formato, static_cast<double>(this->*c.valor));
  std::fprintf(f, "                  ..\n");
}

void Pdec::dame(const std::string& n, float& valor) const {
  // The match is exact, case included: "Caudal agua" yields caudalAgua, "caudal agua" nothing.
  for (const Campo& c : campos)
    if (n == c.nombre) {
      valor = this->*c.valor;
      return;
    }
}

} // namespace motor
