#pragma once
// What the layered one-dimensional walls share (the opaque wall Muro1D, the
// ground-contact wall Underground, and the Trombe wall): the layers of the
// construction and their materials, the conduction series derived from a
// finite-difference model of the layers, the conduction histories of the
// zonal model, the hourly conduction by transfer functions, the profile record
// of finite-difference walls with its field dump, the pollutant models, and
// the surface and interstitial (Glaser) condensation checks.
//
// Storage of the series: with the indirect method (transfer functions)
// serieX is the self series of face 1, serieY the cross series and serieZ the
// self series of face 2; with the direct method serieY and serieZ are
// exchanged.  A wall of a given U has one term: -U, U, -U and 1.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/envelope/Elemento1D.h"
#include "engine/envelope/FiniteDifferences.h"

namespace motor {

class LeerBDL;

class MuroCapas : public Elemento1D {
 public:
  explicit MuroCapas(const ContextoEjecucion& contexto);
  ~MuroCapas() override;

  // --- Element interface -------------------------------------------------------
  void dameMasaSuperficial(float* out) override { *out = masaSuperficial; }
  void dameFactorSolar(float* out) override { *out = 0.0f; }
  void dameFactorSolarSombra(float* out) override { *out = 0.0f; }
  void dameTransmitanciaSolar(float* out) override { *out = 0.0f; }
  void dameAbsortanciaSolar(float* out) override { *out = absortancia2; }
  // U times the area of the first connection, W/K.
  void dameConductanciaArea(float* out) override;
  // A / (1/U + 1/hb + 1/ha).
  void dameTransmitanciaArea(float* out, float ha, float hb) override;
  void dameTransmitanciaAreaTabla(float* out, float ha, float hb) override;
  void calcularRespuesta(int n, int nDen, const float* den, int nNum, const float* num, float f,
                         const PonderacionZona& ponderacion, bool arranque, int numeroZona) override;
  void dameFlujo(int codigoZona, float* q, int n) override;
  // fRsi = 1 - 0.25 U' (U' environment to environment): a class-1 notice
  // when below the minimum.
  void comprobarCondensacion(float frsiMinimo, float ha, float hb) override;
  // The surface check, then the monthly Glaser check of the layers (a class-2
  // notice with the wall's name when vapour condenses in a layer over the year).
  void comprobarCondensacionIntersticial(float frsiMinimo, float ha, float hb,
                                         const float* temperaturaExterior,
                                         const float* temperaturaInterior,
                                         const float* humedadExterior,
                                         const float* humedadInterior) override;
  void iniciarHistoria(float T0, float q0) override;
  void liberarHistoria() override;
  // Direct-method convention: Y0, X0, Z0 and the two history sums (face 2, face 1).
  void dameCoeficientesCara(float* c1, float* c2, float* c3, float* s1, float* s2) override;
  void dameValorDF1(float* out) override;
  void dameValorDF2(float* out) override;
  void dameValorDF3(float* out) override;
  void dameValorDF4(float* out) override;
  void dameValorDF5(float* out) override;
  void avanzarHistoria(float T1, float T2) override;
  void avanzarHistoriaInversa(float T1, float T2) override;
  // Indirect-method convention: X0, Y0, Z0 and the two history sums (face 1, face 2).
  void dameCoeficientesCaraInversa(float* c1, float* c2, float* c3, float* s1, float* s2) override;
  float temperaturaCara(float T2, float temperaturaAmbiente1, float hc1, float hr1) override;
  void dameEstadoDF(int* out) override;
  void dameValorDFCapa1(int p, float* out) override;
  void dameValorDFCapa2(int p, float* out) override;
  void dameValorDFCapa3(int p, float* out) override;
  void dameValorDFCapa4(int p, float* out) override;
  void dameValorDFCapa5(int p, float* out) override;
  void actualizarDFCapa(int p, float valor1, float valor2) override;
  void dameEstadoDFCapa(int p, int* out) override;
  void dameValoresDFCapa(int p, float* a, float* b, float* c, float* d, float* e) override;
  void dameValorHora(int p, float* out) override;
  // "mthsM%3.3d.txt" in the temporary folder; nothing when no profile is recorded.
  void escribirCampos() override;
  void ponerIndice(int indice) override { numeroMuro = indice; }
  int dameIndice() override { return numeroMuro; }
  void calcularBloque(int codigoZona, int n, float* q1, float* q2, float* T1, float* T2,
                      const float* hc1, const float* hr1, const float* hc2,
                      const float* hr2) override;
  void calcularCaras(int n, int codigoZona, const float* I1a, const float* I1b, const float* I1c,
                     const float* Tair1, const float* Trad1, const float* hc1, const float* hr1,
                     const float* I2a, const float* I2b, const float* I2c, const float* Tair2,
                     const float* Trad2, const float* hc2, const float* hr2,
                     bool arranque) override;

  // The monthly Glaser balance of the layers: interfaces 0 (outer surface) to
  // N (inner surface), their cumulative sd (m), the monthly amounts g (kg/m2,
  // positive condensing) of the interfaces that keep condensing, and whether
  // a layer collects condensate over the year.
  struct BalanceGlaser {
    int N = 0;
    std::vector<double> sd;
    std::vector<std::vector<double>> g;  // [month][interface]
    std::vector<int> condensa;           // [interface]
    bool hayCondensacion = false;
  };
  BalanceGlaser balanceGlaser(const float* temperaturaExterior, const float* temperaturaInterior,
                              const float* humedadExterior, const float* humedadInterior) const;

  // A layer outside the physical range of its fields stops the run naming
  // the material, the layers and the field.
  void comprobarCapa(int i, const std::string& nombreCapas) const;
  // True when the run uses the direct calculation method.
  bool metodoDirecto() const;
  // Name of the field dump file of wall number n: "mthsM%3.3d.txt".
  static std::string nombreFicheroCampos(int n);

  // --- Data (names of the wall's own record) ------------------------------------
  int pasoActual = 0;
  int numPerfiles = 0;
  float intervaloPerfil = -1.0f;
  std::vector<std::vector<float>> perfilesTemperatura;                // [profile][node]
  std::vector<std::vector<std::vector<float>>> perfilesContaminante;  // [pollutant][profile][node]
  std::vector<float> posicionesNodos;
  std::vector<std::vector<float>> posicionesNodosContaminante;
  int numNodos = 0;
  std::vector<int> numNodosContaminante;
  std::string informePerfil = "NONE";        // PROFILE-REPORT
  std::string metodo = "TRANSFER-FUNCTION";  // or "FINITE-DIFFERENCES"
  std::string tipoCalculo = "THERMAL";       // or "POLLUTANT"
  std::string recubrimiento = "\"NONE\"";    // SURFACE-COATING
  int numeroMuro = 0;
  int numCapas = 0;
  float pasoTiempo = 3600.0f;
  // Per layer: thickness (m), conductivity (W/mK), density (kg/m3), specific
  // heat (J/kgK), resistance (m2K/W), vapour value (the diffusion-resistance
  // factor or vapour resistance as read; finally the equivalent air-layer
  // thickness sd, m) and the THICKNESS list of the LAYERS record.
  std::vector<float> espesor, conductividad, densidad, calorEspecifico, resistencia,
      resistenciaVapor, espesorLista;
  int numTerminos = 0;
  std::vector<float> serieX, serieY, serieZ, seriePhi;
  // The fitted series as fitted, in double precision (empty for a wall of a
  // given U): what an element solved with one face adiabatic needs.
  std::vector<double> serieXDoble, serieYDoble, serieZDoble, seriePhiDoble;
  std::vector<float> historiaT1, historiaT2, historiaQ1, historiaQ2;
  float transmitancia = 0.0f;    // U, surface to surface, W/m2K
  float masaSuperficial = 0.0f;  // kg/m2
  std::vector<float> tasasEmision;                // EMMI-RATE, converted
  std::vector<std::vector<float>> coefParticion;  // [pollutant][layer]
  std::vector<float> difusividadAire;             // [pollutant]
  std::vector<std::string> nombresContaminantes;
  std::vector<std::string> nombresEmitidos;
  std::vector<float> porosidad, tortuosidad;
  int numEmitidos = 0;
  int numContaminantes = 0;
  std::vector<std::vector<float>> difusividadEfectiva, capacidadContaminante;  // [pollutant][layer]
  float densidadAireContaminante = 1.2f;
  // The node model as the derivation of the series left it (after its pulse
  // responses); never stepped again, so walls of one construction share it.
  std::shared_ptr<const FiniteDifferences> modeloDF;
  std::vector<std::unique_ptr<FiniteDifferences>> modelosContaminante;
  // COMPROBAR-REQUISITOS-MINIMOS: the wall takes part in the minimum-requirements check.
  bool comprobarRequisitosMinimos = true;

 protected:
  // How a kind reads the layers of its construction.
  struct LecturaCapas {
    // A PROPERTIES material without DENSITY or SPECIFIC-HEAT becomes a pure
    // resistance (the opaque wall) or keeps its thickness and conductivity.
    bool sinMasaEsResistencia = true;
    // Every numeric entry of THICKNESS overrides its layer (else only layers
    // that are not purely resistive).
    bool espesorSobreTodas = false;
    // Text of the stop when the LAYERS object has no MATERIAL list.
    std::string mensajeSinMateriales;
  };
  // Method and mode from the run: finite differences and, with
  // POLLUTANT-CONDITIONS, pollutants under the direct method.
  void elegirMetodo();
  // The series and histories of every wall: gain and load series of the run,
  // zone-face film coefficients, empty series.
  void crearSeries();
  // The surface coating of the construction (pollutant mode only).
  void leerRecubrimiento(const LeerBDL& construccion);
  // The LAYERS object named by the construction and its materials into the
  // layer arrays from index `primera`.
  void leerCapas(const LeerBDL& construccion, const LecturaCapas& opciones, int primera = 0);
  // The one-term series of a wall of transmittance U.
  void seriesDeTransmitancia(float U);
  // U = 1 / sum R (no films) of every layer.
  float transmitanciaCapas() const;
  // Finite differences with each resistive layer given a conductance:
  // thickness / resistance on top of its conductivity, and a nominal
  // capacity when it has none.
  void conductanciaResistivas(bool elevarEspesor);
  // The conduction series from the pulse responses of the layers' model.
  struct Derivacion {
    bool elegirCruzada = true;       // the cross response with the smaller imbalance
    bool depurarPolos = true;        // drop poles below 0.001 or too close to the previous one
    bool elevarEspesor = true;       // resistive layers thinner than 0.1 mm become 1 cm
  };
  // Taken from the run's SeriesDerivadas when a wall of the same inputs has
  // already derived them.
  void derivarSeries(const Derivacion& opciones);
  // The derivation itself.
  void derivarDeCapas(const Derivacion& opciones);
  // Every input of the derivation, bit for bit.
  std::vector<std::uint32_t> claveDerivacion(const Derivacion& opciones) const;
  // Pollutant partition coefficients and models over every layer.  With
  // comoSiguiente, layer 0 (a layer without material, the soil) takes the
  // porosity, tortuosity and partition coefficients of layer 1.
  void prepararContaminantes(bool comoSiguiente = false);
  // Profile record of a finite-difference wall.
  void prepararPerfiles();
  // Vapour values become equivalent air-layer thicknesses, capped at tope
  // (no cap when tope <= 0).
  void espesorAireEquivalente(float tope);
  // The sums of the two conventions over the old histories.
  void sumasHistoria(bool directo, float* s1, float* s2) const;
  void desplazarHistorias(float T1, float T2);
  // The thermal profile model advances with the new surface temperatures.
  void registrarPerfil(float T1, float T2);
  // The Glaser check alone.
  void comprobarGlaser(const float* temperaturaExterior, const float* temperaturaInterior,
                       const float* humedadExterior, const float* humedadInterior);
  // Transfer-function response of n hours with the given excitations; the
  // four result series.  abs1: face 1's hourly absorptances, or null for a1
  // every hour.
  void resolver(int n, const float* abs1, float a1, float a2, const float* hc1, const float* hr1,
                const float* hc2, const float* hr2, const float* I1a, const float* I1b,
                const float* Tair1, const float* Trad1, const float* I2a, const float* I2b,
                const float* Tair2, const float* Trad2, bool arranque, float* q1, float* q2,
                float* T1, float* T2, bool precisionDoble = false) const;

  // The values resolver hands to the hours' solution besides the
  // excitations and films, appended to a start-up key: the number of terms,
  // the four series in the precision it solves in, and the solution's sizes.
  // False when a series holds fewer terms than the wall says.
  bool claveSeries(std::string& clave, bool precisionDoble) const;
  // What calcularBloque reads of the wall besides the films, appended to a
  // response key: the two absorptances (the pulse is one over the zone
  // face's), the area and the bridges' psi L (their share of the pulse) and
  // the series as claveSeries names them.
  bool claveRespuestasMuro(std::string& clave, bool precisionDoble) const;

  // Names of the materials, as the MATERIAL list gives them.
  std::vector<std::string> nombresMateriales;
  // Thermal node model that the profiles record (a copy of modeloDF).
  std::unique_ptr<FiniteDifferences> modeloPerfil;
};

} // namespace motor
