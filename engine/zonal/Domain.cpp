/*
 * Reads a room's inlet, outlet and partitions, converts between its own frame and the global one,
 * and links the cells of the mesh with the elements around them. The link is a ray: it leaves a
 * local point through a cell face, is turned to global coordinates, and the polygon it hits gives
 * the element. Face queries use that ray directly, while calcularCorrespondencia stores its
 * results in a table from which the air next to each element is averaged. Origin, orientation,
 * element groups and kinds, and cells must therefore be set before any of these lookups. Gaps in
 * the input are gathered in avisos and stop the run only when the zonal model is checked.
 */
#include "engine/zonal/Domain.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/CondicionesPolutantes.h"
#include "engine/input/LeerBDL.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/ParadaMotor.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/geometry/Rayo.h"
#include "engine/solar/Recinto.h"
#include "engine/zonal/Cell.h"

namespace motor {

namespace {

// Shape, sizes and conditions of an inlet or outlet record.
void leerAbertura(const LeerBDL* entrada, const LeerBDL& espacio, const std::string& prefijo, std::vector<std::string>& avisos,
                  int& forma, float& diametro, float& x, float& y, float& valor1, float* valor2,
                  const char* clave1, const char* clave2) {
  // A missing key adds a notice and reading goes on, so one pass gathers every gap found for the
  // opening.
  std::string tipo;
  if (espacio.leerCadena(prefijo + "-TYPE", tipo) != 0) avisos.push_back("Falta " + prefijo + "-TYPE");
  // Without an input reader the named record cannot be looked up, and the shape stays at 0, unset.
  if (entrada) {
    LeerBDL registro(*entrada, prefijo + "-TYPE ", tipo);
    std::string figura;
    registro.leerCadena(prefijo + "-SHAPE", figura);
    const auto real = [&](const std::string& clave, float& v) {
      if (registro.leerReal(clave, v) != 0) avisos.push_back("Falta " + clave + " en " + prefijo + "-TYPE " + tipo);
    };
    if (figura == "ROUND") {
      forma = 1;
      real(prefijo + "-DIAMETER", diametro);
    } else if (figura == "SQUARE") {
      forma = 2;
      real(prefijo + "-X-DIMENSION", x);
      real(prefijo + "-Y-DIMENSION", y);
    } else {
      // Any shape other than ROUND or SQUARE ends here, with the shape code and sizes untouched.
      avisos.push_back(prefijo + "-SHAPE de " + prefijo + "-TYPE " + tipo + " mal definido");
    }
  }
  std::string condiciones;
  if (espacio.leerCadena(prefijo + "-CONDITIONS", condiciones) != 0)
    avisos.push_back("Falta " + prefijo + "-CONDITIONS");
  if (entrada) {
    LeerBDL registro(*entrada, prefijo + "-CONDITIONS ", condiciones);
    const auto real = [&](const char* clave, float& v) {
      if (registro.leerReal(clave, v) != 0)
        avisos.push_back(std::string("Falta ") + clave + " en " + prefijo + "-CONDITIONS " + condiciones);
    };
    real(clave1, valor1);
    // The outlet passes null here because it has one condition, the outside pressure; the inlet
    // has two, speed and temperature.
    if (valor2) real(clave2, *valor2);
  }
}

} // namespace

Domain::Domain(const ContextoEjecucion& contexto, const LeerBDL& espacio) {
  const CondicionesPolutantes* contaminantes = contexto.contaminantes;
  // Leaves conContaminantes false, which comprobarModeloZonal tests before anything else.
  if (!contaminantes) return;
  conContaminantes = true;
  numeroContaminantes = contaminantes->numeroContaminantes;
  difusividad = contaminantes->difusividadAire;
  concentracionChorro = contaminantes->concentracionChorro;
  leerAbertura(contexto.lectorEntrada, espacio, "INLET", avisos, formaEntrada, diametroEntrada, entradaX, entradaY, velocidadEntrada,
               &temperaturaEntrada, "INLET-V0", "INLET-T0");
  leerAbertura(contexto.lectorEntrada, espacio, "OUTLET", avisos, formaSalida, diametroSalida, salidaX, salidaY, presionExterior,
               nullptr, "EXTERNAL-PRESSURE", "");
  if (const ValoresPorDefecto* defectos = contexto.defectos) {
    particionChorro = defectos->jetPartition;
    particionTransversal = defectos->crossPartition;
    particiones = {defectos->xPartition, defectos->yPartition, defectos->zPartition};
    // Both start equal, but ponTemperaturaAire changes only the first; the initial one stays as
    // the fallback for elements that no cell face looks at.
    temperaturaAire = temperaturaAireInicial = defectos->airTemperature;
  }
  // Walls and positions add no notice when absent, unlike the keys read by leerAbertura.
  espacio.leerCadena("INLET-WALL", paredEntrada);
  espacio.leerCadena("OUTLET-WALL", paredSalida);
  espacio.leerReal("INLET-X", posicionEntrada[0]);
  espacio.leerReal("INLET-Y", posicionEntrada[1]);
  espacio.leerReal("OUTLET-X", posicionSalida[0]);
  espacio.leerReal("OUTLET-Y", posicionSalida[1]);
}

// Shifts by the origin, then turns by the opposite of the room's angle. With origin (2, 0, 0),
// cosine 0 and sine 1, the global point (2, 3, 1) becomes (3, 0, 1). Origin and orientation must
// be set first, and a second call would transform the points again.
void Domain::aCoordenadasLocales() {
  for (auto* p : {&centroEntrada, &centroSalida}) {
    const float dx = (*p)[0] - origen[0], dy = (*p)[1] - origen[1], dz = (*p)[2] - origen[2];
    *p = {cosAngulo * dx + senoAngulo * dy, -senoAngulo * dx + cosAngulo * dy, dz};
  }
}

// The inverse: turns first, then adds the origin, so (3, 0, 1) in that same room goes back to (2,
// 3, 1).
std::array<float, 3> Domain::aCoordenadasGlobales(const std::array<float, 3>& p) const {
  return {cosAngulo * p[0] - senoAngulo * p[1] + origen[0],
          senoAngulo * p[0] + cosAngulo * p[1] + origen[1], p[2] + origen[2]};
}

// Resets temperatures and the table but keeps the kinds already given, adding kind 0 for new
// elements. The table's width comes from the present number of cells, and ponTemperaturaElemento
// throws for an element beyond the size set here.
void Domain::ponNumeroElementos(int E) {
  numeroElementos = E < 0 ? 0 : E;
  const auto n = static_cast<std::size_t>(numeroElementos);
  temperaturaElemento.assign(n, temperaturaAireInicial);
  tipoElemento.resize(n, 0);
  correspondencia.assign(n, std::vector<int>(static_cast<std::size_t>(numeroCeldas), 0));
}

// Must run before the setters and getters of emission and concentration, whose checked access
// throws on a pollutant or element out of range.
void Domain::reservarContaminantes(int P, int E) {
  const auto p = static_cast<std::size_t>(P < 0 ? 0 : P), e = static_cast<std::size_t>(E < 0 ? 0 : E);
  emisionElemento.assign(p, std::vector<float>(e, 0.0f));
  concentracionElemento.assign(p, std::vector<float>(e, 0.0f));
}

void Domain::ponRecintos(const Recinto* elementos, const std::vector<int>& tipos) {
  recintoElementos = elementos;
  tipoElemento = tipos;
}

// The count leaves out the empty slot 0, so a vector of 9 holds 8 cells. Only the pointers are
// kept: the cells must live as long as the lookups use them.
void Domain::ponCeldas(const std::vector<Cell*>& c) {
  celdas = c;
  numeroCeldas = c.empty() ? 0 : static_cast<int>(c.size()) - 1;
}

void Domain::ponConcentracionElemento(int p, int e, float v) {
  concentracionElemento.at(static_cast<std::size_t>(p)).at(static_cast<std::size_t>(e)) = v;
}

void Domain::ponEmisionElemento(int p, int e, float v) {
  emisionElemento.at(static_cast<std::size_t>(p)).at(static_cast<std::size_t>(e)) = v;
}

Rayo Domain::rayoCara(const std::array<float, 3>& local, int cara) const {
  const auto g = aCoordenadasGlobales(local);
  const float c = cosAngulo, s = senoAngulo;
  std::array<float, 3> d{0.0f, 0.0f, 0.0f};
  // Local x points North, which is (c, s) in global axes, and local y points West, which is (-s,
  // c). The room turns about the vertical only, so Up and Down need no rotation.
  switch (cara) {
    case Cell::Arriba: d = {0, 0, 1}; break;
    case Cell::Abajo: d = {0, 0, -1}; break;
    case Cell::Norte: d = {c, s, 0}; break;
    case Cell::Sur: d = {-c, -s, 0}; break;
    case Cell::Este: d = {s, -c, 0}; break;
    case Cell::Oeste: d = {-s, c, 0}; break;
    default: break;
  }
  return Rayo(Point3(Space3(g[0], g[1], g[2])), Vector3(d[0], d[1], d[2]));
}

int Domain::elementoDeRayo(const Rayo& rayo) const {
  // The k-th polygon of a group is of the (k / 2 + 1)-th element of its kinds.
  const auto enesimo = [&](int k, bool aberturas) {
    // Two consecutive polygons share an element. With kinds 0, 1, 0, 2 and k = 5 among the
    // non-openings, the count starts at 2, passes elements 0 and 2 and returns element 3.
    int cuenta = k / 2;
    // The kind is tested before the count is lowered, so elements of the other group do not use it
    // up. This relies on the polygons following the order of the elements within each group.
    for (int e = 0; e < static_cast<int>(tipoElemento.size()); ++e)
      if ((tipoElemento[static_cast<std::size_t>(e)] == 1) == aberturas && cuenta-- == 0) return e;
    return -1;
  };
  int k = 0;
  // A hit on an opening ends the search, even if a wall polygon lies nearer along the ray.
  if (recintoAberturas && recintoAberturas->rayoMasCercano(rayo, k)) return enesimo(k, true);
  if (recintoElementos && recintoElementos->rayoMasCercano(rayo, k)) return enesimo(k, false);
  return -1;
}

// Shared by the three face queries: finds the element through the ray and applies valor to it, or
// returns ninguno when the ray meets none.
template <class F>
float Domain::valorCara(const std::array<float, 3>& local, int cara, float ninguno, F&& valor) const {
  const int e = elementoDeRayo(rayoCara(local, cara));
  return e < 0 ? ninguno : valor(static_cast<std::size_t>(e));
}

float Domain::dameTemperaturaCara(const std::array<float, 3>& local, int cara) const {
  return valorCara(local, cara, temperaturaAire, [&](std::size_t e) {
    // An element beyond the temperature table also takes the room air's value.
    return e < temperaturaElemento.size() ? temperaturaElemento[e] : temperaturaAire;
  });
}

float Domain::dameConcentracionCara(const std::array<float, 3>& local, int cara, int p) const {
  return valorCara(local, cara, 0.0f, [&](std::size_t e) {
    return concentracionElemento.at(static_cast<std::size_t>(p)).at(e);
  });
}

float Domain::dameEmisionCara(const std::array<float, 3>& local, int cara, int p) const {
  return valorCara(local, cara, 0.0f, [&](std::size_t e) {
    return emisionElemento.at(static_cast<std::size_t>(p)).at(e);
  });
}

// Rebuilds the table from zero, so it must run again whenever the cells, their neighbours or the
// element groups change. If two faces of a cell look at the same element, the one with the higher
// code stays.
void Domain::calcularCorrespondencia() {
  correspondencia.assign(static_cast<std::size_t>(numeroElementos),
                         std::vector<int>(static_cast<std::size_t>(numeroCeldas), 0));
  for (int c = 1; c <= numeroCeldas; ++c) {
    const Cell* celda = celdas[static_cast<std::size_t>(c)];
    if (!celda) continue;
    for (int f = 0; f < Cell::kCaras; ++f) {
      if (celda->vecinos[static_cast<std::size_t>(f)] >= 0) continue;
      const int e = elementoDeRayo(rayoCara(celda->centro, f));
      // Codes are stored plus one so that 0 can mean no face: the North face (2) of cell 3 looking
      // at element 5 puts 3 in row 5, column 2.
      if (e >= 0 && e < numeroElementos)
        correspondencia[static_cast<std::size_t>(e)][static_cast<std::size_t>(c - 1)] = f + 1;
    }
  }
}

// One row for each element, numbered from 0, with a column for each cell. The blank in the number
// format keeps a place for the sign, so 3 is written with a space before it.
std::string Domain::textoCorrespondencia() const {
  std::string t;
  char b[32];
  for (std::size_t e = 0; e < correspondencia.size(); ++e) {
    std::snprintf(b, sizeof b, "Element: % d\t", static_cast<int>(e));
    t += b;
    for (int v : correspondencia[e]) {
      std::snprintf(b, sizeof b, "% d\t", v);
      t += b;
    }
    t += "\n";
  }
  return t;
}

// Weights each cell's temperature by the area of its face: 2 m2 at 290 K and 1 m2 at 296 K give
// 876 / 3 = 292 K. The areas are those the cells hold at the time of the call.
float Domain::dameTemperaturaElemento(int e) const {
  double suma = 0.0, area = 0.0;
  bool alguna = false;
  const auto& fila = correspondencia.at(static_cast<std::size_t>(e));
  for (std::size_t c = 0; c < fila.size(); ++c) {
    if (fila[c] == 0) continue;
    alguna = true;
    // Columns start at 0 and cells at 1. The table must come from the present cells, or this index
    // would reach a different one.
    const Cell* celda = celdas[c + 1];
    const float A = celda->areas[static_cast<std::size_t>(fila[c] - 1)];
    suma += double(A) * celda->temperatura;
    area += A;
  }
  if (!alguna) return temperaturaAireInicial;
  return area > 0.0 ? float(suma / area) : temperaturaAireInicial;
}

float Domain::dameConcentracionElemento(int p, int e) const {
  double suma = 0.0, area = 0.0;
  const auto& fila = correspondencia.at(static_cast<std::size_t>(e));
  for (std::size_t c = 0; c < fila.size(); ++c) {
    if (fila[c] == 0) continue;
    const Cell* celda = celdas[c + 1];
    const float A = celda->areas[static_cast<std::size_t>(fila[c] - 1)];
    suma += double(A) * celda->concentraciones.at(static_cast<std::size_t>(p));
    area += A;
  }
  // No face, or faces adding up to no area, counts as air without the pollutant.
  return area > 0.0 ? float(suma / area) : 0.0f;
}

// The order matters: without pollutant conditions the constructor reads nothing, so that is
// reported before the notices, of which the first is shown.
void Domain::comprobarModeloZonal(const std::string& espacio) const {
  const std::string zona = "El espacio " + espacio + " (ZONAL-MODEL): ";
  if (!conContaminantes) parar(3, zona + "falta POLLUTANT-CONDITIONS");
  if (!avisos.empty()) parar(3, zona + avisos.front());
  if (particionTransversal < 2) parar(3, zona + "CROSS-PARTITION debe ser 2 o más");
  // The jet blows from the wall at x = 0 of the room's frame (the side that
  // ends at the polygon's first vertex) or from the ceiling.
  if (!(std::fabs(centroEntrada[0]) < 0.01f || std::fabs(centroEntrada[2] - alto) < 0.01f))
    parar(3, zona + "la entrada (INLET-WALL " + paredEntrada +
                 ") no está en la pared que acaba en el primer vértice del polígono del espacio ni en el techo");
}

// Casts the same rays from the cell centres as calcularCorrespondencia, so a boundary face that
// passes here also finds its element there. A face with the outlet code is below 0 too and is
// checked like the rest.
void Domain::comprobarCaras(const std::string& espacio) const {
  for (int c = 1; c <= numeroCeldas; ++c) {
    const Cell* celda = celdas[static_cast<std::size_t>(c)];
    if (!celda) continue;
    for (int f = 0; f < Cell::kCaras; ++f)
      if (celda->vecinos[static_cast<std::size_t>(f)] < 0 && elementoDeRayo(rayoCara(celda->centro, f)) < 0)
        parar(3, "El espacio " + espacio + " (ZONAL-MODEL) no es una caja: la cara " + std::to_string(f + 1) +
                     " de la celda " + std::to_string(c) + " no da a ningún elemento");
  }
}

} // namespace motor
