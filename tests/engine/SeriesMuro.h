#pragma once
// Test helpers: layered walls and their conduction transfer-function series
// derived the way the walls derive them (finite-difference pulse responses,
// poles from the slow modes, fitted numerators), and the periodic response
// of the EN ISO 13786 matrix method.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>
#include <vector>

#include "engine/envelope/FiniteDifferences.h"
#include "engine/envelope/FuncTran.h"

namespace pruebas {

struct Capa {
  float espesor, conductividad, densidad, calor;
};

// Wall types of the lightweight and heavyweight test rooms of ANSI/ASHRAE
// Standard 140, face 1 outside: timber siding, insulation, inner leaf.
inline std::vector<Capa> muroLigero() {
  return {{0.009f, 0.14f, 530.0f, 900.0f},    // timber siding
          {0.066f, 0.04f, 12.0f, 840.0f},     // mineral wool
          {0.012f, 0.16f, 950.0f, 840.0f}};   // plasterboard
}
inline std::vector<Capa> muroPesado() {
  return {{0.009f, 0.14f, 530.0f, 900.0f},     // timber siding
          {0.0615f, 0.04f, 10.0f, 1400.0f},    // foam insulation
          {0.100f, 0.51f, 1400.0f, 1000.0f}};  // concrete block
}
// Two layers of very different heat capacity: insulation outside, concrete inside.
inline std::vector<Capa> muroDosCapas() {
  return {{0.08f, 0.035f, 30.0f, 1450.0f}, {0.20f, 1.65f, 2300.0f, 920.0f}};
}

inline double transmitancia(const std::vector<Capa>& capas) {
  double R = 0.0;
  for (const Capa& c : capas) R += c.espesor / c.conductividad;
  return 1.0 / R;
}

inline motor::FiniteDifferences modeloDe(const std::vector<Capa>& capas, float paso = 3600.0f) {
  std::vector<float> k, r, c, e;
  for (const Capa& capa : capas) {
    k.push_back(capa.conductividad);
    r.push_back(capa.densidad);
    c.push_back(capa.calor);
    e.push_back(capa.espesor);
  }
  return motor::FiniteDifferences("THERMAL", "constant", static_cast<int>(capas.size()), k.data(),
                                  r.data(), c.data(), e.data(), 0.0f, paso);
}

struct SeriesMuro {
  int N = 0;
  std::vector<float> X, Y, Z, Phi;
  double U = 0.0;
};

inline SeriesMuro derivarSeries(const std::vector<Capa>& capas, int nfr = 100,
                                float relacionAutovalores = 50.0f, int minNum = 4,
                                float paso = 3600.0f) {
  SeriesMuro s;
  s.U = transmitancia(capas);
  motor::FiniteDifferences df = modeloDe(capas, paso);
  std::vector<float> pulso(nfr, 0.0f), cero(nfr, 0.0f);
  pulso[0] = 1.0f;
  std::vector<float> A(nfr), B(nfr), C(nfr), D(nfr);
  df.respuesta(A.data(), C.data(), pulso.data(), cero.data(), static_cast<float>(nfr));
  df.respuesta(D.data(), B.data(), cero.data(), pulso.data(), static_cast<float>(nfr));
  const auto suma = [](const std::vector<float>& v) { return std::accumulate(v.begin(), v.end(), 0.0); };
  const double r1 = std::fabs((suma(A) + suma(C)) / suma(A));
  const double r2 = std::fabs((suma(B) + suma(D)) / suma(B));
  if (r2 < r1) C = D;

  int n = 0;
  std::vector<float> lambda(df.dameNumNodos());
  df.dameValoresPropios(lambda.data(), &n);
  std::vector<float> polos;
  const float ultimo = std::fabs(lambda[n - 1]);
  for (int i = n - 1; i >= 0 && std::fabs(lambda[i]) <= relacionAutovalores * ultimo; --i)
    polos.push_back(std::exp(lambda[i] * paso));
  for (std::size_t i = 1; i < polos.size();) {
    if (polos[i] < 0.001f || polos[i - 1] - polos[i] < 0.001f)
      polos.erase(polos.begin() + static_cast<long>(i));
    else
      ++i;
  }
  const int np = static_cast<int>(polos.size());
  const float U = static_cast<float>(s.U);
  std::vector<float> buf(nfr);
  int cuantos = 0, cuantosDen = 0;
  std::vector<float> den(np + 1);

  motor::FuncTran ft(1, np + 1, nfr);
  ft.ajustarConPolos(minNum, nfr, A.data(), np, polos.data(), U, true);
  ft.dameNumerador(&cuantos, buf.data());
  s.X.assign(buf.begin(), buf.begin() + cuantos);
  ft.dameDenominador(&cuantosDen, den.data());
  s.Phi.assign(den.begin(), den.begin() + cuantosDen);
  ft.ajustarConPolos(minNum, nfr, B.data(), np, polos.data(), U, true);
  ft.dameNumerador(&cuantos, buf.data());
  s.Z.assign(buf.begin(), buf.begin() + cuantos);
  ft.ajustarConPolos(minNum, nfr, C.data(), np, polos.data(), U, false);
  ft.dameNumerador(&cuantos, buf.data());
  s.Y.assign(buf.begin(), buf.begin() + cuantos);
  s.N = static_cast<int>(std::max({s.X.size(), s.Y.size(), s.Z.size(), s.Phi.size()}));
  for (auto* v : {&s.X, &s.Y, &s.Z, &s.Phi}) v->resize(s.N, 0.0f);
  return s;
}

// Periodic thermal transmittance (environment to environment) of EN ISO 13786
// for a period of T seconds, with surface resistances Rs1 and Rs2: its
// modulus (W/m2K) and the time by which the inner heat flow lags the outer
// temperature (h, within one period).
struct RespuestaPeriodica {
  double modulo, desfaseHoras;
};

inline RespuestaPeriodica iso13786(const std::vector<Capa>& capas, double Rs1, double Rs2,
                                   double T = 86400.0) {
  using cd = std::complex<double>;
  struct M {
    cd a, b, c, d;
  };
  const auto por = [](const M& x, const M& y) {
    return M{x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c,
             x.c * y.b + x.d * y.d};
  };
  const auto superficie = [](double R) { return M{1.0, -R, 0.0, 1.0}; };
  M Z = superficie(Rs1);
  for (const Capa& c : capas) {
    const double lambda = c.conductividad;
    const double delta = std::sqrt(lambda * T / (M_PI * c.densidad * c.calor));
    const double xi = c.espesor / delta;
    const double ch = std::cosh(xi), sh = std::sinh(xi), co = std::cos(xi), si = std::sin(xi);
    const cd z11(ch * co, sh * si);
    const cd z12 = -(delta / (2.0 * lambda)) * cd(sh * co + ch * si, ch * si - sh * co);
    const cd z21 = -(lambda / delta) * cd(sh * co - ch * si, sh * co + ch * si);
    Z = por(M{z11, z12, z21, z11}, Z);
  }
  Z = por(superficie(Rs2), Z);
  const cd Y12 = -1.0 / Z.b;
  double desfase = -std::arg(Y12) * T / (2.0 * M_PI) / 3600.0;
  const double periodo = T / 3600.0;
  desfase = std::fmod(std::fmod(desfase, periodo) + periodo, periodo);
  return {std::abs(Y12), desfase};
}

} // namespace pruebas
