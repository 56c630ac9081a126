#pragma once
// The two polygon kinds of the window sun and shade view: a quadrilateral
// with its polygon area, which the sun's rays are cast from and onto and
// whose inside the shaded fraction samples, and a region of the sky chart
// (80 chart points) with its filled and outlined actors.
#include <array>
#include <memory>

#include <vtkSmartPointer.h>

#include "core/PLinea.h"
#include "core/PoliArea.h"
#include "editors/sunview/GeometriaVentanaSol.h"

class vtkActor;

class PoligonoSombra {
 public:
  PoligonoSombra();
  PoligonoSombra(const PoligonoSombra&) = delete;
  PoligonoSombra& operator=(const PoligonoSombra&) = delete;

  // The four corners from the reals k to k + 11 (x, y, z of each in turn),
  // the area recomputed; returns k + 12.  The shifted form lowers each
  // corner's y by 0.0001, so that corners on the wall face or the glass lie
  // strictly in front of them.
  int ponCuadrilatero(const double* reales, int k);
  int ponCuadrilateroDesplazado(const double* reales, int k);
  // One corner put directly (the shadow casts), and the area recomputed
  // once all four are set.
  void ponEsquina(int i, const Point3& p);
  void recalcular();

  const PoliArea& area() const { return area_; }
  const PLinea& linea() const { return linea_; }
  const Point3& esquina(int i) const { return *linea_.punto(i); }
  // The same four corner objects serve every fill.
  const Point3* esquinaObjeto(int i) const { return linea_.punto(i); }
  bool relleno() const { return relleno_; }

 private:
  int poner(const double* reales, int k, double bajada);

  PoliArea area_{1};
  PLinea linea_{4};
  bool relleno_ = false;
};

class PoligonoStereo {
 public:
  // Builds the filled region (triangulated, its triangles only) and its black
  // wire outline from `puntos`; the fill lies at z + 0.03 and the outline at
  // z + 0.04 of the chart.  A new build replaces the actors of the last.
  void construir();

  vistasol::Contorno puntos{};
  vtkSmartPointer<vtkActor> actorRelleno;
  vtkSmartPointer<vtkActor> actorContorno;
};
