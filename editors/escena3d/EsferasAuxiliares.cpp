#include "editors/escena3d/EsferasAuxiliares.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <vtkActor.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "model/building/Planta.h"
#include "model/project/Defectos.h"
#include "model/spaces/Espacio.h"

namespace {

// An edge: (x1, y1, z1, x2, y2, z2).  Two edges are the same only when all
// six numbers are (an edge and its reverse are two edges).
using Arista = std::array<float, 6>;

std::vector<Espacio*> espaciosDe(Planta* planta) {
  std::vector<Espacio*> espacios;
  if (!planta) return espacios;
  for (int i = 0; i < planta->dameNumeroHijos(); ++i)
    if (auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i))) espacios.push_back(e);
  return espacios;
}

float alturaDe(Espacio* e) {
  float h = 0;
  e->dameAtributoReal("Altura", h);
  return h;
}

std::vector<Arista> aristasDe(Espacio* e, float elevacion) {
  std::vector<Arista> aristas;
  const int n = e->dameNumeroPuntos();
  for (int j = 0; j < n; ++j) {
    float x1, y1, z1, x2, y2, z2;
    e->damePunto(j, x1, y1, z1);
    e->damePunto((j + 1) % n, x2, y2, z2);
    aristas.push_back({x1, y1, z1 + elevacion, x2, y2, z2 + elevacion});
  }
  return aristas;
}

bool anadirNueva(std::vector<Arista>& lista, const Arista& a) {
  if (std::find(lista.begin(), lista.end(), a) != lista.end()) return false;
  lista.push_back(a);
  return true;
}

// Where the edges cross: the closest approach of the two lines through
// them, strictly inside both; nothing for parallel edges.
void buscarCruces(const std::vector<Arista>& aristas, std::vector<std::array<float, 3>>& puntos) {
  for (std::size_t i = 0; i < aristas.size(); ++i) {
    for (std::size_t j = i + 1; j < aristas.size(); ++j) {
      const Arista& p = aristas[i];
      const Arista& q = aristas[j];
      const double d1[3] = {double(p[3]) - p[0], double(p[4]) - p[1], double(p[5]) - p[2]};
      const double d2[3] = {double(q[3]) - q[0], double(q[4]) - q[1], double(q[5]) - q[2]};
      const double w[3] = {double(q[0]) - p[0], double(q[1]) - p[1], double(q[2]) - p[2]};
      const double c[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2],
                           d1[0] * d2[1] - d1[1] * d2[0]};
      if (std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) < 0.001) continue;
      const double a = d1[0] * d1[0] + d1[1] * d1[1] + d1[2] * d1[2];
      const double b = d1[0] * d2[0] + d1[1] * d2[1] + d1[2] * d2[2];
      const double cc = d2[0] * d2[0] + d2[1] * d2[1] + d2[2] * d2[2];
      const double d = d1[0] * w[0] + d1[1] * w[1] + d1[2] * w[2];
      const double e = d2[0] * w[0] + d2[1] * w[1] + d2[2] * w[2];
      const double det = b * b - a * cc;
      const double u = (b * e - d * cc) / det;
      const double v = (a * e - b * d) / det;
      if (u > 0.00001 && u < 0.99999 && v > 0.00001 && v < 0.99999)
        puntos.push_back({static_cast<float>(p[0] + u * d1[0]), static_cast<float>(p[1] + u * d1[1]),
                          static_cast<float>(p[2] + u * d1[2])});
    }
  }
}

}  // namespace

EsferasAuxiliares::EsferasAuxiliares() = default;

EsferasAuxiliares::~EsferasAuxiliares() { borrar(); }

void EsferasAuxiliares::crearEsferasVertices(vtkRenderer* renderer, float radio, Planta* superior,
                                             Planta* inferior) {
  renderer_ = renderer;
  for (Planta* planta : {superior, inferior}) {
    for (Espacio* e : espaciosDe(planta)) {
      const float h = planta == inferior ? alturaDe(e) : 0;
      for (int j = 0; j < e->dameNumeroPuntos(); ++j) {
        float x, y, z;
        e->damePunto(j, x, y, z);
        vertices_.push_back(crearEsfera(x, y, z + h, 0.98 * radio, 0, 0, 1));
        renderer_->AddActor(vertices_.back().actor);
      }
    }
    if (planta == superior) superiores_ = numEsferasVertices();
  }
}

void EsferasAuxiliares::crearEsferasCruce(vtkRenderer* renderer, Planta& actual, Planta* superior,
                                          Planta* inferior) {
  renderer_ = renderer;
  std::vector<Arista> suelo, techo;
  for (Espacio* e : espaciosDe(&actual)) {
    const float h = alturaDe(e);
    for (const Arista& a : aristasDe(e, 0)) {
      if (!anadirNueva(suelo, a)) continue;
      cotaSuelo_ = a[2];
      techo.push_back({a[0], a[1], a[2] + h, a[3], a[4], a[5] + h});
      cotaTecho_ = a[2] + h;
    }
  }
  for (Espacio* e : espaciosDe(inferior))
    for (const Arista& a : aristasDe(e, alturaDe(e))) anadirNueva(suelo, a);
  for (Espacio* e : espaciosDe(superior))
    for (const Arista& a : aristasDe(e, 0)) anadirNueva(techo, a);

  std::vector<std::array<float, 3>> puntos;
  buscarCruces(techo, puntos);
  buscarCruces(suelo, puntos);
  const float radio = Defectos::dameInstancia()->Radio;
  for (const auto& p : puntos) {
    cruces_.push_back(crearEsfera(p[0], p[1], p[2], radio, 1, 0, 0));
    renderer_->AddActor(cruces_.back().actor);
  }
}

void EsferasAuxiliares::mostrar(const Marcador& m, bool visible) {
  renderer_->RemoveActor(m.actor);
  if (visible) renderer_->AddActor(m.actor);
}

void EsferasAuxiliares::mostrarSuelo() {
  for (const Marcador& m : cruces_) mostrar(m, float(m.fuente->GetCenter()[2]) == cotaSuelo_);
  for (int k = 0; k < numEsferasVertices(); ++k) mostrar(vertices_[k], k >= superiores_);
}

void EsferasAuxiliares::mostrarTecho() {
  for (const Marcador& m : cruces_) mostrar(m, float(m.fuente->GetCenter()[2]) == cotaTecho_);
  for (int k = 0; k < numEsferasVertices(); ++k) mostrar(vertices_[k], k < superiores_);
}

void EsferasAuxiliares::actualizar() {
  const float radio = Defectos::dameInstancia()->Radio;
  for (const Marcador& m : vertices_) {
    m.fuente->SetRadius(radio);
    if (!renderer_->HasViewProp(m.actor)) renderer_->AddActor(m.actor);
  }
}

void EsferasAuxiliares::borrar() {
  if (renderer_) {
    for (const Marcador& m : vertices_) renderer_->RemoveActor(m.actor);
    for (const Marcador& m : cruces_) renderer_->RemoveActor(m.actor);
  }
  vertices_.clear();
  cruces_.clear();
  superiores_ = 0;
  cotaSuelo_ = cotaTecho_ = 0;
}
