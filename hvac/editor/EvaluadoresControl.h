#pragma once
// The computed fields and the enable conditions of the run-time controls
// of the systems editor, apart from the controls: the controller gives the
// evaluators the text shown by the control of a tag and the mark of a tag
// (1 for a checked check box or radio button, 0 otherwise).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace controlTxt {

// The text shown by the control of a tag; nothing when no control bears it.
using TextoDeMarca = std::function<std::optional<std::string>(int marca)>;
// 1 when the check box or radio button of the tag is checked, else 0.
using ValorDeMarca = std::function<int(int marca)>;

// A number as the user types it: blanks around it, either "," or "." as the
// decimal separator.  False when the text is not one number.
bool leerNumeroUsuario(const std::string& texto, double& valor);

// The formula's fields with every reference "#tag" replaced by the number
// that its control shows, written "%f" with a point ("2,5" gives
// "2.500000").  A tag that no control bears leaves its field as it is (it
// counts 0); a control whose text is no number gives "0.000000" and sets
// *fallo.
std::vector<std::string> sustituirReferencias(const std::string& formula, const TextoDeMarca& texto,
                                              bool* fallo = nullptr);

// The value of a reverse-Polish formula over every one of its fields.
float evaluarFormula(const std::string& formula, const TextoDeMarca& texto, bool* fallo = nullptr);

// A condition: "no" is true; terms "tag op number" joined by "&" and "|",
// grouped to the right without precedence (a & b | c is a and (b or c)).
// A term that is not three such words is false.  The text ends at a line
// end.
bool evaluarCondicion(const std::string& condicion, const ValorDeMarca& marca);

}  // namespace controlTxt
