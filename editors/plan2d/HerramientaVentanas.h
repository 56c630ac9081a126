#pragma once
// The window tool of the plan editor: a window dragged along an edge of the
// current space.  The press picks the edge and makes its exterior wall and
// a marker line; the release makes the window of the dragged width with
// the defaults' sizes and devices.  A press that picks no side is told at
// its release: which space's side it needs and how far the nearest one is.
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
    fallo_.clear();
  }
  // A side is picked within this many pixels of the pointer, at any zoom.
  static constexpr float kPixelesLado = 5;

  // The wall the press picked (empty: none).
  const std::string& muro() const { return muro_; }

 private:
  bool activa_ = false;
  std::string muro_;
  // The marker line along the dragged width.
  std::string marca_;
  // Why the press picked no side, told at its release (empty: it picked
  // one, or there was no space).
  std::string fallo_;
  // The pixel of the press.
  float xPrimerPunto_ = 0;
  float yPrimerPunto_ = 0;
};
