#pragma once
// The engine's window: a one-dimensional element made of a glazing, a frame,
// an optional spacer and an optional slatted blind, with two hourly
// multiplier series (shading and conductance).  The constructor reads the
// WINDOW record and its GLASS-TYPE.  The window answers the property
// operations of the zones and the minimum-requirements check, the hourly
// solar split and surface balance, the load filtering, the unit-pulse
// response and the zonal model's step, and in "PUNTA", "DEMANDA" and
// "temudaro" runs it writes its window file during the zone's final pass.
//
// A window whose frame takes more than half its area, or whose INF-COEF is
// exactly 60, is an opaque door: class "puertaOpaca", permeability 60.
//
// The window series of the element base: gananciaVentana1/cargaVentana1 the
// transmitted direct sun and its load, gananciaVentana2/cargaVentana2 the
// transmitted diffuse sun and its load (W/m2 of window).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/envelope/Elemento1D.h"

namespace motor {

class Vidrio;
class Marco;
class Espaciador;
class lamas;
class Directorios;

class Ventana : public Elemento1D {
 public:
  // numero: the window's running number (its file name ends in it); nombre
  // the record name with its quotes; n faces with their areas and
  // connection codes; inclinacion the wall's tilt in radians.  Input faults
  // stop the run.
  Ventana(const ContextoEjecucion& contexto, int numero, const std::string& nombre, int n, const float* areas, const int* codigos,
          float inclinacion);
  ~Ventana() override;

  // The six window gain and load series, NUM-HORAS zeros each.
  void crearSeries();
  // The gains and the copies of the shading and conductance schedules.
  std::size_t soltarSeriesHoras() override;

  // --- Properties ------------------------------------------------------------------
  void calcularAreas(float incremento) override;
  float dameCoeficienteInfiltracion() override { return permeabilidad; }
  void dameMasaSuperficial(float* out) override { *out = 0.0f; }
  void dameFactorSolar(float* out) override;
  void dameFactorSolarSombra(float* out) override;
  void dameTransmitanciaSolar(float* out) override;
  void dameAbsortanciaSolar(float* out) override;
  // (frame share x frame U + glass share x glass U) x area, W/K.
  void dameConductanciaArea(float* out) override;
  void dameTransmitanciaArea(float* out, float h1, float h2) override { dameConductanciaArea(out); }
  void dameTransmitanciaAreaTabla(float* out, float h1, float h2) override {
    dameConductanciaArea(out);
  }
  // The window's U against uLimite (class 0) and, unless it is an opaque
  // door, its permeability against permeabilidadLimite (class 3).
  void comprobarCondensacionVentana(float uLimite, float ha, float hb,
                                    float permeabilidadLimite) override;

  // --- Period operations -------------------------------------------------------------
  void calcularBloque(int codigoZona, int n, float* q1, float* q2, float* T1, float* T2,
                      const float* hc1, const float* hr1, const float* hc2,
                      const float* hr2) override;
  void calcularCaras(int n, int codigoZona, const float* I1a, const float* I1b, const float* I1c,
                     const float* Tair1, const float* Trad1, const float* hc1, const float* hr1,
                     const float* I2a, const float* I2b, const float* I2c, const float* Tair2,
                     const float* Trad2, const float* hc2, const float* hr2,
                     bool arranque) override;
  // Conduction and diffuse sun with num and f, direct sun with the second
  // numerator and share; both suns times the zone's solar factor.
  void calcularRespuesta(int n, int nDen, const float* den, int nNum, const float* num, float f,
                         const PonderacionZona& ponderacion, bool arranque, int numeroZona) override;
  void dameFlujo(int codigoZona, float* q, int n) override;
  // The start-up key of a window without slatted blind or schedules of its
  // own, of a glazing that names its split: the common one, the glazing's,
  // the frame's, the conductance and the automatic shutter's.  The glazing's
  // state is what the period leaves.
  bool claveArranque(int codigoZona, int n, std::string& clave) override;
  // The common series and the two of the glazing's gains.
  bool dameSeriesArranque(int n, std::vector<std::vector<float>>& series) const override;
  bool ponerSeriesArranque(int n, const std::vector<std::vector<float>>& series) override;
  void dameEstadoArranque(std::vector<float>& estado) const override;
  void ponerEstadoArranque(const std::vector<float>& estado) override;

  // --- Zonal model -----------------------------------------------------------------
  void calcularVentanaZonal(float* temperaturaExterior, float* temperaturaInterior,
                            float radiacionInterior) override;
  void avanzarHistoria(float T1, float T2) override { temperaturaRadianteZonal = T2; }
  void calcularVentanaZonalSolar(float* out) override;

  // Whether the run writes window files (PROGRAM "PUNTA", "DEMANDA" or "temudaro").
  bool programaConFichero() const;

  // --- Data ---------------------------------------------------------------------
  int numero = 0;
  bool seriesPropias = true;
  float permeabilidad = 0.0f;
  std::string nombreFichero;
  // Hourly multipliers: own series, copies of the schedules CONDUCT-SCH and
  // SHADING-SCH when the record names them, else all 1 (horariosUno, and no
  // series kept).
  std::vector<float> horarioConductancia, horarioSombra;
  bool horariosUno = false;
  float uMarco = 0.0f;
  float fraccionMarco = 0.0f, fraccionVidrio = 1.0f;
  float area = 0.0f, areaMarco = 0.0f, areaVidrio = 0.0f;
  std::unique_ptr<Vidrio> vidrio;
  std::unique_ptr<Espaciador> espaciador;
  std::unique_ptr<Marco> marco;
  std::unique_ptr<lamas> persiana;
  bool conLamas = false;
  float alto = 0.0f, ancho = 0.0f;
  std::array<float, 12> detalle{};
  float temperaturaRadianteZonal = 0.0f;
  const Directorios* directorios = nullptr;
  // The final pass writes the window file once: a window that faces two zones
  // is computed for each of them, and the file holds the first.
  bool ficheroEscrito = false;
  bool registrosEscritos = false;

 private:
  void calcularAreasMarco();
  // The automatic shutter applies to the zone (its conditions and the defaults).
  bool persianaAutomatica(int codigoZona) const;
};

} // namespace motor
