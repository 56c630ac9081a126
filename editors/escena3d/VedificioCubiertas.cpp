// The roof view's share of the building scene: the records of one floor
// that the roof view shows in its own panel.
#include <array>
#include <map>
#include <set>

#include <vtkActor.h>
#include <vtkRenderer.h>

#include "editors/escena3d/Vedificio.h"
#include "model/shades/Linea.h"

// Fills a second renderer with one floor's roof elements, the marks of its spaces and the spheres
// of its lines. A change of renderer empties the old one and forgets its actors; then the new
// renderer and floor are stored and the view is rebuilt. Rebuilding wipes the renderer and adds
// the props again, and the map from code to actors that it leaves serves the lookups at the end.
void Vedificio::ponVistaCubiertas(vtkRenderer* renderer, const std::string& planta) {
  vtkRenderer* antes = rendererCubiertas_.Get();
  if (antes && antes != renderer) antes->RemoveAllViewProps();
  if (antes != renderer) cubiertas_.clear();
  rendererCubiertas_ = renderer;
  plantaCubiertas_ = planta;
  sincronizarCubiertas();
}

vtkRenderer* Vedificio::rendererCubiertas() const { return rendererCubiertas_.Get(); }

void Vedificio::sincronizarCubiertas() {
  vtkRenderer* r = rendererCubiertas_.Get();
  if (!r) return;
  r->RemoveAllViewProps();
  if (plantaCubiertas_.empty()) {
    cubiertas_.clear();
    return;
  }
  std::set<int> espacios;
  // Each roof element keeps its actors in the roof view while it is there.
  std::map<int, std::array<vtkSmartPointer<vtkActor>, 2>> antes;
  // After the swap cubiertas_ is empty and antes holds the previous actors. A roof element still
  // in the scene takes its pair back by identifier; pairs not taken back are let go when antes
  // goes out of scope.
  antes.swap(cubiertas_);
  for (const auto& p : registros_) {
    if (p->nombrePlanta != plantaCubiertas_) continue;
    if (p->tipo == 2) espacios.insert(p->identificador);
    if (p->tipo == 8 && p->enEscena) {
      auto it = antes.find(p->identificador);
      std::array<vtkSmartPointer<vtkActor>, 2> actores =
          it != antes.end() ? it->second
                            : std::array<vtkSmartPointer<vtkActor>, 2>{vtkSmartPointer<vtkActor>::New(),
                                                                      vtkSmartPointer<vtkActor>::New()};
      copiarEnActor(*p, Parte::Superficie, actores[0]);
      copiarEnActor(*p, Parte::Contorno, actores[1]);
      r->AddActor(actores[0]);
      r->AddActor(actores[1]);
      cubiertas_[p->identificador] = actores;
    }
  }
  // Runs after the loop over registros_ because it needs the floor's full set of space codes.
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

// A hit on either the surface or the outline actor gives the element's code; 0 means no roof
// element.
int Vedificio::codigoEnCubiertas(const vtkProp* actor) const {
  for (const auto& [codigo, actores] : cubiertas_)
    if (actores[0] == actor || actores[1] == actor) return codigo;
  return 0;
}

vtkActor* Vedificio::actorCubiertas(int codigo) const {
  auto it = cubiertas_.find(codigo);
  return it == cubiertas_.end() ? nullptr : it->second[0].Get();
}
