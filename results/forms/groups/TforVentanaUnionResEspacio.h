#pragma once
// The group dialog "Agrupación de espacios": picks spaces from the floors
// of the building, names the group and chooses how its peaks combine.
// Creating, it adds the group and its node under the selected
// "Agrupaciones" node; editing, it changes the group of the selected node
// and the node's text.
#include <string>
#include <vector>

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStandardItem;
class QTreeWidget;
class QTreeWidgetItem;
class Agrupaciones;
class GrupoOpciones;
class ResEspacio;
class Resultados;
class UnionResEspacio;

class TforVentanaUnionResEspacio : public QDialog {
 public:
  // `nodo` is the selected node of the results tree: "Agrupaciones" to
  // create a group, the group's own node to edit `grupo`.
  TforVentanaUnionResEspacio(QWidget* dueno, Resultados* resultados, Agrupaciones& agrupaciones,
                             QStandardItem* nodo, UnionResEspacio* grupo = nullptr);

  // Handlers.
  void Button1Click();  // "Añadir"
  void Button2Click();  // "Eliminar"
  void ArbolDblClick();
  void ArbolChange(QTreeWidgetItem* actual);
  void Button3Click();  // "Aceptar"
  void Button4Click();  // "Cancelar"

  QTreeWidget* Arbol;
  QLabel* Label2;
  QLineEdit* edtNombre;
  QLabel* Label1;
  QListWidget* Lista;
  QPushButton* Button1;
  QPushButton* Button2;
  QScrollArea* scrol;
  QLabel* foto;
  GrupoOpciones* rg;
  QPushButton* Button3;
  QPushButton* Button4;

  Resultados* resultados;
  // One entry per line of Lista, in its order, with the floor it was picked
  // under.
  std::vector<ResEspacio*> miembrosSeleccionados;
  std::vector<std::string> plantasSeleccionadas;
  bool editando = false;

 private:
  // Adds the selected space; `avisar` false keeps quiet about a node that
  // is not a space (the double click).
  void anadirSeleccionado(bool avisar);

  Agrupaciones& agrupaciones_;
  QStandardItem* nodo_;
  UnionResEspacio* grupo_;
};
