#pragma once
// A checked reader of a run's demand summary (".res"): the engine's text of
// floors, spaces with their breakdowns, the building section and the monthly
// lines of every space.
//
// The text is read whole through the platform's codec (Windows-1252 or
// UTF-8, CR LF or LF) and walked line by line.  Every read states what it
// expects: a heading, an empty line, a count, a row of numbers.  The first
// line that does not hold what is expected marks the reader failed, and
// every later read fails too, so that a caller may chain its reads and look
// at the state once.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class LectorResultados {
 public:
  // A reader over the given text (UTF-8, LF line ends).
  explicit LectorResultados(std::string texto);
  // The text of the file at `ruta` (found without regard to case); false
  // when it can't be read, and the reader is failed.
  static bool abrir(const std::string& ruta, LectorResultados& lector);
  LectorResultados() = default;

  bool correcto() const { return correcto_; }
  // Number (from 1) of the next line to be read.
  std::size_t numeroLinea() const { return siguiente_ + 1; }
  bool alFinal() const { return siguiente_ >= lineas_.size(); }

  // The next line, whatever it holds.
  bool leerLinea(std::string& linea);
  // A line equal to the heading (blanks at its end do not count).
  bool saltarTitulo(std::string_view titulo);
  // A line that begins with the text.
  bool saltarTituloQueEmpieza(std::string_view inicio);
  // An empty (or blank) line.
  bool saltarVacia();
  // A line holding one whole number, at least 0.
  bool leerCuenta(int& n);
  // A line of exactly valores.size() numbers separated by commas.
  bool leerReales(std::span<float> valores);
  // A line split into its fields (see separar); at least `minimo` of them.
  bool leerCampos(std::vector<std::string>& campos, std::size_t minimo = 1);

  // Splits a line at its commas; the blanks and tabs after a comma are
  // skipped.  A field that begins with a double quote runs to the closing
  // quote, commas included, and is given without its quotes, so that a name
  // holding a comma stays one field.
  static std::vector<std::string> separar(std::string_view linea);
  // A field as a number: the whole text (blanks around allowed) must be one
  // plain decimal number ("0x1A", "inf" are none), within single precision.
  static bool aReal(std::string_view texto, float& valor);

  // Marks the reader failed.
  bool fallar();

 private:
  const std::string* siguiente();

  std::vector<std::string> lineas_;
  std::size_t siguiente_ = 0;
  bool correcto_ = false;
};
