#pragma once
// The marker spheres of the 3D view's slab tool: points of the neighbouring
// floors to snap a slab's vertices to.  Vertex markers (blue): the outline
// vertices of the spaces of the floor above, at its level, then those of the
// floor below, raised by each space's height.  Crossing markers (red): where
// two space outline edges cross, among the edges at the current floor's
// floor level (its own outlines and the floor below's ceilings) and among
// those at its ceiling level (its own outlines raised and the floor above's
// outlines).  Floor mode shows the markers of the floor level, ceiling mode
// those of the ceiling level.  The view owns one, builds both sets when the
// slab tool starts and takes them away when it ends.
#include <vector>

#include "editors/escena3d/Actores.h"

class Planta;
class vtkRenderer;

class EsferasAuxiliares {
 public:
  using Marcador = Esfera;

  EsferasAuxiliares();
  ~EsferasAuxiliares();
  EsferasAuxiliares(const EsferasAuxiliares&) = delete;
  EsferasAuxiliares& operator=(const EsferasAuxiliares&) = delete;

  // Each builds its set from an empty one, shown in the renderer (not
  // owned), spheres of 0.98 times the radius.
  void crearEsferasVertices(vtkRenderer* renderer, float radio, Planta* superior, Planta* inferior);
  // Spheres of the project defaults' marker radius.
  void crearEsferasCruce(vtkRenderer* renderer, Planta& actual, Planta* superior, Planta* inferior);
  // The modes; neither draws.
  void mostrarSuelo();
  void mostrarTecho();
  // The vertex markers take the defaults' marker radius as it is now, and
  // every one is shown.
  void actualizar();
  // Both sets out of the renderer and gone.
  void borrar();

  int numEsferasVertices() const { return static_cast<int>(vertices_.size()); }
  int numEsferasSuperiores() const { return superiores_; }
  int numEsferasCruce() const { return static_cast<int>(cruces_.size()); }
  float cotaSuelo() const { return cotaSuelo_; }
  float cotaTecho() const { return cotaTecho_; }
  const std::vector<Marcador>& vertices() const { return vertices_; }
  const std::vector<Marcador>& cruces() const { return cruces_; }

 private:
  void mostrar(const Marcador& m, bool visible);

  std::vector<Marcador> vertices_;
  int superiores_ = 0;
  std::vector<Marcador> cruces_;
  float cotaSuelo_ = 0;
  float cotaTecho_ = 0;
  vtkRenderer* renderer_ = nullptr;
};
