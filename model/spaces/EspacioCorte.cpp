// Cutting a space in two along a drawn polyline.  The walls say which
// outline edge they stand on only through the number in their "Origen"
// ("ESPCO-V<n>", 1-based), so every change of the outline rewrites those
// numbers: the walls keep, move to the new space or split where the line
// meets their edge, and the walls of the neighbours split where an end of
// the line falls inside one of their edges.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Poligono.h"
#include "core/RadioSeleccion.h"
#include "core/bdPoligonos.h"
#include "core/Formato.h"
#include "model/project/Defectos.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/building/Planta.h"
#include "model/shades/PoliLinea.h"
#include "model/openings/Ventana.h"
#include "platform/Avisos.h"

namespace {

constexpr const char* kLineaNoValida =
    "La línea definida no es válida.Debe tener sus extremos en el contorno del espacio a cortar";
constexpr const char* kEspeciales =
    "El Espacio que va a dividir contiene cerramientos especiales que no se dividirán.\n Compruebe que "
    "pertenecen al espacio adecuado";

std::string texto(ObjetoBase* o, const char* a) {
  std::string t;
  o->dameAtributoTexto(a, t);
  return t;
}

Poligono* buscarPoligono(const std::string& nombre) {
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
  return nullptr;
}

bool esSueloOTecho(const std::string& o) {
  return o == "BOTTON" || o == "BOTTOM" || o == "SUELO" || o == "TOP" || o == "TECHO";
}

// The wall kind a piece of a split wall takes, its name suffix and the kind
// the space's element maker knows it by.
std::uint8_t tipoDePieza(std::uint8_t tipo) { return tipo == 3 || tipo == 5 || tipo == 41 ? tipo : 6; }
const char* sufijoDePieza(std::uint8_t tipo) {
  switch (tipoDePieza(tipo)) {
    case 3: return "_PE";
    case 5: return "_Med";
    case 41: return "_MT";
    default: return "_PCT";
  }
}
const char* claseDePieza(std::uint8_t tipo) {
  switch (tipo) {
    case 3: return "ParedExterior";
    case 5: return "ParedInterior";
    case 41: return "ParedTrombe";
    case 6: return "ContactoTerreno";
    default: return nullptr;
  }
}

float distancia(float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); }

// Length of a wall along its base: the distance of its first two points.
float longitud(Muro* m) {
  if (m->dameNumeroPuntos() < 2) return 0;
  float x0, y0, z0, x1, y1, z1;
  m->damePunto(0, x0, y0, z0);
  m->damePunto(1, x1, y1, z1);
  return distancia(x0, y0, x1, y1);
}

float realDe(ObjetoBase* o, const char* a) {
  float v = 0;
  o->dameAtributoReal(a, v);
  return v;
}

void escribirContorno(Poligono* p, const std::vector<Espacio::PuntoPlano>& puntos) {
  p->ponAtributoEntero("nVertices", static_cast<int>(puntos.size()));
  for (std::size_t i = 0; i < puntos.size(); ++i) {
    p->ponAtributoPuntos("X", static_cast<int>(i), puntos[i].x);
    p->ponAtributoPuntos("Y", static_cast<int>(i), puntos[i].y);
  }
}

void quitarVentana(Muro* muro, ObjetoBase* ventana) {
  ventana->quitarDe3D();
  muro->eliminarHijo(ventana);
}

// The wall's windows leave it (they were copied with the wall).
void quitarVentanas(Muro* muro) {
  while (muro->dameNumeroHijos() > 0) quitarVentana(muro, muro->dameHijo(0));
}

// Every window of `de` beyond `largo` along it moves to `a`, its position
// counted from the start of `a`.
void moverVentanasMasAlla(Muro* de, Muro* a, float largo) {
  std::vector<ObjetoBase*> ventanas;
  for (int i = 0; i < de->dameNumeroHijos(); ++i)
    if (de->dameHijo(i)->dameTipo() == Ventana::TIPO) ventanas.push_back(de->dameHijo(i));
  for (ObjetoBase* v : ventanas) {
    const float x = realDe(v, "X");
    if (!(x > largo)) continue;
    const std::string n = a->crearHijo(a->dameNombre() + "_V", Ventana::TIPO);
    if (auto* copia = dynamic_cast<Ventana*>(a->buscarPorNombre(n)); copia && copia != static_cast<ObjetoBase*>(a)) {
      copia->copiarAtributosDe(v);
      copia->ponAtributoTexto("X", Formato::decimales(x - largo, 4));
      copia->calcularGeometria();
    }
    quitarVentana(de, v);
  }
}

}  // namespace

int Espacio::numeroLado(ObjetoBase* elemento) {
  const std::string o = texto(elemento, "Origen");
  if (o.rfind("ESPCO-V", 0) != 0) return -1;
  const std::optional<int> n = Muro::numeroVertice(o);
  return n ? *n : -1;
}

Muro* Espacio::crearPiezaDe(Muro* viejo, Espacio* destino, int lado) {
  const std::uint8_t tipo = tipoDePieza(viejo->dameTipo());
  Muro* nuevo = destino->crearElemento(destino->dameNombre() + sufijoDePieza(tipo), tipo);
  if (!nuevo) return nullptr;
  // The kind's copy keeps what the wall is (absorptance, neighbour); the
  // windows it copies are handed out by the caller.
  nuevo->copiarAtributosDe(viejo);
  quitarVentanas(nuevo);
  nuevo->ponEspacio(destino->damePlanta(), destino->dameNombre());
  nuevo->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(lado));
  nuevo->ponAtributoTexto("Construcción", texto(viejo, "Construcción"));
  return nuevo;
}

void Espacio::repartirMurosCorte(float x, float y) {
  Planta* planta = damePlanta();
  if (!planta) return;
  std::vector<std::string> nombres;
  planta->dameNombresHijos(nombres);
  for (const std::string& n : nombres) {
    if (n == nombre) continue;
    auto* t = dynamic_cast<Espacio*>(planta->buscarPorNombre(n));
    if (!t || t->damePadre() != planta) continue;
    Poligono* p = buscarPoligono(t->poligono_);
    if (!p) continue;
    const int k = p->buscarLado(x, y);
    if (k < 0 || p->buscarVertice(x, y)) continue;
    if (!p->insertarVertice(x, y, k)) continue;
    t->calcularGeometria();
    const std::vector<ObjetoBase*> muros = t->hijos;
    for (ObjetoBase* h : muros) {
      auto* w = dynamic_cast<Muro*>(h);
      if (!w) continue;
      const std::string o = texto(w, "Origen");
      if (o == "TECHO" || o == "SUELO") continue;
      const int lado = numeroLado(w);
      if (lado > k + 1) {
        w->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(lado + 1));
      } else if (lado == k + 1) {
        if (Muro* pieza = t->crearElemento(t->dameNombre() + "_PI", 5)) {
          pieza->ponAtributoTexto("Construcción", texto(w, "Construcción"));
          pieza->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(lado + 1));
          pieza->ponAtributoTexto("Vecino", nombre);
          pieza->calcularGeometria();
        }
      }
      w->calcularGeometria();
    }
  }
}

void Espacio::repuntarVecinos(Espacio* nuevo) {
  Planta* planta = damePlanta();
  if (!planta) return;
  for (int ih = 0; ih < planta->dameNumeroHijos(); ++ih) {
    auto* t = dynamic_cast<Espacio*>(planta->dameHijo(ih));
    if (!t || t == this || t == nuevo) continue;
    for (ObjetoBase* h : t->hijos) {
      auto* w = dynamic_cast<Muro*>(h);
      if (!w || w->dameTipo() != 5 || texto(w, "Origen").find('V') == std::string::npos ||
          texto(w, "Vecino") != nombre || w->dameNumeroPuntos() < 2)
        continue;
      float x0, y0, z0, x1, y1, z1;
      w->damePunto(0, x0, y0, z0);
      w->damePunto(1, x1, y1, z1);
      int lado = -1;
      if (nuevo->coordenadas_.contienePunto((x0 + x1) / 2, (y0 + y1) / 2, lado) == 3 && lado >= 0)
        w->ponAtributoTexto("Vecino", nuevo->dameNombre());
    }
  }
}

void Espacio::suelosYTechosTrasCorte(Espacio* nuevo, std::uint8_t tipoTecho, const std::string& construccionTecho) {
  Planta* planta = damePlanta();
  const std::string abajo = planta ? texto(planta, "PlantaAnterior") : std::string();
  calcularSuelos(abajo);
  nuevo->calcularSuelos(abajo);
  rehacerTechos({nuevo, this}, tipoTecho, construccionTecho);
}

void Espacio::rehacerTechos(const std::vector<Espacio*>& espacios, std::uint8_t tipoTecho,
                            const std::string& construccionTecho) {
  Planta* planta = damePlanta();
  Edificio* edificio = Edificio::existente();
  Planta* arriba = nullptr;
  if (edificio && planta)
    for (int ih = 0; ih < edificio->dameNumeroHijos(); ++ih)
      if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(ih)); p && p != planta && texto(p, "PlantaAnterior") == planta->dameNombre()) {
        arriba = p;
        break;
      }
  if (arriba) {
    // The floors of the spaces above are cut again against this floor.
    for (int ih = 0; ih < arriba->dameNumeroHijos(); ++ih) {
      auto* s = dynamic_cast<Espacio*>(arriba->dameHijo(ih));
      if (!s) continue;
      const std::vector<ObjetoBase*> copia = s->hijos;
      for (ObjetoBase* e : copia) {
        const std::string o = texto(e, "Origen");
        if (o == "BOTTON" || o == "BOTTOM" || o == "SUELO") s->quitarMuro(e);
      }
      s->calcularSuelos(planta->dameNombre());
    }
    for (Espacio* e : espacios) e->calcularTechos(arriba->dameNombre());
  } else {
    // On the top floor every space keeps a roof: the kind and construction
    // of the ceiling it had, else an exterior roof of the defaults.
    for (Espacio* e : espacios) {
      bool tiene = false;
      for (ObjetoBase* h : e->hijos)
        if (auto* m = dynamic_cast<Muro*>(h); m && (texto(m, "Origen") == "TECHO" || texto(m, "Origen") == "TOP" ||
                                                   m->estaEnTechoEspacio()))
          tiene = true;
      if (tiene) continue;
      Muro* techo = construccionTecho.empty() ? e->generarElemento("TechoExterior", 3)
                                              : e->generarElemento("Techo", tipoTecho);
      if (!techo) continue;
      if (!construccionTecho.empty()) techo->ponAtributoTexto("Construcción", construccionTecho);
      techo->calcularGeometria();
    }
  }
  // A floor or ceiling kept from before follows the new outline.
  for (Espacio* e : espacios)
    for (int k = 0; k < e->dameNumeroHijos(); ++k)
      if (auto* m = dynamic_cast<Muro*>(e->dameHijo(k)); m && esSueloOTecho(texto(m, "Origen")))
        m->calcularGeometria();
}

void Espacio::dividir(PoliLinea& linea) {
  const std::vector<PuntoLinea> p = linea.dameVertices();
  const int m = static_cast<int>(p.size());
  Planta* planta = damePlanta();
  Poligono* contorno = buscarPoligono(poligono_);
  if (m < 2 || !planta || !contorno || contorno->dameNumeroVertices() < 3) return;
  const float r = radioSeleccion();
  const PuntoLinea& p0 = p.front();
  const PuntoLinea& pm = p.back();
  auto rechazar = [] { plataforma::mostrarMensaje(kLineaNoValida, "Error", plataforma::Icono::Error); };

  // A freely placed end: the last point must lie on an edge.
  if (linea.estado0 < 1 || linea.estado1 < 1) {
    int k = -1;
    if (contorno->contienePunto(pm.x, pm.y, k) != 3 || k < 0) {
      rechazar();
      return;
    }
    const int n = contorno->dameNumeroVertices();
    const int k1 = k >= n - 1 ? 0 : k + 1;
    PuntoLinea a{contorno->dameX(k), contorno->dameY(k), 0}, b{contorno->dameX(k1), contorno->dameY(k1), 0}, x;
    if (linea.interseccionUltimoTramo(a, b, x) && distancia(x.x, x.y, pm.x, pm.y) < r) {
      linea.estado1 = PoliLinea::kOtro;
      linea.abierta = false;
    }
  }

  // Where the ends lie: at a vertex (f 0) or inside an edge (f 1).
  calcularGeometria();
  const int n = coordenadas_.dameNumeroPuntos();
  int indice[2] = {-1, -1};
  int dentro[2] = {0, 0};
  for (int c = 0; c < 2; ++c) {
    const PuntoLinea& q = c == 0 ? p0 : pm;
    if (!coordenadas_.buscarVertice(q.x, q.y, indice[c])) indice[c] = -1;
  }
  for (int c = 0; c < 2; ++c) {
    if (indice[c] >= 0) continue;
    const PuntoLinea& q = c == 0 ? p0 : pm;
    int lado = -1;
    if (coordenadas_.contienePunto(q.x, q.y, lado) != 3 || lado < 0) {
      rechazar();
      return;
    }
    indice[c] = lado;
    dentro[c] = 1;
  }
  const bool unLado = dentro[0] && dentro[1] && indice[0] == indice[1];
  // Lines that would leave an outline of fewer than three vertices: both
  // ends at one vertex, or a two-point line along an edge.
  if (unLado && m < 3) {
    rechazar();
    return;
  }
  if (!unLado) {
    const bool primeroAntes = indice[0] * 2 + dentro[0] < indice[1] * 2 + dentro[1];
    const int i = primeroAntes ? indice[0] : indice[1], j = primeroAntes ? indice[1] : indice[0];
    const int fS = primeroAntes ? dentro[0] : dentro[1], fE = primeroAntes ? dentro[1] : dentro[0];
    const int total = n + fS + fE, s = i + fS, e = j + fS + fE;
    if (s == e || total - e + s + m - 1 < 3 || e - s + m - 1 < 3) {
      rechazar();
      return;
    }
  }

  // The neighbours take the ends that fall inside an edge.
  if (dentro[0]) repartirMurosCorte(p0.x, p0.y);
  if (dentro[1]) repartirMurosCorte(pm.x, pm.y);

  // The new space, at the floor's space height, with its own outline.
  const std::string nombreNuevo = planta->crearHijo(planta->dameNombre() + "_E", Espacio::TIPO);
  auto* nuevo = dynamic_cast<Espacio*>(planta->buscarPorNombre(nombreNuevo));
  if (!nuevo) return;
  nuevo->ponAtributoTexto("Altura", Formato::decimales(planta->dameAlturaEspacios(), 2));
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  const std::string nombrePoligono = lista->crearHijo(nombreNuevo + "_Pol", Poligono::TIPO);
  auto* nuevoContorno = dynamic_cast<Poligono*>(lista->buscarPorNombre(nombrePoligono));
  if (!nuevoContorno) return;
  nuevo->ponAtributoTexto("Poligono", nombrePoligono);

  // The ceiling the cut space had: the roofs rebuilt on the top floor take it.
  std::uint8_t tipoTecho = 3;
  std::string construccionTecho;
  for (ObjetoBase* h : hijos)
    if (auto* w = dynamic_cast<Muro*>(h); w && (texto(w, "Origen") == "TECHO" || texto(w, "Origen") == "TOP")) {
      tipoTecho = w->dameTipo();
      construccionTecho = texto(w, "Construcción");
      break;
    }

  if (unLado) {
    cortarUnLado(linea, nuevo, nuevoContorno, indice[0], tipoTecho, construccionTecho);
  } else {
    cortarGeneral(linea, nuevo, nuevoContorno, indice, dentro, tipoTecho, construccionTecho);
  }
}

void Espacio::cortarUnLado(PoliLinea& linea, Espacio* nuevo, Poligono* nuevoContorno, int a, std::uint8_t tipoTecho,
                           const std::string& construccionTecho) {
  const std::vector<PuntoLinea> p = linea.dameVertices();
  const int m = static_cast<int>(p.size());
  Poligono* contorno = buscarPoligono(poligono_);
  float vx, vy, vz;
  coordenadas_.damePunto(a, vx, vy, vz);
  const bool haciaDelante = distancia(p.back().x, p.back().y, vx, vy) <= distancia(p.front().x, p.front().y, vx, vy);
  std::vector<PuntoPlano> puntos;
  for (int i = 0; i < m; ++i) {
    const PuntoLinea& q = p[static_cast<std::size_t>(haciaDelante ? i : m - 1 - i)];
    puntos.push_back({q.x, q.y});
  }
  escribirContorno(nuevoContorno, puntos);
  // The cut space's outline takes the points the other way round; the
  // outline refuses a point too close to a vertex, so only what went in
  // counts.
  int insertados = 0;
  for (int i = m - 1; i >= 0; --i)
    if (contorno->insertarVertice(puntos[static_cast<std::size_t>(i)].x, puntos[static_cast<std::size_t>(i)].y,
                                  a + insertados))
      ++insertados;
  calcularGeometria();
  nuevo->calcularGeometria();
  if (!hijos.empty()) {
    const std::vector<ObjetoBase*> copia = hijos;
    for (ObjetoBase* h : copia) {
      auto* w = dynamic_cast<Muro*>(h);
      if (!w || esSueloOTecho(texto(w, "Origen"))) continue;
      const int lado = numeroLado(w);
      if (lado > a + 1) {
        w->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(lado + insertados));
        w->calcularGeometria();
      }
    }
    for (int j = 1; j <= m - 1; ++j) {
      Muro* w = nuevo->crearElemento(nombre + "_Med", 5);
      if (!w) continue;
      w->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(j));
      w->ponAtributoTexto("Vecino", nombre);
      std::string c;
      Defectos::dameInstancia()->dameAtributoTexto("ParticionesInterioresConstruccion", c);
      if (!c.empty()) w->ponAtributoTexto("Construcción", c);
      w->calcularGeometria();
    }
    // The wall of the edge that held both ends keeps the piece up to the
    // line; a piece of its kind closes the cut space after the line and
    // another the pocket along the former edge.
    nuevo->contorno_ = m - 1;
    contorno_ = a + insertados;
    for (ObjetoBase* h : copia) {
      auto* w = dynamic_cast<Muro*>(h);
      if (!w || std::find(hijos.begin(), hijos.end(), h) == hijos.end() || esSueloOTecho(texto(w, "Origen")) ||
          numeroLado(w) != a + 1)
        continue;
      w->calcularGeometria();
      const char* clase = claseDePieza(w->dameTipo());
      if (!clase) continue;
      for (Espacio* e : {this, nuevo}) {
        Muro* pieza = e->generarElemento(clase, 3);
        if (!pieza || pieza == w) continue;
        pieza->ponAtributoTexto("Construcción", texto(w, "Construcción"));
        if (w->dameTipo() == 5) pieza->ponAtributoTexto("Vecino", texto(w, "Vecino"));
        pieza->calcularGeometria();
      }
    }
  }
  nuevo->calcularGeometria();
  repuntarVecinos(nuevo);
  calcularGeometria();
  nuevo->calcularGeometria();
  if (hijos.empty()) return;
  const std::vector<ObjetoBase*> copia = hijos;
  for (ObjetoBase* h : copia) {
    const std::string o = texto(h, "Origen");
    if (h->dameTipo() != 6 && (o == "SUELO" || o == "BOTTON" || o == "BOTTOM")) quitarMuro(h);
  }
  suelosYTechosTrasCorte(nuevo, tipoTecho, construccionTecho);
}

void Espacio::cortarGeneral(PoliLinea& linea, Espacio* nuevo, Poligono* nuevoContorno, const int indice[2],
                            const int dentro[2], std::uint8_t tipoTecho, const std::string& construccionTecho) {
  const std::vector<PuntoLinea> p = linea.dameVertices();
  const int m = static_cast<int>(p.size());
  Poligono* contorno = buscarPoligono(poligono_);
  // The end met first going round the outline plays S; the direction
  // in which the line was drawn does not matter.
  const bool primeroAntes = indice[0] * 2 + dentro[0] < indice[1] * 2 + dentro[1];
  const int i = primeroAntes ? indice[0] : indice[1], j = primeroAntes ? indice[1] : indice[0];
  const int fS = primeroAntes ? dentro[0] : dentro[1], fE = primeroAntes ? dentro[1] : dentro[0];
  std::vector<PuntoPlano> q;  // S, Q1 .. Q(m-2), E
  for (int k = 0; k < m; ++k) {
    const PuntoLinea& v = p[static_cast<std::size_t>(primeroAntes ? k : m - 1 - k)];
    q.push_back({v.x, v.y});
  }
  const int n = coordenadas_.dameNumeroPuntos();
  std::vector<PuntoPlano> w;
  for (int k = 0; k < n; ++k) {
    float x, y, z;
    coordenadas_.damePunto(k, x, y, z);
    w.push_back({x, y});
    if (k == i && fS) w.push_back(q.front());
    if (k == j && fE) w.push_back(q.back());
  }
  const int total = n + fS + fE, s = i + fS, e = j + fS + fE;
  std::vector<PuntoPlano> cortado(q.begin(), q.end()), otro(q.rbegin(), q.rend());
  for (int k = e + 1; k < total; ++k) cortado.push_back(w[static_cast<std::size_t>(k)]);
  for (int k = 0; k < s; ++k) cortado.push_back(w[static_cast<std::size_t>(k)]);
  for (int k = s + 1; k < e; ++k) otro.push_back(w[static_cast<std::size_t>(k)]);
  escribirContorno(contorno, cortado);
  escribirContorno(nuevoContorno, otro);
  nuevo->calcularGeometria();
  repuntarVecinos(nuevo);
  const bool teniaHijos = !hijos.empty();
  if (teniaHijos) {
    calcularGeometria();
    // The elements, each by where its edge now lies.
    const std::vector<ObjetoBase*> copia = hijos;
    for (ObjetoBase* h : copia) {
      auto* viejo = dynamic_cast<Muro*>(h);
      if (!viejo) continue;
      const std::string o = texto(viejo, "Origen");
      if (esSueloOTecho(o)) {
        quitarMuro(viejo);
        continue;
      }
      if (o == "Ninguno") plataforma::mostrarMensaje(kEspeciales, "Información", plataforma::Icono::Informacion);
      const int lado = numeroLado(viejo);
      if (lado < 0) continue;
      if (lado <= s) {
        viejo->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(total + lado - (e + 1) + m));
        viejo->calcularGeometria();
        if (lado == s && fS) {
          Muro* pieza = crearPiezaDe(viejo, nuevo, m);
          const float largo = longitud(viejo);
          if (pieza) {
            pieza->calcularGeometria();
            moverVentanasMasAlla(viejo, pieza, largo);
          }
          viejo->calcularGeometriaConVentanas();
        }
      } else if (lado >= e + 1 - fS) {
        viejo->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(lado + fS + fE - (e + 1) + m));
        viejo->calcularGeometria();
      } else {
        Muro* movido = nuevo->crearElemento(nuevo->dameNombre() + sufijoDePieza(viejo->dameTipo()),
                                            tipoDePieza(viejo->dameTipo()));
        float largo = 0;
        if (movido) {
          movido->copiarAtributosDe(viejo);
          movido->ponEspacio(damePlanta(), nuevo->dameNombre());
          movido->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(lado + fS - (s + 1) + m));
          movido->ponAtributoTexto("Construcción", texto(viejo, "Construcción"));
          movido->calcularGeometria();
          largo = longitud(movido);
          std::vector<ObjetoBase*> ventanas;
          for (int iv = 0; iv < movido->dameNumeroHijos(); ++iv) ventanas.push_back(movido->dameHijo(iv));
          for (ObjetoBase* v : ventanas) {
            if (realDe(v, "X") > largo) quitarVentana(movido, v);
            else if (auto* vv = dynamic_cast<Ventana*>(v)) vv->calcularGeometria();
          }
        }
        if (lado == e - fS && fE) {
          if (Muro* resto = crearPiezaDe(viejo, this, m)) {
            resto->calcularGeometria();
            moverVentanasMasAlla(viejo, resto, largo);
          }
        }
        quitarMuro(viejo);
      }
    }
    // Partitions along the line, towards the new space.
    std::string construccion;
    Defectos::dameInstancia()->dameAtributoTexto("ParticionesInterioresConstruccion", construccion);
    for (int k = 1; k <= m - 1; ++k) {
      Muro* w2 = crearElemento(nombre + "_Med", 5);
      if (!w2) continue;
      w2->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(k));
      w2->ponAtributoTexto("Vecino", nuevo->dameNombre());
      if (!construccion.empty()) w2->ponAtributoTexto("Construcción", construccion);
      w2->calcularGeometria();
    }
  }
  calcularGeometria();
  nuevo->calcularGeometria();
  if (teniaHijos) suelosYTechosTrasCorte(nuevo, tipoTecho, construccionTecho);
  calcularGeometria();
  nuevo->calcularGeometria();
}

// --- Joining two spaces ------------------------------------------------------------

namespace {

// The common run of an outline: its start and end and how many vertices
// are common; false when the common vertices are not one unbroken run.
struct Tramo {
  int s = -1;
  int e = -1;
  int comunes = 0;
};

bool tramoComun(const std::vector<bool>& comun, Tramo& t) {
  const int n = static_cast<int>(comun.size());
  t = {};
  for (bool c : comun) t.comunes += c ? 1 : 0;
  if (t.comunes == 0) return false;
  if (comun[0] && comun[static_cast<std::size_t>(n - 1)]) {
    int s = n - 1;
    while (s > 0 && comun[static_cast<std::size_t>(s - 1)]) --s;
    t.s = s;
    t.e = 0;
    for (int k = 0; k < s; ++k)
      if (comun[static_cast<std::size_t>(k)]) t.e = k;
    if (s == 0) return true;
    for (int k = 0; k <= t.e; ++k)
      if (!comun[static_cast<std::size_t>(k)]) return false;
    return true;
  }
  for (int k = 0; k < n; ++k)
    if (comun[static_cast<std::size_t>(k)]) {
      if (t.s < 0) t.s = k;
      t.e = k;
    }
  for (int k = t.s; k <= t.e; ++k)
    if (!comun[static_cast<std::size_t>(k)]) return false;
  return true;
}

// The new 1-based number of 0-based edge k of an outline whose common run
// is t, its kept part standing `desplazamiento` - 1 places into the merged outline; 0 for a
// shared edge.
int numeroTrasUnir(int k, int n, const Tramo& t, int desplazamiento) {
  if (t.s < t.e) {
    if (k < t.s) return k - t.e + n + desplazamiento;
    if (k >= t.e) return k - t.e + desplazamiento;
    return 0;
  }
  if (t.e <= k && k < t.s) return k - t.e + desplazamiento;
  return 0;
}

bool esSueloOTechoDe(Muro* m) {
  return esSueloOTecho(texto(m, "Origen")) || m->estaEnCotaPlanta() || m->estaEnTechoEspacio();
}

// The common runs of two outlines of a floor, and why they cannot be
// merged (the question whether to join the spaces virtually), empty when
// they can.
std::string tramosUnion(const Coordenadas& base, const Coordenadas& unido, Tramo& tB, Tramo& tJ) {
  constexpr const char* kGeneral = "No se pueden unir los espacios. ¿Desea unirlos de virtualmente?";
  const int nB = base.dameNumeroPuntos(), nJ = unido.dameNumeroPuntos();
  std::vector<bool> comunB(static_cast<std::size_t>(nB)), comunJ(static_cast<std::size_t>(nJ));
  for (int k = 0; k < nB; ++k) {
    float x, y, z;
    int i = -1;
    base.damePunto(k, x, y, z);
    comunB[static_cast<std::size_t>(k)] = unido.buscarVertice(x, y, i).has_value();
  }
  for (int k = 0; k < nJ; ++k) {
    float x, y, z;
    int i = -1;
    unido.damePunto(k, x, y, z);
    comunJ[static_cast<std::size_t>(k)] = base.buscarVertice(x, y, i).has_value();
  }
  if (!tramoComun(comunB, tB) || tB.comunes < 2 || !tramoComun(comunJ, tJ) || tJ.comunes < 2 ||
      tB.comunes != tJ.comunes)
    return kGeneral;
  if (tJ.s == tJ.e)
    return "Todos los vértices del espacio a unir son comunes. No se pueden unir los espacios. ¿Desea "
           "unirlos de virtualmente?";
  if (tB.s == tB.e)
    return "Todos los vértices del espacio Base son comunes. No se pueden unir los espacios. ¿Desea "
           "unirlos de virtualmente?";
  return {};
}

}  // namespace

void Espacio::recrearLibre(Muro* viejo) {
  Muro* nuevo = crearElemento(nombre + "_MCP", viejo->dameTipo());
  if (!nuevo) return;
  nuevo->ponPuntos(*viejo->dameCoordenadas());
  nuevo->ponAtributoTexto("Construcción", texto(viejo, "Construcción"));
  if (viejo->dameTipo() == 5) nuevo->ponAtributoTexto("Vecino", texto(viejo, "Vecino"));
  nuevo->calcularGeometria();
  for (int i = 0; i < viejo->dameNumeroHijos(); ++i) {
    ObjetoBase* v = viejo->dameHijo(i);
    if (v->dameTipo() != Ventana::TIPO) continue;
    const std::string n = nuevo->crearHijo(v->dameNombre(), Ventana::TIPO);
    if (auto* copia = dynamic_cast<Ventana*>(nuevo->buscarPorNombre(n)); copia && copia != static_cast<ObjetoBase*>(nuevo)) {
      copia->copiarAtributosDe(v);
      copia->calcularGeometria();
    }
  }
}

bool Espacio::quitarAlUnir(Espacio* dueno, Muro* w, const std::string& frente) {
  if (esSueloOTechoDe(w)) {
    dueno->quitarMuro(w);
    return true;
  }
  if (texto(w, "Origen") == "Ninguno") {
    const std::uint8_t t = w->dameTipo();
    if (t == 3 || t == 6 || t == 8 || (t == 5 && texto(w, "Vecino") != frente)) recrearLibre(w);
    dueno->quitarMuro(w);
    return true;
  }
  if (w->dameTipo() == 5 && texto(w, "Vecino") == frente) {
    dueno->quitarMuro(w);
    return true;
  }
  return false;
}

std::string Espacio::preguntaUnion(Espacio* otro) const {
  if (!otro || otro == this || otro->damePadre() != damePadre()) return {};
  Tramo tB, tJ;
  return tramosUnion(coordenadas_, otro->coordenadas_, tB, tJ);
}

Espacio::ResultadoUnion Espacio::unir(Espacio* otro) {
  Planta* planta = damePlanta();
  Poligono* contorno = buscarPoligono(poligono_);
  if (!otro || otro == this || !planta || otro->damePadre() != planta || !contorno) return ResultadoUnion::Declinado;
  Tramo tB, tJ;
  if (!tramosUnion(coordenadas_, otro->coordenadas_, tB, tJ).empty()) return ResultadoUnion::Virtual;
  const int nB = coordenadas_.dameNumeroPuntos(), nJ = otro->coordenadas_.dameNumeroPuntos();

  // The merged outline: B's own part from the end of the run round to its
  // start, then J's own part between its run's ends.
  std::vector<PuntoPlano> unido;
  for (int k = tB.e;; k = (k + 1) % nB) {
    float x, y, z;
    coordenadas_.damePunto(k, x, y, z);
    unido.push_back({x, y});
    if (k == tB.s) break;
  }
  const int p = static_cast<int>(unido.size());
  for (int k = (tJ.e + 1) % nJ; k != tJ.s; k = (k + 1) % nJ) {
    float x, y, z;
    otro->coordenadas_.damePunto(k, x, y, z);
    unido.push_back({x, y});
  }

  // The ceiling B had: its roof is rebuilt with it on the top floor.
  std::uint8_t tipoTecho = 3;
  std::string construccionTecho;
  for (Espacio* e : {this, otro})
    for (ObjetoBase* h : e->hijos)
      if (auto* w = dynamic_cast<Muro*>(h); w && construccionTecho.empty() &&
                                           (texto(w, "Origen") == "TECHO" || texto(w, "Origen") == "TOP")) {
        tipoTecho = w->dameTipo();
        construccionTecho = texto(w, "Construcción");
      }

  escribirContorno(contorno, unido);
  calcularGeometria();

  // B's elements.
  const std::vector<ObjetoBase*> deB = hijos;
  for (ObjetoBase* h : deB) {
    auto* w = dynamic_cast<Muro*>(h);
    if (!w || quitarAlUnir(this, w, otro->dameNombre())) continue;
    if (const int n = numeroLado(w); n > 0) {
      const int nuevo = numeroTrasUnir(n - 1, nB, tB, 1);
      if (nuevo == 0) {
        quitarMuro(w);
      } else {
        w->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(nuevo));
        w->calcularGeometriaConVentanas();
      }
    }
  }
  // J's elements: those on its own edges move into B with their windows.
  const std::vector<ObjetoBase*> deJ = otro->hijos;
  for (ObjetoBase* h : deJ) {
    auto* w = dynamic_cast<Muro*>(h);
    if (!w || quitarAlUnir(otro, w, nombre)) continue;
    if (const int n = numeroLado(w); n > 0) {
      const int nuevo = numeroTrasUnir(n - 1, nJ, tJ, p);
      const std::uint8_t t = w->dameTipo();
      const char* sufijo = t == 3 ? "_PE" : t == 5 ? "_PI" : t == 6 ? "_PCT" : t == 41 ? "_MT" : nullptr;
      if (nuevo != 0 && sufijo) {
        if (Muro* movido = crearElemento(nombre + sufijo, t)) {
          movido->copiarAtributosDe(w);
          movido->ponEspacio(planta, nombre);
          movido->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(nuevo));
          movido->calcularGeometriaConVentanas();
        }
      }
      otro->quitarMuro(w);
    }
  }
  // Partitions anywhere in the building that faced J now face B.
  if (Edificio* edificio = Edificio::existente())
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
      auto* pl = dynamic_cast<Planta*>(edificio->dameHijo(i));
      for (int k = 0; pl && k < pl->dameNumeroHijos(); ++k) {
        auto* e = dynamic_cast<Espacio*>(pl->dameHijo(k));
        for (int m = 0; e && m < e->dameNumeroHijos(); ++m)
          if (e->dameHijo(m)->dameTipo() == 5 && texto(e->dameHijo(m), "Vecino") == otro->dameNombre())
            e->dameHijo(m)->ponAtributoTexto("Vecino", nombre);
      }
    }
  // J leaves the view and the floor, with what it still holds and its
  // outline.
  planta->eliminarEspacio(otro);

  // B's floor.
  const std::string nombreAbajo = texto(planta, "PlantaAnterior");
  Edificio* edificio = Edificio::existente();
  auto* abajo = dynamic_cast<Planta*>(edificio && !nombreAbajo.empty() ? edificio->buscarPorNombre(nombreAbajo) : nullptr);
  if (multiplicado_ == 0) {
    if (!abajo) {
      if (Muro* m = generarElemento(planta->dameZ() > 0.0f ? "SueloExterior" : "Suelo", 3)) m->calcularGeometria();
    } else {
      int mp = 1, ma = 1;
      planta->dameAtributoEntero("Multiplicador", mp);
      abajo->dameAtributoEntero("Multiplicador", ma);
      if (mp < 2 && ma < 2) {
        calcularSuelos(abajo->dameNombre());
      } else if (Muro* m = generarElemento("SueloInterior", 3)) {
        std::string c;
        Defectos::dameInstancia()->dameAtributoTexto("PEConstruccionH", c);
        m->ponAtributoTexto("Construcción", c);
        m->ponAtributoTexto("TipoParamento", "ADIABATICO");
        m->ponAtributoTexto("Inclinación", "0");
        m->ponColorAtributo("colorInclinación", ESTADO_DEFECTO);
        m->calcularGeometria();
      }
      if (tipoEspacio_ == "No habitable") {
        quitarReferenciasVecino();
        definirContactoCon();
      }
    }
  }
  // Its ceiling, and the floors of the spaces above cut again.
  rehacerTechos({this}, tipoTecho, construccionTecho);
  return ResultadoUnion::Unidos;
}
