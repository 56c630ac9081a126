#pragma once
// "Comparar": a selection of up to six spaces picked in a copy of the
// results tree, drawn side by side as their monthly heating or cooling
// bars (one bar set per space).  The bars are copies: the spaces' own
// forms keep their series.
#include <vector>

#include <QWidget>
#include <QtCharts/QChartView>

class QRadioButton;
class QStandardItemModel;
class QTreeView;
class QTabWidget;
class Resultados;
class ResEspacio;

class TforVentanaComparar : public QWidget {
 public:
  static constexpr int kMaximo = 6;
  explicit TforVentanaComparar(QWidget* parent = nullptr);

  // Keeps the results and takes a copy of the tree; the selection stays.
  void iniciar(const QStandardItemModel& arbol, Resultados* resultados);
  // A click on a node of the copy: a space node is added to the selection,
  // or taken out when it is in it already.
  void ArbolClick(const QModelIndex& indice);
  void actualizarGraficos();
  void FormClose();

  const std::vector<ResEspacio*>& dameSeleccion() const { return seleccion; }
  QStandardItemModel* dameCopia() const { return copia; }

  QTreeView* Arbol;
  QTabWidget* PageControl1;
  QRadioButton* rbCal;
  QRadioButton* rbRef;
  QRadioButton* rbCal1;
  QRadioButton* rbRef1;
  QtCharts::QChartView* ChartRef;
  QtCharts::QChartView* HorarioC1Ver;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Resultados* resultados = nullptr;
  QStandardItemModel* copia;
  std::vector<ResEspacio*> seleccion;
};
