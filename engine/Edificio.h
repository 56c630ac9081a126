#pragma once
// The engine's building with its zones and elements.
// Reading the building from the input is still a placeholder: the
// constructor reads nothing, so a run has no zones yet.  The hour loop
// (EdificioSimulacion.cpp) and the building's results (EdificioResultados.cpp)
// work on the data below.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/EntornoResultados.h"
#include "engine/building/EntornoZona.h"
#include "engine/building/FilaCaudales.h"

namespace motor {

class BalanceZona;
class Elemento;
class Progreso;

class Edificio : public EntornoResultados, public EntornoZona {
 public:
  Edificio(const std::string& metodo, const std::string& programa, const std::string& rutaMeteo);
  virtual ~Edificio();
  Edificio(const Edificio&) = delete;
  Edificio& operator=(const Edificio&) = delete;

  // Number of SPACE records, simulated or not.
  int numeroZonas() const override { return numeroEspacios; }

  // The minimum-requirement and condensation check of the building itself.
  void comprobarRequisitosMinimos(const std::array<float, 12>& temperaturaExterior, float temperaturaMediaAnual,
                                  const std::array<float, 12>& temperaturaInterior,
                                  const std::array<float, 12>& humedadExterior,
                                  const std::array<float, 12>& humedadInterior, const std::string& zona,
                                  const std::string& rutaTablas);

  // ---- Hour loop (EdificioSimulacion.cpp) -----------------------------------
  // The direct method for CALCULATION-METHOD "DIRECTO", else simular.
  void calcular(Progreso& barra, const std::string& rutaDefectos);
  // Prepares every simulated zone, sets the building's infiltration, replays
  // the first day to a periodic state and solves every hour with an
  // under-relaxed exchange of the zones' temperatures; leaves each simulated
  // zone's hourly load times its multiplier in cargasZona (not in "VATRO").
  // A run without a simulated conditioned zone stops.
  void simular(Progreso* barra);
  // The building's infiltration air-change rate (1/h) from its windows and
  // doors, its volume and its outdoor air at hour 0.
  float calcularInfiltracion(std::vector<FilaCaudales>& tablas);
  // Net flow through the envelope (m3/h) at inner pressure p; E receives the
  // entering flow.
  static float caudalEnvolvente(float p, float Cv, float Av, float Ch, float Ah, float c, float V, float Cvent,
                                float& E);
  // Leakage coefficient of TYPE-BUILD: "Unifamiliar" 0.3, "Bloque" 0.24,
  // "Terciario" 0.1, any other text 0.3.
  static float coeficienteTipoEdificio(const std::string& tipo);

  // ---- Results (EdificioResultados.cpp) -------------------------------------
  // Outside "VATRO" runs the comfort sections of the results file; in every
  // run "ResumenRCC.bin" in the temporary folder.
  void escribirResultados();
  void escribirResumenRCC(const std::string& ruta);

  // EntornoResultados
  int numeroPlantas() const override { return static_cast<int>(nombresPlantas.size()); }
  std::string nombrePlanta(int p) const override;
  BalanceZona* zona(int k) const override;
  int plantaZona(int k) const override;
  float multiplicador(int k) const override;
  const std::vector<Elemento*>& elementos() const override { return tablaElementos; }
  bool esVentanaPar(int a, int b) const override;
  std::string ficheroTemporal(const std::string& nombre) const override;

  // EntornoZona
  const float* temperaturaExterior() override;
  const float* humedadExterior() override;
  int numeroZonas() override { return numeroEspacios; }
  BalanceZona* zona(int k) override { return static_cast<const Edificio*>(this)->zona(k); }
  bool multiplicada(int k) override;
  float multiplicador(int k) override { return static_cast<const Edificio*>(this)->multiplicador(k); }
  std::string ficheroTemporal(const std::string& nombre) override {
    return static_cast<const Edificio*>(this)->ficheroTemporal(nombre);
  }
  void registrarCargaPunta(bool final, int hora, int zona, float carga, float valor, float temperatura) override;
  void registrarDesglosePunta(bool final, int hora, int zona, const float* valores) override;

  // ---- Data -------------------------------------------------------------------
  std::string metodoCalculo;
  std::string programa;
  std::string tipoEdificio = "Unifamiliar";  // TYPE-BUILD

  int numeroEspacios = 0;
  std::vector<std::string> nombresPlantas;
  std::vector<int> plantaDeEspacio;     // floor index of each space
  std::vector<int> multiplicados;       // MULTIPLIED of each space, 0 when missing
  std::vector<float> multiplicadores;   // MULTIPLIER of the space times its floor's
  // The zone of each space (null for a multiplied copy); not owned here.
  std::vector<BalanceZona*> zonasPorEspacio;
  // Air-flow tables of the zones, one per space.
  std::vector<FilaCaudales> caudales;
  // Under-relaxed deviation of each zone's temperature from its base.
  std::vector<float> desviacionesTemperatura;
  // Hourly load times the multiplier of each simulated zone, after the run.
  std::vector<std::vector<float>> cargasZona;
  // Every envelope element in reading order (not owned here).
  std::vector<Elemento*> tablaElementos;
  // The run's temporary folder; empty: the one of the engine's folders.
  std::string carpetaTemporal;
};

} // namespace motor
