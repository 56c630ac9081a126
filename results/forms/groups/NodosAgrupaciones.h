#pragma once
// The groups of spaces in the results tree (peak-load edition): a node per
// group under "Agrupaciones", its text the group's name and its data the
// group (the registry, results/groups/Agrupaciones.h, owns it; a node only
// points at it), and the commands of the tree's pop-up menu that create,
// edit and delete groups.
class Agrupaciones;
class QStandardItem;
class QStandardItemModel;
class QWidget;
class ResEdificio;
class Resultados;
class UnionResEspacio;

class NodosAgrupaciones {
 public:
  // The group a results-tree node carries (null for any other node).
  static UnionResEspacio* grupoDe(const QStandardItem* nodo);
  static void ponerGrupo(QStandardItem* nodo, UnionResEspacio* grupo);
  // The tree's "Agrupaciones" node, or null.
  static QStandardItem* nodoAgrupaciones(QStandardItemModel& arbol);
  static bool esNodoAgrupaciones(const QStandardItem* nodo);
  static bool esNodoGrupo(const QStandardItem* nodo);

  // Hangs every group, in order, under the "Agrupaciones" node of the tree
  // (text its name, image 1), the nodes of an earlier hanging taken away
  // first.  Nothing without the node.
  static void colgarNodos(const Agrupaciones& agrupaciones, QStandardItemModel& arbol);
  // The same, and the groups linked to the building's space results
  // (Agrupaciones::enlazar).
  static void colgar(Agrupaciones& agrupaciones, QStandardItemModel& arbol, ResEdificio& edificio);

  // --- Commands of the results tree's pop-up menu ---------------------------
  // Which commands the menu offers for the node: create on "Agrupaciones",
  // edit and delete on a group; none elsewhere (the separator with them).
  struct Menu {
    bool separador = false, crear = false, editar = false, eliminar = false;
  };
  static Menu menuPara(const QStandardItem* nodo);
  // "Crear Agrupación de Espacios": the group dialog on the selected node
  // (the "Agrupaciones" node).
  static void crearAgrupacion(Agrupaciones& agrupaciones, QWidget* dueno, Resultados& resultados,
                              QStandardItem* seleccionado);
  // "Editar Agrupación de Espacios": the dialog on the selected group's
  // node; no node: "Debe seleccionar un nodo del arbol".
  static void editarAgrupacion(Agrupaciones& agrupaciones, Resultados& resultados, QStandardItem* seleccionado);
  // "Eliminar Agrupación de Espacios": asks, then destroys the group and
  // its node.
  static void eliminarAgrupacion(Agrupaciones& agrupaciones, QStandardItem* seleccionado);
};
