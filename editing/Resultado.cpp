#include "editing/Resultado.h"

#include "core/Cambios.h"

namespace ordenes {

bool mostrar(const Resultado& r) {
  for (const Aviso& a : r.notas()) plataforma::mostrarMensaje(a.texto, a.titulo, a.icono);
  if (!r.hecho() && !r.aviso().texto.empty()) plataforma::mostrarMensaje(r.aviso().texto, r.aviso().titulo, r.aviso().icono);
  return r.hecho();
}

void marcarCambio() { Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true); }

}  // namespace ordenes
