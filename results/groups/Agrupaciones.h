#pragma once
// The project's groups of spaces (peak-load edition) and the commands of the
// results tree that create, edit and delete them.
//
// The registry owns every group of the project, in the order of the project
// file and of the "Agrupaciones" node.  A group read with the project waits
// here until results are shown; each calculation builds a new results tree,
// and `colgar` hangs every group under its new "Agrupaciones" node again,
// relinked to the new space results.  Groups live until the user deletes
// them or the project is emptied; a node only points at its group.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "results/groups/UnionResEspacio.h"

class LeerBDL;
class QStandardItem;
class QStandardItemModel;
class QWidget;
class ResEdificio;
class Resultados;

class Agrupaciones {
 public:
  // Takes a new group; it stays pending until `colgar`.
  UnionResEspacio* anadir(std::unique_ptr<UnionResEspacio> grupo);
  // Destroys the group (and forgets its node).
  void eliminar(UnionResEspacio* grupo);
  void vaciar();

  const std::vector<std::unique_ptr<UnionResEspacio>>& grupos() const { return grupos_; }
  // The group of that name, or null.
  UnionResEspacio* buscar(const std::string& nombre) const;

  // Hangs every group, in order, under the "Agrupaciones" node of the tree
  // (text its name, image 1), relinks it to the building's space results
  // and computes its area and, for "Máximo de la suma", its peaks.  The
  // groups of an earlier tree are taken from it first.  Nothing without the
  // node.
  void colgar(QStandardItemModel& arbol, ResEdificio& edificio);
  // The space results are going away: no group keeps them (their names
  // stay for the next tree).
  void soltarMiembros();
  // The peaks of every "Máximo de la suma" group again (the load files
  // were attached).
  void calcularPuntas();

  // The project file's section: every group's SPC-UNION record, those
  // still pending included.
  void escribirBDL(std::ostream& salida) const;
  // Every SPC-UNION record of the project text, in file order, as a new
  // pending group; stops at a name whose record can't be taken out.
  void leerBDL(LeerBDL& lector);

  // The group a results-tree node carries (null for any other node).
  static UnionResEspacio* grupoDe(const QStandardItem* nodo);
  static void ponerGrupo(QStandardItem* nodo, UnionResEspacio* grupo);
  // The tree's "Agrupaciones" node, or null.
  static QStandardItem* nodoAgrupaciones(QStandardItemModel& arbol);
  static bool esNodoAgrupaciones(const QStandardItem* nodo);
  static bool esNodoGrupo(const QStandardItem* nodo);

  // --- Commands of the results tree's pop-up menu ---------------------------
  // Which commands the menu offers for the node: create on "Agrupaciones",
  // edit and delete on a group; none elsewhere (the separator with them).
  struct Menu {
    bool separador = false, crear = false, editar = false, eliminar = false;
  };
  static Menu menuPara(const QStandardItem* nodo);
  // "Crear Agrupación de Espacios": the group dialog on the selected node
  // (the "Agrupaciones" node).
  void crearAgrupacion(QWidget* dueno, Resultados& resultados, QStandardItem* seleccionado);
  // "Editar Agrupación de Espacios": the dialog on the selected group's
  // node; no node: "Debe seleccionar un nodo del arbol".
  void editarAgrupacion(Resultados& resultados, QStandardItem* seleccionado);
  // "Eliminar Agrupación de Espacios": asks, then destroys the group and
  // its node.
  void eliminarAgrupacion(QStandardItem* seleccionado);

 private:
  std::vector<std::unique_ptr<UnionResEspacio>> grupos_;
};
