#pragma once
// The record kinds and keys of the keyword files, one table for the engine
// and for the main program's and the construction database's readers.
//
// The readers find a key by a search of its record, and a record by its kind
// and name: a misspelt kind drops its record, a misspelt key leaves its
// default, without a word.  Before a file is read its text is walked here
// line by line: every record kind must be one its reader knows, and every key
// of a record of a kind it reads must be one that kind has (the keys the
// engine reads, those the main program, its sibling export or bastel write
// and the engine leaves unused, and, for the main program's readers, the few
// they take from older files); outside records only the run's settings, for
// the engine.  The kinds the engine knows and reads nothing of are not
// checked key by key, but for those of the construction database (GAP,
// NAME-FRAME, BRIDGE) in the main program's and the database's readers.
// docs/decisions.md lists what is known and unused ("Engine, known and
// unused").
//
// Comment lines ("$") and lines without "=" (banners) are not looked at; a
// list that runs over several lines is one value; a text (a value that
// starts with a quote) ends at its next quote, as the readers take it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vocabulario {

// Whose rules a text is walked by.
enum class Lector {
  Motor,     // the engine's input and catalogue: every kind of the table
  Libreria,  // the library of schedules and conditions ("COF.LIB"): their five kinds
  // A project file: the keys of every kind as the engine's, with those the
  // main program's readers take from older files; its kinds are the project
  // reader's to list (none is a fault here).
  Proyecto,
  // A construction database (".bdc", a library list): its six kinds, and
  // outside records its change flags (CAMBIO, CAMBIO-MURVANE) and kind
  // (TEMPLARY) only.
  BaseDatos,
  // The engine's defaults file ("defectos.inp"): its THERMAL-BRIDGE records,
  // and outside records the keys of the engine's key table for the file
  // (core/ClavesMotor.h), its texts and the lists the main program reads
  // from it.
  Defectos,
};

enum class Falta {
  // A record head, or a value of a key that is read, whose quote is not
  // closed on its line.
  ComillasSinCerrar,
  // A head whose "=" lacks a blank on either side: no reader would see the record.
  CabeceraMalEscrita,
  // A record of a kind the reader does not know.
  TipoDesconocido,
  // A key its record's kind does not have (or, outside records, no setting of the run).
  ClaveDesconocida,
};

struct Hallazgo {
  Falta falta;
  std::size_t linea;     // from 1
  std::string cita;      // the line (the key, for an unknown key), at most one line's worth
  std::string registro;  // the record's name with its quotes, or "SET-DEFAULT FOR"; empty outside records
  std::string tipo;      // the record's kind; empty outside records
};

// The keys of a kind the table leaves unchecked, as the kind's own reader
// gives them (the project's defaults record).
struct ClavesPropias {
  std::string tipo;
  std::vector<std::string> claves;
};

// The faults of the text for the reader, in line order, at most `maximo`;
// the records of a kind of `propias` are checked against its keys.
std::vector<Hallazgo> revisar(std::string_view texto, Lector lector, std::size_t maximo,
                              const std::vector<ClavesPropias>& propias = {});

// The fault as the engine says it: "Palabra desconocida en la línea 3 de
// e.inp: DESITY en "M" (MATERIAL)".
std::string mensajeMotor(const Hallazgo& h, const std::string& ruta);
// The fault as a line of a reader's list of what it did not take, ended by
// its line: "\"Oficina\" (SYSTEM-CONDITIONS), HEATING-SCHEDUL: palabra
// desconocida, no se ha leído (línea 12)".
std::string nota(const Hallazgo& h);

}  // namespace vocabulario
