#pragma once
// The roof view as the plan editor shows it: on the floor whose markers the
// editor has put into the scene, or emptied when that floor goes.
#include <string>

class VistaCubiertas {
 public:
  virtual ~VistaCubiertas() = default;
  virtual void mostrar(const std::string& planta) = 0;
  virtual void vaciar() = 0;
};
