// The library's exports: each builds one Codigo, runs its steps and deletes
// it.  No exception leaves the library: a failure is the function's result.
#include "vazazo/vazazo.h"

#include <cstring>
#include <string>

#include "vazazo/Codigo.h"

namespace {

std::string texto(const char* t) { return t ? std::string(t) : std::string(); }

template <typename F, typename R>
R proteger(F&& f, R siFalla) {
  try {
    return f();
  } catch (...) {
    return siFalla;
  }
}

} // namespace

extern "C" {

int escribir(unsigned char modo) {
  return proteger([&] {
    Codigo c("Codigo");
    if (modo == 2) c.sumarFicherosChile();
    else c.sumarFicherosLibreria(modo);
    return c.guardarCodigoLibreria(modo) ? 1 : 0;
  }, 0);
}

int comparar(unsigned char modo) {
  return proteger([&] {
    Codigo c("codigo");
    if (modo == 2) c.sumarFicherosChile();
    else c.sumarFicherosLibreria(modo);
    if (Codigo::ficheroLibreria(modo).empty()) return 0;
    c.leerCodigoLibreria(modo);
    return c.coincide() ? 1 : 0;
  }, 0);
}

// The report's code file belongs to the main program, which writes it with
// the report: the library writes none.
bool escribirCodigo(const char*) { return false; }

bool compararCodigoPDF(const char* informe) {
  return proteger([&] {
    Codigo c("codigo");
    return c.comprobarInforme(texto(informe));
  }, false);
}

bool escribirCodigoFichero(const char* fichero, const char* tipo) {
  return proteger([&] {
    Codigo c("codigo");
    return c.sumarHastaMarca(texto(fichero), texto(tipo)) && c.sellarFichero(texto(fichero), texto(tipo));
  }, false);
}

size_t dameCodigo(const char* fichero, char* destino, size_t capacidad) {
  const std::string codigo = proteger([&] {
    Codigo c("codigo");
    c.leerCodigoFichero(texto(fichero));
    std::string valor;
    c.dameAtributo("Codigo", valor);
    return valor;
  }, std::string());
  if (destino && capacidad > 0) {
    const std::size_t n = codigo.size() < capacidad ? codigo.size() : capacidad - 1;
    std::memcpy(destino, codigo.data(), n);
    destino[n] = '\0';
  }
  return codigo.size();
}

int crearCodigoMeteo(unsigned char idioma) {
  return proteger([&] {
    Codigo c("codigo");
    return c.crearListaMeteo(idioma) ? 1 : 0;
  }, 0);
}

bool verificarCodigoMeteo(const char* localidad, const char* fichero, unsigned char idioma) {
  return proteger([&] {
    Codigo c("codigo");
    return c.verificarMeteo(texto(localidad), texto(fichero), idioma);
  }, false);
}

}  // extern "C"
