#include "platform/qt/AvisosQt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>

namespace plataforma {
namespace {

QMessageBox::Icon iconoQt(Icono icono) {
  switch (icono) {
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Aviso: return QMessageBox::Warning;
    case Icono::Error: return QMessageBox::Critical;
    case Icono::Pregunta: return QMessageBox::Question;
    case Icono::Ninguno: break;
  }
  return QMessageBox::NoIcon;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

void AvisosQt::mensaje(const std::string& texto, const std::string& titulo, Icono icono) {
  QMessageBox caja(iconoQt(icono), q(titulo), q(texto), QMessageBox::Ok,
                   QApplication::activeWindow());
  caja.exec();
}

Respuesta AvisosQt::pregunta(const std::string& texto, const std::string& titulo,
                             Botones botones, Icono icono) {
  QMessageBox::StandardButtons b = QMessageBox::Ok;
  QMessageBox::StandardButton porDefecto = QMessageBox::Ok;
  switch (botones) {
    case Botones::Aceptar: break;
    case Botones::AceptarCancelar: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Botones::SiNo: b = QMessageBox::Yes | QMessageBox::No; porDefecto = QMessageBox::Yes; break;
    case Botones::SiNoCancelar:
      b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      porDefecto = QMessageBox::Yes;
      break;
  }
  QMessageBox caja(iconoQt(icono), q(titulo), q(texto), b, QApplication::activeWindow());
  caja.setDefaultButton(porDefecto);
  switch (caja.exec()) {
    case QMessageBox::Yes: return Respuesta::Si;
    case QMessageBox::No: return Respuesta::No;
    case QMessageBox::Ok: return Respuesta::Aceptar;
    default: break;
  }
  // Closing the box with its frame button: Cancel where there is one, else
  // the safe answer of the buttons.
  if (botones == Botones::SiNo) return Respuesta::No;
  return Respuesta::Cancelar;
}

std::optional<std::string> DialogosQt::elegir(const PeticionDialogo& p) {
  QWidget* padre = QApplication::activeWindow();
  QStringList filtros;
  for (const auto& [titulo, patron] : partesFiltro(p.filtro)) {
    QString globs = q(patron);
    globs.replace(';', ' ');
    filtros << q(titulo) + " (" + globs + ")";
  }
  const QString inicial = q(rutaInicial(p));
  QString elegido;
  switch (p.tipo) {
    case PeticionDialogo::Tipo::Abrir:
      elegido = QFileDialog::getOpenFileName(padre, q(p.titulo), inicial, filtros.join(";;"));
      break;
    case PeticionDialogo::Tipo::Guardar:
      elegido = QFileDialog::getSaveFileName(padre, q(p.titulo), inicial, filtros.join(";;"));
      break;
    case PeticionDialogo::Tipo::Carpeta:
      elegido = QFileDialog::getExistingDirectory(padre, q(p.titulo), inicial);
      break;
  }
  if (elegido.isEmpty()) return std::nullopt;
  return elegido.toStdString();
}

std::optional<std::uint32_t> DialogosQt::elegirColor(std::uint32_t inicial) {
  const QColor color = QColorDialog::getColor(QColor(QRgb(inicial)), QApplication::activeWindow());
  // An invalid colour is the dialog's answer to a cancel.
  if (!color.isValid()) return std::nullopt;
  return static_cast<std::uint32_t>(color.rgb() & 0xFFFFFFu);
}

void ProcesosQt::mientrasEspera() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace plataforma
