#pragma once
// The 3D editor's commands on whole elements, which the element menus'
// entries and the floor list run: the element's dialog, deletion with
// everything that depends on it, the changes of a wall's kind, the space
// types and operating conditions, deleting the current floor and joining
// spaces.  Each reaches
// the view through the editor (the current floor and space, the floor
// list, the scene, what the window gave).
#include <string>

#include "editing/Muros.h"

class EditorHerramientas3D;
class Espacio;
class Muro;
class ObjetoBase;
class Planta;

class OrdenesElementos {
 public:
  explicit OrdenesElementos(EditorHerramientas3D& editor) : editor_(editor) {}
  OrdenesElementos(const OrdenesElementos&) = delete;
  OrdenesElementos& operator=(const OrdenesElementos&) = delete;

  // The property dialog of the element of the record, by its kind, through
  // the window's element editing (a window in an interior wall has none; a
  // building shade given by its vertices alone says it cannot be edited).
  // After a floor's dialog the current level is the current floor's again.
  void EditarElemento(int codigo);
  // Deletion, after the question: a floor with everything on it (not one
  // another floor stands on), a space with its walls and windows, a wall
  // with its windows, a window, a shade.  Sets "Cambios".
  void EliminarElemento(int codigo);
  // "Eliminar Cerramientos": every wall of every space of the floor.
  void EliminarMuros(int codigo);
  // The space types and conditions.
  void Acondicionado(int codigo);
  void NoAcondicionado(int codigo);
  void NoHabitable(int codigo);
  // The condition of the entry's caption (without its first "&").
  void ListarCondiciones(int codigo, const std::string& caption);
  void EspacioMultiplicado(int codigo);
  // A wall-like element made another kind: a new element of the target
  // class in its space, with its attributes and a construction of its own;
  // the old one leaves the space and the view.
  using TipoMuro = ordenes::TipoMuro;
  void cambiarTipoMuro(int codigo, TipoMuro destino);
  // The current floor deleted, after the question (the floor list's Delete
  // key).
  void eliminarPlantaActual();
  // "Unir Espacios": the join-spaces window, unless a floor or space is
  // being drawn.
  void btnUnirEspaciosClick();

  static constexpr const char* kNoEditable = "No es posible editar el elemento";

 private:
  // False when refused (with its message).
  bool eliminarPlanta(Planta& planta);
  void eliminarEspacio(Espacio& espacio);
  void eliminarMuro(Muro& muro);
  // The conditioning type with the condition that follows it.
  void ponTipoEspacio(int codigo, const std::string& tipo);

  EditorHerramientas3D& editor_;
};
