#include "engine/input/CondicionesSistemas.h"

#include <algorithm>

#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ListaSchedule.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// ZONAL-ZONE-METHOD values, in the order of their type numbers.
const char* const metodos[] = {
    "ZONAL-MODEL",      "FULLY-MIXED-FREE-COOLING", "FULLY-MIXED-PDEC",         "SISTEMA-IDEAL-PDEC",
    "FULLY-MIXED",      "SISTEMA-IDEAL",            "FULLY-MIXED-AIR-RADIATOR", "SISTEMA-IDEAL-AIR-RADIATOR",
};

// Set points forced in the heating and cooling hours; -100 means none.
constexpr float sinConsigna = -100.0f;

// A set point is a room's air temperature a system holds: no room of the
// suite's uses is heated above 40 C (values of 60 to 70 are degrees
// Fahrenheit) or cooled below 10 C.  A low heating or a high cooling set
// point only switches the system off (the schedules write -100 and 100).
constexpr float kCalefaccionMaxima = 40.0f;
constexpr float kRefrigeracionMinima = 10.0f;

// Stops the run at the first hour of a set-point schedule (read through the
// key clave of the record) outside what a set point can be.
void comprobarConsignas(const LeerBDL& l, const std::string& clave, const float* valores, int horas, bool calefaccion) {
  for (int h = 0; valores && h < horas; ++h) {
    const float v = valores[h];
    const bool bien = calefaccion ? v <= kCalefaccionMaxima : v >= kRefrigeracionMinima;
    if (bien) continue;
    std::string horario;
    l.leerCadena(clave, horario);
    const std::string registro = l.texto().size() > 0 && l.texto()[0] == '"'
                                     ? l.texto().substr(0, l.texto().find('"', 1) + 1) + " "
                                     : std::string();
    parar(3, registro + clave + " " + horario + ": " + plataforma::formatoC("%g", v) + " en la hora " +
                 std::to_string(h + 1) + " del cálculo, fuera de rango (" +
                 (calefaccion ? "una consigna de calefacción admite hasta " + plataforma::formatoC("%g", kCalefaccionMaxima) +
                                    " °C"
                              : "una consigna de refrigeración admite de " + plataforma::formatoC("%g", kRefrigeracionMinima) +
                                    " °C en adelante") +
                 ")");
  }
}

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
  const float* horarioConsignaRefrigeracion = contexto.listaSchedules->leerHorario(l, "COOL-TEMP-SCH", nullptr);
  comprobarConsignas(l, "HEAT-TEMP-SCH", horarioConsignaCalefaccion, horas, true);
  comprobarConsignas(l, "COOL-TEMP-SCH", horarioConsignaRefrigeracion, horas, false);
  if (!horarioConsignaRefrigeracion) horarioConsignaRefrigeracion = ceroH;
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
  comprobarConsignas(*contexto.lectorEntrada, "MIN-INTERNAL-TEMPERATURE-SCH", minima, horas, true);
  if (minima) consignaCalefaccion.assign(minima, minima + horas);
  const float* maxima = contexto.listaSchedules->leerHorario(*contexto.lectorEntrada, "MAX-INTERNAL-TEMPERATURE-SCH", nullptr);
  comprobarConsignas(*contexto.lectorEntrada, "MAX-INTERNAL-TEMPERATURE-SCH", maxima, horas, false);
  if (maxima) consignaRefrigeracion.assign(maxima, maxima + horas);

  if (tipoSistema == mezclaEnfriamientoGratuito) {
    std::string control;
    l.leerCadena("OA-CONTROL", control);
    controlEntalpia = control == "ENTHALPY" ? 1 : 0;
  }
}

} // namespace motor
