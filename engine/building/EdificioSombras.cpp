// Shades and virtual surfaces.
#include <cmath>

#include "engine/building/Edificio.h"
#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/input/LeerBDL.h"
#include "engine/geometry/PoliArea.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/EstadoEjecucion.h"
#include "engine/solar/Recinto.h"

namespace motor {

namespace {

constexpr float kGrado = 0.017453292f;

void anadir(Recinto& r, Superficie* s) {
  r.superficies.push_back(s);
  r.numero = static_cast<int>(r.superficies.size());
}

} // namespace

void Edificio::leerSombras(const std::string& tipo, std::vector<std::string>& nombres, int& numero,
                           bool conEdificio) {
  LeerBDL& l = *contexto_->lectorEntrada;
  numero = l.contarObjetos(tipo);
  l.reiniciar();
  nombres.clear();
  for (int i = 0; i < numero; ++i) {
    std::string nombre;
    if (!l.siguienteNombre(nombre, tipo)) break;
    nombres.push_back(nombre);
  }
  for (const std::string& nombre : nombres) {
    if (conEdificio) leerSombra(tipo, nombre, azimutEdificio, xRef, yRef);
    else leerSombra(tipo, nombre, 0.0f, 0.0f, 0.0f);
  }
}

// A rectangle of HEIGHT x WIDTH standing on (X, Y, Z) along AZIMUTH with its
// TILT, or, without a positive size, the record's own vertices.
std::vector<Edificio::Punto> Edificio::rectanguloOPoligono(const LeerBDL& r, bool& definido) const {
  float alto = 0.0f, ancho = 0.0f;
  r.leerReal("HEIGHT", alto);
  r.leerReal("WIDTH", ancho);
  std::vector<Punto> c;
  if (alto * ancho > 0.0f) {
    float azimut = 0.0f, inclinacion = 90.0f, x = 0.0f, y = 0.0f, z = 0.0f;
    r.leerReal("AZIMUTH", azimut);
    r.leerReal("TILT", inclinacion);
    r.leerReal(" X ", x);
    r.leerReal(" Y ", y);
    r.leerReal(" Z ", z);
    const float a = azimut * kGrado, t = inclinacion * kGrado;
    const Punto subida{-std::cos(t) * std::sin(a) * alto, -std::cos(t) * std::cos(a) * alto, std::sin(t) * alto};
    const Punto c1{x, y, z};
    const Punto c2{x - ancho * std::cos(a), y + ancho * std::sin(a), z};
    c = {c1, c2, {c2[0] + subida[0], c2[1] + subida[1], c2[2] + subida[2]},
         {c1[0] + subida[0], c1[1] + subida[1], c1[2] + subida[2]}};
  } else {
    r.leerVertices3D(c, r.contarVertices());
  }
  definido = c.size() >= 3;
  return c;
}

void Edificio::leerSombra(const std::string& tipo, const std::string& nombre, float azimut, float x, float y) {
  const ElementoActual actual(contexto_->estado, nombre);
  LeerBDL r(*contexto_->lectorEntrada, tipo, nombre);
  if (!r.existe()) parar(3, "No se encuentra: " + nombre + " (" + tipo + ")");
  Optica optica = leerOptica(r, 0.7f, 0.0f);
  r.leerReal(" REF", optica.reflectancia);
  r.leerReal(" TRA", optica.transmitancia);
  float absorcion = 0.0f;
  if (r.leerReal(" ABS", absorcion) == 0) optica.reflectancia = 1.0f - absorcion - optica.transmitancia;

  bool definido = false;
  std::vector<Punto> c = rectanguloOPoligono(r, definido);
  if (!definido) parar(3, "La sombra " + nombre + " no está bien definida geométricamente");
  const Punto2 origen{0.0f, 0.0f}, ejeX{1.0f, 0.0f};
  transformarPuntos(origen, ejeX, origen, ejeX, azimut, x, y, c);
  PoliArea* primera = nuevaCara();
  PoliArea* segunda = nuevaCara();
  crearCaras(" ", c, *primera, *segunda);
  const int n = superficie_;
  recintoEdificio->superficies[n] = primera;
  recintoEdificio->superficies[n + 1] = segunda;
  opticas[n] = opticas[n + 1] = optica;
  crearPropiedades(optica, {primera, segunda});
  nombresSuperficie[n] = nombresSuperficie[n + 1] = nombre;
  anadir(*recintoSombras, primera);
  anadir(*recintoSombras, segunda);
  cargaSombras_ += 2;
  superficie_ += 2;
}

void Edificio::leerSuperficiesVirtuales() {
  LeerBDL& l = *contexto_->lectorEntrada;
  const int numero = l.contarObjetos("VIRTUAL-SURFACE ");
  l.reiniciar();
  std::vector<std::string> nombres;
  for (int k = 0; k < numero; ++k) {
    std::string nombre;
    if (!l.siguienteNombre(nombre, "VIRTUAL-SURFACE ")) break;
    nombresSuperficie[superficie_ + k] = nombre;
    marcasVirtuales[superficie_ + k] = 1;
    nombres.push_back(nombre);
  }
  const int primera = superficie_;
  for (std::size_t k = 0; k < nombres.size(); ++k) leerSuperficieVirtual(nombres[k], primera + static_cast<int>(k));
  numeroVirtuales += static_cast<int>(nombres.size());
}

void Edificio::leerSuperficieVirtual(const std::string& nombre, int superficie) {
  const ElementoActual actual(contexto_->estado, nombre);
  LeerBDL r(*contexto_->lectorEntrada, "VIRTUAL-SURFACE ", nombre);
  if (!r.existe()) parar(3, "No se encuentra: " + nombre + " (VIRTUAL-SURFACE)");
  Optica optica = leerOptica(r, 0.7f, 0.0f);
  r.leerReal(" REF", optica.reflectancia);
  r.leerReal(" TRA", optica.transmitancia);
  float absorcion = 0.0f;
  if (r.leerReal(" ABS", absorcion) == 0) optica.reflectancia = 1.0f - absorcion - optica.transmitancia;
  r.leerEntero("RADIANT-POINTS", optica.puntos);
  bool definido = false;
  std::vector<Punto> c = rectanguloOPoligono(r, definido);
  if (!definido) parar(3, "La superficie virtual " + nombre + " no está bien definida geométricamente");
  PoliArea* primera = nuevaCara();
  PoliArea* segunda = nuevaCara();
  crearCaras(" ", c, *primera, *segunda);
  opticas[superficie] = optica;
  crearPropiedades(optica, {segunda, primera});
  if (espacioRadiacion >= 0) anadirZona(espacioRadiacion, primera, superficie);
  else anadir(*recintoVirtual, primera);
  ++superficie_;
}

} // namespace motor
