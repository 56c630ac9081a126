#pragma once
// What every opaque surface of a space shares: exterior, ground-contact,
// interior and Trombe walls, roof elements, and the floors and ceilings of
// spaces ("SUELO", "TECHO").  A wall is a child of its space and holds its
// windows as children.
//
// It keeps its placement as given (X, Y, Z, azimuth, tilt, height, width,
// where it lies, its own outline), each value with its display state; its
// construction; and the geometry derived from the space and floor
// outlines.  It writes the common body of every wall record in four forms,
// chosen by the file writer: the project form (escribirBDL), the
// engine-input form (escribirBDLLibreria), the sibling-export form
// (escribirBDLMurvane) and a shorter project form (escribirBDLMurvane2).
// The kinds write their header and their own keywords and then call the
// body of the same form.
#include "core/Campos.h"
#include "core/Contenedor.h"
#include "core/Coordenadas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Vector3.h"

class Planta;
class Espacio;
class IndiceContactos;

class Muro : public Contenedor {
 public:
  // The most defining points a wall keeps.
  static constexpr int kMaximoVertices = 100;
  // A real value that is not given travels through the geometry as this.
  static constexpr float kNoDado = -1e10f;
  // The range of a typed X, Y or Z (metres, in the space's frame).
  static constexpr float kCoordenadaMaxima = 8000.0f;

  explicit Muro(const std::string& nombre);
  ~Muro() override;

  // --- Attributes ---------------------------------------------------------
  // By name from the table kCampos, typed here.
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // The entries the property dialogs edit.
  static const campos::Campo& kConstruccion;
  const std::string& dameConstruccion() const { return construccion; }
  const std::string& dameOrigen() const { return origen; }
  float dameAltura() const { return altura; }
  float dameAnchura() const { return anchura; }
  float dameX() const { return x; }
  float dameY() const { return y; }
  float dameZ() const { return z; }
  float dameAzimut() const { return azimut; }
  float dameInclinacion() const { return inclinacion; }
  bool estaModificado() const { return modificado; }
  // The construction's name, with the rules of the "Construcción" text
  // (its state is "default" for "DEFECTO CERRAMIENTO").
  void ponConstruccion(const std::string& nombre);
  // The state of a geometric value without touching it: "colorX",
  // "colorY", "colorZ", "colorInclinación", "colorAzimuth",
  // "colorPolígono"; any other name shows a box and changes nothing.
  void ponColorAtributo(const std::string& nombre, std::int32_t estado);
  void copiarAtributosDe(ObjetoBase* origen) override;

  // --- Records: the common body ----------------------------------------------
  // The common keywords; the kinds read their own first.
  void leerBDL(LeerBDL* lector) override;
  // The WINDOW records that follow the wall's own record (of keyword
  // `palabra`) in a project, each into a new window of the wall, read and
  // placed; a window's record is looked for only within the wall's extent.
  void leerVentanas(LeerBDL& proyecto, const std::string& palabra);
  // Project form, with the construction record and the checks.
  void escribirBDL(std::ostream& fichero) override;
  // Engine-input form: as the project form, but an element at its floor's
  // level names the inverted construction "I_" + construction.
  void escribirBDLLibreria(std::ostream& fichero) override;
  // Sibling-export form: construction names with "-C", no construction
  // record and no check.
  void escribirBDLMurvane(std::ostream& fichero) override;
  // Shorter project form: without roof pond, PDEC, radiator, area and
  // perimeter.
  void escribirBDLMurvane2(std::ostream& fichero) override;
  // For a floor element with its own outline: the outline with x and y
  // exchanged and the order reversed after the first vertex, in the
  // program's polygon list, for the sibling export.
  void crearPoligonoEspejo();
  const std::string& damePoligonoEspejo() const { return poligonoEspejo_; }

  // The LOCATION word of a stored origin, and back.
  static std::string localizacionDeOrigen(const std::string& origen);
  static std::string origenDeLocalizacion(const std::string& localizacion);
  // The 1-based outline vertex named by an origin ("ESPCO-V3") or a vertex
  // name ("V3", "V12"); nothing when the text names none.
  static std::optional<int> numeroVertice(const std::string& texto);

  // --- Checks and library ---------------------------------------------------
  // The construction must be one of the project's constructions; a value
  // refused when it was typed blocks the calculation too.  Both report into
  // the validation log under the wall's type code.
  void comprobarConstruccion();
  // Windows first, then the wall's construction.
  void marcarUtilizados() override;

  // --- Tree and the 3D view ---------------------------------------------------
  void quitarDe3D() override;
  int consultarContenedor() override;
  std::string dameNombrePoligono() override { return poligono_; }
  bool usaPoligono(const std::string& nombre) const { return poligono_ == nombre; }

  // --- Geometry ----------------------------------------------------------------
  // The 3D vertex list from where the element lies in its space (on an edge
  // of the space's outline, its floor, its ceiling, free, or by an outline
  // of its own), carried through the space's placement into building
  // coordinates and shown in the 3D view.  When the data do not make an
  // element (a missing outline, no width, a vertex the outline lacks, a
  // coordinate out of range) the vertex list and the view stay as they were.
  void calcularGeometria();
  // The same, then the geometry of each window.
  void calcularGeometriaConVentanas();
  void actualizarGeometria() override { calcularGeometriaConVentanas(); }

  // Elements given by their corner points (in the space's plan frame, at
  // absolute levels): the points replace the defining ones (at most
  // kMaximoVertices; false and nothing changed beyond), the locks are
  // cleared, and the own outline and the placement are derived from them.
  bool ponPuntos(const Coordenadas& puntos);
  // The points and cleared locks only: the caller derives the outline and
  // the placement with the variant it needs.
  bool ponPuntosSinDerivar(const Coordenadas& puntos);
  // The plane's normal and the own outline in plane coordinates, kept in the
  // project polygon list under the element's name + "_Poligono"; the outline
  // it replaces is removed when nothing else uses it.  Once per set of
  // points.
  void calcularPoligonoPropio();
  // The same with the outline written in reverse order and swapped axes
  // (interior floor slabs).
  void calcularPoligonoPropioOrden();
  // X, Y, Z, azimuth, tilt and the own outline from the defining points,
  // so that calcularGeometria rebuilds the element.  Once per set of points.
  void calcularDimensiones();
  // The variant of the slabs cut from a space (a horizontal slab's azimuth
  // without the quarter turn).
  void calcularDimensionesEspacio();
  const std::vector<Point3>& dameVertices() const { return vertices; }
  void liberarLlaves() { poligonoPropioFijo = dimensionesFijas = false; }

  // Whether the two elements meet at two or more vertices in plan, as many
  // on each side.
  bool calcularTramoComun(Muro& otro);
  // The plan length of the element's edges that border the outside of the
  // floor's spaces and are not along an adiabatic partition.
  float calcularPerimetroExpuesto();
  // The same with the plan searches of a pass over the whole building.
  float calcularPerimetroExpuesto(IndiceContactos& indice);

  Coordenadas* dameCoordenadas() { return &coordenadas_; }
  int dameNumeroPuntos() const { return coordenadas_.dameNumeroPuntos(); }
  void damePunto(int i, float& x, float& y, float& z) const { coordenadas_.damePunto(i, x, y, z); }
  // Level tests against the floor of the wall's space (absolute levels).
  bool estaEnCotaPlanta();
  bool estaEnTechoEspacio();
  // The space and its floor: the links the creating tool recorded, else
  // the wall's owner and the owner's floor.
  Espacio* dameEspacio() const;
  Planta* damePlanta() const;
  void ponEspacio(Planta* planta, const std::string& nombreEspacio);

  // Area and exposed perimeter of the ground-slab groups (-1 until set).
  void ponArea(float a) { area_ = a; }
  void ponPerimetro(float p) { perimetro_ = p; }
  float dameAreaGrupo() const { return area_; }
  float damePerimetroGrupo() const { return perimetro_; }
  bool dameComprobarRequisitos() const { return comprobarRequisitos_; }
  void ponComprobarRequisitos(bool v) { comprobarRequisitos_ = v; }

 protected:
  // Walls keep their names unique in the whole building.
  bool nombreOcupado(const std::string& texto) override;
  // Once drawn, a renamed wall's outline shows the new name.
  bool etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const override;
  // The labels of its outline: floor, space, wall.
  plataforma::EtiquetasEscena etiquetasEscena() const;

  static const campos::Tabla kCampos;
  // The list "Ventanas" of the kinds that hold windows: their names.
  static campos::Campo campoVentanas();

  // Which common body a writer writes.
  enum class Forma { Proyecto, Motor, Corto };
  void escribirCuerpo(std::ostream& f, Forma forma);
  // The area of the vertex list less the "Area" of every window.
  float dameAreaNeta();
  std::string dameNombreEspacio() const;
  // The vertex list and the 3D view from world points.
  void guardarGeometria(const std::vector<Point3>& puntos);
  // Own outline from the defining points; inverso: reverse order, swapped
  // axes.
  void construirPoligonoPropio(bool inverso);
  void derivarDimensiones(bool cuartoDeVuelta);
  // The unit normal of the defining points (kept in `normal`) and the two
  // in-plane axes: u horizontal (along the first edge for a horizontal
  // plane), v = normal x u.
  void calcularEjesPlano(Vector3& u, Vector3& v);
  // The summary row of exterior and Trombe walls: name, construction,
  // space, absorptivity, net area, orientation.
  void rellenarFilaExterior(std::vector<std::string>& fila, float absortividad);
  // "   COMPROBAR-REQUISITOS-MINIMOS = YES" or "= NO".
  static void escribirRequisitos(std::ostream& f, bool comprobar);

  // Placement as given.
  float inclinacion = 90;
  std::int32_t colorInclinacion = ESTADO_DEFECTO;
  std::int32_t colorNombre = ESTADO_DEFECTO;
  std::string construccion = "Ninguno";
  std::int32_t colorConstruccion = ESTADO_DEFECTO;
  float altura = 0;
  std::int32_t colorAltura = ESTADO_DEFECTO;
  std::string origen = "Ninguno";
  std::int32_t colorOrigen = ESTADO_DEFECTO;
  std::string poligono_ = "Ninguno";
  std::int32_t colorPoligono = ESTADO_DEFECTO;
  float x = 0;
  std::int32_t colorX = ESTADO_DEFECTO;
  float y = 0;
  std::int32_t colorY = ESTADO_DEFECTO;
  float z = 0;
  std::int32_t colorZ = ESTADO_DEFECTO;
  float azimut = 0;
  std::int32_t colorAzimut = ESTADO_DEFECTO;
  float anguloRadianes = 0;
  std::int32_t colorAnguloRadianes = ESTADO_DEFECTO;
  float anchura = 0;
  std::int32_t colorAnchura = ESTADO_DEFECTO;
  std::string roofPond;
  std::int32_t colorRoofPond = ESTADO_DEFECTO;
  std::string pdec = "Ninguno";
  std::string air = "Ninguno";
  bool modificado = false;

  // Geometry derived from the outlines.
  float cotaBase = 0;
  float origenX = 0;
  float origenY = 0;
  float ejeX = 1;
  float ejeY = 0;
  float longitudEje = 1;
  std::string verticeTramo;
  std::string origenEspacio;
  std::string poligonoPlanta;
  std::string poligonoEspacio;
  // The defining points (at most kMaximoVertices).
  std::vector<Point3> vertices;
  float inclinacionRadianes = 0;
  float orientacionNormal = 0;
  std::string nombrePoligonoPropio;
  Planta* plantaEspacio = nullptr;
  std::string nombreEspacio;
  bool poligonoPropioFijo = false;
  bool dimensionesFijas = false;
  Coordenadas coordenadas_;
  std::optional<Vector3> normal;
  bool nuevoEnVista3D = true;
  std::string poligonoEspejo_;

 private:
  float area_ = -1;
  float perimetro_ = -1;
  bool comprobarRequisitos_ = true;
};
