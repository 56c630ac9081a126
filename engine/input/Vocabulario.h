#pragma once
// The record kinds and keys of the engine's input.
//
// Before anything is read the driver has the input and the catalogue
// checked against the kinds and keys of core/Vocabulario.h (the table the
// main program's readers share): a misspelt kind would drop its record, a
// misspelt key leave its default, without a word.
#include <string>

namespace motor {

// Stops the run (exit code 3) naming the file, the line, the record and the
// word, at the first unknown kind or key, or at a record head or a value of
// a key the engine reads whose quote is not closed on its line.  Comment
// lines ("$") and lines without "=" (banners) are not looked at; a list that
// runs over several lines is one value.
void comprobarVocabulario(const std::string& texto, const std::string& ruta);

} // namespace motor
