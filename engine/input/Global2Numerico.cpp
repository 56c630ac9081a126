// The run record's numeric routines, counters, text helpers and formula
// functions.
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <muParser.h>

#include "engine/input/Global2.h"

namespace motor {

// --- Counters --------------------------------------------------------------

int Global2::siguienteContadorA() { return ++contadorA; }
int Global2::siguienteContadorB() { return ++contadorB; }
int Global2::siguienteContadorC() { return ++contadorC; }

// --- Text ------------------------------------------------------------------

void Global2::entrecomillar(std::string& nombre) { nombre = '"' + nombre + '"'; }

void Global2::cambiarExtension(std::string& ruta, const std::string& ext) {
  const std::size_t barra = ruta.find_last_of("/\\");
  const std::size_t punto = ruta.rfind('.');
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) {
    ruta += '.' + ext;
    return;
  }
  // Only the three characters after the dot: "x.inp2" becomes "x.log2".
  ruta.replace(punto + 1, 3, ext.substr(0, 3));
}

// --- Formula functions -----------------------------------------------------

void Global2::BorrarParser::operator()(mu::Parser* p) const { delete p; }

void Global2::definirFunciones(int n, const std::vector<std::string>& nombres,
                               const std::vector<std::string>& expresionesFunciones,
                               const std::vector<int>& variables,
                               const std::vector<std::vector<std::string>>& nombresVar) {
  numeroFunciones = n;
  funciones.clear();
  nombresFunciones.assign(nombres.begin(), nombres.begin() + n);
  expresiones.assign(expresionesFunciones.begin(), expresionesFunciones.begin() + n);
  numeroVariables.assign(variables.begin(), variables.begin() + n);
  nombresVariables.assign(nombresVar.begin(), nombresVar.begin() + n);
  valoresVariables_.assign(n, {});
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<mu::Parser, BorrarParser> parser(new mu::Parser);
    // Each parser reads its arguments X1..Xn from its own slots, which the
    // evaluation fills from the caller's arguments.
    valoresVariables_[i].assign(numeroVariables[i] > 0 ? std::size_t(numeroVariables[i]) : 0, 0.0);
    std::string fallo;
    try {
      for (int k = 0; k < numeroVariables[i]; ++k)
        parser->DefineVar("X" + std::to_string(k + 1), &valoresVariables_[i][k]);
      parser->SetExpr(expresiones[i]);
      // Parses the expression without evaluating it; names other than the
      // function's own variables are refused.
      const mu::varmap_type usadas = parser->GetUsedVar();
      const mu::varmap_type definidas = parser->GetVar();
      for (const auto& [variable, _] : usadas)
        if (definidas.find(variable) == definidas.end() && fallo.empty())
          fallo = "variable desconocida " + variable;
    } catch (const mu::Parser::exception_type& e) {
      fallo = e.GetMsg();
    }
    if (!fallo.empty()) parar(3, "Error en la función " + nombresFunciones[i] + ": " + fallo);
    funciones.push_back(std::move(parser));
  }
}

float Global2::evaluarFuncion(int indice, const double* argumentos) {
  if (indice < 0 || indice >= numeroFunciones)
    parar(3, "No existe la función número " + std::to_string(indice));
  auto& valores = valoresVariables_[indice];
  for (std::size_t k = 0; k < valores.size(); ++k) valores[k] = argumentos[k];
  double r = 0.0;
  std::string fallo;
  try {
    r = funciones[indice]->Eval();
  } catch (const mu::Parser::exception_type& e) {
    fallo = e.GetMsg();
  }
  if (!fallo.empty()) parar(3, "Error en la función " + nombresFunciones[indice] + ": " + fallo);
  return float(r);
}

} // namespace motor
