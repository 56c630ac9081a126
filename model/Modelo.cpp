#include "model/Modelo.h"

#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/schedules/HorarioAnual.h"
#include "model/schedules/HorarioDiario.h"
#include "model/schedules/HorarioSemanal.h"

void Modelo::registrar() {
  Planta::registrar();
  Espacio::registrar();
  HorarioAnual::registrar();
  HorarioSemanal::registrar();
  HorarioDiario::registrar();
}
