#pragma once
// Reader of the keyword text format in which projects, library files, the
// defaults files, the engine inputs and "config.ini" are written.
//
// A record is a head line  "name" = KEYWORD  followed by one  KEY = value
// line per attribute and a closing line "..".  "SET-DEFAULT FOR KEYWORD"
// blocks give the values that records of that keyword omit.  The reader holds
// the whole text in memory, normalised so that every token is separated by
// one blank (a line end reads as blank, line end, blank), finds a record by
// its head and a value by its keyword and the first "=" after it.  The first
// occurrence of a keyword wins: a sub-reader holds the record's own text
// followed by its defaults, so the record's values come first.
//
// Positions are offsets into dameTexto(); npos stands for "none".
//
// Look-ups take whole keywords: "TYPE" does not hit SPACE-TYPE, TYPE-GAP or a
// name that holds the word; a keyword hit is followed by its "=".  A keyword
// given with a trailing blank ("PER ", "MATERIAL ") keeps working as before.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class LeerBDL {
 public:
  static constexpr std::size_t npos = std::string::npos;

  // Results of the value reads.
  static constexpr int AUSENTE = -1;       // the keyword is not in the text
  static constexpr int MAL_DEFINIDO = -2;  // float schedule starting with "&d"

  enum class Modo {
    Normalizado,  // blanks normalised (records and values)
    Literal       // the file as it is (fixed columns of library files)
  };

  enum class Estado {
    Correcto,  // the reader holds a text
    SinTexto,  // file missing or unreadable, record or entry not found
    Fallo      // the text could not be held (memory); dameError() says why
  };

  // Reads a whole file (found without regard to case, Windows-1252 or UTF-8,
  // CR LF or LF).  A file that cannot be opened gives a reader without text,
  // on which every look-up reports absent.
  explicit LeerBDL(const std::string& fichero, Modo modo = Modo::Normalizado);

  // Sub-reader on the record `nombre` (with or without its quotes) of keyword
  // `palabra` of another reader, followed by the defaults block of that
  // keyword.  Without text when the record is absent or has no "..".
  LeerBDL(const LeerBDL& origen, const std::string& palabra, const std::string& nombre);
  // The same; clears `encontrado` when the record is absent (never sets it:
  // the caller sets it to true before the call).
  LeerBDL(const LeerBDL& origen, const std::string& palabra, const std::string& nombre,
          bool& encontrado);
  // The same, for a record whose head lies in [desde, hasta) of the other
  // reader's text (an extent of dameExtensionObjeto / dameExtensionMuro):
  // a child's record is read within its owner's extent, so that a record of
  // the same name elsewhere in the file is never taken for it.
  LeerBDL(const LeerBDL& origen, const std::string& palabra, const std::string& nombre,
          std::size_t desde, std::size_t hasta, bool& encontrado);

  // Library-entry reader: in the file `fichero` of the library folder, the
  // first "$LIBRARY-ENTRY" line with `tipo` at column 48, `nombre` at column
  // 64 (any when "*") and `campo` at column 16, joined with the lines that
  // follow it up to the first line holding "..".  Without text when no line
  // matches or the file is missing.
  LeerBDL(const std::string& fichero, const std::string& tipo, const std::string& nombre,
          const std::string& campo);

  // A reader on a text held in memory, as the file constructor would hold it.
  static LeerBDL desdeTexto(std::string_view texto, Modo modo = Modo::Normalizado);

  LeerBDL(const LeerBDL&) = default;
  LeerBDL& operator=(const LeerBDL&) = default;
  LeerBDL(LeerBDL&&) noexcept = default;
  LeerBDL& operator=(LeerBDL&&) noexcept = default;
  ~LeerBDL() = default;

  Estado estado() const { return estado_; }
  bool tieneTexto() const { return estado_ == Estado::Correcto; }
  // Why the reader failed (empty unless estado() is Fallo).
  const std::string& dameError() const { return error_; }

  // The text (empty when there is none).
  const std::string& dameTexto() const { return texto_; }

  // Cursor of the sequential operations.
  void reiniciar() { cursor_ = 0; }
  void ponPosicion(std::size_t p) { cursor_ = p; }
  std::size_t damePosicion() const { return cursor_; }

  // Offset of the first occurrence of `texto` at or after `desde`; 0 when
  // there is none (plain search; offset 0 itself counts as not found).
  std::size_t buscar(const std::string& texto, std::size_t desde = 0) const;

  // ---- values --------------------------------------------------------
  // Each returns AUSENTE and leaves the output as it was when the keyword is
  // absent.  A value that is not a number leaves the output as it was and
  // still returns 0; so does, for leerEntero, one that is no whole number
  // within an int ("2.5", "1e30").  Either is noted (campos::anotarRechazo)
  // with its record and key.
  int leerEntero(const std::string& clave, int& valor) const;
  int leerReal(const std::string& clave, float& valor) const;
  // A quoted value with both quotes; a bare word up to the next blank.
  int leerTexto(const std::string& clave, std::string& destino) const;

  // "( a, b, c )": number of items (commas inside plus one, so "( )" counts
  // one; the comma of "0,5", digits right on both sides of it, parts no
  // items).  Items that are not numbers ("0,5" among them) leave their
  // position as it was and are noted as a value is.  The
  // vector form grows the vector to hold every item (never shrinks it); the
  // array form writes at most `maximo` positions and still returns the count.
  int leerListaReales(const std::string& clave, std::vector<float>& valores) const;
  int leerListaReales(const std::string& clave, float* valores, int maximo) const;

  // ( "a", "b" ): the quoted items, each with its quotes, replacing the
  // vector's contents; the number of items.
  int leerListaTextos(const std::string& clave, std::vector<std::string>& destinos) const;

  // Float schedule of n values: "&d" or "&D" repeats the previous value, and
  // a list shorter than n repeats its last value up to n.  Returns 0,
  // AUSENTE, or MAL_DEFINIDO when the first item is "&d" (the message
  // "El schedule <clave> esta mal definido" is shown and the values are left
  // as they were).
  int leerHorario(const std::string& clave, int n, float* valores) const;
  int leerHorario(const std::string& clave, int n, std::vector<float>& valores) const;

  // Integer schedule: the number of items, AUSENTE, or 0 after the message
  // "El schedule esta mal definido" when the first item is "&d".  The vector
  // grows to hold every item; an item that is no number keeps its position
  // and is noted.
  int leerHorarioEnteros(const std::string& clave, std::vector<int>& valores) const;

  // ---- records -------------------------------------------------------
  // Number of heads  "name" = palabra  in the text.
  int contarObjetos(const std::string& palabra) const;
  // The same, for heads lying in [desde, hasta) (hasta npos: to the end).
  int contarObjetosEntre(std::size_t desde, std::size_t hasta, const std::string& palabra) const;

  // Name (without quotes) of the next head of palabra after the cursor; the
  // cursor moves past it.  Empty when none follows.
  std::string dameSiguienteNombre(const std::string& palabra);
  // The same into `nombre`, untouched when none follows; false then.
  bool dameSiguienteNombre(const std::string& palabra, std::string& nombre);
  // Every record name of palabra in text order (the cursor ends at the
  // start).
  std::vector<std::string> dameNombres(const std::string& palabra);

  // Extent of a named record: inicio at the first character of its name, fin
  // at the opening quote of the next head of the same keyword (npos when
  // none follows).  False, and both npos, when the record is absent.
  bool dameExtensionObjeto(const std::string& palabra, const std::string& nombre, std::size_t& inicio,
                           std::size_t& fin) const;
  // The same for walls: the next head may also be a ROOF or INTERIOR-WALL
  // (EXTERIOR-WALL for those two), so the windows written after a wall stay
  // inside its extent.
  bool dameExtensionMuro(const std::string& palabra, const std::string& nombre, std::size_t& inicio,
                         std::size_t& fin) const;
  // Where the next head of palabra at or after `desde` begins: the first
  // character of its name (as the extents give it); npos when none follows.
  // Extents measured by position, so that records of one name in two
  // owners are never confused.
  // The search stops at `hasta` (npos: the end of the text).
  std::size_t buscarSiguienteCabecera(const std::string& palabra, std::size_t desde,
                                      std::size_t hasta = npos) const;

  // ---- vertices ------------------------------------------------------
  // Number of "(" from the first "V1" to the end of the text.
  int contarVertices() const;
  // The first n vertex lists from "V1" on, as (x, y) or (x, y, z); fewer
  // when the text holds fewer.  A list of another number of items ("( 4,
  // 5, 6 )" as (x, y)), or one not closed, is noted with its record and key
  // and keeps its place.
  std::vector<std::array<float, 2>> leerCoordenadas2D(int n) const;
  std::vector<std::array<float, 3>> leerCoordenadas3D(int n) const;
  // Into the caller's points (any type with float members x, y, z); returns
  // how many were read, leaving the rest untouched.
  template <class Punto>
  int leerVertices2D(Punto* puntos, int n) const {
    const auto v = leerCoordenadas2D(n);
    for (std::size_t i = 0; i < v.size(); ++i) {
      puntos[i].x = v[i][0];
      puntos[i].y = v[i][1];
    }
    return static_cast<int>(v.size());
  }
  template <class Punto>
  int leerVertices(Punto* puntos, int n) const {
    const auto v = leerCoordenadas3D(n);
    for (std::size_t i = 0; i < v.size(); ++i) {
      puntos[i].x = v[i][0];
      puntos[i].y = v[i][1];
      puntos[i].z = v[i][2];
    }
    return static_cast<int>(v.size());
  }

  // ---- library entries (on a Literal reader) -------------------------
  // Number of "$LIBRARY-ENTRY" lines whose kind word (48th character on)
  // is tipo.
  int contarEntradasLibreria(const std::string& tipo) const;
  // From the cursor, the next entry of that kind: its name (columns 16 to
  // 47), its field (column 64 on) and its description line (from its second
  // character); the cursor moves into the description line.  False, outputs
  // untouched and the cursor at the end, when none follows.
  bool dameSiguienteEntradaLibreria(const std::string& tipo, std::string& nombre, std::string& campo,
                                    std::string& descripcion);

 private:
  LeerBDL() = default;
  void cargar(std::string_view contenido, Modo modo);
  void subRegistro(const LeerBDL& origen, const std::string& palabra, const std::string& nombre,
                   bool* encontrado, std::size_t desde = 0, std::size_t hasta = npos);

  std::size_t buscarClave(const std::string& clave) const;
  std::size_t buscarCabecera(const std::string& palabra, std::size_t desde) const;
  bool esCabecera(std::size_t p, const std::string& palabra) const;
  std::size_t buscarRegistro(const std::string& palabra, const std::string& nombre, int holgura,
                             std::size_t desde = 0) const;
  std::size_t inicioCabecera(std::size_t p) const;

  // Where the defaults block of a keyword lies in the text (npos: none),
  // found once per keyword: records of a long file are taken out one by
  // one, each followed by its keyword's defaults.
  std::size_t bloqueDefectos(const std::string& palabra) const;

  std::string texto_;
  mutable std::vector<std::pair<std::string, std::size_t>> defectos_;
  std::size_t cursor_ = 0;
  Estado estado_ = Estado::SinTexto;
  std::string error_;
};
