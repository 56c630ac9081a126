#pragma once
// The interior partitions that the building generates between zones when the
// input leaves them to the engine (INTERNAL-PARTITIONS DEFAULT-OVERWRITTEN or
// DEFAULT-ADDED): the rules that pick the floor edges along which a partition
// stands, the zones a candidate edge separates, the partition's two faces and
// its line of "Particio.dat" (the side file the main program draws), the
// element order zone by zone and the numbering of the walls.  The building
// drives them over its element table and its candidate contours.
#include <array>
#include <string>
#include <vector>

namespace motor {

class Elemento;

// A partition to generate: both zones' indices (equal for one inside a zone)
// and its height.
struct Particion {
  int zona1 = 0, zona2 = 0;
  float altura = 0.0f;
};

class Particiones {
 public:
  using Punto = std::array<float, 3>;

  // An interior element of the input that the overwriting mode removes: both
  // sides zones, face 1 not horizontal, and not a party wall.
  static bool esParticionUsuario(const Elemento& e);
  // Vertices of the element's face that counts for the contour lists' size:
  // face 1 when the first side is outdoors, face 2 when only the second is,
  // none for an interior element.
  static int verticesContorno(const Elemento& e);
  // The face whose edges are searched for partitions: face 1 (0) unless the
  // first side is a zone and the second is not (1).
  static int caraCandidata(const Elemento& e);
  // Whether the face chosen for the search is horizontal (normal within
  // 0.005 of the vertical), and whether its edges are candidates (first pass).
  static bool caraHorizontal(const Elemento& e);
  static bool esFuente(const Elemento& e);
  // Whether the element, standing on a candidate, removes it (exterior and
  // party walls) or covers it (an input partition, in the adding mode).
  static bool eliminaCandidatos(const Elemento& e);
  static bool cubreCandidatos(const Elemento& e);
  // Highest z of the candidate face's vertices.
  static float alturaMaxima(const Elemento& e);
  // Edges of the candidate face, the closing one included.
  static std::vector<std::array<Punto, 2>> aristas(const Elemento& e);

  // The zones above a candidate: for each of its elements, the zone of each
  // side whose face looks up, with repetitions, in element order.
  static std::vector<int> zonasDe(const std::vector<int>& elementos, const std::vector<Elemento*>& tabla);
  // What the candidate gives: a partition inside its one zone, one between two
  // different zones when it is not covered, or none.  Three or more zones stop
  // the run.
  static bool decidir(const std::vector<int>& zonas, bool cubierto, const std::vector<float>& alturas,
                      Particion& particion);
  // The two faces over the segment p1-p2 of height h.
  static void caras(const Punto& p1, const Punto& p2, float h, std::array<Punto, 4>& cara1,
                    std::array<Punto, 4>& cara2);
  // "PARTICION-%03d-E%03d-E%03d".
  static std::string nombre(int numero, int zona1, int zona2);
  // The line of "Particio.dat" of a partition (name, floor and space of its
  // first zone, the face-1 vertices), ending in a line feed.
  static std::string lineaFichero(const std::string& nombre, const std::string& planta,
                                  const std::string& espacio, const std::array<Punto, 4>& cara1);
  // Writes "Particio.dat": the lines, then a line feed and their count.
  static void escribirFichero(const std::string& ruta, const std::vector<std::string>& lineas);

  // The elements zone by zone over the simulated zones (their codes, in space
  // order): each zone's elements in table order, then its ground-contact
  // walls; every element once, at its first zone.  Elements of no simulated
  // zone follow at the end, in table order.
  static std::vector<int> ordenarPorZona(const std::vector<Elemento*>& tabla, const std::vector<int>& codigosZonas);
  // Walls and ground-contact walls numbered 1, 2, ... in table order.
  static void numerarMuros(const std::vector<Elemento*>& tabla);
};

} // namespace motor
