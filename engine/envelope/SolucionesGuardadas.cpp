#include "engine/envelope/SolucionesGuardadas.h"

#include <algorithm>
#include <cstring>

namespace motor {

namespace {

bool mismosValores(const std::vector<float>& v, const float* valores, int n) {
  return v.size() == static_cast<std::size_t>(n) &&
         (n == 0 || std::memcmp(v.data(), valores, static_cast<std::size_t>(n) * sizeof(float)) == 0);
}

} // namespace

void SolucionesGuardadas::Entradas::entero(int valor) {
  if (numEnteros_ == kEnteros) {
    valida = false;
    return;
  }
  enteros_[numEnteros_++] = valor;
}

void SolucionesGuardadas::Entradas::bloque(const void* datos, std::size_t bytes) {
  if (numBloques_ == kBloques || (bytes > 0 && !datos)) {
    valida = false;
    return;
  }
  bloques_[numBloques_] = datos;
  bytes_[numBloques_++] = bytes;
}

void SolucionesGuardadas::Entradas::serie(const float* valores) {
  if (numSeries_ == kSeries || !valores) {
    valida = false;
    return;
  }
  series_[numSeries_++] = valores;
}

bool SolucionesGuardadas::mismasEntradas(const Guardada& g, const Entradas& e) const {
  if (g.horas != e.horas || !std::equal(g.enteros.begin(), g.enteros.end(), e.enteros_, e.enteros_ + e.numEnteros_) ||
      g.bytesBloques.size() != static_cast<std::size_t>(e.numBloques_) ||
      g.series.size() != static_cast<std::size_t>(e.numSeries_))
    return false;
  std::size_t desde = 0;
  for (int i = 0; i < e.numBloques_; ++i) {
    const std::size_t b = e.bytes_[i];
    if (g.bytesBloques[i] != b || (b > 0 && std::memcmp(g.bloques.data() + desde, e.bloques_[i], b) != 0))
      return false;
    desde += b;
  }
  for (int i = 0; i < e.numSeries_; ++i)
    if (!mismosValores(*g.series[i], e.series_[i], e.horas)) return false;
  return true;
}

bool SolucionesGuardadas::tomar(const Entradas& e, float* const* resultados, int cuantos) {
  if (!e.valida || cuantos < 0) return false;
  for (Guardada& g : guardadas_) {
    bool tiene = static_cast<int>(g.resultados.size()) >= cuantos;
    for (int i = 0; tiene && i < cuantos; ++i) tiene = !resultados[i] || g.resultados[i];
    if (!tiene || !mismasEntradas(g, e)) continue;
    for (int i = 0; i < cuantos; ++i)
      if (resultados[i]) std::copy(g.resultados[i]->begin(), g.resultados[i]->end(), resultados[i]);
    g.uso = ++reloj_;
    ++aciertos_;
    return true;
  }
  return false;
}

SolucionesGuardadas::Serie SolucionesGuardadas::compartida(const Guardada& nueva, const float* valores,
                                                           int n) const {
  for (const Serie& s : nueva.series)
    if (mismosValores(*s, valores, n)) return s;
  for (const Guardada& g : guardadas_)
    for (const auto* lista : {&g.series, &g.resultados})
      for (const Serie& s : *lista)
        if (s && mismosValores(*s, valores, n)) return s;
  return std::make_shared<const std::vector<float>>(valores, valores + std::max(n, 0));
}

void SolucionesGuardadas::guardar(const Entradas& e, const float* const* resultados, int cuantos) {
  if (!e.valida || maximo_ == 0 || e.horas < 0 || cuantos < 0) return;
  Guardada g;
  g.horas = e.horas;
  g.enteros.assign(e.enteros_, e.enteros_ + e.numEnteros_);
  for (int i = 0; i < e.numBloques_; ++i) {
    g.bytesBloques.push_back(e.bytes_[i]);
    const auto* b = static_cast<const unsigned char*>(e.bloques_[i]);
    g.bloques.insert(g.bloques.end(), b, b + e.bytes_[i]);
  }
  for (int i = 0; i < e.numSeries_; ++i) g.series.push_back(compartida(g, e.series_[i], e.horas));
  for (int i = 0; i < cuantos; ++i)
    g.resultados.push_back(resultados[i] ? std::make_shared<const std::vector<float>>(
                                               resultados[i], resultados[i] + e.horas)
                                         : nullptr);
  g.uso = ++reloj_;
  guardadas_.push_back(std::move(g));
  // The oldest go while there are too many or they hold too much.
  while (guardadas_.size() > 1 && (guardadas_.size() > maximo_ || bytes() > bytesMaximo_)) {
    auto viejo = std::min_element(guardadas_.begin(), guardadas_.end(),
                                  [](const Guardada& a, const Guardada& c) { return a.uso < c.uso; });
    guardadas_.erase(viejo);
  }
}

std::size_t SolucionesGuardadas::soltar() {
  const std::size_t b = bytes();
  std::vector<Guardada>().swap(guardadas_);
  return b;
}

std::size_t SolucionesGuardadas::bytes() const {
  std::vector<const std::vector<float>*> vistas;
  std::size_t total = 0;
  for (const Guardada& g : guardadas_) {
    total += g.bloques.size() + g.enteros.size() * sizeof(int);
    for (const auto* lista : {&g.series, &g.resultados})
      for (const Serie& s : *lista)
        if (s) vistas.push_back(s.get());
  }
  std::sort(vistas.begin(), vistas.end());
  vistas.erase(std::unique(vistas.begin(), vistas.end()), vistas.end());
  for (const std::vector<float>* s : vistas) total += s->size() * sizeof(float);
  return total;
}

} // namespace motor
