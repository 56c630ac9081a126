/*
 * Builds a zone from its SPACE record, with the conditions and the defaults filling what the
 * record leaves out, and later ties it to the building's elements. The constructor settles
 * infiltration, habitability and hygrometry; prepararElementos must follow once the elements
 * exist, because the pillar bridges, the exterior fraction and the weighting factors are worked
 * out from them. Codes link elements to places: a negative code is a zone, -1 minus its index, and
 * a code of zero or more is an outdoor side. The classification also reads the neighbouring zones
 * through zonasEdificio.
 */
#include "engine/building/Zona.h"

#include <algorithm>
#include <cmath>

#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/Directorios.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/geometry/PoliArea.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/envelope/Elemento.h"
#include "engine/building/FactoresPonderacion.h"

namespace motor {

namespace {

// Marks a default that was not given. It is compared exactly, so the defaults must hold this very
// value and not a rounded one.
constexpr float kSinValor = -1e10f;

// The hygrometry rules of a space; false when a given value is not valid.
bool leerHigrometria(const std::array<float, 4>& b, const LeerBDL& r, float& hr, float& g, float& n,
                     float& clase) {
  // Tries the record's relative humidity, then G with n, then the class, and the first one present
  // decides. leerReal returns 0 when it finds the word. The outputs of the rules not chosen keep
  // what the caller had in them.
  float v = 0.0f;
  if (r.leerReal("HIGROMETRIA-HR ", v) == 0) {
    // Written as a negated comparison so that a NaN is rejected together with zero and negative
    // values.
    if (!(v > 0.0f)) return false;
    // Values below 1 are taken as fractions: 0.55 becomes 55, while 1 stays as 1 percent.
    hr = v < 1.0f ? v * 100.0f : v;
    return true;
  }
  if (r.leerReal("HIGROMETRIA-G ", v) == 0) {
    float nn = 0.0f;
    // G is meaningless without its n, so a missing or non-positive n makes the whole record
    // invalid instead of falling through to the next rule.
    if (r.leerReal("HIGROMETRIA-n ", nn) != 0 || !(v > 0.0f) || !(nn > 0.0f)) return false;
    g = v;
    n = nn;
    return true;
  }
  if (r.leerReal("CLASE-HIGROMETRIA ", v) == 0) {
    if (v != 3.0f && v != 4.0f && v != 5.0f) return false;
    clase = v;
    return true;
  }
  // Nothing in the record: the defaults are tried in the same order, and class 5 is the last
  // resort.
  if (b[0] != kSinValor) hr = b[0];
  else if (b[1] != kSinValor) {
    g = b[1];
    n = b[2];
  } else if (b[3] != kSinValor) clase = b[3];
  else clase = 5.0f;
  return true;
}

} // namespace

Zona::Zona(const ContextoEjecucion& contexto, int codigo_, const std::string& nombre_, float pesoForjado_,
           float area_, const std::string& nombreTecho_, const std::vector<std::string>& nombresSuelo_,
           const CondicionesOperacionales* condiciones_, const CondicionesSistemas* sistemas_, int pilares_,
           float altura_)
    : BalanceZona(contexto) {
  altura = altura_;
  pilares = pilares_;
  nombre = nombre_;
  nombreTecho = nombreTecho_;
  nombresSuelo = nombresSuelo_;
  codigo = codigo_;
  pesoForjado = pesoForjado_;
  area = area_;
  condiciones = condiciones_;
  sistemas = sistemas_;
  multiplicador = 1;
  const int horas = contexto_->global2 ? contexto_->global2->numeroHoras : 0;
  crearSeries(horas, condiciones && !condiciones->temperatura.empty() ? condiciones->temperatura.data() : nullptr);

  LeerBDL registro(*contexto_->lectorEntrada, "SPACE ", nombre);
  if (!registro.existe()) parar(3, "No se encuentra: " + nombre + " (SPACE)");

  // A flow per area wins over air changes, and both win over the conditions. The flag must change
  // together with the number, since it tells which of the two units the number is in.
  if (registro.leerReal("INF-FLOW/AREA", infiltracion) != 0) {
    if (registro.leerReal("AIR-CHANGES/HR", infiltracion) == 0) {
      infiltracionPorRenovaciones = true;
    } else if (condiciones) {
      infiltracion = condiciones->infiltracion;
      infiltracionPorRenovaciones = condiciones->tipoInfiltracion == 1;
    }
  }
  registro.leerReal("POWER", potenciaIluminacion);

  // Uninhabited by the defaults' list: the list name equals the space name or
  // the space's conditions name, whole names compared.
  std::string nombreCondiciones = condiciones ? condiciones->nombre : std::string();
  quitarComillas(nombreCondiciones);
  std::string sinComillasEspacio = nombre;
  quitarComillas(sinComillasEspacio);
  if (contexto_->defectos)
    for (std::string lista : contexto_->defectos->noHabitables) {
      quitarComillas(lista);
      // An empty name would match a zone without conditions, whose nombreCondiciones is empty too,
      // and turn it uninhabited.
      if (lista.empty()) continue;
      if (lista == sinComillasEspacio || lista == nombreCondiciones) habitable = acondicionado = false;
    }
  std::string tipo;
  if (registro.leerCadena(" TYPE ", tipo) == 0) {
    // Uninhabited implies unconditioned, but an unconditioned space remains habitable;
    // clasificarElemento depends on that difference.
    if (tipo == "UNHABITED") habitable = acondicionado = false;
    else if (tipo == "UNCONDITIONED") acondicionado = false;
  }
  registro.leerEntero("MULTIPLIER ", multiplicador);
  if (!(leerHigrometria(contexto_->global2->higrometria, registro, higrometria[0], higrometria[1], higrometria[2], higrometria[3])))
    parar(3, "Error en definición de higrometría en la zona: " + nombre);
  registro.leerReal("RANGO-CONFORT ", rangoConfort);
  // The convective share of the inner film: 2.5 and 5.13 give 2.5 / 7.63 = 0.33. A zero sum leaves
  // the member's earlier value.
  if (contexto_->defectos && contexto_->defectos->hcint + contexto_->defectos->hrint != 0.0f)
    fraccionConvectiva = contexto_->defectos->hcint / (contexto_->defectos->hcint + contexto_->defectos->hrint);
  if (condiciones) fraccionSueloMueble = condiciones->fraccionSolarSuelo * condiciones->fraccionMobiliario;
}

void Zona::quitarComillas(std::string& texto) {
  if (texto.empty() || texto[0] != '"') return;
  // For "ABC" with its quotes the closing one is at position 4, so three characters are taken.
  // Without a closing quote the rest of the text is kept, and text that does not open with a quote
  // is returned as it was.
  const std::size_t cierre = texto.find('"', 1);
  texto = texto.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1);
}

void Zona::prepararElementos(std::vector<Elemento*> propios) {
  elementos = std::move(propios);
  numElementos = static_cast<int>(elementos.size());
  // The bridges and the exterior fraction walk elementos, so the list has to be in place before
  // these calls.
  asignarPuentesPilares();
  calcularFraccionExterior();

  const int maxNum = contexto_->defectos ? contexto_->defectos->maxNum : 3;
  crearCoeficientes(contexto_->defectos ? contexto_->defectos->maxDen : 2, maxNum, contexto_->global2 ? contexto_->global2->numeroHoras : 0);
  // The coefficient sets are widened to at least three terms before asignar receives them, even if
  // the defaults ask for fewer.
  for (Coeficientes* k : {&w, &vConduccion, &vRadiante, &vIluminacion, &g, &gEfectivo})
    if (k->n < 3) k->redimensionar(3);
  FactoresPonderacion::asignar(pesoForjado, area, contexto_->defectos ? conductanciaExterior() : 0.0f, w, vConduccion, vRadiante,
                               vIluminacion, g, gEfectivo);
}

std::unordered_map<int, std::vector<Elemento*>> Zona::elementosPorCodigo(const std::vector<Elemento*>& todos) {
  std::unordered_map<int, std::vector<Elemento*>> indice;
  for (Elemento* e : todos) {
    if (!e) continue;
    const auto& c = e->codigos;
    // The search covers the codes before the current one, so a wall with codes -2 and -2 enters
    // the list of -2 once.
    for (auto it = c.begin(); it != c.end(); ++it)
      if (std::find(c.begin(), it, *it) == it) indice[*it].push_back(e);
  }
  return indice;
}

void Zona::asignarPuentesPilares() {
  if (!contexto_->defectos || !contexto_->lectorEntrada) return;
  int tipo = -1;
  float psi = 0.0f, frsi = 1.0f;
  // The first PILLAR entry of the defaults gives the type and its values; a PILAR record in the
  // input then overrides psi and frsi but not the type. FRSI is preferred to EFE when both are
  // present.
  for (std::size_t k = 0; k < contexto_->defectos->puentesTermicos.size(); ++k) {
    std::string n = contexto_->defectos->puentesTermicos[k].nombre;
    quitarComillas(n);
    if (n == "PILLAR") {
      tipo = static_cast<int>(k);
      psi = contexto_->defectos->puentesTermicos[k].ttl;
      frsi = contexto_->defectos->puentesTermicos[k].frsi;
      break;
    }
  }
  LeerBDL pilar(*contexto_->lectorEntrada, "THERMAL-BRIDGE ", "\"PILAR\"");
  if (pilar.existe()) {
    pilar.leerReal("TTL =", psi);
    if (pilar.leerReal("FRSI =", frsi) != 0) pilar.leerReal("EFE =", frsi);
  }
  std::vector<Elemento*> exteriores;
  for (Elemento* e : elementos) {
    const auto& c = e->codigos;
    if ((c.size() > 0 && c[0] >= 0) || (c.size() > 1 && c[1] >= 0)) exteriores.push_back(e);
  }
  if (exteriores.empty()) return;
  for (Elemento* e : exteriores) {
    // Without a PILLAR type in the defaults the length goes to the entry that
    // gathers bridges of other types.
    const int k = tipo >= 0 ? tipo : e->numTiposPuente - 1;
    if (k < 0) continue;
    // The elements with an outdoor side get the full pillar length and an equal share of it: 4
    // pillars of 3 m over 3 elements pass 12 m and 1/3 to each. The early return above keeps the
    // division from meeting zero.
    e->anadirPuenteTermico(k, psi, frsi, static_cast<float>(pilares) * altura,
                           1.0f / static_cast<float>(exteriores.size()));
  }
}

void Zona::calcularFraccionExterior() {
  // Weighted by the area of the first side: 30 m2 between zones and 10 m2 outdoors give 0.25. An
  // element with fewer than two codes counts as exterior, and a zone without area gets 1.
  double total = 0.0, exterior = 0.0;
  for (Elemento* e : elementos) {
    const float a = e->areas.empty() ? 0.0f : e->areas[0];
    total += a;
    const auto& c = e->codigos;
    const bool entreZonas = c.size() >= 2 && c[0] < 0 && c[1] < 0;
    if (!entreZonas) exterior += a;
  }
  fraccionExterior = total > 0.0 ? static_cast<float>(exterior / total) : 1.0f;
}

void Zona::inclinacionAzimutDeNormal(float nx, float ny, float nz, float* inclinacion, float* azimut) {
  constexpr float kGrado = 0.017453292f;
  const float horizontal = std::sqrt(nx * nx + ny * ny);
  float t;
  // Components under 1e-5 are handled apart to avoid dividing by nearly zero. Tilt runs from 0 for
  // a normal pointing up through 90 for a wall to 180 for one pointing down; horizontal 1 with nz
  // -1 gives -45 + 180 = 135.
  if (std::fabs(nz) < 1e-5f) t = 90.0f;
  else if (std::fabs(horizontal) < 1e-5f) t = nz <= 0.0f ? 180.0f : 0.0f;
  else {
    t = std::atan(horizontal / nz) / kGrado;
    if (nz < 0.0f) t += 180.0f;
  }
  float a;
  // atan covers half a turn, so a negative ny adds 180: the normal (1, -1) gives -45 + 180 = 135.
  // For (-1, 1) the -45 is brought to 315 at the end. An exactly vertical normal, with nx and ny
  // zero, gets 270.
  if (std::fabs(ny) < 1e-5f) a = nx <= 0.0f ? 270.0f : 90.0f;
  else if (std::fabs(nx) < 1e-5f) a = ny <= 0.0f ? 180.0f : 0.0f;
  else {
    a = std::atan(nx / ny) / kGrado;
    if (ny < 0.0f) a += 180.0f;
  }
  if (t < 0.0f) t += 360.0f;
  if (a < 0.0f) a += 360.0f;
  *inclinacion = t;
  *azimut = a;
}

void Zona::dameInclinacionAzimut(const Elemento& e, float* inclinacion, float* azimut) {
  Vector3 n;
  e.poligonos[0]->dameNormal(n);
  inclinacionAzimutDeNormal(n.x, n.y, n.z, inclinacion, azimut);
}

int Zona::clasificarElemento(int i) const {
  static const std::vector<Zona*> ninguna;
  const std::vector<Zona*>& zonas = zonasEdificio ? *zonasEdificio : ninguna;
  const Elemento& e = *elementos.at(i);
  const auto& c = e.codigos;
  int clase;
  if (tipoContacto) clase = tipoContacto(e);
  else clase = c.size() >= 2 && c[0] < 0 && c[1] < 0 ? 1 : 0;
  bool suelo = false, techo = false, exterior = false;
  auto esSueloDe = [&](const Zona& z) {
    return std::find(z.nombresSuelo.begin(), z.nombresSuelo.end(), e.nombre) != z.nombresSuelo.end();
  };
  if (clase == 0) {
    techo = e.nombre == nombreTecho;
    suelo = esSueloDe(*this);
    float t = 0.0f, a = 0.0f;
    dameInclinacionAzimut(e, &t, &a);
    t = std::fmod(t, 360.0f);
    if (t < 0.0f) t += 360.0f;
    // Names and tilt add up here: a surface within 60 degrees of facing up is a roof and one
    // within 30 degrees of facing down a floor, whatever its name. If both flags end up set, floor
    // wins below.
    if (t < 60.0f || t > 300.0f) techo = true;
    if (t > 150.0f && t < 210.0f) suelo = true;
  } else if (clase == 1) {
    const int otro = c[0] == codigo ? c[1] : c[0];
    // Undoes the zone code: -3 is index 2. A side that is not a zone, or an index out of range,
    // leaves z null and the element remains a partition.
    const int k = -1 - otro;
    const Zona* z = k >= 0 && k < static_cast<int>(zonas.size()) ? zonas[k] : nullptr;
    if (z && !z->habitable) {
      exterior = true;
      techo = e.nombre == nombreTecho;
      suelo = esSueloDe(*this);
      // When this zone's names do not settle it, the uninhabited neighbour's are read with the
      // roles exchanged: its ceiling is this zone's floor.
      if (!techo && !suelo) {
        suelo = e.nombre == z->nombreTecho;
        techo = esSueloDe(*z);
      }
    }
    if (e.clase == "window" || e.clase == "puertaOpaca") {
      clase = 4;
      suelo = techo = exterior = false;
    }
  }
  if (e.clase == "underground_wall" && e.esSuelo) suelo = true;
  // The order of these tests is the precedence: floor, roof, exterior, then the contact class.
  if (suelo) return 3;
  if (techo) return 2;
  if (exterior) return 0;
  return clase;
}

void Zona::prepararGeometria() {
  geometriaCreada = true;
  const std::size_t n = elementos.size();
  areaElemento.assign(n, 0.0f);
  azimutElemento.assign(n, 0.0f);
  inclinacionElemento.assign(n, 0.0f);
  claseElemento.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    areaElemento[i] = elementos[i]->areas.empty() ? 0.0f : elementos[i]->areas[0];
    dameInclinacionAzimut(*elementos[i], &inclinacionElemento[i], &azimutElemento[i]);
    // The class reads the neighbours' habitable flag and names, so the other zones must be built
    // before this runs.
    claseElemento[i] = clasificarElemento(static_cast<int>(i));
  }
}

} // namespace motor
