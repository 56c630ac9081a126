#pragma once
// Roof pond: a layer of water kept on a roof slab.  The water gains sun,
// exchanges heat with the outdoor air and sky (directly or through a movable
// cover), loses heat by evaporation and by spraying, takes the heat the slab
// conducts out and the water that zones (their cooling panels) or its own
// water radiator return to it.  The zone of the direct method steps it and
// asks it for the sun that reaches the slab under the water and the
// water-to-slab film coefficient.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ContextoEjecucion.h"

namespace motor {

class WaterRadiator;

// What a wall's ROOFPOND record gives.
struct DatosEstanque {
  std::string nombre;  // the ROOFPOND object's name
  float radioGota = 0.0f, profundidad = 0.0f, alturaAspersion = 0.0f, wch = 0.0f;
  std::vector<float> horarioWch, horarioCubierta;  // hourly values, all 0 when not given
  float transmitanciaCubierta = 1.0f, espesorCubierta = 0.0f, conductividadCubierta = 1.0f;
  bool aireCubierta = false;
  float pasoTiempo = 3600.0f;
  std::vector<int> zonas;           // zone indices of CP-NEXT-TO (or the caller's)
  std::string radiadorAgua;         // WATER-RADIATOR, empty when none
};

class WaterPondSurface {
 public:
  // The depths the fits of the solar shares hold for: below 1 mm the beam
  // absorbed in the water turns negative, past the minimum of the diffuse
  // share reaching the slab (0.305 / (2 x 0.1074) m) that share grows again.
  static constexpr float kProfundidadMinima = 0.001f;
  static constexpr float kProfundidadMaxima = 0.305f / (2.0f * 0.1074f);

  // muro names the roof in the messages.  Depths outside the fits' range, or
  // spraying with no drop radius, stop the run.  With a WATER-RADIATOR the
  // pond reads that record and owns its radiator.  traza: the trace "rp.txt"
  // in the temporary folder.
  WaterPondSurface(const ContextoEjecucion& contexto, const std::string& muro, const DatosEstanque& datos,
                   bool traza = true);
  ~WaterPondSurface();
  WaterPondSurface(const WaterPondSurface&) = delete;
  WaterPondSurface& operator=(const WaterPondSurface&) = delete;

  // Step k of the run, hour hora of the run.  Te, Tr, Twb the outdoor air,
  // radiant and wet-bulb temperatures (C); HR the outdoor relative humidity
  // (%); u the velocity term of the spray; Q0 further heat into the water
  // (W/m2); he, hr the outdoor film coefficients; theta the beam's incidence
  // (rad); Id, Ib the diffuse and beam irradiance; mr the water returned to
  // the pond, kg/(m2 s), at Tr_in.  Sets Tw; calls for the same step start
  // from the same water.
  void calcular(int k, float hora, float& Tw, float Te, float Tr, float Twb, float HR, float u, float Q0,
                float he, float hr, float theta, float Id, float Ib, float mr, float Tr_in);

  // Shares of the beam (at incidence theta) and of the diffuse sun that
  // reach the slab, after the cover of the hour.
  float dameFraccionDirectaFondo(float hora, float theta) const;
  float dameFraccionDifusaFondo(float hora) const;
  // Water-to-slab coefficient, W/(m2 K): natural convection of water over a
  // horizontal plate, 217.2 |T1 - T2|^(1/3), within [100, 500].
  static float dameCoeficienteAgua(float T1, float T2);

  // The fits of the shares at depth D and cos(theta) c.
  static float directaAbsorbida(float D, float c);
  static float directaFondo(float D, float c);
  static float difusaAbsorbida(float D);
  static float difusaFondo(float D);

  // Evaporation, W/m2, of water at Tp under air at Te and HR (%).
  static float evaporacion(float Tp, float Te, float HR);

  // The water at the start of step k: that of the last step computed
  // before it (20 C before the first).
  float temperaturaInicial(int k) const;
  WaterRadiator* dameRadiador() const { return radiador.get(); }
  const std::vector<int>& dameZonas() const { return datos_.zonas; }
  const DatosEstanque& dameDatos() const { return datos_; }

  // One line of the trace with the last step's values (the zone calls it
  // once a step), and the radiator's.
  void escribirTraza();

  float mevap = 0.0f;  // evaporated water of the last call, kg/(m2 s)

 private:
  float cubierta(float hora) const;
  float valorHora(const std::vector<float>& v, float hora) const;

  const ContextoEjecucion& contexto_;
  DatosEstanque datos_;
  float hrInterior_ = 5.13f;  // the defaults' HRINT, for the air layer under the cover
  int pasoActual_ = -1;
  float Tinicio_ = 20.0f, Tultima_ = 20.0f;
  std::unique_ptr<WaterRadiator> radiador;
  std::FILE* traza_ = nullptr;
  float trazaTe_ = 0, trazaTr_ = 0, trazaTwb_ = 0, trazaTin_ = 0, trazaTw_ = 0;
};

} // namespace motor
