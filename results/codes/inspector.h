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
#include <string>
#include <string_view>

#include "core/ClavesCodigos.h"

class inspector {
 public:
  // Reads the character table of the installation.
  inspector();
  ~inspector() = default;

  // True when the installation's keys were read.
  bool tieneClaves() const { return claves_; }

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

  static constexpr const char* kCabeceraDatos = "$          Datos Generales";
  static constexpr const char* kFinDatos = "$      Fin del Fichero de Datos";

 private:
  bool claves_ = false;
  std::string caracteres;  // the 112 entries of the table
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

// Result files of the demand calculation, in the results folder.  The side
// file (the result name followed by ".cl", 64 bytes) holds the code over
// the result file and the data part of the engine input the results came
// from, followed by that data part's digest.
class inspectorResultados : public inspector {
 public:
  // `nombreResultado` is the result file's name without ".res"; with
  // `nuevo` the engine input's data part is digested from `rutaProyecto`,
  // otherwise the digest stored in the side file is taken.
  void calcularCodigo(const std::string& nombreResultado, const std::string& rutaProyecto, bool nuevo);
  // Writes the side file; false when there is no code or it cannot be
  // written.
  bool escribirCodigo();
  // Reads the side file: its first 32 bytes are the stored code, the next
  // 32 the stored digest of the engine input.  False when it cannot be read.
  bool leerCodigo();
  // A stored code was read and equals the computed one.
  bool esValido() const;

  std::string nombre;
  std::string resumenResultados;
  std::string codigo;
  std::string codigoLeido;
  std::string resumenProyectoLeido;
  std::string resumenProyecto;
};

// The PDF report copied out for the administration.
class inspectorPDF : public inspector {
 public:
  void calcularCodigo(const std::string& ruta);
  // Writes the code (32 bytes, no line end) to the target file; false when
  // there is no code or it cannot be written.
  bool escribirCodigo(const std::string& destino);

  std::string fichero;
  std::string resumen;
  std::string codigo;
};
