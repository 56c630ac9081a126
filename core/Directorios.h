#pragma once
// The program's folders, read once from "config.ini" beside the executable.
//
// Each key of "config.ini" names a folder relative to the program folder,
// ending with a separator ("LIB = Libreria\"); a path is program folder +
// entry + file name, joined with nothing between them.  Backslashes of the
// entries and file names become slashes.  The builders return a new text on
// every call (no shared buffer).
#include <string>

class Directorios {
 public:
  // The singleton; the first call reads "config.ini" beside the executable
  // and makes the program folder the current directory.
  static Directorios* dameInstancia();
  // Replaces the singleton by one read from `carpetaPrograma` (the folder of
  // an installation: tests, tools that work on another installation).
  static Directorios* dameInstanciaEn(const std::string& carpetaPrograma);
  static void destruirInstancia();

  // True when "config.ini" was found and read.
  bool estaCargado() const { return cargado_; }
  // True when "config.ini" is there but is no configuration (among them one
  // that names a folder outside the installation: carpetas::
  // fueraDeInstalacion), and its own message said why (the programs then
  // stop without another one).
  bool configuracionDanada() const { return danado_; }

  // The program folder, with its trailing separator.
  const std::string& dameCarpetaPrograma() const { return carpetaPrograma_; }

  std::string dameRutaEjecutables(const std::string& fichero = "") const;  // EXE
  std::string dameRutaLibreria(const std::string& fichero = "") const;     // LIB
  std::string dameRutaMeteorologia(const std::string& fichero = "") const; // MET
  std::string dameRutaResultados(const std::string& fichero = "") const;   // RES
  std::string dameRutaTemporal(const std::string& fichero = "") const;     // TMP
  std::string dameRutaDatos(const std::string& fichero = "") const;        // DAT
  std::string dameRutaImagenes(const std::string& fichero = "") const;     // IMG
  std::string dameRutaPlanos(const std::string& fichero = "") const;       // PLA
  std::string dameRutaDocumentos(const std::string& fichero = "") const;   // DOC
  // The sibling program's folder + file name (no program folder in front).
  // Empty folder when the installation names none (key "MURVANE").
  std::string dameRutaMurvane(const std::string& fichero = "") const;

  // The entries as read (quotes removed), for the keys no builder uses.
  const std::string& entradaPER() const { return per_; }
  const std::string& entradaFOT() const { return fot_; }
  const std::string& entradaBIN() const { return bin_; }
  const std::string& entradaIMT() const { return imt_; }

  Directorios(const Directorios&) = delete;
  Directorios& operator=(const Directorios&) = delete;

 private:
  explicit Directorios(const std::string& carpetaPrograma);
  std::string ruta(const std::string& entrada, const std::string& fichero) const;

  bool cargado_ = false;
  bool danado_ = false;
  std::string carpetaPrograma_;
  std::string per_, met_, tmp_, res_, lib_, exe_, dat_, img_, fot_, doc_, bin_, imt_, pla_;
  std::string murvane_;
};
