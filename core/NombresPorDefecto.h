#pragma once
// The process-wide counters behind the automatic names of the factories:
// one per type code that has a suffix format (the fixed shade and the
// building shade share one), and one for the special names of windows and
// of polygons made from a container.  All start at 0; every request adds
// one first, so the first automatic name of a code ends in 1.  Destroying
// any container sets them all back to 0.
#include <cstdint>
#include <string>

class NombresPorDefecto {
 public:
  // Whether the type code has a counter (and so an automatic name).
  static bool tieneContador(std::uint8_t tipo);
  // base followed by the code's next number in its format ("00", "000" or
  // plain decimal); empty, with no counter touched, for a code without one.
  static std::string siguiente(const std::string& base, std::uint8_t tipo);
  // Next number of the special counter.
  static std::uint32_t siguienteEspecial();
  // Every counter back to 0.
  static void reiniciar();
};
