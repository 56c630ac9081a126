// The plan editor's tool buttons, its mouse gestures and its context menu.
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

using L = plataforma::Lienzo;
using H = Herramienta;
constexpr int kVerde = 0x008000;

// The tools of group 1, which exclude each other.
bool deGrupoUno(H h) {
  return h == H::Linea || h == H::Rectangulo || h == H::PoliLinea || h == H::Desplaza || h == H::Borra;
}

// The squared plan distance, in single precision as the picks compare it.
float distancia2(float x, float y, float px, float py) { return (x - px) * (x - px) + (y - py) * (y - py); }

}  // namespace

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
                H::Sombra, H::Ventana});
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
  xInicio_ = x;
  yInicio_ = y;
  verticeSeleccionado_ = 0;
  pulsadoEnImagen_ = true;
  const Point3 p = puntoPlano(x, y);
  if (pulsado(H::Desplaza)) {
    superficie_.guardarRespaldo();
    leerRejillaEnCoordenadas();
    elegirVerticeDesplazar(p);
  } else if (pulsado(H::Rectangulo)) {
    leerRejillaEnCoordenadas();
    superficie_.guardarRespaldo();
    nVertices_ = 4;
  } else if (pulsado(H::PoliLinea)) {
    if (plantaActual_.empty()) return;
    superficie_.guardarRespaldo();
    leerRejillaEnCoordenadas();
    ++nVertices_;
    verticeSeleccionado_ = nVertices_;
    poliLinea(x, y, true, true);
  } else if (pulsado(H::Borra)) {
    borrarVerticeCercano(p);
  } else if (pulsado(H::Linea) || pulsado(H::LineaCubierta)) {
    pulsarLinea(p, pulsado(H::Linea) ? 0 : 1);
  } else if (pulsado(H::Sombra)) {
    pulsarSombra(p, x, y);
  } else if (pulsado(H::Ventana)) {
    pulsarVentana(p, x, y);
  } else if (calibrandoPlano_ || pulsado(H::Regla)) {
    superficie_.guardarRespaldo();
    xPrimerPunto_ = static_cast<float>(x);
    yPrimerPunto_ = static_cast<float>(y);
  } else {
    // No tool: the space under the press becomes current.
    xPulsado = p.x;
    yPulsado = p.y;
    std::string nombre;
    if (buscarEspacioEn(p.x, p.y, nombre)) elegirEspacio(nombre);
  }
}

void EditorPlanta::mover(bool izquierdo, int x, int y) {
  textoX = Formato::decimales(vista_.pantallaAMundo("X", static_cast<float>(x)), 3);
  textoY = Formato::decimales(vista_.pantallaAMundo("Y", static_cast<float>(y)), 3);
  if (!izquierdo || !pulsadoEnImagen_) return;
  if (pulsado(H::Rectangulo)) {
    superficie_.restaurarRespaldo();
    L& l = superficie_.lienzo();
    l.ponBrocha(L::ROJO);
    l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
    const int x0 = std::min(vista_.aMapa(static_cast<float>(xInicio_)), vista_.aMapa(static_cast<float>(x)));
    const int x1 = std::max(vista_.aMapa(static_cast<float>(xInicio_)), vista_.aMapa(static_cast<float>(x)));
    const int y0 = std::min(vista_.aMapa(static_cast<float>(yInicio_)), vista_.aMapa(static_cast<float>(y)));
    const int y1 = std::max(vista_.aMapa(static_cast<float>(yInicio_)), vista_.aMapa(static_cast<float>(y)));
    l.moverA(x0, y0);
    l.lineaA(x1, y0);
    l.lineaA(x1, y1);
    l.lineaA(x0, y1);
    l.lineaA(x0, y0);
    superficie_.cambiado();
  } else if (pulsado(H::Desplaza)) {
    desplaza(x, y);
  } else {
    const bool linea = (pulsado(H::Linea) || pulsado(H::LineaCubierta)) && !lineaEnCurso_.empty();
    const bool sombra = pulsado(H::Sombra) && !sombraEnCurso_.empty();
    const bool ventana = pulsado(H::Ventana) && !espacioActual_.empty();
    if (!linea && !sombra && !ventana && !calibrandoPlano_ && !pulsado(H::Regla)) return;
    // The rubber bands are drawn on every second move only.
    if (saltarMovimiento_) {
      saltarMovimiento_ = false;
      return;
    }
    saltarMovimiento_ = true;
    if (linea) {
      if (Linea* l = lineaNombrada(lineaEnCurso_))
        dibujarProvisional(x, y, L::ROJO, 1, static_cast<float>(vista_.mundoAPantalla("X", l->inicio.x)),
                           static_cast<float>(vista_.mundoAPantalla("Y", l->inicio.y)));
    } else if (sombra) {
      if (ObjetoBase* s = hijoDeTipo<Sombra>(bdSombras::dameInstancia(), sombraEnCurso_)) {
        float sx = 0, sy = 0;
        s->dameAtributoReal("X", sx);
        s->dameAtributoReal("Y", sy);
        dibujarProvisional(x, y, L::ROJO, 1, static_cast<float>(vista_.mundoAPantalla("X", sx)),
                           static_cast<float>(vista_.mundoAPantalla("Y", sy)));
      }
    } else if (ventana) {
      dibujarProvisional(x, y, 0x00FFFF, 3, static_cast<float>(vista_.aMapa(xPrimerPunto_)),
                         static_cast<float>(vista_.aMapa(yPrimerPunto_)));
    } else {
      dibujarLineaRoja(x, y);
    }
  }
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
  if (pulsado(H::Rectangulo)) {
    soltarRectangulo(x, y);
  } else if (pulsado(H::Desplaza)) {
    soltarDesplaza(x, y);
  } else if (pulsado(H::Linea) || pulsado(H::LineaCubierta)) {
    soltarLinea(p);
  } else if (pulsado(H::Sombra)) {
    soltarSombra(p);
  } else if (pulsado(H::Ventana)) {
    soltarVentana(p);
  } else if (calibrandoPlano_ && !pulsado(H::Regla)) {
    soltarCalibracion(x, y);
  } else if (pulsado(H::Regla)) {
    ponPulsado(H::Regla, false);
    medirDistancia(x, y, true);
  }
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

// --- Outline tools -----------------------------------------------------------------------------

void EditorPlanta::soltarRectangulo(int x, int y) {
  nVertices_ = 4;
  prepararRejillaVertices();
  const Point3 p0 = puntoPlano(xInicio_, yInicio_);
  const Point3 p = puntoPlano(x, y);
  Point3 v2(p0.x, p.y, 0), v4(p.x, p0.y, 0);
  if ((x < xInicio_ && y > yInicio_) || (x > xInicio_ && y < yInicio_)) {
    v2 = Point3(p.x, p0.y, 0);
    v4 = Point3(p0.x, p.y, 0);
  }
  ponFilaVertice(1, p0.x, p0.y);
  ponFilaVertice(2, v2.x, v2.y);
  ponFilaVertice(3, p.x, p.y);
  ponFilaVertice(4, v4.x, v4.y);
  rejilla_.ponCelda(5, 1, "");
  rejilla_.ponCelda(5, 2, "");
  actualizarPoligonoDesdeRejilla();
  comprobarPoligono();
  mostrarVertices();
  actualizarPoligonoDesdeRejilla();
  redibujar();
  ponPulsado(H::Rectangulo, false);
}

void EditorPlanta::poliLinea(int x, int y, bool anadirFila, bool marcar) {
  Point3 p = puntoPlano(x, y);
  if (std::optional<Point3> cerca = buscarPuntoCercano(p.x, p.y)) p = Point3(cerca->x, cerca->y, 0);
  const int r = rejilla_.filas();
  int fila = r - 2;
  if (rejilla_.completa(r - 2) || r - 2 <= 0) {
    if (!anadirFila) return;
    rejilla_.ponFilas(r + 1);
    for (int f : {r - 1, r}) {
      rejilla_.ponCelda(f, 1, "");
      rejilla_.ponCelda(f, 2, "");
      rejilla_.ponCelda(f, 0, "V" + std::to_string(f));
    }
    fila = r - 1;
  }
  superficie_.restaurarRespaldo();
  L& l = superficie_.lienzo();
  l.ponBrocha(L::ROJO);
  l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  if (anadirFila) {
    rejilla_.ponCelda(fila, 1, Formato::decimales(p.x, 3));
    rejilla_.ponCelda(fila, 2, Formato::decimales(p.y, 3));
  }
  if (marcar) {
    punto(vista_.aMapa(static_cast<float>(x)), vista_.aMapa(static_cast<float>(y)), kVerde, 8);
    superficie_.lienzo().ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  }
  actualizarPoligonoDesdeRejilla();
  if (nVertices_ >= 3) {
    redibujar();
    for (int f = 1; f <= rejilla_.filas() - 2; ++f)
      punto(vista_.mundoAPantalla("X", Formato::numero(rejilla_.celda(f, 1))),
            vista_.mundoAPantalla("Y", Formato::numero(rejilla_.celda(f, 2))), kVerde, 8);
  }
  superficie_.cambiado();
}

int EditorPlanta::filaMasCercana(const Point3& p, int ultima, float& mejor) const {
  // The best starts far beyond any drawing; on equal distances the later
  // row wins.  Rows that are no numbers are passed over.
  mejor = 5e7f;
  int elegida = 0;
  for (int f = 1; f <= ultima; ++f) {
    float x = 0, y = 0;
    if (!leerNumeroTecleado(rejilla_.celda(f, 1), x) || !leerNumeroTecleado(rejilla_.celda(f, 2), y)) continue;
    const float d = distancia2(x, y, p.x, p.y);
    if (d <= mejor) {
      mejor = d;
      elegida = f;
    }
  }
  return elegida;
}

void EditorPlanta::elegirVerticeDesplazar(const Point3& p) {
  const int ultima = rejilla_.ultimaCompleta();
  if (ultima == 0) return;
  float mejor = 0;
  const int elegida = filaMasCercana(p, ultima, mejor);
  if (elegida == 0) return;
  verticeSeleccionado_ = elegida;
  seleccionarCelda(elegida, 1);
}

void EditorPlanta::desplaza(int x, int y) {
  const int k = verticeSeleccionado_;
  if (k == 0) return;
  const int ultima = rejilla_.ultimaCompleta();
  if (filaActual == k) filaActual = k == 1 ? 2 : 1;
  superficie_.restaurarRespaldo();
  L& l = superficie_.lienzo();
  l.ponBrocha(L::ROJO);
  const int bx = vista_.aMapa(static_cast<float>(x)), by = vista_.aMapa(static_cast<float>(y));
  punto(bx, by, L::AZUL, 3);
  l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  const int anterior = k == 1 ? ultima : k - 1;
  const int siguiente = k == 1 ? 2 : (k == ultima ? 1 : k + 1);
  for (int f : {anterior, siguiente}) {
    l.moverA(bx, by);
    l.lineaA(vista_.mundoAPantalla("X", Formato::numero(rejilla_.celda(f, 1))),
             vista_.mundoAPantalla("Y", Formato::numero(rejilla_.celda(f, 2))));
  }
  const Point3 p = puntoPlano(x, y);
  rejilla_.ponCelda(k, 1, Formato::decimales(p.x, 3));
  rejilla_.ponCelda(k, 2, Formato::decimales(p.y, 3));
  if (k == 1) rejilla_.ponCelda(1, 0, "V1");
  actualizarPoligonoDesdeRejilla();
  superficie_.cambiado();
}

void EditorPlanta::soltarDesplaza(int x, int y) {
  desplaza(x, y);
  actualizarPoligonoDesdeRejilla();
  if (!comprobarPoligono()) {
    mostrarVertices();
    actualizarPoligonoDesdeRejilla();
  }
  redibujar();
}

void EditorPlanta::borrarVerticeCercano(const Point3& p) {
  float mejor = 0;
  const int elegida = filaMasCercana(p, rejilla_.filas() - 2, mejor);
  if (elegida > 0 && mejor <= 2.0f) borraVertice(elegida);
}

void EditorPlanta::borraVertice(int k) {
  const int r = rejilla_.filas();
  for (int f = k; f <= r - 2; ++f) {
    rejilla_.ponCelda(f, 1, rejilla_.celda(f + 1, 1));
    rejilla_.ponCelda(f, 2, rejilla_.celda(f + 1, 2));
  }
  rejilla_.ponFilas(r - 1);
  --nVertices_;
  actualizarPoligonoDesdeRejilla();
  redibujar();
}

// --- Ruler and calibration ------------------------------------------------------------------

void EditorPlanta::dibujarLineaRoja(int x, int y) {
  superficie_.restaurarRespaldo();
  L& l = superficie_.lienzo();
  l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  l.moverA(vista_.aMapa(xPrimerPunto_), vista_.aMapa(yPrimerPunto_));
  l.lineaA(vista_.aMapa(static_cast<float>(x)), vista_.aMapa(static_cast<float>(y)));
  superficie_.cambiado();
}

void EditorPlanta::medirDistancia(int x, int y, bool final) {
  if (!final) return dibujarLineaRoja(x, y);
  dibujarLineaRoja(x, y);
  const float dx = static_cast<float>(x) - xPrimerPunto_, dy = static_cast<float>(y) - yPrimerPunto_;
  const float d = std::sqrt(dx * dx + dy * dy) * vista_.tamCuadricula / (10 * vista_.factorZoom);
  plataforma::mostrarMensaje(plataforma::formatoC("La distancia entre los dos puntos vale: %.2f m.\n", d),
                             "Información", plataforma::Icono::Informacion);
  redibujar();
}

void EditorPlanta::soltarCalibracion(int x, int y) {
  calibrandoPlano_ = false;
  const float dx = static_cast<float>(x) - xPrimerPunto_, dy = static_cast<float>(y) - yPrimerPunto_;
  const float d = std::sqrt(dx * dx + dy * dy) / vista_.factorZoom;
  if (d < 10) {
    pedirPuntosCalibracion();
    return;
  }
  float g = vista_.tamCuadricula;
  if (presentacion.calibrar) presentacion.calibrar(g, d);
  vista_.tamCuadricula = g;
  textoTamCuadricula = Formato::decimales(g, 4);
  Defectos::dameInstancia()->TamCuad = g;
  redibujar();
}
