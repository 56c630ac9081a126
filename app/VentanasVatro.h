#pragma once
// The windows the program makes at start, each its own (the 3D view, the
// plan editor, the description, the schedules, the options, the operating
// conditions), with the property dialogs and the sun tools registered and
// the 3D view's work plane installed for the projects.  The program makes one before its main
// window and hands that window servicios(); the benchmarks that measure
// what a user waits for make the same.
#include <memory>

#include "app/VentanaPrincipal.h"

class Vista3D;

class VentanasVatro {
 public:
  VentanasVatro();
  ~VentanasVatro();
  VentanasVatro(const VentanasVatro&) = delete;
  VentanasVatro& operator=(const VentanasVatro&) = delete;

  const TforVentanaPrincipal::Servicios& servicios() const;
  Vista3D& vista3D();

 private:
  struct Datos;
  std::unique_ptr<Datos> d_;
};
