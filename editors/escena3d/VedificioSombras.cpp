// The sun's shadows on the building: faces turned away from the light go
// grey, and the shadows the lit elements cast on the ground and on each
// other are drawn as one overlay.  The computation works on the scene's
// records (each element's outline), not on the model.
#include <algorithm>

#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkCellArray.h>
#include <vtkClipPolyData.h>
#include <vtkIdList.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTriangleFilter.h>

#include "core/PLinea.h"
#include "core/PoliArea.h"
#include "core/Rayo.h"
#include "editors/escena3d/Vedificio.h"

using sombras::Contorno;
using sombras::Vector;

namespace {

// Who takes part, by type code: the faces that turn grey, those that cast
// on the ground, those that receive the others' shadows, those that cast
// them.  Spaces, interior and ground-contact walls, shades, Trombe walls,
// thermal bridges and building shades take no part.
bool conSombraPropia(int t) { return t == 3 || t == 55 || t == 39 || t == 54 || t == 4 || t == 40 || t == 8; }
bool proyectaEnSuelo(int t) { return t == 3 || t == 55 || t == 39 || t == 54 || t == 40 || t == 8; }
bool recibeSombras(int t) { return t == 3 || t == 55 || t == 39 || t == 54 || t == 40; }
bool proyectaSombras(int t) { return t == 3 || t == 55 || t == 54 || t == 40 || t == 8; }

constexpr double kGris = 0.3;

Vector direccion(const Rayo& luz) { return {luz.direccion.x, luz.direccion.y, luz.direccion.z}; }

vtkSmartPointer<vtkPolyData> poligonoDe(const Contorno& c) {
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  for (const Vector& q : c) puntos->InsertNextPoint(q.data());
  return poligonoCerrado(puntos);
}

vtkSmartPointer<vtkPolyData> juntar(const std::vector<vtkSmartPointer<vtkPolyData>>& partes) {
  if (partes.empty()) return vtkSmartPointer<vtkPolyData>::New();
  auto junta = vtkSmartPointer<vtkAppendPolyData>::New();
  for (const auto& p : partes) junta->AddInputData(p);
  junta->Update();
  return junta->GetOutput();
}

// What of the data lies on the side the plane's normal points to.
vtkSmartPointer<vtkPolyData> recortar(vtkPolyData* datos, const Vector& origen, const Vector& normal) {
  auto plano = vtkSmartPointer<vtkPlane>::New();
  plano->SetOrigin(origen.data());
  plano->SetNormal(normal.data());
  auto recorte = vtkSmartPointer<vtkClipPolyData>::New();
  recorte->SetInputData(datos);
  recorte->SetClipFunction(plano);
  recorte->Update();
  return recorte->GetOutput();
}

}  // namespace

bool poligono::estaEnSombraPropia(const Rayo& luz) {
  normal = Vedificio::calcularNormal(*this);
  enSombraPropia = sombras::caraOculta(normal, direccion(luz));
  return enSombraPropia;
}

vtkSmartPointer<vtkPolyData> poligono::sombraSobreSuelo(const PoliArea& area, const Rayo& luz) const {
  const std::optional<Contorno> sombra = sombras::sombraSobreArea(contorno(), area, direccion(luz));
  if (!sombra) return nullptr;
  auto triangulos = vtkSmartPointer<vtkTriangleFilter>::New();
  triangulos->SetInputData(poligonoDe(*sombra));
  triangulos->Update();
  return triangulos->GetOutput();
}

vtkSmartPointer<vtkPolyData> Vedificio::proyectarSombra(const poligono& receptor, const poligono& emisor,
                                                        const Vector& luz) {
  if (receptor.numPuntos() == 0) return nullptr;
  const Contorno a = receptor.contorno();
  const Vector n = sombras::normal(a);
  const std::optional<Contorno> sombra = sombras::sombraSobrePlano(a[0], n, emisor.contorno(), luz);
  if (!sombra) return nullptr;
  vtkSmartPointer<vtkPolyData> datos = poligonoDe(*sombra);
  // A point of the receiver, just off it, as a vertex cell.
  Vector p0 = a[0];
  p0[n[2] >= 0.8 ? 0 : 2] += 0.01;
  const vtkIdType id = datos->GetPoints()->InsertNextPoint(p0.data());
  auto vertices = vtkSmartPointer<vtkCellArray>::New();
  vertices->InsertNextCell(1, &id);
  datos->SetVerts(vertices);
  return datos;
}

vtkSmartPointer<vtkPolyData> Vedificio::sombraSobreSuperficie(const poligono& receptor,
                                                              const std::vector<vtkSmartPointer<vtkPolyData>>& s) {
  if (receptor.numPuntos() < 3) return nullptr;
  const Vector n = sombras::normal(receptor.contorno());
  std::vector<std::array<Vector, 3>> lista;
  const Contorno puntos = receptor.contorno();
  for (std::size_t i = 0; i + 2 < receptor.triangulos.size(); i += 3) {
    std::array<Vector, 3> t;
    for (std::size_t k = 0; k < 3; ++k) t[k] = puntos[static_cast<std::size_t>(receptor.triangulos[i + k])];
    lista.push_back(t);
  }
  if (lista.empty()) return nullptr;
  // A point just behind each triangle's centre goes with the shadows.
  auto centros = vtkSmartPointer<vtkPolyData>::New();
  auto puntosCentros = vtkSmartPointer<vtkPoints>::New();
  auto vertices = vtkSmartPointer<vtkCellArray>::New();
  for (const auto& t : lista) {
    Vector c;
    for (int k = 0; k < 3; ++k) c[k] = (t[0][k] + t[1][k] + t[2][k]) / 3 - 0.01 * n[k];
    const vtkIdType id = puntosCentros->InsertNextPoint(c.data());
    vertices->InsertNextCell(1, &id);
  }
  centros->SetPoints(puntosCentros);
  centros->SetVerts(vertices);
  std::vector<vtkSmartPointer<vtkPolyData>> entrada = s;
  entrada.push_back(centros);
  const vtkSmartPointer<vtkPolyData> todo = juntar(entrada);
  std::vector<vtkSmartPointer<vtkPolyData>> salida;
  for (const auto& t : lista) {
    vtkSmartPointer<vtkPolyData> parte = todo;
    for (const sombras::Plano& p : sombras::planosTriangulo(t[0], t[1], t[2], n))
      parte = recortar(parte, p.origen, p.normal);
    salida.push_back(parte);
  }
  return juntar(salida);
}

void Vedificio::calcularSombras(const Rayo& luz) {
  const Vector d = direccion(luz);
  const double X = extension_.xMax, Y = extension_.yMax;
  // The ground, just under the level 0, a little inside the plan extents.
  constexpr double k = 0.9090909, z0 = -0.000001;
  PLinea anillo(4);
  anillo.ponPunto(0, Point3(float(-k * X), float(-k * Y), float(z0)));
  anillo.ponPunto(1, Point3(float(k * X), float(-k * Y), float(z0)));
  anillo.ponPunto(2, Point3(float(k * X), float(k * Y), float(z0)));
  anillo.ponPunto(3, Point3(float(-k * X), float(k * Y), float(z0)));
  PoliArea suelo(1);
  suelo.ponAnillo(0, &anillo);
  suelo.calcularPlano();

  std::vector<vtkSmartPointer<vtkPolyData>> todas;
  for (auto& r : registros_) {
    if (!conSombraPropia(r->tipo)) continue;
    if (r->estaEnSombraPropia(luz)) {
      r->superficie.color = {kGris, kGris, kGris};
      if (r->tipo == 4) r->posterior.color = {kGris, kGris, kGris};
      cambiado();
    } else if (proyectaEnSuelo(r->tipo)) {
      if (auto s = r->sombraSobreSuelo(suelo, luz)) todas.push_back(s);
    }
  }
  // Every receiver and caster is of a kind the first pass looked at.
  auto iluminado = [](const poligono& p) { return !p.enSombraPropia; };
  for (auto& a : registros_) {
    if (!recibeSombras(a->tipo) || !iluminado(*a)) continue;
    std::vector<vtkSmartPointer<vtkPolyData>> sobreA;
    for (auto& b : registros_) {
      if (b == a || !proyectaSombras(b->tipo) || !iluminado(*b)) continue;
      if (auto s = proyectarSombra(*a, *b, d)) sobreA.push_back(s);
    }
    if (sobreA.empty()) continue;
    if (auto s = sombraSobreSuperficie(*a, sobreA)) todas.push_back(s);
  }

  // Cut to the plan extents: |x| <= X, |y| <= Y.
  vtkSmartPointer<vtkPolyData> overlay = juntar(todas);
  overlay = recortar(overlay, {0, Y, 0}, {0, -1, 0});
  overlay = recortar(overlay, {0, -Y, 0}, {0, 1, 0});
  overlay = recortar(overlay, {X, 0, 0}, {-1, 0, 0});
  overlay = recortar(overlay, {-X, 0, 0}, {1, 0, 0});

  if (!actorSombras_) {
    mapperSombras_ = vtkSmartPointer<vtkPolyDataMapper>::New();
    actorSombras_ = vtkSmartPointer<vtkActor>::New();
    actorSombras_->SetMapper(mapperSombras_);
    actorSombras_->SetPosition(0, 0, 0.001);
    vtkProperty* propiedad = actorSombras_->GetProperty();
    propiedad->SetColor(kGris, kGris, kGris);
    propiedad->SetDiffuse(0.3);
    propiedad->SetAmbient(0.7);
  }
  mapperSombras_->SetInputData(overlay);
  actorSombras_->GetProperty()->SetOpacity(1.0);
  if (sombrasFueraDeEscena_) {
    renderer_->AddActor(actorSombras_);
    sombrasFueraDeEscena_ = false;
  }
  dibujar();
}

void Vedificio::quitarSombras() {
  if (actorSombras_) renderer_->RemoveActor(actorSombras_);
  sombrasFueraDeEscena_ = true;
}

vtkActor* Vedificio::actorSombras() const { return actorSombras_; }
