#include "engine/envelope/CoolPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/base/ParadaMotor.h"
#include "engine/input/Directorios.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/zonal/WaterRadiator.h"

namespace motor {

namespace {
constexpr float kCalorEspecifico = 4186.0f;  // water, J/(kg K)
constexpr float kPi = 3.141592654f;
} // namespace

CoolPanel::CoolPanel(const ContextoEjecucion& contexto, const std::string& nombre_, int nodos, const float* areas_,
                     const int* codigos_, const std::vector<std::string>& nombresZonas, bool traza)
    : ElementoND(contexto, nodos) {
  clase = "cool_panel";
  tipo = "none";
  nombre = nombre_;
  crearConexiones(2);
  for (int i = 0; i < 2; ++i) {
    codigos[static_cast<std::size_t>(i)] = codigos_[i];
    areas[static_cast<std::size_t>(i)] = areas_[i];
  }
  area = areas[0];
  if (numNodos != 3) parar(3, "El panel radiante " + nombre + " debe tener tres nodos");

  const LeerBDL r(entrada(), "COOL-PANEL", nombre);
  if (!r.existe()) parar(3, "No se encuentra: " + nombre + " (COOL-PANEL)");
  const auto mal = [&](const char* clave) {
    parar(3, std::string(clave) + " del panel radiante " + nombre + " esta mal definido");
  };
  Global2* g = contexto_->global2;
  std::string texto;
  if (r.leerCadena("METHOD", texto) != 0 && g) g->escribirError("METHOD del panel radiante " + nombre + " esta mal definido");
  int entero = 0;
  if (r.leerEntero("N-EXC", entero) != 0 && g) g->escribirError("N-EXC del panel radiante " + nombre + " esta mal definido");

  // The inlet water.
  std::string nombreZona, nombreRadiador;
  if (r.leerReal("WATER-TEMP", Tin) == 0) {
  } else if (r.leerCadena("RP-NEXT-TO", nombreZona) == 0) {
    const auto it = std::find(nombresZonas.begin(), nombresZonas.end(), nombreZona);
    if (it == nombresZonas.end())
      parar(3, "El panel radiante " + nombre + " está mal definido. No se encuentra la zona " + nombreZona +
                   " (RP-NEXT-TO)");
    zonaEstanque = static_cast<int>(it - nombresZonas.begin());
  } else if (r.leerCadena("WATER-RADIATOR", nombreRadiador) == 0) {
    const LeerBDL registro(entrada(), "WATER-RADIATOR", nombreRadiador);
    if (!registro.existe()) parar(3, "No se encuentra: " + nombreRadiador + " (WATER-RADIATOR)");
    radiador = std::make_unique<WaterRadiator>(*contexto_, nombreRadiador, traza);
    radiador->leer(registro);
    Tin = radiador->Twi;
  } else {
    parar(3, "WATER-TEMP del panel radiante " + nombre + " esta mal definido o no existe NEXT-TO");
  }

  // The water circuit.
  if (r.leerReal("WATER-FLOW", caudal) != 0 || !(caudal > 0.0f)) mal("WATER-FLOW");
  if (r.leerReal("DIAMETER", diametro) != 0 || !(diametro >= 0.0f)) mal("DIAMETER");
  if (r.leerReal("LENGTH", longitud) != 0 || !(longitud >= 0.0f)) mal("LENGTH");
  if (r.leerReal("N-DUCTS", numeroTubos) != 0 || !(numeroTubos >= 0.0f)) mal("N-DUCTS");
  if (r.leerReal("WATER-FILM-COEF", coeficienteAgua) != 0 || !(coeficienteAgua >= 0.0f)) mal("WATER-FILM-COEF");
  std::string horario;
  if (r.leerCadena("FUNCTION-SCHEDULE", horario) == 0 && contexto_->listaSchedules) {
    const int n = g ? std::max(g->numeroHoras, 0) : 0;
    const float* v = contexto_->listaSchedules->dameValores(horario);
    horarioAgua.assign(v, v + n);
  }

  // Systems the zone model takes from the panel.
  if (r.leerCadena("PDEC", nombreTorre) == 0) {
    tieneTorre = true;
    if (!LeerBDL(entrada(), "PDEC", nombreTorre).existe()) parar(3, "No se encuentra: " + nombreTorre + " (PDEC)");
  }
  if (r.leerCadena("AIR-RADIATOR", nombreRadiadorAire) == 0) {
    tieneRadiadorAire = true;
    if (!LeerBDL(entrada(), "AIR-RADIATOR", nombreRadiadorAire).existe())
      parar(3, "No se encuentra: " + nombreRadiadorAire + " (AIR-RADIATOR)");
  }

  std::string funcion;
  if (r.leerCadena("TRAN-FUNC-NAME", funcion) != 0)
    parar(3, "No existen los numeradores del panel radiante " + nombre + " (TRAN-FUNC-NAME)");
  leerFuncion(funcion);

  // Histories from the engine's starting temperature.
  const float T0 = contexto_->defectos ? contexto_->defectos->tinifinitedifferences : 22.0f;
  for (auto& s : serieNodos1) std::fill(s.begin(), s.end(), T0);
  T2 = T0;
  Tout = Tin;
  TinLeida_ = Tin;
  E = conductanciaAgua(0);

  if (traza && contexto_->directorios) {
    std::string ruta;
    contexto_->directorios->dameFicheroTemporal("cp.txt", ruta);
    std::error_code ec;
    std::filesystem::remove(ruta, ec);
    traza_ = std::fopen(ruta.c_str(), "a+");
    if (traza_) std::fprintf(traza_, "Tin\t Tout\n");
  }
}

CoolPanel::~CoolPanel() {
  if (traza_) std::fclose(traza_);
}

void CoolPanel::leerFuncion(const std::string& nombreFuncion) {
  const LeerBDL f(entrada(), "TRANSFER-FUNCTION", nombreFuncion);
  if (!f.existe()) parar(3, "No se encuentra: " + nombreFuncion + " (TRANSFER-FUNCTION)");
  std::vector<std::string> numeradores, denominadores;
  if (f.leerListaCadenas("NUM-SERIES", numeradores) <= 0)
    parar(3, "No existen los numeradores del panel radiante " + nombre);
  if (numeradores.size() != 9)
    parar(3, "El panel radiante " + nombre + ": NUM-SERIES de " + nombreFuncion + " debe dar nueve series y da " +
                 std::to_string(numeradores.size()));
  if (f.leerListaCadenas("DEN-SERIES", denominadores) <= 0)
    parar(3, "No existen los denominadores del panel radiante " + nombre);
  const auto serie = [&](const std::string& s, const char* que) {
    const LeerBDL registro(entrada(), "TRAN-FUNC-SERIES", s);
    if (!registro.existe()) parar(3, "No se encuentra: " + s + " (TRAN-FUNC-SERIES)");
    std::vector<float> v;
    if (registro.leerListaReales("VALUES", v) <= 0) parar(3, std::string("No existen los valores de los ") + que + " " + s);
    return v;
  };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      N[i][j] = serie(numeradores[static_cast<std::size_t>(3 * i + j)], "numeradores");
      for (float& x : N[i][j]) x *= area;
    }
  den = serie(denominadores.front(), "denominadores");

  // The water node can be eliminated only from a reciprocal set of first
  // coefficients.
  const auto simetrico = [](float a, float b) {
    return std::fabs(a - b) <= 1e-6f * std::max({std::fabs(a), std::fabs(b), 1e-30f});
  };
  for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
    if (!simetrico(N[i][j][0], N[j][i][0]))
      parar(3, "El panel radiante " + nombre + ": los primeros coeficientes N" + std::to_string(i) + std::to_string(j) +
                   " y N" + std::to_string(j) + std::to_string(i) + " de " + nombreFuncion + " no son iguales");
}

float CoolPanel::conductanciaAgua(int paso) const {
  const float dt = contexto_->global2 && contexto_->global2->pasoTiempo > 0.0f ? contexto_->global2->pasoTiempo : 3600.0f;
  float factor = 1.0f;
  if (!horarioAgua.empty()) {
    int hora = paso > 0 ? static_cast<int>(std::floor(static_cast<float>(paso - 1) * dt / 3600.0f)) : 0;
    hora = std::clamp(hora, 0, static_cast<int>(horarioAgua.size()) - 1);
    factor = horarioAgua[static_cast<std::size_t>(hora)];
  }
  const float UA = coeficienteAgua * factor * kPi * diametro * longitud * numeroTubos;
  const float mc = caudal * kCalorEspecifico;
  // The water leaves at most at the pipes' temperature: a heat exchanger of
  // constant wall temperature.
  return mc * (1.0f - std::exp(-UA / mc));
}

void CoolPanel::reducir() {
  const float a22 = N[2][2][0];
  const float d = E - a22;
  if (d == 0.0f) parar(3, "El panel radiante " + nombre + ": el nodo del agua no tiene solución (N22 nulo sin agua)");
  G[2][2] = a22;
  G[2][0] = N[2][0][0] / d;
  G[2][1] = N[2][1][0] / d;
  G[0][2] = N[0][2][0];
  G[1][2] = N[1][2][0];
  G[0][0] = N[0][0][0] + N[0][2][0] * G[2][0];
  G[0][1] = N[0][1][0] + N[0][2][0] * G[2][1];
  G[1][0] = N[1][0][0] + N[1][2][0] * G[2][0];
  G[1][1] = N[1][1][0] + N[1][2][0] * G[2][1];
  H[2] = (E * Tin + h[2]) / d;
  H[0] = h[0] + N[0][2][0] * H[2];
  H[1] = h[1] + N[1][2][0] * H[2];
}

float CoolPanel::coeficienteMatriz(int i, int j) {
  if (i < 0 || i > 2 || j < 0 || j > 2) return 0.0f;
  reducir();
  return G[i][j];
}

void CoolPanel::iniciarHistoria(float T0, float q0) {
  for (auto& s : serieNodos1) std::fill(s.begin(), s.end(), T0);
  for (auto& s : serieNodos2) std::fill(s.begin(), s.end(), q0);
  T2 = T0;
  Tin = Tout = TinLeida_;
}

float CoolPanel::terminoIndependiente(int i) {
  if (i < 0 || i > 2) return 0.0f;
  reducir();
  return H[i];
}

float CoolPanel::T(int nodo, int m) const {
  const auto& s = serieNodos1[static_cast<std::size_t>(nodo)];
  if (s.empty()) return 0.0f;
  return s[static_cast<std::size_t>(std::clamp(m, 0, static_cast<int>(s.size()) - 1))];
}

float CoolPanel::q(int nodo, int m) const {
  const auto& s = serieNodos2[static_cast<std::size_t>(nodo)];
  if (s.empty()) return 0.0f;
  return s[static_cast<std::size_t>(std::clamp(m, 0, static_cast<int>(s.size()) - 1))];
}

float CoolPanel::historia(int i, int k) const {
  double suma = 0.0;
  for (int r = 0; r < 3; ++r) {
    const std::vector<float>& n = N[r][i];
    const double s = r == i ? -1.0 : 1.0;
    for (std::size_t m = 1; m < n.size(); ++m) suma += s * n[m] * T(r, std::max(k - static_cast<int>(m), 0));
  }
  for (std::size_t m = 0; m < den.size(); ++m) suma -= double(den[m]) * q(i, std::max(k - 1 - static_cast<int>(m), 0));
  return static_cast<float>(suma);
}

void CoolPanel::calcularEstado(int k) {
  for (int i = 0; i < 3; ++i) h[i] = historia(i, k);
}

void CoolPanel::ponerEstado(int k, float T0, float T1) {
  ultimoPaso = k;
  if (k == 0) calcularEstado(0);
  E = conductanciaAgua(k);
  reducir();
  const int m = std::max(k - 1, 0);
  T2 = G[2][0] * T0 + G[2][1] * T1 + H[2];
  q2 = E * (T2 - Tin);
  q0 = H[0] + G[0][0] * T0 + G[0][1] * T1;
  q1 = H[1] + G[1][0] * T0 + G[1][1] * T1;
  Tout = Tin + q2 / (caudal * kCalorEspecifico);
  const float temperaturas[3] = {T0, T1, T2}, flujos[3] = {q0, q1, q2};
  for (int i = 0; i < 3; ++i) {
    auto& st = serieNodos1[static_cast<std::size_t>(i)];
    auto& sq = serieNodos2[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(m) < st.size()) st[static_cast<std::size_t>(m)] = temperaturas[i];
    if (static_cast<std::size_t>(m) < sq.size()) sq[static_cast<std::size_t>(m)] = flujos[i];
  }
  if (traza_) std::fprintf(traza_, "%2.2f\t %2.2f\n", Tin, Tout);
}

} // namespace motor
