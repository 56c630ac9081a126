#pragma once
// The ruler of the plan editor ("Regla"), which tells the distance between
// a press and its release, the calibration of a loaded plan, which
// measures the same way and asks the real distance, and the axes put where
// the next press is ("Situar Ejes").
#include "editors/plan2d/HerramientaPlanta.h"

class HerramientaRegla : public HerramientaPlanta {
 public:
  using HerramientaPlanta::HerramientaPlanta;

  bool* boton(Herramienta h) override {
    return h == Herramienta::Regla ? &activa_ : h == Herramienta::Ejes ? &ejes_ : nullptr;
  }
  // With "Situar Ejes" down the press moves the axes there and raises it.
  // While the ruler is down or a plan is being calibrated: the press is the
  // first point.
  bool pulsar(int x, int y, const Point3& p) override;
  bool conBanda() const override;
  void banda(int x, int y) override;
  // The calibration's release (unless the ruler is down): the grid size
  // from the real distance, or the points asked again below 10 pixels.
  // The ruler's: raised, the distance told.
  bool soltar(int x, int y, const Point3& p) override;
  void reiniciar() override { calibrando_ = pulsadoEjes_ = false; }

  // The next press and release calibrate the plan.
  void calibrar() { calibrando_ = true; }
  bool calibrando() const { return calibrando_; }

 private:
  void dibujarLineaRoja(int x, int y);
  void medirDistancia(int x, int y);
  void soltarCalibracion(int x, int y);

  bool activa_ = false;
  bool ejes_ = false;
  bool pulsadoEjes_ = false;
  bool calibrando_ = false;
  float xPrimerPunto_ = 0;
  float yPrimerPunto_ = 0;
};
