#pragma once
// The two reports of the peak-load edition, each a PDF the user names and
// the program opens: the energy-demand report ("Informe de Demanda
// Energética") and the peak-load report ("Informe de Cargas Punta").  Both
// hold a title page, the project's general data, the description of the
// building and of the library items it uses, and the results of the
// building, of each space (with a picture of its outline) and of each group
// of spaces, as the report switches of the project defaults ask.
//
// Files are asked through the dialog seam and opened through the process
// seam; the results' sections are written from the long-lived result forms.
#include <string>

class Agrupaciones;
class Descripcion;
class DocumentoPDF;
class Edificio;
class GestorBD;
class QStandardItemModel;
class Resultados;
class VentanasResultados;

// What the reports read; none is owned.  `formularios` holds the building
// and space forms and the picture list the results' sections draw from.
struct ModeloInformesPelmar {
  Edificio* edificio = nullptr;
  Descripcion* descripcion = nullptr;
  GestorBD* libreria = nullptr;
  Resultados* resultados = nullptr;
  QStandardItemModel* arbol = nullptr;
  Agrupaciones* agrupaciones = nullptr;
  VentanasResultados* formularios = nullptr;
};

class InformesPelmar {
 public:
  explicit InformesPelmar(ModeloInformesPelmar modelo);

  // The two reports the switches ask for; a report whose calculation is
  // switched off gives "No se puede generar un informe sin haber calculado
  // los resultados antes" instead.
  void generarInformesPelmar();
  // Each asks for its file and writes it; true when a report was written
  // (and opened).
  bool generarInformeDemanda();
  bool generarInformePunta();

  // The description of the building (spaces, walls by kind, windows, façade
  // obstacles, louvres, glazings, frames) and of the library items it uses
  // (constructions, materials, operating conditions, annual schedules).
  void escribirEdificioPDF(DocumentoPDF& documento);
  void escribirLibreriaPDF(DocumentoPDF& documento);

 private:
  bool generar(bool punta);
  // The spaces' part: every space of every floor of the tree, each on a
  // page of its own under its name with its outline; false when the tree
  // has no floor.
  bool escribirEspacios(DocumentoPDF& documento, bool punta);
  void escribirContorno(DocumentoPDF& documento, const std::string& planta, const std::string& espacio);

  ModeloInformesPelmar m_;
};
