#pragma once
// Auxiliary lines: straight segments between two 3D points that the user
// draws on a floor in either editor.  Kind ("Tipo", TYPE) 0 is a
// construction line (its ends snap to other lines and to the floor outline,
// and it is split where it crosses other construction lines of its floor),
// 1 a roof line (red, with end spheres in the roof view), 2 the line of a
// wall stretch that a window refers to ("OWNERS" names the space).  Lines
// live in the one list bdLineas and are written as AUX-LINE records.
//
// The hit and snap tests compare plan distances with the two radii of the
// project: the selection radius (radioSeleccion) and the snap radius
// ("Radio" of the defaults).
#include "core/Campos.h"
#include "library/bdLibreria.h"

#include <cstdint>
#include <iosfwd>
#include <string>

struct PuntoLinea {
  float x = 0;
  float y = 0;
  float z = 0;
};

// Plan geometry shared by the lines and the polylines.
namespace geometriaLineas {
// The point of segment a–b nearest to p (its ends when the perpendicular
// falls outside; a for a segment of no length), with t its parameter along
// the segment, and the squared 3D distance.
double distancia2(const PuntoLinea& p, const PuntoLinea& a, const PuntoLinea& b, double& t,
                  PuntoLinea& cercano);
// Whether the plan point p lies near segment a–b within the radius r: t in
// [-0.1, 1.1], plan distance below r, and p strictly inside the segment's
// box widened by r.
bool cerca(const PuntoLinea& p, const PuntoLinea& a, const PuntoLinea& b, float r);
// Plan crossing of the line through s and e with the line through a and b;
// false when they are parallel or either segment has no length.
bool cruce(const PuntoLinea& s, const PuntoLinea& e, const PuntoLinea& a, const PuntoLinea& b,
           PuntoLinea& x);
// The project's snap radius.
float radioAjuste();
} // namespace geometriaLineas

class Linea : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 30;
  // States of an end.
  static constexpr std::int32_t kLibre = 0, kTomado = 1, kAjustado = 2, kPartido = 3;

  explicit Linea(const std::string& nombre);
  // Takes the line's traces out of the scene.
  ~Linea() override;

  static void registrar();

  // By name from the table kCampos: "Nombre"; "X0", "Y0", "Z0", "X1",
  // "Y1", "Z1", stored as they come; "Tipo" (set as an integer).
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  // One AUX-LINE record (a missing keyword leaves its field); the line is
  // then finished.
  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;

  // Whether the plan point (callers give level 0) lies near the line.
  bool estaCerca(const PuntoLinea& p) const;
  // Moves each free end that lies within the snap radius of segment a–b
  // onto it (state 2) and gives the plan crossing of the line with the
  // line through a and b; false when there is none.
  bool ajustarExtremos(const PuntoLinea& a, const PuntoLinea& b, PuntoLinea& cruce);
  // The start, else the end, within the selection radius of (x, y); null
  // when neither is.
  PuntoLinea* dameExtremoCercano(float x, float y);
  // Splits the line wherever it crosses another line of its kind and
  // floor, and that line too where the crossing (or an end of this line)
  // lies inside it; each new piece of this line is split in turn.
  void partirEnIntersecciones();

  // The 3D traces: the line (tube with end spheres), the start marker while
  // it is drawn, the end spheres of roof lines.
  void construirActor();
  // Builds the line's trace anew, only when it has one (the snap radius
  // changed).
  void reconstruirActor();
  void crearActor();
  void quitarActor();
  void ocultar();
  void mostrar() override;
  void crearEsferas(float radio);
  void quitarEsferas();
  // Every trace of the line leaves the scene.
  void eliminarDeVista();
  int dameCodigoUnico() override { return codigoUnico; }

  // --- Fields the editors set -------------------------------------------------
  PuntoLinea inicio, fin;
  std::int32_t estado0 = kLibre;
  std::int32_t estado1 = kLibre;
  std::int32_t tipoLinea = 0;
  std::string nombrePlanta;
  std::string nombreEspacio;
  bool enConstruccion = true;

  bool tieneActor() const { return actor_; }
  bool tieneEsferas() const { return esferasVisibles_; }

 private:
  // Cuts the line at the point, which lies on it: the line ends there and
  // a new line of the list, of its kind and floor, runs from there to its
  // old end (both ends there in state 3).  Null when none could be made.
  Linea* partirEn(Contenedor& lista, const PuntoLinea& corte);

  static const campos::Tabla kCampos;
  bool actor_ = false;
  bool esferasVisibles_ = false;
};

// The auxiliary lines of the project, one list per run.
class bdLineas : public bdLibreria {
 public:
  static bdLineas* dameInstancia();
  ~bdLineas() override;

  // "Nombre": the list's name.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  // The banner, then every line's record in list order.
  void escribirBDL(std::ostream& fichero) override;
  // Empties the list, then deletes it; the next dameInstancia makes a new
  // one.
  void destruirInstancia() override;
  // Every line's trace built anew (after the snap radius changed).
  void construirActores();

 private:
  bdLineas();
};

// Reads every AUX-LINE record of a project into a line of bdLineas under
// the record's name and builds its trace.  A record that cannot be isolated
// leaves the line with its initial values and its name followed by " no se
// ha podido cargar." in the validation log.
void leerLineasProyecto(LeerBDL& lector);
