// The correction-factor panels: the table definition with the dimension of
// each kind and role, the value grids of one, two and three variables and
// the layers, stored tables and curves shown, the acceptances with their
// naming rules and the modified mark, the curve's formula text and the
// systems summary document.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/Directorios.h"
#include "hvac/editor/DefinicionFactores.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/library/Curva.h"
#include "hvac/library/TablaFactor.h"
#include "platform/Ficheros.h"
#include "platform/Procesos.h"
#include "report/ResumenSistemas.h"
#include "tests/hvac/editor/InstalacionEditor.h"

namespace {

using pruebas::InstalacionEditor;

class FactoresEditorTest : public InstalacionEditor {
 protected:
  static std::string celda(const QTableWidget* g, int columna, int fila) {
    const QTableWidgetItem* i = g->item(fila, columna);
    return i ? i->text().toStdString() : std::string();
  }
  // Typed by the user: the cell's text as an edit leaves it.
  static void teclear(QTableWidget* g, int columna, int fila, const std::string& t) {
    g->item(fila, columna)->setText(QString::fromStdString(t));
  }
  static bdTablas* factores() { return bdTablas::dameInstancia(bdLibreria::kPrograma); }
  static ObjetoBase* factor(const std::string& nombre) {
    ObjetoBase* f = factores()->buscarPorNombre(nombre);
    return f == factores() ? nullptr : f;
  }
  static bool modificado(const std::string& nombre) {
    bool m = false;
    factor(nombre)->dameAtributoLogico("Modificado", m);
    return m;
  }
  // A boiler of the project naming the factor among its own.
  static void usadoPorCaldera(const std::string& factorNombre) {
    equipo("Caldera1", 71)->ponAtributoTexto("ren_T", factorNombre);
  }
  // The definition of a new table: name, kind (index), role and sizes.
  void definir(const std::string& nombre, int tipo, const std::string& rol, int filas, int columnas = 1,
               int capas = 1) {
    TFormVentanaSistemas& v = ventana();
    v.tabladeComportamiento1Click();
    edicion("NombreTabla")->setText(QString::fromStdString(nombre));
    v.Tipos->setCurrentIndex(tipo);
    v.TiposTabla->setCurrentIndex(v.TiposTabla->findText(QString::fromStdString(rol)));
    v.TiposTablaChange();
    v.NumFilas->setValue(filas);
    v.NumCol->setValue(columnas);
    v.Profundidad->setValue(capas);
  }
  // A project table of two variables: 3 values of the first, 2 of the
  // second, dependent values 0 … 5.
  static TablasTip2* tablaDos(const std::string& nombre) {
    auto* t = static_cast<TablasTip2*>(nuevo<bdTablas>(bdLibreria::kPrograma, 68, nombre));
    t->ponAtributoTexto("TipoTabla", "EQ_Caldera");
    t->ponAtributoTexto("SubTipo", "ren_FCP_Potencia");
    for (const char* x : {"10", "20", "30"}) t->anadirValorVI(x, 1);
    for (const char* x : {"0.5", "1"}) t->anadirValorVI(x, 2);
    for (const char* x : {"0", "1", "2", "3", "4", "5"}) t->anadirValorVD(x);
    return t;
  }
  static Curva* curva(const std::string& nombre) {
    auto* c = static_cast<Curva*>(nuevo<bdTablas>(bdLibreria::kPrograma, 65, nombre));
    c->ponAtributoTexto("tipoObjeto", "EQ_Caldera");
    c->ponAtributoTexto("tipoPropiedad", "ren_T");
    c->ponAtributoReal("numeroVariablesIndependientes", 2);
    for (const char* x : {"1.5", "-2", "0.25"}) c->anadirCoeficiente(x);
    for (const char* x : {"0", "1", "2", "3", "4", "5"}) c->anadirExponente(x);
    for (const char* x : {"Tsal", "Tent"}) c->anadirNombreVariable(x);
    for (const char* x : {"80", "30"}) c->anadirMaximoVariable(x);
    for (const char* x : {"20", "-10"}) c->anadirMinimoVariable(x);
    return c;
  }
};

TEST(DefinicionFactores, DimensionPorTipoYRol) {
  struct Caso {
    int tipo;
    const char* rol;
    int variables;
  };
  // Kinds by their index: 2 air-to-air heat pump, 3 boiler, 4 air-to-water
  // heat pump.
  for (const Caso& c : {Caso{4, "cap_T", 2}, Caso{4, "con_T", 2}, Caso{4, "con_FCP", 1}, Caso{2, "capSenRef_T", 3},
                        Caso{2, "conCal_FCP", 1}, Caso{3, "ren_FCP_Potencia", 2}, Caso{3, "ren_FCP_Tiempo", 1},
                        Caso{3, "con_FCP", 0}, Caso{6, "cap_T", 0}, Caso{-1, "cap_T", 0}})
    EXPECT_EQ(hvac::dimensionTabla(c.tipo, c.rol), c.variables) << c.tipo << " " << c.rol;
  EXPECT_EQ(hvac::claseDeCaptionTabla("Equipo caldera eléctrica o combustible"), "EQ_Caldera");
  EXPECT_EQ(hvac::claseDeCaptionTabla("Caldera"), "");
  EXPECT_EQ(hvac::captionTablaDeClase("EQ_ED_AireAgua_BDC"), "Equipo de expansión directa bomba de calor aire-agua");
}

TEST(DefinicionFactores, TamanoRejillaDeUnaVariable) {
  // Columns 64, rows 24, lines 1: 5 rows fit (6 + 120 + 2), 9 rows do not
  // (10 + 216 + 2 = 228) and leave room for the scroll bar.
  EXPECT_EQ(hvac::tamanoRejillaUnaVariable(5, 64, 24, 1), std::make_pair(133, 128));
  EXPECT_EQ(hvac::tamanoRejillaUnaVariable(9, 64, 24, 1), std::make_pair(153, 200));
}

TEST(DefinicionFactores, TextoDeLaFormula) {
  using T = std::vector<std::vector<std::string>>;
  struct Caso {
    T terminos;
    const char* formula;
  };
  for (const Caso& c : {Caso{T{{"1.2", "0", "1"}, {"-0.3", "2", "3"}}, "1.2 VI2 - 0.3 VI1² VI2³"},
                        Caso{T{{"-1", "10", "1.5"}, {"2", "-1", "0"}}, "-1 VI1^10 VI2^1.5 + 2 VI1^-1"},
                        Caso{T{{"4", "0", "0"}}, "4"}, Caso{T{{"", ""}}, " VI1^"}, Caso{T{}, ""}})
    EXPECT_EQ(hvac::textoFormula(c.terminos), c.formula);
}

TEST_F(FactoresEditorTest, LaDefinicionSeCompruebaEnOrden) {
  TFormVentanaSistemas& v = ventana();
  usadoPorCaldera("Usada");
  v.tabladeComportamiento1Click();
  EXPECT_TRUE(v.esNuevo);
  v.AceptarEleTablaClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "La tabla debe tener un Nombre");
  avisos.olvidar();

  edicion("NombreTabla")->setText("Usada");
  v.AceptarEleTablaClick();
  ASSERT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.vistos()[0].texto, "Elija un tipo de equipo");
  EXPECT_EQ(avisos.vistos()[1].texto, "Ya existe una tabla con ese nombre");
  avisos.olvidar();

  definir("Usada", 4, "cap_T", 2, 2);
  v.AceptarEleTablaClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Ya existe una tabla con ese nombre");
  EXPECT_FALSE(v.panel("PanelTabTip2")->isVisibleTo(&v));
  EXPECT_TRUE(v.panel("PanelElegirTabla")->isVisibleTo(&v));
  avisos.olvidar();

  edicion("NombreTabla")->setText("Libre");
  v.TiposTabla->setCurrentIndex(-1);
  v.AceptarEleTablaClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Elija un tipo de tabla");
}

TEST_F(FactoresEditorTest, ElRolFijaLasVariablesYElPanel) {
  TFormVentanaSistemas& v = ventana();
  QWidget* definicion = v.panel("PanelElegirTabla");
  definir("T", 2, "capSenRef_T", 2, 3, 4);
  EXPECT_TRUE(v.NumCol->isEnabled());
  EXPECT_TRUE(v.Profundidad->isEnabled());
  for (const char* c : {"nomV2", "VMax3", "VMin3", "TituloVi3"}) EXPECT_FALSE(definicion->findChild<QWidget*>(c)->isHidden()) << c;
  definir("T", 2, "conCal_FCP", 5);
  EXPECT_FALSE(v.NumCol->isEnabled());
  EXPECT_FALSE(v.Profundidad->isEnabled());
  for (const char* c : {"nomV2", "VMin2", "nomV3", "TituloVi2"}) EXPECT_TRUE(definicion->findChild<QWidget*>(c)->isHidden()) << c;

  // The boiler's running-time part load, one variable as every part-load
  // role; the air-to-water heat pump: two variables for cap_T and con_T,
  // one for con_FCP.
  struct Caso {
    int tipo;
    const char* rol;
    const char* panel;
  };
  for (const Caso& c : {Caso{3, "ren_FCP_Tiempo", "PanelTabTip1"}, Caso{4, "cap_T", "PanelTabTip2"},
                        Caso{4, "con_T", "PanelTabTip2"}, Caso{4, "con_FCP", "PanelTabTip1"}}) {
    definir("T", c.tipo, c.rol, 5, 4);
    v.AceptarEleTablaClick();
    EXPECT_TRUE(v.panel(c.panel)->isVisibleTo(&v)) << c.rol;
    EXPECT_FALSE(definicion->isVisibleTo(&v));
  }
  // The last one: five rows of the one-variable grid in its own size.
  EXPECT_EQ(v.ListaVal1->rowCount(), 5);
  EXPECT_EQ(v.ListaVal1->size(), QSize(133, 128));
  definir("T", 4, "con_FCP", 9);
  v.AceptarEleTablaClick();
  EXPECT_EQ(v.ListaVal1->size(), QSize(153, 200));
  EXPECT_EQ(edicion("RotTipEquTab1")->text().toStdString(), "Equipo de expansión directa bomba de calor aire-agua");
  EXPECT_EQ(edicion("RotTabDisTab1")->text(), "con_FCP");
  EXPECT_TRUE(avisos.vistos().empty());
}

TEST_F(FactoresEditorTest, TablaDeDosVariablesMostradaYAceptada) {
  tablaDos("Rendimiento");
  clic("Rendimiento");
  TFormVentanaSistemas& v = ventana();
  ASSERT_TRUE(v.panel("PanelTabTip2")->isVisibleTo(&v));
  QTableWidget* g = v.ListaVal2;
  EXPECT_EQ(g->columnCount(), 5);
  EXPECT_EQ(g->rowCount(), 4);
  EXPECT_EQ(celda(g, 2, 0), "Vi1");
  EXPECT_EQ(g->columnSpan(0, 2), 3);
  EXPECT_EQ(celda(g, 0, 2), "Vi2");
  EXPECT_EQ(g->rowSpan(2, 0), 2);
  EXPECT_EQ(celda(g, 3, 3), "4");
  EXPECT_EQ(celda(g, 4, 1), "30");
  EXPECT_EQ(celda(g, 1, 3), "1");
  EXPECT_EQ(edicion("RotTipEquiTip2")->text(), "EQ_Caldera");

  // Shown and accepted untouched: nothing is marked.
  v.findChild<QPushButton*>("AceptarTab2")->click();
  EXPECT_FALSE(modificado("Rendimiento"));
  EXPECT_FALSE(v.panel("PanelTabTip2")->isVisibleTo(&v));

  // An edit marks it, and the table gives the typed value at each grid point.
  clic("Rendimiento");
  teclear(v.ListaVal2, 4, 3, "7");
  edicion("RotNomTabTip2")->setText("Rendimiento2");
  v.findChild<QPushButton*>("AceptarTab2")->click();
  auto* t = dynamic_cast<TablasTip2*>(factor("Rendimiento2"));
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(modificado("Rendimiento2"));
  const std::array<double, 3> x1{10, 20, 30};
  const std::array<double, 2> x2{0.5, 1};
  const double esperado[2][3] = {{0, 1, 2}, {3, 4, 7}};
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 3; ++i) {
      const ValorFactor r = t->valor({x1[i], x2[j]});
      ASSERT_TRUE(r.valido) << r.motivo;
      EXPECT_DOUBLE_EQ(r.valor, esperado[j][i]) << i << "," << j;
    }
  EXPECT_TRUE(avisos.vistos().empty());
}

TEST_F(FactoresEditorTest, TablaUsadaDeDosVariablesNoCambia) {
  tablaDos("Usada");
  usadoPorCaldera("Usada");
  clic("Usada");
  TFormVentanaSistemas& v = ventana();
  teclear(v.ListaVal2, 2, 2, "9");
  edicion("RotNomTabTip2")->setText("Otra");
  v.AceptarTab2Click();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El factor de corrección 'Usada' . Esta siendo usado por un equipo");
  auto* t = dynamic_cast<TablasTip2*>(factor("Usada"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->dameValorVD(0), "0");
  EXPECT_FALSE(modificado("Usada"));
  EXPECT_FALSE(v.panel("PanelTabTip2")->isVisibleTo(&v));
}

TEST_F(FactoresEditorTest, TablaDeUnaVariableNombresYValores) {
  TFormVentanaSistemas& v = ventana();
  // The definition wants a name; the value panel's may be emptied.
  auto nueva = [&](const char* nombre) {
    definir("x", 3, "cap_T", 2);
    v.AceptarEleTablaClick();
    edicion("NombreTabla")->setText(nombre);
    teclear(v.ListaVal1, 0, 0, "0.2");
    teclear(v.ListaVal1, 0, 1, "0.8");
    teclear(v.ListaVal1, 1, 0, "1");
    teclear(v.ListaVal1, 1, 1, "1.1");
    v.AceptarTab1Click();
  };
  nueva("");
  EXPECT_NE(factor("TablaTip1"), nullptr);
  nueva("TablaTip1");
  EXPECT_EQ(factores()->dameNumeroHijos(), 2);
  const std::string segunda = factores()->dameHijo(1)->dameNombre();
  EXPECT_EQ(segunda.rfind("TablaTip1", 0), 0u);
  EXPECT_NE(segunda, "TablaTip1");
  EXPECT_TRUE(avisos.vistos().empty());
  auto* t = dynamic_cast<TablasTip1*>(factor(segunda));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->dameFila(1), (std::vector<std::string>{"0.8", "1.1"}));
  std::string tipo;
  t->dameAtributoTexto("TipoTabla", tipo);
  EXPECT_EQ(tipo, "EQ_Caldera");

  // In use: the new values are saved, the new name refused with the use box.
  usadoPorCaldera(segunda);
  clic(segunda);
  EXPECT_EQ(celda(v.ListaVal1, 1, 1), "1.1");
  teclear(v.ListaVal1, 1, 1, "0.9");
  edicion("RotNomTabTip1")->setText("Renombrada");
  v.AceptarTab1Click();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El factor de corrección '" + segunda + "' . Esta siendo usado por un equipo");
  EXPECT_EQ(factor("Renombrada"), nullptr);
  EXPECT_EQ(t->dameFila(1)[1], "0.9");
  EXPECT_TRUE(modificado(segunda));
  // A stored table, unchanged name and no edit: nothing told, nothing marked.
  auto* guardada = static_cast<TablasTip1*>(nuevo<bdTablas>(bdLibreria::kPrograma, 67, "Guardada"));
  guardada->ponAtributoTexto("TipoTabla", "EQ_Caldera");
  guardada->anadirValorVI("0.5", 1);
  guardada->anadirValorVD("0.95");
  avisos.olvidar();
  clic("Guardada");
  EXPECT_EQ(edicion("RotTipEquTab1")->text().toStdString(), "Equipo caldera eléctrica o combustible");
  v.AceptarTab1Click();
  EXPECT_FALSE(modificado("Guardada"));
  EXPECT_EQ(guardada->dameFila(0)[1], "0.95");
  EXPECT_TRUE(avisos.vistos().empty());
}

TEST_F(FactoresEditorTest, TablaDeTresVariablesPorCapas) {
  TFormVentanaSistemas& v = ventana();
  nuevo<bdTablas>(bdLibreria::kPrograma, 67, "Tomado");
  definir("Tomado", 2, "capSenRef_T", 2, 3, 4);
  v.AceptarEleTablaClick();
  ASSERT_TRUE(v.panel("PanelTabTip3")->isVisibleTo(&v));
  EXPECT_EQ(v.valoresTabla3.size(), 24);
  EXPECT_EQ(v.ListaVal3->rowCount(), 4);
  EXPECT_EQ(v.ListaVal3->columnCount(), 5);
  EXPECT_EQ(v.ListaVal3V1->columnCount(), 4);
  EXPECT_EQ(v.ListaVal3V1->item(1, 0)->background().color(), QColor(Qt::red));
  // Every layer typed: layer k, data row r, data column c holds k r c.
  for (int k = 0; k < 4; ++k) {
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) teclear(v.ListaVal3, c + 2, r + 2, std::to_string(100 * k + 10 * r + c));
    teclear(v.ListaVal3V1, k, 1, std::to_string(k));
    if (k < 3) v.DelanteClick();
  }
  EXPECT_EQ(v.capaActual, 3);
  v.DelanteClick();
  EXPECT_EQ(v.capaActual, 3);
  EXPECT_EQ(v.ListaVal3V1->item(1, 3)->background().color(), QColor(Qt::red));
  EXPECT_EQ(v.ListaVal3V1->item(1, 0)->background().color(), QColor(Qt::white));
  for (int k = 2; k >= 0; --k) {
    v.AtrasClick();
    EXPECT_EQ(celda(v.ListaVal3, 4, 3), std::to_string(100 * k + 12)) << k;
  }
  v.AtrasClick();
  EXPECT_EQ(v.capaActual, 0);
  EXPECT_EQ(v.valoresTabla3[17].toStdString(), "212");
  for (int c = 0; c < 3; ++c) teclear(v.ListaVal3, c + 2, 1, std::to_string(c + 1));
  for (int r = 0; r < 2; ++r) teclear(v.ListaVal3, 1, r + 2, std::to_string(r + 1));

  // The name is taken: "tabla" and the counter, told.
  v.AceptarTab3Click();
  ASSERT_EQ(avisos.cuantos(), 1u);
  const std::string nombre = factores()->dameHijo(1)->dameNombre();
  EXPECT_EQ(nombre.rfind("tabla", 0), 0u);
  EXPECT_EQ(avisos.ultimo().texto, "Ya existe un factor de corrección con ese nombre se renombrara a: " + nombre);
  auto* t = dynamic_cast<TablasTip3*>(factor(nombre));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->dameValorVD(17), "212");
  EXPECT_EQ(t->dameNumeroValoresVI(1), 4);
  EXPECT_TRUE(v.valoresTabla3.isEmpty());
  // Shown again: the first layer, its first variable marked.
  clic(nombre);
  EXPECT_EQ(v.capaActual, 0);
  EXPECT_EQ(celda(v.ListaVal3, 4, 3), "12");
  EXPECT_EQ(v.ListaVal3V1->item(1, 0)->background().color(), QColor(Qt::red));
  EXPECT_EQ(v.valoresTabla3.size(), 24);
}

TEST_F(FactoresEditorTest, CurvaMostradaYAceptada) {
  curva("Cur");
  clic("Cur");
  TFormVentanaSistemas& v = ventana();
  ASSERT_TRUE(v.panel("PanelCurva")->isVisibleTo(&v));
  QTableWidget* g = v.GridCurvas;
  EXPECT_EQ(celda(g, 1, 0), "Coeficientes");
  EXPECT_EQ(celda(g, 2, 0), "Exponente VI1");
  EXPECT_EQ(celda(g, 3, 0), "Exponente VI2");
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(celda(g, 0, r), "Termino " + std::to_string(r));
  EXPECT_EQ(celda(g, 3, 2), "3");
  EXPECT_EQ(celda(v.Cur_MaxMin, 2, 1), "Tent");
  EXPECT_EQ(celda(v.Cur_MaxMin, 2, 3), "-10");
  EXPECT_EQ(v.TipoCurvaEquipo->currentText().toStdString(), "Caldera eléctrica o de combustible");
  EXPECT_EQ(v.TipoCurva->currentText(), "ren_T");
  EXPECT_EQ(v.formula->toPlainText().toStdString(), "1.5 VI2 - 2 VI1² VI2³ + 0.25 VI1^4 VI2^5");
  EXPECT_FALSE(v.modificado);

  // Untouched: not marked; an edit of a term marks it and rewrites the formula.
  v.findChild<QPushButton*>("AceptarCurva")->click();
  EXPECT_FALSE(modificado("Cur"));
  EXPECT_TRUE(avisos.vistos().empty());
  clic("Cur");
  teclear(v.GridCurvas, 2, 1, "1");
  EXPECT_EQ(v.formula->toPlainText().toStdString(), "1.5 VI1 VI2 - 2 VI1² VI2³ + 0.25 VI1^4 VI2^5");
  v.AceptarCurvaClick();
  EXPECT_TRUE(modificado("Cur"));
  EXPECT_EQ(static_cast<Curva*>(factor("Cur"))->dameExponente(0), "1");
}

TEST_F(FactoresEditorTest, CurvaNuevaYSusNombres) {
  TFormVentanaSistemas& v = ventana();
  curva("Tomada");
  auto nueva = [&](const char* nombre) {
    v.CurvadeComportamiento1Click();
    v.Cur_NumVar->setValue(2);
    v.Cur_NumFil->setValue(3);
    v.AceptarElegirCurvaClick();
    edicion("NombreCurva")->setText(nombre);
    v.TipoCurvaEquipo->setCurrentIndex(3);
    v.TipoCurvaEquipoChange();
    v.TipoCurva->setCurrentIndex(1);
    for (int r = 1; r <= 3; ++r) {
      teclear(v.GridCurvas, 1, r, std::to_string(r));
      teclear(v.GridCurvas, 2, r, std::to_string(10 * r + 1));
      teclear(v.GridCurvas, 3, r, std::to_string(10 * r + 2));
    }
    for (int i = 1; i <= 2; ++i)
      for (int f = 1; f <= 3; ++f) teclear(v.Cur_MaxMin, i, f, std::to_string(f * 100 + i));
    v.AceptarCurvaClick();
  };
  // Headings of a new curve of 2 variables and 3 terms.
  v.CurvadeComportamiento1Click();
  v.Cur_NumVar->setValue(2);
  v.Cur_NumFil->setValue(3);
  v.AceptarElegirCurvaClick();
  EXPECT_EQ(celda(v.GridCurvas, 3, 0), "Exponente VI2");
  EXPECT_EQ(celda(v.GridCurvas, 0, 3), "Termino 3");
  EXPECT_EQ(celda(v.Cur_MaxMin, 0, 2), "Máximo");
  v.AceptarCurvaClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Debe Completar todos los campos");
  EXPECT_EQ(factores()->dameNumeroHijos(), 1);
  avisos.olvidar();

  nueva("Libre");
  auto* c = dynamic_cast<Curva*>(factor("Libre"));
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(avisos.vistos().empty());
  EXPECT_EQ(c->dameNumeroCoeficientes(), 3);
  std::vector<std::string> exponentes;
  for (int i = 0; i < c->dameNumeroExponentes(); ++i) exponentes.push_back(c->dameExponente(i));
  EXPECT_EQ(exponentes, (std::vector<std::string>{"11", "12", "21", "22", "31", "32"}));
  EXPECT_EQ(c->dameNumeroVariables(), 2);
  EXPECT_EQ(c->dameMinimoVariable(1), "302");
  std::string clase;
  c->dameAtributoTexto("tipoObjeto", clase);
  EXPECT_EQ(clase, "EQ_Caldera");

  nueva("Tomada");
  ASSERT_EQ(avisos.cuantos(), 1u);
  const std::string automatico = factores()->dameHijo(2)->dameNombre();
  EXPECT_EQ(automatico.rfind("Curva", 0), 0u);
  EXPECT_EQ(avisos.ultimo().texto, "Ya existe un factor de corrección con ese nombre se renombrara a: " + automatico);
  avisos.olvidar();

  // In use: warned at each accept, the name kept, the values stored.
  usadoPorCaldera("Libre");
  for (int vez = 0; vez < 2; ++vez) {
    clic("Libre");
    edicion("NombreCurva")->setText(vez == 0 ? "Libre" : "Nueva");
    teclear(v.GridCurvas, 1, 1, "7");
    v.AceptarCurvaClick();
    ASSERT_EQ(avisos.cuantos(), 1u) << vez;
    EXPECT_EQ(avisos.ultimo().texto, "El factor de corrección 'Libre' . Esta siendo usado por un equipo");
    avisos.olvidar();
  }
  EXPECT_EQ(factor("Nueva"), nullptr);
  EXPECT_EQ(c->dameCoeficiente(0), "7");
  // Renamed to another factor's name: refused and told.
  clic(automatico);
  edicion("NombreCurva")->setText("Tomada");
  v.AceptarCurvaClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Ya existe un factor de corrección con ese nombre");
  EXPECT_NE(factor(automatico), nullptr);
}

TEST_F(FactoresEditorTest, FactorDeLaBaseDeDatosSeImporta) {
  auto* t = static_cast<TablasTip1*>(nuevo<bdTablas>(bdLibreria::kEstandar, 67, "Estandar"));
  t->ponAtributoTexto("TipoTabla", "EQ_Caldera");
  t->anadirValorVI("0.5", 1);
  t->anadirValorVD("0.9");
  TFormVentanaSistemas& v = ventana();
  vista().cargarArbolBaseDatos();
  const auto nodos = v.tvBaseDatos->findItems("Estandar", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(nodos.size(), 1);
  v.tvBaseDatos->setCurrentItem(nodos[0]);
  v.tvBaseDatosClick();
  ASSERT_TRUE(v.panel("PanelTabTip1")->isVisibleTo(&v));
  EXPECT_EQ(edicion("RotTipEquTab1")->text(), "EQ_Caldera");
  auto* boton = v.findChild<QPushButton*>("AceptarTab1");
  EXPECT_EQ(boton->text(), "Importar");
  // What is typed is not imported: the stored factor is.
  edicion("RotNomTabTip1")->setText("Otro");
  boton->click();
  EXPECT_EQ(factor("Otro"), nullptr);
  auto* copia = dynamic_cast<TablasTip1*>(factor("Estandar"));
  ASSERT_NE(copia, nullptr);
  EXPECT_EQ(copia->dameFila(0)[1], "0.9");
  EXPECT_FALSE(v.panel("PanelTabTip1")->isVisibleTo(&v));
  EXPECT_TRUE(avisos.vistos().empty());
  // Shown from the project again, the panel accepts.
  clic("Estandar");
  EXPECT_EQ(boton->text(), "Aceptar");
  EXPECT_EQ(edicion("RotTipEquTab1")->text().toStdString(), "Equipo caldera eléctrica o combustible");
}

// The summary, in an installation with a documents folder.
class ResumenPDFTest : public FactoresEditorTest {
 protected:
  void SetUp() override {
    FactoresEditorTest::SetUp();
    tmp.escribir("config.ini", "LIB = lib\\\r\nIMG = img\\\r\nTMP = tmp\\\r\nMET = met\\\r\nDOC = doc\\\r\n");
    std::filesystem::create_directory(tmp.ruta() / "doc");
    Directorios::dameInstanciaEn(tmp.ruta().string());
    // As the program gives it.
    vista().escribirResumen = escribirResumenSistemas;
  }
  std::string ruta() const { return (tmp.ruta() / "doc" / "pruebaPDFSis.pdf").string(); }
  // The document's text, pages ended by form feeds.
  std::string textoPDF() const {
    std::string texto;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -q '" + ruta() + "' -").c_str(), "r"), pclose);
    if (!p) return texto;
    std::array<char, 4096> b{};
    for (std::size_t n; (n = std::fread(b.data(), 1, b.size(), p.get())) > 0;) texto.append(b.data(), n);
    return texto;
  }
  static bool hayPdftotext() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }
};

TEST_F(ResumenPDFTest, CuatroSeccionesEnOrdenYAbierto) {
  if (!hayPdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  plataforma::ProcesosGrabados procesos;
  sistema("SisUno", 79);
  equipo("CalderaSuelta", 71);
  nuevo<bdUnidadesTerminales>(bdLibreria::kPrograma, 87, "UnidadSuelta");
  // A curve's section is written once the user has changed it.
  curva("CurvaSuelta")->ponAtributoLogico("Modificado", true);
  ventana().findChild<QPushButton*>("Button1")->click();
  ASSERT_EQ(procesos.pedidos().size(), 1u);
  EXPECT_EQ(procesos.pedidos()[0].tipo, plataforma::ProcesosGrabados::Pedido::Tipo::Abrir);
  EXPECT_EQ(procesos.pedidos()[0].programa, Directorios::dameInstancia()->dameRutaDocumentos("pruebaPDFSis.pdf"));
  const std::string texto = textoPDF();
  std::size_t antes = 0;
  // Nothing of them is in use: every object is written all the same.
  for (const char* t : {"Sistemas", "SisUno", "Equipos", "CalderaSuelta", "Unidades terminales", "UnidadSuelta",
                        "Factores de corrección", "CurvaSuelta"}) {
    const std::size_t p = texto.find(t, antes);
    ASSERT_NE(p, std::string::npos) << t << " in\n" << texto;
    antes = p;
  }
  EXPECT_TRUE(avisos.vistos().empty());
}

TEST_F(ResumenPDFTest, ListasVaciasUnaPaginaYSobrescrito) {
  if (!hayPdftotext()) GTEST_SKIP() << "pdftotext is not installed";
  plataforma::ProcesosGrabados procesos;
  vista().escribirResumenPDF();
  std::string texto = textoPDF();
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\f'), 1) << texto;
  EXPECT_EQ(texto.find("Sistemas"), std::string::npos);
  const auto primera = std::filesystem::file_size(ruta());
  equipo("CalderaNueva", 71);
  vista().escribirResumenPDF();
  EXPECT_GT(std::filesystem::file_size(ruta()), primera);
  EXPECT_NE(textoPDF().find("CalderaNueva"), std::string::npos);
  EXPECT_EQ(procesos.pedidos().size(), 2u);
}

}  // namespace
