#include "engine/climate/CorrienteAire.h"

#include <cmath>

#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"

namespace motor {

namespace {

constexpr float kCpa = 1006.0f;     // dry air, J/(kg K)
constexpr float kCpv = 1805.0f;     // water vapour, J/(kg K)
constexpr float kH0 = 2501000.0f;   // latent heat at 0 degrees C, J/kg
constexpr float kCw = 4186.0f;      // liquid water, J/(kg K)
constexpr float kRa = 287.055f;     // dry air, J/(kg K)
constexpr float kFactorVolumen = 1.6078f;

constexpr float kTMin = -100.0f, kTMax = 99.0f;
constexpr float kPMin = 0.0014f, kPMax = 1555070.0f;
constexpr float kHMax = 211514.0f;
constexpr float kMMax = 10000000000.0f;

constexpr double kEps = CorrienteAire::epsilon;

} // namespace

// --- Root finder -----------------------------------------------------------

float buscarRaiz(EstadoRaiz& e, float xf, float ff, int paso, bool& convergido) {
  const double x = xf, f = ff;
  const double tol = std::fabs(x) < 0.01 ? e.tolerancia * 0.01 : e.tolerancia * std::fabs(x);
  if ((std::fabs(x - e.x1) < tol && paso > 0) || f == 0.0) {
    convergido = true;
    return xf;
  }
  convergido = false;
  int modo = paso;
  double candidato = x;
  bool cuadratico = false;
  for (;;) {
    if (modo <= 0) {
      candidato = std::fabs(x) > 0.01 ? 1.1 * x : 0.1;
      break;
    }
    if (modo == 1) {
      // Without two distinct points there is no secant: start afresh.
      const double s = e.x1 == x ? 0.0 : (e.f1 - f) / (e.x1 - x);
      if (s == 0.0) {
        modo = 0;
        continue;
      }
      candidato = x - f / s;
      break;
    }
    if (x == e.x1) {
      e.x1 = e.x2;
      e.f1 = e.f2;
      modo = 1;
      continue;
    }
    if (x == e.x2 || e.x1 == e.x2) {
      modo = 1;
      continue;
    }
    const double a = ((e.f2 - f) / (e.x2 - x) - (e.f1 - f) / (e.x1 - x)) / (e.x2 - e.x1);
    const double b = (e.f1 - f) / (e.x1 - x) - (e.x1 + x) * a;
    const double c = f - (a * x + b) * x;
    const double d = b * b - 4.0 * a * c;
    const double q1 = (a * e.x1 + b) * e.x1 + c;
    if (std::fabs(a) <= 1e-10 || std::fabs((q1 - e.f1) / e.f1) > 0.0001 || d < 0) {
      modo = 1;
      continue;
    }
    if (d > 0) {
      const double r1 = (std::sqrt(d) - b) / a * 0.5;
      const double r2 = -r1 - b / a;
      candidato = std::fabs(r2 - x) < std::fabs(r1 - x) ? r2 : r1;
    } else {
      candidato = -b / a * 0.5;
    }
    cuadratico = true;
    break;
  }
  if (!cuadratico) {
    e.x2 = e.x1;
    e.f2 = e.f1;
  } else {
    // Keep a change of sign bracketed.
    const bool mismo1 = e.f1 * f > 0, mismo2 = e.f2 * f > 0;
    if ((mismo1 && mismo2 && std::fabs(e.f2) > std::fabs(e.f1)) || (!mismo1 && mismo2)) {
      e.x2 = e.x1;
      e.f2 = e.f1;
    }
  }
  e.x1 = x;
  e.f1 = f;
  return float(candidato);
}

// --- Psychrometrics --------------------------------------------------------

float CorrienteAire::presionSaturacion(float t) {
  // Hyland and Wexler (ASHRAE Handbook of Fundamentals, psychrometrics).
  static constexpr float C1 = -5.6745359e3f, C2 = 6.3925247f, C3 = -9.677843e-3f,
                         C4 = 6.2215701e-7f, C5 = 2.0747825e-9f, C6 = -9.484024e-13f,
                         C7 = 4.1635019f;
  static constexpr float C8 = -5.8002206e3f, C9 = 1.3914993f, C10 = -4.8640239e-2f,
                         C11 = 4.1764768e-5f, C12 = -1.4452093e-8f, C13 = 6.5459673f;
  const float tk = t + 273.15f;
  const double T = tk;
  double lnps;
  if (T >= 273.15)
    lnps = C8 / T + C9 + C10 * T + C11 * T * T + C12 * T * T * T + C13 * std::log(T);
  else
    lnps = C1 / T + C2 + C3 * T + C4 * T * T + C5 * T * T * T + C6 * T * T * T * T +
           C7 * std::log(T);
  return float(std::exp(lnps));
}

float CorrienteAire::wsat(float t, float p) {
  const double ps = presionSaturacion(t);
  return float(kEps * ps / (p - ps));
}

float CorrienteAire::factorBypass(float, float) { return 0.3f; }

float CorrienteAire::dameTempRocio(float pv) {
  EstadoRaiz e;
  float t = 100.0f;
  bool conv = false;
  for (int k = 0; k < 50 && !conv; ++k) t = buscarRaiz(e, t, pv - presionSaturacion(t), k, conv);
  return t;
}

float CorrienteAire::dameTempRocioW(float w_) const {
  return dameTempRocio(float(p * double(w_) / (kEps + w_)));
}

float CorrienteAire::dameTempHumeda() const {
  const float tb = dameTempRocio(p);
  float g = t;
  if (tb - 0.1f <= t) g = tb - 0.1f;
  if (g < 0) g = 0;
  EstadoRaiz e;
  bool conv = false;
  for (int k = 0; k < 20 && !conv; ++k) {
    if (g >= tb - 0.09f) g = tb - 0.1f;
    const double ps = presionSaturacion(g);
    const double ws = kEps * ps / (p - ps);
    const double wc = ((kH0 - 2381.0 * g) * ws - kCpa * (double(t) - g)) /
                      (kH0 + kCpv * double(t) - kCw * double(g));
    g = buscarRaiz(e, g, float(w - wc), k, conv);
  }
  const float tr = dameTempRocioW(w);
  return g < tr ? tr : g;
}

float CorrienteAire::entalpia() const { return (kCpv * t + kH0) * w + kCpa * t; }

// --- Setters ---------------------------------------------------------------

CorrienteAire::CorrienteAire() : m(15.0f), t(0.0f), p(0.0f), w(0.0f) {
  pont_hr_p(25.0f, 50.0f, 101325.0f);
}

void CorrienteAire::pont_w_p(float t_, float w_, float p_) {
  limitar(t_, kTMin, kTMax);
  limitar(p_, kPMin, kPMax);
  limitar(w_, 0.0f, wsat(t_, p_));
  t = t_;
  w = w_;
  p = p_;
}

void CorrienteAire::pont_hr_p(float t_, float hr, float p_) {
  limitar(t_, kTMin, kTMax);
  limitar(p_, kPMin, kPMax);
  limitar(hr, 0.0f, 100.0f);
  const double pv = 0.01 * hr * presionSaturacion(t_);
  float w_ = float(kEps * pv / (p_ - pv));
  t = t_;
  p = p_;
  limitar(w_, 0.0001f, wsat(t, p));
  w = w_;
}

void CorrienteAire::pont_th_p(float t_, float th, float p_) {
  limitar(t_, kTMin, kTMax);
  limitar(p_, kPMin, kPMax);
  limitar(th, kTMin, t_);
  t = t_;
  p = p_;
  const double ws = wsat(th, p);
  float w_ = float(((kH0 - 2381.0 * th) * ws - kCpa * (double(t) - th)) /
                   (kH0 + kCpv * double(t) - kCw * double(th)));
  limitar(w_, 0.0001f, wsat(t, p));
  w = w_;
}

void CorrienteAire::ponw_h_p(float w_, float h, float p_) {
  limitar(p_, kPMin, kPMax);
  limitar(w_, 0.0f, wsat(kTMax, p_));
  w = w_;
  p = p_;
  // A state beyond saturation is raised to it: the dew point becomes the
  // dry bulb.
  t = dameTempRocioW(w);
  limitar(h, entalpia(), kHMax);
  t = float((h - double(kH0) * w) / (kCpa + double(kCpv) * w));
}

void CorrienteAire::ponhr_h(float hr, float h, float p_) {
  limitar(p_, kPMin, kPMax);
  limitar(hr, 0.0f, 100.0f);
  double t_ = 0.0, w_ = 0.0;
  EstadoRaiz e;
  bool conv = false;
  for (int k = 0; k < 20; ++k) {
    const double pv = presionSaturacion(float(t_)) * hr * 0.01;
    w_ = kEps * pv / (p_ - pv);
    // The humidity ratio that gives the enthalpy h at t_.
    float wt = float((h - kCpa * t_) / (kCpv * t_ + kH0));
    wt = buscarRaiz(e, wt, float(wt - w_), k, conv);
    t_ = (h - double(kH0) * wt) / (kCpv * double(wt) + kCpa);
    if (conv) break;
  }
  if (!conv) parar(3, "Fallo en CorrienteAire::ponhr_h");
  p = p_;
  t = float(t_);
  float wf = float(w_);
  limitar(wf, 0.0001f, wsat(t, p));
  w = wf;
}

float CorrienteAire::masaDeCaudal(float ro, float m3s) {
  limitar(m3s, 0.0f, kMMax);
  return ro * m3s;
}

void CorrienteAire::ponm(float valor, std::string_view unidad) {
  if (unidad == "m3/s") {
    m = masaDeCaudal(dame("ro"), valor);
    return;
  }
  limitar(valor, 0.0f, kMMax);
  if (unidad == "kg/s")
    m = valor;
  else if (unidad == "kg/h")
    m = valor / 3600.0f;
  else if (unidad == "m3/h")
    m = dame("ro") * valor / 3600.0f;
  else
    parar(3, "Fallo en CorrienteAire::ponm");
}

float CorrienteAire::dame(std::string_view cod) const {
  if (cod == "m") return m;
  if (cod == "p") return p;
  if (cod == "t") return t;
  if (cod == "w") return w;
  if (cod == "th") return dameTempHumeda();
  if (cod == "tr") return dameTempRocioW(w);
  const double pv = p * double(w) / (kEps + w);
  if (cod == "hr") return float(100.0 * pv / presionSaturacion(t));
  if (cod == "h") return entalpia();
  const double rv = (t + 273.15) * kRa * (1.0 + kFactorVolumen * w);
  if (cod == "ro") return float(p / rv);
  if (cod == "ve") return float(rv / p);
  if (cod == "pv") return float(pv);
  if (cod == "psat") return presionSaturacion(t);
  parar(3, "** cod no valido: float CorrienteAire::dame(char* cod)");
  return 0.0f;
}

// --- Streams combined ------------------------------------------------------

void mezclar(CorrienteAire& a, CorrienteAire& b, CorrienteAire& out) {
  if (a.p != b.p) parar(3, "**Las dos corrientes deben tener la misma presión,mezclar");
  out.m = a.m + b.m;
  if (out.m <= 0.0f) {
    // No flow at all: the outlet keeps the first stream's state.
    out.pont_w_p(a.t, a.w, a.p);
    return;
  }
  const double h = (double(a.entalpia()) * a.m + double(b.entalpia()) * b.m) / out.m;
  const double w = (double(a.m) * a.w + double(b.m) * b.w) / out.m;
  out.ponw_h_p(float(w), float(h), a.p);
  if ((a.t < b.t && out.t < a.t) || (a.t > b.t && out.t > a.t))
    out.pont_w_p(float((double(a.m) * a.t + double(b.m) * b.t) / out.m), float(w), a.p);
}

void mezclartSal(CorrienteAire& a, CorrienteAire& b, CorrienteAire& out) {
  if (a.p != b.p) parar(3, "**Las dos corrientes deben tener la misma presión,mezclartSal");
  if (!((out.t - a.t) * (out.t - b.t) <= 0))
    parar(3, "**La temperatura de salida no está entre las de entrada,mezclartSal");
  const float T = out.t;
  const float total = out.m;
  // The split of a linear mixture; with both inlets at the outlet's
  // temperature the first inlet takes the whole flow.
  float x = a.t == b.t ? total : total * (b.t - T) / (b.t - a.t);
  EstadoRaiz e;
  bool conv = false;
  for (int k = 0; k < 20; ++k) {
    a.m = x;
    b.m = total - x;
    mezclar(a, b, out);
    x = buscarRaiz(e, x, out.t - T, k, conv);
    if (conv) {
      a.m = x;
      b.m = total - x;
      break;
    }
  }
  if (!conv) parar(3, "Fallo en CorrienteAire friend mezclartSal");
}

float dameQSen(const CorrienteAire& cEnt, const CorrienteAire& cSal) {
  if (!(std::fabs(cEnt.m - cSal.m) / cEnt.m < 0.1f))
    parar(3,
          "**Corrientes con caudales diferentes:float dameQSen(CorrienteAire& "
          "cEnt,CorrienteAire& cSal)");
  return (kCpa + kCpv * cEnt.w) * cEnt.m * (cSal.t - cEnt.t);
}

float dameQLat(const CorrienteAire& cEnt, const CorrienteAire& cSal) {
  if (!(std::fabs(cEnt.m - cSal.m) / cEnt.m < 0.1f))
    parar(3,
          "**Corrientes con caudales diferentes:float dameQLat(CorrienteAire& "
          "cEnt,CorrienteAire& cSal)");
  return (kH0 + kCpv * cSal.t) * cEnt.m * (cSal.w - cEnt.w);
}

CorrienteAire enfriarBateria(const CorrienteAire& s, float tsal) {
  const float bf = CorrienteAire::factorBypass(s.t, s.dameTempHumeda());
  // Apparatus dew point: the outlet is bf parts inlet air and 1 - bf parts
  // saturated air at it.
  const float tadp = (bf * s.t - tsal) / (bf - 1.0f);
  CorrienteAire r(s);
  const double ps = CorrienteAire::presionSaturacion(tadp);
  const float wadp = float(kEps * ps / (s.p - ps));
  if (s.w <= wadp)
    r.pont_w_p(tsal, s.w, s.p);
  else
    r.pont_w_p(tsal, bf * (s.w - wadp) + wadp, s.p);
  return r;
}

CorrienteAire calentar(const CorrienteAire& s, std::string_view cod, float valor) {
  if (cod != "t" && cod != "h") {
    // Only dry bulb and enthalpy can be raised: the weather data asked for
    // something else.
    parar(1, "Error en los datos meteorológicos");
  }
  CorrienteAire r(s);
  r.pont_w_p(kTMax, s.w, s.p);
  limitar(valor, s.dame(cod), r.dame(cod));
  if (cod == "t")
    r.pont_w_p(valor, s.w, s.p);
  else
    r.ponw_h_p(s.w, valor, s.p);
  return r;
}

} // namespace motor
