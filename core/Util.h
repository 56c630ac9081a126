#pragma once
// Small text, path and list helpers shared by the whole program.  None keeps
// state.  Paths may use backslashes (stored paths) or slashes (paths of this
// system): both count as folder separators.
#include <string>
#include <vector>

class Util {
 public:
  // Converts a typed number (after adapting its decimal separator).  The empty
  // text stores 0; a text that is not a number shows "<text> no es un
  // flotante" (caption "Error") and leaves the variable unchanged.
  static void convertirReal(const std::string& texto, float& valor);

  // When the text begins with a double quote it becomes the characters up to
  // the next quote (or the end); anything after the closing quote is dropped.
  static void quitarComillas(std::string& texto);
  // Encloses the text in double quotes.
  static void ponerComillas(std::string& texto);

  // Sets a tree node's image and selected image to `indice`.  Core knows no
  // widgets: the node type of the user interface supplies setImageIndex and
  // setSelectedIndex.
  template <class Nodo>
  static void ponIconoNodo(Nodo* nodo, int indice) {
    if (nodo) {
      nodo->setImageIndex(indice);
      nodo->setSelectedIndex(indice);
    }
  }

  // The part after the last separator; the whole text when there is none.
  static std::string dameNombreFichero(const std::string& ruta);
  // The file name without its extension (the characters before the last
  // point of the name).
  static std::string dameNombreSinExtension(const std::string& ruta);
  // The same, under the name the main window uses for the project name.
  static std::string dameNombreBase(const std::string& ruta) { return dameNombreSinExtension(ruta); }
  // The folder part of a path to a file with an extension, without the
  // separator before the name; empty without a point or a separator.
  static std::string dameCarpeta(const std::string& ruta);
  // The characters after the last point of the file name; empty without one.
  static std::string dameExtension(const std::string& ruta);
  // Gives the file name the extension: the part of the name after its last
  // point is replaced; a name without a point gets "." and the extension.
  static void cambiarExtension(std::string& nombre, const std::string& extension);

  // The path relative to the base folder when the base folder occurs in it
  // (the rest after its first occurrence); otherwise copies the file into the
  // base folder (never over an existing file; a failed copy is ignored) and
  // returns the file name.
  static std::string dameRutaRelativa(const std::string& carpetaBase, const std::string& ruta);

  // Blanks inside names that travel in blank-separated lines: every blank
  // becomes the character 205 of the files' code page ("Í", U+00CD), and
  // back.  Both change the text in place and return it.
  static std::string codificarEspacios(std::string& texto);
  static std::string decodificarEspacios(std::string& texto);

  // Index of the first item that contains the text (a substring test), -1
  // when none does.
  static int buscarEnLista(const std::vector<std::string>& lista, const std::string& texto);

  // Two UTF-8 texts equal but for the case of their letters (the Latin
  // letters of the files' code page and their Latin-1 and Latin Extended-A
  // neighbours; other characters compare as they are).  A byte that begins
  // no well-formed sequence is read as the Latin-1 character of its value.
  static bool igualesSinMayusculas(const std::string& a, const std::string& b);

  // Splits a line at commas: the blanks and tabs after a comma are skipped;
  // a line feed or the end ends the last field.  `contador` receives the
  // number of commas (the index of the last field); `campos` the fields.
  static void separarCampos(const std::string& linea, int& contador, std::vector<std::string>& campos);
};
