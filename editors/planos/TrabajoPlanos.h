#pragma once
// The 3D editor's work with plan underlays: loading a plan under the current
// floor, the two-point scaling of a bitmap just loaded, the ruler, and the
// reference points that place a plan (a DXF plan by one point, a bitmap
// plan by two, fitted to the reference plan).  The 3D form hands it the
// world point of each press while one of these tools is on (the first rows
// of its dispatch) and shows its prompts in its status bar.
#include <functional>
#include <string>

class DestinoPlanos;
class Plano;
class QWidget;
class bdPlanos;

class TrabajoPlanos {
 public:
  // What the 3D form gives.
  struct Entorno {
    // The 3D view the plans draw into.
    DestinoPlanos* destino = nullptr;
    // The owner of the dialogs.
    QWidget* ventana = nullptr;
    // The current floor's level.
    std::function<float()> cotaActual;
    // The first panel of the status bar.
    std::function<void(const std::string&)> ponEstado;
    // Takes the camera navigation off the mouse (and clears its modes), so
    // that the next presses reach the editor.
    std::function<void()> soltarNavegacion;
    std::function<void(bool)> ponCursorEspera;
  };

  explicit TrabajoPlanos(Entorno entorno);

  // Asks for a DXF or bitmap file in the plans folder and lays it under the
  // current floor as a new plan; a bitmap loaded while the list has no
  // reference plan starts the scaling.
  void cargarPlano();
  // The two-point scaling of the plan loaded last.
  void iniciarEscalaPlano();
  // Switches the ruler on or off.
  void btnReglaClick();
  // The plans window hands a plan over for its reference points.
  void empezarReferencias(Plano* plano);
  // The plan is about to be deleted: nothing here refers to it any more.
  void olvidarPlano(const Plano* plano);

  // A press at the world point (x, y): true when one of these tools took it.
  bool pulsar(float x, float y);

  // State, as the 3D form's fields.
  bool situandoPlano() const { return situandoPlano_; }
  bool situandoPlanoSegundoPunto() const { return situandoPlanoSegundoPunto_; }
  bool modoRegla() const { return modoRegla_; }
  bool calibrandoPrimerPunto() const { return calibrandoPrimerPunto_; }
  bool calibrandoSegundoPunto() const { return calibrandoSegundoPunto_; }
  bool hayPlano() const { return hayPlano_; }
  const std::string& planoActual() const { return planoActual_; }
  float escalaPlano() const { return escalaPlano_; }
  Plano* planoCalibrar() const { return planoCalibrar_; }
  DestinoPlanos* destino() const { return entorno_.destino; }

  // Closes the tools and forgets the plans (a project reset).
  void reiniciar();

  static constexpr const char* kMedirDistancia =
      "Pulse el ratón sobre los dos puntos entre los que quiere medir la distancia";
  static constexpr const char* kPrimerPuntoRegla = "Primer Punto Marcado. Pulse el ratón sobre el segundo";
  static constexpr const char* kPuntoReferencia = "Haga clic en el punto de referencia e indique sus coordenadas";
  static constexpr const char* kSegundoPuntoReferencia = "Haga clic en el segundo punto de referencia";

 private:
  void clicEscala(float x, float y);
  void clicRegla(float x, float y);
  void primeraReferencia(float x, float y);
  void segundaReferencia(float x, float y);
  Plano* crearPlano();
  void quitarPlano(Plano* plano);
  void estado(const std::string& texto);
  void cursor(bool espera);

  Entorno entorno_;
  bool situandoPlano_ = false;
  bool situandoPlanoSegundoPunto_ = false;
  float puntoPlanoX_ = 0;
  float puntoPlanoY_ = 0;
  float escalaPlano_ = 1.0f;
  bool modoRegla_ = false;
  bool reglaPrimerPunto_ = true;
  float puntoReglaX_ = 0;
  float puntoReglaY_ = 0;
  bool calibrandoPrimerPunto_ = false;
  bool calibrandoSegundoPunto_ = false;
  Plano* planoCalibrar_ = nullptr;
  bool hayPlano_ = false;
  std::string planoActual_;
};
