#pragma once
// The verification-code library's calls made while the main window starts:
// the weather-code list of the language, the installation code of the
// edition and, in the sibling-export edition, the check of the installation.
class CodigosInstalacion {
 public:
  virtual ~CodigosInstalacion() = default;
  virtual int crearCodigoMeteo(unsigned char idioma);
  virtual int escribir(unsigned char modo);
  // 1 when the installation's stored code matches its files.
  virtual int comparar(unsigned char modo);
};
