// The elements a space makes for itself: one wall per edge of its outline
// (exterior, ground-contact or interior by where the edge lies and how deep
// the space is buried), its floor and its ceiling, and the floor and roof
// slabs cut along the spaces of the floors below and above.
#include <algorithm>
#include <cmath>

#include "core/AreaEntera.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "core/Formato.h"
#include "model/project/Defectos.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/building/Planta.h"

namespace {

// Spellings of Origen that generarElemento accepts for a floor. The match is exact, so another
// casing such as "suelo" does not count.
bool palabraSuelo(const std::string& o) { return o == "Suelo" || o == "BOTTOM" || o == "SUELO"; }
bool palabraTecho(const std::string& o) { return o == "Techo" || o == "TOP" || o == "TECHO"; }

// The string starts out empty, so an attribute call that writes nothing reads as an empty value.
std::string texto(ObjetoBase* o, const char* a) {
  std::string t;
  o->dameAtributoTexto(a, t);
  return t;
}

// One row per kind of element generarElemento can find or make: how to recognise an existing one,
// how to name a new one and where its construction comes from.
struct Clase {
  const char* tipo;
  // Serves both as the type looked for among the children and as the type of the new element, so
  // an element made from a row is found again by the same row.
  std::uint8_t buscado;
  // Appended to the space's name to form the base name handed to crearElemento.
  const char* base;
  const char* origen;  // empty for walls on an edge
  // Attribute of Defectos that holds the default construction.
  const char* clave;
  // Construction written instead of the default when dameVersion() is 7.
  const char* referencia;
};

// The first row whose tipo equals the requested class decides, so each tipo must stay unique.
// "Techo" and "Pared" are handled before the table is read and need no row.
constexpr Clase kClases[] = {
    {"Suelo", 6, "_FTER", "SUELO", "ForjadosTerreno", "LAY_referencia_CTerreno"},
    {"SueloExterior", 3, "__FE", "SUELO", "ForjadosExteriores", "LAY_referencia_Cubierta"},
    {"SueloInterior", 5, "_FI", "SUELO", "PEConstruccionH", "LAY_referencia_Forjado"},
    {"TechoInterior", 5, "_FI", "TECHO", "PEConstruccionH", "LAY_referencia_Forjado"},
    {"TechoExterior", 3, "_FE", "TECHO", "CUConstruccion", "LAY_referencia_Cubierta"},
    {"TechoTerreno", 6, "_FTER", "TECHO", "ForjadosTerreno", "LAY_referencia_CTerreno"},
    {"ParedExterior", 3, "_PE", "", "PEConstruccionV", "LAY_referencia_CExterior"},
    {"ParedTrombe", 41, "_MT", "", "PEConstruccionV", "LAY_referencia_CExterior"},
    {"ContactoTerreno", 6, "_PCT", "", "TEConstruccion", "LAY_referencia_CTerreno"},
    {"ParedInterior", 5, "_Med", "", "ParticionesInterioresConstruccion", "LAY_referencia_CMedianera"},
};

// The construction of a new element from the project defaults (and the
// reference one in the window-and-frame edition).
void ponerConstruccion(ObjetoBase* e, const char* clave, const char* referencia, bool siempre) {
  std::string c;
  Defectos::dameInstancia()->dameAtributoTexto(clave, c);
  // With siempre an empty default is written too; without it an empty default leaves the element's
  // construction as it was.
  if (siempre || !c.empty()) e->ponAtributoTexto("Construcción", c);
  // Must come after the default, since it writes the same attribute and has to win.
  if (Version::dameInstancia()->dameVersion() == 7) e->ponAtributoTexto("Construcción", referencia);
}

// Linear search by name. The first match decides: if that child is not a Poligono the result is
// null and later children are not tried.
Poligono* buscarPoligono(const std::string& nombre) {
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
  return nullptr;
}

// Hole-free regions: a region with holes is cut by a vertical line through
// its first hole, until none has holes.
std::vector<RegionEntera> sinAgujeros(const AreaEntera& area) {
  // Works through a list of pending regions. Both halves of a cut go back onto it, so a region
  // with several holes is cut again until each part has a single contour. The order of the result
  // is not that of the input.
  std::vector<RegionEntera> pendientes = area.regiones(), r;
  while (!pendientes.empty()) {
    RegionEntera region = std::move(pendientes.back());
    pendientes.pop_back();
    if (region.contornos.empty()) continue;
    if (region.contornos.size() == 1) {
      r.push_back(std::move(region));
      continue;
    }
    // Bounding box of contour 0, the outer one; the contours after it are the holes.
    std::int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
    for (const PuntoEntero& p : region.contornos[0].puntos) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    std::int32_t hMin = INT32_MAX, hMax = INT32_MIN;
    for (const PuntoEntero& p : region.contornos[1].puntos) {
      hMin = std::min(hMin, p.x);
      hMax = std::max(hMax, p.x);
    }
    // Middle of the first hole in x: a hole from 2000 to 5000 is cut at 3500. Adding half the
    // width to hMin avoids the overflow that summing two large coordinates could cause.
    const std::int32_t corte = hMin + (hMax - hMin) / 2;
    AreaEntera sola;
    sola.regiones().push_back(region);
    // The two boxes share the cut line, so the halves meet without a gap, and they reach one unit
    // beyond the outline on the other sides, so nothing but the cut trims the region.
    for (auto [a, b] : {std::pair{minX - 1, corte}, std::pair{corte, maxX + 1}}) {
      AreaEntera caja = AreaEntera::deContorno({{{a, minY - 1}, {b, minY - 1}, {b, maxY + 1}, {a, maxY + 1}}});
      AreaEntera mitad;
      if (AreaEntera::booleana(sola, caja, mitad, AreaEntera::INTERSECCION) != AreaEntera::BIEN) continue;
      for (RegionEntera& q : mitad.regiones()) pendientes.push_back(std::move(q));
    }
  }
  return r;
}

}  // namespace

// --- Finding and making one element -----------------------------------------------------

Muro* Espacio::generarElemento(const std::string& clase, std::uint8_t tipoTecho) {
  // Looks for a matching child first and creates one only when there is none, so repeated calls do
  // not pile up duplicates. tipoTecho matters for "Techo" only; the table rows carry their own
  // type.
  if (clase == "Techo") {
    for (ObjetoBase* h : hijos) {
      auto* m = dynamic_cast<Muro*>(h);
      if (!m || !palabraTecho(texto(m, "Origen"))) continue;
      if (m->dameTipo() == tipoTecho) {
        // Rewrites the other accepted spellings to "TECHO", the only one dameTecho recognises.
        m->ponAtributoTexto("Origen", "TECHO");
        return m;
      }
      // A ceiling of another kind gives way, keeping its construction.
      const std::string construccion = texto(m, "Construcción");
      // The construction has to be read before this, while the old ceiling still exists. Removing
      // and creating children changes hijos, so the loop may not go on afterwards; the return
      // below ends it.
      quitarMuro(m);
      Muro* nuevo = crearElemento("_Techo" + nombre, tipoTecho);
      if (nuevo) {
        nuevo->ponAtributoTexto("Construcción", construccion);
        nuevo->ponAtributoTexto("Origen", "TECHO");
      }
      return nuevo;
    }
    Muro* nuevo = crearElemento("_Techo" + nombre, tipoTecho);
    if (nuevo) nuevo->ponAtributoTexto("Origen", "TECHO");
    return nuevo;
  }
  // A pure lookup on the current edge: nothing is created when the edge has no wall.
  if (clase == "Pared") return dameMuroDelContorno(contorno_);
  for (const Clase& c : kClases) {
    if (clase != c.tipo) continue;
    const bool enLado = *c.origen == 0;
    // Edges count from 0 in contorno_ but from 1 in Origen, so edge 0 is "ESPCO-V1". The caller
    // must set contorno_ before asking for a wall.
    const std::string origen = enLado ? "ESPCO-V" + std::to_string(contorno_ + 1) : c.origen;
    for (ObjetoBase* h : hijos) {
      auto* m = dynamic_cast<Muro*>(h);
      // The type has to match as well as the Origen, which lets one edge carry an exterior wall
      // and a ground-contact wall side by side, as muroDeFachada needs for a half-buried space.
      if (!m || m->dameTipo() != c.buscado) continue;
      const std::string o = texto(m, "Origen");
      if (enLado ? o == origen : (std::string(c.origen) == "SUELO" ? palabraSuelo(o) : palabraTecho(o))) return m;
    }
    Muro* nuevo = crearElemento(nombre + c.base, c.buscado);
    if (!nuevo) return nullptr;
    nuevo->ponAtributoTexto("Origen", origen);
    // Reached by new elements only; one that was found keeps its own construction.
    ponerConstruccion(nuevo, c.clave, c.referencia, false);
    return nuevo;
  }
  return nullptr;
}

// Returns how many elements there are to show for the call, 0 or 1. The 3 is the ceiling type and
// has an effect for "Techo" only.
int Espacio::generarElementos(const std::string& clase) { return generarElemento(clase, 3) ? 1 : 0; }

Muro* Espacio::crearElemento(const std::string& base, std::uint8_t tipo) {
  // crearHijo returns the name the child was given, and the search goes by that name, not by the
  // base passed in.
  const std::string n = crearHijo(base, tipo);
  for (ObjetoBase* h : hijos)
    if (h->esNombre(n)) {
      auto* m = dynamic_cast<Muro*>(h);
      if (m) m->ponEspacio(damePlanta(), nombre);
      return m;
    }
  return nullptr;
}

// The geometry is recalculated for a floor that already existed too, so calling this again
// refreshes it.
void Espacio::generarSuelo() {
  if (Muro* m = generarElemento("Suelo", 6)) m->calcularGeometria();
}
void Espacio::generarSueloExterior() {
  if (Muro* m = generarElemento("SueloExterior", 3)) m->calcularGeometria();
}
void Espacio::generarSueloInterior() {
  if (Muro* m = generarElemento("SueloInterior", 5)) m->calcularGeometria();
}
void Espacio::generarTechoInterior() {
  if (Muro* m = generarElemento("TechoInterior", 5)) m->calcularGeometria();
}

// Takes the first child with this exact Origen, whatever its type; calcularSuelos checks the type
// itself.
Muro* Espacio::dameSuelo() {
  for (ObjetoBase* h : hijos)
    if (auto* m = dynamic_cast<Muro*>(h); m && texto(m, "Origen") == "SUELO") return m;
  return nullptr;
}

Muro* Espacio::dameTecho() {
  for (ObjetoBase* h : hijos)
    if (auto* m = dynamic_cast<Muro*>(h); m && texto(m, "Origen") == "TECHO") return m;
  return nullptr;
}

Muro* Espacio::dameMuroContorno() { return dameMuroDelContorno(contorno_); }

// --- Walls along the outline ---------------------------------------------------------------

void Espacio::muroDeFachada(int lado) {
  // Stays set to this edge on return. A caller that still needs the previous value has to save it,
  // as actualizarMuros does.
  contorno_ = lado;
  Planta* planta = damePlanta();
  // Height of the space's base, with 0 as ground level. At 0 or more the wall is all exterior; if
  // the top is no more than 0.01 above ground it is all ground contact; in between the edge gets
  // one wall of each type.
  const float z = (planta ? planta->dameZ() : 0.0f) + z_;
  if (z >= 0.0f) {
    if (Muro* m = generarElemento("ParedExterior", 3)) m->calcularGeometria();
  } else if (z + altura_ > 0.01f) {
    Muro* exterior = generarElemento("ParedExterior", 3);
    if (exterior) {
      // With z = -3 and altura_ = 4 the exterior wall gets Altura 1.00 and Z 3.00, which puts it
      // on top of the 3.00 high ground-contact wall. Both values are set before the geometry is
      // calculated.
      exterior->ponAtributoTexto("Altura", Formato::decimales(altura_ + z, 2));
      exterior->ponAtributoTexto("Z", Formato::decimales(-z, 2));
    }
    Muro* terreno = generarElemento("ContactoTerreno", 6);
    if (terreno) {
      terreno->ponAtributoTexto("Altura", Formato::decimales(-z, 2));
      terreno->calcularGeometria();
    }
    if (exterior) exterior->calcularGeometria();
  } else {
    if (Muro* m = generarElemento("ContactoTerreno", 6)) m->calcularGeometria();
  }
}

void Espacio::crearMuros() { crearMurosConInteriores(false); }

// Without an outline for the space nothing is made. Without one for the floor both vectors stay at
// -1, so no edge counts as facade and, with interiores, every edge gets an interior wall.
void Espacio::crearMurosConInteriores(bool interiores) {
  Planta* planta = damePlanta();
  Poligono* s = buscarPoligono(poligono_);
  Poligono* f = planta ? buscarPoligono(planta->dameNombrePoligono()) : nullptr;
  if (!s || s->dameNumeroVertices() == 0) return;
  const int n = s->dameNumeroVertices();
  const int m = f ? f->dameNumeroVertices() : 0;
  // Which edge of the floor's outline each vertex lies on, forwards and
  // backwards (a vertex on a corner of the floor lies on two).
  std::vector<int> adelante(static_cast<std::size_t>(n), -1), atras(static_cast<std::size_t>(n), -1);
  for (int i = 0; i < n && f; ++i) {
    const int lado = f->buscarLado(s->dameX(i), s->dameY(i));
    if (lado < 0) continue;
    adelante[static_cast<std::size_t>(i)] = atras[static_cast<std::size_t>(i)] = lado;
    int k = -1;
    if (f->buscarVerticeIndice(s->dameX(i), s->dameY(i), k) && k >= 0) {
      // At corner k, edge k starts and edge k - 1 ends. On a four-sided floor, corner 0 gets
      // adelante 0 and atras 3.
      adelante[static_cast<std::size_t>(i)] = k;
      atras[static_cast<std::size_t>(i)] = k == 0 ? m - 1 : k - 1;
    }
  }
  for (int i = 0; i < n; ++i) {
    const int fin = i + 1 == n ? 0 : i + 1;
    // Edge i is facade when the floor edge leaving its start is the one arriving at its end. From
    // floor corner 0 to 1 both are 0, so it is; on the diagonal from 1 to 3 they are 1 and 2, so
    // it is not. Between corners this works only if both outlines run in the same direction.
    const bool fachada = adelante[static_cast<std::size_t>(i)] >= 0 && atras[static_cast<std::size_t>(fin)] >= 0 &&
                         adelante[static_cast<std::size_t>(i)] == atras[static_cast<std::size_t>(fin)];
    if (fachada) {
      muroDeFachada(i);
    } else if (interiores) {
      // Set first, because generarElemento derives the wall's Origen from it.
      contorno_ = i;
      if (Muro* w = generarElemento("ParedInterior", 5)) w->calcularGeometria();
    }
  }
}

// Puts contorno_ back afterwards, unlike muroDeFachada, and leaves calculating the geometry to the
// caller.
Muro* Espacio::generarEnLado(int lado, const std::string& clase, std::uint8_t tipo) {
  const int contorno = contorno_;
  contorno_ = lado;
  Muro* w = generarElemento(clase, tipo);
  contorno_ = contorno;
  return w;
}

// Pairs each interior wall with the neighbour on its other side; a wall that finds none is
// replaced by a facade wall on the same edge.
void Espacio::actualizarMuros(const std::vector<std::string>& vecinos) {
  // A copy, because removing and creating walls changes hijos during the loop.
  const std::vector<ObjetoBase*> muros = hijos;
  Planta* planta = damePlanta();
  for (ObjetoBase* h : muros) {
    auto* w = dynamic_cast<Muro*>(h);
    if (!w || w->dameTipo() != 5 || std::find(hijos.begin(), hijos.end(), h) == hijos.end()) continue;
    int colorInclinacion = 0;
    w->dameColorAtributo("Inclinación", colorInclinacion);
    const std::string origen = texto(w, "Origen");
    // Only walls that simply follow an edge of the outline are paired. An inclination of its own,
    // a polygon of its own, or being a floor or ceiling rules a wall out.
    if (colorInclinacion != ESTADO_DEFECTO || texto(w, "Poligono") != "Ninguno" || origen == "TECHO" ||
        origen == "SUELO" || w->estaEnCotaPlanta())
      continue;
    if (w->dameNumeroPuntos() < 3) return;
    float x0, y0, z0, x1, y1, z1;
    w->damePunto(0, x0, y0, z0);
    w->damePunto(1, x1, y1, z1);
    // The midpoint of the wall's first two points is tested against the neighbour's outline, so
    // the two edges may differ in length: a wall from (0,0) to (4,0) is tested at (2,0).
    const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    bool emparejado = false;
    for (const std::string& n : vecinos) {
      auto* s = planta ? dynamic_cast<Espacio*>(planta->buscarPorNombre(n)) : nullptr;
      if (!s || s == this || s->damePadre() != planta) continue;
      Poligono* p = buscarPoligono(s->dameNombrePoligono());
      const int k = p ? p->buscarLado(mx, my) : -1;
      if (k < 0) continue;
      // A shared partition is kept once: this space's wall stays and the neighbour's interior wall
      // on that edge goes.
      if (Muro* copia = s->dameMuroDelContorno(k); copia && copia->dameTipo() == 5) s->quitarMuro(copia);
      int multiplicado = 0;
      s->dameAtributoEntero("Multiplicado", multiplicado);
      // Next to a multiplied space the wall becomes adiabatic and names its own space as Vecino;
      // otherwise it names the neighbour.
      if (multiplicado != 0) {
        w->ponAtributoTexto("TipoParamento", "ADIABATICO");
        w->ponAtributoTexto("Vecino", nombre);
      } else {
        w->ponAtributoTexto("Vecino", s->dameNombre());
        w->ponAtributoTexto("TipoParamento", "ESTANDAR");
      }
      // The search goes on after a match, so with several matching neighbours the last one sets
      // Vecino and TipoParamento.
      emparejado = true;
    }
    // An adiabatic wall counts as paired even when no neighbour was found, so it is not turned
    // into facade.
    if (texto(w, "TipoParamento") == "ADIABATICO") emparejado = true;
    if (emparejado) continue;
    const std::optional<int> lado = Muro::numeroVertice(origen);
    if (origen.rfind("ESPCO-V", 0) != 0 || !lado) continue;
    quitarMuro(w);
    const int antes = contorno_;
    // Origen counts edges from 1, so "ESPCO-V3" rebuilds edge 2. The number was taken before the
    // wall was removed.
    muroDeFachada(*lado - 1);
    contorno_ = antes;
  }
}

// --- Floor and roof slabs -------------------------------------------------------------------

bool Espacio::probarPieza(Muro* pieza, double tolerancia, const char* palabra) {
  // True means the slab stays a separate piece and the caller must finish it. False means it was
  // removed, or turned into the slab of the whole space with its geometry already calculated; the
  // caller must not touch it again.
  Poligono* propio = buscarPoligono(texto(pieza, "Poligono"));
  float a = 0, s = 0;
  if (propio) propio->dameAreaPoligono(a);
  // The space's polygon is looked up once and kept. If there is none, s stays 0, the ratio test
  // gives 1 and the slab remains a separate piece.
  if (enlacePoligono_ || (enlacePoligono_ = buscarPoligono(poligono_))) enlacePoligono_->dameAreaPoligono(s);
  // Drops slivers and also protects the division below. A piece without a polygon has a = 0 and
  // goes the same way.
  if (a < 0.1f) {
    quitarMuro(pieza);
    return false;
  }
  // For a space of 50 and a slab of 49.995 the difference is just over 0.0001: within the 0.0002
  // used for interior floors, outside the 0.0001 used for exterior slabs.
  if (std::fabs(s / a - 1) < tolerancia) {
    // The slab covers the whole space: it follows the space's outline.
    if (propio) bdPoligonos::dameInstancia()->eliminarHijo(propio);
    // "Ninguno" stands for no polygon of its own, the value actualizarMuros tests for; the old
    // name would point to the polygon just deleted.
    pieza->ponAtributoTexto("Poligono", "Ninguno");
    for (const char* v : {"X", "Y", "Z", "Inclinación", "Azimuth"}) pieza->ponAtributoTexto(v, "0");
    for (const char* c : {"colorX", "colorY", "colorZ", "colorInclinación", "colorAzimuth", "colorPolígono"})
      pieza->ponColorAtributo(c, ESTADO_DEFECTO);
    pieza->ponAtributoTexto("Origen", palabra);
    pieza->liberarLlaves();
    pieza->calcularGeometria();
    return false;
  }
  return true;
}

// Builds a slab from one contour at height z. Integer coordinates are thousandths, so 1500 becomes
// 1.5. invertir takes the points from last to first, which turns the face over.
Muro* Espacio::crearPieza(const char* base, std::uint8_t tipo, const ContornoEntero& contorno, float z,
                          bool invertir, bool orden) {
  Muro* pieza = crearElemento(nombre + base, tipo);
  if (!pieza) return nullptr;
  Coordenadas puntos;
  const int n = static_cast<int>(contorno.puntos.size());
  // The element already exists at this point, so it has to be removed before giving up. Callers
  // skip the region on null.
  if (n > Muro::kMaximoVertices) {
    quitarMuro(pieza);
    return nullptr;
  }
  puntos.redimensionar(n);
  for (int i = 0; i < n; ++i) {
    const PuntoEntero& p = contorno.puntos[static_cast<std::size_t>(invertir ? n - 1 - i : i)];
    puntos.ponPunto(i, static_cast<float>(p.x * 0.001), static_cast<float>(p.y * 0.001), z);
  }
  pieza->ponPuntosSinDerivar(puntos);
  if (orden) {
    pieza->calcularPoligonoPropioOrden();
    pieza->calcularDimensionesEspacio();
  } else {
    pieza->calcularPoligonoPropio();
    pieza->calcularDimensiones();
  }
  return pieza;
}

// Removes the slabs of one level: those whose Origen is palabra, and those without an Origen that
// enNivel places there, except type 2. The second test catches partial floor slabs, to which
// calcularSuelos writes no Origen.
void Espacio::quitarPiezas(const char* palabra, bool (Muro::*enNivel)()) {
  const std::vector<ObjetoBase*> copia = hijos;
  for (ObjetoBase* h : copia) {
    auto* m = dynamic_cast<Muro*>(h);
    if (!m) continue;
    const std::string o = texto(m, "Origen");
    if (o == palabra || (m->dameTipo() != 2 && (m->*enNivel)() && (o == "Ninguno" || o.empty())))
      quitarMuro(m);
  }
}

void Espacio::calcularSuelos(const std::string& plantaAbajo) {
  Edificio* edificio = Edificio::existente();
  ObjetoBase* o = edificio ? edificio->buscarPorNombre(plantaAbajo) : nullptr;
  auto* abajo = dynamic_cast<Planta*>(o);
  Planta* planta = damePlanta();
  // With no other floor below, a single slab covers the whole space: ground contact if the floor
  // lies at 0 or lower, exterior otherwise.
  if (!abajo || abajo == planta) {
    const bool terreno = (planta ? planta->dameZ() : 0.0f) <= 0.0f;
    const std::uint8_t tipo = terreno ? 6 : 3;
    if (Muro* suelo = dameSuelo()) {
      // A floor of the right type is left exactly as it is; one of another type is replaced.
      if (suelo->dameTipo() == tipo) return;
      quitarMuro(suelo);
    }
    if (Muro* m = generarElemento(terreno ? "Suelo" : "SueloExterior", tipo)) m->calcularGeometria();
    return;
  }
  // The slabs made before give way to the new ones.
  quitarPiezas("SUELO", &Muro::estaEnCotaPlanta);
  coordenadas_.construirAreaEntera();
  const AreaEntera& propia = coordenadas_.dameAreaEntera();
  // Starts as the whole outline and loses the area of each space below. A 10 x 10 space above a 6
  // x 10 one ends up with an interior slab of 60 and an exterior slab of 40.
  AreaEntera resto = propia;
  // The first point gives the height of all the slabs.
  const float z = coordenadas_.dameNumeroPuntos() > 0 ? coordenadas_.dameZ(0) : 0.0f;
  for (int i = 0; i < abajo->dameNumeroHijos(); ++i) {
    auto* b = dynamic_cast<Espacio*>(abajo->dameHijo(i));
    if (!b) continue;
    b->coordenadas_.construirAreaEntera();
    AreaEntera comun, diferencia;
    if (AreaEntera::booleana(propia, b->coordenadas_.dameAreaEntera(), comun, AreaEntera::INTERSECCION) !=
        AreaEntera::BIEN)
      comun.vaciar();
    if (AreaEntera::booleana(resto, b->coordenadas_.dameAreaEntera(), diferencia, AreaEntera::DIFERENCIA) ==
        AreaEntera::BIEN)
      resto = diferencia;
    int multiplicado = 0;
    b->dameAtributoEntero("Multiplicado", multiplicado);
    for (const RegionEntera& r : sinAgujeros(comun)) {
      Muro* pieza = crearPieza("_FI", 5, r.contornos[0], z, false, true);
      if (!pieza) continue;
      std::string c;
      Defectos::dameInstancia()->dameAtributoTexto("PEConstruccionH", c);
      pieza->ponAtributoTexto("Construcción", c);
      if (Version::dameInstancia()->dameVersion() == 7) pieza->ponAtributoTexto("Construcción", "LAY_referencia_Forjado");
      // Above a multiplied space the slab is adiabatic and gets no Vecino.
      if (multiplicado > 0) pieza->ponAtributoTexto("TipoParamento", "ADIABATICO");
      else pieza->ponAtributoTexto("Vecino", b->dameNombre());
      if (probarPieza(pieza, 0.0002, "SUELO")) {
        // Only for partial slabs: probarPieza has already reset the inclination of a slab that
        // covers the whole space.
        pieza->ponAtributoTexto("Inclinación", "180");
        pieza->calcularGeometria();
      }
    }
  }
  // What is left has no space beneath it. The points are reversed here, while the interior slabs
  // above keep their order and are given an inclination of 180.
  for (const RegionEntera& r : sinAgujeros(resto)) {
    Muro* pieza = crearPieza("_FE", 3, r.contornos[0], z, true, false);
    if (!pieza) continue;
    ponerConstruccion(pieza, "ForjadosExteriores", "LAY_referencia_Cubierta", true);
    if (probarPieza(pieza, 0.0001, "SUELO")) pieza->calcularGeometria();
  }
}

// Makes only the roof left uncovered by the floor above; the slabs under its spaces come from
// calcularSuelos on those spaces. If that floor is not found, the existing roofs stay.
void Espacio::calcularTechos(const std::string& plantaArriba) {
  Edificio* edificio = Edificio::existente();
  auto* arriba = dynamic_cast<Planta*>(edificio ? edificio->buscarPorNombre(plantaArriba) : nullptr);
  if (!arriba) return;
  coordenadas_.construirAreaEntera();
  AreaEntera resto = coordenadas_.dameAreaEntera();
  for (int i = 0; i < arriba->dameNumeroHijos(); ++i) {
    auto* s = dynamic_cast<Espacio*>(arriba->dameHijo(i));
    if (!s) continue;
    s->coordenadas_.construirAreaEntera();
    AreaEntera diferencia;
    if (AreaEntera::booleana(resto, s->coordenadas_.dameAreaEntera(), diferencia, AreaEntera::DIFERENCIA) ==
        AreaEntera::BIEN)
      resto = diferencia;
  }
  const std::vector<ObjetoBase*> copia = hijos;
  for (ObjetoBase* h : copia)
    if (auto* m = dynamic_cast<Muro*>(h); m && m->dameTipo() == 3 && m->estaEnTechoEspacio()) quitarMuro(m);
  // Top of the space: the height of its first point plus altura_.
  const float z = (coordenadas_.dameNumeroPuntos() > 0 ? coordenadas_.dameZ(0) : 0.0f) + altura_;
  for (const RegionEntera& r : sinAgujeros(resto)) {
    Muro* pieza = crearPieza("_FE", 3, r.contornos[0], z, false, false);
    if (!pieza) continue;
    ponerConstruccion(pieza, "ForjadosExteriores", "LAY_referencia_Cubierta", true);
    if (probarPieza(pieza, 0.0001, "TECHO")) {
      pieza->ponAtributoTexto("Inclinación", "0");
      pieza->ponColorAtributo("colorInclinación", ESTADO_DEFECTO);
      // probarPieza writes Origen only on a slab that covers the whole space, so a partial roof
      // gets it here and dameTecho can find it.
      pieza->ponAtributoTexto("Origen", "TECHO");
      pieza->calcularGeometria();
    }
  }
}
