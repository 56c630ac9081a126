#include "editors/escena3d/DibujoAgrupado.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkCellData.h>
#include <vtkFloatArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>

using plataforma::PuntoEscena;

struct DibujoAgrupado::Grupo {
  vtkSmartPointer<vtkPolyData> datos = vtkSmartPointer<vtkPolyData>::New();
  vtkSmartPointer<vtkPolyDataMapper> mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
  vtkSmartPointer<vtkActor> actor = vtkSmartPointer<vtkActor>::New();
  // The code of each cell, in the geometry's order of cells (vertices,
  // lines, polygons, strips).
  std::vector<int> codigos;
  bool enRenderer = false;
  // Filled while the set is made: points, and the cells of each kind with
  // their colours and codes.
  vtkSmartPointer<vtkPoints> puntos;
  vtkSmartPointer<vtkFloatArray> normales;
  vtkSmartPointer<vtkCellArray> celdas[4];
  std::vector<unsigned char> colores[4];
  std::vector<int> codigosTipo[4];
};

namespace {

unsigned char componente(double v) {
  return static_cast<unsigned char>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255.0));
}

}  // namespace

DibujoAgrupado::DibujoAgrupado(vtkRenderer* renderer) : renderer_(renderer) {}

DibujoAgrupado::~DibujoAgrupado() {
  vtkRenderWindow* w = renderer_->GetRenderWindow();
  for (auto& [clave, g] : grupos_) {
    if (g->enRenderer) renderer_->RemoveActor(g->actor);
    if (w) g->actor->ReleaseGraphicsResources(w);
  }
}

void DibujoAgrupado::empezar() {
  nuevos_.clear();
  piezas_ = 0;
}

DibujoAgrupado::Grupo& DibujoAgrupado::grupo(const Aspecto& a, bool normales) {
  const Clave clave{a.representacion, a.opacidad < 1.0, a.ambiente, a.difusa, a.especular, 1.0f, 1.0f, true,
                    normales};
  std::unique_ptr<Grupo>& g = nuevos_[clave];
  if (!g) {
    // The actor of a look is kept from one set to the next.
    auto antes = grupos_.find(clave);
    if (antes != grupos_.end()) g = std::move(antes->second);
    else g = std::make_unique<Grupo>();
    grupos_.erase(clave);
    g->puntos = vtkSmartPointer<vtkPoints>::New();
    g->normales = nullptr;
    if (normales) {
      g->normales = vtkSmartPointer<vtkFloatArray>::New();
      g->normales->SetNumberOfComponents(3);
    }
    for (auto& c : g->celdas) c = vtkSmartPointer<vtkCellArray>::New();
    for (auto& c : g->colores) c.clear();
    for (auto& c : g->codigosTipo) c.clear();
  }
  return *g;
}

void DibujoAgrupado::anotar(Grupo& g, int tipo, int codigo, const Aspecto& a) {
  const unsigned char rgba[4] = {componente(a.color[0]), componente(a.color[1]), componente(a.color[2]),
                                 componente(a.opacidad)};
  g.colores[tipo].insert(g.colores[tipo].end(), rgba, rgba + 4);
  g.codigosTipo[tipo].push_back(codigo);
}

void DibujoAgrupado::anadirTriangulos(int codigo, const Aspecto& a, const std::vector<PuntoEscena>& puntos,
                                      const std::vector<vtkIdType>& triangulos) {
  if (triangulos.empty()) return;
  ++piezas_;
  Grupo& g = grupo(a, false);
  const vtkIdType base = g.puntos->GetNumberOfPoints();
  for (const PuntoEscena& q : puntos)
    g.puntos->InsertNextPoint(q.x + a.posicion[0], q.y + a.posicion[1], q.z + a.posicion[2]);
  for (std::size_t t = 0; t + 2 < triangulos.size(); t += 3) {
    const vtkIdType ids[3] = {base + triangulos[t], base + triangulos[t + 1], base + triangulos[t + 2]};
    g.celdas[2]->InsertNextCell(3, ids);
    anotar(g, 2, codigo, a);
  }
}

void DibujoAgrupado::anadirContorno(int codigo, const Aspecto& a, const std::vector<PuntoEscena>& puntos,
                                    bool cerrado) {
  if (puntos.empty()) return;
  ++piezas_;
  Grupo& g = grupo(a, false);
  const vtkIdType base = g.puntos->GetNumberOfPoints();
  for (const PuntoEscena& q : puntos)
    g.puntos->InsertNextPoint(q.x + a.posicion[0], q.y + a.posicion[1], q.z + a.posicion[2]);
  const int tipo = cerrado ? 2 : 1;
  vtkCellArray* celdas = g.celdas[tipo];
  celdas->InsertNextCell(static_cast<vtkIdType>(puntos.size()));
  for (vtkIdType k = 0; k < static_cast<vtkIdType>(puntos.size()); ++k) celdas->InsertCellPoint(base + k);
  anotar(g, tipo, codigo, a);
}

void DibujoAgrupado::anadirDatos(int codigo, const Aspecto& a, vtkPolyData* datos) {
  if (!datos || datos->GetNumberOfPoints() == 0) return;
  ++piezas_;
  vtkDataArray* normales = datos->GetPointData()->GetNormals();
  Grupo& g = grupo(a, normales != nullptr);
  const vtkIdType base = g.puntos->GetNumberOfPoints();
  const vtkIdType n = datos->GetNumberOfPoints();
  for (vtkIdType k = 0; k < n; ++k) {
    double q[3];
    datos->GetPoint(k, q);
    g.puntos->InsertNextPoint(q[0] + a.posicion[0], q[1] + a.posicion[1], q[2] + a.posicion[2]);
    if (normales) g.normales->InsertNextTuple(normales->GetTuple(k));
  }
  vtkCellArray* fuentes[4] = {datos->GetVerts(), datos->GetLines(), datos->GetPolys(), datos->GetStrips()};
  for (int tipo = 0; tipo < 4; ++tipo) {
    vtkCellArray* fuente = fuentes[tipo];
    if (!fuente || fuente->GetNumberOfCells() == 0) continue;
    auto celda = vtk::TakeSmartPointer(fuente->NewIterator());
    for (celda->GoToFirstCell(); !celda->IsDoneWithTraversal(); celda->GoToNextCell()) {
      vtkIdType tam;
      const vtkIdType* ids;
      celda->GetCurrentCell(tam, ids);
      g.celdas[tipo]->InsertNextCell(tam);
      for (vtkIdType k = 0; k < tam; ++k) g.celdas[tipo]->InsertCellPoint(base + ids[k]);
      anotar(g, tipo, codigo, a);
    }
  }
}

void DibujoAgrupado::terminar() {
  ++rehechos_;
  agrupados_ = piezas_;
  // Looks no longer in view leave the renderer and the graphics card (the
  // others were taken into the new set).
  vtkRenderWindow* w = renderer_->GetRenderWindow();
  for (auto& [clave, g] : grupos_) {
    if (g->enRenderer) renderer_->RemoveActor(g->actor);
    if (w) g->actor->ReleaseGraphicsResources(w);
  }
  grupos_ = std::move(nuevos_);
  nuevos_.clear();
  for (auto& [clave, g] : grupos_) {
    auto colores = vtkSmartPointer<vtkUnsignedCharArray>::New();
    colores->SetNumberOfComponents(4);
    std::size_t total = 0;
    for (const auto& c : g->colores) total += c.size();
    colores->SetNumberOfTuples(static_cast<vtkIdType>(total / 4));
    unsigned char* destino = colores->GetPointer(0);
    g->codigos.clear();
    for (int tipo = 0; tipo < 4; ++tipo) {
      const auto& c = g->colores[tipo];
      if (!c.empty()) std::memcpy(destino, c.data(), c.size());
      destino += c.size();
      g->codigos.insert(g->codigos.end(), g->codigosTipo[tipo].begin(), g->codigosTipo[tipo].end());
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
    for (auto& c : g->codigosTipo) std::vector<int>().swap(c);
    g->mapper->SetInputData(g->datos);
    g->mapper->ScalarVisibilityOn();
    g->mapper->SetScalarModeToUseCellData();
    g->mapper->SetColorModeToDirectScalars();
    // Made here: the mapper asks nothing of its pipeline while the view turns.
    g->mapper->StaticOff();
    g->mapper->Update();
    g->mapper->StaticOn();
    g->actor->SetMapper(g->mapper);
    vtkProperty* p = g->actor->GetProperty();
    p->SetRepresentation(std::get<0>(clave));
    p->SetAmbient(std::get<2>(clave));
    p->SetDiffuse(std::get<3>(clave));
    p->SetSpecular(std::get<4>(clave));
    p->SetLineWidth(std::get<5>(clave));
    p->SetPointSize(std::get<6>(clave));
    p->SetLighting(std::get<7>(clave));
    // Each cell's opacity is its colour's (a translucent colour draws the
    // actor in the translucent pass).
    if (!g->enRenderer) renderer_->AddActor(g->actor);
    g->enRenderer = true;
  }
}

int DibujoAgrupado::codigoEn(const vtkProp* actor, vtkIdType celda) const {
  for (const auto& [clave, g] : grupos_)
    if (g->actor == actor) {
      if (celda < 0 || celda >= static_cast<vtkIdType>(g->codigos.size())) return 0;
      return g->codigos[static_cast<std::size_t>(celda)];
    }
  return 0;
}

bool DibujoAgrupado::esSuyo(const vtkProp* actor) const {
  for (const auto& [clave, g] : grupos_)
    if (g->actor == actor) return true;
  return false;
}

std::vector<vtkActor*> DibujoAgrupado::actores() const {
  std::vector<vtkActor*> r;
  for (const auto& [clave, g] : grupos_) r.push_back(g->actor);
  return r;
}
