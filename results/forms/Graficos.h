#pragma once
// What the result forms share about their charts: the month labels, the
// picture of a chart (drawn on white at its full size), the "Guardar Imagen"
// dialog and the colours of the series.
#include <functional>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;
class QStandardItemModel;
class ResEspacio;
#include <vector>
namespace QtCharts {
class QChartView;
class QBarSeries;
class QChart;
class QValueAxis;
}

namespace graficos {

// "Ene" ... "Dic" (resultados::kMeses).
const QStringList& meses();

// The chart drawn into a new picture of the view's size on a white
// background.
QImage imagen(QtCharts::QChartView* vista);
// The same at the reports' size (545 by 260 pixels), whatever the size the
// view has on screen: a maximised form's chart would run off the page.
QImage imagenInforme(QtCharts::QChartView* vista);

// The answer of the save dialog: the file name as the dialog returned it and
// the filter chosen (1 the bitmap filter, 2 JPEG).  An empty name when the
// dialog was cancelled.
struct Eleccion {
  QString fichero;
  int filtro = 2;
};
// The dialog in force: the program's asks the user ("Guardar Imagen", filter
// "Mapa de bits (.BMP)|*.BMP|JPEG (.JPG)|*.JPG", JPEG preselected, default
// extension ".BMP"); tests put their own.
using Dialogo = std::function<Eleccion(QWidget* padre)>;
Dialogo& dialogoGuardar();

// Runs the save dialog and writes the picture: a bitmap with filter 1, a
// JPEG otherwise; nothing for a cancelled dialog or an empty name.  True
// when a file was written.
bool guardarImagen(QWidget* padre, const QImage& imagen);

// The value of a bar set as the hints show it: "0.00" with the user's
// decimal separator.
QString textoValor(double valor);

// The chart emptied, then the monthly heating or cooling bars of the spaces
// given, one bar set per space, drawn from the spaces' values (copies: the
// space results form keeps its own series).
void dibujarMensuales(QtCharts::QChart* grafico, const std::vector<ResEspacio*>& espacios, bool calefaccion);

// The hour axis of a day's chart, added at its bottom: the hours 0 to
// horas - 1 (the points stand at whole hours) with half an hour's margin, a
// labelled tick every third hour and a small one at the others, so that no
// label is cut short or crowded, and the title "Hora".
QtCharts::QValueAxis* ejeHoras(QtCharts::QChart* grafico, int horas);

// A copy of the results tree's nodes, for the forms that pick spaces.
void copiarArbol(const QStandardItemModel& origen, QStandardItemModel& copia);

} // namespace graficos
