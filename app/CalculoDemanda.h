#pragma once
// The demand calculation of a project: the engine inputs of the object and
// reference buildings, the weather check, the engine on the object
// building, the reference-building generator and the engine again on its
// output, the copies of the engine's files to the project's result names
// and their verification codes.  No window: what the run shows goes through
// the prompt seam and `EntornoCalculo`, the children through the process
// seam, each run with the executables folder as its working folder (the
// program's own current folder never changes).
//
// The engine on the object building starts once its input is written and
// the checks before it passed; the reference's input and the progress
// window are made while it runs.
//
// The reference building's runs need only the object run's element table,
// which the engine announces as soon as its building stands: the generator
// and the engine on the reference start then and run beside the object
// run, with temporary and results folders of their own, whose files join
// the installation's once both runs ended.  What the user sees and what is
// left on disk are what the runs one after the other give: the object
// run's failure before the reference's, the object results kept when only
// the reference fails.
#include <memory>
#include <string>
#include <vector>

#include "app/CopiaResultados.h"
#include "platform/Procesos.h"
#include "results/codes/inspector.h"

class CodigosInstalacion;
class ReservaCalculo;
class FicheroProyecto;
class Proyecto;

// What the run asks of the main window.
class EntornoCalculo {
 public:
  virtual ~EntornoCalculo() = default;
  // The results and report commands are enabled or disabled.
  virtual void habilitarResultados(bool) {}
  // The error-list window of the validation log.
  virtual void mostrarErrores();
  // The same window over the lines of the HVAC systems' check.
  virtual void mostrarErroresSistemas(const std::vector<std::string>& lineas);
  // The minimum-requirements window over the project's run log
  // ("<proyecto>.log" in the temporary folder), shown modally.
  virtual void mostrarRequerimientos(const std::string& proyecto);

  // The progress of a calculation: the names of its stages, given before
  // the first one starts; each child run advances its stage (its position,
  // 0 to 100, and the child's own text); the end, whichever way it came.
  virtual void empezarCalculo(const std::vector<std::string>& etapas) {}
  virtual void avanzar(int etapa, int posicion, const std::string& texto) {}
  virtual void terminarCalculo() {}
  // True once the user asked the calculation to stop.
  virtual bool cancelado() const { return false; }

  // The results of the sibling edition's calculation into the window: both
  // buildings', the object building's alone, the reference building's
  // beside them; false when they could not be read.
  virtual bool cargarResultados() { return true; }
  virtual bool cargarResultadosProyecto() { return true; }
  virtual bool cargarResultadosReferencia() { return true; }
};

// A calculation's progress from its start to its end, however it ends.
class ProgresoCalculo {
 public:
  ProgresoCalculo(EntornoCalculo& entorno, const std::vector<std::string>& etapas) : entorno_(entorno) {
    entorno_.empezarCalculo(etapas);
  }
  ~ProgresoCalculo() { entorno_.terminarCalculo(); }
  ProgresoCalculo(const ProgresoCalculo&) = delete;
  ProgresoCalculo& operator=(const ProgresoCalculo&) = delete;

 private:
  EntornoCalculo& entorno_;
};

class CalculoDemanda {
 public:
  // Not owned; they outlive the run.  The project gives the results'
  // names.
  CalculoDemanda(Proyecto& proyecto, FicheroProyecto& fichero, CodigosInstalacion& codigos,
                 EntornoCalculo& entorno);

  // The project's name and its results' names ("<proyecto>O", "<proyecto>R").
  const std::string& nombreProyecto() const;
  const std::string& nombreObjeto() const;
  const std::string& nombreReferencia() const;

  // What an earlier calculation left: both results, the run log, the
  // engine's summary; the temporary folder is removed when it is empty and
  // made again.  They are kept, with the engine's working files, for a
  // calculation that is cancelled or fails.  False, nothing touched, when
  // another program calculates in the installation (reservar).
  bool borrarResultadosAnteriores();
  // The installation's calculation lock, taken for this calculation (and
  // its copies) until the last of them goes; false, with the other
  // calculation named, when another program holds it.  Every step that
  // touches the installation's shared files takes it first.
  bool reservar();
  // The object building and then the reference building; true when both
  // results, their codes and the run log are in place.  Cancelled, or
  // failed at any stage (but for a stop on unmet minimum requirements,
  // which leaves the log the requirements window showed), it puts back
  // every result file as it was before borrarResultadosAnteriores (or
  // before it started) and returns false.
  bool calcularDemanda();
  // The stages calcularDemanda shows.
  static const std::vector<std::string>& etapasDemanda();
  // True when the last calculation was cancelled by the user.
  bool cancelado() const { return cancelado_; }
  // The last calculation failed and put the results it found back.
  bool restaurado() const { return restaurado_; }
  // Every result file back as it was before borrarResultadosAnteriores (or
  // the first run), and nothing left that a child stopped while it wrote
  // (retirarParciales): for a calculation cancelled or failed after its
  // demand runs.
  void restaurarResultados() const;
  // What a child killed while it wrote leaves beside its files: the
  // engine's results under their temporary names ("<name>.parcial") in the
  // results, temporary and executables folders, the generator's and the
  // systems engine's files not yet in place ("<name>.tmp~") there and the
  // generator's in the data folder.  Only the calculation that holds the
  // installation runs children in it, so none of them is another's.
  static void retirarParciales();
  // The object building alone (the sibling edition's residential run):
  // both engine inputs before the validation log is looked at (message 10
  // when it is faulty), the engine, the results copied to "<objeto>.res"
  // and its zone summary to "ResumenRCC_O.bin"; no codes, no run log.  Its
  // progress is the caller's.
  bool calcularDemandaObjeto();
  // The reference building of the Spanish editions and of Chile, after an
  // object run that left its element table in the results folder.
  bool calcularReferencia();
  bool calcularReferenciaChile();

  // --- Children (also the peak-load runs') ----------------------------------
  // Runs a program of the executables folder, advancing stage `etapa` of
  // the progress with what it reports (none when negative); the exit code,
  // -1 when it could not start (message 56 shown), kCancelado when the user
  // cancelled (the child stopped, nothing shown), kTerminadoAnormal when it
  // ended by a signal (a crash, a kill: the child named and the signal shown
  // whatever `mostrarFallo` says).  "Error.log" is removed first; a non-zero
  // code shows what the child left (with `mostrarFallo`).
  static constexpr int kCancelado = -2;
  static constexpr int kTerminadoAnormal = -3;
  // The words go to the program as they are, one argument each (a word
  // may hold blanks).
  int ejecutar(const std::string& programa, const std::vector<std::string>& palabras, bool mostrarFallo = true,
               int etapa = -1);
  // The same with its arguments as given; message 56 names `nombre`.
  int ejecutar(const std::string& programa, const std::vector<std::string>& argumentos, bool mostrarFallo,
               int etapa, const std::string& nombre);
  // The folder, below the temporary one, that holds the reference runs'
  // own folders while they run.
  static constexpr const char* kCarpetaReferencia = "CalculoReferencia";
  // The last child's failure: ended by a signal, the child named and the
  // signal; otherwise its error log, or its standard error when the log
  // holds no cause, or the child named and its code when it left neither.
  void mostrarErrorCalculo();
  // The child as the user knows it ("El motor de cálculo del edificio
  // objeto", "El generador del edificio de referencia"), from its program
  // and words.
  static std::string nombreHijo(const std::string& programa, const std::vector<std::string>& argumentos);
  // False, with message 56, when the executables folder lacks it.
  bool existePrograma(const std::string& programa);

 private:
  // Copies a file of a folder to another name in the same folder
  // (overwriting); message 0 with the file's name when it fails.
  bool copiar(const std::string& carpeta, const std::string& de, const std::string& a);
  // Keeps the result files as they are, unless this calculation kept them
  // already (an earlier one of this object ended: they are kept afresh).
  void guardarAnteriores();
  bool escribirCodigo(const std::string& resultado);
  // The engine input the codes bind the results to.
  static std::string rutaEntradaCodigos();
  // The result files of the project and the engine's working files.
  std::vector<std::string> ficherosResultados() const;
  bool calcularObjetoYReferencia();
  class Referencia;
  bool referenciaTrasObjeto(bool chile);
  // Starts a program of the executables folder with its progress channel
  // and those variables; null when it could not start.
  std::unique_ptr<plataforma::HijoConAvance> arrancar(const std::string& programa,
                                                      const std::vector<std::string>& argumentos,
                                                      const std::vector<std::string>& variables = {});
  // arrancar after the error log an earlier child left is removed; message
  // 56 with `nombre` when it could not start; its stage (when not negative)
  // at 0.
  std::unique_ptr<plataforma::HijoConAvance> empezar(const std::string& programa,
                                                     const std::vector<std::string>& argumentos, int etapa,
                                                     const std::string& nombre);
  // Takes what the child reported, advancing stage `etapa`; false once it
  // has ended (its result is then known).
  bool atender(plataforma::HijoConAvance& hijo, int etapa);
  // What the child reported last, shown at its stage (its end at 100 when it
  // ended well); `sigue` is what its atender() gave.
  void mostrarAvance(const plataforma::HijoConAvance& hijo, int etapa, bool sigue);
  // The weather file and its code, and the engine, before the engine runs
  // on the object building; the results commands are disabled.
  bool prepararMotor();
  // The engine's words on the object building's input.
  std::vector<std::string> palabrasObjeto() const;

  Proyecto& proyecto_;
  FicheroProyecto& fichero_;
  CodigosInstalacion& codigos_;
  EntornoCalculo& entorno_;
  // The links to outside the installation where the runs write, each as
  // "<link> -> <target>".
  std::vector<std::string> enlacesFuera() const;

  std::shared_ptr<ReservaCalculo> reserva_;
  // How the last child ended, and its name for the user.
  plataforma::ResultadoProceso resultadoHijo_;
  std::string nombreHijo_;
  CopiaResultados anteriores_;
  bool cancelado_ = false;
  // The object run stopped on unmet minimum requirements (its log is what
  // the calculation leaves).
  bool paradaRequisitos_ = false;
  bool restaurado_ = false;
  // A calculation of this object ended: the next one keeps the files as
  // they are then.
  bool calculada_ = false;
  // The file digests the pair's two codes share, for one calculation.
  ResumenesFicheros resumenes_;
};
