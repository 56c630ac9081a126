#include "app/VentanaCopiar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

#include "core/Directorios.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "results/codes/inspector.h"

namespace {

namespace fs = std::filesystem;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Copies a file into a folder under its own name, overwriting.  A folder
// that is the file's own leaves it where it is.
bool copiarA(const fs::path& fichero, const fs::path& carpeta) {
  std::error_code e;
  const fs::path destino = carpeta / fichero.filename();
  if (fs::exists(destino, e) && fs::equivalent(fichero, destino, e)) return true;
  return fs::copy_file(fichero, destino, fs::copy_options::overwrite_existing, e) && !e;
}

void mensaje(const std::string& texto) {
  plataforma::mostrarMensaje(texto, QCoreApplication::applicationName().toStdString(),
                             plataforma::Icono::Ninguno);
}

}  // namespace

TforVentanaCopiar::TforVentanaCopiar(QWidget* propietario, const std::string& nombre)
    : QDialog(propietario), nombre_(nombre), documentos_(Directorios::dameInstancia()->dameRutaDocumentos()) {
  construir();
  ponRuta(documentos_);
}

TforVentanaCopiar::TforVentanaCopiar(QWidget* propietario) : QDialog(propietario) { construir(); }

void TforVentanaCopiar::construir() {
  setObjectName("forVentanaCopiar");
  setWindowTitle("Proceso de copia");
  resize(478, 266);
  auto* capa = new QVBoxLayout(this);
  auto* titulo = new QLabel("Elija la ruta donde copiar los archivos administrativos.", this);
  QFont negrita = titulo->font();
  negrita.setBold(true);
  titulo->setFont(negrita);
  capa->addWidget(titulo);
  auto* fila = new QHBoxLayout();
  lbRuta = new QLabel(this);
  lbRuta->setObjectName("lbRuta");
  lbRuta->setWordWrap(true);
  DirectoryListBox1 = new QPushButton("Elegir carpeta ...", this);
  DirectoryListBox1->setObjectName("DirectoryListBox1");
  fila->addWidget(lbRuta, 1);
  fila->addWidget(DirectoryListBox1);
  capa->addLayout(fila);
  capa->addStretch(1);
  auto* botones = new QHBoxLayout();
  btnEmpezar = new QPushButton("Empezar", this);
  btnEmpezar->setObjectName("btnEmpezar");
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");
  botones->addStretch(1);
  botones->addWidget(btnEmpezar);
  botones->addWidget(btnCancelar);
  capa->addLayout(botones);
  connect(DirectoryListBox1, &QPushButton::clicked, this, [this] { DirectoryListBox1Change(); });
  connect(btnEmpezar, &QPushButton::clicked, this, [this] { btnEmpezarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TforVentanaCopiar::ponRuta(const std::string& ruta) { lbRuta->setText(q(ruta)); }

std::string TforVentanaCopiar::dameRuta() const { return lbRuta->text().toStdString(); }

void TforVentanaCopiar::DirectoryListBox1Change() {
  if (auto r = plataforma::dialogos().elegirCarpeta("Elija la ruta donde copiar los archivos administrativos.",
                                                    dameRuta().empty() ? documentos_ : dameRuta())) {
    ponRuta(*r);
  }
}

void TforVentanaCopiar::btnCancelarClick() { reject(); }

bool TforVentanaCopiar::btnEmpezarClick() {
  const std::string ruta = dameRuta();
  if (ruta.empty()) {
    plataforma::mostrarMensaje(kSinRuta, "Información", plataforma::Icono::Informacion);
    return false;
  }
  bool copiado = false;
  const auto informe = plataforma::buscarFichero(documentos_ + nombre_ + ".PDF");
  if (!informe || nombre_.empty()) {
    mensaje(kSinInforme);
  } else {
    // The code file was written with the report; a report changed since
    // then no longer matches it and is not copied.
    const auto codigo = plataforma::buscarFichero(documentos_ + nombre_ + ".CLC");
    inspectorPDF inspector;
    inspector.calcularCodigo(informe->string());
    if (!codigo || !inspector.esValido(codigo->string())) {
      mensaje(kInformeCambiado);
    } else if (!copiarA(*informe, plataforma::rutaLocal(ruta))) {
      mensaje(kNoCopiado + informe->filename().string());
    } else if (!copiarA(*codigo, plataforma::rutaLocal(ruta))) {
      mensaje(kNoCopiado + codigo->filename().string());
    } else {
      copiado = true;
    }
  }
  accept();
  return copiado;
}
