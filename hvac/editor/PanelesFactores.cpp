// The window's side of the correction factors: the table definition and
// its three value panels, the curve's size and its panel, the layers of a
// three-variable table and the summary command.  The acceptances are the
// controller's.
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "hvac/editor/DefinicionFactores.h"
#include "hvac/editor/RejillasFactor.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/editor/vistaGeneral.h"
#include "platform/Avisos.h"

using namespace hvac::rejillas;

// Builds the panels once and wires their signals. The object names given here are the keys by
// which later methods find the fields with findChild, so renaming one means changing it in those
// methods as well. Each panel must have a QVBoxLayout, since its layout is cast to that type
// unchecked.
void TFormVentanaSistemas::crearPanelesFactores() {
  const auto& tipos = hvac::tiposFactorEquipo();
  // Qt emits itemChanged for changes made by code as well as by the user. Code that fills a grid
  // sets rellenandoFactor first, so that the filling is not taken for an edit.
  auto marcar = [this] {
    if (!rellenandoFactor) modificado = true;
  };

  // The definition of a new table.
  {
    QWidget* p = panel("PanelElegirTabla");
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    auto* f = new QFormLayout;
    f->addRow("Nombre de la Tabla", edicionNombrada(p, "NombreTabla"));
    Tipos = new QComboBox(p);
    Tipos->setObjectName("Tipos");
    // Items go in the order of tiposFactorEquipo, because the combo's index is later used directly
    // as the index of the type. Sorting or adding entries here would pair types with the wrong
    // roles.
    for (const hvac::TipoFactorEquipo& t : tipos) Tipos->addItem(QString::fromUtf8(t.captionTabla));
    // Adding the first item makes Qt select it; -1 undoes that, so the user has to choose a type.
    Tipos->setCurrentIndex(-1);
    TiposTabla = new QComboBox(p);
    TiposTabla->setObjectName("TiposTabla");
    f->addRow("Tipo de Equipo", Tipos);
    f->addRow("Tipo de Tabla", TiposTabla);
    NumFilas = contador(p, "NumFilas");
    NumCol = contador(p, "NumCol");
    Profundidad = contador(p, "Profundidad");
    f->addRow("Numero de Filas:", NumFilas);
    f->addRow("Numero de Columnas", NumCol);
    f->addRow("Profundidad:", Profundidad);
    l->addLayout(f);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Nombre", p), 1, 0);
    g->addWidget(new QLabel(QString::fromUtf8("Máximo"), p), 2, 0);
    g->addWidget(new QLabel(QString::fromUtf8("Mínimo"), p), 3, 0);
    for (int v = 1; v <= 3; ++v) {
      auto* titulo = new QLabel(QString("Vi%1").arg(v), p);
      titulo->setObjectName(QString("TituloVi%1").arg(v));
      g->addWidget(titulo, 0, v);
      // Row and name stem go together: for variable 2 the fields are nomV2 in row 1, VMax2 in row
      // 2 and VMin2 in row 3, matching the labels in column 0.
      for (auto [fila, base] : {std::pair{1, "nomV"}, std::pair{2, "VMax"}, std::pair{3, "VMin"}}) {
        const QByteArray nombre = QByteArray(base) + QByteArray::number(v);
        g->addWidget(edicionNombrada(p, nombre.constData()), fila, v);
      }
    }
    l->addLayout(g);
    auto* aceptar = new QPushButton("Aceptar", p);
    aceptar->setObjectName("AceptarEleTabla");
    l->addWidget(aceptar, 0, Qt::AlignRight);
    // currentIndexChanged also fires when code changes the index, so the roles follow a reset to
    // -1. activated fires only on a choice by the user, so filling the roles does not run
    // TiposTablaChange.
    connect(Tipos, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { TiposChange(); });
    connect(TiposTabla, QOverload<int>::of(&QComboBox::activated), this, [this] { TiposTablaChange(); });
    connect(aceptar, &QPushButton::clicked, this, [this] { AceptarEleTablaClick(); });
  }

  // The value panels of one, two and three variables: name, kind and role
  // (read-only), then each variable's name, maximum and minimum.
  auto cabeza = [&](QWidget* p, int variables, const char* nombre, const char* tipo, const char* rol) {
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    auto* f = new QFormLayout;
    f->addRow("Nombre de la Tabla", edicionNombrada(p, nombre));
    f->addRow("Tipo de Equipo", edicionNombrada(p, tipo, true));
    f->addRow("Tipo de Tabla", edicionNombrada(p, rol, true));
    l->addLayout(f);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Nombre", p), 1, 0);
    g->addWidget(new QLabel(QString::fromUtf8("Máximo"), p), 2, 0);
    g->addWidget(new QLabel(QString::fromUtf8("Mínimo"), p), 3, 0);
    for (int v = 1; v <= variables; ++v) {
      g->addWidget(new QLabel(QString("Vi%1").arg(v), p), 0, v);
      for (auto [fila, base] : {std::pair{1, "NomVal"}, std::pair{2, "maV"}, std::pair{3, "miV"}}) {
        // The suffix tells the panels apart: NomVal1_2 is the name of variable 1 in the panel for
        // two variables. Without the second number the same name would occur in all three panels
        // and findChild could return the wrong field.
        const QByteArray n = QByteArray(base) + QByteArray::number(v) + "_" + QByteArray::number(variables);
        QLineEdit* e = edicionNombrada(p, n.constData());
        connect(e, &QLineEdit::textEdited, this, marcar);
        g->addWidget(e, fila, v);
      }
    }
    l->addLayout(g);
  };
  // The caption set here is more than a label: importa compares the button's text to decide
  // between accepting and importing.
  auto boton = [&](QWidget* p, const char* nombre, void (TFormVentanaSistemas::*manejador)()) {
    auto* b = new QPushButton("Aceptar", p);
    b->setObjectName(nombre);
    static_cast<QVBoxLayout*>(p->layout())->addWidget(b, 0, Qt::AlignRight);
    connect(b, &QPushButton::clicked, this, manejador);
  };
  {
    QWidget* p = panel("PanelTabTip1");
    cabeza(p, 1, "RotNomTabTip1", "RotTipEquTab1", "RotTabDisTab1");
    ListaVal1 = rejilla(p, "ListaVal1");
    ListaVal1->setColumnCount(2);
    static_cast<QVBoxLayout*>(p->layout())->addWidget(ListaVal1);
    connect(ListaVal1, &QTableWidget::itemChanged, this, marcar);
    boton(p, "AceptarTab1", &TFormVentanaSistemas::AceptarTab1Click);
  }
  {
    QWidget* p = panel("PanelTabTip2");
    cabeza(p, 2, "RotNomTabTip2", "RotTipEquiTip2", "RotTabDisTab2");
    ListaVal2 = rejilla(p, "ListaVal2");
    ListaVal2->setMinimumHeight(180);
    static_cast<QVBoxLayout*>(p->layout())->addWidget(ListaVal2);
    connect(ListaVal2, &QTableWidget::itemChanged, this, marcar);
    boton(p, "AceptarTab2", &TFormVentanaSistemas::AceptarTab2Click);
  }
  {
    QWidget* p = panel("PanelTabTip3");
    cabeza(p, 3, "RotNomTabTip3", "RotTipEquiTip3", "RotTabDisTip3");
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    // One strip holds the layers and the grid below shows a single layer at a time; the buttons at
    // either side change the layer.
    ListaVal3V1 = rejilla(p, "ListaVal3V1");
    ListaVal3V1->setFixedHeight(2 * 24 + 3 + 2);
    auto* capas = new QHBoxLayout;
    Atras = new QPushButton("<", p);
    Atras->setObjectName("Atras");
    Delante = new QPushButton(">", p);
    Delante->setObjectName("Delante");
    capas->addWidget(Atras);
    capas->addWidget(ListaVal3V1, 1);
    capas->addWidget(Delante);
    l->addLayout(capas);
    ListaVal3 = rejilla(p, "ListaVal3");
    ListaVal3->setMinimumHeight(180);
    l->addWidget(ListaVal3);
    for (QTableWidget* r : {ListaVal3V1, ListaVal3}) connect(r, &QTableWidget::itemChanged, this, marcar);
    connect(Atras, &QPushButton::clicked, this, [this] { AtrasClick(); });
    connect(Delante, &QPushButton::clicked, this, [this] { DelanteClick(); });
    boton(p, "AceptarTab3", &TFormVentanaSistemas::AceptarTab3Click);
  }

  // The curve: its size, then its kind, role, variables, terms and formula.
  {
    QWidget* p = panel("PanelElegirCurva");
    auto* f = new QFormLayout;
    Cur_NumVar = contador(p, "Cur_NumVar");
    Cur_NumFil = contador(p, "Cur_NumFil");
    f->addRow("Numero de Variables", Cur_NumVar);
    f->addRow("Numero de Terminos", Cur_NumFil);
    static_cast<QVBoxLayout*>(p->layout())->addLayout(f);
    boton(p, "AceptarElegirCurva", &TFormVentanaSistemas::AceptarElegirCurvaClick);
  }
  {
    QWidget* p = panel("PanelCurva");
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    auto* f = new QFormLayout;
    f->addRow("Nombre de la Curva", edicionNombrada(p, "NombreCurva"));
    TipoCurvaEquipo = new QComboBox(p);
    TipoCurvaEquipo->setObjectName("TipoCurvaEquipo");
    for (const hvac::TipoFactorEquipo& t : tipos) TipoCurvaEquipo->addItem(QString::fromUtf8(t.captionCurva));
    TipoCurvaEquipo->setCurrentIndex(-1);
    TipoCurva = new QComboBox(p);
    TipoCurva->setObjectName("TipoCurva");
    f->addRow("Tipo de Equipo", TipoCurvaEquipo);
    f->addRow("Tipo de Curva", TipoCurva);
    l->addLayout(f);
    Cur_MaxMin = rejilla(p, "Cur_MaxMin");
    Cur_MaxMin->setFixedHeight(4 * 24 + 5 + 2);
    GridCurvas = rejilla(p, "GridCurvas");
    GridCurvas->horizontalHeader()->setDefaultSectionSize(96);
    GridCurvas->setMinimumHeight(140);
    l->addWidget(Cur_MaxMin);
    l->addWidget(GridCurvas);
    auto* grupo = new QGroupBox("Formula", p);
    auto* g = new QVBoxLayout(grupo);
    formula = new QPlainTextEdit(grupo);
    formula->setObjectName("formula");
    formula->setReadOnly(true);
    formula->setMaximumHeight(60);
    g->addWidget(formula);
    l->addWidget(grupo);
    for (QTableWidget* r : {Cur_MaxMin, GridCurvas})
      connect(r, &QTableWidget::itemChanged, this, [this, marcar] {
        // The formula text is renewed on the user's edits only. While the grids are being filled
        // it would be computed from half-filled cells.
        marcar();
        if (!rellenandoFactor && controlador) controlador->actualizarFormula();
      });
    connect(TipoCurvaEquipo, QOverload<int>::of(&QComboBox::activated), this, [this] { TipoCurvaEquipoChange(); });
    connect(TipoCurva, QOverload<int>::of(&QComboBox::activated), this, [this] { TiposTablaChange(); });
    boton(p, "AceptarCurva", &TFormVentanaSistemas::AceptarCurvaClick);
  }

  // The summary document, under the trees.
  if (auto* arbol = findChild<QWidget*>("PanelArbol")) {
    Button1 = new QPushButton("Resumen PDF", arbol);
    Button1->setObjectName("Button1");
    arbol->layout()->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  }
}

// --- Tables ------------------------------------------------------------------------------------

void TFormVentanaSistemas::tabladeComportamiento1Click() {
  if (controlador) controlador->ocultarPaneles();
  panel("PanelElegirTabla")->show();
  esNuevo = true;
  for (const char* e : {"NombreTabla", "nomV1", "nomV2", "nomV3", "VMax1", "VMax2", "VMax3", "VMin1", "VMin2", "VMin3"})
    findChild<QLineEdit*>(e)->clear();
  Tipos->setCurrentIndex(-1);
  // Resetting Tipos empties the roles through TiposChange, but only if its index really changes.
  // When it was already -1 no signal comes, so the roles are cleared here too.
  TiposTabla->clear();
  for (QSpinBox* c : {NumCol, NumFilas, Profundidad}) c->setValue(1);
  marcarCambios();
}

// Offers the roles of one equipment type. An index outside the list, such as the -1 of an empty
// choice, leaves the combo empty.
void TFormVentanaSistemas::llenarRoles(QComboBox* roles, int tipo) {
  roles->clear();
  const auto& tipos = hvac::tiposFactorEquipo();
  if (tipo < 0 || tipo >= static_cast<int>(tipos.size())) return;
  for (const hvac::RolFactor& r : tipos[static_cast<std::size_t>(tipo)].roles) roles->addItem(r.rol);
  // No role is preselected, so currentText stays empty until the user picks one;
  // AceptarEleTablaClick relies on this to ask for it.
  roles->setCurrentIndex(-1);
}

void TFormVentanaSistemas::TiposChange() { llenarRoles(TiposTabla, Tipos->currentIndex()); }

void TFormVentanaSistemas::TiposTablaChange() {
  if (!rellenandoFactor) modificado = true;
  const int n = hvac::dimensionTabla(Tipos->currentIndex(), TiposTabla->currentText().toStdString());
  // A dimension of 0 or less means that there is nothing to adapt, and the panel stays as it was.
  if (n > 0) ajustarDimensionTabla(n);
}

// Fits the definition panel to the number of variables. With one, only the rows can be set; two
// enable the columns and three the depth as well.
void TFormVentanaSistemas::ajustarDimensionTabla(int variables) {
  NumCol->setEnabled(variables >= 2);
  Profundidad->setEnabled(variables >= 3);
  QWidget* p = panel("PanelElegirTabla");
  // Starts at 2 because the fields of the first variable are needed for any table. Hiding a field
  // does not clear it, but prepararTablaValores copies only the variables in use.
  for (int v = 2; v <= 3; ++v) {
    const bool visible = variables >= v;
    for (const char* base : {"nomV", "VMax", "VMin", "TituloVi"})
      p->findChild<QWidget*>(QString("%1%2").arg(base).arg(v))->setVisible(visible);
  }
}

void TFormVentanaSistemas::AceptarEleTablaClick() {
  marcarCambios();
  bool bien = true;
  const QString nombre = findChild<QLineEdit*>("NombreTabla")->text();
  // The chain reports just the first missing entry, in the order name, equipment type, role.
  if (nombre.isEmpty()) {
    plataforma::mostrarMensaje("La tabla debe tener un Nombre", "Información");
    bien = false;
  } else if (Tipos->currentIndex() < 0) {
    plataforma::mostrarMensaje("Elija un tipo de equipo", "Información");
    bien = false;
  } else if (TiposTabla->currentText().isEmpty()) {
    plataforma::mostrarMensaje("Elija un tipo de tabla", "Información");
    bien = false;
  }
  // Stands outside the chain, so a name already in use is reported even when another entry is
  // missing too, and the user may see two messages.
  if (hvac::factorEnUso(nombre.toStdString(), false)) {
    plataforma::mostrarMensaje("Ya existe una tabla con ese nombre", "Información");
    bien = false;
  }
  if (!bien) return;
  const int n = hvac::dimensionTabla(Tipos->currentIndex(), TiposTabla->currentText().toStdString());
  if (n > 0) prepararTablaValores(n);
}

// Opens the value panel for the given number of variables, copies the definition into it and lays
// out empty grids of the chosen size.
void TFormVentanaSistemas::prepararTablaValores(int variables) {
  // Entry k belongs to the panel with k + 1 variables. The names are not regular across the panels
  // and must equal, letter by letter, those given to cabeza in crearPanelesFactores.
  static const char* const kPanel[] = {"PanelTabTip1", "PanelTabTip2", "PanelTabTip3"};
  static const char* const kNombre[] = {"RotNomTabTip1", "RotNomTabTip2", "RotNomTabTip3"};
  static const char* const kTipo[] = {"RotTipEquTab1", "RotTipEquiTip2", "RotTipEquiTip3"};
  static const char* const kRol[] = {"RotTabDisTab1", "RotTabDisTab2", "RotTabDisTip3"};
  // Has to come before k is used, since k indexes the four tables above.
  if (variables < 1 || variables > 3) return;
  const auto k = static_cast<std::size_t>(variables - 1);
  if (controlador) controlador->ocultarPaneles();
  // The button may still read "Importar" from a database factor; without this reset, accepting a
  // new table would start an import.
  findChild<QPushButton*>(QString("AceptarTab%1").arg(variables))->setText("Aceptar");
  // Stays set until the end of the method, so that neither the texts nor the new grids mark the
  // window as modified.
  rellenandoFactor = true;
  findChild<QLineEdit*>(kNombre[k])->setText(findChild<QLineEdit*>("NombreTabla")->text());
  findChild<QLineEdit*>(kTipo[k])->setText(Tipos->currentText());
  findChild<QLineEdit*>(kRol[k])->setText(TiposTabla->currentText());
  QWidget* p = panel(kPanel[k]);
  p->show();
  for (int v = 1; v <= variables; ++v) {
    const QString sufijo = QString("%1_%2").arg(v).arg(variables);
    findChild<QLineEdit*>("NomVal" + sufijo)->setText(findChild<QLineEdit*>(QString("nomV%1").arg(v))->text());
    findChild<QLineEdit*>("maV" + sufijo)->setText(findChild<QLineEdit*>(QString("VMax%1").arg(v))->text());
    findChild<QLineEdit*>("miV" + sufijo)->setText(findChild<QLineEdit*>(QString("VMin%1").arg(v))->text());
  }
  const int filas = comoEntero(NumFilas->text()), columnas = comoEntero(NumCol->text()),
            capas = comoEntero(Profundidad->text());
  if (variables == 1) {
    // The sizes are kept in members because the later steps through the layers work with them and
    // not with the spin boxes, which the user may change meanwhile.
    filasTabla = filas;
    rejillaUnaVariable(ListaVal1, filas);
  } else if (variables == 2) {
    columnasTabla = columnas;
    filasTabla = filas;
    rejillaDosVariables(ListaVal2, filas, columnas, "Vi1", "Vi2");
  } else {
    columnasTabla = columnas;
    filasTabla = filas;
    profundidadTabla = capas;
    capaActual = 0;
    rejillaCapas(ListaVal3V1, capas);
    rejillaDosVariables(ListaVal3, filas, columnas, "Vi2", "Vi3");
    valoresTabla3.clear();
    // One slot per value across all layers: 3 rows, 4 columns and 2 layers give 24 empty texts.
    // The visible grid is only a window on this list.
    for (int i = 0; i < filas * columnas * capas; ++i) valoresTabla3.append(QString());
    // Must follow rejillaCapas, because it colours the cells that the strip holds by then.
    colorearCapas();
  }
  rellenandoFactor = false;
}

void TFormVentanaSistemas::colorearCapas() {
  // Marks the current layer in red in row 1 of the strip and turns the others white. Cells without
  // an item are passed over.
  for (int c = 0; c < ListaVal3V1->columnCount(); ++c)
    if (QTableWidgetItem* i = ListaVal3V1->item(1, c)) i->setBackground(c == capaActual ? Qt::red : Qt::white);
  ListaVal3V1->viewport()->update();
}

// Copies the visible grid into the slots of capaActual. Edits live only in the grid until this
// runs, so it must be called before capaActual changes or the values are used.
void TFormVentanaSistemas::guardarCapaActual() {
  for (int r = 0; r < filasTabla; ++r)
    for (int c = 0; c < columnasTabla; ++c) {
      const int i = hvac::indiceValorTabla3(capaActual, r, c, filasTabla, columnasTabla);
      // The grid's first two rows and columns do not hold values: value (0, 0) stands in cell (2,
      // 2). cargarCapaActual uses the same offset, and both must change together.
      if (i < valoresTabla3.size()) valoresTabla3[i] = celda(ListaVal3, r + 2, c + 2);
    }
}

void TFormVentanaSistemas::cargarCapaActual() {
  // The earlier state is restored instead of simply set to false, so a caller that is itself
  // filling the panel keeps its guard.
  const bool antes = rellenandoFactor;
  rellenandoFactor = true;
  for (int r = 0; r < filasTabla; ++r)
    for (int c = 0; c < columnasTabla; ++c) {
      const int i = hvac::indiceValorTabla3(capaActual, r, c, filasTabla, columnasTabla);
      // A slot beyond the end of the list shows as an empty cell, which also wipes what the
      // previous layer left there.
      ponerCelda(ListaVal3, r + 2, c + 2, i < valoresTabla3.size() ? valoresTabla3[i] : QString());
    }
  rellenandoFactor = antes;
}

// Moves to the next layer and does nothing on the last one: with a depth of 3, capaActual goes 0,
// 1, 2 and stops.
void TFormVentanaSistemas::DelanteClick() {
  if (capaActual + 1 >= profundidadTabla) return;
  // Saving comes before the index moves. After the increment, the old layer's values would land in
  // the next layer's slots.
  guardarCapaActual();
  ++capaActual;
  colorearCapas();
  cargarCapaActual();
}

void TFormVentanaSistemas::AtrasClick() {
  if (capaActual <= 0) return;
  // Same order as in DelanteClick: store under the old index, move, then load under the new one.
  guardarCapaActual();
  --capaActual;
  colorearCapas();
  cargarCapaActual();
}

namespace {

// A factor's panel shows a database factor: its button imports.
bool importa(const TFormVentanaSistemas* v, const char* boton) {
  // Reads the mode from the caption, so a change of that wording has to be made here too. The
  // button must exist, as the result of findChild is used unchecked.
  return v->findChild<QPushButton*>(boton)->text() == "Importar";
}

}  // namespace

void TFormVentanaSistemas::AceptarTab1Click() {
  marcarCambios();
  if (!controlador) return;
  // One button serves two purposes: for a database factor it imports the selected one, otherwise
  // the controller takes over the values typed in the panel.
  if (importa(this, "AceptarTab1")) controlador->importarFactorSeleccionado();
  else controlador->aceptarTablaTip1();
}

void TFormVentanaSistemas::AceptarTab2Click() {
  marcarCambios();
  if (!controlador) return;
  if (importa(this, "AceptarTab2")) controlador->importarFactorSeleccionado();
  else controlador->aceptarTablaTip2();
}

void TFormVentanaSistemas::AceptarTab3Click() {
  marcarCambios();
  if (!controlador) return;
  // Returns before the layer is stored, so an import leaves valoresTabla3 untouched.
  if (importa(this, "AceptarTab3")) return controlador->importarFactorSeleccionado();
  // The layer on screen has not been stored yet; without this call the edits made since the last
  // change of layer would be missing from the table.
  guardarCapaActual();
  controlador->aceptarTablaTip3();
}

// --- Curves ------------------------------------------------------------------------------------

void TFormVentanaSistemas::CurvadeComportamiento1Click() {
  if (controlador) controlador->ocultarPaneles();
  findChild<QLineEdit*>("NombreCurva")->clear();
  TipoCurvaEquipo->setCurrentIndex(-1);
  // setCurrentIndex does not emit activated, the signal to which TipoCurvaEquipoChange is
  // connected, so the roles of the previous type must be removed by hand.
  TipoCurva->clear();
  panel("PanelElegirCurva")->show();
  esNuevo = true;
  marcarCambios();
}

void TFormVentanaSistemas::AceptarElegirCurvaClick() {
  if (controlador) controlador->ocultarPaneles();
  panel("PanelCurva")->show();
  // Puts the button back into accept mode in case a database curve was shown before.
  findChild<QPushButton*>("AceptarCurva")->setText("Aceptar");
  TipoCurvaEquipo->setCurrentIndex(-1);
  TipoCurva->clear();
  int terminos = comoEntero(Cur_NumFil->text()), variables = comoEntero(Cur_NumVar->text());
  // Empty or zero sizes become 1, so the grids have at least one term and one variable.
  if (terminos <= 0) terminos = 1;
  if (variables <= 0) variables = 1;
  // Keeps the building of the grids from marking a change and from asking the controller for the
  // formula of an unfinished curve.
  rellenandoFactor = true;
  rejillasCurva(GridCurvas, Cur_MaxMin, terminos, variables);
  formula->clear();
  rellenandoFactor = false;
  marcarCambios();
}

void TFormVentanaSistemas::TipoCurvaEquipoChange() {
  if (!rellenandoFactor) modificado = true;
  // The old roles belong to the previous equipment type, so the list is rebuilt and the role must
  // be chosen again.
  llenarRoles(TipoCurva, TipoCurvaEquipo->currentIndex());
}

void TFormVentanaSistemas::AceptarCurvaClick() {
  if (controlador && importa(this, "AceptarCurva")) controlador->importarFactorSeleccionado();
  else if (controlador) controlador->aceptarCurva(esNuevo, nombreSeleccionado);
  marcarCambios();
}

void TFormVentanaSistemas::Button1Click() {
  if (controlador) controlador->escribirResumenPDF();
}
