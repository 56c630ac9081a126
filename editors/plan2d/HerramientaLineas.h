#pragma once
// The line tools of the plan editor: an auxiliary line ("Línea") or a roof
// line ("Línea de Cubierta") dragged on the current floor, each end snapped
// to an outline vertex or a line end; it also holds the "Definir Cubierta"
// button, whose click is the editor's command.
#include <string>

#include "editors/plan2d/HerramientaPlanta.h"

class HerramientaLineas : public HerramientaPlanta {
 public:
  using HerramientaPlanta::HerramientaPlanta;

  bool* boton(Herramienta h) override;
  // A press with "Línea" or "Línea de Cubierta" down: a new line of its
  // kind begun at the point (nothing without a current floor).
  bool pulsar(int x, int y, const Point3& p) override;
  // The red band from the line's start, once a line is begun.
  bool conBanda() const override;
  void banda(int x, int y) override;
  // The line ended at the point: a stroke shorter than a marker goes; a
  // roof line asks its ends' levels; an auxiliary line is split where it
  // crosses others.
  bool soltar(int x, int y, const Point3& p) override;
  void reiniciar() override { enCurso_.clear(); }

  // The line a press began (empty: none).
  const std::string& enCurso() const { return enCurso_; }

 private:
  bool linea_ = false;
  bool lineaCubierta_ = false;
  bool defCubierta_ = false;
  std::string enCurso_;
};
