#pragma once
// A day and month of a year of 365 days, as the general data use it: the
// validity test, the month names and a date a few days earlier.
#include <string>
#include <vector>

struct Fecha {
  int dia = 1;
  int mes = 1;  // 1 to 12

  // January counts from day 14 on, so that the 13-day look-back of the
  // general data stays inside the year; any other month from 1 to its
  // length.  Months outside 1 to 12 are invalid.
  static bool esValida(const Fecha& fecha);
  // Appends "Enero" ... "Diciembre".
  static void llenarMeses(std::vector<std::string>& lista);
  // The date n days earlier (within the month before at most); January
  // stays in January.  A month outside 1 to 12 leaves both outputs as they
  // were.
  static void restarDias(const Fecha& fecha, int n, int& dia, int& mes);
  // Days of a month of 1 to 12 (February 28).
  static int diasDelMes(int mes);
};
