#include "editors/dialogos/VentanaCoordenadas.h"

#include <cmath>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "core/Cambios.h"
#include "core/Formato.h"
#include "editors/dialogos/DialogosEditor.h"
#include "platform/Avisos.h"

namespace {

QString dosDecimales(float v) { return QString::fromStdString(Formato::decimales(v, 2)); }

// An empty text is 0; one that is no number is reported.
bool leerCoordenada(const std::string& texto, float& valor) {
  valor = 0;
  if (texto.empty()) return true;
  if (leerNumeroTecleado(texto, valor)) return true;
  plataforma::mostrarMensaje(texto + " no es un flotante", "Error");
  return false;
}

}  // namespace

long milimetros(float metros) { return std::lround(1000.0 * static_cast<double>(metros)); }

std::optional<PuntoTecleado> leerPuntoTecleado(const std::string& x, const std::string& y, const std::string& z,
                                               bool relativas, const PuntoTecleado& referencia) {
  PuntoTecleado p;
  if (!leerCoordenada(x, p.x) || !leerCoordenada(y, p.y) || !leerCoordenada(z, p.z)) return std::nullopt;
  if (relativas) {
    p.x += referencia.x;
    p.y += referencia.y;
  }
  return p;
}

TforVentanaCoordenadasPuntos::TforVentanaCoordenadasPuntos(QWidget* propietario) : QDialog(propietario) {
  setObjectName("forVentanaCoordenadasPuntos");
  setWindowTitle("Coordenadas");
  setModal(false);
  // Kept above the program's window by being its window's own (mostrar),
  // never above other programs.
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  auto edicion = [this](const char* nombre) {
    auto* e = new QLineEdit("0.0", this);
    e->setObjectName(nombre);
    e->setMaximumWidth(80);
    return e;
  };
  edtX = edicion("edtX");
  edtY = edicion("edtY");
  edtZ = edicion("edtZ");
  edtXR = edicion("edtXR");
  edtYR = edicion("edtYR");
  edtZR = edicion("edtZR");
  for (QLineEdit* e : {edtXR, edtYR, edtZR}) {
    e->setEnabled(false);
    e->hide();
  }
  chkRelativas = new QCheckBox("Relativas", this);
  chkRelativas->setObjectName("chkRelativas");
  btnAceptar = new QPushButton(QString::fromUtf8("Añadir"), this);
  btnAceptar->setObjectName("btnAceptar");
  btnAceptar->setDefault(true);
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");
  btnCancelar->hide();

  auto* rejilla = new QGridLayout;
  auto* lbZ = new QLabel("Z", this);
  rejilla->addWidget(new QLabel("X", this), 0, 0);
  rejilla->addWidget(edtX, 0, 1);
  rejilla->addWidget(edtXR, 0, 2);
  rejilla->addWidget(new QLabel("Y", this), 1, 0);
  rejilla->addWidget(edtY, 1, 1);
  rejilla->addWidget(edtYR, 1, 2);
  rejilla->addWidget(lbZ, 2, 0);
  rejilla->addWidget(edtZ, 2, 1);
  rejilla->addWidget(edtZR, 2, 2);
  // The third coordinate is carried along, not used.
  lbZ->hide();
  edtZ->hide();
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(rejilla);
  capa->addWidget(chkRelativas);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  capa->addLayout(botones);
  resize(221, 169);

  connect(chkRelativas, &QCheckBox::clicked, this, [this] { chkRelativasClick(); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { close(); });
}

void TforVentanaCoordenadasPuntos::mostrar(std::function<void(long, long)> anadir, std::function<void()> cerrada) {
  anadir_ = std::move(anadir);
  cerrada_ = std::move(cerrada);
  // The window the command came from owns it for the window system (the
  // program's main window when none is active): it stays above that one.
  QWidget* dueno = QApplication::activeWindow();
  if (!dueno || dueno == this)
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMainWindow*>(w) && w->isVisible()) dueno = w;
  if (dueno && dueno != this) {
    winId();
    if (QWindow* propia = windowHandle()) propia->setTransientParent(dueno->window()->windowHandle());
  }
  show();
  raise();
}

void TforVentanaCoordenadasPuntos::ocultar() { hide(); }

void TforVentanaCoordenadasPuntos::ponPunto(float x, float y) {
  if (!chkRelativas->isChecked()) {
    edtX->setText(dosDecimales(x));
    edtY->setText(dosDecimales(y));
  }
  edtXR->setText(dosDecimales(x));
  edtYR->setText(dosDecimales(y));
}

void TforVentanaCoordenadasPuntos::showEvent(QShowEvent* evento) {
  for (QLineEdit* e : {edtX, edtY, edtZ}) e->setText(dosDecimales(0));
  QDialog::showEvent(evento);
}

void TforVentanaCoordenadasPuntos::reject() {
  if (cerrada_) cerrada_();
  QDialog::reject();
}

void TforVentanaCoordenadasPuntos::chkRelativasClick() {
  if (chkRelativas->isChecked()) {
    for (QLineEdit* e : {edtX, edtY, edtZ}) e->setText(dosDecimales(0));
    edtXR->show();
    edtYR->show();
    return;
  }
  edtX->setText(edtXR->text());
  edtY->setText(edtYR->text());
  edtZ->setText(edtZR->text());
  for (QLineEdit* e : {edtXR, edtYR, edtZR}) e->hide();
}

void TforVentanaCoordenadasPuntos::btnAceptarClick() {
  auto texto = [](const QLineEdit* e) { return e->text().toStdString(); };
  // The reference edits hold only what this window wrote.
  PuntoTecleado referencia;
  leerNumeroTecleado(texto(edtXR), referencia.x);
  leerNumeroTecleado(texto(edtYR), referencia.y);
  const bool relativas = chkRelativas->isChecked();
  const std::optional<PuntoTecleado> p =
      leerPuntoTecleado(texto(edtX), texto(edtY), texto(edtZ), relativas, referencia);
  if (!p) return;
  edtX->setText(dosDecimales(relativas ? 0 : p->x));
  edtY->setText(dosDecimales(relativas ? 0 : p->y));
  edtZ->setText(dosDecimales(relativas ? 0 : p->z));
  edtXR->setText(dosDecimales(p->x));
  edtYR->setText(dosDecimales(p->y));
  edtZR->setText(dosDecimales(p->z));
  if (anadir_) anadir_(milimetros(p->x), milimetros(p->y));
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
}
