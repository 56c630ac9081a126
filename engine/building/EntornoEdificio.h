#pragma once
// The run's environment of the elements and the zones: the elements' outdoor
// series come from the solar excitation, their zones' temperatures, element
// lists and conditions from the building's zones; the zones' questions go to
// the building, except the solar split, which the excitation computes inside
// its radiation grid (created with 13, 5, 7 and 49, released afterwards).
//
// The building makes one for the run over itself and the excitation and
// installs it in the run context (instalar) before the zones are prepared;
// it uninstalls itself when destroyed.
#include <string>
#include <vector>

#include "engine/base/ContextoEjecucion.h"
#include "engine/building/EntornoZona.h"
#include "engine/envelope/Elemento1D.h"

namespace motor {

class Excitacion;

class EntornoEdificio : public EntornoElementos, public EntornoZona {
 public:
  // Neither is owned; both must outlive the environment.  `edificio`
  // answers the zone list, the outdoor series of the zones, the temporary
  // files and the peak-load records.
  EntornoEdificio(ContextoEjecucion& contexto, Excitacion& excitacion, EntornoZona& edificio);
  ~EntornoEdificio() override;
  EntornoEdificio(const EntornoEdificio&) = delete;
  EntornoEdificio& operator=(const EntornoEdificio&) = delete;

  // Makes this the environment of the elements and of the zones; retirar
  // undoes what is still this one's.
  void instalar();
  void retirar();

  // ---- Elements ---------------------------------------------------------------
  // Outdoor surface `codigo`: its direct and diffuse irradiance, incidence
  // angle (the third series), outdoor air and surroundings temperature.  The
  // series of the last surfaces asked are kept, so that asking one again
  // computes nothing; they stay valid while at most kCopias other surfaces
  // are asked.  With the direct method they are the excitation's tables.
  SeriesSuperficie calcularSuperficie(int codigo) override;
  // The film coefficients of the surface asked last (of the excitation's
  // current surface before any); the wind of the weather.
  const float* coeficienteConvectivoExterior() override;
  const float* coeficienteRadiativoExterior() override;
  const float* velocidadViento() override;
  // Zone i's air temperature; a space without a zone of its own, or a zone
  // whose series are not made yet, stops the run.
  const float* temperaturaZona(int indiceZona) override;
  std::vector<Elemento*> elementosZona(int indiceZona) override;
  // A window surface's four detail series (none for other surfaces).
  DetalleSuperficie detalleSuperficie(int codigo) override;
  // The latitude of the weather's locality.
  float latitudSitio() override;
  std::string condicionesZona(int indiceZona) override;

  // ---- Zones --------------------------------------------------------------------
  const float* temperaturaExterior() override;
  const float* humedadExterior() override;
  int numeroZonas() override;
  BalanceZona* zona(int k) override;
  bool multiplicada(int k) override;
  float multiplicador(int k) override;
  std::string ficheroTemporal(const std::string& nombre) override;
  void repartirSolarRecinto(int variante, int orientaciones, float fraccionMobiliario, int superficies,
                            float* reparto1, float* reparto2, const float* areas,
                            const float* proporciones, const float* azimutes,
                            const int* codigosVentana, const float* reflectancias,
                            const float* transmitancias) override;
  void calcularManchaSolar(int indiceZona, int elementos, float* reparto1, float* reparto2) override;
  void registrarCargaPunta(bool final, int hora, int zona, float carga, float valor,
                           float temperatura) override;
  void registrarDesglosePunta(bool final, int hora, int zona, const float* valores) override;

  // Surfaces whose series are kept.
  static constexpr int kCopias = 8;

 private:
  struct Copia;
  Copia& copiaDe(int codigo);
  BalanceZona& zonaConSeries(int indiceZona, const char* que);

  ContextoEjecucion& contexto_;
  Excitacion& excitacion_;
  EntornoZona& edificio_;
  std::vector<Copia> copias_;
  Copia* ultima_ = nullptr;
  int codigoDirecto_ = -1;  // with the direct method, the surface asked last
  unsigned reloj_ = 0;
};

} // namespace motor
