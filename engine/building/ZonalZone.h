#pragma once
// Thermal zone of the direct calculation method (CALCULATION-METHOD
// "DIRECTO"): the surfaces of its elements solved by a heat balance at every
// time step, and one air node conditioned by the zone's system type
// (ZONAL-ZONE-METHOD of its SYSTEM-CONDITIONS).  The building steps every
// zone in turn and hands each zone's exchange values (air and radiant
// temperature, radiant flux, water temperatures and flow) to the others for
// the next step.
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace motor {

class Elemento;
class WaterPondSurface;
class Domain;
class ZonalModel;
class Pdec;
class AirRadiator;
class Recinto;
class CondicionesOperacionales;
class CondicionesSistemas;
struct ContextoEjecucion;

class ZonalZone {
 public:
  // What one system-type step leaves for the end of the step.
  struct ResultadosHora {
    float horaDia = 0.0f;
    float temperatura = 0.0f;
    float temperaturaExterior = 0.0f, humedadExterior = 0.0f;
    float temperaturaImpulsion = 0.0f, humedadImpulsion = 0.0f;
    float temperaturaMezcla = 0.0f, humedadMezcla = 0.0f;
    float caudalTotal = 0.0f;
    // The outdoor air that enters the zone in the step (the supply's outdoor
    // share, infiltration, tower or radiator air): the pollutant balance
    // exchanges the zone's air with it.
    float caudalExterior = 0.0f;
    // The tower types: the air of the tower slot (the tower's, or the
    // infiltration while the system is off); 0 while the tower is idle.
    float caudalTorre = 0.0f;
    float humedad = 0.0f;
    float potenciaSensible = 0.0f, potenciaLatente = 0.0f;
    float humedadRelativaExterior = 0.0f, temperaturaHumedaExterior = 0.0f;
  };
  // The hour's inputs of the air node.
  struct DatosHora {
    float S0 = 0.0f, S1 = 0.0f;     // sums of hc A and hc A Ts over the elements
    float masaAire = 0.0f;          // M, kg
    float capacidad = 0.0f;         // C, J/K (furniture)
    float To = 0.0f, wo = 0.0f;     // outdoor air
    float Qc = 0.0f, Qg = 0.0f;     // convective and latent gains, W
    float msup = 0.0f, moa = 0.0f, minf = 0.0f;  // kg/s
    float Qcmax = 0.0f, Qhmax = 0.0f;            // W (cooling negative)
    float recTemp = 0.0f, recPot = 0.0f, recEf = 0.0f;
    float ventilador = 0.0f, Tmax = 0.0f, Tmin = 0.0f, rango = 0.0f, estacion = 0.0f;
    bool entalpia = false;
    // The heating season: SEASON-SCH >= 0.5, or without it the run's heating
    // season.
    bool calefaccion = false;
  };

  // id = -1 - position of the zone in the building; area the floor area;
  // alturaLibre the room's clear height (the volume air changes refer to);
  // elementos the building's elements (the zone takes those that see it).
  // The conditions and the domain belong to the building.
  ZonalZone(const ContextoEjecucion& contexto, int id, const std::string& nombre, float area, float alturaLibre,
            const std::vector<Elemento*>& elementos, Domain* dominio, CondicionesOperacionales* condiciones,
            CondicionesSistemas* sistemas);
  ~ZonalZone();
  ZonalZone(const ZonalZone&) = delete;
  ZonalZone& operator=(const ZonalZone&) = delete;

  void inicializarTemperaturas(float T);
  void inicializarConcentraciones(float ci, float ce);
  // The zone as a fresh run leaves it before its first step, for a stretch
  // of the run that starts at `horaInicio` hours after months the method
  // skips: its air and systems, surfaces, concentrations, its elements'
  // histories, its ponds' and panels' water; a zonal-model zone runs its
  // first 96 hours of the stretch fully mixed.
  void reiniciar(float T, float horaInicio);
  // Step k (0-based) of the run; the arrays hold, by zone position, what
  // every zone left at the end of step k - 1.
  void calcular(int k, const float* Ta, const float* Tmr, const float* q, const float* Tw, const float* Tp,
                const float* mp);

  // Exchange values after a step.
  float dameTemperaturaAire() const;       // next to the first element
  float dameTemperaturaRadiante() const;   // seen by the first element
  float dameFlujoRadiante() const { return flujoRadiante; }
  float dameTemperaturaEstanque() const { return temperaturaEstanque; }
  float dameTemperaturaPanel() const { return temperaturaPanel; }
  float dameCaudalPanel() const { return caudalPanel; }
  float dameCargaTotal() const { return cargaTotal; }
  // The savings the building totals under PROGRAM "KEFO": the step's total
  // system load (its cooling when negative).
  float dameAhorro() const { return cargaTotal; }
  float dameConfort(int i) const { (void)i; return 0.0f; }
  float dameConfortMaximo() const { return 0.0f; }
  float dameConfortMedio() const { return 0.0f; }
  float dameGasto() const { return aguaEvaporada; }
  float dameTemperaturaZona() const { return temperaturaAnterior; }
  float dameHumedadZona() const { return humedadAnterior; }
  int dameTipoSistema() const { return tipo; }
  // Whether a roof pond lies on one of the zone's roofs.
  bool tieneEstanque() const;
  // Energy of the step's system, W h, summed over the run (heating >= 0,
  // cooling < 0).
  double energiaCalefaccion = 0.0, energiaRefrigeracion = 0.0;

  // The run-wide FUlaw accumulators (shared by all zones of a run).
  struct AcumuladoresFU {
    double A1 = 0, A2 = 0, A3 = 0;
    double B1 = 0, B2 = 0, B3 = 0, B4 = 0, B5 = 0, B6 = 0;
    bool usadoTorre = false, usadoMezcla = false;
  };
  void ponAcumuladores(AcumuladoresFU* a) { acumuladores = a; }

  // The air node step by step, open for tests.
  DatosHora dameDatosHora(int k) const;
  void calcularSistemaIdeal(int k, ResultadosHora& out);
  void calcularFullyMixed(int k, ResultadosHora& out);
  void calcularFreeCooling(int k, ResultadosHora& out);
  // ZONAL-MODEL from the run's 96th hour: the zonal model of the room over
  // the surfaces of this iteration; the air next to each element and the
  // zone's mean air from its cells, no system power.
  void calcularModeloZonal(int k, ResultadosHora& out);
  // End of the run: the zonal model's count of steps that ended at an
  // iteration limit, to the zone's zonal log and the error log.
  void cerrarModeloZonal();
  // A text to the zonal log, as the engine writes its logs (cp1252, CR LF).
  void registrarZonal(const std::string& texto);
  const ZonalModel* dameModeloZonal() const { return modelo.get(); }
  // Supply temperature of the throttling schedule on Tp (I the integral term
  // added in the proportional bands; banda receives the band, 0..4 from the
  // hottest).
  static float temperaturaRegulada(float Tp, float Tmax, float Tmin, float rango, float Tm, float Tcool,
                                   float Theat, float integral, int* banda);

  // The evaporative tower and air radiator system types
  // (ZonalZoneSistemas.cpp): outdoor air through the tower or the radiator
  // that an element of the zone carries.
  void calcularFullyMixedPdec(int k, ResultadosHora& out);
  void calcularSistemaIdealPdec(int k, ResultadosHora& out);
  void calcularFullyMixedAirRadiator(int k, ResultadosHora& out);
  void calcularSistemaIdealAirRadiator(int k, ResultadosHora& out);
  // The tower's switch with a hysteresis of 1 K on d = Tp - Tt: on turns off
  // below -1, off turns on above 1.
  static bool conmutarTorre(float Tp, float Tt, bool encendida);
  // The tower's air for outdoor air (To, wo), the room at Tp with relative
  // humidity HRp and the outdoor-air flow moa: its evaporation between Emin
  // (the outdoor-air flow through the tower) and Emax (the room's humidity
  // band, the supply limits, the design water), its outlet and flow
  // (stack-driven, Va sqrt(dT / dTd)), its switch.  The evaporation never
  // exceeds the design water and the outlet never falls below the outdoor
  // wet bulb or passes saturation (saturada says the bound acted).  Outside
  // the cooling season the tower is idle, as when the outdoor air is out of
  // its limits.
  struct AireTorre {
    float mt = 0.0f, Tt = 0.0f, wt = 0.0f, E = 0.0f, Emin = 0.0f;
    bool encendida = false, saturada = false;
  };
  static AireTorre calcularTorre(const Pdec& torre, float To, float wo, float Tp, float HRp, float moa,
                                 bool encendida, bool temporadaRefrigeracion);
  // Where the zone's tower trace "PDEC%03d.txt" goes (the building's file).
  void ponTrazaTorre(std::FILE* f) { trazaTorre = f; }

  const std::string& dameNombre() const { return nombre; }
  int numeroElementos() const { return static_cast<int>(elementos.size()); }
  float dameTemperaturaSuperficie(int i) const { return Tsi[static_cast<std::size_t>(i)]; }
  // Pollutant p: the zone's air concentration (mass fraction) at the end of
  // the last step, and the inner surface concentration of element i.
  int numeroContaminantesZona() const { return numeroContaminantes; }
  float dameConcentracion(int p) const { return concentracion[static_cast<std::size_t>(p)]; }
  float dameConcentracionSuperficie(int p, int i) const {
    return csi[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)];
  }
  Elemento* dameElemento(int i) const { return elementos[static_cast<std::size_t>(i)]; }
  // The two enclosures handed to the domain: the two surfaces of every
  // window or door, and of every other element, in element order.
  const Recinto* dameRecintoAberturas() const { return recintoAberturas.get(); }
  const Recinto* dameRecintoElementos() const { return recintoElementos.get(); }

 private:
  void coeficientesSuperficie(int h);
  void temperaturasRadiantes();
  void valoresExteriores(float t, const float* Ta, const float* Tmr);
  void avanzarElementos(int k, const float* Tw);
  // A cooling panel of the zone: its inlet water, its step (once a step),
  // its coefficients as this zone sees them, and its water for the pond.
  void avanzarPanel(int i, int k, const float* Tw, double& caudal, double& calor);
  void actualizarVentanas();
  void repartoRadiante(float t, const float* q);
  void resolverSuperficies(const float* Tp, const float* mp);
  // The roof pond on the outer face of element i for this step: the pond's
  // own step, then the slab's outer film, temperature and sun under the water.
  void pasoEstanque(int i, const float* Tp, const float* mp, float& h, float& T, float& q);
  float multiplicador(int z) const;
  void escribirHora(int k, const ResultadosHora& out);
  float interpolar(const std::vector<float>& serie, float t) const;
  bool interior(int i) const;
  int otraZona(int i) const;
  int orientacion(int i) const;
  void estadoFinal(float T, float w);
  // The tower and radiator of the zone's elements, for its system type.
  void prepararSistemas();
  // The ideal system acting on a free state (T, w) of the step, with the
  // air flow m at (To, wo) in its loads; true when it acted, with its
  // powers, sized supply flow and supply state.
  bool actuarIdeal(const DatosHora& d, float m, float& T, float& w, float& Qs, float& Ql, float& msup, float& Tsup,
                   float& wsup) const;
  // Start-of-step values of the tower types (the iterations start from them).
  void inicioPasoSistemas(int k);
  void trazaPdec(float h, const DatosHora& d, const ResultadosHora& out, const AireTorre& a);
  // The record of a step the air node ended in its state of now (hour of the
  // day, outdoor air, supply and mixed air, flows and powers).
  ResultadosHora registroPaso(float horaDia, const DatosHora& d, float Tsup, float wsup, float Tmezcla, float wmezcla,
                              float caudalTotal, float caudalExterior, float Qs, float Ql) const;
  // The last part of a tower type's step: its record with the outdoor
  // humidity, and the tower's trace line.
  void terminarPasoPdec(float t, const DatosHora& d, const AireTorre& a, float Tsup, float wsup, float msup,
                        float exterior, float Qs, float Ql, ResultadosHora& out);
  // The radiator's air of step k: its flow (0 unless its schedule is
  // exactly 1) and outlet temperature.
  void aireRadiador(int k, float& m, float& T);
  // The air's pollutants and the walls' surface concentrations of one
  // iteration, exchanging the air with `exterior` kg/s of outdoor air.
  void balanceContaminantes(int k, float exterior);

  const ContextoEjecucion& contexto_;
  int id;
  std::string nombre;
  float area;
  float alturaLibre;
  Domain* dominio;
  CondicionesOperacionales* condiciones;
  CondicionesSistemas* sistemas;
  int tipo = 5;
  int numeroContaminantes = 0;  // P, of the run's POLLUTANT-CONDITIONS
  float dt = 3600.0f;
  int numHoras = 0;

  std::vector<Elemento*> elementos;
  std::vector<std::unique_ptr<Elemento>> copias;  // own copies of interior walls
  std::vector<std::unique_ptr<WaterPondSurface>> estanques;  // by element, null when none
  std::vector<int> clase;  // 0 wall, 1 window or door, 2 cooling panel
  std::vector<char> caraPropia1;  // an interior element whose face 1 looks at this zone
  // A window or door between two zones, solved as a glazing without mass
  // between its two surfaces, of U (W/m2 K, films included) `uVentana`.
  std::vector<char> ventanaInterior;
  std::vector<float> uVentana;
  // A ground-contact element is a steady conductance (W/m2 K, inner surface
  // to ground) to the run's mean outdoor temperature: its soil layer's slow
  // transfer functions do not keep a step-by-step balance.
  std::vector<char> terreno;
  std::vector<float> conductanciaTerreno;
  float temperaturaTerreno = 0.0f;  // the run's mean outdoor temperature, C
  std::unique_ptr<Recinto> recintoAberturas, recintoElementos;
  std::vector<float> A, reparto;
  std::vector<float> Tsi, Tse, TsiN, TseN;
  std::vector<float> hci, hri, hce, hre;
  std::vector<float> Xi, Xe, Y, Hi, He;
  std::vector<float> Tai, Tmri, To, Tro, qi, qe;

  // Pollutants, [pollutant][element]: surface concentrations (inner, outer),
  // the air next to each side, the wall's coefficients of the step (inner
  // and outer self, cross, inner and outer history terms) and its emission.
  std::vector<std::vector<float>> csi, cse, cai, cae, emision;
  std::vector<std::vector<std::array<float, 5>>> coefContaminante;
  std::vector<float> kpi, kpe;  // mass-transfer coefficients, m/s
  // The air, [pollutant]: at the end of the previous step, at the start of
  // the step, and outdoors.
  std::vector<float> concentracion, concentracionInicio, concentracionExterior;

  float tiempo = 0.0f;
  float inicioTramo = 0.0f;  // hours: the start of the stretch the zone runs
  int pasoActual = 0;
  float temperaturaNueva = 22.0f, temperaturaAnterior = 22.0f, humedadAnterior = 0.01f, hrAnterior = 50.0f;
  float temperaturaInicio = 22.0f, humedadInicio = 0.01f;  // the air at the start of the step
  float integral = 0.0f;
  float cargaTotal = 0.0f, flujoRadiante = 0.0f;
  float temperaturaEstanque = 22.0f, temperaturaPanel = 22.0f, caudalPanel = 0.0f;
  float aguaEvaporada = 0.0f;
  AcumuladoresFU* acumuladores = nullptr;

  std::unique_ptr<Pdec> torre;
  std::unique_ptr<AirRadiator> radiador;
  const Elemento* elementoRadiador = nullptr;
  bool torreEncendida = false, torreInicio = false, avisoSaturacion = false;
  float hrInicio = 50.0f;
  int pasoSistemas = -1;
  std::FILE* trazaTorre = nullptr;

  std::FILE* ficheroZona = nullptr;
  std::FILE* ficheroSuperficies = nullptr;
  // ZONAL-MODEL: the model, its log (banner, a clock line a step, the count
  // of steps at an iteration limit) and whether its trace files are written.
  std::unique_ptr<ZonalModel> modelo;
  std::FILE* registroZonal = nullptr;
  bool trazaZonal = false;
  int pasoZonal = -1;  // the last step written to the log
};

} // namespace motor
