/*
 * Builds the about boxes of the editions and opens the web pages their buttons lead to.
 * TforAcercaDe is one window for several editions: construir creates the widgets once, then llenar
 * writes the texts of an edition, loads its picture and decides which panels and buttons are seen.
 * Clicks go back to the same address keys that llenar tested, using the edition it stored.
 * VistaAcercaDe owns the peak-load box and hands itself to it, so a page opened from that box
 * passes through the presenter. TforAcercadeChile stands apart, with fixed texts and no links.
 */
#include "app/AcercaDe.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Direcciones.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "platform/Ficheros.h"
#include "platform/Procesos.h"

namespace {

// A picture of the library folder, or none.
QPixmap imagenLibreria(const std::string& fichero, int lado = 0) {
  // A file that is not found gives an empty pixmap here, and one that Qt cannot decode gives a
  // null pixmap below, so callers need a single isNull test for both.
  const auto ruta = plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaLibreria(fichero));
  if (!ruta) return {};
  const QString r = QString::fromStdString(ruta->string());
  // QIcon picks the most suitable of the sizes an .ico file holds and shrinks it to fit; it does
  // not enlarge, so the result can be smaller than asked. With lado at 0 the picture keeps its own
  // size.
  if (lado > 0) return QIcon(r).pixmap(lado, lado);
  return QPixmap(r);
}

// Gives the configuration key, not the address: llenar passes it to leer to see whether an address
// exists, and the click passes it to abrir. An edition with no page of its own, such as kPelmar,
// gets an empty key, which the click handler takes as nothing to do.
std::string direccionCTE(unsigned char edicion) {
  if (edicion == Version::kVatro) return direcciones::kProgramasCTE;
  if (edicion == Version::kMurvaneRux) return direcciones::kCertificacion;
  return {};
}

}  // namespace

// construir has to run before llenar, which writes through the widget pointers that construir
// sets.
TforAcercaDe::TforAcercaDe(QWidget* propietario) : QDialog(propietario) {
  construir();
  llenar(Version::dameInstancia()->dameVersion());
}

// Fills the box as kPelmar whatever edition Version reports. The presenter is kept as a plain
// pointer, not owned, and has to stay alive as long as the box can be clicked.
TforAcercaDe::TforAcercaDe(QWidget* propietario, VistaAcercaDe* vista)
    : QDialog(propietario), vista_(vista) {
  construir();
  llenar(Version::kPelmar);
}

void TforAcercaDe::construir() {
  setObjectName("forAcercaDe");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  auto* capa = new QVBoxLayout(this);
  auto* cabecera = new QHBoxLayout;
  imgVatro = new QLabel(this);
  imgVatro->setObjectName("imgVatro");
  imgVatro->setFixedSize(32, 32);
  auto* textos = new QVBoxLayout;
  lbNombreProducto = new QLabel(this);
  lbNombreProducto->setObjectName("lbNombreProducto");
  // The label's font is copied, made bold and set back, so the family and size of the desktop
  // style are kept.
  QFont negrita = lbNombreProducto->font();
  negrita.setBold(true);
  lbNombreProducto->setFont(negrita);
  QFont times("Times New Roman", 16);
  times.setBold(true);
  lbD1 = new QLabel(this);
  lbD1->setObjectName("lbD1");
  lbD1->setFont(times);
  lbD2 = new QLabel(this);
  lbD2->setObjectName("lbD2");
  lbD2->setFont(times);
  lbVersion = new QLabel(this);
  lbVersion->setObjectName("lbVersion");
  for (QLabel* l : {lbNombreProducto, lbD1, lbD2, lbVersion}) textos->addWidget(l);
  cabecera->addWidget(imgVatro, 0, Qt::AlignTop);
  cabecera->addLayout(textos, 1);
  capa->addLayout(cabecera);

  pnPelmar = new QFrame(this);
  pnPelmar->setObjectName("pnPelmar");
  pnPelmar->setFrameShape(QFrame::Box);
  auto* capaPelmar = new QHBoxLayout(pnPelmar);
  imgPelmar = new QLabel(pnPelmar);
  imgPelmar->setObjectName("imgPelmar");
  // The picture is stretched to the label, and the label is capped at 160 by 100, so a large
  // picture cannot squeeze the text beside it. Its proportions are not kept.
  imgPelmar->setMaximumSize(160, 100);
  imgPelmar->setScaledContents(true);
  mmPelmar = new QPlainTextEdit(pnPelmar);
  mmPelmar->setObjectName("mmPelmar");
  mmPelmar->setReadOnly(true);
  capaPelmar->addWidget(imgPelmar);
  capaPelmar->addWidget(mmPelmar, 1);
  capa->addWidget(pnPelmar);

  mmVatro = new QPlainTextEdit(this);
  mmVatro->setObjectName("mmVatro");
  mmVatro->setReadOnly(true);
  mmVatro->setFrameShape(QFrame::NoFrame);
  capa->addWidget(mmVatro, 1);

  lbPagina = new QLabel(this);
  lbPagina->setObjectName("lbPagina");
  // Starts hidden and without text. lbPaginaClick takes the address from this text, so it opens
  // nothing until one is set.
  lbPagina->hide();
  capa->addWidget(lbPagina);

  btnAccesoCTE = new QPushButton(this);
  btnAccesoCTE->setObjectName("btnAccesoCTE");
  btnAccesoZED = new QPushButton("Acceso a la última versión de los desarrolladores", this);
  btnAccesoZED->setObjectName("btnAccesoZED");
  btnAccesoZED->hide();
  btnAccesoForo = new QPushButton("Acceso al Centro de Atención al Usuario", this);
  btnAccesoForo->setObjectName("btnAccesoForo");
  btnAceptar = new QPushButton(this);
  btnAceptar->setObjectName("btnAceptar");
  btnAceptar->setDefault(true);
  for (QPushButton* b : {btnAccesoCTE, btnAccesoZED, btnAccesoForo}) capa->addWidget(b);
  capa->addWidget(btnAceptar, 0, Qt::AlignCenter);

  // FormCreate: the OK button in the current language.
  const std::string aceptar = Idioma::dameInstancia()->traducirBoton("Aceptar");
  // An empty translation falls back to the Spanish word, so the button is not left blank.
  btnAceptar->setText(QString::fromStdString(aceptar.empty() ? "Aceptar" : aceptar));

  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnAccesoCTE, &QPushButton::clicked, this, [this] { btnAccesoCTEClick(); });
  connect(btnAccesoZED, &QPushButton::clicked, this, [this] { btnAccesoZEDClick(); });
  connect(btnAccesoForo, &QPushButton::clicked, this, [this] { btnAccesoForoClick(); });
}

void TforAcercaDe::llenar(unsigned char edicion) {
  // Kept for btnAccesoCTEClick, which must look up the same key as the visibility test at the end
  // of this method.
  edicion_ = edicion;
  // The texts of one edition, in the order the braces below fill them: a field added or moved here
  // must be added or moved in each case too.
  struct Columna {
    const char* nombre;
    const char* d1;
    const char* d2;
    const char* version;
    const char* icono;
    const char* cte;
  };
  Columna c{};
  switch (edicion) {
    case Version::kMurvaneRux:
      c = {"Murvane Rux", "Calificacion Energética de la Edificación", "",
           "Versión 1.0 - 31 de Octubre de 2007", "murvane.ico",
           "Acceso a los Programas de Certificación Energética en la Web"};
      break;
    case Version::kPelmar:
      c = {"Pelmar", "Cálculo de Demanda Energética y", "Cargas Punta en Edificios", "Versión 1.0.A",
           "", ""};
      break;
    // An edition without a case of its own gets the VATRO texts.
    default:
      c = {"VATRO", "Código Técnico de la Edificación", "", "Versión 1.0 - 31 de Octubre de 2007",
           "Logo.ico", "Acceso a los Programas del Código Técnico de la Edificación en la Web"};
      break;
  }
  setWindowTitle(c.nombre);
  lbNombreProducto->setText(c.nombre);
  lbD1->setText(c.d1);
  lbD2->setText(c.d2);
  lbVersion->setText(c.version);
  const bool pelmar = edicion == Version::kPelmar;
  if (!pelmar) {
    const QPixmap p = imagenLibreria(c.icono, 32);
    // The file name is recorded only once its picture has loaded, so a missing icon leaves the
    // label blank and the name empty.
    if (!p.isNull()) {
      imgVatro->setPixmap(p);
      icono = c.icono;
    }
  }
  imgVatro->setVisible(!pelmar);
  mmVatro->setVisible(!pelmar);
  // The credits: what the program does and the programs of the suite.
  const char* suite =
      "\n\nProgramas de la suite: Vatro, Tesmo (base de datos de construcciones), Ravix (motor de "
      "simulación), Vazazo (códigos de verificación) y Quenta (promedio de proyectos).";
  // The kPelmar edition passes through the second branch too, but its copy of this text is not
  // seen: mmVatro is hidden and pnPelmar takes its place.
  if (edicion == Version::kMurvaneRux)
    mmVatro->setPlainText(QString::fromUtf8("Calificación energética de la edificación: demanda del edificio hora a "
                                            "hora durante un año, sistemas de climatización y agua caliente, "
                                            "energía final, primaria y emisiones con su clase.") +
                          QString::fromUtf8(suite));
  else
    mmVatro->setPlainText(QString::fromUtf8("Verificación de la limitación de la demanda energética de los "
                                            "edificios (CTE HE-1, opción general): el edificio definido, su "
                                            "demanda simulada hora a hora durante un año y comparada con la de "
                                            "su edificio de referencia.") +
                          QString::fromUtf8(suite));
  pnPelmar->setVisible(pelmar);
  if (pelmar) {
    imgPelmar->setPixmap(imagenLibreria("PELMAR.jpg"));
    mmPelmar->setPlainText(
        "Cálculo de la demanda energética y de las cargas punta de calefacción y refrigeración "
        "de edificios, hora a hora, con el motor de simulación de la suite.");
  }
  btnAccesoCTE->setText(c.cte);
  // A button whose address the installation does not name is not shown.
  btnAccesoCTE->setVisible(!pelmar && !direcciones::leer(direccionCTE(edicion)).empty());
  // The peak-load edition hides both links whatever the configuration holds.
  btnAccesoForo->setVisible(!pelmar && !direcciones::leer(direcciones::kForo).empty());
}

void TforAcercaDe::btnAceptarClick() { accept(); }

void TforAcercaDe::lbPaginaClick() {
  const std::string direccion = lbPagina->text().toStdString();
  if (direccion.empty()) return;
  // With a presenter the page opens through it; otherwise the same platform call is made directly.
  if (vista_) vista_->abrirPagina(direccion);
  else plataforma::procesos().abrirDocumento(direccion);
}

void TforAcercaDe::btnAccesoCTEClick() {
  const std::string clave = direccionCTE(edicion_);
  if (!clave.empty()) direcciones::abrir(clave);
}

void TforAcercaDe::btnAccesoZEDClick() { direcciones::abrir(direcciones::kFabricante); }
void TforAcercaDe::btnAccesoForoClick() { direcciones::abrir(direcciones::kForo); }

// Inside this class the name Version means the label, which hides the core class that TforAcercaDe
// asks for the edition; here that class would have to be written ::Version.
TforAcercadeChile::TforAcercadeChile(QWidget* propietario) : QDialog(propietario) {
  setObjectName("forAcercadeChile");
  setWindowTitle("Acerca de Dunar-CL");
  auto* capa = new QVBoxLayout(this);
  auto* marco = new QFrame(this);
  marco->setFrameShape(QFrame::Panel);
  marco->setFrameShadow(QFrame::Sunken);
  auto* capaMarco = new QVBoxLayout(marco);
  auto* cabecera = new QHBoxLayout;
  ProgramIcon = new QLabel(marco);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setFixedSize(32, 32);
  ProgramIcon->setFrameShape(QFrame::Box);
  // The icon is asked for at 30 pixels to fit inside the one-pixel frame of the 32-pixel label: 32
  // - 2 × 1 = 30.
  const QPixmap p = imagenLibreria("ZIVOVIZ.ICO", 30);
  if (!p.isNull()) {
    ProgramIcon->setPixmap(p);
    icono = "ZIVOVIZ.ICO";
  }
  auto* textos = new QVBoxLayout;
  ProductName = new QLabel("Dunar-CL", marco);
  ProductName->setObjectName("ProductName");
  QFont negrita = ProductName->font();
  negrita.setBold(true);
  ProductName->setFont(negrita);
  Titulo = new QLabel("Verificación de la demanda energética de edificios", marco);
  Titulo->setObjectName("Titulo");
  Version = new QLabel("Versión 2.0", marco);
  Version->setObjectName("Version");
  Fecha = new QLabel("(Octubre 2007)", marco);
  Fecha->setObjectName("Fecha");
  for (QLabel* l : {ProductName, Titulo, Version, Fecha}) textos->addWidget(l);
  cabecera->addWidget(ProgramIcon, 0, Qt::AlignTop);
  cabecera->addLayout(textos, 1);
  capaMarco->addLayout(cabecera);
  Comments = new QPlainTextEdit(marco);
  Comments->setObjectName("Comments");
  Comments->setFrameShape(QFrame::NoFrame);
  // Disabled rather than read-only, so unlike mmVatro this text cannot take the focus or be
  // selected.
  Comments->setEnabled(false);
  Comments->setPlainText(
      "Edición chilena: demanda energética de edificios según la reglamentación térmica de "
      "Chile, con sus zonas térmicas y sus valores límite.");
  capaMarco->addWidget(Comments);
  capa->addWidget(marco);
  OKButton = new QPushButton("Aceptar", this);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  capa->addWidget(OKButton, 0, Qt::AlignCenter);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
}

// The presenter passes itself on while it is still being built. This works because the box's
// constructor stores the pointer and calls nothing through it.
VistaAcercaDe::VistaAcercaDe(QWidget* propietario)
    : formulario_(std::make_unique<TforAcercaDe>(propietario, this)) {
  // llenar has already hidden both buttons for kPelmar, so these calls confirm that state.
  formulario_->btnAccesoCTE->hide();
  formulario_->btnAccesoForo->hide();
  formulario_->resize(formulario_->width(), 294);
}

VistaAcercaDe::~VistaAcercaDe() = default;

// exec blocks until the box closes, while a given function decides for itself how to run it.
// Closing does not destroy the box, so it can be shown again.
void VistaAcercaDe::mostrar(const std::function<void(QDialog&)>& mostrarModal) {
  if (mostrarModal) mostrarModal(*formulario_);
  else formulario_->exec();
}

void VistaAcercaDe::abrirPagina(const std::string& direccion) {
  plataforma::procesos().abrirDocumento(direccion);
}
