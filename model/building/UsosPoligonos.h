#pragma once
// How many of a building's floors, spaces and walls use each outline, as
// Edificio::contarUsosPoligono counts them (every floor, each object on a
// floor and each child of those), taken in one pass over the building.
// Whoever takes objects out of the building tells it (quitar), so that a
// loop deleting element after element asks it instead of counting the
// whole building at each deletion.
#include <string>
#include <unordered_map>
#include <vector>

class Edificio;
class ObjetoBase;

class UsosPoligonos {
 public:
  explicit UsosPoligonos(Edificio& edificio);

  int usos(const std::string& poligono) const;
  // The outlines `objeto` and the counted objects below it use, one entry a
  // use; `nivel` is its depth under its floor (0 the floor, 1 an object on
  // the floor, 2 a child of that; deeper ones count nothing).  Taken before the objects leave the
  // building, for quitar once they have.
  static std::vector<std::string> usados(ObjetoBase& objeto, int nivel);
  // One use less for each entry of the list.
  void quitar(const std::vector<std::string>& poligonos);

 private:
  std::unordered_map<std::string, int> usos_;
};
