#pragma once
// The result node of one floor: a named container of the floor's space
// results, between the building result and the spaces.  It holds no results
// of its own; selecting it shows the blank backdrop window.
#include <string>

#include "core/Contenedor.h"

class ResPlanta : public Contenedor {
 public:
  static constexpr int kTipo = 1;
  explicit ResPlanta(const std::string& nombre) : Contenedor(nombre) { tipo = kTipo; }
  // Every space result is deleted once, with the container.
  void mostrar() override {}
  void leerFormulario() override {}
};
