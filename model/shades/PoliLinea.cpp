/*
 * Builds a polyline point by point on a floor, snaps its latest stretch to the floor outline, to
 * construction lines and to other polylines, and keeps its trace in the scene. A new point enters
 * through anadirPunto, which stores it and may pass it to ajustarUltimoTramo; that looks for a
 * target under each end of the stretch and moves the end to the crossing. Both answer true when
 * the polyline is finished and false when it goes on or the point was refused. The polylines live
 * in one list per project, which the snap search also reads. The flag actor_ records whether a
 * trace exists, and the trace methods other than crearActores do nothing without it.
 */
#include "model/shades/PoliLinea.h"

#include "core/ObjetosProyecto.h"

#include "core/FabricaObjetos.h"
#include "core/Poligono.h"
#include "core/RadioSeleccion.h"
#include "core/bdPoligonos.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"
#include "core/Notificaciones.h"

#include <cmath>

namespace {

using namespace geometriaLineas;

constexpr plataforma::ColorEscena kColorPoliLinea{0.729f, 0.957f, 0.945f};

// Plan distance: two points one above the other count as coincident.
double distanciaPlano(const PuntoLinea& a, const PuntoLinea& b) {
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

// Searches the building's direct children; an empty or unknown name gives null, which callers must
// check.
Planta* buscarPlanta(const std::string& nombre) {
  if (nombre.empty()) return nullptr;
  Edificio* e = Edificio::dameInstancia();
  for (int i = 0; i < e->dameNumeroHijos(); ++i)
    if (auto* p = dynamic_cast<Planta*>(e->dameHijo(i)); p && p->esNombre(nombre)) return p;
  return nullptr;
}

// The edge of the outline on which the point lies.
bool ladoDelContorno(const Poligono& contorno, const PuntoLinea& p, PuntoLinea& a, PuntoLinea& b) {
  int lado = -1;
  // Result 3 is the one taken as lying on an edge, and lado then holds that edge's index.
  if (contorno.contienePunto(p.x, p.y, lado) != 3 || lado < 0) return false;
  const int n = contorno.dameNumeroVertices();
  a = {contorno.dameX(lado), contorno.dameY(lado), 0};
  // The remainder closes the outline: with 4 vertices, edge 3 runs from vertex 3 back to vertex 0.
  b = {contorno.dameX((lado + 1) % n), contorno.dameY((lado + 1) % n), 0};
  return true;
}

}  // namespace

PoliLinea::PoliLinea(const std::string& n) : Contenedor(n) {
  tipo = TIPO;
  codigoUnico = static_cast<std::int32_t>(dameNuevoCodigo());
}

PoliLinea::~PoliLinea() { quitarActores(); }

void PoliLinea::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<PoliLinea>(n); });
}

namespace {

// A coordinate of the first (0) or the last (1) point.
template <int E, float PuntoLinea::*C>
campos::Campo coordenada(const char* nombre) {
  // End and coordinate are template arguments, so the lambdas need no captures. On a polyline
  // without points a read leaves the caller's value as it was and a write is ignored.
  return campos::propio(nombre, campos::Tipo::Real)
      .alDarReal([](ObjetoBase& o, float& v) {
        if (PuntoLinea* p = static_cast<PoliLinea&>(o).extremo(E)) v = p->*C;
      })
      .alPonerReal([](ObjetoBase& o, float v) {
        if (PuntoLinea* p = static_cast<PoliLinea&>(o).extremo(E)) p->*C = v;
      });
}

}  // namespace

// With a single point both ends are the same vertex. The pointer leads into the vector, so it must
// not be kept across an added point.
PuntoLinea* PoliLinea::extremo(int cual) {
  if (vertices.empty()) return nullptr;
  return cual == 0 ? &vertices.front() : &vertices.back();
}

// The name takes no text through this table, unlike the coordinates, which can be set.
const campos::Tabla PoliLinea::kCampos{
    "PoliLinea",
    {campos::nombreObjeto("Nombre").sin(campos::kPonTexto),
     coordenada<0, &PuntoLinea::x>("X0"), coordenada<0, &PuntoLinea::y>("Y0"), coordenada<0, &PuntoLinea::z>("Z0"),
     coordenada<1, &PuntoLinea::x>("X1"), coordenada<1, &PuntoLinea::y>("Y1"), coordenada<1, &PuntoLinea::z>("Z1")}};

bool PoliLinea::anadirPunto(float x, float y, float nivel, std::int32_t s) {
  const PuntoLinea p{x, y, nivel};
  // The first point has nothing to be compared with or snapped along, so just its state is kept.
  if (vertices.empty()) {
    vertices.push_back(p);
    estado0 = s;
    return false;
  }
  // The new point is compared with every earlier one, not just the last, so a polyline cannot be
  // closed by returning to its own start.
  for (const PuntoLinea& v : vertices)
    if (distanciaPlano(p, v) < radioSeleccion()) {
      plataforma::mostrarMensaje("No se pueden definir puntos coincidentes", "Error",
                                 plataforma::Icono::Error);
      return false;
    }
  if (static_cast<int>(vertices.size()) >= kMaximoPuntos) {
    plataforma::mostrarMensaje("Una polilínea no puede tener más de 81 puntos", "Error",
                               plataforma::Icono::Error);
    return false;
  }
  // A free point is stored first because the adjustment works on the last two vertices; its answer
  // says whether the polyline ends there.
  if (s <= kLibre) {
    vertices.push_back(p);
    return ajustarUltimoTramo();
  }
  // A point that claims a snap needs a floor; without one it is dropped before anything changes.
  if (nombrePlanta.empty()) return false;
  if (s == kContorno) {
    abierta = false;
    // Set before the adjustment below, which then leaves the end where it was given and corrects
    // the start of the stretch alone.
    estado1 = 1;
  }
  vertices.push_back(p);
  if (s == kOtro) return false;
  // The adjustment is run here for its effect on the start; the polyline ends whatever it answers.
  if (estado0 == kLibre) ajustarUltimoTramo();
  return true;
}

// Finds the segment under p on the floor or, when debajo is not empty, on the one below. Lines go
// before polylines, and each list is walked backwards so that the last added wins. On failure a, b
// and esDebajo keep their values.
bool PoliLinea::buscarObjetivo(const PuntoLinea& p, const std::string& planta,
                               const std::string& debajo, PuntoLinea& a, PuntoLinea& b,
                               bool& esDebajo) const {
  // Level 0, as the plan tests expect, so that height does not count.
  const PuntoLinea q{p.x, p.y, 0};
  auto deLaPlanta = [&](const std::string& n) { return n == planta || (!debajo.empty() && n == debajo); };
  bdLineas* lineas = bdLineas::dameInstancia();
  for (int i = lineas->dameNumeroHijos() - 1; i >= 0; --i) {
    auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i));
    if (l && l->tipoLinea == 0 && deLaPlanta(l->nombrePlanta) && l->estaCerca(q)) {
      a = l->inicio;
      b = l->fin;
      esDebajo = l->nombrePlanta != planta;
      return true;
    }
  }
  bdPoliLineas* polilineas = bdPoliLineas::dameInstancia();
  for (int i = polilineas->dameNumeroHijos() - 1; i >= 0; --i) {
    auto* o = dynamic_cast<PoliLinea*>(polilineas->dameHijo(i));
    // The polyline skips itself, or its latest point would always find the stretch it belongs to.
    if (o && o != this && deLaPlanta(o->nombrePlanta) && o->dameTramoCercano(q, a, b)) {
      esDebajo = o->nombrePlanta != planta;
      return true;
    }
  }
  return false;
}

// Moves the start of the last stretch, then its end, onto what lies beneath them. A missing floor
// or an outline of fewer than three vertices ends the polyline at once.
bool PoliLinea::ajustarUltimoTramo() {
  Planta* planta = buscarPlanta(nombrePlanta);
  if (!planta) return true;
  std::string nombrePoligono, debajo;
  planta->dameAtributoTexto("Poligono", nombrePoligono);
  planta->dameAtributoTexto("PlantaAnterior", debajo);
  auto* contorno = dynamic_cast<Poligono*>(bdPoligonos::dameInstancia()->buscarPorNombre(nombrePoligono));
  if (!contorno || contorno->dameNumeroVertices() < 3) {
    plataforma::mostrarMensaje("La planta actual tiene menos de tres vértices", "Información",
                               plataforma::Icono::Informacion);
    return true;
  }
  if (vertices.size() < 2) return false;
  // References into the vector: no point may be added while they are in use.
  PuntoLinea& S = vertices[vertices.size() - 2];
  PuntoLinea& E = vertices.back();
  const double r = radioSeleccion();
  PuntoLinea a, b, x;
  bool debajoS = false;
  // The outline has precedence; lines and polylines are searched when the point is not on an edge.
  if (ladoDelContorno(*contorno, S, a, b) || buscarObjetivo(S, nombrePlanta, debajo, a, b, debajoS)) {
    // The distance limit keeps a nearly parallel target, whose crossing may be far off, from
    // dragging the point away.
    if (interseccionUltimoTramo(a, b, x) && distanciaPlano(x, S) < r) {
      S.x = x.x;
      S.y = x.y;
      // With two vertices S is the polyline's first point; later it is an inner vertex and estado0
      // no longer concerns it.
      if (vertices.size() == 2) estado0 = 2;
    }
  }
  // The end is already fixed, as when anadirPunto marks it as lying on the outline.
  if (estado1 >= 1) return true;
  if (ladoDelContorno(*contorno, E, a, b)) {
    // The crossing uses S as just moved, hence the order. For a stretch from (0, 0) to (9.9, 0), a
    // target along x = 10 and a radius of 0.5, the crossing (10, 0) is 0.1 away and becomes the
    // end. The level is not touched.
    if (interseccionUltimoTramo(a, b, x) && distanciaPlano(x, E) < r) {
      E.x = x.x;
      E.y = x.y;
      estado1 = 2;
      return true;
    }
    // An end on the outline without a usable crossing stays put, and no other target is tried.
    return false;
  }
  bool esDebajo = false;
  if (buscarObjetivo(E, nombrePlanta, debajo, a, b, esDebajo) && interseccionUltimoTramo(a, b, x) &&
      distanciaPlano(x, E) < r) {
    E.x = x.x;
    E.y = x.y;
    estado1 = 2;
    if (!esDebajo) return true;
    // On the floor below the point only rests on the line: the polyline
    // goes on.
    estado1 = 0;
  }
  return false;
}

bool PoliLinea::interseccionUltimoTramo(const PuntoLinea& a, const PuntoLinea& b,
                                        PuntoLinea& x) const {
  // Guards the index below: size() is unsigned, so size() - 2 would wrap round.
  if (vertices.size() < 2) return false;
  // Both segments count as unbounded lines, so a stretch that stops short of its target still gets
  // a crossing.
  return cruce(vertices[vertices.size() - 2], vertices.back(), a, b, x);
}

bool PoliLinea::dameTramoCercano(const PuntoLinea& p, PuntoLinea& a, PuntoLinea& b) const {
  const float r = radioSeleccion();
  // Written as k + 1 < size so that an empty polyline does not wrap. The first stretch near enough
  // is given, not the nearest, with its ends at level 0.
  for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
    const PuntoLinea v0{vertices[k].x, vertices[k].y, 0}, v1{vertices[k + 1].x, vertices[k + 1].y, 0};
    if (cerca(p, v0, v1, r)) {
      a = v0;
      b = v1;
      return true;
    }
  }
  return false;
}

PuntoLinea* PoliLinea::buscarVertice(float x, float y) {
  if (vertices.empty()) return nullptr;
  const PuntoLinea p{x, y, 0};
  const double r = radioSeleccion();
  // The ends are tried before the inner vertices, so an end within the radius wins even if an
  // inner vertex is nearer.
  if (distanciaPlano(p, vertices.front()) <= r) return &vertices.front();
  if (distanciaPlano(p, vertices.back()) <= r) return &vertices.back();
  for (std::size_t i = 1; i + 1 < vertices.size(); ++i)
    if (distanciaPlano(p, vertices[i]) <= r) return &vertices[i];
  return nullptr;
}

Espacio* PoliLinea::comprobarEspacio(Planta* planta) const {
  if (!planta || vertices.size() < 2) return nullptr;
  // The middle of the first stretch stands for the whole polyline: (0, 0) and (4, 2) test the
  // point (2, 1). The first space that answers 1 is returned.
  const float mx = (vertices[0].x + vertices[1].x) / 2, my = (vertices[0].y + vertices[1].y) / 2;
  for (int i = 0; i < planta->dameNumeroHijos(); ++i)
    if (auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i)); e && e->dameCoordenadas()->esInterior(mx, my) == 1)
      return e;
  return nullptr;
}

// --- Trace ----------------------------------------------------------------------------

void PoliLinea::crearActores() {
  std::vector<plataforma::PuntoEscena> puntos;
  for (const PuntoLinea& v : vertices) puntos.push_back({v.x, v.y, v.z});
  // One of the sizes follows the snap radius, which is why the traces are built anew when that
  // radius changes.
  notificaciones::trazo(codigoUnico, puntos, 0.1f, 0.99f * radioAjuste(), kColorPoliLinea);
  actor_ = true;
}

void PoliLinea::reconstruirActores() {
  // A polyline without a trace is not given one here; the new trace goes out under the same code.
  if (actor_) crearActores();
}

void PoliLinea::ocultar() {
  if (actor_) notificaciones::ocultarTrazo(codigoUnico);
}

void PoliLinea::mostrar() {
  if (actor_) notificaciones::mostrarTrazo(codigoUnico);
}

void PoliLinea::quitarActores() {
  // Makes a second call harmless, as when the destructor runs after the trace was already removed.
  if (!actor_) return;
  notificaciones::quitarTrazo(codigoUnico);
  actor_ = false;
}

// --- bdPoliLineas -----------------------------------------------------------------------


bdPoliLineas::bdPoliLineas() : Contenedor("ListaPoliLineas") {}

bdPoliLineas::~bdPoliLineas() {
  // The project must drop its pointer to the list, or a later dameInstancia could return a deleted
  // object.
  ObjetosProyecto::actual().olvidar<bdPoliLineas>(this);
}

bdPoliLineas* bdPoliLineas::dameInstancia() {
  // The list is made on first use and belongs to the current project.
  return ObjetosProyecto::actual().obtener<bdPoliLineas>([] { return new bdPoliLineas(); });
}

void bdPoliLineas::dameAtributoTexto(const std::string& a, std::string& v) {
  if (a == "Nombre") v = nombre;
}

void bdPoliLineas::borrarTodos() {
  // Takes the front child until none is left, since removing children inside a range loop would
  // invalidate its iterators.
  while (!hijos.empty()) {
    eliminarHijo(hijos.front());
  }
}

void bdPoliLineas::destruirInstancia() {
  // Asks for an existing list, so that destroying does not first create one; the polylines go
  // before the list that holds them.
  bdPoliLineas* lista = ObjetosProyecto::actual().existente<bdPoliLineas>();
  if (!lista) return;
  lista->borrarTodos();
  ObjetosProyecto::actual().destruir<bdPoliLineas>();
}

void bdPoliLineas::actualizarActores() {
  for (ObjetoBase* p : hijos)
    if (auto* poli = dynamic_cast<PoliLinea*>(p)) poli->reconstruirActores();
}
