#pragma once
// What the attribute tables of the library items share (core/Campos.h).
#include <cstdint>
#include <string>

#include "core/Campos.h"
#include "core/ObjetoBase.h"

namespace libreria {

// The "Nombre" setter of an item: a name with characters other than the
// admitted ones is refused (its state turns refused); the list's own name is
// no name for one of its items (the state is entered all the same).
template <class T, std::int32_t T::*Estado>
void ponerNombre(ObjetoBase& o, const std::string& v) {
  T& t = static_cast<T&>(o);
  if (!t.esNombreValido(v)) {
    t.*Estado = ESTADO_ERRONEO;
    return;
  }
  if (!(t.damePadre() && t.damePadre()->esNombre(v))) t.ponNombre(v);
  t.*Estado = ESTADO_ENTRADO;
}

}  // namespace libreria
