/*
 * Draws and edits an outline with the mouse: a rectangle, a polyline, a vertex moved and a vertex
 * deleted. The vertex grid is the working copy: each gesture writes its points there, and the
 * editor then takes the outline from the grid. A press records the start and saves the bitmap,
 * drags restore that bitmap before drawing, and the release finishes the rectangle or the move.
 * The polyline and the deletion do all their work on the press. Grid row 0 holds headings,
 * vertices start at row 1, and a blank row is kept after the last one.
 */
#include "editors/plan2d/HerramientaContorno.h"

#include <algorithm>

#include "core/Formato.h"
#include "editors/dialogos/DialogosEditor.h"
#include "editors/plan2d/RejillaVertices.h"
#include "editors/plan2d/VistaPlano.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "platform/Lienzo.h"
#include "platform/Numeros.h"

namespace {

using L = plataforma::Lienzo;
using H = Herramienta;
// Only the middle byte is set, so this is the same green in RGB and in BGR order.
constexpr int kVerde = 0x008000;

// The squared plan distance, in single precision as the picks compare it.
float distancia2(float x, float y, float px, float py) { return (x - px) * (x - px) + (y - py) * (y - py); }

}  // namespace

// Hands out the address of the flag itself, so a button the tool releases on its own, as after a
// rectangle, is up for whoever holds the pointer too. A button of another tool gives null.
bool* HerramientaContorno::boton(Herramienta h) {
  switch (h) {
    case H::CrearEspacio: return &crearEspacio_;
    case H::Rectangulo: return &rectangulo_;
    case H::PoliLinea: return &poliLinea_;
    case H::Desplaza: return &desplaza_;
    case H::Borra: return &borra_;
    default: return nullptr;
  }
}

// True means the press is taken, even if it changed nothing. The buttons are tested in a fixed
// order, so the first one down decides; crearEspacio_ alone takes no press.
bool HerramientaContorno::pulsar(int x, int y, const Point3& p) {
  EditorHerramientasPlanta& e = editor_;
  xInicio_ = x;
  yInicio_ = y;
  verticeSeleccionado_ = 0;
  if (desplaza_) {
    e.superficie().guardarRespaldo();
    e.leerRejillaEnCoordenadas();
    elegirVerticeDesplazar(p);
  } else if (rectangulo_) {
    e.leerRejillaEnCoordenadas();
    e.superficie().guardarRespaldo();
    e.ponNVertices(4);
  } else if (poliLinea_) {
    if (e.plantaActual().empty()) return true;
    // Tested before the count goes up, because the check compares the point with row nVertices,
    // the last vertex placed.
    if (cierraOSeRepite(x, y)) return true;
    e.superficie().guardarRespaldo();
    e.leerRejillaEnCoordenadas();
    // The count goes up before poliLinea runs, which redraws the whole outline from the third
    // vertex on.
    e.ponNVertices(e.nVertices() + 1);
    verticeSeleccionado_ = e.nVertices();
    poliLinea(x, y, true, true);
  } else if (borra_) {
    borrarVerticeCercano(p);
  } else {
    return false;
  }
  return true;
}

bool HerramientaContorno::arrastrar(int x, int y) {
  EditorHerramientasPlanta& e = editor_;
  if (rectangulo_) {
    e.superficie().restaurarRespaldo();
    L& l = e.superficie().lienzo();
    l.ponBrocha(L::ROJO);
    l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
    const VistaPlano& v = e.vista();
    // Sorting the corners lets the band be drawn alike whichever way the pointer was dragged.
    const int x0 = std::min(v.aMapa(static_cast<float>(xInicio_)), v.aMapa(static_cast<float>(x)));
    const int x1 = std::max(v.aMapa(static_cast<float>(xInicio_)), v.aMapa(static_cast<float>(x)));
    const int y0 = std::min(v.aMapa(static_cast<float>(yInicio_)), v.aMapa(static_cast<float>(y)));
    const int y1 = std::max(v.aMapa(static_cast<float>(yInicio_)), v.aMapa(static_cast<float>(y)));
    l.moverA(x0, y0);
    l.lineaA(x1, y0);
    l.lineaA(x1, y1);
    l.lineaA(x0, y1);
    l.lineaA(x0, y0);
    e.superficie().cambiado();
    return true;
  }
  if (desplaza_) {
    desplaza(x, y);
    return true;
  }
  return false;
}

bool HerramientaContorno::soltar(int x, int y, const Point3&) {
  if (rectangulo_) {
    soltarRectangulo(x, y);
    return true;
  }
  if (desplaza_) {
    soltarDesplaza(x, y);
    return true;
  }
  return false;
}

void HerramientaContorno::soltarRectangulo(int x, int y) {
  EditorHerramientasPlanta& e = editor_;
  e.ponNVertices(4);
  e.prepararRejillaVertices();
  const Point3 p0 = e.puntoPlano(xInicio_, yInicio_);
  const Point3 p = e.puntoPlano(x, y);
  Point3 v2(p0.x, p.y, 0), v4(p.x, p0.y, 0);
  // The two middle corners are swapped for drags down-left and up-right, so the vertices run
  // counterclockwise on the picture in all four directions. From (100, 100) to (200, 50),
  // up-right, the second vertex is at the release's x and the press's y; from (100, 100) to (200,
  // 150) it is at the press's x and the release's y.
  if ((x < xInicio_ && y > yInicio_) || (x > xInicio_ && y < yInicio_)) {
    v2 = Point3(p.x, p0.y, 0);
    v4 = Point3(p0.x, p.y, 0);
  }
  e.ponFilaVertice(1, p0.x, p0.y);
  e.ponFilaVertice(2, v2.x, v2.y);
  e.ponFilaVertice(3, p.x, p.y);
  e.ponFilaVertice(4, v4.x, v4.y);
  // Row 5 is blanked so that it does not count as a fifth vertex.
  e.rejilla().ponCelda(5, 1, "");
  e.rejilla().ponCelda(5, 2, "");
  e.actualizarPoligonoDesdeRejilla();
  // After the check the vertices are shown in the grid again and read back, so that grid and
  // outline agree before the redraw.
  e.comprobarPoligono();
  e.mostrarVertices();
  e.actualizarPoligonoDesdeRejilla();
  e.redibujar();
  // The button comes up by itself: each rectangle needs a new click on it.
  rectangulo_ = false;
}

// Places a point in the row before the last one, growing the grid when that row is already full.
// With 3 rows and row 1 full, the grid grows to 4, rows 2 and 3 are blanked and the point goes
// into row 2; with row 1 still incomplete it goes there and nothing grows. The last row thus stays
// blank.
void HerramientaContorno::poliLinea(int x, int y, bool anadirFila, bool marcar) {
  EditorHerramientasPlanta& e = editor_;
  RejillaVertices& rejilla = e.rejilla();
  const VistaPlano& vista = e.vista();
  Point3 p = e.puntoPlano(x, y);
  if (std::optional<Point3> cerca = e.buscarPuntoCercano(p.x, p.y)) p = Point3(cerca->x, cerca->y, 0);
  const int r = rejilla.filas();
  int fila = r - 2;
  if (rejilla.completa(r - 2) || r - 2 <= 0) {
    // Without leave to add a row, a full grid ends the call before anything is drawn.
    if (!anadirFila) return;
    rejilla.ponFilas(r + 1);
    for (int f : {r - 1, r}) {
      rejilla.ponCelda(f, 1, "");
      rejilla.ponCelda(f, 2, "");
      rejilla.ponCelda(f, 0, "V" + std::to_string(f));
    }
    fila = r - 1;
  }
  e.superficie().restaurarRespaldo();
  L& l = e.superficie().lienzo();
  l.ponBrocha(L::ROJO);
  l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  if (anadirFila) {
    rejilla.ponCelda(fila, 1, Formato::decimales(p.x, 3));
    rejilla.ponCelda(fila, 2, Formato::decimales(p.y, 3));
  }
  if (marcar) {
    e.punto(vista.aMapa(static_cast<float>(x)), vista.aMapa(static_cast<float>(y)), kVerde, 8);
    e.superficie().lienzo().ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  }
  e.actualizarPoligonoDesdeRejilla();
  // From three vertices on the plan is redrawn, and the green marks come after it so that they lie
  // on top. They stand at the grid's coordinates, while the mark above is at the pointer, which a
  // snap may have left aside.
  if (e.nVertices() >= 3) {
    e.redibujar();
    for (int f = 1; f <= rejilla.filas() - 2; ++f)
      e.punto(vista.mundoAPantalla("X", Formato::numero(rejilla.celda(f, 1))),
              vista.mundoAPantalla("Y", Formato::numero(rejilla.celda(f, 2))), kVerde, 8);
  }
  e.superficie().cambiado();
}

// True when the press must add no vertex: it closes the outline or falls on a vertex where a new
// one would make a side of no length. The point is snapped as poliLinea does, so the one compared
// is the one that would be stored.
bool HerramientaContorno::cierraOSeRepite(int x, int y) {
  EditorHerramientasPlanta& e = editor_;
  const RejillaVertices& rejilla = e.rejilla();
  const int n = e.nVertices();
  // Row n exists only if the grid has n + 1 rows, counting the headings.
  if (n < 1 || rejilla.filas() < n + 1) return false;
  Point3 p = e.puntoPlano(x, y);
  if (std::optional<Point3> cerca = e.buscarPuntoCercano(p.x, p.y)) p = Point3(cerca->x, cerca->y, 0);
  const VistaPlano& v = e.vista();
  // The pointer's reach: as far as a side is picked.
  const float alcance = 5 * v.tamCuadricula / (10 * v.factorZoom);
  // With a grid size of 1 the reach is 0.5 at zoom 1 and 0.25 at zoom 2. A row that holds no
  // numbers is never under the pointer.
  const auto sobre = [&](int fila) {
    float fx = 0, fy = 0;
    return leerNumeroTecleado(rejilla.celda(fila, 1), fx) && leerNumeroTecleado(rejilla.celda(fila, 2), fy) &&
           distancia2(fx, fy, p.x, p.y) <= alcance * alcance;
  };
  if (sobre(1)) {
    // Fewer than three vertices cannot close, so the press is swallowed and the polyline goes on.
    if (n < 3) return true;
    // Closed: the outline is as its grid holds it, the polyline ends.
    poliLinea_ = false;
    crearEspacio_ = false;
    e.actualizarPoligonoDesdeRejilla();
    e.comprobarPoligono();
    e.redibujar();
    return true;
  }
  // A second press on the last vertex, as in a double click, is swallowed too.
  return sobre(n);
}

// Returns 0 when no row qualifies, which no vertex uses since row 0 holds the headings. The
// distance left in mejor is squared.
int HerramientaContorno::filaMasCercana(const Point3& p, int ultima, float& mejor) const {
  const RejillaVertices& rejilla = editor_.rejilla();
  // The best starts far beyond any drawing; on equal distances the later
  // row wins.  Rows that are no numbers are passed over.
  mejor = 5e7f;
  int elegida = 0;
  for (int f = 1; f <= ultima; ++f) {
    float x = 0, y = 0;
    if (!leerNumeroTecleado(rejilla.celda(f, 1), x) || !leerNumeroTecleado(rejilla.celda(f, 2), y)) continue;
    const float d = distancia2(x, y, p.x, p.y);
    if (d <= mejor) {
      mejor = d;
      elegida = f;
    }
  }
  return elegida;
}

void HerramientaContorno::elegirVerticeDesplazar(const Point3& p) {
  const int ultima = editor_.rejilla().ultimaCompleta();
  if (ultima == 0) return;
  float mejor = 0;
  const int elegida = filaMasCercana(p, ultima, mejor);
  if (elegida == 0) return;
  // Without a choice this stays 0, as pulsar set it, and desplaza then ignores the drag.
  verticeSeleccionado_ = elegida;
  editor_.seleccionarCelda(elegida, 1);
}

void HerramientaContorno::desplaza(int x, int y) {
  EditorHerramientasPlanta& e = editor_;
  RejillaVertices& rejilla = e.rejilla();
  const VistaPlano& vista = e.vista();
  const int k = verticeSeleccionado_;
  if (k == 0) return;
  const int ultima = rejilla.ultimaCompleta();
  e.apartarFilaActual(k);
  e.superficie().restaurarRespaldo();
  L& l = e.superficie().lienzo();
  l.ponBrocha(L::ROJO);
  const int bx = vista.aMapa(static_cast<float>(x)), by = vista.aMapa(static_cast<float>(y));
  e.punto(bx, by, L::AZUL, 3);
  l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  // The neighbours wrap around the outline: with 4 vertices, vertex 1 lies between 4 and 2, and
  // vertex 4 between 3 and 1.
  const int anterior = k == 1 ? ultima : k - 1;
  const int siguiente = k == 1 ? 2 : (k == ultima ? 1 : k + 1);
  for (int f : {anterior, siguiente}) {
    l.moverA(bx, by);
    l.lineaA(vista.mundoAPantalla("X", Formato::numero(rejilla.celda(f, 1))),
             vista.mundoAPantalla("Y", Formato::numero(rejilla.celda(f, 2))));
  }
  const Point3 p = e.puntoPlano(x, y);
  // The grid takes the point rounded to three decimals, and the outline is read from there, so
  // both hold the same value.
  rejilla.ponCelda(k, 1, Formato::decimales(p.x, 3));
  rejilla.ponCelda(k, 2, Formato::decimales(p.y, 3));
  if (k == 1) rejilla.ponCelda(1, 0, "V1");
  e.actualizarPoligonoDesdeRejilla();
  e.superficie().cambiado();
}

void HerramientaContorno::soltarDesplaza(int x, int y) {
  EditorHerramientasPlanta& e = editor_;
  // One more step at the release point, so the vertex ends there even if the last move was not
  // drawn.
  desplaza(x, y);
  e.actualizarPoligonoDesdeRejilla();
  // When the check fails, the grid is filled again and read back before the redraw. The button
  // stays down, ready for another vertex.
  if (!e.comprobarPoligono()) {
    e.mostrarVertices();
    e.actualizarPoligonoDesdeRejilla();
  }
  e.redibujar();
}

void HerramientaContorno::borrarVerticeCercano(const Point3& p) {
  float mejor = 0;
  const int elegida = filaMasCercana(p, editor_.rejilla().filas() - 2, mejor);
  // The limit is on the squared distance: a vertex 1 off in both x and y gives 2.0 and is deleted,
  // one 1.5 off in x alone gives 2.25 and stays.
  if (elegida > 0 && mejor <= 2.0f) borraVertice(elegida);
}

void HerramientaContorno::borraVertice(int k) {
  EditorHerramientasPlanta& e = editor_;
  RejillaVertices& rejilla = e.rejilla();
  const int r = rejilla.filas();
  // Each row takes the values of the next, and only then is the last row dropped. With 6 rows and
  // k = 2, rows 2 to 4 take rows 3 to 5, so the blank row 5 moves to row 4 and stays last. Column
  // 0 is not moved, which keeps the labels in sequence.
  for (int f = k; f <= r - 2; ++f) {
    rejilla.ponCelda(f, 1, rejilla.celda(f + 1, 1));
    rejilla.ponCelda(f, 2, rejilla.celda(f + 1, 2));
  }
  rejilla.ponFilas(r - 1);
  e.ponNVertices(e.nVertices() - 1);
  e.actualizarPoligonoDesdeRejilla();
  e.redibujar();
}
