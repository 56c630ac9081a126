#include "hvac/editor/EvaluadoresControl.h"

#include <sstream>

#include "hvac/editor/FicheroControl.h"
#include "hvac/library/Polaco.h"
#include "platform/Numeros.h"

namespace controlTxt {

bool leerNumeroUsuario(const std::string& texto, double& valor) {
  std::string t = texto;
  for (char& c : t)
    if (c == ',') c = '.';
  return plataforma::convertirDoubleC(t, valor);
}

namespace {

// The number a reference field stands for; false for a field that is no
// reference or a tag that no control bears.
bool valorReferencia(const std::string& campo, const TextoDeMarca& texto, bool* fallo, double& v) {
  long marca = 0;
  if (campo.empty() || campo[0] != '#' || !plataforma::convertirEnteroC(campo.substr(1), marca))
    return false;
  const std::optional<std::string> t = texto(static_cast<int>(marca));
  if (!t) return false;
  if (!leerNumeroUsuario(*t, v)) {
    v = 0;
    if (fallo) *fallo = true;
  }
  return true;
}

}  // namespace

std::vector<std::string> sustituirReferencias(const std::string& formula, const TextoDeMarca& texto,
                                              bool* fallo) {
  std::vector<std::string> campos = separarCampos(formula);
  for (std::string& c : campos)
    if (double v = 0; valorReferencia(c, texto, fallo, v)) c = plataforma::formatoC("%f", v);
  return campos;
}

float evaluarFormula(const std::string& formula, const TextoDeMarca& texto, bool* fallo) {
  // A referenced number is pushed as a number, so that a negative one is
  // not taken for the operator "-".
  Polaco polaco;
  for (const std::string& c : separarCampos(formula)) {
    if (double v = 0; valorReferencia(c, texto, fallo, v)) {
      polaco.apilar(v);
    } else {
      const char* t = c.c_str();
      polaco.evaluar(1, &t);
    }
  }
  const double r = polaco.desapilar();
  polaco.apilar(r);
  return static_cast<float>(r);
}

namespace {

bool evaluarTermino(const std::string& termino, const ValorDeMarca& marca) {
  std::istringstream s(termino);
  std::string a, op, b, resto;
  if (!(s >> a)) return false;
  if (a == "no" && !(s >> op)) return true;
  s.clear();
  s.str(termino);
  if (!(s >> a >> op >> b) || (s >> resto)) return false;
  long m = 0;
  double x = 0;
  if (!plataforma::convertirEnteroC(a, m) || !plataforma::convertirDoubleC(b, x)) return false;
  const double v = marca(static_cast<int>(m));
  if (op == "==") return v == x;
  if (op == "!=") return v != x;
  if (op == ">") return v > x;
  if (op == "<") return v < x;
  return false;
}

}  // namespace

bool evaluarCondicion(const std::string& condicion, const ValorDeMarca& marca) {
  const std::string texto = condicion.substr(0, condicion.find('\n'));
  const std::size_t p = texto.find_first_of("&|");
  if (p == std::string::npos) return evaluarTermino(texto, marca);
  const bool termino = evaluarTermino(texto.substr(0, p), marca);
  const std::string resto = texto.substr(p + 1);
  if (texto[p] == '&') return termino && evaluarCondicion(resto, marca);
  return termino || evaluarCondicion(resto, marca);
}

}  // namespace controlTxt
