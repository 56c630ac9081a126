#pragma once
// The averaging of the listed projects, as plain functions the window calls.
#include <optional>
#include <string>

class Proyectos;

// A multiplier as typed: its whole value, 1 when the text is not a whole
// number (empty, "2.5", "abc"); a whole number below 1 shows "El multiplicador <n> no
// es un valor valido" and gives 1.
int comprobarMultiplicador(const std::string& texto);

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
