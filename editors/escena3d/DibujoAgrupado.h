#pragma once
// Draws many small actors of a renderer as a few.  While the renderer
// draws, every actor the function takes and that is in view is drawn
// through one merged actor per look (representation, lighting, line width,
// opaque or translucent, with point normals or without): its geometry
// moved as the actor places it, each cell in the actor's colour and
// opacity.  The actors themselves are left
// out of that drawing only, and are before and after it as they were (in
// the renderer, visible, pickable): whoever changes them, hides them or
// picks them deals with them as ever, and a pick draws them one by one
// (the merged actors take no part in it), so it names the actor under the
// mouse; at the next drawing the actors taken give back the graphics
// resources the pick made them take.  The merged geometry is made again only when the actors in view,
// their geometry, their look or their place changed: turning the camera
// draws the few merged actors alone.
//
// Taken are actors with a polygonal mapper, without a texture, a back-face
// property or colours of their own (scalars shown); any other is drawn as
// itself.
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <vtkSmartPointer.h>

class vtkActor;
class vtkCallbackCommand;
class vtkObject;
class vtkPolyData;
class vtkProp;
class vtkRenderer;

class DibujoAgrupado {
 public:
  // Draws for the renderer (not owned; it outlives this), the actors for
  // which `agrupable` says so.
  DibujoAgrupado(vtkRenderer* renderer, std::function<bool(vtkProp*)> agrupable);
  ~DibujoAgrupado();
  DibujoAgrupado(const DibujoAgrupado&) = delete;
  DibujoAgrupado& operator=(const DibujoAgrupado&) = delete;

  // The merged actors of the last drawing, the actors they drew, and how
  // many times the merged geometry was made.
  int numGrupos() const { return static_cast<int>(grupos_.size()); }
  int numAgrupados() const { return agrupados_; }
  int numRehechos() const { return rehechos_; }

 private:
  struct Grupo;
  // Representation, translucent, ambient, diffuse, specular, line width,
  // point size, lighting, point normals.
  using Clave = std::tuple<int, bool, double, double, double, float, float, bool, bool>;

  static void alEmpezar(vtkObject*, unsigned long, void* yo, void*);
  static void alTerminar(vtkObject*, unsigned long, void* yo, void*);
  void empezar();
  void terminar();
  void rehacer(const std::vector<vtkActor*>& actores, const std::vector<vtkPolyData*>& geometrias);

  vtkRenderer* renderer_;
  std::function<bool(vtkProp*)> agrupable_;
  vtkSmartPointer<vtkCallbackCommand> inicio_;
  vtkSmartPointer<vtkCallbackCommand> fin_;
  std::map<Clave, std::unique_ptr<Grupo>> grupos_;
  // What the merged geometry was made from, to tell whether it still holds.
  std::vector<unsigned long> firma_;
  // The renderer's whole list while a drawing is under way.
  std::vector<vtkSmartPointer<vtkProp>> lista_;
  bool dibujando_ = false;
  // A pick drew the actors one by one since the last drawing.
  bool trasSeleccion_ = false;
  int agrupados_ = 0;
  int rehechos_ = 0;
};
