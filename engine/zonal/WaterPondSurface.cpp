#include "engine/zonal/WaterPondSurface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/ParadaMotor.h"
#include "engine/climate/CorrienteAire.h"
#include "engine/input/Directorios.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ValoresPorDefecto.h"
#include "platform/Numeros.h"
#include "engine/zonal/WaterRadiator.h"

namespace motor {

namespace {
constexpr float kDensidad = 1000.0f;        // water, kg/m3
constexpr float kCalorEspecifico = 4180.0f;  // J/(kg K)
constexpr float kTransferenciaMasa = 0.00938f;  // m/s
constexpr float kRVapor = 461.89f;          // J/(kg K)
constexpr float kLatente = 2501000.0f;      // J/kg
constexpr float kGravedad = 9.81f;
constexpr float kTMinima = 10.0f, kTMaxima = 50.0f;
} // namespace

WaterPondSurface::WaterPondSurface(const ContextoEjecucion& contexto, const std::string& muro,
                                   const DatosEstanque& datos, bool traza)
    : contexto_(contexto), datos_(datos) {
  const float D = datos_.profundidad;
  const auto mal = [&](const std::string& porque) {
    parar(3, "ROOFPOND mal definido: " + muro + " (" + datos_.nombre + "): " + porque);
  };
  if (!(D >= kProfundidadMinima && D <= kProfundidadMaxima))
    mal("DEPTH debe estar entre " + plataforma::formatoC("%.3f", kProfundidadMinima) + " y " +
        plataforma::formatoC("%.2f", kProfundidadMaxima) + " m");
  bool riega = false;
  if (datos_.wch > 0.0f)
    for (float v : datos_.horarioWch) riega = riega || v > 0.0f;
  if (riega && !(datos_.radioGota > 0.0f)) mal("DROP-RADIUS debe ser mayor que 0 cuando se riega (WCH)");
  if (riega && !(datos_.alturaAspersion >= 0.0f)) mal("SPRAY-HEIGHT no puede ser negativo");
  bool cubre = false;
  for (float v : datos_.horarioCubierta) cubre = cubre || v > 0.0f;
  if (cubre && !(datos_.conductividadCubierta > 0.0f)) mal("COVER-CO debe ser mayor que 0");
  if (cubre && datos_.aireCubierta && !(datos_.espesorCubierta > 0.0f))
    mal("COVER-TH debe ser mayor que 0 con COVER-AIR");
  if (!(datos_.pasoTiempo > 0.0f)) datos_.pasoTiempo = 3600.0f;
  if (contexto_.defectos) hrInterior_ = contexto_.defectos->hrint;

  if (!datos_.radiadorAgua.empty()) {
    if (!contexto_.lectorEntrada) parar(3, "No se encuentra: " + datos_.radiadorAgua + " (WATER-RADIATOR)");
    const LeerBDL registro(*contexto_.lectorEntrada, "WATER-RADIATOR", datos_.radiadorAgua);
    if (!registro.existe()) parar(3, "No se encuentra: " + datos_.radiadorAgua + " (WATER-RADIATOR)");
    radiador = std::make_unique<WaterRadiator>(contexto_, datos_.radiadorAgua, traza);
    radiador->leer(registro);
  }
  if (traza && contexto_.directorios) {
    std::string ruta;
    contexto_.directorios->dameFicheroTemporal("rp.txt", ruta);
    std::error_code ec;
    std::filesystem::remove(ruta, ec);
    traza_ = std::fopen(ruta.c_str(), "a+");
    if (traza_) std::fprintf(traza_, "Text\t Tradext\t Twetbulb\t Tin\t Twater\t \n");
  }
}

WaterPondSurface::~WaterPondSurface() {
  if (traza_) std::fclose(traza_);
}

float WaterPondSurface::directaAbsorbida(float D, float c) {
  const float l = std::log(D);
  return c * (0.144f * l + 1.0503f) + c * c * (-0.0966f * l - 0.714f) + (0.0322f * l + 0.2394f);
}
float WaterPondSurface::directaFondo(float D, float c) {
  const float l = std::log(D);
  return c * (-0.1358f * l + 0.5896f) + c * c * (0.0913f * l - 0.3537f) + (-0.0303f * l + 0.124f);
}
float WaterPondSurface::difusaAbsorbida(float D) { return -0.144f * D * D + 0.3238f * D + 0.379f; }
float WaterPondSurface::difusaFondo(float D) { return 0.1074f * D * D - 0.305f * D + 0.5252f; }

float WaterPondSurface::valorHora(const std::vector<float>& v, float hora) const {
  if (v.empty()) return 0.0f;
  int h = static_cast<int>(hora);
  h = std::clamp(h, 0, static_cast<int>(v.size()) - 1);
  return v[static_cast<std::size_t>(h)];
}

float WaterPondSurface::cubierta(float hora) const { return valorHora(datos_.horarioCubierta, hora); }

float WaterPondSurface::dameFraccionDirectaFondo(float hora, float theta) const {
  return (1.0f - cubierta(hora)) * datos_.transmitanciaCubierta * directaFondo(datos_.profundidad, std::cos(theta));
}

float WaterPondSurface::dameFraccionDifusaFondo(float hora) const {
  return (1.0f - cubierta(hora)) * datos_.transmitanciaCubierta * difusaFondo(datos_.profundidad);
}

float WaterPondSurface::dameCoeficienteAgua(float T1, float T2) {
  return std::clamp(217.2f * std::cbrt(std::fabs(T1 - T2)), 100.0f, 500.0f);
}

float WaterPondSurface::evaporacion(float Tp, float Te, float HR) {
  const float ps = CorrienteAire::presionSaturacion(Tp), pa = 0.01f * HR * CorrienteAire::presionSaturacion(Te);
  return kTransferenciaMasa * kLatente * (ps - pa) / (kRVapor * (Te + 273.0f));
}

float WaterPondSurface::temperaturaInicial(int k) const { return k == pasoActual_ ? Tinicio_ : Tultima_; }

void WaterPondSurface::calcular(int k, float hora, float& Tw, float Te, float Tr, float Twb, float HR, float u,
                                float Q0, float he, float hr, float theta, float Id, float Ib, float mr,
                                float Tr_in) {
  const float D = datos_.profundidad;
  // The water of the last step computed before this one (months outside
  // the run's periods are not stepped).
  if (k != pasoActual_) {
    Tinicio_ = Tultima_;
    pasoActual_ = k;
  }
  const float Tp = Tinicio_;
  const float s = cubierta(hora);
  const float c = std::cos(theta);

  // Sun absorbed in the water and in the slab under it: the slab's share
  // comes back to the water through the slab's outward conduction.
  const float S = (1.0f - s) * datos_.transmitanciaCubierta *
                  ((directaAbsorbida(D, c) + directaFondo(D, c)) * Ib + (difusaAbsorbida(D) + difusaFondo(D)) * Id);

  // Evaporation and spraying.
  const float Eev = evaporacion(Tp, Te, HR);
  const float Vs = datos_.wch * D * valorHora(datos_.horarioWch, hora) / 3600.0f;
  float Esp = 0.0f;
  if (Vs > 0.0f) {
    const float H = datos_.alturaAspersion, r = datos_.radioGota;
    const float eficacia =
        1.0f - std::exp(-0.73f * std::sqrt(H) *
                        (0.2562f * std::sqrt(r * std::sqrt(u * u + kGravedad * H * 0.5f)) + 0.0717f) / (r * r));
    Esp = eficacia * Vs * kDensidad * kCalorEspecifico * (Tp - Twb);
  }
  const float E = -(Eev + Esp);
  mevap = (Eev + Esp) / kLatente;

  // The outdoor side, with or without the cover.
  float U = he + hr;
  float Teq = U > 0.0f ? (he * Te + hr * Tr) / U : Te;
  if (s > 0.0f) {
    if (!datos_.aireCubierta) {
      U = 1.0f / (1.0f / (he + hr) + datos_.espesorCubierta / datos_.conductividadCubierta);
    } else {
      const float hi = hrInterior_;
      const float kc = datos_.conductividadCubierta / datos_.espesorCubierta;
      const float K = kc * (he + hr) / (he + hr + kc);
      const float X = kc * (he * Te + hr * Tr) / (he + hr + kc);
      U = (he + hi) - hi * hi / (K + he + hi);
      Teq = (hi * (X + he * Te) / (K + he + hi) + he * Te) / U;
    }
  }

  const float C = D * kDensidad * kCalorEspecifico / datos_.pasoTiempo;
  const float mc = mr * kCalorEspecifico;
  Tw = (C * Tp + U * Teq + S + Q0 + E + mc * Tr_in) / (C + U + mc);
  Tw = std::clamp(Tw, kTMinima, kTMaxima);
  Tultima_ = Tw;
  trazaTe_ = Te;
  trazaTr_ = Tr;
  trazaTwb_ = Twb;
  trazaTin_ = Tr_in;
  trazaTw_ = Tw;
}

void WaterPondSurface::escribirTraza() {
  if (traza_)
    std::fprintf(traza_, "%2.2f\t %2.2f\t %2.2f\t %2.2f\t %2.2f\t \n", trazaTe_, trazaTr_, trazaTwb_, trazaTin_,
                 trazaTw_);
  if (radiador) radiador->escribirTraza();
}

} // namespace motor
