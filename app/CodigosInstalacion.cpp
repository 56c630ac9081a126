#include "app/CodigosInstalacion.h"

#if __has_include("vazazo/vazazo.h")
#include "vazazo/vazazo.h"
#define VATRO_CON_VAZAZO 1
#endif

#ifdef VATRO_CON_VAZAZO
int CodigosInstalacion::crearCodigoMeteo(unsigned char idioma) { return ::crearCodigoMeteo(idioma); }
int CodigosInstalacion::escribir(unsigned char modo) { return ::escribir(modo); }
int CodigosInstalacion::comparar(unsigned char modo) { return ::comparar(modo); }
#else
// Without the library nothing is written and no installation passes its
// check.
int CodigosInstalacion::crearCodigoMeteo(unsigned char) { return 0; }
int CodigosInstalacion::escribir(unsigned char) { return 0; }
int CodigosInstalacion::comparar(unsigned char) { return 0; }
#endif
