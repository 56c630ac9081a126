// The result forms on the real results of the example dwelling, offscreen.
#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QtCharts/QBarSeries>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>


#include <set>

#include "model/project/Defectos.h"
#include "platform/Numeros.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/forms/Controles.h"
#include "results/forms/Graficos.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforVentanaComparar.h"
#include "results/forms/TforVentanaCompararEspacios.h"
#include "results/forms/TforVentanaVisualizarFotos.h"
#include "results/forms/VentanasResultados.h"
#include "tests/results/InstalacionResultados.h"

namespace {

using namespace QtCharts;

class Formularios : public pruebas::InstalacionResultados {
 protected:
  void SetUp() override {
    InstalacionResultados::SetUp();
    pruebas::aplicacionQt();
    tmp.escribir("res/vivienda.res", datos("vivienda.res"));
    resultados = std::make_unique<Resultados>(pruebas::arbolDe(modelo));
    ASSERT_TRUE(resultados->leerDemanda("vivienda"));
    ventanas = std::make_unique<VentanasResultados>();
    ventanas->instalar();
  }
  void TearDown() override {
    ventanas.reset();
    resultados.reset();
    Defectos::destruirInstancia();
    graficos::dialogoGuardar() = guardado;
    InstalacionResultados::TearDown();
  }
  ResEspacio* espacio(int planta, int i) const {
    return dynamic_cast<ResEspacio*>(resultados->dameEdificio()->dameHijo(planta)->dameHijo(i));
  }
  static QValueAxis* ejeY(QChartView* v) { return dynamic_cast<QValueAxis*>(v->chart()->axes(Qt::Vertical).front()); }
  static int visibles(const TforResEspacio::Horario& h) {
    int n = 0;
    for (QLineSeries* s : h.series)
      if (s->isVisible()) ++n;
    return n;
  }

  QStandardItemModel modelo;
  std::unique_ptr<Resultados> resultados;
  std::unique_ptr<VentanasResultados> ventanas;
  graficos::Dialogo guardado = graficos::dialogoGuardar();
};

TEST_F(Formularios, BuildingFormShowsTotalsBarsAndSpaces) {
  ResEdificio* ed = resultados->dameEdificio();
  ed->mostrar();
  TforResEdificio* f = ventanas->forResEdificio;
  EXPECT_EQ(f->windowTitle(), "Resultados del Edificio");
  EXPECT_EQ(f->edCalObj->text().toStdString(), plataforma::formatoDecimales(ed->calefaccionAnual, 2));
  EXPECT_EQ(f->edCalRef->text().toStdString(), plataforma::formatoDecimales(ed->refrigeracionAnual, 2));
  QBarSet* cal = f->serieCalefaccionActual->barSets().front();
  QBarSet* ref = f->serieRefrigeracionActual->barSets().front();
  ASSERT_EQ(cal->count(), 12);
  EXPECT_EQ(cal->color(), QColor(Qt::red));
  EXPECT_EQ(ref->color(), QColor(Qt::blue));
  float m = 0;
  for (int i = 0; i < 12; ++i) {
    EXPECT_FLOAT_EQ(cal->at(i), ed->calefaccionMensual[static_cast<std::size_t>(i)]);
    m = std::max({m, ed->refrigeracionMensual[static_cast<std::size_t>(i)], -ed->calefaccionMensual[static_cast<std::size_t>(i)]});
  }
  EXPECT_NEAR(ejeY(f->chartGraficoCal)->min(), -1.05 * m, 1e-4);
  EXPECT_NEAR(ejeY(f->chartGrafico)->max(), 1.05 * m, 1e-4);
  EXPECT_EQ(ejeY(f->chartGrafico)->min(), 0);
  ASSERT_EQ(f->sgEspacios->rowCount(), ed->numEspacios);
  // Its header and every row shown whole.
  int alto = 2 * f->sgEspacios->frameWidth() + f->sgEspacios->horizontalHeader()->sizeHint().height();
  for (int r = 0; r < ed->numEspacios; ++r) alto += f->sgEspacios->rowHeight(r);
  ASSERT_LE(ed->numEspacios, TforResEdificio::kFilasVisibles);
  EXPECT_EQ(f->sgEspacios->height(), alto);
  // Every heading whole over its column, the empty columns not shown, and
  // the totals as wide as the columns they stand under.
  for (int c = 0; c < f->sgEspacios->columnCount(); ++c) {
    const bool vacia = f->sgEspacios->horizontalHeaderItem(c)->text().isEmpty();
    EXPECT_EQ(f->sgEspacios->isColumnHidden(c), vacia) << c;
    if (!vacia) {
      EXPECT_GE(f->sgEspacios->columnWidth(c), f->sgEspacios->horizontalHeader()->sectionSizeHint(c)) << c;
    }
  }
  EXPECT_EQ(f->stM2->minimumWidth(), f->sgEspacios->columnWidth(1));
  EXPECT_EQ(f->stCalefaccion->minimumWidth(), f->sgEspacios->columnWidth(3));
  EXPECT_EQ(f->stRefrigeracion->minimumWidth(), f->sgEspacios->columnWidth(5));
  EXPECT_EQ(f->sgEspacios->item(0, 0)->text().toStdString(), ed->tablaEspacios[0].nombre);
  EXPECT_EQ(f->sgEspacios->item(0, 0)->background().color(), QColor(224, 255, 224));
  EXPECT_EQ(f->sgEspacios->item(1, 0)->background().style(), Qt::NoBrush);
  EXPECT_EQ(f->stM2->text().toStdString(),
            plataforma::formatoDecimales(ed->tablaEspacios[static_cast<std::size_t>(ed->numEspacios)].area, 2));
}

TEST_F(Formularios, SpaceFormShowsCaptionConceptsAndComponents) {
  ResEspacio* e = espacio(0, 0);
  e->mostrar();
  TforResEspacio* f = ventanas->forResEspacio;
  EXPECT_EQ(f->windowTitle().toStdString(), "Resultados del espacio - " + e->dameNombre());
  EXPECT_EQ(f->sgConceptos->item(0, 0)->text().toStdString(), e->conceptos[0].nombre);
  EXPECT_EQ(f->sgConceptos->item(2, 3)->text().toStdString(), plataforma::formatoDecimales(e->conceptos[2].calNeto, 2));
  EXPECT_EQ(f->CheckConceptos->count(), 8);
  EXPECT_EQ(f->stRefNet->text().toStdString(), plataforma::formatoDecimales(e->conceptos[8].refNeto, 2));
  // Unchecking a concept takes its bars out of the chart.
  f->CheckConceptos->marcar(1, false);
  EXPECT_FALSE(f->chartGrafico->chart()->series().isEmpty());
  EXPECT_EQ(f->seriesConceptos[1]->count(), 6);
  // Component grid heights by their number of rows.
  for (auto [n, alto] : {std::pair{0, 0}, std::pair{3, 75}, std::pair{12, 225}}) {
    e->reservarComponentes(n);
    e->mostrar();
    EXPECT_EQ(f->sgComponentes->rowCount(), n);
    EXPECT_EQ(f->sgComponentes->height(), alto) << n;
  }
}

TEST_F(Formularios, MonthlyChartsShareTheScaleAndSwitchUnits) {
  ResEspacio* a = espacio(0, 0);
  ResEspacio* b = espacio(1, 0);
  TforResEspacio* f = ventanas->forResEspacio;
  const MaxMin* r = MaxMin::dameInstancia();
  const float mayor = std::max(r->maxEspMVer, -r->minEspMInv);
  for (ResEspacio* e : {a, b}) {
    e->mostrar();
    EXPECT_NEAR(ejeY(f->ChartRef)->max(), 1.05 * mayor, 1e-4);
    EXPECT_NEAR(ejeY(f->ChartCal)->min(), -1.05 * mayor, 1e-4);
  }
  a->mostrar();
  f->rgUnidades->ponItemIndex(1);
  EXPECT_EQ(f->Label4->text(), "Demanda Mensual (kWh)");
  EXPECT_NEAR(f->serieMensualCal->at(0), a->area * a->calefaccionMensual[0], 1e-3);
  EXPECT_NEAR(ejeY(f->ChartRef)->max(), a->area * 1.05 * mayor, 1e-2);
  f->rgUnidades->ponItemIndex(0);
  EXPECT_NEAR(f->serieMensualCal->at(0), a->calefaccionMensual[0], 1e-4);
  EXPECT_NEAR(ejeY(f->ChartRef)->max(), 1.05 * mayor, 1e-4);
  // A space without floor area keeps kWh/m2 and cannot switch.
  f->rgUnidades->ponItemIndex(1);
  a->area = 0;
  a->mostrar();
  EXPECT_EQ(f->rgUnidades->itemIndex(), 0);
  EXPECT_FALSE(f->rgUnidades->findChildren<QAbstractButton*>()[1]->isEnabled());
  EXPECT_NEAR(f->serieMensualCal->at(0), a->calefaccionMensual[0], 1e-4);
}

TEST_F(Formularios, HourlySeriesByCheckListTypeAndSite) {
  TforResEspacio* f = ventanas->forResEspacio;
  f->show();
  QApplication::processEvents();
  for (const auto* h : {&f->cal, &f->ref, &f->calC, &f->refC}) {
    EXPECT_EQ(h->series.size(), 48u);
    EXPECT_EQ(h->cbSeries->count(), 14);
    EXPECT_EQ(visibles(*h), 14);
    // The list names the space's own series; the chart has no legend of them.
    EXPECT_FALSE(h->grafico->chart()->legend()->isVisible());
  }
  TforResEspacio::Horario& h = f->ref;
  h.cbSeries->marcar(0, false);  // "Total"
  for (int g = 0; g < 3; ++g) EXPECT_FALSE(h.series[static_cast<std::size_t>(g * 16)]->isVisible());
  h.rgTipo->ponItemIndex(1);  // "Latente"
  EXPECT_EQ(visibles(h), 13);
  for (int i = 1; i < 14; ++i) EXPECT_TRUE(h.series[static_cast<std::size_t>(16 + i)]->isVisible());
  // The series shown together have colours of their own, none white.
  const auto colores = [&h] {
    std::set<QRgb> c;
    for (const QLineSeries* s : h.series)
      if (s->isVisible()) c.insert(s->pen().color().rgb());
    return c;
  };
  EXPECT_EQ(colores().size(), 13u);
  EXPECT_EQ(colores().count(QColor(Qt::white).rgb()), 0u);
  // The list names them with their colours; the chart keeps its width.
  EXPECT_FALSE(h.grafico->chart()->legend()->isVisible());
  for (int i = 0; i < h.cbSeries->count(); ++i)
    EXPECT_EQ(h.cbSeries->item(i)->icon().pixmap(12, 12).toImage().pixelColor(6, 6), h.series[static_cast<std::size_t>(i)]->pen().color())
        << i;
  h.rgSitio->ponItemIndex(1);  // "Ventilación"
  EXPECT_EQ(visibles(h), 3);
  EXPECT_EQ(colores().size(), 3u);
  EXPECT_TRUE(h.grafico->chart()->legend()->isVisible());
  EXPECT_FALSE(h.rgTipo->isEnabled());
  EXPECT_FALSE(h.cbSeries->isEnabled());
  h.rgSitio->ponItemIndex(0);
  EXPECT_EQ(visibles(h), 13);
  EXPECT_TRUE(h.rgTipo->isEnabled());
}

TEST_F(Formularios, PicturesGoToTheListAndTheSlots) {
  ResEspacio* e = espacio(0, 1);
  e->mostrar();
  TforResEspacio* f = ventanas->forResEspacio;
  f->ChartRefContextPopup(f->calC.grafico);
  f->FormVisualizacion3DAadiraListadeImgenes1Click();
  f->ChartRefContextPopup(f->ChartCal);
  f->FormVisualizacion3DAadiraListadeImgenes1Click();
  TforVentanaVisualizarFotos* lista = ventanas->forVentanaVisualizarFotos;
  const auto imagenes = lista->imagenes();
  ASSERT_EQ(imagenes.size(), 2u);
  EXPECT_EQ(imagenes[0].first.toStdString(), "C. Cal. Ext. T=cte " + e->dameNombre());
  EXPECT_EQ(imagenes[1].first.toStdString(), "D. Cal. " + e->dameNombre());
  EXPECT_FALSE(imagenes[0].second.isNull());
  // A double click on the monthly cooling chart adds it and shows the list.
  QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f->ChartRef->viewport(), &doble);
  EXPECT_EQ(lista->imagenes().back().first.toStdString(), "D. Ref. " + e->dameNombre());
  EXPECT_TRUE(lista->isVisible());
  QTreeWidgetItem* raiz = lista->Arbol->topLevelItem(0);
  QTreeWidgetItem* primera = raiz->child(0);
  lista->Arbol->setCurrentItem(primera);
  lista->ArbolClick();
  EXPECT_EQ(TforVentanaVisualizarFotos::icono(primera), TforVentanaVisualizarFotos::kIconoA);
  EXPECT_EQ(lista->dameTituloA(), primera->text(0));
  lista->btnBClick();
  lista->ArbolClick();
  EXPECT_EQ(TforVentanaVisualizarFotos::icono(primera), TforVentanaVisualizarFotos::kIconoB);
  EXPECT_EQ(lista->dameTituloB(), primera->text(0));
  lista->Arbol->setCurrentItem(raiz);
  lista->ArbolClick();
  EXPECT_EQ(lista->dameTituloB(), "Gráficos");
  EXPECT_TRUE(lista->Imagen2->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(TforVentanaVisualizarFotos::icono(raiz), TforVentanaVisualizarFotos::kIconoRaiz);
}

TEST_F(Formularios, CancelledSaveWritesNothing) {
  resultados->dameEdificio()->mostrar();
  TforResEdificio* f = ventanas->forResEdificio;
  f->chartGraficoContextPopup(f->chartGrafico);
  graficos::dialogoGuardar() = [](QWidget*) { return graficos::Eleccion{}; };
  f->GuardarImagen1Click();
  const std::string ruta = tmp.fichero("grafico.JPG");
  graficos::dialogoGuardar() = [ruta](QWidget*) { return graficos::Eleccion{QString::fromStdString(ruta), 2}; };
  EXPECT_FALSE(std::filesystem::exists(ruta));
  f->GuardarImagen1Click();
  EXPECT_TRUE(std::filesystem::exists(ruta));
  EXPECT_EQ(QImage(QString::fromStdString(ruta), "JPEG").width(), f->chartGrafico->width());
}

TEST_F(Formularios, CompareKeepsItsSelectionAndDrawsCopies) {
  TforVentanaComparar* c = ventanas->forVentanaComparar;
  c->iniciar(modelo, resultados.get());
  QStandardItemModel* copia = c->dameCopia();
  QStandardItem* edificio = copia->item(0);
  c->ArbolClick(edificio->index());                // the building: nothing
  c->ArbolClick(edificio->child(0)->index());      // a floor: nothing
  EXPECT_TRUE(c->dameSeleccion().empty());
  const QModelIndex primero = edificio->child(0)->child(0)->index();
  c->ArbolClick(primero);
  c->ArbolClick(edificio->child(1)->child(0)->index());
  EXPECT_EQ(c->dameSeleccion().size(), 2u);
  c->rbCal->setChecked(true);
  ASSERT_EQ(c->ChartRef->chart()->series().size(), 1);
  // The space results form keeps its own series.
  espacio(0, 0)->mostrar();
  EXPECT_EQ(ventanas->forResEspacio->serieMensualCal->count(), 12);
  c->ArbolClick(primero);
  EXPECT_EQ(c->dameSeleccion().size(), 1u);
  c->FormClose();
  EXPECT_TRUE(c->dameSeleccion().empty());
}

} // namespace

namespace {

TEST_F(Formularios, CompareRefusesASeventhSpace) {
  // A tree of seven spaces on one floor, each with its result.
  QStandardItemModel arbol;
  auto* edificio = new QStandardItem(Resultados::kNodoEdificio);
  auto* planta = new QStandardItem("P01");
  edificio->appendRow(planta);
  arbol.appendRow(edificio);
  std::vector<std::unique_ptr<ResEspacio>> espacios;
  for (int i = 0; i < 7; ++i) {
    espacios.push_back(std::make_unique<ResEspacio>("E" + std::to_string(i)));
    planta->appendRow(new QStandardItem(QString("E%1").arg(i)));
  }
  TforVentanaComparar* c = ventanas->forVentanaComparar;
  c->iniciar(arbol, [&](const QStandardItem* n) -> ObjetoBase* { return espacios[static_cast<std::size_t>(n->row())].get(); });
  QStandardItem* copiaPlanta = c->dameCopia()->item(0)->child(0);
  for (int i = 0; i < 6; ++i) c->ArbolClick(copiaPlanta->child(i)->index());
  EXPECT_EQ(avisos.cuantos(), 0u);
  c->ArbolClick(copiaPlanta->child(6)->index());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No puede añadir más de 6 espacios");
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
  EXPECT_EQ(c->dameSeleccion().size(), 6u);
  EXPECT_EQ(c->ChartRef->chart()->series().size(), 1);
  // Taking one out makes room again.
  c->ArbolClick(copiaPlanta->child(0)->index());
  c->ArbolClick(copiaPlanta->child(6)->index());
  EXPECT_EQ(c->dameSeleccion().size(), 6u);
  EXPECT_EQ(avisos.cuantos(), 1u);
  c->FormClose();
}

TEST_F(Formularios, TwoSpacesCompareTheirHeatingAndListTheirPictures) {
  TforVentanaCompararEspacios* c = ventanas->forVentanaCompararEspacios;
  c->iniciar(modelo, resultados.get());
  QStandardItem* edificio = c->dameCopia(false)->item(0);
  c->Arbol1Click(edificio->child(0)->index());  // a floor: nothing
  EXPECT_TRUE(c->Edit1->text().isEmpty());
  c->Arbol1Click(edificio->child(0)->child(0)->index());
  EXPECT_EQ(c->Edit1->text().toStdString(), espacio(0, 0)->dameNombre());
  EXPECT_EQ(c->dameEspacio1(), espacio(0, 0));
  c->rbCal->setChecked(true);
  auto* barras = dynamic_cast<QBarSeries*>(c->ChartRef->chart()->series().front());
  ASSERT_NE(barras, nullptr);
  EXPECT_EQ(barras->count(), 1);
  EXPECT_FLOAT_EQ(barras->barSets().front()->at(0), espacio(0, 0)->calefaccionMensual[0]);
  c->ChartRefContextPopup(c->HorarioC1Ver);
  c->AadiraListadeImgenes1Click();
  EXPECT_EQ(ventanas->forVentanaVisualizarFotos->imagenes().back().first, "Comparación Cargas Horarias");
}

} // namespace

namespace {

TEST_F(Formularios, MonthSelectorsFollowThePeakOnlyWithMostrarMaximo) {
  ResEspacio* e = espacio(0, 0);
  e->mesPunta[0][static_cast<int>(CasoPunta::refrigeracionTV)] = 6;
  e->mesPunta[0][static_cast<int>(CasoPunta::calefaccionTC)] = 1;
  TforResEspacio* f = ventanas->forResEspacio;
  std::vector<std::tuple<bool, int, int>> pedidos;
  f->mostrarCargas = [&](bool constante, int r, int c) { pedidos.emplace_back(constante, r, c); };
  f->ref.rgMes->ponItemIndex(3);
  pedidos.clear();
  e->mostrar();
  EXPECT_EQ(f->ref.rgMes->itemIndex(), 3);  // unchecked: the user's month stays
  f->ref.cbMaximo->setChecked(true);
  f->calC.cbMaximo->setChecked(true);
  pedidos.clear();
  e->mostrar();
  EXPECT_EQ(f->ref.rgMes->itemIndex(), 6);
  EXPECT_EQ(f->calC.rgMes->itemIndex(), 1);
  EXPECT_FALSE(f->ref.rgMes->isEnabled());
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos.back(), std::make_tuple(true, 0, 1));
  // Without peak loads the two peak pages go.
  Defectos::dameInstancia()->calPunta = false;
  e->mostrar();
  EXPECT_FALSE(f->PageControl1->isTabVisible(1));
  EXPECT_FALSE(f->PageControl1->isTabVisible(2));
}

} // namespace
