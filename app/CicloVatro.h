#pragma once
// The project life cycle of the main window: open, save, close and new,
// over the project file's reader and writers.  Questions and dialogs go
// through the prompt and dialog seams; what the reader asks of the windows
// comes back to the main window.
#include <memory>
#include <string>

#include "app/CicloProyecto.h"
#include "project/FicheroProyecto.h"

class TforVentanaPrincipal;

class CicloVatro : public CicloProyecto, public EntornoLectura {
 public:
  explicit CicloVatro(TforVentanaPrincipal& ventana);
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
  void cerrar() override { cerrarProyecto(); }
  void nuevo() override { nuevoProyecto(); }
  FicheroProyecto* ficheroProyecto() override { return &fichero(); }

  // A new project from "VDef.dat" (built-in defaults when it cannot be
  // read) under the path "Defecto", with the catalogue's constructions and
  // window type that its defaults name.
  void nuevoProyecto();
  void traerDefectosDelCatalogo();

  // --- What the reader asks of the windows ------------------------------------
  void cerrarProyecto() override;
  void cargarCondicionesEstandar() override;
  void ponerNombreProyecto(const std::string& ruta) override;
  void llenarPuentesTermicos() override;
  void mostrarDescripcion(bool abrir) override;
  void vistaPlanta() override;
  void mostrarLista(const std::string& titulo, const std::string& etiqueta,
                    const std::vector<std::string>& nombres) override;
  // The validation log's faulty elements in the error-list window, when
  // there are any.
  void mostrarErrores();

  // The project file's reader and writers (made on first use over the main
  // window's project library).
  FicheroProyecto& fichero();

 private:
  TforVentanaPrincipal& ventana_;
  std::unique_ptr<FicheroProyecto> fichero_;
};
