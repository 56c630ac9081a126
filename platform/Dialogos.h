#pragma once
// The file-dialog seam: choosing a file to open, a name to save under, a
// folder and a colour.  The programs install the Qt dialogs at start, tests a recording
// fake; with nothing installed every dialog is cancelled (no screen).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace plataforma {

// What a dialog is asked to show.  The filter keeps the programs' form
// "Caption (*.cte)|*.CTE|...": pairs of caption and pattern.
struct PeticionDialogo {
  enum class Tipo { Abrir, Guardar, Carpeta };
  Tipo tipo = Tipo::Abrir;
  std::string titulo;
  std::string filtro;
  std::string carpetaInicial;
  std::string nombrePropuesto;
};

class Dialogos {
 public:
  virtual ~Dialogos() = default;
  // The chosen path, or none when the dialog was cancelled.
  virtual std::optional<std::string> elegir(const PeticionDialogo& peticion) = 0;

  std::optional<std::string> abrirFichero(const std::string& titulo, const std::string& filtro,
                                          const std::string& carpetaInicial);
  std::optional<std::string> guardarFichero(const std::string& titulo, const std::string& filtro,
                                            const std::string& carpetaInicial,
                                            const std::string& nombrePropuesto);
  std::optional<std::string> elegirCarpeta(const std::string& titulo,
                                           const std::string& carpetaInicial);
  // A colour (0xRRGGBB) chosen starting from `inicial`, or none when the
  // dialog was cancelled.  Cancelled unless a dialog answers it.
  virtual std::optional<std::uint32_t> elegirColor(std::uint32_t inicial);
};

// The installed dialogs (never null).
Dialogos& dialogos();
// Installs d (not owned); nullptr goes back to the cancelling dialogs.
// Returns the one installed before.
Dialogos* instalarDialogos(Dialogos* d);

// Where a dialog opens and what it proposes, as one path: the proposed name
// in the starting folder (a proposed name that is a whole path stands as
// it is); the folder alone when no name is proposed.  What a save dialog
// gives back when the user only presses Enter.
std::string rutaInicial(const PeticionDialogo& peticion);

// The pairs of a filter text "A|a|B|b": {{"A", "a"}, {"B", "b"}}; a pattern
// may hold several globs separated by ';'.
std::vector<std::pair<std::string, std::string>> partesFiltro(const std::string& filtro);

// Answers dialogs from a script (a path or a cancel) and records what each
// asked.  While it lives it is the installed one.  With the script used up
// every further dialog is cancelled.
class DialogosGrabados : public Dialogos {
 public:
  DialogosGrabados();
  ~DialogosGrabados() override;
  DialogosGrabados(const DialogosGrabados&) = delete;
  DialogosGrabados& operator=(const DialogosGrabados&) = delete;

  std::optional<std::string> elegir(const PeticionDialogo& peticion) override;

  std::optional<std::uint32_t> elegirColor(std::uint32_t inicial) override;

  void responder(std::string ruta) { respuestas_.emplace_back(std::move(ruta)); }
  void cancelar() { respuestas_.emplace_back(std::nullopt); }
  // The colour dialogs' own script.
  void responderColor(std::uint32_t color) { colores_.emplace_back(color); }
  void cancelarColor() { colores_.emplace_back(std::nullopt); }

  const std::vector<PeticionDialogo>& pedidos() const { return pedidos_; }
  // The starting colour of each colour dialog asked for.
  const std::vector<std::uint32_t>& coloresPedidos() const { return coloresPedidos_; }

 private:
  std::vector<PeticionDialogo> pedidos_;
  std::deque<std::optional<std::string>> respuestas_;
  std::vector<std::uint32_t> coloresPedidos_;
  std::deque<std::optional<std::uint32_t>> colores_;
  Dialogos* anterior_;
};

} // namespace plataforma
