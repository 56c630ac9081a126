#pragma once
// A building shade: a shading obstacle of the project that is either a
// rectangle, given like a fixed shade, or a plane polygon of three or more
// vertices (an element's outline that the user turned into an obstacle in
// the 3D editor).  It is a polygon while no X was read or typed (colorX
// still holds the default state).  Building shades live in the one list
// bdBuildingShades, outside the building tree, and are written as
// BUILDING-SHADE records.
#include "model/shades/ObstaculoRectangular.h"

class BuildingShade : public ObstaculoRectangular {
 public:
  static constexpr std::uint8_t TIPO = 64;

  explicit BuildingShade(const std::string& nombre);

  static void registrar();

  // A polygon keeps its outline: typing an X does not turn it into a
  // rectangle.  Every other value is taken as for a fixed shade.
  void ponAtributoTexto(const std::string& nombre, const std::string& valor) override;

  // One BUILDING-SHADE record: a rectangle when it holds X (its vertices
  // are then ignored), else the polygon of its V1, V2, ... points; a
  // coordinate beyond +-1,000,000 m is noted with the record and vertex
  // and read as 0, as a plan outline's is.
  void leerBDL(LeerBDL* lector) override;
  // The BUILDING-SHADE record; nothing for an empty shade (no height or
  // width and no area).
  void escribirBDL(std::ostream& fichero) override;
  // The FIXED-SHADE record of a rectangle; nothing for a polygon.
  void escribirBDLMurvane(std::ostream& fichero) override;

  // Rectangle: the four corners and the 3D outline; polygon: nothing.
  void calcularGeometria();
  // The points of an outline become the polygon.
  void ponerPoligono(const Coordenadas& contorno);
  // n >= 3 points become the polygon; fewer: a message, nothing changes.
  void ponerVertices(const float* xyz, int n);
  bool esPoligonal() const { return colorX == ESTADO_DEFECTO; }
  // Whether it holds an outline of three or more vertices.
  bool tieneContorno() const { return coordenadas.dameNumeroPuntos() >= 3; }
  // The X typed in the shade form.  A shade without an outline (a new one)
  // takes it, checked like the other values, and so becomes a rectangle;
  // one with an outline keeps it and ignores the X, like the plain setter.
  void ponerXTecleada(const std::string& texto);

 protected:
  plataforma::EtiquetasEscena etiquetasEscena() const override;

 private:
  void mostrarPoligono();
};

// The building shades of the project, one list per run
// ("ListaSombrasUsuario").
class bdBuildingShades : public Contenedor {
 public:
  static bdBuildingShades* dameInstancia();
  ~bdBuildingShades() override;

  // The banner, then every shade's record in list order.
  void escribirBDL(std::ostream& fichero) override;
  // Every rectangle shade's FIXED-SHADE record in list order.
  void escribirBDLMurvane(std::ostream& fichero) override;
  // The direct child of that name, or null.
  ObjetoBase* dameItem(const std::string& nombre) const;
  // Removes and deletes every shade (each leaves the scene).
  void borrarTodas();
  // borrarTodas, then deletes the list; the next dameInstancia makes a new
  // one.
  static void liberar();

 protected:
  bool nombreOcupado(const std::string& texto) override { return nombreSombraOcupado(texto); }

 private:
  bdBuildingShades();
};
