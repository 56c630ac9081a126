#pragma once
// Look-ups the commands share: the children of one kind of a model object
// (taken before a command removes any of them), an attribute's text, the
// floors and outlines by name, a space's repetition and floor kind.
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class Planta;
class Poligono;

namespace ordenes {

template <class T>
std::vector<T*> hijosDe(ObjetoBase* padre) {
  std::vector<T*> v;
  for (int i = 0; padre && i < padre->dameNumeroHijos(); ++i)
    if (auto* h = dynamic_cast<T*>(padre->dameHijo(i))) v.push_back(h);
  return v;
}

std::string texto(ObjetoBase* o, const char* atributo);
// The building's floor of that name; null for an empty name or none.
Planta* plantaLlamada(const std::string& nombre);
// The project's outline of that name; null for an empty name or none.
Poligono* poligonoLlamado(const std::string& nombre);
// The outline the object names in its "Poligono".
Poligono* poligonoDe(ObjetoBase* o);
// A new outline in the project's list from the stem (the list's naming
// rule appends three digits).
Poligono* nuevoPoligono(const std::string& base);
// The space's "Multiplicado" (0: a space of its own, not a repeated one).
int multiplicado(ObjetoBase* espacio);
// The floor element a space gets by where its floor lies.
const char* claseSuelo(bool plantaBaja, float z);

}  // namespace ordenes
