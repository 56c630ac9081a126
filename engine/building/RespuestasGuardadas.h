#pragma once
// The cross responses of the zones' own weighting factors, kept under the
// exact inputs they are computed from (the byte image of every value the
// iteration reads): a zone whose inputs are the same bytes as an earlier
// zone's (the rooms of a repeated storey) takes that zone's cross responses
// instead of iterating them again, and they are the same to the bit.  The
// driver owns one per run (ContextoEjecucion::respuestasGuardadas); without
// one every zone iterates its own.
#include <string>
#include <unordered_map>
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
  void guardar(std::string clave, const Cruzadas& cruzadas) {
    guardadas_.emplace(std::move(clave), cruzadas);
  }
  std::size_t cuantas() const { return guardadas_.size(); }

 private:
  std::unordered_map<std::string, Cruzadas> guardadas_;
};

} // namespace motor
