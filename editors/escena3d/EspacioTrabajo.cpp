#include "editors/escena3d/EspacioTrabajo.h"

#include <cmath>
#include <ostream>

#include <vtkActor.h>
#include <vtkDiskSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/LeerBDL.h"
#include "editors/escena3d/Actores.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/Vedificio.h"
#include "model/building/Edificio.h"
#include "platform/Numeros.h"

namespace {

// The arrow's margin from the plane's edges and its half angle.
constexpr double kMargen = 0.1;
constexpr double kAngulo = 0.52;

std::string sinComillas(std::string t) {
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
  return t;
}

}  // namespace

EspacioTrabajo::EspacioTrabajo()
    : plano_(vtkSmartPointer<vtkActor>::New()),
      puntosPlano_(vtkSmartPointer<vtkPoints>::New()),
      mapperPlano_(vtkSmartPointer<vtkPolyDataMapper>::New()),
      flecha_(vtkSmartPointer<vtkActor>::New()),
      puntosFlecha_(vtkSmartPointer<vtkPoints>::New()),
      mapperFlecha_(vtkSmartPointer<vtkPolyDataMapper>::New()),
      disco_(vtkSmartPointer<vtkDiskSource>::New()),
      mapperAnillo_(vtkSmartPointer<vtkPolyDataMapper>::New()),
      anillo_(vtkSmartPointer<vtkActor>::New()) {
  puntosPlano_->SetNumberOfPoints(4);
  puntosFlecha_->SetNumberOfPoints(4);
  datosPlano_ = poligonoCerrado(puntosPlano_);
  datosFlecha_ = poligonoCerrado(puntosFlecha_);
  mapperPlano_->SetInputData(datosPlano_);
  plano_->SetMapper(mapperPlano_);
  mapperFlecha_->SetInputData(datosFlecha_);
  flecha_->SetMapper(mapperFlecha_);
  mapperAnillo_->SetInputConnection(disco_->GetOutputPort());
  anillo_->SetMapper(mapperAnillo_);
}

EspacioTrabajo::~EspacioTrabajo() = default;

vtkActor* EspacioTrabajo::actorPlano() const { return plano_; }
vtkActor* EspacioTrabajo::actorFlecha() const { return flecha_; }
vtkActor* EspacioTrabajo::actorAnillo() const { return anillo_; }
vtkDiskSource* EspacioTrabajo::anillo() const { return disco_; }

void EspacioTrabajo::ponNivelVista(bool llevarAPlantaActual, float cotaActual) {
  llevarAPlantaActual_ = llevarAPlantaActual;
  cotaActual_ = cotaActual;
}

float EspacioTrabajo::nivel() const { return llevarAPlantaActual_ ? cotaActual_ : cota_; }

void EspacioTrabajo::ponerRectangulo(float z) {
  const double w = anchura_ / 2, h = altura_ / 2, zp = z - 0.01;
  puntosPlano_->SetPoint(0, -w, -h, zp);
  puntosPlano_->SetPoint(1, w, -h, zp);
  puntosPlano_->SetPoint(2, w, h, zp);
  puntosPlano_->SetPoint(3, -w, h, zp);
  puntosPlano_->Modified();
  datosPlano_->Modified();
}

void EspacioTrabajo::ponerFlecha(float z) {
  const double r = kMargen * altura_ / 2, zf = z + 0.01;
  puntosFlecha_->SetPoint(0, 0, r, zf);
  puntosFlecha_->SetPoint(1, -r * std::sin(kAngulo), -r * std::cos(kAngulo), zf);
  puntosFlecha_->SetPoint(2, 0, -r / 2, zf);
  puntosFlecha_->SetPoint(3, r * std::sin(kAngulo), -r * std::cos(kAngulo), zf);
  puntosFlecha_->Modified();
  datosFlecha_->Modified();
  flecha_->SetPosition(-(1 - kMargen) * anchura_ / 2, (1 - kMargen) * altura_ / 2, 0);
}

void EspacioTrabajo::ponerAnillo() {
  const double r = kMargen * altura_ / 2;
  disco_->SetInnerRadius(0.8 * r);
  disco_->SetOuterRadius(0.84 * r);
  disco_->SetRadialResolution(80);
  disco_->SetCircumferentialResolution(80);
  anillo_->GetProperty()->SetColor(0, 0, 0);
  anillo_->GetProperty()->SetOpacity(1.0);
}

void EspacioTrabajo::crearActores() {
  if (!renderer_) return;
  ponerRectangulo(cota_);
  vtkProperty* plano = plano_->GetProperty();
  plano->SetColor(color_.redF(), color_.greenF(), color_.blueF());
  plano->SetOpacity(1.0);
  plano->SetDiffuse(0.2);
  plano->SetAmbient(0.8);
  renderer_->AddActor(plano_);

  ponerFlecha(cota_);
  flecha_->GetProperty()->SetColor(0, 0, 0);
  flecha_->GetProperty()->SetOpacity(1.0);
  renderer_->AddActor(flecha_);

  ponerAnillo();
  anillo_->SetPosition(-(1 - kMargen) * anchura_ / 2, (1 - kMargen) * altura_ / 2, 0);
  renderer_->AddActor(anillo_);
  actoresCreados_ = true;
  dibujar();
}

void EspacioTrabajo::actualizarPosicion() {
  if (!renderer_ || !actoresCreados_) return;
  const float z = nivel();
  ponerRectangulo(z);
  plano_->GetProperty()->SetOpacity(1.0);
  ponerFlecha(z);
  float angulo = 0;
  if (Edificio* edificio = Edificio::existente()) edificio->dameAtributoReal("Ángulo", angulo);
  flecha_->SetOrientation(0, 0, angulo);
  anguloNorte_ = angulo;
  flecha_->GetProperty()->SetOpacity(1.0);
  ponerAnillo();
  anillo_->SetPosition(-(1 - kMargen) * anchura_ / 2, (1 - kMargen) * altura_ / 2, z + 0.01);
  // Arrow and ring in front of the rectangle, in the order they are drawn.
  for (vtkActor* a : {flecha_.Get(), anillo_.Get(), plano_.Get()}) {
    renderer_->RemoveActor(a);
    renderer_->AddActor(a);
  }
  dibujar();
}

void EspacioTrabajo::ponAnchura(float anchura) {
  if (anchura == anchura_) return;
  anchura_ = anchura;
  actualizarPosicion();
}

void EspacioTrabajo::ponAltura(float altura) {
  if (altura == altura_) return;
  altura_ = altura;
  actualizarPosicion();
}

void EspacioTrabajo::ponColor(const QColor& color) {
  color_ = color;
  if (!actoresCreados_) return;
  vtkProperty* plano = plano_->GetProperty();
  plano->SetColor(color_.redF(), color_.greenF(), color_.blueF());
  plano->SetOpacity(1.0);
  plano->SetDiffuse(0.0);
  plano->SetAmbient(1.0);
  dibujar();
}

void EspacioTrabajo::dibujar() {
  if (renderer_) BCBvtkRenderWindow::dibujar(renderer_->GetRenderWindow());
}

// --- The WORK-SPACE record --------------------------------------------------------

void EspacioTrabajo::reiniciar() {
  anchura_ = 60;
  altura_ = 60;
  cota_ = 0;
  bulboTra_ = "Default.bulb";
  bulboRef_ = "Default.bulb";
  transmisividad_ = 0;
  reflectividad_ = 0.7f;
  actualizarPosicion();
}

void EspacioTrabajo::leer(const LeerBDL& registro) {
  registro.leerReal("WIDTH", anchura_);
  registro.leerReal("HIGHT", altura_);
  registro.leerReal("Z", cota_);
  std::string nombre;
  bulboRef_ = registro.leerTexto("BULB-REF", nombre) == LeerBDL::AUSENTE ? "Diffuse" : sinComillas(nombre);
  nombre.clear();
  bulboTra_ = registro.leerTexto("BULB-TRA", nombre) == LeerBDL::AUSENTE ? "Diffuse" : sinComillas(nombre);
  registro.leerReal("TRAN", transmisividad_);
  registro.leerReal("REFL", reflectividad_);
  actualizarPosicion();
  if (escena_) {
    escena_->ponExtension({-anchura_ / 2, anchura_ / 2, -altura_ / 2, altura_ / 2});
    escena_->crearEjes();
  }
}

void EspacioTrabajo::escribir(std::ostream& f) const {
  f << "\"Espacio de Trabajo\" = WORK-SPACE\n"
    << plataforma::formatoC("    WIDTH      = %14.7g\n", anchura_)
    << plataforma::formatoC("    HIGHT      = %14.7g\n", altura_)
    << plataforma::formatoC("    Z          = %14.7g\n", cota_) << "    BULB-TRA   = \"" << bulboTra_ << "\"\n"
    << "    BULB-REF   = \"" << bulboRef_ << "\"\n"
    << plataforma::formatoC("    TRAN       = %14.7g\n", transmisividad_)
    << plataforma::formatoC("    REFL       = %14.7g\n", reflectividad_) << "      ..\n";
}
