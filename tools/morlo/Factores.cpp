#include "tools/morlo/Factores.h"

#include <cctype>
#include <stdexcept>

#include "hvac/library/Curva.h"
#include "hvac/library/TablaFactor.h"
#include "tools/morlo/Aborto.h"
#include "tools/morlo/Entrada.h"

namespace morlo {

namespace {

bool sinAsignar(const std::string& ranura) {
  std::string t;
  for (char c : ranura) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t.empty() || t == "sin definir";
}

std::vector<std::string> nombresVariables(const FactCorreccion& f) {
  std::vector<std::string> n;
  if (const auto* c = dynamic_cast<const Curva*>(&f)) {
    // The names as the curve holds them (it may hold fewer than its count).
    for (int i = 0; i < c->dameNumeroVariables(); ++i) {
      try {
        n.push_back(c->dameNombreVariable(i));
      } catch (const std::out_of_range&) {
        n.emplace_back();
      }
    }
  } else if (const auto* t = dynamic_cast<const TablaFactor*>(&f)) {
    auto& tabla = const_cast<TablaFactor&>(*t);
    for (int k = 1; k <= t->dameNumeroVariables(); ++k) {
      std::string v;
      tabla.dameAtributoTexto("nomVariable" + std::to_string(k), v);
      n.push_back(v);
    }
  }
  return n;
}

}  // namespace

FactorRanura FactorRanura::resolver(const Entrada& entrada, const std::string& ranura) {
  FactorRanura r;
  const std::string nombre = sinComillas(ranura);
  if (sinAsignar(nombre)) return r;
  r.factor_ = entrada.factor(nombre);
  if (!r.factor_) abortar("Falta un factor de corrección que nombra un equipo");
  for (const std::string& v : nombresVariables(*r.factor_)) {
    const std::string n = sinComillas(v);
    if (n == "TBH_int") r.variables_.push_back(Variable::TBHInt);
    else if (n == "TBS_int") r.variables_.push_back(Variable::TBSInt);
    else if (n == "TBS_ext") r.variables_.push_back(Variable::TBSExt);
    else if (n == "TBH_ext") r.variables_.push_back(Variable::TBHExt);
    else if (n == "FCP") r.variables_.push_back(Variable::FCP);
    else if (n == "TImpulsion") r.variables_.push_back(Variable::TImpulsion);
    else abortar("Un factor de corrección tiene una variable independiente desconocida");
  }
  return r;
}

double FactorRanura::valor(const Condiciones& c, double fcp) const {
  if (!factor_) return 1.0;
  std::vector<double> x;
  x.reserve(variables_.size());
  for (Variable v : variables_) {
    switch (v) {
      case Variable::TBHInt: x.push_back(c.tHumedaInterior); break;
      case Variable::TBSInt: x.push_back(c.tSecaInterior); break;
      case Variable::TBSExt: x.push_back(c.tSecaExterior); break;
      case Variable::TBHExt: x.push_back(c.tHumedaExterior); break;
      case Variable::FCP: x.push_back(fcp); break;
      case Variable::TImpulsion: x.push_back(c.tImpulsion); break;
    }
  }
  const ValorFactor v = factor_->valor(x);
  if (!v.valido) abortar("Un factor de corrección no tiene valor: " + v.motivo);
  return v.valor;
}

}  // namespace morlo
