#pragma once
// Texts placed in table cells, shared by the PDF documents: a text too wide
// for its cell loses characters from its end, one at a time, until it
// fits; it is never wrapped.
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

// The text without its last character (a whole UTF-8 sequence).
std::string sinUltimoCaracter(const std::string& texto);

} // namespace informe
