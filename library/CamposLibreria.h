#pragma once
// What the attribute tables of the library items share (core/Campos.h).
#include <cstdint>
#include <string>

#include "core/Campos.h"
#include "core/ObjetoBase.h"

namespace libreria {

// Whether the list of an item (its parent) or another item of it bears the
// name: items are found by name, so no two may share one.
inline bool nombreEnUso(const ObjetoBase& item, const std::string& v) {
  ObjetoBase* lista = item.damePadre();
  if (!lista) return false;
  if (lista->esNombre(v)) return true;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
    const ObjetoBase* otro = lista->dameHijo(i);
    if (otro != &item && otro->esNombre(v)) return true;
  }
  return false;
}

// The "Nombre" setter of an item: a name with characters other than the
// admitted ones is refused (its state turns refused); a name the list or
// another of its items bears is ignored (the state is entered all the
// same).
template <class T, std::int32_t T::*Estado>
void ponerNombre(ObjetoBase& o, const std::string& v) {
  T& t = static_cast<T&>(o);
  if (!t.esNombreValido(v)) {
    t.*Estado = ESTADO_ERRONEO;
    return;
  }
  if (!nombreEnUso(t, v)) t.ponNombre(v);
  t.*Estado = ESTADO_ENTRADO;
}

}  // namespace libreria
