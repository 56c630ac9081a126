#include "editors/escena3d/DibujoAgrupado.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkCellData.h>
#include <vtkCommand.h>
#include <vtkFloatArray.h>
#include <vtkMath.h>
#include <vtkMatrix4x4.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>

struct DibujoAgrupado::Grupo {
  vtkSmartPointer<vtkPolyData> datos = vtkSmartPointer<vtkPolyData>::New();
  vtkSmartPointer<vtkPolyDataMapper> mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
  vtkSmartPointer<vtkActor> actor = vtkSmartPointer<vtkActor>::New();
  // Filled while the geometry is made: points, and the cells of each kind
  // with their colours (the polygonal data keeps vertices, lines, polygons
  // and strips in that order).
  vtkSmartPointer<vtkPoints> puntos;
  vtkSmartPointer<vtkFloatArray> normales;
  vtkSmartPointer<vtkCellArray> celdas[4];
  std::vector<unsigned char> colores[4];
};

namespace {

// The geometry the actor draws, brought up to date; null when it draws
// through anything other than polygonal data or shows colours of its own.
vtkPolyData* geometria(vtkActor* a) {
  auto* mapper = vtkPolyDataMapper::SafeDownCast(a->GetMapper());
  if (!mapper || a->GetTexture() || a->GetBackfaceProperty()) return nullptr;
  if (mapper->GetNumberOfInputConnections(0) == 0) return nullptr;
  // A static mapper's input is up to date by its owner's word.
  if (!mapper->GetStatic()) mapper->GetInputAlgorithm()->Update();
  vtkPolyData* datos = mapper->GetInput();
  if (!datos) return nullptr;
  if (mapper->GetScalarVisibility() && (datos->GetPointData()->GetScalars() || datos->GetCellData()->GetScalars()))
    return nullptr;
  return datos;
}

unsigned char componente(double v) {
  return static_cast<unsigned char>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255.0));
}

}  // namespace

DibujoAgrupado::DibujoAgrupado(vtkRenderer* renderer, std::function<bool(vtkProp*)> agrupable)
    : renderer_(renderer),
      agrupable_(std::move(agrupable)),
      inicio_(vtkSmartPointer<vtkCallbackCommand>::New()),
      fin_(vtkSmartPointer<vtkCallbackCommand>::New()) {
  inicio_->SetClientData(this);
  inicio_->SetCallback(&DibujoAgrupado::alEmpezar);
  fin_->SetClientData(this);
  fin_->SetCallback(&DibujoAgrupado::alTerminar);
  renderer_->AddObserver(vtkCommand::StartEvent, inicio_);
  renderer_->AddObserver(vtkCommand::EndEvent, fin_);
}

DibujoAgrupado::~DibujoAgrupado() {
  renderer_->RemoveObserver(inicio_);
  renderer_->RemoveObserver(fin_);
  if (dibujando_) terminar();
  if (vtkRenderWindow* w = renderer_->GetRenderWindow())
    for (auto& [clave, g] : grupos_) g->actor->ReleaseGraphicsResources(w);
}

void DibujoAgrupado::alEmpezar(vtkObject*, unsigned long, void* yo, void*) {
  static_cast<DibujoAgrupado*>(yo)->empezar();
}

void DibujoAgrupado::alTerminar(vtkObject*, unsigned long, void* yo, void*) {
  static_cast<DibujoAgrupado*>(yo)->terminar();
}

void DibujoAgrupado::empezar() {
  if (dibujando_) return;
  // A pick draws the actors themselves.
  if (renderer_->GetSelector()) {
    trasSeleccion_ = true;
    return;
  }
  std::vector<vtkActor*> actores;
  std::vector<vtkPolyData*> geometrias;
  std::vector<unsigned long> firma;
  vtkPropCollection* props = renderer_->GetViewProps();
  vtkCollectionSimpleIterator it;
  props->InitTraversal(it);
  while (vtkProp* p = props->GetNextProp(it)) {
    if (!p->GetVisibility() || !agrupable_(p)) continue;
    auto* a = vtkActor::SafeDownCast(p);
    vtkPolyData* datos = a ? geometria(a) : nullptr;
    if (!datos) continue;
    actores.push_back(a);
    geometrias.push_back(datos);
    // The actor, its geometry, its look and its place.
    double m[16];
    vtkMatrix4x4::DeepCopy(m, a->GetMatrix());
    unsigned long lugar[sizeof m / sizeof(unsigned long)];
    std::memcpy(lugar, m, sizeof m);
    firma.push_back(reinterpret_cast<unsigned long>(a));
    firma.push_back(reinterpret_cast<unsigned long>(datos));
    firma.push_back(datos->GetMTime());
    firma.push_back(a->GetProperty()->GetMTime());
    firma.insert(firma.end(), std::begin(lugar), std::end(lugar));
  }
  if (firma != firma_) {
    rehacer(actores, geometrias);
    firma_ = std::move(firma);
  }
  agrupados_ = static_cast<int>(actores.size());
  // What the actors took to draw themselves for a pick is given back.
  if (trasSeleccion_)
    if (vtkRenderWindow* w = renderer_->GetRenderWindow())
      for (vtkActor* a : actores) a->ReleaseGraphicsResources(w);
  trasSeleccion_ = false;
  dibujando_ = true;
  // The renderer's list, for the drawing, without the actors taken and with
  // the merged ones; the actors themselves are left untouched (hiding them
  // would change them, and their place would be worked out again at every
  // frame).  Straight into the list: taken out after the drawing, the merged
  // actors keep what they hold on the graphics card for the next one.
  lista_.clear();
  lista_.reserve(static_cast<std::size_t>(props->GetNumberOfItems()));
  props->InitTraversal(it);
  while (vtkProp* p = props->GetNextProp(it)) lista_.emplace_back(p);
  std::sort(actores.begin(), actores.end());
  props->RemoveAllItems();
  for (const auto& p : lista_) {
    auto* a = vtkActor::SafeDownCast(p);
    if (!a || !std::binary_search(actores.begin(), actores.end(), a)) props->AddItem(p);
  }
  for (auto& [clave, g] : grupos_) props->AddItem(g->actor);
}

void DibujoAgrupado::terminar() {
  if (!dibujando_) return;
  dibujando_ = false;
  vtkPropCollection* props = renderer_->GetViewProps();
  props->RemoveAllItems();
  for (const auto& p : lista_) props->AddItem(p);
  lista_.clear();
}

void DibujoAgrupado::rehacer(const std::vector<vtkActor*>& actores, const std::vector<vtkPolyData*>& geometrias) {
  ++rehechos_;
  std::map<Clave, std::unique_ptr<Grupo>> grupos;
  for (std::size_t i = 0; i < actores.size(); ++i) {
    vtkActor* a = actores[i];
    vtkPolyData* datos = geometrias[i];
    vtkProperty* p = a->GetProperty();
    vtkDataArray* normales = datos->GetPointData()->GetNormals();
    const Clave clave{p->GetRepresentation(),
                      p->GetOpacity() < 1.0,
                      p->GetAmbient(),
                      p->GetDiffuse(),
                      p->GetSpecular(),
                      static_cast<float>(p->GetLineWidth()),
                      static_cast<float>(p->GetPointSize()),
                      p->GetLighting() != 0,
                      normales != nullptr};
    std::unique_ptr<Grupo>& g = grupos[clave];
    if (!g) {
      // The merged actor of a look is kept from one drawing to the next.
      auto antes = grupos_.find(clave);
      if (antes != grupos_.end()) g = std::move(antes->second);
      else g = std::make_unique<Grupo>();
      g->puntos = vtkSmartPointer<vtkPoints>::New();
      g->normales = nullptr;
      if (normales) {
        g->normales = vtkSmartPointer<vtkFloatArray>::New();
        g->normales->SetNumberOfComponents(3);
      }
      for (auto& c : g->celdas) c = vtkSmartPointer<vtkCellArray>::New();
      for (auto& c : g->colores) c.clear();
    }
    // The points where the actor puts them.
    const vtkIdType base = g->puntos->GetNumberOfPoints();
    vtkMatrix4x4* m = a->GetMatrix();
    const vtkIdType n = datos->GetNumberOfPoints();
    for (vtkIdType k = 0; k < n; ++k) {
      double q[4] = {0, 0, 0, 1};
      datos->GetPoint(k, q);
      double r[4];
      m->MultiplyPoint(q, r);
      g->puntos->InsertNextPoint(r[0], r[1], r[2]);
      if (normales) {
        // Turned as the actor turns its geometry.
        double v[3], w[3];
        normales->GetTuple(k, v);
        for (int i = 0; i < 3; ++i) w[i] = m->GetElement(i, 0) * v[0] + m->GetElement(i, 1) * v[1] + m->GetElement(i, 2) * v[2];
        vtkMath::Normalize(w);
        g->normales->InsertNextTuple(w);
      }
    }
    double color[3];
    p->GetColor(color);
    const unsigned char rgba[4] = {componente(color[0]), componente(color[1]), componente(color[2]),
                                   componente(p->GetOpacity())};
    vtkCellArray* fuentes[4] = {datos->GetVerts(), datos->GetLines(), datos->GetPolys(), datos->GetStrips()};
    for (int tipo = 0; tipo < 4; ++tipo) {
      vtkCellArray* fuente = fuentes[tipo];
      if (!fuente || fuente->GetNumberOfCells() == 0) continue;
      auto celda = vtk::TakeSmartPointer(fuente->NewIterator());
      for (celda->GoToFirstCell(); !celda->IsDoneWithTraversal(); celda->GoToNextCell()) {
        vtkIdType tam;
        const vtkIdType* ids;
        celda->GetCurrentCell(tam, ids);
        g->celdas[tipo]->InsertNextCell(tam);
        for (vtkIdType k = 0; k < tam; ++k) g->celdas[tipo]->InsertCellPoint(base + ids[k]);
        g->colores[tipo].insert(g->colores[tipo].end(), rgba, rgba + 4);
      }
    }
  }
  // Looks no longer in view leave the graphics card.
  if (vtkRenderWindow* w = renderer_->GetRenderWindow())
    for (auto& [clave, g] : grupos_)
      if (g) g->actor->ReleaseGraphicsResources(w);
  for (auto& [clave, g] : grupos) {
    auto colores = vtkSmartPointer<vtkUnsignedCharArray>::New();
    colores->SetNumberOfComponents(4);
    std::size_t total = 0;
    for (const auto& c : g->colores) total += c.size();
    colores->SetNumberOfTuples(static_cast<vtkIdType>(total / 4));
    unsigned char* destino = colores->GetPointer(0);
    for (const auto& c : g->colores) {
      if (!c.empty()) std::memcpy(destino, c.data(), c.size());
      destino += c.size();
    }
    auto datos = vtkSmartPointer<vtkPolyData>::New();
    datos->SetPoints(g->puntos);
    datos->SetVerts(g->celdas[0]);
    datos->SetLines(g->celdas[1]);
    datos->SetPolys(g->celdas[2]);
    datos->SetStrips(g->celdas[3]);
    datos->GetCellData()->SetScalars(colores);
    if (g->normales) datos->GetPointData()->SetNormals(g->normales);
    g->datos = datos;
    g->puntos = nullptr;
    g->normales = nullptr;
    for (auto& c : g->celdas) c = nullptr;
    for (auto& c : g->colores) std::vector<unsigned char>().swap(c);
    g->mapper->SetInputData(g->datos);
    g->mapper->ScalarVisibilityOn();
    g->mapper->SetScalarModeToUseCellData();
    g->mapper->SetColorModeToDirectScalars();
    g->actor->SetMapper(g->mapper);
    g->actor->PickableOff();
    vtkProperty* p = g->actor->GetProperty();
    p->SetRepresentation(std::get<0>(clave));
    p->SetAmbient(std::get<2>(clave));
    p->SetDiffuse(std::get<3>(clave));
    p->SetSpecular(std::get<4>(clave));
    p->SetLineWidth(std::get<5>(clave));
    p->SetPointSize(std::get<6>(clave));
    p->SetLighting(std::get<7>(clave));
  }
  grupos_ = std::move(grupos);
}
