#pragma once
// Radiant cooling panel: a ceiling, floor or wall with water pipes in it.
// Its conduction is a transfer function between three nodes read from the
// input (node 0 and node 1 its two faces, node 2 the pipes' water); the
// water node is eliminated with the water circuit's balance, so that a zone
// sees an element of two faces whose coefficients carry the cooling water.
// The inlet water comes at a fixed temperature (WATER-TEMP), from the roof
// pond of a zone (RP-NEXT-TO) or from a night-sky water radiator.
//
// Node heat flows are what the element delivers to the node, W:
//   q_i(k) = sum_j N_ij[0] T_j(k) + h_i(k),
//   h_i(k) = sum_r s_ri sum_{n>=1} N_ri[n] T_r(k - n) - sum_n D[n] q_i(k - 1 - n),
// with s_ri = -1 on the diagonal and +1 off it (the input's series follow
// the engine's convention for walls), and the water node's flow is what the
// water takes up, E (T2 - Tin), E = m c (1 - exp(-UA / (m c))).
#include <memory>
#include <string>
#include <vector>

#include "engine/envelope/ElementoND.h"

namespace motor {

class WaterRadiator;

class CoolPanel : public ElementoND {
 public:
  // nombre: the COOL-PANEL record (with its quotes); areas: the net and the
  // gross area; codigos: the zone across (NEXT-TO) and the panel's own zone
  // as zone codes; nombresZonas: the building's zone names, for RP-NEXT-TO.
  // A record that lacks what the model needs stops the run naming the panel.
  CoolPanel(const ContextoEjecucion& contexto, const std::string& nombre, int nodos, const float* areas,
            const int* codigos, const std::vector<std::string>& nombresZonas, bool traza = true);
  ~CoolPanel() override;

  float coeficienteMatriz(int i, int j) override;
  float terminoIndependiente(int i) override;
  void ponerEstado(int paso, float T0, float T1) override;
  void calcularEstado(int paso) override;
  float dameValorPanel1() override { return caudal; }   // water flow, kg/s
  float dameValorPanel2() override { return Tout; }     // outlet water of the last step, C
  int dameEstadoPanel() override { return zonaEstanque; }  // zone of the feeding pond, -1 none
  void ponerValorPanel(float valor) override { Tin = valor; }  // inlet water, C
  void ponerIndice(int indice) override { numero = indice; }
  int dameIndice() override { return numero; }
  // The histories from T0 with no flux, and the inlet water as read: the
  // panel as the run's start leaves it.
  void iniciarHistoria(float T0, float q0) override;

  // The last step given to ponerEstado (-1 before the first).
  int dameUltimoPaso() const { return ultimoPaso; }
  WaterRadiator* dameRadiador() const { return radiador.get(); }
  float dameTemperaturaEntrada() const { return Tin; }
  // Water-side conductance of step k, W/K.
  float conductanciaAgua(int paso) const;

  // What the record gives.
  float Tin = 0.0f;                  // WATER-TEMP, or set every step
  int zonaEstanque = -1;             // RP-NEXT-TO zone index
  float caudal = 0.0f;               // WATER-FLOW, kg/s
  float diametro = 0.0f, longitud = 0.0f, numeroTubos = 0.0f;  // DIAMETER, LENGTH, N-DUCTS
  float coeficienteAgua = 0.0f;      // WATER-FILM-COEF, W/(m2 K)
  std::vector<float> horarioAgua;    // FUNCTION-SCHEDULE by hour, empty: 1
  bool tieneTorre = false, tieneRadiadorAire = false;
  std::string nombreTorre, nombreRadiadorAire;  // PDEC and AIR-RADIATOR records
  // Numerators N[i][j] (times the net area) and the denominator.
  std::vector<float> N[3][3];
  std::vector<float> den;

  // Results of the last ponerEstado.
  float T2 = 0.0f, q0 = 0.0f, q1 = 0.0f, q2 = 0.0f, Tout = 0.0f;

 private:
  void leerFuncion(const std::string& nombreFuncion);
  // Reduced coefficients of the current E, and of the history terms.
  void reducir();
  float historia(int i, int paso) const;
  float T(int nodo, int m) const;
  float q(int nodo, int m) const;

  float area = 0.0f;
  float E = 0.0f;
  float TinLeida_ = 0.0f;  // Tin as the record gave it
  float h[3] = {0, 0, 0};
  float G[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  float H[3] = {0, 0, 0};
  int ultimoPaso = -1;
  int numero = 0;
  std::unique_ptr<WaterRadiator> radiador;
  std::FILE* traza_ = nullptr;
};

} // namespace motor
