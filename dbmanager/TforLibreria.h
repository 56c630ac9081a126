#pragma once
// The element picker: the user chooses items of one category of a source
// database, for the exchange between a window's database and a library
// file.  It is thin: the lists, the group filter and the moves are the
// controller's; only "Aceptar" hands the choice over (the controller reads
// the dialog's result).
#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class VistaGestorBD;

class TforLibreria : public QDialog {
  Q_OBJECT
 public:
  // The controller is not owned.
  TforLibreria(QWidget* owner, VistaGestorBD* controlador);

  void btnAgregarClick();
  void btnAgregarTodoClick();
  void btnEliminarClick();
  void btnEliminarTodoClick();
  void cbGrupoChange();

  QLineEdit* edTipo;
  QComboBox* cbGrupo;
  QListWidget* lbNSeleccionados;
  QListWidget* lbSeleccionados;
  QPushButton* btnAgregar;
  QPushButton* btnAgregarTodo;
  QPushButton* btnEliminar;
  QPushButton* btnEliminarTodo;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  void filtrar();
  VistaGestorBD* controlador_;
};
