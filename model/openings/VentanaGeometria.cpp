// The rectangles of a window and of its shading devices in the plane of its
// wall, and their outlines in the 3D view.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/Notificaciones.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/building/Planta.h"
#include "model/openings/Ventana.h"

namespace {

struct V3 {
  double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
V3 cruz(V3 a, V3 b) { return {a.y * b.z - b.y * a.z, a.z * b.x - a.x * b.z, a.x * b.y - b.x * a.y}; }
double modulo(V3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
// Unit vector (the zero vector stays zero).
V3 unidad(V3 a) {
  const double m = modulo(a);
  return m == 0 ? a : (1.0 / m) * a;
}
// Stored back as floats, as the rectangles keep them.
V3 comoFloat(V3 a) { return {float(a.x), float(a.y), float(a.z)}; }

void guardar(Coordenadas& c, std::initializer_list<V3> puntos) {
  c.redimensionar(static_cast<int>(puntos.size()));
  int i = 0;
  for (const V3& p : puntos) c.ponPunto(i++, float(p.x), float(p.y), float(p.z));
}

std::vector<plataforma::PuntoEscena> escena(const Coordenadas& c) {
  std::vector<plataforma::PuntoEscena> r;
  for (const Point3& p : c.damePuntos()) r.push_back({p.x, p.y, p.z});
  return r;
}

V3 punto(const Coordenadas& c, int i) {
  float x, y, z;
  c.damePunto(i, x, y, z);
  return {x, y, z};
}

// A polygon in the plane of its wall, on the two axes the plane's normal
// leans least on.
using Plano = std::vector<std::array<double, 2>>;

Plano proyectar(const std::vector<Point3>& p, int k) {
  Plano r;
  for (const Point3& q : p) {
    const double c[3] = {q.x, q.y, q.z};
    r.push_back({c[(k + 1) % 3], c[(k + 2) % 3]});
  }
  return r;
}

double areaConSigno(const Plano& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& u = p[i];
    const auto& v = p[(i + 1) % p.size()];
    a += u[0] * v[1] - v[0] * u[1];
  }
  return 0.5 * a;
}

double perimetro(const Plano& p) {
  double l = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    l += std::hypot(p[(i + 1) % p.size()][0] - p[i][0], p[(i + 1) % p.size()][1] - p[i][1]);
  return l;
}

// The area of a polygon within a convex one (the polygon clipped by each
// of the convex one's edges).
double areaDentro(Plano sujeto, Plano convexo) {
  if (areaConSigno(convexo) < 0) std::reverse(convexo.begin(), convexo.end());
  for (std::size_t i = 0; i < convexo.size() && !sujeto.empty(); ++i) {
    const auto a = convexo[i], b = convexo[(i + 1) % convexo.size()];
    const auto lado = [&](const std::array<double, 2>& p) {
      return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
    };
    Plano r;
    for (std::size_t j = 0; j < sujeto.size(); ++j) {
      const auto p = sujeto[j], q = sujeto[(j + 1) % sujeto.size()];
      const double lp = lado(p), lq = lado(q);
      if (lp >= 0) r.push_back(p);
      if ((lp >= 0) != (lq >= 0)) {
        const double t = lp / (lp - lq);
        r.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])});
      }
    }
    sujeto = std::move(r);
  }
  return sujeto.size() < 3 ? 0 : std::fabs(areaConSigno(sujeto));
}

}  // namespace

std::string Ventana::comprobarCabida() {
  Muro* muro = dameMuro();
  if (!muro || muro->dameNumeroPuntos() < 3 || puntos_.dameNumeroPuntos() < 3) return {};
  const std::vector<Point3>& pared = muro->dameCoordenadas()->damePuntos();
  // The plane's normal (Newell) gives the axes.
  double n[3] = {0, 0, 0};
  for (std::size_t i = 0; i < pared.size(); ++i) {
    const Point3& a = pared[i];
    const Point3& b = pared[(i + 1) % pared.size()];
    n[0] += (double(a.y) - b.y) * (double(a.z) + b.z);
    n[1] += (double(a.z) - b.z) * (double(a.x) + b.x);
    n[2] += (double(a.x) - b.x) * (double(a.y) + b.y);
  }
  int k = 0;
  for (int i = 1; i < 3; ++i)
    if (std::fabs(n[i]) > std::fabs(n[k])) k = i;
  const Plano propio = proyectar(puntos_.damePuntos(), k);
  // Within 1 cm along the window's edges, as the engine takes it.
  const double margen = 0.01 * perimetro(propio);
  if (areaDentro(proyectar(pared, k), propio) < std::fabs(areaConSigno(propio)) - margen)
    return "La ventana " + nombre + " no cabe en su cerramiento " + muro->dameNombre() + ".";
  for (int i = 0; i < muro->dameNumeroHijos(); ++i) {
    auto* otra = dynamic_cast<Ventana*>(muro->dameHijo(i));
    if (!otra || otra == this || otra->puntos_.dameNumeroPuntos() < 3) continue;
    if (areaDentro(proyectar(otra->puntos_.damePuntos(), k), propio) > margen)
      return "Las ventanas " + otra->dameNombre() + " y " + nombre + " se solapan en su cerramiento " +
             muro->dameNombre() + ".";
  }
  return {};
}

plataforma::EtiquetasEscena Ventana::etiquetasEscena(const Muro& muro) const {
  std::string planta, espacio;
  if (ObjetoBase* e = muro.damePadre()) {
    espacio = e->dameNombre();
    if (ObjetoBase* p = e->damePadre()) planta = p->dameNombre();
  }
  return {planta, espacio, nombre, muro.dameNombre()};
}

bool Ventana::etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const {
  Muro* muro = dameMuro();
  if (pendienteEscena_ || !muro) return false;
  etiquetas = etiquetasEscena(*muro);
  return true;
}

void Ventana::calcularGeometria() {
  Muro* muro = dameMuro();
  if (!muro || muro->dameNumeroPuntos() < 3) return;
  puntos_.redimensionar(4);
  const Coordenadas& pared = *muro->dameCoordenadas();
  const V3 p0 = punto(pared, 0), p1 = punto(pared, 1);
  V3 p2 = punto(pared, 2);
  const V3 u = comoFloat(p1 - p0);
  if (modulo(u) == 0) return;
  V3 v = comoFloat(p2 - p0);
  if (modulo(v) == 0) return;
  if (modulo(cruz(u, v)) <= 1e-6 && muro->dameNumeroPuntos() >= 5) {
    p2 = punto(pared, muro->dameNumeroPuntos() - 1);
    v = comoFloat(p2 - p0);
    if (modulo(v) == 0) return;
  }
  const V3 n = comoFloat(cruz(u, v));
  const V3 w = comoFloat(cruz(n, u));
  if (modulo(w) == 0) return;
  const V3 uu = unidad(u), wu = unidad(w);
  const V3 c0 = comoFloat(p0 + x_.valor * uu + y_.valor * wu);
  const V3 c1 = comoFloat(c0 + anchura_.valor * uu);
  const V3 c2 = comoFloat(c1 + altura_.valor * wu);
  const V3 c3 = comoFloat(c2 - anchura_.valor * uu);
  guardar(puntos_, {c0, c1, c2, c3});

  const V3 a = c1 - c0, b = c3 - c0, m = cruz(a, b);
  const V3 au = unidad(a), bu = unidad(b), mu = unidad(m);
  const float ow = voladizoValores_[3].valor;
  if (ow != 0) {
    const double mm = m.x * m.x + m.y * m.y + m.z * m.z;
    const double h = m.x * m.x + m.y * m.y;
    double s = mm > 0 ? std::sqrt(h / mm) : 0;
    if (s > 1) s = 1;
    double t = std::asin(s);
    if (m.z < 0) t = 3.141592 - t;
    const double c = std::cos(1.570796 + t - angulo_.valor * 3.141592 / 180);
    // A window facing straight up or down has no overhang, fins or view.
    if (h == 0) return;
    const double k = std::sqrt((1 - c * c) / h);
    const V3 d{k * m.x, k * m.y, c};
    const V3 q0 = comoFloat(c3 - voladizoValores_[1].valor * au + voladizoValores_[2].valor * bu);
    const V3 q1 = comoFloat(q0 + voladizoValores_[0].valor * d);
    const V3 q2 = comoFloat(q1 + ow * au);
    const V3 q3 = comoFloat(q2 - voladizoValores_[0].valor * d);
    guardar(voladizo_, {q0, q1, q2, q3});
  }
  if (aletaDer_[0].valor != 0) {
    const V3 r0 = comoFloat(c2 + aletaDer_[1].valor * au - aletaDer_[2].valor * bu);
    const V3 r1 = comoFloat(r0 + aletaDer_[0].valor * mu);
    const V3 r2 = comoFloat(r1 - aletaDer_[3].valor * bu);
    const V3 r3 = comoFloat(r2 - aletaDer_[0].valor * mu);
    guardar(aletaDerecha_, {r0, r1, r2, r3});
  }
  if (aletaIzq_[0].valor != 0) {
    const V3 l0 = comoFloat(c3 - aletaIzq_[1].valor * au - aletaIzq_[2].valor * bu);
    const V3 l1 = comoFloat(l0 - aletaIzq_[3].valor * bu);
    const V3 l2 = comoFloat(l1 + aletaIzq_[0].valor * mu);
    const V3 l3 = comoFloat(l2 + aletaIzq_[3].valor * bu);
    guardar(aletaIzquierda_, {l0, l1, l2, l3});
  }

  // The 3D view.
  const notificaciones::Contorno contorno{TIPO, escena(puntos_), etiquetasEscena(*muro)};
  const std::string& planta = contorno.etiquetas.planta;
  const std::string& espacio = contorno.etiquetas.espacio;
  if (pendienteEscena_) {
    notificaciones::anadido(*this, codigoUnico, contorno);
    pendienteEscena_ = false;
  } else {
    notificaciones::cambiado(*this, codigoUnico, contorno);
  }
  const struct {
    float longitud;
    Coordenadas* puntos;
    const char* nombre;
  } dispositivos[] = {{ow, &voladizo_, "OVERHANG"},
                      {aletaDer_[0].valor, &aletaDerecha_, "RIGHTFIN"},
                      {aletaIzq_[0].valor, &aletaIzquierda_, "LEFTFIN"}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& d = dispositivos[i];
    if (d.longitud != 0) {
      const notificaciones::Contorno dispositivo{kTipoDispositivo, escena(*d.puntos),
                                                 {planta, espacio, d.nombre, "NULL"}};
      if (dispositivoAusente_[i]) {
        notificaciones::anadido(*this, codigos_[i], dispositivo);
        dispositivoAusente_[i] = false;
      } else {
        notificaciones::cambiado(*this, codigos_[i], dispositivo);
      }
    } else if (!dispositivoAusente_[i]) {
      notificaciones::eliminado(*this, codigos_[i]);
      dispositivoAusente_[i] = true;
    }
  }
}
