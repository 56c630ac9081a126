#pragma once
// The engine's reader of keyword text (input files, construction catalogue,
// defaults file, limit tables, "config.ini", fixed-column library files).
//
// A reader holds one text in memory and every operation is a plain search in
// it followed by a small scan; objects are found by cutting their block out of
// a larger text into a new reader.  Texts loaded from a file are normalised:
// every line break becomes " \n " and runs of blanks collapse to one blank, so
// an object definition always reads  "name" = TYPE  with single blanks.
//
// Keys of the value reads are found by their first occurrence anywhere in the
// text, also inside longer words and inside "$" comment lines (a "$PROGRAM =
// VATRO" banner sets PROGRAM), but never inside a double-quoted name on its
// line.  Value reads return 0 when they read a value and -1 when the key is
// missing; the output is then left unchanged and the caller supplies its
// default.  A number read must be the whole word ("0,9", "12abc", "0x1A" are
// none): another word stops the run naming the record, the key and the word
// (unless the key was found only as part of a longer word, whose value it
// is not).
//
// Positions are offsets into the text; npos stands for "no position" (the end
// of a range that runs to the end of the text).
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ClavesMotor.h"

namespace motor {

class LeerBDL {
 public:
  static constexpr std::size_t npos = std::string::npos;

  // An empty reader: nothing is found in it.
  LeerBDL() = default;
  // The whole normalised file; an empty reader (dameTexto() null) when the
  // file cannot be opened.
  explicit LeerBDL(const std::string& ruta);
  // Two files joined, the first one's text first (the flag is not used).  The
  // reader exists when at least one of the files could be read.
  LeerBDL(bool unir, const std::string& ruta1, const std::string& ruta2);
  // The block of the object "nombre" (given with its quotes) of type tipo in
  // fuente, followed by the block of the first "SET-DEFAULT FOR <tipo>" of
  // fuente, so that the object's own values are found before its type's
  // defaults.  Empty reader when no such definition exists.
  LeerBDL(const LeerBDL& fuente, const std::string& tipo, const std::string& nombre);
  // One entry of a fixed-column library file (its path): the
  // "$LIBRARY-ENTRY" line that holds clave47 at character offset 47, clave63
  // at offset 63 (an empty clave63 sets no condition) and clave15 at offset
  // 15, and the lines after it up to and including the first one with "..",
  // joined without their line breaks.  A missing file or entry stops the run
  // through Global2::error.
  LeerBDL(const std::string& fichero, const std::string& clave47, const std::string& clave63,
          const std::string& clave15);
  virtual ~LeerBDL() = default;

  LeerBDL(const LeerBDL&) = default;
  LeerBDL& operator=(const LeerBDL&) = default;
  LeerBDL(LeerBDL&&) = default;
  LeerBDL& operator=(LeerBDL&&) = default;

  // A piece of fuente: from the first occurrence of clave to, not including,
  // the next ".."; no defaults block; nombre() is "trozoBDL".  encontrado
  // tells whether the key occurs (when it does not, the piece is empty).
  static LeerBDL leerTrozo(const LeerBDL& fuente, const std::string& clave, bool& encontrado);

  // The text; null when the file, object or entry was not found.
  const char* dameTexto() const { return existe_ ? texto_.c_str() : nullptr; }
  const std::string& texto() const { return texto_; }
  bool existe() const { return existe_; }
  const std::string& nombre() const { return nombre_; }

  // ---- values ----
  // The file of the engine whose key table the reader's numbers are taken
  // through (core/ClavesMotor.h): the run's input reader and the defaults
  // file's are given theirs, and the records and pieces cut from them take
  // it with the record's kind.  Every number then read must lie within its
  // key's entry (outside it the run stops, naming the record, the key, the
  // value and what the entry admits), and a key the table does not hold is
  // a fault of the program (plataforma::avisarFalloPrograma).  A reader of
  // no such file (the limit tables, "config.ini", a library entry) checks
  // its numbers itself.
  void ponFichero(clavesMotor::Fichero fichero) {
    fichero_ = fichero;
    conFichero_ = true;
  }
  // The record kind whose entries the reader's keys are (empty: the run's
  // settings, or the defaults file's own keys).
  const std::string& tipo() const { return tipo_; }
  // The check every value read goes through, for a value the caller reads
  // itself from texto().
  void comprobarValor(const std::string& clave, double valor) const;

  int leerEntero(const std::string& clave, int& valor) const;
  int leerReal(const std::string& clave, float& valor) const;
  // The same, the value (when the key is there) within [minimo, maximo]:
  // outside it the run stops, naming the record, the key, the value and the
  // range ("sin" for no upper bound: maximo at the type's largest value).
  int leerEnteroEnRango(const std::string& clave, int& valor, int minimo, int maximo) const;
  int leerRealEnRango(const std::string& clave, float& valor, float minimo, float maximo) const;
  // A value in double quotes is taken with its quotes and the blanks inside;
  // any other value ends at the next blank or line break.
  int leerCadena(const std::string& clave, std::string& valor) const;
  // The comma-separated list in the parentheses after the key: one item more
  // than the commas inside; an item that is not a number reads as 0.
  // Returns the count, or -1 when the key (or its list) is missing.
  int leerListaReales(const std::string& clave, std::vector<float>& valores) const;
  // The quoted strings of the list after the key, each with its quotes.
  int leerListaCadenas(const std::string& clave, std::vector<std::string>& valores) const;
  int contarCadenas(const std::string& clave) const;
  int contarValores(const std::string& clave) const;
  // Exactly n values: "&d" / "&D" repeats the previous value, a short list
  // repeats its last value, items beyond n are ignored.  A list that starts
  // with "&d" stops the run ("El schedule <clave> esta mal definido").
  int leerValoresHorarios(const std::string& clave, int n, std::vector<float>& valores) const;
  // The items of the list; "&d" / "&D" read as -1.
  int leerListaSchedules(const std::string& clave, std::vector<float>& valores) const;

  // ---- objects and names ----
  // Number of definitions of the type in the whole text, or between two
  // positions (hasta == npos: to the end).
  int contarObjetos(const std::string& tipo) const;
  int contarObjetosHasta(std::size_t desde, std::size_t hasta, const std::string& tipo) const;
  void reiniciar() { cursor_ = 0; }
  void ponCursor(std::size_t posicion) { cursor_ = posicion; }
  std::size_t dameCursor() const { return cursor_; }
  // From the cursor, the name of the next definition of the type, with its
  // quotes; the cursor moves into the type word.  False (nombre unchanged)
  // when none follows.
  bool siguienteNombre(std::string& nombre, const std::string& tipo);
  // Range of the object "nombre" of type tipo: from its name to the next
  // definition of the same type (npos when none follows).  False when the
  // object is not defined.
  bool buscarRangoObjeto(const std::string& tipo, const std::string& nombre, std::size_t& inicio,
                         std::size_t& fin) const;
  // The same, ending at the nearer of the next definition of tipo and the
  // next definition of tipo2.
  bool buscarRangoObjeto2(const std::string& tipo, const std::string& tipo2, const std::string& nombre,
                          std::size_t& inicio, std::size_t& fin) const;
  // The same with two further types.
  bool buscarRangoObjeto3(const std::string& tipo, const std::string& tipo2, const std::string& tipo3,
                          const std::string& nombre, std::size_t& inicio, std::size_t& fin) const;
  // Position of the first occurrence of texto at or after desde; 0 when there
  // is none (so a text found at the very start counts as missing).
  std::size_t buscar(const std::string& texto, std::size_t desde = 0) const;

  // ---- geometry: the first vertex list (from the first "V1") ----
  int contarVertices() const;
  // n points ( x, y, z ) / ( x, y ); -1 when the text has no "V1".
  int leerVertices3D(std::vector<std::array<float, 3>>& puntos, int n) const;
  int leerVertices2D(std::vector<std::array<float, 2>>& puntos, int n) const;
  // n values of the list after the key into a, then n values of the next list
  // after it (or of the list after the first "V1" when none follows) into b.
  int leerVerticesPlanta(const std::string& clave, int n, std::vector<float>& a, std::vector<float>& b) const;

  // The items of a list's text (what its parentheses hold) as the list
  // reads split it: at its commas, a decimal comma ("0,5") kept inside its
  // item; an empty list is the single item "0".
  static std::vector<std::string> itemsDeLista(const std::string& lista);

  // The normalisation applied to whole files (exposed for tests).
  static std::string normalizar(const std::string& texto);

 private:
  // A text that holds a NUL byte stops the run naming the file and line.
  static void sinNulos(const std::string& texto, const std::string& ruta);
  // How a message names a key of this text: the record's name, if any, and
  // the key.
  std::string donde(const std::string& clave) const;
  // The same for the list that opens at position abre: the key written
  // before its "=" (a vertex's own V2, V3 ...).
  std::string dondeLista(std::size_t abre) const;
  // The record's name, if this is a record, before what a message names.
  std::string conRegistro(const std::string& que) const;
  // Position of the first occurrence of a value key, skipping occurrences
  // inside double-quoted names; npos when missing.
  std::size_t buscarClave(const std::string& clave) const;
  // Whether the key's first occurrence is a whole word ("ABS" found in
  // "ABSORPTANCE" is not): a value that is no number after part of a longer
  // word belongs to that other key, and reads as missing.
  bool claveEntera(const std::string& clave) const;
  // Position just after the "=" that follows the key; npos when missing.
  std::size_t valorDe(const std::string& clave) const;
  // The text between the "(" after the key and the ")" after it; false when
  // the key or the "(" is missing.
  bool listaDe(const std::string& clave, std::string& lista) const;
  bool esDefinicion(std::size_t pos) const;
  std::size_t siguienteDefinicion(const std::string& tipo, std::size_t desde) const;
  std::size_t buscarDefinicionObjeto(const std::string& tipo, const std::string& nombre) const;

  // Where the text's quoted words start, and the first defaults block of
  // each type asked for: made on the first record cut out of this text, so
  // that cutting every record of a long input does not search it again each
  // time.  The text never changes after construction; copies share it.
  struct Indice {
    std::unordered_map<std::string, std::vector<std::size_t>> comillas;  // "word" -> its starts, ascending
    std::unordered_map<std::string, std::size_t> defectos;               // type -> its defaults block
  };
  Indice& indice() const;
  std::size_t buscarDefectos(const std::string& tipo) const;

  std::string texto_;
  std::string nombre_;
  std::string tipo_;
  std::size_t cursor_ = 0;
  bool existe_ = false;
  bool conFichero_ = false;
  clavesMotor::Fichero fichero_ = clavesMotor::Fichero::Entrada;
  mutable std::shared_ptr<Indice> indice_;
};

} // namespace motor
