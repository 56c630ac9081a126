// The result objects fill their forms, when the program has installed them.
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/VentanasResultados.h"

void ResEdificio::mostrar() {
  if (VentanasResultados* v = ventanasResultados()) v->forResEdificio->mostrar(*this);
}

void ResEspacio::mostrar() {
  if (VentanasResultados* v = ventanasResultados()) v->forResEspacio->mostrar(*this);
}
