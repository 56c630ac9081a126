#include "results/compliance/Veredicto.h"

#include <algorithm>
#include <cmath>

#include "results/compliance/ResEdificioChileVatro.h"
#include "results/compliance/ResultadosVatro.h"

BarrasCumplimiento BarrasCumplimiento::calcular(float C, float R, float CM, float RM, bool chile) {
  BarrasCumplimiento b;
  const float S = std::fabs(C) + std::fabs(R);
  if (S > 0) {
    b.proyectoCal = std::fabs(C) / S * 100;
    b.proyectoRef = std::fabs(R) / S * 100;
    b.referenciaCal = std::fabs(CM) / S * 100;
    b.referenciaRef = std::fabs(RM) / S * 100;
  }
  b.verdeCal = b.proyectoCal < b.referenciaCal || (chile && b.proyectoCal == b.referenciaCal);
  b.verdeRef = b.proyectoRef < b.referenciaRef || (chile && b.proyectoRef == b.referenciaRef);
  b.maximoEje = 1.1f * std::max({b.proyectoCal, b.referenciaCal, b.proyectoRef, b.referenciaRef});
  return b;
}

namespace {

float real(ObjetoBase& o, const char* clave) {
  float v = 0;
  o.dameAtributoReal(clave, v);
  return v;
}

}  // namespace

BarrasCumplimiento BarrasCumplimiento::de(ResEdificioVatro& e) {
  return calcular(real(e, "CalTotal"), real(e, "RefTotal"), real(e, "CalTotal referencia"),
                  real(e, "RefTotal referencia"), false);
}

BarrasCumplimiento BarrasCumplimiento::de(ResEdificioChileVatro& e) {
  return calcular(real(e, "calTotal"), real(e, "refTotal"), real(e, "calTotalM"), real(e, "refTotalM"), true);
}

Veredicto Veredicto::de(ResultadosVatro& resultados, bool requisitosIncumplidos) {
  Veredicto v;
  v.cumple = resultados.cumple(v.figuras) && !requisitosIncumplidos;
  return v;
}
