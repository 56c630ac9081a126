// What the 3D view's commands do to the scene: hiding and showing elements,
// the wire mesh, the surfaces' opacity, the record spheres, the normal
// arrow and the points of view.
#include <cmath>
#include <functional>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkConeSource.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTransform.h>
#include <vtkTubeFilter.h>

#include "editors/escena3d/Vedificio.h"

namespace {
// Carries out the view commands on the records in registros_ and on the renderer's camera. Hiding
// and showing by type, floor or space come down to a test passed to ocultarSi or mostrarSi. Mesh,
// opacity and sphere commands write display fields of the records, flag the change and redraw. The
// normal arrow is a pair of actors outside the records, tracked by normalVisible_. The points of
// view set the camera's direction and leave the framing to enfocar.
constexpr double kPi = 3.14159265358979323846;
}

// --- Visibility -----------------------------------------------------------------------

void Vedificio::ocultarSi(const std::function<bool(const poligono&)>& elegido) {
  for (auto& p : registros_)
    if (p->enEscena && elegido(*p)) {
      p->enEscena = false;
      quitarDeVista(*p);
    }
  dibujar();
}

// Mirror of ocultarSi with one more condition: a record without points stays out of the scene
// whatever the test says, so mostrarTodo skips it too.
void Vedificio::mostrarSi(const std::function<bool(const poligono&)>& elegido) {
  for (auto& p : registros_)
    if (!p->enEscena && p->numPuntos() > 0 && elegido(*p)) {
      p->enEscena = true;
      ponerEnVista(*p);
    }
  dibujar();
}

void Vedificio::ocultarTipo(int tipo) {
  ocultarSi([tipo](const poligono& p) { return p.tipo == tipo; });
}

void Vedificio::mostrarTipo(int tipo) {
  mostrarSi([tipo](const poligono& p) { return p.tipo == tipo; });
}

void Vedificio::ocultarPlanta(const std::string& planta) {
  ocultarSi([&](const poligono& p) { return p.nombrePlanta == planta; });
}

void Vedificio::mostrarPlanta(const std::string& planta) {
  mostrarSi([&](const poligono& p) { return p.nombrePlanta == planta; });
}

void Vedificio::ocultarEspacio(const std::string& planta, const std::string& espacio) {
  ocultarSi([&](const poligono& p) { return p.nombrePlanta == planta && p.nombreEspacio == espacio; });
}

void Vedificio::mostrarEspacio(const std::string& planta, const std::string& espacio) {
  mostrarSi([&](const poligono& p) { return p.nombrePlanta == planta && p.nombreEspacio == espacio; });
}

// Without exclusivo the floor is added to what is already shown; with it, records of other floors
// leave the scene, except the one whose identifier is idMarcado_.
void Vedificio::mostrarSoloPlanta(const std::string& planta, bool exclusivo) {
  for (auto& p : registros_) {
    if (p->nombrePlanta == planta) {
      if (!p->enEscena && p->numPuntos() > 0) {
        p->enEscena = true;
        ponerEnVista(*p);
      }
    } else if (exclusivo && p->identificador != idMarcado_) {
      quitarDeVista(*p);
      p->enEscena = false;
    }
  }
  dibujar();
}

void Vedificio::ocultarPoligono(int codigo) {
  poligono* p = buscar(codigo);
  if (!p || !p->enEscena) return;
  p->enEscena = false;
  quitarDeVista(*p);
  dibujar();
}

void Vedificio::mostrarTodo() {
  if (registros_.empty()) return;
  mostrarSi([](const poligono&) { return true; });
}

void Vedificio::mostrarMalla() {
  mallaVisible_ = true;
  // An outline needs at least two points, so a record with 0 or 1 keeps its border out of view.
  for (auto& p : registros_) p->borde.enVista = p->numPuntos() > 1;
  cambiado();
  dibujar();
}

void Vedificio::ocultarMalla() {
  mallaVisible_ = false;
  for (auto& p : registros_) p->borde.enVista = false;
  cambiado();
  dibujar();
}

void Vedificio::ponTransparente() {
  // Set before the empty check, so the mode is kept even with no records.
  transparente_ = true;
  if (registros_.empty()) return;
  for (auto& p : registros_) {
    // For type 4 the posterior part is dimmed in place of the border; ponOpaco has to pick the
    // same parts to undo this.
    p->superficie.opacidad = 0.5;
    (p->tipo == 4 ? p->posterior : p->borde).opacidad = 0.5;
  }
  cambiado();
  dibujar();
}

void Vedificio::ponOpaco() {
  transparente_ = false;
  if (registros_.empty()) return;
  for (auto& p : registros_) {
    p->superficie.opacidad = 1.0;
    (p->tipo == 4 ? p->posterior : p->borde).opacidad = 1.0;
  }
  cambiado();
  dibujar();
}

void Vedificio::mostrarEsferas() {
  esferasVisibles_ = true;
  for (auto& p : registros_)
    if (p->vertices.numero() > 0) p->vertices.enVista = true;
  verticesSucios_ = true;
  dibujar();
}

void Vedificio::ocultarEsferas() {
  esferasVisibles_ = false;
  for (auto& p : registros_) p->vertices.enVista = false;
  verticesSucios_ = true;
  dibujar();
}

// --- The normal arrow -------------------------------------------------------------------

vtkActor* Vedificio::actorFlecha() const { return flecha_; }
vtkActor* Vedificio::actorPunta() const { return punta_; }

void Vedificio::quitarNormal() {
  // The actors are only taken out of the renderer: actorFlecha and actorPunta go on returning them
  // until mostrarNormal makes new ones.
  if (!normalVisible_) return;
  renderer_->RemoveActor(flecha_);
  renderer_->RemoveActor(punta_);
  normalVisible_ = false;
  dibujar();
}

void Vedificio::mostrarNormal(int codigo) {
  const poligono* p = buscar(codigo);
  if (normalVisible_) {
    renderer_->RemoveActor(flecha_);
    renderer_->RemoveActor(punta_);
    normalVisible_ = false;
  }
  if (!p || p->numPuntos() == 0) return;
  std::array<double, 3> n = calcularNormal(*p);
  const double a[3] = {p->puntos[0].x, p->puntos[0].y, p->puntos[0].z};

  // The shaft: a capped tube from the first point along the normal.
  auto linea = vtkSmartPointer<vtkPoints>::New();
  linea->InsertNextPoint(a);
  linea->InsertNextPoint(a[0] + n[0], a[1] + n[1], a[2] + n[2]);
  auto celda = vtkSmartPointer<vtkCellArray>::New();
  const vtkIdType ids[2] = {0, 1};
  celda->InsertNextCell(2, ids);
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  datos->SetPoints(linea);
  datos->SetLines(celda);
  auto tubo = vtkSmartPointer<vtkTubeFilter>::New();
  tubo->SetInputData(datos);
  tubo->SetRadius(0.2);
  tubo->SetNumberOfSides(6);
  tubo->CappingOn();
  auto mapperTubo = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapperTubo->SetInputConnection(tubo->GetOutputPort());
  flecha_ = vtkSmartPointer<vtkActor>::New();
  flecha_->SetMapper(mapperTubo);
  flecha_->GetProperty()->SetColor(0, 1, 0.3);

  // The head: a cone made along +x about its centre, turned onto the normal
  // (elevation about y, then azimuth about z) and moved beyond the shaft.
  const double c[3] = {a[0] + 1.4 * n[0], a[1] + 1.4 * n[1], a[2] + 1.4 * n[2]};
  // Tiny components, such as 4e-6, become 0 for the angles below. The shaft and the cone's centre
  // c were worked out before this and use the normal as it came.
  for (double& v : n)
    if (std::fabs(v) <= 1e-5) v = 0;
  auto cono = vtkSmartPointer<vtkConeSource>::New();
  // With a normal of length 1 the shaft covers 0 to 1 and the cone, centred at 1.4, covers 0.9 to
  // 1.9, so the two overlap by 0.1 and no gap shows.
  cono->SetHeight(1.0);
  cono->SetRadius(0.4);
  cono->SetResolution(6);
  auto mapperCono = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapperCono->SetInputConnection(cono->GetOutputPort());
  punta_ = vtkSmartPointer<vtkActor>::New();
  punta_->SetMapper(mapperCono);
  punta_->GetProperty()->SetColor(0, 1, 0.3);
  auto giro = vtkSmartPointer<vtkTransform>::New();
  // Makes the steps act in the order written: turn, then move. In VTK's default order the cone
  // would be moved first and then swung about the scene's origin.
  giro->PostMultiply();
  const double horizontal = std::sqrt(n[0] * n[0] + n[1] * n[1]);
  if (horizontal > 0 || n[2] != 0) {
    // A positive turn about y takes +x towards -z, hence the minus sign. For n = (0, 0, 1) the
    // elevation is 90, and turning by -90 points the cone up. A zero normal skips both turns.
    giro->RotateY(-std::atan2(n[2], horizontal) * 180 / kPi);
    giro->RotateZ(std::atan2(n[1], n[0]) * 180 / kPi);
  }
  giro->Translate(c);
  punta_->SetUserTransform(giro);

  renderer_->AddActor(flecha_);
  renderer_->AddActor(punta_);
  normalVisible_ = true;
  dibujar();
}

// --- Points of view -----------------------------------------------------------------------

void Vedificio::enfocar() {
  vtkCamera* camara = renderer_->GetActiveCamera();
  // Must come before ResetCamera, which frames the bounds of the visible props. ResetCamera keeps
  // the viewing direction and changes the distance, so callers only need to choose a direction.
  ponerAlDia();
  renderer_->ResetCamera();
  camara->Zoom(1.4);
  // The first light goes with the camera.
  if (vtkLightCollection* luces = renderer_->GetLights()) {
    luces->InitTraversal();
    if (vtkLight* luz = luces->GetNextItem()) {
      // Copied after the reset, since that moves the camera.
      luz->SetPosition(camara->GetPosition());
      luz->SetFocalPoint(camara->GetFocalPoint());
    }
  }
  dibujar();
}

void Vedificio::vistaPlanta() {
  vtkCamera* camara = renderer_->GetActiveCamera();
  // Truncation is towards zero: an extent of 0 to 15 gives 7, and one of -15 to 0 gives -7.
  const double cx = std::trunc(0.5 * (extension_.xMin + extension_.xMax));
  const double cy = std::trunc(0.5 * (extension_.yMin + extension_.yMax));
  camara->ParallelProjectionOff();
  camara->SetPosition(cx, cy, 5);
  camara->SetFocalPoint(cx, cy, 0);
  camara->SetViewUp(0, 1, 0);
  camara->ComputeViewPlaneNormal();
  camara->OrthogonalizeViewUp();
  // Zoom in enfocar divides this angle by 1.4, to about 32.1; starting from 45 keeps repeated
  // calls from narrowing it further.
  camara->SetViewAngle(45);
  enfocar();
}

void Vedificio::alzado(double x, double y) {
  vtkCamera* camara = renderer_->GetActiveCamera();
  const double cx = std::trunc(0.5 * (extension_.xMin + extension_.xMax));
  const double cy = std::trunc(0.5 * (extension_.yMin + extension_.yMax));
  camara->SetFocalPoint(cx, cy, 0);
  camara->SetPosition(x, y, 0);
  camara->SetViewUp(0, 0, 1);
  enfocar();
}

// For a plan centred on the origin the camera stands at (0, 1, 0) and looks along -y. The 1 added
// keeps it off the focal point, where there would be no viewing direction.
void Vedificio::alzadoY() { alzado(0, std::trunc(0.5 * (extension_.yMin + extension_.yMax)) + 1); }
void Vedificio::alzadoMenosY() { alzado(0, -std::trunc(0.5 * (extension_.yMin + extension_.yMax)) - 1); }
void Vedificio::alzadoX() { alzado(std::trunc(0.5 * (extension_.xMin + extension_.xMax)) + 1, 0); }
void Vedificio::alzadoMenosX() { alzado(-std::trunc(0.5 * (extension_.xMin + extension_.xMax)) - 1, 0); }
