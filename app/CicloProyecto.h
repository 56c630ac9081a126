#pragma once
// The project commands the main window's own services rely on: open a
// project file, save the project and empty it.  The main window holds one;
// while the project file's reader and writer are not part of the program the
// default one reads and writes nothing and says so.
#include <string>

class FicheroProyecto;

class CicloProyecto {
 public:
  virtual ~CicloProyecto() = default;
  // Opens the project at the path; true when it was read.
  virtual bool cargar(const std::string& ruta);
  // The save command (asks for the name); true only when the project was
  // written.
  virtual bool guardar();
  // Empties the current project.
  virtual void cerrar() {}
  // A new, empty project.
  virtual void nuevo() {}
  // The project's file reader and writers (null when the life cycle has
  // none: the main window then writes through a file of its own).
  virtual FicheroProyecto* ficheroProyecto() { return nullptr; }
};
