#include "editors/vista3d/SombrasSol.h"

#include <cmath>
#include <sstream>

#include <QObject>
#include <QTimer>
#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkIdList.h>
#include <vtkPoints.h>
#include <vtkPropPicker.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>

#include "core/Directorios.h"
#include "core/Rayo.h"
#include "editors/escena3d/Vedificio.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

using sombras::Vector;

namespace {

// The mesh holds three days of 24 hours.
constexpr int kHoras = 24;
constexpr int kDias = 3;
constexpr int kPosicionesMalla = kHoras * kDias;
// A sphere of the mesh and the sweep's sun.
constexpr double kRadioSol = 2.0;
constexpr int kFacetasSol = 8;
constexpr double kTenue[3] = {0.1, 0.1, 0};
constexpr double kOpacidadTenue = 0.1;
constexpr float kAnchuraPorDefecto = 60;

void atenuar(vtkActor* a) {
  a->GetProperty()->SetColor(kTenue[0], kTenue[1], kTenue[2]);
  a->GetProperty()->SetOpacity(kOpacidadTenue);
}

// The light the shadows are cast by: from high above, along the direction.
Rayo rayo(const Vector& d) {
  return Rayo(Point3(0, 0, 200), Vector3(float(d[0]), float(d[1]), float(d[2])));
}

}  // namespace

// --- The file ------------------------------------------------------------------------

PosicionesSol PosicionesSol::leer(const std::string& ruta) {
  PosicionesSol r;
  std::string texto;
  if (!plataforma::buscarFichero(ruta) || !plataforma::leerTexto(ruta, texto)) return r;
  r.existe = true;
  const std::string error = "El fichero de posiciones del sol " + ruta + " está incompleto o no es válido";
  std::istringstream f(texto);
  std::string v;
  auto real = [&](double& x) { return f >> v && plataforma::convertirDoubleC(v, x) && std::isfinite(x); };
  double cabecera[2];
  long n = 0;
  if (!real(cabecera[0]) || !real(cabecera[1]) || !(f >> v) || !plataforma::convertirEnteroC(v, n) || n < 0) {
    r.error = error;
    return r;
  }
  for (long i = 0; i < n; ++i) {
    Vector p;
    if (!real(p[0]) || !real(p[1]) || !real(p[2])) {
      r.error = error;
      r.posiciones.clear();
      return r;
    }
    r.posiciones.push_back(p);
  }
  return r;
}

bool PosicionesSol::valida(const Vector& p) { return p[2] > -0.1; }

Vector PosicionesSol::luz(const Vector& p) { return {p[0], p[1], -p[2]}; }

Vector PosicionesSol::sol(const Vector& p, double w) { return {-0.7 * w * p[0], -0.7 * w * p[1], 0.7 * w * p[2]}; }

// --- The sun in the view ------------------------------------------------------------------

SolEnVista::SolEnVista(Vedificio& escena, std::function<float()> anchuraTrabajo)
    : escena_(escena), renderer_(escena.renderer()), anchura_(std::move(anchuraTrabajo)), contexto_(new QObject) {}

SolEnVista::~SolEnVista() {
  vtkRenderer* r = renderer_;
  if (marcador_.actor) r->RemoveActor(marcador_.actor);
  if (actorMalla_) r->RemoveActor(actorMalla_);
  for (const Esfera& e : esferas_) r->RemoveActor(e.actor);
}

std::string SolEnVista::rutaPosiciones() { return Directorios::dameInstancia()->dameRutaTemporal("Posicion.dat"); }

double SolEnVista::anchura() const { return anchura_ ? anchura_() : kAnchuraPorDefecto; }

void SolEnVista::programar(std::function<void()> paso) {
  if (programar_) programar_(std::move(paso));
  else QTimer::singleShot(0, contexto_.get(), std::move(paso));
}

void SolEnVista::sinSombras() {
  escena_.quitarSombras();
  escena_.restaurarColores();
}

void SolEnVista::barrido() {
  if (barriendo_) {
    terminarBarrido();
    return;
  }
  const PosicionesSol f = PosicionesSol::leer(rutaPosiciones());
  if (!f.existe) return;
  if (!f.error.empty()) {
    plataforma::mostrarMensaje(f.error, "Error", plataforma::Icono::Error);
    return;
  }
  pendientes_.clear();
  for (const Vector& p : f.posiciones)
    if (PosicionesSol::valida(p)) pendientes_.push_back(p);
  marcador_ = crearEsfera(0, 0, 0, kRadioSol, 1, 1, 0, kFacetasSol);
  marcadorEnVista_ = false;
  barriendo_ = true;
  const int barrido = ++barridoActual_;
  programar([this, barrido] {
    if (barrido == barridoActual_) paso(0);
  });
}

void SolEnVista::paso(std::size_t i) {
  if (i >= pendientes_.size()) {
    terminarBarrido();
    return;
  }
  const Vector& p = pendientes_[i];
  const Vector c = PosicionesSol::sol(p, anchura());
  marcador_.fuente->SetCenter(c[0], c[1], c[2]);
  if (!marcadorEnVista_) {
    renderer_->AddActor(marcador_.actor);
    marcadorEnVista_ = true;
  }
  escena_.restaurarColores();
  escena_.calcularSombras(rayo(PosicionesSol::luz(p)));
  const int barrido = barridoActual_;
  programar([this, barrido, i] {
    if (barrido == barridoActual_) paso(i + 1);
  });
}

void SolEnVista::terminarBarrido() {
  ++barridoActual_;
  barriendo_ = false;
  if (marcador_.actor) renderer_->RemoveActor(marcador_.actor);
  marcador_ = {};
  marcadorEnVista_ = false;
  pendientes_.clear();
  sinSombras();
  escena_.dibujar();
}

// --- The mesh ------------------------------------------------------------------------------

bool SolEnVista::crearMalla() {
  const PosicionesSol f = PosicionesSol::leer(rutaPosiciones());
  if (!f.existe) return false;
  if (!f.error.empty()) {
    plataforma::mostrarMensaje(f.error, "Error", plataforma::Icono::Error);
    return false;
  }
  const double w = anchura();
  std::vector<bool> valida(kPosicionesMalla, false);
  std::vector<Vector> sol(kPosicionesMalla, Vector{0, 0, 0});
  for (std::size_t k = 0; k < f.posiciones.size() && k < static_cast<std::size_t>(kPosicionesMalla); ++k)
    if (PosicionesSol::valida(f.posiciones[k])) {
      valida[k] = true;
      sol[k] = PosicionesSol::sol(f.posiciones[k], w);
    }
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  puntos->SetNumberOfPoints(kPosicionesMalla);
  auto lineas = vtkSmartPointer<vtkCellArray>::New();
  auto linea = [&](int a, int b) {
    if (!valida[a] || !valida[b]) return;
    const vtkIdType ids[2] = {a, b};
    lineas->InsertNextCell(2, ids);
  };
  for (int h = 0; h < kHoras; ++h) {
    for (int d = 0; d < kDias; ++d) {
      const int k = kHoras * d + h;
      puntos->SetPoint(k, sol[k].data());
      if (!valida[k]) continue;
      Esfera e = crearEsfera(sol[k][0], sol[k][1], sol[k][2], kRadioSol, kTenue[0], kTenue[1], kTenue[2], kFacetasSol);
      e.actor->GetProperty()->SetOpacity(kOpacidadTenue);
      esferas_.push_back(e);
      indices_.push_back(k);
      centros_.push_back(sol[k]);
    }
    if (h < kHoras - 1)
      for (int d = 0; d < kDias; ++d) linea(kHoras * d + h, kHoras * d + h + 1);
    linea(h, h + kHoras);
    linea(h + kHoras, h + 2 * kHoras);
  }
  datosMalla_ = vtkSmartPointer<vtkPolyData>::New();
  datosMalla_->SetPoints(puntos);
  datosMalla_->SetLines(lineas);
  auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapper->SetInputData(datosMalla_);
  actorMalla_ = vtkSmartPointer<vtkActor>::New();
  actorMalla_->SetMapper(mapper);
  actorMalla_->GetProperty()->SetColor(0, 0, 1);
  mallaCreada_ = true;
  return true;
}

vtkActor* SolEnVista::actorMalla() const { return actorMalla_; }
vtkPolyData* SolEnVista::lineasMalla() const { return datosMalla_; }

void SolEnVista::apagarEsferas() {
  for (const Esfera& e : esferas_) atenuar(e.actor);
}

void SolEnVista::malla() {
  if (!mallaCreada_ && !crearMalla()) return;
  vtkRenderer* r = renderer_;
  if (!mallaVisible_) {
    r->AddActor(actorMalla_);
    for (const Esfera& e : esferas_) r->AddActor(e.actor);
    mallaVisible_ = true;
  } else {
    r->RemoveActor(actorMalla_);
    for (const Esfera& e : esferas_) r->RemoveActor(e.actor);
    apagarEsferas();
    mallaVisible_ = false;
    sinSombras();
  }
  escena_.dibujar();
}

// --- The pick of a sphere ----------------------------------------------------------------

int SolEnVista::esferaEn(int x, int y) const {
  vtkRenderer* r = renderer_;
  vtkRenderWindow* ventana = r->GetRenderWindow();
  if (!ventana || esferas_.empty()) return -1;
  vtkPropPicker* selector = escena_.selector();
  if (!selector->Pick(x, ventana->GetSize()[1] - y - 1, 0, r)) return -1;
  const vtkProp* prop = selector->GetViewProp();
  for (std::size_t i = 0; i < esferas_.size(); ++i)
    if (esferas_[i].actor == prop) return static_cast<int>(i);
  return -1;
}

void SolEnVista::pulsarDerecho(int x, int y) {
  if (mallaVisible_) elegirEsfera(esferaEn(x, y));
}

void SolEnVista::elegirEsfera(int indice) {
  Vector d{0, 0, 0};
  if (indice >= 0 && indice < static_cast<int>(centros_.size())) {
    const double w = anchura();
    for (int k = 0; k < 3; ++k) d[k] = centros_[static_cast<std::size_t>(indice)][k] / (-0.7 * w);
    // Too near the centre of the mesh to be a sun.
    if (sombras::escalar(d, d) < 0.2) indice = -1;
  } else {
    indice = -1;
  }
  apagarEsferas();
  if (indice < 0) {
    sinSombras();
  } else {
    escena_.restaurarColores();
    escena_.calcularSombras(rayo(d));
    vtkProperty* p = esferas_[static_cast<std::size_t>(indice)].actor->GetProperty();
    p->SetColor(1, 1, 0);
    p->SetOpacity(1);
  }
  escena_.dibujar();
}
