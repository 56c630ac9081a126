#pragma once
// A straight edge segment in building coordinates shared by one or more
// elements.  Element edges are gathered into a list of contours, where an
// edge that lies on the line of an existing contour and overlaps it splits
// into the common stretch and the remainders.  A contour records the elements
// that share it, the zones it separates, whether a wall of the input covers
// it, and the thermal-bridge type assigned to it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace motor {

class ElementContour {
 public:
  // Both end points at the origin; the contour is empty.
  ElementContour();
  ElementContour(const float* vertice1, const float* vertice2);
  virtual ~ElementContour() = default;

  void ponerInicio(const float p[3]);
  void ponerFin(const float p[3]);
  const std::array<float, 3>& inicio() const { return puntoInicio; }
  const std::array<float, 3>& fin() const { return puntoFin; }

  void longitud(float* l) const;
  // (start - end) / length; d is left unchanged for a zero-length contour.
  void direccion(float d[3]) const;

  void anadirElemento(int e);
  int dameNumElementos() const { return static_cast<int>(elementos.size()); }
  // The i-th element, or -1 beyond the count.
  int dameElemento(int i) const;
  const std::vector<int>& dameElementos() const { return elementos; }

  const std::string& ponerPuenteTermico(int tipo, float psi, float frsi, const std::string& nombre);
  void ponerElementosPuente(int n, const int* lista);
  int dameNumElementosPuente() const { return static_cast<int>(elementosPuente.size()); }
  int dameElementoPuente(int i) const;
  void ponerZonas(int n, const int* lista);
  // Exactly two zones, and the same zone twice.
  bool separaMismaZona() const;

  void ponerVacio(bool v) { vacio = v; }
  bool esVacio() const { return vacio; }
  void marcarCubierto() { cubierto = true; }
  bool estaCubierto() const { return cubierto; }

  // Both ends within 0.001 m of the other's, in either order.
  bool esIgual(const ElementContour& otro) const;
  // On one line and with the same direction (within the tolerance): the
  // angles, and both ends of the other within the tolerance of this line.
  bool sobreMismaRecta(const ElementContour& otro) const;
  // Whether two unit directions (direccion) are the same up to sign, each
  // component within tol: the last test of sobreMismaRecta.
  static bool mismaDireccion(const float a[3], const float b[3], float tol);
  bool seSolapa(const ElementContour& otro) const;
  // When the contours overlap: comun the shared stretch, parteA and parteB
  // the outer pieces (marked empty when shorter than the tolerance).  Equal
  // contours overlap and leave the three outputs untouched.
  bool solapamiento(const ElementContour& otro, ElementContour& parteA, ElementContour& parteB,
                    ElementContour& comun) const;
  // The same, telling on which contour each remainder lies (0 this one, 1 the
  // other; -1 when it is empty or the contours are equal).
  bool solapamiento(const ElementContour& otro, ElementContour& parteA, ElementContour& parteB,
                    ElementContour& comun, int& origenA, int& origenB) const;

  int tipoPuente = -1;
  float psiContorno = 0.0f;
  float frsiContorno = 1.0f;
  std::string nombrePuente = "default";
  std::vector<int> elementos;
  std::vector<int> elementosPuente;
  std::vector<int> zonas;
  float tolerancia = 0.005f;

 private:
  std::array<float, 3> puntoInicio{};
  std::array<float, 3> puntoFin{};
  bool cubierto = false;
  bool vacio = true;
  // Which end of which contour each stretch point comes from, for the
  // overlap: 0, 1 this contour, 2, 3 the other.
  bool calcularSolape(const ElementContour& otro, std::array<int, 4>& orden,
                      std::array<float, 4>& posicion) const;
};

// The contours of a list that a segment may overlap, found without visiting
// the others.  A contour T that a segment s overlaps (solapamiento) has an
// end within the length of s from the start of s, or, being on the line of
// s within the angular tolerances of sobreMismaRecta (a few thousandths of
// a radian), passes the start of s closer than one hundredth of its own
// length.  So every contour is filed under the cells of a grid that its box,
// widened by 2 % of its length and 1 cm, covers, and a segment asks the
// cells of the box round its start widened by its own length and 1 cm.
// Boxes too large for the grid are asked always.
class IndiceContornos {
 public:
  // Files the list as it stands.
  void reiniciar(const std::vector<std::unique_ptr<ElementContour>>& lista);
  // Contour t of the list is new (t the list's size before it) or changed.
  void poner(int t, const ElementContour& c);
  int tamano() const { return static_cast<int>(cajas_.size()); }
  // Ascending, without repeats: every contour of the list that s may
  // overlap, and some that it does not.
  void candidatos(const ElementContour& s, std::vector<int>& salida) const;

 private:
  struct Caja {
    double minimo[3], maximo[3];
  };
  static constexpr double kCelda = 4.0;      // m
  static constexpr std::int64_t kMaximoCeldas = 512;
  // The cells of a box, false when too many or too far out.
  static bool celdas(const Caja& c, std::int64_t desde[3], std::int64_t hasta[3]);
  static std::int64_t clave(std::int64_t i, std::int64_t j, std::int64_t k);
  static bool cortan(const Caja& a, const Caja& b);

  std::vector<Caja> cajas_;  // per contour, widened
  std::unordered_map<std::int64_t, std::vector<int>> celdas_;
  std::vector<int> grandes_;  // asked always
};

} // namespace motor
