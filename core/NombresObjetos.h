#pragma once
// Register of the names that live objects bear.
//
// Whether a name is taken in a tree used to be answered by searching the
// whole tree, once for every floor, space, wall and window created, which
// made reading a large building grow with the square of its objects.  Every
// object enters the register when it is made, moves in it on each change of
// its name (ObjetoBase::ponNombre, the only way to change it) and leaves it
// when it is deleted; a question is then answered from the few objects that
// bear the name, by walking up from each to see which tree holds it.
#include <string>

class ObjetoBase;

namespace nombres_objetos {

// Bookkeeping of ObjetoBase; nothing else calls these.
void alta(ObjetoBase* objeto, const std::string& nombre);
void baja(ObjetoBase* objeto, const std::string& nombre);

// Whether an object of raiz's subtree (raiz included) other than salvo
// bears the name: the same answer as searching the subtree by name, in the
// time of the objects that bear it.  False without raiz.
bool hayNombreBajo(const ObjetoBase* raiz, const std::string& nombre,
                   const ObjetoBase* salvo = nullptr);

}  // namespace nombres_objetos
