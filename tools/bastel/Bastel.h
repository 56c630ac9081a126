#pragma once
// The program bastel: its command line, its files and its exit code.
//
//   bastel entrada tabla salida zona tablas
//
// run with the installation's folder current: the input (newBDL.inp2) and the
// output (newBDL.REF) in the data folder of "config.ini", the object run's
// element table (NewBDLO.tbl) in the results folder, the limit tables, the
// defaults "defectos.inp" and the catalogue "BDCatalogo.bdc" in the library
// folder; names are matched without regard to case.  Exit code 0 after
// writing the output; 1 when it could not, with the reason written over
// "Error.log" in the temporary folder (and on standard error).
#include <string>
#include <vector>

namespace bastel {

int ejecutar(const std::vector<std::string>& palabras);

}  // namespace bastel
