#pragma once
// The plans of the 3D view: they draw into the renderer of its building
// scene, which draws its window again after each change.
#include "editors/planos/Plano.h"

class Vedificio;

class PlanosEnEscena : public DestinoPlanos {
 public:
  explicit PlanosEnEscena(Vedificio& escena) : escena_(escena) {}
  vtkRenderer* renderer() override;
  void renderizar() override;

 private:
  Vedificio& escena_;
};
