#pragma once
// Small controls of the result forms: a radio group whose items are chosen
// by index, and a check list.  Choosing an item, by the user or by the
// program, runs the group's handler.
#include <functional>
#include <vector>
#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QStringList>

class GrupoOpciones : public QGroupBox {
 public:
  GrupoOpciones(const char* nombre, const QString& titulo, const QStringList& items, int columnas,
                QWidget* padre = nullptr);
  int itemIndex() const { return grupo_->checkedId(); }
  // Chooses item i (none when i < 0); the handler runs when the choice
  // changes.
  void ponItemIndex(int i);
  std::function<void()> alCambiar;

 private:
  QButtonGroup* grupo_;
};

// A list of checkable items.
class ListaMarcas : public QListWidget {
 public:
  explicit ListaMarcas(const char* nombre, QWidget* padre = nullptr);
  void anadir(const QString& texto, bool marcado);
  bool marcado(int i) const;
  void marcar(int i, bool si);
  std::function<void()> alCambiar;
};

namespace QtCharts {
class QBarSet;
class QChartView;
}

// The value hints of the result charts: a chart's hint is its tool tip,
// shown at the pointer.
namespace pistas {

// The chart's hint is `texto` (empty: none), shown when not empty.
void poner(QtCharts::QChartView* grafico, const QString& texto);
// A click on a bar of the set shows its value ("0.00"); a press beside the
// bars (anywhere on the chart: a bar's click follows it) clears the hint.
void barras(QtCharts::QChartView* grafico, QtCharts::QBarSet* serie);
// Pressing a mouse button on the chart shows the left-axis value at the
// pointer's height, through the chart's first series ("0.00").
void valorEnEje(QtCharts::QChartView* grafico);
// Pointer movement over the page (not over its charts) clears the hints of
// the charts.
void borrarAlMover(QWidget* pagina, const std::vector<QtCharts::QChartView*>& graficos);

}  // namespace pistas

class QTableWidget;

// A grid sized to what it shows: its header's height (when shown) and its
// rows' heights, at most `filasVisibles` of them, with a vertical scroll bar
// beside its columns for the others; its columns' widths and its frame.
// No horizontal scroll bar.
void ajustarRejilla(QTableWidget* rejilla, int filasVisibles);

// Runs an action on a double click in the watched widget.
class DobleClic : public QObject {
 public:
  DobleClic(QWidget* vigilado, std::function<void()> accion);
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::function<void()> accion_;
};
