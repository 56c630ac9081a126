// Floors, spaces and the placement of point lists between frames.
#include <climits>
#include <cmath>

#include "engine/building/Edificio.h"
#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/Global2.h"
#include "engine/geometry/PoliArea.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/solar/Recinto.h"
#include "platform/Numeros.h"
#include "engine/zonal/Domain.h"

namespace motor {

namespace {

constexpr double kPi = 3.141592654;
constexpr float kGrado = 0.017453292f;

bool sinValor(float v) { return !(v >= -1e8f && v <= 1e8f); }

double angulo(double dx, double dy) {
  if (dx == 0.0) return dy > 0.0 ? kPi / 2.0 : 3.0 * kPi / 2.0;
  double h = kPi - std::atan(dy / dx);
  if (dx < 0.0) h += kPi;
  return h;
}

// atan of the direction, for the domain frame.
double anguloDominio(double dx, double dy) {
  if (dx == 0.0) return dy > 0.0 ? 1.5708 : -1.5708;
  double g = std::atan(dy / dx);
  if (dx < 0.0) g += 3.1416;
  return g;
}

const Edificio::Punto2 kOrigen{0.0f, 0.0f};
const Edificio::Punto2 kEjeX{1.0f, 0.0f};

} // namespace

void Edificio::transformarPuntos(const Punto2& A0, const Punto2& A1, const Punto2& B0, const Punto2& B1,
                                 float azimut, float X, float Y, std::vector<Punto>& puntos) {
  double theta;
  if (!sinValor(azimut)) theta = azimut * kGrado;
  else theta = angulo(A1[0] - A0[0], A1[1] - A0[1]) - angulo(B1[0] - B0[0], B1[1] - B0[1]);
  const double tx = sinValor(X) ? A0[0] - B0[0] : X;
  const double ty = sinValor(Y) ? A0[1] - B0[1] : Y;
  const double c = std::cos(theta), s = std::sin(theta);
  for (Punto& p : puntos) {
    const double x = p[0], y = p[1];
    p[0] = static_cast<float>(x * c + y * s + tx);
    p[1] = static_cast<float>(-x * s + y * c + ty);
  }
}

void Edificio::situarSobreEjes(const Punto2& A0, const Punto2& A1, float azimut, float X, float Y,
                               std::vector<Punto>& puntos) {
  transformarPuntos(A0, A1, kOrigen, kEjeX, azimut, X, Y, puntos);
}

void Edificio::leerLadoPoligono(const std::string& poligono, const std::string& clave, Punto2& A0,
                                Punto2& A1) const {
  LeerBDL r(*contexto_->lectorEntrada, "POLYGON ", poligono);
  if (!r.existe()) parar(3, "No se encuentra: " + poligono + " (POLYGON)");
  std::vector<float> a, b;
  if (r.leerVerticesPlanta(clave, 2, a, b) != 0) {
    A0 = kOrigen;
    A1 = kEjeX;
    return;
  }
  A0 = {a[0], a[1]};
  A1 = {b[0], b[1]};
}

void Edificio::situarSobreLado(const std::string& poligono, const std::string& clave, float azimut, float X, float Y,
                               std::vector<Punto>& puntos) const {
  Punto2 A0, A1;
  leerLadoPoligono(poligono, clave, A0, A1);
  transformarPuntos(A0, A1, kOrigen, kEjeX, azimut, X, Y, puntos);
}

void Edificio::crearCaras(const std::string& location, const std::vector<Punto>& v, PoliArea& primera,
                          PoliArea& segunda) {
  const int n = static_cast<int>(v.size());
  const bool invertir = location == "BOTTOM";
  PLinea& a = primera.crearLinea(0, n);
  PLinea& b = segunda.crearLinea(0, n);
  for (int i = 0; i < n; ++i) {
    const Punto& directo = v[i];
    const Punto& inverso = v[n - 1 - i];
    const Punto& p = invertir ? inverso : directo;
    const Punto& q = invertir ? directo : inverso;
    a.ponPunto(i, p[0], p[1], p[2]);
    b.ponPunto(i, q[0], q[1], q[2]);
  }
  if (n >= 3) {
    primera.inicializar();
    segunda.inicializar();
  }
}

std::unique_ptr<PoliArea> Edificio::crearPoligono(const std::vector<Punto>& puntos) {
  auto p = std::make_unique<PoliArea>(1);
  PLinea& l = p->crearLinea(0, static_cast<int>(puntos.size()));
  for (std::size_t i = 0; i < puntos.size(); ++i) l.ponPunto(static_cast<int>(i), puntos[i][0], puntos[i][1], puntos[i][2]);
  if (puntos.size() >= 3) p->inicializar();
  return p;
}

// Space frame -> site frame, as the space's own vertices are placed.
void Edificio::situarEnSitio(std::vector<Punto>& puntos) const {
  if (espacio_.unido) {
    situarSobreLado(planta_.poligono, espacio_.vertice, espacio_.azimut, espacio_.x, espacio_.y, puntos);
    situarSobreEjes(kOrigen, kEjeX, planta_.azimut, planta_.x, planta_.y, puntos);
  } else {
    situarSobreEjes(kOrigen, kEjeX, espacio_.azimut, espacio_.x, espacio_.y, puntos);
  }
  transformarPuntos(kOrigen, kEjeX, kOrigen, kEjeX, azimutEdificio, xRef, yRef, puntos);
}

void Edificio::leerPlanta(const std::string& nombre, int indice) {
  LeerBDL r(*contexto_->lectorEntrada, "FLOOR ", nombre);
  if (!r.existe()) parar(3, "No se encuentra: " + nombre + " (FLOOR)");
  planta_ = Planta();
  planta_.indice = indice;
  r.leerReal("SPACE-HEIGHT", planta_.alturaEspacios);
  r.leerReal("AZIMUTH ", planta_.azimut);
  r.leerReal("X ", planta_.x);
  r.leerReal("Y ", planta_.y);
  r.leerReal("Z ", planta_.z);
  r.leerCadena("POLYGON", planta_.poligono);
  LeerBDL poligono(*contexto_->lectorEntrada, "POLYGON ", planta_.poligono);
  if (!poligono.existe()) parar(3, "No se encuentra: " + planta_.poligono + " (POLYGON)");
  ++numeroObjeto;
  // Floors and spaces repeat whole: a multiplier is a whole number from 1 on.
  int multiplicador = 1;
  r.leerEntero("MULTIPLIER ", multiplicador);
  planta_.multiplicador = static_cast<float>(multiplicador);
}

void Edificio::leerEspacio(const std::string& nombre) {
  LeerBDL& l = *contexto_->lectorEntrada;
  const int i = indiceEspacio_;
  LeerBDL r(l, "SPACE ", nombre);
  if (!r.existe()) parar(3, "No se encuentra: " + nombre + " (SPACE)");
  espacio_ = Espacio();
  espacio_.nombre = nombre;

  // Multiplied spaces keep only their multiplier.
  r.leerEntero("MULTIPLIED ", multiplicados[i]);
  int multiplicador = 1;
  multiplicadores[i] = r.leerEntero("MULTIPLIER ", multiplicador) == 0
                           ? static_cast<float>(multiplicador) * planta_.multiplicador
                           : planta_.multiplicador;
  if (multiplicados[i] != 0) return;

  // Height, the radiation space and the space's zonal domain.
  espacio_.altura = planta_.alturaEspacios;
  r.leerReal("HEIGHT ", espacio_.altura);
  if (!(espacio_.altura > 0.0f))
    parar(3, "Error Grave de Definición Geométrica. La altura del espacio " + nombre +
                 " es = " + plataforma::formatoC("%g", espacio_.altura) + " y debe ser >0");
  std::string texto;
  if (r.leerCadena("VIRTUAL-SPACE", texto) == 0) {
    if (texto == "YES") espacioRadiacion = i;
  } else if (r.leerCadena("INTERIOR-RADIATION", texto) == 0 && texto == "CALCULATED") {
    espacioRadiacion = i;
  }
  dominios[i] = std::make_unique<Domain>(*contexto_, r);
  Domain& dominio = *dominios[i];
  for (const auto& aviso : dominio.avisos) contexto_->global2->escribirError("El espacio " + nombre + ": " + aviso);
  dominio.ponAltura(espacio_.altura);

  // Placement values and the floor vertex the space stands on.
  r.leerCadena("POLYGON =", espacio_.poligono);
  r.leerReal("AZIMUTH ", espacio_.azimut);
  r.leerReal(" X ", espacio_.x);
  r.leerReal(" Y ", espacio_.y);
  r.leerReal(" Z ", espacio_.z);
  r.leerCadena("LOCATION", espacio_.location);
  const std::string& loc = espacio_.location;
  if (loc == "FLOOR-SPACE") {
    espacio_.vertice = "V1";
  } else if (loc.find("FLOOR-V") != std::string::npos && loc.size() >= 8) {
    espacio_.vertice = "V" + loc.substr(7, 1) + (loc.size() >= 9 ? loc.substr(8, 1) : "");
  } else {
    espacio_.unido = false;
    espacio_.vertice = "V1";
  }

  // Floor edge, the space polygon's first edge and the domain frame.
  Punto2 F0 = kOrigen, F1 = kEjeX;
  if (espacio_.unido) leerLadoPoligono(planta_.poligono, espacio_.vertice, F0, F1);
  LeerBDL poligono(l, "POLYGON ", espacio_.poligono);
  if (!poligono.existe()) parar(3, "No se encuentra: " + espacio_.poligono + " (POLYGON)");
  std::vector<float> s0, s1;
  if (!(poligono.leerValoresHorarios("V1", 2, s0) == 0 && poligono.leerValoresHorarios("V2", 2, s1) == 0))
    parar(3, "Poligono mal definido: " + espacio_.poligono);
  const double a = anguloDominio(F1[0] - F0[0], F1[1] - F0[1]) - anguloDominio(s1[0] - s0[0], s1[1] - s0[1]);
  espacio_.rotacion = {static_cast<float>(std::cos(a)), static_cast<float>(-std::sin(a)),
                       static_cast<float>(std::sin(a)), static_cast<float>(std::cos(a))};
  espacio_.origenDominio = F0;

  // The outline into the site frame.
  const int n = poligono.contarVertices();
  std::vector<Punto2> v2;
  poligono.leerVertices2D(v2, n);
  std::vector<Punto> vertices;
  for (const auto& p : v2) vertices.push_back({p[0], p[1], planta_.z + espacio_.z});
  if (espacio_.unido) situarSobreLado(planta_.poligono, espacio_.vertice, espacio_.azimut, espacio_.x, espacio_.y, vertices);
  else situarSobreEjes(kOrigen, kEjeX, espacio_.azimut, espacio_.x, espacio_.y, vertices);
  if (!vertices.empty()) dominio.ponOrigen(vertices[0][0], vertices[0][1], vertices[0][2]);
  if (espacio_.unido) situarSobreEjes(kOrigen, kEjeX, planta_.azimut, planta_.x, planta_.y, vertices);
  transformarPuntos(kOrigen, kEjeX, kOrigen, kEjeX, azimutEdificio, xRef, yRef, vertices);

  // Floor area and height.
  const auto contorno = crearPoligono(vertices);
  float area = 0.0f;
  areasSuelo[i] = r.leerReal(" AREA ", area) == 0 ? area : static_cast<float>(contorno->dameArea());
  float volumen = 0.0f;
  alturasEspacio[i] = r.leerReal("VOLUME ", volumen) == 0 && areasSuelo[i] != 0.0f ? volumen / areasSuelo[i]
                                                                                   : espacio_.altura;
  ++numeroObjeto;

  // The space's elements, kind by kind in the order of its range.
  l.buscarRangoObjeto("SPACE ", nombre, espacio_.inicio, espacio_.fin);
  elementosEspacio_ = 0;
  // The indirect method has no model of a cooling panel (no gains, no
  // transmittance for the requirements and the element table).
  if (metodoCalculo != "DIRECTO" && l.contarObjetosHasta(espacio_.inicio, espacio_.fin, "COOL-PANEL ") != 0)
    parar(3, "El espacio " + nombre +
                 " tiene paneles refrigerantes (COOL-PANEL), que solo calcula el método DIRECTO");
  auto leerTodos = [&](const std::string& tipo, Cerramiento clase) {
    const int k = l.contarObjetosHasta(espacio_.inicio, espacio_.fin, tipo);
    std::vector<std::string> nombres;
    l.ponCursor(espacio_.inicio);
    for (int j = 0; j < k; ++j) {
      std::string e;
      if (!l.siguienteNombre(e, tipo)) break;
      nombres.push_back(e);
    }
    for (const std::string& e : nombres) {
      if (clase == Cerramiento::Trombe) leerMuroTrombe(e);
      else if (clase == Cerramiento::Panel) leerPanelRefrigerante(e);
      else leerCerramiento(clase, e);
    }
  };
  leerTodos("EXTERIOR-WALL ", Cerramiento::Exterior);
  leerTodos("ROOF ", Cerramiento::Cubierta);
  leerTodos("TROMBE-WALL ", Cerramiento::Trombe);
  leerTodos("INTERIOR-WALL ", Cerramiento::Interior);
  leerTodos("UNDERGROUND-WALL ", Cerramiento::Terreno);
  leerTodos("COOL-PANEL ", Cerramiento::Panel);
}

void Edificio::situarEntrada(Domain& d, bool entrada) const {
  const auto& pos = entrada ? d.posicionEntrada : d.posicionSalida;
  const float s = pos[0], h = pos[1];
  const float L = muro_.longitud;
  const float dx = muro_.direccion[0], dy = muro_.direccion[1];
  const float c = std::cos(muro_.inclinacion);
  const float px = muro_.P0[0] + (s / L) * dx + (h / L) * c * -dy;
  const float py = muro_.P0[1] + (s / L) * dy + (h / L) * c * dx;
  const auto& M = espacio_.rotacion;
  const float x = M[0] * px + M[1] * py + espacio_.origenDominio[0];
  const float y = M[2] * px + M[3] * py + espacio_.origenDominio[1];
  const float z = muro_.z0 + h * std::sin(muro_.inclinacion);
  if (entrada) d.ponCentroEntrada(x, y, z);
  else d.ponCentroSalida(x, y, z);
}

Edificio::Punto Edificio::puntoEnPanel(const std::string& location, const std::vector<Punto>& v, float s, float h) {
  if (v.size() < 2) return v.empty() ? Punto{0.0f, 0.0f, 0.0f} : v[0];
  const Punto& q0 = v[0];
  const Punto d{v[1][0] - q0[0], v[1][1] - q0[1], v[1][2] - q0[2]};
  const float l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (!(l > 0.0f)) return q0;
  const bool horizontal = location == "TOP" || location == "BOTTOM";
  const Punto u = horizontal ? Punto{-d[1], d[0], d[2]} : Punto{0.0f, 0.0f, l};
  Punto p;
  for (int k = 0; k < 3; ++k) p[k] = q0[k] + (s / l) * d[k] + (h / l) * u[k];
  return p;
}

void Edificio::situarEntradaPanel(Domain& d, const std::string& location, const std::vector<Punto>& v) const {
  const Punto p = puntoEnPanel(location, v, d.posicionEntrada[0], d.posicionEntrada[1]);
  d.ponCentroEntrada(p[0], p[1], p[2]);
}

void Edificio::situarSalidaPanel(Domain& d, const std::string& location, const std::vector<Punto>& v) const {
  const Punto p = puntoEnPanel(location, v, d.posicionSalida[0], d.posicionSalida[1]);
  d.ponCentroSalida(p[0], p[1], p[2]);
}

void Edificio::medirDominio(Domain& d, const std::vector<Punto>& p) const {
  const std::size_t n = p.size();
  if (n < 2) return;
  auto lado = [&](std::size_t i, float& ux, float& uy) {
    const float dx = p[i + 1][0] - p[i][0], dy = p[i + 1][1] - p[i][1];
    const float l = std::sqrt(dx * dx + dy * dy);
    ux = l > 0.0f ? dx / l : 0.0f;
    uy = l > 0.0f ? dy / l : 0.0f;
    return l;
  };
  auto mismaDireccion = [](float ax, float ay, float bx, float by) {
    return std::fabs(ax - bx) < 1e-4f && std::fabs(ay - by) < 1e-4f;
  };
  float ex, ey;
  float largo = lado(0, ex, ey);
  d.ponOrientacion(ex, ey);
  std::size_t i = 1;
  float ux = 0.0f, uy = 0.0f;
  for (; i + 1 < n; ++i) {
    const float l = lado(i, ux, uy);
    if (!mismaDireccion(ux, uy, ex, ey)) break;
    largo += l;
  }
  d.ponLargo(largo);
  float ancho = 0.0f;
  if (i + 1 < n) {
    float fx, fy;
    ancho = lado(i, fx, fy);
    for (++i; i + 1 < n; ++i) {
      const float l = lado(i, ux, uy);
      if (!mismaDireccion(ux, uy, fx, fy)) break;
      ancho += l;
    }
  }
  d.ponAncho(ancho);
}

} // namespace motor
