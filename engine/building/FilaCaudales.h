#pragma once
// A zone's air flows over the run: the outdoor air it takes and the air that
// enters from each other zone (m3/s per hour).  Only the flows that exist
// are stored; a flow from a zone that sends none reads as 0.
#include <map>
#include <vector>

namespace motor {

class FilaCaudales {
 public:
  FilaCaudales() = default;
  explicit FilaCaudales(int horas) { iniciar(horas); }

  // All flows removed; the outdoor air becomes n zeros.
  void iniciar(int horas) {
    horas_ = horas;
    exterior.assign(static_cast<std::size_t>(horas), 0.0f);
    entreZonas.clear();
  }
  int horas() const { return horas_; }

  // Entry j of the row: 0 the outdoor air, 1 + k the air from zone k.
  float dame(int j, int t) const {
    if (j == 0) return exterior[static_cast<std::size_t>(t)];
    auto it = entreZonas.find(j - 1);
    return it == entreZonas.end() ? 0.0f : it->second[static_cast<std::size_t>(t)];
  }
  // The series of the air from zone k, created with zeros on first use.
  std::vector<float>& desdeZona(int k) {
    auto it = entreZonas.find(k);
    if (it == entreZonas.end())
      it = entreZonas.emplace(k, std::vector<float>(static_cast<std::size_t>(horas_), 0.0f)).first;
    return it->second;
  }

  std::vector<float> exterior;                 // entry 0
  std::map<int, std::vector<float>> entreZonas;  // entry 1 + k, by zone k

 private:
  int horas_ = 0;
};

} // namespace motor
