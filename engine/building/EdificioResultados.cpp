// The building's results at the end of a run: the adaptive-comfort sections
// of the results file and the zone summary "ResumenRCC.bin"; and what the
// zones and the post-processors read of the building.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/base/EscrituraCompleta.h"
#include "engine/input/Directorios.h"
#include "engine/building/Edificio.h"
#include "engine/solar/Excitacion.h"
#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/building/Resultados.h"
#include "engine/building/BalanceZona.h"
#include "engine/building/Zona.h"
#include "platform/Ficheros.h"

namespace motor {

// ---- What the zones and the post-processors read -----------------------------

std::string Edificio::nombrePlanta(int p) const {
  return p >= 0 && p < static_cast<int>(nombresPlantas.size()) ? nombresPlantas[static_cast<std::size_t>(p)]
                                                                : std::string();
}

BalanceZona* Edificio::zona(int k) const {
  return k >= 0 && k < static_cast<int>(zonasPorEspacio.size()) ? zonasPorEspacio[static_cast<std::size_t>(k)]
                                                                 : nullptr;
}

const std::vector<Elemento*>& Edificio::listaElementos() const {
  listaElementos_ = tablaElementos();
  return listaElementos_;
}

int Edificio::plantaZona(int k) const {
  return k >= 0 && k < static_cast<int>(plantaDeEspacio.size()) ? plantaDeEspacio[static_cast<std::size_t>(k)] : 0;
}

float Edificio::multiplicador(int k) const {
  return k >= 0 && k < static_cast<int>(multiplicadores.size()) ? multiplicadores[static_cast<std::size_t>(k)]
                                                                 : 1.0f;
}

bool Edificio::multiplicada(int k) {
  return k >= 0 && k < static_cast<int>(multiplicados.size()) && multiplicados[static_cast<std::size_t>(k)] != 0;
}

bool Edificio::esVentanaPar(int a, int b) const { return contexto_->excitacion && contexto_->excitacion->esVentanaPar(a, b); }

std::string Edificio::ficheroTemporal(const std::string& nombre) const {
  if (!carpetaTemporal.empty()) return carpetaTemporal + "/" + nombre;
  if (contexto_->directorios) return contexto_->directorios->rutaTemporal(nombre);
  return nombre;
}

const float* Edificio::temperaturaExterior() {
  return contexto_->excitacion && !contexto_->excitacion->temperatura.empty() ? contexto_->excitacion->temperatura.data() : nullptr;
}

const float* Edificio::humedadExterior() {
  return contexto_->excitacion && !contexto_->excitacion->humedad.empty() ? contexto_->excitacion->humedad.data() : nullptr;
}

void Edificio::registrarCargaPunta(bool final, int hora, int zona, float carga, float valor, float temperatura) {
  if (!contexto_->global2) return;
  if (final) contexto_->global2->ponCargaHoraTV(hora, zona, carga, valor, temperatura);
  else contexto_->global2->ponCargaHoraTC(hora, zona, carga, valor, temperatura);
}

void Edificio::registrarDesglosePunta(bool final, int hora, int zona, const float* valores) {
  if (!contexto_->global2) return;
  if (final) contexto_->global2->ponComponentesHoraTV(hora, zona, valores);
  else contexto_->global2->ponComponentesHoraTC(hora, zona, valores);
}

// ---- Results ------------------------------------------------------------------

void Edificio::escribirResultados() {
  // The direct method leaves the post-processing to the indirect one: no
  // comfort tables and no zone summary (the driver removed an earlier one).
  if (metodoCalculo == "DIRECTO") return;
  const int N = std::min(contexto_->global2->numeroHoras, ResumenZona::horas);
  std::vector<const BalanceZona*> simuladas, habitables;
  for (int i = 0; i < numeroEspacios; ++i) {
    const BalanceZona* z = multiplicada(i) ? nullptr : zona(i);
    simuladas.push_back(z);
    if (z && z->habitable) habitables.push_back(z);
  }
  if (programa != "VATRO" && contexto_->resultados) {
    std::vector<float> exterior(static_cast<std::size_t>(N), 0.0f);
    if (contexto_->excitacion)
      for (int h = 0; h < N && h < static_cast<int>(contexto_->excitacion->temperatura.size()); ++h)
        exterior[static_cast<std::size_t>(h)] = contexto_->excitacion->temperatura[static_cast<std::size_t>(h)];
    escribirConfort(*contexto_->resultados, simuladas, exterior.data(), N, contexto_->global2->primeraHora);
  }
  escribirResumenRCC(ficheroTemporal("ResumenRCC.bin"), habitables, contexto_->salidas);
}

void Edificio::escribirConfort(Resultados& salida, const std::vector<const BalanceZona*>& zonas,
                               const float* exteriorHoras, int N, int primeraHora) {
  const int n = static_cast<int>(zonas.size());
  N = std::min(N, ResumenZona::horas);
  const std::vector<float> exterior = exteriorHoras ? std::vector<float>(exteriorHoras, exteriorHoras + N)
                                                   : std::vector<float>(static_cast<std::size_t>(N), 0.0f);
  // Daily means, their running mean and the comfort temperature by day.
  const int dias = std::max(1, (N + 23) / 24);
  std::vector<float> diaria(static_cast<std::size_t>(dias), 0.0f), movil(static_cast<std::size_t>(dias), 0.0f);
  for (int h = 0; h < N; ++h) diaria[static_cast<std::size_t>(h / 24)] += exterior[static_cast<std::size_t>(h)] * (1.0f / 24.0f);
  for (int k = 0; k < dias; ++k) {
    const std::size_t u = static_cast<std::size_t>(k);
    if (k < 6) movil[u] = diaria[u];
    else if (k == 6)
      movil[u] = 0.2f * (diaria[5] + 0.8f * diaria[4] + 0.64f * diaria[3] + 0.512f * diaria[2] +
                         0.4096f * diaria[1] + 0.32768f * diaria[0]);
    else movil[u] = 0.2f * diaria[u] + 0.8f * movil[u - 1];
  }
  // Month, day of month and hour of day of each run hour, and the monthly
  // means with the comfort temperature by month.
  std::vector<int> mesHora(static_cast<std::size_t>(N)), diaHora(static_cast<std::size_t>(N)),
      horaDia(static_cast<std::size_t>(N));
  std::array<float, 12> sumaMes{};
  for (int h = 0; h < N; ++h) {
    int hora, dia, mes;
    Global2::dameHoraDiaMes(primeraHora + h, hora, dia, mes);
    mesHora[static_cast<std::size_t>(h)] = mes;
    diaHora[static_cast<std::size_t>(h)] = dia;
    horaDia[static_cast<std::size_t>(h)] = hora;
    sumaMes[static_cast<std::size_t>(mes)] += exterior[static_cast<std::size_t>(h)];
  }
  std::array<float, 12> tc1{};
  for (int m = 0; m < 12; ++m)
    tc1[static_cast<std::size_t>(m)] =
        0.31f * (sumaMes[static_cast<std::size_t>(m)] / (Global2::diasMes[static_cast<std::size_t>(m)] * 24.0f)) + 17.8f;

  std::vector<float> c1(static_cast<std::size_t>(N)), c2(static_cast<std::size_t>(N)), c3(static_cast<std::size_t>(N)),
      c4(static_cast<std::size_t>(N)), c6(static_cast<std::size_t>(N)), c7(static_cast<std::size_t>(N));
  for (int h = 0; h < N; ++h) {
    const std::size_t u = static_cast<std::size_t>(h);
    c1[u] = static_cast<float>(h + 1);
    c2[u] = static_cast<float>(mesHora[u] + 1);
    c3[u] = static_cast<float>(diaHora[u] + 1);
    c4[u] = static_cast<float>(horaDia[u] + 1);
    c6[u] = tc1[static_cast<std::size_t>(mesHora[u])];
    c7[u] = 0.33f * movil[static_cast<std::size_t>(h / 24)] + 18.8f;
  }
  salida.escribirColumnas(
      "i, mes ,dia, hora, Temperatura exterior, Temperatura operativa de confort Metodo adaptativo 1, "
      "Temperatura operativa de confort Metodo adaptativo 2",
      c1.data(), c2.data(), c3.data(), c4.data(), exterior.data(), c6.data(), c7.data(), N);

  // The zones' air temperatures.
  const std::vector<float> ceros(static_cast<std::size_t>(N), 0.0f);
  std::vector<const float*> series(static_cast<std::size_t>(n), ceros.data());
  std::vector<int> omitir(static_cast<std::size_t>(n), 1);
  for (int i = 0; i < n; ++i) {
    const BalanceZona* z = zonas[static_cast<std::size_t>(i)];
    if (!z || static_cast<int>(z->temperatura.size()) < N) continue;
    series[static_cast<std::size_t>(i)] = z->temperatura.data();
    omitir[static_cast<std::size_t>(i)] = 0;
  }
  salida.escribirZonas("Temperatura real de cada zona", series.data(), n, N, omitir.data());

  // Discomfort by month and zone: each hour outside the band counts 1 plus
  // its distance beyond the band in units of the comfort range.
  std::vector<std::vector<float>> D(12, std::vector<float>(static_cast<std::size_t>(n), 0.0f));
  std::vector<const float*> filas(12);
  for (int m = 0; m < 12; ++m) filas[static_cast<std::size_t>(m)] = D[static_cast<std::size_t>(m)].data();
  for (int verano = 0; verano < 2; ++verano) {
    for (auto& fila : D) std::fill(fila.begin(), fila.end(), 0.0f);
    for (int i = 0; i < n; ++i) {
      if (omitir[static_cast<std::size_t>(i)]) continue;
      const BalanceZona& z = *zonas[static_cast<std::size_t>(i)];
      const float R = z.rangoConfort;
      if (!(R > 0.0f)) continue;
      for (int h = 0; h < N; ++h) {
        const float T = z.temperatura[static_cast<std::size_t>(h)];
        const float tc = c7[static_cast<std::size_t>(h)];
        float& celda = D[static_cast<std::size_t>(mesHora[static_cast<std::size_t>(h)])][static_cast<std::size_t>(i)];
        if (!verano && T < tc - R) celda += 1.0f + ((tc - R) - T) / R;
        if (verano && T > tc + R) celda += 1.0f + (T - (tc + R)) / R;
      }
    }
    salida.escribirTabla(verano ? "Resultados de confort para verano para todos los meses y todas las zonas"
                                     : "Resultados de confort para invierno para todos los meses y todas las zonas",
                              filas.data(), 12, n);
  }
}

void Edificio::escribirResumenRCC(const std::string& ruta, const std::vector<const BalanceZona*>& zonas,
                                  SalidasPendientes* pendientes) {
  // The zones' records are made whole one at a time, each written before
  // the next is made; a zone without outputs gives a record of zeros.  The
  // summary is a working file of the calculation, which reads it and
  // removes it: it is renamed into place whole but not flushed to the disk
  // (at 1,000 rooms its 286 MB took most of the run's wait on the disk).
  const std::int32_t Z = static_cast<std::int32_t>(zonas.size());
  const auto registro = std::make_unique<ResumenZona>();
  const bool escrito = escribirBytesCompletos(ruta, [&](const EscribirParte& escribir) {
    escribir({reinterpret_cast<const char*>(&Z), sizeof Z});
    for (const BalanceZona* z : zonas) {
      z->componerResumen(*registro);
      escribir({reinterpret_cast<const char*>(registro.get()), sizeof(ResumenZona)});
    }
  }, pendientes, false);
  if (!escrito) parar(3, "Error abriendo archivo de escritura de datos para el cálculo del consumo. " + textoFalloEscritura(ruta));
}

} // namespace motor
