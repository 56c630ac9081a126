#include "hvac/library/Polaco.h"

#include "platform/Numeros.h"

#include <cmath>
#include <cstdio>

double Polaco::apilar(double x) {
  if (tope >= kCapacidad) {
    std::fputs(" error : stack full \n ", stdout);
    error = true;
    tope = 0;
    return 0.0;
  }
  pila[static_cast<std::size_t>(tope++)] = x;
  return x;
}

double Polaco::desapilar() {
  if (tope < 1) {
    std::fputs("error : stack empty \n", stdout);
    error = true;
    tope = 0;
    return 0.0;
  }
  return pila[static_cast<std::size_t>(--tope)];
}

double Polaco::evaluar(int n, const char* const* tokens) {
  error = false;
  for (int i = 0; i < n; ++i) {
    const char* t = tokens[i] ? tokens[i] : "";
    switch (t[0]) {
      case '+': {
        const double b = desapilar();
        const double a = desapilar();
        apilar(a + b);
        break;
      }
      case '-': {
        const double b = desapilar();
        const double a = desapilar();
        apilar(a - b);
        break;
      }
      case '*': {
        const double b = desapilar();
        const double a = desapilar();
        apilar(a * b);
        break;
      }
      case '/': {
        const double b = desapilar();
        if (b == 0.0 || std::isnan(b)) {
          std::fputs("zero divisor popped \n", stdout);
          error = true;
          break;
        }
        const double a = desapilar();
        apilar(a / b);
        break;
      }
      default:
        apilar(plataforma::leerDoubleC(t));
    }
  }
  const double r = desapilar();
  apilar(r);
  return r;
}

double Polaco::evaluar(const std::vector<std::string>& tokens) {
  std::vector<const char*> t;
  t.reserve(tokens.size());
  for (const std::string& s : tokens) t.push_back(s.c_str());
  return evaluar(static_cast<int>(t.size()), t.data());
}
