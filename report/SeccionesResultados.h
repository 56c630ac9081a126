#pragma once
// The results' sections of the peak-load edition's demand report, written
// on the general document from what the result forms show: the building's
// demand, a space's monthly demand with its breakdowns, and the pictures
// the user collected ("Gráficos Adicionales").
//
// Charts go into the report as JPEG pictures of the forms' charts in the
// temporary folder; each picture file is deleted before it is rendered, so
// a render that fails leaves no earlier report's picture to be placed.
class DocumentoPDF;
class ResEdificio;
class ResEspacio;
class TforResEdificio;
class TforResEspacio;
class TforVentanaVisualizarFotos;

namespace informe {

void escribirResultadosEdificio(DocumentoPDF& documento, ResEdificio& edificio, TforResEdificio& forma);
void escribirResultadosEspacio(DocumentoPDF& documento, ResEspacio& espacio, TforResEspacio& forma);
// Nothing when the list holds no picture.
void escribirGraficosAdicionales(DocumentoPDF& documento, const TforVentanaVisualizarFotos& lista);

} // namespace informe
