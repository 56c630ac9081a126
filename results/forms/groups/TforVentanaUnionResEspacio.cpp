#include "results/forms/groups/TforVentanaUnionResEspacio.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardItem>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "model/building/Edificio.h"
#include "core/Contenedor.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"
#include "platform/Lienzo.h"
#include "results/forms/ModeloArbol.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/forms/Controles.h"
#include "platform/qt/LienzoImagen.h"
#include "results/forms/groups/NodosAgrupaciones.h"
#include "results/groups/Agrupaciones.h"

namespace {

constexpr int kIconoEdificio = 6;
constexpr int kIconoPlanta = 0;
constexpr int kIconoEspacio = 1;

void error(const std::string& texto) { plataforma::mostrarMensaje(texto, "Error", plataforma::Icono::Error); }

QTreeWidgetItem* nodoArbol(const std::string& texto, int icono) {
  auto* n = new QTreeWidgetItem(QStringList{QString::fromStdString(texto)});
  n->setData(0, arbol::kRolIcono, icono);
  return n;
}

}  // namespace

TforVentanaUnionResEspacio::TforVentanaUnionResEspacio(QWidget* dueno, Resultados* r, Agrupaciones& agrupaciones,
                                                       QStandardItem* nodo, UnionResEspacio* grupo)
    : QDialog(dueno), resultados(r), agrupaciones_(agrupaciones), nodo_(nodo), grupo_(grupo) {
  setObjectName("forVentanaUnionResEspacio");
  setWindowTitle("Agrupación de espacios");
  auto* capa = new QHBoxLayout(this);
  auto* Splitter1 = new QSplitter(this);
  Splitter1->setObjectName("Splitter1");
  capa->addWidget(Splitter1);
  Arbol = new QTreeWidget;
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Splitter1->addWidget(Arbol);
  auto* derecha = new QWidget;
  auto* l = new QGridLayout(derecha);
  Label2 = new QLabel("Nombre");
  Label2->setObjectName("Label2");
  edtNombre = new QLineEdit;
  edtNombre->setObjectName("edtNombre");
  Label1 = new QLabel("Espacios que pertenecen a la agrupación");
  Label1->setObjectName("Label1");
  Lista = new QListWidget;
  Lista->setObjectName("Lista");
  Button1 = new QPushButton("Añadir");
  Button1->setObjectName("Button1");
  Button2 = new QPushButton("Eliminar");
  Button2->setObjectName("Button2");
  scrol = new QScrollArea;
  scrol->setObjectName("scrol");
  foto = new QLabel;
  foto->setObjectName("foto");
  scrol->setWidget(foto);
  rg = new GrupoOpciones("rg", "Método", {"Suma de los máximos", "Máximo de la suma"}, 1);
  Button3 = new QPushButton("Aceptar");
  Button3->setObjectName("Button3");
  Button4 = new QPushButton("Cancelar");
  Button4->setObjectName("Button4");
  l->addWidget(Label2, 0, 0);
  l->addWidget(edtNombre, 0, 1, 1, 2);
  l->addWidget(Label1, 1, 0, 1, 3);
  l->addWidget(Lista, 2, 0, 2, 2);
  l->addWidget(Button1, 2, 2);
  l->addWidget(Button2, 3, 2);
  l->addWidget(scrol, 4, 0, 1, 3);
  l->addWidget(rg, 5, 0, 1, 3);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(Button3);
  botones->addWidget(Button4);
  l->addLayout(botones, 6, 0, 1, 3);
  Splitter1->addWidget(derecha);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Arbol, &QTreeWidget::itemDoubleClicked, this, [this] { ArbolDblClick(); });
  connect(Arbol, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* a) { ArbolChange(a); });

  // The building's floors and their spaces.
  Arbol->addTopLevelItem(nodoArbol("Edificio", kIconoEdificio));
  if (Edificio* edificio = Edificio::existente())
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
      ObjetoBase* planta = edificio->dameHijo(p);
      QTreeWidgetItem* np = nodoArbol(planta->dameNombre(), kIconoPlanta);
      for (int e = 0; e < planta->dameNumeroHijos(); ++e)
        if (dynamic_cast<Espacio*>(planta->dameHijo(e)))
          np->addChild(nodoArbol(planta->dameHijo(e)->dameNombre(), kIconoEspacio));
      Arbol->addTopLevelItem(np);
    }

  if (grupo_) {
    editando = true;
    edtNombre->setText(QString::fromStdString(grupo_->nombre));
    rg->ponItemIndex(grupo_->tipoUnion == UnionResEspacio::kMaximoDeLaSuma ? 1 : 0);
    for (std::size_t i = 0; i < grupo_->nombresMiembros.size() && i < grupo_->miembros.size(); ++i) {
      Lista->addItem(QString::fromStdString(grupo_->nombresMiembros[i]));
      miembrosSeleccionados.push_back(grupo_->miembros[i]);
      plantasSeleccionadas.push_back(i < grupo_->plantasMiembros.size() ? grupo_->plantasMiembros[i] : std::string());
    }
  }
}

void TforVentanaUnionResEspacio::anadirSeleccionado(bool avisar) {
  QTreeWidgetItem* n = Arbol->currentItem();
  // Spaces are the nodes under a floor.
  if (!n || !n->parent() || n->parent()->parent()) {
    if (avisar) error("Debe seleccionar un espacio del arbol");
    return;
  }
  const QString texto = n->text(0);
  if (!Lista->findItems(texto, Qt::MatchExactly).isEmpty()) {
    error("El espacio seleccionado ya pertenece a la agrupación");
    return;
  }
  // The result of that floor's space, not the first of the name anywhere.
  const std::string planta = n->parent()->text(0).toStdString();
  ResEdificio* edificio = resultados ? resultados->dameEdificio() : nullptr;
  ResEspacio* res = hijoDeTipo<ResEspacio>(hijoDeTipo<ObjetoBase>(edificio, planta), texto.toStdString());
  if (!res) {
    error("No se encuentra el objeto de resultados");
    return;
  }
  Lista->addItem(texto);
  miembrosSeleccionados.push_back(res);
  plantasSeleccionadas.push_back(planta);
}

void TforVentanaUnionResEspacio::Button1Click() { anadirSeleccionado(true); }

void TforVentanaUnionResEspacio::ArbolDblClick() { anadirSeleccionado(false); }

void TforVentanaUnionResEspacio::Button2Click() {
  const int i = Lista->currentRow();
  if (i < 0 || !Lista->currentItem() || !Lista->currentItem()->isSelected()) {
    error("Debe seleccionar un elemento de la lista");
    return;
  }
  delete Lista->takeItem(i);
  miembrosSeleccionados.erase(miembrosSeleccionados.begin() + i);
  plantasSeleccionadas.erase(plantasSeleccionadas.begin() + i);
}

void TforVentanaUnionResEspacio::ArbolChange(QTreeWidgetItem* n) {
  if (!n || !n->parent() || n->parent()->parent() || n->parent()->text(0).isEmpty()) return;
  auto* planta = hijoDeTipo<Planta>(Edificio::existente(), n->parent()->text(0).toStdString());
  auto* espacio = hijoDeTipo<Espacio>(planta, n->text(0).toStdString());
  if (!espacio) return;
  const Planta::MedidasPlano medidas = planta->medirPlanta();
  QImage imagen(std::max(10, medidas.ancho), std::max(10, medidas.alto), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  {
    LienzoImagen lienzo(imagen);
    espacio->dibujarContorno(lienzo);
  }
  foto->setPixmap(QPixmap::fromImage(imagen));
  foto->adjustSize();
  foto->move(1, 1);
  foto->update();
  espacio->seleccionar3D();
}

void TforVentanaUnionResEspacio::Button3Click() {
  const std::string nombre = edtNombre->text().toStdString();
  if (nombre.empty()) {
    error("Debe introducir un nombre para la agrupación");
    return;
  }
  // The project file writes the name between quotes.
  if (nombre.find('"') != std::string::npos) {
    error("El nombre de la agrupación no puede contener comillas (\")");
    return;
  }
  // Groups are found by name when the project is read again.
  if (UnionResEspacio* otro = agrupaciones_.buscar(nombre); otro && otro != grupo_) {
    error("Ya existe una agrupación con el nombre " + nombre);
    return;
  }
  if (Lista->count() < 2) {
    error("Debe añadir al menos dos espacios para crear la agrupación");
    return;
  }
  UnionResEspacio* g = grupo_;
  if (!editando) {
    g = agrupaciones_.anadir(std::make_unique<UnionResEspacio>());
    if (nodo_) {
      auto* hijoNodo = new QStandardItem(QString::fromStdString(nombre));
      hijoNodo->setEditable(false);
      Util::ponIconoNodo(hijoNodo, Resultados::kIconoEspacio);
      NodosAgrupaciones::ponerGrupo(hijoNodo, g);
      nodo_->appendRow(hijoNodo);
    }
  } else if (nodo_) {
    nodo_->setText(QString::fromStdString(nombre));
  }
  g->nombre = nombre;
  g->ponerMiembros(miembrosSeleccionados, plantasSeleccionadas);
  g->tipoUnion = rg->itemIndex() == 1 ? UnionResEspacio::kMaximoDeLaSuma : UnionResEspacio::kSumaDeMaximos;
  g->calcularArea();
  if (g->tipoUnion == UnionResEspacio::kMaximoDeLaSuma) {
    g->calcularPuntasTV();
    g->calcularPuntasTC();
  }
  // A group is made of the results, which still belong to the building.
  Cambios::dameInstancia()->marcarSinRecalcular();
  accept();
}

void TforVentanaUnionResEspacio::Button4Click() { reject(); }
