#include "results/forms/TforVentanaVisualizarFotos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "results/forms/Graficos.h"

namespace {
const QColor kCeleste(0xA6, 0xCA, 0xF0);
const QColor kVerde(0xC0, 0xDC, 0xC0);

QIcon dibujoIcono(int indice) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter g(&p);
  if (indice == TforVentanaVisualizarFotos::kIconoRaiz) {
    g.setBrush(QColor(230, 200, 90));
    g.drawRect(1, 4, 13, 10);
  } else {
    g.setBrush(indice == TforVentanaVisualizarFotos::kIconoA ? kCeleste : kVerde);
    g.drawEllipse(2, 2, 12, 12);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter,
               indice == TforVentanaVisualizarFotos::kIconoA ? "A" : "B");
  }
  return QIcon(p);
}

void colorear(QPushButton* b, const QColor* c) {
  b->setStyleSheet(c ? QString("background-color: %1").arg(c->name()) : QString());
}
} // namespace

TforVentanaImagen::TforVentanaImagen(QWidget* owner) : QDialog(owner) {
  setObjectName("forVentanaImagen");
  setWindowTitle("forVentanaImagen");
  resize(544, 375);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setAttribute(Qt::WA_DeleteOnClose);
  Imagen = new QLabel(this);
  Imagen->setObjectName("Imagen");
  Imagen->setScaledContents(true);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Imagen);
}

void TforVentanaImagen::mostrarImagen(const QImage& imagen, const QString& titulo) {
  Imagen->setPixmap(QPixmap::fromImage(imagen));
  setWindowTitle(titulo);
  show();
}

TforVentanaVisualizarFotos::TforVentanaVisualizarFotos(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("forVentanaVisualizarFotos");
  setWindowTitle("Visualización de Imágenes");
  btnA = new QPushButton("    A    ", this);
  btnA->setObjectName("btnA");
  btnB = new QPushButton("    B    ", this);
  btnB->setObjectName("btnB");
  Arbol = new QTreeWidget(this);
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* raiz = new QTreeWidgetItem(Arbol, QStringList{"Gráficos"});
  ponIcono(raiz, kIconoRaiz);
  Imagen1 = new QLabel(this);
  Imagen1->setObjectName("Imagen1");
  Imagen2 = new QLabel(this);
  Imagen2->setObjectName("Imagen2");
  for (QLabel* l : {Imagen1, Imagen2}) {
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  PopupMenu1->addAction("Guardar Imagen", this, &TforVentanaVisualizarFotos::GuardarImagen1Click)
      ->setObjectName("GuardarImagen1");
  PopupMenu1->addAction("Visualizar en Ventana", this, &TforVentanaVisualizarFotos::VisualizarenVentana1Click)
      ->setObjectName("VisualizarenVentana1");

  auto* izquierda = new QWidget(this);
  auto* li = new QVBoxLayout(izquierda);
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnA);
  botones->addWidget(btnB);
  li->addLayout(botones);
  li->addWidget(Arbol);
  auto* cajas = new QSplitter(Qt::Vertical, this);
  for (QLabel* l : {Imagen1, Imagen2}) {
    auto* marco = new QWidget(cajas);
    auto* lm = new QVBoxLayout(marco);
    auto* esquina = new QLabel(l == Imagen1 ? " A " : " B ", marco);
    esquina->setStyleSheet(QString("background-color: %1").arg((l == Imagen1 ? kCeleste : kVerde).name()));
    esquina->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lm->addWidget(esquina);
    lm->addWidget(l, 1);
  }
  auto* separador = new QSplitter(Qt::Horizontal, this);
  separador->addWidget(izquierda);
  separador->addWidget(cajas);
  auto* l = new QHBoxLayout(this);
  l->addWidget(separador);
  resize(800, 600);

  connect(Arbol, &QTreeWidget::itemClicked, this, [this] { ArbolClick(); });
  connect(btnA, &QPushButton::clicked, this, &TforVentanaVisualizarFotos::btnAClick);
  connect(btnB, &QPushButton::clicked, this, &TforVentanaVisualizarFotos::btnBClick);
  for (QLabel* caja : {Imagen1, Imagen2})
    connect(caja, &QWidget::customContextMenuRequested, this, [this, caja](const QPoint& p) {
      Imagen1ContextPopup(caja);
      PopupMenu1->popup(caja->mapToGlobal(p));
    });
  btnAClick();
}

void TforVentanaVisualizarFotos::ponIcono(QTreeWidgetItem* nodo, int indice) {
  nodo->setData(0, kRolIcono, indice);
  nodo->setIcon(0, indice < 0 ? QIcon() : dibujoIcono(indice));
}

int TforVentanaVisualizarFotos::icono(const QTreeWidgetItem* nodo) {
  const QVariant v = nodo->data(0, kRolIcono);
  return v.isValid() ? v.toInt() : -1;
}

void TforVentanaVisualizarFotos::anadirImagen(const QImage& imagen, const QString& titulo) {
  auto* nodo = new QTreeWidgetItem(Arbol->topLevelItem(0), QStringList{titulo});
  nodo->setData(0, kRolImagen, imagen);
  ponIcono(nodo, -1);
  Arbol->topLevelItem(0)->setExpanded(true);
}

std::vector<std::pair<QString, QImage>> TforVentanaVisualizarFotos::imagenes() const {
  std::vector<std::pair<QString, QImage>> r;
  QTreeWidgetItem* raiz = Arbol->topLevelItem(0);
  for (int i = 0; i < raiz->childCount(); ++i)
    r.emplace_back(raiz->child(i)->text(0), raiz->child(i)->data(0, kRolImagen).value<QImage>());
  return r;
}

void TforVentanaVisualizarFotos::ArbolClick() {
  QTreeWidgetItem* nodo = Arbol->currentItem();
  if (!nodo) return;
  const int marca = slotA_ ? kIconoA : kIconoB;
  QTreeWidgetItem* raiz = Arbol->topLevelItem(0);
  for (int i = 0; i < raiz->childCount(); ++i)
    if (icono(raiz->child(i)) == marca) ponIcono(raiz->child(i), -1);
  QLabel* caja = slotA_ ? Imagen1 : Imagen2;
  (slotA_ ? tituloA : tituloB) = nodo->text(0);
  const QImage img = nodo->data(0, kRolImagen).value<QImage>();
  if (img.isNull())
    caja->clear();
  else
    caja->setPixmap(QPixmap::fromImage(img));
  caja->repaint();
  if (icono(nodo) != kIconoRaiz) ponIcono(nodo, marca);
  Arbol->viewport()->update();
}

void TforVentanaVisualizarFotos::btnAClick() {
  slotA_ = true;
  colorear(btnA, &kCeleste);
  colorear(btnB, nullptr);
}

void TforVentanaVisualizarFotos::btnBClick() {
  slotA_ = false;
  colorear(btnB, &kVerde);
  colorear(btnA, nullptr);
}

void TforVentanaVisualizarFotos::Imagen1ContextPopup(QLabel* caja) {
  imagenPopup = caja;
  tituloPopup = caja == Imagen1 ? tituloA : tituloB;
}

void TforVentanaVisualizarFotos::GuardarImagen1Click() {
  if (!imagenPopup || imagenPopup->pixmap(Qt::ReturnByValue).isNull()) return;
  graficos::guardarImagen(this, imagenPopup->pixmap(Qt::ReturnByValue).toImage());
}

void TforVentanaVisualizarFotos::VisualizarenVentana1Click() {
  if (!imagenPopup) return;
  auto* ventana = new TforVentanaImagen(this);
  ventana->mostrarImagen(imagenPopup->pixmap(Qt::ReturnByValue).toImage(), tituloPopup);
}
