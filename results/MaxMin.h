#pragma once
// The process-wide ranges (a maximum and a minimum per kind of result) that
// the result objects widen while they read, so that the charts of every
// space, and of the building, share one scale.  Every range includes 0.  The
// store lives from its first use until the building result that it serves
// is destroyed.
#include <string_view>

class MaxMin {
 public:
  static MaxMin* dameInstancia();
  static void destruirInstancia();

  // Widens the range of the key by the value.  Keys, compared exactly:
  // "EspHInv", "EspHVer", "EspMInv", "EspMVer", "EdiInv", "EdiVer", "Temp";
  // any other text changes nothing.
  void actualizar(std::string_view clave, float valor);

  // Peak days of the spaces, hourly values (heating side, cooling side).
  float maxEspHInv = 0.0f;
  float maxEspHVer = 0.0f;
  float minEspHInv = 0.0f;
  float minEspHVer = 0.0f;
  // Monthly demand of the spaces.
  float maxEspMInv = 0.0f;
  float maxEspMVer = 0.0f;
  float minEspMInv = 0.0f;
  float minEspMVer = 0.0f;
  // The building.
  float maxEdiInv = 0.0f;
  float minEdiInv = 0.0f;
  float maxEdiVer = 0.0f;
  float minEdiVer = 0.0f;
  // Spare pair, addressed by no key.
  float reserva1 = 0.0f;
  float reserva2 = 0.0f;
  // Temperatures.
  float maxTemp = 0.0f;
  float minTemp = 0.0f;

 private:
  MaxMin() = default;
  static MaxMin* instancia_;
};
