#pragma once
// The requirements log of a calculation: the file the engine writes at the
// end of the project building's run ("<project>.log" in the temporary
// folder), one line per failed minimum requirement and, last, the verdict
// "CUMPLE" or "NO CUMPLE".  The compliance view, the minimum-requirements
// view and the report all read it here, so that they never disagree.
//
// The engine writes three forms of line:
//   "NAME": detail, "CATEGORY"     (an element that fails a check)
//   "NAME", "CATEGORY"             (interstitial condensation)
//   BRIDGE: detail, "CATEGORY"     (a thermal bridge, unquoted)
// A line is split at its last `, "`; the element is the leading quoted name,
// else the text before the first colon.
#include <string>
#include <vector>

class RegistroRequisitos {
 public:
  enum class Estado {
    Desconocido,  // no log, or a log that is not whole: never a pass
    Cumple,
    NoCumple
  };

  struct Aviso {
    std::string texto;      // the line without its category: "NAME": detail
    std::string elemento;   // NAME, without quotes
    std::string detalle;    // detail, empty for interstitial condensation
    std::string categoria;  // CATEGORY, without quotes
  };

  // The log "<proyecto>.log" of the temporary folder (found without regard
  // to case).
  static RegistroRequisitos leer(const std::string& proyecto);
  // A log's text (UTF-8, LF or CR LF line ends).
  static RegistroRequisitos desdeTexto(const std::string& texto);

  Estado estado() const { return estado_; }
  // The minimum requirements are not known to be met: failed, or unknown.
  bool incumple() const { return estado_ != Estado::Cumple; }
  const std::vector<Aviso>& avisos() const { return avisos_; }
  // The categories, each once, in the order of their first line.
  std::vector<std::string> categorias() const;

  // The category keys the engine writes, in its order.
  static const std::vector<std::string>& categoriasMotor();

  // The lines of the memo that shows a run log: each category (in quotes)
  // in the order of its first message, an empty line, its messages in the
  // order of the file and an empty line.  A log that is missing or not
  // whole gives one line that says so (the requirements are then not known
  // to be met); `proyecto` names the log.
  std::vector<std::string> lineasMemo(const std::string& proyecto) const;
  // The memo lines of the project's run log, and whether the requirements
  // are not known to be met (false only for a log ending in "CUMPLE").
  static bool leerMemo(const std::string& proyecto, std::vector<std::string>& lineas);

 private:
  Estado estado_ = Estado::Desconocido;
  std::vector<Aviso> avisos_;
};
