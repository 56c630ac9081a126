#include "engine/envelope/SolucionesGuardadas.h"

#include <algorithm>
#include <cstring>

namespace motor {

namespace {

std::size_t bytesSerie(const SolucionesGuardadas::Entradas& e) {
  return static_cast<std::size_t>(std::max(e.numTerminos, 0)) * (e.doble ? sizeof(double) : sizeof(float));
}

bool mismosValores(const std::vector<float>& v, const float* valores, int n) {
  return v.size() == static_cast<std::size_t>(n) &&
         (n == 0 || std::memcmp(v.data(), valores, static_cast<std::size_t>(n) * sizeof(float)) == 0);
}

} // namespace

bool SolucionesGuardadas::mismasEntradas(const Guardada& g, const Entradas& e) const {
  if (g.numHoras != e.numHoras || g.numTerminos != e.numTerminos || g.repetirDia != e.repetirDia ||
      g.doble != e.doble)
    return false;
  const std::size_t b = bytesSerie(e);
  for (int i = 0; i < 4; ++i)
    if (b > 0 && std::memcmp(g.series.data() + i * b, e.series[i], b) != 0) return false;
  // The sol-air series first: they tell elements apart soonest.
  for (int i : {4, 5, 0, 1, 2, 3})
    if (!mismosValores(*g.horarias[i], e.horarias[i], e.numHoras)) return false;
  return true;
}

bool SolucionesGuardadas::tomar(const Entradas& e, const Resultados& r) {
  float* const destinos[4] = {r.q1, r.q2, r.T1, r.T2};
  for (Guardada& g : guardadas_) {
    bool tiene = true;
    for (int i = 0; i < 4; ++i) tiene = tiene && (!destinos[i] || g.resultados[i]);
    if (!tiene || !mismasEntradas(g, e)) continue;
    for (int i = 0; i < 4; ++i)
      if (destinos[i]) std::copy(g.resultados[i]->begin(), g.resultados[i]->end(), destinos[i]);
    g.uso = ++reloj_;
    ++aciertos_;
    return true;
  }
  return false;
}

SolucionesGuardadas::Serie SolucionesGuardadas::compartida(const Guardada& nueva, const float* valores,
                                                           int n) const {
  for (const Serie& s : nueva.horarias)
    if (s && mismosValores(*s, valores, n)) return s;
  for (const Guardada& g : guardadas_)
    for (const Serie& s : g.horarias)
      if (mismosValores(*s, valores, n)) return s;
  return std::make_shared<const std::vector<float>>(valores, valores + std::max(n, 0));
}

void SolucionesGuardadas::guardar(const Entradas& e, const Resultados& r) {
  if (maximo_ == 0 || e.numHoras < 0) return;
  Guardada g;
  g.numHoras = e.numHoras;
  g.numTerminos = e.numTerminos;
  g.repetirDia = e.repetirDia;
  g.doble = e.doble;
  const std::size_t b = bytesSerie(e);
  g.series.resize(4 * b);
  for (int i = 0; i < 4; ++i)
    if (b > 0) std::memcpy(g.series.data() + i * b, e.series[i], b);
  for (int i = 0; i < 6; ++i) g.horarias[i] = compartida(g, e.horarias[i], e.numHoras);
  const float* const origenes[4] = {r.q1, r.q2, r.T1, r.T2};
  for (int i = 0; i < 4; ++i)
    if (origenes[i])
      g.resultados[i] = std::make_shared<const std::vector<float>>(origenes[i], origenes[i] + e.numHoras);
  g.uso = ++reloj_;
  guardadas_.push_back(std::move(g));
  // The oldest go while there are too many or they hold too much.
  while (guardadas_.size() > 1 && (guardadas_.size() > maximo_ || bytes() > bytesMaximo_)) {
    auto viejo = std::min_element(guardadas_.begin(), guardadas_.end(),
                                  [](const Guardada& a, const Guardada& c) { return a.uso < c.uso; });
    guardadas_.erase(viejo);
  }
}

std::size_t SolucionesGuardadas::bytes() const {
  std::vector<const std::vector<float>*> vistas;
  std::size_t total = 0;
  const auto contar = [&](const Serie& s) {
    if (!s || std::find(vistas.begin(), vistas.end(), s.get()) != vistas.end()) return;
    vistas.push_back(s.get());
    total += s->size() * sizeof(float);
  };
  for (const Guardada& g : guardadas_) {
    total += g.series.size();
    for (const Serie& s : g.horarias) contar(s);
    for (const Serie& s : g.resultados) contar(s);
  }
  return total;
}

} // namespace motor
