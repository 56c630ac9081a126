#pragma once
// Texts placed in table cells, shared by the PDF documents: a text too wide
// for its cell loses characters from its end, one at a time, until it
// fits, or (escribirTextoEntero) is written smaller or in two lines.
#include <string>

class PDF;

// Alignment of a text in a cell.
enum class Alineacion { Izquierda, Derecha, Centrado };

namespace informe {

// The text in the cell from x0 to x1 at baseline y, measured with the font
// handle `fuente` at the size in use.  With c = x1 - x0 and w the text's
// width: when c > w, centred, right-aligned 0.2 cm from x1 or left-aligned
// 0.1 cm from x0.  Otherwise the longest prefix p with c > width(p) (for a
// left-aligned text c - 2 pt > width(p)) is placed the same way; nothing
// when not even one character fits.
void escribirTextoCelda(PDF& pdf, int fuente, const std::string& texto, float x0, float x1,
                        float y, Alineacion alineacion);

// The same text whole: too wide for its cell at the size in use, it is
// written a little smaller (down to 4/5 of that size), else in two lines
// broken at a blank about the baseline y, as large as both fit (not below 4
// points); only a text that cannot be so is shortened as above.  The
// size in use is set again after it.
void escribirTextoEntero(PDF& pdf, int fuente, const std::string& texto, float x0, float x1, float y,
                         Alineacion alineacion);

// The text without its last character (a whole UTF-8 sequence).
std::string sinUltimoCaracter(const std::string& texto);

} // namespace informe
