#include "editors/plan2d/HerramientaVentanas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Contenedor.h"
#include "core/Formato.h"
#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "editing/Ventanas.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "editors/plan2d/VistaPlano.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/openings/Ventana.h"
#include "model/shades/Linea.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

namespace {

float distanciaPlano(float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); }

void quitarLinea(Linea* l) {
  if (l) bdLineas::dameInstancia()->quitarHijo(l);
}

Poligono* contornoDe(ObjetoBase* o) {
  std::string nombre;
  if (o) o->dameAtributoTexto("Poligono", nombre);
  return nombre.empty() ? nullptr : hijoDeTipo<Poligono>(bdPoligonos::dameInstancia(), nombre);
}

// The space of the floor, other than `fuera`, with a side within `tolerancia`
// of the point (empty: none).
std::string espacioConLadoEn(Planta* planta, const Espacio* fuera, float x, float y, float tolerancia) {
  if (!planta) return {};
  for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
    auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i));
    Poligono* c = e && e != fuera ? contornoDe(e) : nullptr;
    int lado = -1;
    float d = 0;
    if (c) c->seleccionarLado(x, y, -1, &lado, &d);
    if (lado >= 0 && d <= tolerancia) return e->dameNombre();
  }
  return {};
}

std::string entre(const std::string& nombre) { return "\"" + nombre + "\""; }

}  // namespace

bool HerramientaVentanas::pulsar(int x, int y, const Point3& p) {
  if (!activa_) return false;
  EditorHerramientasPlanta& e = editor_;
  muro_.clear();
  marca_.clear();
  fallo_.clear();
  Espacio* espacio = e.espacioActualModelo();
  if (!espacio) return true;
  e.ponPuntoPulsado(p.x, p.y);
  e.superficie().guardarRespaldo();
  e.seleccionarLadoPulsado();
  int lado = -1;
  Poligono* contorno = e.poligonoActual();
  if (contorno) contorno->dameAtributoEntero("Contorno", lado);
  if (lado < 0) {
    // Said at the release: the side it needs, the nearest one, and the
    // space whose side the press was on when it is another.
    const VistaPlano& v = e.vista();
    const float pixel = v.tamCuadricula / (10 * v.factorZoom);
    fallo_ = "Imposible situar la ventana.\nUna ventana se dibuja sobre un lado del espacio " + entre(e.espacioActual()) +
             ": pulse a menos de " + Formato::decimales(kPixelesLado, 0) +
             " píxeles de ese lado y arrastre a lo largo de él.";
    int cercano = -1;
    float d = 0;
    if (contorno) contorno->seleccionarLado(p.x, p.y, -1, &cercano, &d);
    const int n = contorno ? contorno->dameNumeroVertices() : 0;
    if (cercano >= 0)
      fallo_ += " El lado más cercano, de V" + std::to_string(cercano + 1) + " a V" + std::to_string((cercano + 1) % n + 1) +
                ", queda a " + Formato::decimales(d / pixel, 0) + " píxeles.";
    if (const std::string otro = espacioConLadoEn(dynamic_cast<Planta*>(espacio->damePadre()), espacio, p.x, p.y, kPixelesLado * pixel);
        !otro.empty())
      fallo_ += " El lado pulsado es del espacio " + entre(otro) + ": elíjalo antes en \"Espacio\".";
    return true;
  }
  xPrimerPunto_ = static_cast<float>(x);
  yPrimerPunto_ = static_cast<float>(y);
  espacio->ponAtributoEntero("Contorno", lado);
  Muro* muro = espacio->generarElemento("ParedExterior");
  if (!muro) return true;
  muro->calcularGeometria();
  muro_ = muro->dameNombre();
  Linea* l = e.lineaNombrada(bdLineas::dameInstancia()->crearHijo("Linea", Linea::TIPO));
  if (!l) return true;
  marca_ = l->dameNombre();
  l->nombrePlanta = e.plantaActual();
  l->nombreEspacio = e.espacioActual();
  l->tipoLinea = 2;
  l->inicio = {p.x, p.y, 0};
  if (std::optional<Point3> cerca = e.puntoCercano(p.x, p.y, l)) {
    l->inicio = {cerca->x, cerca->y, cerca->z};
    l->estado0 = Linea::kTomado;
  }
  l->fin = l->inicio;
  return true;
}

// Only from a press that picked a side: no band from a point it never had.
bool HerramientaVentanas::conBanda() const { return activa_ && !muro_.empty() && !editor_.espacioActual().empty(); }

void HerramientaVentanas::banda(int x, int y) {
  EditorHerramientasPlanta& e = editor_;
  e.dibujarProvisional(x, y, 0x00FFFF, 3, static_cast<float>(e.vista().aMapa(xPrimerPunto_)),
                       static_cast<float>(e.vista().aMapa(yPrimerPunto_)));
}

bool HerramientaVentanas::soltar(int, int, const Point3& q) {
  if (!activa_) return false;
  EditorHerramientasPlanta& e = editor_;
  Espacio* espacio = e.espacioActualModelo();
  if (!espacio) {
    plataforma::mostrarMensaje("Seleccione un espacio antes de situar la ventana", "Error", plataforma::Icono::Error);
    return true;
  }
  Linea* marca = e.lineaNombrada(marca_);
  marca_.clear();
  if (!fallo_.empty()) {
    // A press away from every side of the space, however short the drag.
    plataforma::mostrarMensaje(fallo_, "Error", plataforma::Icono::Error);
    fallo_.clear();
    quitarLinea(marca);
    e.redibujar();
    return true;
  }
  const Point3 p0 = e.puntoPlano(static_cast<int>(xPrimerPunto_), static_cast<int>(yPrimerPunto_));
  const float ancho = distanciaPlano(p0.x, p0.y, q.x, q.y);
  if (ancho < 0.1f) {
    quitarLinea(marca);
    return true;
  }
  auto* muro = hijoDeTipo<Muro>(espacio, muro_);
  if (muro_.empty() || !muro) {
    plataforma::mostrarMensaje("Imposible situar la ventana.\n", "Error", plataforma::Icono::Error);
    quitarLinea(marca);
    e.redibujar();
    return true;
  }
  float wx = 0, wy = 0, wz = 0;
  if (muro->dameNumeroPuntos() > 0) muro->damePunto(0, wx, wy, wz);
  const float posicion = std::min(distanciaPlano(wx, wy, p0.x, p0.y), distanciaPlano(wx, wy, q.x, q.y));
  Ventana* v = nullptr;
  if (!ordenes::mostrar(ordenes::crearVentana(*muro, posicion, ancho, ordenes::kVentanaPlano, &v)) || !v) {
    quitarLinea(marca);
    e.redibujar();
    return true;
  }
  if (marca) {
    v->ponLinea(marca->dameNombre());
    marca->fin = {q.x, q.y, 0};
    if (std::optional<Point3> cerca = e.puntoCercano(q.x, q.y, marca)) {
      marca->fin = {cerca->x, cerca->y, cerca->z};
      marca->estado1 = Linea::kTomado;
    }
    marca->enConstruccion = false;
  }
  v->calcularGeometria();
  return true;
}
