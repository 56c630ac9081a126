#include "editors/plan2d/HerramientaLineas.h"

#include <cmath>

#include "core/Contenedor.h"
#include "editors/plan2d/VistaPlano.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "platform/Lienzo.h"

namespace {

using L = plataforma::Lienzo;
using H = Herramienta;

}  // namespace

bool* HerramientaLineas::boton(Herramienta h) {
  switch (h) {
    case H::Linea: return &linea_;
    case H::LineaCubierta: return &lineaCubierta_;
    case H::DefCubierta: return &defCubierta_;
    default: return nullptr;
  }
}

bool HerramientaLineas::pulsar(int, int, const Point3& p) {
  if (!linea_ && !lineaCubierta_) return false;
  EditorHerramientasPlanta& e = editor_;
  enCurso_.clear();
  if (e.plantaActual().empty()) return true;
  Linea* l = e.lineaNombrada(bdLineas::dameInstancia()->crearHijo("Linea", Linea::TIPO));
  if (!l) return true;
  enCurso_ = l->dameNombre();
  l->nombrePlanta = e.plantaActual();
  l->nombreEspacio.clear();
  l->tipoLinea = linea_ ? 0 : 1;
  l->inicio = {p.x, p.y, 0};
  if (std::optional<Point3> cerca = e.puntoCercano(p.x, p.y, l)) {
    l->inicio = {cerca->x, cerca->y, cerca->z};
    l->estado0 = Linea::kTomado;
  }
  l->fin = l->inicio;
  e.punto(e.vista().mundoAPantalla("X", p.x), e.vista().mundoAPantalla("Y", p.y), L::AZUL, 4);
  e.superficie().lienzo().ponLapiz(0x008000, 1, L::Estilo::Continuo);
  e.superficie().guardarRespaldo();
  return true;
}

bool HerramientaLineas::conBanda() const { return (linea_ || lineaCubierta_) && !enCurso_.empty(); }

void HerramientaLineas::banda(int x, int y) {
  EditorHerramientasPlanta& e = editor_;
  if (Linea* l = e.lineaNombrada(enCurso_))
    e.dibujarProvisional(x, y, L::ROJO, 1, static_cast<float>(e.vista().mundoAPantalla("X", l->inicio.x)),
                         static_cast<float>(e.vista().mundoAPantalla("Y", l->inicio.y)));
}

bool HerramientaLineas::soltar(int, int, const Point3& q) {
  if (!linea_ && !lineaCubierta_) return false;
  EditorHerramientasPlanta& e = editor_;
  Linea* l = e.lineaNombrada(enCurso_);
  enCurso_.clear();
  if (!l) return true;
  l->fin = {q.x, q.y, 0};
  if (std::optional<Point3> cerca = e.puntoCercano(q.x, q.y, l)) {
    l->fin = {cerca->x, cerca->y, cerca->z};
    l->estado1 = Linea::kTomado;
  }
  // A click, or a stroke shorter than a marker, is no line.
  if (std::hypot(l->fin.x - l->inicio.x, l->fin.y - l->inicio.y) < Defectos::dameInstancia()->Radio) {
    bdLineas::dameInstancia()->quitarHijo(l);
    e.redibujar();
    return true;
  }
  e.ajustarLineaAContorno(*l);
  if (l->tipoLinea == 1) {
    float z0 = l->inicio.z, z1 = l->fin.z;
    if (e.pedirCotas(z0, z1)) {
      l->inicio.z = z0;
      l->fin.z = z1;
    }
    l->enConstruccion = false;
    // Its end spheres join the roof view when the view shows its floor.
    if (e.plantaCubiertas() == e.plantaActual()) l->crearEsferas(Defectos::dameInstancia()->Radio);
  } else {
    l->enConstruccion = false;
    if (l->tipoLinea == 0) l->partirEnIntersecciones();
  }
  e.redibujar();
  return true;
}
