#include "editors/plan2d/TforVentanaPoligono.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <tuple>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "editors/DialogosEditor.h"
#include "editors/cubiertas/TforVentanaVisualizacionCubiertas.h"
#include "editors/dialogos/DialogosEditor.h"
#include "editors/dialogos/VentanaCapas.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "platform/qt/Modal.h"

namespace {

using H = Herramienta;

// The picture: the editor's bitmap stretched over the widget, whose pixels
// are the image pixels of the mouse events.
class ImagenPlano : public QWidget {
 public:
  ImagenPlano(SuperficiePlano& s, EditorPlanta& e, QScrollArea* desplazamiento, std::function<void()> hecho,
              QWidget* padre)
      : QWidget(padre), superficie_(s), editor_(e), desplazamiento_(desplazamiento), hecho_(std::move(hecho)) {
    setObjectName("Imagen");
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(rect(), superficie_.imagen());
  }
  static BotonRaton boton(Qt::MouseButton b) {
    if (b == Qt::LeftButton) return BotonRaton::Izquierdo;
    if (b == Qt::RightButton) return BotonRaton::Derecho;
    return BotonRaton::Medio;
  }
  void mousePressEvent(QMouseEvent* e) override {
    editor_.pulsar(boton(e->button()), e->modifiers() & Qt::ShiftModifier, e->x(), e->y());
    hecho_();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    desplazar(e->x(), e->y());
    editor_.mover(e->buttons() & Qt::LeftButton, e->x(), e->y());
    hecho_();
  }
  void leaveEvent(QEvent*) override {
    editor_.punteroFuera();
    hecho_();
  }
  // A pointer past the visible part scrolls it by one pixel, horizontally
  // first.
  void desplazar(int x, int y) {
    QScrollBar* h = desplazamiento_->horizontalScrollBar();
    QScrollBar* v = desplazamiento_->verticalScrollBar();
    const QSize visible = desplazamiento_->viewport()->size();
    if (x < h->value()) {
      if (h->value() > 0) h->setValue(h->value() - 1);
    } else if (x > h->value() + visible.width()) {
      if (h->value() < h->maximum()) h->setValue(h->value() + 1);
    } else if (y < v->value()) {
      if (v->value() > 0) v->setValue(v->value() - 1);
    } else if (y > v->value() + visible.height()) {
      if (v->value() < v->maximum()) v->setValue(v->value() + 1);
    }
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    editor_.soltar(boton(e->button()), e->modifiers() & Qt::ShiftModifier, e->x(), e->y());
    hecho_();
  }

 private:
  SuperficiePlano& superficie_;
  EditorPlanta& editor_;
  QScrollArea* desplazamiento_;
  std::function<void()> hecho_;
};

// The tool glyphs, drawn here: 24 pixels, dark strokes on clear.
QIcon icono(H h) {
  QPixmap px(24, 24);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(30, 30, 120), 2);
  p.setPen(pen);
  switch (h) {
    case H::Rectangulo:
      p.drawRect(4, 6, 16, 12);
      break;
    case H::PoliLinea:
      p.drawPolyline(QPolygon({QPoint(3, 20), QPoint(8, 6), QPoint(15, 16), QPoint(21, 4)}));
      break;
    case H::Desplaza:
      p.drawLine(4, 20, 18, 6);
      p.drawLine(18, 6, 12, 6);
      p.drawLine(18, 6, 18, 12);
      p.setBrush(Qt::red);
      p.drawEllipse(QPoint(4, 20), 2, 2);
      break;
    case H::Borra:
      p.setPen(QPen(QColor(170, 20, 20), 3));
      p.drawLine(6, 6, 18, 18);
      p.drawLine(18, 6, 6, 18);
      break;
    case H::Linea:
      p.setPen(QPen(QColor(30, 30, 200), 2, Qt::DotLine));
      p.drawLine(3, 20, 21, 4);
      break;
    case H::LineaCubierta:
      p.setPen(QPen(QColor(200, 30, 30), 2, Qt::DotLine));
      p.drawLine(3, 14, 12, 5);
      p.drawLine(12, 5, 21, 14);
      break;
    case H::DefCubierta:
      p.drawPolygon(QPolygon({QPoint(3, 14), QPoint(12, 5), QPoint(21, 14)}));
      p.drawRect(6, 14, 12, 7);
      break;
    case H::CrearEspacio:
      p.drawRect(3, 3, 18, 18);
      p.drawLine(12, 3, 12, 21);
      break;
    case H::Sombra:
      p.setPen(QPen(QColor(128, 0, 0), 3));
      p.drawLine(4, 18, 20, 18);
      p.setPen(QPen(QColor(128, 0, 0), 1));
      for (int x = 6; x <= 18; x += 4) p.drawLine(x, 18, x - 3, 22);
      break;
    case H::Ventana:
      p.drawRect(5, 4, 14, 16);
      p.drawLine(12, 4, 12, 20);
      p.drawLine(5, 12, 19, 12);
      break;
    case H::Regla:
      p.drawRect(2, 8, 20, 8);
      for (int x = 5; x < 22; x += 4) p.drawLine(x, 8, x, 12);
      break;
    case H::Ejes:
      // The axes' cross under a pointer.
      p.drawLine(3, 15, 21, 15);
      p.drawLine(9, 3, 9, 21);
      p.setPen(QPen(QColor(170, 20, 20), 2));
      p.drawLine(20, 4, 12, 12);
      p.drawLine(12, 12, 12, 7);
      p.drawLine(12, 12, 17, 12);
      break;
  }
  return QIcon(px);
}

QIcon iconoTexto(const QString& t) {
  QPixmap px(24, 24);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setPen(QColor(30, 30, 120));
  QFont f = p.font();
  f.setBold(true);
  p.setFont(f);
  p.drawText(px.rect(), Qt::AlignCenter, t);
  return QIcon(px);
}

// The plan button: a sheet with a plan drawn on it.
QIcon iconoPlano() {
  QPixmap px(24, 24);
  px.fill(Qt::transparent);
  QPainter p(&px);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(250, 250, 235));
  p.drawRect(3, 2, 17, 20);
  p.setPen(QPen(QColor(30, 30, 120), 1));
  p.drawPolyline(QPolygon({QPoint(6, 6), QPoint(17, 6), QPoint(17, 18), QPoint(6, 18), QPoint(6, 6)}));
  p.drawLine(11, 6, 11, 12);
  p.drawLine(6, 12, 14, 12);
  return QIcon(px);
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TforVentanaPoligono::TforVentanaPoligono(QWidget* padre) : QWidget(padre) {
  setObjectName("forVentanaPoligono");
  setWindowTitle(QString::fromUtf8("Definición Geométrica"));
  editor_ = std::make_unique<EditorPlanta>(superficie_);
  construir();
  traducirEtiquetas();
  superficie_.alCambiar = [this] {
    if (Imagen) Imagen->update();
  };
  EditorPlanta::Presentacion& p = editor_->presentacion;
  p.mostrarMenu = [this](const MenuContextual& m) { mostrarMenu(m); };
  p.calibrar = [this](float& g, float d) {
    // The dialog's factor is the real distance over the one measured: over a
    // tenth of the pixels it is the size of a 10-pixel cell.
    TforVentanaCalibrar f(this, g, d / 10);
    return formularios::mostrarModal(f) == QDialog::Accepted;
  };
  p.capasPlano = [this](const std::vector<std::string>& capas, std::vector<bool>& visibles) {
    std::vector<std::string> quedan = capas;
    TforVentanaCapas f(this, quedan, &visibles);
    if (formularios::mostrarModal(f) != QDialog::Accepted) return false;
    // Each layer is painted while the dialog kept it (the first of a name
    // leaves first, as the dialog takes them out).
    for (std::size_t i = 0; i < capas.size(); ++i) {
      const auto it = std::find(quedan.begin(), quedan.end(), capas[i]);
      visibles[i] = it != quedan.end();
      if (it != quedan.end()) quedan.erase(it);
    }
    return true;
  };
  p.elegirPlano = [] {
    return plataforma::dialogos().abrirFichero("Abrir fichero Kefo",
                                               " Bitmap (*.bmp)|*.BMP|AutoCad DXF (*.dxf)|*.DXF",
                                               Directorios::dameInstancia()->dameRutaDatos());
  };
  p.propietario = this;
  p.cotas = [](float& z0, float& z1) {
    TforVentanaCota f(nullptr, z0, z1);
    return formularios::mostrarModal(f) == QDialog::Accepted;
  };
  p.nombre = [this](std::string& nombre) {
    TforVentanaNombre f(this, nombre);
    return formularios::mostrarModal(f) == QDialog::Accepted;
  };
  p.alturasPlanta = [this](ObjetoBase& planta) {
    TforVentanaAlturaPlanta f(this, &planta);
    formularios::mostrarModal(f);
  };
  p.mostrarCubiertas = [this](const std::string& planta) {
    if (vistaCubiertas) vistaCubiertas->mostrar(planta);
  };
  p.vaciarCubiertas = [this] {
    if (vistaCubiertas) vistaCubiertas->vaciar();
  };
  // Another window's command: the combos at once; the drawing, shown, once
  // the command is over (what it removes is still in the building now).
  p.modeloCambiado = [this] {
    actualizar();
    if (redibujoPendiente_ || !isVisible()) return;
    redibujoPendiente_ = true;
    QTimer::singleShot(0, this, [this] {
      redibujoPendiente_ = false;
      if (isVisible()) hacer([&] { editor_->redibujar(); });
    });
  };
  p.cursorEspera = [](bool espera) {
    if (espera)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  };
  actualizar();
}

TforVentanaPoligono::~TforVentanaPoligono() {
  superficie_.alCambiar = nullptr;
  editor_->presentacion = {};
  cerrando_ = true;
  // The controls go first: the picture and the grid use the editor.
  delete menu_;
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
  Imagen = nullptr;
}

void TforVentanaPoligono::construir() {
  auto* todo = new QVBoxLayout(this);
  todo->setContentsMargins(2, 2, 2, 2);
  todo->setSpacing(2);

  auto herramienta = [this](QToolBar* barra, H h, const char* nombre, const char* pista) {
    auto* b = new QToolButton(barra);
    b->setObjectName(nombre);
    b->setCheckable(true);
    b->setIcon(icono(h));
    b->setToolTip(QString::fromUtf8(pista));
    barra->addWidget(b);
    botones_[h] = b;
    connect(b, &QToolButton::clicked, this, [this, h] { hacer([&] { editor_->pulsarHerramienta(h); }); });
    return b;
  };

  // The top bar: floors, spaces, lines, roofs, shades, windows, plan, ruler.
  ToolBar2 = new QToolBar(this);
  ToolBar2->setObjectName("ToolBar2");
  auto* crearPlanta = new QToolButton(ToolBar2);
  crearPlanta->setObjectName("btnCrearPlanta");
  crearPlanta->setIcon(iconoTexto("P+"));
  crearPlanta->setToolTip("Crear Planta");
  ToolBar2->addWidget(crearPlanta);
  connect(crearPlanta, &QToolButton::clicked, this, [this] { hacer([&] { editor_->crearPlanta(); }); });
  herramienta(ToolBar2, H::Linea, "btnLinea", "Crea una Linea Auxiliar");
  herramienta(ToolBar2, H::CrearEspacio, "btnCrearEspacio", "Crear Espacio");
  auto* muros = new QToolButton(ToolBar2);
  muros->setObjectName("btnCrearMuros");
  muros->setIcon(iconoTexto("M"));
  muros->setToolTip("Crear Muros");
  ToolBar2->addWidget(muros);
  connect(muros, &QToolButton::clicked, this, [this] { hacer([&] { editor_->crearMuros(); }); });
  herramienta(ToolBar2, H::LineaCubierta, "btnLineaCubierta", "Linea Auxiliar de Cubierta");
  herramienta(ToolBar2, H::DefCubierta, "btnDefCubierta", "Definir Cubierta");
  herramienta(ToolBar2, H::Sombra, "btnSombra", "Crea una Sombra");
  herramienta(ToolBar2, H::Ventana, "btnVentana", "Crea una Ventana");
  ToolBar2->addSeparator();
  auto* cargar = new QToolButton(ToolBar2);
  cargar->setObjectName("btnCargarPlano");
  cargar->setIcon(iconoPlano());
  cargar->setToolTip("Cargar Plano");
  ToolBar2->addWidget(cargar);
  connect(cargar, &QToolButton::clicked, this, [this] { hacer([&] { editor_->cargarPlano(); }); });
  btnCapasPlano = new QToolButton(ToolBar2);
  btnCapasPlano->setObjectName("btnCapasPlano");
  btnCapasPlano->setIcon(iconoTexto("C"));
  btnCapasPlano->setToolTip("Capas del Plano");
  ToolBar2->addWidget(btnCapasPlano);
  connect(btnCapasPlano, &QToolButton::clicked, this, [this] { hacer([&] { editor_->elegirCapasPlano(); }); });
  btnQuitarPlano = new QToolButton(ToolBar2);
  btnQuitarPlano->setObjectName("btnQuitarPlano");
  btnQuitarPlano->setIcon(iconoTexto("Q"));
  btnQuitarPlano->setToolTip("Quitar Plano");
  ToolBar2->addWidget(btnQuitarPlano);
  connect(btnQuitarPlano, &QToolButton::clicked, this, [this] { hacer([&] { editor_->quitarPlano(); }); });
  herramienta(ToolBar2, H::Regla, "btnRegla", "Para medir distancias");
  todo->addWidget(ToolBar2);

  // The second bar: the three boxes, the outline tools, the grid size, the
  // pointer, the axes and the zoom.
  auto* barra = new QToolBar(this);
  barra->setObjectName("ToolBar1");
  lbPlanta = new QLabel("Planta", barra);
  cbListaPlantas = new QComboBox(barra);
  cbListaPlantas->setObjectName("cbListaPlantas");
  cbListaPlantas->setMinimumWidth(110);
  lbCota = new QLabel("Cota", barra);
  edCota = new QLineEdit(barra);
  edCota->setObjectName("edCota");
  edCota->setMaximumWidth(60);
  auto* lbEspacio = new QLabel("Espacio", barra);
  cbEspacio = new QComboBox(barra);
  cbEspacio->setObjectName("cbEspacio");
  cbEspacio->setMinimumWidth(110);
  for (QWidget* w : std::initializer_list<QWidget*>{lbPlanta, cbListaPlantas, lbCota, edCota, lbEspacio, cbEspacio})
    barra->addWidget(w);
  barra->addSeparator();
  herramienta(barra, H::Rectangulo, "btnRectangulo", "Crea un Rectángulo");
  herramienta(barra, H::PoliLinea, "btnPoliLinea", "Crea una Polilínea");
  herramienta(barra, H::Desplaza, "btnDesplaza", "Desplaza un Vértice");
  herramienta(barra, H::Borra, "btnBorra", "Elimina un Vértice");
  barra->addSeparator();
  lbTamano = new QLabel(QString::fromUtf8("Tam. cuadrícula (m)"), barra);
  Edit1 = new QLineEdit(barra);
  Edit1->setObjectName("Edit1");
  Edit1->setFixedWidth(80);
  barra->addWidget(lbTamano);
  barra->addWidget(Edit1);
  auto lectura = [barra](const char* nombre, const char* rotulo) {
    barra->addWidget(new QLabel(rotulo, barra));
    auto* e = new QLineEdit(barra);
    e->setObjectName(nombre);
    e->setReadOnly(true);
    e->setMaximumWidth(70);
    QFont f = e->font();
    f.setBold(true);
    e->setFont(f);
    barra->addWidget(e);
    return e;
  };
  edX = lectura("edX", "X");
  edY = lectura("edY", "Y");
  barra->addSeparator();
  barra->addWidget(new QLabel(QString::fromUtf8("Posición Ejes"), barra));
  auto flecha = [this, barra](const char* nombre, Qt::ArrowType a, int sx, int sy) {
    auto* b = new QToolButton(barra);
    b->setObjectName(nombre);
    b->setArrowType(a);
    barra->addWidget(b);
    connect(b, &QToolButton::clicked, this, [this, sx, sy] { hacer([&] { editor_->desplazarEjes(sx, sy); }); });
  };
  flecha("btnArriba", Qt::UpArrow, 0, -1);
  flecha("btnAbajo", Qt::DownArrow, 0, 1);
  flecha("btnIzquierda", Qt::LeftArrow, -1, 0);
  flecha("btnDerecha", Qt::RightArrow, 1, 0);
  // The step of each arrow in metres (empty: one grid cell), and the axes
  // put with the mouse.
  barra->addWidget(new QLabel("Paso", barra));
  edtPasoEjes = new QLineEdit(barra);
  edtPasoEjes->setObjectName("edtPasoEjes");
  edtPasoEjes->setMaximumWidth(45);
  edtPasoEjes->setPlaceholderText(QString::fromUtf8("celda"));
  edtPasoEjes->setToolTip(QString::fromUtf8("Cuánto mueve los ejes cada flecha (m); vacío: una celda"));
  barra->addWidget(edtPasoEjes);
  connect(edtPasoEjes, &QLineEdit::textEdited, this,
          [this](const QString& t) { editor_->textoPasoEjes = t.trimmed().toStdString(); });
  herramienta(barra, H::Ejes, "btnSituarEjes", "Situar Ejes: pulse en el plano donde quiera su origen");
  ToolBar2->addSeparator();
  PanelZoom = new QWidget(ToolBar2);
  PanelZoom->setObjectName("PanelZoom");
  PanelZoom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* zoom = new QHBoxLayout(PanelZoom);
  zoom->setContentsMargins(0, 0, 0, 0);
  zoom->addWidget(new QLabel("Zoom", PanelZoom));
  auto boton = [this, zoom](const char* nombre, const char* texto) {
    auto* b = new QToolButton(PanelZoom);
    b->setObjectName(nombre);
    b->setText(texto);
    zoom->addWidget(b);
    return b;
  };
  QToolButton* mas = boton("btnAumentar", "+");
  edtFactorZoom = new QLineEdit("10", PanelZoom);
  edtFactorZoom->setObjectName("edtFactorZoom");
  edtFactorZoom->setMaximumWidth(40);
  zoom->addWidget(edtFactorZoom);
  zoom->addWidget(new QLabel("%", PanelZoom));
  QToolButton* menos = boton("btnReducir", "-");
  QToolButton* ajustar = boton("btnAjustar", "Ajustar");
  ToolBar2->addWidget(PanelZoom);
  todo->addWidget(barra);

  // The grid beside the picture.
  auto* centro = new QHBoxLayout;
  SG_Capas = new QTableView(this);
  SG_Capas->setObjectName("SG_Capas");
  SG_Capas->setModel(&editor_->rejilla());
  SG_Capas->horizontalHeader()->hide();
  SG_Capas->verticalHeader()->hide();
  SG_Capas->verticalHeader()->setDefaultSectionSize(18);
  SG_Capas->horizontalHeader()->setDefaultSectionSize(60);
  // The first column is as wide as its heading ("Vértices" was cut short).
  const QString cabecera = QString::fromStdString(Idioma::dameInstancia()->traducirMenu("Vértices"));
  SG_Capas->setColumnWidth(0, std::max(56, SG_Capas->fontMetrics().horizontalAdvance(cabecera) + 12));
  SG_Capas->setEditTriggers(QAbstractItemView::AllEditTriggers);
  SG_Capas->setSelectionMode(QAbstractItemView::SingleSelection);
  SG_Capas->setFixedWidth(200);
  SG_Capas->installEventFilter(this);
  centro->addWidget(SG_Capas);
  Scroll = new QScrollArea(this);
  Scroll->setObjectName("Scroll");
  Imagen = new ImagenPlano(superficie_, *editor_, Scroll, [this] { actualizar(); }, Scroll);
  Imagen->resize(editor_->anchoControl(), editor_->altoControl());
  Scroll->setWidget(Imagen);
  Scroll->setWidgetResizable(false);
  centro->addWidget(Scroll, 1);
  todo->addLayout(centro, 1);

  connect(cbListaPlantas, QOverload<int>::of(&QComboBox::activated), this,
          [this](int) { hacer([&] { editor_->elegirPlanta(cbListaPlantas->currentText().toStdString()); }); });
  connect(cbEspacio, QOverload<int>::of(&QComboBox::activated), this,
          [this](int) { hacer([&] { editor_->elegirEspacio(cbEspacio->currentText().toStdString()); }); });
  connect(edCota, &QLineEdit::returnPressed, this,
          [this] { hacer([&] { editor_->cambiarCota(edCota->text().toStdString()); }); });
  cbEspacio->installEventFilter(this);
  connect(Edit1, &QLineEdit::returnPressed, this,
          [this] { hacer([&] { editor_->cambiarTamCuadricula(Edit1->text().toStdString()); }); });
  connect(mas, &QToolButton::clicked, this, [this] { hacer([&] { editor_->aumentarZoom(); }); });
  connect(menos, &QToolButton::clicked, this, [this] { hacer([&] { editor_->reducirZoom(); }); });
  connect(ajustar, &QToolButton::clicked, this, [this] {
    hacer([&] { editor_->ajustarZoom(Scroll->viewport()->width(), Scroll->viewport()->height()); });
  });
  connect(edtFactorZoom, &QLineEdit::textEdited, this, [this](const QString& t) {
    std::string texto = t.toStdString();
    editor_->cambiarPasoZoom(texto);
    if (q(texto) != t) edtFactorZoom->setText(q(texto));
  });
  connect(SG_Capas->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual, const QModelIndex&) {
            if (actual.isValid()) hacer([&] { editor_->seleccionarCelda(actual.row(), actual.column()); });
          });
  // Enter in a cell being edited commits it and checks the grid.
  connect(SG_Capas->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this](QWidget*, QAbstractItemDelegate::EndEditHint pista) {
            if (pista == QAbstractItemDelegate::SubmitModelCache) hacer([&] { editor_->introEnRejilla(); });
          });
}

bool TforVentanaPoligono::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == SG_Capas && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      hacer([&] { editor_->introEnRejilla(); });
      return true;
    }
  }
  if (objeto == cbEspacio && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
    hacer([&] { editor_->eliminarEspacio(); });
    return true;
  }
  return QWidget::eventFilter(objeto, evento);
}

void TforVentanaPoligono::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  activar();
}

void TforVentanaPoligono::traducirEtiquetas() {
  Idioma* idioma = Idioma::dameInstancia();
  auto t = [idioma](const char* clave) { return q(idioma->traducirMenu(clave)); };
  boton(H::Desplaza)->setToolTip(t("Desplazar"));
  boton(H::Rectangulo)->setToolTip(t("Rectángulo"));
  boton(H::PoliLinea)->setToolTip(t("Polilínea"));
  lbTamano->setText(t("Tamaño"));
  lbCota->setText(t("Cota"));
  lbPlanta->setText(t("Planta"));
  if (idioma->dameIdioma() == 2) {
    // The Chilean edition: no top bar, no floor and level boxes, no caption.
    ToolBar2->hide();
    // Widgets on a tool bar are hidden through their actions.
    const std::initializer_list<QWidget*> ocultos{lbPlanta, cbListaPlantas, lbCota, edCota};
    if (auto* barra = findChild<QToolBar*>("ToolBar1"))
      for (QAction* a : barra->actions())
        if (auto* w = qobject_cast<QWidgetAction*>(a);
            w && std::find(ocultos.begin(), ocultos.end(), w->defaultWidget()) != ocultos.end())
          a->setVisible(false);
    setWindowTitle("");
    // The Chilean edition's icon, as the main window's.
    if (auto icono = plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaLibreria("ZIVOVIZ.ICO")))
      setWindowIcon(QIcon(QString::fromStdString(icono->string())));
  }
}

void TforVentanaPoligono::actualizar() {
  if (cerrando_) return;
  const EditorPlanta& e = *editor_;
  auto llenar = [](QComboBox* c, const std::vector<std::string>& entradas, const std::string& actual) {
    QSignalBlocker bloqueo(c);
    QStringList textos;
    for (const std::string& s : entradas) textos << q(s);
    QStringList antes;
    for (int i = 0; i < c->count(); ++i) antes << c->itemText(i);
    if (antes != textos) {
      c->clear();
      c->addItems(textos);
    }
    c->setCurrentIndex(static_cast<int>(textos.indexOf(q(actual))));
  };
  llenar(cbListaPlantas, e.listaPlantas(), e.plantaActual());
  llenar(cbEspacio, e.listaEspacios(), e.espacioActual());
  edCota->setText(q(e.textoCota));
  if (!Edit1->hasFocus() || Edit1->text().isEmpty()) Edit1->setText(q(e.textoTamCuadricula));
  edX->setText(q(e.textoX));
  edY->setText(q(e.textoY));
  for (auto& [h, b] : botones_) b->setChecked(e.pulsado(h));
  PanelZoom->setEnabled(e.zoomHabilitado());
  btnCapasPlano->setEnabled(e.planoCargado() && superficie_.planoDXF());
  btnQuitarPlano->setEnabled(e.planoCargado());
  if (!edtPasoEjes->hasFocus() && edtPasoEjes->text().trimmed().toStdString() != e.textoPasoEjes)
    edtPasoEjes->setText(q(e.textoPasoEjes));
  if (Imagen->width() != e.anchoControl() || Imagen->height() != e.altoControl())
    Imagen->resize(e.anchoControl(), e.altoControl());
  Imagen->update();
}

void TforVentanaPoligono::activar() { hacer([&] { editor_->activar(); }); }

void TforVentanaPoligono::mostrarEditor(float cota, float tamCuadricula) {
  hacer([&] { editor_->mostrarEditor(cota, tamCuadricula); });
  Edit1->setText(q(editor_->textoTamCuadricula));
}

void TforVentanaPoligono::reiniciar() {
  hacer([&] { editor_->reiniciar(); });
  Edit1->setText(q(editor_->textoTamCuadricula));
}

void TforVentanaPoligono::mostrarMenu(const MenuContextual& m) {
  using T = MenuContextual::Tipo;
  if (menu_) menu_->deleteLater();
  menu_ = new QMenu(this);
  menu_->setObjectName("menuContextual");
  Idioma* idioma = Idioma::dameInstancia();
  auto t = [idioma](const char* clave) { return q(idioma->traducirMenu(clave)); };
  auto elemento = [&m](QMenu* menu, const QString& texto, const char* clave) {
    QAction* a = menu->addAction(texto);
    a->setObjectName(clave);
    if (auto i = m.elementos.find(clave); i != m.elementos.end()) {
      a->setVisible(i->second.visible);
      a->setEnabled(i->second.habilitado);
    }
    return a;
  };
  auto submenu = [&m](QMenu* menu, const QString& texto, const char* clave) {
    QMenu* s = menu->addMenu(texto);
    s->setObjectName(clave);
    if (auto i = m.elementos.find(clave); i != m.elementos.end()) s->setEnabled(i->second.habilitado);
    return s;
  };
  // An item that runs an editor command.
  auto orden = [this](QAction* a, std::function<void(EditorPlanta&)> f) {
    connect(a, &QAction::triggered, this, [this, f] { hacer([&] { f(*editor_); }); });
    return a;
  };
  switch (m.tipo) {
    case T::Sombra:
    case T::Linea:
      orden(elemento(menu_, "Editar", m.tipo == T::Linea ? "mnuEditarLinea" : "mnuEditarSombra"),
            [](EditorPlanta& e) { e.editarSeleccion(); });
      orden(elemento(menu_, "Eliminar", "mnuEliminar"), [](EditorPlanta& e) { e.eliminarSeleccion(); });
      break;
    case T::Espacio:
    case T::Borde: {
      QMenu* contorno = submenu(menu_, t("Contorno"), "mnuContorno");
      orden(elemento(contorno, "Exterior", "Exterior1"), [](EditorPlanta& e) { e.definirContorno("ParedExterior"); });
      orden(elemento(contorno, "Medianera", "Medianero1"),
            [](EditorPlanta& e) { e.definirContorno("ParedInterior"); });
      orden(elemento(contorno, "Contacto con Terreno", "ContactoconTerreno2"),
            [](EditorPlanta& e) { e.definirContorno("ContactoTerreno"); });
      menu_->addSeparator();
      QMenu* suelo = submenu(menu_, t("Suelo"), "mnuSuelo");
      orden(elemento(suelo, t("Contacto"), "mnuContactoTerreno"), [](EditorPlanta& e) { e.definirSuelo("Suelo"); });
      orden(elemento(suelo, t("Espacio"), "mnuOtroEspacio"),
            [](EditorPlanta& e) { e.definirSuelo("SueloInterior"); });
      orden(elemento(suelo, "Exterior", "mnuSueloExterior"),
            [](EditorPlanta& e) { e.definirSuelo("SueloExterior"); });
      QMenu* techo = submenu(menu_, QString::fromUtf8("Definición techo"), "mnuTecho");
      orden(elemento(techo, "Exterior", "mnuTechoExterior"),
            [](EditorPlanta& e) { e.definirTecho("TechoExterior"); });
      orden(elemento(techo, "Otro Espacio", "OtroEspacio1"), [](EditorPlanta& e) { e.definirTecho("TechoInterior"); });
      orden(elemento(techo, "Cubierta", "btnCubierta"), [](EditorPlanta& e) { e.cubierta(); });
      orden(elemento(techo, "Contacto con Terreno", "ContactoconTerreno1"),
            [](EditorPlanta& e) { e.definirTecho("TechoTerreno"); });
      menu_->addSeparator();
      for (auto [texto, clave, tipo] : {std::tuple{"Acondicionado", "btnAcondicionado", "Acondicionado"},
                                        {"No Acondicionado", "btnNoAcondicionado", "No acondicionado"},
                                        {"No Habitable", "btnNoHabitable", "No habitable"}}) {
        QAction* a = elemento(menu_, texto, clave);
        a->setCheckable(true);
        a->setChecked(editor_->tipoEspacioMarcado() == tipo);
        const std::string elegido = tipo;
        orden(a, [elegido](EditorPlanta& e) { e.ponTipoEspacio(elegido); });
      }
      menu_->addSeparator();
      orden(elemento(menu_, "Eliminar Espacio", "btnEliminarEspacio2"), [](EditorPlanta& e) { e.eliminarEspacio(); });
      break;
    }
    case T::Exterior: {
      orden(elemento(menu_, "Datos generales", "mnuDatosGenerales"),
            [](EditorPlanta& e) { e.editarDatosGenerales(); });
      elemento(menu_, t("Condiciones"), "mnuCondicionesOperacionales");
      orden(elemento(menu_, "Crear Planta", "CrearPlanta1"), [](EditorPlanta& e) { e.crearPlanta(); });
      break;
    }
    case T::Planta:
      orden(elemento(menu_, "Editar  Alturas", "AlturaPlanta1"), [](EditorPlanta& e) { e.editarAlturas(); });
      orden(elemento(menu_, "Eliminar Planta", "btnEliminarPlanta1"), [](EditorPlanta& e) { e.eliminarPlanta(); });
      break;
    case T::Ninguno:
      return;
  }
  menu_->popup(QCursor::pos());
}

// --- The window as the main window drives it ------------------------------------------------------

Editor2D::Editor2D() = default;

Editor2D::~Editor2D() { cerrar(); }

void Editor2D::crear(QMdiArea* area) {
  if (ventana_ || !area) return;
  ventana_ = new TforVentanaPoligono;
  marco_ = area->addSubWindow(ventana_, Qt::FramelessWindowHint);
  marco_->setWindowTitle(ventana_->windowTitle());
  marco_->showMaximized();
  QObject::connect(area, &QMdiArea::subWindowActivated, ventana_, [this](QMdiSubWindow* w) {
    if (w && w == marco_ && ventana_) ventana_->activar();
  });
  cubiertas_ = new TforVentanaVisualizacionCubiertas;
  marcoCubiertas_ = area->addSubWindow(cubiertas_);
  // Its × hides the view; the plan editor's roof command shows it again.
  marcoCubiertas_->setAttribute(Qt::WA_DeleteOnClose, false);
  marcoCubiertas_->setWindowTitle(cubiertas_->windowTitle());
  marcoCubiertas_->resize(808, 574);
  marcoCubiertas_->hide();
  ventana_->vistaCubiertas = cubiertas_;
}

std::string Editor2D::plantaEditor() const { return ventana_ ? ventana_->editor().plantaActual() : std::string(); }

void Editor2D::mostrarEditor(float cota, float tamCuadricula) {
  if (!ventana_) return;
  if (marco_) {
    marco_->showMaximized();
    marco_->raise();
    if (QMdiArea* area = marco_->mdiArea()) area->setActiveSubWindow(marco_);
  }
  ventana_->mostrarEditor(cota, tamCuadricula);
}

void Editor2D::reiniciar() {
  if (ventana_) ventana_->reiniciar();
}

void Editor2D::cerrar() {
  if (ventana_) ventana_->vistaCubiertas = nullptr;
  if (marcoCubiertas_) {
    delete marcoCubiertas_;
  } else if (cubiertas_) {
    delete cubiertas_;
  }
  if (marco_) {
    delete marco_;
  } else if (ventana_) {
    delete ventana_;
  }
}
