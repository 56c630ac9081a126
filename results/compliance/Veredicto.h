#pragma once
// The compliance verdict of a calculation, as the compliance view shows it
// and the project report writes it: the building's demand verdict against
// its reference building (`ResultadosVatro::cumple`) made false when the run
// log does not say that the minimum requirements are met, with the figures
// beside it; and the bars of the compliance chart.
#include <string>
#include <vector>

class ResEdificioChileVatro;
class ResEdificioVatro;
class ResultadosVatro;

// The chart's bars: percentages of the project's heating plus cooling demand
// S, the project bars green when below their reference bar (in Chile also
// when equal), and the axis maximum.
struct BarrasCumplimiento {
  float proyectoCal = 0, proyectoRef = 0, referenciaCal = 0, referenciaRef = 0;
  bool verdeCal = false, verdeRef = false;
  float maximoEje = 0;

  // From the project's heating C and cooling R and the reference's CM, RM.
  static BarrasCumplimiento calcular(float C, float R, float CM, float RM, bool chile);
  // The same from a building's demands and its reference's.
  static BarrasCumplimiento de(ResEdificioVatro& edificio);
  static BarrasCumplimiento de(ResEdificioChileVatro& edificio);
};

struct Veredicto {
  // The verdict of the country's building (false without one).
  bool cumple = false;
  // The four texts of `ResultadosVatro::cumple`: heating and cooling as a
  // percentage of the reference's, and their shares of the project's demand.
  std::vector<std::string> figuras;
  // The chart as a JPEG file for the report; empty when there is none.
  std::string grafico;

  // The verdict of the results, made false by `requisitosIncumplidos`.
  static Veredicto de(ResultadosVatro& resultados, bool requisitosIncumplidos);
};
