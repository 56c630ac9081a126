#include "editors/dialogos/UnionEspacios.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"
#include "platform/Lienzo.h"
#include "platform/qt/LienzoImagen.h"

// --- The window -------------------------------------------------------------------------

namespace {

constexpr int kNivelEspacio = 2;

int nivel(const QTreeWidgetItem* nodo) {
  int n = 0;
  for (const QTreeWidgetItem* p = nodo ? nodo->parent() : nullptr; p; p = p->parent()) ++n;
  return n;
}

// The space of a space's node (its floor by the parent's text).
Espacio* espacioDelNodo(const QTreeWidgetItem* nodo) {
  if (!nodo || nivel(nodo) != kNivelEspacio) return nullptr;
  const std::string planta = nodo->parent()->text(0).toStdString();
  if (planta.empty()) return nullptr;
  ObjetoBase* p = Edificio::dameInstancia()->buscarPorNombre(planta);
  return p ? dynamic_cast<Espacio*>(p->buscarPorNombre(nodo->text(0).toStdString())) : nullptr;
}

const QColor kCrema(255, 251, 240);

}  // namespace

TforVentanaUnionEspacios::TforVentanaUnionEspacios(QWidget* propietario) : QDialog(propietario) {
  setObjectName("forVentanaUnionEspacios");
  setWindowTitle(QString::fromUtf8("Unión de Espacios"));
  setModal(false);
  // No border icons: it is shown and hidden by the editors' join command
  // and its own buttons.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

  tvGeometria = new QTreeWidget;
  tvGeometria->setObjectName("tvGeometria");
  tvGeometria->setHeaderHidden(true);
  tvGeometria->setMinimumWidth(60);
  auto* panel = new QWidget;
  panel->setObjectName("Panel1");
  edtEBase = new QLineEdit(panel);
  edtEBase->setObjectName("edtEBase");
  edtEBase->setReadOnly(true);
  Lista = new QListWidget(panel);
  Lista->setObjectName("Lista");
  Lista->setMaximumHeight(60);
  btnAceptar = new QPushButton("Aceptar", panel);
  btnAceptar->setObjectName("btnAceptar");
  btnCancelar = new QPushButton("Cancelar", panel);
  btnCancelar->setObjectName("btnCancelar");
  scrol = new QScrollArea(panel);
  scrol->setObjectName("scrol");
  foto = new QLabel;
  foto->setObjectName("foto");
  foto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrol->setWidget(foto);
  scrol->setWidgetResizable(false);

  auto* capaPanel = new QVBoxLayout(panel);
  capaPanel->addWidget(new QLabel("Espacio Base:", panel));
  capaPanel->addWidget(edtEBase);
  capaPanel->addWidget(new QLabel("Espacios a Unir:", panel));
  capaPanel->addWidget(Lista);
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  capaPanel->addLayout(botones);
  capaPanel->addWidget(scrol, 1);
  auto* division = new QSplitter(this);
  division->setObjectName("Splitter1");
  division->addWidget(tvGeometria);
  division->addWidget(panel);
  division->setSizes({169, 206});
  division->setChildrenCollapsible(false);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(division);
  resize(375, 420);

  connect(tvGeometria, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* nodo, int) { tvGeometriaDblClick(nodo); });
  connect(tvGeometria, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* nodo, QTreeWidgetItem*) { tvGeometriaChange(nodo); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, &QWidget::hide);
}

void TforVentanaUnionEspacios::rellenarArbol() {
  const QSignalBlocker bloqueo(tvGeometria);
  tvGeometria->clear();
  auto* raiz = new QTreeWidgetItem(tvGeometria, QStringList{"Edificio"});
  Edificio* edificio = Edificio::dameInstancia();
  std::vector<std::string> plantas;
  edificio->dameNombresHijos(plantas);
  for (const std::string& p : plantas) {
    auto* nodo = new QTreeWidgetItem(raiz, QStringList{QString::fromStdString(p)});
    std::vector<std::string> espacios;
    if (auto* planta = dynamic_cast<Contenedor*>(edificio->buscarPorNombre(p))) planta->dameNombresHijos(espacios);
    for (const std::string& e : espacios) new QTreeWidgetItem(nodo, QStringList{QString::fromStdString(e)});
  }
  raiz->setExpanded(true);
  uniones_.vaciar();
  mostrarElegidos();
}

void TforVentanaUnionEspacios::mostrarElegidos() {
  Lista->clear();
  for (const std::string& n : uniones_.elegidos()) Lista->addItem(QString::fromStdString(n));
  edtEBase->setText(QString::fromStdString(uniones_.base()));
}

void TforVentanaUnionEspacios::tvGeometriaDblClick(QTreeWidgetItem* nodo) {
  if (!nodo || nivel(nodo) != kNivelEspacio) return;
  ordenes::mostrar(uniones_.elegir(nodo->text(0).toStdString()));
  mostrarElegidos();
}

void TforVentanaUnionEspacios::tvGeometriaChange(QTreeWidgetItem* nodo) {
  Espacio* e = espacioDelNodo(nodo);
  auto* planta = e ? dynamic_cast<Planta*>(e->damePadre()) : nullptr;
  if (!planta) return;
  const Planta::MedidasPlano m = planta->medirPlanta();
  QImage imagen(std::max(m.ancho, 1), std::max(m.alto, 1), QImage::Format_RGB32);
  imagen.fill(kCrema);
  {
    LienzoImagen lienzo(imagen);
    e->dibujarContorno(lienzo);
  }
  foto->setPixmap(QPixmap::fromImage(imagen));
  foto->adjustSize();
  foto->move(1, 1);
  e->seleccionar3D();
}

void TforVentanaUnionEspacios::showEvent(QShowEvent* evento) {
  // The picture starts blank on every showing.
  QImage blanco(std::max(foto->width(), 1), std::max(foto->height(), 1), QImage::Format_RGB32);
  blanco.fill(kCrema);
  foto->setPixmap(QPixmap::fromImage(blanco));
  QDialog::showEvent(evento);
}

void TforVentanaUnionEspacios::btnAceptarClick() {
  const bool seUne = [this] {
    if (!ordenes::mostrar(uniones_.comprobar())) return false;
    const bool si = plataforma::preguntar(ordenes::kConfirmarUnion, "Información", plataforma::Botones::SiNo) ==
                    plataforma::Respuesta::Si;
    ordenes::marcarCambio();
    if (!si) return false;
    bool virtualmente = true;
    if (const std::string pregunta = uniones_.preguntaVirtual(); !pregunta.empty())
      virtualmente = plataforma::preguntar(pregunta, "Información", plataforma::Botones::SiNo) ==
                     plataforma::Respuesta::Si;
    return ordenes::mostrar(uniones_.unir(virtualmente));
  }();
  if (seUne) hide();
  mostrarElegidos();
}
