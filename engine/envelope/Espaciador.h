#pragma once
// The spacer of a window's glazing unit (SPACER-TYPE).  Owned by the window;
// no calculation reads its coefficient.
namespace motor {

class Espaciador {
 public:
  explicit Espaciador(float coeficiente) : coeficiente(coeficiente) {}
  virtual ~Espaciador() = default;

  // Whether the text names one of the accepted spacer types ("ALUMINIUM",
  // "BUTYL/METAL", "INSULATED", "STEEL", "UE-EQ-UC"; exact spelling).
  static bool esTipoValido(const char* tipo);

  float coeficiente = 0.0f;
};

} // namespace motor
