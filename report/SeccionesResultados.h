#pragma once
// The results' sections of the peak-load edition's demand report, written
// on the general document from what the result forms show: the building's
// demand, a space's monthly demand with its breakdowns, and the pictures
// the user collected ("Gráficos Adicionales").
//
// Charts go into the report as JPEG pictures of the forms' charts in the
// temporary folder; each picture file is deleted before it is rendered, so
// a render that fails leaves no earlier report's picture to be placed.
#include <string>
#include <vector>

class DocumentoPDF;
namespace QtCharts {
class QLineSeries;
}
class Agrupaciones;
class ResEdificio;
class ResEspacio;
class ResVentana;
class TforResVentana;
class TforResEdificio;
class TforResEspacio;
class TforVentanaVisualizarFotos;
class UnionResEspacio;

namespace informe {

void escribirResultadosEdificio(DocumentoPDF& documento, ResEdificio& edificio, TforResEdificio& forma);
void escribirResultadosEspacio(DocumentoPDF& documento, ResEspacio& espacio, TforResEspacio& forma);
// A peak day hour by hour on a landscape page of its own, from the 48
// hourly series of one of the space form's load charts (kW): the room's
// sensible and latent parts, its totals, ventilation and coil.  The page is
// ended and the document is back in portrait on a new page.
void escribirPDFTablaHoraria(DocumentoPDF& documento, const std::vector<QtCharts::QLineSeries*>& seriesHorarias,
                             const std::string& titulo);
// The peak-load part of a space: its floor area, the peak tables and the
// pictures of the peak days with their hourly tables that the report
// options ask for.  The form's selectors are set back afterwards.
void escribirPDFCargasPunta(DocumentoPDF& documento, ResEspacio& espacio, TforResEspacio& forma);
// A window's section: its winter and summer radiation and gains, and its
// temperatures, as pictures of the window form's charts.
void escribirResultadosVentana(DocumentoPDF& documento, ResVentana& ventana, TforResVentana& forma);
// A group's demand: the space section with the group's area-weighted
// values, as the form shows the group (which it then does).
void escribirPDFDemanda(DocumentoPDF& documento, UnionResEspacio& grupo, TforResEspacio& forma);
// A group's peak loads: its floor area, the peak tables of the group's
// peaks (type "Máximo de la suma") or of its members' summed peaks, and the
// pictures of the peak days with their hourly tables that the report
// options ask for; the form then shows the group, its selectors set back.
void escribirPDFCargasPunta(DocumentoPDF& documento, UnionResEspacio& grupo, TforResEspacio& forma);
// The groups' part of a report, after the spaces': nothing without groups;
// else the heading "Resultados Para las Uniones de Espacios" on a page of
// its own and each group under its name, with its demand or its peak-load
// section.
void escribirAgrupaciones(DocumentoPDF& documento, const Agrupaciones& agrupaciones, TforResEspacio& forma,
                          bool cargasPunta);
// Nothing when the list holds no picture.
void escribirGraficosAdicionales(DocumentoPDF& documento, const TforVentanaVisualizarFotos& lista);

} // namespace informe
