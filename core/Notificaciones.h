#pragma once
// The model's change notices: an element added, changed, removed or renamed,
// by its unique code.  The model raises them where an element's outline, its
// name or what is shown of it changes; whoever follows the model listens
// instead of being refreshed by hand after each command.  The building scene
// of the 3D view (platform/Escena3D.h) always hears them first: it draws,
// redraws, relabels and removes the element's outline; the other listeners
// (the editors' floor lists among them) follow in the order they began to
// listen.
#include <string>
#include <vector>

#include "platform/Escena3D.h"

class ObjetoBase;

namespace notificaciones {

enum class Suceso { Anadido, Cambiado, Eliminado, Renombrado };

// What the 3D view shows of an element: an outline of a type code (its
// colour), its points in building axes and its labels.
struct Contorno {
  int tipo = 0;
  std::vector<plataforma::PuntoEscena> puntos;
  plataforma::EtiquetasEscena etiquetas;
};

struct Notificacion {
  Suceso suceso;
  // The unique code of the element or of one of its own outlines (a
  // window's shading devices).
  int codigo;
  // The element, still whole when it is removed (the notice comes first).
  ObjetoBase& elemento;
  // Added or changed: the outline it shows now.  A change without one is a
  // change of the element's data alone (its outline stays as it was).
  const Contorno* contorno = nullptr;
  // Renamed: the new labels of its outline, when it shows one (null: it is
  // not drawn yet).
  const plataforma::EtiquetasEscena* etiquetas = nullptr;
};

class Oyente {
 public:
  virtual ~Oyente() = default;
  virtual void notificar(const Notificacion& n) = 0;
  // The held notices have reached the scene (the outermost Retener ended).
  // A listener that only noted what it heard while notices were held
  // (reteniendo()) follows the model here, once.
  virtual void soltadas() {}
};

// A listener is heard from escuchar until dejarDeEscuchar (or until it is
// taken out while a notice is being given: it then hears no more of it).
void escuchar(Oyente& oyente);
void dejarDeEscuchar(Oyente& oyente);

// Gives the notice to the scene, then to every listener.
void notificar(const Notificacion& n);

// While one lives (they nest), the scene's notices are held and reach it
// when the outermost ends, in the order they were raised, each element's
// outline once: an outline changed again with the same labels goes into
// the notice that drew it before, so the scene builds it once with its last
// points.  The listeners hear every notice at once, and soltadas when the
// outermost ends.  For commands that
// raise many notices (reading a project, recomputing every element's
// geometry) and call the scene only through notices meanwhile: the scene
// shows what it had until the end.
class Retener {
 public:
  Retener();
  ~Retener();
  Retener(const Retener&) = delete;
  Retener& operator=(const Retener&) = delete;
};

// Whether notices are being held.
bool reteniendo();

// The notices the model raises.
void anadido(ObjetoBase& elemento, int codigo, const Contorno& contorno);
void cambiado(ObjetoBase& elemento, int codigo, const Contorno& contorno);
// The element's data changed, not its outline (a setter of what is shown of
// it: every setter of such a field raises it).
void cambiado(ObjetoBase& elemento);
void eliminado(ObjetoBase& elemento, int codigo);
void renombrado(ObjetoBase& elemento, int codigo, const plataforma::EtiquetasEscena* etiquetas);

// What the 3D view shows of an element beside its outline: the trace of an
// auxiliary line or polyline (a tube through its points with a sphere at
// each end, replacing the one it had; hidden, it is kept), loose spheres (a
// roof line's ends) and the vertex markers of a space.  The model gives them
// to the building scene here, as it gives its outlines: they reach it at
// once, held notices or not, and no other listener hears them.
void trazo(int codigo, const std::vector<plataforma::PuntoEscena>& puntos, float radioTubo, float radioEsfera,
           const plataforma::ColorEscena& color);
void quitarTrazo(int codigo);
void ocultarTrazo(int codigo);
void mostrarTrazo(int codigo);
void esferas(int codigo, const std::vector<plataforma::PuntoEscena>& centros, float radio,
             const plataforma::ColorEscena& color);
void quitarEsferas(int codigo);
void marcadores(int codigo, const std::vector<plataforma::PuntoEscena>& puntos, float radio);
void quitarMarcadores(int codigo);
// The element chosen outside the view (a space the model picks): marked, and
// shown while it stays chosen.
void seleccionado(int codigo);

// --- The open project's own notices ------------------------------------------------
// The open project (project/Proyecto.h) says when it is emptied (a new
// project, a closed one, one about to be read), when a project is open (read
// from its file, whole or not, or made anew) and when its name changes; the
// windows that show the project listen, in the order they began to, instead
// of being told one by one by the command that opened or closed it.
class OyenteProyecto {
 public:
  virtual ~OyenteProyecto() = default;
  // About to be emptied: what holds parts of the project (the results shown
  // of it) lets go of them.
  virtual void proyectoVaciando() {}
  // Emptied: nothing of the project before is shown.
  virtual void proyectoVaciado() {}
  // Open: its description, its thermal bridges, its building and its
  // schedules are whole, to be shown.
  virtual void proyectoAbierto() {}
  // Its file changed: `nombre` is the project's name now (empty: none).
  virtual void proyectoRenombrado(const std::string& nombre) {}
};

void escucharProyecto(OyenteProyecto& oyente);
void dejarDeEscucharProyecto(OyenteProyecto& oyente);

// The notices the open project raises, to every listener.
void proyectoVaciando();
void proyectoVaciado();
void proyectoAbierto();
void proyectoRenombrado(const std::string& nombre);

}  // namespace notificaciones
