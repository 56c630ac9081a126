#include "engine/solar/PropRadVariables.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/base/EstadoEjecucion.h"
#include "engine/input/Directorios.h"
#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/geometry/Rayo.h"
#include "engine/geometry/Superficie.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

constexpr double kGrados = 3.14159265358979323846 / 180.0;

} // namespace

int PropRadVariables::aleatorio() {
  return EstadoEjecucion::aleatorio(contexto_->estado ? contexto_->estado->semillaAleatoria : semillaPropia_);
}

double PropRadVariables::uniforme() { return aleatorio() / 32767.0; }

PropRadVariables::PropRadVariables(const ContextoEjecucion& contexto, int puntosDeseados,
                                   const std::string& ficheroTransmision, const std::string& ficheroReflexion,
                                   float tau, float rho)
    : transmitancia(tau), reflectancia(rho), nPuntos(puntosDeseados), contexto_(&contexto) {
  if (tau > 0) {
    leerTabla(ficheroTransmision, angulosTransmision, acumuladaTransmision, nTransmision);
    tieneTablaTransmision = 1;
  }
  if (rho > 0) {
    leerTabla(ficheroReflexion, angulosReflexion, acumuladaReflexion, nReflexion);
    tieneTablaReflexion = 1;
  }
}

void PropRadVariables::leerTabla(const std::string& nombre, std::vector<float>& angulos,
                                 std::vector<float>& acumulada, int& n) {
  const std::string ruta = Directorios::de(*contexto_).rutaLibreria(nombre);
  EstadoEjecucion* estado = contexto_->estado;
  if (estado) {
    if (const auto leida = estado->tablasAngulares.find(ruta); leida != estado->tablasAngulares.end()) {
      angulos = leida->second.angulos;
      acumulada = leida->second.acumulada;
      n = int(angulos.size());
      return;
    }
  }
  std::string texto;
  if (!(plataforma::leerTexto(ruta, texto))) parar(3, "ERROR AL ABRIR EL FICHERO " + ruta);
  // Whitespace-separated numbers: the row count, then the rows.
  std::istringstream entrada(texto);
  std::string palabra;
  long filas = 0;
  const std::string incorrecta = "Tabla angular incorrecta: " + ruta;
  if (!(entrada >> palabra && plataforma::convertirEnteroC(palabra, filas) && filas > 0))
    parar(3, incorrecta);
  angulos.assign(std::size_t(filas), 0.0f);
  acumulada.assign(std::size_t(filas), 0.0f);
  for (long k = 0; k < filas; ++k) {
    double a = 0.0, c = 0.0;
    bool ok = entrada >> palabra && plataforma::convertirDoubleC(palabra, a);
    ok = ok && entrada >> palabra && plataforma::convertirDoubleC(palabra, c);
    if (!ok) parar(3, incorrecta);
    angulos[std::size_t(k)] = float(a);
    acumulada[std::size_t(k)] = float(c);
  }
  n = int(filas);
  if (estado) estado->tablasAngulares.emplace(ruta, EstadoEjecucion::TablaAngular{angulos, acumulada});
}

std::unique_ptr<Vector3> PropRadVariables::direccionDifusa() {
  const double phi = 6.283185308 * uniforme();
  const double theta = std::asin(std::sqrt(uniforme()));
  const Vector3 local(float(std::sin(theta) * std::cos(phi)), float(std::sin(theta) * std::sin(phi)),
                      float(std::cos(theta)));
  std::unique_ptr<Vector3> v = superficie ? superficie->aGlobalNuevo(local) : nullptr;
  if (v == nullptr) parar(3, "vecDif!=NULL");
  return v;
}

void PropRadVariables::sortearAngulos(float& angulo, float& azimut) {
  const double r = uniforme();
  for (int k = 0; k < nReflexion; ++k)
    if (acumuladaReflexion[std::size_t(k)] > r) {
      angulo = angulosReflexion[std::size_t(k > 0 ? k - 1 : 0)];
      break;
    }
  azimut = float(360.0 * uniforme());
}

void PropRadVariables::ajustarNumeroDirecciones(int& n, int& anillos, int& sectores) {
  const int pedidas = n < 1 ? 1 : n;
  int total[3], k[3];
  long distancia[3];
  for (int f = 3; f <= 5; ++f) {
    k[f - 3] = int(std::sqrt(double(pedidas - 1) / f) + 0.5);
    total[f - 3] = f * k[f - 3] * k[f - 3] + 1;
    distancia[f - 3] = std::labs(long(total[f - 3]) - pedidas);
  }
  // The closest; on a tie the one with more sectors a ring.
  int e = 0;
  if (distancia[1] <= distancia[0] && distancia[1] <= distancia[2]) e = 1;
  if (distancia[2] <= distancia[0] && distancia[2] <= distancia[1]) e = 2;
  n = total[e];
  anillos = k[e];
  sectores = (e + 3) * k[e];
}

void PropRadVariables::direccionDeConjunto(int& n, int i, int anillos, int sectores, int, int,
                                           float& elevacion, float& azimut) {
  if (reflectancia + transmitancia <= 0) {
    n = 0;
    elevacion = azimut = 0.0f;
    return;
  }
  if (i <= 0 || anillos <= 0 || sectores <= 0 || n <= 0) {
    elevacion = 90.0f;
    azimut = 0.0f;
    return;
  }
  const int q = (i - 1) / sectores;
  const int pos = i - q * sectores;
  const int anillo = q + 1 > anillos ? anillos + 1 : q + 1;
  azimut = float((pos - 1) * 360.0 / sectores + (360 * anillo - 360) / (anillos * sectores));

  // The elevation splits the reflection table's cumulative share evenly.
  const double p = double(n - i) / n;
  int j = nReflexion - 1;
  while (j >= 0 && !(acumuladaReflexion[std::size_t(j)] < p)) --j;
  if (nReflexion == 0) {
    elevacion = 0.0f;
  } else if (j < 0) {
    elevacion = angulosReflexion[0];
  } else if (j == nReflexion - 1) {
    elevacion = angulosReflexion[std::size_t(j)];
  } else {
    const double a0 = angulosReflexion[std::size_t(j)], a1 = angulosReflexion[std::size_t(j + 1)];
    const double c0 = acumuladaReflexion[std::size_t(j)], c1 = acumuladaReflexion[std::size_t(j + 1)];
    elevacion = float(a0 + (p - c0) * (a1 - a0) / (c1 - c0));
  }
}

void PropRadVariables::direccionEstratificada(int, int i, int& n, float& elevacion,
                                              float& azimut) {
  if (reflectancia + transmitancia <= 0) {
    n = 0;
    elevacion = azimut = 0.0f;
    return;
  }
  int anillos = 0, sectores = 0;
  ajustarNumeroDirecciones(n, anillos, sectores);
  direccionDeConjunto(n, i, anillos, sectores, 0, 0, elevacion, azimut);
}

int PropRadVariables::reflejarRayo(int estado, Rayo& rayo) {
  const double r = uniforme();
  if (estado != 1) return 1;
  if (r < probabilidadAbsorcion) return 0;
  float theta = 0.0f, phi = 0.0f;
  sortearAngulos(theta, phi);
  const double t = theta * kGrados, f = phi * kGrados;
  rayo.direccion = Vector3(float(std::sin(t) * std::cos(f)), float(std::sin(t) * std::sin(f)),
                           float(std::cos(t)));
  rayo.activo = true;
  return 1;
}

float PropRadVariables::dameAbsortancia() const {
  return 1.0f - (tieneTablaReflexion == 1 ? reflectancia : 0.0f) -
         (tieneTablaTransmision == 1 ? transmitancia : 0.0f);
}

void PropRadVariables::prepararResultados(int puntos, int u, int v, int posiciones) {
  nPuntos = puntos;
  nu = u;
  nv = v;
  nPosiciones = posiciones > 0 ? posiciones : 0;
  solDirecto.assign(std::size_t(nPosiciones), 0.0f);
  solReflejado.assign(std::size_t(nPosiciones), 0.0f);
  solEspecular.assign(std::size_t(nPosiciones), 0.0f);
}

void PropRadVariables::guardarResultados(float cielo, const float* directo, float cieloReflejado,
                                         const float* reflejado, const float* especular,
                                         float libre) {
  vistaCielo = cielo;
  vistaCieloReflejada = cieloReflejado;
  fraccionLibre = libre;
  for (int k = 0; k < nPosiciones; ++k) {
    solDirecto[std::size_t(k)] = directo[k];
    solReflejado[std::size_t(k)] = reflejado[k];
    solEspecular[std::size_t(k)] = especular[k];
  }
}

void PropRadVariables::dameResultados(float& cielo, float* directo, float& cieloReflejado,
                                      float* reflejado, float& libre) const {
  cielo = vistaCielo;
  cieloReflejado = vistaCieloReflejada;
  libre = fraccionLibre;
  for (int k = 0; k < nPosiciones; ++k) {
    directo[k] = solDirecto[std::size_t(k)];
    reflejado[k] = solReflejado[std::size_t(k)];
  }
}

void PropRadVariables::dameRejilla(int& puntos, int& u, int& v) const {
  puntos = nPuntos;
  u = nu;
  v = nv;
}

} // namespace motor
