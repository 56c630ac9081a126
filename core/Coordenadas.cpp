#include "core/Coordenadas.h"

#include "core/PLinea.h"
#include "core/PoliArea.h"
#include "core/RadioSeleccion.h"
#include "platform/Lienzo.h"
#include "platform/Numeros.h"

#include <algorithm>
#include <cmath>

namespace {

// A one-ring area of the points, in plan (z = 0) or in 3D.
struct AreaTemporal {
  PLinea anillo;
  PoliArea area{1};
  AreaTemporal(const std::vector<Point3>& puntos, bool enPlanta) : anillo(static_cast<int>(puntos.size())) {
    for (std::size_t i = 0; i < puntos.size(); ++i)
      anillo.ponPunto(static_cast<int>(i),
                      enPlanta ? Point3(puntos[i].x, puntos[i].y, 0.0f) : puntos[i]);
    area.ponAnillo(0, &anillo);
  }
};

} // namespace

void Coordenadas::redimensionar(int n) { puntos_.assign(static_cast<std::size_t>(std::max(n, 0)), Point3()); }

void Coordenadas::damePunto(int i, float& x, float& y, float& z) const {
  x = puntos_[i].x;
  y = puntos_[i].y;
  z = puntos_[i].z;
}

double Coordenadas::dameArea() {
  AreaTemporal t(puntos_, false);
  t.area.calcularPlano();
  normal_ = t.area.dameNormal();
  return t.area.dameArea();
}

const Vector3& Coordenadas::crearPoliArea() {
  AreaTemporal t(puntos_, false);
  t.area.calcularPlano();
  normal_ = t.area.dameNormal();
  return *normal_;
}

void Coordenadas::dameOrientacion(std::string& texto) {
  if (!normal_) crearPoliArea();
  const Vector3& n = *normal_;
  if (std::fabs(1.0 - std::fabs(double(n.z))) < 0.01) {
    texto = "Horizontal";
    return;
  }
  double a = std::acos(std::clamp(double(n.y), -1.0, 1.0)) * 57.2957795786;
  if (n.x < -0.01) a = 360.0 - a;
  for (double recto : {90.0, 180.0, 270.0})
    if (std::fabs(a - recto) < 0.01) a = recto;
  if (std::fabs(a) < 0.01) a = 0.0;
  texto = plataforma::formatoC("%.1f", a);
  const char sep = plataforma::separadorDecimal();
  for (char& c : texto)
    if (c == '.') c = sep;
}

double Coordenadas::dameZMedia() const {
  if (puntos_.empty()) return 0.0;
  double s = 0;
  for (const auto& p : puntos_) s += p.z;
  return s / double(puntos_.size());
}

void Coordenadas::construirAreaEntera() {
  areaEntera_.vaciar();
  puntosEnteros_.clear();
  if (puntos_.empty()) return;
  ContornoEntero c;
  for (const auto& p : puntos_) {
    // Millimetres, the float times the single-precision 1000 in extended
    // precision, truncated toward zero.
    const auto x = static_cast<std::int32_t>(std::trunc(static_cast<long double>(p.x) * 1000.0f));
    const auto y = static_cast<std::int32_t>(std::trunc(static_cast<long double>(p.y) * 1000.0f));
    puntosEnteros_.push_back({x, y});
  }
  c.puntos = puntosEnteros_;
  areaEntera_ = AreaEntera::deContorno(std::move(c));
}

std::optional<AreaEntera> Coordenadas::dameInclusion(const Coordenadas& otra) const {
  AreaEntera r;
  if (AreaEntera::booleana(areaEntera_, otra.areaEntera_, r, AreaEntera::INTERSECCION) == AreaEntera::SIN_MEMORIA)
    return std::nullopt;
  return r;
}

std::optional<Point3> Coordenadas::buscarVertice(float x, float y, int& indice) const {
  const double r = radioSeleccion();
  for (std::size_t i = 0; i < puntos_.size(); ++i) {
    const double dx = double(puntos_[i].x) - x, dy = double(puntos_[i].y) - y;
    if (std::sqrt(dx * dx + dy * dy) <= r) {
      indice = static_cast<int>(i);
      return puntos_[i];
    }
  }
  indice = -1;
  return std::nullopt;
}

std::optional<Point3> Coordenadas::hayVerticeCerca(float x, float y) const {
  int i;
  return buscarVertice(x, y, i);
}

int Coordenadas::contienePunto(float x, float y, int& lado) const {
  AreaTemporal t(puntos_, true);
  t.area.preparar();
  return t.area.localizarPunto(Point3(x, y, 0.0f), lado);
}

int Coordenadas::esInterior(float x, float y) const {
  AreaTemporal t(puntos_, true);
  t.area.preparar();
  const int r = t.area.localizarPuntoSimple(Point3(x, y, 0.0f));
  return r == PLinea::DENTRO || r == PLinea::EN_VERTICE ? 1 : 0;
}

int Coordenadas::estaEnBorde(float x, float y) const {
  AreaTemporal t(puntos_, true);
  t.area.preparar();
  int lado = -1;
  return t.area.localizarPuntoBorde(Point3(x, y, 0.0f), lado);
}

void Coordenadas::invertirOrden() {
  if (puntos_.size() > 2) std::reverse(puntos_.begin() + 1, puntos_.end());
}

void Coordenadas::dibujar(plataforma::Lienzo& lienzo, int color, float ox, float oy, float s) const {
  lienzo.ponLapiz(plataforma::Lienzo::NEGRO, 1, plataforma::Lienzo::Estilo::Continuo);
  lienzo.ponBrocha(color);
  std::vector<plataforma::Lienzo::Punto> pts;
  const int alto = lienzo.alto();
  for (const auto& p : puntos_) {
    const int px = static_cast<int>(std::trunc((10.0 * p.x - ox) * s + 1));
    const int py = static_cast<int>(std::trunc(alto - (10.0 * p.y - oy) * s - 1));
    pts.push_back({px, py});
  }
  lienzo.poligono(pts);
}
