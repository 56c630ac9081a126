#pragma once
// The verification-code library's calls made by the main window: at start
// the weather-code list of the language, the installation code of the
// edition and, in the sibling-export edition, the check of the
// installation; before a calculation the check of the weather file.
//
// The codes are written when the installation is laid out; the program
// writes a list or code only when its file is missing from the library
// folder.
#include <string>

class CodigosInstalacion {
 public:
  // The weather-code list of a language and the installation code's file
  // of an edition ("" when there is none).
  static std::string listaMeteo(unsigned char idioma);
  static std::string ficheroCodigo(unsigned char modo);

  virtual ~CodigosInstalacion() = default;
  virtual int crearCodigoMeteo(unsigned char idioma);
  virtual int escribir(unsigned char modo);
  // 1 when the installation's stored code matches its files.
  virtual int comparar(unsigned char modo);
  // The weather file (a name in the weather folder) has the code that the
  // language's list holds for the locality.
  virtual bool verificarCodigoMeteo(const std::string& localidad, const std::string& fichero,
                                    unsigned char idioma);
};
