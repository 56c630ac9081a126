// The zone's outputs after the run: the breakdown of each hour's load by
// concept, the residual spread over the element fluxes, the zone file (or
// the in-memory records), the summary record and its hourly series.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/CondicionesSistemas.h"
#include "engine/climate/CorrienteAire.h"
#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/EstadoEjecucion.h"
#include "engine/base/Memoria.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/building/BalanceZona.h"
#include "engine/envelope/Elemento.h"
#include "platform/Codificacion.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// A missing, short or already released series reads as zero here, so callers need no size checks,
// but a series cut short by mistake shows up as zero load rather than as an error.
float en(const std::vector<float>& s, int t) {
  return t >= 0 && t < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(t)] : 0.0f;
}
// Only the first area counts; an element with no areas weighs zero and is passed over when the
// residual is spread.
float areaDe(const Elemento& e) { return e.areas.empty() ? 0.0f : e.areas[0]; }
bool trombeAlInterior(const Elemento& e) {
  return e.esMuroTrombe && (e.tipoTrombe == 0 || e.tipoTrombe == 2);
}
// Heat the gap air of a Trombe wall brings into the zone at hour t, W.
float calorTrombe(const Elemento& e, int t, float T) {
  // Positive when the gap air leaves warmer than the zone: with 30 out, T of 20, a flow of 0.1 and
  // a fraction of 0.5 it gives 10 * 0.1 * 1017 * 0.5 = 508.5 W.
  return (en(e.temperaturaSalida, t) - T) * e.caudalAire * 1017.0f * en(e.fraccionVentilacion, t);
}
constexpr float presion = 101325.0f;

// The density of the outdoor air of hour t as pont_w_p leaves it at the
// outdoor temperature and humidity ratio given and the site's pressure (the
// run's one value, at which the loads took the air).  Every zone's outputs
// ask for the same hours' values, so where the run keeps them each hour's
// density is found once and taken again while its inputs are the same bits
// (it is a function of them).
float densidadExterior(EstadoEjecucion* estado, int t, float temperatura, float humedad, float presionSitio) {
  const auto calcular = [&] {
    CorrienteAire aire;
    aire.pont_w_p(temperatura, humedad, presionSitio);
    return aire.dame("ro");
  };
  if (!estado) return calcular();
  auto& estados = estado->densidadesExteriores;
  if (static_cast<std::size_t>(t) >= estados.size()) estados.resize(static_cast<std::size_t>(t) + 1);
  EstadoEjecucion::Densidad& e = estados[static_cast<std::size_t>(t)];
  // Bits are compared rather than values, so a NaN input matches itself and is not worked out
  // again each time, while +0 and -0 count as different. The pressure is not compared, so the kept
  // densities hold only while one pressure is passed throughout.
  const std::uint32_t T = std::bit_cast<std::uint32_t>(temperatura), w = std::bit_cast<std::uint32_t>(humedad);
  if (!e.hecha || e.temperatura != T || e.humedad != w) {
    e.ro = calcular();
    e.temperatura = T;
    e.humedad = w;
    e.hecha = true;
  }
  return e.ro;
}

// Copies a text into a fixed zero-terminated field, cut to fit.
void copiarCampo(char* destino, std::size_t tamano, const std::string& texto) {
  // The cut is made on the converted bytes, one per character, so it cannot split a character as
  // cutting UTF-8 could. At most tamano - 1 bytes go over the zeroed field, which keeps the last
  // byte as terminator; tamano must be at least 1, as the subtraction is unsigned.
  const std::string bytes = plataforma::utf8ACp1252(texto);
  std::memset(destino, 0, tamano);
  std::memcpy(destino, bytes.data(), std::min(bytes.size(), tamano - 1));
}

} // namespace

void BalanceZona::latentesInternos(int t, float, float* ocupantes, float* equipos) const {
  latentesPonderados(t, ponderacion(t), ocupantes, equipos);
}

// Derives the latent gain from the sensible series through the latent to sensible ratio. With 50
// latent and 75 sensible per person, a series value of 3, an area of 20 and f of 1, the occupants
// give 50 / 75 * 3 * 20 = 40. Both results are zeroed first, so a null condiciones or a zero
// divisor leaves 0.
void BalanceZona::latentesPonderados(int t, float f, float* ocupantes, float* equipos) const {
  *ocupantes = *equipos = 0.0f;
  if (!condiciones) return;
  const CondicionesOperacionales& co = *condiciones;
  if (co.gananciaSensiblePersona > 0.0f) {
    *ocupantes = co.gananciaLatentePersona / co.gananciaSensiblePersona *
                 en(co.ocupantesSensible, t) * area * f;
    // A series that already holds the zone's total must not be scaled by area, so the factor is
    // divided out again: the 40 of an area of 20 goes back to 2. latentesTramo repeats the same
    // order of operations, so keep the two in step.
    if (co.ocupantesTotales && area > 0.0f) *ocupantes /= area;
  }
  if (co.fraccionSensibleEquipos > 0.0f) {
    *equipos = (1.0f - co.fraccionSensibleEquipos) / co.fraccionSensibleEquipos *
               en(co.equiposSensible, t) * area * f;
    if (co.equiposTotales && area > 0.0f) *equipos /= area;
  }
}

float BalanceZona::latenteAire(int t, float Tsala, float Tentrada, float V) const {
  // Written as a negated test so that a NaN flow also returns 0.
  if (!(V > 0.0f)) return 0.0f;
  EntornoZona* entorno = dameEntorno();
  const float* humedad = entorno ? entorno->humedadExterior() : nullptr;
  CorrienteAire exterior;
  exterior.pont_w_p(Tentrada, humedad ? humedad[t] : 0.0f, presion);
  exterior.ponm(V, "m3/s");
  CorrienteAire sala;
  const float hr = condiciones ? en(condiciones->humedad, t) : 0.5f;
  sala.pont_hr_p(Tsala, hr * 100.0f, presion);
  // The room stream takes the mass flow found for the incoming stream, not the volume V, so
  // dameQLat compares two streams of equal mass even when their temperatures differ.
  sala.ponm(exterior.dame("m"), "kg/s");
  return dameQLat(sala, exterior);
}

// Settles once per element what the hourly sums need: its area, its class and whether its gap air
// counts. The entries point at the zone's own elements, so a list must not outlive them, and an
// area changed afterwards is not seen.
std::vector<BalanceZona::ElementoDesglose> BalanceZona::elementosDesglose() const {
  std::vector<ElementoDesglose> lista;
  lista.reserve(elementos.size());
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    Elemento& e = *elementos[i];
    int clase = i < claseElemento.size() ? claseElemento[i] : 0;
    // A window goes to concept 4 whatever class was recorded. This has to come before the Trombe
    // flag is worked out, since that flag asks for class 0.
    if (clase != 4 && e.tipo == "window") clase = 4;
    lista.push_back({&e, areaDe(e), clase, clase == 0 && trombeAlInterior(e)});
  }
  return lista;
}

struct BalanceZona::BloqueDesglose {
  int t0 = 0, n = 0;
  // Indexed by concept, then by hour of the block, so that one concept's hours lie side by side
  // for porHoras. Concepts 0 to 4 are the element classes, 5 the window loads, 6 the internal
  // gains, 7 the outdoor air, 8 the furniture and 9 the bridges; these ten make up the sensible
  // load. 10 to 12 (window gains, gains of the operating conditions, renewal fraction) stay
  // outside that sum.
  float c[13][horasBloque];
  float W[horasBloque], sumaArea[horasBloque], trombe[horasBloque], R[horasBloque];
  // What the recovery does to each hour's outdoor air at the zone's temperature.
  Impulsion impulsion[horasBloque];

  // Clears the block's n hours and no more; whatever lies beyond them stays undefined and must not
  // be read. The float arrays have no initial values, so they need this before anything is added
  // to them.
  void limpiar(float* serie) const { std::fill(serie, serie + n, 0.0f); }
  Desglose hora(int u) const {
    Desglose d;
    for (std::size_t k = 0; k < d.size(); ++k) d[k] = c[k][u];
    return d;
  }
  void poner(int u, const Desglose& d) {
    for (std::size_t k = 0; k < d.size(); ++k) c[k][u] = d[k];
  }
};

namespace {

// An hour's values four at a time or one at a time: every lane takes the
// single-precision operations the hour takes alone.
typedef float Cuatro __attribute__((vector_size(16)));
// Comparing two Cuatro gives a lane of all ones where true and zero where false, which is the form
// elegir and the bitwise tests expect.
typedef std::int32_t Mascara __attribute__((vector_size(16)));
struct Carriles4 {
  // The copy through memcpy allows any address: a series pointer moved on by t0 need not lie on a
  // 16-byte boundary.
  static Cuatro cargar(const float* p) {
    Cuatro v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }
  static void guardar(float* p, Cuatro v) { std::memcpy(p, &v, sizeof v); }
  static Cuatro abs(Cuatro v) { return reinterpret_cast<Cuatro>(reinterpret_cast<Mascara>(v) & 0x7fffffff); }
  // Both values are worked out before the choice, so a lane may hold the result of a division by
  // zero as long as the mask then discards it.
  static Cuatro elegir(Mascara m, Cuatro si, Cuatro no) { return m ? si : no; }
  static Mascara bits(Cuatro v) { return reinterpret_cast<Mascara>(v); }
  static void guardarBits(std::int32_t* p, Mascara v) { std::memcpy(p, &v, sizeof v); }
};
// Offers the same operations as Carriles4 on one float, so a single generic lambda serves both. A
// true comparison is 1 here and -1 in a vector lane, so stored masks may only be tested against
// zero.
struct Carril1 {
  static float cargar(const float* p) { return *p; }
  static void guardar(float* p, float v) { *p = v; }
  static float abs(float v) { return std::fabs(v); }
  static float elegir(bool m, float si, float no) { return m ? si : no; }
  static std::int32_t bits(float v) { return std::bit_cast<std::int32_t>(v); }
  static void guardarBits(std::int32_t* p, std::int32_t v) { *p = v; }
};
// For n of 10 it calls f at 0 and 4 with four lanes, then at 8 and 9 with one. f must treat the
// hours as independent: within a group no hour sees what another one has just written.
template <class F>
void porHoras(int n, F&& f) {
  int u = 0;
  for (; u + 4 <= n; u += 4) f(u, Carriles4{});
  for (; u < n; ++u) f(u, Carril1{});
}

// What en reads of a series over the hours t0 .. t0 + n - 1 when the series
// covers them all (its values) or none (zeros); null when it ends inside.
alignas(16) constexpr float ceros[BalanceZona::horasBloque] = {};
// With 100 values, the hours 80 to 87 give a pointer into the series, 104 to 111 give ceros, and
// 96 to 103 give null. n must not exceed horasBloque, the length of ceros. The pointer lasts only
// until the series is resized or released, and repartirResiduo compares it with ceros to learn
// that there is nothing to write to.
const float* tramo(const std::vector<float>& s, int t0, int n) {
  const int tam = static_cast<int>(s.size());
  return tam >= t0 + n ? s.data() + t0 : tam <= t0 ? ceros : nullptr;
}

// The same, copied hour by hour into propia (zeros past the series' end)
// where the series ends inside the hours.
const float* tramo(const std::vector<float>& s, int t0, int n, float* propia) {
  if (const float* p = tramo(s, t0, n)) return p;
  for (int u = 0; u < n; ++u) propia[u] = en(s, t0 + u);
  return propia;
}

// The flags are fixed at compile time so the loop has no branches; without ventanas the V and G
// pointers are not read, and without conW neither W nor sumaArea is touched.
template <bool ventanas, bool conW>
void sumarTramos(int n, float Ae, float* c, float* c9, float* c5, float* c10, float* W, float* sumaArea,
                 const float* A, const float* B, const float* V1, const float* V2, const float* G1,
                 const float* G2) {
  porHoras(n, [&](int u, auto k) {
    const auto principal = Ae * k.cargar(A + u);
    k.guardar(c + u, k.cargar(c + u) + principal);
    const auto puentes = Ae * k.cargar(B + u);
    k.guardar(c9 + u, k.cargar(c9 + u) + puentes);
    if constexpr (ventanas) {
      k.guardar(c5 + u, k.cargar(c5 + u) + Ae * (k.cargar(V1 + u) + k.cargar(V2 + u)));
      k.guardar(c10 + u, k.cargar(c10 + u) + Ae * (k.cargar(G1 + u) + k.cargar(G2 + u)));
    }
    if constexpr (conW) {
      // The weight takes magnitudes, so loads of opposite sign do not cancel: with Ae 2, A -3 and
      // B 1 the concepts get -6 and +2 while W grows by 8. The inner sum is made first, as in the
      // hourly loop of sumarElemento.
      k.guardar(W + u, k.cargar(W + u) + (k.abs(principal) + k.abs(puentes)));
      k.guardar(sumaArea + u, k.cargar(sumaArea + u) + Ae);
    }
  });
}

// The occupants' and equipment's latent gains of the hours t0 .. t0 + n - 1
// with the hours' weightings f, as latentesPonderados gives each hour.
template <class Peso>
void latentesTramo(const CondicionesOperacionales* condiciones, float area, int t0, int n, Peso&& f, float* ocupantes,
                   float* equipos) {
  std::fill(ocupantes, ocupantes + n, 0.0f);
  std::fill(equipos, equipos + n, 0.0f);
  if (!condiciones) return;
  const CondicionesOperacionales& co = *condiciones;
  alignas(16) float pesos[BalanceZona::horasBloque];
  // The weightings are collected hour by hour first, because f takes one hour and cannot be called
  // on four lanes.
  for (int u = 0; u < n; ++u) pesos[u] = f(t0 + u);
  const auto parte = [&](float razon, const std::vector<float>& sensible, bool totales, float* salida) {
    alignas(16) float propia[BalanceZona::horasBloque];
    const float* x = tramo(sensible, t0, n);
    if (!x) {
      for (int u = 0; u < n; ++u) propia[u] = en(sensible, t0 + u);
      x = propia;
    }
    const bool porArea = totales && area > 0.0f;
    porHoras(n, [&](int u, auto k) {
      auto v = razon * k.cargar(x + u) * area * k.cargar(pesos + u);
      if (porArea) v /= area;
      k.guardar(salida + u, v);
    });
  };
  if (co.gananciaSensiblePersona > 0.0f)
    parte(co.gananciaLatentePersona / co.gananciaSensiblePersona, co.ocupantesSensible, co.ocupantesTotales, ocupantes);
  if (co.fraccionSensibleEquipos > 0.0f)
    parte((1.0f - co.fraccionSensibleEquipos) / co.fraccionSensibleEquipos, co.equiposSensible, co.equiposTotales,
          equipos);
}

} // namespace

void BalanceZona::sumarElementos(const std::vector<ElementoDesglose>& lista, BloqueDesglose& b, bool ventanas,
                                 bool conW) const {
  // Element by element over the block: each hour's sums still take the
  // elements in their order.
  for (const ElementoDesglose& d : lista) sumarElemento(d, b, ventanas, conW);
}

// Adds one element to the block's sums as load times area; the division by the zone's area comes
// later, in desglosar or redesglosar. With ventanas false the four window pointers stay on ceros,
// so they do not rule out the fast path.
void BalanceZona::sumarElemento(const ElementoDesglose& d, BloqueDesglose& b, bool ventanas, bool conW) const {
  const Elemento& e = *d.elemento;
  const float Ae = d.area;
  const int t0 = b.t0, n = b.n;
  const float* A = tramo(e.cargaA, t0, n);
  const float* B = tramo(e.cargaB, t0, n);
  const float* V[4] = {ceros, ceros, ceros, ceros};
  if (ventanas) {
    V[0] = tramo(e.cargaVentana1, t0, n);
    V[1] = tramo(e.cargaVentana2, t0, n);
    V[2] = tramo(e.gananciaVentana1, t0, n);
    V[3] = tramo(e.gananciaVentana2, t0, n);
  }
  // The fast path needs a plain element with a valid class and series that cover the whole block
  // or none of it. A Trombe wall, or a series that ends inside the block, takes the hourly loop
  // below.
  if (!d.trombe && d.clase >= 0 && d.clase <= 4 && A && B && V[0] && V[1] && V[2] && V[3]) {
    const auto sumar = ventanas ? (conW ? sumarTramos<true, true> : sumarTramos<true, false>)
                                : (conW ? sumarTramos<false, true> : sumarTramos<false, false>);
    sumar(n, Ae, b.c[d.clase], b.c[9], b.c[5], b.c[10], b.W, b.sumaArea, A, B, V[0], V[1], V[2], V[3]);
    return;
  }
  for (int u = 0; u < n; ++u) {
    const int t = t0 + u;
    const float principal = Ae * en(e.cargaA, t);
    // A class outside 0 to 4 adds its main load to no concept, yet the load still counts in W
    // further down.
    if (d.clase >= 0 && d.clase <= 4) b.c[d.clase][u] += principal;
    const float calor = d.trombe ? calorTrombe(e, t, en(temperatura, t)) : 0.0f;
    // The gap air is kept apart from concept 0 until sumarTrombeYVecinas adds it, after the main
    // loads of the whole list.
    if (d.trombe) b.trombe[u] += calor;
    const float puentes = Ae * en(e.cargaB, t);
    b.c[9][u] += puentes;
    if (ventanas) {
      b.c[5][u] += Ae * (en(e.cargaVentana1, t) + en(e.cargaVentana2, t));
      b.c[10][u] += Ae * (en(e.gananciaVentana1, t) + en(e.gananciaVentana2, t));
    }
    if (conW) {
      // The weight uses the main load and the gap air as one signed sum before taking its
      // magnitude; repartirResiduo must build its share from the same sum or the shares would not
      // add up to one.
      const float q = d.trombe ? principal + calor : principal;
      b.W[u] += std::fabs(q) + std::fabs(puentes);
      b.sumaArea[u] += Ae;
    }
  }
}

// Hands anadir the heat of the air from each other zone in turn, positive when that zone is
// warmer. With the other zone at 22, T of 20, rc of 1200 and a flow of 0.05 it passes 2 * 1200 *
// 0.05 = 120. Zones that multiplicada reports, or that entorno does not find, are skipped. The
// flow series is indexed directly, so it must reach hour t.
template <class F>
void BalanceZona::entreZonas(int t, float T, F&& anadir) const {
  EntornoZona* entorno = dameEntorno();
  if (!filaCaudales || !entorno || filaCaudales->entreZonas.empty()) return;
  const float* te = entorno->temperaturaExterior();
  const float rc = contexto_->global2->densidadAire(te ? te[t] : 0.0f);
  for (const auto& [k, serie] : filaCaudales->entreZonas) {
    if (entorno->multiplicada(k)) continue;
    const BalanceZona* otra = entorno->zona(k);
    if (otra) anadir((en(otra->temperatura, t) - T) * rc * serie[static_cast<std::size_t>(t)]);
  }
}

void BalanceZona::sumarTrombeYVecinas(BloqueDesglose& b, const float* Tz) const {
  // The Trombe walls' gap air into the walls' concept (+0 where there is
  // none, as an hour adds it), and the air from the other zones.
  float* c0 = b.c[0];
  const float* trombe = b.trombe;
  // This must run before the division by area, because both the gap air and the air from other
  // zones are still totals for the zone.
  porHoras(b.n, [&](int u, auto k) { k.guardar(c0 + u, k.cargar(c0 + u) + k.cargar(trombe + u)); });
  if (!filaCaudales || filaCaudales->entreZonas.empty() || !dameEntorno()) return;
  for (int u = 0; u < b.n; ++u) entreZonas(b.t0 + u, Tz[u], [&b, u](float q) { b.c[1][u] += q; });
}

// Runs the block code for a single hour. W and sumaArea stay unset, which holds because conW is
// false and repartirResiduo is not called on this block.
void BalanceZona::desglosarCargas(int t, Desglose& c) {
  BloqueDesglose b;
  b.t0 = t;
  b.n = 1;
  desglosar(elementosDesglose(), b, false);
  c = b.hora(0);
}

// Fills all thirteen concepts of the block from the current element loads and temperatures.
// Element sums are gathered as totals and then divided by area, while concepts 6, 7, 8 and 11 are
// added afterwards in per-area form, so they must stay out of that division. conW also gathers the
// weights that repartirResiduo needs.
void BalanceZona::desglosar(const std::vector<ElementoDesglose>& lista, BloqueDesglose& b, bool conW) {
  const int n = b.n;
  for (float* serie : b.c) b.limpiar(serie);
  b.limpiar(b.trombe);
  if (conW) {
    b.limpiar(b.W);
    b.limpiar(b.sumaArea);
  }
  sumarElementos(lista, b, true, conW);
  const float A = area;
  EntornoZona* entorno = dameEntorno();
  const float* te = entorno ? entorno->temperaturaExterior() : nullptr;
  // Filled only when there are systems; the test on sistemas in the loop below comes first, so
  // unset values are not read.
  bool calefaccion[horasBloque];
  if (sistemas) contexto_->global2->sonCalefaccion(b.t0, n, calefaccion);
  const int t0 = b.t0;
  alignas(16) float propiaT[horasBloque];
  const float* Tz = tramo(temperatura, t0, n, propiaT);
  sumarTrombeYVecinas(b, Tz);
  // With no area the sums stay undivided and concept 7 stays at zero, which avoids infinities.
  if (A > 0.0f)
    for (int k : {0, 1, 2, 3, 4, 5, 9, 10}) {
      float* ck = b.c[k];
      porHoras(n, [&](int u, auto carril) { carril.guardar(ck + u, carril.cargar(ck + u) / A); });
    }
  {
    alignas(16) float p1[horasBloque], p2[horasBloque], p3[horasBloque];
    float* c6 = b.c[6];
    // A non-empty total series replaces the sum of the three partial ones; past its end it reads
    // as zero and does not fall back on them.
    if (gananciasInternas.empty()) {
      const float* O = tramo(gananciaOcupantes, t0, n, p1);
      const float* E = tramo(gananciaEquipos, t0, n, p2);
      const float* I = tramo(gananciaIluminacion, t0, n, p3);
      porHoras(n, [&](int u, auto k) { k.guardar(c6 + u, k.cargar(O + u) + k.cargar(E + u) + k.cargar(I + u)); });
    } else {
      const float* G = tramo(gananciasInternas, t0, n, p1);
      std::copy_n(G, n, c6);
    }
  }
  for (int u = 0; u < n; ++u) {
    const int t = t0 + u;
    const float T = Tz[u];
    const float Tout = te ? te[t] : 0.0f;
    // The hours left the open OUT-IN Trombe walls' air off it.
    const float V0 = filaCaudales ? filaCaudales->dame(0, t) : 0.0f;
    // The supply state is kept in the block because escribirSalidas uses it again with a smaller
    // flow.
    b.impulsion[u] = impulsionHora(t, Tout, T, sistemas && calefaccion[u]);
    const float Ts = temperaturaImpulsion(b.impulsion[u], V0);
    // Negative when the supply air is colder than the zone: Ts 15, T 20, 1200 per unit volume, a
    // flow of 0.05 and an area of 20 give -5 * 1200 * 0.05 / 20 = -15.
    if (A > 0.0f) b.c[7][u] = (Ts - T) * contexto_->global2->densidadAire(Ts) * V0 / A;
    b.c[12][u] = dameFraccionRenovacion(t);
  }
  if (condiciones) {
    const CondicionesOperacionales& co = *condiciones;
    const float peso = co.pesoMobiliario, cp = contexto_->defectos->furnCp, dt = contexto_->defectos->deltat;
    float* c8 = b.c[8];
    // The hour before each hour's temperature (none before the first hour).
    alignas(16) float antes[horasBloque];
    // Hour 0 has no hour before it, so its furniture term keeps the zero set above. A block at t0
    // = 48 reads temperatures from hour 47, pairing Tantes[0] with u = 0; the block at t0 = 0
    // reads from hour 0, pairing Tantes[0] with u = 1.
    const int desde = t0 > 0 ? 0 : 1;
    const float* Tantes = tramo(temperatura, t0 - 1 + desde, n - desde, antes);
    // Positive while the zone cools down, as the furniture then gives back heat.
    for (int u = desde; u < n; ++u) c8[u] = (Tantes[u - desde] - Tz[u]) * peso * cp / dt;
    // The lighting series was set for the power of the conditions; a zone with its own power
    // rescales it, so 8 against 10 gives a factor of 0.8. If either power is not positive the
    // series is taken as it is.
    const bool escalar = potenciaIluminacion > 0.0f && co.potenciaIluminacion > 0.0f;
    const float escala = escalar ? potenciaIluminacion / co.potenciaIluminacion : 1.0f;
    alignas(16) float p1[horasBloque], p2[horasBloque], p3[horasBloque];
    const float* L = tramo(co.iluminacion, t0, n, p1);
    const float* O = tramo(co.ocupantesSensible, t0, n, p2);
    const float* E = tramo(co.equiposSensible, t0, n, p3);
    float* c11 = b.c[11];
    porHoras(n, [&](int u, auto k) {
      k.guardar(c11 + u, k.cargar(O + u) + k.cargar(E + u) + k.cargar(L + u) * escala);
    });
  }
}

// Works out again just the concepts that repartirResiduo can change: the element classes and the
// bridges. It must follow desglosar on the same block, since concepts 5 to 8 and 10 to 12 are kept
// from there. The gap air and the air from other zones share concepts 0 and 1, so clearing these
// means adding both again.
void BalanceZona::redesglosar(const std::vector<ElementoDesglose>& lista, BloqueDesglose& b) {
  constexpr std::array<std::size_t, 6> cambian{0, 1, 2, 3, 4, 9};
  const int n = b.n;
  for (std::size_t k : cambian) b.limpiar(b.c[k]);
  b.limpiar(b.trombe);
  sumarElementos(lista, b, false, false);
  alignas(16) float propiaT[horasBloque];
  sumarTrombeYVecinas(b, tramo(temperatura, b.t0, n, propiaT));
  if (area > 0.0f)
    for (std::size_t k : cambian) {
      float* ck = b.c[k];
      const float A = area;
      porHoras(n, [&](int u, auto carril) { carril.guardar(ck + u, carril.cargar(ck + u) / A); });
    }
}

// Needs W, sumaArea and concepts 0 to 9 of the block, the concepts already per area. It alters the
// elements' own load series, so the block's concepts are out of date afterwards until they are
// worked out again.
void BalanceZona::repartirResiduo(const std::vector<ElementoDesglose>& lista, BloqueDesglose& b) {
  const int n = b.n, t0 = b.t0;
  const bool punta = esPunta();
  const float* extraida = tramo(extraccion, t0, n);
  float propia[horasBloque];
  if (!extraida) {
    for (int u = 0; u < n; ++u) propia[u] = en(extraccion, t0 + u);
    extraida = propia;
  }
  const float A = area;
  porHoras(n, [&](int u, auto k) {
    auto S = k.cargar(ceros);
    for (int j = 0; j <= 9; ++j) S += k.cargar(b.c[j] + u);
    // On a peak run only the renewal part of the outdoor air counts as load: with concept 7 at -15
    // and a fraction of 0.4, the sum ends up with -6 in place of -15.
    if (punta) S += k.cargar(b.c[7] + u) * k.cargar(b.c[12] + u) - k.cargar(b.c[7] + u);
    k.guardar(b.R + u, k.cargar(extraida + u) - S * A);
  });
  // Each element's load of an hour changes by that hour's residual alone,
  // each by its share of the weights W the elements' loads make up (the air
  // from other zones takes none: it is worked out again from the zones'
  // temperatures), so that the components add up to the extraction.
  for (const ElementoDesglose& d : lista) {
    Elemento* e = d.elemento;
    const float Ae = d.area;
    // The shares are divided by Ae below. An element without area added nothing to the weights, so
    // skipping it loses no part of the residual.
    if (Ae == 0.0f) continue;
    const float* puentes = tramo(e->cargaB, t0, n);
    // cargaA must really hold all the hours, since it is written in place; the zeros that tramo
    // lends would not do.
    if (!d.trombe && static_cast<int>(e->cargaA.size()) >= t0 + n && puentes) {
      float* P = e->cargaA.data() + t0;
      float* Bp = puentes == ceros ? nullptr : e->cargaB.data() + t0;
      porHoras(n, [&](int u, auto k) {
        const auto w = k.cargar(b.W + u), r = k.cargar(b.R + u), sa = k.cargar(b.sumaArea + u);
        const auto p = k.cargar(P + u);
        // Two elements of area 10 with loads 6 and 4 and no bridges give w = 100. A residual of 20
        // makes them 6 + 0.6 * 20 / 10 = 7.2 and 4.8, so their total goes from 100 to 120, exactly
        // the residual.
        const auto porCarga = p + (k.abs(Ae * p) / w) * r / Ae;
        const auto porArea = p + (Ae / sa) * r / Ae;
        // With no load to weigh by, the residual goes by area; with no area either, the load stays
        // as it was. The bridges take no part in the split by area.
        k.guardar(P + u, k.elegir(w != 0.0f, porCarga, k.elegir(sa != 0.0f, porArea, p)));
        if (Bp) {
          const auto q = k.cargar(Bp + u);
          k.guardar(Bp + u, k.elegir(w != 0.0f, q + k.abs(Ae * q) * r / w / Ae, q));
        }
      });
      continue;
    }
    for (int u = 0; u < n; ++u) {
      const int t = t0 + u;
      // A short main series is extended with zeros so that it can take a share by area. The
      // reference below is taken after this, because resizing may move the values; cargaB is not
      // extended, as a missing bridge load has no weight.
      if (static_cast<int>(e->cargaA.size()) <= t) e->cargaA.resize(static_cast<std::size_t>(t + 1), 0.0f);
      float& principal = e->cargaA[static_cast<std::size_t>(t)];
      if (b.W[u] != 0.0f) {
        const float q = Ae * en(e->cargaB, t);
        // A Trombe wall's weight holds the heat its gap air brings in.
        const float calor = d.trombe ? calorTrombe(*e, t, en(temperatura, t)) : 0.0f;
        principal += (std::fabs(Ae * principal + calor) / b.W[u]) * b.R[u] / Ae;
        if (static_cast<int>(e->cargaB.size()) > t)
          e->cargaB[static_cast<std::size_t>(t)] += std::fabs(q) * b.R[u] / b.W[u] / Ae;
      } else if (b.sumaArea[u] != 0.0f) {
        principal += (Ae / b.sumaArea[u]) * b.R[u] / Ae;
      }
    }
  }
}

// Closes one hour: c comes in with that hour's breakdown, per area, and goes out with the one that
// holds after the residual has been spread over the elements.
void BalanceZona::cerrarBalance(int t, Desglose& c) {
  const std::vector<ElementoDesglose> lista = elementosDesglose();
  BloqueDesglose b;
  b.t0 = t;
  b.n = 1;
  for (float* serie : b.c) b.limpiar(serie);
  for (float* serie : {b.W, b.sumaArea, b.trombe}) b.limpiar(serie);
  sumarElementos(lista, b, false, true);
  // This must follow sumarElementos, which leaves undivided sums in the concepts as a side effect
  // of gathering W and sumaArea; the breakdown received replaces them before the residual is
  // measured.
  b.poner(0, c);
  repartirResiduo(lista, b);
  desglosar(lista, b, false);
  c = b.hora(0);
}

// The series have the record's full length from the start, so the blocks write by position without
// resizing and hours a short run does not reach stay at zero.
ResumenSalidas::ResumenSalidas()
    : calefaccionDisponible(ResumenZona::horas, 0),
      refrigeracionDisponible(ResumenZona::horas, 0),
      cargaSensible(ResumenZona::horas, 0.0f),
      cargaLatenteInterna(ResumenZona::horas, 0.0f),
      caudalMasicoExterior(ResumenZona::horas, 0.0f) {}

void BalanceZona::prepararResumen() {
  if (!resumen) resumen = std::make_unique<ResumenSalidas>();
  CabeceraResumen& r = resumen->cabecera;
  copiarCampo(r.nombre, sizeof r.nombre, nombre);
  r.area = area;
  r.volumen = (altura - contexto_->defectos->alturaForjado) * area;
  EntornoZona* entorno = dameEntorno();
  // Zones carry negative codes and list positions start at 0: code -3 is position 2. Codes of 0 or
  // more are not zones and count as exterior.
  const int propia = -1 - codigo;
  // The conversion drops any fraction, so 2.9 would be kept as 2.
  r.multiplicador = static_cast<std::int32_t>(entorno ? entorno->multiplicador(propia) : 1.0f);
  r.w0 = w.valor(0);
  r.w1 = w.valor(1);
  for (int k = 0; k < 24; ++k) r.g[k] = g.valor(k);

  const float hExt = contexto_->defectos->hcext + contexto_->defectos->hrext;
  const float hInt = contexto_->defectos->hcint + contexto_->defectos->hrint;
  r.uaExterior = 0.0f;
  std::vector<float> vecinos(static_cast<std::size_t>(entorno ? entorno->numeroZonas() : 0), 0.0f);
  for (Elemento* e : elementos) {
    bool exterior = false;
    for (int i = 0; i < e->numConexiones && i < static_cast<int>(e->codigos.size()); ++i)
      exterior = exterior || e->codigos[static_cast<std::size_t>(i)] >= 0;
    // One exterior connection is enough for the whole element to go to uaExterior. An element with
    // the same zone on both sides is skipped, as it links the zone with itself.
    if (exterior) {
      float ua = 0.0f;
      e->dameTransmitanciaArea(&ua, hExt, hInt);
      r.uaExterior += ua;
    } else if (e->numConexiones >= 2 && e->codigos[0] != e->codigos[1]) {
      const int otra = -1 - (e->codigos[0] == codigo ? e->codigos[1] : e->codigos[0]);
      if (otra < 0 || otra >= static_cast<int>(vecinos.size())) continue;
      float ua = 0.0f;
      e->dameTransmitanciaArea(&ua, hInt, hInt);
      vecinos[static_cast<std::size_t>(otra)] += ua;
    }
  }
  std::fill(std::begin(r.uaVecinos), std::end(r.uaVecinos), 0.0f);
  std::memset(r.nombresVecinos, 0, sizeof r.nombresVecinos);
  int n = 0;
  // Neighbours are packed in order of zone position, leaving out those without transmittance and
  // stopping at maxVecinos. Without an entorno the list is empty, so the loop body can use entorno
  // unchecked.
  for (std::size_t k = 0; k < vecinos.size() && n < ResumenZona::maxVecinos; ++k) {
    if (!(vecinos[k] > 0.0f)) continue;
    r.uaVecinos[n] = vecinos[k];
    const BalanceZona* z = entorno->zona(static_cast<int>(k));
    copiarCampo(r.nombresVecinos[n], sizeof r.nombresVecinos[n], z ? z->nombre : std::string());
    ++n;
  }
  r.numeroVecinos = n > 0 ? n - 1 : 0;
}

// Turns the finished run into outputs, block by block, then lets the series go. Concepts must be
// closed by the residual before anything is recorded, and the elements' loads are changed on the
// way, so a second call would not start from the same state.
void BalanceZona::escribirSalidas() {
  const int N = numeroHoras();
  const bool vatro = esVatro();
  EntornoZona* entorno = dameEntorno();
  std::string ruta, texto;
  if (!vatro) {
    ruta = entorno ? entorno->ficheroTemporal(plataforma::formatoC("E%03d.txt", -codigo))
                   : plataforma::formatoC("E%03d.txt", -codigo);
    texto = plataforma::formatoC("%s Area: %f m2", nombre.c_str(), area);
    // The heading is written on its own first, so a path that cannot be created is noticed before
    // the hours are worked through; the same text, grown by a line per hour, is written again at
    // the end.
    if (!(plataforma::escribirTexto(ruta, texto))) parar(3, "No se puede crear el fichero " + ruta);
  }
  // The hours are over: their working series go before the outputs'
  // records are made, their pages back to the system as such releases add
  // up.
  std::size_t soltados = 0;
  for (std::vector<float>* serie : {&cargaBase, &desviacion, &cargaMasAporte}) soltados += soltarSerie(*serie);
  for (Elemento* e : elementos) soltados += e->soltarSeriesHoras();
  devolverMemoriaLibre(soltados);
  if (vatro) registrosHora.assign(static_cast<std::size_t>(N), RegistroHora{});
  // -1 means that no such hour was found; the loop below records the first one only.
  horaComponentesNoFinitos = -1;
  prepararResumen();
  ResumenSalidas& r = *resumen;
  r.horas = std::clamp(N, 0, ResumenZona::horas);
  const float* te = entorno ? entorno->temperaturaExterior() : nullptr;
  const float* humedad = entorno ? entorno->humedadExterior() : nullptr;
  // The breakdown of every hour with the sums the residual is spread by, the
  // residual spread over the elements' loads, and the breakdown again, a
  // block of hours at a time (each hour's values depend on that hour alone).
  const std::vector<ElementoDesglose> lista = elementosDesglose();
  // The float arrays start with no set values, so desglosar has to be called with conW true on
  // each block before repartirResiduo reads the weights.
  const auto bloque = std::make_unique_for_overwrite<BloqueDesglose>();
  BloqueDesglose& b = *bloque;
  const bool punta = esPunta();
  for (int t0 = 0; t0 < N; t0 += horasBloque) {
    b.t0 = t0;
    b.n = std::min(horasBloque, N - t0);
    desglosar(lista, b, true);
    repartirResiduo(lista, b);
    redesglosar(lista, b);
    // The hour's sensible load (the ten components in their order) and
    // whether a component that goes into the records is not a number.
    float sensibles[horasBloque];
    std::int32_t noFinitos[horasBloque];
    porHoras(b.n, [&](int u, auto k) {
      auto suma = k.cargar(ceros);
      auto exponentes = k.bits(k.cargar(ceros));
      for (std::size_t j = 0; j <= 12; ++j) {
        const auto v = k.cargar(b.c[j] + u);
        if (j <= 9) suma += v;
        // A float whose exponent bits are all ones is an infinity or a NaN, so both are caught.
        // Concepts 10 and 11 are left out because they reach neither the records nor the text.
        if (j <= 9 || j == 12) exponentes |= (k.bits(v) & 0x7f800000) == 0x7f800000;
      }
      k.guardar(sensibles + u, suma);
      k.guardarBits(noFinitos + u, exponentes);
    });
    // The latent gains of the block's hours, with the hours' weightings.
    float lo[horasBloque], le[horasBloque];
    if (punta)
      latentesTramo(condiciones, area, t0, b.n, [this](int t) { return ponderacion(t, true); }, lo, le);
    else
      latentesTramo(condiciones, area, t0, b.n, [](int) { return 1.0f; }, lo, le);
    for (int u = 0; u < b.n; ++u) {
      const int t = t0 + u;
      const auto c = [&b, u](std::size_t k) { return b.c[k][u]; };
      const float T = en(temperatura, t);
      const float Tout = te ? te[t] : 0.0f;
      const float V0 = filaCaudales ? filaCaudales->dame(0, t) : 0.0f;
      // The part of the outdoor flow beyond the renewal: a fraction of 0.4 of 0.05 leaves 0.03.
      // The supply temperature is worked out again for this flow, so Ts can differ from the one
      // desglosar used with the whole of V0.
      const float Vresto = (1.0f - c(12)) * V0;
      const float Ts = temperaturaImpulsion(b.impulsion[u], Vresto);
      const float rcTs = contexto_->global2->densidadAire(Ts);
      if (punta && entorno) {
        // The values go by position, so their order is part of the contract with
        // registrarDesglosePunta. Per-area concepts are multiplied back to zone totals, the latent
        // gains are not, and the outdoor air is split into the renewal part and the rest, each
        // with its sensible and latent load.
        const std::array<float, 17> d{area * c(0), area * c(1), area * c(2), area * c(3),
                                      area * c(4), area * c(5), area * c(9),
                                      area * en(gananciaOcupantes, t), lo[u],
                                      area * en(gananciaIluminacion, t),
                                      area * en(gananciaEquipos, t), le[u], area * c(7) * c(12),
                                      latenteAire(t, T, Tout, c(12) * V0),
                                      area * c(7) * (1.0f - c(12)), latenteAire(t, T, Ts, Vresto),
                                      0.0f};
        entorno->registrarDesglosePunta(true, t, -1 - codigo, d.data());
      }
      const int ctl = t < static_cast<int>(controlada.size()) ? controlada[static_cast<std::size_t>(t)] : 0;
      const float porArea = area > 0.0f ? V0 / area : 0.0f;
      if (vatro) {
        if (t < static_cast<int>(registrosHora.size())) {
          RegistroHora& h = registrosHora[static_cast<std::size_t>(t)];
          h.controlada = ctl;
          // Expands into ten assignments, concepts 0 to 9 into the positions of the same number.
          [&]<std::size_t... k>(std::index_sequence<k...>) { ((h.valores[k] = c(k)), ...); }
          (std::make_index_sequence<10>{});
          if (horaComponentesNoFinitos < 0 && (noFinitos[u] || !std::isfinite(rcTs) || !std::isfinite(porArea)))
            horaComponentesNoFinitos = t;
        }
      } else {
        const int ventilador = static_cast<int>(sistemas ? en(sistemas->ventilador, t) : 0.0f);
        texto += plataforma::formatoC("\n%d %d %d %f %f %f %f %f %f %f %f %f %f %f %f %f", t,
                                      ventilador, ctl, c(0), c(1), c(2), c(3), c(4), c(5), c(6),
                                      c(7), c(8), c(9), rcTs, porArea, c(12));
      }
    }
    // The summary's series of the block's hours within the record's year.
    const int n = std::clamp(ResumenZona::horas - t0, 0, b.n);
    if (sistemas) {
      const auto disponible = [&](const std::vector<float>& potencia, std::vector<std::uint8_t>& destino) {
        alignas(16) float propia[horasBloque];
        const float* P = tramo(potencia, t0, n, propia);
        std::uint8_t* d = destino.data() + t0;
        // Any power other than zero counts as available, a negative one included.
        for (int u = 0; u < n; ++u) d[u] = P[u] != 0.0f;
      };
      disponible(sistemas->potenciaCalefaccion, r.calefaccionDisponible);
      disponible(sistemas->potenciaRefrigeracion, r.refrigeracionDisponible);
    } else {
      // Zeros are written explicitly because prepararResumen reuses an existing summary, which
      // could still hold flags.
      std::fill_n(r.calefaccionDisponible.begin() + t0, n, 0);
      std::fill_n(r.refrigeracionDisponible.begin() + t0, n, 0);
    }
    float* sensible = r.cargaSensible.data() + t0;
    float* latente = r.cargaLatenteInterna.data() + t0;
    porHoras(n, [&](int u, auto k) {
      // The sensible sum is per area and is scaled to the zone here; lo and le are already zone
      // totals.
      k.guardar(sensible + u, area * k.cargar(sensibles + u));
      k.guardar(latente + u, k.cargar(lo + u) + k.cargar(le + u));
    });
    const float presionSitio = contexto_->global2->presionSitio;
    for (int u = 0; u < n; ++u) {
      const int t = t0 + u;
      const float V0 = filaCaudales ? filaCaudales->dame(0, t) : 0.0f;
      r.caudalMasicoExterior[static_cast<std::size_t>(t)] =
          V0 > 0.0f ? CorrienteAire::masaDeCaudal(
                          densidadExterior(contexto_->estado, t, te ? te[t] : 0.0f, humedad ? humedad[t] : 0.0f,
                                           presionSitio),
                          V0)
                    : 0.0f;
    }
  }
  if (!vatro)
    if (!(plataforma::escribirTexto(ruta, texto))) parar(3, "No se puede crear el fichero " + ruta);
  // This has to come last: the loop above still reads the extraction, the gains and the bridge
  // loads that are released here.
  soltarSeriesSalidas();
}

// Builds the record from the kept summary and from series the zone still owns. It works after the
// outputs have been written because soltarSeriesSalidas does not release temperatura; without a
// summary the whole record is zero.
void BalanceZona::componerResumen(ResumenZona& r) const {
  if (!resumen) {
    std::memset(&r, 0, sizeof r);
    return;
  }
  // Each byte of the record written once: the heading as kept (the record
  // has no padding), then each series' hours and zeros after them.
  const ResumenSalidas& s = *resumen;
  std::memcpy(&r.cabecera, &s.cabecera, sizeof r.cabecera);
  constexpr std::size_t H = ResumenZona::horas;
  // Takes the shorter of the series and the hours asked for, then fills with zeros up to H, so
  // each destination must have room for H values.
  const auto copiar = [](auto* destino, const auto& serie, std::size_t horas) {
    const std::size_t n = std::min(serie.size(), horas);
    std::copy_n(serie.begin(), n, destino);
    std::fill(destino + n, destino + H, 0);
  };
  copiar(r.calefaccionDisponible, s.calefaccionDisponible, H);
  copiar(r.refrigeracionDisponible, s.refrigeracionDisponible, H);
  copiar(r.cargaSensible, s.cargaSensible, H);
  copiar(r.cargaLatenteInterna, s.cargaLatenteInterna, H);
  copiar(r.caudalMasicoExterior, s.caudalMasicoExterior, H);
  // The zone's and its systems' own series over the hours the outputs filled.
  const std::size_t llenas = static_cast<std::size_t>(std::clamp(s.horas, 0, ResumenZona::horas));
  copiar(r.temperaturaAire, temperatura, llenas);
  static const std::vector<float> ninguna;
  // Without systems an empty series stands in, which copiar turns into a full year of zeros.
  copiar(r.consignaRefrigeracion, sistemas ? sistemas->consignaRefrigeracion : ninguna, llenas);
  copiar(r.consignaCalefaccion, sistemas ? sistemas->consignaCalefaccion : ninguna, llenas);
}

void BalanceZona::soltarSeriesSalidas() {
  // Set before the elements are looked at, so that zones sharing an element can tell that this one
  // is done. Of two zones facing a wall, the first to finish finds the other pending and keeps its
  // series; the second releases them.
  salidasEscritas = true;
  std::size_t soltados = soltarSerie(controlada);
  for (std::vector<float>* serie :
       {&extraccion, &gananciaOcupantes, &gananciaEquipos, &gananciaIluminacion, &gananciasInternas})
    soltados += soltarSerie(*serie);
  // The bridges' load and the windows' solar gains are read by the outputs of
  // the zones the element faces only; the post-processing reads the others.
  for (Elemento* e : elementos) {
    if (elementoPendiente(*e)) continue;
    soltados += soltarSerie(e->cargaB) + soltarSerie(e->gananciaVentana1) + soltarSerie(e->gananciaVentana2);
  }
  devolverMemoriaLibre(soltados);
}

// Tells whether another zone facing the element has still to write its outputs. Exterior codes and
// the zone's own code do not count, and neither does a code for which entorno gives no zone.
// Without an entorno the others cannot be checked, so a code of another zone counts as pending.
bool BalanceZona::elementoPendiente(const Elemento& e) const {
  EntornoZona* entorno = dameEntorno();
  for (const int c : e.codigos) {
    const int k = -1 - c;
    if (k < 0 || k == -1 - codigo) continue;
    if (!entorno) return true;
    const BalanceZona* otra = entorno->zona(k);
    if (otra && !otra->salidasEscritas) return true;
  }
  return false;
}

// Stays true after the zone's own outputs are written for as long as a neighbour still needs a
// shared element.
bool BalanceZona::salidasPendientes() const {
  return !salidasEscritas || std::any_of(elementos.begin(), elementos.end(),
                                         [this](const Elemento* e) { return elementoPendiente(*e); });
}

} // namespace motor
