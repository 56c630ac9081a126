#pragma once
// An independent heat balance of the one-zone boxes of CajasPrueba.h,
// written from the physics and not from the engine: a finite-volume grid of
// every wall layer (cells of at most 1 cm, backward Euler in steps of ten
// minutes), massless surface nodes and one air node, long-wave exchange
// between the inner surfaces by their view factors (closed forms for
// rectangles), the exterior long-wave exchange with sky and ground by the
// Stefan-Boltzmann law, the sun's position computed for the site, a single
// glazing pane by Fresnel's equations (n = 1.526, K L = 0.25), and an ideal
// thermostat that holds the air at the set point with a convective supply
// at every step (within its heating and cooling capacities, beyond which it
// supplies its capacity and the air floats).  The year is run twice and the
// second one kept (a periodic year), so that no start temperature is
// chosen.  Results are the means of each clock hour.
//
// Shared with the engine, as the same input: the weather file (its hours are
// solar time; the simulated hours are clock time, solar time + 1.19 h - the
// equation of time, + 1 h of summer time between the year's hours 2160 and
// 7296; temperatures are the values at the end of their hour, read off by
// straight lines; radiation is the hour's mean), the layers, the film
// coefficients of the defaults (inner convective 2.5 and radiative 5.13
// W/m2K, outer convective 20 W/m2K, emissivity 0.9), the isotropic sky, the
// ground reflectance 0.2, no beam below 2 degrees of solar altitude, the
// outdoor air at rho cp of the entering air, no heat capacity of the air
// (the engine's zone stores heat in its air only through the furniture's
// weight, none here), the radiant share of the internal gains (hr / (hc +
// hr), spread over the surfaces by area), the sun that enters through the
// window absorbed by the walls and the roof in proportion to their area,
// the glazing's normal transmittance and absorptance (0.80 and 0.224 times
// the shading coefficient), and its U-value with the standard films.
//
// Differs: the engine's walls are transfer functions fitted to its own
// finite-difference model, its room a weighting-factor model on hourly
// values that linearises about the reference temperature; its radiant
// exchange is each surface with the area mean of the others, its exterior
// long-wave exchange is linearised at the surroundings' temperature, its
// sky view factors come from a sampled sky grid, its glazing follows an
// angular table, some of the sun that enters leaves again through the
// window, and its thermostat acts on hourly values.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/CajasPrueba.h"

namespace pruebas::referencia {

using cajas::Caja;

// One hour of the weather file, at the clock time of the end of its hour.
struct Registro {
  double sello = 0;  // hours from the year's start, clock time
  double T = 0, cielo = 0, directa = 0, difusa = 0;  // C, C, W/m2 horizontal
};

inline int diaDelAnio(int mes, int dia) {
  static const int dias[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return dias[mes - 1] + dia;
}

// Equation of time, minutes (Duffie and Beckman, Solar Engineering of
// Thermal Processes, eq. 1.5.3, after Spencer).
inline double ecuacionTiempo(int n) {
  const double B = (n - 1) * 2.0 * M_PI / 365.0;
  return 229.2 * (0.000075 + 0.001868 * std::cos(B) - 0.032077 * std::sin(B) -
                  0.014615 * std::cos(2 * B) - 0.04089 * std::sin(2 * B));
}

struct Clima {
  double latitud = 0, longitud = 0, altitud = 0;  // degrees (east positive), m
  std::vector<Registro> registros;

  explicit Clima(const std::string& texto) {
    std::istringstream in(texto);
    std::string linea;
    std::getline(in, linea);
    std::getline(in, linea);
    std::istringstream(linea) >> latitud >> longitud >> altitud;
    int L = 0;
    while (std::getline(in, linea)) {
      std::istringstream v(linea);
      int mes = 0, dia = 0, hora = 0;
      Registro r;
      if (!(v >> mes >> dia >> hora >> r.T >> r.cielo >> r.directa >> r.difusa)) continue;
      const int n = diaDelAnio(mes, dia);
      const double reloj = hora + (15.0 - longitud) / 15.0 - ecuacionTiempo(n) / 60.0;
      r.sello = 24.0 * (n - 1) + reloj + (L > 2160 && L <= 7296 ? 1.0 : 0.0);
      registros.push_back(r);
      ++L;
    }
  }

  // The weather at clock time x (hours from the year's start), by the
  // straight line between the records on each side, round the year's ends.
  Registro en(double x) const {
    const std::size_t R = registros.size();
    x = std::fmod(x, 8760.0);
    if (x < 0) x += 8760.0;
    const std::size_t hi = static_cast<std::size_t>(
        std::upper_bound(registros.begin(), registros.end(), x,
                         [](double v, const Registro& r) { return v < r.sello; }) -
        registros.begin());
    const Registro& a = registros[(hi + R - 1) % R];
    const Registro& b = registros[hi % R];
    const double xa = hi == 0 ? a.sello - 8760.0 : a.sello;
    const double xb = hi == R ? b.sello + 8760.0 : b.sello;
    const double f = xb > xa ? (x - xa) / (xb - xa) : 1.0;
    Registro r;
    r.sello = x;
    r.T = a.T + f * (b.T - a.T);
    r.cielo = a.cielo + f * (b.cielo - a.cielo);
    r.directa = a.directa + f * (b.directa - a.directa);
    r.difusa = a.difusa + f * (b.difusa - a.difusa);
    return r;
  }

  // Unit vector to the sun (x east, y north, z up) at clock time x; zero
  // below the horizon.  Declination by Cooper's formula.
  std::array<double, 3> sol(double x) const {
    const int n = std::min(365, 1 + static_cast<int>(std::floor(x / 24.0)));
    double reloj = x - 24.0 * (n - 1);
    if (x > 2160 && x <= 7296) reloj -= 1.0;
    const double solar = reloj - (15.0 - longitud) / 15.0 + ecuacionTiempo(n) / 60.0;
    const double d = 23.45 * M_PI / 180.0 * std::sin(2.0 * M_PI * (284 + n) / 365.0);
    const double w = (solar - 12.0) * 15.0 * M_PI / 180.0, f = latitud * M_PI / 180.0;
    // Components: east, north, up.
    const double up = std::sin(f) * std::sin(d) + std::cos(f) * std::cos(d) * std::cos(w);
    const double este = -std::cos(d) * std::sin(w);
    const double norte = std::cos(f) * std::sin(d) - std::sin(f) * std::cos(d) * std::cos(w);
    if (up <= 0) return {0, 0, 0};
    return {este, norte, up};
  }
};

// A single pane by Fresnel's equations (refractive index 1.526, extinction
// K L = 0.25): transmittance and absorptance at incidence angle theta,
// relative to normal incidence.
inline std::array<double, 2> panel(double theta) {
  const double n = 1.526, KL = 0.25;
  const double t2 = std::asin(std::sin(theta) / n);
  const double ta = std::exp(-KL / std::cos(t2));
  double tau = 0, alfa = 0;
  for (int p = 0; p < 2; ++p) {
    double r;
    if (theta < 1e-6) r = std::pow((n - 1) / (n + 1), 2);
    else if (p == 0) r = std::pow(std::sin(t2 - theta) / std::sin(t2 + theta), 2);
    else r = std::pow(std::tan(t2 - theta) / std::tan(t2 + theta), 2);
    tau += 0.5 * ta * (1 - r) * (1 - r) / (1 - r * r * ta * ta);
    alfa += 0.5 * (1 - ta) * (1 - r) / (1 - r * ta);
  }
  return {tau, alfa};
}
inline std::array<double, 2> panelRelativo(double theta) {
  static const std::array<double, 2> normal = panel(0.0);
  const auto v = panel(std::min(theta, M_PI / 2 - 1e-6));
  return {v[0] / normal[0], v[1] / normal[1]};
}
// Hemispherical (diffuse) values relative to normal incidence.
inline std::array<double, 2> panelDifuso() {
  std::array<double, 2> s{0, 0};
  const int m = 900;
  for (int i = 0; i < m; ++i) {
    const double th = (i + 0.5) * (M_PI / 2) / m;
    const auto v = panelRelativo(th);
    for (int k = 0; k < 2; ++k) s[k] += v[k] * 2 * std::sin(th) * std::cos(th) * (M_PI / 2) / m;
  }
  return s;
}

// View factor between two parallel, directly opposed rectangles a x b at
// distance c, and between two perpendicular rectangles with a common edge
// of length l, widths w (of the first) and h (Incropera, Fundamentals of
// Heat and Mass Transfer, table 13.2).
inline double factorParalelo(double a, double b, double c) {
  const double X = a / c, Y = b / c;
  return 2.0 / (M_PI * X * Y) *
         (std::log(std::sqrt((1 + X * X) * (1 + Y * Y) / (1 + X * X + Y * Y))) +
          X * std::sqrt(1 + Y * Y) * std::atan(X / std::sqrt(1 + Y * Y)) +
          Y * std::sqrt(1 + X * X) * std::atan(Y / std::sqrt(1 + X * X)) - X * std::atan(X) -
          Y * std::atan(Y));
}
inline double factorPerpendicular(double l, double w, double h) {
  const double H = h / l, W = w / l;
  const double a = (1 + W * W) * (1 + H * H) / (1 + W * W + H * H);
  const double b = W * W * (1 + W * W + H * H) / ((1 + W * W) * (W * W + H * H));
  const double c = H * H * (1 + H * H + W * W) / ((1 + H * H) * (H * H + W * W));
  return 1.0 / (M_PI * W) *
         (W * std::atan(1 / W) + H * std::atan(1 / H) - std::sqrt(H * H + W * W) * std::atan(1 / std::sqrt(H * H + W * W)) +
          0.25 * std::log(a * std::pow(b, W * W) * std::pow(c, H * H)));
}

// Hourly results of one box: the system's heat (W, positive when it cools,
// as the engine's zone summary) and the air temperature (C), mean values of
// each clock hour.
struct Resultado {
  std::vector<double> carga, temperatura;
};

// The box's surfaces: 0 south wall, 1 east, 2 north, 3 west, 4 roof,
// 5 floor, 6 the south window when there is one.
class Balance {
 public:
  Balance(const Caja& caja, const Clima& clima) : caja_(caja), clima_(clima) {}

  Resultado ejecutar() {
    preparar();
    Resultado r;
    for (int anio = 0; anio < 2; ++anio) r = anioCompleto();
    return r;
  }

 private:
  static constexpr double hc = 2.5, hr = 5.13, hce = 20.0, eps = 0.9, rhoSuelo = 0.2;
  static constexpr double sigma = 5.670374e-8;
  static constexpr int pasos = 6;  // steps an hour
  static constexpr double dt = 3600.0 / pasos;

  // A chain of nodes from the outer to the inner surface: conductances
  // between neighbours (W/m2K) and capacities (J/m2K, 0 at the surfaces).
  struct Cadena {
    std::vector<double> K, C, T;
    double area = 0, absExt = 0.6, F = 0.5;  // outer absorptance, sky view factor
    std::array<double, 3> normal{0, 0, 0};
    bool ventana = false;
    double hre = 4.6;  // outer radiative film of the last step
  };

  void preparar() {
    using cajas::altura;
    using cajas::lado;
    superficies_.clear();
    const double aVentana = caja_.ventana ? 8.0 * 1.5 : 0.0;
    const std::array<std::array<double, 3>, 6> normales{{{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}};
    for (int s = 0; s < 6; ++s) {
      Cadena c;
      c.area = s < 4 ? lado * altura : lado * lado;
      if (s == 0) c.area -= aVentana;
      c.normal = normales[s];
      c.F = 0.5 * (1 + c.normal[2]);
      // Cells of at most 1 cm between two massless surface nodes; the
      // conductance between neighbours is that of the half cells between.
      std::vector<double> medio;  // half-cell resistances, m2K/W
      c.C.push_back(0);
      for (const cajas::Capa& capa : cajas::capas(caja_.pesada)) {
        const int n = std::max(2, static_cast<int>(std::ceil(capa.espesor / 0.01 - 1e-9)));
        const double dx = capa.espesor / n;
        for (int i = 0; i < n; ++i) {
          c.C.push_back(capa.densidad * capa.calorEspecifico * dx);
          medio.push_back(dx / 2 / capa.conductividad);
        }
      }
      c.C.push_back(0);
      const std::size_t m = medio.size();
      c.K.assign(m + 1, 0);
      c.K[0] = 1 / medio[0];
      for (std::size_t i = 1; i < m; ++i) c.K[i] = 1 / (medio[i - 1] + medio[i]);
      c.K[m] = 1 / medio[m - 1];
      c.T.assign(c.C.size(), 20);
      superficies_.push_back(c);
    }
    if (caja_.ventana) {
      Cadena v;
      v.ventana = true;
      v.area = aVentana;
      v.normal = normales[0];
      v.F = 0.5;
      const double he = hce + 4 * eps * sigma * std::pow(283.15, 3);
      const double Rv = 1.0 / 2.8 - 1.0 / he - 1.0 / (hc + hr);
      v.K = {1.0 / Rv};
      v.C = {0, 0};
      v.T = {20, 20};
      superficies_.push_back(v);
      difusoVentana_ = panelDifuso();
    }
    // View factors of the inner surfaces: the window sees and is seen as
    // the part of its wall.
    const double a = cajas::lado, h = cajas::altura;
    const std::size_t S = superficies_.size();
    F_.assign(S, std::vector<double>(S, 0.0));
    const auto plano = [&](std::size_t s) { return s == 6 ? 0 : static_cast<int>(s); };
    std::array<std::array<double, 6>, 6> P{};
    const double Fpar = factorParalelo(a, a, h), Fww = factorParalelo(a, h, a);
    const double Fwr = factorPerpendicular(a, h, a);  // from a wall to the roof
    const double Fwv = factorPerpendicular(h, a, a);  // from a wall to a neighbouring wall
    for (int i = 0; i < 4; ++i) {
      P[i][(i + 2) % 4] = Fww;
      P[i][(i + 1) % 4] = P[i][(i + 3) % 4] = Fwv;
      P[i][4] = P[i][5] = Fwr;
      P[4][i] = P[5][i] = Fwr * (a * h) / (a * a);
    }
    P[4][5] = P[5][4] = Fpar;
    const double areaPlano0 = a * h;
    for (std::size_t i = 0; i < S; ++i)
      for (std::size_t j = 0; j < S; ++j) {
        if (plano(i) == plano(j)) continue;
        F_[i][j] = P[plano(i)][plano(j)] * (plano(j) == 0 ? superficies_[j].area / areaPlano0 : 1.0);
      }
    // Rows scaled to sum to one (the closed forms leave a defect of rounding).
    for (std::size_t i = 0; i < S; ++i) {
      double s = 0;
      for (double f : F_[i]) s += f;
      for (double& f : F_[i]) f /= s;
    }
    Ta_ = 20;
    const double V = lado * lado * (altura - 0.2);
    volumen_ = V;
  }

  double rhoCp(double T) const {
    return 1210.0 * std::exp(-0.0001219755 * clima_.altitud) * 293.15 / (T + 273.15);
  }

  // Solves the chain with a net inflow X into its inner surface: returns the
  // inner surface temperature as p + r X and leaves the two solutions.
  struct Respuesta {
    std::vector<double> T0, T1;
  };
  static void thomas(std::vector<double> a, std::vector<double> b, std::vector<double> c,
                     std::vector<double>& d) {
    const std::size_t n = d.size();
    for (std::size_t i = 1; i < n; ++i) {
      const double m = a[i] / b[i - 1];
      b[i] -= m * c[i - 1];
      d[i] -= m * d[i - 1];
    }
    d[n - 1] /= b[n - 1];
    for (std::size_t i = n - 1; i-- > 0;) d[i] = (d[i] - c[i] * d[i + 1]) / b[i];
  }

  Respuesta resolverCadena(Cadena& c, double Tair, double Tent, double qExt, double qInt) {
    const std::size_t n = c.T.size();
    std::vector<double> a(n, 0), b(n, 0), d(n, 0), e(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
      b[i] = c.C[i] / dt;
      d[i] = c.C[i] / dt * c.T[i];
      if (i > 0) {
        a[i] = -c.K[i - 1];
        b[i] += c.K[i - 1];
      }
      if (i + 1 < n) {
        e[i] = -c.K[i];
        b[i] += c.K[i];
      }
    }
    b[0] += hce + c.hre;
    d[0] += hce * Tair + c.hre * Tent + qExt;
    d[n - 1] += qInt;
    Respuesta r;
    r.T0 = d;
    thomas(a, b, e, r.T0);
    r.T1.assign(n, 0);
    r.T1[n - 1] = 1;
    thomas(a, b, e, r.T1);
    return r;
  }

  // One step ending at clock time x; heat supplied by the system (W, + heats).
  double paso(double instante, int hora) {
    // Temperatures are the file's values at the end of their hour, read off
    // by straight lines; radiation is the hour's mean, held through the
    // hour, with the sun where it stands at the middle of the hour.
    Registro w = clima_.en(instante);
    const Registro media = clima_.en(hora + 1.0);
    w.directa = media.directa;
    w.difusa = media.difusa;
    const auto s = clima_.sol(hora + 0.5);
    const double alturaSol = std::asin(std::min(1.0, s[2]));
    const double Ib = alturaSol >= 2.0 * M_PI / 180 ? w.directa : 0.0;
    const std::size_t S = superficies_.size();
    const int h24 = hora % 24;
    // Schedules hold their hour's value through the hour.
    const double Tcal = cajas::perfil(caja_.calefaccion)[h24];
    const double Tref = cajas::perfil(caja_.refrigeracion)[h24];
    const double equipos = caja_.equipos * cajas::perfil(caja_.horarioEquipos)[h24] * cajas::lado * cajas::lado;
    const double conv = hc / (hc + hr);
    const double V = caja_.renovaciones * cajas::perfil(caja_.horarioAire)[h24] * volumen_ / 3600.0;
    const double G = rhoCp(w.T) * V;
    double areaTotal = 0, areaSolar = 0;
    for (std::size_t i = 0; i < S; ++i) {
      areaTotal += superficies_[i].area;
      if (i != 5) areaSolar += superficies_[i].area;
    }
    // Outer excitation and the sun that enters.
    std::vector<double> qExt(S, 0), qInt(S, 0);
    double entra = 0;
    for (std::size_t i = 0; i < S; ++i) {
      Cadena& c = superficies_[i];
      const double ct = s[0] * c.normal[0] + s[1] * c.normal[1] + s[2] * c.normal[2];
      const double haz = ct > 0 && s[2] > 0 ? Ib * ct / s[2] : 0.0;
      const double difusa = w.difusa * c.F + rhoSuelo * (w.directa + w.difusa) * (1 - c.F);
      if (!c.ventana) {
        qExt[i] = c.absExt * (haz + difusa);
      } else {
        const double sc = 0.69, theta = std::acos(std::clamp(ct, -1.0, 1.0));
        const auto m = panelRelativo(theta);
        const double tau = 0.80 * sc, alfa = 0.224 * sc;
        const double absorbida = alfa * (m[1] * haz + difusoVentana_[1] * difusa);
        entra += c.area * tau * (m[0] * haz + difusoVentana_[0] * difusa);
        qExt[i] = qInt[i] = absorbida / 2;
      }
      // Surroundings: sky and ground (at the air temperature) by the view
      // factor; the film from the last step's surface temperature.
      const double Ts = c.T.front() + 273.15;
      const double Te4 = c.F * std::pow(w.cielo + 273.15, 4) + (1 - c.F) * std::pow(w.T + 273.15, 4);
      const double Te = std::pow(Te4, 0.25);
      c.hre = eps * sigma * (Ts * Ts + Te * Te) * (Ts + Te);
      entorno_[i] = Te - 273.15;
    }
    for (std::size_t i = 0; i < S; ++i) {
      if (i != 5 && !superficies_[i].ventana) qInt[i] += entra / (areaSolar - (caja_.ventana ? superficies_.back().area : 0.0));
      qInt[i] += (1 - conv) * equipos / areaTotal;
    }
    // Each chain's inner surface as p + r X.
    std::vector<Respuesta> resp(S);
    std::vector<double> p(S), r(S);
    for (std::size_t i = 0; i < S; ++i) {
      resp[i] = resolverCadena(superficies_[i], w.T, entorno_[i], qExt[i], qInt[i]);
      p[i] = resp[i].T0.back();
      r[i] = resp[i].T1.back();
    }
    // The room: surface temperatures and the air, X_i = hc (Ta - T_i) +
    // hr sum_j F_ij (T_j - T_i).
    const std::size_t N = S + 1;
    // aporte: heat the system supplies to the air (W, + heats).
    const auto resolver = [&](double* Tfija, double aporte) {
      std::vector<std::vector<double>> M(N, std::vector<double>(N + 1, 0.0));
      for (std::size_t i = 0; i < S; ++i) {
        M[i][i] = 1 + r[i] * (hc + hr);
        for (std::size_t j = 0; j < S; ++j)
          if (j != i) M[i][j] -= r[i] * hr * F_[i][j];
        M[i][S] = -r[i] * hc;
        M[i][N] = p[i];
      }
      if (Tfija) {
        M[S][S] = 1;
        M[S][N] = *Tfija;
      } else {
        M[S][S] = G;
        for (std::size_t i = 0; i < S; ++i) {
          M[S][S] += hc * superficies_[i].area;
          M[S][i] = -hc * superficies_[i].area;
        }
        M[S][N] = G * w.T + conv * equipos + aporte;
      }
      for (std::size_t k = 0; k < N; ++k) {
        std::size_t piv = k;
        for (std::size_t i = k + 1; i < N; ++i)
          if (std::fabs(M[i][k]) > std::fabs(M[piv][k])) piv = i;
        std::swap(M[k], M[piv]);
        for (std::size_t i = k + 1; i < N; ++i) {
          const double f = M[i][k] / M[k][k];
          for (std::size_t j = k; j <= N; ++j) M[i][j] -= f * M[k][j];
        }
      }
      std::vector<double> x(N);
      for (std::size_t k = N; k-- > 0;) {
        double v = M[k][N];
        for (std::size_t j = k + 1; j < N; ++j) v -= M[k][j] * x[j];
        x[k] = v / M[k][k];
      }
      return x;
    };
    std::vector<double> x = resolver(nullptr, 0.0);
    double Q = 0;
    double fija = x[S] < Tcal ? Tcal : x[S] > Tref ? Tref : x[S];
    if (fija != x[S]) {
      x = resolver(&fija, 0.0);
      double balance = G * (fija - w.T) - conv * equipos;
      for (std::size_t i = 0; i < S; ++i) balance += hc * superficies_[i].area * (fija - x[i]);
      Q = balance;
      // A system that cannot hold the set point supplies its capacity, and
      // the air takes the temperature of the balance with it.
      const double capacidad = Q > 0 ? caja_.potenciaCalefaccion : caja_.potenciaRefrigeracion;
      if (std::fabs(Q) > capacidad) {
        Q = std::copysign(capacidad, Q);
        x = resolver(nullptr, Q);
      }
    }
    Ta_ = x[S];
    for (std::size_t i = 0; i < S; ++i) {
      double X = hc * (Ta_ - x[i]);
      for (std::size_t j = 0; j < S; ++j)
        if (j != i) X += hr * F_[i][j] * (x[j] - x[i]);
      Cadena& c = superficies_[i];
      for (std::size_t k = 0; k < c.T.size(); ++k) c.T[k] = resp[i].T0[k] + resp[i].T1[k] * X;
    }
    return Q;
  }

  Resultado anioCompleto() {
    Resultado r;
    r.carga.assign(8760, 0);
    r.temperatura.assign(8760, 0);
    for (int hora = 0; hora < 8760; ++hora) {
      double Q = 0, T = 0;
      for (int k = 1; k <= pasos; ++k) {
        Q += paso(hora + static_cast<double>(k) / pasos, hora);
        T += Ta_;
      }
      r.carga[hora] = -Q / pasos;
      r.temperatura[hora] = T / pasos;
    }
    return r;
  }

  Caja caja_;
  const Clima& clima_;
  std::vector<Cadena> superficies_;
  std::vector<std::vector<double>> F_;
  std::array<double, 2> difusoVentana_{0, 0};
  std::array<double, 8> entorno_{};
  double Ta_ = 20, volumen_ = 0;
};

} // namespace pruebas::referencia
