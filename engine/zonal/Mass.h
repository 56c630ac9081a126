#pragma once
// The zonal model's air movement and pollutant transport.  Each cell has one
// pressure (relative, referred to the floor plane z = 0); the flow through a
// face is linear in the pressure difference across it at the face's height,
// with the upstream side's density; the cells' mass balances with the jet's
// entrainment and delivery give a linear system in the pressures.  For each
// pollutant an implicit balance over the step: storage, upwind convection,
// diffusion, transfer to and emission from the walls, and the jet's own
// transport.
#include <string>
#include <vector>

namespace motor {

class Cell;
class Domain;
class Properties;

class Mass {
 public:
  void ponCoeficienteFlujo(float c) { coeficiente = c; }
  void ponDominio(const Domain* d) { dominio = d; }
  void ponPropiedades(const Properties* p) { propiedades = p; }
  // The jet's partition, the outlet's exterior pressure and the pollutants.
  void leerDominio();
  void ponCeldas(const std::vector<Cell*>& c);
  void reservar();

  void calcularFuentes();
  void ponPresionInicial(float p);
  // Every cell at the hydrostatic pressure of its own air.
  void presionesIniciales();
  // Across walls 0, across the outlet the exterior pressure, across inner
  // faces the neighbour's.
  void ponPresionesCaras();
  void ensamblar();
  // The pressure system is kept in double: the cells' pressures stand some
  // pascals above their differences, and the rows of a float matrix would
  // leave the flows out of balance by their rounding.
  const std::vector<std::vector<double>>& dameMatriz() const { return A; }
  const std::vector<double>& dameVector() const { return b; }
  void ponPresiones(const std::vector<float>& x);
  // A solution of the pressure system as the solver gives it: the face
  // flows are taken from it in double, so that they keep the system's mass
  // balance beyond the cells' float pressures.
  void ponPresiones(const std::vector<double>& x);
  std::vector<float> damePresiones() const;
  // The face flows (kg/s, out of the cell) of the present pressures, with
  // the coefficients of the system last assembled: they keep its mass
  // balance.
  void calcularCaudalesCaras();

  void ponNumeroContaminantes(float hpint);
  void ponEmisionesCaras(int p);
  void ponConcentracionesCaras(int p);
  void ponConcentracion(int p, float valor);
  void ponConcentraciones(int p, const std::vector<float>& x);
  void ponConcentracionesPrevias(int p, const std::vector<float>& previas);
  void ensamblarContaminante(int p, float dt);
  // With the jet: its cells lose what they entrain, and the cell receiving
  // it gains the supply's pollutant and all the jet entrained.
  void ensamblarContaminanteChorro(int p, float dt);
  const std::vector<std::vector<float>>& dameMatrizContaminante() const { return Ac; }
  const std::vector<float>& dameVectorContaminante() const { return bc; }
  void iniciarChorroContaminante(int p);
  void actualizarChorroContaminante(int p);
  // "Pol_Matrix.dat".
  std::string textoMatrizContaminante() const;
  // The jet's own through-flows added to its cells' faces, the jet cells'
  // concentrations blended with the jet's, then the volume-weighted means.
  std::vector<float> dameConcentracionesMedias();
  // The mass leaving by the outlet, kg/s.
  double caudalSalida() const;
  void liberar();

  float presionExterior = 0.0f;
  int J = 0, P = 0;
  std::vector<float> difusividad, concentracionChorro;
  std::vector<std::vector<float>> chorro;  // [pollutant][section]

 private:
  // The pressure difference across face f of cell c that drives its flow.
  double diferencia(int i, const Cell& c, std::size_t f) const;
  void ensamblarTransporte(int p, float dt, bool conChorro);

  const Domain* dominio = nullptr;
  const Properties* propiedades = nullptr;
  std::vector<Cell*> celdas;
  int n = 0;
  float coeficiente = 1.2f;
  std::vector<std::vector<double>> A;
  std::vector<double> b;
  std::vector<std::vector<float>> Ac;
  std::vector<float> bc;
  std::vector<std::vector<double>> coeficientesCaras;  // [cell - 1][face] of the last assembly
  std::vector<double> presiones;  // the cells' pressures, as last set
};

} // namespace motor
