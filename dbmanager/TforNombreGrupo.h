#pragma once
// The dialog that asks for a group's name when a group is made or its name
// changed.  It is thin: "Aceptar" asks the controller, which accepts or
// refuses the name, and the dialog closes only on its yes.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class VistaGestorBD;

class TforNombreGrupo : public QDialog {
  Q_OBJECT
 public:
  // The controller is not owned.
  TforNombreGrupo(QWidget* owner, VistaGestorBD* controlador);

  void btnAceptarClick();
  void btnCancelarClick();

  QLabel* Label1;
  QLineEdit* edGrupo;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  VistaGestorBD* controlador_;
};
