#include "engine/envelope/SeriesAparcadas.h"

#include <algorithm>
#include <cstring>

#include "engine/envelope/Elemento.h"

namespace motor {

std::array<std::vector<float>*, 6> SeriesAparcadas::series(Elemento& e) {
  return {&e.cargaA, &e.cargaB, &e.cargaVentana1, &e.cargaVentana2, &e.gananciaVentana1, &e.gananciaVentana2};
}

SeriesAparcadas::Clave SeriesAparcadas::clave(const std::vector<float>& serie, bool constante) {
  // A multiply-xor mix over the length and the bits of some values spread
  // over the series (a constant series: its one value).  Series of one key
  // are compared in full, so the key need only part most series that
  // differ; reading them all would cost as much as that comparison.
  constexpr std::size_t kMuestras = 64;
  const std::size_t n = constante ? 1 : serie.size();
  const std::size_t paso = std::max<std::size_t>(1, n / kMuestras);
  Clave h = 0x9e3779b97f4a7c15ull ^ (static_cast<Clave>(serie.size()) << 1) ^ (constante ? 1u : 0u);
  for (std::size_t i = 0; i < n; i += paso) {
    std::uint32_t v;
    std::memcpy(&v, &serie[i], sizeof v);
    h = (h ^ v) * 0xff51afd7ed558ccdull;
    h ^= h >> 29;
  }
  return h;
}

SeriesAparcadas::Copia* SeriesAparcadas::guardar(const std::vector<float>& serie) {
  const std::size_t n = serie.size();
  std::uint32_t primero;
  std::memcpy(&primero, serie.data(), sizeof primero);
  const bool constante = std::all_of(serie.begin(), serie.end(), [primero](float v) {
    std::uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b == primero;
  });
  const Clave k = clave(serie, constante);
  const std::size_t comparados = (constante ? 1 : n) * sizeof(float);
  const auto [desde, hasta] = copias_.equal_range(k);
  for (auto it = desde; it != hasta; ++it) {
    Copia& c = *it->second;
    if (c.horas == n && c.constante == constante && std::memcmp(c.valores.data(), serie.data(), comparados) == 0) {
      ++c.usos;
      return &c;
    }
  }
  auto nueva = std::make_unique<Copia>();
  nueva->clave = k;
  nueva->horas = n;
  nueva->constante = constante;
  nueva->usos = 1;
  if (constante) nueva->valores.assign(1, serie[0]);
  else nueva->valores = serie;
  return copias_.emplace(k, std::move(nueva))->second.get();
}

std::size_t SeriesAparcadas::aparcar(Elemento& e) {
  if (e.esMuroTrombe) return 0;
  std::size_t bytes = 0;
  for (std::vector<float>* s : series(e)) bytes += aparcar(*s);
  return bytes;
}

std::size_t SeriesAparcadas::aparcar(std::vector<float>& serie) {
  if (serie.empty() || aparcadas_.count(&serie)) return 0;
  aparcadas_.emplace(&serie, guardar(serie));
  const std::size_t bytes = serie.capacity() * sizeof(float);
  std::vector<float>().swap(serie);
  return bytes;
}

void SeriesAparcadas::soltar(Copia* c) {
  if (--c->usos > 0) return;
  const auto [desde, hasta] = copias_.equal_range(c->clave);
  for (auto it = desde; it != hasta; ++it)
    if (it->second.get() == c) {
      copias_.erase(it);
      return;
    }
}

void SeriesAparcadas::devolver(Elemento& e) {
  for (std::vector<float>* s : series(e)) devolver(*s);
}

void SeriesAparcadas::devolver(std::vector<float>& serie) {
  const auto it = aparcadas_.find(&serie);
  if (it == aparcadas_.end()) return;
  Copia* c = it->second;
  if (c->constante) serie.assign(c->horas, c->valores[0]);
  else if (c->usos == 1) serie = std::move(c->valores);
  else serie = c->valores;
  soltar(c);
  aparcadas_.erase(it);
}

void SeriesAparcadas::devolverTodas() {
  while (!aparcadas_.empty()) devolver(*aparcadas_.begin()->first);
}

} // namespace motor
