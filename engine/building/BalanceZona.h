#pragma once
// The solar split, the hourly heat balance and the outputs of a thermal zone
// (room transfer function method).  Before the hours the zone shares the sun
// entering through its windows and its radiant gains among its elements,
// optionally computes its own weighting factors, and builds its load at the
// reference temperature from the element fluxes and the internal gains; hour
// by hour an air-temperature transfer function with the outdoor-air and
// inter-zone exchanges gives its air temperature and the heat its system
// supplies or extracts, within the set points and capacities; after the
// hours the load is rebuilt with the actual temperatures and broken down by
// concept, and the zone writes its file and fills its summary record.
//
// The zone's data (DatosZona) is filled by its construction and the
// building's set-up; the building and the solar service are reached through
// EntornoZona.  Failures stop the run through Global2::error.
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/ContextoEjecucion.h"
#include "engine/building/DatosZona.h"
#include "engine/building/EntornoZona.h"
#include "engine/building/FilaCaudales.h"

namespace motor {

class BalanceZona : public DatosZona {
 public:
  // The run's objects come from the context, which must outlive the zone; a
  // zone made without one (a plain record) sees no run.
  explicit BalanceZona(const ContextoEjecucion& contexto = ContextoEjecucion::vacio()) : contexto_(&contexto) {}
  virtual ~BalanceZona() = default;
  BalanceZona(const BalanceZona&) = delete;
  BalanceZona& operator=(const BalanceZona&) = delete;

  // The run's environment, the context's (not owned); null outside a run.
  EntornoZona* dameEntorno() const { return contexto_->entornoZona; }

  // Refreshes the per-element geometry and class arrays (the zone's
  // construction provides it; by default the arrays stand as filled).
  virtual void prepararGeometria() { geometriaCreada = true; }

  // ----- Solar split and own weighting factors ---------------------------
  // The shares of every element: value 0 the solar split, value 1 its area
  // share (the radiant gains).
  void preparar();
  void calcularFraccionesArea();
  const std::vector<float>& dameFraccionesArea() const { return fraccionesArea; }
  // Variant 0 solar, 1 radiant, 2 their mean; one value per element.
  void repartirSolar(int variante, std::vector<float>& reparto);
  void repartirSolarAproximado(std::vector<float>& reparto);
  // Distinct cardinal orientations of the windows, ascending (at most 4).
  std::vector<float> dameOrientacionesVentanas();
  static float dameOrientacionCardinal(float azimut);
  // The sun-patch box model: 4 walls, floor, ceiling, one window group per
  // orientation, and furniture when the conditions have a FURN-FRACTION.
  struct RecintoSolar {
    int superficies = 0;
    std::vector<float> areas, reflectancias, transmitancias;
    std::vector<float> orientaciones, proporciones;
    std::vector<int> codigosVentana;
    std::vector<int> superficieElemento;  // box surface of each element
    bool conMobiliario = false;
  };
  RecintoSolar prepararRecintoSolar(const std::vector<float>& orientaciones);
  void normalizarReparto(int variante, const RecintoSolar& recinto, std::vector<float> a1,
                         std::vector<float> a2, std::vector<float>& reparto);
  void ponFraccionSolarElementos(const std::vector<float>& reparto);
  void ponFraccionRadianteElementos();
  // Multiplier of an element in the zone's sums: the zone's MULTIPLIER when
  // both its faces see zones, else 1.
  float dameMultiplicidad(const Elemento& e) const;

  void calcularFactoresPropios();
  // The order in which the own factors take the zone's elements, once their
  // unit responses are made: place k takes element ordenPropio()[k] of the
  // list.  It goes by what each element is and how it stands in the zone
  // (its kind, its faces, area and multiplicity, its class and orientation,
  // its two shares, its solar absorptance and transmittance, its unit
  // responses and, between elements alike in all of these, its start-up
  // data), never by its name or its place in the input; elements alike in
  // every one keep their places, and give the same bits in either.
  std::vector<std::size_t> ordenPropio();
  void crearRespuestas();
  void liberarRespuestas();
  void calcularRespuestasElementos();
  void iniciarRespuestaCruzada(int i);
  void calcularTemperaturaRadiante(int j, int i);
  void calcularRespuestaCruzada(int i);
  bool comprobarConvergencia();
  // Returns the passes made.
  int iterarRespuesta(int i);
  // The iteration source by source costs the cube of the elements (every
  // pass of each source gives each element the radiant temperature of all
  // the others): from kFuentesJuntas elements on, the zone iterates the sum
  // of every source's cross responses at once, which is the same linear
  // iteration summed, pass by pass, stopped by the same test on the summed
  // radiant temperatures; each element's radiant temperature is the sum of
  // all minus its own term.  cruzadas_ then holds that one row.  Its
  // results stand within the spread of the source-by-source iteration's
  // own stop (docs/decisions.md).  Returns the passes made.
  static constexpr std::size_t kFuentesJuntas = 32;
  int iterarRespuestasJuntas();
  // Row i of the cross responses (element j's series at [j]).
  const std::vector<std::vector<float>>& filaCruzada(std::size_t i) const { return cruzadasLeidas()[i]; }
  // The cross responses of every element: those kept for a zone of the same
  // inputs when the run keeps them, else iterated (and kept).
  void calcularRespuestasCruzadas();
  std::string claveCruzadas() const;
  void calcularFactoresPonderacion(int M, const std::vector<float>& reparto,
                                   Coeficientes& destino, float H);
  // Minus the zone's load at the last of the run's hours after a step of
  // its temperature to 22.5 C from 0, over 22.5: the elements' start-up
  // periods filtered by the zone.  An element whose start-up key (see
  // Elemento::claveArranque) was computed before for these weighting data
  // takes its kept part when the run keeps them.
  float dameRespuestaEscalon();
  // The same with every element computed, in the order of the kinds' passes.
  float respuestaEscalonCompleta();
  // The zone's weighting data that the elements' filtering reads, as key.
  std::string claveFiltrado(int N) const;

  // ----- Hourly balance ---------------------------------------------------
  void leerCaudales(FilaCaudales& fila);
  void ponInfiltracion(float renovaciones) { renovacionInvierno = renovacionVerano = renovaciones; }
  // The outdoor air of every hour (calcularCaudales for hours 0 .. N - 1).
  // It starts the run's hours: no product of the partitions taken before
  // is kept.
  void calcularCaudalesAnuales(int N, FilaCaudales& fila);
  // A layered partition's area or U changed after the run's hours began
  // (the engine makes its walls before them): the next hour works the
  // partitions' products out again instead of taking those it kept.
  void particionesCambiadas() { conductancias_.clasificacion = -1; }
  // The loads; each element's conduction done calls avance (when given)
  // with the share of the zone's elements done so far.
  void calcularCargas(const std::function<void(float)>& avance = {});
  void prepararCargaPunta();
  // Returns the largest change of the deviation's history (K).
  float mezclarHistoria(float f);
  float dameTemperaturaReferencia(int t) const;
  // The same with the run's kind given (whether it is a peak-load one):
  // outside a peak-load run the zone's air temperature.
  float dameTemperaturaReferencia(int t, bool punta) const {
    if (punta && !temperaturaCargaPunta.empty()) return referenciaCargaPunta(t);
    return t >= 0 && t < static_cast<int>(temperatura.size()) ? temperatura[static_cast<std::size_t>(t)] : 0.0f;
  }
  // A peak-load run's reference temperature, by the zone's peak-load kind.
  float referenciaCargaPunta(int t) const;
  void dameTemperaturasReferencia(int n, float* salida) const;
  void calcularCaudales(int t, FilaCaudales& fila, float* fraccion);
  // The hour's pass.  With aplazarControl a first pass that takes its
  // record (pasadaHora(t)) stops short of the hour's load, recursion and
  // control: the caller makes them with resolverPasada on the record (or
  // the lanes of PasadasJuntas) before anything reads the zone's hour t.
  void resolverHora(bool primera, int t, int numZonas, FilaCaudales& fila, float* desviaciones,
                    bool aplazarControl = false);
  // Whether another pass of the hour just solved would give the same values
  // to the bit: outside peak-load runs, a zone without ventilated elements
  // whose solution reads no other zone's deviation (fixed weighting factors,
  // or neither partitions nor inter-zone air) and that did not fall back to
  // the light class during the pass.  `reiniciosAntes` is dameReinicios()
  // before the pass.
  bool horaRepetible(int reiniciosAntes, const FilaCaudales& fila) {
    // Asked at every pass: a zone of its own factors with partitions (the
    // common coupled one) never is, whatever the rest.
    if (hora_.t >= 0 && pesoForjado == 0.0f && !particiones_.empty()) return false;
    return horaRepetibleSegun(reiniciosAntes, fila);
  }
  int dameReinicios() const { return reinicios_; }
  // A later pass of an hour of a zone of its own weighting factors with
  // partitions, on what the hour's first pass took: where the pass writes,
  // the partitions' conductances and other zones, the hour's base and air
  // loads, the recursion's coefficients of lag 0 and past terms, and the
  // systems' set points and capacities.  resolverPasada makes the same
  // operations in the same order as resolverHora's later pass, and gives
  // the same values to the bit.
  struct PasadaHora {
    int t = -1;  // the hour it is of; -1 none
    float *carga = nullptr, *cargaMasAporte = nullptr, *desviacion = nullptr, *temperatura = nullptr,
          *extraccion = nullptr;
    std::uint8_t* controlada = nullptr;
    const float* ua = nullptr;
    const int* otras = nullptr;
    int particiones = 0;
    float cargaBase = 0.0f, cargaAire = 0.0f, w0 = 0.0f, g0 = 0.0f;
    int nw = 0, ng = 0;
    const float *pw = nullptr, *pg = nullptr;
    float (*sumaDesviacion)(float, float, int, const float*, int, const float*) = nullptr;
    float (*sumaExtraccion)(float, float, int, const float*, int, const float*) = nullptr;
    float Tref = 0.0f, Tcal = 0.0f, Tenf = 0.0f, Pcal = 0.0f, Penf = 0.0f;
    bool ventilador = false;
    float base = 0.0f;  // the caller's: the base temperature its blend takes
    // The extraction at a set point's deviation (Tc - Tref, the same at
    // every pass of the hour), worked out at the first pass that reaches
    // that set point: bit 0 of `limites` heating, bit 1 cooling.
    mutable float extraccionLimite[2] = {0.0f, 0.0f};
    mutable std::uint8_t limites = 0;
  };
  // After the first pass of hour t (resolverHora with primera), what its
  // later passes run from, or null when they take resolverHora (peak-load
  // runs, fixed factors, ventilated elements, air from other zones, no
  // partitions, or anything the first pass did not take).  It stands while
  // no other pass of the zone runs; the caller may set its base and run
  // the passes from it where it stands.
  const PasadaHora* pasadaHora(int t) const { return pasada_.t == t ? &pasada_ : nullptr; }
  PasadaHora* pasadaHora(int t) { return pasada_.t == t ? &pasada_ : nullptr; }
  static void resolverPasada(const PasadaHora& p, const float* desviaciones);
  // The same pass when a later pass of the hour follows it: it writes only
  // the air temperature, the one value of the hour that the blend of the
  // deviations reads before the next pass writes them all again.
  static void temperaturaPasada(const PasadaHora& p, const float* desviaciones);
  // The passes of an hour whose zones all run from their records (the
  // first pass's recursion and control and the later passes), the zones
  // side by side in vector lanes: each lane makes its zone's partitions'
  // sum, recursion and blend (resolverPasada's and the building's) in their
  // order, a lane short of terms adding zeros after its own (a sum that
  // starts from +0 is never -0, so adding +0 leaves it as it is); the
  // control zone by zone where a zone of the group holds a set point.
  class PasadasJuntas {
   public:
    // Takes the hour's records of the zones (by position in pasadas, each
    // standing while the passes run) and the zones' deviations (by
    // position); false when a zone has no terms on a side of its sum, and
    // the passes take resolverPasada.
    bool tomar(const std::vector<const PasadaHora*>& pasadas, const std::vector<std::size_t>& orden,
               const float* desviaciones);
    // A pass on the deviations held: the hour's last (todo), which writes
    // every series as resolverPasada does, or with retener holds those
    // values until escribir puts them where the zone's record pointed; or
    // another, the air temperatures held for the blend.
    void pasada(bool todo);
    // Whether the last pass holds its values (false to begin with).  At
    // many zones a zone's series lines have left the caches by the end of
    // the hour's passes, and its next first pass, which reads that hour's
    // values among its past terms, brings them back; at fewer the lines
    // are still there, and holding costs more than it saves.
    void retener(bool r) { retener_ = r; }
    // The last pass's values of the zone at position i into its series,
    // once (nothing when none are held).  The caller writes each zone's
    // before anything reads its hour; tomar writes those still held first.
    void escribir(std::size_t i);
    // Every zone's held values, as escribir.
    void escribirTodas();
    // The blend of the next pass: each zone's deviation held, a share a
    // of the way to its air temperature's over its base temperature's
    // (PasadaHora::base), as the building blends them.
    void mezclar(float a);
    // The deviations held, back to the caller's (by position).
    void devolver(float* desviaciones) const;

   private:
    void disponer(const std::vector<const PasadaHora*>& pasadas, const std::vector<std::size_t>& orden);
    // The layout's zones (position, lengths of their sums) in the caller's
    // order, their positions lane by lane, and the records of the hour.
    std::vector<std::array<int, 4>> disposicion_;  // position, nw, ng, partitions
    std::vector<std::size_t> posiciones_;
    std::vector<const PasadaHora*> zonas_;
    int pasos_ = 0;                  // the terms a lane adds after its first
    std::vector<float> terminos_;    // block by block, step by step, group by group, four lanes
    int particiones_ = 0;            // the partitions of a lane
    std::vector<float> ua_;          // block by block, partition by partition, group by group, four lanes
    std::vector<int> otras_;         // the same, where in desviaciones_
    // The deviations the passes read: the zones' by lane, then those of
    // other zones that partitions read (at constantes_'s positions); where
    // each position's is (-1: none yet).
    std::vector<float> desviaciones_;
    std::vector<std::size_t> constantes_;
    std::vector<int> indice_;
    std::vector<float> c0_, g0_, cargaBase_, cargaAire_, base_, temperatura_, c_, dv_;  // by lane
    std::vector<float> Tref_, Tcal_, Tenf_;  // the set points of zones with their fan, by lane
    // Where each lane's series take the last pass's values (its record's
    // places, taken with it), those values (the load c_, the deviation dv_
    // and the air temperature temperatura_ with these), and whether they
    // are still to be written.
    struct Destino {
      float *carga, *cargaMasAporte, *desviacion, *temperatura, *extraccion;
      std::uint8_t* controlada;
    };
    std::vector<Destino> destinos_;
    std::vector<float> cargaMasAporte_;
    std::vector<std::uint8_t> controlada_, pendiente_;
    std::size_t pendientes_ = 0;
    bool retener_ = false;
    void retenerUltima();
    void escribirCarril(std::size_t z);
    typedef int Mascara __attribute__((vector_size(16)));
    Mascara otro_ = {0, 0, 0, 0};    // the lanes whose sum is not a number
    template <int G>
    void grupos(std::size_t g);
    // Where group g's first step (of n a lane) begins: its block's, then
    // its four lanes among the block's 32.
    static std::size_t enBloque(std::size_t g, std::size_t n) { return g / 8 * 32 * n + g % 8 * 4; }
  };
  // Whether the zone has ventilated (Trombe) elements.
  bool tieneVentilados() { return !ventilados().empty(); }
  void cerrarResultados();
  void dameDemandaMultiplicada(float factor, float* salida) const;

  float dameTemperaturaImpulsion(int t, float Tout, float Tint, float V) const;
  // The same in two steps: what hour t's recovery does to the outdoor air
  // whatever the flow, then the temperature for the flow V.
  struct Impulsion {
    float Tout, Ts;
    bool recupera;
  };
  Impulsion impulsionHora(int t, float Tout, float Tint) const;
  // The same with whether hour t is in the heating season given.
  Impulsion impulsionHora(int t, float Tout, float Tint, bool calefaccion) const;
  float temperaturaImpulsion(const Impulsion& i, float V) const;

 private:
  // impulsionHora and temperaturaImpulsion written in place (this file's
  // hours alone): a call returns its record through memory.
  Impulsion impulsionEnLinea(int t, float Tout, float Tint) const;
  Impulsion impulsionEnLinea(int t, float Tout, float Tint, bool calefaccion) const;
  float impulsionEnLinea(const Impulsion& i, float V) const;

 public:
  float dameFraccionRenovacion(int t) const;
  void calcularCargasBase();
  void sumarGananciasElementos(bool arranque, int N);
  // What the elements' filtering takes of the zone: the convective share,
  // the furniture's share of the floor's sun and the solar factor of its
  // windows' and walls' absorptances and transmittances (as they stand).
  void prepararFraccionesGanancias();
  // Element e's gains of n hours filtered into its load with the zone's
  // weighting data (calcularRespuesta with the zone's class or own factors);
  // guardable: whether the filtering may be kept in the run's store.
  void calcularRespuestaElemento(Elemento& e, int n, bool arranque, bool guardable = true);
  // The same, and its flux of N hours into q; its gains let go.
  void filtrarGananciasElemento(Elemento& e, bool arranque, int N, float* q, bool guardable = true);
  void calcularGananciasInternas();
  void sumarAireExterior(int t, FilaCaudales& fila, float* desviaciones);
  void sumarAireSinPonderacion(int t, FilaCaudales& fila, const float* desviaciones);
  void calcularHora(int t, float Tref, float Tcal, float Tenf, float Pcal, float Penf);
  void controlarTemperatura(int t, float Tref, float Tcal, float Tenf, float Pcal, float Penf);
  void limitarPotencia(int t, float Tc, float P, float Tref);
  void calcularDesviacion(int t);
  void calcularExtraccion(int t);
  void actualizarElementosVentilados(int t, bool abierta);
  bool cargaConvergida(int t);
  void calcularConduccionElementos(const std::function<void(float)>& avance = {});
  void acumularCarga(float factor, const float* serie);
  void recalcularGananciasElementos();
  // Outdoor air of hour t as scheduled by the space (m3/s).
  float caudalProgramado(int t) const;

 private:
  // What caudalProgramado reads of the zone, to take every hour from.
  struct Programado;
  Programado caudalesProgramados() const;
  // calcularCaudales with the clear height h and the scheduled flows given.
  void caudalHora(int t, FilaCaudales& fila, float* fraccion, float h, const Programado& programado);

 public:
  // Clear height for the air changes: altura less the slab when it exceeds it.
  float alturaLibre() const;
  // The light-class coefficients again (the transfer function had no g*0).
  void restablecerClaseLigera();
  // Exterior conductance of the zone's elements with the default films.
  float conductanciaExterior() const;

  // ----- Outputs ----------------------------------------------------------
  using Desglose = std::array<float, 13>;
  // Hours the outputs take at a time.
  static constexpr int horasBloque = 256;
  void escribirSalidas();
  void desglosarCargas(int t, Desglose& c);
  void cerrarBalance(int t, Desglose& c);
  void prepararResumen();
  // The zone's whole record of the summary file: what the outputs kept, with
  // the zone's air temperature and its systems' set points; zeros for a zone
  // without outputs.
  void componerResumen(ResumenZona& r) const;
  // After the outputs: lets go of the series nothing reads any more.
  void soltarSeriesSalidas();
  // Whether another zone the element faces has not written its outputs yet
  // (they may still change the element's loads); outside a run, whether it
  // faces another zone at all.
  bool elementoPendiente(const Elemento& e) const;
  // Whether the zone's outputs, or those of another zone its elements face,
  // are still to be written: until then its records may change.
  bool salidasPendientes() const;
  // Sensible gains of the people and the equipment as latent loads (W).
  void latentesInternos(int t, float temperaturaSala, float* ocupantes, float* equipos) const;
  // The same with the hour's weighting f (ponderacion(t)) given.
  void latentesPonderados(int t, float f, float* ocupantes, float* equipos) const;
  // Latent load of an outdoor air flow V (m3/s) at Tin into a room at Tsala.
  float latenteAire(int t, float Tsala, float Tentrada, float V) const;

  // Asks the memory early for what the first pass of hour t reads: the
  // coefficients, the partitions' products and other zones, and the hour's
  // and the past hours' values of the series (the hours ask it of the zone
  // after the one they solve).  It reads and writes no value.
  void anticiparPrimeraPasada(int t, const FilaCaudales& fila) const { anticiparDatos(t, fila); }

  // What the hour t of every zone of a run reads alike: the outdoor
  // temperature, its air's volumetric heat capacity and whether the hour
  // is in the heating season, as a zone of that run asks them.  The hours
  // take it once an hour for all zones; a zone given it (ponHoraComun)
  // reads it while it is of the hour it solves, and asks for itself
  // otherwise.  The zone keeps the pointer: the caller takes it back
  // (null) before the record goes.
  struct HoraComun {
    int t = -1;
    float Tout = 0.0f, rcExterior = 0.0f;
    bool calefaccion = false;
  };
  static HoraComun horaComun(const ContextoEjecucion& contexto, int t);
  void ponHoraComun(const HoraComun* comun) { comun_ = comun; }

  // The air-flow row the zone was last given (for the outputs).
  FilaCaudales* filaCaudales = nullptr;

 private:
  // The zone's ventilated (Trombe) elements and its partitions between two
  // zones (with the other zone's position in the deviations), in their
  // order, found once for the element list they were taken from: the hours
  // do not visit every element to ask.
  struct Particion {
    Elemento* elemento;
    int otra;
  };
  // The transmittance-area products of the partitions (as classified) at
  // the interior films h, into aireHora_.ua, and their sum in their order.
  float conductanciaParticiones(float h);
  float tomarConductancias(float h);  // the same worked out, and kept when it may be
  // Times the elements were classified; whether every partition is a
  // layered wall of exactly the layered or the plain kind (whose product
  // reads only its area, its U and the films); and the products kept for a
  // classification, with the bits of the films h they were taken with
  // (clasificacion -1: none kept; see particionesCambiadas).
  int clasificaciones_ = 0;
  bool particionesFijas_ = false;
  struct ConductanciasParticiones {
    int clasificacion = -1;
    std::uint32_t h = 0;
    float suma = 0.0f;
  };
  ConductanciasParticiones conductancias_;
  const HoraComun* comun_ = nullptr;  // not owned
  void anticiparDatos(int t, const FilaCaudales& fila) const;  // anticiparPrimeraPasada's asking
  void clasificarElementos() {
    if (ventiladosDe_ != elementos.data() || ventiladosCuantos_ != elementos.size()) reclasificarElementos();
  }
  void reclasificarElementos();
  const std::vector<Elemento*>& ventilados();
  const std::vector<Particion>& particiones();
  std::vector<Elemento*> ventilados_;
  std::vector<Particion> particiones_;
  // The partitions' other zones (particiones_'s otra, in their order) as
  // the hour's air sums and its later passes read them.
  std::vector<int> otrasPasada_;
  // The hour's later passes (pasadaHora), taken at its first: p.t = -1 when
  // they take resolverHora.
  PasadaHora pasada_;
  bool tomarPasadaHora(int t, const FilaCaudales& fila, PasadaHora& p);
  // A pass's control from the air's load c of the hour and the deviation dv
  // its recursion gives, giving the air temperature (Escribe 2: writing
  // every series, 1 the air temperature, 0 nothing); the air's load from
  // the other zones' deviations; and the pass.
  // The control's values: the air's load with the system's heat, the
  // deviation, the air temperature, whether a set point held.
  struct Control {
    float cargaMasAporte, desviacion, temperatura;
    std::uint8_t controlada;
  };
  static Control control(const PasadaHora& p, float c, float dv);
  template <int Escribe>
  static float controlarPasada(const PasadaHora& p, float c, float dv);
  template <class Desviacion>
  static float cargaPasada(const PasadaHora& p, Desviacion desviacion);
  template <bool Todo>
  static void pasada(const PasadaHora& p, const float* desviaciones);
  const Elemento* const* ventiladosDe_ = nullptr;
  // The elements as the breakdown of the loads takes them: area, class
  // (windows 4) and whether the element is a Trombe wall whose gap air comes
  // into the zone.
  struct ElementoDesglose {
    Elemento* elemento;
    float area;
    int clase;
    bool trombe;
  };
  std::vector<ElementoDesglose> elementosDesglose() const;
  // The outputs take the hours in blocks: a block holds the breakdown of its
  // hours concept by concept (c[k][u] is concept k at hour t0 + u) and the
  // sums by which the residual is spread.  Every hour's values go through
  // the operations the hour takes alone; a block only lays them side by side.
  struct BloqueDesglose;
  // The elements' terms: into the breakdown their loads by class (c[0..4]),
  // the bridges' (c[9]) and, with ventanas, the windows' (c[5], c[10]); into
  // trombe the Trombe walls' heat; with conW, into W the sum of the elements'
  // absolute loads and into sumaArea their area, by which the residual is
  // spread.
  void sumarElementos(const std::vector<ElementoDesglose>& lista, BloqueDesglose& b, bool ventanas,
                      bool conW) const;
  void sumarElemento(const ElementoDesglose& d, BloqueDesglose& b, bool ventanas, bool conW) const;
  // Calls anadir with the heat the air from each other zone brings at hour t.
  template <class F>
  void entreZonas(int t, float T, F&& anadir) const;
  // Into the block's c[0] the Trombe walls' heat and into c[1] the air from
  // the other zones, Tz the zone's air temperature of its hours.
  void sumarTrombeYVecinas(BloqueDesglose& b, const float* Tz) const;
  void desglosar(const std::vector<ElementoDesglose>& lista, BloqueDesglose& b, bool conW);
  // The residual (extraction less the breakdown) spread over the elements'
  // loads; W and sumaArea as sumarElementos gives them (W takes the air
  // between zones too).
  void repartirResiduo(const std::vector<ElementoDesglose>& lista, BloqueDesglose& b);
  // The breakdown again after the residual was spread: only the terms of the
  // elements' loads change (c[0..4] and c[9]).
  void redesglosar(const std::vector<ElementoDesglose>& lista, BloqueDesglose& b);
  std::size_t ventiladosCuantos_ = 0;
  // Without weighting factors, what hour `hora`'s passes share: the
  // partitions' conductances (in the order of particiones()), the outdoor
  // air's volumetric heat capacity and the outdoor air's load; gEfectivo is
  // that hour's meanwhile.
  struct AireHora {
    int hora = -1;
    const FilaCaudales* fila = nullptr;
    std::vector<float> ua;
    float rcExterior = 0.0f, cargaAire = 0.0f;
  };
  AireHora aireHora_;
  // The fixed classes' recursion takes the outdoor air of the hour and of
  // each past lag (its flow at its supply air's volumetric heat capacity).
  // Each hour's value is kept as last taken, by hour modulo their number,
  // and stands while that hour's flow, reference and outdoor temperatures
  // are the same bits (the supply air and the capacity are made of them and
  // of the run's data alone).
  struct AireExteriorHora {
    int hora = -1;
    std::uint32_t V = 0, Tr = 0, Te = 0;
    float aire = 0.0f;
  };
  std::array<AireExteriorHora, 4> aireExteriorHoras_{};
  float aireExteriorHora(int hora, float V, float Tr, float Te);
  void prepararAireHora(int t, FilaCaudales& fila);
  // The air-flow sum of an hour (its flows at its own volumetric heat
  // capacity) as last taken, by hour modulo their number; it stands while
  // the row, its number of flows between zones and that hour's outdoor air
  // are the same.
  struct SumaAire {
    int hora = -1;
    float V = 0.0f, suma = 0.0f;
  };
  std::array<SumaAire, 32> sumasAire_{};
  // Hour `hora`'s sum worked out and kept (at the volumetric heat capacity
  // *rc when given: the current hour's).
  float tomarSumaAire(int hora, const float* rc, const FilaCaudales& fila);
  // The row and its number of inter-zone flows the kept sums are of.
  const FilaCaudales* filaSumas_ = nullptr;
  std::size_t zonasSumas_ = 0;
  // What every pass of hour `t` reads and no pass changes, taken at its
  // first pass (with the elements' classification): whether the run is a
  // peak-load one, the reference temperature and the systems' set points,
  // capacities and fan at that hour.
  struct Hora {
    int t = -1;
    bool punta = false, ventilador = false;
    float Tref = 0.0f, Tcal = 0.0f, Tenf = 0.0f, Pcal = 0.0f, Penf = 0.0f;
  };
  Hora hora_;
  void prepararHora(int t);
  bool horaRepetibleSegun(int reiniciosAntes, const FilaCaudales& fila);
  // The air-temperature recursion's past terms of hour `t` with the zone's
  // own weighting factors: each coefficient of lag i >= 1 times that lag's
  // value (w_i by the load, gEfectivo_i by the deviation).  No pass of the
  // hour writes a past hour or, once the hour's coefficients are taken,
  // the coefficients, so every pass and every recomputation of the hour
  // adds these same products in the same order.  Taken at the first
  // recursion of the hour; dropped when the coefficients or the histories
  // are set again and at each hour's first pass.
  // The two sums of the recursion over them (fixed for the lengths at hand):
  // the newest term c0 x0 of one side, then that side's na - 1 products pa
  // (from index 1) added and the other side's nb - 1 products pb subtracted.
 public:
  using SumaPasados = float (*)(float c0, float x0, int na, const float* pa, int nb, const float* pb);
  static SumaPasados sumaPasados(int na, int nb);
  // The past products themselves: p[i] = c[i] x(t - i) for i in [1, n), x
  // the series with its history (index k: hour -k; 0 past its end).
  static void productosPasados(float* p, const float* c, int n, const std::vector<float>& serie,
                               const std::vector<float>& historia, int t);

 private:
  struct TerminosPasados {
    int t = -1;
    int nw = 0, ng = 0;
    std::array<float, 24> w{}, g{};
    SumaPasados desviacion = nullptr, extraccion = nullptr;
  };
  TerminosPasados pasados_;
  // The kept terms of hour t, taken when they are not yet; null when the
  // hour is not one of the own factors' (the recursion then reads the series).
  const TerminosPasados* terminosPasados(int t) {
    return pasados_.t == t || tomarTerminosPasados(t) ? &pasados_ : nullptr;
  }
  bool tomarTerminosPasados(int t);
  void desviacionHora(int t);
  // The reference temperature and the run's kind at hour t: the kept ones
  // when they are of that hour.
  float referenciaHora(int t) const { return hora_.t == t ? hora_.Tref : temperaturaReferencia(t); }
  bool puntaHora(int t) const { return hora_.t == t ? hora_.punta : esPunta(); }

 protected:
  const ContextoEjecucion* contexto_;

  bool esPunta() const;
  bool esVatro() const;
  int numeroHoras() const;
  float temperaturaReferencia(int t) const;  // the conditions' TEMPERATURE
  float temperaturaExterior(int t) const;
  bool esEstacionRefrigeracion(int t) const;
  bool ventilaTrombe(int t) const;  // people gain and heating season
  float ponderacion(int t) const;
  // The same with the run kind given (true: peak load).
  float ponderacion(int t, bool punta) const;
  bool elementoEnZona(const Elemento& e) const;
  void leerEspacio(class LeerBDL& destino) const;

  // Own weighting factors: per element four unit responses (R1..R4), the
  // cross responses X(j, i) for the current i, the current and previous
  // convergence values.
  int M_ = 0;
  std::vector<std::array<std::vector<float>, 4>> respuestas_;
  std::vector<std::vector<std::vector<float>>> cruzadas_;  // [i][j][k], or [0][j][k] summed over i
  // The run's kept cross responses the zone takes in place of its own
  // (null while it computes them in cruzadas_), and those it reads.
  const std::vector<std::vector<std::vector<float>>>* cruzadasTomadas_ = nullptr;
  const std::vector<std::vector<std::vector<float>>>& cruzadasLeidas() const {
    return cruzadasTomadas_ ? *cruzadasTomadas_ : cruzadas_;
  }
  std::vector<float> radiante_;
  std::vector<float> actual_, previo_;
  // Each element's R4 and R3 times the radiant film, from lag 1 (R3 only
  // where both faces see zones), while the cross responses are iterated.
  std::vector<std::vector<float>> r4hr_, r3hr_;

  // Load of the last convergence check of the ventilated elements.
  float cargaAnterior_ = 0.0f;
  // Times the zone fell back to the light class (restablecerClaseLigera).
  int reinicios_ = 0;
};

} // namespace motor
