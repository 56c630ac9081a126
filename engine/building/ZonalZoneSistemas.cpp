// The system types of the direct-method zone that take outdoor air through a
// passive component on the building: a downdraught evaporative cooling tower
// (FULLY-MIXED-PDEC, SISTEMA-IDEAL-PDEC) or a night-sky air radiator
// (FULLY-MIXED-AIR-RADIATOR, SISTEMA-IDEAL-AIR-RADIATOR).
#include <algorithm>
#include <cmath>

#include "engine/base/ContextoEjecucion.h"
#include "engine/base/ParadaMotor.h"
#include "engine/building/ZonalZone.h"
#include "engine/climate/CorrienteAire.h"
#include "engine/envelope/Elemento.h"
#include "engine/envelope/Muro1D.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/solar/Excitacion.h"
#include "engine/zonal/AirRadiator.h"
#include "engine/zonal/Pdec.h"

namespace motor {

namespace {

constexpr float kCp = 1017.0f;        // air, J/(kg K)
constexpr float kLatente = 2.501e6f;  // J/kg
constexpr float kPresion = 101325.0f;

std::string sinComillas(std::string s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

float humedadRelativa(float T, float w) {
  CorrienteAire c;
  c.pont_w_p(T, std::max(w, 0.0f), kPresion);
  return c.dame("hr");
}

const char* nombreTipo(int tipo) {
  switch (tipo) {
    case 2: return "FULLY-MIXED-PDEC";
    case 3: return "SISTEMA-IDEAL-PDEC";
    case 6: return "FULLY-MIXED-AIR-RADIATOR";
    default: return "SISTEMA-IDEAL-AIR-RADIATOR";
  }
}

} // namespace

void ZonalZone::prepararSistemas() {
  const bool conTorre = tipo == 2 || tipo == 3, conRadiador = tipo == 6 || tipo == 7;
  if (!conTorre && !conRadiador) return;
  // The tower of the last element that carries one, the radiator of the first.
  std::string nombreTorre, nombreRadiador;
  for (const Elemento* e : elementos) {
    const auto* m = dynamic_cast<const Muro1D*>(e);
    if (!m) continue;
    if (m->tieneTorre) nombreTorre = m->nombreTorre;
    if (m->tieneRadiador && !elementoRadiador) {
      nombreRadiador = m->nombreRadiador;
      elementoRadiador = e;
    }
  }
  const std::string componente = conTorre ? "una torre evaporativa (PDEC)" : "un radiador de aire (AIR-RADIATOR)";
  if ((conTorre && nombreTorre.empty()) || (conRadiador && nombreRadiador.empty()))
    parar(3, "El espacio " + nombre + " tiene el sistema " + nombreTipo(tipo) +
                 ", pero ninguno de sus cerramientos lleva " + componente);
  static const LeerBDL sinEntrada;
  const LeerBDL& entrada = contexto_.lectorEntrada ? *contexto_.lectorEntrada : sinEntrada;
  const std::string& registro = conTorre ? nombreTorre : nombreRadiador;
  const LeerBDL r(entrada, conTorre ? "PDEC" : "AIR-RADIATOR", registro);
  if (!r.dameTexto()) parar(3, "No se encuentra: " + registro + (conTorre ? " (PDEC)" : " (AIR-RADIATOR)"));
  if (conTorre) {
    torre = std::make_unique<Pdec>();
    torre->nombre = sinComillas(registro);
    torre->leer(r);
  } else {
    radiador = std::make_unique<AirRadiator>(contexto_);
    radiador->nombre = registro;
    radiador->leer(r);
  }
}

bool ZonalZone::conmutarTorre(float Tp, float Tt, bool encendida) {
  const float d = Tp - Tt;
  if (encendida && d < -1.0f) return false;
  if (!encendida && d > 1.0f) return true;
  return encendida;
}

ZonalZone::AireTorre ZonalZone::calcularTorre(const Pdec& p, float To, float wo, float Tp, float HRp, float moa,
                                              bool encendida, bool temporadaRefrigeracion) {
  float HRmax = 0, HRmin = 0, HRsalida = 0, Tmaxima = 0, Tminima = 0, Va = 0, dTd = 0, mw = 0;
  p.dame("Humedad relativa maxima", HRmax);
  p.dame("Humedad relativa minima", HRmin);
  p.dame("Humedad relativa maxima salida", HRsalida);
  p.dame("Temperatura maxima salida", Tmaxima);
  p.dame("Temperatura minima salida", Tminima);
  p.dame("Caudal aire", Va);
  p.dame("Salto termico", dTd);
  p.dame("Caudal agua", mw);

  AireTorre a;
  a.encendida = encendida;
  a.Tt = To;
  a.wt = wo;
  CorrienteAire OA;
  OA.pont_w_p(To, std::max(wo, 0.0f), kPresion);
  const float Twb = OA.dame("th"), HRo = OA.dame("hr");
  if (!temporadaRefrigeracion || To < Tminima || HRo > HRsalida || !(mw > 0.0f) || !(Va > 0.0f) || !(dTd > 0.0f))
    return a;

  // The air of an evaporation E: its drop dT = (E L sqrt(dTd) / (cp Va))^(2/3),
  // its flow E L / (cp dT) (= Va sqrt(dT / dTd)) and its humidity
  // wo + cp dT / L.  The tower evaporates at most its design water, and its
  // outlet stays at or above the outdoor wet bulb and below saturation.
  const float raiz = std::sqrt(dTd);
  const auto salida = [&](float E) {
    E = std::min(E, mw);
    a.mt = 0.0f;
    a.E = 0.0f;
    a.Tt = To;
    a.wt = wo;
    if (!(E > 0.0f)) return;
    float dT = std::pow(E * kLatente * raiz / (kCp * Va), 2.0f / 3.0f);
    const auto saturado = [&](float x) { return humedadRelativa(To - x, wo + kCp * x / kLatente) > 100.0f; };
    if (dT > To - Twb || saturado(dT)) {
      a.saturada = true;
      float bajo = 0.0f, alto = std::min(dT, std::max(To - Twb, 0.0f));
      if (saturado(alto)) {
        for (int i = 0; i < 40; ++i) {
          const float medio = 0.5f * (bajo + alto);
          (saturado(medio) ? alto : bajo) = medio;
        }
        alto = bajo;
      }
      dT = alto;
      E = kCp * Va * dT * std::sqrt(dT / dTd) / kLatente;
    }
    if (!(dT > 0.0f) || !(E > 0.0f)) return;
    a.E = E;
    a.Tt = To - dT;
    a.mt = E * kLatente / (kCp * dT);
    a.wt = wo + E / a.mt;
  };

  const float Emin = (moa / Va) * (moa / Va) * moa * kCp * dTd / kLatente;
  float Emax = Emin;
  if (!(Twb > Tp)) {
    CorrienteAire limite;
    limite.ponhr_h(HRsalida, OA.dame("h"), kPresion);
    const float Tlim = limite.dame("t");
    const float dT = std::max(To - Tlim, 0.0f);
    if (!(Tlim > Tp)) Emax = dT * kCp * Va * std::sqrt(dT / dTd) / kLatente;
  }
  if (Emax > mw) {
    const float Tlim = To - std::pow(mw * kLatente * raiz / (kCp * Va), 2.0f / 3.0f);
    Emax = Tlim <= Tp ? mw : Emin;
  }
  float E = HRmax != HRmin ? Emin + (Emax - Emin) * (HRmax - HRp) / (HRmax - HRmin) : (HRp < HRmax ? Emax : Emin);
  if (E > Emax) E = Emax;
  if (E < Emin) E = Emin;
  salida(E);
  a.encendida = conmutarTorre(Tp, a.Tt, encendida);
  if (!a.encendida) salida(Emin);
  a.Emin = std::min(Emin, mw);
  if (a.Tt > Tmaxima || a.Tt < Tminima) {
    a.mt = 0.0f;
    a.E = 0.0f;
  }
  if (a.mt == 0.0f) {
    a.Tt = To;
    a.wt = wo;
  }
  return a;
}

void ZonalZone::inicioPasoSistemas(int k) {
  if (k == pasoSistemas) return;
  pasoSistemas = k;
  torreInicio = torreEncendida;
  hrInicio = hrAnterior;
}

void ZonalZone::trazaPdec(float h, const DatosHora& d, const ResultadosHora& out, const AireTorre& a) {
  const int hora = static_cast<int>(h);
  if (a.saturada && !avisoSaturacion && contexto_.global2) {
    avisoSaturacion = true;
    contexto_.global2->escribirError("El espacio " + nombre + ": la torre evaporativa " + torre->nombre +
                                     " limita su evaporación a la saturación del aire exterior");
  }
  if (!trazaTorre || hora < 1 || hora > 8760) return;
  std::fprintf(trazaTorre, "%f %f %f %f %f %f %f %f %f %f %f %f %e %e %e %e\n", double(out.horaDia), double(d.To),
               double(out.humedadRelativaExterior), double(out.temperaturaHumedaExterior),
               double(out.temperaturaImpulsion), double(humedadRelativa(out.temperaturaImpulsion, out.humedadImpulsion)),
               double(a.Tt), double(humedadRelativa(a.Tt, a.wt)), double(out.temperatura), double(hrAnterior),
               double(out.caudalTotal), double(a.mt), double(out.potenciaSensible), double(out.potenciaLatente),
               double(a.E), double(a.Emin));
}

namespace {

// The zone's air with one stream m at (Tt, wt) over the step: the energy
// balance and the exact solution of the moisture balance.
void aireCon(const ZonalZone::DatosHora& d, float dt, float Tp, float wp, float m, float Tt, float wt, float& T,
             float& w) {
  const float C = d.capacidad, M = d.masaAire;
  T = (d.S1 + d.Qc + m * kCp * Tt + C * Tp / dt) / (C / dt + d.S0 + m * kCp);
  if (m > 0.0f && M > 0.0f) {
    const float e = std::exp(-m * dt / M);
    w = (d.Qg / (kLatente * m) + wt) * (1.0f - e) + e * wp;
  } else {
    w = wp;
  }
}

} // namespace

void ZonalZone::calcularFullyMixedPdec(int k, ResultadosHora& out) {
  inicioPasoSistemas(k);
  const DatosHora d = dameDatosHora(k);
  const float t = static_cast<float>(k) * dt / 3600.0f;
  const float C = d.capacidad, M = d.masaAire, Tp = temperaturaInicio, wp = humedadInicio;
  const bool R = d.ventilador >= 0.5f, S = d.calefaccion;
  AireTorre a;
  float msup = 0.0f, Tsup = d.To, wsup = d.wo, Qs = 0.0f, Ql = 0.0f, T = Tp, w = wp;
  float aireMezcla = 0.0f;  // the outdoor air of the supply's mix
  if (!R) {
    // The tower slot carries the infiltration air.
    torreEncendida = false;
    a.mt = d.minf;
    a.Tt = d.To;
    a.wt = d.wo;
    T = (d.S1 + d.Qc + a.mt * kCp * d.To + C * Tp / dt) / (C / dt + d.S0 + a.mt * kCp);
    w = M > 0.0f ? wp + ((d.wo - wp) * a.mt + d.Qg / kLatente) * dt / M : wp;
  } else {
    a = calcularTorre(*torre, d.To, d.wo, Tp, hrInicio, d.moa, torreInicio, !d.calefaccion);
    torreEncendida = a.encendida;
    float Tz = Tp, wz = wp;
    if (a.mt > 0.0f) aireCon(d, dt, Tp, wp, a.mt, a.Tt, a.wt, Tz, wz);
    msup = d.msup;
    if (msup > 0.0f) {
      // Outdoor air enters the mix only while the tower is idle.
      const float moa = a.mt == 0.0f ? std::min(d.moa, msup) : 0.0f;
      aireMezcla = moa;
      CorrienteAire OA, RA, MA;
      OA.pont_w_p(d.To, d.wo, kPresion);
      OA.ponm(moa, "kg/s");
      RA.pont_w_p(Tz, std::max(wz, 0.0f), kPresion);
      RA.ponm(msup - moa, "kg/s");
      MA = OA;
      mezclar(OA, RA, MA);
      const float Tm = MA.dame("t"), wm = MA.dame("w");
      const float Tcool = std::max(Tm + (d.Qcmax / msup) / (1805.0f * wm + 1006.0f), 11.0f);
      const float Theat = std::min(Tm + (d.Qhmax / msup) / (1805.0f * wm + 1006.0f), 30.0f);
      int banda = 2;
      Tsup = temperaturaRegulada(Tp, d.Tmax, d.Tmin, d.rango, Tm, Tcool, Theat, 0.0f, &banda);
      float mw = 0.0f;
      torre->dame("Caudal agua", mw);
      if (banda == 2 && a.mt >= d.moa) {
        msup = 0.0f;
      } else if (mw == 0.0f) {
        // Without water the supply holds the limit of the season exactly.
        const float base = C / dt + d.S0 + (msup + a.mt) * kCp;
        const float resto = d.S1 + d.Qc + a.mt * kCp * a.Tt + C * Tp / dt;
        if (S && Tm < Tsup) Tsup = (base * d.Tmin - resto) / (msup * kCp);
        else if (!S && Tm > Tsup) Tsup = (base * d.Tmax - resto) / (msup * kCp);
      }
      if (msup > 0.0f) {
        const CorrienteAire impulsion = Tm >= Tsup ? enfriarBateria(MA, Tsup) : calentar(MA, "t", Tsup);
        Qs = dameQSen(MA, impulsion);
        Ql = dameQLat(MA, impulsion);
        Tsup = impulsion.dame("t");
        wsup = impulsion.dame("w");
      } else {
        Tsup = Tm;
        wsup = wm;
      }
    }
    T = (d.S1 + d.Qc + msup * kCp * Tsup + a.mt * kCp * a.Tt + C * Tp / dt) / (C / dt + d.S0 + (msup + a.mt) * kCp);
    const float m = a.mt + msup;
    if (m != 0.0f && M > 0.0f) {
      const float e = std::exp(-m * dt / M);
      w = ((wsup * msup + a.wt * a.mt + d.Qg / kLatente) / m) * (1.0f - e) + e * wp;
    } else {
      w = wp;
    }
  }
  estadoFinal(T, w);
  terminarPasoPdec(t, d, a, Tsup, wsup, msup, a.mt + (msup > 0.0f ? aireMezcla : 0.0f), Qs, Ql, out);
}

void ZonalZone::calcularSistemaIdealPdec(int k, ResultadosHora& out) {
  inicioPasoSistemas(k);
  const DatosHora d = dameDatosHora(k);
  const float t = static_cast<float>(k) * dt / 3600.0f;
  const float Tp = temperaturaInicio, wp = humedadInicio;
  const bool R = d.ventilador >= 0.5f;
  AireTorre a;
  if (!R) {
    torreEncendida = false;
    a.mt = d.minf;
    a.Tt = d.To;
    a.wt = d.wo;
  } else {
    a = calcularTorre(*torre, d.To, d.wo, Tp, hrInicio, d.moa, torreInicio, !d.calefaccion);
    torreEncendida = a.encendida;
  }
  float T = Tp, w = wp;
  aireCon(d, dt, Tp, wp, a.mt, a.Tt, a.wt, T, w);
  // The flow the fully mixed tower system would supply: none in the dead
  // band while the tower brings the outdoor air.
  int banda = 2;
  temperaturaRegulada(Tp, d.Tmax, d.Tmin, d.rango, 0.0f, 0.0f, 0.0f, 0.0f, &banda);
  float msup = R && !(banda == 2 && a.mt >= d.moa) ? d.msup : 0.0f;
  float Qs = 0.0f, Ql = 0.0f, Tsup = d.To, wsup = d.wo, dimensionado = 0.0f;
  // An ideal system that acts takes the outdoor air of its supply in place
  // of the tower's.
  const bool actua = actuarIdeal(d, d.moa, T, w, Qs, Ql, dimensionado, Tsup, wsup);
  if (actua) msup = dimensionado;
  estadoFinal(T, w);
  std::fill(Tai.begin(), Tai.end(), temperaturaAnterior);
  terminarPasoPdec(t, d, a, Tsup, wsup, msup, actua ? d.moa : a.mt, Qs, Ql, out);
}

void ZonalZone::terminarPasoPdec(float t, const DatosHora& d, const AireTorre& a, float Tsup, float wsup, float msup,
                                 float exterior, float Qs, float Ql, ResultadosHora& out) {
  out = registroPaso(t - 24.0f * std::floor(t / 24.0f), d, Tsup, wsup, a.Tt, a.wt, msup, exterior, Qs, Ql);
  out.caudalTorre = a.mt;
  CorrienteAire oa;
  oa.pont_w_p(d.To, std::max(d.wo, 0.0f), kPresion);
  out.humedadRelativaExterior = oa.dame("hr");
  out.temperaturaHumedaExterior = oa.dame("th");
  trazaPdec(t, d, out, a);
}

void ZonalZone::aireRadiador(int k, float& m, float& T) {
  const float t = static_cast<float>(k) * dt / 3600.0f;
  const int h = static_cast<int>(t);
  const Excitacion* x = contexto_.excitacion;
  const float To = x ? interpolar(x->temperatura, t) : 0.0f;
  const float Tcielo = x ? interpolar(x->temperaturaCielo, t) : To;
  float funcionamiento = 0.0f;
  radiador->dame("Funcionamiento", h, funcionamiento);
  radiador->calcular(To, Tcielo);
  if (funcionamiento == 1.0f) {
    m = radiador->caudalAncho * radiador->ancho;
    T = radiador->temperaturaSalida;
  } else {
    m = 0.0f;
    T = To;
  }
}

void ZonalZone::calcularFullyMixedAirRadiator(int k, ResultadosHora& out) { calcularFullyMixed(k, out); }

void ZonalZone::calcularSistemaIdealAirRadiator(int k, ResultadosHora& out) {
  const DatosHora d = dameDatosHora(k);
  const float t = static_cast<float>(k) * dt / 3600.0f;
  const float Tp = temperaturaInicio, wp = humedadInicio;
  float mr = 0.0f, Tr = d.To;
  aireRadiador(k, mr, Tr);
  float T = Tp, w = wp;
  aireCon(d, dt, Tp, wp, mr, Tr, d.wo, T, w);
  float Qs = 0.0f, Ql = 0.0f, msup = 0.0f, Tsup = Tr, wsup = d.wo;
  actuarIdeal(d, d.moa, T, w, Qs, Ql, msup, Tsup, wsup);
  estadoFinal(T, w);
  std::fill(Tai.begin(), Tai.end(), temperaturaAnterior);
  out = registroPaso(t - 24.0f * std::floor(t / 24.0f), d, Tsup, wsup, Tsup, wsup, msup + mr, mr, Qs, Ql);
}

} // namespace motor
