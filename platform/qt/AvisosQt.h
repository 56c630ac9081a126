#pragma once
// The Qt versions of the prompt, file-dialog and process seams, installed by
// the programs with windows at start.
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Procesos.h"

namespace plataforma {

// Modal message boxes over the active window.
class AvisosQt : public Avisos {
 public:
  void mensaje(const std::string& texto, const std::string& titulo, Icono icono) override;
  Respuesta pregunta(const std::string& texto, const std::string& titulo, Botones botones,
                     Icono icono) override;
};

// The Qt file dialogs; the filter keeps the programs' "Caption|pattern" form.
class DialogosQt : public Dialogos {
 public:
  std::optional<std::string> elegir(const PeticionDialogo& peticion) override;
  std::optional<std::uint32_t> elegirColor(std::uint32_t inicial) override;
};

// POSIX runs; documents and addresses through xdg-open, the windows
// repainted (and the user's input held) while it is waited for.
class ProcesosQt : public ProcesosPosix {
 protected:
  void mientrasEspera() override;
};

} // namespace plataforma
