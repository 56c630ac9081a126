#pragma once
// One plane face of a roof, given by its corner points: a wall of its own
// record forms (ROOF in the engine input, an exterior wall elsewhere),
// split into triangles when it is not plane enough to stand alone.
#include "model/envelope/Muro.h"

class MuroCubierta : public Muro {
 public:
  static constexpr std::uint8_t TIPO = 8;

  explicit MuroCubierta(const std::string& nombre);
  static void registrar();

  // "Ventanas": the names of its windows.
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  // The common wall keywords without roof pond, PDEC and radiator; the
  // element then keeps its stored outline and placement (both locks set)
  // until new corner points are given.
  void leerBDL(LeerBDL* lector) override;
  // An EXTERIOR-WALL record with ABSORPTANCE 0.6 and the project body.
  void escribirBDL(std::ostream& fichero) override;
  // A ROOF record with the engine-input body.
  void escribirBDLLibreria(std::ostream& fichero) override;
  void escribirBDLMurvane(std::ostream& fichero) override;
  // A ROOF record with the project body.
  void escribirComoCubierta(std::ostream& fichero);

  // Splits the element by ear clipping of its corner points projected on
  // their plane: the element keeps the first triangle (its geometry is the
  // caller's to recompute), and its space receives one new roof element
  // (named from the space's name and "C", with this element's construction)
  // for each further triangle.  False, with nothing changed, when the points
  // do not make a simple polygon.
  bool triangular();
  // Removes the element's own outline from the project polygon list when no
  // other element of the building uses it, and forgets its name.
  void liberarPoligono();
 private:
  static const campos::Tabla kCampos;
};
