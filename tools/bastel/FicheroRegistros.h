#pragma once
// A keyword file held as lines, cut into records, so that the reference
// building edits the records it must change one by one and copies every other
// line as it stands.
//
// A record is a head line  "name" = KEYWORD  (the name quoted) followed by
// its "KEY = value" lines and a closing "..".  "SET-DEFAULT FOR ..." blocks,
// comments and lines outside records are plain blocks, never edited.  A value
// that opens a list "(" and does not close it on its line goes on over the
// following lines up to the ")".
#include <cstddef>
#include <map>
#include <unordered_map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LeerBDL.h"

namespace bastel {

struct Bloque {
  bool registro = false;
  std::string nombre;   // without quotes
  std::string palabra;  // the head's keyword
  std::vector<std::string> lineas;

  // The record's text as the keyword reader reads it.
  LeerBDL lector() const;
  // The value text of KEY (blanks trimmed, over its continuation lines);
  // nothing when the record does not hold it.
  std::optional<std::string> valor(std::string_view clave) const;
  // Replaces the value of KEY, or adds "   KEY = valor" before the "..".
  void ponValor(std::string_view clave, std::string_view valor);
  // Removes KEY with its continuation lines; true when it was there.
  bool quitar(std::string_view clave);
  // Every key of the record, in order.
  std::vector<std::string> claves() const;
  // The record under another name (its head line rewritten).
  Bloque copiaComo(const std::string& nuevoNombre) const;

 private:
  // Index of KEY's first line and one past its last; npos when absent.
  std::size_t buscarClave(std::string_view clave, std::size_t& fin) const;
};

class FicheroRegistros {
 public:
  FicheroRegistros() = default;
  explicit FicheroRegistros(std::string_view texto);

  // The file again: its blocks' lines, each ended by a line end.
  std::string texto() const;

  // Through bloques() the records' lines may be edited; their names,
  // keywords and marks stay as the file gave them (the look-ups go by them).
  std::vector<Bloque>& bloques() { return bloques_; }
  const std::vector<Bloque>& bloques() const { return bloques_; }

  // Index of the record of that keyword and name; npos when absent.
  std::size_t buscar(std::string_view palabra, std::string_view nombre) const;
  // Index of the first record of any of the keywords with that name.
  std::size_t buscarEntre(const std::vector<std::string>& palabras, std::string_view nombre) const;
  Bloque* registro(std::string_view palabra, std::string_view nombre);
  const Bloque* registro(std::string_view palabra, std::string_view nombre) const;

  // Inserts blocks right after the block at `indice` (after whatever was
  // inserted there before); they appear in texto() and are not looked up.
  void insertarTras(std::size_t indice, std::vector<Bloque> nuevos);

 private:
  // The records of each name, their indices in order; made at the first
  // look-up and again when the blocks were added to since.
  const std::vector<std::size_t>* deNombre(std::string_view nombre) const;

  std::vector<Bloque> bloques_;
  std::map<std::size_t, std::vector<Bloque>> insertados_;
  mutable std::unordered_map<std::string, std::vector<std::size_t>> porNombre_;
  mutable std::size_t indexados_ = 0;
  mutable bool indexado_ = false;
};

// Text helpers shared by the parts of the reference-building generator.
std::string recortar(std::string_view s);
std::string sinComillas(std::string_view s);
std::string entreComillas(std::string_view s);
// A number as the files write it: C locale, up to 9 significant digits.
std::string numero(double v);

}  // namespace bastel
