#pragma once
// A fixed shade, shown to the user as a remote obstacle ("Obstáculo
// Remoto"): a plane rectangle near the building that casts shadows on it (a
// neighbouring wall, a tree screen, a fence).  Fixed shades live in the one
// list bdSombras, outside the building tree.
//
// It is written as a BUILDING-SHADE record into projects and engine inputs
// and as a FIXED-SHADE record into the sibling export.  Its BUILDING-SHADE
// record carries the comment line kMarcaFija, which the engine skips and by
// which the project reader (leerSombrasProyecto) brings it back as a fixed
// shade and not as a building shade.
#include "model/shades/ObstaculoRectangular.h"

#include "library/bdLibreria.h"

class Sombra : public ObstaculoRectangular {
 public:
  static constexpr std::uint8_t TIPO = 7;
  // The comment line of the BUILDING-SHADE record of a fixed shade.
  static constexpr const char* kMarcaFija = "$ OBSTACULO-REMOTO";

  explicit Sombra(const std::string& nombre);

  static void registrar();

  // One shade record (BUILDING-SHADE or FIXED-SHADE keywords), then the
  // corners.
  void leerBDL(LeerBDL* lector) override;
  // The BUILDING-SHADE record.
  void escribirBDL(std::ostream& fichero) override;
  // The FIXED-SHADE record.
  void escribirBDLMurvane(std::ostream& fichero) override;
  // The four corners, and the outline in the 3D scene.
  void calcularGeometria() { calcularRectangulo(); }
  // The shade dragged from its first corner ("X", "Y") to the plan point:
  // "Anchura" the drag's length, "Altura" 5 m, "Azimuth" the drag's bearing
  // (north up, clockwise) plus 90 degrees, in 0..360.  False, with nothing
  // changed, for a drag shorter than 1 cm.
  bool extenderHasta(float x, float y);

  // Whether a plan point picks the shade: the base edge seen from the point
  // under an angle whose sine is below 0.1, within the edge's x-range
  // widened by 1 m.
  bool estaCerca(float px, float py) const;
};

// The fixed shades of the project, one list per run ("ListaSombrasUsuario").
class bdSombras : public bdLibreria {
 public:
  static bdSombras* dameInstancia();
  ~bdSombras() override;

  // "Nombre": the list's name.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  // The banner, then every shade's BUILDING-SHADE record in list order.
  void escribirBDL(std::ostream& fichero) override;
  // Every shade's FIXED-SHADE record in list order.
  void escribirBDLMurvane(std::ostream& fichero) override;
  // Takes the shade out of the list without deleting it (the caller takes
  // it out of the scene and deletes it); null is ignored.
  void quitarHijo(ObjetoBase* hijo) override;
  // Deletes the shades left in the list, then the list; the next
  // dameInstancia makes a new one.
  void destruirInstancia() override;

 protected:
  bool nombreOcupado(const std::string& texto) override { return nombreSombraOcupado(texto); }

 private:
  bdSombras();
};

// Reads the shades of a project: FIXED-SHADE records and the BUILDING-SHADE
// records that carry Sombra::kMarcaFija become fixed shades, every other
// BUILDING-SHADE record a building shade.  A record that cannot be isolated
// leaves its name followed by " no se ha podido cargar." in the validation
// log and is skipped.
void leerSombrasProyecto(LeerBDL& lector);
