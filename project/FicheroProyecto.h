#pragma once
// The project file (".CTE"; ".ZPW" in the peak-load edition) and the
// keyword files the main window hands to other programs: "NewBDL.inp" for
// the engine, "NewBDL.inp2" for the reference-building generator and the
// library file for the database manager.  Their writers and the project
// file's reader, without windows: the windows follow the open project's own
// notices (emptied, renamed, open: project/Proyecto.h), and what else the
// reader asks of the program goes through `EntornoLectura`, whose defaults
// do nothing.
//
// Every model object writes its own record; this class fixes the container:
// header lines by edition, section banners, the order of sections and
// objects, which record form each object gives in which file, and the
// closing lines with the verification code (stamped by the `Sello` the
// program gives: the installation's codes are the results' business).
// Writing changes nothing of the model: the passes that a file needs over
// touching elements (ContactosEdificio::prepararEscritura) are the commands'
// step before they write.  Files are built as UTF-8 text
// in memory and written through the platform's codec (Windows-1252, CR LF)
// to a temporary file beside the target, which replaces the target only
// when everything was written, so a failed save never destroys the file
// saved before.
//
// Nesting in a project file is positional: a floor's spaces are the SPACE
// records between its FLOOR record and the next one, a space's walls follow
// it up to the next space, a wall's windows follow it up to the next wall.
// Each record is taken out within its owner's extent, so two walls of one
// name in two spaces each read their own record.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class LeerBDL;

// What the reader asks of the program around it.  Each does nothing by
// default, so the reader runs without any.
class EntornoLectura {
 public:
  virtual ~EntornoLectura() = default;
  // Loads the standard schedules and conditions (the standard condition
  // library holds no system conditions).
  virtual void cargarCondicionesEstandar() {}
  // The error-list window: caption, label and names, shown modally.
  virtual void mostrarLista(const std::string& titulo, const std::string& etiqueta,
                            const std::vector<std::string>& nombres) {}
};

// The reader and writers of the open project (Proyecto::actual()).
class FicheroProyecto {
 public:
  // Appends the verification code line to the file just written at the
  // path (project files and engine inputs of the editions that carry one);
  // false when the line could not be written (the file is then not put in
  // place).
  using Sello = std::function<bool(const std::string& ruta)>;

  explicit FicheroProyecto(Sello sellar);
  ~FicheroProyecto();

  // --- Writers (each returns false when the file could not be written;
  // the caller shows catalogue message 0 with the path) -------------------
  // The project file, or the engine input when `ruta` is, character for
  // character, the data folder's "NewBDL.inp".  `modo` chooses the header,
  // the space form, the groups, the conditions and the schedules; the code
  // line follows the running edition.
  bool escribirFicheroBDL(const std::string& ruta, unsigned char modo);
  // "NewBDL.inp2" (the reference-building generator's input), or its
  // project-file twin for any other path.
  bool escribirFicheroReferencia(const std::string& ruta, unsigned char modo);
  // The library file `nombre` in the temporary folder for the database
  // manager: header, " CAMBIO = NO" and the whole project library, its
  // catalogue items included (the file replaces the library when read back).
  bool escribirFicheroBDC(const std::string& nombre);
  // The engine inputs of the peak-load edition, in the data folder: with
  // `horas` -1 the annual demand run's "Demanda.inp", with any other number
  // the peak-load run's "Punta.inp" over that many hours (the design-day
  // form of the conditions and of the season schedule at exactly 4,032).
  // No verification code.
  bool escribirEntradaCargas(int horas);
  static std::string nombreEntradaCargas(int horas);

  // The texts the writers put on disk (UTF-8, LF), for the writers above
  // and for tests; `motor` chooses the engine-input form.
  std::string textoFicheroBDL(bool motor, unsigned char modo);
  std::string textoFicheroReferencia(bool motor, unsigned char modo);
  std::string textoFicheroBDC();
  std::string textoEntradaCargas(int horas);

  // --- Reader ----------------------------------------------------------------
  // Reads the project at `rutaProyecto` into the open project, emptied
  // first (Proyecto::reiniciar) and named after it; true when every record
  // looked for was read.  Read, whole or not, the project says it is open
  // (Proyecto::anunciarAbierto) once its thermal bridges have their zone's
  // values, before the values it did not take are shown.  A file that
  // cannot be opened, or is no project (esProyecto), is refused with its
  // message before anything of the open project is let go.
  bool leerFicheroProyecto(const std::string& rutaProyecto, EntornoLectura& entorno);
  bool leerFicheroProyecto(const std::string& rutaProyecto);
  // Whether the last read refused its file, the open project left as it was.
  bool ficheroRechazado() const { return rechazado_; }
  // Whether a file's text (UTF-8, LF) is a project's: text without NUL
  // bytes (no binary file, no UTF-16) that holds a record's head line
  // `"name" = KEYWORD` (a damaged record is the reader's to report).
  static bool esProyecto(std::string_view texto);

  // Loads the standard thermal-bridge library (list kind 0) from
  // "Puentes.inp" of the library folder; message 63 when it is missing.
  static void cargarPuentesEstandar();

  // Materials, frames and glazings of the project library marked as
  // catalogue items that the standard catalogue "BDCatalogo.BDC" lacks, or
  // holds with other values, lose the mark; their names, in name order
  // (materials, then frames, then glazings).
  std::vector<std::string> comprobarObsoletos();

  // Gives the project's junctions the values of the standard bridges of the
  // building's winter zone: each junction's bridge, or where the zone does
  // not hold it, the zone's bridge of the same record ("<record>_<zone
  // letter>"); a value the user typed stays.  Then marks the junctions whose
  // values differ from their bridge's.
  void aplicarPuentesZona();

  // The record text of the head `"nombre" = palabra` in the file text
  // `texto` (UTF-8, LF), from its head line to its ".." line; empty when
  // absent.  Searched from `desde`.
  static std::string registroLiteral(const std::string& texto, const std::string& palabra,
                                     const std::string& nombre, std::size_t desde = 0);

  // The sibling program's keyword file (".INP") of the project in the
  // edition `modo`: general data, library, polygons, shades, the walls'
  // outlines, the geometry, the meters and the systems and zones.
  std::string textoMurvane(unsigned char modo);
  // Written whole to `ruta` (beside it first, then renamed): false, with
  // nothing left, when it cannot be written.
  bool escribirFicheroMurvane(const std::string& ruta, unsigned char modo);

  // The sibling program's project file (".PD2") named `nombre`: the line
  // `Proj   "<nombre>"`, then every line of the template after its first,
  // byte for byte, its last line too.  Written whole beside `ruta` and
  // renamed.
  enum class ResultadoPD2 { Escrito, SinPlantilla, NoSeEscribe };
  static ResultadoPD2 escribirPD2(const std::string& plantilla, const std::string& ruta, const std::string& nombre);

 private:
  std::string texto(bool motor, unsigned char modo, bool referencia);
  std::string textoMarcado(bool motor, unsigned char modo, bool referencia);
  std::string entradaCargas(int horas);
  // The condition descriptions, the thermal bridges and the closing banners
  // up to the end-of-data rule, common to the project file and the inputs.
  void escribirFinal(std::ostream& f);
  // Written whole; forced to the disk before it replaces the file unless it
  // is an engine input of the demand calculation (`motor`), which every
  // calculation and every opening with results writes again.
  bool escribirFichero(const std::string& ruta, const std::string& texto, bool codigo, bool motor = false);

  Sello sellar_;
  bool rechazado_ = false;
};
