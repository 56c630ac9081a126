#pragma once
// The window of the 3D editor's join command "Unión de Espacios" (modeless,
// on top, one for the run): the building's tree, the plan of the space
// selected, the two picks; the join itself is ordenes::UnionEspacios.
#include <string>

#include <QDialog>

#include "editing/Uniones.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

class TforVentanaUnionEspacios : public QDialog {
 public:
  explicit TforVentanaUnionEspacios(QWidget* propietario = nullptr);

  QTreeWidget* tvGeometria;
  QLineEdit* edtEBase;
  QListWidget* Lista;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;
  QScrollArea* scrol;
  QLabel* foto;

  // The building, its floors and their spaces; the picks emptied.
  void rellenarArbol();
  // A space's node: picked or un-picked (other nodes do nothing).
  void tvGeometriaDblClick(QTreeWidgetItem* nodo);
  // A space's node: its plan drawn, the space highlighted in the 3D view.
  void tvGeometriaChange(QTreeWidgetItem* nodo);
  // The join of "Aceptar": the picks checked, the confirmation asked (the
  // project is marked changed whatever the answer), the question whether
  // to join virtually two spaces that cannot merge, then the join; the
  // window hides once the spaces are joined or the join declined.
  void btnAceptarClick();

  ordenes::UnionEspacios& uniones() { return uniones_; }

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void mostrarElegidos();
  ordenes::UnionEspacios uniones_;
};
