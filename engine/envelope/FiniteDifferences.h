#pragma once
// One-dimensional conduction (or diffusion) through a stack of layers by
// finite differences.  Each layer is divided into nodes by its Fourier
// number; the node equations are decoupled into modes and advanced over a
// time step exactly for surface values that vary linearly within the step.
//
// After each step the fluxes arriving at the two surfaces from the layers
// (W/m2, positive into the surface) are linear in the new surface values:
//   q1 = a T1 + c T2 + d      q2 = b T2 + c T1 + e
#include <string>
#include <vector>

namespace motor {

class FiniteDifferences {
 public:
  // tipoModelo: "THERMAL", "pollutant"/"POLLUTANT"; modo: "constant" or
  // "variable"/"VARIABLE" (the matrices are rebuilt every step).  Every node
  // and both surfaces start at valorInicial; paso is the time step, s.
  FiniteDifferences(const std::string& tipoModelo, const std::string& modo, int numCapas,
                    const float* conductividad, const float* densidad, const float* calor,
                    const float* espesor, float valorInicial, float paso);

  // One time step ending at the surface values T1 and T2.
  void avanzar(float T1, float T2);

  float dameA() const { return coefA; }
  float dameB() const { return coefB; }
  float dameC() const { return coefC; }
  float dameD() const { return coefD; }
  float dameE() const { return coefE; }
  int dameNumNodos() const { return numNodos; }
  void dameTemperaturas(float* out) const;
  // Node-centre positions measured from face 1, m.
  void damePosiciones(float* out) const;
  // The eigenvalues in ascending order (1/s), zeros before the modes exist.
  void dameValoresPropios(float* out, int* n) const;
  // For s < pasos: q1[s], q2[s] with the current coefficients, then one step
  // to (T1[s], T2[s]).
  void respuesta(float* q1, float* q2, const float* T1, const float* T2, float pasos);

  // Per-node data of a pollutant model, written by the wall's pollutant
  // set-up; used before each rebuild of a pollutant model.
  void ponerDatosContaminante(const float* P1, const float* P2, const float* P3, float f);

  // Number of nodes given to a layer of Fourier number Fo.
  static int nodosPorFourier(double Fo);

 private:
  void calcularModelo();
  void calcularHistoria();
  bool esContaminante() const;

  std::vector<float> conductividadCapa, calorCapa, densidadCapa, espesorCapa;
  std::vector<float> nodoLibre, conductividadNodo, calorNodo, densidadNodo, espesorNodo;
  float multiplicador1 = 1.0f, multiplicador2 = 1.0f;
  std::vector<int> nodosCapa;
  float contorno[4] = {};
  std::vector<float> temperaturas;  // n node values, then a work copy
  float acoplamiento[2] = {};
  // Matrices stored transposed to the node operator: entry [i][r] weighs node
  // i in the new value of node r.
  std::vector<float> matrizRampaInicio, matrizRampaFin, matrizTransicion;
  float conductanciaSuperficie[2] = {};
  std::vector<float> vectoresPropios, inversaVectores, valoresPropios;
  float pasoTiempo = 0.0f;
  float coefA = 0, coefC = 0, coefC2 = 0, coefB = 0, coefD = 0, coefE = 0;
  int numCapas = 0, numNodos = 0;
  std::string tipoModelo, modo;
  std::vector<float> contaminante1, contaminante2, contaminante3;
  float factorContaminante = 0.0f;
  bool modeloCalculado = false;
};

} // namespace motor
