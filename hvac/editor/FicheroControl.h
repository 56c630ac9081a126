#pragma once
// The control description file "control.txt" of the systems editor, read
// into a model of its lines: one section per system kind (and the empty
// start section "Vacio"), each a list of control lines with what the lines
// after an Edit or a Combo announce (limits, formula, items, list name).
// No Qt here: the controller (vistaGeneral) builds the controls from this
// model.
//
// Grammar, in short:
//   [Nombre]  anything after the bracket is ignored
//   ; comment
//   Label,tag,name,align,x,y,caption,condition,non-residential mark
//   Edit,tag,name,hint,align,x,y,width,condition,case tag
//     format minimum maximum default        (blank separated, "." decimal)
//     formula                                (only when default is -999)
//   Line,tag,align,x,y,width,condition
//   Imagen,tag,left,top,-,condition
//   Chequeo,tag,name,hint,align,x,y,width,caption,checked,condition
//   Radio  (as Chequeo)
//   Pagina,tag,top,height
//   Pestaña,tag,caption
//   Combo,tag,name,hint,align,x,y,width,condition
//     n  then, for n >= 0, n item lines and a selection line (1-based, 0
//     none); for -999 a line naming a filled list; for -1 nothing
//   Grupo,tag,count,align,x,y,width,height,caption,condition
// The lines an Edit or a Combo announces are read as such whatever they
// hold, except that a line beginning with "[" is always a header.  Fields
// are separated by commas; blanks and tabs after a comma are skipped.  A line whose first field is none of the keywords is skipped;
// when it is not blank it is reported as a fault.
//
// Faults never stop the reading: each is kept with its line number (from
// 1) and the section it lies in, and the line is skipped or given a safe
// value.  Neither lines nor fields have a length limit, and a last line
// without a line end is read.
#include <string>
#include <vector>

namespace controlTxt {

// Kind of a control line.
enum class Clase { Etiqueta, Edicion, Linea, Imagen, Chequeo, Pagina, Pestana, Combo, Grupo, Radio };

// What follows an Edit line.
struct Limites {
  std::string formato = "%s";  // a checked printf format of one number, or "%s"
  float minimo = 0;
  float maximo = 0;
  float defecto = 0;
  std::string formula = "no";  // "no": the value is typed, not computed
  bool esTexto() const { return formato == "%s"; }
};

// What follows a Combo line.
struct Elementos {
  int cuenta = -1;
  std::vector<std::string> elementos;
  int seleccion = 0;          // 1-based; 0 selects nothing
  std::string listaNombrada;  // for a count of -999
};

struct LineaControl {
  int numero = 0;  // line of the file, from 1
  Clase clase = Clase::Etiqueta;
  std::vector<std::string> campos;
  Limites limites;      // Edit lines
  Elementos elementos;  // Combo lines

  // Field i; empty when the line has none.
  const std::string& campo(std::size_t i) const;
  // Field i as a whole number: optional sign and leading digits, 0 without.
  int entero(std::size_t i) const;
};

struct Seccion {
  std::string nombre;
  int numero = 0;  // line of its header
  std::vector<LineaControl> lineas;
  // "línea N: what is wrong", in line order.
  std::vector<std::string> faltas;
};

struct FicheroControl {
  std::vector<Seccion> secciones;  // in file order; a repeated name is not kept
  // The section of that name (exact, case included); null when none.
  const Seccion* seccion(const std::string& nombre) const;
};

// The fields of a line, split at commas; blanks and tabs after a comma are
// skipped, so the character after them always begins a field (even a
// comma).  A line beginning with ";" gives the single field ";".
std::vector<std::string> separarCampos(const std::string& linea);

// The model of a whole file's text (UTF-8, LF or CR LF line ends).
FicheroControl leerFicheroControl(const std::string& texto);

// A condition's faults, empty when it is well formed: "no", or terms of
// three words (a tag, one of "==", "!=", ">", "<", a number) joined by "&"
// or "|".
std::string faltaCondicion(const std::string& condicion);

// Whether a format is one that formatear takes: "%s", or one conversion
// among f, e, g (either case) with optional flags, width and precision and
// any plain text around it.
bool esFormatoValido(const std::string& formato);
// The value in the format with the user's decimal separator; "%s" gives
// the empty text, an invalid format the shortest form of the value.
std::string formatear(const std::string& formato, double valor);

}  // namespace controlTxt
