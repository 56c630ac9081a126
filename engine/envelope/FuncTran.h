#pragma once
// Transfer functions N(z)/D(z) of the engine, in one toolkit:
//  - fitting a transfer function to a response series (wall conduction series
//    with poles given by the finite-difference model; zone weighting factors
//    with poles found in the series itself);
//  - solving hour by hour the two surface balances of a two-face element
//    whose conduction is given by its transfer-function series;
//  - filtering an hourly series through a transfer function.
// Each use creates one object, uses it and deletes it.
//
// Sign of the element series: q1 and q2 are the conduction fluxes arriving at
// faces 1 and 2 from the element (W/m2), and
//   q1(t) = X0 T1(t) + Y0 T2(t) - sum X[k] T1(t-k) + sum Y[k] T2(t-k) - sum Phi[k] q1(t-k)
//   q2(t) = Y0 T1(t) + Z0 T2(t) + sum Y[k] T1(t-k) - sum Z[k] T2(t-k) - sum Phi[k] q2(t-k)
// with k = 1 .. N-1.  The self series X and Z keep this storage when they
// come from ajustarConPolos with the alternating flag (first term as fitted,
// the later ones negated).  A one-term wall of transmittance U is
// X = -U, Y = U, Z = -U, Phi = 1.
#include <vector>

#include "engine/base/Numerico.h"
#include "engine/envelope/SolucionesGuardadas.h"

namespace motor {

class FuncTran {
 public:
  // n hours of the run and the limits of the fit (the defaults' MAX-DEN and
  // MAX-NUM in a run).
  FuncTran(int n, int maxDenominador, int maxNumerador);

  // --- Element solution -----------------------------------------------------
  void ponerSeries(int N, const float* X, const float* Y, const float* Z, const float* Phi);
  // The same in double precision: the hour-by-hour solution then runs in
  // double precision too.  For series whose terms nearly cancel (a thick soil
  // layer's), single-precision terms can put a zero of the self series beyond
  // the unit circle, and an element solved with one face adiabatic then grows
  // without bound.
  void ponerSeries(int N, const double* X, const double* Y, const double* Z, const double* Phi);
  void ponerAbsortancias(float a1, float a2);
  void ponerAbsortanciasHorarias(const float* a1, float a2);
  // Hourly film coefficients of each face (the caller's, not copied: they
  // must outlive calcular).
  void ponerCoeficientesPelicula(const float* hc1, const float* hr1, const float* hc2,
                                 const float* hr2);
  // Irradiances (two per face, W/m2) and air and radiant temperatures per face.
  void ponerExcitaciones(int n, const float* I1a, const float* I1b, const float* Tair1,
                         const float* Trad1, const float* I2a, const float* I2b,
                         const float* Tair2, const float* Trad2);
  // Hour-by-hour solution; with repetirDia the first day is run six times
  // from periodic histories before the run goes on.
  void calcular(bool repetirDia);
  // What calcular(repetirDia) would read, for a solution kept by its inputs
  // (valid while this object and the caller's films stay as they are); false
  // when it would solve nothing or start from histories of its own.
  bool dameEntradas(bool repetirDia, SolucionesGuardadas::Entradas& entradas) const;
  void dameFlujo1(float* out) const;
  void dameFlujo2(float* out) const;
  void dameTemperatura1(float* out) const;
  void dameTemperatura2(float* out) const;

  // --- Fitting ---------------------------------------------------------------
  // Zone weighting factors, poles found in the series.
  void ajustarDesdeRespuesta(int ordenDen, int minNum, int maxNumPedido, int n, const float* serie,
                             float ganancia);
  // Zone weighting factors with a known denominator.
  void ajustarConDenominador(int minNum, int maxNumPedido, int nDen, const float* den, int n,
                             const float* serie, float ganancia);
  // Element series with the given poles; alterna for the self series.
  void ajustarConPolos(int minNum, int n, const float* serie, int nPolos, const float* polos,
                       float ganancia, bool alterna);
  void dameDenominador(int* n, float* d) const;
  void dameNumerador(int* n, float* c) const;
  void dameDenominador(int* n, double* d) const;
  void dameNumerador(int* n, double* c) const;

  // --- Filtering -------------------------------------------------------------
  // Whole run: at most 24 terms of each polynomial (den[0] is taken as 1);
  // with repetirDia the first day is repeated five times with its own
  // periodic history.  entrada and salida must not overlap.
  static void aplicar(int nNum, const float* num, int nDen, const float* den, int n,
                      const float* entrada, float* salida, bool repetirDia);
  // Several series through one denominator at once, each as aplicar filters
  // it alone (the same values), with its own numerator, input and output;
  // no output may overlap any series' input or another output.
  struct SerieFiltrada {
    int nNum;
    const float* numerador;
    const float* entrada;
    float* salida;
  };
  // With a store, series whose filtering (the same denominator, hours,
  // replay, numerators and inputs) was kept take its outputs, and a new one
  // is kept.
  static void aplicarVarias(int cuantas, const SerieFiltrada* series, int nDen,
                            const float* den, int n, bool repetirDia,
                            SolucionesGuardadas* guardadas = nullptr);
  // Hour t only, no history before hour 0.
  static void aplicarHora(int nNum, const float* num, int nDen, const float* den, int t, int n,
                          const float* entrada, float* salida);

 private:
  void reservarAjuste();
  void buscarPolos();
  void denominadorDesdePolos(int orden);
  void numeradorPorConvolucion(int cuantos);
  void ajustarNumeradorZona(int minimo, float G);
  void ajustarNumeradorElemento(int minimo, double G, bool alterna);
  template <typename R>
  void resolverHoras(bool repetirDia, bool resueltoAntes, const R* X, const R* Y, const R* Z,
                     const R* Phi, R* T1, R* T2, R* Q1, R* Q2, R* hT1, R* hT2, R* hQ1, R* hQ2);

  // Element series.
  int numTerminos = 0;
  std::vector<float> coefX, coefY, coefZ, coefPhi;
  bool seriesDobles = false;
  std::vector<double> coefXd, coefYd, coefZd, coefPhid;
  // Face 1's absorptance: one for every hour, or hourly ones.
  bool abs1PorHoras = false;
  float abs1Fija = 0.0f;
  VectorSinIniciar<float> abs1;
  float abs2 = 0.0f;

  // Fitting state.
  bool seriesLibres = true;
  bool alternaSigno = false;
  int numSerie = 0;
  std::vector<float> serieRespuesta;
  float ganancia = 0.0f;
  int numPolos = 0;
  int maxPolos = 0;
  std::vector<float> polos;
  std::vector<float> constantesTiempo;
  int numDen = 0;
  int maxDen = 0;
  std::vector<double> den;
  int numNum = 0;
  int maxNum = 0;
  std::vector<double> num;

  // Surface temperatures and fluxes before hour 0 (entry j: j hours before).
  std::vector<float> histT1, histT2, histQ1, histQ2;

  int numHoras = 0;
  int capacidadHoras = 0;
  // Film coefficients of the caller (not owned).
  const float* hc1 = nullptr;
  const float* hc2 = nullptr;
  const float* hr1 = nullptr;
  const float* hr2 = nullptr;

  // Excitations of the caller (not owned).
  const float* rad1a = nullptr;
  const float* rad2a = nullptr;
  const float* rad1b = nullptr;
  const float* rad2b = nullptr;
  const float* aire1 = nullptr;
  const float* aire2 = nullptr;

  // Sol-air temperatures of the excitations and the results: each written
  // for the run's hours before it is read.
  VectorSinIniciar<float> tSolAire1, tSolAire2, temp1, temp2, flujo1, flujo2;

  bool seriesPuestas = false;
  bool flujosCalculados = false;
  bool temperaturasResueltas = false;
  bool excitacionesListas = false;
  bool matrizFija = false;
  bool peliculaPuesta = false;
  // The histories are still the zeros the series were put with.
  bool historiasCero = false;
};

} // namespace motor
