#include "app/CodigosInstalacion.h"

#if __has_include("vazazo/vazazo.h")
#include "vazazo/vazazo.h"
#define VATRO_CON_VAZAZO 1
#endif

std::string CodigosInstalacion::listaMeteo(unsigned char idioma) {
  if (idioma == 0 || idioma == 1) return "METEOCOD";
  if (idioma == 2) return "METEOCODCHILE";
  return {};
}

std::string CodigosInstalacion::ficheroCodigo(unsigned char modo) {
  switch (modo) {
    case 0: return "codVat.clc";
    case 2: return "codDun.clc";
    case 4: return "codMur.clc";
    default: return {};
  }
}

#ifdef VATRO_CON_VAZAZO
int CodigosInstalacion::crearCodigoMeteo(unsigned char idioma) { return ::crearCodigoMeteo(idioma); }
int CodigosInstalacion::escribir(unsigned char modo) { return ::escribir(modo); }
int CodigosInstalacion::comparar(unsigned char modo) { return ::comparar(modo); }
bool CodigosInstalacion::verificarCodigoMeteo(const std::string& localidad, const std::string& fichero,
                                              unsigned char idioma) {
  return ::verificarCodigoMeteo(localidad.c_str(), fichero.c_str(), idioma);
}
#else
// Without the library nothing is written and no installation passes its
// check.
int CodigosInstalacion::crearCodigoMeteo(unsigned char) { return 0; }
int CodigosInstalacion::escribir(unsigned char) { return 0; }
int CodigosInstalacion::comparar(unsigned char) { return 0; }
bool CodigosInstalacion::verificarCodigoMeteo(const std::string&, const std::string&, unsigned char) {
  return false;
}
#endif
