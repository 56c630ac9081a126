#pragma once
// The project commands the main window's own services rely on: open a
// project file, save the project and empty it.  The main window holds one;
// while the project file's reader and writer are not part of the program the
// default one reads and writes nothing and says so.
#include <string>

class Descripcion;
class PuentesTermicos;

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
  // The open project's description and thermal bridges, which the report
  // reads (null: none; their sections are left out).
  virtual Descripcion* descripcionProyecto() { return nullptr; }
  virtual PuentesTermicos* puentesProyecto() { return nullptr; }
};
