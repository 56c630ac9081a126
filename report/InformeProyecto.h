#pragma once
// The project report of the main edition, Spanish and Chilean: cover,
// general data, the compliance verdict (Spain) with the building's demand
// chart, the failed minimum requirements, the spaces, the library entries
// the project uses, the thermal bridges, the results by space, the check
// list, the spaces whose moisture production must be justified and, in
// Chile, the verification block.  It is written to "<project>.pdf" in the
// documents folder; the project name must be a plain file name.
//
// The verdict, in both countries, is the demand verdict made false when the
// run log says a minimum requirement is not met (Veredicto); the report
// takes it, and the chart picture, as they are given.
#include <memory>
#include <string>

class Descripcion;
class DocumentoPDFVatro;
class Edificio;
class GestorBD;
class PDF;
class PuentesTermicos;
class ResultadosVatro;
struct Veredicto;

// What the report reads of the project (each may be null: its sections are
// left out).  Not owned.
struct ModeloInforme {
  Edificio* edificio = nullptr;
  Descripcion* descripcion = nullptr;
  GestorBD* libreria = nullptr;
  PuentesTermicos* puentes = nullptr;
};

class InformeProyecto {
 public:
  // Draws through `pdf` (a new one when null; tests record).
  explicit InformeProyecto(ModeloInforme modelo, std::unique_ptr<PDF> pdf = nullptr);
  virtual ~InformeProyecto();

  // Writes the report with the results' table of spaces and the verdict
  // (its chart picture placed in Spain when its file exists); false (after
  // the message) when the name is no plain file name or the file cannot be
  // written.
  bool escribir(const std::string& nombre, ResultadosVatro& resultados, const Veredicto& veredicto);

  // The path of the last report written (empty before).
  const std::string& ruta() const { return ruta_; }
  // Opens the written report with the desktop (never through a shell).
  bool abrir() const;
  // Opens a written report with the desktop; when no viewer opens it, the
  // user is told where the report was written.
  static bool abrirDocumento(const std::string& ruta);

  // A name without folders, "..", control characters or an empty text.
  static bool nombreValido(const std::string& nombre);

  // The document while a report is written (tests).
  DocumentoPDFVatro* documento() const { return documento_.get(); }

 protected:
  // The document of "<fichero>.pdf" in the documents folder, opened; false
  // (after the message) when the name is no plain file name or the file
  // cannot be written.
  bool empezar(const std::string& fichero);
  // Closes the document; the path is kept when it was written.
  bool terminar(const std::string& fichero);
  // The cover, then the general data on the first content page.
  void escribirPortada();
  void escribirEspacios();
  void escribirLibreria(bool chile);

  ModeloInforme modelo_;
  std::unique_ptr<DocumentoPDFVatro> documento_;

 private:
  void escribirPuentes();
  void escribirHigrometria();

  std::unique_ptr<PDF> pdfInicial_;
  std::string ruta_;
};
