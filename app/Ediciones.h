#pragma once
// What each edition switches in the main window: captions, window icon,
// the caption and image of the calculate button, the buttons it shows and
// its help file.  One row per edition mode; a mode without a row changes
// only the part common to every mode.
#include <optional>
#include <string>
#include <vector>

struct FilaEdicion {
  unsigned char modo;
  // By language (0 Spanish, 1 English, 2 Chilean); empty: left unchanged.
  std::string titulo[3];
  std::string icono[3];  // in the library folder
  // Also the application's icon.
  bool iconoAplicacion = false;
  // The calculate button's caption and image; none: left unchanged.
  std::optional<std::string> captionCalcular;
  int imagenCalcular = -1;
  // Controls shown beyond the common part, and those hidden again in
  // language 2.
  std::vector<std::string> visibles;
  std::vector<std::string> ocultosChile;
  // Images and captions the row gives particular buttons.
  struct Imagen {
    std::string boton;
    int imagen;
    std::string caption;  // empty: unchanged
  };
  std::vector<Imagen> imagenes;
  // Help file of the executables folder, by language; empty: no help.
  std::string ayuda[3];
};

namespace ediciones {

// Controls of the part common to every mode: shown, then hidden.
const std::vector<std::string>& comunesVisibles();
const std::vector<std::string>& comunesOcultos();

// The row of a mode, or null for a mode without one.
const FilaEdicion* fila(unsigned char modo);

// The help file of a mode and language ("" when the edition has none).
std::string ficheroAyuda(unsigned char modo, unsigned char idioma);

// What "Calcular" says in an edition that calculates nothing: why, and
// which editions calculate (EDICION of config.ini in `carpetaPrograma`).
std::string sinCalculo(unsigned char modo, const std::string& carpetaPrograma);

}  // namespace ediciones
