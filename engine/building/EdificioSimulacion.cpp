// The building's hour loop: run dispatch, preparation of the zones, the
// building's infiltration rate, the warm-up replays of the first day and the
// under-relaxed solution of every hour.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>
#include <vector>

#include "engine/building/Edificio.h"
#include "engine/building/EntornoEdificio.h"
#include "engine/input/CondicionesOperacionales.h"
#include "engine/solar/Excitacion.h"
#include "engine/input/Global2.h"
#include "engine/base/Progreso.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/building/BalanceZona.h"
#include "engine/envelope/Elemento.h"
#include "engine/envelope/SeriesAparcadas.h"
#include "engine/envelope/SolucionesGuardadas.h"
#include "engine/base/Memoria.h"

namespace motor {

namespace {

// The progress of the loop in steps, shown as 0-100 on the bar.
class Pasos {
 public:
  Pasos(Progreso* barra, int maximo) : barra_(barra), maximo_(maximo > 0 ? maximo : 1) {}
  void paso() {
    if (!barra_) return;
    ++posicion_;
    mostrar(posicion_ * 100 / maximo_);
  }
  // Part f (0 to 1) of the step after the last one done: a zone of many
  // elements moves the bar while its loads are made.
  void parte(float f) {
    if (!barra_) return;
    const int p = static_cast<int>((static_cast<float>(posicion_) + std::clamp(f, 0.0f, 1.0f)) * 100.0f /
                                   static_cast<float>(maximo_));
    if (p > mostrada_) mostrar(p);
  }

 private:
  void mostrar(int p) {
    mostrada_ = p;
    barra_->ponPosicion(p);
    barra_->procesarEventos();
  }
  Progreso* barra_;
  int maximo_;
  int posicion_ = 0;
  int mostrada_ = 0;
};

// The base temperature of the zone's space conditions at hour h (22 C
// without conditions).
float temperaturaBase(const BalanceZona& z, int h) {
  if (!z.condiciones) return 22.0f;
  const auto& serie = z.condiciones->temperatura;
  return h >= 0 && h < static_cast<int>(serie.size()) ? serie[static_cast<std::size_t>(h)] : 22.0f;
}

float signo(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

} // namespace

float Edificio::coeficienteTipoEdificio(const std::string& tipo) {
  if (tipo == "Bloque") return 0.24f;
  if (tipo == "Terciario") return 0.1f;
  return 0.3f;
}

float Edificio::caudalEnvolvente(float p, float Cv, float Av, float Ch, float Ah, float c, float V, float Cvent,
                                 float& E) {
  const float D1 = 2.4f - p, D2 = -4.8f - p, D3 = -5.76f - p;
  const float s1 = signo(D1), s2 = signo(D2), s3 = signo(D3);
  const float a1 = std::pow(std::fabs(D1), 0.67f), a2 = std::pow(std::fabs(D2), 0.67f);
  const float q[7] = {Cv * Av * a1 * s1 * 0.5f,
                      Cv * Av * a2 * s2 * 0.5f,
                      Ch * Ah * std::pow(std::fabs(D3), 0.67f) * s3 * 0.5f,
                      c * V * a1 * s1 * 0.5f,
                      c * V * a2 * s2 * 0.5f,
                      Cvent * std::sqrt(std::fabs(D1)) * s1 * 0.5f,
                      Cvent * std::sqrt(std::fabs(D2)) * s2 * 0.5f};
  float total = 0.0f;
  E = 0.0f;
  for (float v : q) {
    total += v;
    if (v > 0.0f) E += v;
  }
  return total;
}

float Edificio::calcularInfiltracion(std::vector<FilaCaudales>& tablas) {
  const float deltaP = contexto_->defectos ? contexto_->defectos->deltapEnsayoPermeabilidad : 100.0f;
  const float forjado = contexto_->defectos ? contexto_->defectos->alturaForjado : 0.2f;
  const float divisor = std::pow(deltaP, 0.67f);
  float Av = 0.0f, Ah = 0.0f, Sv = 0.0f, Sh = 0.0f, V = 0.0f, Q = 0.0f;
  for (int i = 0; i < numeroEspacios; ++i) {
    BalanceZona* z = zona(i);
    if (!z || multiplicada(i) || !z->habitable) continue;
    z->prepararGeometria();
    for (std::size_t j = 0; j < z->elementos.size(); ++j) {
      if (j >= z->claseElemento.size() || z->claseElemento[j] != 4) continue;
      const float k = z->elementos[j]->dameCoeficienteInfiltracion() / divisor;
      const float A = j < z->areaElemento.size() ? z->areaElemento[j] : 0.0f;
      const float tilt = j < z->inclinacionElemento.size() ? z->inclinacionElemento[j] : 90.0f;
      if (tilt <= 60.0f || tilt >= 150.0f) {
        Ah += A;
        Sh += A * k;
      } else {
        Av += A;
        Sv += A * k;
      }
    }
    V += (z->altura - forjado) * z->area;
    if (static_cast<std::size_t>(i) < tablas.size() && tablas[static_cast<std::size_t>(i)].horas() > 0)
      Q += tablas[static_cast<std::size_t>(i)].dame(0, 0);
  }
  Q *= 3600.0f;
  if (V <= 0.0f) return 0.0f;

  const float A = Av + Ah;
  const float Cm = A > 0.0f ? (Sv + Sh) / A : 0.0f;
  const float Cv = Av > 0.0f ? Sv / Av : 0.0f;
  const float Ch = Ah > 0.0f ? Sh / Ah : 0.0f;
  const float c = coeficienteTipoEdificio(tipoEdificio);
  const float P0 = std::pow(Q / (c * V + 2.2854f * A), 1.4925373134328357f);
  const float qw = Cm * A * std::pow(P0, 0.67f) * 0.5f;
  const float qe = c * V * std::pow(P0, 0.67f) * 0.5f;
  const float Cvent = P0 > 0.0f ? (0.5f * Q - qw - qe) / (0.5f * std::sqrt(P0)) : 0.0f;

  float E = 0.0f;
  float bajo = -100.0f, alto = 100.0f;
  const float gBajo = caudalEnvolvente(bajo, Cv, Av, Ch, Ah, c, V, Cvent, E) - Q;
  float previo = caudalEnvolvente(alto, Cv, Av, Ch, Ah, c, V, Cvent, E);
  for (int i = 0; i < 100; ++i) {
    const float medio = (bajo + alto) * 0.5f;
    const float v = caudalEnvolvente(medio, Cv, Av, Ch, Ah, c, V, Cvent, E);
    if (v != 0.0f && std::fabs((v - previo) / v) < 1e-10f) break;
    previo = v;
    if (gBajo * (v - Q) < 0.0f) alto = medio;
    else bajo = medio;
  }
  return ((Q + E) * 0.5f) / V;
}

void Edificio::calcular(Progreso& barra, const std::string& rutaDefectos) {
  // A building without a conditioned space has no demand to give, whatever
  // the method: every space of the direct method has its zone's system.
  int acondicionadas = 0;
  for (int i = 0; i < numeroEspacios; ++i) {
    if (multiplicada(i)) continue;
    const auto I = static_cast<std::size_t>(i);
    if (metodoCalculo == "DIRECTO" ? I < zonasDirectas.size() && zonasDirectas[I] : zona(i) && zona(i)->acondicionado)
      ++acondicionadas;
  }
  if (!(acondicionadas > 0)) parar(3, "No existen espacios acondicionados en el edificio");
  if (metodoCalculo == "DIRECTO") {
    calcularMetodoDirecto(&barra);
    return;
  }
  simular(&barra);
}

void Edificio::simular(Progreso* barra) {
  const int n = numeroEspacios;
  const int N = contexto_->global2->numeroHoras;
  const bool vatro = programa == "VATRO";
  const bool punta = programa == "PUNTA";
  Pasos pasos(barra, vatro ? n + 4 : 2 * n + 4);

  cargasZona.assign(static_cast<std::size_t>(n), {});
  desviacionesTemperatura.assign(static_cast<std::size_t>(n), 0.0f);
  if (caudales.size() < static_cast<std::size_t>(n)) caudales.resize(static_cast<std::size_t>(n));

  auto simulada = [&](int i) { return zona(i) != nullptr && !multiplicada(i); };

  // The elements read their outdoor surfaces from the excitation and their
  // zones from here; without an excitation the zones still reach the building.
  if (contexto_->excitacion) {
    entorno = std::make_unique<EntornoEdificio>(*contexto_, *contexto_->excitacion, *this);
    entorno->instalar();
  } else {
    contexto_->entornoZona = this;
  }
  for (int i = 0; i < n; ++i)
    if (simulada(i)) zona(i)->preparar();
  for (int i = 0; i < n; ++i)
    if (simulada(i)) zona(i)->leerCaudales(caudales[static_cast<std::size_t>(i)]);

  const float renovaciones = calcularInfiltracion(caudales);
  // Once a zone's loads are made its elements' series and its internal gains
  // (which only the outputs read) wait out the hours stored once each (an
  // element of a later zone takes its series back for that zone's loads); a
  // peak-load run's hours break the loads down as they go, and keep them.
  SeriesAparcadas aparcadas;
  for (int i = 0; i < n; ++i) {
    if (simulada(i)) {
      BalanceZona& z = *zona(i);
      for (Elemento* e : z.elementos) aparcadas.devolver(*e);
      z.ponInfiltracion(renovaciones);
      z.calcularCaudalesAnuales(N, caudales[static_cast<std::size_t>(i)]);
      z.calcularCargas([&pasos](float f) { pasos.parte(f); });
      // (Their room stays with the heap, where the next zone's series take it.)
      if (!punta) {
        for (Elemento* e : z.elementos) aparcadas.aparcar(*e);
        aparcadas.aparcar(z.gananciasInternas);
      }
    }
    pasos.paso();
  }
  // The zones' loads held most computations alike: their results go before
  // the hours (the passes after the hours keep a few again, within the
  // store's limits, until the run ends).
  if (contexto_->solucionesGuardadas) devolverMemoriaLibre(contexto_->solucionesGuardadas->soltar());
  if (punta)
    for (int i = 0; i < n; ++i)
      if (simulada(i)) zona(i)->prepararCargaPunta();

  const int K = (n < 2 && !punta) ? 1 : 10;
  int W = 5;
  // Replays of the first day that take its end as the past whole, before the
  // five blended ones: a heavy zone's slowest response lasts weeks, and five
  // days would leave its first weeks on the histories' start (the zone at
  // its reference temperature), so that they would move with it.
  int asentar = 200;
  float cambioAnterior = 1e30f;
  std::vector<float>& d = desviacionesTemperatura;
  std::vector<char> resuelta(static_cast<std::size_t>(n), 0);
  // The zones the hours solve, by position, and in the order they are
  // solved: the uninhabitable ones first.
  std::vector<std::pair<int, BalanceZona*>> simuladas, orden;
  for (int i = 0; i < n; ++i)
    if (simulada(i)) simuladas.emplace_back(i, zona(i));
  for (bool habitables : {false, true})
    for (const auto& [i, z] : simuladas)
      if (z->habitable == habitables) orden.emplace_back(i, z);
  // Each zone's outdoor air of every hour was taken above; only a zone with
  // ventilated elements, whose first pass takes their air off its hour's
  // outdoor air, takes it again at every pass.
  std::vector<char> ventilada(static_cast<std::size_t>(n), 0);
  for (const auto& [i, z] : simuladas) ventilada[static_cast<std::size_t>(i)] = z->tieneVentilados() ? 1 : 0;
  // What an hour's first pass leaves for a zone's later passes (own factors
  // with partitions), where the zone keeps it: they run from it, giving what
  // resolverHora gives (null: none of this hour).
  std::vector<const BalanceZona::PasadaHora*> pasadas(static_cast<std::size_t>(n), nullptr);
  BalanceZona::PasadasJuntas pasadasJuntas;
  std::vector<std::size_t> enSimuladas, enOrden;
  for (const auto& [i, z] : simuladas) enSimuladas.push_back(static_cast<std::size_t>(i));
  for (const auto& [i, z] : orden) enOrden.push_back(static_cast<std::size_t>(i));
  // An hour's passes touch some 2.5 kB of a zone's own (its record, past
  // terms, series and coefficients): from a few hundred zones on they no
  // longer stay in a core's cache from one pass of a zone to the next, and
  // the lanes' last pass leaves its values for the zone's next first pass
  // to write (measured: slower at 200 rooms, faster at 500 and 1,000).
  pasadasJuntas.retener(orden.size() >= 256);
  // What every zone's hour reads alike, taken once an hour when a zone of
  // its own weighting factors reads it (the others ask for themselves); the
  // zones let go of it with the hours.
  BalanceZona::HoraComun comun;
  bool conComun = false;
  for (const auto& [i, z] : simuladas)
    if (z->pesoForjado == 0.0f) {
      z->ponHoraComun(&comun);
      conComun = true;
    }
  struct SoltarComun {
    const std::vector<std::pair<int, BalanceZona*>>& zonas;
    ~SoltarComun() {
      for (const auto& [i, z] : zonas) z->ponHoraComun(nullptr);
    }
  } soltarComun{simuladas};
  // Whether the lanes hold the last pass's values of the hour before.
  bool retenidas = false;
  for (int h = 0; h < N; ++h) {
    if (barra && (h == N / 3 || h == 2 * N / 3)) pasos.paso();
    // Warm-up: hours 0 to 24 are run again while the zones' histories settle
    // (until they move by less than 1e-4 K, or no less than at the replay
    // before), then five times more with the histories blended down at each
    // replay.
    if (N >= 24 && h == 25 && W > 0) {
      pasadasJuntas.escribirTodas();
      retenidas = false;
      const float f = asentar > 0 ? 1.0f : 0.2f * static_cast<float>(W + 1);
      float cambio = 0.0f;
      for (int i = 0; i < n; ++i)
        if (simulada(i)) cambio = std::max(cambio, zona(i)->mezclarHistoria(f));
      if (asentar > 0) {
        asentar = cambio > 1e-4f && cambio < cambioAnterior ? asentar - 1 : 0;
        cambioAnterior = cambio;
      } else {
        --W;
      }
      h = 0;
    }
    // Whether the run is a peak-load one, asked once an hour for all zones.
    const bool puntaHora = contexto_->global2->esProgramaPunta();
    if (conComun) comun = BalanceZona::horaComun(*contexto_, h);
    for (int k = 0; k < K; ++k) {
      const float a = static_cast<float>(k + 1) / static_cast<float>(K);
      const bool primera = k == 0;
      for (const auto& [i, z] : simuladas) {
        const BalanceZona::PasadaHora* p = pasadas[static_cast<std::size_t>(i)];
        const bool tomada = !primera && p;
        const float Tr = tomada ? *p->temperatura : z->dameTemperaturaReferencia(h, puntaHora);
        const float Tb = tomada ? p->base : temperaturaBase(*z, h);
        d[static_cast<std::size_t>(i)] = (1.0f - a) * d[static_cast<std::size_t>(i)] + a * (Tr - Tb);
      }
      // A zone whose pass gave what another pass would give again is left
      // as it stands for the hour's remaining passes; its deviation above
      // still blends for the zones that read it.  The outdoor air of an
      // hour is the same at every pass, but for the ventilated elements'
      // share that the first pass takes off.
      // When every zone is so, no zone reads the deviations (one that reads
      // them never is), and the hour is done.
      if (primera) std::fill(resuelta.begin(), resuelta.end(), char(0));
      std::size_t resueltas = 0, tomadas = 0;
      // At the first pass the next zone's data are asked for while one is
      // solved (they are out of the caches since the last hour).
      const auto anticipar = [&](std::size_t j) {
        if (primera && j < orden.size())
          orden[j].second->anticiparPrimeraPasada(h, caudales[static_cast<std::size_t>(orden[j].first)]);
      };
      anticipar(0);
      for (std::size_t j = 0; j < orden.size(); ++j) {
        const auto& [i, z] = orden[j];
        anticipar(j + 1);
        if (resuelta[static_cast<std::size_t>(i)]) {
          ++resueltas;
          continue;
        }
        const BalanceZona::PasadaHora*& p = pasadas[static_cast<std::size_t>(i)];
        // The lanes' last pass of the hour before left the zone's values
        // there, which this pass reads among its past terms.
        if (primera && retenidas) pasadasJuntas.escribir(static_cast<std::size_t>(i));
        if (!primera && p) {  // never repeatable
          BalanceZona::resolverPasada(*p, d.data());
          continue;
        }
        FilaCaudales& fila = caudales[static_cast<std::size_t>(i)];
        const int reinicios = z->dameReinicios();
        float fraccion = 0.0f;
        if (ventilada[static_cast<std::size_t>(i)]) z->calcularCaudales(h, fila, &fraccion);
        z->resolverHora(primera, h, n, fila, d.data(), primera);
        resuelta[static_cast<std::size_t>(i)] = z->horaRepetible(reinicios, fila) ? 1 : 0;
        if (primera) {
          // A zone with its record is never repeatable, and its pass waits
          // for the recursion and control below.
          BalanceZona::PasadaHora* q = z->pasadaHora(h);
          p = q;
          if (q) {
            q->base = temperaturaBase(*z, h);
            ++tomadas;
          }
        }
        resueltas += static_cast<std::size_t>(resuelta[static_cast<std::size_t>(i)]);
      }
      if (primera) retenidas = false;
      // The zones whose first pass took its record left it the recursion
      // and control, which read no other zone's values of the hour: in
      // lanes when every zone took its record and later passes follow
      // (whose last writes the hour's values).
      bool juntas = false;
      if (primera && tomadas > 0) {
        juntas = tomadas == orden.size() && K > 1 && pasadasJuntas.tomar(pasadas, enOrden, d.data());
        if (juntas)
          pasadasJuntas.pasada(false);
        else
          for (const std::size_t i : enOrden)
            if (pasadas[i]) BalanceZona::resolverPasada(*pasadas[i], d.data());
      }
      if (resueltas == orden.size()) break;
      // Every zone's later passes run from what its first pass took (none
      // is repeatable): the same blend and passes as above, by themselves.
      // Only the last pass's values stand; the others give the blend its
      // air temperatures.  In lanes the deviations are held there, and
      // back in d at the hour's end.
      if (tomadas == orden.size()) {
        for (int k2 = k + 1; k2 < K; ++k2) {
          const float a2 = static_cast<float>(k2 + 1) / static_cast<float>(K);
          if (juntas) {
            pasadasJuntas.mezclar(a2);
            pasadasJuntas.pasada(k2 + 1 == K);
            retenidas = k2 + 1 == K;
            continue;
          }
          for (const std::size_t i : enSimuladas) {
            const BalanceZona::PasadaHora& p = *pasadas[i];
            d[i] = (1.0f - a2) * d[i] + a2 * (*p.temperatura - p.base);
          }
          if (k2 + 1 < K)
            for (const std::size_t i : enOrden) BalanceZona::temperaturaPasada(*pasadas[i], d.data());
          else
            for (const std::size_t i : enOrden) BalanceZona::resolverPasada(*pasadas[i], d.data());
        }
        if (juntas) pasadasJuntas.devolver(d.data());
        break;
      }
    }
  }
  pasadasJuntas.escribirTodas();

  if (!vatro) {
    for (bool habitables : {false, true})
      for (int i = 0; i < n; ++i) {
        if (!simulada(i) || zona(i)->habitable != habitables) continue;
        BalanceZona& z = *zona(i);
        // The loads are made again at the zone's actual temperatures.
        for (Elemento* e : z.elementos) aparcadas.devolver(*e);
        aparcadas.devolver(z.gananciasInternas);
        z.cerrarResultados();
        std::vector<float>& resultado = cargasZona[static_cast<std::size_t>(i)];
        resultado.assign(static_cast<std::size_t>(N), 0.0f);
        z.dameDemandaMultiplicada(multiplicador(i), resultado.data());
        pasos.paso();
      }
  }
  pasos.paso();
  // Each zone's records go to their reader once they are final (see
  // LectorRegistros), which is mostly as soon as the zone's outputs are
  // written: a zone waits only for the later zones its elements face.  Their
  // room stays with the heap, where the next zone's records take it.
  // An element whose every zone's records were read has nothing left to
  // read its series.
  std::vector<int> pendientes;
  std::vector<char> leidas(static_cast<std::size_t>(n), 0);
  const auto todasLeidas = [&](const Elemento& e) {
    return std::all_of(e.codigos.begin(), e.codigos.end(), [&](int c) {
      const int k = -1 - c;
      return k < 0 || k >= n || leidas[static_cast<std::size_t>(k)] || !zona(k);
    });
  };
  for (int i = 0; i < n; ++i) {
    if (!simulada(i)) continue;
    for (Elemento* e : zona(i)->elementos) aparcadas.devolver(*e);
    aparcadas.devolver(zona(i)->gananciasInternas);
    zona(i)->escribirSalidas();
    if (!lectorRegistros_) continue;
    pendientes.push_back(i);
    std::erase_if(pendientes, [&](int j) {
      BalanceZona& z = *zona(j);
      if (z.salidasPendientes()) return false;
      if (!lectorRegistros_->tomarRegistros(j)) return true;
      soltarSerie(z.registrosHora);
      leidas[static_cast<std::size_t>(j)] = 1;
      for (Elemento* e : z.elementos)
        if (todasLeidas(*e)) e->soltarSeriesCargas();
      return true;
    });
  }
  aparcadas.devolverTodas();
  pasos.paso();
}

} // namespace motor
