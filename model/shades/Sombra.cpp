#include "model/shades/Sombra.h"

#include "core/ObjetosProyecto.h"

#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Vector3.h"
#include "model/shades/BuildingShade.h"

#include <algorithm>
#include <cmath>
#include <ostream>

Sombra::Sombra(const std::string& n) : ObstaculoRectangular(n, TIPO) {}

void Sombra::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Sombra>(n); });
}

void Sombra::leerBDL(LeerBDL* l) {
  colorNombre = ESTADO_LEIDO;
  leerRectangulo(l);
  leerOptica(l);
  calcularGeometria();
}

void Sombra::escribirBDL(std::ostream& f) {
  f << "\"" << nombre << "\" = BUILDING-SHADE\n";
  escribirRectangulo(f);
  escribirOptica(f);
  f << kMarcaFija << "\n"
    << "    ..\n";
}

void Sombra::escribirBDLMurvane(std::ostream& f) { escribirFijo(f); }

bool Sombra::estaCerca(float px, float py) const {
  const double a = azimut * 3.14159265 / 180.0;
  const double ax = x, ay = y;
  const double bx = x - std::cos(a) * anchura, by = y + std::sin(a) * anchura;
  const double ux = ax - px, uy = ay - py, vx = bx - px, vy = by - py;
  const double nu = std::hypot(ux, uy), nv = std::hypot(vx, vy);
  // A point on an end of the edge sees it under no angle at all.
  if (nu == 0 || nv == 0) return true;
  double s = std::fabs(ux * vy - uy * vx) / (nu * nv);
  if (px < std::min(ax, bx) - 1.0 || px > std::max(ax, bx) + 1.0) s = 2.0;
  return s < 0.1;
}

// --- The list ---------------------------------------------------------------------


bdSombras::bdSombras() : bdLibreria("ListaSombrasUsuario", kUsuario) {}

bdSombras::~bdSombras() {
  ObjetosProyecto::actual().olvidar<bdSombras>(this);
}

bdSombras* bdSombras::dameInstancia() {
  return ObjetosProyecto::actual().obtener<bdSombras>([] { return new bdSombras(); });
}

void bdSombras::dameAtributoTexto(const std::string& a, std::string& v) {
  if (a == "Nombre") v = nombre;
}

void bdSombras::escribirBDL(std::ostream& f) {
  f << "$ -----------------------------------\n"
    << "$         Sombras exteriores\n"
    << "$ -----------------------------------\n"
    << "$\n";
  for (ObjetoBase* s : hijos) s->escribirBDL(f);
}

void bdSombras::escribirBDLMurvane(std::ostream& f) {
  for (ObjetoBase* s : hijos) s->escribirBDLMurvane(f);
}

void bdSombras::quitarHijo(ObjetoBase* hijo) {
  if (hijo) Contenedor::quitarHijo(hijo);
}

void bdSombras::destruirInstancia() {
  vaciar();
  if (ObjetosProyecto::actual().existente<bdSombras>() == this) ObjetosProyecto::actual().destruir<bdSombras>();
}

// --- Reading a project ------------------------------------------------------------

namespace {

constexpr const char* kNoCargada = " no se ha podido cargar.";

// Creates a shade of the kind in the list under the record's name and reads
// it from the record.
void leerSombra(Contenedor& lista, std::uint8_t tipo, LeerBDL& lector, const std::string& palabra,
                const std::string& nombre) {
  bool encontrado = true;
  LeerBDL registro(lector, palabra, nombre, encontrado);
  if (!encontrado || !registro.tieneTexto()) {
    FicheroLog::dameInstancia()->anadirError(tipo, nombre + kNoCargada);
    return;
  }
  const std::string dado = lista.crearHijoNombre(nombre, tipo, false);
  if (ObjetoBase* s = lista.buscarPorNombre(dado); s && s != &lista) s->leerBDL(&registro);
}

}  // namespace

void leerSombrasProyecto(LeerBDL& lector) {
  Contenedor& fijas = *bdSombras::dameInstancia();
  Contenedor& edificio = *bdBuildingShades::dameInstancia();
  for (const std::string& n : lector.dameNombres("FIXED-SHADE"))
    leerSombra(fijas, Sombra::TIPO, lector, "FIXED-SHADE", n);
  for (const std::string& n : lector.dameNombres("BUILDING-SHADE")) {
    bool encontrado = true;
    const LeerBDL registro(lector, "BUILDING-SHADE", n, encontrado);
    const bool fija = encontrado && registro.buscar(Sombra::kMarcaFija) != 0;
    if (fija) leerSombra(fijas, Sombra::TIPO, lector, "BUILDING-SHADE", n);
    else leerSombra(edificio, BuildingShade::TIPO, lector, "BUILDING-SHADE", n);
  }
}

bool Sombra::extenderHasta(float x, float y) {
  float x0 = 0, y0 = 0;
  dameAtributoReal("X", x0);
  dameAtributoReal("Y", y0);
  const double dx = x - x0, dy = y - y0;
  const double w = std::sqrt(dx * dx + dy * dy);
  if (w < 0.01) return false;
  const double pi = 3.14159265358979323846;
  const double a = dy >= 0 ? std::asin(dx / w) * 180 / pi + 90 : std::acos(dx / w) * 180 / pi + 180;
  ponAtributoReal("Anchura", static_cast<float>(w));
  ponAtributoReal("Altura", 5.0f);
  ponAtributoReal("Azimuth", static_cast<float>(a));
  return true;
}
