#pragma once
// The cross responses of the zones' own weighting factors, kept under the
// exact inputs they are computed from (the byte image of every value the
// iteration reads): a zone whose inputs are the same bytes as an earlier
// zone's (the rooms of a repeated storey) takes that zone's cross responses
// instead of iterating them again, and they are the same to the bit.  The
// elements' unit responses and their parts of the zones' step responses are
// kept so too.  The driver owns one per run
// (ContextoEjecucion::respuestasGuardadas); without one every zone computes
// its own.
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace motor {

class RespuestasGuardadas {
 public:
  using Cruzadas = std::vector<std::vector<std::vector<float>>>;  // [i][j][k]

  // The responses kept under exactly this key, or null.
  const Cruzadas* buscar(const std::string& clave) const {
    const auto it = guardadas_.find(clave);
    return it == guardadas_.end() ? nullptr : &it->second;
  }
  // Keeps them (unless the key holds some already): those it holds.
  const Cruzadas& guardar(std::string clave, Cruzadas cruzadas) {
    return guardadas_.emplace(std::move(clave), std::move(cruzadas)).first->second;
  }
  std::size_t cuantas() const { return guardadas_.size(); }

  // The elements' start-up periods and their part of the zones' step
  // responses, kept likewise under the elements' start-up keys (see
  // Elemento::claveArranque): what a period leaves in the element, and the
  // last hour of its filtered flux with the zone's weighting data.  Each
  // period's entry and each zone's weighting data (their key's bytes) have a
  // number of their own, in the order they are kept: a part is kept under
  // the two numbers, as under the bytes of both keys.
  // With a period's entry go, while the store's room for them lasts, the
  // series the period leaves (Elemento::dameSeriesArranque): an element of
  // that key whose part is not kept for its zone takes them instead of
  // computing the period again.
  struct Arranque {
    std::vector<float> estado;
    std::size_t indice = 0;
    std::vector<std::vector<float>> series;
  };
  static constexpr std::size_t bytesSeriesArranque = std::size_t{16} << 20;
  static constexpr std::size_t sinArranque = static_cast<std::size_t>(-1);
  const Arranque* buscarArranque(const std::string& clave) const {
    const auto it = arranques_.find(clave);
    return it == arranques_.end() ? nullptr : &it->second;
  }
  Arranque& guardarArranque(std::string clave, std::vector<float> estado) {
    const std::size_t indice = arranques_.size();
    return arranques_.emplace(std::move(clave), Arranque{std::move(estado), indice, {}}).first->second;
  }
  // Keeps the series with the entry if they fit in the room left.
  void guardarSeries(Arranque& arranque, std::vector<std::vector<float>> series) {
    std::size_t bytes = 0;
    for (const auto& s : series) bytes += s.size() * sizeof(float);
    if (bytes > bytesSeriesArranque - bytesSeries_) return;
    bytesSeries_ += bytes;
    arranque.series = std::move(series);
  }
  void contarSeriesTomadas() { ++seriesTomadas_; }
  std::size_t seriesTomadas() const { return seriesTomadas_; }
  std::size_t indiceFiltrado(std::string clave) {
    return filtrados_.emplace(std::move(clave), filtrados_.size()).first->second;
  }
  const float* buscarEscalon(std::size_t arranque, std::size_t filtrado) {
    const auto it = escalones_.find({arranque, filtrado});
    if (it == escalones_.end()) return nullptr;
    ++escalonesTomados_;
    return &it->second;
  }
  void guardarEscalon(std::size_t arranque, std::size_t filtrado, float valor) {
    escalones_.emplace(std::make_pair(arranque, filtrado), valor);
  }
  std::size_t escalonesGuardados() const { return escalones_.size(); }
  std::size_t escalonesTomados() const { return escalonesTomados_; }

  // The elements' unit responses (Elemento::calcularConCoeficientes), kept
  // likewise under their keys (see Elemento::claveRespuestas): the four
  // responses one after the other.
  const std::vector<float>* buscarRespuestas(const std::string& clave) {
    const auto it = respuestas_.find(clave);
    if (it == respuestas_.end()) return nullptr;
    ++respuestasTomadas_;
    return &it->second;
  }
  void guardarRespuestas(std::string clave, std::vector<float> respuestas) {
    respuestas_.emplace(std::move(clave), std::move(respuestas));
  }
  std::size_t respuestasGuardadas() const { return respuestas_.size(); }
  std::size_t respuestasTomadas() const { return respuestasTomadas_; }

 private:
  std::unordered_map<std::string, Cruzadas> guardadas_;
  struct HashPar {
    std::size_t operator()(const std::pair<std::size_t, std::size_t>& p) const {
      return std::hash<std::size_t>()(p.first) * 1000003u ^ std::hash<std::size_t>()(p.second);
    }
  };
  std::unordered_map<std::string, Arranque> arranques_;
  std::unordered_map<std::string, std::size_t> filtrados_;
  std::unordered_map<std::pair<std::size_t, std::size_t>, float, HashPar> escalones_;
  std::unordered_map<std::string, std::vector<float>> respuestas_;
  std::size_t respuestasTomadas_ = 0;
  std::size_t escalonesTomados_ = 0;
  std::size_t bytesSeries_ = 0;
  std::size_t seriesTomadas_ = 0;
};

} // namespace motor
