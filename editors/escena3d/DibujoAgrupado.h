#pragma once
// The scene's elements drawn as a few actors.  The scene hands over, for
// each drawing that is in view, its geometry (points and cells), its look
// and the code of the element it shows; the parts of one look
// (representation, opaque or translucent, lighting, line width, with point
// normals or without) become one actor over one polygonal geometry, each
// cell in its part's colour and opacity, moved as its part is placed.  A
// pick names the element by the merged geometry's cell (`codigoEn`).  The
// actors stay in the renderer from one drawing to the next; only a new set
// of parts makes their geometry again, so turning the camera draws the few
// actors alone.
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <vtkSmartPointer.h>
#include <vtkType.h>

#include "platform/Escena3D.h"

class vtkActor;
class vtkPolyData;
class vtkProp;
class vtkRenderer;

class DibujoAgrupado {
 public:
  // How a part is drawn.
  struct Aspecto {
    std::array<double, 3> color{1, 1, 1};
    double opacidad = 1;
    double ambiente = 0, difusa = 1, especular = 0;
    // VTK_POINTS, VTK_WIREFRAME or VTK_SURFACE.
    int representacion = 2;
    // Added to every point.
    std::array<double, 3> posicion{0, 0, 0};
  };

  // Draws into the renderer (not owned; it outlives this).
  explicit DibujoAgrupado(vtkRenderer* renderer);
  ~DibujoAgrupado();
  DibujoAgrupado(const DibujoAgrupado&) = delete;
  DibujoAgrupado& operator=(const DibujoAgrupado&) = delete;

  // A new set of parts: those added until `terminar` replace the last set.
  void empezar();
  // Triangles over the points (index triples).
  void anadirTriangulos(int codigo, const Aspecto& a, const std::vector<plataforma::PuntoEscena>& puntos,
                        const std::vector<vtkIdType>& triangulos);
  // One polygon through every point in order (`cerrado`), or a polyline.
  void anadirContorno(int codigo, const Aspecto& a, const std::vector<plataforma::PuntoEscena>& puntos,
                      bool cerrado);
  // Any polygonal geometry (its point normals kept).
  void anadirDatos(int codigo, const Aspecto& a, vtkPolyData* datos);
  // The actors made from the parts, in the renderer.
  void terminar();

  // The code of the part drawn by this cell of one of the actors (0: none,
  // or not one of them).
  int codigoEn(const vtkProp* actor, vtkIdType celda) const;
  bool esSuyo(const vtkProp* actor) const;

  // The actors of the last set, the parts they drew, and how many times
  // their geometry was made.
  int numGrupos() const { return static_cast<int>(grupos_.size()); }
  int numAgrupados() const { return agrupados_; }
  int numRehechos() const { return rehechos_; }
  // The merged actors (for the tests and the benchmarks).
  std::vector<vtkActor*> actores() const;

 private:
  struct Grupo;
  // Representation, translucent, ambient, diffuse, specular, line width,
  // point size, lighting, point normals.
  using Clave = std::tuple<int, bool, double, double, double, float, float, bool, bool>;
  Grupo& grupo(const Aspecto& a, bool normales);
  // The cell's colour and code, for a cell of the kind (0 vertices, 1
  // lines, 2 polygons, 3 strips).
  void anotar(Grupo& g, int tipo, int codigo, const Aspecto& a);

  vtkRenderer* renderer_;
  std::map<Clave, std::unique_ptr<Grupo>> grupos_;
  // The set being made.
  std::map<Clave, std::unique_ptr<Grupo>> nuevos_;
  int piezas_ = 0;
  int agrupados_ = 0;
  int rehechos_ = 0;
};
