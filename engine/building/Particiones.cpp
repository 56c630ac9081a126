/*
 * Classifies building elements by the signs of their two side codes and by the direction of their
 * faces, and turns floor edges into partitions between zones. A negative code names a zone, as -1
 * - code, and an element with two negative codes is interior; nearly every test here rests on
 * that. The rest builds the partitions' faces, names and file text, and orders and numbers the
 * element table.
 */
#include "engine/building/Particiones.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/input/Global2.h"
#include "engine/geometry/PoliArea.h"
#include "engine/envelope/Elemento.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

constexpr float tolerancia = 0.005f;

bool interior(const Elemento& e) { return e.codigos.size() >= 2 && e.codigos[0] < 0 && e.codigos[1] < 0; }
bool medianera(const Elemento& e) { return e.tipo == "PARTY-WALL"; }

// A normal shorter than 1e-10 is returned undivided, which avoids dividing by zero; such a face
// then passes the horizontal tests.
std::array<double, 3> normalDe(const Elemento& e, int cara) {
  const Vector3& n = e.poligonos[cara]->normal;
  std::array<double, 3> v{n.x, n.y, n.z};
  const double m = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (m >= 1e-10)
    for (double& c : v) c /= m;
  return v;
}

const PLinea* contorno(const Elemento& e, int cara) {
  const PoliArea& p = *e.poligonos[cara];
  return p.lineas.empty() ? nullptr : p.lineas[0].get();
}

} // namespace

// The party-wall exclusion holds only for the class onedimensional_wall; a sloping or vertical
// interior element of another class counts even if its type is PARTY-WALL.
bool Particiones::esParticionUsuario(const Elemento& e) {
  if (!interior(e)) return false;
  const auto n = normalDe(e, 0);
  const bool horizontal = std::fabs(n[0]) < 0.001 && std::fabs(n[1]) < 0.001;
  const bool deMedianera = e.clase == "onedimensional_wall" && medianera(e);
  return !horizontal && !deMedianera;
}

// Counts the vertices on the side whose code is not negative; interior elements give 0.
int Particiones::verticesContorno(const Elemento& e) {
  if (e.codigos.size() < 2 || interior(e)) return 0;
  const PLinea* l = contorno(e, e.codigos[0] >= 0 ? 0 : 1);
  return l ? l->nPuntos : 0;
}

// Codes (-3, 2) give face 1, the side that is not a zone; interior elements give face 0.
int Particiones::caraCandidata(const Elemento& e) {
  return e.codigos.size() >= 2 && e.codigos[0] < 0 && e.codigos[1] >= 0 ? 1 : 0;
}

bool Particiones::caraHorizontal(const Elemento& e) {
  const auto n = normalDe(e, caraCandidata(e));
  return std::fabs(n[0]) <= tolerancia && std::fabs(n[1]) <= tolerancia;
}

// An exterior element is a source when its outer face looks down, as under a floor. An interior
// one is a source either way up, unless it is a party wall whose face 0 looks up.
bool Particiones::esFuente(const Elemento& e) {
  if (e.codigos.size() < 2 || !caraHorizontal(e)) return false;
  const bool haciaArriba = normalDe(e, caraCandidata(e))[2] >= 0.0;
  if (!interior(e)) return !haciaArriba;
  return !(medianera(e) && haciaArriba);
}

// Exact opposite of cubreCandidatos, so each element does one or the other; one with fewer than
// two codes falls here.
bool Particiones::eliminaCandidatos(const Elemento& e) { return !interior(e) || medianera(e); }

bool Particiones::cubreCandidatos(const Elemento& e) { return interior(e) && !medianera(e); }

float Particiones::alturaMaxima(const Elemento& e) {
  // Stays at -1e30 when there is no contour or no point, lower than any real height.
  float z = -1e30f;
  if (const PLinea* l = contorno(e, caraCandidata(e)))
    for (const auto& q : l->puntos)
      if (q) z = std::max(z, q->z);
  return z;
}

std::vector<std::array<Particiones::Punto, 2>> Particiones::aristas(const Elemento& e) {
  std::vector<std::array<Punto, 2>> lados;
  const PLinea* l = contorno(e, caraCandidata(e));
  if (!l) return lados;
  const int k = l->nPuntos;
  for (int j = 0; j < k; ++j) {
    const Point3* a = l->puntos[j].get();
    // The remainder closes the contour: a triangle gives 0-1, 1-2 and 2-0.
    const Point3* b = l->puntos[(j + 1) % k].get();
    if (a && b) lados.push_back({Punto{a->x, a->y, a->z}, Punto{b->x, b->y, b->z}});
  }
  return lados;
}

std::vector<int> Particiones::zonasDe(const std::vector<int>& elementos, const std::vector<Elemento*>& tabla) {
  std::vector<int> zonas;
  for (int k : elementos) {
    if (k < 0 || k >= static_cast<int>(tabla.size())) continue;
    const Elemento& e = *tabla[k];
    if (e.codigos.size() < 2) continue;
    // Only a zone's side whose normal points up counts, and code -3 gives zone 2. Zones are not
    // made unique, so decidir can receive the same one twice.
    for (int cara = 0; cara < 2; ++cara)
      if (e.codigos[cara] < 0 && normalDe(e, cara)[2] > 0.0) zonas.push_back(-1 - e.codigos[cara]);
  }
  return zonas;
}

// One zone gives a partition with that zone on both sides, even when covered. Two need to be
// different and uncovered, and take the mean height: 3.0 and 2.5 give 2.75. No zones, or a
// repeated pair, give false and leave p unchanged.
bool Particiones::decidir(const std::vector<int>& zonas, bool cubierto, const std::vector<float>& alturas,
                          Particion& p) {
  const std::size_t k = zonas.size();
  if (k >= 3)
    parar(3,
          "Error Grave de Definición Geométrica. Provoca que: el numero de zonas que separa el "
          "segmento-particion es tres o mas.");
  auto altura = [&](int z) { return z >= 0 && z < static_cast<int>(alturas.size()) ? alturas[z] : 0.0f; };
  if (k == 1) {
    p = {zonas[0], zonas[0], altura(zonas[0])};
    return true;
  }
  if (k == 2 && zonas[0] != zonas[1] && !cubierto) {
    p = {zonas[0], zonas[1], (altura(zonas[0]) + altura(zonas[1])) / 2.0f};
    return true;
  }
  return false;
}

// Both faces are the same rectangle in opposite vertex order, so their normals oppose. For p1 =
// (0,0,0), p2 = (4,0,0) and h = 3, cara1 looks towards +y and cara2 towards -y.
void Particiones::caras(const Punto& p1, const Punto& p2, float h, std::array<Punto, 4>& cara1,
                        std::array<Punto, 4>& cara2) {
  const Punto q1{p1[0], p1[1], p1[2] + h};
  const Punto q2{p2[0], p2[1], p2[2] + h};
  cara1 = {p1, q1, q2, p2};
  cara2 = {p1, p2, q2, q1};
}

// Numbers are padded to three digits: 7, 1 and 12 give PARTICION-007-E001-E012.
std::string Particiones::nombre(int numero, int zona1, int zona2) {
  return plataforma::formatoC("PARTICION-%03d-E%03d-E%03d", numero, zona1, zona2);
}

std::string Particiones::lineaFichero(const std::string& nombreParticion, const std::string& planta,
                                      const std::string& espacio, const std::array<Punto, 4>& cara1) {
  std::string l = nombreParticion + "*" + planta + "*" + espacio + "*" + "4 0 4 ";
  for (const Punto& p : cara1) l += plataforma::formatoC("%f %f %f ", p[0], p[1], p[2]);
  return l + "\n";
}

void Particiones::escribirFichero(const std::string& ruta, const std::vector<std::string>& lineas) {
  std::string texto;
  for (const std::string& l : lineas) texto += l;
  // The count closes the file after a blank line, as the lines from lineaFichero already end in a
  // line break.
  texto += "\n" + std::to_string(lineas.size());
  const bool ok = plataforma::escribirTexto(ruta, texto);
  if (!ok) parar(3, "No se puede escribir el fichero " + ruta);
}

std::vector<int> Particiones::ordenarPorZona(const std::vector<Elemento*>& tabla, const std::vector<int>& codigos) {
  // An element goes to the first listed zone of its two sides, among that
  // zone's ground-contact walls if it is one: its place is that zone's
  // position twice, plus one for the ground; unlisted elements come last.
  // The elements are then laid out place by place, in table order within
  // each.
  std::unordered_map<int, std::size_t> posicion;
  // emplace keeps the first position of a code listed twice.
  for (std::size_t i = 0; i < codigos.size(); ++i) posicion.emplace(codigos[i], i);
  const std::size_t sinZona = 2 * codigos.size();
  std::vector<std::size_t> lugar(tabla.size(), sinZona);
  // Counts are stored one place ahead, so that after the running sum inicio[l] is where place l
  // begins. Two zones give places 0 to 4, with 4 for unlisted elements, and six entries.
  std::vector<std::size_t> inicio(sinZona + 2, 0);
  for (std::size_t k = 0; k < tabla.size(); ++k) {
    const Elemento& e = *tabla[k];
    std::size_t primera = codigos.size();
    for (std::size_t lado = 0; lado < 2 && lado < e.codigos.size(); ++lado) {
      const auto it = posicion.find(e.codigos[lado]);
      if (it != posicion.end()) primera = std::min(primera, it->second);
    }
    if (primera < codigos.size()) lugar[k] = 2 * primera + (e.clase == "underground_wall" ? 1 : 0);
    ++inicio[lugar[k] + 1];
  }
  for (std::size_t l = 1; l < inicio.size(); ++l) inicio[l] += inicio[l - 1];
  std::vector<int> orden(tabla.size());
  // Advancing the start after each element keeps table order within a place; orden holds table
  // indices.
  for (std::size_t k = 0; k < tabla.size(); ++k) orden[inicio[lugar[k]]++] = static_cast<int>(k);
  return orden;
}

// Numbers run from 1 in the order of the table given, and elements of other classes use none up.
void Particiones::numerarMuros(const std::vector<Elemento*>& tabla) {
  int indice = 0;
  for (Elemento* e : tabla)
    if (e->clase == "onedimensional_wall" || e->clase == "underground_wall") e->ponerIndice(++indice);
}

} // namespace motor
