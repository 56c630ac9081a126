#pragma once
// Base of surface elements whose state is a set of nodes rather than two
// faces with transfer functions (the radiant cooling panel).  The kind fills
// the node vector, the node matrix and the two per-node series over the time
// steps of the run; the zonal model reads them through the node-equation
// operations, which every kind must answer.
#include <vector>

#include "engine/envelope/Elemento.h"

namespace motor {

class ElementoND : public Elemento {
 public:
  // n nodes; the series hold the run's number of time steps.
  ElementoND(const ContextoEjecucion& contexto, int n);
  ~ElementoND() override = default;

  float coeficienteMatriz(int i, int j) override = 0;
  float terminoIndependiente(int i) override = 0;
  void ponerEstado(int paso, float T0, float T1) override {}
  void calcularEstado(int paso) override {}
  float dameValorPanel1() override = 0;
  float dameValorPanel2() override = 0;
  int dameEstadoPanel() override = 0;
  void ponerValorPanel(float valor) override {}

  // Number of time steps of the run (the run settings' step count, truncated).
  void fijarDiscretizacion();

  int numPasos = 0;
  int numNodos = 0;
  std::vector<float> vectorNodos;                 // numNodos
  std::vector<std::vector<float>> matrizNodos;    // numNodos x numNodos
  std::vector<std::vector<float>> serieNodos1;    // numNodos x numPasos
  std::vector<std::vector<float>> serieNodos2;    // numNodos x numPasos
};

} // namespace motor
