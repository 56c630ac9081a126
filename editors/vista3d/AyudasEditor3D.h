#pragma once
// Small look-ups the 3D editor's tools share: floors and outlines by name,
// the children of a kind (by index or by the names listed), the space under
// a plan point, the auxiliary lines and polylines by their codes, and the
// snapping of a plan point onto what is drawn already.
#include <optional>
#include <string>
#include <vector>

#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/spaces/Espacio.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"

namespace editor3d {

// Where the constructions of new elements come from, for the notices of a
// default left unset.
inline constexpr const char* kDondeConstrucciones =
    "Las construcciones y los tipos de hueco se eligen en Opciones > Construcción, entre los del proyecto y "
    "los del catálogo de la instalación (Libreria/BDCatalogo.bdc); otros se cargan en la base de datos del "
    "proyecto con BD > Cargar librería.";

inline Planta* plantaLlamada(const std::string& nombre) {
  if (nombre.empty()) return nullptr;
  return dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre(nombre));
}

inline Poligono* poligonoLlamado(const std::string& nombre) {
  if (nombre.empty()) return nullptr;
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
  return nullptr;
}

inline std::string textoDe(ObjetoBase* o, const char* atributo) {
  std::string t;
  if (o) o->dameAtributoTexto(atributo, t);
  return t;
}

// The outline polygon the object names in its "Poligono".
inline Poligono* poligonoDe(ObjetoBase* o) { return o ? poligonoLlamado(textoDe(o, "Poligono")) : nullptr; }

template <class T>
std::vector<T*> hijosDe(ObjetoBase* padre) {
  std::vector<T*> v;
  if (!padre) return v;
  for (int i = 0; i < padre->dameNumeroHijos(); ++i)
    if (auto* h = dynamic_cast<T*>(padre->dameHijo(i))) v.push_back(h);
  return v;
}

// Each child of the kind, by the names the container lists, in order.
template <class T, class F>
void porNombre(Contenedor& padre, F f) {
  std::vector<std::string> nombres;
  padre.dameNombresHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* h = dynamic_cast<T*>(padre.buscarPorNombre(n))) f(*h);
}

// The children of the kind the container lists by name that are its own
// (a name may find a child of a child), in the order of the names.
template <class T>
std::vector<T*> hijosPropios(Contenedor& padre) {
  std::vector<T*> v;
  std::vector<std::string> nombres;
  padre.dameNombresHijos(nombres);
  for (const std::string& n : nombres)
    if (auto* h = dynamic_cast<T*>(padre.buscarPorNombre(n)); h && h->damePadre() == &padre) v.push_back(h);
  return v;
}

// The child of the list with the code (null: none).
template <class T, class Lista>
T* porCodigo(Lista* lista, int codigo) {
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (auto* h = dynamic_cast<T*>(lista->dameHijo(i)); h && h->dameCodigoUnico() == codigo) return h;
  return nullptr;
}

// The space of the floor whose placed outline holds the plan point, its
// border counting (none: no such floor, or no space there).
inline std::optional<std::string> espacioEnPunto(const std::string& planta, float x, float y) {
  for (Espacio* e : hijosDe<Espacio>(plantaLlamada(planta)))
    if (e->contienePuntoColocado(x, y, true)) return textoDe(e, "Nombre");
  return std::nullopt;
}

// The floor that names this one as its previous floor, the first in the
// building's order (null: none); a floor is never above itself.
inline Planta* plantaSuperior(const std::string& nombre) {
  if (nombre.empty()) return nullptr;
  for (Planta* p : hijosDe<Planta>(Edificio::dameInstancia()))
    if (p->damePlantaAnterior() == nombre && p->dameNombre() != nombre) return p;
  return nullptr;
}

// The point onto a point near it: an end of an auxiliary line (not a
// window's anchor), else a vertex of a polyline, the last one first.
inline bool ajustarAAuxiliares(float& x, float& y) {
  for (Linea* l : hijosDe<Linea>(bdLineas::dameInstancia())) {
    if (l->tipoLinea == 2) continue;
    if (PuntoLinea* extremo = l->dameExtremoCercano(x, y)) {
      x = extremo->x;
      y = extremo->y;
      return true;
    }
  }
  bdPoliLineas* poliLineas = bdPoliLineas::dameInstancia();
  for (int i = poliLineas->dameNumeroHijos() - 1; i >= 0; --i)
    if (auto* pl = dynamic_cast<PoliLinea*>(poliLineas->dameHijo(i)))
      if (PuntoLinea* v = pl->buscarVertice(x, y)) {
        x = v->x;
        y = v->y;
        return true;
      }
  return false;
}

// The point onto a vertex of the floor near it: of its own outline, else of
// its spaces' outlines (null floor: none).
inline bool ajustarAVerticesDe(Planta* planta, float& x, float& y) {
  if (!planta) return false;
  auto tomar = [&](const std::optional<Point3>& v) {
    if (!v) return false;
    x = v->x;
    y = v->y;
    return true;
  };
  if (poligonoDe(planta) && tomar(planta->dameCoordenadas()->hayVerticeCerca(x, y))) return true;
  for (Espacio* e : hijosDe<Espacio>(planta))
    if (poligonoDe(e) && tomar(e->dameCoordenadas()->hayVerticeCerca(x, y))) return true;
  return false;
}

// The plan point onto the polygon's edge it lies on, within the selection
// radius (vertical edges keep y, flat ones x, sloped ones take the
// perpendicular foot); false when it lies on none.
bool ajustarAArista(float& x, float& y, const Poligono& poligono);
// The same on an outline placed in the building.
bool ajustarAArista(float& x, float& y, const Coordenadas& contorno);

// The plan point onto an existing point of the floor, its spaces, the
// auxiliary lines and polylines, the floor below (vertices, then edges)
// within the selection radius; the floor's own edges are left out while
// its outline is the one being drawn.  False when none is near (or no
// floor).
bool ajustarAVertice(Planta* planta, bool dibujandoPlanta, float& x, float& y);

// Points of the building (a marker's centre, a picked point) carried back
// into the frame of a floor's or a space's outline, where their outline
// vertices and an element's corners are given, and the other way: the
// floor's or space's placement (Planta::colocarEnEdificio,
// Espacio::colocarEnEdificio) and its inverse.  The level stays.
inline void colocar(const Planta& planta, float& x, float& y) { planta.colocarEnEdificio(x, y); }
inline void colocar(const Espacio& espacio, float& x, float& y) {
  std::vector<Espacio::PuntoPlano> q{{x, y}};
  espacio.colocarEnEdificio(q);
  x = q[0].x;
  y = q[0].y;
}

template <class Lugar>
Point3 enEdificio(const Lugar& lugar, const Point3& p) {
  float x = p.x, y = p.y;
  colocar(lugar, x, y);
  return {x, y, p.z};
}

template <class Lugar>
Point3 enMarcoDe(const Lugar& lugar, const Point3& p) {
  // The placement turns and moves the plane: the images of its origin and
  // of two axis points far out (so that rounding stays small) give it.
  constexpr float kLado = 1000;
  float ox = 0, oy = 0, ux = kLado, uy = 0, vx = 0, vy = kLado;
  colocar(lugar, ox, oy);
  colocar(lugar, ux, uy);
  colocar(lugar, vx, vy);
  const double ax = (double(ux) - ox) / kLado, ay = (double(uy) - oy) / kLado;
  const double bx = (double(vx) - ox) / kLado, by = (double(vy) - oy) / kLado;
  const double det = ax * by - ay * bx;
  if (det == 0) return p;
  const double dx = double(p.x) - ox, dy = double(p.y) - oy;
  return {static_cast<float>((dx * by - dy * bx) / det), static_cast<float>((ax * dy - ay * dx) / det), p.z};
}

}  // namespace editor3d
