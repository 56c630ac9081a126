#pragma once
// Verification codes of the files the main program writes and reads back:
// the code line "$CODE = " at the end of project files and engine inputs
// (inspectorCTE), the side file ".cl" of a result file (inspectorResultados)
// and the side file ".CLC" of a PDF report (inspectorPDF).
//
// A code is an MD5 digest (RFC 1321) passed once through the installation's
// character table and digested again: each character of the digest text
// becomes four decimal digits, each pair of digits (0 to 99) one character
// of the table, and the code is the digest of those characters.  Codes tell
// that a file was altered since it was written; they sign nothing.  Without
// the installation's keys (ClavesCodigos) no code is computed: nothing is
// written and every check fails.
//
// Digest texts are 32 upper-case hexadecimal digits.  A digest that cannot
// be computed (a file that cannot be read, no memory) is the empty text.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ClavesCodigos.h"
#include "core/ParteDatos.h"

// The digests of files taken once for codes made one after another over
// files that do not change meanwhile (both codes of a calculation's pair
// digest the same engine input and result files).  A digest that could not
// be computed is not kept.
class ResumenesFicheros {
 public:
  // The digest kept for the file, of every byte or of its data part; null
  // when none is kept.
  const std::string* buscar(const std::string& ruta, bool datos) const;
  void guardar(const std::string& ruta, bool datos, const std::string& resumen);

 private:
  std::map<std::pair<std::string, bool>, std::string> resumenes_;
};

class inspector {
 public:
  // Reads the character table of the installation.
  inspector();
  ~inspector() = default;

  // True when the installation's keys were read.
  bool tieneClaves() const { return claves_; }
  // File digests are taken from and kept in `resumenes` (not owned; null:
  // every digest is computed).
  void usarResumenes(ResumenesFicheros* resumenes) { resumenes_ = resumenes; }

  // The digest of the bytes of the text.
  std::string resumenTexto(std::string_view texto) const;
  // The digest of every byte of a file.
  std::string resumenFichero(const std::string& ruta) const;
  // The digest of the data part of a keyword file: from the "$" of the
  // general-data heading up to the end-of-data line (the "$" of that line
  // included when the file lacks the heading), CR LF read as LF.
  std::string resumenDatosFichero(const std::string& ruta) const;
  // The code of a digest text, or of two joined; empty without keys or for
  // an empty input.
  std::string codificar(std::string_view texto) const;
  // Entry `indice` of the character table.
  char dameCaracter(int indice) const;

  // The text of a keyword file as the data-part digest takes it: every
  // byte, CR LF read as LF.  False when the file cannot be read.
  static bool leerTextoDatos(const std::string& ruta, std::string& texto);
  // The data part of such a text.
  static std::string_view parteDatos(std::string_view texto);

  static constexpr const char* kCabeceraDatos = ::parteDatos::kCabecera;
  static constexpr const char* kFinDatos = ::parteDatos::kFin;

 private:
  bool claves_ = false;
  std::string caracteres;  // the 112 entries of the table
  ResumenesFicheros* resumenes_ = nullptr;
};

// Keyword text files: the project file and the engine inputs.
class inspectorCTE : public inspector {
 public:
  // The file, the digest of its data part and its code.
  void calcularCodigo(const std::string& ruta);
  // Appends the code line (a line end, "$CODE = " and the code) to the
  // file; false when there is no code or it cannot be written.
  bool escribirCodigo();
  // The code of the first code line of the file; empty when there is none.
  // False when the file cannot be read.
  bool leerCodigo();
  // The stored code equals the code of the file's data part as it is now.
  bool esValido();

  std::string fichero;
  std::string resumenDatos;
  std::string codigo;
};

// The two results of one demand calculation, each a result name without
// ".res" in the results folder: the object building's and the reference
// building's.
struct ParResultados {
  std::string objeto, referencia;
};

// Result files of the demand calculation, in the results folder.  The side
// file (the result name followed by ".cl", 64 bytes) holds the result's code
// and the pair's digest.  The pair's digest covers the data part of the
// engine input the object building was calculated from and both result
// files; a result's code covers its file, its role and the pair's digest.
// So a result exchanged with its partner, or put beside another
// calculation's, fails, and so does a code written before results were
// bound to their pair: such results are to be calculated again.
class inspectorResultados : public inspector {
 public:
  enum class Rol { Objeto, Referencia };

  // The pair's digest over the engine input at `rutaEntrada` and the two
  // result files; empty when one of them cannot be read.
  std::string resumenDelPar(const ParResultados& par, const std::string& rutaEntrada) const;

  // The code of the pair's result of that role.  With `nuevo` the pair's
  // digest is made from `rutaEntrada` and the result files as they are;
  // otherwise the digest stored in the result's side file is taken (a peer
  // that has no engine input: it must also find the same pair's digest in
  // both side files).
  void calcularCodigo(const ParResultados& par, Rol rol, const std::string& rutaEntrada, bool nuevo);
  // Writes the side file; false when there is no code or it cannot be
  // written.
  bool escribirCodigo();
  // Reads the side file: its first 32 bytes are the stored code, the next
  // 32 the stored pair's digest.  False when it cannot be read.
  bool leerCodigo();
  // A stored code was read and equals the computed one.
  bool esValido() const;

  std::string nombre;
  Rol rol = Rol::Objeto;
  std::string resumenResultados;
  std::string codigo;
  std::string codigoLeido;
  std::string resumenParLeido;
  std::string resumenPar;
};

// The pair's results checked against the engine input as it is now: the
// result files ("<name>.res") that do not match, in pair order, empty when
// both match.  A file altered since it was coded is named alone; results
// that each still match their side files but not the pair the input and
// both files make now (another project, another calculation) are named
// both.
std::vector<std::string> resultadosQueNoCoinciden(const ParResultados& par, const std::string& rutaEntrada);
// The same, each file digested once (the files do not change meanwhile).
std::vector<std::string> resultadosQueNoCoinciden(const ParResultados& par, const std::string& rutaEntrada,
                                                  ResumenesFicheros& resumenes);

// The PDF report copied out for the administration.
class inspectorPDF : public inspector {
 public:
  void calcularCodigo(const std::string& ruta);
  // Writes the code (32 bytes, no line end) to the target file; false when
  // there is no code or it cannot be written.
  bool escribirCodigo(const std::string& destino);
  // The code file holds exactly the code of the report as it is now.
  bool esValido(const std::string& rutaCodigo) const;

  std::string fichero;
  std::string resumen;
  std::string codigo;
};
