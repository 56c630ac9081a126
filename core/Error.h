#pragma once
// The catalogue of the program's numbered user messages.  A caller names a
// message by its code and may pass one detail text (a file name, an object
// name, a city); the catalogue takes the text of the current language, puts
// the detail in place of its %s and shows it through the user-prompt seam
// with the message's caption and icon.  Beside the numbered messages it
// composes the boxes for a reference to a missing object, a name in use, an
// error of one element and the engine's error log, and names object kinds.
//
// Every text is also available composed without being shown (the static
// componer... functions), for the engine, which runs unattended and keeps an
// older numbering of its own (componerErrorMotor), and for tests.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Avisos.h"

// A composed box: its text, caption and icon.
struct MensajeError {
  std::string texto;
  std::string titulo;
  plataforma::Icono icono = plataforma::Icono::Ninguno;

  bool operator==(const MensajeError&) const = default;
};

class Error {
 public:
  // Message codes with a name of their own in the code that raises them.
  static constexpr int kNoSePuedeAbrirFichero = 0;
  static constexpr int kFicheroCorrupto = 1;
  static constexpr int kErrorInesperado = 54;
  static constexpr int kNoExisteConfiguracion = 62;

  // The file the engine leaves in the temporary folder when a run fails.
  static constexpr const char* kFicheroErrorMotor = "Error.log";
  // The most of that file a box shows, in characters.
  static constexpr std::size_t kMaximoErrorMotor = 499;

  // The catalogue, created on first use (it then takes the language).
  static Error* dameInstancia();
  static void destruirInstancia();

  // Shows message `codigo` with the detail in place of its %s.  A code
  // without a text in the current language shows an empty box; a language
  // other than Spanish, English or Chilean shows nothing.
  void mostrarError(int codigo, std::string_view detalle = {});
  // Shows a text under a caption, without icon.
  void mostrarMensaje(const std::string& texto, const std::string& titulo);
  // Object `nombre` of kind `tipo` refers to `nombreReferido` of kind
  // `tipoReferido`, which is not in the database.
  void mostrarReferenciaInexistente(int tipo, int tipoReferido, std::string_view nombre,
                                    std::string_view nombreReferido);
  // `nombre` is already used by an object of kind `tipo`.
  void mostrarNombreUtilizado(int tipo, std::string_view nombre);
  // The name of an object kind in the current language (with its trailing
  // blank where it has one; empty for kinds without a name).
  std::string dameNombreTipo(int tipo) const;
  // `texto` as an error of element `nombre` of kind `tipo`.
  void mostrarErrorElemento(int tipo, std::string_view nombre, std::string_view texto);
  // After a failed engine run: the text of "Error.log" in the temporary
  // folder, or message 54 when the file is missing, empty or starts with a
  // blank.
  void mostrarErrorCalculo();
  // The same for an error log at a given path.
  void mostrarErrorCalculo(const std::string& rutaErrorLog);

  // --- Composition without showing anything ---------------------------------
  // Message `codigo` in language `idioma`; nothing for a language other than
  // 0, 1 and 2.  A code without a text gives empty text and caption.
  static std::optional<MensajeError> componerError(int codigo, std::string_view detalle,
                                                   unsigned char idioma);
  // Kind names: English for language 1, Spanish for every other code.
  static std::string nombreTipo(int tipo, unsigned char idioma);
  static MensajeError componerReferenciaInexistente(int tipo, int tipoReferido,
                                                    std::string_view nombre,
                                                    std::string_view nombreReferido,
                                                    unsigned char idioma);
  static MensajeError componerNombreUtilizado(int tipo, std::string_view nombre,
                                              unsigned char idioma);
  static MensajeError componerErrorElemento(int tipo, std::string_view nombre,
                                            std::string_view texto, unsigned char idioma);
  // The box for the engine's error log at rutaErrorLog: its text (at most
  // kMaximoErrorMotor characters) under "Error de cálculo", or message 54.
  static MensajeError componerErrorCalculo(const std::string& rutaErrorLog,
                                           unsigned char idioma);
  // The same box when the log holds a cause (a text that does not start
  // with a blank); none when it is missing or holds none.
  static std::optional<MensajeError> componerCausaErrorCalculo(const std::string& rutaErrorLog);
  // A child program that failed without its own word on why, named as the
  // user knows it ("El motor de cálculo del edificio objeto"): ended by a
  // signal (a crash, a kill), "<nombre> terminó de forma anormal (señal
  // N).\n"; ended with a non-zero code and no cause left, "<nombre> terminó
  // con el código N sin dejar escrita la causa.\n"; both under "Error de
  // cálculo".
  static MensajeError componerFinAnormal(std::string_view nombre, int senal);
  static MensajeError componerFinSinCausa(std::string_view nombre, int codigo);
  // The engine's own numbering (text and caption; the engine shows no box).
  static MensajeError componerErrorMotor(int codigo, std::string_view detalle);

 private:
  Error() = default;
  // The language is read afresh at every call, so a change takes effect at
  // the next message.
  static unsigned char idioma();

  static Error* instancia_;
};
