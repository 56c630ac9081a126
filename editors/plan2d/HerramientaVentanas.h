#pragma once
// The window tool of the plan editor: a window dragged along an edge of the
// current space.  The press picks the edge and makes its exterior wall and
// a marker line; the release makes the window of the dragged width with
// the defaults' sizes and devices.
#include <string>

#include "editors/plan2d/HerramientaPlanta.h"

class HerramientaVentanas : public HerramientaPlanta {
 public:
  using HerramientaPlanta::HerramientaPlanta;

  bool* boton(Herramienta h) override { return h == Herramienta::Ventana ? &activa_ : nullptr; }
  bool pulsar(int x, int y, const Point3& p) override;
  // The cyan band from the press while a space is current.
  bool conBanda() const override;
  void banda(int x, int y) override;
  bool soltar(int x, int y, const Point3& p) override;
  void reiniciar() override {
    muro_.clear();
    marca_.clear();
  }

  // The wall the press picked (empty: none).
  const std::string& muro() const { return muro_; }

 private:
  bool activa_ = false;
  std::string muro_;
  // The marker line along the dragged width.
  std::string marca_;
  // The pixel of the press.
  float xPrimerPunto_ = 0;
  float yPrimerPunto_ = 0;
};
