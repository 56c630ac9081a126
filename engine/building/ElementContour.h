#pragma once
// A straight edge segment in building coordinates shared by one or more
// elements.  Element edges are gathered into a list of contours, where an
// edge that lies on the line of an existing contour and overlaps it splits
// into the common stretch and the remainders.  A contour records the elements
// that share it, the zones it separates, whether a wall of the input covers
// it, and the thermal-bridge type assigned to it.
#include <array>
#include <string>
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
  // On one line and with the same direction (within the tolerance).
  bool sobreMismaRecta(const ElementContour& otro) const;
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

} // namespace motor
