#pragma once
// The results' sections of the peak-load edition's demand report, written
// on the general document from what the result forms show: the building's
// demand, a space's monthly demand with its breakdowns, and the pictures
// the user collected ("Gráficos Adicionales").  The forms are reached as a
// work surface (SuperficieResultados): the sections fill them, have their
// charts drawn and copy their grids.
//
// Charts go into the report as JPEG pictures of the forms' charts in the
// temporary folder; each picture file is deleted before it is rendered, so
// a render that fails leaves no earlier report's picture to be placed.
#include <string>
#include <vector>

class Agrupaciones;
class DocumentoPDF;
class ResEdificio;
class ResEspacio;
class ResVentana;
class SuperficieResultados;
class UnionResEspacio;

namespace informe {

void escribirResultadosEdificio(DocumentoPDF& documento, ResEdificio& edificio, SuperficieResultados& formas);
void escribirResultadosEspacio(DocumentoPDF& documento, ResEspacio& espacio, SuperficieResultados& formas);
// A peak day hour by hour on a landscape page of its own, from the 48
// hourly series of one of the space form's load charts (W; shown in kW):
// the room's sensible and latent parts, its totals, ventilation and coil.
// The page is ended and the document is back in portrait on a new page.
void escribirPDFTablaHoraria(DocumentoPDF& documento, const std::vector<std::vector<double>>& seriesHorarias,
                             const std::string& titulo);
// The peak-load part of a space: its floor area, the peak tables and the
// pictures of the peak days with their hourly tables that the report
// options ask for.  The form's selectors are set back afterwards.
void escribirPDFCargasPunta(DocumentoPDF& documento, ResEspacio& espacio, SuperficieResultados& formas);
// A window's section: its winter and summer radiation and gains, and its
// temperatures, as pictures of the window form's charts.
void escribirResultadosVentana(DocumentoPDF& documento, ResVentana& ventana, SuperficieResultados& formas);
// A group's demand: the space section with the group's area-weighted
// values, as the form shows the group (which it then does).
void escribirPDFDemanda(DocumentoPDF& documento, UnionResEspacio& grupo, SuperficieResultados& formas);
// A group's peak loads: its floor area, the peak tables of the group's
// peaks (type "Máximo de la suma") or of its members' summed peaks, and the
// pictures of the peak days with their hourly tables that the report
// options ask for; the form then shows the group, its selectors set back.
void escribirPDFCargasPunta(DocumentoPDF& documento, UnionResEspacio& grupo, SuperficieResultados& formas);
// The groups' part of a report, after the spaces': nothing without groups;
// else the heading "Resultados Para las Uniones de Espacios" on a page of
// its own and each group under its name, with its demand or its peak-load
// section.
void escribirAgrupaciones(DocumentoPDF& documento, const Agrupaciones& agrupaciones, SuperficieResultados& formas,
                          bool cargasPunta);
// The pictures of the report's picture list; nothing when it holds none.
void escribirGraficosAdicionales(DocumentoPDF& documento, SuperficieResultados& formas);

} // namespace informe
