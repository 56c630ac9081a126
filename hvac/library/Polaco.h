#pragma once
// Evaluates an arithmetic expression in reverse-Polish order (operands
// first, then the operator) on a fixed stack of 100 numbers: the computed
// fields of the systems editor.
//
// Only a token's first character decides: "+", "-", "*", "/" are the
// operators (so "-2" subtracts), anything else is read as a number as the
// C library's atof reads it (0 when there is none).  Failures never stop
// the evaluation: a missing operand reads as 0, a full stack is emptied and
// the value that did not fit is lost, a zero divisor is dropped and leaves
// the dividend on the stack.  Each failure writes its text to standard
// output and sets the error flag, which the caller reads after evaluar.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Polaco {
 public:
  static constexpr int kCapacidad = 100;

  // Pushes x; 0, the stack emptied and x dropped, when the stack is full.
  double apilar(double x);
  // Pops the top value; 0 when the stack is empty.
  double desapilar();
  void vaciar() { tope = 0; }

  // Evaluates n tokens on top of what the stack holds; the result stays on
  // the stack.  The error flag is cleared first.
  double evaluar(int n, const char* const* tokens);
  double evaluar(const std::vector<std::string>& tokens);

  bool hayError() const { return error; }
  int dameTope() const { return tope; }

 private:
  std::int32_t tope = 0;
  std::array<double, kCapacidad> pila{};
  bool error = false;
};
