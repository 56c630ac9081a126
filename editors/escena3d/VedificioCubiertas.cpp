// The roof view's share of the building scene: the records of one floor
// that the roof view shows in its own panel.
#include <set>

#include <vtkActor.h>
#include <vtkRenderer.h>

#include "editors/escena3d/Vedificio.h"
#include "model/shades/Linea.h"

void Vedificio::ponVistaCubiertas(vtkRenderer* renderer, const std::string& planta) {
  if (rendererCubiertas_ && rendererCubiertas_ != renderer) rendererCubiertas_->RemoveAllViewProps();
  rendererCubiertas_ = renderer;
  plantaCubiertas_ = planta;
  sincronizarCubiertas();
}

void Vedificio::sincronizarCubiertas() {
  if (!rendererCubiertas_) return;
  vtkRenderer* r = rendererCubiertas_;
  r->RemoveAllViewProps();
  if (plantaCubiertas_.empty()) return;
  std::set<int> espacios;
  for (const auto& p : registros_) {
    if (p->nombrePlanta != plantaCubiertas_) continue;
    if (p->tipo == 2) espacios.insert(p->identificador);
    if (p->tipo == 8 && p->enEscena) {
      r->AddActor(p->actorSuperficie);
      r->AddActor(p->actorContorno);
    }
  }
  for (const auto& [codigo, m] : marcadores_) {
    if (!espacios.count(codigo)) continue;
    for (const Esfera& e : m.esferas) r->AddActor(e.actor);
    if (m.verde) r->AddActor(m.verde);
    if (m.rojo) r->AddActor(m.rojo);
  }
  bdLineas* lineas = bdLineas::dameInstancia();
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i) {
    auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i));
    if (!l || l->tipoLinea != 1 || l->nombrePlanta != plantaCubiertas_) continue;
    if (const std::vector<Esfera>* e = esferas(l->dameCodigoUnico()))
      for (const Esfera& s : *e) r->AddActor(s.actor);
  }
}
