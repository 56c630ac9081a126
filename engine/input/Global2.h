#pragma once
// The engine's run-wide record: run settings and calendar, error log and
// minimum-requirement notices, and the small services the whole engine shares.
// One instance per run, held in the run context (ContextoEjecucion).
//
// The record is split in sections; each section's operations live in their own
// source file (Global2.cpp holds settings, calendar, log and stops). Add new
// members inside the section they belong to.
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"

namespace mu {
class Parser;
}

namespace motor {

class LeerBDL;
class ValoresPorDefecto;

class Global2 {
 public:
  // ======================================================================
  // Construction, run settings and calendar                  (Global2.cpp)
  // ======================================================================

  // The driver's record: keeps the path of "Error.log" (opened later by
  // leerParametros in an "OBJETO" run).  Opens no file.
  explicit Global2(const std::string& rutaErrores);
  // A short-lived record for the calendar and numeric routines only: it logs
  // nothing and writes no verdict.
  Global2();
  // A record made with an error-log path writes the verdict of the minimum
  // requirements and closes both logs (unless the run was stopped).
  virtual ~Global2();
  Global2(const Global2&) = delete;
  Global2& operator=(const Global2&) = delete;

  // Reads the run settings from the input and keeps the path of the
  // requirement log (temporary folder + the input file's name).  In an
  // "OBJETO" run it opens (empties) "Error.log".  The engine defaults, when
  // given, fill what the input leaves out (and stay known to fijarAltitud).
  void leerParametros(const LeerBDL& lector, const std::string& rutaRequisitos,
                      const ValoresPorDefecto* defectos = nullptr);
  // The PROGRAM word of the run ("DEMANDA", "PUNTA", "VATRO", ...).
  void ponPrograma(const std::string& texto);
  // The altitude that the weather file gives (metres): used when the input
  // gave none; sets the air's volumetric heat capacity and pressure at the
  // site.
  void fijarAltitud(float valor);
  // Volumetric heat capacity of air at t degrees C at the site, J/(m3 K).
  float densidadAire(float t) const { return rocpSitio * 293.15f / (t + 273.15f); }

  // Hour of the year (one year either side is folded back once) -> hour of the
  // day 0-23, day of the month 0-based, month 0-11.
  static void dameHoraDiaMes(int horaAnio, int& hora, int& dia, int& mes);
  // Day of the month 1-31 and month 1-12 -> day of the year 1-365.
  static int diaDelAnio(int dia, int mes);
  // Hour of the day, day 1-31, month 1-12 -> hour of the year.
  static void horaDelAnio(float& salida, float hora, int dia, int mes);

  // Season tests by run hour (0 = first simulated hour).
  bool esMesCalefaccion(int h) const;
  bool esMesRefrigeracion(int h) const;
  bool esDiaCalefaccion(int h) const;
  bool esCalefaccion(int h) const;
  // esCalefaccion of each of the n hours from t0, into salida.
  void sonCalefaccion(int t0, int n, bool* salida) const;
  // The PROGRAM word as asked every hour: classified once and again only when
  // the word changes (it may be assigned directly).
  bool esProgramaPunta() const { return clasePrograma() == ClasePrograma::punta; }
  bool esProgramaVatro() const { return clasePrograma() == ClasePrograma::vatro; }
  // "PUNTA", "DEMANDA" or "VATRO": the seasons follow the fixed schedules.
  bool esProgramaEstacional() const {
    const ClasePrograma c = clasePrograma();
    return c == ClasePrograma::punta || c == ClasePrograma::demanda || c == ClasePrograma::vatro;
  }
  bool esRefrigeracion(int h) const { return !esCalefaccion(h); }

  // Month lengths and the day of the year on which each month ends.
  static constexpr std::array<int, 12> diasMes{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  static constexpr std::array<int, 12> finMes{31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

  // Run settings, read directly by the rest of the engine.
  std::string programa = "DEMANDA";     // PROGRAM
  std::string tipoEdificio = "OBJETO";  // BUILDING-TYPE: "OBJETO" or "REFERENCIA"
  float longitudReferencia = 15.0f;     // LONGITUD-DE-REFERENCIA, degrees
  float latitud = 40.0f;                // LATITUDE, degrees
  float altitud = -99.0f;               // ALTITUDE, metres; -99: none given
  bool invertirLongitud = true;         // -30 <= longitudReferencia <= 30
  float tolerancia = 0.0f;              // geometric tolerance, metres (0.01 in a run)
  float sigma = 0.0f;                   // Stefan-Boltzmann constant (5.67e-8 in a run)
  float rocpSitio = 0.0f;               // defaults' ROCP at the site altitude
  // The outdoor air's pressure at the site altitude, Pa: 101325 scaled as
  // ROCP is, so that a mass of outdoor air is what the loads heated.
  float presionSitio = 101325.0f;
  std::array<int, 12> mesesCalefaccion{};    // 1 for each heating month
  std::array<int, 12> mesesRefrigeracion{};  // 1 for each cooling month
  // 1.0 for each run hour in a heating month; a season schedule of the
  // system conditions may overwrite it hour by hour.
  std::vector<float> temporadaCalefaccion;
  float pasoTiempo = 3600.0f;  // TIME-STEP, seconds
  int numeroHoras = 8760;      // NUM-HORAS: simulated hours
  float numeroPasos = 8760.0f; // numeroHoras / (pasoTiempo / 3600)
  int primeraHora = 0;         // hour of the year of the first simulated hour
  int ultimaHora = 8759;       // hour of the year of the last simulated hour
  int diaInicio = 1, mesInicio = 1;  // START-DAY (as day of the year), START-MONTH
  int diaFin = 365, mesFin = 12;     // END-DAY (as day of the year), END-MONTH
  // Written by the building while it is read.
  std::array<float, 4> higrometria{-1e10f, -1e10f, -1e10f, -1e10f};  // HR, G, n, class
  int numeroEspacios = 0;      // number of SPACE records

  // ======================================================================
  // Error log, orderly stops and minimum-requirement notices (Global2.cpp)
  // ======================================================================

  // Does nothing when ok; otherwise parar(3, texto).
  void error(bool ok, const std::string& texto) {
    if (!ok) parar(3, texto);
  }
  // What the driver does with a stop that reaches it: its text goes to the
  // error log (an "OBJETO" run only, unless the log was closed), then both
  // logs close without a verdict.
  void registrarParada(const ParadaMotor& parada);
  // Closes the error log and stops the run with the exit code (throws
  // ParadaMotor; never returns).  No verdict is written afterwards.
  [[noreturn]] void abortar(int codigo);
  // Writes the verdict and closes the logs, as at the end of a complete run,
  // then stops with the exit code (the early end after failed minimum
  // requirements uses 2).  Never returns.
  [[noreturn]] void terminarConVeredicto(int codigo);
  // The verdict at the end of a complete run (a record made with an
  // error-log path): written and both logs closed; when it cannot be written
  // whole, neither log keeps one and the run stops (code 3).
  void escribirVeredictoFinal();
  // Closes both logs without a verdict (the driver's clean-up after a stop or
  // an unexpected exception): nothing more is written.
  void cerrarSinVeredicto();
  // True while "Error.log" is open (an "OBJETO" run after its settings).
  bool registroAbierto() const { return registroErrores_.is_open(); }
  // Appends texto to the error log (an "OBJETO" run only); flushed at once.
  void escribirError(const std::string& texto);
  // A fault of the simulation's own arithmetic (a result that is not a
  // number): the catalogue's message 35, "Error en cálculo: <detalle>.", goes
  // to the error log and the run's calculation-error flag is raised.  The run
  // may go on to report what else it finds; a run with the flag raised
  // writes no verdict, and ends stopped with code 3 (the verdict's writing
  // stops it).
  void errorCalculo(const std::string& detalle);
  // The same, and the run stops at once (code 3).
  [[noreturn]] void pararCalculo(const std::string& detalle);
  bool hayErrorCalculo() const { return errorCalculo_; }
  // A minimum-requirement notice of class 0-4: stored once per text and class;
  // marks the requirements as failed.  Never stops the run.
  void avisoRequisito(bool ok, const std::string& texto, int clase);
  int numeroAvisos(int clase) const;
  const std::vector<std::string>& avisosClase(int clase) const;

  static constexpr int clasesAviso = 5;
  static const std::array<const char*, clasesAviso> etiquetasAviso;

  bool registroActivo = false;       // made with an error-log path
  bool requisitoIncumplido = false;  // some notice was raised
  std::string rutaErrores;           // temporary folder + "Error.log"
  std::string rutaRequisitos;        // temporary folder + input file name

  // ======================================================================
  // Numeric routines, counters, text helpers and formula functions
  // (Global2Numerico.cpp)
  // ======================================================================

  // nombre becomes the same text between double quotes.
  static void entrecomillar(std::string& nombre);
  // The three characters after the last dot of ruta become ext.
  static void cambiarExtension(std::string& ruta, const std::string& ext);

  // Generated object numbers; each returns the counter after adding 1.
  int siguienteContadorA();  // partitions and zonal-model objects (first 0)
  int siguienteContadorB();  // elements generated while reading (first 0)
  int siguienteContadorC();  // shades (first 1)
  int contadorA = -1;
  int contadorB = -1;
  int contadorC = 0;

  // Formula functions of the "FUNCTION" records: one parser per function,
  // its expression written with X1..Xn for its n arguments.  An expression
  // that does not parse, or names other variables, stops the run naming the
  // function.
  void definirFunciones(int n, const std::vector<std::string>& nombres,
                        const std::vector<std::string>& expresiones,
                        const std::vector<int>& variables,
                        const std::vector<std::vector<std::string>>& nombresVariables);
  // Function indice evaluated at argumentos[0..n-1].  An unknown index or an
  // evaluation failure stops the run.
  float evaluarFuncion(int indice, const double* argumentos);
  struct BorrarParser {
    void operator()(mu::Parser* p) const;
  };
  int numeroFunciones = 0;
  std::vector<std::unique_ptr<mu::Parser, BorrarParser>> funciones;
  std::vector<std::string> nombresFunciones;
  std::vector<std::string> expresiones;
  std::vector<int> numeroVariables;
  std::vector<std::vector<std::string>> nombresVariables;

  // ======================================================================
  // Peak-load buffers and files                        (Global2Cargas.cpp)
  // ======================================================================

  // A day of one zone: 19 series of 24 hourly values, series after series
  // (value of series s at hour h at 24 s + h), as the files store it.
  static constexpr int seriesCargas = 19;
  using DiaCargas = std::array<float, seriesCargas * 24>;

  // Opens (empties) the two binary files; one that cannot be created stops
  // the run naming it.
  void abrirCargas(const std::string& rutaTC, const std::string& rutaTV);
  // Per zone one block of day records, cleared, covering every run hour (a
  // last partial day has a record of its own).
  void crearCargas(int zonas);
  // Writes both binary files and the two text files beside them and frees
  // the blocks.  A failed write stops the run naming the file.
  void escribirCargas(int zonas);
  int diasCargas() const { return (numeroHoras + 23) / 24; }

  // Hour h of zone zona: Q_T, Q_L and T.  Hours or zones without a record
  // are dropped.
  void ponCargaHoraTC(int h, int zona, float total, float latente, float temperatura);
  void ponCargaHoraTV(int h, int zona, float total, float latente, float temperatura);
  // ME, MI, CU, SU, CV, RV, PT, Ocu_S, Ocu_L, Ilu, Equ_S, Equ_L, Inf_S,
  // Inf_L, Ven_S, Ven_L and a further term: each stored in its series; Q_T
  // becomes their sum without the two ventilation terms, Q_L the three
  // latent terms.
  void ponComponentesHoraTC(int h, int zona, const float* valores);
  void ponComponentesHoraTV(int h, int zona, const float* valores);

  std::string rutaCargasTC, rutaCargasTV;
  std::ofstream ficheroTC, ficheroTV;
  std::vector<std::vector<DiaCargas>> cargasTC, cargasTV;  // [zone][day]

 private:
  // Writes the verdict to the requirement log and then the error log and
  // closes both; once only.  False when either could not be written.
  bool escribirVeredicto();
  void cerrarRegistros();

  const ValoresPorDefecto* defectos_ = nullptr;  // the run's defaults, once the settings are read
  std::ofstream registroErrores_;
  bool errorSinFinDeLinea_ = false;  // the log's last entry ended mid-line
  bool escribirEnRegistroErrores(const std::string& texto);
  std::ofstream registroRequisitos_;
  std::array<std::vector<std::string>, clasesAviso> avisos_;
  std::vector<std::vector<double>> valoresVariables_;  // argument slots of each function
  bool errorCalculo_ = false;  // a calculation fault was reported (errorCalculo)
  bool cerrado_ = false;  // verdict written or run stopped: nothing more is written
 private:
  enum class ClasePrograma { punta, demanda, vatro, temudaro, otro };
  ClasePrograma clasePrograma() const {
    // Runs every hour: the word is compared in place with the one
    // classified last.
    const bool mismo = programaLeido_ && programa.size() == programaClasificado_.size() &&
                       mismosBytes(programa.data(), programaClasificado_.data(), programa.size());
    return mismo ? clasePrograma_ : clasificarPrograma();
  }
  // Whether n bytes are equal; a word of up to 16 letters in two overlapping
  // loads of each side.
  static bool mismosBytes(const char* a, const char* b, std::size_t n) {
    const auto igualesEn = [&](std::size_t desde, auto ancho) {
      decltype(ancho) x, y;
      std::memcpy(&x, a + desde, sizeof x);
      std::memcpy(&y, b + desde, sizeof y);
      return x == y;
    };
    if (n >= 8 && n <= 16) return igualesEn(0, std::uint64_t{}) && igualesEn(n - 8, std::uint64_t{});
    if (n >= 4 && n < 8) return igualesEn(0, std::uint32_t{}) && igualesEn(n - 4, std::uint32_t{});
    return std::memcmp(a, b, n) == 0;
  }
  ClasePrograma clasificarPrograma() const;
  bool esCalefaccion(ClasePrograma clase, int h) const;
  mutable std::string programaClasificado_;
  mutable ClasePrograma clasePrograma_ = ClasePrograma::otro;
  mutable bool programaLeido_ = false;
};

} // namespace motor
