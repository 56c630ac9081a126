// The zone's outputs after the run: the breakdown of each hour's load by
// concept, the residual spread over the element fluxes, the zone file (or
// the in-memory records), the summary record and its hourly series.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/CondicionesSistemas.h"
#include "engine/climate/CorrienteAire.h"
#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/Memoria.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/building/BalanceZona.h"
#include "engine/envelope/Elemento.h"
#include "platform/Codificacion.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

float en(const std::vector<float>& s, int t) {
  return t >= 0 && t < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(t)] : 0.0f;
}
float areaDe(const Elemento& e) { return e.areas.empty() ? 0.0f : e.areas[0]; }
bool trombeAlInterior(const Elemento& e) {
  return e.esMuroTrombe && (e.tipoTrombe == 0 || e.tipoTrombe == 2);
}
// Heat the gap air of a Trombe wall brings into the zone at hour t, W.
float calorTrombe(const Elemento& e, int t, float T) {
  return (en(e.temperaturaSalida, t) - T) * e.caudalAire * 1017.0f * en(e.fraccionVentilacion, t);
}
constexpr float presion = 101325.0f;

// The outdoor air of hour t as pont_w_p leaves it at the outdoor
// temperature and humidity ratio given.  Every zone's outputs ask for the
// same hours' values, so each hour's state is made once and taken again
// while its inputs are the same bits (the state is a function of them).
const CorrienteAire& aireExterior(int t, float temperatura, float humedad) {
  struct Estado {
    std::uint32_t temperatura = 0, humedad = 0;
    bool hecho = false;
    CorrienteAire aire;
  };
  thread_local std::vector<Estado> estados;
  if (static_cast<std::size_t>(t) >= estados.size()) estados.resize(static_cast<std::size_t>(t) + 1);
  Estado& e = estados[static_cast<std::size_t>(t)];
  const std::uint32_t T = std::bit_cast<std::uint32_t>(temperatura), w = std::bit_cast<std::uint32_t>(humedad);
  if (!e.hecho || e.temperatura != T || e.humedad != w) {
    e.aire = CorrienteAire();
    e.aire.pont_w_p(temperatura, humedad, presion);
    e.temperatura = T;
    e.humedad = w;
    e.hecho = true;
  }
  return e.aire;
}

// Copies a text into a fixed zero-terminated field, cut to fit.
void copiarCampo(char* destino, std::size_t tamano, const std::string& texto) {
  const std::string bytes = plataforma::utf8ACp1252(texto);
  std::memset(destino, 0, tamano);
  std::memcpy(destino, bytes.data(), std::min(bytes.size(), tamano - 1));
}

} // namespace

void BalanceZona::latentesInternos(int t, float, float* ocupantes, float* equipos) const {
  *ocupantes = *equipos = 0.0f;
  if (!condiciones) return;
  const CondicionesOperacionales& co = *condiciones;
  const float f = ponderacion(t);
  if (co.gananciaSensiblePersona > 0.0f) {
    *ocupantes = co.gananciaLatentePersona / co.gananciaSensiblePersona *
                 en(co.ocupantesSensible, t) * area * f;
    if (co.ocupantesTotales && area > 0.0f) *ocupantes /= area;
  }
  if (co.fraccionSensibleEquipos > 0.0f) {
    *equipos = (1.0f - co.fraccionSensibleEquipos) / co.fraccionSensibleEquipos *
               en(co.equiposSensible, t) * area * f;
    if (co.equiposTotales && area > 0.0f) *equipos /= area;
  }
}

float BalanceZona::latenteAire(int t, float Tsala, float Tentrada, float V) const {
  if (!(V > 0.0f)) return 0.0f;
  EntornoZona* entorno = dameEntorno();
  const float* humedad = entorno ? entorno->humedadExterior() : nullptr;
  CorrienteAire exterior;
  exterior.pont_w_p(Tentrada, humedad ? humedad[t] : 0.0f, presion);
  exterior.ponm(V, "m3/s");
  CorrienteAire sala;
  const float hr = condiciones ? en(condiciones->humedad, t) : 0.5f;
  sala.pont_hr_p(Tsala, hr * 100.0f, presion);
  sala.ponm(exterior.dame("m"), "kg/s");
  return dameQLat(sala, exterior);
}

std::vector<BalanceZona::ElementoDesglose> BalanceZona::elementosDesglose() const {
  std::vector<ElementoDesglose> lista;
  lista.reserve(elementos.size());
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    Elemento& e = *elementos[i];
    int clase = i < claseElemento.size() ? claseElemento[i] : 0;
    if (clase != 4 && e.tipo == "window") clase = 4;
    lista.push_back({&e, areaDe(e), clase, clase == 0 && trombeAlInterior(e)});
  }
  return lista;
}

void BalanceZona::sumarElementos(int t0, int t1, const std::vector<ElementoDesglose>& lista, Desglose* c,
                                 float* trombe, bool ventanas, float* W, float* sumaArea) const {
  // Element by element over the hours: each hour's sums still take the
  // elements in their order, and each series is read straight through.
  for (const ElementoDesglose& d : lista) {
    const Elemento& e = *d.elemento;
    const float Ae = d.area;
    for (int t = t0; t < t1; ++t) {
      const std::size_t u = static_cast<std::size_t>(t - t0);
      Desglose& ct = c[u];
      const float principal = Ae * en(e.cargaA, t);
      if (d.clase >= 0 && d.clase <= 4) ct[static_cast<std::size_t>(d.clase)] += principal;
      const float calor = d.trombe ? calorTrombe(e, t, en(temperatura, t)) : 0.0f;
      if (d.trombe) trombe[u] += calor;
      const float puentes = Ae * en(e.cargaB, t);
      ct[9] += puentes;
      if (ventanas) {
        ct[5] += Ae * (en(e.cargaVentana1, t) + en(e.cargaVentana2, t));
        ct[10] += Ae * (en(e.gananciaVentana1, t) + en(e.gananciaVentana2, t));
      }
      if (W) {
        const float q = d.trombe ? principal + calor : principal;
        W[u] += std::fabs(q) + std::fabs(puentes);
        sumaArea[u] += Ae;
      }
    }
  }
}

template <class F>
void BalanceZona::entreZonas(int t, float T, F&& anadir) const {
  EntornoZona* entorno = dameEntorno();
  if (!filaCaudales || !entorno) return;
  const float* te = entorno->temperaturaExterior();
  const float rc = contexto_->global2->densidadAire(te ? te[t] : 0.0f);
  for (const auto& [k, serie] : filaCaudales->entreZonas) {
    if (entorno->multiplicada(k)) continue;
    const BalanceZona* otra = entorno->zona(k);
    if (otra) anadir((en(otra->temperatura, t) - T) * rc * serie[static_cast<std::size_t>(t)]);
  }
}

void BalanceZona::desglosarCargas(int t, Desglose& c) {
  desglosar(t, t + 1, elementosDesglose(), &c, nullptr, nullptr);
}

void BalanceZona::desglosar(int t0, int t1, const std::vector<ElementoDesglose>& lista, Desglose* c, float* W,
                            float* sumaArea) {
  const std::size_t n = static_cast<std::size_t>(std::max(t1 - t0, 0));
  std::fill(c, c + n, Desglose{});
  std::vector<float> trombe(n, 0.0f);
  sumarElementos(t0, t1, lista, c, trombe.data(), true, W, sumaArea);
  const float A = area;
  EntornoZona* entorno = dameEntorno();
  const float* te = entorno ? entorno->temperaturaExterior() : nullptr;
  for (int t = t0; t < t1; ++t) {
    const std::size_t u = static_cast<std::size_t>(t - t0);
    Desglose& ct = c[u];
    const float T = en(temperatura, t);
    const float Tout = te ? te[t] : 0.0f;
    ct[0] += trombe[u];
    entreZonas(t, T, [&ct](float q) { ct[1] += q; });
    if (A > 0.0f)
      for (int k : {0, 1, 2, 3, 4, 5, 9, 10}) ct[static_cast<std::size_t>(k)] /= A;

    ct[6] = gananciasInternas.empty()
                ? en(gananciaOcupantes, t) + en(gananciaEquipos, t) + en(gananciaIluminacion, t)
                : en(gananciasInternas, t);

    float V0 = filaCaudales ? filaCaudales->dame(0, t) : 0.0f;
    if (ventilaTrombe(t))
      for (const Elemento* e : elementos)
        if (e->esMuroTrombe && e->tipoTrombe == 2) V0 = std::max(V0 - e->caudalAire / 1.2f, 0.0f);
    const float Ts = dameTemperaturaImpulsion(t, Tout, T, V0);
    if (A > 0.0f) ct[7] = (Ts - T) * contexto_->global2->densidadAire(Ts) * V0 / A;

    if (t > 0 && condiciones)
      ct[8] = (en(temperatura, t - 1) - T) * condiciones->pesoMobiliario * contexto_->defectos->furnCp /
              contexto_->defectos->deltat;

    if (condiciones) {
      const CondicionesOperacionales& co = *condiciones;
      const bool escalar = potenciaIluminacion > 0.0f && co.potenciaIluminacion > 0.0f;
      const float L = en(co.iluminacion, t) * (escalar ? potenciaIluminacion / co.potenciaIluminacion : 1.0f);
      ct[11] = en(co.ocupantesSensible, t) + en(co.equiposSensible, t) + L;
    }
    ct[12] = dameFraccionRenovacion(t);
  }
}

void BalanceZona::redesglosar(int t0, int t1, const std::vector<ElementoDesglose>& lista, Desglose* c) {
  constexpr std::array<std::size_t, 6> cambian{0, 1, 2, 3, 4, 9};
  const std::size_t n = static_cast<std::size_t>(std::max(t1 - t0, 0));
  for (std::size_t u = 0; u < n; ++u)
    for (std::size_t k : cambian) c[u][k] = 0.0f;
  std::vector<float> trombe(n, 0.0f);
  sumarElementos(t0, t1, lista, c, trombe.data(), false, nullptr, nullptr);
  for (int t = t0; t < t1; ++t) {
    const std::size_t u = static_cast<std::size_t>(t - t0);
    Desglose& ct = c[u];
    ct[0] += trombe[u];
    entreZonas(t, en(temperatura, t), [&ct](float q) { ct[1] += q; });
    if (area > 0.0f)
      for (std::size_t k : cambian) ct[k] /= area;
  }
}

void BalanceZona::repartirResiduo(int t0, int t1, const std::vector<ElementoDesglose>& lista, const Desglose* c,
                                  float* W, const float* sumaArea) {
  const std::size_t n = static_cast<std::size_t>(std::max(t1 - t0, 0));
  std::vector<float> R(n, 0.0f);
  for (int t = t0; t < t1; ++t) {
    const std::size_t u = static_cast<std::size_t>(t - t0);
    float S = 0.0f;
    for (int k = 0; k <= 9; ++k) S += c[u][static_cast<std::size_t>(k)];
    if (esPunta()) S += c[u][7] * c[u][12] - c[u][7];
    R[u] = en(extraccion, t) - S * area;
    entreZonas(t, en(temperatura, t), [&W, u](float q) { W[u] += std::fabs(q); });
  }
  // Each element's load of an hour changes by that hour's residual alone.
  for (const ElementoDesglose& d : lista) {
    Elemento* e = d.elemento;
    const float Ae = d.area;
    if (Ae == 0.0f) continue;
    for (int t = t0; t < t1; ++t) {
      const std::size_t u = static_cast<std::size_t>(t - t0);
      if (static_cast<int>(e->cargaA.size()) <= t) e->cargaA.resize(static_cast<std::size_t>(t + 1), 0.0f);
      float& principal = e->cargaA[static_cast<std::size_t>(t)];
      if (W[u] != 0.0f) {
        const float b = Ae * en(e->cargaB, t);
        principal += (std::fabs(Ae * principal) / W[u]) * R[u] / Ae;
        if (static_cast<int>(e->cargaB.size()) > t)
          e->cargaB[static_cast<std::size_t>(t)] += std::fabs(b) * R[u] / W[u] / Ae;
      } else if (sumaArea[u] != 0.0f) {
        principal += (Ae / sumaArea[u]) * R[u] / Ae;
      }
    }
  }
}

void BalanceZona::cerrarBalance(int t, Desglose& c) {
  const std::vector<ElementoDesglose> lista = elementosDesglose();
  float W = 0.0f, sumaArea = 0.0f, trombe = 0.0f;
  Desglose descarte{};
  sumarElementos(t, t + 1, lista, &descarte, &trombe, false, &W, &sumaArea);
  repartirResiduo(t, t + 1, lista, &c, &W, &sumaArea);
  desglosar(t, t + 1, lista, &c, nullptr, nullptr);
}

ResumenSalidas::ResumenSalidas()
    : calefaccionDisponible(ResumenZona::horas, 0),
      refrigeracionDisponible(ResumenZona::horas, 0),
      cargaSensible(ResumenZona::horas, 0.0f),
      cargaLatenteInterna(ResumenZona::horas, 0.0f),
      caudalMasicoExterior(ResumenZona::horas, 0.0f) {}

void BalanceZona::prepararResumen() {
  if (!resumen) resumen = std::make_unique<ResumenSalidas>();
  CabeceraResumen& r = resumen->cabecera;
  copiarCampo(r.nombre, sizeof r.nombre, nombre);
  r.area = area;
  r.volumen = (altura - contexto_->defectos->alturaForjado) * area;
  EntornoZona* entorno = dameEntorno();
  const int propia = -1 - codigo;
  r.multiplicador = static_cast<std::int32_t>(entorno ? entorno->multiplicador(propia) : 1.0f);
  r.w0 = w.valor(0);
  r.w1 = w.valor(1);
  for (int k = 0; k < 24; ++k) r.g[k] = g.valor(k);

  const float hExt = contexto_->defectos->hcext + contexto_->defectos->hrext;
  const float hInt = contexto_->defectos->hcint + contexto_->defectos->hrint;
  r.uaExterior = 0.0f;
  std::vector<float> vecinos(static_cast<std::size_t>(entorno ? entorno->numeroZonas() : 0), 0.0f);
  for (Elemento* e : elementos) {
    bool exterior = false;
    for (int i = 0; i < e->numConexiones && i < static_cast<int>(e->codigos.size()); ++i)
      exterior = exterior || e->codigos[static_cast<std::size_t>(i)] >= 0;
    if (exterior) {
      float ua = 0.0f;
      e->dameTransmitanciaArea(&ua, hExt, hInt);
      r.uaExterior += ua;
    } else if (e->numConexiones >= 2 && e->codigos[0] != e->codigos[1]) {
      const int otra = -1 - (e->codigos[0] == codigo ? e->codigos[1] : e->codigos[0]);
      if (otra < 0 || otra >= static_cast<int>(vecinos.size())) continue;
      float ua = 0.0f;
      e->dameTransmitanciaArea(&ua, hInt, hInt);
      vecinos[static_cast<std::size_t>(otra)] += ua;
    }
  }
  std::fill(std::begin(r.uaVecinos), std::end(r.uaVecinos), 0.0f);
  std::memset(r.nombresVecinos, 0, sizeof r.nombresVecinos);
  int n = 0;
  for (std::size_t k = 0; k < vecinos.size() && n < ResumenZona::maxVecinos; ++k) {
    if (!(vecinos[k] > 0.0f)) continue;
    r.uaVecinos[n] = vecinos[k];
    const BalanceZona* z = entorno->zona(static_cast<int>(k));
    copiarCampo(r.nombresVecinos[n], sizeof r.nombresVecinos[n], z ? z->nombre : std::string());
    ++n;
  }
  r.numeroVecinos = n > 0 ? n - 1 : 0;
}

void BalanceZona::escribirSalidas() {
  const int N = numeroHoras();
  const bool vatro = esVatro();
  EntornoZona* entorno = dameEntorno();
  std::string ruta, texto;
  if (!vatro) {
    ruta = entorno ? entorno->ficheroTemporal(plataforma::formatoC("E%03d.txt", -codigo))
                   : plataforma::formatoC("E%03d.txt", -codigo);
    texto = plataforma::formatoC("%s Area: %f m2", nombre.c_str(), area);
    if (!(plataforma::escribirTexto(ruta, texto))) parar(3, "No se puede crear el fichero " + ruta);
  }
  // The hours are over: their working series go before the outputs'
  // records are made, their pages back to the system as such releases add
  // up.
  std::size_t soltados = 0;
  for (std::vector<float>* serie : {&cargaBase, &desviacion, &cargaMasAporte}) soltados += soltarSerie(*serie);
  for (Elemento* e : elementos) soltados += e->soltarSeriesHoras();
  devolverMemoriaLibre(soltados);
  if (vatro) registrosHora.assign(static_cast<std::size_t>(N), RegistroHora{});
  horaComponentesNoFinitos = -1;
  prepararResumen();
  ResumenSalidas& r = *resumen;
  r.horas = std::clamp(N, 0, ResumenZona::horas);
  const float* te = entorno ? entorno->temperaturaExterior() : nullptr;
  const float* humedad = entorno ? entorno->humedadExterior() : nullptr;
  // The breakdown of every hour with the sums the residual is spread by, the
  // residual spread over the elements' loads, and the breakdown again.
  const std::vector<ElementoDesglose> lista = elementosDesglose();
  // desglosar clears every hour's breakdown before it adds to it.
  const std::size_t horas = static_cast<std::size_t>(std::max(N, 0));
  const auto desgloses = std::make_unique_for_overwrite<Desglose[]>(horas);
  std::vector<float> W(horas, 0.0f), sumaArea(horas, 0.0f);
  desglosar(0, N, lista, desgloses.get(), W.data(), sumaArea.data());
  repartirResiduo(0, N, lista, desgloses.get(), W.data(), sumaArea.data());
  redesglosar(0, N, lista, desgloses.get());
  for (int t = 0; t < N; ++t) {
    const Desglose& c = desgloses[static_cast<std::size_t>(t)];
    const float T = en(temperatura, t);
    const float Tout = te ? te[t] : 0.0f;
    const float V0 = filaCaudales ? filaCaudales->dame(0, t) : 0.0f;
    const float Vresto = (1.0f - c[12]) * V0;
    const float Ts = dameTemperaturaImpulsion(t, Tout, T, Vresto);
    const float rcTs = contexto_->global2->densidadAire(Ts);
    float lo = 0.0f, le = 0.0f;
    latentesInternos(t, T, &lo, &le);
    if (esPunta() && entorno) {
      const std::array<float, 17> d{area * c[0], area * c[1], area * c[2], area * c[3],
                                    area * c[4], area * c[5], area * c[9],
                                    area * en(gananciaOcupantes, t), lo,
                                    area * en(gananciaIluminacion, t),
                                    area * en(gananciaEquipos, t), le, area * c[7] * c[12],
                                    latenteAire(t, T, Tout, c[12] * V0),
                                    area * c[7] * (1.0f - c[12]), latenteAire(t, T, Ts, Vresto),
                                    0.0f};
      entorno->registrarDesglosePunta(true, t, -1 - codigo, d.data());
    }
    const int ventilador = static_cast<int>(sistemas ? en(sistemas->ventilador, t) : 0.0f);
    const int ctl = t < static_cast<int>(controlada.size()) ? controlada[static_cast<std::size_t>(t)] : 0;
    const float porArea = area > 0.0f ? V0 / area : 0.0f;
    if (vatro) {
      if (t < static_cast<int>(registrosHora.size())) {
        RegistroHora& h = registrosHora[static_cast<std::size_t>(t)];
        h.controlada = ctl;
        for (int k = 0; k < 10; ++k) h.valores[k] = c[static_cast<std::size_t>(k)];
        if (horaComponentesNoFinitos < 0) {
          bool finitos = std::isfinite(rcTs) && std::isfinite(porArea) && std::isfinite(c[12]);
          for (int k = 0; k < 10; ++k) finitos = finitos && std::isfinite(c[static_cast<std::size_t>(k)]);
          if (!finitos) horaComponentesNoFinitos = t;
        }
      }
    } else {
      texto += plataforma::formatoC("\n%d %d %d %f %f %f %f %f %f %f %f %f %f %f %f %f", t,
                                    ventilador, ctl, c[0], c[1], c[2], c[3], c[4], c[5], c[6],
                                    c[7], c[8], c[9], rcTs, porArea, c[12]);
    }
    if (t >= ResumenZona::horas) continue;
    r.calefaccionDisponible[t] = sistemas && en(sistemas->potenciaCalefaccion, t) != 0.0f;
    r.refrigeracionDisponible[t] = sistemas && en(sistemas->potenciaRefrigeracion, t) != 0.0f;
    float sensible = 0.0f;
    for (int k = 0; k <= 9; ++k) sensible += c[static_cast<std::size_t>(k)];
    r.cargaSensible[t] = area * sensible;
    r.cargaLatenteInterna[t] = lo + le;
    float masa = 0.0f;
    if (V0 > 0.0f) {
      CorrienteAire aire = aireExterior(t, Tout, humedad ? humedad[t] : 0.0f);
      aire.ponm(V0, "m3/s");
      masa = aire.dame("m");
    }
    r.caudalMasicoExterior[t] = masa;
  }
  if (!vatro)
    if (!(plataforma::escribirTexto(ruta, texto))) parar(3, "No se puede crear el fichero " + ruta);
  soltarSeriesSalidas();
}

void BalanceZona::componerResumen(ResumenZona& r) const {
  std::memset(&r, 0, sizeof r);
  if (!resumen) return;
  const ResumenSalidas& s = *resumen;
  r.cabecera = s.cabecera;
  const auto copiar = [](auto* destino, const auto& serie) {
    std::copy_n(serie.begin(), std::min<std::size_t>(serie.size(), ResumenZona::horas), destino);
  };
  copiar(r.calefaccionDisponible, s.calefaccionDisponible);
  copiar(r.refrigeracionDisponible, s.refrigeracionDisponible);
  copiar(r.cargaSensible, s.cargaSensible);
  copiar(r.cargaLatenteInterna, s.cargaLatenteInterna);
  copiar(r.caudalMasicoExterior, s.caudalMasicoExterior);
  for (int t = 0; t < s.horas; ++t) {
    r.temperaturaAire[t] = en(temperatura, t);
    r.consignaRefrigeracion[t] = sistemas ? en(sistemas->consignaRefrigeracion, t) : 0.0f;
    r.consignaCalefaccion[t] = sistemas ? en(sistemas->consignaCalefaccion, t) : 0.0f;
  }
}

void BalanceZona::soltarSeriesSalidas() {
  salidasEscritas = true;
  std::size_t soltados = soltarSerie(controlada);
  for (std::vector<float>* serie :
       {&extraccion, &gananciaOcupantes, &gananciaEquipos, &gananciaIluminacion, &gananciasInternas})
    soltados += soltarSerie(*serie);
  // The bridges' load and the windows' solar gains are read by the outputs of
  // the zones the element faces only; the post-processing reads the others.
  EntornoZona* entorno = dameEntorno();
  for (Elemento* e : elementos) {
    bool pendiente = false;
    for (const int c : e->codigos) {
      const int k = -1 - c;
      if (k < 0 || k == -1 - codigo) continue;
      const BalanceZona* otra = entorno ? entorno->zona(k) : nullptr;
      pendiente = pendiente || (otra && !otra->salidasEscritas) || !entorno;
    }
    if (pendiente) continue;
    soltados += soltarSerie(e->cargaB) + soltarSerie(e->gananciaVentana1) + soltarSerie(e->gananciaVentana2);
  }
  devolverMemoriaLibre(soltados);
}

} // namespace motor
