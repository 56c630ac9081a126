#pragma once
// The outline tools of the plan editor, which edit the vertex grid of the
// outline shown: a rectangle dragged out, a polyline clicked vertex by
// vertex (also the outline of a space being created), a vertex moved by
// dragging and a vertex deleted by a click near it.  It also holds the
// "Crear Espacio" button, whose click is the editor's command.
#include "core/Point3.h"
#include "editors/plan2d/HerramientaPlanta.h"

class HerramientaContorno : public HerramientaPlanta {
 public:
  using HerramientaPlanta::HerramientaPlanta;

  bool* boton(Herramienta h) override;
  // Every press is remembered (the rectangle's first corner) and clears the
  // vertex chosen; then "Desplaza" chooses the vertex nearest the press,
  // "Rectángulo" starts a 4-vertex outline, "PoliLínea" adds the pressed
  // point (snapped) as the next vertex, or closes the outline on its first
  // vertex, and "Borra" deletes the vertex within 2 m² of it.
  bool pulsar(int x, int y, const Point3& p) override;
  // The rectangle's red outline, or the chosen vertex dragged.
  bool arrastrar(int x, int y) override;
  // The rectangle into the grid and the outline (checked), or the moved
  // vertex, its outline checked and put back when it is refused.
  bool soltar(int x, int y, const Point3& p) override;
  void reiniciar() override { verticeSeleccionado_ = 0; }

  // The grid row being moved or last added (0: none).
  int verticeSeleccionado() const { return verticeSeleccionado_; }

 private:
  // The pixel (x, y) as the polyline's next vertex: a new grid row when
  // `anadirFila`, a green marker when `marcar`.
  void poliLinea(int x, int y, bool anadirFila, bool marcar);
  // A polyline press on the outline's first vertex (within a few pixels)
  // closes it: no vertex is added and the polyline ends.  One on the last
  // vertex adds nothing either.  True when the press was one of those.
  bool cierraOSeRepite(int x, int y);
  void soltarRectangulo(int x, int y);
  // The grid row of rows 1 to `ultima` nearest to p, with its squared
  // distance; 0 when none.
  int filaMasCercana(const Point3& p, int ultima, float& mejor) const;
  void elegirVerticeDesplazar(const Point3& p);
  void desplaza(int x, int y);
  void soltarDesplaza(int x, int y);
  void borrarVerticeCercano(const Point3& p);
  void borraVertice(int fila);

  bool crearEspacio_ = false;
  bool rectangulo_ = false;
  bool poliLinea_ = false;
  bool desplaza_ = false;
  bool borra_ = false;
  // The pixel of the last press.
  int xInicio_ = 0;
  int yInicio_ = 0;
  int verticeSeleccionado_ = 0;
};
