#pragma once
// What a command on the building gives back: done, or refused with the
// text the user is shown; and, done or not, the notes the user is told
// (a space left beyond its floor's outline).  A command asks nothing: what
// must be confirmed is asked by the editor before it calls the command.
#include <string>
#include <utility>
#include <vector>

#include "platform/Avisos.h"

namespace ordenes {

struct Aviso {
  std::string texto;
  std::string titulo;
  plataforma::Icono icono;
};

class Resultado {
 public:
  static Resultado bien() { return Resultado(); }
  static Resultado rechazado(std::string texto, std::string titulo = "Error",
                             plataforma::Icono icono = plataforma::Icono::Error) {
    Resultado r;
    r.hecho_ = false;
    r.rechazo_ = {std::move(texto), std::move(titulo), icono};
    return r;
  }

  bool hecho() const { return hecho_; }
  explicit operator bool() const { return hecho_; }
  // The refusal's text (empty when done).
  const std::string& rechazo() const { return rechazo_.texto; }
  const Aviso& aviso() const { return rechazo_; }

  // A note the user is told, done or refused.
  void anotar(std::string texto, std::string titulo = "Información",
              plataforma::Icono icono = plataforma::Icono::Informacion) {
    notas_.push_back({std::move(texto), std::move(titulo), icono});
  }
  const std::vector<Aviso>& notas() const { return notas_; }

 private:
  Resultado() = default;
  bool hecho_ = true;
  Aviso rechazo_{{}, {}, plataforma::Icono::Ninguno};
  std::vector<Aviso> notas_;
};

// What the editors show of a result through the prompt seam: each note, in
// the order the command met them, then the refusal (a refusal without text
// shows nothing: the command found nothing to work on).  Returns whether the command was done.
bool mostrar(const Resultado& r);

// The project is marked changed (the flag the main window asks before
// closing).
void marcarCambio();

}  // namespace ordenes
