/*
 * Picks one of three fixed coefficient rows by floor weight and expands it into a zone's
 * transfer-function arrays, scaling only the air-temperature ones by area and conductance.
 */
#include "engine/building/FactoresPonderacion.h"

#include <array>

namespace motor {

namespace {

// Rows follow the order of Clase, whose value is the index.
const std::array<FactoresPonderacion::Valores, 3> tabla{{
    {-0.82f, 0.224f, 0.703f, 9.54f, 9.82f, 0.28f},
    {-0.87f, 0.197f, 0.681f, 10.28f, 10.73f, 0.45f},
    {-0.91f, 0.187f, 0.676f, 10.5f, 11.07f, 0.57f},
}};

// For a = 0.703 and w1 = -0.82 this gives 0.703, -0.523 and 0, which add up to 0.18 = 1 + w1.
void numerador(Coeficientes& v, float a, float w1) {
  if (v.n < 3) v.redimensionar(3);
  v[0] = a;
  v[1] = (w1 + 1.0f) - a;
  v[2] = 0.0f;
}

} // namespace

// Both limits belong to the medium class.
FactoresPonderacion::Clase FactoresPonderacion::clasePorPeso(float pesoForjado) {
  if (pesoForjado > 0.0f && pesoForjado < limiteLigera) return ligera;
  if (pesoForjado > limitePesada) return pesada;
  return media;
}

const FactoresPonderacion::Valores& FactoresPonderacion::valores(Clase clase) {
  return tabla[static_cast<std::size_t>(clase)];
}

void FactoresPonderacion::asignar(float pesoForjado, float area, float conductanciaExterior,
                                  Coeficientes& w, Coeficientes& vConduccion,
                                  Coeficientes& vRadiante, Coeficientes& vIluminacion,
                                  Coeficientes& g, Coeficientes& gEfectivo) {
  const Valores& v = valores(clasePorPeso(pesoForjado));
  if (w.n < 2) w.redimensionar(2);
  w[0] = 1.0f;
  w[1] = v.w1;
  numerador(vRadiante, v.aRadiante, v.w1);
  numerador(vConduccion, v.aConduccion, v.w1);
  numerador(vIluminacion, aIluminacion, v.w1);
  if (g.n < 3) g.redimensionar(3);
  if (gEfectivo.n < 3) gEfectivo.redimensionar(3);
  // In each row g0A - g1A + g2A is 0 (9.54 - 9.82 + 0.28), so the area terms cancel and the sum is
  // (1 + w1) times the conductance.
  g[0] = v.g0A * area + conductanciaExterior;
  g[1] = v.w1 * conductanciaExterior - v.g1A * area;
  g[2] = v.g2A * area;
  for (int i = 0; i < 3; ++i) gEfectivo[i] = g[i];
}

} // namespace motor
