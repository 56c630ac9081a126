#include "dbmanager/TforGestorBD.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dbmanager/VistaGestorBD.h"

namespace {

QString u(const char* texto) { return QString::fromUtf8(texto); }

template <class W>
W* con(W* w, const char* nombre) {
  w->setObjectName(nombre);
  return w;
}

QLineEdit* edit(QWidget* padre, const char* nombre, int maximo = 0) {
  auto* e = con(new QLineEdit(padre), nombre);
  if (maximo > 0) e->setMaxLength(maximo);
  return e;
}

QLabel* etiqueta(QWidget* padre, const char* texto) { return new QLabel(u(texto), padre); }

// One row of a page's grid: caption, symbol, the control, the unit.
// The labels name the control (their buddy), so that they are enabled and
// disabled with it.
void fila(QGridLayout* g, int r, QWidget* padre, const char* texto, const char* simbolo, QWidget* control,
          const char* unidad) {
  auto nombrar = [control](QLabel* l) {
    l->setBuddy(control);
    return l;
  };
  g->addWidget(nombrar(etiqueta(padre, texto)), r, 0);
  if (simbolo) g->addWidget(nombrar(etiqueta(padre, simbolo)), r, 1);
  g->addWidget(control, r, 2);
  if (unidad) g->addWidget(nombrar(etiqueta(padre, unidad)), r, 3);
}

// Hides a row's control together with its labels.
void ocultarFila(QGridLayout* g, int r) {
  for (int c = 0; c < g->columnCount(); ++c)
    if (QLayoutItem* it = g->itemAtPosition(r, c); it && it->widget()) it->widget()->hide();
}

// The head of every item page: "Nombre" and the "Grupo" label pair.
QGridLayout* cabecera(QWidget* pagina, QLineEdit* nombre, QLabel*& grupo, const char* nombreGrupo) {
  auto* v = new QVBoxLayout(pagina);
  auto* g = new QGridLayout();
  QLabel* rotulo = etiqueta(pagina, "Nombre");
  rotulo->setBuddy(nombre);
  g->addWidget(rotulo, 0, 0);
  g->addWidget(nombre, 0, 1);
  g->addWidget(etiqueta(pagina, "Grupo"), 1, 0);
  grupo = con(new QLabel(u("grupo"), pagina), nombreGrupo);
  g->addWidget(grupo, 1, 1);
  v->addLayout(g);
  auto* datos = new QGridLayout();
  v->addLayout(datos);
  return datos;
}

// The page's "Aceptar" at its foot.
QPushButton* aceptar(QWidget* pagina, const char* nombre) {
  auto* b = con(new QPushButton(u("Aceptar"), pagina), nombre);
  auto* v = static_cast<QVBoxLayout*>(pagina->layout());
  v->addStretch(1);
  auto* h = new QHBoxLayout();
  h->addStretch(1);
  h->addWidget(b);
  v->addLayout(h);
  return b;
}

// A picture with its caption, file edit and "..." button.
QLabel* dibujo(QWidget* pagina, QGridLayout* g, int r, const char* nombreImagen, QLineEdit*& ruta,
               const char* nombreRuta, QPushButton*& boton, const char* nombreBoton) {
  g->addWidget(etiqueta(pagina, "Dibujo representativo"), r, 0);
  auto* imagen = con(new QLabel(pagina), nombreImagen);
  imagen->setMinimumSize(120, 90);
  imagen->setFrameShape(QFrame::Box);
  imagen->setAlignment(Qt::AlignCenter);
  g->addWidget(imagen, r + 1, 0, 1, 4);
  ruta = edit(pagina, nombreRuta);
  ruta->setReadOnly(true);
  g->addWidget(ruta, r + 2, 0, 1, 3);
  boton = con(new QPushButton(u("..."), pagina), nombreBoton);
  g->addWidget(boton, r + 2, 3);
  return imagen;
}

}  // namespace

TforGestorBD::TforGestorBD(QWidget* owner, VistaGestorBD* controlador_)
    : QWidget(owner), controlador(controlador_) {
  setObjectName("forGestorBD");
  setWindowTitle(u("Base de datos - "));

  tvBaseDatos = con(new QTreeWidget(this), "tvBaseDatos");
  tvBaseDatos->setHeaderHidden(true);
  tvBaseDatos->setColumnCount(1);
  tvBaseDatos->setMinimumWidth(193);
  tvBaseDatos->setIndentation(19);
  // Long names scroll rather than being cut.
  tvBaseDatos->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tvBaseDatos->header()->setStretchLastSection(false);
  tvBaseDatos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvBaseDatos->setSelectionBehavior(QAbstractItemView::SelectRows);
  tvBaseDatos->setContextMenuPolicy(Qt::CustomContextMenu);

  pcBaseDatos = con(new QTabWidget(this), "pcBaseDatos");
  crearPaginas();
  pcBaseDatos->hide();

  Splitter1 = con(new QSplitter(Qt::Horizontal, this), "Splitter1");
  Splitter1->addWidget(tvBaseDatos);
  Splitter1->addWidget(pcBaseDatos);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({260, 600});
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->addWidget(Splitter1);

  crearMenuContextual();
  conectar();
}

void TforGestorBD::crearPaginas() {
  tsOpacos = con(new QWidget(), "tsOpacos");
  pcOpacos = con(new QTabWidget(tsOpacos), "pcOpacos");
  (new QVBoxLayout(tsOpacos))->addWidget(pcOpacos);
  tsSemitransparentes = con(new QWidget(), "tsSemitransparentes");
  pcSemitransparentes = con(new QTabWidget(tsSemitransparentes), "pcSemitransparentes");
  (new QVBoxLayout(tsSemitransparentes))->addWidget(pcSemitransparentes);
  tsPuentes = con(new QWidget(), "tsPuentes");
  pcBaseDatos->addTab(tsOpacos, u("Opacos"));
  pcBaseDatos->addTab(tsSemitransparentes, u("Semitransparentes"));
  pcBaseDatos->addTab(tsPuentes, u("Puentes térmicos"));

  // Materials.
  tsMateriales = con(new QWidget(), "tsMateriales");
  pcOpacos->addTab(tsMateriales, u("Materiales y productos"));
  {
    QWidget* p = tsMateriales;
    edNombreMat = edit(p, "edNombreMat", 32);
    QGridLayout* g = cabecera(p, edNombreMat, lbGrupoMat, "lbGrupoMat");
    rbPropiedades = con(new QRadioButton(u("Propiedades"), p), "rbPropiedades");
    rbResistencia = con(new QRadioButton(u("Resistencia"), p), "rbResistencia");
    rbPropiedades->setChecked(true);
    g->addWidget(rbPropiedades, 0, 0);
    g->addWidget(rbResistencia, 0, 2);
    edEspesor = edit(p, "edEspesor");
    edConductividad = edit(p, "edConductividad");
    edDensidad = edit(p, "edDensidad");
    edCalor = edit(p, "edCalor");
    edResistencia = edit(p, "edResistencia");
    edVaporP = edit(p, "edVaporP");
    edVaporR = edit(p, "edVaporR");
    fila(g, 1, p, "Espesor (d)", nullptr, edEspesor, "m");
    fila(g, 2, p, "Conductividad", "(l)", edConductividad, "W/m K");
    fila(g, 3, p, "Densidad", "(r)", edDensidad, "kg/m³");
    fila(g, 4, p, "Calor Específico (Cp)", nullptr, edCalor, "J/kg K");
    fila(g, 5, p, "Resistencia Térmica (R)", nullptr, edResistencia, "m² K/W");
    fila(g, 6, p, "Factor de resistencia a la difusión \ndel vapor de agua", "(m)", edVaporP, "Adimensional");
    fila(g, 7, p, "Resistencia al vapor de agua", nullptr, edVaporR, "(m² s Pa)/Kg");
    ocultarFila(g, 7);
    cbTipoMat = con(new QComboBox(p), "cbTipoMat");
    fila(g, 8, p, "Tipo", nullptr, cbTipoMat, nullptr);
    ocultarFila(g, 8);
    imgDibujo = dibujo(p, g, 9, "imgDibujo", edImagenMat, "edImagenMat", btnDibujoMat, "btnDibujoMat");
    btnAceptarMat = aceptar(p, "btnAceptarMat");
  }

  // Constructions.
  tsCerramientos = con(new QWidget(), "tsCerramientos");
  pcOpacos->addTab(tsCerramientos, u("Cerramientos y particiones interiores"));
  {
    QWidget* p = tsCerramientos;
    edNombreCer = edit(p, "edNombreCer", 32);
    QGridLayout* g = cabecera(p, edNombreCer, lbGrupoCer, "lbGrupoCer");
    g->addWidget(etiqueta(p, "Composición del Cerramiento:"), 0, 0, 1, 4);
    SG_Camaras = con(new QTableWidget(1, 7, p), "SG_Camaras");
    const int anchos[] = {30, 259, 62, 89, 73, 51, 84};
    for (int c = 0; c < 7; ++c) SG_Camaras->setColumnWidth(c, anchos[c]);
    SG_Camaras->setSelectionBehavior(QAbstractItemView::SelectRows);
    SG_Camaras->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SG_Camaras->verticalHeader()->hide();
    SG_Camaras->horizontalHeader()->hide();
    SG_Camaras->setMinimumHeight(6 * SG_Camaras->verticalHeader()->defaultSectionSize());
    g->addWidget(SG_Camaras, 1, 0, 1, 4);
    losMateriales = con(new QComboBox(p), "losMateriales");
    cbGrupoMaterial = con(new QComboBox(p), "cbGrupoMaterial");
    Edit1 = edit(p, "Edit1");
    Edit1->setText(u("0,00"));
    fila(g, 2, p, "Grupo Material", nullptr, cbGrupoMaterial, nullptr);
    fila(g, 3, p, "Material", nullptr, losMateriales, nullptr);
    fila(g, 4, p, "Espesor (m)", nullptr, Edit1, nullptr);
    auto* botones = new QHBoxLayout();
    btnNuevoMaterial = con(new QPushButton(u("Añadir"), p), "btnNuevoMaterial");
    btnCambiarCer = con(new QPushButton(u("Cambiar"), p), "btnCambiarCer");
    btnEliminarCer = con(new QPushButton(u("Eliminar"), p), "btnEliminarCer");
    btnSubir = con(new QPushButton(u("Subir"), p), "btnSubir");
    btnBajar = con(new QPushButton(u("Bajar"), p), "btnBajar");
    btnSubir->setEnabled(false);
    btnBajar->setEnabled(false);
    for (QPushButton* b : {btnNuevoMaterial, btnCambiarCer, btnEliminarCer, btnSubir, btnBajar})
      botones->addWidget(b);
    g->addLayout(botones, 5, 0, 1, 4);
    auto* caja = new QGroupBox(p);
    auto* cg = new QGridLayout(caja);
    edU = edit(caja, "edU");
    edU->setReadOnly(true);
    cg->addWidget(etiqueta(caja, "U"), 0, 0);
    cg->addWidget(edU, 0, 1);
    cg->addWidget(etiqueta(caja, "w/(m²K)"), 0, 2);
    rbVertical = con(new QRadioButton(u("Vertical"), caja), "rbVertical");
    rbHorizontal = con(new QRadioButton(u("Horizontal"), caja), "rbHorizontal");
    rbVertical->hide();
    rbHorizontal->hide();
    cg->addWidget(rbVertical, 1, 0);
    cg->addWidget(rbHorizontal, 1, 1);
    g->addWidget(caja, 6, 0, 1, 4);
    g->addWidget(etiqueta(p, "Verticales (Materiales ordenados de exterior a interior)."), 7, 0, 1, 4);
    g->addWidget(etiqueta(p, "Horizontales (Materiales ordenados de arriba hacia abajo)."), 8, 0, 1, 4);
    Image1 = con(new QLabel(p), "Image1");
    g->addWidget(Image1, 9, 0, 1, 4);
    franjaCapas = con(new QWidget(p), "franjaCapas");
    auto* franja = new QHBoxLayout(franjaCapas);
    franja->setContentsMargins(0, 0, 0, 0);
    franja->setSpacing(0);
    franja->addStretch(1);
    franjaCapas->setMinimumHeight(80);
    g->addWidget(franjaCapas, 10, 0, 1, 4);
    btnAceptarCer = aceptar(p, "btnAceptarCer");
  }

  // Glazings.
  tsVidrios = con(new QWidget(), "tsVidrios");
  pcSemitransparentes->addTab(tsVidrios, u("Vidrios"));
  {
    QWidget* p = tsVidrios;
    edNombreAcr = edit(p, "edNombreAcr", 32);
    QGridLayout* g = cabecera(p, edNombreAcr, lbGrupoAcr, "lbGrupoAcr");
    auto* caja = new QGroupBox(u("Propiedades"), p);
    auto* cg = new QGridLayout(caja);
    edConductanciaAcr = edit(caja, "edConductanciaAcr");
    edFactorSolarAcr = edit(caja, "edFactorSolarAcr");
    fila(cg, 0, caja, "Transmitancia térmica (U)", nullptr, edConductanciaAcr, "W/m²K");
    lbConductanciaAcr = qobject_cast<QLabel*>(cg->itemAtPosition(0, 0)->widget());
    lbConductanciaAcr->setObjectName("lbConductanciaAcr");
    fila(cg, 1, caja, "Factor Solar (g)", nullptr, edFactorSolarAcr, "Adimensional");
    g->addWidget(caja, 0, 0, 1, 4);
    btnAceptarAcr = aceptar(p, "btnAceptarAcr");
  }

  // Frames.
  tsMarcos = con(new QWidget(), "tsMarcos");
  pcSemitransparentes->addTab(tsMarcos, u("Marcos"));
  {
    QWidget* p = tsMarcos;
    edNombreMar = edit(p, "edNombreMar", 32);
    QGridLayout* g = cabecera(p, edNombreMar, lbGrupoMar, "lbGrupoMar");
    edFrameConduct = edit(p, "edFrameConduct");
    edFrameAbs = edit(p, "edFrameAbs");
    edFrameWidth = edit(p, "edFrameWidth");
    fila(g, 0, p, "Transmitancia térmica (U)", nullptr, edFrameConduct, "W/m²K");
    fila(g, 1, p, "Absortividad", "(a)", edFrameAbs, "Adimensional");
    fila(g, 2, p, "Ancho", nullptr, edFrameWidth, "m");
    ocultarFila(g, 2);
    btnAceptarMar = aceptar(p, "btnAceptarMar");
  }

  // Window types.
  tsHuecos = con(new QWidget(), "tsHuecos");
  pcSemitransparentes->addTab(tsHuecos, u("Huecos y lucernarios"));
  {
    QWidget* p = tsHuecos;
    edNombreHue = edit(p, "edNombreHue");
    QGridLayout* g = cabecera(p, edNombreHue, lbGrupoHue, "lbGrupoHue");
    cbGrupoVidrio = con(new QComboBox(p), "cbGrupoVidrio");
    cbAcristalamiento = con(new QComboBox(p), "cbAcristalamiento");
    cbGrupoMarco = con(new QComboBox(p), "cbGrupoMarco");
    cbMarco = con(new QComboBox(p), "cbMarco");
    fila(g, 0, p, "Grupo Vidrio", nullptr, cbGrupoVidrio, nullptr);
    fila(g, 1, p, "Vidrio", nullptr, cbAcristalamiento, nullptr);
    fila(g, 2, p, "Grupo Marco", nullptr, cbGrupoMarco, nullptr);
    fila(g, 3, p, "Marco", nullptr, cbMarco, nullptr);
    edPorcentajeHue = edit(p, "edPorcentajeHue");
    lbPorcentajeHue = con(new QLabel(u("% hueco cubierto por el marco"), p), "lbPorcentajeHue");
    g->addWidget(lbPorcentajeHue, 4, 0);
    g->addWidget(edPorcentajeHue, 4, 2);
    edPermeabilidadHue = edit(p, "edPermeabilidadHue");
    fila(g, 5, p, "Permeabilidad al aire", nullptr, edPermeabilidadHue, "m³/hm² a 100 Pa");
    ChcPuerta = con(new QCheckBox(u("¿Es una puerta?"), p), "ChcPuerta");
    g->addWidget(ChcPuerta, 6, 0, 1, 4);
    edConductanciaVidrioHue = edit(p, "edConductanciaVidrioHue");
    edConductanciaMarcoHue = edit(p, "edConductanciaMarcoHue");
    edAbsortividadHue = edit(p, "edAbsortividadHue");
    edFactorSolarHue = edit(p, "edFactorSolarHue");
    fila(g, 7, p, "Transmitancia térmica del vidrio", nullptr, edConductanciaVidrioHue, "W/m²K");
    fila(g, 8, p, "Transmitancia térmica del marco", nullptr, edConductanciaMarcoHue, "W/m²K");
    fila(g, 9, p, "Absortividad del marco", nullptr, edAbsortividadHue, nullptr);
    fila(g, 10, p, "Factor solar", nullptr, edFactorSolarHue, nullptr);
    for (int r = 7; r <= 10; ++r) ocultarFila(g, r);
    edUHue = edit(p, "edUHue");
    edFactorSolarVentanaHue = edit(p, "edFactorSolarVentanaHue");
    for (QLineEdit* e : {edUHue, edFactorSolarVentanaHue}) e->setReadOnly(true);
    fila(g, 11, p, "Transmitancia térmica del hueco", nullptr, edUHue, "W/m²K");
    fila(g, 12, p, "Factor solar del hueco", nullptr, edFactorSolarVentanaHue, nullptr);
    btnAceptarHue = aceptar(p, "btnAceptarHue");
  }

  // Thermal bridges.
  {
    QWidget* p = tsPuentes;
    edNombrePue = edit(p, "edNombrePue");
    QGridLayout* g = cabecera(p, edNombrePue, lbGrupoPue, "lbGrupoPue");
    edFi = edit(p, "edFi");
    edEfe = edit(p, "edEfe");
    cbZona = con(new QComboBox(p), "cbZona");
    fila(g, 0, p, "fi", nullptr, edFi, nullptr);
    fila(g, 1, p, "efe", nullptr, edEfe, nullptr);
    fila(g, 2, p, "Zona", nullptr, cbZona, nullptr);
    imgDibujoPue =
        dibujo(p, g, 3, "imgDibujoPue", edImagenPue, "edImagenPue", btnDibujoPue, "btnDibujoPue");
    btnAceptarPue = aceptar(p, "btnAceptarPue");
  }
}

void TforGestorBD::crearMenuContextual() {
  pmBaseDatos = con(new QMenu(this), "pmBaseDatos");
  auto accion = [this](const char* nombre, const char* texto) {
    QAction* a = pmBaseDatos->addAction(u(texto));
    a->setObjectName(nombre);
    return a;
  };
  pmnuMateriales = accion("pmnuMateriales", "Crear Material");
  pmnuCerramientos = accion("pmnuCerramientos", "Crear Cerramiento");
  pmnuPuentes = accion("pmnuPuentes", "Crear Puente térmico");
  pmnuCGMat = accion("pmnuCGMat", "Crear grupo Material");
  pmnuCGCer = accion("pmnuCGCer", "Crear grupo Cerramiento");
  pmnuCambiarGMaterial = accion("pmnuCambiarGMaterial", "Cambiar grupo Material");
  pmnuCambiarGCerramiento = accion("pmnuCambiarGCerramiento", "Cambiar grupo Cerramiento");
  pmnuCambiarGVidrio = accion("pmnuCambiarGVidrio", "Cambiar grupo Vidrio");
  pmnuCambiarGMarco = accion("pmnuCambiarGMarco", "Cambiar grupo Marco");
  pmnuCambiarGHueco = accion("pmnuCambiarGHueco", "Cambiar grupo Hueco");
  pmnuCGPue = accion("pmnuCGPue", "Crear grupo Puente Termico");
  pmnuVidrios = accion("pmnuVidrios", "Crear Vidrio");
  pmnuMarcos = accion("pmnuMarcos", "Crear Marco");
  pmnuHuecos = accion("pmnuHuecos", "Crear Hueco");
  pmnuCGVid = accion("pmnuCGVid", "Crear grupo Vidrio");
  pmnuCGHue = accion("pmnuCGHue", "Crear grupo Hueco");
  pmnuCGMar = accion("pmnuCGMar", "Crear grupo Marco");
  pmBaseDatos->addSeparator();
  pmnuEliminar = accion("pmnuEliminar", "Eliminar");
  pmnuEliminar->setShortcut(QKeySequence::Delete);
  pmBaseDatos->addSeparator();
  pmCargarLibreria = accion("pmCargarLibreria", "Cargar librería");
  pmnuGuardarLibreria = accion("pmnuGuardarLibreria", "Guardar librería");
  pmnuGuardarLibreria->setVisible(false);
}

void TforGestorBD::conectar() {
  auto* c = this;
  connect(tvBaseDatos, &QTreeWidget::currentItemChanged, c, [this](QTreeWidgetItem* nodo) {
    if (controlador) controlador->seleccionarNodo(nodo);
  });
  connect(tvBaseDatos, &QTreeWidget::itemCollapsed, c, [this](QTreeWidgetItem* nodo) {
    if (controlador) controlador->plegarNodo(nodo);
  });
  connect(tvBaseDatos, &QTreeWidget::itemExpanded, c, [this](QTreeWidgetItem* nodo) {
    if (controlador) controlador->desplegarNodo(nodo);
  });
  connect(tvBaseDatos, &QWidget::customContextMenuRequested, c,
          [this](const QPoint& p) { pmBaseDatos->popup(tvBaseDatos->viewport()->mapToGlobal(p)); });
  connect(pmBaseDatos, &QMenu::aboutToShow, c, [this] {
    if (!controlador) return;
    controlador->adaptarMenuContextual(tvBaseDatos->currentItem());
    controlador->actualizarFormulario();
  });
  tvBaseDatos->installEventFilter(this);

  const std::pair<QAction*, int> grupos[] = {{pmnuCGMat, 13}, {pmnuCGCer, 12}, {pmnuCGVid, 10},
                                             {pmnuCGHue, 16}, {pmnuCGMar, 11}, {pmnuCGPue, 63}};
  for (const auto& [accion, tipo] : grupos)
    connect(accion, &QAction::triggered, c, [this, tipo = tipo] {
      if (controlador) controlador->crearGrupo(tipo);
    });
  const std::pair<QAction*, int> cambiar[] = {{pmnuCambiarGMaterial, 13},
                                              {pmnuCambiarGCerramiento, 12},
                                              {pmnuCambiarGVidrio, 10},
                                              {pmnuCambiarGMarco, 11},
                                              {pmnuCambiarGHueco, 16}};
  for (const auto& [accion, tipo] : cambiar)
    connect(accion, &QAction::triggered, c, [this, tipo = tipo] {
      if (controlador) controlador->cambiarGrupo(tipo);
    });
  connect(pmnuEliminar, &QAction::triggered, c, [this] {
    if (controlador) controlador->eliminar();
  });
  connect(pmCargarLibreria, &QAction::triggered, c, [this] {
    if (controlador) controlador->abrirLibreria();
  });
  connect(pmnuGuardarLibreria, &QAction::triggered, c, [this] {
    if (controlador) controlador->guardarEnLibreria();
  });

  const std::pair<QAction*, int> crear[] = {{pmnuMateriales, 13}, {pmnuCerramientos, 12},
                                            {pmnuPuentes, 63},    {pmnuVidrios, 10},
                                            {pmnuMarcos, 11},     {pmnuHuecos, 16}};
  for (const auto& [accion, tipo] : crear)
    connect(accion, &QAction::triggered, c, [this, tipo = tipo] {
      if (controlador) controlador->crearElemento(tipo);
    });

  const std::pair<QPushButton*, int> aceptarPagina[] = {
      {btnAceptarMat, 13}, {btnAceptarCer, 12}, {btnAceptarAcr, 10},
      {btnAceptarMar, 11}, {btnAceptarHue, 16}, {btnAceptarPue, 63}};
  for (const auto& [boton, tipo] : aceptarPagina)
    connect(boton, &QPushButton::clicked, c, [this, tipo = tipo] {
      if (controlador) controlador->aceptarPagina(tipo);
    });

  auto actualizar = [this](int tipo) {
    return [this, tipo] {
      if (controlador) controlador->actualizarElemento(tipo);
    };
  };
  connect(cbTipoMat, qOverload<int>(&QComboBox::currentIndexChanged), c, actualizar(13));
  connect(rbPropiedades, &QRadioButton::clicked, c, actualizar(13));
  connect(rbResistencia, &QRadioButton::clicked, c, actualizar(13));
  connect(cbGrupoVidrio, qOverload<int>(&QComboBox::currentIndexChanged), c, actualizar(16));
  connect(cbGrupoMarco, qOverload<int>(&QComboBox::currentIndexChanged), c, actualizar(16));
  connect(cbGrupoMaterial, qOverload<int>(&QComboBox::currentIndexChanged), c, actualizar(12));
  connect(losMateriales, qOverload<int>(&QComboBox::currentIndexChanged), c, actualizar(12));
  connect(SG_Camaras, &QTableWidget::cellClicked, c, actualizar(12));

  for (QTabWidget* t : {pcBaseDatos, pcOpacos, pcSemitransparentes})
    connect(t, &QTabWidget::currentChanged, c, [this] {
      if (controlador) controlador->seleccionarPorPagina();
    });

  const std::pair<QPushButton*, void (VistaGestorBD::*)()> capas[] = {
      {btnNuevoMaterial, &VistaGestorBD::anadirCapa}, {btnCambiarCer, &VistaGestorBD::cambiarCapa},
      {btnEliminarCer, &VistaGestorBD::eliminarCapa}, {btnSubir, &VistaGestorBD::subirCapa},
      {btnBajar, &VistaGestorBD::bajarCapa}};
  for (const auto& [boton, operacion] : capas)
    connect(boton, &QPushButton::clicked, c, [this, operacion = operacion] {
      if (controlador) (controlador->*operacion)();
    });
  for (QRadioButton* r : {rbVertical, rbHorizontal})
    connect(r, &QRadioButton::clicked, c, [this] {
      if (controlador) controlador->calcularU();
    });
  connect(SG_Camaras, &QTableWidget::currentCellChanged, c,
          [this](int fila, int, int filaAnterior, int) {
            if (fila != filaAnterior) seleccionarFilaCapa(fila);
          });
  for (QPushButton* b : {btnDibujoMat, btnDibujoPue})
    connect(b, &QPushButton::clicked, c, [this, b] {
      if (controlador) controlador->elegirImagen(b == btnDibujoMat ? 13 : 63);
    });

  // A door the user ticks lets no air through its own permeability: it
  // takes the doors' 60 (a page showing a stored door keeps its own value).
  connect(ChcPuerta, &QCheckBox::clicked, c, [this](bool puerta) {
    edPermeabilidadHue->setEnabled(!puerta);
    if (puerta) edPermeabilidadHue->setText(u("60"));
  });
}

bool TforGestorBD::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tvBaseDatos && evento->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete && controlador)
    controlador->eliminar();
  return QWidget::eventFilter(objeto, evento);
}

void TforGestorBD::seleccionarFilaCapa(int fila) {
  if (!controlador || fila < 0) return;
  const QTableWidgetItem* material = SG_Camaras->item(fila, 1);
  if (controlador->existeMaterial(material ? material->text().toStdString() : std::string())) {
    if (fila == 1) btnSubir->setEnabled(false);
    if (fila == SG_Camaras->rowCount() - 2) btnBajar->setEnabled(false);
    const QTableWidgetItem* espesor = SG_Camaras->item(fila, 2);
    Edit1->setText(espesor ? espesor->text() : QString());
  } else {
    const QSignalBlocker b(losMateriales);
    losMateriales->setCurrentIndex(-1);
    Edit1->clear();
    btnSubir->setEnabled(false);
    btnBajar->setEnabled(false);
  }
}

QWidget* TforGestorBD::paginaDe(int tipo) const {
  switch (tipo) {
    case 13: return tsMateriales;
    case 12: return tsCerramientos;
    case 10: return tsVidrios;
    case 11: return tsMarcos;
    case 16: return tsHuecos;
    case 63: return tsPuentes;
    default: return nullptr;
  }
}

QLabel* TforGestorBD::grupoDe(int tipo) const {
  switch (tipo) {
    case 13: return lbGrupoMat;
    case 12: return lbGrupoCer;
    case 10: return lbGrupoAcr;
    case 11: return lbGrupoMar;
    case 16: return lbGrupoHue;
    case 63: return lbGrupoPue;
    default: return nullptr;
  }
}

QLineEdit* TforGestorBD::nombreDe(int tipo) const {
  switch (tipo) {
    case 13: return edNombreMat;
    case 12: return edNombreCer;
    case 10: return edNombreAcr;
    case 11: return edNombreMar;
    case 16: return edNombreHue;
    case 63: return edNombrePue;
    default: return nullptr;
  }
}

void TforGestorBD::activarPagina(int tipo) {
  QWidget* pagina = paginaDe(tipo);
  if (!pagina) return;
  const QSignalBlocker b1(pcBaseDatos), b2(pcOpacos), b3(pcSemitransparentes);
  if (pcOpacos->indexOf(pagina) >= 0) {
    pcOpacos->setCurrentWidget(pagina);
    pcBaseDatos->setCurrentWidget(tsOpacos);
  } else if (pcSemitransparentes->indexOf(pagina) >= 0) {
    pcSemitransparentes->setCurrentWidget(pagina);
    pcBaseDatos->setCurrentWidget(tsSemitransparentes);
  } else {
    pcBaseDatos->setCurrentWidget(pagina);
  }
}

void TforGestorBD::closeEvent(QCloseEvent* evento) {
  if (controlador && !controlador->cerrar()) {
    evento->ignore();
    return;
  }
  evento->accept();
}
