#include "results/forms/compliance/VistaRequerimientos.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Idioma.h"
#include "platform/qt/Modal.h"
#include "results/compliance/RegistroRequisitos.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

void ponerLineas(QPlainTextEdit& memo, const std::vector<std::string>& lineas) {
  QStringList l;
  for (const std::string& s : lineas) l << q(s);
  memo.setPlainText(l.join('\n'));
}

QPushButton* botonAceptar(QDialog& dialogo, const char* nombre, QWidget* contenido) {
  auto* boton = new QPushButton(q("Aceptar"), &dialogo);
  boton->setObjectName(nombre);
  QObject::connect(boton, &QPushButton::clicked, &dialogo, &QDialog::accept);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(boton);
  auto* capas = new QVBoxLayout(&dialogo);
  capas->addWidget(contenido, 1);
  capas->addLayout(botones);
  return boton;
}

TforRequerimientos::TforRequerimientos(QWidget* owner, VistaRequerimientos* v) : QDialog(owner), vista(v) {
  setObjectName("forRequerimientos");
  setWindowTitle(q("Requerimientos mínimos"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  mmCondensaciones = new QPlainTextEdit(this);
  mmCondensaciones->setObjectName("mmCondensaciones");
  mmCondensaciones->setReadOnly(true);
  mmCondensaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmCondensaciones->setMinimumSize(521, 302);
  btnAceptar = botonAceptar(*this, "btnAceptar", mmCondensaciones);
  resize(560, 400);
}

VistaRequerimientos::VistaRequerimientos(const std::string& proyecto)
    : formulario_(new TforRequerimientos(nullptr, this)), proyecto_(proyecto) {}

VistaRequerimientos::~VistaRequerimientos() { delete formulario_; }

std::vector<std::string> VistaRequerimientos::lineasMemo(const RegistroRequisitos& registro,
                                                         const std::string& proyecto) {
  return registro.lineasMemo(proyecto);
}

bool VistaRequerimientos::leerLog(const std::string& proyecto, std::vector<std::string>& lineas) {
  return RegistroRequisitos::leerMemo(proyecto, lineas);
}

void VistaRequerimientos::rellenar() {
  std::vector<std::string> lineas;
  if (leerLog(proyecto_, lineas)) {
    formulario_->mmCondensaciones->setVisible(true);
    ponerLineas(*formulario_->mmCondensaciones, lineas);
  } else {
    formulario_->mmCondensaciones->setVisible(false);
  }
  actualizarFormulario();
}

void VistaRequerimientos::actualizarFormulario() {
  if (Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno)
    formulario_->setWindowTitle(q("Cumplimientos exigencias reglamentacion térmica"));
}

int VistaRequerimientos::mostrar() {
  rellenar();
  return formularios::mostrarModal(*formulario_);
}
