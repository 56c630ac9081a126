#pragma once
// A glazing given by its shading coefficients and its U value (GLASS-TYPE
// records, the Trombe wall's glass).  Its angular behaviour comes from one of
// two built-in tables of clear glass, chosen by the solar factor 0.86 x the
// shading coefficient; the glass is one thermal resistance between two
// surface nodes.
#include <array>
#include <cstdint>

#include "engine/envelope/Vidrio.h"

namespace motor {

class VidrioSimple : public Vidrio {
 public:
  // inclinacion: the tilt of the glazing in radians; hcExt, hrExt <= 0 take
  // the defaults HCEXT and HREXT.  A U too large for the film coefficients
  // stops the run ("Error en Vidrio Simple, U demasiado alto").
  VidrioSimple(const ContextoEjecucion& contexto, float coefSombra, float coefSombraVerano, float u, float inclinacion, float hcExt,
               float hrExt);

  float dameAbsortanciaNormal() override { return alfaNormal[0]; }
  float dameTransmitanciaDirecta() override { return tauDirecta; }
  float dameTransmitanciaDifusa() override { return tauDifusa; }
  void ponerAnguloIncidencia(float angulo) override;
  // With the vertical inner film coefficients HCINT + HRINT of the defaults.
  float dameTransmitancia() override;
  float dameCoeficienteSombra() override { return coefSombra; }
  float dameCoeficienteSombraVerano() override { return coefSombraVeranoCopia; }
  // The winter or the summer coefficient by the hour's season, times the
  // season's solar multiplier.
  float dameFactorSolarZonal(int hora) const override;
  void ponerCoeficientesPelicula(float hcExt, float hrExt, float hcInt, float hrInt) override;
  void repartirSolarTemporada(bool calefaccion, float angulo, float iDirecta, float iDifusa, float iZona,
                              float* fc, float* A, float* P0, float* Pz, float* Pd, float* Pf) override;
  void repartirSolarBalance(int hora, float angulo, float iDirecta, float iDifusa, float tAireExt,
                            float tRadExt, float iZona, float tAireInt, float tRadInt, float* fc,
                            float* A, float* P0, float* Pz, float* Pd, float* Pf, float* qExt,
                            float* qInt) override;
  void calcularTemperaturasSuperficiales(float angulo, float iDirecta, float iDifusa,
                                         float tAireExt, float tRadExt, float iInterior,
                                         float tAireInt, float tRadInt, float* tExt,
                                         float* tInt) override;

  // The split reads the shading coefficients of both seasons, the
  // multipliers, the optical tables and values; it leaves the season's
  // shading coefficient and the two transmittances.
  bool claveReparto(std::string& clave) const override;
  void dameEstadoReparto(std::vector<float>& estado) const override;
  void ponerEstadoReparto(const std::vector<float>& estado) override;

  float tauDifusa = 0.0f, tauDirecta = 0.0f;
  float coefSombraVeranoCopia = 0.0f;

 private:
  // Absorptance and transmittance of the direct sun at the angle.
  void optica(float angulo, float* alfa, float* tau) const;
  // The split's last optics, by the bits of its angle and of the normal
  // values (the tables are the construction's).
  bool opticaHecha_ = false;
  std::array<std::uint32_t, 3> claveOptica_{};
  float alfaOptica_ = 0.0f, tauOptica_ = 0.0f;
};

} // namespace motor
