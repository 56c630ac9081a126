#pragma once
// The zonal model of one zone of the direct method: the room's air resolved
// into a few dozen cells instead of one well-mixed node.  Every step the
// room box is meshed (fitted to the supply jet when it blows, a regular grid
// otherwise), then the cell temperatures (energy balance), pressures and
// flows between cells (mass balance) and pollutant mass fractions are found
// by nested iterations with fixed limits, tolerances and relaxation.  The
// zone reads back the volume-weighted means and, through its domain, the
// air next to each of its elements.
#include <memory>
#include <string>
#include <vector>

#include "engine/climate/Properties.h"
#include "engine/zonal/Energy.h"
#include "engine/zonal/Mass.h"
#include "engine/zonal/Mesh.h"
#include "engine/zonal/Results.h"

namespace motor {

class Domain;

class ZonalModel {
 public:
  // The zone's domain (kept), its name and number (stops, trace), the
  // defaults' HPINT, and the trace folder (empty: no trace).
  ZonalModel(Domain& dominio, const std::string& zona, int numeroZona, float hpint, const std::string& carpetaTraza);

  static constexpr int kMaxEnergia = 30, kMaxMasa = 10;
  static constexpr float kToleranciaEnergia = 0.001f, kToleranciaMasa = 1.0f;

  // One step: step index, its length (s), its time (hours since the start)
  // and whether the supply jet blows.  Builds the mesh and wires the
  // balances.
  void inicializar(int paso, float dt, float horas, bool chorro);
  int dameNumeroCeldas() const { return numeroCeldas; }
  // Solves the step from the previous concentrations, one array of n cell
  // values per pollutant.
  void paso(const std::vector<std::vector<float>>& previas);
  float dameTemperaturaMedia() const { return temperaturaMedia; }  // K
  const std::vector<float>& dameConcentracionesMedias() const { return concentracionesMedias; }
  void liberar();

  // The step's clock line ("hh:mm", hours from the zonal model's start),
  // for the zone's log.
  const std::string& dameLineaReloj() const { return lineaReloj; }
  // Steps whose energy loop, or some mass loop, ended at its limit without
  // converging (their last relaxed values stand).
  int pasosLimiteEnergia = 0, pasosLimiteMasa = 0;
  // Of the last step: iterations and the last residuals.
  int iteracionEnergia = 0;
  // The heat balance of the last energy solve, with the coefficients and
  // flows it was assembled with.
  Energy::Balance balance;
  // The step's well-mixed node (K, Energy::temperaturaMezcla with the jet's
  // supply), and the largest difference of the mean air from it so far.
  float temperaturaMezcla = 0.0f, diferenciaMaxima = 0.0f;
  float residuoEnergia = 0.0f, residuoMasa = 0.0f;

  // A whole file of the trace (nothing with the trace off).
  void escribirTraza(const std::string& nombre, const std::string& texto) const { resultados.escribir(nombre, texto); }
  const Mesh& dameMalla() const { return malla; }
  const Mass& dameMasa() const { return masa; }
  const Energy& dameEnergia() const { return energia; }

 private:
  void iterarEnergia();
  void iterarMasa();
  void resolverContaminantes(const std::vector<std::vector<float>>& previas);
  // After new cell temperatures: densities, face temperatures, surface
  // coefficients, face densities.
  void actualizarCeldas();
  std::string donde(const char* sistema) const;
  std::vector<float> resolver(const std::vector<std::vector<float>>& A, const std::vector<float>& b,
                              const char* sistema) const;

  Domain& dominio;
  std::string zona;
  int numeroZona;
  float hpint;
  Properties propiedades;
  Mesh malla;
  Mass masa;
  Energy energia;
  Results resultados;

  int indicePaso = 0;
  float horas = 0.0f, dt = 3600.0f;
  int hora = 0, minuto = 0;
  bool conChorro = false;
  bool masaAlLimite = false;
  int numeroCeldas = 0;
  std::vector<Cell*> punteros;  // slot 0 empty
  float temperaturaMedia = 0.0f;
  std::vector<float> concentracionesMedias;
  std::string lineaReloj;
};

} // namespace motor
