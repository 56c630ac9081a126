#pragma once
// "Comparar": a selection of up to six spaces picked in a copy of the
// results tree, drawn side by side as their monthly heating or cooling
// bars (one bar set per space).  The bars are copies: the spaces' own
// forms keep their series.
#include <functional>
#include <vector>

#include <QWidget>
#include <QtCharts/QChartView>

class QRadioButton;
class QStandardItemModel;
class QTreeView;
class QTabWidget;
class Resultados;
class ResEspacio;
class ObjetoBase;
class QStandardItem;

class TforVentanaComparar : public QWidget {
 public:
  static constexpr int kMaximo = 6;
  explicit TforVentanaComparar(QWidget* parent = nullptr);

  // Keeps the results and takes a copy of the tree; the selection stays.
  void iniciar(const QStandardItemModel& arbol, Resultados* resultados);
  // The same with the lookup of a node's result object given.
  using Busqueda = std::function<ObjetoBase*(const QStandardItem*)>;
  void iniciar(const QStandardItemModel& arbol, Busqueda buscar);
  // A click on a node of the copy: a space node is added to the selection,
  // or taken out when it is in it already.
  void ArbolClick(const QModelIndex& indice);
  void actualizarGraficos();
  void FormClose();
  // The results it was given are going away: the lookup, the selection of
  // their spaces and the tree's copy are let go of, the chart emptied.
  void soltarResultados();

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
  Busqueda buscar_;
  QStandardItemModel* copia;
  std::vector<ResEspacio*> seleccion;
};
