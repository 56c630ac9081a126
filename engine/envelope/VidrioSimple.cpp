#include "engine/envelope/VidrioSimple.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <typeinfo>

#include "engine/base/Clave.h"
#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ValoresPorDefecto.h"

namespace motor {

namespace {

// Clear glass (solar factor 0.85 and above) and absorbing glass.
struct TablaOptica {
  std::array<float, 10> absortancia, transmitancia;
  float tauHemisferica, alfaHemisferica, tauNormal, alfaNormal;
};
const TablaOptica tablaClara{
    {1, 0.999f, 0.997f, 0.993f, 0.983f, 0.959f, 0.894f, 0.746f, 0.459f, 0},
    {1, 0.999f, 0.997f, 0.993f, 0.983f, 0.959f, 0.894f, 0.746f, 0.459f, 0},
    0.7457748f, 0.0845724f, 0.8342f, 0.0946f};
const TablaOptica tablaAbsorbente{
    {1, 1, 1.01f, 1.03f, 1.05f, 1.1f, 1.21f, 1.47f, 1.65f, 0},
    {1, 0.999f, 0.996f, 0.99f, 0.976f, 0.946f, 0.873f, 0.691f, 0.352f, 0},
    0.6990252f, 0.1956803f, 0.7998f, 0.2238905f};

constexpr float gradosARadianes = 0.017453292f;

} // namespace

VidrioSimple::VidrioSimple(const ContextoEjecucion& contexto, float cs, float csVerano, float u,
                           float inclinacion, float hcExt, float hrExt)
    : Vidrio(contexto) {
  bAlfa.assign(1, 0.0f);
  aAlfa.assign(1, 0.0f);
  alfaHemisferica.assign(1, 0.0f);
  alfaNormal.assign(1, 0.0f);
  cosenos = cosenosTabla;

  const TablaOptica& t = 0.86f * cs >= 0.85f ? tablaClara : tablaAbsorbente;
  ratioAbsortancia = t.absortancia;
  ratioTransmitancia = t.transmitancia;
  tauHemisferica = t.tauHemisferica;
  alfaHemisferica[0] = t.alfaHemisferica;
  alfaZona = t.alfaHemisferica;
  tauNormal = t.tauNormal;
  alfaNormal[0] = t.alfaNormal;

  hcExterior = hcExt > 0.0f ? hcExt : (contexto_->defectos ? contexto_->defectos->hcext : 0.0f);
  hrExterior = hrExt > 0.0f ? hrExt : (contexto_->defectos ? contexto_->defectos->hrext : 0.0f);

  // Inner film by tilt: near horizontal (up to 60 degrees from either
  // horizontal) the horizontal coefficients, otherwise the vertical ones.
  const float grados = inclinacion * 57.295828f;
  const bool horizontal = grados < 60.0f || grados > 300.0f || (grados > 150.0f && grados < 210.0f);
  if (contexto_->defectos) {
    hcInterior = horizontal ? contexto_->defectos->hcintHor : contexto_->defectos->hcint;
    hrInterior = horizontal ? contexto_->defectos->hrintHor : contexto_->defectos->hrint;
  }
  hInterior = hcInterior + hrInterior;

  const float he = hcExterior + hrExterior;
  resistencia = 1.0f / u - (he > 0.0f ? 1.0f / he : 0.0f) - (hInterior > 0.0f ? 1.0f / hInterior : 0.0f);
  if (!(resistencia >= 0.0f && std::isfinite(resistencia)))
    parar(3, "Error en Vidrio Simple, U demasiado alto");

  if (cs <= 0.0f) cs = 0.001f;
  if (csVerano <= 0.0f) csVerano = 0.001f;
  coefSombra = coefSombraInvierno = cs;
  coefSombraVerano = coefSombraVeranoCopia = csVerano;
}

void VidrioSimple::ponerAnguloIncidencia(float angulo) {
  const float c = std::cos(angulo * gradosARadianes);
  tauDirecta = std::min(1.0f, interpolarTabla(c, 1) * tauNormal);
  tauDifusa = tauHemisferica;
}

float VidrioSimple::dameTransmitancia() {
  const float hi = contexto_->defectos ? contexto_->defectos->hcint + contexto_->defectos->hrint : 0.0f;
  const float he = hcExterior + hrExterior;
  const float r = (hi > 0.0f ? 1.0f / hi : 0.0f) + (he > 0.0f ? 1.0f / he : 0.0f) + resistencia;
  return r > 0.0f ? 1.0f / r : 0.0f;
}

void VidrioSimple::ponerCoeficientesPelicula(float hcExt, float hrExt, float hcInt, float hrInt) {
  hcExterior = hcExt;
  hrExterior = hrExt;
  hcInterior = hcInt;
  hrInterior = hrInt;
  hInterior = hcInt + hrInt;
}

void VidrioSimple::optica(float angulo, float* alfa, float* tau) const {
  const float c = std::cos(angulo * gradosARadianes);
  float ratioA = 0.0f, ratioT = 0.0f;
  interpolarTablas(c, &ratioA, &ratioT);
  float a = ratioA * alfaNormal[0];
  const float t = std::min(1.0f, ratioT * tauNormal);
  if (a + t > 1.0f) a = 1.0f - t;
  *alfa = a;
  *tau = t;
}

void VidrioSimple::repartirSolarTemporada(bool calefaccion, float angulo, float iDirecta, float iDifusa,
                                          float iZona, float* fc, float* A, float* P0, float* Pz, float* Pd,
                                          float* Pf) {
  coefSombra = calefaccion ? coefSombraInvierno : coefSombraVerano;
  float k = 1.0f;
  multiplicadoresTemporada(calefaccion, coefSombra, &k, fc);
  // Hours of one angle (the night's) take its optics again.
  const std::array<std::uint32_t, 3> clave{std::bit_cast<std::uint32_t>(angulo),
                                           std::bit_cast<std::uint32_t>(alfaNormal[0]),
                                           std::bit_cast<std::uint32_t>(tauNormal)};
  if (!opticaHecha_ || clave != claveOptica_) {
    optica(angulo, &alfaOptica_, &tauOptica_);
    claveOptica_ = clave;
    opticaHecha_ = true;
  }
  const float alfa = alfaOptica_, tau = tauOptica_;
  tauDirecta = tau;
  tauDifusa = tauHemisferica;
  *Pd = iDirecta * tau * k;
  *Pf = iDifusa * tauHemisferica * k;
  *P0 = 0.0f;
  *Pz = iZona * tauHemisferica * k;
  *A = (iZona * alfaZona + iDifusa * alfaHemisferica[0] + iDirecta * alfa) * k;
}

float VidrioSimple::dameFactorSolarZonal(int hora) const {
  const bool calefaccion = contexto_->global2 && contexto_->global2->esCalefaccion(hora);
  float k = 1.0f, fc = 1.0f;
  multiplicadoresTemporada(calefaccion, calefaccion ? coefSombraInvierno : coefSombraVerano, &k, &fc);
  return k;
}

bool VidrioSimple::claveReparto(std::string& clave) const {
  if (typeid(*this) != typeid(VidrioSimple) || alfaNormal.empty() || alfaHemisferica.empty()) return false;
  for (float v : {coefSombraInvierno, coefSombraVerano, multSolarInvierno, multSolarVerano,
                  multConductanciaInvierno, multConductanciaVerano, alfaNormal[0], tauNormal,
                  tauHemisferica, alfaZona, alfaHemisferica[0]})
    anadirValor(clave, v);
  for (const auto* tabla : {&cosenos, &ratioAbsortancia, &ratioTransmitancia})
    anadirValores(clave, tabla->data(), tabla->size());
  return true;
}

void VidrioSimple::dameEstadoReparto(std::vector<float>& estado) const {
  estado = {coefSombra, tauDirecta, tauDifusa};
}

void VidrioSimple::ponerEstadoReparto(const std::vector<float>& estado) {
  if (estado.size() != 3) return;
  coefSombra = estado[0];
  tauDirecta = estado[1];
  tauDifusa = estado[2];
}

void VidrioSimple::repartirSolarBalance(int hora, float angulo, float iDirecta, float iDifusa,
                                        float tAireExt, float tRadExt, float iZona,
                                        float tAireInt, float tRadInt, float* fc, float* A,
                                        float* P0, float* Pz, float* Pd, float* Pf, float* qExt,
                                        float* qInt) {
  repartirSolar(hora, angulo, iDirecta, iDifusa, iZona, fc, A, P0, Pz, Pd, Pf);
  const float rf = resistencia * *fc;
  const float k12 = rf > 0.0f ? 1.0f / rf : 0.0f;
  if (rf > 0.0f) {
    const float a1 = hcInterior + hrInterior + k12;
    const float a2 = hcExterior + hrExterior + k12;
    const float b1 = *A / 2.0f + hcInterior * tAireInt + hrInterior * tRadInt;
    const float b2 = *A / 2.0f + hcExterior * tAireExt + hrExterior * tRadExt;
    const float D = a1 * a2 - k12 * k12;
    tExterior = (a1 * b2 + k12 * b1) / D;
    tInterior = (a2 * b1 + k12 * b2) / D;
  } else {  // no resistance: one node
    temperaturasDosNodos(0.0f, *A / 2.0f, *A / 2.0f, hcExterior, hrExterior, tAireExt, tRadExt,
                         hcInterior, hrInterior, tAireInt, tRadInt, &tExterior, &tInterior);
  }
  *qExt = (tExterior - tRadExt) * hrExterior + (tExterior - tAireExt) * hcExterior;
  *qInt = (tInterior - tRadInt) * hrInterior + (tInterior - tAireInt) * hcInterior;
}

void VidrioSimple::calcularTemperaturasSuperficiales(float angulo, float iDirecta, float iDifusa,
                                                     float tAireExt, float tRadExt,
                                                     float iInterior, float tAireInt,
                                                     float tRadInt, float* tExt, float* tInt) {
  float alfa = 0.0f, tau = 0.0f;
  optica(angulo, &alfa, &tau);
  tauDirecta = tau;
  tauDifusa = tauHemisferica;
  const float So = alfa * iDirecta + alfaHemisferica[0] * iDifusa;
  const float Si = alfaZona * iInterior;
  temperaturasDosNodos(resistencia, So, Si, hcExterior, hrExterior, tAireExt, tRadExt, hcInterior,
                       hrInterior, tAireInt, tRadInt, tExt, tInt);
}

} // namespace motor
