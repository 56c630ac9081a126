#pragma once
// The building's floors by name, in the building's order: the floor list of
// the 3D view and of the 2D editor.  It follows the model's change notices:
// when a floor is added, changed, renamed or removed it takes the names from
// the building again and, when they changed, tells its owner.
#include <functional>
#include <string>
#include <vector>

#include "core/Notificaciones.h"

class ListaPlantas : public notificaciones::Oyente {
 public:
  using AlCambiar = std::function<void(const std::vector<std::string>&)>;
  explicit ListaPlantas(AlCambiar alCambiar = {});
  ~ListaPlantas() override;
  ListaPlantas(const ListaPlantas&) = delete;
  ListaPlantas& operator=(const ListaPlantas&) = delete;

  const std::vector<std::string>& plantas() const { return plantas_; }
  void notificar(const notificaciones::Notificacion& n) override;

 private:
  std::vector<std::string> plantas_;
  AlCambiar alCambiar_;
};
