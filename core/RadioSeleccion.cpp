#include "core/RadioSeleccion.h"

namespace {
float& radio() {
  static float r = 0.5f;
  return r;
}
} // namespace

float radioSeleccion() { return radio(); }
void ponRadioSeleccion(float r) { radio() = r; }
