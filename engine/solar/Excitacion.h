#pragma once
// The solar and weather excitation of the building's surfaces: the hourly
// weather of the simulated period and, for the surface prepared last, the
// hourly series its heat-transfer model needs (irradiance, incidence,
// surroundings temperature, outdoor air, exterior film coefficients).  It
// also owns a zone's interior solar distribution while the zone computes it.
//
// Set-up order: ponMetodo, leerMeteorologia, ponRecinto, ponPrograma; then
// calcularRadiacion surface by surface (or calcularDirecto once).
// Units: degrees C, W/m2, degrees, W/(m2 K).  Hourly series hold one value per
// simulated hour, index 0 the first one.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solar/MallaCielo.h"

namespace motor {

class Meteorologia;
class Vector3;
class Radiacion;
class Recinto;
class RecintosEdificio;
struct MeteoEmpaquetado;
class AnioMeteo;
class Global2;
struct ContextoEjecucion;

class Excitacion {
 public:
  static constexpr double factorGrados = 0.01745329251994;
  // Layout of the world visibility maps: 11 azimuths (every 36 degrees) by
  // 7 altitudes (every 15 degrees); the run defaults must give these.
  static constexpr int kAzimutes = 11;
  static constexpr int kAlturas = 7;
  static constexpr int kMapa = kAzimutes * kAlturas;
  // Hours of the year in summer time: after 2160 and up to 7296 (April to
  // October).
  static constexpr int kInicioVerano = 2160;
  static constexpr int kFinVerano = 7296;

  // Keeps the weather path and FF-SKY-C of the run defaults; reads nothing
  // yet.  The defaults must give DISCR-FI = 11 and DISCR-TE = 7.  The run's
  // settings and defaults come from the context (which must outlive the
  // excitation); without settings a record of its own gives the calendar.
  Excitacion(const ContextoEjecucion& contexto, const std::string& ficheroMeteo, bool calcularSombras);
  virtual ~Excitacion();
  Excitacion(const Excitacion&) = delete;
  Excitacion& operator=(const Excitacion&) = delete;

  // ---- Set-up -------------------------------------------------------------
  // From the first letter of CALCULATION-METHOD: "I" 0, "D" 1; any other
  // letter keeps the method.
  void ponMetodo(const std::string& metodo);
  // Reads the weather of the simulated period: the packed binary reader when
  // the path's text from its last dot is exactly ".bin", otherwise the text
  // reader.  A file that cannot be read, is short or holds a bad line stops
  // the run.
  void leerMeteorologia();
  // The run's weather year: read from the weather path the first time it is
  // asked, then shared by the weather of the period, the Frondel mode and
  // the minimum-requirements check.
  const AnioMeteo& anioMeteo();
  // The weather of the period and the sun's angles stand as they are from
  // here on (the run's building says so once it has read them): the series
  // kept for the surfaces and the sun's directions then hold without the
  // whole period's weather being compared at every surface.  Reading the
  // weather again (leerMeteorologia, leerTexto, convertirEmpaquetado) lets
  // go of it; until then, and in the tests that set the weather member by
  // member, every surface compares it.
  void fijarMeteorologia();
  // The building's enclosure of all surfaces (surface i is entry i), its
  // ascending window and opaque-door surface numbers and one 16-value
  // shading record per window, in window order.
  void ponRecinto(Recinto* recinto, std::span<const int> ventanas, std::span<const int> puertas,
                  std::span<const std::array<float, 16>> descripcionesVentana, int nVentanas,
                  int nPuertas);
  // PROGRAM "FRONDEL" or "frondel" selects the Frondel mode and builds its
  // tables; any other value the normal mode.
  void ponPrograma(const std::string& programa);
  // The grid used for the surfaces (the ray-traced one of the run unless
  // set otherwise).
  void ponFabricaMalla(FabricaMallaCielo fabrica) { fabricaMalla_ = std::move(fabrica); }

  // ---- Hourly radiation on surfaces ---------------------------------------
  // The series of surface i become the current series (direct method: all
  // surfaces go to the tables, i is not used).
  void calcularRadiacion(int i);
  // The same for a caller that reads the series through seriesCompartidas()
  // when there are any: the kept series of another surface are then not
  // copied into the series members, which keep what they held.
  void calcularRadiacionCompartida(int i);
  // The direct method's tables, once (nothing in the other modes).
  void calcularDirecto();
  // 0 INDIRECTO, 1 DIRECTO.
  int dameModoSombra() const { return metodo; }

  bool esVentana(int i);
  bool esPuerta(int i);
  // 1 when both sides are negative; otherwise, for the first side that is
  // not negative: 4 a window, 2 an opaque door, 0 the rest.
  int clasificarSuperficie(int reservado, const int* lados);
  bool esVentanaPar(int a, int b);

  // Sky view factor of surface i from its world map.
  float dameFactorCielo(int i, std::span<const float> mapa) const;
  static float factorCielo(double nx, double ny, double nz, std::span<const float> mapa);
  // Sunlit fraction of the sun direction (azimuth, altitude) in a world map.
  static float dameFraccionSoleada(float azimut, float altura, std::span<const float> mapa);
  static void dameFraccionesSoleadas(float azimut, float altura,
                                     const std::array<std::vector<float>, 3>& mapas, float& gx,
                                     float& gy, float& gz);

  // ---- Interior solar distribution ----------------------------------------
  // The building data the calculated distribution reads.
  void ponEdificio(RecintosEdificio* e) { edificioSolar = e; }
  void crearRadiacion(float latitudZona, int nDir1, int nDir2, int dias, int* posiciones);
  void prepararRadiacionInterior(int iluminacion, int directa, int modo, int numeroZona);
  // salida[0][j], salida[1][j]: winter and summer shares of surface j of the
  // zone's enclosure.
  void calcularRadiacionInterior(int iluminacion, int directa, float* const* salida);
  void calcularRadiacionAproximada(int temporada, int nOrientaciones, float fraccionExtra,
                                   int reservado, float* const* resultado, float* areas,
                                   const float* proporciones, const float* orientaciones,
                                   const int* ventanas, const float* reflectancias,
                                   const float* transmitancias);
  void liberarRadiacion();

  // ---- Data ---------------------------------------------------------------
  // Locality.
  float latitud = 0.0f;
  float altitud = 0.0f;  // from the text file; 0 with a packed file
  float longitud = 0.0f;

  // Weather of the simulated period, numeroHoras values each.
  int numeroHoras = 0;
  std::vector<float> temperatura;        // dry bulb
  std::vector<float> temperaturaCielo;   // effective sky temperature
  std::vector<float> directaHorizontal;  // beam on the horizontal
  std::vector<float> difusaHorizontal;   // diffuse on the horizontal
  std::vector<float> azimutSol;          // from south, west positive
  std::vector<float> cenitSol;           // never above 90
  std::vector<float> humedad;            // humidity ratio, kg/kg
  std::vector<float> velocidadViento;    // m/s
  std::vector<float> direccionViento;    // degrees

  std::string ficheroMeteo;
  std::shared_ptr<const AnioMeteo> anio_;
  std::unique_ptr<Meteorologia> meteorologia;
  float factorCieloFijo = 0.5f;  // FF-SKY-C
  bool calcularSombras;
  int modoFrondel = 0;
  int metodo = 0;

  // Enclosure of all surfaces and its window and door lists.
  Recinto* recinto = nullptr;
  std::vector<int> ventanas;
  std::vector<int> puertas;
  std::vector<std::array<float, 16>> descripcionesVentana;
  int posicionEncontrada = -1;
  bool ventanaActual = false;  // the surface being prepared is a window

  // Current hour and surface.
  float azimutHora = 0.0f, alturaHora = 0.0f;
  float directaHora = 0.0f, difusaHora = 0.0f, cieloHora = 0.0f;
  float area = 0.0f;
  float factorCieloSuperficie = 0.0f;
  float factorCieloRecinto = 0.0f;  // a window's, before its own devices

  // Series of the surface prepared last; a caller may copy them and put them
  // back later.
  std::vector<float> directa;
  std::vector<float> difusa;
  std::vector<float> incidencia;
  std::vector<float> temperaturaEntorno;
  std::vector<float> temperaturaAire;
  std::vector<float> humedadAire;
  std::vector<float> hConveccion;
  std::vector<float> hRadiacion;
  std::vector<float> cieloSuperficie;
  // Windows only.
  std::vector<float> directaSinSombra;
  std::vector<float> directaSombreada;  // shaded by the rest of the building only
  std::vector<float> difusaCieloFijo;   // with FF-SKY-C
  std::vector<float> difusaRecinto;     // with the factor before its own devices

  // The series above of a surface the standard routine computed, shared by
  // the surfaces that get the same ones.
  struct SeriesCalculadas {
    std::vector<float> directa, difusa, incidencia, entorno, aire, hc, hr;
    std::vector<float> sinSombra, sombreada, cieloFijo, recinto;  // windows only
  };
  // Those of the surface calcularRadiacion prepared last, or null when it
  // was not the standard routine (or the weather is shorter than the
  // period); they never change.
  std::shared_ptr<const SeriesCalculadas> seriesCompartidas() const { return compartidas_; }

  // Direct method: one series per surface for each quantity, in this order.
  enum Tabla {
    kDirecta, kDifusa, kIncidencia, kEntorno, kAire, kHumedad, kConveccion, kRadiacion,
    kSinSombra, kSombreada, kCieloFijo, kRecintoVentana, kTablas
  };
  std::array<std::vector<std::vector<float>>, kTablas> tablas;

  // Frondel mode.
  int numeroSuperficiesFrondel = 0;
  std::vector<float> factoresFrondel;       // own sky factor per surface
  std::vector<float> inversaReflexion;      // n x n, row-major
  std::vector<std::array<std::vector<float>, 3>> mapasFrondel;  // axis maps per surface

  // Interior distribution.
  std::unique_ptr<Radiacion> radiacion;
  RecintosEdificio* edificioSolar = nullptr;
  int nDirecciones1 = 0, nDirecciones2 = 0, nDias = 0, nPosiciones = 0;
  std::array<Recinto*, 4> grupos{};
  std::array<int, 4> numerosGrupo{};
  std::unique_ptr<Recinto> recintoVacio;
  int zonaSeleccionada = -1;

  // A world map's cell at (azimuth, altitude): the position of its lower
  // corner in the map and the fractions along azimuth and altitude.  With
  // limitar the cell stays inside the map's last row and column.
  struct CeldaMapa {
    int posicion = 0;
    double ta = 0.0, tb = 0.0;
  };
  static CeldaMapa celdaMapa(float azimut, float altura, bool limitar);

  // Weather readers, open for tests: the text format and the year of a
  // packed file.
  void leerTexto(const AnioMeteo& anio);
  void convertirEmpaquetado(const MeteoEmpaquetado& anio);

 private:
  // The run settings, or the excitation's own record outside a run.
  Global2& registro();

  void calcularEstandar(int i, bool soloCompartidas = false);
  // The sun's direction each hour, (-cos h sin A, -cos h cos A, sin h), for
  // all surfaces: made again when the sun's angles are not the ones it was
  // made from.
  struct VectorSol {
    std::vector<float> azimut, cenit;
    std::vector<double> x, y, z;
    std::vector<CeldaMapa> celda;  // of the sunlit fraction's maps
    // The incidence angle each hour on the planes of the normals asked last.
    struct Incidencia {
      float normal[3];
      std::vector<float> grados;
    };
    std::vector<Incidencia> incidencias;
    // The fixed weather these directions were last made or found equal
    // under (0: none).
    int fija = 0;
  };
  const VectorSol& vectorSol();
  // The standard routine's series of the last surfaces it computed, each
  // by everything its hourly loop reads besides the weather and the sun, bit
  // for bit (the plane, sky factors, maps and the defaults it takes): the
  // surfaces of one facade or roof usually share them.  They hold for the
  // weather kept here and the sun vector; other weather clears them.
  struct EntradaMemo {
    std::vector<unsigned char> clave;
    std::shared_ptr<const SeriesCalculadas> series;
  };
  struct MemoEstandar {
    std::vector<float> aire, cielo, directa, difusa, humedad;
    std::vector<EntradaMemo> entradas;
    int fija = 0;  // as VectorSol::fija
  };
  // The kept series of `clave`, or null; clears them all when the weather
  // is not the one they were made from.
  std::shared_ptr<const SeriesCalculadas> seriesGuardadas(const std::vector<unsigned char>& clave);
  // The sun's angle of incidence (degrees) each hour on a plane of normal n,
  // for the hours the sun is 2 degrees or more high and in front of it (0 the
  // others).
  const std::vector<float>& incidenciaSol(const Vector3& n);
  void calcularFrondel(int i);
  void calcularMetodoDirecto();
  void construirFrondel();
  std::unique_ptr<MallaCielo> nuevaMalla();
  bool buscarEnLista(const std::vector<int>& lista, int i);

  const ContextoEjecucion& contexto_;
  std::unique_ptr<Global2> registroPropio_;
  FabricaMallaCielo fabricaMalla_;
  VectorSol sol_;
  MemoEstandar memo_;
  std::shared_ptr<const SeriesCalculadas> compartidas_;
  // The weather fixed by fijarMeteorologia: a number for each time it was
  // fixed, 0 while it is not.
  int meteorologiaFija_ = 0;
  int vecesFijada_ = 0;
  bool radDirectaEmpezado_ = false;    // "radDirecta.sal" written in this run
  bool iluminacionEmpezado_ = false;   // "Iluminacion.sal" written in this run
};

} // namespace motor
