#pragma once
// The compliance forms of the building: the verdict, the building's demand
// against its reference building's, a bar chart, the minimum-requirement
// messages and the table of spaces.  Spanish (TforResEdificioVatro) and
// Chilean (TforResEdificioChileVatro); the presenter VistaResultadosVatro
// fills them.  The forms only lay out their controls and the grid header.
#include <QWidget>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class VistaResultadosVatro;

namespace QtCharts {
class QChartView;
}

// What both forms hold, under the controls' own names.
class FormularioCumplimiento : public QWidget {
 public:
  VistaResultadosVatro* presentador;

  QTabWidget* pcEdificio;
  QWidget* tsGlobal;
  QWidget* tsZonas;
  QLabel* lbCumple;
  QLabel* Label11;  // caption of the row of percentages of the reference
  QLineEdit* edCalObj;
  QLineEdit* edRefObj;
  QLineEdit* edCalRef;
  QLineEdit* edRefRef;
  QtCharts::QChartView* charGrafico2;
  QLabel* lbCondensaciones;
  QFrame* bvCondensaciones;
  QPlainTextEdit* mmCondensaciones;
  QTableWidget* sgEspacios;

 protected:
  FormularioCumplimiento(VistaResultadosVatro* presentador, int columnas, const char* paginaZonas);
  // Column widths, the merged cells of row 0 and the captions of row 1.
  void cabecera(const std::vector<std::pair<int, int>>& uniones, const QStringList& titulosUniones,
                const QStringList& titulos);
  QLineEdit* caja(const char* nombre);
  // The title, the column headings and the two rows of percentages, from
  // row `fila` of the page's grid.
  void porcentajes(QGridLayout* g, int fila, const char* titulo, const char* proporcion);
  void showEvent(QShowEvent* e) override;
};

class TforResEdificioVatro : public FormularioCumplimiento {
 public:
  explicit TforResEdificioVatro(VistaResultadosVatro* presentador);
};

class TforResEdificioChileVatro : public FormularioCumplimiento {
 public:
  explicit TforResEdificioChileVatro(VistaResultadosVatro* presentador);

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QLineEdit* edCalefaccion;
  QLineEdit* edCaleMinima;
  QLineEdit* edRefrigeracion;
  QLineEdit* edRefriMinima;
  QLineEdit* edConCalObj;
  QLineEdit* edConRefObj;
  QLineEdit* edConCalRef;
  QLineEdit* edConRefRef;
  QRadioButton* rbDemanda;
  QRadioButton* rbConsumo;
  QRadioButton* rbUnidad;

  void rbDemandaClick();
};
