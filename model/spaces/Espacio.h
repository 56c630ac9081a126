#pragma once
// A space of a floor: a room that is also a thermal zone of the simulation.
// Its children are its walls and the floor and ceiling elements made for
// it.  It holds the name of its outline polygon (kept in the project's
// polygon list) and the outline placed in building coordinates, which
// calcularGeometria rebuilds and shows in the 3D view.  It writes the SPACE
// record in its project, engine and sibling forms, reads it back, and
// checks itself while it writes.
#include "core/Campos.h"
#include "core/Contenedor.h"
#include "core/AreaEntera.h"
#include "core/Coordenadas.h"
#include "platform/Escena3D.h"

#include <cstdint>
#include <string>
#include <vector>

class Poligono;
namespace plataforma {
class InformePDF;
class Lienzo;
}
class Planta;
class Muro;
class PoliLinea;

class Espacio : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 2;
  // A coordinate or angle that is not given travels as this value.
  static constexpr float kNoDado = -1e10f;
  // The longest name the engine and the sibling files take.
  static constexpr std::size_t kLargoNombreCorto = 32;

  struct PuntoPlano {
    float x = 0;
    float y = 0;
  };

  explicit Espacio(const std::string& nombre);
  ~Espacio() override;

  // Makes the object factory create spaces for their type code.
  static void registrar();

  // --- Attributes ---------------------------------------------------------
  // By name from the table kCampos: among them the hygrometry options
  // "Clase higrometría", "Ritmo", "Humedad" (logical), and the lists
  // "Cerramientos" (the constructions of the elements) and "Huecos" (the
  // window types of the exterior walls' windows), each once, in first-use
  // order.
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  const std::string& dameTipoEspacio() const { return tipoEspacio_; }
  const std::string& dameOrigen() const { return origen_; }
  float dameAltura() const { return altura_; }
  int dameRepetidor() const { return repetidor_; }
  bool esMultiplicado() const { return multiplicado_ == 1; }
  void copiarAtributosDe(ObjetoBase* origen) override;

  // Area of the outline in building coordinates.
  float dameArea() override;

  // --- Records ------------------------------------------------------------
  void leerBDL(LeerBDL* lector) override;
  // The engine form, in the running edition.
  void escribirBDL(std::ostream& fichero) override;
  // The project form in the running edition; with a mode, in that edition.
  void escribirBDLVariante(std::ostream& fichero) override;
  void escribirBDLVariante(std::ostream& fichero, unsigned char edicion);
  // The sibling-export form (nothing for a multiplied copy).
  void escribirBDLMurvane(std::ostream& fichero) override;
  // Reports the space's state into the validation log and settles its
  // short name for the engine and sibling files.
  void comprobar();

  // --- Services the records use ---------------------------------------------
  // In editions 0 and 4, an operating condition that the standard library
  // does not hold is replaced by one chosen from the building type and the
  // space's kind, with a line in the validation log.
  void corregirCondicionObsoleta();
  // The space's area into its operating condition of the running edition's
  // library.
  void actualizarAreaCondicion();
  // The space's air changes into its system condition of the running
  // edition's library and, outside tertiary buildings, into that
  // condition's annual infiltration schedule.
  void actualizarInfiltracion();
  // The height less the thickness of the first ceiling's construction.
  float dameAlturaNeta();

  // --- Marks of one HVAC systems calculation (in memory only) ----------------
  void ponCalefaccion() { marcasClima_[0] = 1; }
  void quitarCalefaccion() { marcasClima_[0] = 0; }
  bool tieneCalefaccion() const { return marcasClima_[0] != 0; }
  void ponRefrigeracion() { marcasClima_[1] = 1; }
  void quitarRefrigeracion() { marcasClima_[1] = 0; }
  bool tieneRefrigeracion() const { return marcasClima_[1] != 0; }
  void quitarMarcaSistema() { marcasClima_[2] = 0; }
  // Adds a system's outdoor-air flow; when the space already has one, first
  // the box "Existen mas de un sistema con caudal de ventilación sobre la
  // zona: '<name>' \nSe sumaran los caudales de ventilación".
  void sumarCaudalVentilacion(float caudal);
  float dameCaudalVentilacion() const { return caudalVentilacion_; }
  void quitarCaudalVentilacion() { caudalVentilacion_ = 0; }

  // --- Elements the space makes for itself ------------------------------------------
  // The element of a kind ("Suelo", "SueloExterior", "SueloInterior",
  // "TechoInterior", "TechoExterior", "TechoTerreno"; on the current edge
  // "ParedExterior", "ParedTrombe", "ContactoTerreno", "ParedInterior";
  // "Pared" only finds; "Techo" makes the ceiling of type `tipoTecho`),
  // found among the children by its "Origen" or made with its default
  // construction; null for any other kind.
  Muro* generarElemento(const std::string& clase, std::uint8_t tipoTecho = 3);
  // 1 when generarElemento gives an element.
  int generarElementos(const std::string& clase) override;
  void generarSuelo();
  void generarSueloExterior();
  void generarSueloInterior();
  void generarTechoInterior();
  Muro* dameSuelo();
  Muro* dameTecho();
  // The element on the current edge, found by its "Origen".
  Muro* dameMuroContorno();
  // A wall on every edge that lies on the floor's outline (exterior,
  // exterior over ground-contact, or ground-contact by how deep the space
  // is buried); with `interiores`, a partition on every other edge.
  void crearMuros();
  void crearMurosConInteriores(bool interiores);
  // Partitions against the named spaces of the same floor: a partition the
  // neighbour shares keeps one copy (this space's); one that no neighbour
  // shares becomes a façade wall again.
  void actualizarMuros(const std::vector<std::string>& vecinos);
  // The floor against the spaces of the floor below: interior slabs over
  // them, exterior slabs over the rest (holes cut into hole-free slabs);
  // the slabs made before are replaced.  Without a floor below, one floor
  // element on the ground or over the outside.
  void calcularSuelos(const std::string& plantaAbajo);
  // The roof slabs over what the spaces of the floor above leave uncovered.
  void calcularTechos(const std::string& plantaArriba);

  // --- Cutting and joining -----------------------------------------------------
  // Cuts the space in two along the polyline, whose ends lie on its outline
  // (at a vertex or inside an edge): the space keeps one side, a new space
  // of the floor the other; walls move, split and are renumbered, partitions
  // run along the line, neighbours' walls split where an end falls inside
  // their edge, and the floors and ceilings of both spaces (and the floors
  // above) are rebuilt.  A line whose ends are not on the outline is
  // refused with a box before anything changes.
  void dividir(PoliLinea& linea);
  // Puts the plan point (an end of a cutting line inside an edge of this
  // space) into the outline of every neighbour whose edge passes through
  // it, and splits the neighbour's wall there.
  void repartirMurosCorte(float x, float y);

  // Joins the other space of the floor into this one when their outlines
  // share one unbroken run of vertices (vertices within the selection
  // radius count as one): the merged outline, the walls of both on its
  // edges, the partitions towards the joined space pointed to this one,
  // its floor and roof rebuilt and the floors above cut again; the joined
  // space is deleted.  When the outlines cannot be merged, Virtual and
  // nothing changes (preguntaUnion says why); Declinado for no space of the
  // same floor.
  enum class ResultadoUnion { Unidos, Virtual, Declinado };
  ResultadoUnion unir(Espacio* otro);
  // Why the outlines of this space and the other of its floor cannot be
  // merged, as the question whether to join them virtually; empty when
  // they can (or the other stands on another floor).
  std::string preguntaUnion(Espacio* otro) const;

  // Its elements mark the library items they use.
  void marcarUtilizados() override;

  // --- Tree, geometry and the 3D view ---------------------------------------------
  // Removes the child from the space and deletes it, with its own outline
  // when no other element of the building uses it; null or an object that
  // is no child is ignored.  The space's quitarHijo deletes too.
  void eliminarHijo(ObjetoBase* hijo) override;
  void quitarHijo(ObjetoBase* hijo) override;
  void quitarDe3D() override;
  // The markers of the outline's vertices in the 3D view: spheres of the
  // radius at floor level and at the top (floor's space height), each set
  // shown as the project defaults say.
  void crearVertices3D(float radio);
  void borrarVertices3D();
  bool tieneVertices3D() const { return marcadores_; }
  // Only the floor-level (resp. top-level) markers shown.
  void mostrarVerticesSuelo();
  void mostrarVerticesTecho();
  // The space highlighted in the 3D view.
  void seleccionar3D();
  // Removes the outline vertex within the radius of the point (after the
  // outline's question), with the element on one of the two edges that met
  // there; every element then names its edge in the new outline.
  void eliminarVerticeEn(float x, float y, float radio);
  // The same after vertex i (0-based) has left the outline.
  void eliminarVertice(int i);
  std::string dameNombrePoligono() override { return poligono_; }
  // Rebuilds the outline in building coordinates and shows it.
  void calcularGeometria();
  // The outline, then every element with its windows.
  void recalcularGeometria();
  // Every element leaves the 3D view and the space.
  void eliminarMuros();
  // The small plan of the space: its floor's plan on the picture, measured
  // by the floor, and the space's outline over it in red.
  void dibujarContorno(plataforma::Lienzo& lienzo);
  // The element's windows and the element leave the 3D view, and the
  // element leaves the space and is deleted.
  void quitarMuro(ObjetoBase* muro);
  // Hands every partition of this (unhabitable) space over to the
  // habitable space it names: the partition then belongs to the habitable
  // side, on the matching edge of its outline.  A partition along an edge
  // whose two ends the neighbour's outline lacks stops the whole hand-over
  // before anything moves, with the box "No hay vértice común entre los dos
  // espacios".  Partitions towards unhabitable spaces stay, unchecked.
  void definirContactoCon();
  // Removes the partitions of this space towards a neighbour whose ceiling
  // already holds the partition towards this space.
  void quitarReferenciasVecino();
  // The element standing on outline edge `lado` (0-based: "ESPCO-V" and
  // lado + 1), or null.
  Muro* dameMuroDelContorno(int lado);
  // The wall of the kind on outline edge `lado`, found or made as
  // generarElemento makes it with that edge current; the current edge stays
  // as it was.
  Muro* generarEnLado(int lado, const std::string& clase, std::uint8_t tipo);
  // How many of the space and its walls use the outline.
  int contarUsosPoligono(const std::string& poligono);
  Coordenadas* dameCoordenadas() { return &coordenadas_; }
  int dameNumeroPuntos() const { return coordenadas_.dameNumeroPuntos(); }
  void damePunto(int i, float& x, float& y, float& z) const { coordenadas_.damePunto(i, x, y, z); }
  float dameZ() const { return z_; }
  // The floor-outline edge the space is placed on ("V1", "V12"), from its
  // location text; empty when it has none.
  std::string dameEtiquetaReferencia() const;
  // The space's origin and azimuth for the placement of its outline and
  // walls: the value, or kNoDado while it is not given.
  float dameXColocacion() const { return estadoX_ == ESTADO_DEFECTO ? kNoDado : x_; }
  float dameYColocacion() const { return estadoY_ == ESTADO_DEFECTO ? kNoDado : y_; }
  float dameAzimuthColocacion() const { return estadoAzimuth_ == ESTADO_DEFECTO ? kNoDado : azimuth_; }

  // Carries plan points of the space's frame into building coordinates:
  // the space's placement (on its floor-outline edge and then by the floor's
  // own placement, or by its own azimuth and origin alone when it has no
  // edge), the building's rotation and its reference point.  The space's
  // outline and every element of the space go through it.
  void colocarEnEdificio(std::vector<PuntoPlano>& puntos) const;
  // Whether the plan point (building coordinates) lies in the space's
  // outline placed in the building (its border counting when `borde`);
  // false without an outline polygon.
  bool contienePuntoColocado(float x, float y, bool borde) const;
  // The points of that outline polygon placed in the building; false, and
  // no points, without a polygon or without vertices.
  bool dameContornoColocado(const Poligono* poligono, std::vector<PuntoPlano>& puntos) const;
  // Whether the plan point lies in the outline of the placed points (its
  // border counting when `borde`), by the polygon's own point test.
  static bool contienePunto(const std::vector<PuntoPlano>& puntos, float x, float y, bool borde);

  // --- Plane transforms of the placement ------------------------------------
  // Start and end of the polygon's edge named by the reference ("V0" the x
  // axis, "V<n>" or "ESPCO-V<n>" edge n); false, after message 8, when the
  // polygon does not exist.
  static bool dameLadoReferencia(const std::string& poligono, const std::string& referencia,
                                 PuntoPlano& inicio, PuntoPlano& fin);
  // Turns the points so that segment A lies on segment B (or by the angle
  // in degrees when it is given) and moves them to the origin (A's start
  // where a coordinate is not given).  Output and input may be one array.
  static void transformarPuntos(PuntoPlano a0, PuntoPlano a1, PuntoPlano b0, PuntoPlano b1,
                                float angulo, float origenX, float origenY, int n,
                                PuntoPlano* salida, const PuntoPlano* entrada);
  static void transformarPorPuntos(PuntoPlano inicio, PuntoPlano fin, float angulo, float origenX,
                                   float origenY, int n, PuntoPlano* salida,
                                   const PuntoPlano* entrada);
  // By the polygon's reference edge; false, with the points untouched, when
  // the polygon does not exist.
  static bool transformarPorLado(const std::string& poligono, const std::string& referencia,
                                 float angulo, float origenX, float origenY, int n,
                                 PuntoPlano* salida, const PuntoPlano* entrada);

  // --- Sibling export: zone and system ---------------------------------------------
  // The ZONE record "Z_<name>" of every space.
  void escribirZonaMurvane(std::ostream& fichero);
  // The one SYSTEM record of the export, for a conditioned space; false,
  // with nothing written, for any other.
  bool escribirSistemaMurvane(std::ostream& fichero);

  // --- Lighting ---------------------------------------------------------------------
  // Yearly lighting emission weighted by the locality (0.649 peninsular,
  // 0.981 otherwise) and its reference (VEEI-REF / VEEI-OBJ times it), from
  // the lighting hours of the standard condition of the space's kind;
  // outputs untouched when there is none.
  void calcularIluminacion(float& valor, float& referencia) override;
  // The same without the locality factor (energy).
  void calcularIluminacion2(float& valor, float& referencia) override;
  // The space's row of the report's lighting table.
  void escribirFilaIluminacionPDF(plataforma::InformePDF& documento);

  // --- Report rows -------------------------------------------------------------
  void rellenarFilaResumen(std::vector<std::string>& fila) override;
  void escribirFilaHigrometria(std::vector<std::string>& fila);

 protected:
  bool nombreOcupado(const std::string& texto) override;

 private:
  static const campos::Tabla kCampos;
  // The constructions of the elements, or the window types of the exterior
  // walls' windows, each once, appended in first-use order.
  void listarUsados(std::vector<std::string>& lista, bool huecos);
  Muro* crearElemento(const std::string& base, std::uint8_t tipo);
  // The 1-based outline edge named by an element's "Origen" ("ESPCO-V<n>"), or -1.
  static int numeroLado(ObjetoBase* elemento);
  // A wall of the old wall's kind in the destination on edge `lado`, with
  // the old wall's attributes and construction and without windows.
  Muro* crearPiezaDe(Muro* viejo, Espacio* destino, int lado);
  void repuntarVecinos(Espacio* nuevo);
  // A copy in this space of an element placed by its own vertices, with
  // its windows.
  void recrearLibre(Muro* viejo);
  // What a join takes out of either space before it renumbers: floors and
  // ceilings, elements placed by their own vertices (copied into this
  // space unless they are the partition towards `frente`) and the
  // partition towards `frente`; true when the element went.
  bool quitarAlUnir(Espacio* dueno, Muro* w, const std::string& frente);
  // The floors of the spaces above cut again against this floor and the
  // spaces' roofs against them; on the top floor a roof for each space
  // that has none (of the kind and construction given, when given).
  void rehacerTechos(const std::vector<Espacio*>& espacios, std::uint8_t tipoTecho,
                     const std::string& construccionTecho);
  void suelosYTechosTrasCorte(Espacio* nuevo, std::uint8_t tipoTecho, const std::string& construccionTecho);
  void cortarUnLado(PoliLinea& linea, Espacio* nuevo, Poligono* nuevoContorno, int lado, std::uint8_t tipoTecho,
                    const std::string& construccionTecho);
  void cortarGeneral(PoliLinea& linea, Espacio* nuevo, Poligono* nuevoContorno, const int indice[2],
                     const int dentro[2], std::uint8_t tipoTecho, const std::string& construccionTecho);
  void muroDeFachada(int lado);
  // A floor or roof slab from an outer contour (millimetres) at level z.
  Muro* crearPieza(const char* base, std::uint8_t tipo, const ContornoEntero& contorno, float z,
                   bool invertir, bool orden);
  // False when the slab was removed or covers the whole space (it then
  // follows the space's outline).
  bool probarPieza(Muro* pieza, double tolerancia, const char* palabra);
  void quitarPiezas(const char* palabra, bool (Muro::*enNivel)());
  Planta* damePlanta() const;
  ObjetoBase* dameEdificio() const;
  std::string condicionHeredada() const;
  void heredarClaseHigrometria();
  void escribirRegistro(std::ostream& f, bool motor, unsigned char edicion);
  void escribirCondiciones(std::ostream& f, bool motor, unsigned char edicion);
  void escribirIluminacion(std::ostream& f, bool lineasPotencia);
  void ponerNombreCorto();

  std::string poligono_ = "Ninguno";
  Poligono* enlacePoligono_ = nullptr;
  std::int32_t multiplicado_ = 0;
  Coordenadas coordenadas_;
  std::uint8_t marcasClima_[3] = {0, 0, 0};
  float caudalVentilacion_ = 0;
  std::int32_t estadoNombre_ = ESTADO_DEFECTO;
  float altura_ = 0;
  std::int32_t estadoAltura_ = ESTADO_DEFECTO;
  std::string tipoEspacio_ = "Acondicionado";
  std::int32_t estadoTipoEspacio_ = ESTADO_DEFECTO;
  std::int32_t repetidor_ = 1;
  std::int32_t estadoRepetidor_ = ESTADO_DEFECTO;
  float plantaPesada_ = 0;
  std::int32_t estadoPlantaPesada_ = ESTADO_DEFECTO;
  std::string origen_ = "Ninguno";
  std::int32_t estadoOrigen_ = ESTADO_DEFECTO;
  std::int32_t estadoPoligono_ = ESTADO_DEFECTO;
  std::int32_t pilares_ = 0;
  std::int32_t estadoPilares_ = ESTADO_DEFECTO;
  float x_ = 0;
  std::int32_t estadoX_ = ESTADO_DEFECTO;
  float y_ = 0;
  std::int32_t estadoY_ = ESTADO_DEFECTO;
  float z_ = 0;
  std::int32_t estadoZ_ = ESTADO_DEFECTO;
  float azimuth_ = 0;
  std::int32_t estadoAzimuth_ = ESTADO_DEFECTO;
  std::string pdec_ = "Ninguno";
  std::int32_t estadoPdec_ = ESTADO_DEFECTO;
  float area_ = 0;
  std::int32_t estadoArea_ = ESTADO_DEFECTO;
  float volumen_ = 0;
  std::int32_t estadoVolumen_ = ESTADO_DEFECTO;
  bool pendienteEscena_ = true;
  // The space's outline shows its floor's name and its own once drawn.
  bool etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const override;
  float potencia_ = 4.4f;
  std::int32_t estadoPotencia_ = ESTADO_DEFECTO;
  float veeiObj_ = 7.0f;
  std::int32_t estadoVeeiObj_ = ESTADO_DEFECTO;
  float veeiRef_ = 10.0f;
  std::int32_t estadoVeeiRef_ = ESTADO_DEFECTO;
  float renovaciones_ = 1.0f;
  std::int32_t estadoRenovaciones_ = ESTADO_DEFECTO;
  std::string condiciones_ = "Ninguno";
  std::int32_t estadoCondiciones_ = ESTADO_DEFECTO;
  std::string sistemaCondiciones_;
  std::string spaceCondiciones_;
  std::int32_t contorno_ = 0;
  std::string radiacion_ = "FIXED";
  std::int32_t estadoRadiacion_ = ESTADO_DEFECTO;
  bool opcionClase_ = true;
  std::int32_t clase_ = 3;
  std::int32_t estadoClase_ = ESTADO_DEFECTO;
  bool opcionRitmo_ = false;
  float ritmoG_ = 10.0f;
  float tasaN_ = 2.0f;
  std::int32_t estadoRitmo_ = ESTADO_DEFECTO;
  bool opcionHumedad_ = false;
  std::int32_t humedad_ = 65;
  std::int32_t estadoHumedad_ = ESTADO_DEFECTO;
  std::string cargaPunta_;
  float temperaturaInvierno_ = 0;
  float temperaturaVerano_ = 0;
  std::int32_t estadoCargaPunta_ = ESTADO_DEFECTO;
  std::int32_t estadoTemperaturaInvierno_ = ESTADO_DEFECTO;
  std::int32_t estadoTemperaturaVerano_ = ESTADO_DEFECTO;
  // The vertex markers while the 3D view shows them.
  bool marcadores_ = false;
  float radioMarcadores_ = 0.2f;
  std::vector<plataforma::PuntoEscena> marcadoresSuelo_, marcadoresTecho_;
};
