#include "model/Modelo.h"

#include "model/Espacio.h"
#include "model/Planta.h"

void Modelo::registrar() {
  Planta::registrar();
  Espacio::registrar();
}
