/*
 * Turns the text of a control description file into sections of control lines, and checks
 * conditions and number formats. leerFicheroControl cuts the text into lines, opens a section at a
 * line beginning with "[" and hands the rest to a LectorSeccion. That reader moves one index
 * through the lines, so those consumed for an Edit or a Combo are not read again as controls.
 * Faults gather in the section while reading goes on. References are checked after a section's
 * last line, so a formula or condition may name a control that comes later.
 */
#include "hvac/editor/FicheroControl.h"

#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/Numeros.h"

namespace controlTxt {

namespace {

// LineaControl::campo returns a reference, so the empty answer for a missing field must be an
// object that outlives the call.
const std::string kVacio;

bool empiezaPor(const std::string& texto, const char* prefijo) { return texto.rfind(prefijo, 0) == 0; }

std::string sinBlancos(const std::string& s) {
  // A text of blanks alone gives npos for both positions. It has to be caught before substr, which
  // throws when the start lies past the end.
  const std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Blank-separated words of a text.
std::vector<std::string> palabras(const std::string& texto) {
  std::vector<std::string> p;
  std::istringstream s(texto);
  for (std::string w; s >> w;) p.push_back(w);
  return p;
}

bool esEntero(const std::string& texto, long& valor) { return plataforma::convertirEnteroC(texto, valor); }

// campoCondicion counts fields from 0, the keyword itself being field 0. In a Label line the
// condition follows keyword, tag, name, align, x, y and caption, hence 7.
struct Clave {
  const char* palabra;
  Clase clase;
  std::size_t campoCondicion;  // 0: the kind has none
};

// In the order in which they are tried (by their first characters).
constexpr Clave kClaves[] = {
    {"Label", Clase::Etiqueta, 7}, {"Edit", Clase::Edicion, 8},  {"Line", Clase::Linea, 6},
    {"Imagen", Clase::Imagen, 5},  {"Chequeo", Clase::Chequeo, 10}, {"Pagina", Clase::Pagina, 0},
    {"Pestaña", Clase::Pestana, 0}, {"Combo", Clase::Combo, 8},   {"Grupo", Clase::Grupo, 9},
    {"Radio", Clase::Radio, 10}};

// The lines of the text, without their line ends; a last line without one
// is kept.
std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> l;
  std::size_t i = 0;
  // Blank lines are kept as empty entries, so entry i is line i + 1 of the file; the line numbers
  // in the faults rest on this.
  while (i < texto.size()) {
    std::size_t f = texto.find('\n', i);
    if (f == std::string::npos) f = texto.size();
    std::string linea = texto.substr(i, f - i);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    l.push_back(std::move(linea));
    i = f + 1;
  }
  return l;
}

// The tags of a condition's terms (a well-formed one).
std::vector<int> marcasCondicion(const std::string& condicion) {
  std::vector<int> m;
  std::string termino;
  // Takes a tag only from a term of three words that starts with a whole number. "12 == 1 & 14 !=
  // 0" gives 12 and 14, while "no" gives nothing, so a malformed condition is not reported a
  // second time as a bad reference.
  auto cerrar = [&] {
    const auto p = palabras(termino);
    long v = 0;
    if (p.size() == 3 && esEntero(p[0], v)) m.push_back(static_cast<int>(v));
    termino.clear();
  };
  for (char c : condicion) {
    if (c == '&' || c == '|') cerrar();
    else termino += c;
  }
  cerrar();
  return m;
}

// Reads one section's lines from the file's lines, starting after its
// header; returns the index of the line that ends it (a header or the end).
class LectorSeccion {
 public:
  // Both arguments are held by reference and must outlive the reader; the faults and the control
  // lines go straight into the section.
  LectorSeccion(const std::vector<std::string>& l, Seccion& s) : lineas_(l), seccion_(s) {}

  std::size_t leer(std::size_t i) {
    i_ = i;
    while (i_ < lineas_.size() && !empiezaPor(lineas_[i_], "[")) linea();
    // Must wait until the loop has stored all the section's controls, since the tags are looked up
    // among them.
    comprobarReferencias();
    return i_;
  }

 private:
  void falta(int numero, const std::string& texto) {
    seccion_.faltas.push_back("línea " + std::to_string(numero) + ": " + texto);
  }

  // The next line that a control line announces; false (nothing consumed)
  // at the end of the file or at a header.
  bool siguiente(std::string& texto) {
    // A header is left unconsumed, so the loop in leer sees it and ends the section even in the
    // middle of an announced list.
    if (i_ >= lineas_.size() || empiezaPor(lineas_[i_], "[")) return false;
    texto = lineas_[i_++];
    return true;
  }
  // File line number of the line that siguiente would hand out next. Call it before siguiente,
  // which moves the index on.
  int numeroSiguiente() const { return static_cast<int>(i_) + 1; }

  void linea() {
    const int numero = static_cast<int>(i_) + 1;
    const std::string texto = lineas_[i_++];
    if (sinBlancos(texto).empty() || texto[0] == ';') return;
    LineaControl l;
    l.numero = numero;
    // separarCampos returns at least one field, so campos[0] may be read without a check.
    l.campos = separarCampos(texto);
    if (empiezaPor(l.campos[0], "Form")) return;
    const Clave* clave = nullptr;
    for (const Clave& c : kClaves)
      if (empiezaPor(l.campos[0], c.palabra)) {
        clave = &c;
        break;
      }
    if (!clave) {
      falta(numero, "\"" + l.campos[0] + "\" no es una clase de control");
      return;
    }
    l.clase = clave->clase;
    if (l.clase == Clase::Pagina) hayPagina_ = true;
    // Pages are remembered per section, because each section gets its own reader. A tab without an
    // earlier page is reported and dropped.
    if (l.clase == Clase::Pestana && !hayPagina_) {
      falta(numero, "pestaña sin página antes en su sección");
      return;
    }
    if (clave->campoCondicion) {
      // A bad condition is reported but the control is still kept, unlike an unknown keyword or a
      // tab without a page.
      const std::string f = faltaCondicion(l.campo(clave->campoCondicion));
      if (!f.empty()) falta(numero, f);
    }
    // These calls consume the lines that follow and fill l, so they have to run before l is moved
    // into the section.
    if (l.clase == Clase::Edicion) leerLimites(l);
    if (l.clase == Clase::Combo) leerElementos(l);
    seccion_.lineas.push_back(std::move(l));
  }

  void leerLimites(LineaControl& l) {
    std::string texto;
    const int numero = numeroSiguiente();
    if (!siguiente(texto)) {
      falta(l.numero, "falta la línea de límites del campo");
      return;
    }
    // Word 0 is the format and words 1 to 3 are the numbers; further words are ignored. On a fault
    // the control keeps the defaults of Limites, that is, format "%s" and formula "no".
    const auto p = palabras(texto);
    double v[3] = {0, 0, 0};
    bool bien = p.size() >= 4;
    for (int k = 0; bien && k < 3; ++k) bien = plataforma::convertirDoubleC(p[k + 1], v[k]);
    if (!bien) {
      falta(numero, "los límites son un formato y tres números (mínimo, máximo, defecto)");
      return;
    }
    l.limites.formato = p[0];
    if (!esFormatoValido(p[0])) {
      falta(numero, "\"" + p[0] + "\" no es un formato de un número");
      l.limites.formato = "%g";
    }
    l.limites.minimo = static_cast<float>(v[0]);
    l.limites.maximo = static_cast<float>(v[1]);
    l.limites.defecto = static_cast<float>(v[2]);
    // The exact comparison works because -999 has an exact float representation. Any other default
    // means that no formula line follows, and the next line is then read as a control.
    if (l.limites.defecto != -999.0f) return;
    const int nf = numeroSiguiente();
    if (!siguiente(texto)) {
      falta(numero, "falta la fórmula del campo calculado");
      return;
    }
    l.limites.formula = texto;
    // A formula is split like a control line: "#12, *, 2.5" gives a reference, an operator and a
    // number. The first character picks the test, so a field beginning with "+" or "-" passes as
    // an operator.
    for (const std::string& c : separarCampos(texto)) {
      double x = 0;
      long m = 0;
      const bool bienCampo = c[0] == '#'   ? esEntero(c.substr(1), m)
                             : std::string("+-*/").find(c[0]) != std::string::npos
                                 ? true
                                 : plataforma::convertirDoubleC(c, x);
      if (!bienCampo) falta(nf, "\"" + c + "\" no es una referencia, un operador ni un número");
    }
  }

  void leerElementos(LineaControl& l) {
    Elementos& e = l.elementos;
    std::string texto;
    int numero = numeroSiguiente();
    long n = 0;
    if (!siguiente(texto)) {
      falta(l.numero, "falta la línea con el número de elementos");
      return;
    }
    const auto p = palabras(texto);
    if (p.empty() || !esEntero(p[0], n)) {
      falta(numero, "el número de elementos no es un número entero");
      return;
    }
    // cuenta holds the announced number, which exceeds elementos.size() when a header or the end
    // of the file cuts the list short.
    e.cuenta = static_cast<int>(n);
    if (n == -1) return;
    if (n == -999) {
      numero = numeroSiguiente();
      if (!siguiente(texto)) falta(l.numero, "falta el nombre de la lista");
      else e.listaNombrada = texto;
      return;
    }
    for (long k = 0; k < n; ++k) {
      if (!siguiente(texto)) {
        falta(l.numero, "faltan elementos de la lista (" + std::to_string(n) + " anunciados)");
        return;
      }
      e.elementos.push_back(texto);
    }
    numero = numeroSiguiente();
    long k = 0;
    if (!siguiente(texto)) {
      falta(l.numero, "falta la línea del elemento elegido");
      return;
    }
    const auto q = palabras(texto);
    // Positions start at 1 and 0 selects nothing, so the list size itself is allowed: with three
    // items, 0 to 3 pass and 4 is a fault.
    if (q.empty() || !esEntero(q[0], k) || k < 0 || k > static_cast<long>(e.elementos.size())) {
      falta(numero, "el elemento elegido no es 0 ni uno de los elementos");
      return;
    }
    e.seleccion = static_cast<int>(k);
  }

  // Formulas refer to controls of the section, conditions to its check
  // boxes and radio buttons.
  void comprobarReferencias() {
    // todas serves the formulas, which may refer to any control of the section; marcables serves
    // the conditions, which may only look at check boxes and radio buttons.
    std::set<int> todas, marcables;
    for (const LineaControl& l : seccion_.lineas) {
      todas.insert(l.entero(1));
      if (l.clase == Clase::Chequeo || l.clase == Clase::Radio) marcables.insert(l.entero(1));
    }
    for (const LineaControl& l : seccion_.lineas) {
      if (l.limites.formula != "no")
        for (const std::string& c : separarCampos(l.limites.formula)) {
          long m = 0;
          if (c[0] == '#' && esEntero(c.substr(1), m) && !todas.count(static_cast<int>(m)))
            falta(l.numero, "la fórmula se refiere a " + c + ", que ningún control de la sección lleva");
        }
      for (const Clave& c : kClaves)
        if (c.clase == l.clase && c.campoCondicion)
          for (int m : marcasCondicion(l.campo(c.campoCondicion)))
            if (!marcables.count(m))
              falta(l.numero, "la condición se refiere a " + std::to_string(m) +
                                  ", que no es una casilla de la sección");
    }
  }

  const std::vector<std::string>& lineas_;
  Seccion& seccion_;
  std::size_t i_ = 0;
  bool hayPagina_ = false;
};

}  // namespace

const std::string& LineaControl::campo(std::size_t i) const { return i < campos.size() ? campos[i] : kVacio; }

int LineaControl::entero(std::size_t i) const {
  std::size_t n = 0;
  const long v = plataforma::leerEnteroC(campo(i).c_str(), &n);
  return n ? static_cast<int>(v) : 0;
}

const Seccion* FicheroControl::seccion(const std::string& nombre) const {
  // The pointer leads into the secciones vector, so it stops being valid when a section is added
  // or the model is destroyed.
  for (const Seccion& s : secciones)
    if (s.nombre == nombre) return &s;
  return nullptr;
}

std::vector<std::string> separarCampos(const std::string& linea) {
  if (!linea.empty() && linea[0] == ';') return {";"};
  std::vector<std::string> campos(1);
  for (std::size_t i = 0; i < linea.size(); ++i) {
    if (linea[i] != ',') {
      campos.back() += linea[i];
      continue;
    }
    while (i + 1 < linea.size() && (linea[i + 1] == ' ' || linea[i + 1] == '\t')) ++i;
    // Taking the next character unseen lets a field begin with a comma: "a,,b" gives "a" and ",b",
    // not three fields. A comma at the end of the line leaves an empty last field.
    campos.emplace_back();
    // The character after the blanks begins the field, whatever it is.
    if (i + 1 < linea.size()) campos.back() += linea[++i];
  }
  return campos;
}

FicheroControl leerFicheroControl(const std::string& texto) {
  FicheroControl f;
  const std::vector<std::string> l = lineas(texto);
  std::size_t i = 0;
  while (i < l.size()) {
    if (!empiezaPor(l[i], "[")) {
      ++i;
      continue;
    }
    const std::size_t cierre = l[i].find(']');
    Seccion s;
    // For "[Vacio] resto" the bracket closes at position 6, so five characters from position 1
    // give "Vacio".
    s.nombre = cierre == std::string::npos ? std::string() : l[i].substr(1, cierre - 1);
    s.numero = static_cast<int>(i) + 1;
    // The section is read even if it will be dropped, because leer also returns where the next
    // header stands. Starting at i + 1 guarantees that the loop advances.
    i = LectorSeccion(l, s).leer(i + 1);
    // The first section of a name wins; a repeated one, or one without a closing bracket, is lost
    // together with its faults.
    if (cierre != std::string::npos && !f.seccion(s.nombre)) f.secciones.push_back(std::move(s));
  }
  return f;
}

std::string faltaCondicion(const std::string& condicion) {
  if (sinBlancos(condicion).empty()) return "falta la condición (\"no\" si no tiene)";
  std::string termino;
  std::vector<std::string> terminos;
  for (char c : condicion) {
    if (c == '&' || c == '|') {
      terminos.push_back(termino);
      termino.clear();
    } else {
      termino += c;
    }
  }
  terminos.push_back(termino);
  // "no" counts only when it stands alone; joined to other terms it is a one-word term and
  // therefore a fault.
  if (terminos.size() == 1 && sinBlancos(terminos[0]) == "no") return {};
  for (const std::string& t : terminos) {
    // Words are parted by blanks, so "12==1" is a single word and is refused, while "12 == 1"
    // passes. A trailing "&" leaves an empty term, which fails too.
    const auto p = palabras(t);
    long m = 0;
    double x = 0;
    if (p.size() != 3 || !esEntero(p[0], m) ||
        (p[1] != "==" && p[1] != "!=" && p[1] != ">" && p[1] != "<") ||
        !plataforma::convertirDoubleC(p[2], x))
      return "\"" + sinBlancos(t) + "\" no es un término de condición (marca, operador, número)";
  }
  return {};
}

namespace {

// The pieces of a checked format: the text before and after the one
// conversion and the conversion itself.
struct PartesFormato {
  std::string antes, conversion, despues;
};

// Splits "%5.2f kW" into an empty start, "%5.2f" and " kW". Length modifiers as in "%lf" are
// refused, and so is "%%". The parts may already be filled when the answer is false, so use them
// only after true.
bool partirFormato(const std::string& f, PartesFormato& p) {
  const std::size_t a = f.find('%');
  if (a == std::string::npos) return false;
  std::size_t i = a + 1;
  while (i < f.size() && std::string("-+ #0").find(f[i]) != std::string::npos) ++i;
  while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) ++i;
  if (i < f.size() && f[i] == '.') {
    ++i;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) ++i;
  }
  if (i >= f.size() || std::string("fFeEgG").find(f[i]) == std::string::npos) return false;
  if (i - a > 8) return false;  // flags, width and precision of a few digits
  p.antes = f.substr(0, a);
  p.conversion = f.substr(a, i - a + 1);
  p.despues = f.substr(i + 1);
  return p.antes.find('%') == std::string::npos && p.despues.find('%') == std::string::npos;
}

}  // namespace

bool esFormatoValido(const std::string& formato) {
  PartesFormato p;
  return formato == "%s" || partirFormato(formato, p);
}

std::string formatear(const std::string& formato, double valor) {
  if (formato == "%s") return {};
  PartesFormato p;
  if (!partirFormato(formato, p)) return plataforma::formatoCorto(static_cast<float>(valor));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
  // The conversion was checked above: one floating conversion.
  std::string numero = plataforma::formatoC(p.conversion.c_str(), valor);
#pragma GCC diagnostic pop
  // Only the converted number is changed, so full stops in the surrounding text stay: with a
  // decimal comma, "%.1f m." shows 2.5 as "2,5 m.".
  for (char& c : numero)
    if (c == '.') c = plataforma::separadorDecimal();
  return p.antes + numero + p.despues;
}

}  // namespace controlTxt
