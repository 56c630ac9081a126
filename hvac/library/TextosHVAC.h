#pragma once
// The number and text forms of every HVAC writer and reader.
//
//   decimales(v, n)   "0.0" ... "0.00000": n decimals, regional separator
//                     (what attribute getters and report rows show);
//   general(v)        the single-precision value widened to double and
//                     written with up to 15 significant digits, regional
//                     separator ("3.70000004768372"; 4 is "4");
//   generalPunto(v)   the same with a point, whatever the region (numbers
//                     of the systems engine's input);
//   formatoG(v)       the C "%g" text of the single-precision value, with a
//                     point (the values that correction factors keep);
//   cambiarComaPorPunto(t)  the first comma of t becomes a point.
//
// Texts read back go through ObjetoBase::actualizarReal, which takes either
// separator.
#include <string>
#include <vector>

namespace hvac {

std::string decimales(double valor, int n);
std::string general(float valor);
std::string generalPunto(float valor);
std::string formatoG(float valor);
std::string cambiarComaPorPunto(const std::string& texto);

// The texts joined by ";" (nothing before the first or after the last).
std::string unir(const std::vector<std::string>& textos);
// The same, each through cambiarComaPorPunto, between double quotes.
std::string unirEntreComillas(const std::vector<std::string>& textos);
// The items of a ";"-separated text; empty items (doubled, leading or
// trailing separators) are skipped.
std::vector<std::string> partir(const std::string& texto);

// "True" or "False".
const char* textoLogico(bool valor);
// "True"/"False" in any letter case; a number is true when it is not 0;
// any other text is false.
bool leerLogico(const std::string& texto);

// A double quote, the text, a double quote; and the text without any
// double quote.
std::string ponerComillas(const std::string& texto);
std::string quitarComillas(const std::string& texto);

// A report width as the text pattern with n decimals hands it to the
// document: the fraction rounded to n decimals.
float anchoRedondeado(float ancho, int n);

}  // namespace hvac
