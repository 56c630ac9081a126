#include "editors/ListaPlantas.h"

#include <utility>

#include "model/building/Edificio.h"
#include "model/building/Planta.h"

ListaPlantas::ListaPlantas(AlCambiar alCambiar) : alCambiar_(std::move(alCambiar)) {
  notificaciones::escuchar(*this);
}

ListaPlantas::~ListaPlantas() { notificaciones::dejarDeEscuchar(*this); }

void ListaPlantas::notificar(const notificaciones::Notificacion& n) {
  if (!dynamic_cast<const Planta*>(&n.elemento)) return;
  // A floor being removed is still in the building: it is left out.
  const ObjetoBase* fuera = n.suceso == notificaciones::Suceso::Eliminado ? &n.elemento : nullptr;
  std::vector<std::string> plantas;
  if (Edificio* edificio = Edificio::existente())
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
      if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i)); p && p != fuera) plantas.push_back(p->dameNombre());
  if (plantas == plantas_) return;
  plantas_ = std::move(plantas);
  if (alCambiar_) alCambiar_(plantas_);
}
