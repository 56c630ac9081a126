#pragma once
// The engine's folders.  "config.ini" in the program's folder names them; a
// path is the program folder, the folder name and the file name joined with
// no separator added (so a folder name in "config.ini" ends with the
// separator; an empty or missing one puts the file in the program folder).
// Folder names may be quoted and may use backslashes.
#include <filesystem>
#include <string>

namespace motor {

struct ContextoEjecucion;

// A run's folders: the driver makes them from the program's folder and the
// run's context points at them.  Nothing here changes the process's current
// folder: every path is built from the program folder.
class Directorios {
 public:
  // Reads "config.ini" from the given folder (nothing else: the current
  // folder is left as it is).
  explicit Directorios(const std::filesystem::path& carpetaPrograma);

  // The folders of the run of `contexto`; a run without them stops.
  static const Directorios& de(const ContextoEjecucion& contexto);

  // Builders into a caller's text, which may be the name itself (a word of the
  // command line becomes its path in place).  They return the text.
  std::string& dameFicheroDatos(const std::string& nombre, std::string& destino) const;
  std::string& dameFicheroLibreria(const std::string& nombre, std::string& destino) const;
  std::string& dameFicheroMeteo(const std::string& nombre, std::string& destino) const;
  std::string& dameFicheroTemporal(const std::string& nombre, std::string& destino) const;
  std::string& dameFicheroResultados(const std::string& nombre, std::string& destino) const;
  std::string& dameFicheroAuxiliar(const std::string& nombre, std::string& destino) const;

  // Builders that return the path.
  std::string rutaDatos(const std::string& nombre) const { return unir(dat_, nombre); }
  std::string rutaMeteo(const std::string& nombre) const { return unir(met_, nombre); }
  std::string rutaLibreria(const std::string& nombre) const { return unir(lib_, nombre); }
  std::string rutaTemporal(const std::string& nombre) const { return enTemporal(nombre); }
  std::string rutaResultados(const std::string& nombre) const { return enResultados(nombre); }

  // A run beside another one in the same installation writes its logs, its
  // results and the files it puts beside the program in folders of its own
  // (full paths; empty: those of "config.ini" and the program's), so that
  // neither run touches the other's files.
  void ponCarpetasPropias(const std::string& temporal, const std::string& resultados,
                          const std::string& auxiliar);

  // The program's folder, ending with the separator.
  const std::string& carpetaPrograma() const { return carpetaPrograma_; }
  // Why the folders cannot be used: one of "config.ini" lies outside the
  // installation (the line named); empty when they all lie inside.  A run
  // then touches none of them.
  const std::string& fueraDeInstalacion() const { return fuera_; }
  // Folder names as read (quotes removed, backslashes made slashes).
  const std::string& carpeta(const std::string& clave) const;

  // Removes surrounding double quotes: a text that starts with a double quote
  // becomes the characters up to the next one.
  static void quitarComillas(std::string& texto);

 private:
  std::string unir(const std::string& carpeta, const std::string& nombre) const;
  std::string enTemporal(const std::string& nombre) const;
  std::string enResultados(const std::string& nombre) const;

  std::string per_, img_, dat_, lib_, res_, met_, tmp_, exe_, fot_, doc_, bin_, imt_;
  std::string carpetaPrograma_;
  std::string fuera_;
  // The run's own folders, ending with the separator (empty: none).
  std::string temporalPropia_, resultadosPropia_, auxiliarPropia_;
  // No key sets it: the files of the direct calculation method (schedules,
  // comfort) are looked up in the program folder.
  std::string carpetaAuxiliar_;
};

} // namespace motor
