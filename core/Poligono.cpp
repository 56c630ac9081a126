/*
 * Holds a plan polygon as vertices with two flag lists beside them, and reads, writes, edits,
 * picks and draws it. The three lists must keep the same length; reconstruir sets them together
 * and wipes their contents. Questions of area, crossing and containment go to a one-ring PoliArea
 * built from the vertices on each call, so there is nothing to refresh after an edit. contorno_
 * carries the index of the edge last picked, or -1, from one call to the next.
 */
#include "core/Poligono.h"

#include "core/Campos.h"
#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/LimiteVertices.h"
#include "core/PLinea.h"
#include "core/PoliArea.h"
#include "core/RadioSeleccion.h"
#include "platform/Avisos.h"
#include "platform/Lienzo.h"
#include "platform/Numeros.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>

namespace {

using limites::kMayorCoordenada;

double distancia(const Point3& p, float x, float y) {
  const double dx = double(p.x) - x, dy = double(p.y) - y;
  return std::sqrt(dx * dx + dy * dy);
}

// A one-ring area of the outline at z = 0, prepared for the point tests.
struct AreaDelPoligono {
  // area holds a bare pointer to anillo of the same object, so a copy of this struct would still
  // point at the first one's ring.
  PLinea anillo;
  PoliArea area{1};
  explicit AreaDelPoligono(const std::vector<Point3>& v) : anillo(static_cast<int>(v.size())) {
    for (std::size_t i = 0; i < v.size(); ++i) anillo.ponPunto(static_cast<int>(i), Point3(v[i].x, v[i].y, 0.0f));
    area.ponAnillo(0, &anillo);
    // Turns the normal to the side where the area is positive, so vertices given in either
    // direction get the same answers.
    area.preparar();
  }
};

bool esBlanco(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Position of the keyword `palabra` as a whole word at or after `desde`.
std::size_t buscarPalabra(const std::string& t, const std::string& palabra, std::size_t desde) {
  // Looking for "V1" passes over "V10", since a digit follows, and accepts "V1=". After a rejected
  // match the search goes on one character later.
  for (std::size_t p = t.find(palabra, desde); p != std::string::npos; p = t.find(palabra, p + 1)) {
    const bool antes = p == 0 || esBlanco(t[p - 1]);
    const std::size_t f = p + palabra.size();
    const bool despues = f >= t.size() || esBlanco(t[f]) || t[f] == '=';
    if (antes && despues) return p;
  }
  return std::string::npos;
}

} // namespace

Poligono::Poligono(const std::string& n) : ObjetoBase(n) { tipo = TIPO; }

Poligono::~Poligono() = default;

void Poligono::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Poligono>(n); });
}

// Old vertices and flags are lost even when the count stays the same, so a caller that needs them
// copies them first. contorno_ is left alone.
void Poligono::reconstruir(int n) {
  const auto k = static_cast<std::size_t>(std::max(n, 0));
  vertices_.assign(k, Point3());
  visibles_.assign(k, 0);
  lineasContorno_.assign(k, 0);
}

// --- Attributes ---------------------------------------------------------------

void Poligono::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre")
    valor = nombre;
  else if (n == "Numero puntos")
    valor = std::to_string(dameNumeroVertices());
}

void Poligono::dameAtributoPuntos(const std::string& n, std::vector<Point3>& puntos) {
  if (n != "Vertices") return;
  // Grows the caller's list but does not shrink it: surplus entries stay, and z is not written.
  if (puntos.size() < vertices_.size()) puntos.resize(vertices_.size());
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    puntos[i].x = vertices_[i].x;
    puntos[i].y = vertices_[i].y;
  }
}

// An unknown name leaves valor as the caller set it; the other attribute readers do the same.
void Poligono::dameAtributoEntero(const std::string& n, int& valor) {
  if (n == "Numero puntos")
    valor = dameNumeroVertices();
  else if (n == "Contorno")
    valor = contorno_;
}

void Poligono::dameAtributoVector(const std::string& n, std::uint8_t& valor) {
  if (n == "Enfriamiento") valor = tipoPoligono_;
}

void Poligono::ponAtributoTexto(const std::string& n, const std::string& valor) {
  if (n != "Numero puntos") return;
  // The text's leading decimal integer; a negative count is taken as 0.
  const long cuantos = std::max(0L, std::strtol(valor.c_str(), nullptr, 10));
  // Bounds the memory a typed number can ask for. Unlike reconstruir, the resizing below keeps the
  // vertices that remain: "5" on a triangle keeps three and adds two default ones with flags 0.
  const auto k = static_cast<std::size_t>(std::min(cuantos, 1000000L));
  vertices_.resize(k);
  visibles_.resize(k, 0);
  lineasContorno_.resize(k, 0);
}

void Poligono::ponAtributoEntero(const std::string& n, int valor) {
  if (n == "nVertices")
    reconstruir(valor);
  else if (n == "Contorno")
    contorno_ = -1;
}

void Poligono::ponAtributoPuntos(const std::string& n, int i, float valor) {
  if (i < 0 || i >= dameNumeroVertices()) return;
  if (n == "X")
    vertices_[i].x = valor;
  else if (n == "Y")
    vertices_[i].y = valor;
}

void Poligono::dameIndicadores(const std::string& n, std::vector<std::uint8_t>& indicadores) const {
  if (n == "Visible")
    indicadores = visibles_;
  else if (n == "Lineas contorno")
    indicadores = lineasContorno_;
}

void Poligono::ponIndicador(const std::string& n, int i, std::uint8_t valor) {
  // "Visible" is the one flag list that can be set here.
  if (n == "Visible" && i >= 0 && i < static_cast<int>(visibles_.size())) visibles_[i] = valor;
}

void Poligono::ponCoordenadaTexto(const std::string& n, int i, const std::string& texto) {
  if (i < 0 || i >= dameNumeroVertices()) return;
  // Any name but "X" or "Y" gives a null field and changes nothing.
  float* campo = n == "X" ? &vertices_[i].x : (n == "Y" ? &vertices_[i].y : nullptr);
  if (!campo) return;
  std::int32_t estado = ESTADO_ENTRADO;  // the colour is not kept
  actualizarReal(*campo, estado, texto, -kMayorCoordenada, kMayorCoordenada, 0.0f);
}

// --- Records --------------------------------------------------------------------

void limites::acotarCoordenada(const std::string& registro, int vertice, float& c) {
  // NaN fails this comparison too, so it is reported and replaced by 0 like a value out of range.
  if (std::fabs(c) <= kMayorCoordenada) return;
  // vertice counts from 0 and the record's names from V1, hence the + 1.
  campos::anotarRechazo("\"" + registro + "\", V" + std::to_string(vertice + 1) + " = " +
                        plataforma::formatoC("%g", static_cast<double>(c)) +
                        plataforma::formatoC(": fuera de [%g, %g], valor por defecto: 0",
                                             static_cast<double>(-kMayorCoordenada),
                                             static_cast<double>(kMayorCoordenada)));
  c = 0.0f;
}

void Poligono::leerBDL(LeerBDL* lector) {
  // Comes before the early returns, so a record without text or without V1 leaves an empty polygon
  // and not the former one.
  reconstruir(0);
  if (!lector || !lector->tieneTexto()) return;
  const std::string& t = lector->dameTexto();
  const std::size_t v1 = buscarPalabra(t, "V1", 0);
  if (v1 == std::string::npos) return;
  // Every "(" of the vertex lines, up to the record's end; a VISIBLE list
  // after the vertices is no vertex.
  std::size_t fin = std::min(t.find("..", v1), buscarPalabra(t, "VISIBLE", v1));
  if (fin == std::string::npos) fin = t.size();
  // One parenthesis per vertex: "V1 =( 0, 0 ) V2 =( 4, 0 ) V3 =( 4, 3 ) .." gives 3.
  const int n = static_cast<int>(std::count(t.begin() + static_cast<std::ptrdiff_t>(v1),
                                            t.begin() + static_cast<std::ptrdiff_t>(fin), '('));
  // The list must have its n places before the reader gets a raw pointer to them.
  reconstruir(n);
  lector->leerVertices2D(vertices_.data(), n);
  for (int i = 0; i < n; ++i) {
    limites::acotarCoordenada(nombre, i, vertices_[i].x);
    limites::acotarCoordenada(nombre, i, vertices_[i].y);
  }
  std::vector<int> visibles;
  const int leidos = lector->leerHorarioEnteros("VISIBLE", visibles);
  // Vertices count as visible unless the list says 0 for them: with 1, 0 read for four vertices
  // the flags become 1, 0, 1, 1.
  for (int i = 0; i < n; ++i)
    visibles_[i] = (i < leidos && i < static_cast<int>(visibles.size()) && visibles[i] == 0) ? 0 : 1;
}

void Poligono::escribirBDL(std::ostream& f) {
  // An outline of fewer than three vertices leaves no record at all.
  if (dameNumeroVertices() < 3) return;
  f << "\"" << nombre << "\" = POLYGON\n";
  for (int i = 0; i < dameNumeroVertices(); ++i)
    f << plataforma::formatoC("    V%-2d  =( %.7g, %.7g )", i + 1, double(vertices_[i].x), double(vertices_[i].y))
      << "\n";
  // The two dots end the record; leerBDL stops counting vertices at them.
  f << "    ..\n";
}

void Poligono::copiarAtributosDe(ObjetoBase* origen) {
  auto* otro = dynamic_cast<Poligono*>(origen);
  // Copying onto itself must stop here, because reconstruir would wipe the vertices before they
  // are read.
  if (!otro || otro == this) return;
  // The flags of this polygon go back to 0; those of the source are not taken over, nor is its
  // name.
  reconstruir(otro->dameNumeroVertices());
  for (int i = 0; i < dameNumeroVertices(); ++i) {
    vertices_[i].x = otro->vertices_[i].x;
    vertices_[i].y = otro->vertices_[i].y;
  }
}

// Returns 1 when two edges cross or touch and 0 otherwise, fewer than three vertices included, so
// 0 is the answer for an outline without crossings.
int Poligono::esValido() {
  if (dameNumeroVertices() < 3) return 0;
  AreaDelPoligono a(vertices_);
  return a.area.seCorta();
}

// The result travels in area, and the return value is 0 on both paths. The triangle (0,0), (0,3),
// (4,0) runs clockwise and still gives 6.
int Poligono::dameAreaPoligono(float& area) {
  area = 0.0f;
  if (dameNumeroVertices() < 3) return 0;
  AreaDelPoligono a(vertices_);
  area = static_cast<float>(a.area.dameArea());
  return 0;
}

// --- Vertices ---------------------------------------------------------------------

void Poligono::dameVertice(int i, float& x, float& y) const {
  // A bad index tells the user and yields 0, 0, so the outputs are set on both paths.
  if (i < 0 || i >= dameNumeroVertices()) {
    plataforma::mostrarMensaje("Se ha solicitado un vértice que no pertenece al poligono", "Error");
    x = y = 0.0f;
    return;
  }
  x = vertices_[i].x;
  y = vertices_[i].y;
}

bool Poligono::hayVerticeCerca(float x, float y, float d) const {
  return std::any_of(vertices_.begin(), vertices_.end(), [&](const Point3& p) { return distancia(p, x, y) < d; });
}

// On an empty polygon the position is -1, which insertarVertice takes as the front.
bool Poligono::anadirVertice(float x, float y) { return insertarVertice(x, y, dameNumeroVertices() - 1); }

bool Poligono::insertarVertice(float x, float y, int p) {
  const int n = dameNumeroVertices();
  // p is the vertex after which the new one goes, from -1 for the front to n - 1 for the end. A
  // point closer than 0.2 to an existing vertex is refused, which also keeps very short edges from
  // being inserted.
  if (p < -1 || p >= n || hayVerticeCerca(x, y, 0.2f)) return false;
  // Works on a copy because reconstruir clears vertices_. After an insertion all flags are 0.
  std::vector<Point3> v = vertices_;
  v.insert(v.begin() + (p + 1), Point3(x, y, 0.0f));
  reconstruir(n + 1);
  for (int i = 0; i <= n; ++i) {
    vertices_[i].x = v[i].x;
    vertices_[i].y = v[i].y;
  }
  return true;
}

// Takes the first vertex closer than the tolerance, not the nearest one. Refusing the question
// gives -1, the same answer as finding no vertex.
int Poligono::eliminarVertice(float x, float y, float tolerancia) {
  for (int i = 0; i < dameNumeroVertices(); ++i) {
    if (!(distancia(vertices_[i], x, y) < tolerancia)) continue;
    if (plataforma::preguntar("¿Está seguro de que desea eliminar el vértice?", "Confirmación",
                              plataforma::Botones::SiNo) == plataforma::Respuesta::No)
      return -1;
    vertices_.erase(vertices_.begin() + i);
    // The flags keep their places: only the count shrinks.
    visibles_.resize(vertices_.size());
    lineasContorno_.resize(vertices_.size());
    return i;
  }
  return -1;
}

std::optional<Point3> Poligono::buscarVertice(float x, float y) const {
  // The reach comes from radioSeleccion on each call. The first vertex within it is returned, even
  // if a later one is closer.
  const double r = radioSeleccion();
  for (const auto& p : vertices_)
    if (distancia(p, x, y) <= r) return p;
  return std::nullopt;
}

std::optional<Point3> Poligono::buscarVerticeIndice(float x, float y, int& indice) const {
  for (int i = 0; i < dameNumeroVertices(); ++i) {
    // A fixed small reach, independent of the selection radius, meant for coordinates already
    // known to be those of a vertex.
    if (distancia(vertices_[i], x, y) <= 0.01) {
      indice = i;
      return vertices_[i];
    }
  }
  indice = -1;
  return std::nullopt;
}

int Poligono::buscarLado(float x, float y) const {
  const int n = dameNumeroVertices();
  if (n < 3) return -1;
  const double px = x, py = y;
  // Tests whether the point lies by one edge. cota limits the perpendicular distance in the
  // slanted branch; the near-vertical branch uses its own 0.1.
  auto cerca = [&](const Point3& a, const Point3& b, double cota) {
    const double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    if (std::fabs(x1 - x2) < 0.1) {
      // Equal y values would divide by zero in the next step, so such a tiny edge is never
      // matched.
      if (std::fabs(px - x1) > 0.1 || y2 == y1) return false;
      const double t = (py - y1) / (y2 - y1);
      return t >= 0 && t <= 1;
    }
    const double dx = x2 - x1, dy = y2 - y1;
    // The cross product over the edge's length is the distance to its infinite line; the length is
    // at least 0.1 here.
    const double d = std::fabs(dy * (px - x1) - dx * (py - y1)) / std::sqrt(dx * dx + dy * dy);
    const double t = (px - x1) / dx;
    // On a horizontal edge the y range binds before cota: for (0,0)-(4,0) the point (2,0.05)
    // passes d <= 0.08 but fails the limit of 0.01.
    return d <= cota && t >= 0 && t <= 1 && py >= std::min(y1, y2) - 0.01 && py <= std::max(y1, y2) + 0.01;
  };
  for (int i = 0; i < n - 1; ++i)
    if (cerca(vertices_[i], vertices_[i + 1], 0.08)) return i;
  // The closing edge is tried last and with a bound of 0.003.
  return cerca(vertices_[n - 1], vertices_[0], 0.003) ? n - 1 : -1;
}

// Picks an edge despite its name: the first edge near the point goes into contorno_ and 3 is
// returned. On a miss the answer is 0 and contorno_ keeps its value.
int Poligono::seleccionarVertice(float x, float y) {
  const int n = dameNumeroVertices();
  const double px = x, py = y;
  for (int i = 0; i < n; ++i) {
    const Point3& a = vertices_[i];
    const Point3& b = vertices_[(i + 1) % n];
    // Squared distance from the infinite line through the edge, and the
    // parameter of the foot of the perpendicular.
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double l2 = dx * dx + dy * dy;
    // Repeated vertices form an edge of no length, which would divide by zero.
    if (l2 == 0) continue;
    const double t = ((px - a.x) * dx + (py - a.y) * dy) / l2;
    const double fx = a.x + t * dx - px, fy = a.y + t * dy - py;
    const double d2 = fx * fx + fy * fy;
    const bool enCaja = px > std::min(a.x, b.x) - 0.3 && px < std::max(a.x, b.x) + 0.3 &&
                        py > std::min(a.y, b.y) - 0.3 && py < std::max(a.y, b.y) + 0.3;
    // d2 is squared, so 0.005 stands for a distance of about 0.07. The margin on t grows with the
    // edge, 1 past each end for a length of 10, and the box test cuts that down to 0.3.
    if (t >= -0.1 && t <= 1.1 && d2 <= 0.005 && d2 < 0.2 && enCaja) {
      contorno_ = i;
      return 3;
    }
  }
  return 0;
}

// Picks the nearest edge of all, where seleccionarVertice stops at the first that fits. The
// parameter distancia hides the helper function of that name within this body.
int Poligono::seleccionarLado(float x, float y, float tolerancia, int* cercano, float* distancia) {
  const int n = dameNumeroVertices();
  int mejor = -1;
  double mejorD = 0;
  for (int i = 0; i < n; ++i) {
    const Point3& a = vertices_[i];
    const Point3& b = vertices_[(i + 1) % n];
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    const double l2 = dx * dx + dy * dy;
    if (l2 == 0) continue;
    // The clamp measures points beyond an end to the vertex itself.
    const double t = std::clamp(((double(x) - a.x) * dx + (double(y) - a.y) * dy) / l2, 0.0, 1.0);
    const double d = std::hypot(a.x + t * dx - x, a.y + t * dy - y);
    // On equal distances (a corner) the first edge.
    if (mejor < 0 || d < mejorD) {
      mejor = i;
      mejorD = d;
    }
  }
  // Both outputs are written even when the edge is too far away to be picked; without any usable
  // edge they are -1 and 0.
  if (cercano) *cercano = mejor;
  if (distancia) *distancia = static_cast<float>(mejorD);
  // contorno_ changes just for a pick within the tolerance.
  if (mejor < 0 || mejorD > tolerancia) return 0;
  contorno_ = mejor;
  return 3;
}

// --- Point location -------------------------------------------------------------------

int Poligono::contienePunto(float x, float y, int& lado) const {
  AreaDelPoligono a(vertices_);
  return a.area.localizarPunto(Point3(x, y, 0.0f), lado);
}

int Poligono::esInterior(float x, float y) {
  AreaDelPoligono a(vertices_);
  // -2 marks "not written". It tells a point plainly inside or outside, which leaves contorno_ as
  // it is, from an on-edge hit rejected in plan, which writes -1 and clears it.
  int lado = -2;
  const int r = a.area.localizarPuntoBorde(Point3(x, y, 0.0f), lado);
  if (r == PLinea::EN_LADO)
    contorno_ = lado;
  else if (lado == -1)
    contorno_ = -1;
  return r;
}

// Gives 1 or 0, not a location code; with estricto a point on the border counts as outside.
int Poligono::contienePuntoBorde(float x, float y, bool estricto) const {
  AreaDelPoligono a(vertices_);
  return a.area.contienePuntoEstricto(Point3(x, y, 0.0f), estricto);
}

// --- Drawing ---------------------------------------------------------------------

void Poligono::trazar(plataforma::Lienzo& l, plataforma::Lienzo::Estilo estilo, int color, int ancho,
                      int anchoMarca, int colorMarca, int ox, int oy, float escala) const {
  // Ten canvas units per model unit at escala 1, with y turned round because it grows downwards on
  // the canvas. With ox = 100, oy = 200 and escala 1, the point (4,3) lands on (140,170). escala
  // must not be 0.
  auto pantalla = [&](const Point3& p) {
    return plataforma::Lienzo::Punto{static_cast<int>(std::trunc(ox + p.x * 10.0 / escala)),
                                     static_cast<int>(std::trunc(oy - p.y * 10.0 / escala))};
  };
  l.ponLapiz(color, ancho, estilo);
  for (int i = 0; i < dameNumeroVertices(); ++i) {
    const auto q = pantalla(vertices_[i]);
    if (i == 0)
      l.moverA(q.x, q.y);
    else
      l.lineaA(q.x, q.y);
    // A line from the vertex to itself in the marker pen makes its mark.
    l.ponLapiz(colorMarca, anchoMarca, estilo);
    l.lineaA(q.x, q.y);
    // Sets the pen for the next edge, so flag i belongs to the edge that leaves vertex i. The pen
    // set at the last vertex draws the closing edge.
    l.ponLapiz(color, lineasContorno_[i] == 1 ? 2 : ancho, estilo);
  }
  if (!vertices_.empty()) {
    const auto q = pantalla(vertices_[0]);
    l.lineaA(q.x, q.y);
  }
  l.ponLapiz(color, 1, estilo);
}

void Poligono::dibujar(plataforma::Lienzo& l, int color, int ox, int oy, float escala) const {
  using L = plataforma::Lienzo;
  // Blue and red outlines get thick lines and large red marks, grey ones marks no wider than the
  // line, and other colours thin lines with blue marks.
  if (color == L::AZUL || color == L::ROJO)
    trazar(l, L::Estilo::Continuo, color, 3, 8, L::ROJO, ox, oy, escala);
  else if (color == L::GRIS)
    trazar(l, L::Estilo::Continuo, color, 3, 3, L::GRIS, ox, oy, escala);
  else
    trazar(l, L::Estilo::Continuo, color, 1, 4, L::AZUL, ox, oy, escala);
}

void Poligono::dibujarDiscontinuo(plataforma::Lienzo& l, int color, int ox, int oy, float escala) const {
  using L = plataforma::Lienzo;
  const auto d = L::Estilo::Discontinuo;
  l.ponLapiz(color, 1, d);
  l.ponBrocha(L::BLANCO);
  // Red is not singled out here as it is in dibujar: it falls to the last case, with a line of
  // width 1.
  if (color == L::AZUL)
    trazar(l, d, color, 3, 8, L::ROJO, ox, oy, escala);
  else if (color == L::GRIS)
    trazar(l, d, color, 1, 3, L::GRIS, ox, oy, escala);
  else
    trazar(l, d, color, 1, 4, L::AZUL, ox, oy, escala);
  // trazar leaves the dashed style in the pen, so the continuous one is put back for whatever is
  // drawn next.
  l.ponLapiz(color, 1, L::Estilo::Continuo);
}
