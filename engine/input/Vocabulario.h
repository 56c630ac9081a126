#pragma once
// The record kinds and keys of the engine's input, its numbers' limits and
// its annual schedules' lists and dates.
//
// Before anything is read the driver has the input and the catalogue
// checked against the kinds and keys of core/Vocabulario.h (the table the
// main program's readers share): a misspelt kind would drop its record, a
// misspelt key leave its default, without a word.
#include <string>

#include "core/ClavesMotor.h"

namespace motor {

// Stops the run (exit code 3) naming the file, the line, the record and the
// word, at the first unknown kind or key, or at a record head or a value of
// a key the engine reads whose quote is not closed on its line.  Comment
// lines ("$") and lines without "=" (banners) are not looked at; a list that
// runs over several lines is one value.
// The defaults file is walked by its own rules (vocabulario::Lector::Defectos).
void comprobarVocabulario(const std::string& texto, const std::string& ruta, bool defectos = false);

// Stops the run (exit code 3) at the first number of the text beyond the
// limits of its key's entry in the engine's key table (core/ClavesMotor.h)
// for the file, naming the record, the key, the value, what the entry
// admits, the line and the file: every key the table holds, in every record
// and defaults block of its kinds, whether or not this run reads it, so that
// a damaged value does not wait, unseen, for the run that reads it.  A value
// that is no plain number is left to the readers, which refuse it.
void comprobarValores(const std::string& texto, const std::string& ruta, clavesMotor::Fichero fichero);

// Stops the run (exit code 3) at the second record of a name in its kind
// (walls of every kind, and shades of every kind, count as one kind each, as
// the building looks them up together), naming the name and both records'
// kinds and lines: the readers find a record by its kind and name, and would
// take the first one for both.  A building's part (a floor, a space, a wall,
// a window, a shade, a polygon, a virtual surface) is refused even as a
// copy, being counted; a definition looked up by its name (a material, a
// construction, a schedule, conditions ...) only when it differs from the
// first (the main program writes a wall's construction after each wall).
// Each file is walked on its own: a record of the input may bear the name of
// one of the catalogue, which it replaces.
void comprobarNombres(const std::string& texto, const std::string& ruta);

// Stops the run (exit code 3) at the first list of an annual schedule
// (SCHEDULE-PD, or its defaults) with more entries than it has room for
// (WEEK-SCHEDULES, MONTH or DAY beyond ListaSchedule::maxPeriodos), or at
// the first end month (MONTH) or end day (DAY) that is no date of the year,
// naming the schedule, the key, the count or the value and its range, the
// line and the file.  A value that is no plain number is left to the
// schedules' reader, which refuses it.
void comprobarHorariosAnuales(const std::string& texto, const std::string& ruta);

} // namespace motor
