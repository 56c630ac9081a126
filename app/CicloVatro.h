#pragma once
// The project life cycle of the main window: open, save, close and new,
// over the project file's reader and writers.  The open project
// (Proyecto::actual()) holds the file's path and the results' names that
// it gives them, and tells the windows that listen to it when it is
// emptied, open or renamed.  Questions and dialogs go through the prompt
// and dialog seams; what the cycle asks of the main window goes through
// `EntornoCiclo`.
#include <memory>
#include <string>

#include "app/CicloProyecto.h"
#include "editors/Ventanas.h"
#include "project/FicheroProyecto.h"

class QWidget;

// What the life cycle asks of the main window.
class EntornoCiclo {
 public:
  virtual ~EntornoCiclo() = default;
  // The editors' windows (none null).
  virtual const VentanasEditores& ventanas() const = 0;
  // The window over which the loading notice is shown.
  virtual QWidget* ventanaPrincipal() = 0;
  // The commands of an open project become available.
  virtual void habilitarProyecto() = 0;
  // The description command shows as pressed.
  virtual void pulsarDescripcion() = 0;
  // The project's HVAC systems are written to their file.
  virtual void escribirSistemasXML() = 0;
};

class CicloVatro : public CicloProyecto, public EntornoLectura {
 public:
  explicit CicloVatro(EntornoCiclo& entorno);
  ~CicloVatro() override;

  // Asks about unsaved changes (Yes runs the save command with its dialog;
  // Cancel, or a save that did not happen, keeps the current project),
  // chooses the file when the path is empty or "0", and reads it.  The
  // path is kept as given; a file that is no project leaves the open
  // project, its path among it, as it was.
  bool cargar(const std::string& ruta) override;
  // The save command: the dialog proposes the current path; true only when
  // the project was written.  The change flag is cleared after the write;
  // a file that cannot be written shows message 0 with its path.
  bool guardar() override;
  // Empties the open project: the windows that show it follow its notices.
  void cerrar() override;
  bool nuevo() override { return nuevoProyecto(); }
  FicheroProyecto* ficheroProyecto() override { return &fichero(); }

  // A new project from "VDef.dat" (built-in defaults when it cannot be
  // read) under the path "Defecto", with the catalogue's constructions and
  // window type that its defaults name.  Asked to save the changes first,
  // a save that was cancelled or failed keeps the open project: false.
  bool nuevoProyecto();
  void traerDefectosDelCatalogo();

  // --- What the reader asks of the program ------------------------------------
  void cargarCondicionesEstandar() override;
  void mostrarLista(const std::string& titulo, const std::string& etiqueta,
                    const std::vector<std::string>& nombres) override;
  // The validation log's faulty elements in the error-list window, when
  // there are any.
  void mostrarErrores();

  // The project file's reader and writers (made on first use over the main
  // window's project library).
  FicheroProyecto& fichero();

 private:
  EntornoCiclo& entorno_;
  std::unique_ptr<FicheroProyecto> fichero_;
};
