// The floor's world outline, its small plan and the outline edits of the
// editors.
#include <algorithm>
#include <cmath>

#include "core/Notificaciones.h"
#include "core/Poligono.h"
#include "core/RadioSeleccion.h"
#include "core/bdPoligonos.h"
#include "core/Formato.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"

namespace {

constexpr float kGrado = 0.0174533f;

Poligono* buscarPoligono(const std::string& nombre) {
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
  return nullptr;
}

}  // namespace

// The floor's placement: its azimuth and origin, then the building's
// rotation and reference point.
struct Planta::Colocacion {
  float x, y, ca, sa, cb, sb, xRef = 0, yRef = 0;
  explicit Colocacion(const Planta& planta) : x(planta.x_), y(planta.y_) {
    float giro = 0;
    if (auto* edificio = dynamic_cast<Edificio*>(planta.padre)) {
      giro = edificio->dameGiro();
      edificio->dameAtributoReal("XRef", xRef);
      edificio->dameAtributoReal("YRef", yRef);
    }
    const float a = planta.azimuth_ * kGrado, b = giro * kGrado;
    ca = static_cast<float>(std::cos(double(a)));
    sa = static_cast<float>(std::sin(double(a)));
    cb = static_cast<float>(std::cos(double(b)));
    sb = static_cast<float>(std::sin(double(b)));
  }
  void aplicar(float& px, float& py) const {
    const float x1 = x + px * ca + py * sa;
    const float y1 = y - px * sa + py * ca;
    const float x2 = x1 * cb + y1 * sb;
    const float y2 = -x1 * sb + y1 * cb;
    px = x2 + xRef;
    py = y2 + yRef;
  }
};

void Planta::colocarEnEdificio(float& x, float& y) const { Colocacion(*this).aplicar(x, y); }

void Planta::calcularGeometria() {
  Poligono* p = buscarPoligono(poligono_);
  if (!p) return;
  const int n = p->dameNumeroVertices();
  coordenadas_.redimensionar(n);
  const Colocacion colocacion(*this);
  notificaciones::Contorno contorno{TIPO, {}, {nombre, nombre, nombre, "NULL"}};
  for (int i = 0; i < n; ++i) {
    float x = p->dameX(i), y = p->dameY(i);
    colocacion.aplicar(x, y);
    coordenadas_.ponPunto(i, x, y, z_);
    contorno.puntos.push_back({x, y, z_});
  }
  if (pendienteEscena_) {
    notificaciones::anadido(*this, codigoUnico, contorno);
    pendienteEscena_ = false;
  } else {
    notificaciones::cambiado(*this, codigoUnico, contorno);
  }
}

void Planta::recalcularGeometria() {
  calcularGeometria();
  for (ObjetoBase* hijo : hijos)
    if (auto* e = dynamic_cast<Espacio*>(hijo)) e->recalcularGeometria();
}

void Planta::eliminarVertice(float x, float y, float z) {
  if (!hijos.empty()) {
    plataforma::mostrarMensaje("No se puede eliminar un vértice cuando hay definidos espacios en la planta",
                               "Error");
    return;
  }
  (void)z;  // outline vertices are matched in plan
  if (Poligono* p = buscarPoligono(poligono_)) p->eliminarVertice(x, y, radioSeleccion());
}

void Planta::crearEspacioPlanta() {
  const std::string nombreEspacio = crearHijoNombre(nombre + "_E", Espacio::TIPO, false);
  auto* espacio = dynamic_cast<Espacio*>(buscarPorNombre(nombreEspacio));
  if (!espacio) return;
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  const std::string nombrePoligono = lista->crearHijoNombre(nombreEspacio + "_Pol", Poligono::TIPO, false);
  Poligono* nuevo = buscarPoligono(nombrePoligono);
  if (nuevo)
    if (Poligono* propio = buscarPoligono(poligono_)) nuevo->copiarAtributosDe(propio);
  espacio->ponAtributoTexto("Poligono", nombrePoligono);
  espacio->ponAtributoTexto("Altura", Formato::general(alturaEspacios_));
  espacio->calcularGeometria();
}

void Planta::eliminarMuros() {
  for (ObjetoBase* hijo : hijos)
    if (auto* e = dynamic_cast<Espacio*>(hijo)) e->eliminarMuros();
}

void Planta::eliminarEspacio(Espacio* espacio) {
  if (!espacio || std::find(hijos.begin(), hijos.end(), espacio) == hijos.end()) return;
  const std::string poligono = espacio->dameNombrePoligono();
  espacio->eliminarMuros();
  espacio->borrarVertices3D();
  espacio->quitarDe3D();
  eliminarHijo(espacio);
  if (Edificio* edificio = Edificio::existente(); edificio && edificio->contarUsosPoligono(poligono) == 0)
    if (Poligono* p = buscarPoligono(poligono)) bdPoligonos::dameInstancia()->eliminarHijo(p);
}

Planta::MedidasPlano Planta::medirPlanta() const {
  float maxX = 0, maxY = 0, minX = 20000, minY = 2000;
  for (const Point3& p : coordenadas_.damePuntos()) {
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
  }
  MedidasPlano m;
  if ((maxY - minY) * 10 > 100) {
    m.escala = 100.0f / ((maxY - minY) * 10);
    m.ancho = static_cast<int>(std::trunc((maxX - minX) * 10 * m.escala + 2));
    m.alto = 102;
  } else {
    m.escala = 1;
    m.ancho = static_cast<int>(std::trunc((maxX - minX) * 10 + 2));
    m.alto = static_cast<int>(std::trunc((maxY - minY) * 10 + 2));
  }
  m.origenX = static_cast<int>(std::trunc(10 * minX));
  m.origenY = static_cast<int>(std::trunc(10 * minY));
  return m;
}

void Planta::dibujarPlanta(plataforma::Lienzo& lienzo, const MedidasPlano& m) {
  constexpr int kCrema = 15793151, kCielo = 15780518;
  lienzo.ponLapiz(kCrema, 1, plataforma::Lienzo::Estilo::Continuo);
  lienzo.ponBrocha(kCrema);
  lienzo.poligono({{0, 0}, {m.ancho, 0}, {m.ancho, m.alto}, {0, m.alto}});
  lienzo.ponLapiz(plataforma::Lienzo::NEGRO, 1, plataforma::Lienzo::Estilo::Continuo);
  lienzo.ponBrocha(kCrema);
  std::vector<plataforma::Lienzo::Punto> puntos;
  for (const Point3& p : coordenadas_.damePuntos())
    puntos.push_back({static_cast<int>(std::trunc((10.0 * p.x - m.origenX) * m.escala + 1)),
                      static_cast<int>(std::trunc(m.alto - (10.0 * p.y - m.origenY) * m.escala - 1))});
  lienzo.poligono(puntos);
  for (ObjetoBase* hijo : hijos)
    if (auto* e = dynamic_cast<Espacio*>(hijo))
      e->dameCoordenadas()->dibujar(lienzo, kCielo, static_cast<float>(m.origenX),
                                    static_cast<float>(m.origenY), m.escala);
}
