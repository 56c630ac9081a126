#pragma once
// The open project as one object: everything the program holds of the
// project that is open, and the one way of emptying it.
//
// The project owns a set of objects (core/ObjetosProyecto.h) that the
// kinds' dameInstancia answer from while it is current: the building with
// its floors, spaces, walls and windows (Edificio), the lists of outlines
// and plan underlays (bdPoligonos, bdPlanos), of shades (bdSombras,
// bdBuildingShades) and of auxiliary lines and polylines (bdLineas,
// bdPoliLineas), the defaults (Defectos), the locality (Ciudad), the
// change flags (Cambios), the validation log (FicheroLog), the gain-split
// descriptions (bdDescripcionCondicion), its conditions and schedules (the
// condition and schedule lists of kind 3) and its library database with
// its six lists (GestorBD::delProyecto); and, reached through the project
// itself, the project description and the project's thermal bridges (made
// on first use too: the bridges take their defaults from the installation's
// "Defectos.inp" then).  It owns besides its groups of spaces and the work
// plane's record.
//
// What is not the project's stays with the process: the folders, the
// messages, the language and the edition (Directorios, Error, Idioma,
// Version), and the library's long-lived lists, which every project shares
// (the lists of kinds 0 and 2: the standard catalogue and the user library,
// the standard conditions and schedules, the standard thermal bridges).
//
// The open project raises its own notices (core/Notificaciones.h,
// OyenteProyecto): emptied (reiniciar), open (anunciarAbierto, once its file
// is read or a new project is made) and renamed (nombrar, olvidarFichero).
// The windows that show it listen to them; a project that is not the open
// one raises none.
#include <memory>
#include <string>

#include "project/GruposEspacios.h"

class Descripcion;
class ObjetosProyecto;
class PuentesTermicos;
class RegistroConservado;
class RegistroProyecto;

class Proyecto {
 public:
  // A project of its own, empty and not current.
  Proyecto();
  // Its objects go (it is current meanwhile); when it was the open project
  // the process's own project is open again.
  ~Proyecto();
  Proyecto(const Proyecto&) = delete;
  Proyecto& operator=(const Proyecto&) = delete;

  // The open project: the one made current, or the process's own project
  // (over the process's own set, ObjetosProyecto::propio) while none is.
  static Proyecto& actual();
  // Its objects become those every dameInstancia answers with.
  void hacerActual();
  bool esActual() const { return &actual() == this; }

  // Empties the project (for a new project, a closed one, the next test):
  // the work plane handed over takes its initial values, the building's
  // elements and the shades and lines leave the 3D scene,
  // every object of its set goes, its description and thermal bridges
  // among them (a later dameInstancia, descripcion or puentes makes a fresh
  // one of its kind), and its groups and the work plane's record go.  The
  // library's long-lived lists stay; the standard conditions forget which
  // ones the project used.  The open project's listeners hear first that it
  // is being emptied (the results' forms let go of its groups), then that
  // it was.
  void reiniciar();
  // Tells the open project's listeners that the project is open: its file
  // was read (also when some record could not be) or it was made anew.
  void anunciarAbierto();

  ObjetosProyecto& objetos() { return *objetos_; }

  // --- Its file and the names of its results ----------------------------------
  // The file it was read from or saved to as given ("Defecto" for a
  // project that has none yet; empty once emptied).
  const std::string& ruta() const { return ruta_; }
  void ponRuta(const std::string& ruta) { ruta_ = ruta; }
  // The project's name (the file's base name) and its results' names: the
  // object and reference buildings' ("<nombre>O", "<nombre>R") and the
  // peak-load edition's ("<nombre>P", "<nombre>M"); all empty once emptied.
  const std::string& nombre() const { return nombre_; }
  const std::string& nombreObjeto() const { return objeto_; }
  const std::string& nombreReferencia() const { return referencia_; }
  const std::string& nombreResultadoP() const { return resultadoP_; }
  const std::string& nombreResultadoM() const { return resultadoM_; }
  // The file and the names that follow from it (the listeners hear the
  // new name).
  void nombrar(const std::string& ruta);
  // The folder of its file, whole (a relative path taken from the current
  // folder) and ending in a separator; empty while it has no file.  A save
  // dialog opens there, with the file's own name (fichero()) proposed.
  std::string carpeta() const;
  // The file's name without its folder (empty while it has none).
  std::string fichero() const;
  // No file ("Defecto") and no names, as the program starts (the listeners
  // hear an empty name).
  void olvidarFichero();
  // The project description ("Defecto" until a project is read).
  Descripcion& descripcion();
  // The project's thermal bridges ("Puentes").
  PuentesTermicos& puentes();
  // The project's groups of spaces (peak-load edition): read with the
  // project, written with it, group results once the results ask for them.
  GruposEspacios& grupos() { return grupos_; }
  // The work plane's record as read (null when the project has none, or
  // when a work plane was handed over).
  RegistroConservado* espacioTrabajo() const { return espacioTrabajo_.get(); }
  void ponEspacioTrabajo(std::unique_ptr<RegistroConservado> registro);
  // The work plane the program hands over at start (the 3D view's; not
  // owned; null: none, the record is kept as read): it reads and writes the
  // WORK-SPACE record and takes its initial values whenever a project is
  // emptied.  Returns the one handed over before.
  static RegistroProyecto* instalarEspacioTrabajo(RegistroProyecto* plano);
  static RegistroProyecto* espacioTrabajoInstalado();

 private:
  // The process's own project.
  explicit Proyecto(ObjetosProyecto& objetos);
  void vaciar();

  std::unique_ptr<ObjetosProyecto> propios_;
  ObjetosProyecto* objetos_;
  GruposEspacios grupos_;
  std::unique_ptr<RegistroConservado> espacioTrabajo_;
  std::string ruta_, nombre_, objeto_, referencia_, resultadoP_, resultadoM_;
};
