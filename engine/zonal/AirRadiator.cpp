#include "engine/zonal/AirRadiator.h"

#include <cmath>

#include "engine/base/ParadaMotor.h"
#include "engine/input/Directorios.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"

namespace motor {

namespace {
constexpr double kCp = 1017.0;          // air, J/(kg K)
constexpr double kDensidad = 1.185;     // kg/m3
constexpr double kViscosidad = 1.53e-5; // kinematic, m2/s
constexpr double kConductividad = 0.026;  // W/(m K)
constexpr double k4Sigma = 2.2712e-7;   // W/(m2 K4)
constexpr double kTrad = 293.15;        // K
constexpr double kBanda2 = 0.32;        // share of the second emissivity band
} // namespace

AirRadiator::AirRadiator(const ContextoEjecucion& contexto) : contexto_(&contexto) {
  if (!contexto.directorios) return;
  const std::string ruta = contexto.directorios->rutaTemporal("ar.txt");
  std::remove(ruta.c_str());
  traza_ = std::fopen(ruta.c_str(), "a+");
  if (traza_) std::fprintf(traza_, "Text\t Tcielo\t Tin\t Tout \n");
}

AirRadiator::~AirRadiator() {
  if (traza_) std::fclose(traza_);
}

void AirRadiator::leer(const LeerBDL& r) {
  const auto real = [&](const char* clave, float& v) { return r.leerReal(clave, v) == 0; };
  real("AIR-INPUT-TEMP ", temperaturaEntrada);
  real("AIR-FLOW-WIDTH ", caudalAncho);
  real("RADIATOR-LENGTH ", longitud);
  const bool conAncho = real("RADIATOR-WIDTH ", ancho);
  real("CHANNEL-THICKNESS ", espesorCanal);
  real("EMISIVITY-1 ", emisividad1);
  real("EMISIVITY-2 ", emisividad2);
  real("EMISIVITY-3 ", emisividad3);
  real("EMISIVITY-INT ", emisividadInterior);
  real("WIND-VELOCITY ", velocidadViento);
  // Neither the width nor the schedule has a value to fall back on.
  if (!conAncho || !(ancho > 0.0f))
    parar(3, "AIR-RADIATOR " + nombre + " mal definido: falta RADIATOR-WIDTH (positivo)");
  if (r.leerCadena("FUNCTION-SCHEDULE", horario) != 0)
    parar(3, "AIR-RADIATOR " + nombre + " mal definido: falta FUNCTION-SCHEDULE");
  if (!contexto_->listaSchedules) parar(3, "AIR-RADIATOR " + nombre + ": no hay horarios en el cálculo");
  const float* v = contexto_->listaSchedules->dameValores(horario);
  const int n = contexto_->global2 ? std::max(contexto_->global2->numeroHoras, 0) : 0;
  valores_.assign(v, v + n);

  const double e = espesorCanal, W = ancho;
  const double Dh = 2.0 * e * W / (e + W);
  const double v1 = caudalAncho / (kDensidad * e);
  const double Re = v1 * Dh / kViscosidad;
  const double Nu = 0.02 * std::pow(Re, 0.8);
  diametro = static_cast<float>(Dh);
  velocidad = static_cast<float>(v1);
  reynolds = static_cast<float>(Re);
  nusselt = static_cast<float>(Nu);
  hi = static_cast<float>(Nu * kConductividad / Dh);
  const double T3 = kTrad * kTrad * kTrad;
  hri = static_cast<float>(k4Sigma * T3 / (2.0 / emisividadInterior - 1.0));
  hce = velocidadViento <= 4.0f ? 5.7f + 3.8f * velocidadViento
                                : static_cast<float>(7.3 * std::pow(double(velocidadViento), 0.8));
  hrs = static_cast<float>(k4Sigma * T3 * emisividad2 * kBanda2);
}

void AirRadiator::calcular(float Te, float Tsky) {
  // Unknowns Tout, Tp (cover), Tb (back), with Tm = (Te + Tout) / 2:
  //   back:  hi/2 Tout + hri Tp - (hi + hri) Tb = -hi Te / 2
  //   cover: hi/2 Tout - (hrs + hce + hi + hri) Tp + hri Tb = -hrs Tsky - hce Te - hi Te / 2
  //   air:   (C + L hi) Tout - L hi Tp - L hi Tb = (C - L hi) Te
  const double C = kCp * caudalAncho, L = longitud;
  const double a[3][3] = {{hi / 2.0, double(hri), -double(hi + hri)},
                          {hi / 2.0, -double(hrs + hce + hi + hri), double(hri)},
                          {C + L * hi, -L * hi, -L * hi}};
  const double b[3] = {-hi * Te / 2.0, -hrs * double(Tsky) - hce * double(Te) - hi * Te / 2.0, (C - L * hi) * Te};
  const auto det = [](const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double D = det(a);
  double m0[3][3];
  for (int i = 0; i < 3; ++i) {
    m0[i][0] = b[i];
    m0[i][1] = a[i][1];
    m0[i][2] = a[i][2];
  }
  temperaturaSalida = D != 0.0 ? static_cast<float>(det(m0) / D) : Te;
  if (!traza_) return;
  if (!imprimir_) {
    imprimir_ = true;
    return;
  }
  std::fprintf(traza_, "%2.2f\t %2.2f\t %2.2f\t %2.2f\n", double(Te), double(Tsky), double(Te),
               double(temperaturaSalida));
  imprimir_ = false;
}

void AirRadiator::dame(const std::string& n, int hora, float& valor) const {
  if (n != "Funcionamiento") return;
  valor = hora >= 0 && static_cast<std::size_t>(hora) < valores_.size() ? valores_[static_cast<std::size_t>(hora)]
                                                                         : 0.0f;
}

} // namespace motor
