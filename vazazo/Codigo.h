#pragma once
// Verification codes of the installation, of PDF reports, of stamped files
// and of weather files: byte sums of files, scaled by the installation's
// factors and written as text, checked by computing them again and
// comparing the texts.
//
// The sums read their files as text: every carriage return is dropped and
// a byte 26 ends the file.  The codes detect alteration; they sign nothing.
// A file of a sum that cannot be opened fails every check, and without the
// installation's keys (ClavesCodigos) nothing is written and every check
// fails.  Failures are lines on the standard output, never a message box.
//
// One object serves one call of the library: it takes the folder singleton
// (config.ini read anew) and destroys it again with itself.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClavesCodigos.h"
#include "core/ObjetoBase.h"

class Directorios;

class Codigo : public ObjetoBase {
 public:
  explicit Codigo(const std::string& nombre);
  ~Codigo() override;

  // A regular file's bytes, handed over in blocks of a fixed size (a file
  // of any size is read in the same memory); false, with nothing handed
  // over, for what is no regular file (a FIFO or a device would never end)
  // or cannot be read.
  static bool recorrerFichero(const std::string& ruta, const std::function<void(std::string_view)>& parte);
  // The same as text-mode reading gives them: every carriage return
  // dropped, a byte 26 ends the text.
  static bool recorrerComoTexto(const std::string& ruta, const std::function<void(std::string_view)>& parte);
  // Whether the path names a regular file.
  static bool esFicheroRegular(const std::string& ruta);

  // Byte sum of one file, each byte a signed value (255 not counted); -1
  // when it cannot be opened.
  double sumarFichero(const std::string& ruta);
  // Adds the installation files of the edition mode (any mode but 2) to
  // the sum; returns the sum.
  double sumarFicherosLibreria(unsigned char modo);
  // The sum of the installation files of the Chilean edition (mode 2).
  double sumarFicherosChile();
  // Adds the file up to the project's end-of-data mark (its last character
  // not counted); false when it cannot be opened.
  bool sumarHastaMarca(const std::string& ruta, const std::string& tipo);

  // Writes the installation code of the mode (0, 2 or 4) to its side file.
  // False when nothing was written.
  bool guardarCodigoLibreria(unsigned char modo);
  // Appends the stamp "$CODE = " with the sum times the kind's factor.
  // False, and nothing written, for a file that carries the main program's
  // code line (a project file or an engine input it wrote): its code is the
  // program's digest.
  bool sellarFichero(const std::string& ruta, const std::string& tipo);

  // The stored codes, into `codigo`.
  void leerCodigoLibreria(unsigned char modo);
  void leerCodigoFichero(const std::string& ruta);
  // The stored code equals the code of the sum, and every file was read.
  bool coincide() const;

  // The report "<informe>.PDF" of the documents folder matches its code
  // file "<informe>.CLC", which the main program writes with the report:
  // the program's digest code, not a byte sum.
  bool comprobarInforme(const std::string& informe);

  // Writes the weather-code list of the language ("METEOCOD" for 0 and 1,
  // "METEOCODCHILE" for 2): one line per locality whose weather file can be
  // read.  False when the language has none or it cannot be written.
  bool crearListaMeteo(unsigned char idioma);
  // The weather file (weather folder) has the code the list holds for the
  // locality (its name exactly).
  bool verificarMeteo(const std::string& localidad, const std::string& fichero, unsigned char idioma);

  // "Codigo": the stored code.
  virtual void dameAtributo(const std::string& nombre, std::string& valor);

  // The text of a code: at most 15 significant digits, trailing zeros
  // dropped, fixed notation from 0.00001 up to 15 digits before the point,
  // scientific otherwise ("1.5E20"), with the given decimal separator.
  static std::string textoCodigo(double valor, char separador);
  // A stored code taken to the user's separator: when it lacks that
  // separator, its first "." or "," becomes it.
  static std::string adaptarSeparador(std::string texto, char separador);
  // The weather code of a byte sum, "0.0" with the separator.
  std::string textoMeteo(double suma, char separador) const;
  // The name of the weather-code list of a language; empty when none.
  static std::string listaMeteo(unsigned char idioma);
  // The installation files of an edition mode's code, names in the library
  // folder in the order they are summed (mode 2 the Chilean list, mode 4
  // the others' list and the sibling program's two files).
  static std::vector<std::string> ficherosInstalacion(unsigned char modo);
  // The installation side file of a mode; empty when none.
  static std::string ficheroLibreria(unsigned char modo);

  char caracter = 0;
  std::string codigo;
  double suma = 0;
  Directorios* carpetas;

 private:
  // The value of the file's code line ("$CODE = "), read in blocks.
  static std::string leerSello(const std::string& ruta);
  double sumarLista(const std::vector<std::string>& ficheros);

  ClavesCodigos claves_;
  bool tieneClaves_ = false;
  bool faltaFichero_ = false;  // a file of the sum could not be read
};
