#include "editors/plan2d/HerramientaSombras.h"

#include "core/Contenedor.h"
#include "editing/Sombras.h"
#include "editors/plan2d/VistaPlano.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "model/project/Defectos.h"
#include "model/shades/Sombra.h"
#include "platform/Lienzo.h"

namespace {

using L = plataforma::Lienzo;

}  // namespace

bool HerramientaSombras::pulsar(int, int, const Point3& p) {
  if (!activa_) return false;
  EditorHerramientasPlanta& e = editor_;
  enCurso_.clear();
  Sombra* s = ordenes::empezarSombra(p.x, p.y);
  if (!s) return true;
  enCurso_ = s->dameNombre();
  e.punto(e.vista().mundoAPantalla("X", p.x), e.vista().mundoAPantalla("Y", p.y), L::AZUL, 3);
  e.superficie().lienzo().ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  e.superficie().guardarRespaldo();
  return true;
}

bool HerramientaSombras::conBanda() const { return activa_ && !enCurso_.empty(); }

void HerramientaSombras::banda(int x, int y) {
  EditorHerramientasPlanta& e = editor_;
  if (ObjetoBase* s = hijoDeTipo<Sombra>(bdSombras::dameInstancia(), enCurso_)) {
    float sx = 0, sy = 0;
    s->dameAtributoReal("X", sx);
    s->dameAtributoReal("Y", sy);
    e.dibujarProvisional(x, y, L::ROJO, 1, static_cast<float>(e.vista().mundoAPantalla("X", sx)),
                         static_cast<float>(e.vista().mundoAPantalla("Y", sy)));
  }
}

bool HerramientaSombras::soltar(int, int, const Point3& q) {
  if (!activa_) return false;
  EditorHerramientasPlanta& e = editor_;
  activa_ = false;
  auto* s = hijoDeTipo<Sombra>(bdSombras::dameInstancia(), enCurso_);
  enCurso_.clear();
  if (!s) return true;
  if (!Defectos::dameInstancia()->nombresAutomaticos) {
    std::string nombre;
    // A typed name another shade holds is refused with its box.
    if (e.pedirNombre(nombre) && !nombre.empty()) s->cambiarNombre(nombre);
  }
  ordenes::terminarSombra(*s, q.x, q.y);
  e.redibujar();
  return true;
}
