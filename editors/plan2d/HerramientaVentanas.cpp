#include "editors/plan2d/HerramientaVentanas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Contenedor.h"
#include "core/Poligono.h"
#include "editing/Ventanas.h"
#include "editors/plan2d/VistaPlano.h"
#include "editors/plan2d/SuperficiePlano.h"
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

}  // namespace

bool HerramientaVentanas::pulsar(int x, int y, const Point3& p) {
  if (!activa_) return false;
  EditorHerramientasPlanta& e = editor_;
  muro_.clear();
  marca_.clear();
  Espacio* espacio = e.espacioActualModelo();
  if (!espacio) return true;
  e.ponPuntoPulsado(p.x, p.y);
  e.superficie().guardarRespaldo();
  e.seleccionarLadoPulsado();
  int lado = -1;
  if (Poligono* contorno = e.poligonoActual()) contorno->dameAtributoEntero("Contorno", lado);
  if (lado < 0) return true;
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

bool HerramientaVentanas::conBanda() const { return activa_ && !editor_.espacioActual().empty(); }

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
