#include "editors/vista3d/SolEditor3D.h"

#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/HerramientaEditor3D.h"
#include "editors/vista3d/SombrasSol.h"

SolEditor3D::SolEditor3D(EditorHerramientas3D& editor) : editor_(editor) {}

SolEditor3D::~SolEditor3D() = default;

SolEnVista* SolEditor3D::enVista() {
  if (!sol_ && editor_.edificio3D()) sol_ = std::make_unique<SolEnVista>(*editor_.edificio3D());
  return sol_.get();
}

void SolEditor3D::ToolButton1Click() {
  if (SolEnVista* s = enVista()) s->malla();
  editor_.cambiado();
}

void SolEditor3D::ToolButton2Click() {
  if (SolEnVista* s = enVista()) s->barrido();
  editor_.cambiado();
}

void SolEditor3D::pulsarDerecho(int x, int y) {
  if (sol_) sol_->pulsarDerecho(x, y);
}
