#pragma once
// The record kinds and keys of the engine's input.
//
// The readers find a key by a plain search of its record, and a record by
// its kind and name: a misspelt kind drops its record, a misspelt key leaves
// its default, without a word.  Before anything is read the driver has the
// input checked here: every record kind must be one the engine knows, and
// every key of a record of a kind the engine reads must be one that kind has
// (the keys the engine reads, and those the main program, its sibling export
// or bastel write and the engine leaves unused); outside records only the
// run's settings.  The kinds the engine knows and reads nothing of are not
// checked key by key.  engine/README.md lists what is known and unused.
#include <string>

namespace motor {

// Stops the run (exit code 3) naming the file, the line, the record and the
// word, at the first unknown kind or key, or at a record head or a value of
// a key the engine reads whose quote is not closed on its line.  Comment
// lines ("$") and lines without "=" (banners) are not looked at; a list that
// runs over several lines is one value.
void comprobarVocabulario(const std::string& texto, const std::string& ruta);

} // namespace motor
