#include "hvac/library/FactCorreccion.h"

#include "hvac/equipment/Equipos.h"
#include "hvac/library/bdEquipos.h"

#include <ostream>

FactCorreccion::FactCorreccion(const std::string& n) : Contenedor(n) {}

bool FactCorreccion::estaEnUso() {
  bdEquipos* programa = bdEquipos::existente(bdLibreria::kPrograma);
  if (!programa) return false;
  std::vector<std::string> nombres;
  programa->dameNombresHijos(nombres);
  for (const std::string& n : nombres) {
    auto* equipo = dynamic_cast<Equipos*>(programa->buscarPorNombre(n));
    if (!equipo) continue;
    for (int j = 0; j < equipo->dameNumeroFactores(); ++j)
      if (equipo->dameFactor(j) == nombre) return true;
  }
  return false;
}

void FactCorreccion::escribirRegistro(std::ostream& f, bool conLibreria) {
  f << '"' << nombreCompleto << "\" = CURVE\n";
  if (conLibreria) f << "     LIBRARY       =  " << (libreria ? "YES" : "NO") << '\n';
  f << "    ..\n";
}

void FactCorreccion::leerRegistro(LeerBDL* lector) {
  std::string valor;
  std::int32_t estado = 0;
  leerTexto(lector, "LIBRARY ", valor, estado);
  if (valor == "YES") ponLibreria();
}

void FactCorreccion::filaResumen(std::vector<std::string>& fila) {
  fila.push_back(nombreCompleto);
  fila.push_back(libreria ? "--" : "SI");
}
