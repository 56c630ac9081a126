#pragma once
// The space results form: monthly heating and cooling demand, the demand by
// concepts and by envelope components, and the pages of the peak-load days
// (variable and constant set-point runs).  One instance serves every space
// and every group of spaces.
//
// Every chart series is built once, with the form, and belongs to it: 192
// hourly line series (four charts, three groups of sixteen), four
// temperature series, nine concept bar sets and the two monthly bar sets.
// Showing a result only changes values and switches series on and off.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtCharts/QChartView>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableWidget;
class GrupoOpciones;
class ListaMarcas;
class ResEspacio;
class UnionResEspacio;
enum class CasoPunta;
struct FilaDesglose;
struct PuntaEspacio;
struct RegistroDia;
namespace QtCharts {
class QBarSeries;
class QBarSet;
class QLineSeries;
class QValueAxis;
}

class TforResEspacio : public QWidget {
 public:
  static constexpr int kNumSeries = 16;
  static constexpr int kNumSeriesTemp = 4;

  // One hourly chart with its controls: heating or cooling, variable or
  // constant set-point run.
  struct Horario {
    QtCharts::QChartView* grafico = nullptr;
    std::vector<QtCharts::QLineSeries*> series;  // g x 16 + i
    ListaMarcas* cbSeries = nullptr;
    GrupoOpciones* rgTipo = nullptr;
    GrupoOpciones* rgSitio = nullptr;
    GrupoOpciones* rgCriterio = nullptr;
    GrupoOpciones* rgMes = nullptr;
    QCheckBox* cbMaximo = nullptr;
    int* mesMaximo = nullptr;
    bool constante = false;
  };

  explicit TforResEspacio(QWidget* parent = nullptr);

  // Fills the form with a space's results, or a group's combined ones.
  void mostrar(ResEspacio& espacio);
  void mostrar(UnionResEspacio& grupo);
  // The group is going away: the form no longer shows it.
  void olvidarGrupo(const UnionResEspacio* grupo);

  // Handlers.
  void rgUnidadesClick();
  void CheckConceptosClick();
  void seleccionSeries(Horario& h);  // cbSeriesCalClick and its twins
  void sitio(Horario& h);            // rgSitioCalClick and its twins
  void mes(bool constante);          // rgCalClick and its twins
  void maximo(Horario& h);           // cbMaximoCalClick and its twins
  void ChartRefContextPopup(QtCharts::QChartView* grafico) { graficoPopup = grafico; }
  void GuardarImagen1Click();
  void FormVisualizacion3DAadiraListadeImgenes1Click();
  void VisualizarenVentana1Click();
  void ChartRefDblClick();
  // The picture of a chart and its caption ("D. Ref. " + name and so on).
  QString tituloImagen(QtCharts::QChartView* grafico) const;

  // Pictures of the two monthly charts, per square metre whatever the unit
  // shown, for the report.
  QImage imagenMensual(bool calefaccion);

  // Display of the peak days of the run (variable or constant set-point) for
  // the cooling and the heating month; set by the peak-load results.
  std::function<void(bool constante, int mesRef, int mesCal)> mostrarCargas;

  // Fills the peak pages of a run (variable or constant set-point) from the
  // cooling and heating day records, the outdoor temperatures of the annual
  // peak days (empty: none) and the annual peaks of both criteria
  // ([criterion][case], cases of the run); loads in W, grids in kW.
  // Records not read show zero curves.
  void mostrarDiasPunta(bool constante, const RegistroDia& refrigeracion, const RegistroDia& calefaccion,
                        const std::vector<float>& exteriorInvierno, const std::vector<float>& exteriorVerano,
                        const PuntaEspacio (&puntas)[2][4], bool conPuntas, float area);
  // Empties the peak grids and fields of a run (no peak data).
  void vaciarPuntas(bool constante);
  // Empties only the hour and month fields of a run's peak pages.
  void vaciarFechasPunta(bool constante);
  // The left axes of a run's hourly charts fitted to their curves (a
  // group's sums go beyond the spaces' common ranges).
  void ajustarEjesAlContenido(bool constante);
  // The left axes of the hourly charts from the common ranges: loads 5 %
  // beyond the extremes, temperatures over their range.
  void ajustarEjesHorarios();
  // The four hourly charts, in the order cooling TV, heating TV, cooling
  // TC, heating TC.
  Horario& horario(bool calefaccion, bool constante) {
    return constante ? (calefaccion ? calC : refC) : (calefaccion ? cal : ref);
  }

  QTabWidget* PageControl1;
  QWidget* tsDemanda;
  QWidget* tsPuntaVar;
  QWidget* tsPuntaCte;
  QTabWidget* pcDemanda;
  QLabel* Label4;
  QtCharts::QChartView* ChartCal;
  QtCharts::QChartView* ChartRef;
  GrupoOpciones* rgUnidades;
  ListaMarcas* CheckConceptos;
  QtCharts::QChartView* chartGrafico;
  QTableWidget* sgConceptos;
  QLabel* stCalGan;
  QLabel* stCalPer;
  QLabel* stCalNet;
  QLabel* stRefGan;
  QLabel* stRefPer;
  QLabel* stRefNet;
  QTableWidget* sgComponentes;
  QtCharts::QChartView* ChartTemp1;
  QtCharts::QChartView* ChartTemp1C;
  Horario cal, ref, calC, refC;
  // Peak tables: [panel] local, battery, constant local, constant battery.
  std::array<QTableWidget*, 4> sgCalMax{}, sgDCalMax{}, sgRefMax{}, sgDRefMax{};
  // Hour and month of each panel's peak (same order), and the floor area
  // of each run's two peak pages.
  std::array<QLineEdit*, 4> edtHoraInv{}, edtMesCal{}, edtHoraVer{}, edtMesRef{};
  std::array<QLineEdit*, 2> edtSup1{}, edtSup2{};
  QMenu* PopupMenu1;

  QtCharts::QChartView* graficoPopup = nullptr;
  int unidades = 0;
  QString nombre;
  std::array<QtCharts::QBarSet*, 9> seriesConceptos{};
  QtCharts::QBarSet* serieMensualCal;
  QtCharts::QBarSet* serieMensualRef;
  std::vector<QtCharts::QLineSeries*> seriesTempVar;
  std::vector<QtCharts::QLineSeries*> seriesTempCte;
  QStringList titulosSensible, titulosLatente, titulosTotal, titulosTemperatura;
  ResEspacio* resEspacio = nullptr;
  // The group shown, when esUnion.
  UnionResEspacio* grupo = nullptr;
  bool esUnion = false;
  int mesMaxCal = 0, mesMaxRef = 0, mesMaxCalC = 0, mesMaxRefC = 0;

 private:
  QtCharts::QChartView* nuevaVista(const char* nombreGrafico);
  QWidget* paginaHoraria(Horario& h, const char* grafico, const char* sufijo, bool calefaccion);
  QWidget* paginaPuntas(bool calefaccion, bool constante);
  void mostrarValores(const QString& titulo, const std::string& nombreResultado, float superficie,
                      const std::array<FilaDesglose, 9>& conceptos, const std::vector<FilaDesglose>& componentes,
                      const std::array<float, 12>& calefaccion, const std::array<float, 12>& refrigeracion,
                      const std::function<int(int, CasoPunta)>& mesPunta);
  void mostrarConceptos(const std::array<FilaDesglose, 9>& conceptos);
  void mostrarComponentes(const std::vector<FilaDesglose>& componentes);
  void mostrarGraficoMensual(const std::array<float, 12>& calefaccion, const std::array<float, 12>& refrigeracion,
                             float superficie);
  void ajustarAlturaComponentes(int n);
  void ajustarColumnaNombre(QTableWidget* grid, const QString& texto);
  float area() const;
  QtCharts::QBarSeries* barrasConceptos;
  QtCharts::QValueAxis* ejeCal;
  QtCharts::QValueAxis* ejeRef;
};
