#include "model/Modelo.h"

#include "model/Planta.h"

void Modelo::registrar() {
  Planta::registrar();
}
