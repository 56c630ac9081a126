#pragma once
// Design data of a passive downdraught evaporative cooling tower (a PDEC
// record) that serves a zone of the direct method: the room's humidity band
// that throttles its evaporation, the limits of its supply air, and its
// design air flow, temperature drop and water flow.  The zone reads the
// values by name every iteration.
#include <cstdio>
#include <string>

namespace motor {

class LeerBDL;

class Pdec {
 public:
  Pdec() = default;
  virtual ~Pdec() = default;

  // The keywords of the record; a missing one keeps its value.
  virtual void leer(const LeerBDL& registro);
  // The record in the keyword format.
  virtual void escribir(std::FILE* f) const;
  // The value of that name into valor; any other name leaves valor as it is.
  void dame(const std::string& nombre, float& valor) const;

  std::string nombre;
  float humedadMaxima = 60.0f;         // RH-MAX, % of the room
  float humedadMinima = 50.0f;         // RH-MIN
  float humedadMaximaSalida = 80.0f;   // RH-MAX-TOWER, % of the supply air
  float temperaturaMaximaSalida = 35.0f;  // SUPPLY-MAX-TOWER, C
  float temperaturaMinimaSalida = 12.0f;  // SUPPLY-MIN-TOWER, C
  float caudalAire = 0.4621622f;       // DESIGN-AIR-FLOW, kg/s
  float saltoTermico = 4.6f;           // DESIGN-DELTAT, K
  float caudalAgua = 0.0008518770f;    // DESIGN-WATER-FLOW, kg/s of evaporated water
};

} // namespace motor
