#include "model/Modelo.h"

#include "core/Poligono.h"
#include "model/BuildingShade.h"
#include "model/CondicionOperacion.h"
#include "model/DescripcionCondicion.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/ListaPoligono.h"
#include "model/MuroCubierta.h"
#include "model/PoliLinea.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Planta.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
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
