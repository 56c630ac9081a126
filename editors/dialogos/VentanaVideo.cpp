#include "editors/dialogos/VentanaVideo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/Vedificio.h"
#include "model/building/Edificio.h"
#include "platform/Escena3D.h"
#include "results/ArbolResultados.h"
#include "results/Resultados.h"
#include "results/forms/ModeloArbol.h"

namespace {

const char* const kVariables[] = {
    "Rad. Ventanas Inv.",  "Trans. Ventanas Inv.", "Tran. Cerr. Opacos Inv.", "Vent. Infiltración Inv.",
    "Otros Inv.",          "Total Inv.",           "Temperatura Inv.",        "Rad. Ventanas Ver.",
    "Trans. Ventanas Ver.", "Tran. Cerr. Opacos Ver.", "Vent. Infiltración Ver.", "Otros Ver.",
    "Total Ver.",          "Temperatura Ver."};

// The node and its children, texts, icons and data alike.
QStandardItem* copiar(const QStandardItem& nodo) {
  QStandardItem* copia = nodo.clone();
  for (int i = 0; i < nodo.rowCount(); ++i)
    if (const QStandardItem* hijo = nodo.child(i)) copia->appendRow(copiar(*hijo));
  return copia;
}

// The 3D view's scene, when it is the building's.
Vedificio* escenaEdificio() { return dynamic_cast<Vedificio*>(&plataforma::escena3D()); }

}  // namespace

TforVentanaVideo::TforVentanaVideo(QWidget* propietario, const QStandardItemModel& arbol, Resultados* resultados)
    : QDialog(propietario), modelo_(new QStandardItemModel(this)), resultados_(resultados) {
  setObjectName("forVentanaVideo");
  setWindowTitle("Resultados");
  for (int i = 0; i < arbol.rowCount(); ++i)
    if (const QStandardItem* raiz = arbol.item(i)) modelo_->appendRow(copiar(*raiz));

  auto* panel = new QWidget;
  panel->setObjectName("Panel1");
  Arbol = new QTreeView(panel);
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Arbol->setModel(modelo_);
  Arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* barra = new QWidget(panel);
  barra->setObjectName("Panel2");
  auto* botones = new QHBoxLayout(barra);
  auto boton = [barra, botones](const char* nombre, const char* texto) {
    auto* b = new QToolButton(barra);
    b->setObjectName(nombre);
    b->setText(QString::fromUtf8(texto));
    // The playback is not offered.
    b->setEnabled(false);
    botones->addWidget(b);
    return b;
  };
  SpeedButton3 = boton("SpeedButton3", "<<");
  SpeedButton4 = boton("SpeedButton4", "<");
  SpeedButton1 = boton("SpeedButton1", "▶");
  SpeedButton2 = boton("SpeedButton2", ">>");
  auto* capaPanel = new QVBoxLayout(panel);
  capaPanel->setContentsMargins(0, 0, 0, 0);
  capaPanel->addWidget(Arbol, 1);
  capaPanel->addWidget(barra);

  PageControl1 = new QTabWidget;
  PageControl1->setObjectName("PageControl1");
  Ventana = new BCBvtkRenderWindow;
  Ventana->setObjectName("Ventana");
  Ventana->ponColor(Qt::black);
  PageControl1->addTab(Ventana, "Video");
  auto* opciones = new QWidget;
  auto* grupo = new QGroupBox("Variables", opciones);
  grupo->setObjectName("RG");
  RG = new QButtonGroup(this);
  auto* rejilla = new QGridLayout(grupo);
  for (int i = 0; i < static_cast<int>(std::size(kVariables)); ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(kVariables[i]), grupo);
    RG->addButton(r, i);
    rejilla->addWidget(r, i % 7, i / 7);
  }
  RG->button(0)->setChecked(true);
  cbFotos = new QCheckBox("Generar fotos", opciones);
  cbFotos->setObjectName("cbFotos");
  auto* capaOpciones = new QVBoxLayout(opciones);
  capaOpciones->addWidget(grupo);
  capaOpciones->addWidget(cbFotos);
  capaOpciones->addStretch(1);
  PageControl1->addTab(opciones, "Opciones");

  auto* division = new QSplitter(this);
  division->setObjectName("Splitter1");
  division->addWidget(panel);
  division->addWidget(PageControl1);
  division->setSizes({150, 500});
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(division);
  resize(650, 450);

  textoHora_ = vtkSmartPointer<vtkTextActor>::New();
  textoHora_->SetInput("Hora");
  textoHora_->SetDisplayPosition(5, 5);
  Ventana->GetRenderer()->AddActor2D(textoHora_);

  connect(Arbol, &QTreeView::clicked, this, [this](const QModelIndex& i) { ArbolClick(i); });
}

TforVentanaVideo::~TforVentanaVideo() = default;

vtkTextActor* TforVentanaVideo::textoHora() const { return textoHora_; }

void TforVentanaVideo::ArbolClick(const QModelIndex& indice) {
  QStandardItem* nodo = modelo_->itemFromIndex(indice);
  QStandardItem* padre = nodo ? nodo->parent() : nullptr;
  if (!padre || padre->parent() || padre->text() != Resultados::kNodoEdificio) return;
  elegirPlanta(*nodo);
}

void TforVentanaVideo::elegirPlanta(QStandardItem& nodo) {
  const std::string nombre = nodo.text().toStdString();
  if (nombre.empty()) return;
  ObjetoBase* planta = Edificio::dameInstancia()->buscarPorNombre(nombre);
  if (!planta) return;
  vtkRenderer* renderer = Ventana->GetRenderer();
  if (planta_) renderer->RemoveActor(planta_);
  planta_ = nullptr;
  registros_.clear();
  objetos_.clear();
  Vedificio* escena = escenaEdificio();
  if (!escena) return;
  escena->restaurarColores();
  // The floor is drawn white by an actor of its own.
  if (const poligono* suyo = escena->buscarPoligono(planta->dameCodigoUnico())) {
    planta_ = escena->actorDe(*suyo, Parte::Superficie);
    planta_->GetProperty()->SetColor(1, 1, 1);
    renderer->AddActor(planta_);
  }
  for (int i = 0; i < nodo.rowCount(); ++i) {
    QStandardItem* hijo = nodo.child(i);
    ObjetoBase* espacio = hijo ? planta->buscarPorNombre(hijo->text().toStdString()) : nullptr;
    const poligono* registro = espacio ? escena->buscarPoligono(espacio->dameCodigoUnico()) : nullptr;
    if (!registro) continue;
    registros_.push_back(registro);
    objetos_.push_back(resultados_ ? resultados_->dameObjeto(arbol::nodo(hijo)) : nullptr);
  }
}

void TforVentanaVideo::done(int resultado) {
  if (Vedificio* escena = escenaEdificio()) escena->restaurarColores();
  QDialog::done(resultado);
}
