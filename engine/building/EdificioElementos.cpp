// Opaque elements and windows read from the input.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/building/Edificio.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/geometry/PoliArea.h"
#include "engine/solar/PropRad.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/EstadoEjecucion.h"
#include "engine/solar/Excitacion.h"
#include "engine/solar/Recinto.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/envelope/CoolPanel.h"
#include "engine/envelope/Elemento.h"
#include "engine/envelope/Muro1D.h"
#include "engine/envelope/MuroTrombe.h"
#include "engine/envelope/Underground.h"
#include "engine/envelope/Ventana.h"
#include "engine/zonal/Domain.h"

namespace motor {

namespace {

constexpr float kGrado = 0.017453292f;

bool sinValor(float v) { return !(v >= -1e8f && v <= 1e8f); }

void anadir(Recinto& r, Superficie* s) {
  r.superficies.push_back(s);
  r.numero = static_cast<int>(r.superficies.size());
}

const char* tipoRegistro(Edificio::Cerramiento t) {
  switch (t) {
    case Edificio::Cerramiento::Exterior: return "EXTERIOR-WALL ";
    case Edificio::Cerramiento::Cubierta: return "ROOF ";
    case Edificio::Cerramiento::Interior: return "INTERIOR-WALL ";
    case Edificio::Cerramiento::Terreno: return "UNDERGROUND-WALL ";
    case Edificio::Cerramiento::Trombe: return "TROMBE-WALL ";
    case Edificio::Cerramiento::Panel: return "COOL-PANEL ";
  }
  return "";
}

// The element object of a record: the kind's own class reads the rest of
// its record (construction, glazing, attachments).
std::unique_ptr<Elemento> crearElemento(const ContextoEjecucion& contexto, const Edificio::DatosElemento& d,
                                        const std::vector<std::string>& espacios) {
  const int codigos[3] = {d.codigos[0], d.codigos[1], d.codigos[2]};
  const unsigned char marca = d.suelo ? 1 : 0;
  if (d.clase == "window")
    return std::make_unique<Ventana>(contexto, d.numero, d.nombre, 2, d.valores.data(), codigos, d.inclinacion);
  if (d.clase == "trombe_wall")
    return std::make_unique<MuroTrombe>(contexto, d.numero, d.nombre, 2, d.valores.data(), codigos, espacios,
                                        d.inclinacion);
  if (d.clase == "cool_panel")
    return std::make_unique<CoolPanel>(contexto, d.nombre, 3, d.valores.data(), codigos, espacios);
  if (d.clase == "underground_wall")
    return std::make_unique<Underground>(contexto, d.nombre, 2, d.valores.data(), codigos, d.alturaEspacio, d.zPlanta, marca);
  auto muro = std::make_unique<Muro1D>(contexto, d.numero, d.nombre, 2, d.valores.data(), codigos, espacios, marca);
  // The systems a wall carries (roof pond, tower, air radiator) run in the
  // direct method, whose zones and system types build them from what the wall
  // keeps; in the indirect one the wall is a plain wall.
  const bool directo = contexto.excitacion && contexto.excitacion->dameModoSombra() == 1;
  for (const auto& [lleva, anexo] : {std::pair{muro->tieneEstanque, "ROOFPOND"}, std::pair{muro->tieneTorre, "PDEC"},
                                     std::pair{muro->tieneRadiador, "AIR-RADIATOR"}})
    if (lleva && !directo && contexto.global2)
      contexto.global2->escribirError("El cerramiento " + d.nombre + " lleva " + anexo +
                                      ": el método INDIRECTO lo calcula como un cerramiento sin él");
  return muro;
}

// Plane polygons in two of their coordinates, for the windows' check: the
// two the polygon's normal leans least on, so that areas keep their order.
using Punto2D = std::array<double, 2>;

std::array<int, 2> ejesDelPlano(const std::vector<Edificio::Punto>& p) {
  double n[3] = {0.0, 0.0, 0.0};  // Newell's normal
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    n[0] += (double(a[1]) - b[1]) * (double(a[2]) + b[2]);
    n[1] += (double(a[2]) - b[2]) * (double(a[0]) + b[0]);
    n[2] += (double(a[0]) - b[0]) * (double(a[1]) + b[1]);
  }
  int k = 0;
  for (int j = 1; j < 3; ++j)
    if (std::fabs(n[j]) > std::fabs(n[k])) k = j;
  return {(k + 1) % 3, (k + 2) % 3};
}

std::vector<Punto2D> proyectar(const std::vector<Edificio::Punto>& p, const std::array<int, 2>& ejes) {
  std::vector<Punto2D> r;
  for (const auto& q : p) r.push_back({q[std::size_t(ejes[0])], q[std::size_t(ejes[1])]});
  return r;
}

double areaConSigno(const std::vector<Punto2D>& p) {
  double a = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& u = p[i];
    const auto& v = p[(i + 1) % p.size()];
    a += u[0] * v[1] - v[0] * u[1];
  }
  return 0.5 * a;
}

double perimetro(const std::vector<Punto2D>& p) {
  double l = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& u = p[i];
    const auto& v = p[(i + 1) % p.size()];
    l += std::hypot(v[0] - u[0], v[1] - u[1]);
  }
  return l;
}

// The area of a polygon (any, concave too) within a convex one, by clipping
// it with each of the convex one's edges (Sutherland and Hodgman).
double areaDentro(std::vector<Punto2D> sujeto, std::vector<Punto2D> convexo) {
  if (areaConSigno(convexo) < 0.0) std::reverse(convexo.begin(), convexo.end());
  for (std::size_t i = 0; i < convexo.size() && !sujeto.empty(); ++i) {
    const Punto2D a = convexo[i], b = convexo[(i + 1) % convexo.size()];
    const auto lado = [&](const Punto2D& p) { return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]); };
    std::vector<Punto2D> r;
    for (std::size_t j = 0; j < sujeto.size(); ++j) {
      const Punto2D p = sujeto[j], q = sujeto[(j + 1) % sujeto.size()];
      const double lp = lado(p), lq = lado(q);
      if (lp >= 0.0) r.push_back(p);
      if ((lp >= 0.0) != (lq >= 0.0)) {
        const double t = lp / (lp - lq);
        r.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])});
      }
    }
    sujeto = std::move(r);
  }
  return sujeto.size() < 3 ? 0.0 : std::fabs(areaConSigno(sujeto));
}

// The windows of a wall by the cells of a grid over their boxes, so that a
// window is checked only against those whose box meets its own (a wall of a
// thousand windows asks each a few neighbours instead of all the others).
class RejillaHuecos {
 public:
  explicit RejillaHuecos(const std::vector<std::vector<Punto2D>>& huecos) : cajas_(huecos.size()) {
    for (std::size_t i = 0; i < huecos.size(); ++i) {
      Caja& c = cajas_[i];
      for (const Punto2D& p : huecos[i])
        for (int k = 0; k < 2; ++k) {
          c.min[k] = std::min(c.min[k], p[k]);
          c.max[k] = std::max(c.max[k], p[k]);
        }
      for (int k = 0; k < 2; ++k) {
        min_[k] = std::min(min_[k], c.min[k]);
        max_[k] = std::max(max_[k], c.max[k]);
      }
    }
    lado_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(std::sqrt(double(huecos.size())))));
    celdas_.resize(lado_ * lado_);
    for (std::size_t i = 0; i < cajas_.size(); ++i)
      recorrer(cajas_[i], [&](std::vector<std::size_t>& celda) { celda.push_back(i); });
    visto_.assign(cajas_.size(), kNadie);
  }
  // The windows before i whose box meets i's (touching included), in their
  // order.
  const std::vector<std::size_t>& anteriores(std::size_t i) {
    encontrados_.clear();
    const Caja& c = cajas_[i];
    recorrer(c, [&](const std::vector<std::size_t>& celda) {
      for (std::size_t j : celda) {
        if (j >= i) break;
        if (visto_[j] == i) continue;
        visto_[j] = i;
        const Caja& d = cajas_[j];
        if (d.max[0] >= c.min[0] && d.min[0] <= c.max[0] && d.max[1] >= c.min[1] && d.min[1] <= c.max[1])
          encontrados_.push_back(j);
      }
    });
    std::sort(encontrados_.begin(), encontrados_.end());
    return encontrados_;
  }

 private:
  static constexpr std::size_t kNadie = static_cast<std::size_t>(-1);
  struct Caja {
    double min[2] = {HUGE_VAL, HUGE_VAL}, max[2] = {-HUGE_VAL, -HUGE_VAL};
  };
  std::size_t celda(double v, int k) const {
    const double ancho = max_[k] - min_[k];
    if (!(ancho > 0.0)) return 0;
    const double f = (v - min_[k]) / ancho * double(lado_);
    return f <= 0.0 ? 0 : std::min(lado_ - 1, static_cast<std::size_t>(f));
  }
  // Every cell the box covers (a box that is no number covers them all).
  template <class F>
  void recorrer(const Caja& c, F&& f) {
    const bool finita = std::isfinite(c.min[0]) && std::isfinite(c.max[0]) && std::isfinite(c.min[1]) &&
                        std::isfinite(c.max[1]);
    const std::size_t x0 = finita ? celda(c.min[0], 0) : 0, x1 = finita ? celda(c.max[0], 0) : lado_ - 1;
    const std::size_t y0 = finita ? celda(c.min[1], 1) : 0, y1 = finita ? celda(c.max[1], 1) : lado_ - 1;
    for (std::size_t y = y0; y <= y1; ++y)
      for (std::size_t x = x0; x <= x1; ++x) f(celdas_[y * lado_ + x]);
  }
  std::vector<Caja> cajas_;
  double min_[2] = {HUGE_VAL, HUGE_VAL}, max_[2] = {-HUGE_VAL, -HUGE_VAL};
  std::size_t lado_ = 1;
  std::vector<std::vector<std::size_t>> celdas_;
  std::vector<std::size_t> visto_, encontrados_;
};

} // namespace

void Edificio::comprobarHuecos(const std::vector<Punto>& contorno) const {
  const auto& huecos = muro_.contornosHuecos;
  if (huecos.empty()) return;
  const auto ejes = ejesDelPlano(contorno);
  const std::vector<Punto2D> muro = proyectar(contorno, ejes);
  std::vector<std::vector<Punto2D>> ventanas;
  for (const auto& [nombre, esquinas] : huecos) ventanas.push_back(proyectar(esquinas, ejes));
  // Within the geometric tolerance along the window's edges.
  const double tolerancia = contexto_->global2 ? contexto_->global2->tolerancia : 0.01;
  // Two windows overlap only where their boxes meet.
  RejillaHuecos rejilla(ventanas);
  for (std::size_t i = 0; i < ventanas.size(); ++i) {
    const double area = std::fabs(areaConSigno(ventanas[i]));
    const double margen = tolerancia * perimetro(ventanas[i]);
    if (areaDentro(muro, ventanas[i]) < area - margen)
      parar(3, "La ventana " + huecos[i].first + " no cabe en su cerramiento " + muro_.nombre);
    for (std::size_t j : rejilla.anteriores(i))
      if (areaDentro(ventanas[j], ventanas[i]) > margen)
        parar(3, "Las ventanas " + huecos[j].first + " y " + huecos[i].first + " se solapan en su cerramiento " +
                     muro_.nombre);
  }
}

Edificio::Optica Edificio::leerOptica(const LeerBDL& r, float reflectanciaDefecto, float transmitanciaDefecto) const {
  Optica o;
  r.leerCadena("BULB-TRA", o.bulboTransmision);
  r.leerCadena("BULB-REF", o.bulboReflexion);
  ValoresPorDefecto::quitarComillas(o.bulboTransmision);
  ValoresPorDefecto::quitarComillas(o.bulboReflexion);
  o.reflectancia = reflectanciaDefecto;
  o.transmitancia = transmitanciaDefecto;
  return o;
}

void Edificio::leerMuroTrombe(const std::string& nombre) { leerCerramiento(Cerramiento::Trombe, nombre); }
void Edificio::leerPanelRefrigerante(const std::string& nombre) { leerCerramiento(Cerramiento::Panel, nombre); }

void Edificio::leerCerramiento(Cerramiento tipo, const std::string& nombre) {
  const ElementoActual actual(contexto_->estado, nombre);
  LeerBDL& l = *contexto_->lectorEntrada;
  // A Trombe wall is placed as an exterior wall; it lies on no other space,
  // carries no windows and enters only the building enclosure.
  const bool trombe = tipo == Cerramiento::Trombe;
  // A cooling panel lies between its space and its NEXT-TO as an interior
  // wall does, with no windows, no surface number and no enclosure.
  const bool panel = tipo == Cerramiento::Panel;
  LeerBDL r(l, tipoRegistro(tipo), nombre);
  if (!r.existe()) parar(3, "No se encuentra: " + nombre + " (" + tipoRegistro(tipo) + ")");
  muro_ = Muro();
  Muro& m = muro_;
  m.tipo = tipo;
  m.nombre = nombre;
  // The zonal domain's inlet and outlet on this element when it is the one
  // they name: a cooling panel places them by its corners.
  const auto situarEnElemento = [&](Domain& d, const std::vector<Punto>& v) {
    if (nombre == d.paredEntrada) {
      if (panel) situarEntradaPanel(d, m.location, v);
      else situarEntrada(d, true);
    }
    if (nombre == d.paredSalida) {
      if (panel) situarSalidaPanel(d, m.location, v);
      else situarEntrada(d, false);
    }
  };

  // Keywords.
  float z = 0.0f;
  const bool conZ = r.leerReal("Z ", z) == 0;
  m.z0 = planta_.z + espacio_.z + (conZ ? z : 0.0f);
  m.altura = espacio_.altura;
  r.leerReal("HEIGHT ", m.altura);
  float inclinacion = 90.0f;
  const bool conInclinacion = r.leerReal("TILT ", inclinacion) == 0;
  float ancho = kSinValor;
  r.leerReal("WIDTH ", ancho);
  r.leerReal("AZIMUTH ", m.azimut);
  r.leerReal("X ", m.x);
  r.leerReal("Y ", m.y);
  float zDada = kSinValor;
  r.leerReal("Z ", zDada);
  const bool conLocation = r.leerCadena("LOCATION", m.location) == 0;
  std::string poligono;
  const bool conPoligono = r.leerCadena("POLYGON =", poligono) == 0;
  m.nextTo = espacio_.nombre;
  const bool conVecino = !trombe && r.leerCadena("NEXT-TO", m.nextTo) == 0;
  // An interior wall or a cooling panel lies between two spaces: one that
  // names its own space as the other would be a partition of the space
  // with itself, counted on both sides of one zone.
  if (conVecino && (tipo == Cerramiento::Interior || panel) && m.nextTo == espacio_.nombre)
    parar(3, "El cerramiento " + nombre + " está mal definido: su NEXT-TO es su propio espacio " + espacio_.nombre);

  // Geometry source.
  m.vertice = "V1";
  if (conLocation) {
    m.modo = 0;
    if (!m.location.empty() && m.location[0] == 'S' && m.location.size() >= 8)
      m.vertice = "V" + m.location.substr(7, 1) + (m.location.size() >= 9 ? m.location.substr(8, 1) : "");
  } else {
    m.modo = 1;
    m.location = "none";
    if (sinValor(m.x)) m.x = 0.0f;
    if (sinValor(m.y)) m.y = 0.0f;
    if (sinValor(zDada)) zDada = 0.0f;
    if (sinValor(m.azimut)) m.azimut = 0.0f;
  }
  std::unique_ptr<LeerBDL> propio;
  if (conPoligono) {
    m.modo = 2;
    propio = std::make_unique<LeerBDL>(l, "POLYGON ", poligono);
    if (!propio->existe()) parar(3, "No se encuentra: " + poligono + " (POLYGON)");
  }
  if (!trombe && !panel && !(!sinValor(ancho) || conLocation || conPoligono))
    parar(3, "El elemento " + nombre + " no está bien definido geométricamente");

  // Flipping and the position in the space.
  bool volteado = false;
  if (!trombe && !panel && inclinacion > 150.0f && inclinacion < 210.0f && !sinValor(zDada) && zDada > 0.0f) {
    inclinacion = 0.0f;
    volteado = true;
  }
  bool suelo = false;
  auto comprobarVecino = [&]() {
    const int k = indiceEspacio(m.nextTo);
    if (!(k >= 0))
      parar(3, "El cerramiento " + nombre + " está mal definido. No se encuentra la zona " + m.nextTo);
    return k;
  };
  if (trombe) {
    if (m.location == "BOTTOM" || (inclinacion > 150.0f && inclinacion < 210.0f)) {
      if (!conInclinacion) inclinacion = 180.0f;
      nombresSuelo[indiceEspacio_].push_back(nombre);
      suelo = true;
    } else if (m.location == "TOP" || inclinacion < 60.0f || inclinacion > 300.0f) {
      if (!conInclinacion) inclinacion = 0.0f;
      nombresTecho[indiceEspacio_] = nombre;
    }
  } else if (panel) {
    // Only a panel laid flat is a ceiling or a floor.
    if (m.location == "TOP" || inclinacion == 0.0f) {
      if (!conInclinacion) inclinacion = 0.0f;
      nombresTecho[indiceEspacio_] = nombre;
      nombresSuelo[comprobarVecino()].push_back(nombre);
    } else if (m.location == "BOTTOM" || inclinacion == 180.0f) {
      if (!conInclinacion) inclinacion = 180.0f;
      nombresSuelo[indiceEspacio_].push_back(nombre);
      nombresTecho[comprobarVecino()] = nombre;
      suelo = true;
    }
  } else if (m.location == "TOP" || inclinacion < 60.0f || inclinacion > 300.0f) {
    if (!conInclinacion) inclinacion = 0.0f;
    const int k = comprobarVecino();
    nombresTecho[indiceEspacio_] = nombre;
    if (tipo == Cerramiento::Interior) nombresSuelo[k].push_back(nombre);
  } else if (m.location == "BOTTOM" || (inclinacion > 150.0f && inclinacion < 210.0f) ||
             (!sinValor(zDada) && zDada == 0.0f && inclinacion == 0.0f)) {
    if (!conInclinacion) inclinacion = 180.0f;
    comprobarVecino();
    nombresSuelo[indiceEspacio_].push_back(nombre);
    suelo = true;
  }
  m.inclinacion = inclinacion * kGrado;
  const float t = m.inclinacion;

  // Optical data of both faces.
  Optica optica = leerOptica(r, 0.6f, 0.0f);
  if (iluminacionNatural) {
    r.leerReal(" INSIDE-VIS-REFL", optica.reflectancia);
    optica.transmitancia = 0.0f;
  } else {
    float absorcion = 0.0f;
    if (r.leerReal(" INSIDE-SOL-ABS", absorcion) == 0) {
      optica.transmitancia = 0.0f;
      optica.reflectancia = 1.0f - absorcion;
    } else {
      r.leerReal(" REF", optica.reflectancia);
      r.leerReal(" TRA", optica.transmitancia);
      if (r.leerReal(" ABS", absorcion) == 0) optica.reflectancia = 1.0f - absorcion - optica.transmitancia;
    }
  }
  r.leerEntero("RADIANT-POINTS", optica.puntos);

  // The element's windows, read while its base edge is known.
  auto leerVentanas = [&]() {
    if (tipo == Cerramiento::Terreno || trombe || panel) return;
    std::size_t inicio = 0, fin = 0;
    const std::string propio = tipoRegistro(tipo);
    std::string otro1 = "EXTERIOR-WALL ", otro2 = "INTERIOR-WALL ";
    if (tipo == Cerramiento::Exterior) otro1 = "ROOF ";
    if (tipo == Cerramiento::Interior) otro2 = "ROOF ";
    if (!l.buscarRangoObjeto3(propio, otro1, otro2, nombre, inicio, fin)) return;
    // The windows of a wall never run into the next space.
    if (espacio_.fin != LeerBDL::npos && (fin == LeerBDL::npos || fin > espacio_.fin)) fin = espacio_.fin;
    const int k = l.contarObjetosHasta(inicio, fin, "WINDOW ");
    std::vector<std::string> nombres;
    l.ponCursor(inicio);
    for (int j = 0; j < k; ++j) {
      std::string v;
      if (!l.siguienteNombre(v, "WINDOW ")) break;
      nombres.push_back(v);
    }
    for (const std::string& v : nombres) leerVentana(v);
  };

  std::vector<Punto> local, sitio;
  if (m.location == "TOP" || m.location == "BOTTOM" || m.modo == 2) {
    // Polygon path.
    const LeerBDL* contorno = propio.get();
    std::unique_ptr<LeerBDL> delEspacio;
    if (!contorno) {
      delEspacio = std::make_unique<LeerBDL>(l, "POLYGON ", espacio_.poligono);
      contorno = delEspacio.get();
    }
    const int n = contorno->contarVertices();
    std::vector<Punto2> v2;
    contorno->leerVertices2D(v2, n);
    m.P0 = v2.size() > 0 ? v2[0] : Punto2{0.0f, 0.0f};
    m.P1 = v2.size() > 1 ? v2[1] : Punto2{1.0f, 0.0f};
    m.direccion = {1.0f, 0.0f};
    m.longitud = 1.0f;
    const float zb = m.location == "TOP" && sinValor(zDada) ? m.z0 + m.altura : m.z0;
    for (const auto& p : v2) {
      if (m.location == "BOTTOM") local.push_back({p[0], p[1], m.z0 + p[1] * std::sin(t)});
      else local.push_back({p[0], p[1] * std::cos(t), zb + p[1] * std::sin(t)});
    }
    if (m.modo == 2)
      situarSobreLado(espacio_.poligono, m.vertice, sinValor(m.azimut) ? kSinValor : m.azimut + 180.0f, m.x, m.y,
                      local);
    sitio = local;
    situarEnSitio(sitio);
    leerVentanas();
    if (Domain* d = dominios[indiceEspacio_].get()) {
      situarEnElemento(*d, local);
      medirDominio(*d, local);
    }
  } else {
    // Rectangle path.
    if (m.modo == 0) {
      Punto2 A0, A1;
      leerLadoPoligono(espacio_.poligono, m.vertice, A0, A1);
      LeerBDL contorno(l, "POLYGON ", espacio_.poligono);
      std::vector<float> a, b;
      if (contorno.leerVerticesPlanta(m.vertice, 2, a, b) != 0)
        parar(3, "El elemento " + nombre + " no está bien definido geométricamente");
      m.P0 = A0;
      m.P1 = A1;
      if (sinValor(m.azimut)) {
        const float dx = m.P1[0] - m.P0[0], dy = m.P1[1] - m.P0[1];
        float a;
        if (dy == 0.0f) a = dx < 0.0f ? 0.0f : 180.0f;
        else {
          a = std::atan(dx / dy) / kGrado + 90.0f;
          if (dx != 0.0f && dy < 0.0f) a += 180.0f;
        }
        if (std::fabs(dx) < 0.001f && dy < 0.0f) a = -90.0f;
        m.azimut = a;
        if (sinValor(ancho)) ancho = std::sqrt(dx * dx + dy * dy);
      }
    }
    if (!sinValor(m.x)) m.P0[0] = m.x;
    if (!sinValor(m.y)) m.P0[1] = m.y;
    if (!sinValor(ancho)) {
      const float g = (180.0f - m.azimut) * kGrado;
      m.P1 = {m.P0[0] + ancho * std::cos(g), m.P0[1] + ancho * std::sin(g)};
    }
    m.direccion = {m.P1[0] - m.P0[0], m.P1[1] - m.P0[1]};
    m.longitud = std::sqrt(m.direccion[0] * m.direccion[0] + m.direccion[1] * m.direccion[1]);
    leerVentanas();
    const float H = m.altura, L = m.longitud;
    const float w = L > 0.0f ? H * std::cos(t) / L : 0.0f;
    const float dx = m.direccion[0], dy = m.direccion[1];
    local = {{m.P0[0], m.P0[1], m.z0},
             {m.P1[0], m.P1[1], m.z0},
             {m.P1[0] - w * dy, m.P1[1] + w * dx, m.z0 + H * std::sin(t)},
             {m.P0[0] - w * dy, m.P0[1] + w * dx, m.z0 + H * std::sin(t)}};
    sitio = local;
    situarEnSitio(sitio);
    if (Domain* d = dominios[indiceEspacio_].get()) situarEnElemento(*d, local);
  }

  comprobarHuecos(local);

  // Faces (a flipped element exchanges them).
  PoliArea* exteriorLocal = nuevaCara();
  PoliArea* interiorLocal = nuevaCara();
  PoliArea* exteriorSitio = nuevaCara();
  PoliArea* interiorSitio = nuevaCara();
  crearCaras(m.location, local, *exteriorLocal, *interiorLocal);
  crearCaras(m.location, sitio, *exteriorSitio, *interiorSitio);
  if (volteado) {
    std::swap(exteriorLocal, interiorLocal);
    std::swap(exteriorSitio, interiorSitio);
  }
  double huecos = 0.0;
  for (const PoliArea* h : m.huecos) huecos += h->dameArea();
  float neta = static_cast<float>(exteriorSitio->dameArea() - huecos);
  if (neta < 0.0f && !m.huecos.empty() && !(m.location == "TOP" || m.location == "BOTTOM" || m.modo == 2)) {
    // The windows give up the excess in equal shares.
    const float parte = neta / static_cast<float>(m.huecos.size());
    for (std::size_t j = elementos.size() - m.huecos.size(); j < elementos.size(); ++j) {
      elementos[j]->calcularAreas(parte);
      datosElementos[j].valores[0] += parte;
    }
    neta = 0.0f;
  }

  // Registration.
  const int n = superficie_;
  if (panel) {
    DatosElemento datos;
    datos.clase = "cool_panel";
    datos.nombre = nombre;
    const bool poligonal = m.location == "TOP" || m.location == "BOTTOM" || m.modo == 2;
    if (poligonal)
      datos.valores = {static_cast<float>(exteriorSitio->dameArea()), static_cast<float>(exteriorSitio->damePerimetro())};
    else
      datos.valores = {m.longitud * m.altura, 2.0f * (m.longitud + m.altura)};
    const int k = indiceEspacio(m.nextTo);
    if (!(k >= 0)) parar(3, "El cerramiento " + nombre + " está mal definido. No se encuentra la zona " + m.nextTo);
    datos.codigos = {-(k + 1), -(indiceEspacio_ + 1), 0};
    datos.suelo = suelo;
    datos.inclinacion = t;
    registrarElemento(datos, *exteriorSitio, *interiorSitio, *exteriorLocal, *interiorLocal);
    ++numeroObjeto;
    return;
  }
  if (trombe) {
    recintoEdificio->superficies[n] = exteriorSitio;
    DatosElemento datos;
    datos.clase = "trombe_wall";
    datos.numero = contexto_->global2->siguienteContadorB();
    datos.nombre = nombre;
    datos.valores = {static_cast<float>(exteriorSitio->dameArea()), static_cast<float>(exteriorSitio->damePerimetro())};
    datos.codigos = {n, -(indiceEspacio_ + 1), 0};
    datos.suelo = suelo;
    datos.inclinacion = t;
    ++superficie_;
    registrarElemento(datos, *exteriorSitio, *interiorSitio, *exteriorLocal, *interiorLocal);
    ++numeroObjeto;
    return;
  }
  opticas[n] = optica;
  if (tipo == Cerramiento::Exterior || tipo == Cerramiento::Cubierta) {
    anadir(*recintoExterior, exteriorSitio);
    superficiesExterior.push_back(n);
  }
  recintoEdificio->superficies[n] = exteriorSitio;
  anadirZona(indiceEspacio_, interiorSitio, n);
  if (tipo != Cerramiento::Terreno) {
    recintosSuperficie[n] = std::make_unique<Recinto>(0);
    nombresSuperficie[n] = nombre;
  }
  std::string virtualidad;
  marcasVirtuales[n] = r.leerCadena("VIRTUAL-SURFACE", virtualidad) == 0 && virtualidad == "YES" ? 1 : 0;
  numeroVirtuales += marcasVirtuales[n];

  DatosElemento datos;
  datos.nombre = nombre;
  datos.valores = {neta, static_cast<float>(exteriorSitio->damePerimetro())};
  datos.codigos = {n, -(indiceEspacio_ + 1), 0};
  datos.suelo = suelo;
  datos.inclinacion = t;
  ++superficie_;
  if (tipo == Cerramiento::Terreno) {
    datos.clase = "underground_wall";
    datos.alturaEspacio = espacio_.altura;
    datos.zPlanta = planta_.z;
  } else {
    datos.clase = "onedimensional_wall";
    if (tipo == Cerramiento::Interior) {
      const int k = indiceEspacio(m.nextTo);
      if (!(k >= 0))
        parar(3, nombre + ": Cerramiento interior mal definido. No se encuentra el espacio " + m.nextTo);
      datos.codigos = {-(k + 1), -(indiceEspacio_ + 1), 0};
    }
    datos.numero = contexto_->global2->siguienteContadorA();
  }
  crearPropiedades(optica, {exteriorSitio, interiorSitio});
  registrarElemento(datos, *exteriorSitio, *interiorSitio, *exteriorLocal, *interiorLocal);
  ++numeroObjeto;
}

void Edificio::registrarElemento(const DatosElemento& datos, PoliArea& exteriorSitio, PoliArea& interiorSitio,
                                 PoliArea& exteriorLocal, PoliArea& interiorLocal) {
  auto e = crearElemento(*contexto_, datos, nombresEspacios);
  e->copiarPoligonos(exteriorSitio, interiorSitio);
  e->copiarPoligonosAuxiliares(exteriorLocal, interiorLocal);
  elementos.push_back(std::move(e));
  datosElementos.push_back(datos);
  ++elementosEspacio_;
}

// ---- Windows ------------------------------------------------------------------------

Edificio::Punto Edificio::puntoMuro(float u, float v) const {
  const Muro& m = muro_;
  const float c = std::cos(m.inclinacion), s = std::sin(m.inclinacion);
  const float L = m.longitud;
  const float Dx = m.direccion[0], Dy = m.direccion[1];
  if (m.modo == 2)
    return {m.P0[0] + (u / L) * Dx - (v / L) * Dy * c, (u / L) * Dy + ((v + m.P0[1]) / L) * Dx * c,
            m.z0 + (v + m.P0[1]) * s};
  return {m.P0[0] + (u / L) * Dx - (v / L) * Dy * c, m.P0[1] + (u / L) * Dy + (v / L) * Dx * c, m.z0 + v * s};
}

void Edificio::crearPanelVentana(float u, float v, float a, float b, float inclinacion, float giro,
                                 float desplazamiento, std::vector<Punto>& espacio, std::vector<Punto>& sitio) const {
  const Muro& m = muro_;
  const float L = m.longitud;
  const float th = m.inclinacion + inclinacion * kGrado;
  Punto e;
  if (m.modo == 2) e = {0.0f, std::cos(th), std::sin(th)};
  else e = {-(m.direccion[1] / L) * std::cos(th), (m.direccion[0] / L) * std::cos(th), std::sin(th)};
  const Punto k1 = puntoMuro(u, v), k2 = puntoMuro(u + b, v);
  const Punto k3{k2[0] + a * e[0], k2[1] + a * e[1], k2[2] + a * e[2]};
  const Punto k4{k1[0] + a * e[0], k1[1] + a * e[1], k1[2] + a * e[2]};
  std::vector<Punto> p{k1, k2, k3, k4};
  float dx = k2[0] - k1[0], dy = k2[1] - k1[1];
  const float l = std::sqrt(dx * dx + dy * dy);
  if (l > 0.0f) {
    dx /= l;
    dy /= l;
  }
  if (giro != 0.0f) {
    const float g = giro * kGrado, cg = std::cos(g), sg = std::sin(g);
    for (Punto& q : p) {
      const float x = q[0] - k1[0], y = q[1] - k1[1];
      q[0] = k1[0] + cg * x + sg * y;
      q[1] = k1[1] - sg * x + cg * y;
    }
  }
  for (Punto& q : p) {
    q[0] += desplazamiento * -dy;
    q[1] += desplazamiento * dx;
  }
  if (m.modo == 2)
    situarSobreLado(espacio_.poligono, m.vertice, sinValor(m.azimut) ? kSinValor : m.azimut + 180.0f, m.x, m.y, p);
  espacio = p;
  sitio = p;
  situarEnSitio(sitio);
}

void Edificio::leerVentana(const std::string& nombre) {
  const ElementoActual actual(contexto_->estado, nombre);
  LeerBDL r(*contexto_->lectorEntrada, "WINDOW ", nombre);
  if (!r.existe()) parar(3, "No se encuentra: " + nombre + " (WINDOW)");
  float p = 0.0f, q = 0.0f, h = 0.0f, b = 0.0f;
  r.leerReal("X", p);
  r.leerReal("Y ", q);
  // A window has a size.
  r.leerReal(" HEIGHT ", h);
  r.leerReal(" WIDTH ", b);

  Optica optica = leerOptica(r, 0.0f, 1.0f);
  if (iluminacionNatural) {
    r.leerReal(" REF", optica.reflectancia);
    float visible = 0.0f;
    optica.transmitancia = r.leerReal(" VIS-TRANS", visible) == 0 ? 1.0f - optica.reflectancia : 0.0f;
  } else {
    r.leerReal(" REF", optica.reflectancia);
    r.leerReal(" TRA", optica.transmitancia);
    float absorcion = 0.0f;
    if (r.leerReal(" ABS", absorcion) == 0) optica.transmitancia = 1.0f - absorcion - optica.reflectancia;
  }
  r.leerEntero("RADIANT-POINTS", optica.puntos);
  const int n = superficie_;
  opticas[n] = optica;
  std::string virtualidad;
  marcasVirtuales[n] = r.leerCadena("VIRTUAL-SURFACE", virtualidad) == 0 && virtualidad == "YES" ? 1 : 0;
  numeroVirtuales += marcasVirtuales[n];

  // Corners in the space and site frames, and the faces.
  std::vector<Punto> espacio, sitio;
  {
    const Punto c1 = puntoMuro(p, q), c2 = puntoMuro(p + b, q), c3 = puntoMuro(p + b, q + h),
                c4 = puntoMuro(p, q + h);
    espacio = {c1, c2, c3, c4};
    if (muro_.modo == 2)
      situarSobreLado(espacio_.poligono, muro_.vertice, sinValor(muro_.azimut) ? kSinValor : muro_.azimut + 180.0f,
                      muro_.x, muro_.y, espacio);
    sitio = espacio;
    situarEnSitio(sitio);
    muro_.contornosHuecos.emplace_back(nombre, espacio);
  }
  PoliArea* espacio1 = nuevaCara();
  PoliArea* espacio2 = nuevaCara();
  PoliArea* sitio1 = nuevaCara();
  PoliArea* sitio2 = nuevaCara();
  crearCaras(muro_.location, espacio, *espacio1, *espacio2);
  crearCaras(muro_.location, sitio, *sitio1, *sitio2);
  muro_.huecos.push_back(sitio2);
  recintoEdificio->superficies[n] = sitio1;

  // Connections.
  int c0 = n;
  const int c1 = -1 - indiceEspacio_;
  if (muro_.tipo == Cerramiento::Interior) {
    const int k = indiceEspacio(muro_.nextTo);
    if (!(k >= 0))
      parar(3, "El cerramiento " + nombre + " está mal definido. No se encuentra la zona " + muro_.nextTo);
    c0 = -1 - k;
  }

  DatosElemento datos;
  datos.clase = "window";
  datos.numero = contexto_->global2->siguienteContadorC();
  datos.nombre = nombre;
  datos.valores = {static_cast<float>(sitio1->dameArea()), static_cast<float>(sitio1->damePerimetro())};
  datos.codigos = {c0, c1, 0};
  datos.inclinacion = muro_.inclinacion;
  registrarElemento(datos, *sitio1, *sitio2, *espacio1, *espacio2);

  // Window tables.
  tablaVentanas.push_back(n);
  std::array<float, 16> sombra{};
  sombra[0] = b;
  sombra[1] = h;
  const char* claves[] = {"OVERHANG-A ", "OVERHANG-B ", "OVERHANG-D ", "OVERHANG-ANGLE ", "OVERHANG-W ",
                          "LEFT-FIN-A ", "LEFT-FIN-B ", "LEFT-FIN-D ", "LEFT-FIN-H ", "RIGHT-FIN-A ",
                          "RIGHT-FIN-B ", "RIGHT-FIN-D ", "RIGHT-FIN-H ", "SETBACK "};
  for (int k = 0; k < 14; ++k) r.leerReal(claves[k], sombra[2 + k]);
  sombreadoVentanas.push_back(sombra);

  // The faces the excitation and the zone see.
  {
    std::vector<Punto> e2, s2;
    crearPanelVentana(p, q, h, b, 0.0f, 0.0f, 0.0f, e2, s2);
    PoliArea* a1 = nuevaCara();
    PoliArea* a2 = nuevaCara();
    crearCaras(muro_.location, s2, *a1, *a2);
    anadir(*recintoExterior, a1);
    superficiesExterior.push_back(n);
    anadirZona(indiceEspacio_, a2, n);
    crearPropiedades(optica, {sitio1, sitio2, a1, a2});
  }
  nombresSuperficie[n] = nombre;

  // Devices: reveals, overhang and fins.
  const float oA = sombra[2], oB = sombra[3], oD = sombra[4], oAng = sombra[5], oW = sombra[6];
  const float lA = sombra[7], lB = sombra[8], lD = sombra[9], lH = sombra[10];
  const float rA = sombra[11], rB = sombra[12], rD = sombra[13], rH = sombra[14], sb = sombra[15];
  struct Panel {
    float u, v, a, b, inclinacion, giro, desplazamiento;
  };
  std::vector<Panel> paneles;
  if (sb > 0.0f) {
    paneles.push_back({p, q + h, sb, b, 90.0f, 0.0f, 0.0f});
    paneles.push_back({p, q, h, sb, 0.0f, -90.0f, -sb});
    paneles.push_back({p, q, sb, b, -90.0f, 0.0f, -sb});
    paneles.push_back({p + b, q, h, sb, 0.0f, 90.0f, 0.0f});
  }
  if (oD * oW > 0.0f) paneles.push_back({p - oA, q + h + oB, oD, oW, oAng, 0.0f, -sb});
  if (lD * lH > 0.0f) paneles.push_back({p - lA, q + h - lB - lH, lH, lD, 0.0f, -90.0f, -sb - lD});
  if (rD * rH > 0.0f) paneles.push_back({p + b + rA, q + h - rB - rH, rH, rD, 0.0f, 90.0f, -sb});
  recintosSuperficie[n] = std::make_unique<Recinto>(0);
  Optica dispositivos = optica;
  dispositivos.puntos = 1;
  dispositivos.transmitancia = 0.0f;
  dispositivos.reflectancia = 0.7f;
  opticasDispositivos.push_back(dispositivos);
  PropRad* propiedadesDispositivos = paneles.empty() ? nullptr : crearPropiedades(dispositivos, {});
  for (const Panel& d : paneles) {
    std::vector<Punto> e2, s2;
    crearPanelVentana(d.u, d.v, d.a, d.b, d.inclinacion, d.giro, d.desplazamiento, e2, s2);
    PoliArea* a1 = nuevaCara();
    PoliArea* a2 = nuevaCara();
    crearCaras(muro_.location, s2, *a1, *a2);
    anadir(*recintosSuperficie[n], a1);
    a1->propiedades = a2->propiedades = propiedadesDispositivos;
    propiedadesDispositivos->superficie = a1;
  }
  ++ventana_;
  ++superficie_;
}

} // namespace motor
