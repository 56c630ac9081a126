#pragma once
// The comment lines of a database file kept through a save.
//
// The readers take nothing of a line that begins with "$" (a comment, a
// banner), and the writers write their own banners only: a file saved as
// its database writes it would lose the notes its author put above each
// record (a source, a calculation) and above each section.  What the file
// held is merged into what the writers write, unit by unit: a unit is a
// record with the lines before it since the record before (the file's last
// lines are a unit of their own).  A unit of the new text whose record the
// old text had (the same head line, "name" = KIND) takes the old unit's
// comment lines that the new one lacks, each before the line that followed
// it in the old text.  A record that is gone takes its comments with it, a
// renamed one loses them, and a new one has none.
#include <string>

namespace comentariosBDC {

// `escrito` (as the writers wrote it) with the comment lines of `leido`
// (the file as it was read) put back; both UTF-8 texts with LF line ends.
std::string conservar(const std::string& leido, const std::string& escrito);

}  // namespace comentariosBDC
