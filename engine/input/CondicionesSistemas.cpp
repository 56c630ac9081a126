#include "engine/input/CondicionesSistemas.h"

#include <algorithm>

#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ListaSchedule.h"

namespace motor {

namespace {

// ZONAL-ZONE-METHOD values, in the order of their type numbers.
const char* const metodos[] = {
    "ZONAL-MODEL",      "FULLY-MIXED-FREE-COOLING", "FULLY-MIXED-PDEC",         "SISTEMA-IDEAL-PDEC",
    "FULLY-MIXED",      "SISTEMA-IDEAL",            "FULLY-MIXED-AIR-RADIATOR", "SISTEMA-IDEAL-AIR-RADIATOR",
};

// Set points forced in the heating and cooling hours; -100 means none.
constexpr float sinConsigna = -100.0f;

} // namespace

CondicionesSistemas::CondicionesSistemas(const ContextoEjecucion& contexto) {
  const std::size_t n = static_cast<std::size_t>(std::max(contexto.global2->numeroHoras, 0));
  for (auto* serie : {&consignaRefrigeracion, &consignaCalefaccion, &potenciaCalefaccion,
                      &potenciaRefrigeracion, &ceros, &ventilador, &estacion})
    serie->assign(n, 0.0f);
  horarioCalefaccion = horarioRefrigeracion = ceros.data();
}

CondicionesSistemas::CondicionesSistemas(const ContextoEjecucion& contexto, LeerBDL& l) {
  const int horas = std::max(contexto.global2->numeroHoras, 0);
  ceros.assign(horas, 0.0f);
  const float* ceroH = ceros.data();

  std::string metodo;
  if (l.leerCadena("ZONAL-ZONE-METHOD", metodo) == 0) {
    auto it = std::find(std::begin(metodos), std::end(metodos), metodo);
    if (it == std::end(metodos)) parar(3, "ZONAL-ZONE-METHOD desconocido: " + metodo);
    tipoSistema = static_cast<unsigned char>(it - std::begin(metodos));
  }
  const float* horarioConsignaCalefaccion = contexto.listaSchedules->leerHorario(l, "HEAT-TEMP-SCH", ceroH);
  const float* horarioConsignaRefrigeracion = contexto.listaSchedules->leerHorario(l, "COOL-TEMP-SCH", ceroH);
  horarioCalefaccion = contexto.listaSchedules->leerHorario(l, "HEATING-SCHEDULE", ceroH);
  horarioRefrigeracion = contexto.listaSchedules->leerHorario(l, "COOLING-SCHEDULE", ceroH);
  const float* horarioVentilador = contexto.listaSchedules->leerHorario(l, "FAN-SCHEDULE", ceroH);
  const float* horarioEstacion = contexto.listaSchedules->leerHorario(l, "SEASON-SCH", nullptr);
  float potenciaMaximaCalefaccion = 0.0f, potenciaMaximaRefrigeracion = 0.0f;
  l.leerReal("MAX-HEAT-RATE", potenciaMaximaCalefaccion);
  l.leerReal("MAX-COOL-RATE", potenciaMaximaRefrigeracion);
  // Air flows in m3/h become kg/s at 1.2 kg/m3.
  l.leerReal("FLOW/AREA", caudalPorArea);
  caudalPorArea /= 3000.0f;
  l.leerReal("OUTSIDE-AIR-FLOW", caudalAireExterior);
  caudalAireExterior /= 3000.0f;
  l.leerReal("RECOV-TEMP", temperaturaRecuperacion);
  l.leerReal("RECOV-KW", potenciaRecuperacion);
  potenciaRecuperacion *= 1000.0f;
  l.leerReal("RECOV-EFF", eficienciaRecuperacion);
  l.leerReal("THROTTLING-RANGE", rangoRegulacion);
  float verano = sinConsigna, invierno = sinConsigna;
  contexto.lectorEntrada->leerReal("SUMMER-INTERNAL-TEMPERATURE", verano);
  contexto.lectorEntrada->leerReal("WINTER-INTERNAL-TEMPERATURE", invierno);

  consignaRefrigeracion.assign(horarioConsignaRefrigeracion, horarioConsignaRefrigeracion + horas);
  consignaCalefaccion.assign(horarioConsignaCalefaccion, horarioConsignaCalefaccion + horas);
  potenciaCalefaccion.assign(horas, 0.0f);
  potenciaRefrigeracion.assign(horas, 0.0f);
  ventilador.assign(horarioVentilador, horarioVentilador + horas);
  if (horarioEstacion) estacion.assign(horarioEstacion, horarioEstacion + horas);

  for (int h = 0; h < horas; ++h) {
    if (horarioEstacion) {
      // The season schedule decides the run's heating hours.
      contexto.global2->temporadaCalefaccion[h] = estacion[h];
      if (contexto.global2->esRefrigeracion(h) && verano > sinConsigna) consignaRefrigeracion[h] = verano;
      if (contexto.global2->esCalefaccion(h) && invierno > sinConsigna) consignaCalefaccion[h] = invierno;
    }
    int hora = 0, dia = 0, mes = 0;
    contexto.global2->dameHoraDiaMes(contexto.global2->primeraHora + h, hora, dia, mes);
    potenciaCalefaccion[h] = contexto.global2->mesesCalefaccion[mes] * potenciaMaximaCalefaccion * horarioCalefaccion[h];
    potenciaRefrigeracion[h] =
        contexto.global2->mesesRefrigeracion[mes] * potenciaMaximaRefrigeracion * horarioRefrigeracion[h];
  }

  // Run-wide set-point schedules of the input replace the system's own.
  const float* minima = contexto.listaSchedules->leerHorario(*contexto.lectorEntrada, "MIN-INTERNAL-TEMPERATURE-SCH", nullptr);
  if (minima) consignaCalefaccion.assign(minima, minima + horas);
  const float* maxima = contexto.listaSchedules->leerHorario(*contexto.lectorEntrada, "MAX-INTERNAL-TEMPERATURE-SCH", nullptr);
  if (maxima) consignaRefrigeracion.assign(maxima, maxima + horas);

  if (tipoSistema == mezclaEnfriamientoGratuito) {
    std::string control;
    l.leerCadena("OA-CONTROL", control);
    controlEntalpia = control == "ENTHALPY" ? 1 : 0;
  }
}

} // namespace motor
