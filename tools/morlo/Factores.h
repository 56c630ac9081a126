#pragma once
// A correction factor as an equipment's slot names it, with each of its
// independent variables tied to a condition of the hour by its name:
//   TBH_int  wet bulb of the indoor air (the set point at 50 % humidity)
//   TBS_int  dry bulb of the indoor air (the set point)
//   TBS_ext  dry bulb of the outdoor air
//   TBH_ext  wet bulb of the outdoor air
//   FCP      part-load ratio (load over the capacity at the conditions)
//   TImpulsion  supply temperature of a water system
// An unassigned slot ("Sin Definir") has no factor: its value is 1.
#include <string>
#include <vector>

class FactCorreccion;

namespace morlo {

struct Entrada;

struct Condiciones {
  double tSecaExterior = 0, tHumedaExterior = 0;
  double tSecaInterior = 20, tHumedaInterior = 0;
  double tImpulsion = 60;
};

class FactorRanura {
 public:
  FactorRanura() = default;
  // The factor the slot's text names; aborts when the input has none of
  // that name or one of its variables has another name.
  static FactorRanura resolver(const Entrada& entrada, const std::string& ranura);

  bool asignado() const { return factor_ != nullptr; }
  // The factor's value at the conditions and part-load ratio; 1 without a
  // factor.  Aborts when the factor has no value there.
  double valor(const Condiciones& c, double fcp = 1.0) const;

 private:
  enum class Variable { TBHInt, TBSInt, TBSExt, TBHExt, FCP, TImpulsion };
  const FactCorreccion* factor_ = nullptr;
  std::vector<Variable> variables_;
};

}  // namespace morlo
