#include "engine/input/CondicionesPolutantes.h"

#include <algorithm>

#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/input/LeerBDL.h"

namespace motor {

CondicionesPolutantes::CondicionesPolutantes(LeerBDL& l, const std::string& nombreObjeto)
    : nombre(nombreObjeto) {
  if (l.leerListaCadenas("POLLUTANT-LIST", nombresContaminantes) < 0) nombresContaminantes.clear();
  numeroContaminantes = static_cast<int>(nombresContaminantes.size());

  // Each list holds one value per pollutant: a shorter list is completed
  // with zeros and extra values are not used.
  auto leerLista = [&](const char* clave, std::vector<float>& valores) {
    if (l.leerListaReales(clave, valores) < 0) valores.clear();
    valores.resize(nombresContaminantes.size(), 0.0f);
  };
  leerLista("OUTDOOR-AIR-CONCENTRATIONS", concentracionExterior);
  leerLista("JET-CONCENTRATIONS", concentracionChorro);
  leerLista("MOLECULAR-MASS", masaMolecular);
  leerLista("DIFFUSIVITY-ON-AIR", difusividadAire);
}

} // namespace motor
