#pragma once
// Base of every surface element of the engine: opaque walls, roofs, floors and
// partitions, Trombe walls, ground-contact walls, windows and cooling panels.
// It holds what they share (names, optical properties of the two faces,
// polygons, the connection table, the zone-face film coefficients, thermal
// bridges, the gain and load series the zones read, per-zone factors) and the
// virtual interface through which zones, the hourly loop, the
// minimum-requirements check, the element table and the zonal model drive an
// element without knowing its kind.
//
// Connection codes: a code c >= 0 is an outdoor surface of the solar and
// weather service; c < 0 is the zone -1 - c (zone 0 is -1).  Face 1 is the
// outdoor face of an exterior element, face 2 the zone face.
//
// A default operation that has no result leaves its output arguments as they
// are: callers use results only of the kinds that answer the operation.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ContextoEjecucion.h"

namespace motor {

class LeerBDL;
class PoliArea;

// The zone's weighting data that a kind with several gain series filters
// them with, besides the first numerator and share: a second and a third
// numerator (count and coefficients), the second share and a multiplier of
// the solar gains; and whether the filtering may be kept in the run's
// store for filterings alike (a zone's step response filters once what no
// later filtering reads again).
struct PonderacionZona {
  int nNumB = 0;
  const float* numB = nullptr;
  int nNumC = 0;
  const float* numC = nullptr;
  float fB = 0.0f;
  float factorSolar = 1.0f;
  bool guardable = true;
};

class Elemento {
 public:
  // The run's objects come from the context, which must outlive the
  // element; an element made without one (a plain record) sees no run.
  explicit Elemento(const ContextoEjecucion& contexto = ContextoEjecucion::vacio());
  virtual ~Elemento();
  Elemento(const Elemento&) = delete;
  Elemento& operator=(const Elemento&) = delete;

  // --- Connections ----------------------------------------------------------
  // n faces: codes and areas zeroed (the kind fills them); thermal-bridge
  // tables; for a Trombe wall its two hourly series.
  void crearConexiones(int n);
  // Counts the faces that see a zone and gives each the defaults HCINT and
  // HRINT as its film coefficients.
  void crearHistoriaNodos();
  void liberarConexiones();
  // After the hours the outputs read only the loads (and the windows' solar
  // gains): the series only the hours use go (the conduction and bridge
  // gains, the bridges' load where there are none; a kind's own).  Returns
  // the bytes let go.
  virtual std::size_t soltarSeriesHoras();
  // Once the zone has filtered an element's gains into its loads, nothing
  // reads them before a conduction pass fills them whole again (the zone's
  // next pass, or another zone's over a shared element): they go, and so
  // does the bridges' load where there are no bridges.  Kept for the kinds
  // and cases no pass fills (Trombe walls, no area, no zone face).
  std::size_t soltarGanancias();
  // Once every zone's outputs and demand summary have read the loads, the
  // loads and the windows' solar gains go.  Returns the bytes let go.
  std::size_t soltarSeriesCargas();

  // Values handed in by the zonal model before each of its steps: the air
  // temperature next to the element and the time in hours.
  void ponerValorZonal(float valor) { valorZonal = valor; }
  void ponerHoraZonal(float hora) { horaZonal = hora; }

  // Polygons 1 and 2 (respectively 3 and 4) become copies of the outlines of a
  // and b, with the point count of a.
  void copiarPoligonos(const PoliArea& a, const PoliArea& b);
  void copiarPoligonosAuxiliares(const PoliArea& a, const PoliArea& b);

  // --- Thermal bridges ------------------------------------------------------
  // One type per THERMAL-BRIDGE record of the defaults, plus a last entry that
  // collects the lengths of bridges of any other type; gananciaB and cargaB.
  void iniciarPuentesTermicos();
  // Adds a length L of type k with linear transmittance psi times fraccion;
  // the type's fRsi becomes frsi.
  void anadirPuenteTermico(int tipo, float psi, float frsi, float longitud, float fraccion);
  // gananciaB[h] = (Tsa_a - Tsa_b) * sum(psi L) / area, h < n.  Each side is
  // (I1, I2, I3, Tair, Trad, hc, hr); side a takes absortancia1, side b
  // absortancia2; I3 is not used.
  void gananciaPuentes(int n, int codigoZona, const float* I1a, const float* I2a, const float* I3a,
                       const float* Taa, const float* Tra, const float* hca, const float* hra,
                       const float* I1b, const float* I2b, const float* I3b, const float* Tab,
                       const float* Trb, const float* hcb, const float* hrb);
  // The same for hour h with the values of that hour.
  void gananciaPuentesHora(int h, int codigoZona, float I1a, float I2a, float I3a, float Taa,
                           float Tra, float hca, float hra, float I1b, float I2b, float I3b,
                           float Tab, float Trb, float hcb, float hrb);
  // The bridges' flux split into the two responses of a unit pulse: P loses
  // and Q gains (Tsa_a - Tsa_b) * sum(psi L) / area; both 0 when the element
  // has no area.
  void gananciaPuentesRepartida(int n, int codigoZona, const float* I1a, const float* I2a,
                                const float* I3a, const float* Taa, const float* Tra,
                                const float* hca, const float* hra, const float* I1b,
                                const float* I2b, const float* I3b, const float* Tab,
                                const float* Trb, const float* hcb, const float* hrb, float* P,
                                float* Q);
  // Each bridge type's fRsi against the minimum: a class-4 notice when below.
  void comprobarCondensacionSuperficial(float frsiMinimo);

  // --- Geometry and per-zone factors ------------------------------------------
  // Tilt and azimuth (degrees) of the normal of polygon 1.
  void calcularOrientacion(float* inclinacion, float* azimut) const;
  // Tilt and azimuth of a normal: tilt 0 up, 180 down; azimuth 0 along +y,
  // 90 along +x.
  static void orientacionDeNormal(const float normal[3], float* inclinacion, float* azimut);
  // Value k (0 or 1) of the pair of zone -1 - codigoZona.
  void ponerFactorZona(int codigoZona, int k, float valor);
  void dameFactorZona(int codigoZona, int k, float* valor) const;

  // Sol-air temperature of a face.
  static float temperaturaSolAire(float absortancia, float I1, float I2, float Taire, float Trad,
                                  float hc, float hr);

  // --- Virtual interface --------------------------------------------------------
  // Equivalent surface coefficient of the zone face with the other face
  // eliminated; inward fraction of the heat absorbed in the element; known
  // part of the zone face's balance for one hour.  The engine does not call them.
  virtual float coeficienteEquivalente(float hc1, float hr1, float hc2, float hr2) { return 0.0f; }
  virtual float fraccionInterior(float hc1, float hr1, float hc2, float hr2) { return 0.0f; }
  virtual float respuestaHora(int hora) { return 0.0f; }
  // Unit-pulse responses of the element for the zone: A and C the other
  // face's flux and surface temperature, B and D the zone face's.
  virtual void calcularConCoeficientes(int codigoZona, int n, float* A, float* B, float* C, float* D) {}
  // Those responses for zone codigoZona over n hours are a function of values
  // of the element alone: the bytes of every one of them that this kind reads
  // are appended to clave, so that elements alike (the walls of rooms alike)
  // take one answer.  False when the kind cannot name them or the case is one
  // it does not name (user film functions): such an element computes its
  // own.  As with claveArranque, a derived kind answers false unless it names
  // its own values.
  virtual bool claveRespuestas(int codigoZona, int n, std::string& clave) const { return false; }
  // What calcularConCoeficientes leaves in the element besides the
  // responses, for an element that takes kept ones in their place.
  virtual void prepararRespuestas(int codigoZona, int n) {}
  // Makes the solar and weather service hold the series of that outdoor surface.
  virtual void cargarExcitacion(int codigo) {}
  virtual void calcularAreas(float incremento) {}
  // The run with the zone's reference temperature series; the start-up
  // period; the run with the zones' own temperatures.
  virtual void calcularPeriodo(int codigoZona, const float* temperaturaZona) {}
  virtual void calcularArranque(int codigoZona, int n) {}
  // The length of the step by which a zone of its own factors takes its
  // steady conductance (a year: far beyond the slowest wall's response).
  static constexpr int kHorasEscalon = 8760;
  // The start-up period of n hours for zone codigoZona and the zone's
  // filtering of its gains (calcularRespuesta and dameFlujo with arranque, the
  // zone's own weighting data given apart) are a function of values of the
  // element alone: the bytes of every one of them that this kind reads are
  // appended to clave, so that elements alike (the walls of rooms alike) take
  // one answer.  False when the kind cannot name them, or the case is one it
  // does not name (user functions, slatted blinds, the final pass): such an
  // element computes its own.  The kind must be the one that answers: a
  // derived kind answers false unless it names its own values.
  virtual bool claveArranque(int codigoZona, int n, std::string& clave) { return false; }
  // What the start-up period leaves in the element besides its series that
  // is read before its next period (a window's glazing state, which the
  // zone's solar factor reads), to be set again when a kept answer is taken
  // in place of the period.
  virtual void dameEstadoArranque(std::vector<float>& estado) const { estado.clear(); }
  virtual void ponerEstadoArranque(const std::vector<float>& estado) {}
  // The series the start-up period of n hours has just left (the gains the
  // zone's filtering reads; the loads it leaves zero), for an element of the
  // same start-up key to be given in place of computing the period again.
  // False when the kind does not give them or the period does not write
  // them whole (a run shorter than the period); and, in setting them, when
  // the element's own would not be those the period leaves.
  virtual bool dameSeriesArranque(int n, std::vector<std::vector<float>>& series) const { return false; }
  virtual bool ponerSeriesArranque(int n, const std::vector<std::vector<float>>& series) { return false; }
  virtual void calcularPeriodoZonas(int codigoZona) {}
  // Trombe walls, hour by hour.
  virtual void calcularHoraTrombe(int hora, float* resultado, float temperaturaZona) {}
  virtual void ajustarVentilacion(int hora, int modo, float temperatura1, float temperatura2) {}
  virtual void dameFlujoHora(int hora, float* q, float valor, float temperaturaZona) {}
  virtual float dameCoeficienteInfiltracion() { return 0.0f; }
  virtual void dameMasaSuperficial(float* out) {}
  virtual void dameFactorSolar(float* out) {}
  virtual void dameFactorSolarSombra(float* out) {}
  virtual void dameTransmitanciaSolar(float* out) {}
  virtual void dameAbsortanciaSolar(float* out) {}
  // Surface-to-surface transmittance times area, W/K; with the two film
  // coefficients; the same for the element table.
  virtual void dameConductanciaArea(float* out) {}
  virtual void dameTransmitanciaArea(float* out, float h1, float h2) {}
  virtual void dameTransmitanciaAreaTabla(float* out, float h1, float h2) {}
  // Transmittance of a ground slab's perimeter band with perimeter insulation.
  virtual void ajustarSuelo(float* out, float ancho, float resistencia, float h1, float h2) {}
  // Filters the gain series into the load series with the zone's weighting
  // factors den and num; f is the share of the gain that is load at once;
  // the further weighting data of the zone (second and third numerators,
  // second share, solar factor) for the kinds with more gain series.
  virtual void calcularRespuesta(int n, int nDen, const float* den, int nNum, const float* num,
                                 float f, const PonderacionZona& ponderacion, bool arranque,
                                 int numeroZona) {}
  // Hourly heat flux into the zone, n hours (each written; zeros for a
  // kind that brings none).
  virtual void dameFlujo(int codigoZona, float* q, int n) { std::fill_n(q, std::max(n, 0), 0.0f); }
  virtual void comprobarCondensacion(float frsiMinimo, float ha, float hb) {}
  virtual void comprobarCondensacionVentana(float uLimite, float ha, float hb,
                                            float permeabilidadLimite) {}
  virtual void comprobarRequisitoTrombe() {}
  // Monthly interstitial condensation: 12 values each of outdoor and indoor
  // temperature and outdoor and indoor relative humidity.
  virtual void comprobarCondensacionIntersticial(float frsiMinimo, float ha, float hb,
                                                 const float* temperaturaExterior,
                                                 const float* temperaturaInterior,
                                                 const float* humedadExterior,
                                                 const float* humedadInterior) {}
  // Conduction history of the zonal model.
  virtual void iniciarHistoria(float T0, float q0) {}
  virtual void liberarHistoria() {}
  virtual void dameCoeficientesCara(float* c1, float* c2, float* c3, float* s1, float* s2) {}
  // A window's zonal step: its new surface temperatures into the two pairs.
  virtual void calcularVentanaZonal(float* temperaturaExterior, float* temperaturaInterior,
                                    float radiacionInterior) {}
  // The five coefficients a, b, c, d, e of the finite-difference model.
  virtual void dameValorDF1(float* out) {}
  virtual void dameValorDF2(float* out) {}
  virtual void dameValorDF3(float* out) {}
  virtual void dameValorDF4(float* out) {}
  virtual void dameValorDF5(float* out) {}
  virtual void avanzarHistoria(float T1, float T2) {}
  virtual void avanzarHistoriaInversa(float T1, float T2) {}
  virtual void dameCoeficientesCaraInversa(float* c1, float* c2, float* c3, float* s1, float* s2) {}
  // Face-1 surface temperature from its surface balance.
  virtual float temperaturaCara(float T2, float temperaturaAmbiente1, float hc1, float hr1) {
    return 0.0f;
  }
  virtual void dameEstadoDF(int* out) {}
  // A window's transmitted solar power of the zonal hour; 0 for other kinds.
  virtual void calcularVentanaZonalSolar(float* out) { *out = 0.0f; }
  // Node equations of multi-node elements (cooling panels).
  virtual float coeficienteMatriz(int i, int j) { return 0.0f; }
  virtual float terminoIndependiente(int i) { return 0.0f; }
  virtual void ponerEstado(int paso, float T0, float T1) {}
  virtual void calcularEstado(int paso) {}
  virtual float dameValorPanel1() { return 0.0f; }
  virtual float dameValorPanel2() { return 0.0f; }
  virtual int dameEstadoPanel() { return 0; }
  virtual void ponerValorPanel(float valor) {}
  // The finite-difference sub-model p (a pollutant).
  virtual void dameValorDFCapa1(int p, float* out) {}
  virtual void dameValorDFCapa2(int p, float* out) {}
  virtual void dameValorDFCapa3(int p, float* out) {}
  virtual void dameValorDFCapa4(int p, float* out) {}
  virtual void dameValorDFCapa5(int p, float* out) {}
  virtual void actualizarDFCapa(int p, float valor1, float valor2) {}
  virtual void dameEstadoDFCapa(int p, int* out) {}
  virtual void dameValoresDFCapa(int p, float* a, float* b, float* c, float* d, float* e) {}
  // Emission rate of pollutant p; 0 unless the kind has one.
  virtual void dameValorHora(int p, float* out) { *out = 0.0f; }
  virtual void escribirCampos() {}
  // Ground-contact elements: exposed perimeter and ground coefficient.
  virtual void sumarPerimetroSuelo(float longitud) {}
  virtual void calcularCoeficienteSuelo() {}
  virtual void ponerIndice(int indice) {}
  virtual int dameIndice() { return 0; }

  // --- Data ---------------------------------------------------------------------
  // Kind text: "window", "partition", "none", or for walls the side they face
  // ("PARTY-WALL" or the NEXT-TO zone's name).
  std::string tipo;
  float absortancia1 = 0.7f, emisividad1 = 0.9f, absortancia2 = 0.7f, emisividad2 = 0.9f;
  // Position of a ground-contact element.
  unsigned char esPared = 0, esTecho = 0, esSuelo = 0;
  // Set by the wall readers, and always 1; the element table takes either as
  // a floor mark.
  unsigned char marca = 0, marca2 = 1;
  // Model text: "onedimensional_wall", "trombe_wall", "underground_wall",
  // "window", "puertaOpaca", ...
  std::string clase;
  std::array<std::unique_ptr<PoliArea>, 4> poligonos;
  float valorZonal = 0.0f;
  float horaZonal = 0.0f;

  int numConexiones = 0;
  std::vector<int> codigos;
  std::vector<float> areas;  // areas[0] is the element's area, m2
  std::vector<int> conexionesAuxiliares;
  // Faces that see a zone, in face order, each with its convective and
  // radiative film coefficient (the same every hour).
  int numCarasZona = 0;
  std::vector<float> hcInterior, hrInterior;

  std::string nombre;

  // Hourly series (W/m2).  gananciaA/cargaA: conduction gain at the zone face
  // and its load; the two window series of each; gananciaB/cargaB: the
  // thermal bridges' flux and its load.  gananciaA and gananciaB are made by
  // the pass that fills them (but a Trombe wall's) and read as zeros until
  // then; the filters make a missing one so.
  std::vector<float> gananciaA, gananciaVentana1, gananciaVentana2;
  std::vector<float> cargaA, cargaVentana1, cargaVentana2;
  std::vector<float> gananciaB, cargaB;

  // User functions replacing the outdoor film coefficients and the face-1
  // absorptance hour by hour; -1: none.
  int funcionHcExterior = -1, funcionHrExterior = -1, funcionAbsortancia = -1;

  // Trombe walls, driven by their zone hour by hour: the share of each hour
  // during which the vents are open (set by the zone) and the temperature of
  // the air leaving the gap (written by calcularHoraTrombe); where the gap
  // air comes from and goes (0 "IN-IN", 1 "IN-OUT", 2 "OUT-IN", 3 "OUT-OUT")
  // and its mass flow, kg/s.
  bool esMuroTrombe = false;
  std::vector<float> fraccionVentilacion, temperaturaSalida;
  int tipoTrombe = 0;
  float caudalAire = 0.0f;
  bool pasadaFinal = false;

  // A pair for each zone of the building (zonasFactores of them); value 0 of
  // zone z is the share of the sun entering z through its exterior windows
  // that falls on this element, value 1 its share of z's radiant gains.
  // Only the zones given a value are held (the element's own, a few), by
  // zone index; the others' pairs read 0.
  int zonasFactores = 0;
  std::vector<std::pair<int, std::array<float, 2>>> factoresZona;

  // Thermal bridges per type.
  std::vector<float> psiPuente, frsiPuente, longitudPuente;
  int numTiposPuente = 0;

 protected:
  // Sum of psi L over the bridge types (the last entry too when incluirUltimo).
  float sumaPsiL(bool incluirUltimo) const;
  // Simulated hours of the run (0 outside a run).
  int horasRun() const;
  // The hours a start-up period may take: the zones take the steady value of
  // their own factors after kHorasEscalon hours whatever the run's length.
  int horasArranque() const { return std::max(horasRun(), kHorasEscalon); }
  // The run's input reader (an empty one outside a run).
  const LeerBDL& entrada() const;

  const ContextoEjecucion* contexto_;
};

} // namespace motor
