// The geometry of walls: the 3D vertex list from where an element lies in
// its space, the own outline and placement derived from corner points, the
// level tests' companions (shared vertices, exposed perimeter).
#include <algorithm>
#include <cmath>

#include "core/Notificaciones.h"
#include "core/Error.h"
#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "model/building/ContactosEdificio.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"

namespace {

constexpr double kGrado = 0.017453292;
constexpr double kPi = 3.141592654;

bool sinNombre(const std::string& t) { return t.empty() || t == "Ninguno"; }

Poligono* buscarPoligono(const std::string& nombre) {
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
  return nullptr;
}

bool dado(float v) { return v != Muro::kNoDado; }

// Unit vector; a length below 1e-10 counts as 1.
Vector3 unitario(double x, double y, double z) {
  double l = std::sqrt(x * x + y * y + z * z);
  if (l < 1e-10) l = 1;
  return Vector3(static_cast<float>(x / l), static_cast<float>(y / l), static_cast<float>(z / l));
}

// Degrees of an angle whose cosine is c (clamped).
double acosGrados(double c) { return std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / kPi; }

}  // namespace

// --- Vertex list from the placement ------------------------------------------------------

void Muro::calcularGeometria() {
  Espacio* espacio = dameEspacio();
  Planta* planta = damePlanta();
  if (!espacio) return;
  verticeTramo = "V1";
  float zEspacio = 0, alturaEspacio = 0;
  espacio->dameAtributoReal("Z", zEspacio);
  espacio->dameAtributoReal("Altura", alturaEspacio);
  const float cotaPlanta = planta ? planta->dameZ() : 0.0f;
  cotaBase = cotaPlanta + zEspacio + (colorZ != ESTADO_DEFECTO ? z : 0.0f);
  double h = colorAltura != ESTADO_DEFECTO ? altura : alturaEspacio;
  const bool inclinacionDada = colorInclinacion != ESTADO_DEFECTO;
  double t = inclinacionDada ? inclinacion : 90.0;
  if (inclinacionDada && t != 0) h /= std::sin(t * kGrado);
  float w = colorAnchura != ESTADO_DEFECTO ? anchura : kNoDado;
  float az = colorAzimut != ESTADO_DEFECTO ? azimut : kNoDado;
  float px = colorX != ESTADO_DEFECTO ? x : kNoDado;
  float py = colorY != ESTADO_DEFECTO ? y : kNoDado;
  float pz = colorZ != ESTADO_DEFECTO ? z : kNoDado;

  const bool techo = origen == "TECHO", suelo = origen == "SUELO";
  const bool libre = colorOrigen == ESTADO_DEFECTO || sinNombre(origen);
  if (libre) {
    if (!dado(px)) px = 0;
    if (!dado(py)) py = 0;
    if (!dado(pz)) pz = 0;
    if (!dado(az)) az = 0;
  } else if (!techo && !suelo) {
    const std::optional<int> k = numeroVertice(origen);
    if (!k || *k < 1) return;  // no edge of the outline
    verticeTramo = "V" + std::to_string(*k);
  }
  const bool propio = !sinNombre(poligono_);
  if (techo && !inclinacionDada) t = 0;
  if (suelo && !inclinacionDada) t = 180;
  const double tr = t * kGrado;

  std::string nombrePoligonoEspacio;
  espacio->dameAtributoTexto("Poligono", nombrePoligonoEspacio);
  poligonoEspacio = nombrePoligonoEspacio;
  poligonoPlanta = planta ? planta->dameNombrePoligono() : std::string();
  origenEspacio = espacio->dameEtiquetaReferencia();
  if (origenEspacio.empty()) origenEspacio = "V0";

  std::vector<Espacio::PuntoPlano> plano;
  std::vector<float> cotas;
  const bool contorno = techo || suelo || propio;
  if (contorno) {
    const std::string nombreContorno = propio ? poligono_ : poligonoEspacio;
    Poligono* p = buscarPoligono(nombreContorno);
    if (!p) {
      Error::dameInstancia()->mostrarError(8, nombreContorno);
      return;
    }
    const int n = p->dameNumeroVertices();
    if (n == 0) return;
    origenX = p->dameX(0);
    origenY = p->dameY(0);
    ejeX = 1;
    ejeY = 0;
    longitudEje = 1;
    const bool sinZ = colorZ == ESTADO_DEFECTO;
    for (int i = 0; i < n; ++i) {
      const double vx = p->dameX(i), vy = p->dameY(i);
      const double nivel = cotaBase + vy * std::sin(tr) + (techo && sinZ ? h : 0.0);
      if (suelo) plano.push_back({static_cast<float>(vx), static_cast<float>(vy)});
      else plano.push_back({static_cast<float>(vx), static_cast<float>(vy * std::cos(tr))});
      cotas.push_back(static_cast<float>(nivel));
    }
    if (propio) {
      // From the outline's own frame into the space's frame, along the
      // space's edge when the azimuth or the origin is not given.
      const float angulo = dado(az) ? az + 180.0f : kNoDado;
      if (angulo != kNoDado && dado(px) && dado(py)) {
        Espacio::transformarPorPuntos({0, 0}, {1, 0}, angulo, px, py, n, plano.data(), plano.data());
      } else if (!Espacio::transformarPorLado(poligonoEspacio, verticeTramo, angulo, px, py, n,
                                              plano.data(), plano.data())) {
        return;
      }
    }
  } else {
    if (!libre) {
      Poligono* p = buscarPoligono(poligonoEspacio);
      if (!p) {
        Error::dameInstancia()->mostrarError(8, poligonoEspacio);
        return;
      }
      const int n = p->dameNumeroVertices();
      const int k = std::stoi(verticeTramo.substr(1));
      if (k > n || n < 2) return;
      const float x0 = p->dameX(k - 1), y0 = p->dameY(k - 1);
      const float x1 = p->dameX(k == n ? 0 : k), y1 = p->dameY(k == n ? 0 : k);
      origenX = x0;
      origenY = y0;
      const double dx = x1 - x0, dy = y1 - y0;
      if (!dado(az)) {
        double a;
        if (dy == 0) a = dx < 0 ? 0 : 180;
        else {
          a = std::atan(dx / dy) * 180.0 / kPi + 90;
          if (dy < 0 && dx != 0) a += 180;
        }
        if (std::fabs(dx) < 0.001 && dy < 0) a = -90;
        az = static_cast<float>(a);
      }
      if (!dado(w)) w = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    if (dado(px)) origenX = px;
    if (dado(py)) origenY = py;
    if (!dado(w)) return;
    const double a = (180.0 - az) * kGrado;
    const double x1 = origenX + w * std::cos(a), y1 = origenY + w * std::sin(a);
    ejeX = static_cast<float>(x1 - origenX);
    ejeY = static_cast<float>(y1 - origenY);
    longitudEje = static_cast<float>(std::sqrt(double(ejeX) * ejeX + double(ejeY) * ejeY));
    if (longitudEje == 0) return;
    const double mx = -ejeY / double(longitudEje), my = ejeX / double(longitudEje);
    const double retiro = h * std::cos(tr);
    const float arriba = static_cast<float>(cotaBase + h * std::sin(tr));
    plano = {{origenX, origenY},
             {static_cast<float>(x1), static_cast<float>(y1)},
             {static_cast<float>(x1 + retiro * mx), static_cast<float>(y1 + retiro * my)},
             {static_cast<float>(origenX + retiro * mx), static_cast<float>(origenY + retiro * my)}};
    cotas = {cotaBase, cotaBase, arriba, arriba};
  }

  espacio->colocarEnEdificio(plano);
  const int n = static_cast<int>(plano.size());
  std::vector<Point3> mundo;
  for (int i = 0; i < n; ++i) {
    // A floor on its space's outline runs the other way, so that its normal
    // points down.
    const int j = suelo && !propio && i > 0 ? n - i : i;
    mundo.emplace_back(plano[static_cast<std::size_t>(j)].x, plano[static_cast<std::size_t>(j)].y,
                       cotas[static_cast<std::size_t>(j)]);
  }
  if (contorno) {
    float xRef = 0, yRef = 0;
    if (Edificio* e = Edificio::existente()) {
      e->dameAtributoReal("XRef", xRef);
      e->dameAtributoReal("YRef", yRef);
    }
    for (const Point3& q : mundo)
      if (std::fabs(q.x - xRef) >= 2000 || std::fabs(q.y - yRef) >= 2000 || std::fabs(q.z) >= 2000) {
        plataforma::mostrarMensaje("Coordenadas erróneas", "Error", plataforma::Icono::Informacion);
        return;
      }
  }
  guardarGeometria(mundo);
}

plataforma::EtiquetasEscena Muro::etiquetasEscena() const {
  Planta* planta = damePlanta();
  return {planta ? planta->dameNombre() : std::string(), dameNombreEspacio(), nombre, "NULL"};
}

bool Muro::etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const {
  if (nuevoEnVista3D) return false;
  etiquetas = etiquetasEscena();
  return true;
}

void Muro::guardarGeometria(const std::vector<Point3>& puntos) {
  const int n = static_cast<int>(puntos.size());
  coordenadas_.redimensionar(n);
  notificaciones::Contorno contorno{tipo, {}, etiquetasEscena()};
  for (int i = 0; i < n; ++i) {
    coordenadas_.ponPunto(i, puntos[static_cast<std::size_t>(i)].x, puntos[static_cast<std::size_t>(i)].y,
                          puntos[static_cast<std::size_t>(i)].z);
    contorno.puntos.push_back({puntos[static_cast<std::size_t>(i)].x, puntos[static_cast<std::size_t>(i)].y,
                               puntos[static_cast<std::size_t>(i)].z});
  }
  if (n >= 3) coordenadas_.crearPoliArea();
  if (nuevoEnVista3D) {
    notificaciones::anadido(*this, codigoUnico, contorno);
    nuevoEnVista3D = false;
  } else {
    notificaciones::cambiado(*this, codigoUnico, contorno);
  }
}

void Muro::calcularGeometriaConVentanas() {
  calcularGeometria();
  for (ObjetoBase* ventana : hijos) ventana->actualizarGeometria();
}

// --- Own outline and placement from corner points ------------------------------------------

bool Muro::ponPuntosSinDerivar(const Coordenadas& puntos) {
  if (puntos.dameNumeroPuntos() > kMaximoVertices) return false;
  vertices = puntos.damePuntos();
  liberarLlaves();
  return true;
}

bool Muro::ponPuntos(const Coordenadas& puntos) {
  if (!ponPuntosSinDerivar(puntos)) return false;
  calcularPoligonoPropio();
  calcularDimensiones();
  return true;
}

void Muro::calcularPoligonoPropio() { construirPoligonoPropio(false); }

void Muro::calcularPoligonoPropioOrden() { construirPoligonoPropio(true); }

void Muro::calcularEjesPlano(Vector3& u, Vector3& v) {
  const int n = static_cast<int>(vertices.size());
  const Point3& p0 = vertices[0];
  u = unitario(vertices[1].x - p0.x, vertices[1].y - p0.y, vertices[1].z - p0.z);
  Coordenadas plano;
  plano.redimensionar(n);
  for (int i = 0; i < n; ++i)
    plano.ponPunto(i, vertices[static_cast<std::size_t>(i)].x, vertices[static_cast<std::size_t>(i)].y,
                   vertices[static_cast<std::size_t>(i)].z);
  const Vector3 nPlano = plano.crearPoliArea();
  normal = unitario(nPlano.x, nPlano.y, nPlano.z);
  if (std::fabs(normal->z) != 1.0f) u = unitario(-normal->y, normal->x, 0);
  v = normal->vectorial(u);
}

void Muro::construirPoligonoPropio(bool inverso) {
  if (poligonoPropioFijo) return;
  const int n = static_cast<int>(vertices.size());
  if (n < 2) return;
  const Point3& p0 = vertices[0];
  Vector3 u, v;
  calcularEjesPlano(u, v);

  // The outline this one replaces goes when nothing else uses it.
  const std::string anterior = nombrePoligonoPropio;
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  nombrePoligonoPropio = lista->crearHijo(nombre + "_Poligono", Poligono::TIPO);
  Poligono* p = buscarPoligono(nombrePoligonoPropio);
  if (!p) {
    plataforma::mostrarMensaje("No se encuentra el poligono", "Error Interno");
    return;
  }
  auto plano2D = [&](int i, float& a, float& b) {
    const Point3& q = vertices[static_cast<std::size_t>(i)];
    const Vector3 d(q.x - p0.x, q.y - p0.y, q.z - p0.z);
    a = static_cast<float>(u.escalar(d));
    b = static_cast<float>(v.escalar(d));
  };
  for (int k = 0; k < n; ++k) {
    float a = 0, b = 0;
    if (!inverso) {
      plano2D(k, a, b);
      p->anadirVertice(a, b);
    } else if (k == 0) {
      p->anadirVertice(0, 0);
    } else {
      plano2D(n - k, a, b);
      p->anadirVertice(b, a);
    }
  }
  if (!anterior.empty() && anterior != nombrePoligonoPropio) {
    Edificio* e = Edificio::existente();
    const int otros = e ? e->contarUsosPoligono(anterior) - (poligono_ == anterior ? 1 : 0) : 0;
    if (otros <= 0)
      if (Poligono* viejo = buscarPoligono(anterior)) lista->eliminarHijo(viejo);
  }
  poligonoPropioFijo = true;
}

void Muro::calcularDimensiones() { derivarDimensiones(true); }

void Muro::calcularDimensionesEspacio() { derivarDimensiones(false); }

void Muro::derivarDimensiones(bool cuartoDeVuelta) {
  if (dimensionesFijas || vertices.size() < 2 || !normal) return;
  colorX = colorY = colorZ = ESTADO_ENTRADO;
  origen = "Ninguno";
  colorOrigen = ESTADO_ENTRADO;
  colorPoligono = colorInclinacion = colorAzimut = ESTADO_ENTRADO;

  // The space's own azimuth turns outlines that these values do not know of.
  if (Espacio* espacio = dameEspacio()) {
    float a = kNoDado;
    espacio->dameAtributoReal("Azimuth", a);
    if (std::fabs(a) >= 0.01f && std::fabs(a) <= 10000.0f)
      plataforma::mostrarMensaje("El espacio " + dameNombreEspacio() +
                                     " tiene definido un azimtut sobre la planta. \nEl elemento " + nombre +
                                     " puede NO SER CORRECTO.",
                                 "Información");
  }
  Planta* planta = damePlanta();
  x = vertices[0].x;
  y = vertices[0].y;
  z = vertices[0].z - (planta ? planta->dameZ() : 0.0f);

  const Vector3 nh = unitario(normal->x, normal->y, 0);
  orientacionNormal = static_cast<float>(acosGrados(nh.y));
  if (nh.x < 0) orientacionNormal = 360.0f - orientacionNormal;
  double a;
  if (std::fabs(normal->z) <= 0.9999f) {
    a = orientacionNormal;
    inclinacionRadianes = static_cast<float>(std::acos(std::clamp(double(normal->z), -1.0, 1.0)));
  } else {
    inclinacionRadianes = normal->z < 0 ? static_cast<float>(kPi) : 0.0f;
    const Vector3 e = unitario(vertices[1].x - vertices[0].x, vertices[1].y - vertices[0].y, 0);
    const double g = acosGrados(e.y);
    a = e.x >= 0 ? g : 360.0 - g;
    if (cuartoDeVuelta) a += 90;
  }
  if (a >= 360) a -= 360;
  else if (a < -360) a += 360;
  azimut = static_cast<float>(a);
  inclinacion = static_cast<float>(inclinacionRadianes * 180.0 / kPi);
  poligono_ = nombrePoligonoPropio;
  dimensionesFijas = true;
  colorInclinacion = colorAzimut = colorZ = colorY = colorX = ESTADO_ENTRADO;
}

// --- Shared vertices and exposed perimeter -----------------------------------------------------

bool Muro::calcularTramoComun(Muro& otro) {
  auto coincidentes = [](const Coordenadas& a, const Coordenadas& b) {
    int c = 0;
    for (const Point3& p : a.damePuntos()) {
      int indice = -1;
      if (b.buscarVertice(p.x, p.y, indice)) ++c;
    }
    return c;
  };
  const int ca = coincidentes(coordenadas_, otro.coordenadas_);
  const int cb = coincidentes(otro.coordenadas_, coordenadas_);
  return ca >= 2 && cb >= 2 && ca == cb;
}

float Muro::calcularPerimetroExpuesto() {
  Planta* planta = damePlanta();
  IndiceContactos indice(planta ? dynamic_cast<Edificio*>(planta->damePadre()) : nullptr);
  return calcularPerimetroExpuesto(indice);
}

float Muro::calcularPerimetroExpuesto(IndiceContactos& indice) {
  Espacio* espacio = dameEspacio();
  Planta* planta = damePlanta();
  float total = 0;
  if (!espacio || !planta) return total;
  if (dynamic_cast<Edificio*>(planta->damePadre()) != indice.dameEdificio()) return calcularPerimetroExpuesto();
  const std::string propio = espacio->dameNombre();
  const float desvio = estaEnCotaPlanta() ? -0.3f : 0.3f;
  const int n = coordenadas_.dameNumeroPuntos();
  for (int i = 0; i < n; ++i) {
    const Point3& a = coordenadas_.damePuntos()[static_cast<std::size_t>(i)];
    const Point3& b = coordenadas_.damePuntos()[static_cast<std::size_t>((i + 1) % n)];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l = std::sqrt(dx * dx + dy * dy);
    if (l == 0) continue;
    const float px = static_cast<float>((a.x + b.x) / 2.0 + desvio * dy / l);
    const float py = static_cast<float>((a.y + b.y) / 2.0 - desvio * dx / l);
    std::string otro;
    if (indice.buscarEspacioQueContiene(planta->dameNombre(), propio, px, py, otro, false)) continue;
    // Along an edge of a space's outline (the element's own space
    // included): the element standing there decides.
    int lado = -1;
    const float mx = static_cast<float>((a.x + b.x) / 2.0), my = static_cast<float>((a.y + b.y) / 2.0);
    Espacio* conBorde = indice.espacioConLadoBajo(*planta, mx, my, lado);
    if (!conBorde) {
      total += static_cast<float>(l);
      continue;
    }
    conBorde->ponAtributoEntero("Contorno", lado);
    Muro* muro = conBorde->dameMuroDelContorno(lado);
    std::string paramento;
    if (muro && muro->dameTipo() == 5) muro->dameAtributoTexto("TipoParamento", paramento);
    if (paramento != "ADIABATICO") total += static_cast<float>(l);
  }
  return total;
}
