#pragma once
// Building-wide passes over the elements that touch one another, run
// before data leave the model (the commands that write a project file or an
// engine input run the first three, prepararEscritura, before the writer,
// which changes nothing of the model) and offered to the 3D view:
// - the exterior walls of neighbouring spaces that stand on the same place,
//   made one interior wall;
// - the ground slabs (ground-contact elements at their floor's level) that
//   touch, grouped by construction: every slab of a touching set takes the
//   set's area and exposed perimeter (AREA and PERIMETRO of its record;
//   B' = A / (0.5 P) of EN ISO 13370 is made from them);
// - whether each interior wall is checked against the minimum requirements
//   (it separates spaces of different kinds, or it is a party wall of a
//   floor that stands for one);
// - the space of a floor that contains a plan point.
#include <string>
#include <unordered_map>
#include <vector>

#include "model/spaces/Espacio.h"

class Edificio;
class Planta;
class Poligono;

class ContactosEdificio {
 public:
  static void calcularMurosCoincidentes(Edificio& edificio);
  static void actualizarVecinos(Edificio& edificio);
  // The walls of two spaces of a floor that stand on the same plan edge,
  // two façades or a façade and a partition (spaces drawn side by side, the
  // edge between them on the floor's outline or beyond it), become one
  // interior wall between them over the levels both spaces span; where one
  // space rises above the other (or starts below it) its wall stays a
  // façade over that part.  The number of edges joined; an edge already so
  // joined counts nothing.
  static int unirParedesCompartidas(Edificio& edificio);
  // The spaces of the floor with a vertex outside the floor's outline, in
  // order.
  static std::vector<std::string> espaciosFueraDePlanta(Planta& planta);
  // The three, as a project file or an engine input needs them.
  static void prepararEscritura(Edificio& edificio);
  // The first space of the floor, in order, other than `excluido`, whose
  // outline holds the point (its border counting when `borde`); false when
  // none or when the floor does not exist.
  static bool buscarEspacioQueContiene(Edificio& edificio, const std::string& planta,
                                       const std::string& excluido, float x, float y,
                                       std::string& espacio, bool borde);
};

// What the passes ask of the plan many times over, found once: the
// project's polygons by name and, floor by floor, the spaces in order with
// their outlines placed in the building and the boxes around them and
// around their vertex lists, so that a plan point is tested only against
// the spaces near it.  It answers as the searches over the
// whole building do while no floor, space or polygon changes (one pass).
class IndiceContactos {
 public:
  // Without a building it finds no space containing a point.
  explicit IndiceContactos(Edificio* edificio);

  Edificio* dameEdificio() const { return edificio_; }
  // As ContactosEdificio::buscarEspacioQueContiene.
  bool buscarEspacioQueContiene(const std::string& planta, const std::string& excluido, float x, float y,
                                std::string& espacio, bool borde);
  // The first space of the floor, in order, with an outline edge (0-based,
  // from vertex i to i + 1) within 1 cm of the plan point, and that edge;
  // null when none.
  Espacio* espacioConLadoBajo(Planta& planta, float x, float y, int& lado);

 private:
  struct Caja {
    double x0, y0, x1, y1;
    bool contiene(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  };
  struct EspacioIndexado {
    Espacio* espacio;
    // Empty without an outline.
    std::vector<Espacio::PuntoPlano> contorno;
    Caja cajaContorno;
    Caja cajaCoordenadas;
  };
  const std::vector<EspacioIndexado>& espacios(Planta& planta);

  Edificio* edificio_;
  std::unordered_map<std::string, Poligono*> poligonos_;
  std::unordered_map<std::string, Planta*> plantas_;
  std::unordered_map<Planta*, std::vector<EspacioIndexado>> espaciosPlanta_;
};
