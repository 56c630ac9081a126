#pragma once
// The demand calculation of a project: the engine inputs of the object and
// reference buildings, the weather check, the engine on the object
// building, the reference-building generator and the engine again on its
// output, the copies of the engine's files to the project's result names
// and their verification codes.  No window: what the run shows goes through
// the prompt seam and `EntornoCalculo`, the children through the process
// seam, each run with the executables folder as its working folder (the
// program's own current folder never changes).
#include <string>

class CodigosInstalacion;
class FicheroProyecto;

// What the run asks of the main window.
class EntornoCalculo {
 public:
  virtual ~EntornoCalculo() = default;
  // The results and report commands are enabled or disabled.
  virtual void habilitarResultados(bool) {}
  // The error-list window of the validation log.
  virtual void mostrarErrores();
  // The minimum-requirements window over the project's run log
  // ("<proyecto>.log" in the temporary folder), shown modally.
  virtual void mostrarRequerimientos(const std::string& proyecto);
};

class CalculoDemanda {
 public:
  // Not owned; they outlive the run.
  CalculoDemanda(FicheroProyecto& fichero, CodigosInstalacion& codigos, EntornoCalculo& entorno);

  // The project's result names (nombreObjeto = nombreProyecto + "O", ...).
  std::string nombreProyecto, nombreObjeto, nombreReferencia;

  // What an earlier calculation left: both results, the run log, the
  // engine's summary; the temporary folder is removed when it is empty and
  // made again.
  void borrarResultadosAnteriores();
  // The object building and then the reference building; true when both
  // results, their codes and the run log are in place.
  bool calcularDemanda();
  // The reference building of the Spanish editions and of Chile.
  bool calcularReferencia();
  bool calcularReferenciaChile();

  // --- Children (also the peak-load runs') ----------------------------------
  // Runs a program of the executables folder; the exit code, or -1 when it
  // could not start (message 56 shown).  "Error.log" is removed first; a
  // non-zero code shows what the child left (runs with `mostrarFallo`).
  int ejecutar(const std::string& programa, const std::string& palabras, bool mostrarFallo = true);
  // The child's error log, or its standard error when it left none.
  void mostrarErrorCalculo();
  // False, with message 56, when the executables folder lacks it.
  bool existePrograma(const std::string& programa);

 private:
  // Copies a file of a folder to another name in the same folder
  // (overwriting); message 0 with the file's name when it fails.
  bool copiar(const std::string& carpeta, const std::string& de, const std::string& a);
  bool escribirCodigo(const std::string& resultado);

  FicheroProyecto& fichero_;
  CodigosInstalacion& codigos_;
  EntornoCalculo& entorno_;
  std::string erroresHijo_;
};
