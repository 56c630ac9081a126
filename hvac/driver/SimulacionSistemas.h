#pragma once
// The systems engine's runs of a certification calculation: the XML input
// of the object or the reference building, written from the HVAC lists as
// they stand, saved in the data folder and given to "morlo" of the
// executables folder; the run is judged by the engine's log "Morlo.log"
// (executables folder).  Only files pass between the two programs.
//
// The two buildings' inputs differ only in these points:
//                     object                               reference
//   file              <nombre>_DS.XML                      <nombre>_DS_REF.XML
//   factors, systems  program lists (kind 3)               reference lists (kind 4)
//   zone summary      cargarZonasVatro(ResumenRCC_O.bin)   cargarZonasVatro(ResumenRCC.bin)
//   report            <nombre>Obj.res                      <nombre>Ref.res
// Both carry the standard energy types (the territory's factors), the
// standard daily profile, the locality and, after the building's own
// systems, the user list's systems (the object defaults).
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

class Edificio;

namespace hvac {

enum class EdificioSistemas { Objeto, Referencia };

// The input file's name (no folder) and the report's.
std::string ficheroEntradaMorlo(const std::string& nombre, EdificioSistemas cual);
std::string ficheroInformeMorlo(const std::string& nombre, EdificioSistemas cual);

// Builds the input in the document, whose earlier content is discarded.
void escribirEntradaMorlo(pugi::xml_document& documento, const std::string& nombre, Edificio& edificio,
                          EdificioSistemas cual);

// How a run of the engine is made: the program's path, its arguments and
// its working folder; the exit code, kNoArrancado when it could not be
// started (the runner has said so), kCancelado when the user stopped it or
// kTerminadoAnormal when it ended by a signal (a crash, a kill: the runner
// has named it and the signal).
inline constexpr int kNoArrancado = -1;
inline constexpr int kCancelado = -2;
inline constexpr int kTerminadoAnormal = -3;
using EjecutarPrograma = std::function<int(const std::string& programa, const std::vector<std::string>& argumentos,
                                           const std::string& carpeta)>;
// The process seam's run with wait; a program that cannot start gets
// message 56 with "Morlo", one that ends by a signal is named with it.
int ejecutarEsperando(const std::string& programa, const std::vector<std::string>& argumentos,
                      const std::string& carpeta);

// Writes the building's input, runs the engine on it (its one argument the
// input's full path between double quotes, the executables folder current)
// and judges the run.  False, nothing run, when the input cannot be saved
// (message 0 with the file) or the engine is missing (message 56 with
// "Morlo").  The log of an earlier run is removed first; a run that did not
// start, was cancelled, ended by a signal, ended with another code than 0
// or left a log that comprobarLogMorlo refuses is false, and but for the
// first three the log is shown.
bool simularSistemas(const std::string& nombre, Edificio& edificio, EdificioSistemas cual,
                     const EjecutarPrograma& ejecutar = ejecutarEsperando);
inline bool simularSistemasObjeto(const std::string& nombre, Edificio& edificio,
                                  const EjecutarPrograma& ejecutar = ejecutarEsperando) {
  return simularSistemas(nombre, edificio, EdificioSistemas::Objeto, ejecutar);
}
inline bool simularSistemasReferencia(const std::string& nombre, Edificio& edificio,
                                      const EjecutarPrograma& ejecutar = ejecutarEsperando) {
  return simularSistemas(nombre, edificio, EdificioSistemas::Referencia, ejecutar);
}

// True when "Morlo.log" can be read and holds, byte for byte in
// Windows-1252, neither "### Proceso de simulación abortado ###" nor
// "java.".  A missing log is a failure; an empty one is not.
bool comprobarLogMorlo();
// The log of a failed run in a box: from its failure line on (its end when
// it has none), as much as a box shows.  Without a log (or with an empty
// one), the engine named with its exit code `codigo` when it is not 0,
// message 54 otherwise.
void mostrarLogMorlo(int codigo = 0);

}  // namespace hvac
