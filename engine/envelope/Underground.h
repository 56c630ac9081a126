#pragma once
// A floor, wall or roof in contact with the ground (UNDERGROUND-WALL).  A
// layer of soil lies in front of the construction on the ground side (face 1,
// layer 0), the resistance of a perimeter insulation (BUILD-PARAMETERS) is
// added to the construction, and the heat flow is split into a steady part,
// carried by the ground coefficient L (W/K) of EN ISO 13370, and the
// fluctuations about the means, carried by the transfer functions.
#include <string>

#include "engine/envelope/MuroCapas.h"

namespace motor {

class Underground : public MuroCapas {
 public:
  // areas: [net area of the element, perimeter of its polygon]; codes: [the
  // element's exterior surface, -1 - zone index].
  Underground(const ContextoEjecucion& contexto, const std::string& nombre, int numConexiones, const float* areas,
              const int* conexiones, float alturaEspacio, float cotaPlanta, unsigned char marca);
  ~Underground() override;

  // Ground conductance, W/K (the film coefficients are not used).
  void dameTransmitanciaArea(float* out, float ha, float hb) override;
  // Transmittance of the slab's perimeter band, W/m2K, with an insulation of
  // width `ancho` and resistance `resistencia`.
  void ajustarSuelo(float* out, float ancho, float resistencia, float ha, float hb) override;
  // Only the Glaser check of the layers.
  void comprobarCondensacionIntersticial(float frsiMinimo, float ha, float hb,
                                         const float* temperaturaExterior,
                                         const float* temperaturaInterior,
                                         const float* humedadExterior,
                                         const float* humedadInterior) override;
  void sumarPerimetroSuelo(float longitud) override { perimetroExpuesto += longitud; }
  void calcularCoeficienteSuelo() override;
  void calcularBloque(int codigoZona, int n, float* q1, float* q2, float* T1, float* T2,
                      const float* hc1, const float* hr1, const float* hc2,
                      const float* hr2) override;
  void calcularCaras(int n, int codigoZona, const float* I1a, const float* I1b, const float* I1c,
                     const float* Tair1, const float* Trad1, const float* hc1, const float* hr1,
                     const float* I2a, const float* I2b, const float* I2c, const float* Tair2,
                     const float* Trad2, const float* hc2, const float* hr2,
                     bool arranque) override;
  // The start-up key: the common one, the series in double precision and the
  // ground coefficient (the absorptance of face 1 is not read).
  bool claveArranque(int codigoZona, int n, std::string& clave) override;
  // The unit responses' key: the common one and MuroCapas's values with the
  // series in double precision.
  bool claveRespuestas(int codigoZona, int n, std::string& clave) const override;
  // Not answered by a ground-contact element (the interface defaults).
  void dameMasaSuperficial(float* out) override {}
  float temperaturaCara(float T2, float temperaturaAmbiente1, float hc1, float hr1) override {
    return 0.0f;
  }

  float anchoAislamientoPerimetral = 0.0f;        // D, m
  float resistenciaAislamientoPerimetral = 0.0f;  // Ra, m2K/W
  float areaElemento = 0.0f;                      // AREA, m2
  float perimetroElemento = 0.0f;                 // PERIMETRO, m
  float alturaEspacio = 0.0f;
  float cotaPlanta = 0.0f;
  float zTerreno = 0.0f;        // Z-GROUND, 0 or negative
  float alturaElemento = 0.0f;  // HEIGHT
  float perimetroExpuesto = 0.0f;  // P
  float conductividadTerreno = 0.0f;
  float areaSuelo = 0.0f;
  float dimensionCaracteristica = 0.0f;  // B' = 2 A / P
  float resistenciaExterior = 0.0f, resistenciaInterior = 0.0f;
  float resistenciaConstruccion = 0.0f;  // Rf
  float espesorConstruccion = 0.0f;      // w
  float espesorEquivalente = 0.0f;       // dt
  float coeficienteTerreno = 0.0f;       // L, W/K
  float psiBorde = 0.0f;                 // EDGE-INSU-TRANSM, W/mK

 private:
  void leerPosicion(const LeerBDL& registro);
  void aplicarAislamientoPerimetral();
  // R of the layers minus the soil layer and an insulation resistance.
  float resistenciaSinSuelo(float resistenciaAislamiento) const;
};

} // namespace motor
