#pragma once
// Result files written whole: the text goes to a temporary name beside the
// file ("<name>.parcial") and is renamed into place once complete, so that
// a stopped or killed run leaves either the complete file or none, never a
// part of one over an older result.  A file that outlives the calculation
// reaches the disk (fsync) before its rename, so that a machine that stops
// finds it whole too; a working file of the calculation (the zone summary,
// which the calculation reads and removes) is only renamed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

// The result files of a run: each written whole under its temporary name,
// and all of them renamed into place together once the last one is complete
// (the driver does it just before the verdict), so that a run that stops,
// fails a write or is killed before leaves none of them, not some of them.
class SalidasPendientes {
 public:
  SalidasPendientes() = default;
  SalidasPendientes(const SalidasPendientes&) = delete;
  SalidasPendientes& operator=(const SalidasPendientes&) = delete;
  // Removes every file that was not put in place.
  ~SalidasPendientes() { descartar(); }

  // A file complete under its temporary name, to be renamed to destino.
  // terminar, when given, is called first (a file still open flushes its
  // last lines) and says whether everything reached the file.
  // duradero: the file outlives the calculation and reaches the disk
  // before its rename.
  void anotar(std::string parcial, std::string destino, std::function<bool()> terminar = {}, bool duradero = true);
  // Finishes and renames every file into place, in the order they were
  // written.  False at the first that fails, with its final path in fallo;
  // the files not yet in place are removed.
  bool confirmar(std::string& fallo);
  // Removes every file not yet in place.
  void descartar();

 private:
  struct Pendiente {
    std::string parcial, destino;
    std::function<bool()> terminar;
    bool duradero = true;
  };
  std::vector<Pendiente> pendientes_;
};

// The temporary name of a result file: "<name>.parcial" beside it.
std::string rutaParcial(const std::string& ruta);
// The message of a result that could not be written: the file and the
// cause of the last failed write ("el disco está lleno", ...).
std::string textoFalloEscritura(const std::string& ruta);

// As plataforma::escribirTexto (Windows-1252, CR LF); false when the file
// cannot be written or renamed (nothing is left under the temporary name).
// With pendientes the file stays under its temporary name, to be put in
// place with the run's other results.
bool escribirTextoCompleto(const std::string& ruta, const std::string& texto, SalidasPendientes* pendientes = nullptr);
// As plataforma::escribirBytes.
bool escribirBytesCompletos(const std::string& ruta, const std::string& bytes, SalidasPendientes* pendientes = nullptr);
// The same with the file's bytes made in parts, one at a time: `producir`
// hands each, in order, to the function it is given, which writes it before
// the next is made (no copy of the whole file is made).  duradero as in
// SalidasPendientes::anotar.
using EscribirParte = std::function<void(std::string_view)>;
bool escribirBytesCompletos(const std::string& ruta, const std::function<void(const EscribirParte&)>& producir,
                            SalidasPendientes* pendientes = nullptr, bool duradero = true);
// Removes the file (in any case of its name) if it exists; true when no
// such file is left.
bool borrarResultado(const std::string& ruta);

} // namespace motor
