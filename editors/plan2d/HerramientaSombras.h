#pragma once
// The shade tool of the plan editor: a fixed shade dragged from its first
// corner, named through the window when names are not automatic.
#include <string>

#include "editors/plan2d/HerramientaPlanta.h"

class HerramientaSombras : public HerramientaPlanta {
 public:
  using HerramientaPlanta::HerramientaPlanta;

  bool* boton(Herramienta h) override { return h == Herramienta::Sombra ? &activa_ : nullptr; }
  // A new shade at the point.
  bool pulsar(int x, int y, const Point3& p) override;
  bool conBanda() const override;
  void banda(int x, int y) override;
  // The shade extended to the point (one that cannot be goes), the tool
  // raised.
  bool soltar(int x, int y, const Point3& p) override;
  void reiniciar() override { enCurso_.clear(); }

  // The shade a press made (empty: none).
  const std::string& enCurso() const { return enCurso_; }

 private:
  bool activa_ = false;
  std::string enCurso_;
};
