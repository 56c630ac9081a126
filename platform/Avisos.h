#pragma once
// The user-prompt seam.  Model code shows messages and asks questions only
// through avisos(); the programs install the Qt version at start, tests a
// recording fake, and with nothing installed messages go to standard error
// and questions take their default answer (the engine runs unattended).
#include <deque>
#include <string>
#include <vector>

namespace plataforma {

enum class Icono { Ninguno, Informacion, Aviso, Error, Pregunta };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
enum class Respuesta { Aceptar, Cancelar, Si, No };

class Avisos {
 public:
  virtual ~Avisos() = default;
  virtual void mensaje(const std::string& texto, const std::string& titulo, Icono icono) = 0;
  virtual Respuesta pregunta(const std::string& texto, const std::string& titulo, Botones botones,
                             Icono icono) = 0;
};

// The installed prompts (never null).
Avisos& avisos();
// Installs p (not owned); nullptr goes back to the console prompts.
// Returns the one installed before.
Avisos* instalarAvisos(Avisos* p);

// Shortcuts used throughout the model.
inline void mostrarMensaje(const std::string& texto, const std::string& titulo = "Error",
                           Icono icono = Icono::Ninguno) {
  avisos().mensaje(texto, titulo, icono);
}
inline Respuesta preguntar(const std::string& texto, const std::string& titulo, Botones botones,
                           Icono icono = Icono::Pregunta) {
  return avisos().pregunta(texto, titulo, botones, icono);
}

// Answers questions from a script and records everything shown.  While it
// lives it is the installed one.
class AvisosGrabados : public Avisos {
 public:
  struct Visto {
    std::string texto;
    std::string titulo;
    Icono icono;
    bool esPregunta;
    Botones botones;
  };

  AvisosGrabados();
  ~AvisosGrabados() override;
  AvisosGrabados(const AvisosGrabados&) = delete;
  AvisosGrabados& operator=(const AvisosGrabados&) = delete;

  void mensaje(const std::string& texto, const std::string& titulo, Icono icono) override;
  Respuesta pregunta(const std::string& texto, const std::string& titulo, Botones botones,
                     Icono icono) override;

  // The next questions get these answers in order; once they run out, the
  // default answer (first button: Aceptar or Si).
  void responder(Respuesta r) { respuestas_.push_back(r); }

  const std::vector<Visto>& vistos() const { return vistos_; }
  std::size_t cuantos() const { return vistos_.size(); }
  const Visto& ultimo() const { return vistos_.back(); }
  void olvidar() { vistos_.clear(); }

 private:
  std::vector<Visto> vistos_;
  std::deque<Respuesta> respuestas_;
  Avisos* anterior_;
};

// Default answer of a set of buttons.
Respuesta respuestaPorDefecto(Botones botones);

} // namespace plataforma
