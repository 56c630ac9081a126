#pragma once
// Names of the building's elements (floors, spaces, walls, windows) are
// unique in the whole building, because the engine and the readers find a
// record by its name over a whole file.  These helpers judge a name in the
// tree an element belongs to (the building, or the tree it was built in).
#include <string>

class ObjetoBase;

// Whether a name the user typed can be an element's name: not when it holds
// a double quote, which would end it in its record; then the box "El valor
// que introdujo no es válido para este campo." and false.
bool nombreAdmitido(const std::string& nombre);
// The top of the tree that holds o (o itself when it has no owner).
ObjetoBase* raizDelArbol(ObjetoBase* o);
// Whether an object of o's tree other than o bears the name.
bool nombreEnUsoEnArbol(ObjetoBase* o, const std::string& nombre);
// Renames o, unless another object of its tree bears the name: then the
// box "El nombre ... está siendo utilizado por otro/a ..." with the kind
// of o, the name kept, and false; a name nombreAdmitido refuses is
// refused the same way, with its box.
bool renombrarEnArbol(ObjetoBase* o, const std::string& nombre);
