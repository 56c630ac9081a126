#pragma once
// The averaging of the listed projects, as plain functions the window calls.
#include <optional>
#include <string>

class Proyectos;

// A multiplier as typed for the project named: a whole number of at least
// 1, written in digits alone (no sign, blank, point or exponent) and within
// an int.  Any other text ("0", "2.5", " 3", "abc", "1e30", an empty cell)
// is refused with its message ("El multiplicador \"2.5\" del proyecto
// vivienda no es un valor valido: ...") and gives none: the average is not
// calculated on a multiplier the user did not write.
std::optional<int> comprobarMultiplicador(const std::string& texto, const std::string& proyecto);

// The four averaged figures, in percent.
struct FigurasPromedio {
  float porcentajeCalefaccion = 0;    // weighted object heating / reference heating
  float porcentajeRefrigeracion = 0;  // the same for cooling
  float proporcionCalefaccion = 0;    // heating's share of the object demand
  float proporcionRefrigeracion = 0;  // 100 - the heating share
};

// Sums demand x area x multiplier over the projects (each product in
// extended precision, each sum kept as a 32-bit float) and forms the
// figures; a quotient over a zero sum is 0.  None when a project's demand
// or area is not a number (after "Error en la lectura de los resultados"
// naming its result files).
std::optional<FigurasPromedio> calcularPromedio(const Proyectos& proyectos);
// The figures stored into the list.
void guardarFiguras(Proyectos& proyectos, const FigurasPromedio& f);
