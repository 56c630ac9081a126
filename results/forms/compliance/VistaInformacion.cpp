#include "results/forms/compliance/VistaInformacion.h"

#include <algorithm>

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Directorios.h"
#include "core/FicheroLog.h"
#include "platform/Ficheros.h"
#include "platform/qt/Modal.h"
#include "results/forms/compliance/VistaRequerimientos.h"

namespace {

constexpr const char* kCabecera = "**** LISTA DE ERRORES ****";
constexpr const char* kCierre = "**************************";

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

TforInformacion::TforInformacion(QWidget* owner, VistaInformacion* v) : QDialog(owner), vista(v) {
  setObjectName("forInformacion");
  setWindowTitle(q("Información"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  lbInformacion = new QLabel(q("Los siguientes elementos estan mal definidos: "), this);
  lbInformacion->setObjectName("lbInformacion");
  ListaErrores = new QPlainTextEdit(this);
  ListaErrores->setObjectName("ListaErrores");
  ListaErrores->setReadOnly(true);
  ListaErrores->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont fijo = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fijo.setPixelSize(13);
  ListaErrores->setFont(fijo);
  ListaErrores->setMinimumSize(601, 297);
  ListaErrores->setPlainText("");
  auto* contenido = new QWidget(this);
  auto* columna = new QVBoxLayout(contenido);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->addWidget(lbInformacion);
  columna->addWidget(ListaErrores, 1);
  Aceptar = botonAceptar(*this, "Aceptar", contenido);
  resize(619, 402);
}

std::vector<std::string> TforInformacion::lineas() const {
  std::vector<std::string> r;
  const QString texto = ListaErrores->toPlainText();
  if (texto.isEmpty()) return r;
  for (const QString& l : texto.split('\n')) r.push_back(l.toStdString());
  return r;
}

void TforInformacion::ponerLineas(const std::vector<std::string>& lineas) {
  QStringList l;
  for (const std::string& s : lineas) l << q(s);
  ListaErrores->setPlainText(l.join('\n'));
}

VistaInformacion::VistaInformacion() : formulario_(new TforInformacion(nullptr, this)) {}

VistaInformacion::~VistaInformacion() { delete formulario_; }

void VistaInformacion::ponTitulosErrores() {
  formulario_->setWindowTitle(q("Información"));
  formulario_->lbInformacion->setText(q("Los siguientes elementos están mal definidos"));
}

void VistaInformacion::ponTitulosExportacion() {
  formulario_->setWindowTitle(q("Información"));
  formulario_->lbInformacion->setText(
      q("No se puede exportar. Los siguientes elementos no son compatibles con Murvane Tavex"));
}

void VistaInformacion::ponTitulosObsoletos() {
  formulario_->setWindowTitle(q("Información"));
  formulario_->lbInformacion->setText(q("Los siguientes elementos de la base de datos están obsoletos. Por "
                                        "favor revise las propiedades de dichos elementos"));
}

void VistaInformacion::mostrarLista(const std::vector<std::string>& lista) {
  if (!lista.empty()) formulario_->ponerLineas(lista);
}

void VistaInformacion::mostrarListas(const std::vector<std::string>& errores, const std::vector<std::string>& avisos) {
  if (errores.empty() && avisos.empty()) return;
  std::vector<std::string> todas = errores;
  todas.insert(todas.end(), avisos.begin(), avisos.end());
  formulario_->ponerLineas(todas);
  formularios::mostrarModal(*formulario_);
}

int VistaInformacion::mostrar() {
  QApplication::processEvents();
  return formularios::mostrarModal(*formulario_);
}

std::vector<std::string> VistaInformacion::erroresDelLog(const std::string& texto) {
  // From the heading (the start when there is none) to the end, without the
  // heading and the closing line; nothing when there is no closing line.
  const std::size_t p = texto.find(kCabecera), cierre = texto.find(kCierre);
  if (cierre == std::string::npos) return {};
  std::string t = texto.substr(p == std::string::npos ? 0 : p);
  if (const std::size_t h = t.find(kCabecera); h != std::string::npos) t.erase(h, 28);
  if (const std::size_t c = t.find(kCierre); c != std::string::npos) t.erase(c, 27);
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio < t.size()) {
    const std::size_t fin = t.find('\n', inicio);
    if (fin == std::string::npos) {
      lineas.push_back(t.substr(inicio));
      break;
    }
    lineas.push_back(t.substr(inicio, fin - inicio));
    inicio = fin + 1;
  }
  return lineas;
}

void VistaInformacion::escribirLog(bool ordenar) {
  std::string texto;
  if (!plataforma::leerTexto(Directorios::dameInstancia()->dameRutaTemporal(FicheroLog::kNombreFichero), texto))
    return;
  std::vector<std::string> lineas = erroresDelLog(texto);
  if (ordenar) std::stable_sort(lineas.begin(), lineas.end(), FicheroLog::antesEnLista);
  if (lineas.empty()) return;
  formulario_->ponerLineas(lineas);
  formularios::mostrarModal(*formulario_);
}
