#include "hvac/library/TextosHVAC.h"

#include "core/Formato.h"
#include "platform/Numeros.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace hvac {

std::string decimales(double valor, int n) { return Formato::decimales(valor, n); }

std::string general(float valor) { return Formato::general(static_cast<double>(valor)); }

std::string generalPunto(float valor) {
  return plataforma::formatoC("%.15g", static_cast<double>(valor));
}

std::string formatoG(float valor) { return plataforma::formatoC("%g", static_cast<double>(valor)); }

std::string cambiarComaPorPunto(const std::string& texto) {
  std::string t = texto;
  const auto p = t.find(',');
  if (p != std::string::npos) t[p] = '.';
  return t;
}

std::string unir(const std::vector<std::string>& textos) {
  std::string t;
  for (std::size_t i = 0; i < textos.size(); ++i) {
    if (i) t += ';';
    t += textos[i];
  }
  return t;
}

std::string unirEntreComillas(const std::vector<std::string>& textos) {
  std::string t = "\"";
  for (std::size_t i = 0; i < textos.size(); ++i) {
    if (i) t += ';';
    t += cambiarComaPorPunto(textos[i]);
  }
  return t + "\"";
}

std::vector<std::string> partir(const std::string& texto) {
  std::vector<std::string> piezas;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    std::size_t fin = texto.find(';', inicio);
    if (fin == std::string::npos) fin = texto.size();
    if (fin > inicio) piezas.push_back(texto.substr(inicio, fin - inicio));
    inicio = fin + 1;
  }
  return piezas;
}

const char* textoLogico(bool valor) { return valor ? "True" : "False"; }

bool leerLogico(const std::string& texto) {
  std::string t;
  for (char c : texto)
    if (!std::isspace(static_cast<unsigned char>(c)))
      t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return true;
  if (t == "false") return false;
  double v = 0;
  return plataforma::convertirDoubleC(t, v) && v != 0.0;
}

std::string ponerComillas(const std::string& texto) { return "\"" + texto + "\""; }

std::string quitarComillas(const std::string& texto) {
  std::string t = texto;
  t.erase(std::remove(t.begin(), t.end(), '"'), t.end());
  return t;
}

float anchoRedondeado(float ancho, int n) {
  const double escala = std::pow(10.0, n);
  return static_cast<float>(std::round(static_cast<double>(ancho) * escala) / escala);
}

}  // namespace hvac
