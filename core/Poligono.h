#pragma once
// A named, closed plan outline: the outline of a floor, of a space or of an
// entry of the polygon lists.  Vertices are plan coordinates (x, y) in
// metres, z kept at 0; the last vertex joins the first.  Edge i runs from
// vertex i to vertex i+1, the last edge from vertex n-1 back to vertex 0.
// Each vertex carries a visible flag and a contour-line flag (an edge whose
// flag is 1 is drawn with a wider pen).  Written and read as a POLYGON record.
#include "core/ObjetoBase.h"
#include "core/Point3.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Lienzo.h"

class Poligono : public ObjetoBase {
 public:
  static constexpr std::uint8_t TIPO = 9;

  explicit Poligono(const std::string& nombre);
  ~Poligono() override;

  // Makes the object factory create polygons for their type code.
  static void registrar();

  // --- Attributes ---------------------------------------------------------
  // "Nombre", "Numero puntos" (decimal text).
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  // "Vertices": x and y of every vertex into the caller's points (the list
  // grows to the vertex count when shorter; z untouched).
  void dameAtributoPuntos(const std::string& nombre, std::vector<Point3>& puntos) override;
  // "Numero puntos", "Contorno" (the selected edge or vertex, -1 for none).
  void dameAtributoEntero(const std::string& nombre, int& valor) override;
  // "Enfriamiento": the kind byte (3).
  void dameAtributoVector(const std::string& nombre, std::uint8_t& valor) override;
  // "Numero puntos": the vertex count from the text's leading integer (0 for
  // none); the vertices held are kept, new ones start at (0, 0).
  void ponAtributoTexto(const std::string& nombre, const std::string& valor) override;
  // "nVertices": that many vertices, all at (0, 0); "Contorno": clears the
  // selection (-1) whatever the value.
  void ponAtributoEntero(const std::string& nombre, int valor) override;
  // "X" or "Y" of one vertex.
  void ponAtributoPuntos(const std::string& nombre, int vertice, float valor) override;
  // "Visible" or "Lineas contorno": a copy of those flags, one per vertex.
  void dameIndicadores(const std::string& nombre, std::vector<std::uint8_t>& indicadores) const;
  // "Visible": the flag of one vertex.
  void ponIndicador(const std::string& nombre, int vertice, std::uint8_t valor);
  // "X" or "Y" of one vertex from a typed text (range +-1,000,000, default 0).
  void ponCoordenadaTexto(const std::string& nombre, int vertice, const std::string& texto);

  // --- Records --------------------------------------------------------------
  // A POLYGON record; a vertex coordinate beyond +-1,000,000 is noted
  // (campos::anotarRechazo) and read as 0.
  void leerBDL(LeerBDL* lector) override;
  // Nothing for fewer than 3 vertices.
  void escribirBDL(std::ostream& fichero) override;
  // The vertices of another polygon.
  void copiarAtributosDe(ObjetoBase* origen) override;

  // 1 when two edges cross, else 0 (also for fewer than 3 vertices).
  int esValido() override;
  // The enclosed area (m2); returns 0.
  int dameAreaPoligono(float& area) override;

  // --- Vertices ---------------------------------------------------------------
  int dameNumeroVertices() const { return static_cast<int>(vertices_.size()); }
  float dameX(int i) const { return vertices_[i].x; }
  float dameY(int i) const { return vertices_[i].y; }
  // Copies vertex i; an index outside the polygon shows a box and gives (0, 0).
  void dameVertice(int i, float& x, float& y) const;
  // Appends the point unless a vertex lies closer than 0.2; true when added.
  bool anadirVertice(float x, float y);
  // Inserts the point on edge p, after vertex p (p = -1: first), unless a
  // vertex lies closer than 0.2 or p is not below the vertex count.
  bool insertarVertice(float x, float y, int p);
  // Deletes, after confirmation, the first vertex closer than the tolerance;
  // its index, or -1 (none, or the user said No).
  int eliminarVertice(float x, float y, float tolerancia);
  // The first vertex within the selection radius of the point.
  std::optional<Point3> buscarVertice(float x, float y) const;
  // The first vertex within 0.01 of the point, with its index (-1: none).
  std::optional<Point3> buscarVerticeIndice(float x, float y, int& indice) const;
  // Index of the first edge passing near the point, or -1.
  int buscarLado(float x, float y) const;
  // Picks the first edge close to a pointer position: 3 and the edge becomes
  // the selected index; 0 when none.
  int seleccionarVertice(float x, float y);
  // The edge nearest to the point within `tolerancia` of it (the distance
  // to the segment itself), as a pointer picks a side at the view's scale:
  // 3 and it becomes the selected index; 0 when none is that near.  The
  // nearest edge's index and distance, near or not, when asked for.
  int seleccionarLado(float x, float y, float tolerancia, int* cercano = nullptr, float* distancia = nullptr);

  // --- Point location ---------------------------------------------------------
  // 0 outside, 1 inside, 2 on a vertex, 3 on an edge (its index written).
  int contienePunto(float x, float y, int& lado) const;
  // The same codes through the editors' refined edge test; an edge hit
  // becomes the selected index, a rejected one gives 0 and clears it.
  int esInterior(float x, float y);
  // 1 when the point lies inside; with estricto a point on a vertex or an
  // edge does not count.
  int contienePuntoBorde(float x, float y, bool estricto) const;

  // --- Drawing ------------------------------------------------------------
  // Screen position of (x, y): (origenX + x * 10 / escala, origenY - y * 10 / escala).
  void dibujar(plataforma::Lienzo& lienzo, int color, int origenX, int origenY, float escala) const;
  void dibujarDiscontinuo(plataforma::Lienzo& lienzo, int color, int origenX, int origenY, float escala) const;

 private:
  // The three arrays for n vertices, every coordinate and flag at 0.
  void reconstruir(int n);
  bool hayVerticeCerca(float x, float y, float distancia) const;
  void trazar(plataforma::Lienzo& lienzo, plataforma::Lienzo::Estilo estilo, int color, int ancho, int anchoMarca,
              int colorMarca, int origenX, int origenY, float escala) const;

  std::vector<Point3> vertices_;
  std::vector<std::uint8_t> visibles_;
  int contorno_ = -1;
  std::vector<std::uint8_t> lineasContorno_;
  std::uint8_t tipoPoligono_ = 3;
};
