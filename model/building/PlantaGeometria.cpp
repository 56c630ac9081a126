// The floor's world outline, its small plan and the outline edits of the
// editors.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Notificaciones.h"
#include "core/Poligono.h"
#include "core/RadioSeleccion.h"
#include "core/bdPoligonos.h"
#include "core/Formato.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"

namespace {

// Degrees to radians, π/180 in single precision: 90 becomes about 1.5708.
constexpr float kGrado = 0.0174533f;

// Goes through the shared polygon list in order and takes the first one of that name. A missing
// name gives null, which the callers here test before use.
Poligono* buscarPoligono(const std::string& nombre) {
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
  return nullptr;
}

std::string texto(ObjetoBase* o, const char* atributo) {
  std::string v;
  if (o) o->dameAtributoTexto(atributo, v);
  return v;
}

template <class T>
std::vector<T*> hijosDe(Contenedor& c) {
  // A copy of the child pointers, so a caller may delete children of the container while it goes
  // through the result; eliminarEspaciosYDerivarVecinos depends on that.
  std::vector<T*> v;
  for (int i = 0; i < c.dameNumeroHijos(); ++i)
    if (auto* h = dynamic_cast<T*>(c.dameHijo(i))) v.push_back(h);
  return v;
}

// Whether one of the space's partitions names the other space.
bool nombraVecino(Espacio& e, const std::string& vecino) {
  // The neighbour is matched by name and not by pointer, so the question can still be asked once
  // that space has been deleted.
  for (int i = 0; i < e.dameNumeroHijos(); ++i)
    if (ObjetoBase* h = e.dameHijo(i); h->dameTipo() == 5 && texto(h, "Vecino") == vecino) return true;
  return false;
}

// The plan extent of a space's placed outline.
struct Caja {
  // The extent starts inside out, so the first point sets all four limits. A space without points
  // keeps it that way and crosses nothing.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  bool cruza(const Caja& o) const {
    // Extents that only touch do not cross: 0 to 5 against 5 to 9 overlap by 0, which is under the
    // tolerance, so spaces side by side are not taken for one above the other.
    constexpr float kTolerancia = 1e-3f;
    return std::min(x1, o.x1) - std::max(x0, o.x0) > kTolerancia &&
           std::min(y1, o.y1) - std::max(y0, o.y0) > kTolerancia;
  }
};

Caja cajaDe(const Espacio& e) {
  Caja c;
  for (int i = 0; i < e.dameNumeroPuntos(); ++i) {
    float x, y, z;
    e.damePunto(i, x, y, z);
    c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y), c.x1 = std::max(c.x1, x), c.y1 = std::max(c.y1, y);
  }
  return c;
}

// The level of a space's floor, from its placed outline.
float baseDe(const Espacio& e) {
  float x = 0, y = 0, z = 0;
  if (e.dameNumeroPuntos() > 0) e.damePunto(0, x, y, z);
  return z;
}

}  // namespace

// The floor's placement: its azimuth and origin, then the building's
// rotation and reference point.
struct Planta::Colocacion {
  float x, y, ca, sa, cb, sb, xRef = 0, yRef = 0;
  explicit Colocacion(const Planta& planta) : x(planta.x_), y(planta.y_) {
    // Without a building as parent the rotation and the reference point stay at zero and only the
    // floor's own placement counts.
    float giro = 0;
    if (auto* edificio = dynamic_cast<Edificio*>(planta.padre)) {
      giro = edificio->dameGiro();
      edificio->dameAtributoReal("XRef", xRef);
      edificio->dameAtributoReal("YRef", yRef);
    }
    const float a = planta.azimuth_ * kGrado, b = giro * kGrado;
    ca = static_cast<float>(std::cos(double(a)));
    sa = static_cast<float>(std::sin(double(a)));
    cb = static_cast<float>(std::cos(double(b)));
    sb = static_cast<float>(std::sin(double(b)));
  }
  void aplicar(float& px, float& py) const {
    // Positive angles turn clockwise. With azimuth 90, origin (10, 0) and an unrotated building
    // referred to (0, 0), the point (1, 0) gives x1 = 10 and y1 = -1, and ends at about (10, -1).
    const float x1 = x + px * ca + py * sa;
    const float y1 = y - px * sa + py * ca;
    const float x2 = x1 * cb + y1 * sb;
    const float y2 = -x1 * sb + y1 * cb;
    px = x2 + xRef;
    py = y2 + yRef;
  }
};

void Planta::colocarEnEdificio(float& x, float& y) const { Colocacion(*this).aplicar(x, y); }

void Planta::calcularGeometria() {
  Poligono* p = buscarPoligono(poligono_);
  // Without the polygon the old points stay and pendienteEscena_ is not touched, so the first
  // later call that finds one still adds the outline.
  if (!p) return;
  const int n = p->dameNumeroVertices();
  coordenadas_.redimensionar(n);
  const Colocacion colocacion(*this);
  notificaciones::Contorno contorno{TIPO, {}, {nombre, nombre, nombre, "NULL"}};
  for (int i = 0; i < n; ++i) {
    float x = p->dameX(i), y = p->dameY(i);
    colocacion.aplicar(x, y);
    coordenadas_.ponPunto(i, x, y, z_);
    contorno.puntos.push_back({x, y, z_});
  }
  // The first outline is announced as an addition and later ones as changes under the same
  // codigoUnico; clearing the flag keeps a second addition from being sent.
  if (pendienteEscena_) {
    notificaciones::anadido(*this, codigoUnico, contorno);
    pendienteEscena_ = false;
  } else {
    notificaciones::cambiado(*this, codigoUnico, contorno);
  }
}

void Planta::recalcularGeometria() {
  calcularGeometria();
  for (ObjetoBase* hijo : hijos)
    if (auto* e = dynamic_cast<Espacio*>(hijo)) e->recalcularGeometria();
}

void Planta::eliminarVertice(float x, float y, float z) {
  if (!hijos.empty()) {
    plataforma::mostrarMensaje("No se puede eliminar un vértice cuando hay definidos espacios en la planta",
                               "Error");
    return;
  }
  (void)z;  // outline vertices are matched in plan
  if (Poligono* p = buscarPoligono(poligono_)) p->eliminarVertice(x, y, radioSeleccion());
}

void Planta::crearEspacioPlanta() {
  const std::string nombreEspacio = crearHijoNombre(nombre + "_E", Espacio::TIPO, false);
  // The space is looked up by the name crearHijoNombre returned, not by the one asked for.
  auto* espacio = dynamic_cast<Espacio*>(buscarPorNombre(nombreEspacio));
  if (!espacio) return;
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  const std::string nombrePoligono = lista->crearHijoNombre(nombreEspacio + "_Pol", Poligono::TIPO, false);
  Poligono* nuevo = buscarPoligono(nombrePoligono);
  if (nuevo)
    if (Poligono* propio = buscarPoligono(poligono_)) nuevo->copiarAtributosDe(propio);
  espacio->ponAtributoTexto("Poligono", nombrePoligono);
  espacio->ponAtributoTexto("Altura", Formato::general(alturaEspacios_));
  // Comes last, once the space has its polygon's name and its height.
  espacio->calcularGeometria();
}

void Planta::eliminarMuros() {
  for (ObjetoBase* hijo : hijos)
    if (auto* e = dynamic_cast<Espacio*>(hijo)) e->eliminarMuros();
}

void Planta::eliminarEspacio(Espacio* espacio) {
  // Until the pointer proves to be one of the children it is only compared, so nothing is read
  // from a space of another floor.
  if (!espacio || std::find(hijos.begin(), hijos.end(), espacio) == hijos.end()) return;
  // Copied now, because the space is gone by the time its polygon is looked for.
  const std::string poligono = espacio->dameNombrePoligono();
  espacio->eliminarMuros();
  espacio->borrarVertices3D();
  espacio->quitarDe3D();
  eliminarHijo(espacio);
  // Counted after the space has left, since its own use would otherwise keep the count above zero.
  // Without a building to count in, the polygon stays.
  if (Edificio* edificio = Edificio::existente(); edificio && edificio->contarUsosPoligono(poligono) == 0)
    if (Poligono* p = buscarPoligono(poligono)) bdPoligonos::dameInstancia()->eliminarHijo(p);
}

void Planta::eliminarEspacioYDerivarVecinos(Espacio* espacio) {
  if (!espacio || std::find(hijos.begin(), hijos.end(), espacio) == hijos.end()) return;
  // Name, extent and level are taken before the deletion, for comparing the neighbours afterwards.
  // This local hides the floor's member of the same name, so the code below gets the floor's name
  // from dameNombre().
  const std::string nombre = espacio->dameNombre();
  const Caja caja = cajaDe(*espacio);
  const float base = baseDe(*espacio);
  eliminarEspacio(espacio);

  // Gathered after the deletion, so the removed space is not among the names given to
  // actualizarMuros.
  std::vector<std::string> vecinos;
  dameNombresHijos(vecinos);
  for (Espacio* e : hijosDe<Espacio>(*this))
    if (nombraVecino(*e, nombre)) e->actualizarMuros(vecinos);
  Edificio* edificio = Edificio::existente();
  if (!edificio) return;
  // The floors above and below are found by the floors' order and also by
  // the slabs and the levels: a project read from a file may name no
  // previous floor (the examples do), and the space below keeps no ceiling
  // of its own under the slab of the space above.
  const std::string abajo = plantaAnterior_;
  constexpr float kNivel = 0.01f;
  for (Planta* p : hijosDe<Planta>(*edificio)) {
    if (p == this) continue;
    const bool encima = texto(p, "PlantaAnterior") == dameNombre() || p->dameZ() > z_;
    const bool debajo = p->dameNombre() == abajo;
    for (Espacio* e : hijosDe<Espacio>(*p)) {
      // A space above that names the deleted one gets its floors again. Otherwise ceilings are
      // derived where the extents cross and the space is on the previous floor or ends at the
      // deleted base: level 0 plus height 3 against base 3 differs by 0, under kNivel.
      if (encima && nombraVecino(*e, nombre)) e->calcularSuelos(dameNombre());
      else if (cajaDe(*e).cruza(caja) && (debajo || std::fabs(baseDe(*e) + e->dameAltura() - base) < kNivel))
        e->calcularTechos(dameNombre());
    }
  }
}

void Planta::eliminarEspaciosYDerivarVecinos() {
  for (Espacio* e : hijosDe<Espacio>(*this)) eliminarEspacioYDerivarVecinos(e);
}

Planta::MedidasPlano Planta::medirPlanta() const {
  float maxX = 0, maxY = 0, minX = 20000, minY = 2000;
  for (const Point3& p : coordenadas_.damePuntos()) {
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
  }
  MedidasPlano m;
  // Ten pixels a metre: a plan 20 m deep would take 200, so the scale becomes 0.5 and the height
  // 102. Up to 10 m the scale stays 1. The 2 added pixels leave a margin of one at each side, and
  // the width has no limit of its own.
  if ((maxY - minY) * 10 > 100) {
    m.escala = 100.0f / ((maxY - minY) * 10);
    m.ancho = static_cast<int>(std::trunc((maxX - minX) * 10 * m.escala + 2));
    m.alto = 102;
  } else {
    m.escala = 1;
    m.ancho = static_cast<int>(std::trunc((maxX - minX) * 10 + 2));
    m.alto = static_cast<int>(std::trunc((maxY - minY) * 10 + 2));
  }
  m.origenX = static_cast<int>(std::trunc(10 * minX));
  m.origenY = static_cast<int>(std::trunc(10 * minY));
  return m;
}

void Planta::dibujarPlanta(plataforma::Lienzo& lienzo, const MedidasPlano& m) {
  constexpr int kCrema = 15793151, kCielo = 15780518;
  lienzo.ponLapiz(kCrema, 1, plataforma::Lienzo::Estilo::Continuo);
  lienzo.ponBrocha(kCrema);
  lienzo.poligono({{0, 0}, {m.ancho, 0}, {m.ancho, m.alto}, {0, m.alto}});
  lienzo.ponLapiz(plataforma::Lienzo::NEGRO, 1, plataforma::Lienzo::Estilo::Continuo);
  lienzo.ponBrocha(kCrema);
  std::vector<plataforma::Lienzo::Punto> puntos;
  // The picture's y grows downwards, so the plan is turned over. In a plan from y = 0 to 20 with
  // scale 0.5 and height 102, y = 0 falls on row 101 and y = 20 on row 1.
  for (const Point3& p : coordenadas_.damePuntos())
    puntos.push_back({static_cast<int>(std::trunc((10.0 * p.x - m.origenX) * m.escala + 1)),
                      static_cast<int>(std::trunc(m.alto - (10.0 * p.y - m.origenY) * m.escala - 1))});
  lienzo.poligono(puntos);
  for (ObjetoBase* hijo : hijos)
    if (auto* e = dynamic_cast<Espacio*>(hijo))
      e->dameCoordenadas()->dibujar(lienzo, kCielo, static_cast<float>(m.origenX),
                                    static_cast<float>(m.origenY), m.escala);
}
