#pragma once
// The report of a run, in the keyword text of the suite (UTF-8 here; it is
// written as Windows-1252 with CR LF).  Every record is an "INFORME" whose
// first four lines are "CAL", "REF", "ACS" and "TOT" (heating, cooling, hot
// water and their sum, a year of the whole building):
//   "Global Energía Final", "Global Energía Primaria" (kWh),
//   "Global Emisiones CO2" (kg);
//   "Global Demanda Cubierta", "Global Demanda No Cubierta" (kWh delivered
//   and asked of the systems without being delivered), "Global Demanda Sin
//   Sistema" (kWh that no system gives), "Global Horas No Cubiertas" (hours);
//   "Energía Final <tipo>" for every energy type of the input (kWh);
//   "Sistema <nombre>" for every system: its final energy, then what it
//   delivered, what it left undelivered and its hours short, by service.
// No costs: no official price source ships with the suite.
#include <string>

namespace morlo {

struct Entrada;
struct Resultado;

std::string textoInforme(const Entrada& entrada, const Resultado& resultado);

}  // namespace morlo
