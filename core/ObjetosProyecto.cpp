#include "core/ObjetosProyecto.h"

#include <algorithm>

namespace {
ObjetosProyecto* actual_ = nullptr;
}  // namespace

ObjetosProyecto::~ObjetosProyecto() {
  vaciar();
  if (actual_ == this) actual_ = nullptr;
}

ObjetosProyecto& ObjetosProyecto::actual() {
  return actual_ ? *actual_ : propio();
}

ObjetosProyecto& ObjetosProyecto::propio() {
  // Never deleted, like the singletons it stands for: objects of other
  // singletons may still reach it while the program ends.
  static ObjetosProyecto* propio = new ObjetosProyecto();
  return *propio;
}

void ObjetosProyecto::ponActual(ObjetosProyecto* objetos) {
  actual_ = objetos;
}

const ObjetosProyecto::Objeto* ObjetosProyecto::buscar(Clave clave) const {
  for (const Objeto& o : objetos_)
    if (o.clave == clave) return &o;
  return nullptr;
}

void ObjetosProyecto::anadir(Clave clave, void* objeto, void (*borrar)(void*)) {
  objetos_.push_back({clave, objeto, borrar});
}

void ObjetosProyecto::destruir(Clave clave) {
  auto o =
      std::find_if(objetos_.begin(), objetos_.end(), [clave](const Objeto& x) { return x.clave == clave; });
  if (o == objetos_.end()) return;
  // Out of the set before it goes, so that its destructor does not find it.
  const Objeto borrado = *o;
  objetos_.erase(o);
  borrado.borrar(borrado.objeto);
}

void ObjetosProyecto::olvidar(Clave clave, const void* objeto) {
  std::erase_if(objetos_, [&](const Objeto& o) { return o.clave == clave && o.objeto == objeto; });
}

void ObjetosProyecto::vaciar() {
  while (!objetos_.empty()) {
    const Objeto ultimo = objetos_.back();
    objetos_.pop_back();
    ultimo.borrar(ultimo.objeto);
  }
}
