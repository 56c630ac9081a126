#pragma once
// The element name (the class name) of each equipment kind by type code;
// null for a code that is no equipment.
#include <cstdint>

namespace hvac {

inline const char* etiquetaEquipo(std::uint8_t tipo) {
  switch (tipo) {
    case 70: return "Equipos";
    case 71: return "EQ_Caldera";
    case 72: return "EQ_ED_AireAire_BDC";
    case 73: return "EQ_ED_AireAgua_BDC";
    case 74: return "EQ_ED_AireAire_SF";
    case 75: return "EQ_RendimientoCte";
    case 76: return "EQ_CalefaccionElectrica";
    case 77: return "EQ_Acumulador_AC";
    case 78: return "EQ_ED_UnidadExterior";
    default: return nullptr;
  }
}

}  // namespace hvac
