#include "editors/escena3d/Vedificio.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkFloatArray.h>
#include <vtkFollower.h>
#include <vtkObject.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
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

#include "editors/escena3d/DibujoAgrupado.h"
#include "editors/escena3d/MapperDiferido.h"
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

struct Aspecto {
  bool conColor;  // false: the surface keeps the rendering default
  Color superficie;
  Color contorno;
  Desplazamiento desplazamiento;
};

constexpr Color kPuentes[12] = {{0.01, 0.674, 0.21},   {0.2561, 0.345, 0.821}, {0.81, 0.274, 0.521},
                                {1, 1, 0.221},         {0.988, 0.355, 0.207},  {0.273, 0.5, 0.031},
                                {0.55, 0.761, 0.957},  {0.953, 0.593, 0.933},  {0.644, 0.535, 0.019},
                                {0.035, 0.425, 0.449}, {0.984, 0.601, 0.257},  {0.66, 0, 0.738}};

bool esPuente(int tipo) { return tipo >= 42 && tipo <= 53; }
bool esSombra(int tipo) { return tipo == 7 || tipo == 39 || tipo == 64; }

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

// The mark: the surface red, a window's both faces.
void enRojo(poligono& p) {
  colorear(p.actorSuperficie, kRojo);
  if (p.tipo == 4) colorear(p.actorCaraPosterior, kRojo);
}

// An actor that is not in the renderer, into it, as the renderer's own add
// does once it has looked through every prop it holds for it.
void anadirNuevo(vtkRenderer* r, vtkProp* a) {
  r->GetViewProps()->AddItem(a);
  a->AddConsumer(r);
}

// The record holds these points (none: never the same, a record without
// points waits for its outline).
bool mismosPuntos(const poligono& p, const std::vector<PuntoEscena>& puntos) {
  if (puntos.empty() || p.numPuntos() != static_cast<int>(puntos.size())) return false;
  for (int i = 0; i < p.numPuntos(); ++i)
    if (!(p.punto(i) == puntos[static_cast<std::size_t>(i)])) return false;
  return true;
}

// The sphere copied onto each centre, its normals with it, into `copias`.
void copiarEsfera(vtkPolyData* esfera, vtkPoints* centros, vtkPolyData* copias) {
  const vtkIdType m = esfera->GetNumberOfPoints();
  const vtkIdType n = centros->GetNumberOfPoints();
  vtkDataArray* normalesEsfera = esfera->GetPointData()->GetNormals();
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  puntos->SetNumberOfPoints(m * n);
  auto normales = vtkSmartPointer<vtkFloatArray>::New();
  normales->SetNumberOfComponents(3);
  normales->SetNumberOfTuples(normalesEsfera ? m * n : 0);
  auto celdas = vtkSmartPointer<vtkCellArray>::New();
  vtkCellArray* caras = esfera->GetPolys();
  for (vtkIdType c = 0; c < n; ++c) {
    double centro[3];
    centros->GetPoint(c, centro);
    for (vtkIdType k = 0; k < m; ++k) {
      double q[3];
      esfera->GetPoint(k, q);
      puntos->SetPoint(c * m + k, q[0] + centro[0], q[1] + centro[1], q[2] + centro[2]);
      if (normalesEsfera) normales->SetTuple(c * m + k, normalesEsfera->GetTuple(k));
    }
    auto cara = vtk::TakeSmartPointer(caras->NewIterator());
    for (cara->GoToFirstCell(); !cara->IsDoneWithTraversal(); cara->GoToNextCell()) {
      vtkIdType tam;
      const vtkIdType* ids;
      cara->GetCurrentCell(tam, ids);
      celdas->InsertNextCell(tam);
      for (vtkIdType k = 0; k < tam; ++k) celdas->InsertCellPoint(c * m + ids[k]);
    }
  }
  copias->Initialize();
  copias->SetPoints(puntos);
  copias->SetPolys(celdas);
  if (normalesEsfera) copias->GetPointData()->SetNormals(normales);
}

// Unit normal of an outline; zero for a degenerate one.
std::array<double, 3> normalDe(const poligono& p) { return sombras::normal(p.contorno()); }

}  // namespace

// --- Records ------------------------------------------------------------------------

poligono::poligono()
    : actorSuperficie(vtkSmartPointer<vtkActor>::New()),
      actorCaraPosterior(vtkSmartPointer<vtkActor>::New()),
      actorContorno(vtkSmartPointer<vtkActor>::New()),
      puntos(vtkSmartPointer<vtkPoints>::New()),
      celdas(vtkSmartPointer<vtkCellArray>::New()),
      datos(vtkSmartPointer<vtkPolyData>::New()),
      triangulos(vtkSmartPointer<vtkPolyData>::New()),
      mapperSuperficie(vtkSmartPointer<MapperDiferido>::New()),
      mapperContorno(vtkSmartPointer<MapperDiferido>::New()) {}

poligono::~poligono() = default;

int poligono::numPuntos() const { return static_cast<int>(puntos->GetNumberOfPoints()); }

sombras::Contorno poligono::contorno() const {
  sombras::Contorno c(static_cast<std::size_t>(numPuntos()));
  for (std::size_t i = 0; i < c.size(); ++i) puntos->GetPoint(static_cast<vtkIdType>(i), c[i].data());
  return c;
}

int poligono::Vertices::numero() const {
  return centros ? static_cast<int>(centros->GetNumberOfPoints()) : 0;
}

PuntoEscena poligono::Vertices::centro(int i) const {
  double p[3];
  centros->GetPoint(i, p);
  return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
}

PuntoEscena poligono::punto(int i) const {
  double p[3];
  puntos->GetPoint(i, p);
  return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
}

// --- The scene ----------------------------------------------------------------------

std::array<double, 3> Vedificio::calcularNormal(const poligono& p) { return normalDe(p); }

Vedificio::Vedificio(vtkRenderer* renderer, const std::string& rutaTiposPuentes)
    : renderer_(renderer), selector_(vtkSmartPointer<vtkPropPicker>::New()), contexto_(new QObject) {
  // The outlines the model gives are often degenerate for VTK's filters
  // (collinear points of a slab edge); their warnings are not the user's.
  vtkObject::GlobalWarningDisplayOff();
  agrupado_ = std::make_unique<DibujoAgrupado>(
      renderer_, [this](vtkProp* p) { return codigosActores_.count(p) != 0 || actoresVertices_.count(p) != 0; });
  if (!rutaTiposPuentes.empty()) tiposPuentes_ = TiposPuentes::leer(rutaTiposPuentes);
}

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
  agrupado_.reset();
}

void Vedificio::conectarInteractor(vtkRenderWindowInteractor* interactor) {
  if (interactor) interactor->SetPicker(selector_);
}

poligono* Vedificio::buscar(int codigo) {
  auto it = porCodigo_.find(codigo);
  return it == porCodigo_.end() ? nullptr : it->second;
}

const poligono* Vedificio::buscarPoligono(int codigo) const {
  return const_cast<Vedificio*>(this)->buscar(codigo);
}

const poligono* Vedificio::buscarPoligono(const std::string& elemento, const std::string& planta,
                                          const std::string& espacio) const {
  if (elemento.empty()) return nullptr;
  for (auto& p : registros_)
    if (p->nombreElemento == elemento && p->nombrePlanta == planta && p->nombreEspacio == espacio)
      return p.get();
  return nullptr;
}

int Vedificio::codigoDeActor(const vtkProp* actor) const {
  auto it = codigosActores_.find(actor);
  return it == codigosActores_.end() ? 0 : it->second;
}

int Vedificio::codigoDeTrazo(const vtkProp* actor) const {
  if (!actor) return 0;
  for (const auto& [codigo, t] : trazos_) {
    if (t.tubo == actor) return codigo;
    for (const Esfera& e : t.extremos)
      if (e.actor == actor) return codigo;
  }
  return 0;
}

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

void Vedificio::llenar(poligono& p, int tipo, const std::vector<PuntoEscena>& puntos) {
  p.tipo = tipo;
  p.puntos = vtkSmartPointer<vtkPoints>::New();
  for (const PuntoEscena& q : puntos) p.puntos->InsertNextPoint(q.x, q.y, q.z);
  p.celdas = vtkSmartPointer<vtkCellArray>::New();
  const auto n = static_cast<vtkIdType>(puntos.size());
  if (n > 0) {
    p.celdas->InsertNextCell(n);
    for (vtkIdType i = 0; i < n; ++i) p.celdas->InsertCellPoint(i);
  }
  p.datos = vtkSmartPointer<vtkPolyData>::New();
  p.datos->SetPoints(p.puntos);
  if (esPuente(tipo)) p.datos->SetLines(p.celdas);
  else if (n > 1) p.datos->SetPolys(p.celdas);
  // One filter triangulates every record; each keeps its triangles.
  if (!triangulador_) triangulador_ = vtkSmartPointer<vtkTriangleFilter>::New();
  triangulador_->SetInputData(p.datos);
  triangulador_->Update();
  p.triangulos = vtkSmartPointer<vtkPolyData>::New();
  p.triangulos->ShallowCopy(triangulador_->GetOutput());
  triangulador_->SetInputData(nullptr);
  p.mapperContorno->SetInputData(p.datos);
  if (esPuente(tipo)) {
    if (!p.tubo) p.tubo = vtkSmartPointer<vtkTubeFilter>::New();
    p.tubo->SetNumberOfSides(6);
    p.tubo->SetRadius(0.2);
    p.tubo->SetInputData(p.datos);
    p.mapperSuperficie->SetInputConnection(p.tubo->GetOutputPort());
  } else {
    p.tubo = nullptr;
    p.mapperSuperficie->SetInputData(p.triangulos);
  }
  p.actorSuperficie->SetMapper(p.mapperSuperficie);
  p.actorCaraPosterior->SetMapper(p.mapperSuperficie);
  p.actorContorno->SetMapper(p.mapperContorno);
  // The drawing is made here, once for these points: the mappers then ask
  // nothing of their pipelines while the view turns.
  for (vtkPolyDataMapper* m : {p.mapperSuperficie.Get(), p.mapperContorno.Get()}) {
    m->StaticOff();
    m->Update();
    m->StaticOn();
  }
  p.normal = normalDe(p);
}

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

void Vedificio::aplicarAspecto(poligono& p) {
  const Aspecto a = aspecto(p.tipo);
  for (vtkActor* s : {p.actorSuperficie.Get(), p.actorCaraPosterior.Get()}) {
    vtkProperty* propiedad = s->GetProperty();
    if (a.conColor) colorear(s, a.superficie);
    propiedad->SetAmbient(0.7);
    propiedad->SetDiffuse(0.3);
    propiedad->SetSpecular(0);
    propiedad->SetOpacity(p.tipo == 2 || transparente_ ? 0.5 : 1.0);
  }
  colorear(p.actorContorno, a.contorno);
  p.actorContorno->GetProperty()->SetRepresentationToWireframe();

  double z = 0;
  switch (a.desplazamiento) {
    case Desplazamiento::Planta: z = -0.004; break;
    case Desplazamiento::Espacio: z = 0.004; break;
    case Desplazamiento::Nivel: {
      const int clase = clasificarNivel(p);
      z = clase == 1 ? 0.006 : clase == 2 ? -0.006 : 0.001;
      break;
    }
    default: break;
  }
  if (a.desplazamiento == Desplazamiento::Ventana) {
    const auto& n = p.normal;
    p.actorSuperficie->SetPosition(0.003 * n[0], 0.003 * n[1], 0.003 * n[2]);
    p.actorContorno->SetPosition(0.003 * n[0], 0.003 * n[1], 0.003 * n[2]);
    p.actorCaraPosterior->SetPosition(-0.003 * n[0], -0.003 * n[1], -0.003 * n[2]);
  } else {
    p.actorSuperficie->SetPosition(0, 0, z);
    p.actorContorno->SetPosition(0, 0, z);
    p.actorCaraPosterior->SetPosition(0, 0, 0);
  }
  if (p.identificador == idMarcado_) enRojo(p);
}

Esfera Vedificio::anadirEsfera(const PuntoEscena& c, double radio, double r, double g, double b, int facetas) {
  Esfera e = crearEsfera(c.x, c.y, c.z, radio, r, g, b, facetas);
  anadirNuevo(renderer_, e.actor);
  return e;
}

void Vedificio::quitar(const std::vector<Esfera>& esferas) {
  for (const Esfera& e : esferas) renderer_->RemoveActor(e.actor);
}

void Vedificio::quitarEsferasVertices(poligono& p) {
  poligono::Vertices& v = p.vertices;
  if (v.enVista) renderer_->RemoveActor(v.actor);
  v.enVista = false;
  if (v.centros) {
    v.centros->SetNumberOfPoints(0);
    v.centros->Modified();
  }
}

void Vedificio::crearEsferasVertices(poligono& p) {
  if ((p.tipo != 1 && p.tipo != 2) || p.numPuntos() == 0) {
    quitarEsferasVertices(p);
    return;
  }
  const float radio = Defectos::dameInstancia()->Radio * (p.tipo == 2 ? 1.02f : 1.0f);
  const Color color = p.tipo == 1                           ? kRojo
                      : espacioActual_ != 0 && p.identificador == espacioActual_ ? Color{0, 1, 0}
                                                          : Color{0, 0, 1};
  poligono::Vertices& v = p.vertices;
  if (!v.actor) {
    // One sphere of six facets around and across, copied onto each centre.
    v.centros = vtkSmartPointer<vtkPoints>::New();
    v.esfera = vtkSmartPointer<vtkSphereSource>::New();
    v.esfera->SetThetaResolution(6);
    v.esfera->SetPhiResolution(6);
    v.copias = vtkSmartPointer<vtkPolyData>::New();
    auto mapper = vtkSmartPointer<MapperDiferido>::New();
    mapper->SetInputData(v.copias);
    mapper->ScalarVisibilityOff();
    v.actor = vtkSmartPointer<vtkActor>::New();
    v.actor->SetMapper(mapper);
    actoresVertices_.insert(v.actor.Get());
  }
  const int n = p.numPuntos();
  v.centros->SetNumberOfPoints(n);
  for (int i = 0; i < n; ++i) v.centros->SetPoint(i, p.puntos->GetPoint(i));
  v.centros->Modified();
  v.esfera->SetRadius(radio);
  v.esfera->Update();
  copiarEsfera(v.esfera->GetOutput(), v.centros, v.copias);
  // Made here: the mapper asks nothing of its pipeline while the view turns.
  auto* mapper = static_cast<vtkPolyDataMapper*>(v.actor->GetMapper());
  mapper->StaticOff();
  mapper->Update();
  mapper->StaticOn();
  colorear(v.actor, color);
  if (esferasVisibles_ && !v.enVista) {
    anadirNuevo(renderer_, v.actor);
    v.enVista = true;
  }
}

void Vedificio::quitarActores(poligono& p) {
  renderer_->RemoveActor(p.actorSuperficie);
  renderer_->RemoveActor(p.actorCaraPosterior);
  renderer_->RemoveActor(p.actorContorno);
  quitarEsferasVertices(p);
}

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
  for (const vtkProp* a : {p.actorSuperficie.Get(), p.actorCaraPosterior.Get(), p.actorContorno.Get()})
    codigosActores_[a] = codigo;
  return p;
}

void Vedificio::anadirPoligono(int codigo, int tipo, const std::vector<PuntoEscena>& puntos,
                               const EtiquetasEscena& etiquetas) {
  poligono& p = nuevoRegistro(codigo, etiquetas);
  const bool crece = ampliarExtension(puntos);
  llenar(p, tipo, puntos);
  aplicarAspecto(p);
  if (esSombra(tipo)) ++numSombras_;
  crearEsferasVertices(p);
  if (!puntos.empty()) {
    if (crece) ampliarEjes();
    // The record's actors are new.
    anadirNuevo(renderer_, p.actorSuperficie);
    if (tipo == 4) anadirNuevo(renderer_, p.actorCaraPosterior);
    if (puntos.size() > 1 && mallaVisible_) anadirNuevo(renderer_, p.actorContorno);
    p.enEscena = true;
  }
  pedirDibujo();
}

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
  renderer_->RemoveActor(p->actorSuperficie);
  renderer_->RemoveActor(p->actorCaraPosterior);
  renderer_->RemoveActor(p->actorContorno);
  if (esSombra(p->tipo)) --numSombras_;
  const bool crece = ampliarExtension(puntos);
  llenar(*p, tipo, puntos);
  if (esSombra(tipo)) ++numSombras_;
  renombrarPoligono(codigo, etiquetas);
  aplicarAspecto(*p);
  if (puntos.size() > 1 && mallaVisible_) renderer_->AddActor(p->actorContorno);
  p->enEscena = mostrar && !puntos.empty();
  // The marked element stays in view, even hidden.
  if (p->enEscena || p->identificador == idMarcado_) ponerEnVista(*p);
  if (crece) ampliarEjes();
  crearEsferasVertices(*p);
  pedirDibujo();
}

void Vedificio::renombrarPoligono(int codigo, const EtiquetasEscena& etiquetas) {
  poligono* p = buscar(codigo);
  if (!p) return;
  // A floor's new name reaches every record of the floor; a space's every
  // record of that space (of its own floor).
  if (p->tipo == 1 && etiquetas.planta != p->nombrePlanta) {
    const std::string antes = p->nombrePlanta;
    for (auto& r : registros_)
      if (r->nombrePlanta == antes) r->nombrePlanta = etiquetas.planta;
  } else if (p->tipo == 2 && etiquetas.espacio != p->nombreEspacio) {
    const std::string antes = p->nombreEspacio;
    for (auto& r : registros_)
      if (r->nombrePlanta == p->nombrePlanta && r->nombreEspacio == antes) r->nombreEspacio = etiquetas.espacio;
  }
  p->nombrePlanta = etiquetas.planta;
  p->nombreEspacio = etiquetas.espacio;
  p->nombreElemento = etiquetas.elemento;
  if (p->tipo == 2) crearEsferasVertices(*p);
}

void Vedificio::eliminarPoligono(int codigo) {
  auto it = std::find_if(registros_.begin(), registros_.end(),
                         [codigo](const auto& p) { return p->identificador == codigo; });
  if (it == registros_.end()) return;
  quitarActores(**it);
  if (idMarcado_ == codigo) idMarcado_ = -1;
  if (esSombra((*it)->tipo)) --numSombras_;
  porCodigo_.erase(codigo);
  if ((*it)->vertices.actor) actoresVertices_.erase((*it)->vertices.actor.Get());
  for (const vtkProp* a : {(*it)->actorSuperficie.Get(), (*it)->actorCaraPosterior.Get(), (*it)->actorContorno.Get()})
    codigosActores_.erase(a);
  registros_.erase(it);
  pedirDibujo();
}

void Vedificio::restaurarColor(poligono& p) {
  if (p.tipo == 55) return;
  const Aspecto a = aspecto(p.tipo);
  if (!a.conColor) return;
  colorear(p.actorSuperficie, a.superficie);
  if (p.tipo == 4) colorear(p.actorCaraPosterior, a.superficie);
}

void Vedificio::restaurarColores() {
  for (auto& p : registros_) {
    const Aspecto a = aspecto(p->tipo);
    if (a.conColor && !esPuente(p->tipo)) {
      colorear(p->actorSuperficie, a.superficie);
      if (p->tipo == 4) colorear(p->actorCaraPosterior, a.superficie);
    }
    p->enSombraPropia = false;
  }
}

void Vedificio::ponerEnVista(poligono& p) {
  renderer_->AddActor(p.actorSuperficie);
  if (p.tipo == 4) renderer_->AddActor(p.actorCaraPosterior);
}

void Vedificio::quitarDeVista(poligono& p) {
  renderer_->RemoveActor(p.actorSuperficie);
  if (p.tipo == 4) renderer_->RemoveActor(p.actorCaraPosterior);
}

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
  if (normalVisible_) {
    renderer_->RemoveActor(flecha_);
    renderer_->RemoveActor(punta_);
    normalVisible_ = false;
  }
  dibujar();
}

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

void Vedificio::ponEspacioActual(int codigo) {
  espacioActual_ = codigo;
  for (auto& p : registros_)
    if (p->tipo == 2) crearEsferasVertices(*p);
  pedirDibujo();
}

void Vedificio::representarSuperficies(int representacion) {
  for (auto& p : registros_) p->actorSuperficie->GetProperty()->SetRepresentation(representacion);
}

// --- Markers, traces and loose spheres ------------------------------------------

void Vedificio::quitar(Marcadores& m) {
  quitar(m.esferas);
  if (m.verde) renderer_->RemoveActor(m.verde);
  if (m.rojo) renderer_->RemoveActor(m.rojo);
}

void Vedificio::anadirMarcadores(int codigo, const std::vector<PuntoEscena>& puntos, float radio) {
  Marcadores& m = marcadores_[codigo];
  quitar(m.esferas);
  m.esferas.clear();
  for (const PuntoEscena& c : puntos) m.esferas.push_back(anadirEsfera(c, radio, 0, 0, 1));
  // A space's floor polygon, from its record, stays while it has markers.
  const poligono* p = buscar(codigo);
  if (!m.verde && p && p->tipo == 2 && p->numPuntos() > 2) {
    auto datos = poligonoCerrado(p->puntos);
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

// --- Axes, camera and drawing -------------------------------------------------------

void Vedificio::quitarEjes() {
  for (auto& e : etiquetas_)
    if (e) renderer_->RemoveActor(e);
  if (actorEjes_) renderer_->RemoveActor(actorEjes_);
  etiquetas_ = {};
  actorEjes_ = nullptr;
}

void Vedificio::crearEjes() {
  ejesPendientes_ = false;
  quitarEjes();
  Extension& e = extension_;
  if (std::fabs(e.xMin) <= e.xMax) e.xMin = -e.xMax;
  else e.xMax = -e.xMin;
  if (std::fabs(e.yMin) <= e.yMax) e.yMin = -e.yMax;
  else e.yMax = -e.yMin;

  auto puntos = vtkSmartPointer<vtkPoints>::New();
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
    etiqueta->SetCamera(renderer_->GetActiveCamera());
    vtkProperty* propiedad = etiqueta->GetProperty();
    propiedad->SetColor(0, 0, 0);
    propiedad->SetSpecular(1);
    propiedad->SetAmbient(1);
    double caja[6];
    texto->GetOutput()->GetBounds(caja);
    etiqueta->SetOrigin((caja[0] + caja[1]) / 2, (caja[2] + caja[3]) / 2, (caja[4] + caja[5]) / 2);
    etiqueta->SetScale(1.5, 1.5, 1.5);
    etiqueta->SetPosition(posiciones[i][0], posiciones[i][1], posiciones[i][2]);
    etiquetas_[i] = etiqueta;
    anadirNuevo(renderer_, etiqueta);
  }
  anadirNuevo(renderer_, actorEjes_);
  pedirDibujo();
}

void Vedificio::crearEjesIniciales() {
  extension_ = {};
  crearEjes();
  vtkCamera* camara = renderer_->GetActiveCamera();
  const double cx = std::trunc((extension_.xMin + extension_.xMax) / 2);
  const double cy = std::trunc((extension_.yMin + extension_.yMax) / 2);
  camara->SetFocalPoint(cx, cy, 0);
  camara->SetPosition(cx, cy, 5);
  camara->SetViewUp(0, 1, 0);
  camara->OrthogonalizeViewUp();
  camara->SetViewAngle(45);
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

void Vedificio::dibujar() {
  if (ejesPendientes_) {
    ejesPendientes_ = false;
    crearEjes();
  }
  dibujoPedido_ = false;
  if (vtkRenderWindow* ventana = renderer_->GetRenderWindow()) {
    renderer_->ResetCameraClippingRange();
    ventana->Render();
  }
  if (rendererCubiertas_)
    if (vtkRenderWindow* ventana = rendererCubiertas_->GetRenderWindow()) {
      rendererCubiertas_->ResetCameraClippingRange();
      ventana->Render();
    }
}

void Vedificio::pedirDibujo() {
  sincronizarCubiertas();
  // Many changes of one command draw once, when the program is idle again.
  if (dibujoPedido_ || !renderer_->GetRenderWindow() || !QCoreApplication::instance()) return;
  dibujoPedido_ = true;
  QTimer::singleShot(0, contexto_.get(), [this] {
    if (dibujoPedido_) dibujar();
  });
}

// --- The thermal-bridge kinds ---------------------------------------------------------

TiposPuentes TiposPuentes::leer(const std::string& ruta) {
  std::string texto;
  if (!plataforma::buscarFichero(ruta) || !plataforma::leerTexto(ruta, texto)) return {};
  std::istringstream f(texto);
  std::string linea;
  auto cuenta = [&](long& n) {
    // A heading line, then the number alone on its line.
    return std::getline(f, linea) && std::getline(f, linea) && plataforma::convertirEnteroC(linea, n) && n >= 0;
  };
  long tipos = 0, lineas = 0;
  if (!cuenta(tipos) || !cuenta(lineas) || !std::getline(f, linea)) return {};
  TiposPuentes t;
  for (long i = 0; i < tipos; ++i) {
    if (!std::getline(f, linea)) return {};
    const std::size_t estrella = linea.find('*');
    if (estrella == std::string::npos) return {};
    t.nombres.push_back(linea.substr(0, estrella));
    t.descripciones.push_back(linea.substr(estrella + 1));
  }
  if (!std::getline(f, linea)) return {};
  for (long i = 0; i < lineas; ++i) {
    if (!std::getline(f, linea)) return {};
    t.lineas.push_back(linea);
  }
  t.longitudPorTipo.assign(t.nombres.size(), 0.0f);
  return t;
}
