#include "core/Notificaciones.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/ObjetoBase.h"

namespace notificaciones {

namespace {

std::vector<Oyente*>& oyentes() {
  static std::vector<Oyente*> lista;
  return lista;
}

// What the scene is told of a notice, kept while notices are held.
struct ParaEscena {
  Suceso suceso;
  int codigo;
  std::optional<Contorno> contorno;
  std::optional<plataforma::EtiquetasEscena> etiquetas;
};

struct Retenidas {
  int abiertas = 0;
  std::vector<ParaEscena> lista;
  // The held notice that draws each code's outline last (added or
  // changed), while nothing else about the code came after it.
  std::unordered_map<int, std::size_t> dibujo;
};

Retenidas& retenidas() {
  static Retenidas r;
  return r;
}

void entregar(Suceso suceso, int codigo, const Contorno* contorno, const plataforma::EtiquetasEscena* etiquetas) {
  plataforma::Escena3D& escena = plataforma::escena3D();
  switch (suceso) {
    case Suceso::Anadido:
      if (contorno) escena.anadirPoligono(codigo, contorno->tipo, contorno->puntos, contorno->etiquetas);
      break;
    case Suceso::Cambiado:
      if (contorno) escena.actualizarPoligono(codigo, contorno->tipo, contorno->puntos, contorno->etiquetas);
      else escena.cambiarDatos(codigo);
      break;
    case Suceso::Eliminado:
      escena.eliminarPoligono(codigo);
      break;
    case Suceso::Renombrado:
      if (etiquetas) escena.renombrarPoligono(codigo, *etiquetas);
      break;
  }
}

void retener(Retenidas& r, const Notificacion& n) {
  if (n.suceso == Suceso::Renombrado && !n.etiquetas) return;
  const bool dibuja = (n.suceso == Suceso::Anadido || n.suceso == Suceso::Cambiado) && n.contorno;
  if (dibuja && n.suceso == Suceso::Cambiado) {
    auto it = r.dibujo.find(n.codigo);
    if (it != r.dibujo.end()) {
      std::optional<Contorno>& antes = r.lista[it->second].contorno;
      if (antes->etiquetas == n.contorno->etiquetas) {
        antes->tipo = n.contorno->tipo;
        antes->puntos = n.contorno->puntos;
        return;
      }
    }
  }
  ParaEscena p{n.suceso, n.codigo, {}, {}};
  if (n.contorno) p.contorno = *n.contorno;
  if (n.etiquetas) p.etiquetas = *n.etiquetas;
  r.lista.push_back(std::move(p));
  if (dibuja) r.dibujo[n.codigo] = r.lista.size() - 1;
  else r.dibujo.erase(n.codigo);
}

// The building scene as a listener.
void alaEscena(const Notificacion& n) {
  Retenidas& r = retenidas();
  if (r.abiertas > 0) {
    retener(r, n);
    return;
  }
  entregar(n.suceso, n.codigo, n.contorno, n.etiquetas);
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

Retener::Retener() { ++retenidas().abiertas; }

bool reteniendo() { return retenidas().abiertas > 0; }

Retener::~Retener() {
  Retenidas& r = retenidas();
  if (--r.abiertas > 0) return;
  std::vector<ParaEscena> lista = std::move(r.lista);
  r.lista.clear();
  r.dibujo.clear();
  for (const ParaEscena& n : lista)
    entregar(n.suceso, n.codigo, n.contorno ? &*n.contorno : nullptr, n.etiquetas ? &*n.etiquetas : nullptr);
  const std::vector<Oyente*> ahora = oyentes();
  for (Oyente* o : ahora)
    if (std::find(oyentes().begin(), oyentes().end(), o) != oyentes().end()) o->soltadas();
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

void trazo(int codigo, const std::vector<plataforma::PuntoEscena>& puntos, float radioTubo, float radioEsfera,
           const plataforma::ColorEscena& color) {
  plataforma::escena3D().anadirTrazo(codigo, puntos, radioTubo, radioEsfera, color);
}

void quitarTrazo(int codigo) { plataforma::escena3D().eliminarTrazo(codigo); }

void ocultarTrazo(int codigo) { plataforma::escena3D().ocultarTrazo(codigo); }

void mostrarTrazo(int codigo) { plataforma::escena3D().mostrarTrazo(codigo); }

void esferas(int codigo, const std::vector<plataforma::PuntoEscena>& centros, float radio,
             const plataforma::ColorEscena& color) {
  plataforma::escena3D().anadirEsferas(codigo, centros, radio, color);
}

void quitarEsferas(int codigo) { plataforma::escena3D().eliminarEsferas(codigo); }

void marcadores(int codigo, const std::vector<plataforma::PuntoEscena>& puntos, float radio) {
  plataforma::escena3D().anadirMarcadores(codigo, puntos, radio);
}

void quitarMarcadores(int codigo) { plataforma::escena3D().eliminarMarcadores(codigo); }

void seleccionado(int codigo) { plataforma::escena3D().seleccionarPoligono(codigo); }

namespace {

std::vector<OyenteProyecto*>& oyentesProyecto() {
  static std::vector<OyenteProyecto*> lista;
  return lista;
}

// Each listener of the moment that still listens when its turn comes.
template <class Aviso>
void avisarProyecto(Aviso aviso) {
  const std::vector<OyenteProyecto*> ahora = oyentesProyecto();
  for (OyenteProyecto* o : ahora)
    if (std::find(oyentesProyecto().begin(), oyentesProyecto().end(), o) != oyentesProyecto().end()) aviso(*o);
}

}  // namespace

void escucharProyecto(OyenteProyecto& oyente) {
  auto& lista = oyentesProyecto();
  if (std::find(lista.begin(), lista.end(), &oyente) == lista.end()) lista.push_back(&oyente);
}

void dejarDeEscucharProyecto(OyenteProyecto& oyente) { std::erase(oyentesProyecto(), &oyente); }

void proyectoVaciando() {
  avisarProyecto([](OyenteProyecto& o) { o.proyectoVaciando(); });
}

void proyectoVaciado() {
  avisarProyecto([](OyenteProyecto& o) { o.proyectoVaciado(); });
}

void proyectoAbierto() {
  avisarProyecto([](OyenteProyecto& o) { o.proyectoAbierto(); });
}

void proyectoRenombrado(const std::string& nombre) {
  avisarProyecto([&nombre](OyenteProyecto& o) { o.proyectoRenombrado(nombre); });
}

}  // namespace notificaciones
