#pragma once
// The verification code line of the project files and engine inputs the
// program writes: the installation's code over the file's data part
// (inspectorCTE), appended to the file just written.  What the program's
// project file (project/FicheroProyecto.h) is made with.
#include <string>

// False only when the line could not be appended (a full disk); an
// installation without its code keys stamps nothing and is no failure.
bool sellarFicheroProyecto(const std::string& ruta);

// How a project file's code line stands against its data part.
enum class SelloProyecto {
  Valido,      // as the program saved it
  SinSello,    // no code line (a file of an edition that stamps none), or no keys to tell
  Modificado,  // changed since the program saved it
};
SelloProyecto comprobarSelloProyecto(const std::string& ruta);

// Opening a project whose code does not match its contents: the message
// that it was changed outside the program (it still opens).  Nothing for
// a file without a code line.
void avisarSelloProyecto(const std::string& ruta);
