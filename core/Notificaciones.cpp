#include "core/Notificaciones.h"

#include <algorithm>

#include "core/ObjetoBase.h"

namespace notificaciones {

namespace {

std::vector<Oyente*>& oyentes() {
  static std::vector<Oyente*> lista;
  return lista;
}

// The building scene as a listener.
void alaEscena(const Notificacion& n) {
  plataforma::Escena3D& escena = plataforma::escena3D();
  switch (n.suceso) {
    case Suceso::Anadido:
      if (n.contorno)
        escena.anadirPoligono(n.codigo, n.contorno->tipo, n.contorno->puntos, n.contorno->etiquetas);
      break;
    case Suceso::Cambiado:
      if (n.contorno)
        escena.actualizarPoligono(n.codigo, n.contorno->tipo, n.contorno->puntos, n.contorno->etiquetas);
      else
        escena.cambiarDatos(n.codigo);
      break;
    case Suceso::Eliminado:
      escena.eliminarPoligono(n.codigo);
      break;
    case Suceso::Renombrado:
      if (n.etiquetas) escena.renombrarPoligono(n.codigo, *n.etiquetas);
      break;
  }
}

}  // namespace

void escuchar(Oyente& oyente) {
  auto& lista = oyentes();
  if (std::find(lista.begin(), lista.end(), &oyente) == lista.end()) lista.push_back(&oyente);
}

void dejarDeEscuchar(Oyente& oyente) { std::erase(oyentes(), &oyente); }

void notificar(const Notificacion& n) {
  alaEscena(n);
  // A listener may start or stop listening while it hears.
  const std::vector<Oyente*> ahora = oyentes();
  for (Oyente* o : ahora)
    if (std::find(oyentes().begin(), oyentes().end(), o) != oyentes().end()) o->notificar(n);
}

void anadido(ObjetoBase& elemento, int codigo, const Contorno& contorno) {
  notificar({Suceso::Anadido, codigo, elemento, &contorno});
}

void cambiado(ObjetoBase& elemento, int codigo, const Contorno& contorno) {
  notificar({Suceso::Cambiado, codigo, elemento, &contorno});
}

void cambiado(ObjetoBase& elemento) { notificar({Suceso::Cambiado, elemento.dameCodigoUnico(), elemento}); }

void eliminado(ObjetoBase& elemento, int codigo) { notificar({Suceso::Eliminado, codigo, elemento}); }

void renombrado(ObjetoBase& elemento, int codigo, const plataforma::EtiquetasEscena* etiquetas) {
  notificar({Suceso::Renombrado, codigo, elemento, nullptr, etiquetas});
}

}  // namespace notificaciones
