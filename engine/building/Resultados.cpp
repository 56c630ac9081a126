/*
 * Builds a table's text in memory, banner first, and appends it to the file with a single call, so
 * a failed write stops the run at that table. The constructor deletes the old file, the first
 * append creates the new one empty, and creado_ remembers that between tables. The row and series
 * pointers are read during the call and not kept.
 */
#include "engine/building/Resultados.h"

#include <filesystem>
#include <system_error>

#include "engine/input/Global2.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {
const char* const banda = "\n//***********************************";
}

Resultados::Resultados(const std::string& ruta) : ruta_(ruta) {
  // What an earlier run wrote there goes.  A run that writes no table
  // ("VATRO") leaves no file: the first table creates it, and one that cannot
  // be created stops the run.
  std::error_code fallo;
  // The error code overload keeps a missing file from throwing; fallo is not examined because
  // anadir stops the run when the path cannot be written.
  std::filesystem::remove(std::filesystem::u8path(ruta_), fallo);
}

void Resultados::cabecera(std::string& texto, const std::string& titulo) const {
  texto += banda;
  texto += "\n" + titulo;
  texto += banda;
}

void Resultados::anadir(const std::string& texto) {
  if (!creado_) creado_ = plataforma::escribirTexto(ruta_, "");
  // The short circuit skips the append when creation failed, so both failures end in the same stop
  // below.
  const bool escrito = creado_ && plataforma::anadirTexto(ruta_, texto);
  if (!escrito) parar(3, "No se puede escribir el fichero " + ruta_);
}

void Resultados::escribirTabla(const std::string& titulo, const float* const* filas, int nFilas, int nColumnas) {
  std::string texto;
  cabecera(texto, titulo);
  for (int i = 0; i < nFilas; ++i) {
    texto += "\n";
    for (int j = 0; j < nColumnas; ++j) texto += plataforma::formatoC(" %f,", filas[i][j]);
  }
  anadir(texto);
}

void Resultados::escribirColumnas(const std::string& titulo, const float* a, const float* b, const float* c,
                                  const float* d, const float* e, const float* f, const float* g, int n) {
  std::string texto;
  cabecera(texto, titulo);
  texto.reserve(texto.size() + static_cast<std::size_t>(n) * 80);
  for (int i = 0; i < n; ++i)
    texto += plataforma::formatoC("\n%f, %f, %f, %f, %f, %f, %f", a[i], b[i], c[i], d[i], e[i], f[i], g[i]);
  anadir(texto);
}

void Resultados::escribirZonas(const std::string& titulo, const float* const* zonas, int nZonas, int nHoras,
                               const int* omitir) {
  std::string texto;
  cabecera(texto, titulo);
  // Hours form the outer loop, so a line crosses the zones; an omitted zone leaves no empty
  // column.
  for (int h = 0; h < nHoras; ++h) {
    texto += "\n";
    for (int k = 0; k < nZonas; ++k)
      if (omitir[k] == 0) texto += plataforma::formatoC("%f, ", zonas[k][h]);
  }
  anadir(texto);
}

} // namespace motor
