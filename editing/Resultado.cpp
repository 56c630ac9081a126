#include "editing/Resultado.h"

#include "core/Cambios.h"

namespace edicion {

bool mostrar(const Resultado& r) {
  if (!r.hecho() && !r.aviso().texto.empty()) plataforma::mostrarMensaje(r.aviso().texto, r.aviso().titulo, r.aviso().icono);
  for (const Aviso& a : r.notas()) plataforma::mostrarMensaje(a.texto, a.titulo, a.icono);
  return r.hecho();
}

void marcarCambio() { Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true); }

}  // namespace edicion
