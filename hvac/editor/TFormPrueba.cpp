/*
 * Builds a small fixed dialog with one edit and one button. The button, or Enter in the edit,
 * makes a new controller for the typed section and shows its window. From then on the two live
 * together, and closing the window deletes it and then the controller.
 */
#include "hvac/editor/TFormPrueba.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/editor/vistaGeneral.h"

TFormPrueba* FormPrueba = nullptr;

TFormPrueba::TFormPrueba(QWidget* propietario)
    : QDialog(propietario, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("FormPrueba");
  setWindowTitle(QString::fromUtf8("Demo. Versión 0.0"));
  setFixedSize(371, 235);
  QFont negrita = font();
  negrita.setBold(true);
  auto etiqueta = [&](const char* texto, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(texto), this);
    l->setFont(negrita);
    l->adjustSize();
    l->move(x, y);
    return l;
  };
  etiqueta("Indicar el nombre de la sección del fichero ", 72, 8);
  etiqueta("CONTROL.TXT a comprobar", 104, 24);
  etiqueta("Ejemplos por defecto: ", 32, 48);
  etiqueta("Aire exterior y Ventiladores", 176, 48);
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(96, 120, 185, 21);
  Edit1->setToolTip(QString::fromUtf8("Indica nombre de la sección"));
  Edit1->installEventFilter(this);
  btnEjecutar = new QPushButton("Probar", this);
  btnEjecutar->setObjectName("btnEjecutar");
  btnEjecutar->setGeometry(144, 168, 89, 41);
  // Keeps QDialog from making this the default button, which Enter would press; Enter is handled
  // in eventFilter instead.
  btnEjecutar->setAutoDefault(false);
  setTabOrder(Edit1, btnEjecutar);
  connect(btnEjecutar, &QPushButton::clicked, this, [this] { btnEjecutarClick(); });
}

vistaGeneral* TFormPrueba::btnEjecutarClick() {
  const std::string nombre = Edit1->text().toStdString();
  auto* controlador = new vistaGeneral(nombre);
  TFormVentanaSistemas* ventana = controlador->dameVentana();
  // A window alone is no success: the controller must also report the typed section as its own.
  if (!ventana || controlador->dameSeccion() != nombre) {
    delete controlador;
    return nullptr;
  }
  ventana->setAttribute(Qt::WA_DeleteOnClose);
  // deleteLater waits for the event loop, so the controller is not destroyed in the middle of its
  // window's destructor.
  connect(ventana, &QObject::destroyed, controlador, &QObject::deleteLater);
  controlador->mostrar();
  return controlador;
}

bool TFormPrueba::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Edit1 && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Key_Enter is the one of the numeric keypad. Returning true consumes the key, so the dialog
    // does not handle it as well.
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      btnEjecutarClick();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
