#pragma once
// The verification code line of the project files and engine inputs the
// program writes: the installation's code over the file's data part
// (inspectorCTE), appended to the file just written.  What the program's
// project file (project/FicheroProyecto.h) is made with.
#include <string>

void sellarFicheroProyecto(const std::string& ruta);
