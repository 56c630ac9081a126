#include "engine/zonal/WaterRadiator.h"

#include <cmath>
#include <filesystem>

#include "engine/base/ParadaMotor.h"
#include "engine/input/Directorios.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"

namespace motor {

namespace {
// Water at about 20 C.
constexpr float kDensidad = 998.0f;        // kg/m3
constexpr float kViscosidad = 9.5e-7f;     // m2/s, kinematic
constexpr float kConductividad = 0.604f;   // W/(m K)
constexpr float kPrandtl = 6.5f;
constexpr float kCalorEspecifico = 4186.0f;  // J/(kg K)
// The plate and its bond to the pipes.
constexpr float kEspesorPlaca = 0.02f, kConductividadPlaca = 30.0f;
constexpr float kResistenciaUnion = 0.03f;  // m K/W
// 4 sigma at the fixed radiant temperature of 293.15 K, and the shares of the
// three emissivity bands (the second is the sky window).
constexpr float kCuatroSigma = 2.2712e-7f;
constexpr float kTr = 293.15f;
constexpr float kBanda1 = 0.14f, kBanda2 = 0.32f, kBanda3 = 0.54f;
constexpr float kPi = 3.141592654f;
} // namespace

WaterRadiator::WaterRadiator(const ContextoEjecucion& contexto, const std::string& nombre, bool traza)
    : nombre_(nombre) {
  if (contexto.listaSchedules) {
    const ListaSchedule& l = *contexto.listaSchedules;
    std::string horario = "\"Night\"";
    if (l.buscarAnual(horario) < 0) horario = "Night";
    if (l.buscarAnual(horario) < 0)
      parar(3, "El radiador de agua " + nombre + " necesita el horario \"Night\", que no se encuentra");
    const int n = contexto.global2 ? std::max(contexto.global2->numeroHoras, 0) : 0;
    const float* v = l.dameValores(horario);
    noche_.assign(v, v + n);
  }
  if (traza && contexto.directorios) {
    std::string ruta;
    contexto.directorios->dameFicheroTemporal("wr.txt", ruta);
    std::error_code ec;
    std::filesystem::remove(ruta, ec);
    traza_ = std::fopen(ruta.c_str(), "a+");
    if (traza_) std::fprintf(traza_, "Text\t Tcielo\t Tin\t Tout \n");
  }
}

WaterRadiator::~WaterRadiator() {
  if (traza_) std::fclose(traza_);
}

float WaterRadiator::dameNoche(int h) const {
  if (noche_.empty()) return 1.0f;
  if (h < 0) h = 0;
  if (static_cast<std::size_t>(h) >= noche_.size()) h = static_cast<int>(noche_.size()) - 1;
  return noche_[static_cast<std::size_t>(h)];
}

void WaterRadiator::leer(const LeerBDL& r) {
  r.leerReal("WATER-INPUT-TEMP ", Twi);
  TwiLeida_ = Twi;
  const bool conAnchura = r.leerReal("RADIATOR-WIDTH ", anchura) == 0;
  r.leerReal("WATER-FLOW-WIDTH ", caudal);
  r.leerReal("N-PIPES-WIDTH ", numeroTubos);
  r.leerReal("DISTANCE-PIPES ", distanciaTubos);
  r.leerReal("RADIATOR-LENGTH ", longitud);
  r.leerReal("EMISIVITY-1 ", emisividad1);
  r.leerReal("EMISIVITY-2 ", emisividad2);
  r.leerReal("EMISIVITY-3 ", emisividad3);
  r.leerReal("ISOLANT-THICKNESS ", espesorAislante);
  r.leerReal("ISOLANT-K ", kAislante);
  r.leerReal("EXTERIOR-PIPE-D", diametroExterior);
  r.leerReal("INTERIOR-PIPE-D ", diametroInterior);
  r.leerReal("PIPE-K ", kTubo);
  r.leerReal("WIND-VELOCITY ", viento);
  if (!conAnchura) anchura = numeroTubos * distanciaTubos;

  // Values the model cannot take (a division by zero or a pipe wider than
  // its spacing).
  const auto mal = [&](const char* clave, const char* porque) {
    parar(3, "El radiador de agua " + nombre_ + " está mal definido: " + clave + " " + porque);
  };
  if (!(caudal > 0.0f)) mal("WATER-FLOW-WIDTH", "debe ser mayor que 0");
  if (!(diametroInterior > 0.0f)) mal("INTERIOR-PIPE-D", "debe ser mayor que 0");
  if (!(diametroExterior >= diametroInterior)) mal("EXTERIOR-PIPE-D", "debe ser al menos INTERIOR-PIPE-D");
  if (!(distanciaTubos > diametroExterior)) mal("DISTANCE-PIPES", "debe ser mayor que EXTERIOR-PIPE-D");
  if (!(kTubo > 0.0f)) mal("PIPE-K", "debe ser mayor que 0");
  if (!(kAislante > 0.0f)) mal("ISOLANT-K", "debe ser mayor que 0");
  if (!(espesorAislante >= 0.0f)) mal("ISOLANT-THICKNESS", "no puede ser negativo");
  if (!(numeroTubos >= 0.0f)) mal("N-PIPES-WIDTH", "no puede ser negativo");
  if (!(longitud >= 0.0f)) mal("RADIATOR-LENGTH", "no puede ser negativo");
  if (!(viento >= 0.0f)) mal("WIND-VELOCITY", "no puede ser negativo");
  calcularDerivados();
}

void WaterRadiator::calcularDerivados() {
  const float Di = diametroInterior, D = diametroExterior, Wp = distanciaTubos;
  velocidad = caudal / (kDensidad * kPi * Di * Di / 4.0f);
  hce = viento <= 4.0f ? 5.7f + 3.8f * viento : 7.3f * std::pow(viento, 0.8f);
  const float h4 = kCuatroSigma * kTr * kTr * kTr;
  hr = h4 * (kBanda1 * emisividad1 + kBanda2 * emisividad2 + kBanda3 * emisividad3);
  hrs = h4 * kBanda2 * emisividad2;
  UL = (hce + hr) + 1.0f / (1.0f / (hce + hr) + espesorAislante / kAislante);
  const float m = std::sqrt(UL / (kConductividadPlaca * kEspesorPlaca));
  const float x = m * (Wp - D) / 2.0f;
  F = x > 0.0f ? std::tanh(x) / x : 1.0f;
  Re = velocidad * Di / kViscosidad;
  Nu = 0.023f * std::pow(Re, 0.8f) * std::pow(kPrandtl, 0.333f);
  hfi = Nu * kConductividad / Di;
  Fprima = (1.0f / UL) / (Wp * (1.0f / (UL * (D + (Wp - D) * F)) + kResistenciaUnion +
                                std::log(D / Di) / (2.0f * kPi * kTubo) + 1.0f / (hfi * kPi * Di)));
  const float A = area();
  const float mc = caudal * kCalorEspecifico;
  FR = longitud == 0.0f || A <= 0.0f ? 1.0f : (mc / (A * UL)) * (1.0f - std::exp(-A * UL * Fprima / mc));
}

void WaterRadiator::calcular(float Te, float Tsky) {
  const float h4 = kCuatroSigma * kTr * kTr * kTr;
  Q = area() * FR * (UL * (Twi - Te) + h4 * emisividad2 * (Te - Tsky));
  Two = Twi - Q / (caudal * kCalorEspecifico);
  Te_ = Te;
  Tsky_ = Tsky;
}

void WaterRadiator::escribirTraza() {
  if (traza_) std::fprintf(traza_, "%2.2f\t %2.2f\t %2.2f\t %2.2f\n", Te_, Tsky_, Twi, Two);
}

} // namespace motor
