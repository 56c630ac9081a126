/*
 * Keeps the building's elements as records and draws them in a VTK renderer. Changes to a record
 * set its data and the flags of its faces, then mark the drawing stale; ponerAlDia rebuilds the
 * merged drawing and the vertex spheres from all the records just before the renderer draws.
 * Markers, traces, loose spheres and axes are separate actors, put into the renderer and taken out
 * of it directly. pedirDibujo gathers the draws asked for by many changes into one, run by dibujar
 * when the event loop is idle. The end of the file reads the table of thermal-bridge kinds from
 * text.
 */
#include "editors/escena3d/Vedificio.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkGlyph3DMapper.h>
#include <vtkUnsignedCharArray.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkFollower.h>
#include <vtkLogger.h>
#include <vtkObject.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolygon.h>
#include <vtkPropPicker.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>
#include <vtkTriangleFilter.h>
#include <vtkTubeFilter.h>
#include <vtkVectorText.h>

#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/DibujoAgrupado.h"
#include "model/project/Defectos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

using plataforma::ColorEscena;
using plataforma::EtiquetasEscena;
using plataforma::PuntoEscena;

namespace {

struct Color {
  double r, g, b;
};

constexpr Color kRojo{1, 0, 0};
constexpr Color kContornoOscuro{0.042, 0.169, 0.143};

// How an element's drawing is moved off its plane.
enum class Desplazamiento { Ninguno, Planta, Espacio, Nivel, Ventana };

// The look a type number gives to a record; aplicarAspecto turns it into the colours and positions
// of the three faces.
struct Aspecto {
  bool conColor;  // false: the surface keeps the rendering default
  Color superficie;
  Color contorno;
  Desplazamiento desplazamiento;
};

// Indexed by tipo - 42, so it needs one entry for each number esPuente accepts: 42 takes the first
// and 53 the twelfth.
constexpr Color kPuentes[12] = {{0.01, 0.674, 0.21},   {0.2561, 0.345, 0.821}, {0.81, 0.274, 0.521},
                                {1, 1, 0.221},         {0.988, 0.355, 0.207},  {0.273, 0.5, 0.031},
                                {0.55, 0.761, 0.957},  {0.953, 0.593, 0.933},  {0.644, 0.535, 0.019},
                                {0.035, 0.425, 0.449}, {0.984, 0.601, 0.257},  {0.66, 0, 0.738}};

bool esPuente(int tipo) { return tipo >= 42 && tipo <= 53; }
bool esSombra(int tipo) { return tipo == 7 || tipo == 39 || tipo == 64; }

// Bridges must be answered before the switch, which has no cases for them. A number without a case
// gets conColor false, and its surface colour is then left alone.
Aspecto aspecto(int tipo) {
  if (esPuente(tipo)) return {true, kPuentes[tipo - 42], kRojo, Desplazamiento::Ninguno};
  switch (tipo) {
    case 1: return {true, {0.09, 0.02, 0.7}, kRojo, Desplazamiento::Planta};
    case 2: return {true, {0.678, 0.976, 0.356}, kRojo, Desplazamiento::Espacio};
    case 3: return {true, {0.5, 0.5, 0.5}, kRojo, Desplazamiento::Nivel};
    case 5: return {true, {0.5, 0.5, 0}, kRojo, Desplazamiento::Nivel};
    case 6: return {true, {0.996, 0.828, 0.773}, kRojo, Desplazamiento::Nivel};
    case 4: return {true, {0.05, 0.674, 1}, kRojo, Desplazamiento::Ventana};
    case 7:
    case 39:
    case 64: return {true, {0.142, 0.169, 0.043}, kContornoOscuro, Desplazamiento::Ninguno};
    case 8:
    case 40: return {true, {0.8, 0.4, 0.4}, kContornoOscuro, Desplazamiento::Ninguno};
    case 41: return {true, {0, 1, 0}, kContornoOscuro, Desplazamiento::Ninguno};
    case 54: return {true, {0.98, 0.699, 0.3}, {0.042, 0.069, 0.043}, Desplazamiento::Ninguno};
    case 55: return {true, {0.8, 0.8, 0.8}, kRojo, Desplazamiento::Ninguno};
    default: return {false, {1, 1, 1}, kRojo, Desplazamiento::Ninguno};
  }
}

void colorear(vtkActor* a, const Color& c) { a->GetProperty()->SetColor(c.r, c.g, c.b); }
void colorear(vtkActor* a, const ColorEscena& c) { a->GetProperty()->SetColor(c.r, c.g, c.b); }
void colorear(Cara& cara, const Color& c) { cara.color = {c.r, c.g, c.b}; }

// The mark: the surface red, a window's both faces.
void enRojo(poligono& p) {
  colorear(p.superficie, kRojo);
  if (p.tipo == 4) colorear(p.posterior, kRojo);
}

// An actor that is not in the renderer, into it, as the renderer's own add
// does once it has looked through every prop it holds for it.
void anadirNuevo(vtkRenderer* r, vtkProp* a) {
  // Skipping the search saves time that grows with the props held, but the caller must pass an
  // actor that is not there yet: the collection would list it twice, and one removal would leave
  // the other entry.
  r->GetViewProps()->AddItem(a);
  a->AddConsumer(r);
}

DibujoAgrupado::Aspecto aspectoDe(const Cara& c) {
  DibujoAgrupado::Aspecto a;
  a.color = c.color;
  a.opacidad = c.opacidad;
  a.ambiente = c.ambiente;
  a.difusa = c.difusa;
  a.especular = c.especular;
  a.representacion = c.representacion;
  a.posicion = c.posicion;
  return a;
}

// The record holds these points (none: never the same, a record without
// points waits for its outline).
bool mismosPuntos(const poligono& p, const std::vector<PuntoEscena>& puntos) {
  if (puntos.empty() || p.puntos.size() != puntos.size()) return false;
  for (std::size_t i = 0; i < puntos.size(); ++i)
    if (!(p.puntos[i] == puntos[i])) return false;
  return true;
}

// Unit normal of an outline; zero for a degenerate one.
std::array<double, 3> normalDe(const poligono& p) { return sombras::normal(p.contorno()); }

}  // namespace

// --- Records ------------------------------------------------------------------------

const Cara& poligono::cara(Parte p) const {
  return p == Parte::Superficie ? superficie : p == Parte::CaraPosterior ? posterior : borde;
}

// Casting const away is valid because this overload runs on a record that is not const; the choice
// of face stays written once.
Cara& poligono::cara(Parte p) { return const_cast<Cara&>(static_cast<const poligono*>(this)->cara(p)); }

// Widens the float coordinates to the doubles the shadow geometry works in, in the same order, on
// which the direction of the normal depends.
sombras::Contorno poligono::contorno() const {
  sombras::Contorno c(puntos.size());
  for (std::size_t i = 0; i < c.size(); ++i) c[i] = {puntos[i].x, puntos[i].y, puntos[i].z};
  return c;
}

// --- The scene ----------------------------------------------------------------------

std::array<double, 3> Vedificio::calcularNormal(const poligono& p) { return normalDe(p); }

// contexto_ is the context object of the timers pedirDibujo starts: Qt drops a pending call once
// that object is destroyed, so a draw already asked for does not run on a scene that is gone.
Vedificio::Vedificio(vtkRenderer* renderer, const std::string& rutaTiposPuentes)
    : renderer_(renderer), selector_(vtkSmartPointer<vtkPropPicker>::New()), contexto_(new QObject) {
  // The outlines the model gives are often degenerate for VTK's filters
  // (collinear points of a slab edge); their warnings are not the user's.
  // VTK's errors still show: its last words before it ends the program (a
  // display it cannot reach) are among them.
  vtkLogger::SetStderrVerbosity(vtkLogger::VERBOSITY_ERROR);
  agrupado_ = std::make_unique<DibujoAgrupado>(renderer_);
  // Whoever draws the window, the records' drawing is up to date first.
  antesDeDibujar_ = vtkSmartPointer<vtkCallbackCommand>::New();
  antesDeDibujar_->SetClientData(this);
  // A VTK callback is a plain function, so the lambda captures nothing and gets the scene back
  // through the client data.
  antesDeDibujar_->SetCallback([](vtkObject*, unsigned long, void* yo, void*) {
    static_cast<Vedificio*>(yo)->ponerAlDia();
  });
  renderer_->AddObserver(vtkCommand::StartEvent, antesDeDibujar_);
  if (!rutaTiposPuentes.empty()) tiposPuentes_ = TiposPuentes::leer(rutaTiposPuentes);
}

// The renderer can outlive the scene, so what the scene put into it is taken out by hand: actors,
// axes, covers and the observer.
Vedificio::~Vedificio() {
  // Gone, it draws nothing more.
  if (&plataforma::escena3D() == this) plataforma::instalarEscena3D(nullptr);
  for (auto& p : registros_) quitarActores(*p);
  for (auto& [codigo, m] : marcadores_) quitar(m);
  for (auto& [codigo, t] : trazos_) quitar(t);
  for (auto& [codigo, e] : esferas_) quitar(e);
  quitarEjes();
  if (flecha_) renderer_->RemoveActor(flecha_);
  if (punta_) renderer_->RemoveActor(punta_);
  if (actorSombras_) renderer_->RemoveActor(actorSombras_);
  // The observer's client data is a bare pointer to this scene; left in place, the renderer's next
  // draw would call into a destroyed object.
  renderer_->RemoveObserver(antesDeDibujar_);
  if (actorVertices_ && verticesEnRenderer_) renderer_->RemoveActor(actorVertices_);
  if (rendererCubiertas_)
    for (auto& [codigo, actores] : cubiertas_)
      for (auto& a : actores) rendererCubiertas_->RemoveActor(a);
  agrupado_.reset();
}

// Picks made through the interactor then use the scene's own picker, the one selector() hands out.
void Vedificio::conectarInteractor(vtkRenderWindowInteractor* interactor) {
  if (interactor) interactor->SetPicker(selector_);
}

// porCodigo_ holds bare pointers into the records registros_ owns. They survive growth of the
// vector, which moves the owning pointers and not the records, but a pointer kept by a caller dies
// when the record is deleted or its code is added again.
poligono* Vedificio::buscar(int codigo) {
  auto it = porCodigo_.find(codigo);
  return it == porCodigo_.end() ? nullptr : it->second;
}

const poligono* Vedificio::buscarPoligono(int codigo) const {
  return const_cast<Vedificio*>(this)->buscar(codigo);
}

// Walks the records in order and gives the first one whose three names match. An empty element
// name finds nothing, even though records may carry one.
const poligono* Vedificio::buscarPoligono(const std::string& elemento, const std::string& planta,
                                          const std::string& espacio) const {
  if (elemento.empty()) return nullptr;
  for (auto& p : registros_)
    if (p->nombreElemento == elemento && p->nombrePlanta == planta && p->nombreEspacio == espacio)
      return p.get();
  return nullptr;
}

int Vedificio::codigoEn(const vtkProp* actor, vtkIdType celda) const {
  return actor ? agrupado_->codigoEn(actor, celda) : 0;
}

// The vertex spheres count as drawing of the records too, although they are one actor apart from
// the merged drawing.
bool Vedificio::dibujaRegistros(const vtkProp* actor) const {
  return actor && (agrupado_->esSuyo(actor) || (actorVertices_ && actor == actorVertices_.Get()));
}

vtkActor* Vedificio::actorVertices() const { return actorVertices_; }

// A trace is found by its tube or by either end sphere, so a trace of a single point, which has no
// tube, is found as well.
int Vedificio::codigoDeTrazo(const vtkProp* actor) const {
  if (!actor) return 0;
  for (const auto& [codigo, t] : trazos_) {
    if (t.tubo == actor) return codigo;
    for (const Esfera& e : t.extremos)
      if (e.actor == actor) return codigo;
  }
  return 0;
}

// Only x and y count, since the axes lie flat. The box grows and does not shrink here, and the
// answer tells the caller whether the axes have to be made longer.
bool Vedificio::ampliarExtension(const std::vector<PuntoEscena>& puntos) {
  bool crece = false;
  for (const PuntoEscena& q : puntos) {
    if (q.x < extension_.xMin) extension_.xMin = q.x, crece = true;
    if (q.x > extension_.xMax) extension_.xMax = q.x, crece = true;
    if (q.y < extension_.yMin) extension_.yMin = q.y, crece = true;
    if (q.y > extension_.yMax) extension_.yMax = q.y, crece = true;
  }
  return crece;
}

// Replaces the record's type and geometry together: a bridge gets a tube, another outline of two
// points or more gets triangles, and the one not used is left empty. Callers follow it with
// aplicarAspecto, which reads the type and the normal set here.
void Vedificio::llenar(poligono& p, int tipo, const std::vector<PuntoEscena>& puntos) {
  p.tipo = tipo;
  p.puntos = puntos;
  p.triangulos.clear();
  p.tubo = nullptr;
  const auto n = static_cast<vtkIdType>(puntos.size());
  if (n > 0 && esPuente(tipo)) {
    // The tube is made once, here; the record keeps its geometry.
    auto vtkPuntos = vtkSmartPointer<vtkPoints>::New();
    for (const PuntoEscena& q : puntos) vtkPuntos->InsertNextPoint(q.x, q.y, q.z);
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    celdas->InsertNextCell(n);
    for (vtkIdType i = 0; i < n; ++i) celdas->InsertCellPoint(i);
    auto datos = vtkSmartPointer<vtkPolyData>::New();
    datos->SetPoints(vtkPuntos);
    datos->SetLines(celdas);
    // One tube filter serves all the records, so it is set up again for each use.
    if (!tubos_) tubos_ = vtkSmartPointer<vtkTubeFilter>::New();
    tubos_->SetNumberOfSides(6);
    tubos_->SetRadius(0.2);
    tubos_->SetInputData(datos);
    tubos_->Update();
    p.tubo = vtkSmartPointer<vtkPolyData>::New();
    // The copy is deep because the filter reuses its output: the next bridge's Update would
    // otherwise change this record's tube. Clearing the input afterwards lets go of this line's
    // points.
    p.tubo->DeepCopy(tubos_->GetOutput());
    tubos_->SetInputData(nullptr);
  } else if (n > 1) {
    // Each record keeps its triangles, positions in its outline.
    if (!triangulador_) triangulador_ = vtkSmartPointer<vtkPolygon>::New();
    triangularContorno(puntos, *triangulador_, p.triangulos);
  }
  // Computed from p.puntos, so it has to come after they are replaced; windows are moved along it.
  p.normal = normalDe(p);
  cambiado();
}

// Compares the record's heights with the first point of its floor: 1 when all its points are at
// that level, 2 when none is, 0 when some are or there is no floor to compare with. With the floor
// at z = 3, points at 3, 3, 3, 3 give 1, at 6, 6, 6, 6 give 2, and at 3, 3, 6, 6 give 0.
int Vedificio::clasificarNivel(const poligono& muro) const {
  const poligono* planta = nullptr;
  for (auto& p : registros_)
    if (p->tipo == 1 && p->nombrePlanta == muro.nombrePlanta) {
      planta = p.get();
      break;
    }
  if (!planta || planta->numPuntos() == 0) return 0;
  const float z0 = planta->punto(0).z;
  int enNivel = 0;
  const int n = muro.numPuntos();
  for (int i = 0; i < n; ++i)
    if (std::fabs(muro.punto(i).z - z0) < 0.01f) ++enNivel;
  if (enNivel == 0) return 2;
  return enNivel == n ? 1 : 0;
}

// Sets colour, lighting, opacity and position of the three faces from the type, and leaves alone
// whether they are in view. The names must be up to date first, because clasificarNivel finds the
// floor by its name.
void Vedificio::aplicarAspecto(poligono& p) {
  const Aspecto a = aspecto(p.tipo);
  for (Cara* s : {&p.superficie, &p.posterior}) {
    if (a.conColor) colorear(*s, a.superficie);
    s->ambiente = 0.7;
    s->difusa = 0.3;
    s->especular = 0;
    // Spaces are half transparent whatever the setting; transparente_ makes the other types so
    // too.
    s->opacidad = p.tipo == 2 || transparente_ ? 0.5 : 1.0;
  }
  colorear(p.borde, a.contorno);
  p.borde.representacion = VTK_WIREFRAME;

  double z = 0;
  switch (a.desplazamiento) {
    case Desplazamiento::Planta: z = -0.004; break;
    case Desplazamiento::Espacio: z = 0.004; break;
    case Desplazamiento::Nivel: {
      const int clase = clasificarNivel(p);
      // An element wholly at its floor's level goes up 0.006, one wholly off it goes down 0.006
      // and a mixed one goes up 0.001. With floors at -0.004 and spaces at 0.004, faces that share
      // a plane are drawn at different heights and do not fight for the same depth.
      z = clase == 1 ? 0.006 : clase == 2 ? -0.006 : 0.001;
      break;
    }
    default: break;
  }
  if (a.desplazamiento == Desplazamiento::Ventana) {
    const auto& n = p.normal;
    // The two faces of a window part along its normal, 0.003 to each side, so each stands clear of
    // the wall plane on its own side. A degenerate outline has a zero normal and is not moved.
    p.superficie.posicion = {0.003 * n[0], 0.003 * n[1], 0.003 * n[2]};
    p.borde.posicion = {0.003 * n[0], 0.003 * n[1], 0.003 * n[2]};
    p.posterior.posicion = {-0.003 * n[0], -0.003 * n[1], -0.003 * n[2]};
  } else {
    p.superficie.posicion = {0, 0, z};
    p.borde.posicion = {0, 0, z};
    p.posterior.posicion = {0, 0, 0};
  }
  // The colours set above have wiped the mark off, so the marked record is painted red again.
  if (p.identificador == idMarcado_) enRojo(p);
  cambiado();
}

// The sphere is new, so it can skip the renderer's search for it. The caller must keep the
// returned Esfera, since it needs the actor to take the sphere out again.
Esfera Vedificio::anadirEsfera(const PuntoEscena& c, double radio, double r, double g, double b, int facetas) {
  Esfera e = crearEsfera(c.x, c.y, c.z, radio, r, g, b, facetas);
  anadirNuevo(renderer_, e.actor);
  return e;
}

void Vedificio::quitar(const std::vector<Esfera>& esferas) {
  for (const Esfera& e : esferas) renderer_->RemoveActor(e.actor);
}

// Marks the spheres stale only when the record had some; deleting a wall, say, does not make them
// all be built again.
void Vedificio::quitarEsferasVertices(poligono& p) {
  poligono::Vertices& v = p.vertices;
  if (v.enVista || !v.centros.empty()) verticesSucios_ = true;
  v.enVista = false;
  v.centros.clear();
}

// Sets what the record's vertex spheres should be; the actor itself is made in rehacerVertices. A
// type other than 1 or 2, or a record without points, loses any spheres it had, which matters when
// an update changes the type.
void Vedificio::crearEsferasVertices(poligono& p) {
  if ((p.tipo != 1 && p.tipo != 2) || p.numPuntos() == 0) {
    quitarEsferasVertices(p);
    return;
  }
  // A space's spheres are 2% larger than a floor's, so at a corner both share the space's sphere
  // encloses the floor's and its colour is the one seen.
  const float radio = Defectos::dameInstancia()->Radio * (p.tipo == 2 ? 1.02f : 1.0f);
  // Floors are red, the current space green and other spaces blue; 0 in espacioActual_ means there
  // is no current space.
  const Color color = p.tipo == 1                           ? kRojo
                      : espacioActual_ != 0 && p.identificador == espacioActual_ ? Color{0, 1, 0}
                                                          : Color{0, 0, 1};
  poligono::Vertices& v = p.vertices;
  v.centros = p.puntos;
  v.radio = radio;
  v.color = {color.r, color.g, color.b};
  // While spheres are hidden the centres, radius and colour are still stored, ready for when they
  // are shown.
  if (esferasVisibles_) v.enVista = true;
  verticesSucios_ = true;
}

// Lowers the flags and removes nothing from the renderer at once: the faces leave the view when
// ponerAlDia next rebuilds the drawing.
void Vedificio::quitarActores(poligono& p) {
  p.superficie.enVista = false;
  p.posterior.enVista = false;
  p.borde.enVista = false;
  cambiado();
  quitarEsferasVertices(p);
}

// Gives a record with its names and code and nothing else; the caller must still fill it with
// llenar and aplicarAspecto. The returned reference stays good after the move into registros_, as
// the record itself does not move.
poligono& Vedificio::nuevoRegistro(int codigo, const EtiquetasEscena& etiquetas) {
  // One record per code: a second add replaces the first.
  if (buscar(codigo)) eliminarPoligono(codigo);
  auto registro = std::make_unique<poligono>();
  poligono& p = *registro;
  p.nombrePlanta = etiquetas.planta;
  p.nombreEspacio = etiquetas.espacio;
  p.nombreElemento = etiquetas.elemento;
  p.identificador = codigo;
  p.indice = numPoligonos();
  registros_.push_back(std::move(registro));
  porCodigo_[codigo] = &p;
  return p;
}

// The order matters: llenar gives the type and normal that aplicarAspecto needs. Without points
// the record is kept under its code but nothing of it is put in view, and a later
// actualizarPoligono shows it.
void Vedificio::anadirPoligono(int codigo, int tipo, const std::vector<PuntoEscena>& puntos,
                               const EtiquetasEscena& etiquetas) {
  poligono& p = nuevoRegistro(codigo, etiquetas);
  const bool crece = ampliarExtension(puntos);
  llenar(p, tipo, puntos);
  aplicarAspecto(p);
  // Each shadow record counts once in numSombras_; the update and the deletion must keep the count
  // in step with the types.
  if (esSombra(tipo)) ++numSombras_;
  crearEsferasVertices(p);
  if (!puntos.empty()) {
    if (crece) ampliarEjes();
    p.superficie.enVista = true;
    // Only windows have a second face to draw. The outline needs at least two points and the mesh
    // switched on.
    p.posterior.enVista = tipo == 4;
    p.borde.enVista = puntos.size() > 1 && mallaVisible_;
    p.enEscena = true;
  }
  pedirDibujo();
}

// Does nothing for an unknown code. With the same type and points it spares the triangles or tube
// and renews names and look; otherwise it rebuilds the geometry and keeps a hidden element hidden.
void Vedificio::actualizarPoligono(int codigo, int tipo, const std::vector<PuntoEscena>& puntos,
                                   const EtiquetasEscena& etiquetas) {
  poligono* p = buscar(codigo);
  if (!p) return;
  if (tipo == p->tipo && mismosPuntos(*p, puntos)) {
    // The same outline: its drawing and its place in the renderer stay as
    // they are; the names, the look and the vertex spheres are taken again,
    // and the surfaces are in view as a new outline would leave them (the
    // wire mesh is already as the mesh's visibility has it).
    renombrarPoligono(codigo, etiquetas);
    aplicarAspecto(*p);
    if (p->identificador == idMarcado_) ponerEnVista(*p);
    else if (!p->enEscena) quitarDeVista(*p);
    crearEsferasVertices(*p);
    pedirDibujo();
    return;
  }
  // A record that had nothing to show is shown once it has points.
  const bool mostrar = p->enEscena || p->numPuntos() == 0;
  quitarDeVista(*p);
  p->borde.enVista = false;
  // Must use the old type, before llenar replaces it. A change from 7 to 39 takes one off and adds
  // it back below; from 7 to 8 the count drops by one.
  if (esSombra(p->tipo)) --numSombras_;
  const bool crece = ampliarExtension(puntos);
  llenar(*p, tipo, puntos);
  if (esSombra(tipo)) ++numSombras_;
  // Comes after llenar, so the new type decides whether the name reaches other records, and before
  // aplicarAspecto, which looks the floor up by name.
  renombrarPoligono(codigo, etiquetas);
  aplicarAspecto(*p);
  p->borde.enVista = puntos.size() > 1 && mallaVisible_;
  p->enEscena = mostrar && !puntos.empty();
  // The marked element stays in view, even hidden.
  if (p->enEscena || p->identificador == idMarcado_) ponerEnVista(*p);
  if (crece) ampliarEjes();
  crearEsferasVertices(*p);
  pedirDibujo();
}

// The record's own names are set last, so the loops can still compare with the old ones. When a
// space changes both floor and name, its new name goes to the records under its old floor.
void Vedificio::renombrarPoligono(int codigo, const EtiquetasEscena& etiquetas) {
  poligono* p = buscar(codigo);
  if (!p) return;
  // A floor's new name reaches every record of the floor; a space's every
  // record of that space (of its own floor).
  if (p->tipo == 1 && etiquetas.planta != p->nombrePlanta) {
    // A copy and not a reference: the loop also reaches this record and renames it, and the
    // records after it would then be compared with the new name.
    const std::string antes = p->nombrePlanta;
    for (auto& r : registros_)
      if (r->nombrePlanta == antes) r->nombrePlanta = etiquetas.planta;
  } else if (p->tipo == 2 && etiquetas.espacio != p->nombreEspacio) {
    const std::string antes = p->nombreEspacio;
    // The floor is compared too, because two floors can each have a space of the same name.
    for (auto& r : registros_)
      if (r->nombrePlanta == p->nombrePlanta && r->nombreEspacio == antes) r->nombreEspacio = etiquetas.espacio;
  }
  p->nombrePlanta = etiquetas.planta;
  p->nombreEspacio = etiquetas.espacio;
  p->nombreElemento = etiquetas.elemento;
  if (p->tipo == 2) crearEsferasVertices(*p);
}

// Deletes the record alone; markers, traces and loose spheres under the same code have their own
// calls. An unknown code is ignored.
void Vedificio::eliminarPoligono(int codigo) {
  auto it = std::find_if(registros_.begin(), registros_.end(),
                         [codigo](const auto& p) { return p->identificador == codigo; });
  if (it == registros_.end()) return;
  quitarActores(**it);
  // Left as it was, a new record under this code would come up red without having been marked.
  if (idMarcado_ == codigo) idMarcado_ = -1;
  if (esSombra((*it)->tipo)) --numSombras_;
  // The index entry goes before the record it points to is destroyed, so porCodigo_ does not hold
  // a dangling pointer.
  porCodigo_.erase(codigo);
  registros_.erase(it);
  pedirDibujo();
}

// Takes the red mark off by painting the type's own colour again. The outline needs nothing, since
// the mark does not touch it.
void Vedificio::restaurarColor(poligono& p) {
  if (p.tipo == 55) return;
  const Aspecto a = aspecto(p.tipo);
  if (!a.conColor) return;
  colorear(p.superficie, a.superficie);
  if (p.tipo == 4) colorear(p.posterior, a.superficie);
  cambiado();
}

// Gives the surfaces back their type's colour and clears enSombraPropia in every record. Bridges
// keep the colour they have.
void Vedificio::restaurarColores() {
  for (auto& p : registros_) {
    const Aspecto a = aspecto(p->tipo);
    if (a.conColor && !esPuente(p->tipo)) {
      colorear(p->superficie, a.superficie);
      if (p->tipo == 4) colorear(p->posterior, a.superficie);
    }
    p->enSombraPropia = false;
  }
  cambiado();
}

// Acts on the enVista flags, what is drawn now, and leaves enEscena, whether the element belongs
// in the scene when it is not selected. That difference lets a hidden element be shown while
// selected. The outline is not touched either way.
void Vedificio::ponerEnVista(poligono& p) {
  p.superficie.enVista = true;
  if (p.tipo == 4) p.posterior.enVista = true;
  cambiado();
}

void Vedificio::quitarDeVista(poligono& p) {
  p.superficie.enVista = false;
  p.posterior.enVista = false;
  cambiado();
}

// Moves the red mark to another element and, unlike seleccionarPoligono, brings a hidden one into
// the scene for good by setting enEscena. With -1 it takes the mark off and returns without
// drawing, so the change shows at the next draw.
void Vedificio::marcarPoligono(int codigo) {
  if (idMarcado_ != -1)
    if (poligono* antes = buscar(idMarcado_)) restaurarColor(*antes);
  idMarcado_ = codigo;
  if (codigo == -1) return;
  if (poligono* p = codigo != 0 ? buscar(codigo) : nullptr) {
    enRojo(*p);
    if (!p->enEscena) {
      p->enEscena = true;
      ponerEnVista(*p);
    }
  }
  // The normal's arrow was drawn for the earlier selection, so it goes with it.
  if (normalVisible_) {
    renderer_->RemoveActor(flecha_);
    renderer_->RemoveActor(punta_);
    normalVisible_ = false;
  }
  dibujar();
}

// Moves the red mark and shows a hidden element just for as long as it is selected: enEscena stays
// false, and that is how the next call knows to hide it again. A code of 0 or less selects nothing
// but still draws.
void Vedificio::seleccionarPoligono(int codigo) {
  if (idMarcado_ != -1)
    if (poligono* antes = buscar(idMarcado_)) {
      restaurarColor(*antes);
      // Shown only while it was selected.
      if (!antes->enEscena) quitarDeVista(*antes);
    }
  idMarcado_ = codigo;
  if (poligono* p = codigo > 0 ? buscar(codigo) : nullptr) {
    enRojo(*p);
    if (!p->enEscena) ponerEnVista(*p);
  }
  if (normalVisible_) {
    renderer_->RemoveActor(flecha_);
    renderer_->RemoveActor(punta_);
    normalVisible_ = false;
  }
  dibujar();
}

// Every space is gone through, because the one that was current has to turn blue again as well as
// the new one green.
void Vedificio::ponEspacioActual(int codigo) {
  espacioActual_ = codigo;
  for (auto& p : registros_)
    if (p->tipo == 2) crearEsferasVertices(*p);
  pedirDibujo();
}

// Changes the surfaces of the records there are now; a window's second face and the outlines keep
// theirs. It marks the drawing stale but asks for no draw, which is left to the caller.
void Vedificio::representarSuperficies(int representacion) {
  for (auto& p : registros_) p->superficie.representacion = representacion;
  cambiado();
}

// --- Markers, traces and loose spheres ------------------------------------------

void Vedificio::quitar(Marcadores& m) {
  quitar(m.esferas);
  if (m.verde) renderer_->RemoveActor(m.verde);
  if (m.rojo) renderer_->RemoveActor(m.rojo);
}

// Each call replaces the spheres under the code, so an empty list leaves none.
void Vedificio::anadirMarcadores(int codigo, const std::vector<PuntoEscena>& puntos, float radio) {
  Marcadores& m = marcadores_[codigo];
  quitar(m.esferas);
  m.esferas.clear();
  for (const PuntoEscena& c : puntos) m.esferas.push_back(anadirEsfera(c, radio, 0, 0, 1));
  // A space's floor polygon, from its record, stays while it has markers.
  const poligono* p = buscar(codigo);
  // Made once per code: while m.verde exists a further call renews the spheres alone. It takes a
  // space with at least 3 points, the fewest that enclose a surface.
  if (!m.verde && p && p->tipo == 2 && p->numPuntos() > 2) {
    auto puntosEspacio = vtkSmartPointer<vtkPoints>::New();
    for (const PuntoEscena& q : p->puntos) puntosEspacio->InsertNextPoint(q.x, q.y, q.z);
    auto datos = poligonoCerrado(puntosEspacio);
    // The triangle filter splits the floor into triangles, so a space with inward corners is
    // filled within its outline.
    auto triangulos = vtkSmartPointer<vtkTriangleFilter>::New();
    triangulos->SetInputData(datos);
    auto mapperVerde = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapperVerde->SetInputConnection(triangulos->GetOutputPort());
    m.verde = vtkSmartPointer<vtkActor>::New();
    m.verde->SetMapper(mapperVerde);
    colorear(m.verde, Color{0, 0.6, 0});
    m.verde->GetProperty()->SetOpacity(0.5);
    auto mapperRojo = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapperRojo->SetInputData(datos);
    m.rojo = vtkSmartPointer<vtkActor>::New();
    m.rojo->SetMapper(mapperRojo);
    colorear(m.rojo, kRojo);
    m.rojo->GetProperty()->SetOpacity(1.0);
    renderer_->AddActor(m.verde);
    renderer_->AddActor(m.rojo);
  }
  pedirDibujo();
}

// Takes out the spheres and both polygon actors, then forgets the entry, so the next
// anadirMarcadores makes the polygon again from the record's points.
void Vedificio::eliminarMarcadores(int codigo) {
  auto it = marcadores_.find(codigo);
  if (it == marcadores_.end()) return;
  quitar(it->second);
  marcadores_.erase(it);
  pedirDibujo();
}

const Vedificio::Marcadores* Vedificio::marcadores(int codigo) const {
  auto it = marcadores_.find(codigo);
  return it == marcadores_.end() ? nullptr : &it->second;
}

void Vedificio::quitar(Trazo& t) {
  if (t.tubo) renderer_->RemoveActor(t.tubo);
  quitar(t.extremos);
}

// Replaces any trace under the code, so an empty list amounts to deleting it. Two points or more
// give a tube with a sphere at each end; one point gives a single sphere.
void Vedificio::anadirTrazo(int codigo, const std::vector<PuntoEscena>& puntos, float radioTubo,
                            float radioEsfera, const ColorEscena& color) {
  eliminarTrazo(codigo);
  if (puntos.empty()) return;
  Trazo& t = trazos_[codigo];
  if (puntos.size() > 1) {
    auto linea = vtkSmartPointer<vtkPoints>::New();
    for (const PuntoEscena& q : puntos) linea->InsertNextPoint(q.x, q.y, q.z);
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    celdas->InsertNextCell(linea->GetNumberOfPoints());
    for (vtkIdType i = 0; i < linea->GetNumberOfPoints(); ++i) celdas->InsertCellPoint(i);
    auto datos = vtkSmartPointer<vtkPolyData>::New();
    datos->SetPoints(linea);
    datos->SetLines(celdas);
    auto tubo = vtkSmartPointer<vtkTubeFilter>::New();
    tubo->SetInputData(datos);
    tubo->SetRadius(radioTubo);
    tubo->SetNumberOfSides(8);
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapper->SetInputConnection(tubo->GetOutputPort());
    t.tubo = vtkSmartPointer<vtkActor>::New();
    t.tubo->SetMapper(mapper);
    colorear(t.tubo, color);
    renderer_->AddActor(t.tubo);
  }
  // A single point is both front and back, and adding the back as well would put two spheres in
  // the same place.
  std::vector<PuntoEscena> extremos{puntos.front()};
  if (puntos.size() > 1) extremos.push_back(puntos.back());
  for (const PuntoEscena& c : extremos) t.extremos.push_back(anadirEsfera(c, radioEsfera, color.r, color.g, color.b));
  pedirDibujo();
}

void Vedificio::eliminarTrazo(int codigo) {
  auto it = trazos_.find(codigo);
  if (it == trazos_.end()) return;
  quitar(it->second);
  trazos_.erase(it);
  pedirDibujo();
}

// Takes the actors out of the renderer but keeps them in trazos_, so mostrarTrazo can put the same
// ones back without the points. The visible flag makes a second call do nothing.
void Vedificio::ocultarTrazo(int codigo) {
  auto it = trazos_.find(codigo);
  if (it == trazos_.end() || !it->second.visible) return;
  quitar(it->second);
  it->second.visible = false;
  pedirDibujo();
}

void Vedificio::mostrarTrazo(int codigo) {
  auto it = trazos_.find(codigo);
  if (it == trazos_.end() || it->second.visible) return;
  if (it->second.tubo) renderer_->AddActor(it->second.tubo);
  for (const Esfera& e : it->second.extremos) renderer_->AddActor(e.actor);
  it->second.visible = true;
  pedirDibujo();
}

const Vedificio::Trazo* Vedificio::trazo(int codigo) const {
  auto it = trazos_.find(codigo);
  return it == trazos_.end() ? nullptr : &it->second;
}

// An empty list of centres still leaves an entry, so esferas() then answers an empty list and not
// null.
void Vedificio::anadirEsferas(int codigo, const std::vector<PuntoEscena>& centros, float radio,
                              const ColorEscena& color) {
  eliminarEsferas(codigo);
  auto& lista = esferas_[codigo];
  for (const PuntoEscena& c : centros) lista.push_back(anadirEsfera(c, radio, color.r, color.g, color.b));
  pedirDibujo();
}

void Vedificio::eliminarEsferas(int codigo) {
  auto it = esferas_.find(codigo);
  if (it == esferas_.end()) return;
  quitar(it->second);
  esferas_.erase(it);
  pedirDibujo();
}

const std::vector<Esfera>* Vedificio::esferas(int codigo) const {
  auto it = esferas_.find(codigo);
  return it == esferas_.end() ? nullptr : &it->second;
}

// Asks the given function for a colour at each sphere's centre, for the markers and the loose
// spheres under the code. The colour goes straight to the actors, so the merged drawing is not
// marked stale, and no draw is asked for.
void Vedificio::colorearEsferas(int codigo,
                                const std::function<plataforma::ColorEscena(const plataforma::PuntoEscena&)>& color) {
  auto pintar = [&](const std::vector<Esfera>& lista) {
    for (const Esfera& e : lista) {
      if (!e.fuente || !e.actor) continue;
      double c[3];
      e.fuente->GetCenter(c);
      const plataforma::ColorEscena k =
          color({static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])});
      e.actor->GetProperty()->SetColor(k.r, k.g, k.b);
    }
  };
  if (auto it = marcadores_.find(codigo); it != marcadores_.end()) pintar(it->second.esferas);
  if (auto it = esferas_.find(codigo); it != esferas_.end()) pintar(it->second);
}

// --- The records' drawing ----------------------------------------------------------

void Vedificio::cambiado() { dibujoSucio_ = true; }

// Called by dibujar and again by the renderer's start event, so a draw begun elsewhere is up to
// date too; the second call finds the flags down and costs nothing. A hundred changes between two
// draws cost one rebuild. Each flag goes down before its rebuild, so a change marked meanwhile is
// not lost.
void Vedificio::ponerAlDia() {
  if (dibujoSucio_) {
    dibujoSucio_ = false;
    rehacerDibujo();
  }
  if (verticesSucios_) {
    verticesSucios_ = false;
    rehacerVertices();
  }
}

// Hands over the whole drawing again between empezar and terminar, whatever changed: each face in
// view with its record's code, which codigoEn later answers for a picked cell.
void Vedificio::rehacerDibujo() {
  agrupado_->empezar();
  for (const auto& r : registros_) {
    for (Parte parte : {Parte::Superficie, Parte::CaraPosterior}) {
      const Cara& c = r->cara(parte);
      if (!c.enVista) continue;
      if (r->tubo) agrupado_->anadirDatos(r->identificador, aspectoDe(c), r->tubo);
      else agrupado_->anadirTriangulos(r->identificador, aspectoDe(c), r->puntos, r->triangulos);
    }
    // The last argument closes the outline. A bridge is an open line, and closing it would join
    // its two ends.
    if (r->borde.enVista && r->numPuntos() > 1)
      agrupado_->anadirContorno(r->identificador, aspectoDe(r->borde), r->puntos, !esPuente(r->tipo));
  }
  agrupado_->terminar();
}

// Gathers all the vertex spheres into one set of points with a radius and a colour each, drawn by
// a single actor, where an actor per sphere would burden the renderer.
void Vedificio::rehacerVertices() {
  auto centros = vtkSmartPointer<vtkPoints>::New();
  auto radios = vtkSmartPointer<vtkFloatArray>::New();
  radios->SetName("radio");
  auto colores = vtkSmartPointer<vtkUnsignedCharArray>::New();
  colores->SetName("color");
  colores->SetNumberOfComponents(3);
  for (const auto& r : registros_) {
    const poligono::Vertices& v = r->vertices;
    if (!v.enVista) continue;
    // Turns colour parts from 0 to 1 into bytes: 0 gives 0 and 1 gives 255, rounded to the
    // nearest.
    const unsigned char rgb[3] = {static_cast<unsigned char>(std::lround(v.color[0] * 255)),
                                  static_cast<unsigned char>(std::lround(v.color[1] * 255)),
                                  static_cast<unsigned char>(std::lround(v.color[2] * 255))};
    for (const PuntoEscena& c : v.centros) {
      centros->InsertNextPoint(c.x, c.y, c.z);
      radios->InsertNextValue(v.radio);
      colores->InsertNextTypedTuple(rgb);
    }
  }
  // With nothing to show the actor leaves the renderer but is kept for the next time.
  // verticesEnRenderer_ remembers which, so it is not added or removed twice.
  if (centros->GetNumberOfPoints() == 0) {
    if (verticesEnRenderer_) renderer_->RemoveActor(actorVertices_);
    verticesEnRenderer_ = false;
    return;
  }
  if (!actorVertices_) {
    // One sphere of six facets around and across, of radius 1, scaled to
    // each point's radius.
    auto esfera = vtkSmartPointer<vtkSphereSource>::New();
    esfera->SetThetaResolution(6);
    esfera->SetPhiResolution(6);
    esfera->SetRadius(1);
    auto mapper = vtkSmartPointer<vtkGlyph3DMapper>::New();
    mapper->SetSourceConnection(esfera->GetOutputPort());
    mapper->OrientOff();
    mapper->ScalingOn();
    // The size comes from the "radio" array: the source sphere has radius 1 and the factor is 1,
    // so a value of 0.3 draws a sphere of radius 0.3.
    mapper->SetScaleModeToScaleByMagnitude();
    mapper->SetScaleArray("radio");
    mapper->SetScaleFactor(1);
    mapper->ScalarVisibilityOn();
    mapper->SetScalarModeToUsePointData();
    // Takes the bytes of the "color" array as the colours themselves, without passing them through
    // a lookup table.
    mapper->SetColorModeToDirectScalars();
    actorVertices_ = vtkSmartPointer<vtkActor>::New();
    actorVertices_->SetMapper(mapper);
  }
  centrosVertices_ = vtkSmartPointer<vtkPolyData>::New();
  centrosVertices_->SetPoints(centros);
  centrosVertices_->GetPointData()->AddArray(radios);
  centrosVertices_->GetPointData()->SetScalars(colores);
  static_cast<vtkGlyph3DMapper*>(actorVertices_->GetMapper())->SetInputData(centrosVertices_);
  if (!verticesEnRenderer_) renderer_->AddActor(actorVertices_);
  verticesEnRenderer_ = true;
}

// Makes the actor show one face of the record on its own, from geometry copied out of it, so later
// changes to the record do not reach the actor. The caller must copy again to follow them.
void Vedificio::copiarEnActor(const poligono& p, Parte parte, vtkActor* actor) const {
  const Cara& c = p.cara(parte);
  vtkSmartPointer<vtkPolyData> datos;
  if (parte != Parte::Contorno && p.tubo) {
    datos = vtkSmartPointer<vtkPolyData>::New();
    datos->DeepCopy(p.tubo);
  } else {
    datos = vtkSmartPointer<vtkPolyData>::New();
    auto puntos = vtkSmartPointer<vtkPoints>::New();
    for (const PuntoEscena& q : p.puntos) puntos->InsertNextPoint(q.x, q.y, q.z);
    datos->SetPoints(puntos);
    auto celdas = vtkSmartPointer<vtkCellArray>::New();
    if (parte == Parte::Contorno) {
      if (p.numPuntos() > 0) {
        celdas->InsertNextCell(p.numPuntos());
        for (vtkIdType i = 0; i < p.numPuntos(); ++i) celdas->InsertCellPoint(i);
      }
      // A bridge's outline is an open line. The others are a polygon, which the outline's
      // wireframe representation draws as its closed edge.
      if (esPuente(p.tipo)) datos->SetLines(celdas);
      else datos->SetPolys(celdas);
    } else {
      // triangulos holds three positions per triangle: with 6 entries t takes 0 and 3, and an
      // incomplete group at the end would be skipped.
      for (std::size_t t = 0; t + 2 < p.triangulos.size(); t += 3) celdas->InsertNextCell(3, &p.triangulos[t]);
      datos->SetPolys(celdas);
    }
  }
  // The cast gives null for an actor without a mapper or with one of another kind; both then get a
  // new one, which the actor keeps alive after nuevo goes out of scope.
  auto* mapper = vtkPolyDataMapper::SafeDownCast(actor->GetMapper());
  if (!mapper) {
    auto nuevo = vtkSmartPointer<vtkPolyDataMapper>::New();
    actor->SetMapper(nuevo);
    mapper = nuevo;
  }
  mapper->SetInputData(datos);
  vtkProperty* propiedad = actor->GetProperty();
  propiedad->SetColor(c.color[0], c.color[1], c.color[2]);
  propiedad->SetOpacity(c.opacidad);
  propiedad->SetAmbient(c.ambiente);
  propiedad->SetDiffuse(c.difusa);
  propiedad->SetSpecular(c.especular);
  propiedad->SetRepresentation(c.representacion);
  actor->SetPosition(c.posicion[0], c.posicion[1], c.posicion[2]);
}

vtkSmartPointer<vtkActor> Vedificio::actorDe(const poligono& p, Parte parte) const {
  auto actor = vtkSmartPointer<vtkActor>::New();
  copiarEnActor(p, parte, actor);
  return actor;
}

// Overrides the colour until something paints the type's own again, such as aplicarAspecto or
// restaurarColores. A window gets it on both faces. No draw is asked for here.
void Vedificio::colorearSuperficie(int codigo, const std::array<double, 3>& color) {
  poligono* p = buscar(codigo);
  if (!p) return;
  p->superficie.color = color;
  if (p->tipo == 4) p->posterior.color = p->superficie.color;
  cambiado();
  // The covers have actors of their own, which the merged drawing does not reach, so the first of
  // them is painted directly.
  auto it = cubiertas_.find(codigo);
  if (it != cubiertas_.end()) it->second[0]->GetProperty()->SetColor(color[0], color[1], color[2]);
}

// --- Axes, camera and drawing -------------------------------------------------------

void Vedificio::quitarEjes() {
  for (auto& e : etiquetas_)
    if (e) renderer_->RemoveActor(e);
  if (actorEjes_) renderer_->RemoveActor(actorEjes_);
  etiquetas_ = {};
  actorEjes_ = nullptr;
}

// Builds the axes and their four labels anew, the old ones taken out first, and lowers the pending
// flag.
void Vedificio::crearEjes() {
  ejesPendientes_ = false;
  quitarEjes();
  Extension& e = extension_;
  // Makes the box symmetric about 0 by its farther side: -10 to 30 becomes -30 to 30, and -40 to
  // 30 becomes -40 to 40. The widened box is kept, so later points inside it do not make the axes
  // again.
  if (std::fabs(e.xMin) <= e.xMax) e.xMin = -e.xMax;
  else e.xMax = -e.xMin;
  if (std::fabs(e.yMin) <= e.yMax) e.yMin = -e.yMax;
  else e.yMax = -e.yMin;

  auto puntos = vtkSmartPointer<vtkPoints>::New();
  // Each axis runs 10% past the box and lies 0.001 above height 0, clear of what is drawn at that
  // level.
  puntos->InsertNextPoint(1.1 * e.xMin, 0, 0.001);
  puntos->InsertNextPoint(1.1 * e.xMax, 0, 0.001);
  puntos->InsertNextPoint(0, 1.1 * e.yMin, 0.001);
  puntos->InsertNextPoint(0, 1.1 * e.yMax, 0.001);
  auto lineas = vtkSmartPointer<vtkCellArray>::New();
  const vtkIdType x[2] = {0, 1}, y[2] = {2, 3};
  lineas->InsertNextCell(2, x);
  lineas->InsertNextCell(2, y);
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  datos->SetPoints(puntos);
  datos->SetLines(lineas);
  auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapper->SetInputData(datos);
  actorEjes_ = vtkSmartPointer<vtkActor>::New();
  actorEjes_->SetMapper(mapper);
  colorear(actorEjes_, Color{0.1, 0.1, 0.1});

  const char* textos[4] = {"Y", "X", "-X", "-Y"};
  const double posiciones[4][3] = {{-0.5, 1.1 * e.yMax + 0.5, -0.1},
                                   {1.1 * e.xMax + 0.5, -0.5, -0.1},
                                   {1.1 * e.xMin - 0.5, -0.5, -0.1},
                                   {-0.5, 1.1 * e.yMin - 0.5, -0.1}};
  for (int i = 0; i < 4; ++i) {
    auto texto = vtkSmartPointer<vtkVectorText>::New();
    texto->SetText(textos[i]);
    texto->Update();
    auto mapperTexto = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapperTexto->SetInputConnection(texto->GetOutputPort());
    auto etiqueta = vtkSmartPointer<vtkFollower>::New();
    etiqueta->SetMapper(mapperTexto);
    // A follower turns to face the camera it is given, so the labels can be read from any side.
    etiqueta->SetCamera(renderer_->GetActiveCamera());
    vtkProperty* propiedad = etiqueta->GetProperty();
    propiedad->SetColor(0, 0, 0);
    propiedad->SetSpecular(1);
    propiedad->SetAmbient(1);
    double caja[6];
    texto->GetOutput()->GetBounds(caja);
    // The text starts at its lower left corner; with the origin at the middle of its box it turns
    // and scales about its centre and not about that corner.
    etiqueta->SetOrigin((caja[0] + caja[1]) / 2, (caja[2] + caja[3]) / 2, (caja[4] + caja[5]) / 2);
    etiqueta->SetScale(1.5, 1.5, 1.5);
    etiqueta->SetPosition(posiciones[i][0], posiciones[i][1], posiciones[i][2]);
    etiquetas_[i] = etiqueta;
    anadirNuevo(renderer_, etiqueta);
  }
  anadirNuevo(renderer_, actorEjes_);
  pedirDibujo();
}

// Starts over with the default extension and looks straight down on it with Y upwards. crearEjes
// has made the box symmetric, so the centre comes out as 0, 0.
void Vedificio::crearEjesIniciales() {
  extension_ = {};
  crearEjes();
  vtkCamera* camara = renderer_->GetActiveCamera();
  const double cx = std::trunc((extension_.xMin + extension_.xMax) / 2);
  const double cy = std::trunc((extension_.yMin + extension_.yMax) / 2);
  camara->SetFocalPoint(cx, cy, 0);
  // The height of 5 just sets the direction of view; ResetCamera then moves the camera along it
  // until everything fits.
  camara->SetPosition(cx, cy, 5);
  camara->SetViewUp(0, 1, 0);
  camara->OrthogonalizeViewUp();
  // Zoom below narrows this angle, in perspective from 45 to about 32 degrees; without setting it
  // again, each call would narrow it further.
  camara->SetViewAngle(45);
  // ResetCamera measures what is in the renderer and does not fire the start event, so the records
  // must be drawn into it beforehand.
  ponerAlDia();
  renderer_->ResetCamera();
  camara->Zoom(1.4);
  dibujar();
}

vtkFollower* Vedificio::etiquetaEje(int i) const { return etiquetas_[i]; }
vtkActor* Vedificio::actorEjes() const { return actorEjes_; }
vtkPropPicker* Vedificio::selector() const { return selector_; }
vtkRenderer* Vedificio::renderer() const { return renderer_; }

void Vedificio::ampliarEjes() {
  // In a window, once for the changes of a command, when it draws.
  if (renderer_->GetRenderWindow() && QCoreApplication::instance()) ejesPendientes_ = true;
  else crearEjes();
}

// Draws at once whatever is pending, in the scene's window and in the covers' one. Without a
// window nothing is drawn and the stale marks stay up for later.
void Vedificio::dibujar() {
  if (ejesPendientes_) {
    ejesPendientes_ = false;
    crearEjes();
  }
  // Lowered after the axes are made, because crearEjes itself asks for a draw; that timer then
  // finds the flag down and does nothing.
  dibujoPedido_ = false;
  // A panel that cannot be seen keeps the draw for its showing.
  if (vtkRenderWindow* ventana = renderer_->GetRenderWindow()) {
    ponerAlDia();
    // Needs the rebuilt drawing, since the near and far planes are set from the bounds of what is
    // there; with old bounds a new element could be cut off.
    renderer_->ResetCameraClippingRange();
    BCBvtkRenderWindow::dibujar(ventana);
  }
  if (rendererCubiertas_)
    if (vtkRenderWindow* ventana = rendererCubiertas_->GetRenderWindow()) {
      rendererCubiertas_->ResetCameraClippingRange();
      BCBvtkRenderWindow::dibujar(ventana);
    }
}

// The covers are brought in line on every call, even when a draw is already waiting. Without a
// window or a Qt application no timer is started, and the caller must draw for itself.
void Vedificio::pedirDibujo() {
  sincronizarCubiertas();
  // Many changes of one command draw once, when the program is idle again.
  if (dibujoPedido_ || !renderer_->GetRenderWindow() || !QCoreApplication::instance()) return;
  dibujoPedido_ = true;
  // Runs once control is back in the event loop. The flag is looked at again because a direct
  // dibujar in between has already done the work.
  QTimer::singleShot(0, contexto_.get(), [this] {
    if (dibujoPedido_) dibujar();
  });
}

// --- The thermal-bridge kinds ---------------------------------------------------------

TiposPuentes TiposPuentes::leer(const std::string& ruta) {
  std::string texto;
  // A file that is not found, cannot be read or breaks the layout gives an empty table, and not
  // one filled halfway.
  if (!plataforma::buscarFichero(ruta) || !plataforma::leerTexto(ruta, texto)) return {};
  std::istringstream f(texto);
  std::string linea;
  auto cuenta = [&](long& n) {
    // A heading line, then the number alone on its line.
    return std::getline(f, linea) && std::getline(f, linea) && plataforma::convertirEnteroC(linea, n) && n >= 0;
  };
  long tipos = 0, lineas = 0;
  // The layout is a heading and the number of kinds, a heading and the number of text lines, then
  // a heading, the kinds, another heading and the text lines.
  if (!cuenta(tipos) || !cuenta(lineas) || !std::getline(f, linea)) return {};
  TiposPuentes t;
  for (long i = 0; i < tipos; ++i) {
    if (!std::getline(f, linea)) return {};
    const std::size_t estrella = linea.find('*');
    if (estrella == std::string::npos) return {};
    // Splits at the first asterisk, so "A*B*C" gives the name "A" and the description "B*C"; a
    // line without one rejects the whole file.
    t.nombres.push_back(linea.substr(0, estrella));
    t.descripciones.push_back(linea.substr(estrella + 1));
  }
  if (!std::getline(f, linea)) return {};
  for (long i = 0; i < lineas; ++i) {
    if (!std::getline(f, linea)) return {};
    t.lineas.push_back(linea);
  }
  // One length per kind, in the order of nombres, starting at zero.
  t.longitudPorTipo.assign(t.nombres.size(), 0.0f);
  return t;
}
