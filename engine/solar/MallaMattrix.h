#pragma once
// The run's sky-direction grid for the solar excitation: rays traced from
// the surface through the building's enclosure (Mattrix).
#include "engine/solar/MallaCielo.h"
#include "engine/solar/Mattrix.h"

namespace motor {

class MallaMattrix : public MallaCielo {
 public:
  void ponRecinto(Recinto* recinto) override { malla.ponRecinto(recinto); }
  void preparar(int nAlt, int nAz, int i, int nPuntos) override {
    malla.preparar(nAlt, nAz, i, nPuntos);
  }
  void prepararFrondel(int nAlt, int nAz, int i) override { malla.prepararFrondel(nAlt, nAz, i); }
  void calcularMapa(std::vector<float>& mapa, int nAz, int nAlt, int i) override {
    malla.calcularMapa(mapa, nAz, nAlt, i);
  }
  void calcularMapasEjes(std::array<std::vector<float>, 3>& mapas, int nAz, int nAlt,
                         int i) override {
    malla.calcularMapasEjes(mapas, nAz, nAlt, i);
  }
  void aplicarRetranqueo(float& salida, int i, std::span<const float, 16> registro) override {
    malla.aplicarRetranqueo(salida, i, registro);
  }

  Mattrix malla;
};

} // namespace motor
