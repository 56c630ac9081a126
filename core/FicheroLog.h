#pragma once
// The validation log.  While the building and its library are written into
// the engine input, every element checks its own data and reports here: for
// each kind of element a state, "bien" or "mal", and one error line per
// fault.  The calculation runs only when no kind that reported is "mal".
// The log is kept in memory and reported, after every change, in the file
// "RoreRoz.log" of the temporary folder, which the error-list window reads.
#include <array>
#include <string>
#include <string_view>
#include <vector>

class FicheroLog {
 public:
  static constexpr const char* kNombreFichero = "RoreRoz.log";
  static constexpr const char* kBien = "bien";
  static constexpr const char* kMal = "mal";

  // The log, created on first use and then initialised (which writes the
  // file).
  static FicheroLog* dameInstancia();
  static void destruirInstancia();

  // Every state "bien", every flag down, no errors; writes the file.
  void inicializar();
  // Writes the file whole.  When it cannot be written, catalogue message 0
  // names it; the log stays as it is in memory.
  void escribir();
  // The element of type code `tipo` reports its state: the kind is marked as
  // examined and "mal" sticks until the next inicializar.  Type codes
  // without a state of their own change nothing.
  void ponEstado(int tipo, std::string_view estado);
  // Adds the kind's prefix and the text to the error list (kept sorted
  // without regard to case, one line for texts equal but for case) and
  // rewrites the file.
  void anadirError(int tipo, std::string_view texto);
  // Reads the states back from the file (a key the file lacks leaves its
  // state as it is).
  void leer();
  // False when a kind that reported since the last inicializar is "mal".
  // The decision is taken on the log in memory: the file is only a report,
  // and a file that could not be rewritten must not let a faulty building
  // calculate.
  bool esCorrecto() const;

  // The state of the kind of a type code ("" for codes without one).
  std::string dameEstado(int tipo) const;
  // The error lines, sorted, each as prefix + text.
  const std::vector<std::string>& dameErrores() const { return errores_; }

  // The order of the error list: alphabetical in Spanish without regard to
  // case or accents (ñ after n), accents then deciding.  Two lines are the
  // same line when neither goes before the other, that is when they are
  // equal but for case.  Also for whatever lists the lines again.
  static bool antesEnLista(const std::string& a, const std::string& b);

  // While one lives, every error line added is also copied into its list,
  // in the order added and repeats included (a reader that must know what
  // its own read could not take, whatever the log held before).
  class Captura {
   public:
    Captura();
    ~Captura();
    Captura(const Captura&) = delete;
    Captura& operator=(const Captura&) = delete;
    const std::vector<std::string>& lineas() const { return lineas_; }

   private:
    std::vector<std::string> lineas_;
    std::vector<std::string>* anterior_;
  };

 private:
  FicheroLog() = default;

  // Kinds in the order of the file.
  enum Clase { EDIFICIO, PLANTA, ESPACIO, MUROEXT, MUROINT, MUROCT, MUROTR, VENTANA, HUECO,
               CONDICION, kNumClases };
  static int claseDe(int tipo);
  std::string texto() const;

  std::string nombreFichero_;
  std::array<std::string, kNumClases> estados_;
  std::array<bool, kNumClases> examinados_{};
  std::vector<std::string> errores_;
  std::vector<std::string>* captura_ = nullptr;

};
