// The zone's hourly heat balance: air flows, loads at the reference
// temperature, the hour's air temperature and extraction, warm-up and the
// loads after the run.
#include "engine/building/BalanceZona.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <typeinfo>
#include <utility>

#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/CondicionesSistemas.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/Memoria.h"
#include "engine/base/Numerico.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/envelope/Elemento.h"
#include "engine/envelope/FuncTran.h"
#include "engine/envelope/Muro1D.h"
#include "engine/envelope/MuroCapas.h"

namespace motor {

namespace {

float valorSerie(const std::vector<float>& s, int t, float defecto = 0.0f) {
  return t >= 0 && t < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(t)] : defecto;
}
float valorSerie(const float* s, int t) { return s ? s[t] : 0.0f; }
} // namespace

void DatosZona::crearSeries(int n, const float* temperaturaReferencia) {
  const std::size_t N = static_cast<std::size_t>(std::max(n, 0));
  carga.assign(N, 0.0f);
  extraccion.assign(N, 0.0f);
  cargaBase.assign(N, 0.0f);
  for (std::vector<float>* serie : {&gananciaOcupantes, &gananciaEquipos, &gananciaIluminacion, &gananciasInternas})
    soltarSerie(*serie);
  temperatura.assign(N, 0.0f);
  if (temperaturaReferencia) std::copy_n(temperaturaReferencia, N, temperatura.begin());
  controlada.assign(N, 1);
  // The outputs make the summary record and the per-hour records.
  resumen.reset();
  std::vector<RegistroHora>().swap(registrosHora);
}

void DatosZona::crearCoeficientes(int maxDen, int maxNum, int n) {
  w.crear(maxDen);
  vConduccion.crear(maxNum);
  vRadiante.crear(maxNum);
  vIluminacion.crear(maxNum);
  g.crear(maxNum);
  gEfectivo.crear(maxNum);
  vPropio1.crear(vConduccion.n);
  vPropio2.crear(vRadiante.n);
  const std::size_t N = static_cast<std::size_t>(std::max(n, 0));
  desviacion.assign(N, 0.0f);
  cargaMasAporte.assign(N, 0.0f);
  historiaDesviacion.assign(static_cast<std::size_t>(g.n), 0.0f);
  historiaAporte.assign(static_cast<std::size_t>(w.n), 0.0f);
}


// ---------------------------------------------------------------------------
// Small services

bool BalanceZona::esPunta() const { return contexto_->global2->esProgramaPunta(); }
bool BalanceZona::esVatro() const { return contexto_->global2->esProgramaVatro(); }
int BalanceZona::numeroHoras() const { return static_cast<int>(carga.size()); }

float BalanceZona::temperaturaReferencia(int t) const {
  return condiciones ? valorSerie(condiciones->temperatura, t, 22.0f) : 22.0f;
}

float BalanceZona::temperaturaExterior(int t) const {
  const float* te = dameEntorno() ? dameEntorno()->temperaturaExterior() : nullptr;
  return te ? te[t] : 0.0f;
}

bool BalanceZona::esEstacionRefrigeracion(int t) const {
  if (contexto_->global2->esProgramaEstacional())
    return sistemas && !sistemas->estacion.empty() ? valorSerie(sistemas->estacion, t) == 0.0f
                                                   : !contexto_->global2->esCalefaccion(t);
  return contexto_->global2->esMesRefrigeracion(t);
}

bool BalanceZona::ventilaTrombe(int t) const {
  return condiciones && valorSerie(condiciones->ocupantesSensible, t) > 0.0f &&
         contexto_->global2->esCalefaccion(t);
}

float BalanceZona::ponderacion(int t) const { return ponderacion(t, esPunta()); }

float BalanceZona::ponderacion(int t, bool punta) const {
  if (!punta || !condiciones) return 1.0f;
  const bool verano = sistemas && valorSerie(sistemas->estacion, t, 1.0f) == 0.0f;
  return verano ? condiciones->ponderacionRefrigeracion : condiciones->ponderacionCalefaccion;
}

bool BalanceZona::elementoEnZona(const Elemento& e) const {
  return std::find(e.codigos.begin(), e.codigos.end(), codigo) != e.codigos.end();
}

float BalanceZona::dameMultiplicidad(const Elemento& e) const {
  const bool dosZonas = e.numConexiones >= 2 && e.codigos[0] < 0 && e.codigos[1] < 0;
  return dosZonas ? static_cast<float>(multiplicador) : 1.0f;
}

void BalanceZona::leerEspacio(LeerBDL& destino) const {
  destino = LeerBDL(*contexto_->lectorEntrada, "SPACE", nombre);
  if (!destino.existe()) parar(3, "No se encuentra: " + nombre + " (SPACE)");
}

float BalanceZona::alturaLibre() const {
  return contexto_->defectos->alturaLibre(altura);
}

float BalanceZona::conductanciaExterior() const {
  float ua = 0.0f;
  for (Elemento* e : elementos) {
    const bool exterior = (e->numConexiones == 2 && e->codigos[0] >= 0) ||
                          (e->numConexiones >= 2 && e->codigos[1] >= 0);
    if (!exterior) continue;
    float v = 0.0f;
    e->dameTransmitanciaArea(&v, contexto_->defectos->hcext, contexto_->defectos->hcint + contexto_->defectos->hrint);
    ua += v;
  }
  return ua;
}

void BalanceZona::restablecerClaseLigera() {
  ++reinicios_;
  pasados_.t = -1;
  pasada_.t = -1;
  for (Coeficientes* c : {&w, &vConduccion, &vRadiante, &vIluminacion, &g, &gEfectivo, &vPropio1,
                          &vPropio2})
    std::fill(c->c.begin(), c->c.end(), 0.0f);
  pesoForjado = 100.0f;
  FactoresPonderacion::asignar(pesoForjado, area, conductanciaExterior(), w, vConduccion,
                               vRadiante, vIluminacion, g, gEfectivo);
}

// ---------------------------------------------------------------------------
// A. Outdoor and inter-zone air

// What a zone's scheduled outdoor air reads of the zone, taken once for all
// its hours; each hour's flow is then its operations in their order.
struct BalanceZona::Programado {
  bool condiciones = false;  // without them, no air
  bool porHorario = false;
  const float* horario = nullptr;               // by the schedule
  const std::vector<float>* serie = nullptr;  // by the hourly infiltration
  float infiltracion = 0.0f, area = 0.0f, infiltracionCondiciones = 0.0f;
  bool porRenovaciones = false;
  float alturaLibre = 0.0f;
  float operator()(int t) const {
    if (!condiciones) return 0.0f;
    float V;
    if (porHorario)
      V = infiltracion * valorSerie(horario, t) * area / 3600.0f;
    else
      V = valorSerie(*serie, t) * area * infiltracion / infiltracionCondiciones / 3600.0f;
    if (porRenovaciones) V *= alturaLibre;
    return V;
  }
};

BalanceZona::Programado BalanceZona::caudalesProgramados() const {
  Programado p;
  if (!condiciones) return p;
  p.condiciones = true;
  p.porHorario = condiciones->infiltracion == 0.0f;
  p.horario = condiciones->horarioInfiltracion;
  p.serie = &condiciones->infiltracionHoraria;
  p.infiltracion = infiltracion;
  p.area = area;
  p.infiltracionCondiciones = condiciones->infiltracion;
  p.porRenovaciones = infiltracionPorRenovaciones;
  if (p.porRenovaciones) p.alturaLibre = alturaLibre();
  return p;
}

float BalanceZona::caudalProgramado(int t) const { return caudalesProgramados()(t); }

void BalanceZona::leerCaudales(FilaCaudales& fila) {
  const int N = numeroHoras();
  fila.iniciar(N);
  filaCaudales = &fila;
  const Programado programado = caudalesProgramados();
  for (int t = 0; t < N; ++t) fila.exterior[static_cast<std::size_t>(t)] = programado(t);

  LeerBDL espacio;
  leerEspacio(espacio);
  std::vector<float> caudales;
  const int n = espacio.leerListaReales("AIR-FLOW-RATE", caudales);
  if (n < 1) return;
  std::vector<std::string> horarios, origenes;
  const int nh = espacio.leerListaCadenas("AIR-FLOW-SCH", horarios);
  const int no = espacio.leerListaCadenas("AIR-FLOW-FROM", origenes);
  if (!(nh == n && no == n)) parar(3, "Error en definición de ventilación entre zonas " + nombre);
  const int Z = dameEntorno() ? dameEntorno()->numeroZonas() : 0;
  for (int j = 0; j < n; ++j) {
    int k = -1;
    for (int z = 0; z < Z && k < 0; ++z) {
      const BalanceZona* otra = dameEntorno()->zona(z);
      if (otra && otra->nombre == origenes[static_cast<std::size_t>(j)]) k = z;
    }
    if (!(k >= 0)) parar(3, "Error no se encuentra la zona " + origenes[static_cast<std::size_t>(j)]);
    if (dameEntorno()->zona(k) == this)
      parar(3, "Error en definición de ventilación entre zonas " + nombre + ": recibe aire de sí misma (AIR-FLOW-FROM)");
    const float* horario = contexto_->listaSchedules->dameValores(horarios[static_cast<std::size_t>(j)]);
    std::vector<float>& serie = fila.desdeZona(k);
    for (int t = 0; t < N; ++t)
      serie[static_cast<std::size_t>(t)] = caudales[static_cast<std::size_t>(j)] *
                                           valorSerie(horario, t) / 3600.0f;
  }
}

void BalanceZona::calcularCaudalesAnuales(int N, FilaCaudales& fila) {
  // The year's flows are made again: no air-flow sum of the last ones
  // stands, nor a partition's product kept over the last year's hours.
  filaSumas_ = nullptr;
  conductancias_.clasificacion = -1;
  float fraccion = 0.0f;
  const Programado programado = caudalesProgramados();
  const float h = alturaLibre();
  for (int t = 0; t < N && t < fila.horas(); ++t) caudalHora(t, fila, &fraccion, h, programado);
}

// B. Outdoor air of one hour
void BalanceZona::calcularCaudales(int t, FilaCaudales& fila, float* fraccion) {
  caudalHora(t, fila, fraccion, alturaLibre(), caudalesProgramados());
}

void BalanceZona::caudalHora(int t, FilaCaudales& fila, float* fraccion, float h, const Programado& programado) {
  filaCaudales = &fila;
  const float base = h * area / 3600.0f;
  const float ns = base > 0.0f ? programado(t) / base : 0.0f;
  float total = ns, grieta = 0.0f;
  const int metodo = condiciones ? condiciones->metodoInfiltracion : 2;
  if (metodo == 0) {
    // The season's rate is asked only where the method takes it.
    const float nb = esEstacionRefrigeracion(t) ? renovacionVerano : renovacionInvierno;
    total = std::max(nb, ns);
    grieta = total;
  } else if (metodo == 1) {
    if (valorSerie(condiciones->ocupantesSensible, t) <= 0.0f) {
      int hora, dia, mes;
      Global2::dameHoraDiaMes(t, hora, dia, mes);
      total = std::max(mes >= 3 && mes <= 8 ? renovacionVerano : renovacionInvierno, 0.0f);
      grieta = total;
    }
  }
  const float flujo = base * total;
  fila.exterior[static_cast<std::size_t>(t)] = flujo;
  if (fraccion) *fraccion = flujo > 0.0f && total > 0.0f ? grieta / total : 0.0f;
}

float BalanceZona::dameFraccionRenovacion(int t) const {
  const int metodo = condiciones ? condiciones->metodoInfiltracion : 2;
  if (metodo == 0) {
    const float V0 = filaCaudales ? filaCaudales->dame(0, t) : 0.0f;
    return V0 > 0.0f ? std::max(1.0f - caudalProgramado(t) / V0, 0.0f) : 0.0f;
  }
  if (metodo == 1) return valorSerie(condiciones->ocupantesSensible, t) <= 0.0f ? 1.0f : 0.0f;
  return 0.0f;
}

// C. Temperature of the entering outdoor air
float BalanceZona::dameTemperaturaImpulsion(int t, float Tout, float Tint, float V) const {
  return temperaturaImpulsion(impulsionHora(t, Tout, Tint), V);
}

BalanceZona::Impulsion BalanceZona::impulsionHora(int t, float Tout, float Tint) const {
  return impulsionEnLinea(t, Tout, Tint);
}

[[gnu::always_inline]] inline BalanceZona::Impulsion BalanceZona::impulsionEnLinea(int t, float Tout, float Tint) const {
  // The season is asked only of air warm enough to recover from.
  if (!sistemas || !(Tout > sistemas->temperaturaRecuperacion)) return {Tout, Tout, false};
  return impulsionEnLinea(t, Tout, Tint, contexto_->global2->esCalefaccion(t));
}

BalanceZona::Impulsion BalanceZona::impulsionHora(int t, float Tout, float Tint, bool calefaccion) const {
  return impulsionEnLinea(t, Tout, Tint, calefaccion);
}

[[gnu::always_inline]] inline BalanceZona::Impulsion BalanceZona::impulsionEnLinea(int t, float Tout, float Tint,
                                                                                    bool calefaccion) const {
  if (!sistemas || !(Tout > sistemas->temperaturaRecuperacion)) return {Tout, Tout, false};
  const bool recupera = calefaccion ? Tout < valorSerie(sistemas->consignaCalefaccion, t)
                                    : Tout > valorSerie(sistemas->consignaRefrigeracion, t);
  if (!recupera) return {Tout, Tout, false};
  return {Tout, Tout - (Tout - Tint) * sistemas->eficienciaRecuperacion, true};
}

float BalanceZona::temperaturaImpulsion(const Impulsion& i, float V) const { return impulsionEnLinea(i, V); }

[[gnu::always_inline]] inline float BalanceZona::impulsionEnLinea(const Impulsion& i, float V) const {
  if (!i.recupera) return i.Tout;
  if (contexto_->global2->densidadAire(i.Ts) * V * std::fabs(i.Ts - i.Tout) < sistemas->potenciaRecuperacion)
    return i.Tout;
  return i.Ts;
}

// ---------------------------------------------------------------------------
// D. Loads at the reference temperature

float BalanceZona::dameTemperaturaReferencia(int t) const { return dameTemperaturaReferencia(t, esPunta()); }

float BalanceZona::referenciaCargaPunta(int t) const {
  const float v = valorSerie(temperaturaCargaPunta, t);
  switch (tipoCargaPunta) {
    case 5: return valorSerie(temperaturaLibre, t);
    case 1:
      return v <= 0.0f ? valorSerie(sistemas->consignaCalefaccion, t) + v
                       : valorSerie(sistemas->consignaRefrigeracion, t) + v;
    case 2: return v;
    case 3: return (temperaturaExterior(t) + valorSerie(temperatura, t)) * 0.5f;
    case 4:
      return (1.0f - fraccionExterior) * valorSerie(temperatura, t) +
             fraccionExterior * temperaturaExterior(t);
    default: return valorSerie(temperatura, t);
  }
}

void BalanceZona::dameTemperaturasReferencia(int n, float* salida) const {
  const bool punta = esPunta();
  for (int t = 0; t < n; ++t) salida[t] = dameTemperaturaReferencia(t, punta);
}

void BalanceZona::calcularConduccionElementos(const std::function<void(float)>& avance) {
  const int N = numeroHoras();
  // Outside a peak-load run the reference is the zone's air temperature
  // itself, read where it is.
  const bool propia = !(esPunta() && !temperaturaCargaPunta.empty()) && static_cast<int>(temperatura.size()) >= N;
  VectorSinIniciar<float> referencia(propia ? 0 : static_cast<std::size_t>(std::max(N, 0)));
  if (!propia) dameTemperaturasReferencia(N, referencia.data());
  const float* Tref = propia ? temperatura.data() : referencia.data();
  for (std::size_t k = 0; k < elementos.size(); ++k) {
    Elemento* e = elementos[k];
    if (!e->areas.empty() && e->areas[0] > 0.0f) e->calcularPeriodo(codigo, Tref);
    if (avance) avance(static_cast<float>(k + 1) / static_cast<float>(elementos.size()));
  }
}

void BalanceZona::calcularCargas(const std::function<void(float)>& avance) {
  if (pesoForjado == 0.0f) calcularFactoresPropios();
  calcularConduccionElementos(avance);
  calcularCargasBase();
  const int N = numeroHoras();
  // The breakdown is kept only for the peak-load records.
  if (!esPunta() || !dameEntorno()) return;
  for (int t = 0; t < N; ++t) {
    Desglose c{};
    desglosarCargas(t, c);
    const int zona = -1 - codigo;
    const float Tref = temperaturaReferencia(t);
    dameEntorno()->registrarCargaPunta(false, t, zona, carga[t] + c[7] * c[12] * area, 99.0f, Tref);
    float lo = 0.0f, le = 0.0f;
    latentesInternos(t, Tref, &lo, &le);
    const float V0 = filaCaudales ? filaCaudales->dame(0, t) : 0.0f;
    const float Tout = temperaturaExterior(t);
    const float Ts = dameTemperaturaImpulsion(t, Tout, Tref, (1.0f - c[12]) * V0);
    const std::array<float, 17> d{area * c[0], area * c[1], area * c[2], area * c[3],
                                  area * c[4], area * c[5], area * c[9],
                                  area * gananciaOcupantes[t], lo, area * gananciaIluminacion[t],
                                  area * gananciaEquipos[t], le, area * c[7] * c[12],
                                  latenteAire(t, Tref, Tout, c[12] * V0),
                                  area * c[7] * (1.0f - c[12]),
                                  latenteAire(t, Tref, Ts, (1.0f - c[12]) * V0), area * c[8]};
    dameEntorno()->registrarDesglosePunta(false, t, zona, d.data());
  }
}

void BalanceZona::calcularCargasBase() {
  const int N = numeroHoras();
  sumarGananciasElementos(true, N);
  calcularGananciasInternas();
  cargaBase = carga;
}

void BalanceZona::acumularCarga(float factor, const float* serie) {
  for (std::size_t t = 0; t < carga.size(); ++t) carga[t] += factor * serie[t];
}

void BalanceZona::sumarGananciasElementos(bool arranque, int N) {
  prepararFraccionesGanancias();
  // Each element's flux, written whole by it.
  VectorSinIniciar<float> q(static_cast<std::size_t>(std::max(N, 0)));
  for (Elemento* e : elementos) {
    if (e->esMuroTrombe) continue;
    filtrarGananciasElemento(*e, arranque, N, q.data());
    const float A = e->areas.empty() ? 0.0f : e->areas[0];
    const float m = dameMultiplicidad(*e);
    const int horas = std::min(N, numeroHoras());
    porHoras(carga.data(), carga.data(), q.data(), static_cast<std::size_t>(std::max(horas, 0)),
             [A, m](auto c, auto x) { return c + x * A * m; });
  }
}

void BalanceZona::prepararFraccionesGanancias() {
  fraccionConvectiva = contexto_->defectos->hcint / (contexto_->defectos->hcint + contexto_->defectos->hrint);
  fraccionSueloMueble =
      condiciones ? condiciones->fraccionSolarSuelo * condiciones->fraccionMobiliario : 0.0f;
  factorSolar = 1.0f;

  float Sw = 0, aw = 0, rw = 0, So = 0, ao = 0;
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    const float A = e->areas.empty() ? 0.0f : e->areas[0];
    float a = 0.0f, tau = 0.0f;
    e->dameAbsortanciaSolar(&a);
    const bool ventana = i < claseElemento.size() ? claseElemento[i] == 4 : e->tipo == "window";
    if (ventana) {
      e->dameTransmitanciaSolar(&tau);
      Sw += A;
      aw += A * a;
      rw += A * (1.0f - a - tau);
    } else {
      So += A;
      ao += A * a;
    }
  }
  if (Sw > 0) {
    aw /= Sw;
    rw /= Sw;
  }
  if (So > 0) {
    ao /= So;
    const float D = (1 - rw) * (1 - ao) * Sw / So + ao;
    if (D > 0)
      factorSolar = (1 - ao) * (Sw / So) * aw / D + ((1 - ao) * (1 - (1 - rw) * Sw / So) / D + 1) * ao;
  }
}

void BalanceZona::calcularRespuestaElemento(Elemento& e, int n, bool arranque, bool guardable) {
  PonderacionZona p;
  p.factorSolar = factorSolar;
  p.guardable = guardable;
  if (pesoForjado > 0.0f) {
    p.nNumB = p.nNumC = vRadiante.n;
    p.numB = p.numC = vRadiante.datos();
    e.calcularRespuesta(n, w.n, w.datos(), vConduccion.n, vConduccion.datos(), 0.0f, p, arranque,
                        -codigo);
  } else {
    p.nNumB = vPropio2.n;
    p.numB = vPropio2.datos();
    p.nNumC = vPropio1.n;
    p.numC = vPropio1.datos();
    p.fB = fraccionSueloMueble;
    e.calcularRespuesta(n, w.n, w.datos(), vPropio1.n, vPropio1.datos(), fraccionConvectiva, p,
                        arranque, -codigo);
  }
}

void BalanceZona::filtrarGananciasElemento(Elemento& e, bool arranque, int N, float* q, bool guardable) {
  calcularRespuestaElemento(e, N, arranque, guardable);
  // Every kind writes each of the N hours.
  e.dameFlujo(codigo, q, N);
  // The next zone's passes take the room of these.
  e.soltarGanancias();
}

void BalanceZona::calcularGananciasInternas() {
  const int N = numeroHoras();
  soltarSerie(gananciasInternas);
  if (!condiciones) {
    for (std::vector<float>* serie : {&gananciaOcupantes, &gananciaEquipos, &gananciaIluminacion})
      serie->assign(static_cast<std::size_t>(N), 0.0f);
    return;
  }
  const CondicionesOperacionales& co = *condiciones;
  // Each series here is written whole before it is read.
  VectorSinIniciar<float> L(static_cast<std::size_t>(N));
  const bool escalar = potenciaIluminacion > 0.0f && co.potenciaIluminacion > 0.0f;
  for (int t = 0; t < N; ++t)
    L[t] = valorSerie(co.iluminacion, t) *
           (escalar ? potenciaIluminacion / co.potenciaIluminacion : 1.0f);
  VectorSinIniciar<float> ocupantes(static_cast<std::size_t>(N)), equipos(static_cast<std::size_t>(N));
  for (int t = 0; t < N; ++t) {
    ocupantes[t] = valorSerie(co.ocupantesSensible, t);
    equipos[t] = valorSerie(co.equiposSensible, t);
  }
  const bool ligera = pesoForjado > 0.0f;
  const Coeficientes& numGanancias = ligera ? vRadiante : vPropio1;
  const Coeficientes& numLuz = ligera ? vIluminacion : vPropio1;
  // The three through the zone's weighting factors together, then each
  // split between its radiant (filtered) and convective parts.
  VectorSinIniciar<float> convOcupantes(static_cast<std::size_t>(N)),
      convEquipos(static_cast<std::size_t>(N)), convLuz(static_cast<std::size_t>(N));
  const FuncTran::SerieFiltrada series[] = {
      {numGanancias.n, numGanancias.datos(), ocupantes.data(), convOcupantes.data()},
      {numGanancias.n, numGanancias.datos(), equipos.data(), convEquipos.data()},
      {numLuz.n, numLuz.datos(), L.data(), convLuz.data()}};
  FuncTran::aplicarVarias(3, series, w.n, w.datos(), N, true, contexto_->solucionesGuardadas);
  const auto convertir = [&](const VectorSinIniciar<float>& bruto, const VectorSinIniciar<float>& conv,
                             float c, std::vector<float>& destino) {
    destino.resize(static_cast<std::size_t>(N));
    porHoras(destino.data(), conv.data(), bruto.data(), static_cast<std::size_t>(N),
             [c](auto x, auto y) { return (1.0f - c) * x + c * y; });
  };
  convertir(ocupantes, convOcupantes, co.repartoOcupantes, gananciaOcupantes);
  convertir(equipos, convEquipos, co.repartoEquipos, gananciaEquipos);
  convertir(L, convLuz, co.repartoIluminacion, gananciaIluminacion);
  const float A = area > 0.0f ? area : 1.0f;
  const bool punta = esPunta();
  for (int t = 0; t < N; ++t) {
    if (co.ocupantesTotales) gananciaOcupantes[t] /= A;
    if (co.iluminacionTotal && potenciaIluminacion == -99.0f) gananciaIluminacion[t] /= A;
    if (co.equiposTotales) gananciaEquipos[t] /= A;
    const float f = ponderacion(t, punta);
    gananciaOcupantes[t] *= f;
    gananciaEquipos[t] *= f;
    gananciaIluminacion[t] *= f;
    carga[t] += area * (gananciaOcupantes[t] + gananciaEquipos[t] + gananciaIluminacion[t]);
  }
  if (punta) return;
  gananciasInternas.resize(static_cast<std::size_t>(N));
  for (int t = 0; t < N; ++t)
    gananciasInternas[t] = gananciaOcupantes[t] + gananciaEquipos[t] + gananciaIluminacion[t];
  for (std::vector<float>* serie : {&gananciaOcupantes, &gananciaEquipos, &gananciaIluminacion}) soltarSerie(*serie);
}

// ---------------------------------------------------------------------------
// E. The hour

void BalanceZona::prepararHora(int t) {
  clasificarElementos();
  hora_.t = t;
  hora_.punta = esPunta();
  hora_.Tref = temperaturaReferencia(t);
  if (!sistemas) {
    hora_.Tcal = hora_.Tenf = hora_.Pcal = hora_.Penf = 0.0f;
    hora_.ventilador = false;
    return;
  }
  const CondicionesSistemas& s = *sistemas;
  hora_.Tcal = valorSerie(s.consignaCalefaccion, t);
  hora_.Tenf = valorSerie(s.consignaRefrigeracion, t);
  hora_.Pcal = valorSerie(s.potenciaCalefaccion, t);
  hora_.Penf = valorSerie(s.potenciaRefrigeracion, t);
  hora_.ventilador = valorSerie(s.ventilador, t) != 0.0f;
}

namespace {
// The recursion's deviation of a pass whose air load is c.
[[gnu::always_inline]] inline float recursionPasada(const BalanceZona::PasadaHora& p, float c) {
  return p.sumaDesviacion(p.w0, c, p.nw, p.pw, p.ng, p.pg) / p.g0;
}
} // namespace

void BalanceZona::resolverHora(bool primera, int t, int numZonas, FilaCaudales& fila, float* desviaciones,
                               bool aplazarControl) {
  filaCaudales = &fila;
  if (primera) {
    aireHora_.hora = -1;
    pasados_.t = -1;
  }
  if (primera || hora_.t != t) prepararHora(t);
  const std::vector<Elemento*>& ventilados = ventilados_;
  if (!ventilados.empty()) {
    // The first pass opens the vents for the hour; every pass takes the air
    // of the open OUT-IN walls off the hour's outdoor air (the building
    // takes it again before each pass), so that the hour's last pass leaves
    // it so for the outputs.
    const bool abre = primera && ventilaTrombe(t);
    for (Elemento* e : ventilados) {
      if (static_cast<int>(e->fraccionVentilacion.size()) <= t) continue;
      if (primera) e->fraccionVentilacion[t] = abre ? 1.0f : 0.0f;
      if (e->fraccionVentilacion[t] == 1.0f && e->tipoTrombe == 2)
        fila.exterior[t] = std::max(fila.exterior[t] - e->caudalAire / 1.2f, 0.0f);
    }
  }
  // A first pass of its own factors that leaves its recursion and control
  // to its record takes the hour's air alone, and its load only when it
  // takes no record: the record's passes make the load themselves (the air
  // of a later pass, from the hour's air taken and the deviations).
  const bool cargaDespues =
      primera && aplazarControl && pesoForjado == 0.0f && ventilados.empty() && desviaciones;
  if (cargaDespues)
    prepararAireHora(t, fila);
  else
    sumarAireExterior(t, fila, desviaciones);
  const auto hora = [&] { calcularHora(t, hora_.Tref, hora_.Tcal, hora_.Tenf, hora_.Pcal, hora_.Penf); };
  if (ventilados.empty()) {
    // With its own factors the first pass takes what the later ones run
    // from (the past terms first, as the recursion would) and runs as they
    // do; the past terms read no value of hour t.
    if (primera) {
      pasada_.t = -1;
      if (pesoForjado == 0.0f && gEfectivo.valor(0) != 0.0f && terminosPasados(t) &&
          tomarPasadaHora(t, fila, pasada_)) {
        if (!aplazarControl) {
          const float c = carga[t];
          controlarPasada<2>(pasada_, c, recursionPasada(pasada_, c));
        }
        return;
      }
    }
    if (cargaDespues) sumarAireExterior(t, fila, desviaciones);
    hora();
    return;
  }
  cargaPrevia = carga[t];
  ventilados.back()->cargarExcitacion(ventilados.back()->codigos.empty() ? 0 : ventilados.back()->codigos[0]);
  for (int pasada = 0; pasada < 10; ++pasada) {
    hora();
    const bool abierta = ventilaTrombe(t) && temperatura[t] <= hora_.Tcal;
    actualizarElementosVentilados(t, abierta);
    if (cargaConvergida(t)) break;
  }
}

bool BalanceZona::horaRepetibleSegun(int reiniciosAntes, const FilaCaudales& fila) {
  // The hour just solved classified the elements and took the program's kind.
  if (hora_.t < 0) clasificarElementos();
  if ((hora_.t >= 0 ? hora_.punta : esPunta()) || reinicios_ != reiniciosAntes || !ventilados_.empty()) return false;
  return pesoForjado != 0.0f || (particiones_.empty() && fila.entreZonas.empty());
}

void BalanceZona::reclasificarElementos() {
  ventilados_.clear();
  particiones_.clear();
  ++clasificaciones_;
  particionesFijas_ = true;
  otrasPasada_.clear();
  for (Elemento* e : elementos) {
    if (e->esMuroTrombe) ventilados_.push_back(e);
    if (e->numConexiones < 2 || e->codigos[0] >= 0 || e->codigos[1] >= 0 || e->codigos[0] == e->codigos[1])
      continue;
    particiones_.push_back({e, -1 - (e->codigos[0] == codigo ? e->codigos[1] : e->codigos[0])});
    // Walls of layers of exactly these two kinds keep their products; the
    // others are asked every hour (a ground element works out its own, a
    // window's glazing takes the films of the hour, other kinds may read more).
    particionesFijas_ = particionesFijas_ && (typeid(*e) == typeid(MuroCapas) || typeid(*e) == typeid(Muro1D));
    otrasPasada_.push_back(particiones_.back().otra);
  }
  ventiladosDe_ = elementos.data();
  ventiladosCuantos_ = elementos.size();
}

const std::vector<Elemento*>& BalanceZona::ventilados() {
  clasificarElementos();
  return ventilados_;
}

const std::vector<BalanceZona::Particion>& BalanceZona::particiones() {
  clasificarElementos();
  return particiones_;
}

void BalanceZona::actualizarElementosVentilados(int t, bool abierta) {
  float suma = 0.0f;
  for (Elemento* e : elementos) {
    if (!e->esMuroTrombe) continue;
    const float A = e->areas.empty() ? 0.0f : e->areas[0];
    float* salida = static_cast<int>(e->temperaturaSalida.size()) > t ? &e->temperaturaSalida[t] : nullptr;
    float dummy = 0.0f;
    if (!salida) salida = &dummy;
    if (A > 0.0f) e->calcularHoraTrombe(t, salida, temperatura[t]);
    calcularRespuestaElemento(*e, t, true);
    float q = 0.0f;
    e->dameFlujoHora(t, &q, *salida, temperatura[t]);
    suma += q * A;
  }
  (void)abierta;
  carga[t] = cargaPrevia + suma;
}

bool BalanceZona::cargaConvergida(int t) {
  if (std::fabs(carga[t] - cargaAnterior_) > 0.01f) {
    cargaAnterior_ = carga[t];
    return false;
  }
  return true;
}

void BalanceZona::sumarAireExterior(int t, FilaCaudales& fila, float* desviaciones) {
  // A later pass of an hour with its own factors: the hour's air is taken,
  // and only the other zones' deviations are read (no partition's other
  // zone is this one; an air flow from itself reads its own deviation).
  if (desviaciones && pesoForjado == 0.0f && hora_.t == t && aireHora_.hora == t && aireHora_.fila == &fila &&
      aireHora_.ua.size() == particiones_.size() && ventilados_.empty()) {
    const int propia = -1 - codigo;
    const float propiaDesv = temperatura[t] - hora_.Tref;
    const float* ua = aireHora_.ua.data();
    float S = 0.0f;
    const int* otras = otrasPasada_.data();
    for (std::size_t p = 0; p < particiones_.size(); ++p) S += ua[p] * desviaciones[otras[p]];
    for (const auto& [k, serie] : fila.entreZonas)
      S += ((k == propia ? propiaDesv : desviaciones[k]) - propiaDesv) * aireHora_.rcExterior * serie[t];
    carga[t] = cargaBase[t] + S;
    carga[t] += aireHora_.cargaAire;
    return;
  }
  const int propia = -1 - codigo;
  float guardada = 0.0f;
  if (desviaciones) {
    guardada = desviaciones[propia];
    desviaciones[propia] = temperatura[t] - referenciaHora(t);
  }
  if (pesoForjado != 0.0f) {
    const float Tref = referenciaHora(t);
    const float V0 = fila.dame(0, t);
    const float Te0 = temperaturaExterior(t);
    const float Ts = dameTemperaturaImpulsion(t, Te0, Tref, V0);
    const float rc = contexto_->global2->densidadAire(Ts);
    const int n = std::min(w.n, g.n);
    if (gEfectivo.n < n) gEfectivo.redimensionar(n);
    // The outdoor air is a conductance that acts at once: in the recursion
    // it enters through the whole denominator, lag k with the flow of hour
    // t - k at that hour's heat capacity (as that hour's load took it), so
    // that the past terms cancel the reference temperature those loads
    // hold.  Hours before the first are the warm-up's replayed first day.
    const int N = static_cast<int>(carga.size());
    for (int k = 0; k < n; ++k) {
      // The fixed classes' denominator is (1, w1): lags of a zero w_k take
      // g_k (w_k times the air is a zero, which no sum of the recursion
      // can tell from another; see hastaUltimoNoCero) and need no air.
      if (k > 0 && w.valor(k) == 0.0f) {
        gEfectivo[k] = g.valor(k) + 0.0f;
        continue;
      }
      float aire = rc * V0;
      if (k == 0) {
        AireExteriorHora& a = aireExteriorHoras_[static_cast<std::size_t>(t) % aireExteriorHoras_.size()];
        a = {t, std::bit_cast<std::uint32_t>(V0), std::bit_cast<std::uint32_t>(Tref), std::bit_cast<std::uint32_t>(Te0), aire};
      } else {
        int hora = t - k;
        if (hora < 0 && N >= 24) hora += 24;
        aire = 0.0f;
        if (hora >= 0) aire = aireExteriorHora(hora, fila.dame(0, hora), temperaturaReferencia(hora), temperaturaExterior(hora));
      }
      gEfectivo[k] = w.valor(k) * aire + g.valor(k);
    }
    carga[t] = (Ts - Tref) * rc * V0 + cargaBase[t];
  } else {
    sumarAireSinPonderacion(t, fila, desviaciones);
  }
  if (desviaciones) desviaciones[propia] = guardada;
}

float BalanceZona::aireExteriorHora(int hora, float V, float Tr, float Te) {
  AireExteriorHora& a = aireExteriorHoras_[static_cast<std::size_t>(hora) % aireExteriorHoras_.size()];
  const std::uint32_t bV = std::bit_cast<std::uint32_t>(V), bTr = std::bit_cast<std::uint32_t>(Tr),
                      bTe = std::bit_cast<std::uint32_t>(Te);
  if (a.hora != hora || a.V != bV || a.Tr != bTr || a.Te != bTe)
    a = {hora, bV, bTr, bTe, contexto_->global2->densidadAire(dameTemperaturaImpulsion(hora, Te, Tr, V)) * V};
  return a.aire;
}

void BalanceZona::sumarAireSinPonderacion(int t, FilaCaudales& fila, const float* desviaciones) {
  const int propia = -1 - codigo;
  const float propiaDesv = desviaciones ? desviaciones[propia] : 0.0f;
  const std::vector<Particion>& ps = hora_.t == t ? particiones_ : particiones();
  // What does not depend on the other zones' deviations stands over the
  // hour's passes and is taken at its first (a new pass 0 takes it again);
  // a zone with ventilated elements changes its outdoor air between passes
  // and takes it every pass.
  if (!(aireHora_.hora == t && aireHora_.fila == &fila && aireHora_.ua.size() == ps.size() &&
        ventilados_.empty()))
    prepararAireHora(t, fila);
  float S = 0.0f;
  const int* otras = otrasPasada_.data();
  for (std::size_t p = 0; p < ps.size(); ++p) S += aireHora_.ua[p] * (desviaciones ? desviaciones[otras[p]] : 0.0f);
  for (const auto& [k, serie] : fila.entreZonas)
    S += ((desviaciones ? desviaciones[k] : 0.0f) - propiaDesv) * aireHora_.rcExterior * serie[t];
  carga[t] = cargaBase[t] + S;
  carga[t] += aireHora_.cargaAire;
}

[[gnu::always_inline]] inline float BalanceZona::conductanciaParticiones(float h) {
  const ConductanciasParticiones& c = conductancias_;
  // The kept products are the partitions' while the classification and
  // the films stand (the walls' areas and U were made before the hours).
  if (c.clasificacion == clasificaciones_ && c.h == std::bit_cast<std::uint32_t>(h)) return c.suma;
  return tomarConductancias(h);
}

namespace {
// Asks for the line of s[i] (a hint: it reads nothing and cannot fault, so
// the address is only worked out, as a number).
template <class T>
[[gnu::always_inline]] inline void anticipar(const std::vector<T>& s, std::size_t i) {
  __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(s.data()) + i * sizeof(T)));
}
} // namespace

void BalanceZona::anticiparDatos(int t, const FilaCaudales& fila) const {
  anticipar(gEfectivo.c, 0);
  anticipar(gEfectivo.c, 16);
  anticipar(g.c, 0);
  anticipar(g.c, 16);
  anticipar(w.c, 0);
  anticipar(aireHora_.ua, 0);
  anticipar(otrasPasada_, 0);
  const std::size_t T = static_cast<std::size_t>(t);
  anticipar(carga, T);
  anticipar(cargaBase, T);
  anticipar(cargaMasAporte, T);
  anticipar(desviacion, T);
  anticipar(temperatura, T);
  anticipar(extraccion, T);
  anticipar(controlada, T);
  anticipar(fila.exterior, T);
  // The past products' lags within the series: 23 of the deviation, 4 of
  // the load at most.
  anticipar(desviacion, T - std::min<std::size_t>(T, 22));
  anticipar(desviacion, T - std::min<std::size_t>(T, 11));
  anticipar(cargaMasAporte, T - std::min<std::size_t>(T, 3));
}

float BalanceZona::tomarConductancias(float h) {
  ConductanciasParticiones& c = conductancias_;
  const std::uint32_t hb = std::bit_cast<std::uint32_t>(h);
  aireHora_.ua.resize(particiones_.size());
  float Ui = 0.0f;
  for (std::size_t p = 0; p < particiones_.size(); ++p) {
    float ua = 0.0f;
    particiones_[p].elemento->dameTransmitanciaArea(&ua, h, h);
    aireHora_.ua[p] = ua;
    Ui += ua;
  }
  c.clasificacion = -1;
  if (particionesFijas_) {
    c.clasificacion = clasificaciones_;
    c.h = hb;
    c.suma = Ui;
  }
  return Ui;
}

BalanceZona::HoraComun BalanceZona::horaComun(const ContextoEjecucion& contexto, int t) {
  const float* te = contexto.entornoZona ? contexto.entornoZona->temperaturaExterior() : nullptr;
  HoraComun h;
  h.t = t;
  h.Tout = te ? te[t] : 0.0f;
  h.rcExterior = contexto.global2->densidadAire(h.Tout);
  h.calefaccion = contexto.global2->esCalefaccion(t);
  return h;
}

float BalanceZona::tomarSumaAire(int hora, const float* rc, const FilaCaudales& fila) {
  const float V = fila.exterior[static_cast<std::size_t>(hora)];
  const float r = rc ? *rc
                     : contexto_->global2->densidadAire(dameTemperaturaImpulsion(
                           hora, temperaturaExterior(hora), temperaturaReferencia(hora), V));
  float f = r * V;
  for (const auto& [k, serie] : fila.entreZonas) f += r * serie[static_cast<std::size_t>(hora)];
  sumasAire_[static_cast<std::size_t>(hora) % sumasAire_.size()] = {hora, V, f};
  return f;
}

void BalanceZona::prepararAireHora(int t, FilaCaudales& fila) {
  const ValoresPorDefecto& defectos = *contexto_->defectos;
  const float C = (condiciones ? condiciones->pesoMobiliario : 0.0f) * defectos.furnCp / defectos.deltat;
  // The hour's first pass classified the elements.
  if (hora_.t != t) clasificarElementos();
  const float Ui = conductanciaParticiones(defectos.hcint + defectos.hrint);
  // The outdoor air and the season as the run's hour gives them to every
  // zone, or as the zone asks them.
  const HoraComun* comun = comun_ && comun_->t == t ? comun_ : nullptr;
  const float Tout = comun ? comun->Tout : temperaturaExterior(t);
  aireHora_.rcExterior = comun ? comun->rcExterior : contexto_->global2->densidadAire(Tout);
  const float Tref = referenciaHora(t);
  const float V0 = fila.exterior[static_cast<std::size_t>(t)];
  const Impulsion impulsion =
      comun ? impulsionEnLinea(t, Tout, Tref, comun->calefaccion) : impulsionEnLinea(t, Tout, Tref);
  const float Ts = impulsionEnLinea(impulsion, V0);
  const float rc = contexto_->global2->densidadAire(Ts);
  const float phi = puntaHora(t) ? dameFraccionRenovacion(t) : 1.0f;
  aireHora_.cargaAire = (Ts - Tref) * rc * phi * V0;
  // Each hour's flows at that hour's own volumetric heat capacity, as its
  // load took them: with the current hour's the past terms would not cancel
  // the reference temperature that the loads of those hours hold.
  // Hours before the first are those of the warm-up's replayed first day,
  // whose values the histories hold (hour -k is hour 24 - k).
  const int N = static_cast<int>(carga.size());
  // An hour's sum reads only that hour's flows and its fixed conditions
  // (outdoor and reference temperatures, season, systems): it is taken again
  // only when its outdoor air changed (a ventilated element's first pass).
  if (filaSumas_ != &fila || zonasSumas_ != fila.entreZonas.size()) {
    sumasAire_.fill(SumaAire{});
    filaSumas_ = &fila;
    zonasSumas_ = fila.entreZonas.size();
  }
  const float* exterior = fila.exterior.data();
  const auto suma = [&](int hora) {
    if (hora < 0 && N >= 24) hora += 24;
    if (hora < 0) return 0.0f;
    const float V = exterior[hora];
    const SumaAire& guardada = sumasAire_[static_cast<std::size_t>(hora) % sumasAire_.size()];
    if (guardada.hora == hora && std::bit_cast<std::uint32_t>(guardada.V) == std::bit_cast<std::uint32_t>(V))
      return guardada.suma;
    return tomarSumaAire(hora, hora == t ? &rc : nullptr, fila);
  };
  // The partitions and the air flows are conductances that act at once: in
  // the air-temperature recursion they enter multiplied by the whole
  // denominator w (the flow of hour t - k with w_k), and the furniture, a
  // capacity C*A that exchanges C*A*(theta(t) - theta(t-1)), by w(z)*(1 - 1/z).
  // A zone's own weighting factors have a denominator of higher order than
  // the fixed classes' (1, w1): keeping only w1 leaves part of the
  // exchange out of the denominator's history and the recursion diverges.
  // Lags 0 .. nw take them (g_k, then the air, then the furniture, each
  // rounded as it is added); the later ones are g's.
  const float CA = C * area;
  const int nw = std::max(w.n, 1);
  const int n = std::max({g.n, nw + 1, 3});
  gEfectivo.redimensionar(n);
  pasados_.t = -1;
  float* ge = gEfectivo.c.data();
  const float* gc = g.c.data();
  const float* wc = w.c.data();  // monic: w_0 taken as 1; w_nw is 0
  const int ng = g.n;
  // Lag 0 (w_0 = 1: the product and the furniture's (1 - 0) CA are the
  // sums themselves), then lags 1 .. nw - 1, all within w.
  float v = ng > 0 ? gc[0] : 0.0f;
  v += Ui + suma(t);
  v += CA;
  ge[0] = v;
  float previo = 1.0f;
  for (int k = 1; k < nw; ++k) {
    const float wk = wc[k];
    v = k < ng ? gc[k] : 0.0f;
    v += wk * (Ui + suma(t - k));
    v += (wk - previo) * CA;
    ge[k] = v;
    previo = wk;
  }
  v = nw < ng ? gc[nw] : 0.0f;
  v += (0.0f - previo) * CA;
  ge[nw] = v;
  const int copiados = std::clamp(ng - (nw + 1), 0, n - (nw + 1));
  std::copy_n(gc + nw + 1, copiados, ge + nw + 1);
  std::fill(ge + nw + 1 + copiados, ge + n, 0.0f);
  aireHora_.hora = t;
  aireHora_.fila = &fila;
}

namespace {
// What a system at its capacity adds to the zone's load: heat when it heats,
// the opposite when it cools, whichever sign the input gives its capacity
// (the main program writes a heating capacity negative, the examples and
// hand-written inputs positive, and a cooling one positive).  With the
// capacity's own sign a cooling system at its capacity heated the zone, so
// that the year's cooling came out as none.  A capacity of 0 keeps its bits.
[[gnu::always_inline]] inline float aporteCalefaccion(float P) { return P < 0.0f ? -P : P; }
[[gnu::always_inline]] inline float aporteRefrigeracion(float P) { return P > 0.0f ? -P : P; }
} // namespace

void BalanceZona::calcularHora(int t, float Tref, float Tcal, float Tenf, float Pcal, float Penf) {
  controlarTemperatura(t, Tref, Tcal, Tenf, Pcal, Penf);
  temperatura[t] = Tref + desviacion[t];
  extraccion[t] = carga[t] - cargaMasAporte[t];
}

void BalanceZona::controlarTemperatura(int t, float Tref, float Tcal, float Tenf, float Pcal,
                                       float Penf) {
  cargaMasAporte[t] = carga[t];
  desviacionHora(t);
  const float Tl = Tref + desviacion[t];
  if (puntaHora(t) && static_cast<int>(temperaturaLibre.size()) > t) temperaturaLibre[t] = Tl;
  const bool ventilador = hora_.t == t ? hora_.ventilador : sistemas && valorSerie(sistemas->ventilador, t) != 0.0f;
  if (!ventilador) {
    controlada[t] = 0;
    return;
  }
  controlada[t] = 1;
  if (Tl < Tcal)
    limitarPotencia(t, Tcal, aporteCalefaccion(Pcal), Tref);
  else if (Tl > Tenf)
    limitarPotencia(t, Tenf, aporteRefrigeracion(Penf), Tref);
  else
    controlada[t] = 0;
}

void BalanceZona::limitarPotencia(int t, float Tc, float P, float Tref) {
  desviacion[t] = Tc - Tref;
  calcularExtraccion(t);
  if (std::fabs(cargaMasAporte[t] - carga[t]) > std::fabs(P)) {
    cargaMasAporte[t] = P + carga[t];
    calcularDesviacion(t);
    if (P == 0.0f) controlada[t] = 0;
  }
}

namespace {
// Value i hours before hour t of a series with its history (index k: hour -k).
float pasado(const std::vector<float>& serie, const std::vector<float>& historia, int t, int i) {
  const int h = t - i;
  if (h >= 0) return serie[static_cast<std::size_t>(h)];
  const int k = -h;
  return k < static_cast<int>(historia.size()) ? historia[static_cast<std::size_t>(k)] : 0.0f;
}

// The air-temperature recursion's difference of lag sums at hour t: the terms
// of a (from lag 0) less those of b (from lag 1), each over its series with
// its history, added in lag order.  Once both series hold every lag of hour
// t the terms are read straight from them.
struct Retardos {
  const Coeficientes& c;
  const std::vector<float>& serie;
  const std::vector<float>& historia;
};
// The lags up to a side's last non-zero coefficient.  The fixed classes
// keep 24 lags of which three or four are not zero.  Leaving the zero lags
// at the end out of the sums gives the same bits: the sum starts at +0, and
// in rounding to nearest a sum or difference is -0 only when both operands
// are, so the running sum is never -0; a zero coefficient times a finite
// past value is a zero, and adding or subtracting a zero (or a fused
// multiply-add with a zero product) leaves any sum but -0 as it was.  The
// other terms are added in the same order as before.  The past values are
// the zone's own deviations and loads, each checked as the zone's result of
// its hour, so one that is not a number is reported at its own hour.
// The fixed classes' twenty zeros go four at a time from the end (a lane is
// not zero as v != 0 says, which is what v == 0 denies: a -0 is a zero, a
// value not a number is not), then the last four one by one.
[[gnu::always_inline]] inline int hastaUltimoNoCero(const Coeficientes& c, int n) {
  typedef int Mascara __attribute__((vector_size(16)));
  const float* v = c.datos();
  const Cuatro cero = {0.0f, 0.0f, 0.0f, 0.0f};
  while (n >= 4) {
    Cuatro x;
    std::memcpy(&x, v + n - 4, sizeof x);
    const Mascara distinto = x != cero;
    std::uint64_t mitades[2];
    std::memcpy(mitades, &distinto, sizeof mitades);
    if (mitades[0] | mitades[1]) break;
    n -= 4;
  }
  while (n > 0 && v[n - 1] == 0.0f) --n;
  return n;
}
// Inlined into both callers: a call of its own, knowing neither side's
// length, costs a few per cent of an own-factor run.
[[gnu::always_inline]] inline float diferenciaRetardos(int t, const Retardos& a, const Retardos& b) {
  const int na = hastaUltimoNoCero(a.c, a.c.usados()), nb = hastaUltimoNoCero(b.c, b.c.usados());
  float s = 0.0f;
  if (t >= na - 1 && t >= nb - 1) {
    const float* xa = a.serie.data() + t;
    const float* xb = b.serie.data() + t;
    const float* ca = a.c.datos();
    const float* cb = b.c.datos();
#pragma GCC unroll 8
    for (int i = 0; i < na; ++i) s += ca[i] * xa[-i];
#pragma GCC unroll 8
    for (int i = 1; i < nb; ++i) s -= cb[i] * xb[-i];
  } else {
    for (int i = 0; i < na; ++i) s += a.c.valor(i) * pasado(a.serie, a.historia, t, i);
    for (int i = 1; i < nb; ++i) s -= b.c.valor(i) * pasado(b.serie, b.historia, t, i);
  }
  return s;
}

// The same difference with the past terms taken: the newest term of a (when
// a has coefficients), then a's past products and b's, in lag order.
float diferenciaTomada(float c0, float x0, int na, const float* pa, int nb, const float* pb) {
  float s = 0.0f;
  if (na > 0) s += c0 * x0;
  for (int i = 1; i < na; ++i) s += pa[i];
#pragma GCC unroll 8
  for (int i = 1; i < nb; ++i) s -= pb[i];
  return s;
}
// The same with the lengths fixed: straight code, the same additions.
template <int NA, int NB>
float diferenciaFija(float c0, float x0, int, const float* pa, int, const float* pb) {
  float s = 0.0f;
  if constexpr (NA > 0) s += c0 * x0;
#pragma GCC unroll 24
  for (int i = 1; i < NA; ++i) s += pa[i];
#pragma GCC unroll 24
  for (int i = 1; i < NB; ++i) s -= pb[i];
  return s;
}
// The fixed routines by lengths: [short - 1][long - 1], with the short side
// added (a zone's own denominator) or subtracted.
template <bool CortaSuma, int C, int... L>
constexpr std::array<BalanceZona::SumaPasados, sizeof...(L)> fijasFila(std::integer_sequence<int, L...>) {
  if constexpr (CortaSuma)
    return {&diferenciaFija<C, L + 1>...};
  else
    return {&diferenciaFija<L + 1, C>...};
}
template <bool CortaSuma, int... C>
constexpr std::array<std::array<BalanceZona::SumaPasados, 24>, sizeof...(C)> fijas(std::integer_sequence<int, C...>) {
  return {fijasFila<CortaSuma, C + 1>(std::make_integer_sequence<int, 24>{})...};
}
// The routine for lengths na and nb: fixed when one side has at most eight
// terms and the other at most 24, else the loops.
BalanceZona::SumaPasados sumaPara(int na, int nb) {
  static constexpr auto cortaSuma = fijas<true>(std::make_integer_sequence<int, 8>{});
  static constexpr auto cortaResta = fijas<false>(std::make_integer_sequence<int, 8>{});
  const auto en = [](int n, int hasta) { return n >= 1 && n <= hasta; };
  if (en(na, 8) && en(nb, 24)) return cortaSuma[static_cast<std::size_t>(na - 1)][static_cast<std::size_t>(nb - 1)];
  if (en(nb, 8) && en(na, 24)) return cortaResta[static_cast<std::size_t>(nb - 1)][static_cast<std::size_t>(na - 1)];
  return &diferenciaTomada;
}
} // namespace

BalanceZona::SumaPasados BalanceZona::sumaPasados(int na, int nb) { return sumaPara(na, nb); }

namespace {
typedef int Mascara4 __attribute__((vector_size(16)));
// p[i] = c[i] x(t - i) for i in [1, n): x the series with its history
// (index k: hour -k).  The lags in the series go four at a time, each lane
// one product as alone; a last group may overlap the one before, and p[0]
// may be written too (c[0] x(t), which nobody reads).
// Lags i .. i + 3 of x (the series at hour t).
[[gnu::always_inline]] inline void cuatroProductos(float* p, const float* c, const float* x, int i) {
  Cuatro ci, xi;
  std::memcpy(&ci, c + i, sizeof ci);
  std::memcpy(&xi, x - i - 3, sizeof xi);  // x(t-i-3) .. x(t-i)
  xi = __builtin_shuffle(xi, Mascara4{3, 2, 1, 0});
  const Cuatro r = ci * xi;
  std::memcpy(p + i, &r, sizeof r);
}
// The same groups for N lags (N >= 4) all in the series, straight code.
template <int N>
void productosSerie(float* p, const float* c, const float* x) {
#pragma GCC unroll 8
  for (int i = 0; i + 4 <= N; i += 4) cuatroProductos(p, c, x, i);
  if constexpr (N % 4 != 0) cuatroProductos(p, c, x, N - 4);
}
using ProductosSerie = void (*)(float*, const float*, const float*);
template <int... N>
constexpr std::array<ProductosSerie, sizeof...(N)> productosSerieDe(std::integer_sequence<int, N...>) {
  return {&productosSerie<N + 4>...};
}
constexpr auto productosFijos = productosSerieDe(std::make_integer_sequence<int, 21>{});  // 4 .. 24

[[gnu::always_inline]] inline void productosDe(float* p, const float* c, int n, const std::vector<float>& serie,
                                                    const std::vector<float>& historia, int t) {
  const int enSerie = std::min(n, t + 1);  // lags i < enSerie are in the series
  const float* x = serie.data() + t;
  if (enSerie == n && n >= 4 && n <= 24) {
    productosFijos[static_cast<std::size_t>(n - 4)](p, c, x);
    return;
  }
  const auto cuatro = [&](int i) { cuatroProductos(p, c, x, i); };
  int i = 1;
  if (enSerie >= 4) {
    for (i = 0; i + 4 <= enSerie; i += 4) cuatro(i);
    if (i < enSerie) cuatro(enSerie - 4);
    i = enSerie;
  }
  for (; i < enSerie; ++i) p[i] = c[i] * x[-i];
  // The lags before hour 0, in the history: lag i is its entry i - t.
  const int H = static_cast<int>(historia.size());
  if (n - i >= 4 && n - t <= H) {
    const auto historicos = [&](int j) {
      Cuatro cj, hj;
      std::memcpy(&cj, c + j, sizeof cj);
      std::memcpy(&hj, historia.data() + (j - t), sizeof hj);
      const Cuatro r = cj * hj;
      std::memcpy(p + j, &r, sizeof r);
    };
    for (; i + 4 <= n; i += 4) historicos(i);
    if (i < n) historicos(n - 4);
    return;
  }
  for (; i < n; ++i) {
    const int k = i - t;
    p[i] = c[i] * (k < H ? historia[static_cast<std::size_t>(k)] : 0.0f);
  }
}
} // namespace

void BalanceZona::productosPasados(float* p, const float* c, int n, const std::vector<float>& serie,
                                   const std::vector<float>& historia, int t) {
  productosDe(p, c, n, serie, historia, t);
}

bool BalanceZona::tomarTerminosPasados(int t) {
  // Only the own factors' hours have several passes and keep their
  // coefficients over them (prepararAireHora took them for hour t).
  if (pesoForjado != 0.0f || aireHora_.hora != t) return false;
  const int nw = w.usados(), ng = gEfectivo.usados();
  productosDe(pasados_.w.data(), w.datos(), nw, cargaMasAporte, historiaAporte, t);
  productosDe(pasados_.g.data(), gEfectivo.datos(), ng, desviacion, historiaDesviacion, t);
  if (!(pasados_.desviacion && pasados_.nw == nw && pasados_.ng == ng)) {
    pasados_.desviacion = sumaPasados(nw, ng);
    pasados_.extraccion = sumaPasados(ng, nw);
  }
  pasados_.nw = nw;
  pasados_.ng = ng;
  pasados_.t = t;
  return true;
}

// Inlined into the hour's control, which takes it at every pass.
[[gnu::always_inline]] inline void BalanceZona::desviacionHora(int t) {
  if (gEfectivo.valor(0) == 0.0f) {
    restablecerClaseLigera();
    return;
  }
  const TerminosPasados* p = terminosPasados(t);
  const float s = p ? p->desviacion(w.valor(0), cargaMasAporte[t], p->nw, p->w.data(), p->ng, p->g.data())
                    : diferenciaRetardos(t, {w, cargaMasAporte, historiaAporte},
                                         {gEfectivo, desviacion, historiaDesviacion});
  desviacion[t] = s / gEfectivo.valor(0);
}

void BalanceZona::calcularDesviacion(int t) { desviacionHora(t); }

void BalanceZona::calcularExtraccion(int t) {
  const TerminosPasados* p = terminosPasados(t);
  cargaMasAporte[t] = p ? p->extraccion(gEfectivo.valor(0), desviacion[t], p->ng, p->g.data(), p->nw, p->w.data())
                        : diferenciaRetardos(t, {gEfectivo, desviacion, historiaDesviacion},
                                             {w, cargaMasAporte, historiaAporte});
}

bool BalanceZona::tomarPasadaHora(int t, const FilaCaudales& fila, PasadaHora& p) {
  p.t = -1;
  // What a later pass of resolverHora would find: the hour's elements, run
  // kind and systems, its air and its past terms taken, nothing that
  // changes over the passes.
  const std::size_t T = static_cast<std::size_t>(t);
  if (hora_.t != t || hora_.punta || pesoForjado != 0.0f || !ventilados_.empty() || particiones_.empty() ||
      !fila.entreZonas.empty() || aireHora_.hora != t || aireHora_.fila != &fila ||
      aireHora_.ua.size() != particiones_.size() || pasados_.t != t || !pasados_.desviacion ||
      !pasados_.extraccion || gEfectivo.valor(0) == 0.0f)
    return false;
  // The passes write hour t of the series where calcularHora does.
  if (otrasPasada_.size() != particiones_.size()) return false;
  p.carga = &carga[T];
  p.cargaMasAporte = &cargaMasAporte[T];
  p.desviacion = &desviacion[T];
  p.temperatura = &temperatura[T];
  p.extraccion = &extraccion[T];
  p.controlada = &controlada[T];
  p.ua = aireHora_.ua.data();
  p.otras = otrasPasada_.data();
  p.particiones = static_cast<int>(particiones_.size());
  p.cargaBase = cargaBase[T];
  p.cargaAire = aireHora_.cargaAire;
  p.w0 = w.valor(0);
  p.g0 = gEfectivo.valor(0);
  p.nw = pasados_.nw;
  p.ng = pasados_.ng;
  p.pw = pasados_.w.data();
  p.pg = pasados_.g.data();
  p.sumaDesviacion = pasados_.desviacion;
  p.sumaExtraccion = pasados_.extraccion;
  p.Tref = hora_.Tref;
  p.Tcal = hora_.Tcal;
  p.Tenf = hora_.Tenf;
  p.Pcal = hora_.Pcal;
  p.Penf = hora_.Penf;
  p.ventilador = hora_.ventilador;
  p.limites = 0;
  p.t = t;
  return true;
}

// The control within the set points and capacities of the recursion's
// deviation dv for the load c, as calcularHora makes it.
[[gnu::always_inline]] inline BalanceZona::Control BalanceZona::control(const PasadaHora& p, float c, float dv) {
  const float Tref = p.Tref;
  float x = c;
  std::uint8_t control = 0;
  if (p.ventilador) {
    const float Tl = Tref + dv;
    const auto limitar = [&](int lado, float Tc, float P) {
      control = 1;
      dv = Tc - Tref;
      if (!(p.limites & (1 << lado))) {
        p.extraccionLimite[lado] = p.sumaExtraccion(p.g0, dv, p.ng, p.pg, p.nw, p.pw);
        p.limites = static_cast<std::uint8_t>(p.limites | (1 << lado));
      }
      x = p.extraccionLimite[lado];
      if (std::fabs(x - c) > std::fabs(P)) {
        x = P + c;
        dv = p.sumaDesviacion(p.w0, x, p.nw, p.pw, p.ng, p.pg) / p.g0;
        if (P == 0.0f) control = 0;
      }
    };
    if (Tl < p.Tcal)
      limitar(0, p.Tcal, aporteCalefaccion(p.Pcal));
    else if (Tl > p.Tenf)
      limitar(1, p.Tenf, aporteRefrigeracion(p.Penf));
  }
  return {x, dv, Tref + dv, control};
}

// The same giving the air temperature; it writes every series (Escribe 2),
// the air temperature only (1), or nothing (0: lanes that hold it).
template <int Escribe>
[[gnu::always_inline]] inline float BalanceZona::controlarPasada(const PasadaHora& p, float c, float dv) {
  const Control r = control(p, c, dv);
  if constexpr (Escribe == 2) {
    *p.carga = c;
    *p.cargaMasAporte = r.cargaMasAporte;
    *p.desviacion = r.desviacion;
    *p.controlada = r.controlada;
  }
  if constexpr (Escribe >= 1) *p.temperatura = r.temperatura;
  if constexpr (Escribe == 2) *p.extraccion = c - r.cargaMasAporte;
  return r.temperatura;
}

// The air: the partitions' sum, then the base and outdoor-air loads; the
// other zones' deviations by desviacion(zone).
template <class Desviacion>
[[gnu::always_inline]] inline float BalanceZona::cargaPasada(const PasadaHora& p, Desviacion desviacion) {
  float S = 0.0f;
  for (int k = 0; k < p.particiones; ++k) S += p.ua[k] * desviacion(p.otras[k]);
  float c = p.cargaBase + S;
  c += p.cargaAire;
  return c;
}

template <bool Todo>
void BalanceZona::pasada(const PasadaHora& p, const float* desviaciones) {
  const float c = cargaPasada(p, [desviaciones](int otra) { return desviaciones[otra]; });
  controlarPasada<Todo ? 2 : 1>(p, c, recursionPasada(p, c));
}

void BalanceZona::resolverPasada(const PasadaHora& p, const float* desviaciones) { pasada<true>(p, desviaciones); }
void BalanceZona::temperaturaPasada(const PasadaHora& p, const float* desviaciones) {
  pasada<false>(p, desviaciones);
}

namespace {
// Lags 1 .. n - 1 of four zones' past products into a group's steps from
// step j on, a step every `paso` floats (Negar: b's, negated), four lags at
// a time turned from the zones' rows into the steps' columns; the next
// step.  A last four may take lags past n - 1 (never past the 24 a record
// holds) into the steps after, which the caller writes again.
template <bool Negar>
[[gnu::always_inline]] inline int pasosDeGrupo(float* t, std::size_t paso, int j, const float* const q[4], int n) {
  int i = 1;
  for (; i < n && i + 4 <= 24; i += 4, j += 4) {
    Cuatro a, b, c, d;
    std::memcpy(&a, q[0] + i, sizeof a);
    std::memcpy(&b, q[1] + i, sizeof b);
    std::memcpy(&c, q[2] + i, sizeof c);
    std::memcpy(&d, q[3] + i, sizeof d);
    const Cuatro abBajo = __builtin_shuffle(a, b, Mascara4{0, 4, 1, 5}), abAlto = __builtin_shuffle(a, b, Mascara4{2, 6, 3, 7});
    const Cuatro cdBajo = __builtin_shuffle(c, d, Mascara4{0, 4, 1, 5}), cdAlto = __builtin_shuffle(c, d, Mascara4{2, 6, 3, 7});
    Cuatro pasos[4] = {__builtin_shuffle(abBajo, cdBajo, Mascara4{0, 1, 4, 5}), __builtin_shuffle(abBajo, cdBajo, Mascara4{2, 3, 6, 7}),
                       __builtin_shuffle(abAlto, cdAlto, Mascara4{0, 1, 4, 5}), __builtin_shuffle(abAlto, cdAlto, Mascara4{2, 3, 6, 7})};
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
      if constexpr (Negar) pasos[k] = -pasos[k];
      std::memcpy(t + paso * static_cast<std::size_t>(j + k), &pasos[k], sizeof pasos[k]);
    }
  }
  for (; i < n; ++i, ++j)
    for (int k = 0; k < 4; ++k) t[paso * static_cast<std::size_t>(j) + static_cast<std::size_t>(k)] = Negar ? -q[k][i] : q[k][i];
  return j - (i - n);
}

[[gnu::always_inline]] inline Cuatro cuatroDe(const float* p) {
  Cuatro v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Whether any lane of a mask is set (its two halves as words).
[[gnu::always_inline]] inline bool algunCarril(Mascara4 m) {
  std::uint64_t mitades[2];
  std::memcpy(mitades, &m, sizeof mitades);
  return (mitades[0] | mitades[1]) != 0;
}
} // namespace

// The lanes hold every sum as additions: a's past products, then b's
// negated, then zeros.  x - y is x + (-y) to the bit when y is a number;
// when a lane's sum is not, its zone takes its own (the sum of a term not
// a number is not one either).  Eight groups of four lanes make a block,
// which holds its groups' step j side by side.
bool BalanceZona::PasadasJuntas::tomar(const std::vector<const PasadaHora*>& pasadas, const std::vector<std::size_t>& orden,
                                       const float* desviaciones) {
  if (pendientes_) escribirTodas();
  bool igual = disposicion_.size() == orden.size();
  for (std::size_t k = 0; k < orden.size(); ++k) {
    const PasadaHora& p = *pasadas[orden[k]];
    if (p.nw < 1 || p.ng < 1) return false;
    igual = igual && disposicion_[k][0] == static_cast<int>(orden[k]) && disposicion_[k][1] == p.nw &&
            disposicion_[k][2] == p.ng && disposicion_[k][3] == p.particiones;
  }
  if (!igual) disponer(pasadas, orden);
  const std::size_t n = orden.size(), P = static_cast<std::size_t>(pasos_), Q = static_cast<std::size_t>(particiones_);
  zonas_.resize(n);
  for (std::size_t z = 0; z < n; ++z) zonas_[z] = pasadas[posiciones_[z]];
  const std::size_t carriles = c0_.size();
  // Where the partitions' other zones' deviations are held.
  const auto donde = [&](int otra) {
    int& i = indice_[static_cast<std::size_t>(otra)];
    if (i < 0) {
      i = static_cast<int>(carriles + constantes_.size());
      constantes_.push_back(static_cast<std::size_t>(otra));
    }
    return i;
  };
  for (std::size_t g = 0; 4 * g < n; ++g) {
    float* t = terminos_.data() + enBloque(g, P);
    const std::size_t m = std::min<std::size_t>(4, n - 4 * g);
    const PasadaHora* const* q = zonas_.data() + 4 * g;
    // Four zones of one length of a: their terms four at a time, up to
    // the shortest b; a longer b's last terms lane by lane after them.
    bool alineado = m == 4, igualB = true;
    int ngMenor = q[0]->ng;
    for (std::size_t k = 1; alineado && k < 4; ++k) {
      alineado = q[k]->nw == q[0]->nw;
      igualB = igualB && q[k]->ng == q[0]->ng;
      ngMenor = std::min(ngMenor, q[k]->ng);
    }
    if (alineado) {
      const float* const w[4] = {q[0]->pw, q[1]->pw, q[2]->pw, q[3]->pw};
      const float* const gs[4] = {q[0]->pg, q[1]->pg, q[2]->pg, q[3]->pg};
      int j = pasosDeGrupo<false>(t, 32, 0, w, q[0]->nw);
      j = pasosDeGrupo<true>(t, 32, j, gs, ngMenor);
      if (igualB) {
        for (; j < pasos_; ++j) std::fill_n(t + 32 * static_cast<std::size_t>(j), 4, 0.0f);
      } else {
        for (std::size_t k = 0; k < 4; ++k) {
          const PasadaHora& p = *q[k];
          int jk = j;
          for (int i = ngMenor; i < p.ng; ++i, ++jk) t[32 * static_cast<std::size_t>(jk) + k] = -p.pg[i];
          for (; jk < pasos_; ++jk) t[32 * static_cast<std::size_t>(jk) + k] = 0.0f;
        }
      }
    } else {
      for (std::size_t k = 0; k < 4; ++k) {
        int j = 0;
        if (k < m) {
          const PasadaHora& p = *q[k];
          for (int i = 1; i < p.nw; ++i, ++j) t[32 * static_cast<std::size_t>(j) + k] = p.pw[i];
          for (int i = 1; i < p.ng; ++i, ++j) t[32 * static_cast<std::size_t>(j) + k] = -p.pg[i];
        }
        for (; j < pasos_; ++j) t[32 * static_cast<std::size_t>(j) + k] = 0.0f;
      }
    }
    float* ua = ua_.data() + enBloque(g, Q);
    int* otras = otras_.data() + enBloque(g, Q);
    for (std::size_t k = 0; k < m; ++k) {
      const PasadaHora& p = *q[k];
      c0_[4 * g + k] = p.w0;
      g0_[4 * g + k] = p.g0;
      cargaBase_[4 * g + k] = p.cargaBase;
      cargaAire_[4 * g + k] = p.cargaAire;
      base_[4 * g + k] = p.base;
      Tref_[4 * g + k] = p.Tref;
      // A zone without its fan holds no set point: its lanes' bounds let
      // every temperature through (no number is below -inf or above +inf).
      Tcal_[4 * g + k] = p.ventilador ? p.Tcal : -std::numeric_limits<float>::infinity();
      Tenf_[4 * g + k] = p.ventilador ? p.Tenf : std::numeric_limits<float>::infinity();
      const std::size_t np = static_cast<std::size_t>(p.particiones);
      for (std::size_t i = 0; i < np; ++i) {
        ua[32 * i + k] = p.ua[i];
        otras[32 * i + k] = donde(p.otras[i]);
      }
      for (std::size_t i = np; i < Q; ++i) {
        ua[32 * i + k] = 0.0f;
        otras[32 * i + k] = 0;
      }
      if (retener_) destinos_[4 * g + k] = {p.carga, p.cargaMasAporte, p.desviacion, p.temperatura, p.extraccion, p.controlada};
    }
  }
  desviaciones_.resize(carriles + constantes_.size());
  for (std::size_t z = 0; z < n; ++z) desviaciones_[z] = desviaciones[posiciones_[z]];
  for (std::size_t k = 0; k < constantes_.size(); ++k) desviaciones_[carriles + k] = desviaciones[constantes_[k]];
  return true;
}

// The zones by the lengths of their sums, so that a group's four lanes
// mostly share them; the lanes past the last zone hold zeros (and 1 over
// which to divide).
void BalanceZona::PasadasJuntas::disponer(const std::vector<const PasadaHora*>& pasadas,
                                          const std::vector<std::size_t>& orden) {
  disposicion_.clear();
  int pasos = 0, particiones = 0;
  for (const std::size_t i : orden) {
    const PasadaHora& p = *pasadas[i];
    disposicion_.push_back({static_cast<int>(i), p.nw, p.ng, p.particiones});
    pasos = std::max(pasos, p.nw - 1 + p.ng - 1);
    particiones = std::max(particiones, p.particiones);
  }
  posiciones_ = orden;
  std::stable_sort(posiciones_.begin(), posiciones_.end(), [&](std::size_t a, std::size_t b) {
    return std::pair(pasadas[a]->nw, pasadas[a]->ng) < std::pair(pasadas[b]->nw, pasadas[b]->ng);
  });
  const std::size_t carriles = (orden.size() + 31) / 32 * 32;
  indice_.assign(pasadas.size(), -1);
  for (std::size_t z = 0; z < posiciones_.size(); ++z) indice_[posiciones_[z]] = static_cast<int>(z);
  constantes_.clear();
  pasos_ = pasos;
  particiones_ = particiones;
  // Three steps more for the lags a last four take past a zone's.
  terminos_.assign(carriles * static_cast<std::size_t>(pasos) + 96, 0.0f);
  // (And 32 more: a group's lanes start at its place in the block, which
  // is past the end when no zone has partitions.)
  ua_.assign(carriles * static_cast<std::size_t>(particiones) + 32, 0.0f);
  otras_.assign(carriles * static_cast<std::size_t>(particiones) + 32, 0);
  for (std::vector<float>* v : {&c0_, &cargaBase_, &cargaAire_, &base_, &Tref_, &Tcal_, &Tenf_, &temperatura_, &c_, &dv_})
    v->assign(carriles, 0.0f);
  g0_.assign(carriles, 1.0f);
  cargaMasAporte_.assign(carriles, 0.0f);
  destinos_.assign(carriles, Destino{});
  controlada_.assign(carriles, 0);
  pendiente_.assign(carriles, 0);
}

// Groups g .. g + G - 1 of a pass (in one block), each lane as cargaPasada
// and recursionPasada make its zone's: the partitions' sum from +0, the
// base and outdoor-air loads, then 0 + c0 x, the terms, over g0.  The
// lanes' partitions past a zone's own add 0 times some zone's deviation:
// nothing when it is a number, else a sum not a number, which the caller
// takes again.  A block's groups keep their sums going at once.
template <int G>
void BalanceZona::PasadasJuntas::grupos(std::size_t g) {
  const float* d = desviaciones_.data();
  const Cuatro cero = {0.0f, 0.0f, 0.0f, 0.0f};
  const std::size_t Q = static_cast<std::size_t>(particiones_);
  Cuatro S[G], s[G];
#pragma GCC unroll 8
  for (int k = 0; k < G; ++k) S[k] = cero;
  const float* ua = ua_.data() + enBloque(g, Q);
  const int* otras = otras_.data() + enBloque(g, Q);
  for (std::size_t q = 0; q < Q; ++q, ua += 32, otras += 32)
#pragma GCC unroll 8
    for (int k = 0; k < G; ++k) {
      const int* o = otras + 4 * k;
      const Cuatro dq = {d[o[0]], d[o[1]], d[o[2]], d[o[3]]};
      S[k] += cuatroDe(ua + 4 * k) * dq;
    }
#pragma GCC unroll 8
  for (int k = 0; k < G; ++k) {
    const std::size_t b = 4 * (g + static_cast<std::size_t>(k));
    Cuatro c = cuatroDe(&cargaBase_[b]) + S[k];
    c += cuatroDe(&cargaAire_[b]);
    std::memcpy(&c_[b], &c, sizeof c);
    s[k] = cero + cuatroDe(&c0_[b]) * c;
  }
  const float* t = terminos_.data() + enBloque(g, static_cast<std::size_t>(pasos_));
  for (int j = 0; j < pasos_; ++j, t += 32)
#pragma GCC unroll 8
    for (int k = 0; k < G; ++k) s[k] += cuatroDe(t + 4 * k);
#pragma GCC unroll 8
  for (int k = 0; k < G; ++k) {
    const std::size_t b = 4 * (g + static_cast<std::size_t>(k));
    const Cuatro dv = s[k] / cuatroDe(&g0_[b]);
    std::memcpy(&dv_[b], &dv, sizeof dv);
    otro_ |= dv != dv;
  }
}

void BalanceZona::PasadasJuntas::pasada(bool todo) {
  const std::size_t n = zonas_.size(), grupos = (n + 3) / 4;
  otro_ = Mascara4{0, 0, 0, 0};
  using Grupos = void (PasadasJuntas::*)(std::size_t);
  static constexpr Grupos porGrupos[8] = {&PasadasJuntas::grupos<1>, &PasadasJuntas::grupos<2>, &PasadasJuntas::grupos<3>,
                                          &PasadasJuntas::grupos<4>, &PasadasJuntas::grupos<5>, &PasadasJuntas::grupos<6>,
                                          &PasadasJuntas::grupos<7>, &PasadasJuntas::grupos<8>};
  for (std::size_t g = 0; g < grupos; g += 8) (this->*porGrupos[std::min<std::size_t>(8, grupos - g) - 1])(g);
  // A lane not a number: its zone's own sums (cargaPasada's, on the
  // deviations held).
  if (algunCarril(otro_))
    for (std::size_t z = 0; z < n; ++z)
      if (dv_[z] != dv_[z]) {
        const PasadaHora& p = *zonas_[z];
        c_[z] = cargaPasada(p, [this](int otra) {
          return desviaciones_[static_cast<std::size_t>(indice_[static_cast<std::size_t>(otra)])];
        });
        dv_[z] = recursionPasada(p, c_[z]);
      }
  if (todo) {
    if (retener_) {
      retenerUltima();
      return;
    }
    for (std::size_t z = 0; z < n; ++z) temperatura_[z] = controlarPasada<2>(*zonas_[z], c_[z], dv_[z]);
    return;
  }
  // A group none of whose zones holds a set point takes its air
  // temperatures as they are (the control's first sum, Tref + dv); the
  // others zone by zone.
  for (std::size_t z = 0; z < n; z += 4) {
    const Cuatro T = cuatroDe(&Tref_[z]) + cuatroDe(&dv_[z]);
    const Mascara4 fuera = (T < cuatroDe(&Tcal_[z])) | (T > cuatroDe(&Tenf_[z]));
    if (!algunCarril(fuera)) {
      std::memcpy(&temperatura_[z], &T, sizeof T);
      continue;
    }
    for (std::size_t k = z; k < std::min(n, z + 4); ++k)
      temperatura_[k] = controlarPasada<0>(*zonas_[k], c_[k], dv_[k]);
  }
}

// The same groups at the last pass: one that holds no set point takes its
// loads as they are too.
void BalanceZona::PasadasJuntas::retenerUltima() {
  const std::size_t n = zonas_.size();
  for (std::size_t z = 0; z < n; z += 4) {
    const Cuatro T = cuatroDe(&Tref_[z]) + cuatroDe(&dv_[z]);
    const Mascara4 fuera = (T < cuatroDe(&Tcal_[z])) | (T > cuatroDe(&Tenf_[z]));
    if (!algunCarril(fuera)) {
      std::memcpy(&temperatura_[z], &T, sizeof T);
      std::copy_n(&c_[z], 4, &cargaMasAporte_[z]);
      std::fill_n(&controlada_[z], 4, std::uint8_t(0));
      continue;
    }
    for (std::size_t k = z; k < std::min(n, z + 4); ++k) {
      const Control r = control(*zonas_[k], c_[k], dv_[k]);
      cargaMasAporte_[k] = r.cargaMasAporte;
      dv_[k] = r.desviacion;
      temperatura_[k] = r.temperatura;
      controlada_[k] = r.controlada;
    }
  }
  std::fill_n(pendiente_.begin(), n, std::uint8_t(1));
  pendientes_ = n;
}

// (Every value read before the control's byte is written, which may be
// anything's.)
void BalanceZona::PasadasJuntas::escribirCarril(std::size_t z) {
  const Destino& d = destinos_.data()[z];
  const float c = c_.data()[z], x = cargaMasAporte_.data()[z], dv = dv_.data()[z], T = temperatura_.data()[z];
  const std::uint8_t control = controlada_.data()[z];
  pendiente_.data()[z] = 0;
  --pendientes_;
  *d.carga = c;
  *d.cargaMasAporte = x;
  *d.desviacion = dv;
  *d.temperatura = T;
  *d.extraccion = c - x;
  *d.controlada = control;
}

void BalanceZona::PasadasJuntas::escribir(std::size_t i) {
  if (pendientes_ == 0 || i >= indice_.size()) return;
  const std::size_t z = static_cast<std::size_t>(indice_.data()[i]);
  if (z < zonas_.size() && pendiente_.data()[z]) escribirCarril(z);
}

void BalanceZona::PasadasJuntas::escribirTodas() {
  for (std::size_t z = 0; pendientes_ && z < zonas_.size(); ++z)
    if (pendiente_[z]) escribirCarril(z);
}

void BalanceZona::PasadasJuntas::mezclar(float a) {
  const Cuatro b = {1.0f - a, 1.0f - a, 1.0f - a, 1.0f - a}, av = {a, a, a, a};
  for (std::size_t z = 0; z < zonas_.size(); z += 4) {
    const Cuatro d = b * cuatroDe(&desviaciones_[z]) + av * (cuatroDe(&temperatura_[z]) - cuatroDe(&base_[z]));
    std::memcpy(&desviaciones_[z], &d, sizeof d);
  }
}

void BalanceZona::PasadasJuntas::devolver(float* desviaciones) const {
  for (std::size_t z = 0; z < zonas_.size(); ++z) desviaciones[posiciones_[z]] = desviaciones_[z];
}

// H. Warm-up
float BalanceZona::mezclarHistoria(float f) {
  pasados_.t = -1;
  pasada_.t = -1;
  const int N = numeroHoras();
  const int nw = std::min(w.n, 24), ng = std::min(g.n, 24);
  float cambio = 0.0f;
  for (int i = 0; i < nw && i < static_cast<int>(historiaAporte.size()); ++i)
    if (24 - i < N) historiaAporte[i] = f * cargaMasAporte[24 - i] + (1 - f) * historiaAporte[i];
  for (int i = 0; i < ng && i < static_cast<int>(historiaDesviacion.size()); ++i)
    if (24 - i < N) {
      const float nuevo = f * desviacion[24 - i] + (1 - f) * historiaDesviacion[i];
      cambio = std::max(cambio, std::fabs(nuevo - historiaDesviacion[i]));
      historiaDesviacion[i] = nuevo;
    }
  return cambio;
}

// ---------------------------------------------------------------------------
// I. After the run

void BalanceZona::recalcularGananciasElementos() {
  const int N = numeroHoras();
  for (Elemento* e : elementos) e->pasadaFinal = true;
  for (Elemento* e : elementos) {
    const float A = e->areas.empty() ? 0.0f : e->areas[0];
    if (e->esMuroTrombe) {
      for (int t = 0; t < N; ++t) {
        float q = 0.0f;
        e->dameFlujoHora(t, &q, valorSerie(e->temperaturaSalida, t), temperatura[t]);
        carga[t] += q * A;
      }
    } else if (A > 0.0f) {
      e->calcularPeriodoZonas(codigo);
    }
  }
}

void BalanceZona::cerrarResultados() {
  const int N = numeroHoras();
  if (esPunta() && dameEntorno())
    for (int t = 0; t < N; ++t)
      dameEntorno()->registrarCargaPunta(true, t, -1 - codigo, extraccion[t], 99.0f, temperatura[t]);
  std::fill(carga.begin(), carga.end(), 0.0f);
  recalcularGananciasElementos();
  calcularCargasBase();
}

void BalanceZona::dameDemandaMultiplicada(float factor, float* salida) const {
  for (std::size_t t = 0; t < carga.size(); ++t) salida[t] = carga[t] * factor;
}

// G. Peak loads
void BalanceZona::prepararCargaPunta() {
  const int N = numeroHoras();
  temperaturaCargaPunta.assign(temperatura.begin(), temperatura.end());
  temperaturaLibre.assign(temperatura.begin(), temperatura.end());
  LeerBDL espacio;
  leerEspacio(espacio);
  const std::string nombreCond = condiciones ? condiciones->nombre : std::string();
  LeerBDL cond(*contexto_->lectorEntrada, "SPACE-CONDITIONS", nombreCond);
  if (!cond.existe()) parar(3, "No se encuentra: " + nombreCond + " (SPACE-CONDITIONS)");
  const auto texto = [&](const std::string& clave, std::string& v) {
    return espacio.leerCadena(clave, v) == 0 || cond.leerCadena(clave, v) == 0;
  };
  const auto real = [&](const std::string& clave, float& v) {
    return espacio.leerReal(clave, v) == 0 || cond.leerReal(clave, v) == 0;
  };
  std::string tipo;
  tipoCargaPunta = 0;
  if (texto("PEAK-LOAD-TYPE ", tipo)) {
    if (tipo == "UNCONDITIONED") tipoCargaPunta = 5;
    else if (tipo == "CONDITIONED-DELTA-TI") tipoCargaPunta = 1;
    else if (tipo == "CONDITIONED-TI") tipoCargaPunta = 2;
    else if (tipo == "CONDITIONED-TM") tipoCargaPunta = 3;
    else if (tipo == "CONDITIONED-TP") tipoCargaPunta = 4;
  }
  std::string horario;
  const float* valores = nullptr;
  if (texto("PEAK-LOAD-TEMP-SCH", horario) || texto("PEAK-LOAD-DELTA-T-SCH", horario))
    valores = contexto_->listaSchedules->dameValores(horario);
  if (valores) {
    std::copy_n(valores, N, temperaturaCargaPunta.begin());
    return;
  }
  float verano = 25.0f, invierno = 20.0f;
  real("PEAK-LOAD-TEMP-S", verano);
  real("PEAK-LOAD-TEMP-W", invierno);
  for (int t = 0; t < N; ++t)
    temperaturaCargaPunta[t] =
        sistemas && valorSerie(sistemas->estacion, t, 1.0f) == 0.0f ? verano : invierno;
}

} // namespace motor
