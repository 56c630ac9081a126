#include "model/Modelo.h"

#include "core/Poligono.h"
#include "model/shades/BuildingShade.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/conditions/DescripcionCondicion.h"
#include "model/spaces/Espacio.h"
#include "model/shades/Linea.h"
#include "model/building/ListaPoligono.h"
#include "model/envelope/MuroCubierta.h"
#include "model/shades/PoliLinea.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "model/building/Planta.h"
#include "model/shades/Sombra.h"
#include "model/openings/Ventana.h"
#include "model/schedules/HorarioAnual.h"
#include "model/schedules/HorarioDiario.h"
#include "model/schedules/HorarioSemanal.h"

void Modelo::registrar() {
  Planta::registrar();
  Espacio::registrar();
  Sombra::registrar();
  BuildingShade::registrar();
  Linea::registrar();
  PoliLinea::registrar();
  ParedExterior::registrar();
  ParedInterior::registrar();
  ParedContactoTerreno::registrar();
  ParedTrombe::registrar();
  MuroCubierta::registrar();
  Ventana::registrar();
  Poligono::registrar();
  ListaPoligono::registrar();
  HorarioAnual::registrar();
  HorarioSemanal::registrar();
  HorarioDiario::registrar();
  CondicionOperacion::registrar();
  DescripcionCondicion::registrar();
}
