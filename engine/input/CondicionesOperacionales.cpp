#include "engine/input/CondicionesOperacionales.h"

#include <algorithm>

#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ListaSchedule.h"
#include "engine/input/ValoresPorDefecto.h"

namespace motor {

namespace {

// Convective share of a gain when the conditions give none: the interior
// film's convective part.
float repartoPorDefecto(const ValoresPorDefecto& d) { return d.hcint / (d.hcint + d.hrint); }

// Lighting power factor of the lamp type: recessed fluorescent luminaires
// with a return-air plenum give part of their heat to the plenum air.
float factorLampara(const std::string& tipo) {
  return tipo == "REC-FLUOR-RV" || tipo == "REC-FLUOR-RSV" ? 0.8f : 1.0f;
}

// Convective share of the lighting gain by lamp type, when the conditions
// give none.
float repartoLampara(const std::string& tipo) {
  if (tipo == "REC-FLUOR-RV") return 0.41f;
  if (tipo == "REC-FLUOR-RSV") return 0.81f;
  if (tipo == "INCAND") return 0.29f;
  return 0.33f;
}

// Sensible share of the equipment gain.  The main program writes it in
// percent (convective + radiant share, e.g. 90); a value above 1 is read as
// a percentage.  Never more than the whole gain.
float fraccionSensible(float valor) {
  if (valor > 1.0f) valor /= 100.0f;
  return std::min(valor, 1.0f);
}

bool presente(LeerBDL& l, const char* clave) {
  std::string valor;
  return l.leerCadena(clave, valor) == 0;
}

} // namespace

void CondicionesOperacionales::crearSeries(int horas) {
  const std::size_t n = static_cast<std::size_t>(std::max(horas, 0));
  for (auto* serie : {&temperatura, &ocupantesSensible, &iluminacion, &equiposSensible,
                      &infiltracionHoraria, &gananciaConvectiva, &latente, &ceros})
    serie->assign(n, 0.0f);
  mitad.assign(n, 0.5f);
}

CondicionesOperacionales::CondicionesOperacionales(const ContextoEjecucion& contexto) : nombre("SIN-FUENTES-INTERNAS-POR-DEFECTO") {
  crearSeries(contexto.global2->numeroHoras);
  std::fill(temperatura.begin(), temperatura.end(), 22.0f);
  humedad = mitad;
  horarioOcupantes = horarioIluminacion = horarioEquipos = horarioInfiltracion = ceros.data();
  repartoOcupantes = repartoIluminacion = repartoEquipos = repartoPorDefecto(*contexto.defectos);
  fraccionMobiliario = contexto.defectos->furnFraction;
  pesoMobiliario = contexto.defectos->furnWeight;
}

CondicionesOperacionales::CondicionesOperacionales(const ContextoEjecucion& contexto, LeerBDL& l,
                                                   const std::string& nombreObjeto)
    : nombre(nombreObjeto) {
  const int horas = std::max(contexto.global2->numeroHoras, 0);
  crearSeries(horas);
  const float* ceroH = ceros.data();

  float temperaturaFija = 22.0f;
  l.leerReal("TEMPERATURE", temperaturaFija);
  const float* horarioHumedad = contexto.listaSchedules->leerHorario(l, "RH-SCHEDULE", mitad.data());
  humedad.assign(horarioHumedad, horarioHumedad + horas);
  horarioInfiltracion = contexto.listaSchedules->leerHorario(l, "INF-SCHEDULE", ceroH);
  if (l.leerReal("INF-FLOW/AREA", infiltracion) == 0) {
    tipoInfiltracion = 0;
  } else if (l.leerReal("AIR-CHANGES/HR", infiltracion) == 0) {
    tipoInfiltracion = 1;
  }

  // People: A is the floor area per person (1 / number for a total).
  horarioOcupantes = contexto.listaSchedules->leerHorario(l, "PEOPLE-SCHEDULE", ceroH);
  float area = 1.0f;
  float numero = 0.0f;
  if (l.leerReal("NUMBER-OF-PEOPLE", numero) == 0) {
    ocupantesTotales = true;
    area = numero > 0.0f ? 1.0f / numero : 0.0f;
  } else if (l.leerReal("AREA/PERSON", area) != 0) {
    area = 1.0f;
    horarioOcupantes = ceroH;
  }
  l.leerReal("PEOPLE-HG-LAT", gananciaLatentePersona);
  if (l.leerReal("PEOPLE-HG-SENS", gananciaSensiblePersona) != 0) horarioOcupantes = ceroH;
  repartoOcupantes = repartoPorDefecto(*contexto.defectos);
  l.leerReal("PEOPLE-SPLIT-CR", repartoOcupantes);

  // Lighting: total in kW or per floor area, scaled by the lamp type.
  horarioIluminacion = contexto.listaSchedules->leerHorario(l, "LIGHTING-SCHEDULE", ceroH);
  if (l.leerReal("LIGHTING-KW", potenciaIluminacion) == 0) {
    potenciaIluminacion *= 1000.0f;
    iluminacionTotal = true;
  } else {
    l.leerReal("LIGHTING-W/AREA", potenciaIluminacion);
  }
  l.leerCadena("LIGHTING-TYPE", tipoIluminacion);
  potenciaIluminacion *= factorLampara(tipoIluminacion);
  repartoIluminacion = repartoLampara(tipoIluminacion);
  l.leerReal("LIGHTING-SPLIT-CR", repartoIluminacion);

  // Equipment: total in kW or per floor area, split into sensible and latent.
  horarioEquipos = contexto.listaSchedules->leerHorario(l, "EQUIP-SCHEDULE", ceroH);
  float potenciaEquipos = 0.0f;
  if (l.leerReal("EQUIPMENT-KW", potenciaEquipos) == 0) {
    potenciaEquipos *= 1000.0f;
    equiposTotales = true;
  } else {
    l.leerReal("EQUIPMENT-W/AREA", potenciaEquipos);
  }
  fraccionSensibleEquipos = 1.0f;
  if (l.leerReal("EQUIP-SENSIBLE", fraccionSensibleEquipos) != 0)
    l.leerReal("EQUIPMENT-SENSIBLE", fraccionSensibleEquipos);
  // Without a latent share the whole equipment gain is sensible.
  if (!presente(l, "EQUIP-LATENT")) fraccionSensibleEquipos = 1.0f;
  fraccionSensibleEquipos = fraccionSensible(fraccionSensibleEquipos);
  fraccionLatenteEquipos = 1.0f - fraccionSensibleEquipos;
  repartoEquipos = repartoPorDefecto(*contexto.defectos);
  l.leerReal("EQUIPMENT-SPLIT-CR", repartoEquipos);

  if (l.leerReal("PEAK-LOAD-SOURCE-W", ponderacionCalefaccion) != 0)
    l.leerReal("HEATING-PONDERATION", ponderacionCalefaccion);
  if (l.leerReal("PEAK-LOAD-SOURCE-S", ponderacionRefrigeracion) != 0)
    l.leerReal("COOLING-PONDERATION", ponderacionRefrigeracion);
  fraccionMobiliario = contexto.defectos->furnFraction;
  l.leerReal("FURN-FRACTION", fraccionMobiliario);
  pesoMobiliario = contexto.defectos->furnWeight;
  l.leerReal("FURN-WEIGHT", pesoMobiliario);
  l.leerReal("FRACCION-SOLAR-SUELO", fraccionSolarSuelo);
  std::string metodo;
  l.leerCadena("INF-METHOD", metodo);
  metodoInfiltracion = metodo == "CRACK" ? 0 : metodo == "CRACK-AIR-CHANGE" ? 1 : 2;

  double suma = 0.0;
  for (int h = 0; h < horas; ++h) {
    temperatura[h] = temperaturaFija;
    const float ocupacion = area > 0.0f ? horarioOcupantes[h] / area : 0.0f;
    ocupantesSensible[h] = gananciaSensiblePersona * ocupacion;
    iluminacion[h] = potenciaIluminacion * horarioIluminacion[h];
    equiposSensible[h] = fraccionSensibleEquipos * potenciaEquipos * horarioEquipos[h];
    infiltracionHoraria[h] = infiltracion * horarioInfiltracion[h];
    gananciaConvectiva[h] = equiposSensible[h] * repartoEquipos + iluminacion[h] * repartoIluminacion +
                            ocupantesSensible[h] * repartoOcupantes;
    // The equipment's latent part does not depend on the occupation.
    latente[h] = fraccionLatenteEquipos * potenciaEquipos * horarioEquipos[h] +
                 gananciaLatentePersona * ocupacion;
    suma += ocupantesSensible[h] + iluminacion[h] + equiposSensible[h];
  }
  gananciaMedia = horas > 0 ? static_cast<float>(suma / horas) : 0.0f;
}

} // namespace motor
