#pragma once
// The energy certification of the sibling edition, without any window: the
// systems engine's reports of the object and the reference building, the
// building's demands and the project's hot-water systems turned into final
// energy, primary energy and CO2 emissions per m² and a CO2 class.
//
// Residential buildings ("Unifamiliar", "Bloque") read the object report
// only: the reference building is estimated from its demands and every
// indicator is rated on five classes by a dispersion index against the
// locality's means.  Tertiary buildings read both reports and rate the plain
// ratio object / reference on seven classes.
//
// What cannot be rated (no locality, a locality without its means, a zone
// or a type the dispersion table lacks, a building without floor area) gets
// the class "-" and a line in `avisos`, never a letter drawn from a
// division by zero.  A locality without its mean demands rates neither
// heating nor cooling nor the total (whose scale would be the hot water's
// alone); hot water keeps its own scale.  Every value starts at 0.
#include <array>
#include <string>
#include <vector>

namespace certificacion {

// Per m² of the building's floor area, a year.
struct ConsumosCertificacion {
  float calefaccion = 0, refrigeracion = 0, acs = 0;
  float calefaccionReferencia = 0, refrigeracionReferencia = 0, acsReferencia = 0;
  // The reports' totals: read, never shown nor rated (shown totals are the
  // sums of the parts).
  float total = 0, totalReferencia = 0;
};

// A rated value: its index (residential) or ratio (tertiary) and its class,
// "-" when it cannot be rated.
struct Calificada {
  float indice = 0;
  std::string clase = "-";
};

// Dispersion ratio R and mean M of one scale.
struct Escala {
  float R = 0, M = 0;
  bool valida = false;
};

// The demands of the building calculation (kWh/m²): "CalTotal",
// "RefTotal", "CalTotal referencia", "RefTotal referencia".
struct DemandasEdificio {
  float calefaccion = 0, refrigeracion = 0;
  float calefaccionReferencia = 0, refrigeracionReferencia = 0;
};

// One hot-water demand of a hot-water system.
struct DemandaACS {
  float litrosDia = 0;      // "conACSDiario"
  float multiplicador = 1;  // "multiplicador"
  float tUso = 60;          // "TUso"
  float tRed = 10;          // "Tred"
};

// A hot-water system (85 or 86) of the project with its demands found in
// the project's demand list.
struct SistemaACS {
  float contribucionSolarMinima = 0;  // %
  float multiplicador = 1;
  std::vector<DemandaACS> demandas;
};

// What the rating takes from the building and its locality.
struct DatosEdificio {
  std::string zona;          // "C4": winter letter, summer digit
  std::string tipoEdificio;  // "Unifamiliar", "Bloque", "Terciario"
  bool peninsular = true;
  float temperaturaMedia = 0;
  // The locality's means; -1000 without a locality.
  float demCalUni = 0, demRefUni = 0, demCalBlo = 0, demRefBlo = 0;
  float superficie = 0;  // m², floors' multipliers applied
  // Lighting emissions per m² (kgCO2/m²) of the object and the reference.
  float iluminacion = 0, iluminacionReferencia = 0;
  std::vector<SistemaACS> sistemasACS;
  std::string localidad;  // the locality's name, for what cannot be rated
};

// The two class scales.  A non-finite index and exactly -10 (a summer
// without cooling) are "-".
std::string claseResidencial(float indice);
std::string claseTerciario(float indice);
// ((I / M) R - 1) / (2 (R - 1)) + 0.6; NaN when M is 0 or R is 1.
float indiceDispersion(float valor, float media, float R);
// The arrow's place on the chart: the class's line x, the arrow's y within
// its band, the class colour (0xRRGGBB); the value is held within 0 to 2.
struct PosicionIndicador {
  int xLinea = 0;
  float yFlecha = 0;
  unsigned color = 0;
};
PosicionIndicador posicionIndicador(const std::string& clase, float valor, bool terciario);
// Class colour (0xRRGGBB) of "A" to "G"; white for anything else.
unsigned colorClase(const std::string& clase);
// "0.0" with a point: the rounding of the rating and the texts of the chart.
std::string unDecimal(float valor);
float redondearDecimal(float valor);

class Calificacion {
 public:
  DatosEdificio datos;
  DemandasEdificio demandas;
  std::string proyecto;

  ConsumosCertificacion energiaFinal, energiaPrimaria, emisiones;
  float contribucionSolar = 0;  // %, weighted over the hot-water demands
  float demandaACSReferencia = 0;  // kWh/m² (residential)

  // Scales (residential): demands, emissions, totals.
  Escala calefaccionDemanda, refrigeracionDemanda;
  Escala calefaccionEmisiones, refrigeracionEmisiones, acsEmisiones, totales;

  // Demand classes: object heating, object cooling, reference heating,
  // reference cooling.
  Calificada demCalObjeto, demRefObjeto, demCalReferencia, demRefReferencia;
  // Emission classes, object then reference.
  Calificada emiCalObjeto, emiRefObjeto, emiAcsObjeto;
  Calificada emiCalReferencia, emiRefReferencia, emiAcsReferencia;
  // Lighting (tertiary).
  Calificada iluminacion;
  // Totals.
  Calificada totalObjeto, totalReferencia;
  float emisionesTotales = 0, emisionesTotalesReferencia = 0;
  // Emissions (kgCO2/m²) at the class edges A/B, B/C, C/D, D/E of the
  // residential scale; 0 when the scale has no meaning.
  std::array<float, 4> limitesEscala{};

  // Why something could not be rated, one line each.
  std::vector<std::string> avisos;

  bool terciario() const { return datos.tipoEdificio == "Terciario"; }

  // The report "<proyecto>Obj.res" or "<proyecto>Ref.res" in `carpeta` (a
  // path ending in its separator).  False when the file is missing or holds
  // no "INFORME" record.
  bool leerInforme(const std::string& carpeta, bool referencia);

  // The two procedures after the reports were read.
  void calcularResidencial();
  void calificarTerciario();
  // The tertiary reference's hot water into the three records.
  void calcularACSReferencia();

  // The two entries: read, then rate.  False when a report could not be read.
  bool resultadosResidencial(const std::string& carpeta, const std::string& nombreProyecto);
  bool resultadosTerciario(const std::string& carpeta, const std::string& nombreProyecto);

  // Steps of the residential procedure, in their order.
  void calcularContribucionSolar();
  void calcularDemandaACS();
  void asignarDispersion();
  void calcularValoresMedios();
  void calificarResidencial();
  void calcularLimitesEscala();

 private:
  void leerSeccion(const std::string& texto, const std::string& nombre, bool referencia);
  Calificada calificar(float valor, const Escala& e, bool refrigeracion);
  void avisar(const std::string& texto);
  // "La localidad "<name>" no tiene demandas medias de referencia: ...".
  std::string avisoSinMedias() const;
};

}  // namespace certificacion
