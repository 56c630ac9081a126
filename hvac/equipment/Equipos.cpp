#include "hvac/equipment/Equipos.h"

#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/systems/SistemaBase.h"
#include "platform/Avisos.h"

#include <stdexcept>

Equipos::Equipos(const std::string& n) : Contenedor(n), nombreAnterior(n) {
  tipo = TIPO;
  grupo = "Sin definir";
}

const std::string& Equipos::dameFactor(int i) const {
  if (i < 0 || i >= dameNumeroFactores()) throw std::out_of_range("Equipos::dameFactor");
  return factores[static_cast<std::size_t>(i)];
}

void Equipos::ponFactor(int i, const std::string& n) {
  if (i < 0 || i >= dameNumeroFactores()) throw std::out_of_range("Equipos::ponFactor");
  factores[static_cast<std::size_t>(i)] = hvac::quitarComillas(n);
}

void Equipos::anadirRanuras(int n) {
  for (int i = 0; i < n; ++i) factores.emplace_back(kSinDefinir);
}

void Equipos::importarTablas(const std::string&) {
  bool alguna = false;
  for (const std::string& f : factores) alguna = alguna || f != kSinDefinir;
  if (!alguna) return;
  plataforma::mostrarMensaje(
      "El equipo: " + nombre + " tiene tablas asociadas se importaran estas tablas", "Información",
      plataforma::Icono::Informacion);
  for (const std::string& f : factores) {
    if (f == kSinDefinir) continue;
    bdTablas* estandar = bdTablas::dameInstancia(bdLibreria::kEstandar);
    bdTablas* programa = bdTablas::dameInstancia(bdLibreria::kPrograma);
    ObjetoBase* factor = estandar->dameItem(f);
    if (!factor) {
      plataforma::mostrarMensaje("factor de corrección '" + f + "' no encontrado", "Información",
                                 plataforma::Icono::Informacion);
      continue;
    }
    if (!programa->dameItem(f)) factor->copiarAPrograma(factor, false);
  }
}

bool Equipos::estaEnUso() {
  bdSistemaBase* sistemas = bdSistemaBase::existente(bdLibreria::kPrograma);
  if (!sistemas) return false;
  for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
    auto* s = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
    if (!s) continue;
    for (int j = 0; j < s->dameNumeroEquipos(); ++j)
      if (s->dameEquipo(j) == nombre) return true;
  }
  return false;
}
