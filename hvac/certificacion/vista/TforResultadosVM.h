#pragma once
// The certification results window: the page "Gráfico" with the chart's
// picture and the page "Resultados" with the demands, final energy,
// primary energy and CO2 emissions per m² of the object and the reference
// building.  It holds no logic: its presenter fills it.
#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;
class VistaResultadosVM;

class TforResultadosVM : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kAnchoGrafico = 739;
  static constexpr int kAltoGrafico = 584;

  TforResultadosVM(QWidget* propietario, VistaResultadosVM* vista);

  // The chart's canvas; the label shows it after mostrarGrafico.
  QImage& imagen() { return imagen_; }
  void mostrarGrafico();

  QTabWidget* PageControl1 = nullptr;
  QWidget* tsGrafico = nullptr;
  QLabel* imgDibujo = nullptr;
  QWidget* tsResultados = nullptr;
  QTableWidget* sgEspaciosDem = nullptr;
  QTableWidget* sgEspaciosEF = nullptr;
  QTableWidget* sgEspaciosEP = nullptr;
  QTableWidget* sgEspaciosEmi = nullptr;
  QLabel* NotaInformativa = nullptr;
  // Why a value could not be rated, one line each; hidden when all were.
  QLabel* Avisos = nullptr;
  QPushButton* Cerrar = nullptr;

  VistaResultadosVM* dameVista() const { return vista_; }

 private:
  VistaResultadosVM* vista_;
  QImage imagen_;
};
