#include "editors/escena3d/Seleccion3D.h"

#include <array>
#include <cmath>

#include <vtkDataObject.h>
#include <vtkHardwareSelector.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "editors/escena3d/Vedificio.h"

using plataforma::PuntoEscena;

namespace {

std::array<double, 3> aMundo(vtkRenderer* r, double x, double y, double z) {
  r->SetDisplayPoint(x, y, z);
  r->DisplayToWorld();
  double w[4];
  r->GetWorldPoint(w);
  if (w[3] != 0)
    for (int i = 0; i < 3; ++i) w[i] /= w[3];
  return {w[0], w[1], w[2]};
}

// What is drawn at the display pixel: the prop and, for polygonal data,
// the cell (none: nothing pickable there).
struct Impacto {
  vtkProp* prop = nullptr;
  vtkIdType celda = -1;
};

Impacto impactoEn(vtkRenderer* r, int x, int yv) {
  const int* tam = r->GetRenderWindow()->GetSize();
  if (x < 0 || yv < 0 || x >= tam[0] || yv >= tam[1]) return {};
  auto selector = vtkSmartPointer<vtkHardwareSelector>::New();
  selector->SetRenderer(r);
  selector->SetFieldAssociation(vtkDataObject::FIELD_ASSOCIATION_CELLS);
  const auto ux = static_cast<unsigned int>(x), uy = static_cast<unsigned int>(yv);
  selector->SetArea(ux, uy, ux, uy);
  if (!selector->CaptureBuffers()) return {};
  const unsigned int pixel[2] = {ux, uy};
  const vtkHardwareSelector::PixelInformation info = selector->GetPixelInformation(pixel, 0);
  selector->ClearBuffers();
  if (!info.Valid || !info.Prop) return {};
  return {info.Prop, info.AttributeID};
}

}  // namespace

bool SeleccionVTK::fila(int y, int& filaVista) const {
  vtkRenderWindow* ventana = escena_.renderer()->GetRenderWindow();
  if (!ventana) return false;
  filaVista = ventana->GetSize()[1] - y - 1;
  return true;
}

int SeleccionVTK::elementoEn(int x, int y) {
  int yv = 0;
  if (!fila(y, yv)) return 0;
  const Impacto i = impactoEn(escena_.renderer(), x, yv);
  return escena_.codigoEn(i.prop, i.celda);
}

std::vector<int> SeleccionVTK::elementosEn(int x, int y) {
  int yv = 0;
  if (!fila(y, yv)) return {};
  const Impacto i = impactoEn(escena_.renderer(), x, yv);
  if (!i.prop) return {};
  int codigo = escena_.codigoEn(i.prop, i.celda);
  if (!codigo) codigo = escena_.codigoDeTrazo(i.prop);
  if (!codigo) return {};
  return {codigo};
}

std::optional<PuntoEscena> SeleccionVTK::puntoEn(int x, int y, float cota) {
  int yv = 0;
  if (!fila(y, yv)) return std::nullopt;
  vtkRenderer* r = escena_.renderer();
  // The depth of what the view shows now.
  r->GetRenderWindow()->Render();
  const double z = r->GetZ(x, yv);
  // The depth is the pixel's centre's.
  const double xc = x + 0.5, yc = yv + 0.5;
  if (z < 1.0) {
    const auto p = aMundo(r, xc, yc, z);
    return PuntoEscena{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
  }
  // The background: the view ray through the pixel, on the plane.
  const auto cerca = aMundo(r, xc, yc, 0);
  const auto lejos = aMundo(r, xc, yc, 1);
  const double dz = lejos[2] - cerca[2];
  if (std::fabs(dz) < 1e-12) return std::nullopt;
  const double t = (cota - cerca[2]) / dz;
  if (t < 0) return std::nullopt;
  return PuntoEscena{static_cast<float>(cerca[0] + t * (lejos[0] - cerca[0])),
                     static_cast<float>(cerca[1] + t * (lejos[1] - cerca[1])), cota};
}

int SeleccionGuionizada::elementoEn(int x, int y) {
  preguntas_.push_back("elemento " + std::to_string(x) + " " + std::to_string(y));
  auto it = elementos_.find({x, y});
  return it == elementos_.end() ? 0 : it->second;
}

std::vector<int> SeleccionGuionizada::elementosEn(int x, int y) {
  preguntas_.push_back("elementos " + std::to_string(x) + " " + std::to_string(y));
  if (auto it = varios_.find({x, y}); it != varios_.end()) return it->second;
  auto it = elementos_.find({x, y});
  if (it == elementos_.end()) return {};
  return {it->second};
}

std::optional<PuntoEscena> SeleccionGuionizada::puntoEn(int x, int y, float) {
  preguntas_.push_back("punto " + std::to_string(x) + " " + std::to_string(y));
  auto it = puntos_.find({x, y});
  if (it == puntos_.end()) return std::nullopt;
  return it->second;
}
