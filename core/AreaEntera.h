#pragma once
// Integer polygon areas for the Boolean operations of outlines (union,
// intersection, difference, exclusive or), worked by the open polygon-
// clipping library.  Coordinates are integer millimetres.  An area is a
// list of regions; each region holds its contours, the first its outer
// boundary (counter-clockwise) and the others its holes (clockwise).
#include <cstdint>
#include <vector>

struct PuntoEntero {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PuntoEntero&, const PuntoEntero&) = default;
};

// A closed contour (the last vertex joins the first).
struct ContornoEntero {
  std::vector<PuntoEntero> puntos;

  // Drops repeated vertices and vertices on the line of their neighbours.
  // False when fewer than three vertices remain (the contour encloses nothing).
  bool preparar();
  // Signed area in square millimetres, positive counter-clockwise.
  double area() const;
  bool esAntihorario() const { return area() > 0; }
  void invertir();
};

struct RegionEntera {
  std::vector<ContornoEntero> contornos;
};

class AreaEntera {
 public:
  // Operation codes of booleana.
  static constexpr int UNION = 0;
  static constexpr int INTERSECCION = 1;
  static constexpr int DIFERENCIA = 2;  // a - b
  static constexpr int O_EXCLUSIVO = 3;
  // Result codes of booleana.
  static constexpr int BIEN = 0;
  static constexpr int SIN_MEMORIA = 1;
  static constexpr int OPERACION_DESCONOCIDA = -1;

  AreaEntera() = default;

  // The area of one outer contour: prepared, and turned counter-clockwise
  // when it is not.  A contour that encloses nothing gives an empty area.
  static AreaEntera deContorno(ContornoEntero contorno);

  // resultado = a (op) b.  The result starts empty; BIEN on success,
  // SIN_MEMORIA when memory runs out.
  static int booleana(const AreaEntera& a, const AreaEntera& b, AreaEntera& resultado, int operacion);

  // Area in square millimetres: per region its outer contour when positive,
  // minus its holes.
  float area() const;

  bool vacia() const { return regiones_.empty(); }
  const std::vector<RegionEntera>& regiones() const { return regiones_; }
  std::vector<RegionEntera>& regiones() { return regiones_; }
  void vaciar() { regiones_.clear(); }

 private:
  std::vector<RegionEntera> regiones_;
};
