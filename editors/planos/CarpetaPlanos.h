#pragma once
// The plans folder: where every plan's picture or drawing lies, named in the
// project by its name there.  A file from elsewhere is copied in; a copy
// never replaces a file already there (another plan may name it).
#include <string>

// Copies the file into the plans folder and returns its name there: its own
// name, or a free one ("planta_2.dxf", "planta_3.dxf", ...) when a different
// file holds that name; a file of that name with the same bytes is taken as
// the copy.  Empty when the file cannot be read or copied.
std::string copiarACarpetaPlanos(const std::string& origen);

// The name a plan's file has in the plans folder: a name found there stays;
// a path into the folder becomes the part after it; any other file is copied
// in (its bare name when it cannot be).
std::string nombreEnCarpetaPlanos(const std::string& fichero);

// The full path of a file of the plans folder, found without regard to case.
std::string rutaEnCarpetaPlanos(const std::string& nombre);

// Whether a plan's file name, as a project holds it, names a file inside
// the plans folder (no "..", no root, backslashes taken as separators).
bool nombreDentroDeCarpetaPlanos(const std::string& nombre);
// The message for one that does not.
std::string textoFueraDeCarpetaPlanos(const std::string& nombre);
