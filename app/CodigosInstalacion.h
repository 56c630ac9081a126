#pragma once
// The verification-code library's calls made while the main window starts:
// the weather-code list of the language, the installation code of the
// edition and, in the sibling-export edition, the check of the installation.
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
};
