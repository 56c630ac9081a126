#pragma once
// The weather reader of the condensation check: monthly and annual means.
// Still a placeholder: it reads nothing yet.
#include <array>
#include <string>

namespace motor {

class Meteo {
 public:
  Meteo() = default;
  virtual ~Meteo() = default;

  void leer(const std::string& ruta) {}
  void resumirMeses() {}

  std::array<float, 12> mediaMensualTemperatura{};
  std::array<float, 12> mediaMensualHumedad{};
  float mediaAnualTemperatura = 0.0f;
};

} // namespace motor
