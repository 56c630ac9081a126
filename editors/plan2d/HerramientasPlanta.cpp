// The plan editor's tool buttons, the dispatch of the picture's gestures to
// the tools, its context menu and its point queries.
#include <cmath>

#include "core/Contenedor.h"
#include "core/Coordenadas.h"
#include "core/Error.h"
#include "core/Formato.h"
#include "core/Poligono.h"
#include "editors/dialogos/DialogosEditor.h"
#include "editors/plan2d/EditorPlanta.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "model/building/Planta.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/shades/Sombra.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"

namespace {

using H = Herramienta;

// The tools of group 1, which exclude each other.
bool deGrupoUno(H h) {
  return h == H::Linea || h == H::Rectangulo || h == H::PoliLinea || h == H::Desplaza || h == H::Borra;
}

// The squared plan distance, in single precision as the picks compare it.
float distancia2(float x, float y, float px, float py) { return (x - px) * (x - px) + (y - py) * (y - py); }

}  // namespace

// --- What the tools see of the editor -------------------------------------------

void EditorPlanta::apartarFilaActual(int fila) {
  if (filaActual == fila) filaActual = fila == 1 ? 2 : 1;
}

void EditorPlanta::ponTamCuadricula(float tamCuadricula) {
  vista_.tamCuadricula = tamCuadricula;
  textoTamCuadricula = Formato::decimales(tamCuadricula, 4);
  Defectos::dameInstancia()->TamCuad = tamCuadricula;
}

bool EditorPlanta::pedirCotas(float& cota1, float& cota2) {
  return presentacion.cotas && presentacion.cotas(cota1, cota2);
}

bool EditorPlanta::pedirNombre(std::string& nombre) { return presentacion.nombre && presentacion.nombre(nombre); }

// --- The tool buttons -------------------------------------------------------------

void EditorPlanta::levantar(std::initializer_list<Herramienta> hs) {
  for (Herramienta h : hs) ponPulsado(h, false);
}

void EditorPlanta::pulsarHerramienta(Herramienta h) {
  const bool abajo = !pulsado(h);
  if (deGrupoUno(h) && abajo) levantar({H::Linea, H::Rectangulo, H::PoliLinea, H::Desplaza, H::Borra});
  ponPulsado(h, abajo);
  switch (h) {
    case H::Linea:
      levantar({H::CrearEspacio, H::PoliLinea, H::LineaCubierta, H::Sombra, H::Ventana});
      if (plantaActual_.empty()) ponPulsado(h, false);
      break;
    case H::PoliLinea:
    case H::Rectangulo:
    case H::Desplaza:
    case H::Borra:
      levantar({H::LineaCubierta, H::Linea, H::Sombra, H::Ventana});
      if (plantaActual_.empty()) ponPulsado(h, false);
      break;
    case H::Sombra:
      levantar({H::Rectangulo, H::PoliLinea, H::Desplaza, H::Borra, H::Linea, H::CrearEspacio, H::LineaCubierta,
                H::Ventana});
      break;
    case H::Ventana:
      levantar({H::Rectangulo, H::PoliLinea, H::Desplaza, H::Borra, H::Linea, H::CrearEspacio, H::LineaCubierta,
                H::Sombra});
      break;
    case H::Regla:
      levantar({H::Linea, H::Rectangulo, H::PoliLinea, H::Desplaza, H::Borra, H::CrearEspacio, H::LineaCubierta,
                H::Sombra, H::Ventana, H::Ejes});
      break;
    case H::Ejes:
      levantar({H::Linea, H::Rectangulo, H::PoliLinea, H::Desplaza, H::Borra, H::CrearEspacio, H::LineaCubierta,
                H::Sombra, H::Ventana, H::Regla});
      break;
    case H::CrearEspacio:
      crearEspacio(true);
      break;
    case H::LineaCubierta:
      levantar({H::PoliLinea, H::Linea, H::CrearEspacio, H::Sombra, H::Ventana, H::DefCubierta});
      if (plantaActual_.empty()) ponPulsado(h, false);
      break;
    case H::DefCubierta:
      levantar({H::LineaCubierta});
      definirCubiertas();
      break;
  }
}

Point3 EditorPlanta::puntoPlano(int x, int y) const {
  return Point3(vista_.pantallaAMundo("X", static_cast<float>(x)), vista_.pantallaAMundo("Y", static_cast<float>(y)),
                0);
}

// --- Press, move, release ---------------------------------------------------------------

void EditorPlanta::pulsar(BotonRaton boton, bool mayusculas, int x, int y) {
  if (boton != BotonRaton::Izquierdo || mayusculas) return;
  pulsadoEnImagen_ = true;
  const Point3 p = puntoPlano(x, y);
  for (HerramientaPlanta* h : herramientas_)
    if (h->pulsar(x, y, p)) return;
  // No tool: the space under the press becomes current.
  xPulsado = p.x;
  yPulsado = p.y;
  std::string nombre;
  if (buscarEspacioEn(p.x, p.y, nombre)) elegirEspacio(nombre);
}

void EditorPlanta::mover(bool izquierdo, int x, int y) {
  textoX = Formato::decimales(vista_.pantallaAMundo("X", static_cast<float>(x)), 3);
  textoY = Formato::decimales(vista_.pantallaAMundo("Y", static_cast<float>(y)), 3);
  if (!izquierdo || !pulsadoEnImagen_) return;
  for (HerramientaPlanta* h : herramientas_)
    if (h->arrastrar(x, y)) return;
  HerramientaPlanta* conBanda = nullptr;
  for (HerramientaPlanta* h : herramientas_)
    if (h->conBanda()) {
      conBanda = h;
      break;
    }
  if (!conBanda) return;
  // The rubber bands are drawn on every second move only.
  if (saltarMovimiento_) {
    saltarMovimiento_ = false;
    return;
  }
  saltarMovimiento_ = true;
  conBanda->banda(x, y);
}

void EditorPlanta::punteroFuera() {
  textoX = "0";
  textoY = "0";
}

void EditorPlanta::soltar(BotonRaton boton, bool mayusculas, int x, int y) {
  const Point3 p = puntoPlano(x, y);
  if (boton == BotonRaton::Derecho) {
    pulsadoEnImagen_ = false;
    // While a space is drawn the right button starts the next one.
    if (pulsado(H::PoliLinea) && pulsado(H::CrearEspacio)) {
      crearEspacio(false);
      return;
    }
    levantar({H::PoliLinea, H::Linea, H::LineaCubierta, H::Rectangulo, H::Desplaza, H::Borra, H::Ventana});
    xPulsado = p.x;
    yPulsado = p.y;
    if (mostrarMenuContextual()) redibujar();
    return;
  }
  if (boton != BotonRaton::Izquierdo) return;
  if (mayusculas) {
    xPulsado = p.x;
    yPulsado = p.y;
    return;
  }
  // A release whose press was not on the picture finishes nothing.
  if (!pulsadoEnImagen_) return;
  pulsadoEnImagen_ = false;
  for (HerramientaPlanta* h : herramientas_)
    if (h->soltar(x, y, p)) return;
}

// --- Context menu -----------------------------------------------------------------------------

void EditorPlanta::estadoInicialMenus() {
  menus_.clear();
  for (const char* n : {"mnuContorno", "mnuSuelo", "mnuContactoTerreno", "mnuOtroEspacio", "mnuSueloExterior",
                        "mnuTecho", "mnuTechoExterior", "btnAcondicionado", "btnNoAcondicionado", "btnNoHabitable",
                        "mnuCondicionesOperacionales", "mnuEditarLinea"})
    menus_[n] = {};
}

void EditorPlanta::habilitarMenuPropiedades(bool habilitar) {
  menus_["mnuContorno"].habilitado = habilitar;
  menus_["mnuSuelo"].habilitado = habilitar;
  menus_["mnuCondicionesOperacionales"].habilitado = habilitar;
  menus_["mnuTechoExterior"].habilitado = true;
}

void EditorPlanta::menu(MenuContextual::Tipo tipo) {
  ultimoMenu_.tipo = tipo;
  ultimoMenu_.elementos = menus_;
  if (presentacion.mostrarMenu) presentacion.mostrarMenu(ultimoMenu_);
}

bool EditorPlanta::mostrarMenuContextual() {
  using T = MenuContextual::Tipo;
  bdSombras* sombras = bdSombras::dameInstancia();
  for (int i = 0; i < sombras->dameNumeroHijos(); ++i)
    if (auto* s = dynamic_cast<Sombra*>(sombras->dameHijo(i)); s && s->estaCerca(xPulsado, yPulsado)) {
      sombraSeleccionada_ = s->dameNombre();
      lineaSeleccionada_.clear();
      menu(T::Sombra);
      return true;
    }
  bdLineas* lineas = bdLineas::dameInstancia();
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
    if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i)); l && l->estaCerca({xPulsado, yPulsado, 0})) {
      menus_["mnuEditarLinea"].habilitado = l->tipoLinea != 0;
      lineaSeleccionada_ = l->dameNombre();
      sombraSeleccionada_.clear();
      menu(T::Linea);
      return true;
    }
  int codigo = 0;
  if (poligonoActual() && !espacioActual_.empty()) {
    int lado = -1;
    codigo = poligonoActual()->contienePunto(xPulsado, yPulsado, lado);
  } else if (poligonoActual() && !plantaActual_.empty()) {
    codigo = poligonoActual()->contienePuntoBorde(xPulsado, yPulsado, true) ? 4 : 0;
  }
  switch (codigo) {
    case 0:
      menu(T::Exterior);
      break;
    case 1:
      habilitarMenuPropiedades(false);
      menus_["btnNoAcondicionado"].visible = true;
      menus_["btnAcondicionado"].visible = true;
      for (const char* n : {"mnuTechoExterior", "mnuCondicionesOperacionales", "mnuSuelo", "mnuContactoTerreno",
                            "mnuOtroEspacio"})
        menus_[n].habilitado = true;
      menu(T::Espacio);
      break;
    case 3:
      habilitarMenuPropiedades(false);
      menus_["btnNoAcondicionado"].visible = false;
      menus_["btnAcondicionado"].visible = false;
      menus_["mnuContorno"].habilitado = true;
      menu(T::Borde);
      break;
    case 4:
      menu(T::Planta);
      break;
    default:
      // On a vertex: no menu.
      ultimoMenu_ = {};
      break;
  }
  return false;
}

// --- Point queries ---------------------------------------------------------------------------

std::optional<Point3> EditorPlanta::buscarPuntoCercano(float x, float y) const { return puntoCercano(x, y, nullptr); }

std::optional<Point3> EditorPlanta::puntoCercano(float x, float y, const Linea* fuera) const {
  Planta* p = plantaActualModelo();
  if (!p) return std::nullopt;
  const float r = Defectos::dameInstancia()->RadioSeleccion;
  const float r2 = r * r;
  if (Poligono* contorno = poligonoDe(p))
    for (int i = 0; i < contorno->dameNumeroVertices(); ++i)
      if (distancia2(contorno->dameX(i), contorno->dameY(i), x, y) <= r2)
        return Point3(contorno->dameX(i), contorno->dameY(i), 0);
  bdLineas* lineas = bdLineas::dameInstancia();
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
    if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i)); l && l != fuera)
      for (const PuntoLinea* q : {&l->inicio, &l->fin})
        if (distancia2(q->x, q->y, x, y) <= r2) return Point3(q->x, q->y, q->z);
  return std::nullopt;
}

bool EditorPlanta::buscarEspacioEn(float x, float y, std::string& nombre) const {
  Planta* p = plantaActualModelo();
  if (!p) return false;
  for (int i = 0; i < p->dameNumeroHijos(); ++i)
    if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i)))
      if (Poligono* contorno = poligonoDe(e); contorno && contorno->contienePuntoBorde(x, y, true)) {
        nombre = e->dameNombre();
        return true;
      }
  return false;
}

bool EditorPlanta::pulsadoEnContorno() const {
  return poligonoActual() && poligonoActual()->contienePuntoBorde(xPulsado, yPulsado, false);
}

bool EditorPlanta::comprobarPoligono() {
  Planta* p = plantaActualModelo();
  if (!p) return false;
  if (poligonoActual() && poligonoActual()->esValido()) {
    Error::dameInstancia()->mostrarError(18);
    return false;
  }
  std::vector<Poligono*> contornos;
  for (int i = 0; i < p->dameNumeroHijos(); ++i)
    if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i)))
      if (Poligono* c = poligonoDe(e)) contornos.push_back(c);
  for (Poligono* a : contornos) {
    if (a->dameNumeroVertices() < 3) continue;
    for (Poligono* b : contornos) {
      if (a == b) continue;
      for (int v = 0; v < a->dameNumeroVertices(); ++v)
        if (b->contienePuntoBorde(a->dameX(v), a->dameY(v), true)) {
          Error::dameInstancia()->mostrarError(19);
          return false;
        }
    }
  }
  return true;
}
