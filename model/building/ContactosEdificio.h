#pragma once
// Building-wide passes over the elements that touch one another, run
// before data leave the model (the engine-input writer runs the first two)
// and offered to the 3D view:
// - the ground slabs (ground-contact elements at their floor's level) that
//   touch, grouped by construction: every slab of a touching set takes the
//   set's area and exposed perimeter (AREA and PERIMETRO of its record;
//   B' = A / (0.5 P) of EN ISO 13370 is made from them);
// - whether each interior wall is checked against the minimum requirements
//   (it separates spaces of different kinds, or it is a party wall of a
//   floor that stands for one);
// - the space of a floor that contains a plan point.
#include <string>

class Edificio;

class ContactosEdificio {
 public:
  static void calcularMurosCoincidentes(Edificio& edificio);
  static void actualizarVecinos(Edificio& edificio);
  // The first space of the floor, in order, other than `excluido`, whose
  // outline holds the point (its border counting when `borde`); false when
  // none or when the floor does not exist.
  static bool buscarEspacioQueContiene(Edificio& edificio, const std::string& planta,
                                       const std::string& excluido, float x, float y,
                                       std::string& espacio, bool borde);
};
