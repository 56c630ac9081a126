#pragma once
// The building results form: the annual heating and cooling demand, the two
// monthly bar charts on one common scale, and the table of spaces.  One
// instance lives for the whole run; the building result fills it whenever
// the building node is selected.  The form owns its chart series.
#include <array>
#include <QWidget>
#include <QtCharts/QChartView>

class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableWidget;
class ResEdificio;
namespace QtCharts {
class QBarSeries;
class QBarSet;
class QValueAxis;
}

class TforResEdificio : public QWidget {
 public:
  // The table of spaces shows this many rows before it scrolls.
  static constexpr int kFilasVisibles = 8;
  explicit TforResEdificio(QWidget* parent = nullptr);

  // Fills the form from the building's results.
  void mostrar(const ResEdificio& edificio);
  // Renders the cooling chart as "RefrigEdi.jpg" and the heating chart as
  // "CalEdi.jpg" in the temporary folder; each file is deleted first, so a
  // failed render leaves no picture of an earlier report.
  void guardarGraficos();

  // The monthly values shown (kWh/m2).
  std::array<float, 12> valoresCalefaccion() const;
  std::array<float, 12> valoresRefrigeracion() const;

  // Picture actions of the charts' context menu, on graficoPopup.
  void chartGraficoContextPopup(QtCharts::QChartView* grafico) { graficoPopup = grafico; }
  void GuardarImagen1Click();
  void AadiraListadeImgenes1Click();
  void forVentanaVisualizarFotosVisualizarenVentana2Click();
  void tsGlobalMouseMove();

  QTabWidget* PageControl1;
  QWidget* tsDemanda;
  QTabWidget* pcEdificio;
  QWidget* tsGlobal;
  QWidget* tsZonas;
  QLineEdit* edCalObj;
  QLineEdit* edCalRef;
  QtCharts::QChartView* chartGraficoCal;
  QtCharts::QChartView* chartGrafico;
  QTableWidget* sgEspacios;
  QLabel* stTotal;
  QLabel* stM2;
  QLabel* stCalefaccion;
  QLabel* stValCalefaccion;
  QLabel* stRefrigeracion;
  QLabel* stValRefrigeracion;
  QLabel* stUnidades;
  QWidget* huecoTotales;  // under the column of equal spaces
  QMenu* PopupMenu1;
  QtCharts::QChartView* graficoPopup = nullptr;
  QtCharts::QBarSeries* serieCalefaccionActual;
  QtCharts::QBarSeries* serieRefrigeracionActual;

 private:
  QtCharts::QChartView* nuevoGrafico(const char* nombre, const QString& tituloEje,
                                     QtCharts::QBarSeries*& serie, QtCharts::QValueAxis*& eje);
  void ajustarColumnaNombre(const QString& nombre);
  // The grid sized to its rows and columns, and the totals under their
  // columns.
  void alinearTotales();
  QtCharts::QValueAxis* ejeCal = nullptr;
  QtCharts::QValueAxis* ejeRef = nullptr;
};
