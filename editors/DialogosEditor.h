#pragma once
// How the 2D and 3D editors open the dialogs that are built beside them:
// an element's property dialog (one opener per kind of element), the
// new-floor dialog, the general data, a shade's dialog, the typed-points
// window and the join-spaces window.  The code that builds a dialog
// registers its opener in dialogosEditor() when the program starts; the
// editors call the entries.  An entry without an opener opens nothing and
// answers as a dialog closed at once, except the new floor, which counts
// as accepted with "Ninguna" as its previous floor (so floors can be made
// before their dialog exists).  Tests install DialogosEditorGrabados,
// which records every opening and answers as told.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class DatosGenerales;
class ObjetoBase;
class QWidget;

// What the new-floor dialog is given: the floor just made, the choices of
// its previous floor (the editor's floors, then "Ninguna") with the level
// proposed for each, and the choice preselected (empty: none).  Accepted,
// the dialog writes the floor's values.
struct PeticionPlantaNueva {
  ObjetoBase* planta = nullptr;
  std::vector<std::string> plantas;
  std::vector<std::string> cotas;
  std::string preseleccion;
};

// The typed-points window of the 3D editor, one for the run.
class VentanaPuntos {
 public:
  virtual ~VentanaPuntos() = default;
  // Shows it: each point the user adds goes to `anadir` (plan coordinates
  // in millimetres), and `cerrada` is told when the user closes it.
  virtual void mostrar(std::function<void(long x, long y)> anadir, std::function<void()> cerrada) = 0;
  virtual void ocultar() = 0;
  virtual bool visible() const = 0;
  // A point given by a click (metres), the reference of relative points.
  virtual void ponPunto(float x, float y) = 0;
};

class DialogosEditor {
 public:
  virtual ~DialogosEditor() = default;

  // --- The openers --------------------------------------------------------------
  // An element's dialog, by the element's type code: true when accepted.
  using AbrirElemento = std::function<bool(ObjetoBase& elemento, QWidget* propietario)>;
  std::map<std::uint8_t, AbrirElemento> elementos;
  // True when accepted, false when cancelled.
  std::function<bool(PeticionPlantaNueva& peticion, QWidget* propietario)> abrirPlantaNueva;
  // Shows the general data and writes them back on acceptance.
  std::function<void(DatosGenerales& datos, QWidget* propietario)> abrirDatosGenerales;
  // A fixed or building shade.
  std::function<void(ObjetoBase& sombra, QWidget* propietario)> abrirSombra;
  VentanaPuntos* puntos = nullptr;
  std::function<void(QWidget* propietario)> abrirUnirEspacios;

  // --- The entries the editors call -------------------------------------------
  // False also when no dialog is registered for the element's kind.
  virtual bool editarElemento(ObjetoBase& elemento, QWidget* propietario);
  virtual bool plantaNueva(PeticionPlantaNueva& peticion, QWidget* propietario);
  virtual void datosGenerales(DatosGenerales& datos, QWidget* propietario);
  virtual void editarSombra(ObjetoBase& sombra, QWidget* propietario);
  // Null when there is none.
  virtual VentanaPuntos* ventanaPuntos();
  virtual void unirEspacios(QWidget* propietario);
};

// The installed dialogs (never null): the program's, with the openers it
// registered, unless a test installed others.
DialogosEditor& dialogosEditor();
// Installs d (not owned); nullptr goes back to the program's.  Returns the
// one installed before.
DialogosEditor* instalarDialogosEditor(DialogosEditor* d);

// Records what the editors open, one line each ("elemento <name>",
// "plantaNueva <name>", "datosGenerales", "sombra <name>", "unirEspacios";
// the points window: "puntos.mostrar", "puntos.ocultar", "puntos.punto <x>
// <y>"), and answers as told.  While it lives it is the installed one.
class DialogosEditorGrabados : public DialogosEditor, public VentanaPuntos {
 public:
  DialogosEditorGrabados();
  ~DialogosEditorGrabados() override;
  DialogosEditorGrabados(const DialogosEditorGrabados&) = delete;
  DialogosEditorGrabados& operator=(const DialogosEditorGrabados&) = delete;

  bool editarElemento(ObjetoBase& elemento, QWidget* propietario) override;
  bool plantaNueva(PeticionPlantaNueva& peticion, QWidget* propietario) override;
  void datosGenerales(DatosGenerales& datos, QWidget* propietario) override;
  void editarSombra(ObjetoBase& sombra, QWidget* propietario) override;
  VentanaPuntos* ventanaPuntos() override { return this; }
  void unirEspacios(QWidget* propietario) override;

  void mostrar(std::function<void(long x, long y)> anadir, std::function<void()> cerrada) override;
  void ocultar() override;
  bool visible() const override { return visible_; }
  void ponPunto(float x, float y) override;

  // Element dialogs answer this (accepted at first).
  bool aceptarElementos = true;
  // The new floor: what the dialog does (accepted with "Ninguna" unless set).
  std::function<bool(PeticionPlantaNueva&)> responderPlanta;
  // The last new-floor request.
  PeticionPlantaNueva ultimaPlanta;
  // The user adds a point in the points window (millimetres), or closes it.
  void anadirPunto(long x, long y);
  void cerrarPuntos();

  std::vector<std::string> abiertos;

 private:
  DialogosEditor* anterior_;
  bool visible_ = false;
  std::function<void(long, long)> anadir_;
  std::function<void()> cerrada_;
};
