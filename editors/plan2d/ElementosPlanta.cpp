// The plan editor's line fitting, the line and shade menus, and the filling
// of the roof view.
#include <cmath>

#include "core/Contenedor.h"
#include "core/Formato.h"
#include "core/Poligono.h"
#include "editing/Sombras.h"
#include "editors/DialogosEditor.h"
#include "editors/plan2d/EditorPlanta.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/envelope/MuroCubierta.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/shades/Sombra.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"
#include "platform/Lienzo.h"

namespace {

using L = plataforma::Lienzo;
using H = Herramienta;

}  // namespace

// An empty name gives null before any lookup, so the cleared lineaSeleccionada_ stands for no
// line. Callers look the line up again each time and must be ready for null.
Linea* EditorPlanta::lineaNombrada(const std::string& nombre) const {
  if (nombre.empty()) return nullptr;
  return hijoDeTipo<Linea>(bdLineas::dameInstancia(), nombre);
}

// The saved bitmap goes back first, so each band replaces the one before it instead of piling up;
// this counts on a guardarRespaldo made when the gesture began. The start is already in bitmap
// pixels, while the end is in image pixels and goes through aMapa.
void EditorPlanta::dibujarProvisional(int x, int y, int color, int ancho, float x0, float y0) {
  superficie_.restaurarRespaldo();
  L& l = superficie_.lienzo();
  l.ponLapiz(color, ancho, L::Estilo::Continuo);
  l.moverA(static_cast<int>(x0), static_cast<int>(y0));
  l.lineaA(vista_.aMapa(static_cast<float>(x)), vista_.aMapa(static_cast<float>(y)));
  superficie_.cambiado();
}

// --- Auxiliary and roof lines ------------------------------------------------------------

void EditorPlanta::ajustarLineaAContorno(Linea& linea) {
  // Without an outline of at least three vertices nothing is fitted, not even onto another line.
  // Each end then tries the sides of the outline first and the other lines only when no side is
  // near.
  Planta* p = plantaActualModelo();
  Poligono* contorno = p ? poligonoDe(p) : nullptr;
  if (!contorno || contorno->dameNumeroVertices() < 3) return;
  const int n = contorno->dameNumeroVertices();
  bdLineas* lineas = bdLineas::dameInstancia();
  auto ajustar = [&](bool primero) {
    std::int32_t& estado = primero ? linea.estado0 : linea.estado1;
    std::int32_t& otro = primero ? linea.estado1 : linea.estado0;
    // An end that is already taken keeps its place; only a free one is fitted.
    if (estado != Linea::kLibre) return;
    const PuntoLinea extremo = primero ? linea.inicio : linea.fin;
    PuntoLinea a, b;
    bool hay = false;
    const int k = contorno->buscarLado(extremo.x, extremo.y);
    if (k >= 0) {
      // The last side closes the outline: with 4 vertices, side 3 runs from vertex 3 back to
      // vertex 0.
      const int s = k + 1 == n ? 0 : k + 1;
      a = {contorno->dameX(k), contorno->dameY(k), 0};
      b = {contorno->dameX(s), contorno->dameY(s), 0};
      hay = true;
    } else {
      // The first line that is of a fitting kind and near the end wins, in the order of the
      // container, even if a later one is nearer.
      for (int i = 0; i < lineas->dameNumeroHijos() && !hay; ++i) {
        auto* otra = dynamic_cast<Linea*>(lineas->dameHijo(i));
        if (!otra || !ordenes::ajustableA(linea, *otra)) continue;
        if (!otra->estaCerca({extremo.x, extremo.y, 0})) continue;
        a = otra->inicio;
        b = otra->fin;
        hay = true;
      }
    }
    if (!hay) return;
    // One end at a time: the other keeps its own segment.
    const std::int32_t guardado = otro;
    otro = Linea::kTomado;
    PuntoLinea cruce;
    linea.ajustarExtremos(a, b, cruce);
    // The other end gets back the state it had, so the second call can still fit it if it was
    // free.
    otro = guardado;
  };
  ajustar(true);
  ajustar(false);
}

// --- The line and shade menus ------------------------------------------------------------

void EditorPlanta::editarSeleccion() {
  // A line has precedence over a shade, and the method ends here even when the dialog is cancelled
  // or not set.
  if (Linea* l = lineaNombrada(lineaSeleccionada_)) {
    // The dialog works on copies of the levels, so a refusal leaves the line as it was.
    float z0 = l->inicio.z, z1 = l->fin.z;
    if (presentacion.cotas && presentacion.cotas(z0, z1)) {
      l->inicio.z = z0;
      l->fin.z = z1;
      if (l->tieneEsferas()) {
        // Existing spheres are taken out and made again after the new levels are stored; a line
        // without spheres gets none here.
        l->quitarEsferas();
        l->crearEsferas(Defectos::dameInstancia()->Radio);
      }
    }
    return;
  }
  if (auto* s = hijoDeTipo<Sombra>(bdSombras::dameInstancia(), sombraSeleccionada_))
    dialogosEditor().editarSombra(*s, presentacion.propietario);
}

void EditorPlanta::eliminarSeleccion() {
  // The names are cleared only after the lookup has used them, so a second call finds nothing to
  // delete. The drawing is redone in either case.
  if (Linea* l = lineaNombrada(lineaSeleccionada_))
    ordenes::eliminarLinea(*l);
  else if (auto* s = hijoDeTipo<Sombra>(bdSombras::dameInstancia(), sombraSeleccionada_))
    ordenes::eliminarSombra(*s);
  lineaSeleccionada_.clear();
  sombraSeleccionada_.clear();
  redibujar();
}

// --- The roof view ---------------------------------------------------------------------------

void EditorPlanta::vaciarCubiertas() {
  // Only the spaces of the floor the view was filled for are cleared, but the roof lines
  // (tipoLinea 1) lose their spheres whatever floor they belong to. The name is cleared last
  // because the lookup needs it.
  if (Planta* p = planta(plantaCubiertas_))
    for (int i = 0; i < p->dameNumeroHijos(); ++i)
      if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i))) e->borrarVertices3D();
  bdLineas* lineas = bdLineas::dameInstancia();
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
    if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i)); l && l->tipoLinea == 1 && l->tieneEsferas())
      l->quitarEsferas();
  plantaCubiertas_.clear();
}

void EditorPlanta::definirCubiertas() {
  ponPulsado(H::DefCubierta, false);
  // The view shows one floor: the markers of the one shown before go.
  if (vistaCubiertasMostrada_) vaciarCubiertas();
  Planta* p = plantaActualModelo();
  if (!p) return;
  p->calcularGeometria();
  // vaciarCubiertas finds the spaces to clear through this name, so it is set before the first
  // marker is made.
  plantaCubiertas_ = plantaActual_;
  const float radio = Defectos::dameInstancia()->Radio;
  for (int i = 0; i < p->dameNumeroHijos(); ++i) {
    auto* e = dynamic_cast<Espacio*>(p->dameHijo(i));
    if (!e) continue;
    e->calcularGeometria();
    if (e->dameNumeroPuntos() < 3) return;
    e->crearVertices3D(radio);
    // The roof elements are calculated after their own space, whose geometry was renewed above.
    for (int j = 0; j < e->dameNumeroHijos(); ++j)
      if (auto* m = dynamic_cast<MuroCubierta*>(e->dameHijo(j))) m->calcularGeometria();
  }
  bdLineas* lineas = bdLineas::dameInstancia();
  // Only roof lines of this floor get spheres, and one that already has them is passed over so
  // that it does not get a second set.
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
    if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i));
        l && l->tipoLinea == 1 && l->nombrePlanta == plantaActual_ && !l->tieneEsferas())
      l->crearEsferas(radio);
  vistaCubiertasMostrada_ = true;
  if (presentacion.mostrarCubiertas) presentacion.mostrarCubiertas(plantaCubiertas_);
}
