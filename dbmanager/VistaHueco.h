#pragma once
// The editor of the "Huecos y lucernarios" page: a window type's name, the
// glazing and the frame it is made of (each chosen by its group first), the
// share of the opening taken by the frame, the air permeability and whether
// it is a door.  The window type stores the names and its setters keep the
// ranges; the page also shows the window's resulting U and solar factor from
// what is chosen on it.  One per database window, handed the window
// type and the glazing and frame lists before each use.
#include <string>
#include <vector>

#include "core/Vista.h"

class Hueco;
class TforGestorBD;
class bdLibreria;

class VistaHueco : public Vista {
 public:
  // The window (not owned).
  explicit VistaHueco(TforGestorBD* formulario);

  void ponHueco(Hueco* hueco) { this->hueco = hueco; }
  // 10 the glazing list, 11 the frame list (not owned); other codes are
  // ignored.
  void ponLibreria(int tipo, bdLibreria* lista);

  bool aceptar() override;
  // Locks a library window type; the glazing and frame names of the groups
  // now chosen, keeping the chosen one when it is among them.
  void actualizarFormulario() override;
  int mostrar() override;
  void rellenar() override {}

  // The groups of a list (first-appearance order, then sorted) and the
  // names of a group's items (sorted); none without the list.
  static std::vector<std::string> grupos(bdLibreria* lista);
  static std::vector<std::string> nombresDelGrupo(bdLibreria* lista, const std::string& grupo);
  // After choosing a glazing that may not change: the message asking to
  // check its solar factor.  True when it was shown.
  bool avisarVidrioNoCambiable();
  // The resulting U and solar factor of the glazing, the frame and the frame
  // share the page shows now, "--" when one of them is missing (or the
  // glazing has no solar factor).
  void mostrarTransmision();

 private:
  Hueco* hueco = nullptr;
  TforGestorBD* formulario;
  bdLibreria* acristalamientos = nullptr;
  bdLibreria* marcos = nullptr;
  bool siguiendo = false;
};
