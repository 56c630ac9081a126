#pragma once
// The correction-factor side of the systems editor, without Qt: the six
// equipment kinds that take factors with the captions of the table and
// curve panels and their roles, the number of independent variables of a
// new table of each kind and role, the one-variable grid's size rule, the
// index of a value in the store of a three-variable table and the formula
// text of a curve's terms.
#include <string>
#include <utility>
#include <vector>

namespace hvac {

// An equipment kind of the factor panels: the caption in the table
// definition's kind list (also the one-variable table's "Tipo de Equipo"),
// the caption in the curve panel's list, the class name, and its roles in
// the order the role lists offer them, each with the number of
// independent variables a table of that role has.
struct RolFactor {
  const char* rol;
  int variables;
};
struct TipoFactorEquipo {
  const char* captionTabla;
  const char* captionCurva;
  const char* clase;
  std::vector<RolFactor> roles;
};
// Same index, same kind, in both panels' lists.
const std::vector<TipoFactorEquipo>& tiposFactorEquipo();

// The number of independent variables of a table of the kind (index of
// the lists) and role; 0 for a kind or role outside the lists.
int dimensionTabla(int tipo, const std::string& rol);

// The class name of a table caption ("Equipo caldera eléctrica o
// combustible" gives "EQ_Caldera") and back; empty for any other text.
std::string claseDeCaptionTabla(const std::string& caption);
std::string captionTablaDeClase(const std::string& clase);

// The one-variable grid of n rows: (width, height) in pixels from the
// grid's default column width, row height and grid-line width.  Taller
// than 200 it is cut to 200 and widened by 20 for the scroll bar.
std::pair<int, int> tamanoRejillaUnaVariable(int filas, int anchoColumna, int altoFila, int linea);

// The entry of a three-variable table's store (layer by layer, then row
// by row) of layer k, data row r and data column c, all from 0.
inline int indiceValorTabla3(int capa, int fila, int columna, int filas, int columnas) {
  return capa * filas * columnas + fila * columnas + columna;
}

// A curve's formula from its terms, each the coefficient's text followed
// by the exponents' texts of the variables in order: "VI" and the number
// for each variable, its exponent after "^" except 0 (left out), 1
// (nothing), 2 and 3 (the superscript), the terms joined by " + " and
// " + -" written " - ".
std::string textoFormula(const std::vector<std::vector<std::string>>& terminos);

}  // namespace hvac
