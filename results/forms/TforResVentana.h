#pragma once
// The window results form: on a winter and a summer design day, the solar
// radiation on the window before and after its obstacles and through its
// glass, and the gains of its glass and frame (W/m2); and the glass and
// outdoor temperatures.  One instance serves every window; its sixteen
// series are built once, with the form.
#include <array>

#include <QWidget>
#include <QtCharts/QChartView>

class QCheckBox;
class QTabWidget;
class ResVentana;
namespace QtCharts {
class QLineSeries;
}

class TforResVentana : public QWidget {
 public:
  static constexpr int kCurvas = 6;

  explicit TforResVentana(QWidget* parent = nullptr);

  // Fills the charts with the window's days.
  void mostrar(const ResVentana& ventana);
  // Curve k (0-5) in both radiation charts or out of them.
  void CheckBoxClick(int k);

  QTabWidget* PageControl1;
  QtCharts::QChartView* HorarioC1Ver;
  QtCharts::QChartView* HorarioC1Inv;
  QtCharts::QChartView* ChartTemp1;
  std::array<QCheckBox*, kCurvas> CheckBox{};
  // Summer and winter curves; temperatures: glass and outdoor of summer,
  // then of winter.
  std::array<QtCharts::QLineSeries*, kCurvas> seriesVerano{}, seriesInvierno{};
  std::array<QtCharts::QLineSeries*, 4> seriesTemperatura{};
  const ResVentana* resVentana = nullptr;
};
