#pragma once
// The engine's constants and defaults, read from the defaults file of the
// library folder ("defectos.inp").  Each field is named after its key
// (hyphens dropped, camel case); the engine's parts read them directly
// through the run context (`defectos`).  A key the engine has no value of its
// own for must be in the file: a missing one stops the run.
#include <string>
#include <vector>

namespace motor {

// A default thermal bridge of the defaults file (THERMAL-BRIDGE object).
struct PuenteDefecto {
  std::string nombre;               // quoted name
  float ttl = 0.0f;                 // "TTL =", linear transmittance W/mK
  float frsi = 1.0f;                // "FRSI ="
  float angleMin = 0.0f;            // "ANGLE-MIN ="
  float angleMax = 0.0f;            // "ANGLE-MAX ="
  std::string type = "MASONRY";     // "TYPE ="
  std::string partition = "BOTH";   // "PARTITION ="
};

class ValoresPorDefecto {
 public:
  // Reads the whole defaults file.
  explicit ValoresPorDefecto(const std::string& ruta);

  // Removes the surrounding double quotes of a text in place: a text that
  // starts with a double quote becomes the characters up to the next one.
  static void quitarComillas(std::string& texto);

  float longitudReferencia = 15.0f;         // LONGITUD-DE-REFERENCIA
  std::string automaticShutter = "NO";      // AUTOMATIC-SHUTTER
  float shutterTransmittanceMultiplierSummer = 1.0f;
  float shutterConductanceFactor = 1.0f;
  float shutterPercentage = 0.0f;
  float absCorta = 0.7f;                    // ABS-CORTA
  float emisividad = 0.9f;                  // EMISIVIDAD
  float rocp = 0.0f;                        // ROCP, J/m3K
  float deltat = 0.0f;                      // DELTAT, s
  float furnCp = 0.0f;                      // FURN-CP
  float furnFraction = 0.0f;                // FURN-FRACTION
  float furnWeight = 0.0f;                  // FURN-WEIGHT
  int maxDen = 0;                           // MAX-DEN
  int minNum = 0;                           // MIN-NUM
  int maxNum = 0;                           // MAX-NUM
  float hcint = 0.0f;                       // HCINT
  float hrint = 0.0f;                       // HRINT
  float hcintHor = 0.0f;                    // HCINT-HOR
  float hrintHor = 0.0f;                    // HRINT-HOR
  float hpint = 0.0f;                       // HPINT
  float hpout = 0.0f;                       // HPOUT
  int nintWf = 0;                           // NINT-WF
  float alturaForjado = 0.2f;               // ALTURA-FORJADO, m
  float deltapEnsayoPermeabilidad = 100.0f; // DELTAP-ENSAYO-PERMEABILIDAD, Pa
  float permeabilidad = 42.0f;              // PERMEABILIDAD
  float vapourDiffusivityFactor = 1.0f;     // VAPOUR-DIFFUSIVITY-FACTOR
  int numeroHoras = 0;                      // NUM-HORAS
  int numPunVen = 0;                        // NUM-PUN-VEN
  int numPunMur = 0;                        // NUM-PUN-MUR
  float hcext = 0.0f;                       // HCEXT
  float ffSkyC = 0.0f;                      // FF-SKY-C
  float hrext = 4.63f;                      // HREXT
  char hrextDado = 'N';                     // 'S' when the file gives HREXT
  int discrFi = 0;                          // DISCR-FI
  int discrTe = 0;                          // DISCR-TE
  float groundReflectance = 0.0f;           // GROUND-REFLECTANCE
  std::string spacerType;                   // SPACER-TYPE
  float frameWidth = 0.0f;                  // FRAME-WIDTH
  float frameAbs = 0.0f;                    // FRAME-ABS
  float frameConduct = 0.0f;                // FRAME-CONDUCT
  float rhMax = 0.0f;                       // RH-MAX
  float rhMin = 0.0f;                       // RH-MIN
  int jetPartition = 0;                     // JET-PARTITION
  int crossPartition = 0;                   // CROSS-PARTITION
  float airTemperature = 0.0f;              // AIR-TEMPERATURE
  bool zonalTrace = false;                  // ZONAL-TRACE = YES: the zonal model's trace files
  int xPartition = 0;                       // X-PARTITION
  int yPartition = 0;                       // Y-PARTITION
  int zPartition = 0;                       // Z-PARTITION
  float rvPartition = 1.0f;                 // RV_PARTITION
  int pilaresPorZona = 0;                   // PILARES-POR-ZONA
  float groundK = 2.0f;                     // GROUND-K
  float groundL = 1.0f;                     // GROUND-L
  float groundSh = 1000.0f;                 // GROUND-SH
  float groundRo = 2000.0f;                 // GROUND-RO
  float groundR = 0.5f;                     // GROUND-R
  float groundRv = 1.0f;                    // GROUND-RV
  float groundEit = 0.0f;                   // GROUND-EIT
  float groundL2dsteady = 0.0f;             // GROUND-L2DSTEADY
  float groundZground = 0.0f;               // GROUND-ZGROUND
  float groundHeight = 0.0f;                // GROUND-HEIGHT
  float tinifinitedifferences = 22.0f;      // "TINIFINITEDIFFERENCES ="
  float taumuroancho = 540000.0f;           // "TAUMUROANCHO ="
  int nfrmuros = 100;                       // "NFRMUROS ="
  float eigenratio = 50.0f;                 // "EIGENRATIO ="
  // "INTERNAL-PARTITIONS = ": DEFAULT-OVERWRITTEN, DEFAULT-ADDED, or own.
  bool particionesSobrescritas = false;
  bool particionesAnadidas = false;
  bool particionesPropias = true;
  float absPartition = 0.7f;                // "ABS_PARTITION = "
  float emiPartition = 0.9f;                // "EMI_PARTITION = "
  float conPartition = 0.8f;                // "CON_PARTITION = "
  float thPartition = 0.1f;                 // "TH_PARTITION = "
  float denPartition = 1500.0f;             // "DEN_PARTITION = "
  float shPartition = 800.0f;               // "SH_PARTITION = "
  float resPartition = 0.0f;                // "RES_PARTITION = "
  std::string typePartition = "U-VALUE";    // "TYPE_PARTITION = "
  float uPartition = 1.0f;                  // "U_PARTITION = "
  float linearThermalTransmittance = 0.0f;  // "LINEAR-THERMAL-TRANSMITTANCE = "
  int multiplicadorContornos = 4;           // "MULTIPLICADOR-CONTORNOS = "
  bool severalOptions = false;              // "SEVERAL-OPTIONS = " YES
  float toleranciaPtl = 0.001f;             // "TOLERANCIA-PTL = "
  float tolHorFrenteForjado = 30.0f;        // "TOL-HOR-FRENTE-FORJADO = "
  std::vector<std::string> noHabitables;    // NO-HABITABLES, quoted names
  float demandaMinimaCalefaccion = -1200.0f;   // DEMANDA-MINIMA-CALEFACCION
  float demandaMinimaRefrigeracion = 1500.0f;  // DEMANDA-MINIMA-REFRIGERACION
  std::string stopTrasRequisitos = "YES";   // STOP-AFTER-MINIMUM-REQUIREMENTS
  // Openings and leakage paths.
  float anchoP = 0.0f, anchoV = 0.0f, altoP = 0.0f, altoV = 0.0f;
  float cdP = 0.0f, cdV = 0.0f, h0 = 0.0f, arfP = 0.0f, arfV = 0.0f;
  float longLeak = 0.0f, cLeak = 0.0f, nLeak = 0.0f, hLeak = 0.0f;
  float supCr = 0.0f, cCr = 0.0f, nCr = 0.0f, hCr = 0.0f;

  // THERMAL-BRIDGE objects, in file order.
  std::vector<PuenteDefecto> puentesTermicos;

  // A room's clear height: its height less the slab, when it is taller.
  float alturaLibre(float altura) const { return altura > alturaForjado ? altura - alturaForjado : altura; }
};

} // namespace motor
