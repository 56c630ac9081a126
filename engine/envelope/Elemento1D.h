#pragma once
// Base of the elements whose heat flows one-dimensionally through two faces
// (opaque walls, Trombe walls, ground-contact walls, windows).  It assembles,
// for a whole run or a block of hours, the boundary conditions of both faces
// from the connection codes, the solar and weather service, the zones'
// temperatures and the film coefficients, and hands them to the kind's own
// conduction model (calcularBloque, calcularCaras).
#include <string>
#include <vector>

#include "engine/envelope/Elemento.h"

namespace motor {

// What the period operations take from the solar and weather service and
// from the zones.  The building installs one in the run context for the
// run; tests install their own.
class EntornoElementos {
 public:
  virtual ~EntornoElementos() = default;

  // Hourly series of an outdoor surface, NUM-HORAS values each.
  struct SeriesSuperficie {
    const float* directa = nullptr;             // direct irradiance, W/m2
    const float* difusa = nullptr;              // diffuse irradiance, W/m2
    const float* tercera = nullptr;             // the third solar series (ANG to user functions)
    const float* temperaturaAire = nullptr;     // outdoor air temperature, C
    const float* temperaturaRadiante = nullptr; // outdoor radiant (sky) temperature, C
  };
  // Makes the service compute outdoor surface `codigo` for the run and
  // returns its series (valid until the next computation).
  virtual SeriesSuperficie calcularSuperficie(int codigo) = 0;
  // Hourly outdoor convective and radiative film coefficients and wind speed.
  virtual const float* coeficienteConvectivoExterior() = 0;
  virtual const float* coeficienteRadiativoExterior() = 0;
  virtual const float* velocidadViento() = 0;
  // Hourly air temperature of zone i (zone code -1 - i).
  virtual const float* temperaturaZona(int indiceZona) = 0;
  // The elements of zone i, in the zone's order.
  virtual std::vector<Elemento*> elementosZona(int indiceZona) = 0;

  // The four detail series of the outdoor surface last computed (a
  // window's): direct irradiance without and with the obstruction factor,
  // diffuse irradiance with the defaults' sky view factor FF-SKY-C and with
  // the view factor of the detailed sky grid.  Null where the service has none.
  struct DetalleSuperficie {
    const float* directaSinObstruccion = nullptr;
    const float* difusaCieloDefecto = nullptr;
    const float* directaConObstruccion = nullptr;
    const float* difusaCieloDetallado = nullptr;
  };
  virtual DetalleSuperficie detalleSuperficie(int codigo) { return {}; }
  // The site latitude that the service hands to window blinds, degrees
  // (40 unless the service knows better).
  virtual float latitudSitio();
  // Name of the SPACE-CONDITIONS object of zone i (with its quotes as read);
  // empty when unknown.
  virtual std::string condicionesZona(int indiceZona) { return {}; }
};

class Elemento1D : public Elemento {
 public:
  // The run's environment is the context's (null outside a run).
  explicit Elemento1D(const ContextoEjecucion& contexto) : Elemento(contexto) {}
  ~Elemento1D() override = default;

  EntornoElementos* dameEntorno() const { return contexto_->entornoElementos; }

  // Value of user function `funcion` at hour `hora` for the element's zone,
  // with its variables taken by name (TEXT, TREXT, RDIR, RDIF, RGLO, ANG,
  // VEXT, HCEXT, HREXT, HCINT, HRINT, TINT, HORA, DIA, MES; any other is 0).
  float evaluarFuncion(int funcion, int codigoZona, int hora, float TEXT, float TREXT, float RDIR,
                       float RDIF, float ANG);
  // Solar radiation entering zone -1 - codigoZona through its windows, as it
  // reaches this element: three hourly series (NUM-HORAS values).
  void sumarRadiacionVentanas(int codigoZona, float* R1, float* R2, float* R3);

  void calcularConCoeficientes(int codigoZona, int n, float* A, float* B, float* C, float* D) override;
  // Its series zeroed over the n hours, as calcularConCoeficientes leaves them.
  void prepararRespuestas(int codigoZona, int n) override;
  void cargarExcitacion(int codigo) override {}
  void calcularPeriodo(int codigoZona, const float* temperaturaZona) override;
  void calcularArranque(int codigoZona, int n) override;
  void calcularPeriodoZonas(int codigoZona) override;
  // The period's gains gananciaA and gananciaB, its loads zeroed.
  bool dameSeriesArranque(int n, std::vector<std::vector<float>>& series) const override;
  bool ponerSeriesArranque(int n, const std::vector<std::vector<float>>& series) override;

  // Response to a unit pulse of absorbed solar radiation on the face that
  // sees the zone: fluxes and surface temperatures of faces 1 and 2 over n
  // hours with the given film coefficients.
  virtual void calcularBloque(int codigoZona, int n, float* q1, float* q2, float* T1, float* T2,
                              const float* hc1, const float* hr1, const float* hc2,
                              const float* hr2) {}
  // Hour-by-hour conduction over n hours with the conditions of both sides
  // (three irradiances, air and radiant temperatures, film coefficients);
  // fills gananciaA for the face that sees the zone.
  virtual void calcularCaras(int n, int codigoZona, const float* I1a, const float* I1b,
                             const float* I1c, const float* Tair1, const float* Trad1,
                             const float* hc1, const float* hr1, const float* I2a,
                             const float* I2b, const float* I2c, const float* Tair2,
                             const float* Trad2, const float* hc2, const float* hr2,
                             bool arranque) {}

 protected:
  // The kinds of the start-up keys (claveArranque), their first value.
  enum class ClaseArranque : int { muro = 1, terreno = 2, ventana = 3 };
  // What calcularArranque reads for every kind and the zone's filtering
  // reads of the series sizes, appended to clave after the kind: the hours,
  // the outdoor and zone films, which faces see the zone, the area, the two
  // absorptances and the bridges' psi L.  False for the cases it does not
  // name: a Trombe wall, no zone face, user film functions, another number of
  // hours than the run's, the final pass.
  bool claveArranqueComun(ClaseArranque clase, int codigoZona, int n, std::string& clave) const;
  // What calcularConCoeficientes reads for every kind besides calcularBloque,
  // appended to clave after the kind: the hours, the defaults' films (the
  // responses take them, not the element's) and which faces see the zone.
  // False for no zone face, no hours or user film functions.
  bool claveRespuestasComun(ClaseArranque clase, int codigoZona, int n, std::string& clave) const;
  // Whether a start-up period of n hours writes each of its series whole:
  // the run is as long as the period, and no series is longer.
  bool arranqueEntero(int n) const;

 private:
  struct Exterior;
  void periodo(int codigoZona, const float* Tz, bool conZonas);
};

} // namespace motor
