#pragma once
// A record of the project file that an object outside the model keeps (the
// 3D view's work plane): the project file reads it, writes it in its place,
// and gives it back its initial values when a project is emptied, so that a
// project without the record never inherits the one opened before.
#include <iosfwd>

class LeerBDL;

class RegistroProyecto {
 public:
  virtual ~RegistroProyecto() = default;
  // The initial values of a new process.
  virtual void reiniciar() = 0;
  // Reads the record from a reader on its text (the record's own values
  // first, then its kind's defaults block).
  virtual void leer(const LeerBDL& registro) = 0;
  // The whole record, from its head line to its closing line.
  virtual void escribir(std::ostream& fichero) const = 0;
};
