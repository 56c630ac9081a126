#pragma once
// One control volume of the zonal model: a prism whose section is a
// quadrilateral (or a triangle, with a corner repeated) in the room's x-z
// plane, extruded along y from its East plane to its West plane.  The mesh
// creates the cells and gives them corners, numbers and neighbours; each
// cell computes its faces, centre and volume and holds the state that the
// balances read and write.
#include <array>
#include <vector>

#include "engine/zonal/Algebra.h"

namespace motor {

class Properties;

class Cell {
 public:
  // Faces, in this order.
  enum Cara { Arriba = 0, Abajo = 1, Norte = 2, Sur = 3, Este = 4, Oeste = 5 };
  static constexpr int kCaras = 6;
  // Neighbour codes below 0: the boundary across a face.
  enum Frontera { Techo = -1, Suelo = -2, ParedNorte = -3, ParedSur = -4, ParedEste = -5,
                  ParedOeste = -6, Salida = -7 };
  // Kinds of cell.
  enum Tipo { Comun = 0, Chorro = 1, Receptora = 2, ConSalida = 3 };

  void ponNumero(int n) { numero = n; }
  void ponPropiedades(const Properties* p) { propiedades = p; }
  // Corners 0 top-South, 1 top-North, 2 bottom-South, 3 bottom-North; the
  // East and West sides share their (x, z) and differ in y.
  void ponEsquinas(const std::array<Punto3, 4>& este, const std::array<Punto3, 4>& oeste);
  // The four (x, z) corners of the section on both planes.
  void ponEsquinasXZ(const std::array<std::array<float, 2>, 4>& xz);
  void ponY(float yEste, float yOeste);
  void ponVecino(int cara, int codigo) { vecinos[static_cast<std::size_t>(cara)] = codigo; }
  // A piece of the jet between two of its sections.
  void ponChorro(float rEntrada, float rSalida, float mEntrada, float mSalida, float tEntrada,
                 float tSalida);
  // The cell beyond the jet's last section.
  void ponReceptor(float r, float T, float m);
  // The faces the jet enters and leaves by (South and North for a wall
  // jet, Up and Down for a ceiling jet).
  void ponCarasChorro(int entrada, int salida) {
    caraEntradaChorro = entrada;
    caraSalidaChorro = salida;
  }
  // A cell with the outlet on one face.
  void ponSalidaCircular(int cara, float diametro);
  void ponSalidaRectangular(int cara, float a, float b);

  void calcularCentro();
  void calcularCaras();  // after the centre
  void calcularVolumen();
  // Takes the jet's sections and the outlet off the faces that hold them.
  void corregirAreas();
  void calcularFuenteMasa();
  void actualizarDensidad();
  void presionInicial();
  // Surface coefficients of the boundary faces (room length, width, height).
  void calcularConveccion(float largoX, float anchoY, float alto);
  void reservarContaminantes(int P);
  // The defaults' HPINT on every boundary face, for every pollutant.
  void ponCoeficientesMasa(float hpint);

  const Properties* propiedades = nullptr;
  int numero = 0;
  int tipo = Comun;
  int numeroContaminantes = 0;
  std::array<Punto3, 4> esquinasEste{}, esquinasOeste{};
  float radioEntrada = 0, radioSalida = 0;                               // m
  float caudalEntrada = 0, caudalSalida = 0, caudalArrastrado = 0;       // kg/s
  float temperaturaChorroSalida = 0, temperaturaChorroEntrada = 0;       // K
  float seccionEntrada = 0, seccionSalida = 0;                           // m2
  float radioRecibido = 0, seccionRecibida = 0;
  float temperaturaRecibida = 0, caudalRecibido = 0;
  int caraEntradaChorro = Sur, caraSalidaChorro = Norte;
  int caraSalida = 0;
  float areaSalida = 0;
  std::array<int, kCaras> vecinos{};
  std::array<float, kCaras> areas{}, centroCaraX{}, centroCaraY{}, centroCaraZ{};
  Punto3 centro{};
  std::array<float, kCaras> distancias{};
  float volumen = 0;
  std::array<float, kCaras> temperaturasCaras{}, densidadesCaras{}, presionesCaras{};
  std::vector<std::array<float, kCaras>> concentracionesCaras;  // per pollutant
  float densidad = 0, presion = 0, temperatura = 0;
  std::vector<float> concentraciones, concentracionesPrevias;
  std::vector<std::array<float, kCaras>> emisionesCaras;  // per pollutant
  float fuenteMasa = 0;  // kg/s, positive: to the jet
  std::array<float, kCaras> caudalesCaras{};  // kg/s out of each face
  std::array<float, kCaras> coeficientesConveccion{};  // W/(m2 K)
  std::vector<std::array<float, kCaras>> coeficientesMasa;  // per pollutant
};

} // namespace motor
