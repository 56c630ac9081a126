#pragma once
// The project commands the main window's own services rely on: open a
// project file, save the project and empty it.  The main window holds one:
// the program's life cycle over the project file (CicloVatro), unless it is
// given another (the tests give recording ones).  The base's open and save
// read and write nothing and say so (message 0), so a life cycle that leaves
// them out is never silently dead.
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
  // Empties the open project.
  virtual void cerrar() {}
  // A new, empty project; false when the open one stays (the save asked
  // for before it did not happen).
  virtual bool nuevo() { return true; }
  // The project's file reader and writers (null when the life cycle has
  // none: the main window then writes through a file of its own).
  virtual FicheroProyecto* ficheroProyecto() { return nullptr; }
};
