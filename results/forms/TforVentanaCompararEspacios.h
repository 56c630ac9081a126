#pragma once
// "Comparar 2 Espacios": two spaces picked in copies of the results tree;
// the outline of the space picked last, and the monthly heating demand of
// both in one chart (copies of their values: the space results form keeps
// its own series).
#include <QWidget>
#include <QtCharts/QChartView>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class QTreeView;
class Resultados;
class ResEspacio;

class TforVentanaCompararEspacios : public QWidget {
 public:
  explicit TforVentanaCompararEspacios(QWidget* parent = nullptr);

  // Keeps the results, forgets the picked spaces and gives both trees a copy
  // of the results tree.
  void iniciar(const QStandardItemModel& arbol, Resultados* resultados);
  // The results it was given are going away: they, the picked spaces, the
  // edits and the trees' copies are let go of.
  void soltarResultados();
  // Picking in the first (segundo false) or the second tree.
  void Arbol1Click(const QModelIndex& indice, bool segundo = false);
  // The outline of the node's space over its floor, 10 px per metre.
  void dibujarEspacio(const QStandardItem* nodo);
  void rbCalClick();
  void ChartRefContextPopup(QtCharts::QChartView* grafico) { graficoPopup = grafico; }
  void GuardarImagen1Click();
  void AadiraListadeImgenes1Click();

  ResEspacio* dameEspacio1() const { return espacio1; }
  ResEspacio* dameEspacio2() const { return espacio2; }
  QStandardItemModel* dameCopia(bool segundo) const { return segundo ? copia2 : copia1; }

  QTabWidget* PageControl1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QTreeView* Arbol1;
  QTreeView* Arbol2;
  QLabel* Imagen;
  QPushButton* btnAceptar;
  QRadioButton* rbCal;
  QRadioButton* rbRef;
  QRadioButton* rbCal1;
  QRadioButton* rbRef1;
  QtCharts::QChartView* ChartRef;
  QtCharts::QChartView* HorarioC1Ver;
  QMenu* PopupMenu1;

 private:
  Resultados* resultados = nullptr;
  ResEspacio* espacio1 = nullptr;
  ResEspacio* espacio2 = nullptr;
  QtCharts::QChartView* graficoPopup = nullptr;
  QStandardItemModel* copia1;
  QStandardItemModel* copia2;
};
