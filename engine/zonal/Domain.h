#pragma once
// The room of one zone as the zonal model sees it: a box in a frame of its
// own (origin on the space polygon's first vertex, x along its first side),
// the supply inlet and the exhaust outlet.  The building creates one for
// every simulated space from the space's record and sets the box geometry;
// the zonal model adds its elements, cells and pollutant data.
#include <array>
#include <string>
#include <vector>

namespace motor {

class LeerBDL;
struct ContextoEjecucion;

class Domain {
 public:
  // Reads inlet, outlet and partitions from the space record.  Without
  // pollutant conditions in the run only the wall names ("none") and the two
  // centre points (origin) are set.
  Domain(const ContextoEjecucion& contexto, const LeerBDL& espacio);

  void ponAltura(float h) { alto = h; }
  void ponLargo(float l) { largoX = l; }
  void ponAncho(float a) { anchoY = a; }
  void ponOrigen(float x, float y, float z) { origen = {x, y, z}; }
  void ponOrientacion(float c, float s) {
    cosAngulo = c;
    senoAngulo = s;
  }
  // Centre points of inlet and outlet in global coordinates.
  void ponCentroEntrada(float x, float y, float z) { centroEntrada = {x, y, z}; }
  void ponCentroSalida(float x, float y, float z) { centroSalida = {x, y, z}; }
  // Both centre points from global to local coordinates, in place.
  void aCoordenadasLocales();

  // What the record lacks of its inlet and outlet (the run carries on with
  // their defaults; the building logs them).
  std::vector<std::string> avisos;

  float largoX = 0.0f, anchoY = 0.0f, alto = 0.0f;
  int formaEntrada = 0, formaSalida = 0;  // 1 round, 2 rectangular, 0 unset
  float entradaX = 0.0f, entradaY = 0.0f, diametroEntrada = 0.0f;
  float salidaX = 0.0f, salidaY = 0.0f, diametroSalida = 0.0f;
  std::array<float, 3> centroEntrada{}, centroSalida{};
  float velocidadEntrada = 0.0f;  // m/s
  float temperaturaEntrada = 0.0f;  // K
  std::vector<float> concentracionChorro;
  float presionExterior = 0.0f;  // Pa
  float temperaturaAire = 0.0f;  // K
  int numeroContaminantes = 0;
  std::vector<float> difusividad;
  int particionChorro = 0, particionTransversal = 0;
  std::array<int, 3> particiones{};
  std::string paredEntrada = "none", paredSalida = "none";
  std::array<float, 2> posicionEntrada{}, posicionSalida{};
  std::array<float, 3> origen{};
  float cosAngulo = 1.0f, senoAngulo = 0.0f;
};

} // namespace motor
