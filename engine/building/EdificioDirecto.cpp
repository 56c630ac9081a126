// The direct calculation method: all zones of the building stepped together
// at the run's time step.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/base/ContextoEjecucion.h"
#include "engine/base/ParadaMotor.h"
#include "engine/base/Progreso.h"
#include "engine/building/Edificio.h"
#include "engine/building/EntornoEdificio.h"
#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/CondicionesSistemas.h"
#include "engine/input/Directorios.h"
#include "engine/input/Global2.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/solar/Excitacion.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// A text file of the run, created anew; a file that cannot be created stops
// the run.
std::FILE* crear(const std::string& ruta, const char* modo) {
  std::FILE* f = std::fopen(ruta.c_str(), modo);
  if (!f) parar(3, "No se puede crear el fichero " + ruta);
  return f;
}

void anadirValor(const std::string& ruta, float valor) {
  std::FILE* f = crear(ruta, "a+");
  std::fprintf(f, "%f\n", valor);
  if (std::fclose(f) != 0) parar(3, "No se puede escribir el fichero " + ruta);
}

} // namespace

void Edificio::calcularMetodoDirecto(Progreso* barra) {
  Global2& g = *contexto_->global2;
  const Directorios& d = Directorios::de(*contexto_);
  const int n = numeroEspacios;
  const float T0 = contexto_->defectos ? contexto_->defectos->tinifinitedifferences : 22.0f;
  const float paso = g.pasoTiempo > 0.0f ? g.pasoTiempo : 3600.0f;
  const int N = g.numeroHoras;

  if (!entorno && contexto_->excitacion) {
    entorno = std::make_unique<EntornoEdificio>(*contexto_, *contexto_->excitacion, *this);
    entorno->instalar();
  }
  if (contexto_->excitacion) contexto_->excitacion->calcularDirecto();

  // NORBAL: occupancy of the first zone and the mean set points, in the
  // results folder.
  if (programa == "NORBAL" && !condiciones.empty() && !sistemas.empty()) {
    const CondicionesOperacionales& c = *condiciones.front();
    const CondicionesSistemas& s = *sistemas.front();
    const float area = areasSuelo.empty() ? 0.0f : areasSuelo.front();
    const auto ocupacion = [&](const char* nombre, int desde) {
      const std::string ruta = d.rutaResultados(nombre);
      std::FILE* f = crear(ruta, "w+");
      for (int h = desde; h < desde + 24; ++h) {
        const float v = h < static_cast<int>(c.ocupantesSensible.size()) ? c.ocupantesSensible[std::size_t(h)] : 0.0f;
        std::fprintf(f, "%d\n", static_cast<int>(v * area / 65.0f + 0.5f));
      }
      if (std::fclose(f) != 0) parar(3, "No se puede escribir el fichero " + ruta);
    };
    ocupacion("Weekdays.sch", 0);
    ocupacion("Saturdays.sch", 120);
    ocupacion("Sundays.sch", 144);
    double frio = 0.0, calor = 0.0;
    for (int h = 0; h < N; ++h) {
      frio += h < static_cast<int>(s.consignaRefrigeracion.size()) ? s.consignaRefrigeracion[std::size_t(h)] : 0.0f;
      calor += h < static_cast<int>(s.consignaCalefaccion.size()) ? s.consignaCalefaccion[std::size_t(h)] : 0.0f;
    }
    const std::string ruta = d.rutaResultados("Consigna.txt");
    std::FILE* f = crear(ruta, "w+");
    std::fprintf(f, "%f\n%f\n", N > 0 ? frio / N : 0.0, N > 0 ? calor / N : 0.0);
    if (std::fclose(f) != 0) parar(3, "No se puede escribir el fichero " + ruta);
  }

  // The zones' tower traces, their starting state and the exchange arrays.
  std::vector<std::FILE*> trazas(static_cast<std::size_t>(n), nullptr);
  struct Cierre {
    std::vector<std::FILE*>& t;
    ~Cierre() {
      for (auto* f : t)
        if (f) std::fclose(f);
    }
  } cierre{trazas};
  for (int i = 0; i < n; ++i) {
    ZonalZone* z = i < static_cast<int>(zonasDirectas.size()) ? zonasDirectas[std::size_t(i)].get() : nullptr;
    if (!z) continue;
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "PDEC%03d.txt", i + 1);
    trazas[std::size_t(i)] = crear(d.rutaTemporal(nombre), "w");
    z->ponTrazaTorre(trazas[std::size_t(i)]);
    z->inicializarTemperaturas(T0);
    z->inicializarConcentraciones(0.0f, 0.0f);
  }
  std::vector<float> A(std::size_t(n), T0), B(std::size_t(n), T0), C(std::size_t(n), 0.0f), D(std::size_t(n), T0),
      E(std::size_t(n), T0), F(std::size_t(n), 0.1f);
  std::vector<float> R1(std::size_t(n), 0.0f), R2(std::size_t(n), 0.0f), R3(std::size_t(n), 0.0f);
  const bool kefo = programa == "KEFO";
  const float p = 3600.0f / paso;
  double ahorro = 0.0;

  const long pasos = static_cast<long>(static_cast<double>(N) * 3600.0 / paso);
  const long c = pasos / static_cast<long>(programa.size() + 1);
  std::size_t letra = 0;
  int porcentaje = -1;
  // A stretch of the run after months the method skips starts afresh, as a
  // run of its own would: the zones' state and the exchange arrays.
  bool enTramo = false, tramos = false;
  for (long s = 0; s < pasos; ++s) {
    const int h = static_cast<int>(static_cast<double>(s) * paso / 3600.0);
    if (!(g.esMesCalefaccion(h) || g.esMesRefrigeracion(h))) {
      enTramo = false;
      continue;
    }
    if (!enTramo && tramos) {
      for (auto& z : zonasDirectas)
        if (z) z->reiniciar(T0, static_cast<float>(s) * paso / 3600.0f);
      std::fill(A.begin(), A.end(), T0);
      std::fill(B.begin(), B.end(), T0);
      std::fill(C.begin(), C.end(), 0.0f);
      std::fill(D.begin(), D.end(), T0);
      std::fill(E.begin(), E.end(), T0);
      std::fill(F.begin(), F.end(), 0.1f);
    }
    enTramo = tramos = true;
    for (int i = 0; i < n; ++i)
      if (ZonalZone* z = zonasDirectas[std::size_t(i)].get())
        z->calcular(static_cast<int>(s), A.data(), B.data(), C.data(), D.data(), E.data(), F.data());
    for (int i = 0; i < n; ++i) {
      ZonalZone* z = zonasDirectas[std::size_t(i)].get();
      if (!z) continue;
      const auto I = std::size_t(i);
      A[I] = z->dameTemperaturaAire();
      B[I] = z->dameTemperaturaRadiante();
      C[I] = z->dameFlujoRadiante();
      D[I] = z->dameTemperaturaEstanque();
      E[I] = z->dameTemperaturaPanel();
      F[I] = z->dameCaudalPanel();
      if (kefo) {
        if (z->dameAhorro() < 0.0f) ahorro += z->dameAhorro() * multiplicadores[I] / (p * 1000.0f);
        R1[I] = z->dameConfort(0) / p;
        R2[I] = z->dameConfort(1) / p;
        R3[I] = z->dameConfort(2) / p;
      }
    }
    if (c > 0 && static_cast<long>(letra + 1) * c < s && letra < programa.size()) {
      std::printf("%c", programa[letra]);
      std::fflush(stdout);
      ++letra;
    }
    if (barra && pasos > 0) {
      const int ahora = static_cast<int>(s * 100 / pasos);
      if (ahora != porcentaje) {
        porcentaje = ahora;
        barra->ponPosicion(ahora);
        barra->procesarEventos();
      }
    }
  }

  if (kefo) {
    double M = 0.0;
    for (int i = 0; i < n; ++i) M += multiplicadores[std::size_t(i)];
    double K23 = 0, K25 = 0, K27 = 0, Kmax = 0, Kmed = 0, G = 0;
    for (int i = 0; i < n; ++i) {
      ZonalZone* z = zonasDirectas[std::size_t(i)].get();
      if (!z || M <= 0.0) continue;
      const double f = multiplicadores[std::size_t(i)] / M;
      K23 += R1[std::size_t(i)] * f;
      K25 += R2[std::size_t(i)] * f;
      K27 += R3[std::size_t(i)] * f;
      Kmax += z->dameConfortMaximo() * f;
      Kmed += z->dameConfortMedio() * f;
      G += z->dameGasto() * paso;
    }
    anadirValor(d.rutaResultados("Ahorro.res"), float(ahorro));
    anadirValor(d.rutaResultados("Comfort23.res"), float(K23));
    anadirValor(d.rutaResultados("Comfort25.res"), float(K25));
    anadirValor(d.rutaResultados("Comfort27.res"), float(K27));
    anadirValor(d.rutaResultados("ComfortMax.res"), float(Kmax));
    anadirValor(d.rutaResultados("ComfortMed.res"), float(Kmed));
    if (G != 0.0) {
      const std::string ruta = d.rutaResultados("Gasto.res");
      std::FILE* f = crear(ruta, "w");
      std::fprintf(f, "%f\n", G);
      if (std::fclose(f) != 0) parar(3, "No se puede escribir el fichero " + ruta);
    }
  }

  for (auto& z : zonasDirectas)
    if (z) z->cerrarModeloZonal();

  // The run's summary, once, all zones counted: in zone order, a tower zone
  // adds its three lines and a FULLY-MIXED or SISTEMA-IDEAL zone writes the
  // file anew.
  const ZonalZone::AcumuladoresFU& a = acumuladoresFU;
  if (a.usadoMezcla || a.usadoTorre) {
    const double h = paso / 3600.0;
    std::string texto;
    const auto linea = [&](double v) { texto += plataforma::formatoC("%f \n", v); };
    for (const auto& z : zonasDirectas) {
      if (!z) continue;
      const int t = z->dameTipoSistema();
      if (t == 2 || t == 3) {
        for (double v : {a.A1, a.A2, a.A3}) linea(v);
      } else if (t == 4 || t == 5) {
        texto.clear();
        for (double v : {a.B1, a.B2, a.B1 - a.B2, a.B3, a.B2 != 0.0 ? a.B3 / a.B2 : 0.0, a.B4 * h, a.B6 * h, a.B5})
          linea(v);
      }
    }
    const std::string ruta = d.rutaTemporal("FUlaw.txt");
    std::FILE* f = crear(ruta, "w");
    std::fputs(texto.c_str(), f);
    if (std::fclose(f) != 0) parar(3, "No se puede escribir el fichero " + ruta);
  }
}

} // namespace motor
