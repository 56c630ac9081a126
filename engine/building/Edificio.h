#pragma once
// The engine's building.  The constructor reads the whole building from the
// keyword input: the FUNCTION records, BUILD-PARAMETERS, every FLOOR with its
// SPACE records and, inside each space, its walls and their windows; then the
// shades and virtual surfaces, the space and system conditions, one zone per
// simulated space and the contour table of the element edges.  The building
// owns every element, zone, domain, conditions object, face polygon and
// enclosure; the solar excitation and the hourly loop read them.
//
// Frames: a space's POLYGON is given in the space frame, placed on an edge of
// its floor's POLYGON (or by its own AZIMUTH, X, Y), the floor by its
// AZIMUTH, X, Y, and the building by AZIMUTH, X-REF, Y-REF into the site
// frame.  Heights are never changed by a placement.  The unset mark -1e10
// stands for a placement value that was not given.
//
// Surface numbers: every opaque element and window takes the next number in
// reading order, every shade two (one per face) and every virtual surface
// one; the building enclosure and the per-surface tables are indexed by it.
// Zone numbers: the zone of the i-th SPACE record is -(i + 1).
//
// The hour loop lives in EdificioSimulacion.cpp; the building's results and
// its answers to the zones (EntornoZona) and to the post-processors
// (EntornoResultados) in EdificioResultados.cpp.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/ContextoEjecucion.h"
#include "engine/building/EntornoResultados.h"
#include "engine/solar/RecintosEdificio.h"
#include "engine/building/EntornoZona.h"
#include "engine/building/ElementContour.h"
#include "engine/building/FilaCaudales.h"
#include "engine/building/ZonalZone.h"

namespace motor {

class SalidasPendientes;

class CondicionesOperacionales;
class CondicionesSistemas;
class Directorios;
class Domain;
class Elemento;
class ElementContour;
class LeerBDL;
class PoliArea;
class Progreso;
class Resultados;
class PropRad;
class PropRadVariables;
class Recinto;
class Zona;
class BalanceZona;
class EntornoEdificio;

class Edificio : public RecintosEdificio, public EntornoResultados, public EntornoZona {
 public:
  static constexpr float kSinValor = -1e10f;
  using Punto = std::array<float, 3>;
  using Punto2 = std::array<float, 2>;

  // Kinds of opaque element read by leerCerramiento.
  enum class Cerramiento { Exterior, Cubierta, Interior, Terreno, Trombe, Panel };

  // Optical data of a surface for the interior radiation: radiant points,
  // angular table files and the solar transmittance and reflectance.
  struct Optica {
    int puntos = 1;
    std::string bulboTransmision = "default.bulb";
    std::string bulboReflexion = "default.bulb";
    float transmitancia = 0.0f;
    float reflectancia = 0.0f;
  };

  // What an element's constructor receives from the reader.
  struct DatosElemento {
    std::string clase;  // "onedimensional_wall", "underground_wall", "trombe_wall", "window"
    int numero = 0;     // the run counter of its kind
    std::string nombre;
    std::array<float, 2> valores{};  // net area, outline length
    std::array<int, 3> codigos{};    // face codes
    bool suelo = false;              // closes its space at the bottom
    float inclinacion = 0.0f;        // radians (windows: the wall's)
    float alturaEspacio = 0.0f;      // ground-contact walls
    float zPlanta = 0.0f;            // ground-contact walls
  };

  // metodo: CALCULATION-METHOD ("INDIRECTO", "DIRECTO"; "indirecto" is read
  // as "INDIRECTO"); programa: PROGRAM; rutaMeteo is not used.
  // The run's objects come from the context (which must outlive the
  // building); the building's environment installs itself there.
  Edificio(ContextoEjecucion& contexto, const std::string& metodo, const std::string& programa,
           const std::string& rutaMeteo);
  ~Edificio() override;
  Edificio(const Edificio&) = delete;
  Edificio& operator=(const Edificio&) = delete;

  // Number of SPACE records, simulated or not.
  int numeroZonas() const override { return numeroEspacios; }

  // The minimum-requirement and condensation check of the building itself.
  void comprobarRequisitosMinimos(const std::array<float, 12>& temperaturaExterior, float temperaturaMediaAnual,
                                  const std::array<float, 12>& temperaturaInterior,
                                  const std::array<float, 12>& humedadExterior,
                                  const std::array<float, 12>& humedadInterior, const std::string& zona,
                                  const std::string& rutaTablas);
  // ---- Hour loop (EdificioSimulacion.cpp) -----------------------------------
  // The direct method for CALCULATION-METHOD "DIRECTO", else simular.
  void calcular(Progreso& barra, const std::string& rutaDefectos);
  // Prepares every simulated zone, sets the building's infiltration, replays
  // the first day to a periodic state and solves every hour with an
  // under-relaxed exchange of the zones' temperatures; leaves each simulated
  // zone's hourly load times its multiplier in cargasZona (not in "VATRO").
  // A run without a simulated conditioned zone stops.
  void simular(Progreso* barra);
  // The reader the zones' per-hour records are handed to as each becomes
  // final (null: they stay with their zones); not owned.
  void ponLectorRegistros(LectorRegistros* lector) { lectorRegistros_ = lector; }
  // CALCULATION-METHOD "DIRECTO": every simulated zone stepped together at
  // the run's time step over the heating and cooling months, with the
  // zones' exchange values passed between steps.
  void calcularMetodoDirecto(Progreso* barra = nullptr);
  // The building's infiltration air-change rate (1/h) from its windows and
  // doors, its volume and its outdoor air at hour 0.
  float calcularInfiltracion(std::vector<FilaCaudales>& tablas);
  // Net flow through the envelope (m3/h) at inner pressure p; E receives the
  // entering flow.
  static float caudalEnvolvente(float p, float Cv, float Av, float Ch, float Ah, float c, float V, float Cvent,
                                float& E);
  // Leakage coefficient of TYPE-BUILD: "Unifamiliar" 0.3, "Bloque" 0.24,
  // "Terciario" 0.1, any other text 0.3.
  static float coeficienteTipoEdificio(const std::string& tipo);

  // ---- Results (EdificioResultados.cpp) -------------------------------------
  // Outside "VATRO" runs the comfort sections of the results file; in every
  // run "ResumenRCC.bin" in the temporary folder.
  void escribirResultados();
  // The four comfort sections: zonas has one entry per space, null for a
  // space that is not simulated; exterior holds N outdoor temperatures from
  // the run hour primeraHora of the year.
  static void escribirConfort(Resultados& salida, const std::vector<const BalanceZona*>& zonas,
                              const float* exterior, int N, int primeraHora);
  // "ResumenRCC.bin": the count and the record of every zone given (the
  // simulated habitable ones, in space order).
  static void escribirResumenRCC(const std::string& ruta, const std::vector<const BalanceZona*>& zonas,
                                 SalidasPendientes* pendientes = nullptr);

  // EntornoResultados
  int numeroPlantas() const override { return static_cast<int>(nombresPlantas.size()); }
  std::string nombrePlanta(int p) const override;
  BalanceZona* zona(int k) const override;
  int plantaZona(int k) const override;
  float multiplicador(int k) const override;
  const std::vector<Elemento*>& listaElementos() const override;
  bool esVentanaPar(int a, int b) const override;
  std::string ficheroTemporal(const std::string& nombre) const override;

  // EntornoZona
  const float* temperaturaExterior() override;
  const float* humedadExterior() override;
  int numeroZonas() override { return numeroEspacios; }
  BalanceZona* zona(int k) override { return static_cast<const Edificio*>(this)->zona(k); }
  bool multiplicada(int k) override;
  float multiplicador(int k) override { return static_cast<const Edificio*>(this)->multiplicador(k); }
  std::string ficheroTemporal(const std::string& nombre) override {
    return static_cast<const Edificio*>(this)->ficheroTemporal(nombre);
  }
  void registrarCargaPunta(bool final, int hora, int zona, float carga, float valor, float temperatura) override;
  void registrarDesglosePunta(bool final, int hora, int zona, const float* valores) override;

  // ---- Enclosures read by the solar excitation ----------------------------
  Recinto* dameRecintoEdificio() { return recintoEdificio.get(); }
  Recinto* dameRecintoExterior() override { return recintoExterior.get(); }
  Recinto* dameRecintoVirtual() override { return recintoVirtual.get(); }
  Recinto* dameRecintoSombras() override { return recintoSombras.get(); }
  Recinto* dameRecintoZona(int i) override;
  // The enclosure of the surface whose face stands at position i of the
  // exterior enclosure (a window's device faces; empty for walls and roofs).
  Recinto* dameRecintoSuperficie(int i) override;
  int dameZonaRadiacion() override { return espacioRadiacion; }
  // Virtual flag of the face at position k: of the interior-radiation
  // space's enclosure when the building has one, else of the exterior
  // enclosure.
  int dameMarcaVirtual(int k) override;
  int dameNumeroVirtuales() override { return numeroVirtuales; }
  // Virtual flag by surface number, by position in the exterior enclosure
  // and by position in a zone enclosure.
  int dameMarcaSuperficie(int superficie) const;
  int dameMarcaVirtualExterior(int posicion) const;
  int dameMarcaVirtualZona(int zona, int posicion) const;

  // ---- Placement of point lists (space -> floor -> building -> site) -------
  // Turns the list by azimuth degrees clockwise (unset: the x axis of B onto
  // the direction A0 -> A1) and moves it by X, Y (unset: by A0 - B0).
  static void transformarPuntos(const Punto2& A0, const Punto2& A1, const Punto2& B0, const Punto2& B1,
                                float azimut, float X, float Y, std::vector<Punto>& puntos);
  static void situarSobreEjes(const Punto2& A0, const Punto2& A1, float azimut, float X, float Y,
                              std::vector<Punto>& puntos);
  // A0 = vertex `clave` of the POLYGON record, A1 the vertex after it (V1
  // after the last); (0, 0) and (1, 0) when the record has no such vertex.
  void leerLadoPoligono(const std::string& poligono, const std::string& clave, Punto2& A0, Punto2& A1) const;
  void situarSobreLado(const std::string& poligono, const std::string& clave, float azimut, float X, float Y,
                       std::vector<Punto>& puntos) const;
  // The two faces of an outline: the first in the given order (reversed for
  // LOCATION "BOTTOM"), the second in the other order.
  static void crearCaras(const std::string& location, const std::vector<Punto>& vertices, PoliArea& primera,
                         PoliArea& segunda);
  // A polygon area of one ring through the points, initialised.
  static std::unique_ptr<PoliArea> crearPoligono(const std::vector<Punto>& puntos);
  // The point (s, h) of a panel: q0 + (s / l) d + (h / l) u, with d = q1 - q0
  // of its first two corners, l = |d| and u = (-d.y, d.x, d.z) for a panel
  // at the TOP or BOTTOM of its space, else (0, 0, l).
  static Punto puntoEnPanel(const std::string& location, const std::vector<Punto>& vertices, float s, float h);

  // ---- Data ----------------------------------------------------------------
  ContextoEjecucion* contexto_;
  float toleranciaGeometrica = 0.005f;
  std::string metodoCalculo;
  std::string programa;

  int numeroEspacios = 0;
  std::vector<std::string> nombresPlantas;
  std::vector<std::string> nombresEspacios;
  std::vector<int> multiplicados;
  std::vector<float> multiplicadores;
  std::vector<float> areasSuelo;
  std::vector<float> alturasEspacio;
  std::vector<int> plantaDeEspacio;
  std::vector<std::string> nombrePlantaDeEspacio;
  std::vector<std::string> nombresTecho;
  std::vector<std::vector<std::string>> nombresSuelo;
  std::vector<float> desviacionesTemperatura;
  // Air-flow tables: per space, entry 0 outdoor air, entry 1 + j air from
  // space j, one value per simulated hour (filled by the zones; only the
  // flows that exist are stored).
  std::vector<FilaCaudales> caudales;
  // Hourly load times the multiplier of each simulated zone, after the run.
  std::vector<std::vector<float>> cargasZona;
  LectorRegistros* lectorRegistros_ = nullptr;
  // The run's temporary folder; empty: the one of the engine's folders.
  std::string carpetaTemporal;

  // Building placement and BUILD-PARAMETERS.
  float azimutEdificio = kSinValor, xRef = kSinValor, yRef = kSinValor;
  std::string tipoEdificio = "Unifamiliar";
  std::string pararTrasRequisitos = "YES";
  bool iluminacionNatural = false;
  float profundidadAislamientoPerimetral = 0.0f;
  float resistenciaAislamientoPerimetral = 0.0f;
  int espacioRadiacion = -1;
  bool particionesSobrescritas = false, particionesAnadidas = false, particionesPropias = true;

  // Enclosures and per-surface tables.
  std::unique_ptr<Recinto> recintoEdificio, recintoExterior, recintoVirtual, recintoSombras;
  std::vector<std::unique_ptr<Recinto>> recintosSuperficie;
  std::vector<std::unique_ptr<Recinto>> recintosZona;
  std::vector<std::string> nombresSuperficie;
  std::vector<int> marcasVirtuales;
  int numeroVirtuales = 0;
  // Surface number of each entry of the exterior enclosure and of each zone
  // enclosure, so that a position answers with the data of its surface.
  std::vector<int> superficiesExterior;
  std::vector<std::vector<int>> superficiesZona;
  // Optical data by surface number (shades: both faces share the first's).
  std::vector<Optica> opticas;
  // Device faces of each window share these optical data.
  std::vector<Optica> opticasDispositivos;
  // Every face polygon the readers create; the enclosures point into it.
  std::vector<std::unique_ptr<PoliArea>> caras;
  // Radiative properties of the faces: one object per element, window,
  // window's devices, shade and virtual surface, shared by its faces.
  std::vector<std::unique_ptr<PropRadVariables>> propiedades;

  // Windows: surface number and shading record of each, in reading order;
  // the exterior-opaque table of the excitation stays empty.
  std::vector<int> tablaVentanas;
  std::vector<std::array<float, 16>> sombreadoVentanas;
  std::vector<int> tablaOpacos;

  // Shades.
  int numeroSombrasEdificio = 0, numeroSombrasFijas = 0, numeroSombrasBloque = 0;
  std::vector<std::string> nombresSombrasEdificio, nombresSombrasFijas, nombresSombrasBloque;

  // Elements in reading order (each wall after its windows) and what each
  // was built from.
  std::vector<std::unique_ptr<Elemento>> elementos;
  std::vector<DatosElemento> datosElementos;
  std::vector<Elemento*> tablaElementos() const;

  // Conditions: the records in input order, then the default entry.
  std::vector<std::string> nombresCondiciones, nombresSistemas;
  std::vector<std::unique_ptr<CondicionesOperacionales>> condiciones;
  std::vector<std::unique_ptr<CondicionesSistemas>> sistemas;

  std::vector<std::unique_ptr<Domain>> dominios;
  std::vector<std::unique_ptr<Zona>> zonas;
  std::vector<Zona*> zonasPorEspacio;
  // DIRECTO: one zone per simulated space (null for multiplied ones) and the
  // conditions each space names.
  std::vector<std::unique_ptr<ZonalZone>> zonasDirectas;
  std::vector<int> condicionEspacio, sistemaEspacio;
  ZonalZone::AcumuladoresFU acumuladoresFU;
  void crearZonasDirectas();
  float pesoForjado = 0.0f;
  int numeroPilares = 0;

  std::vector<std::unique_ptr<ElementContour>> contornos;
  // Kept beside the list by insertarSegmento, and made again whenever its
  // size is not the list's: the contours near each one (most contours are
  // ruled out without reaching them) and their unit directions
  // (ElementContour::direccion), which rule out most of the rest.
  IndiceContornos indiceContornos;
  std::vector<std::array<float, 3>> direccionesContornos;
  int numeroContornos = 0;
  int numeroObjeto = 0;

  // The elements' and zones' environment of the run, over the solar
  // excitation and this building; made by simular.
  std::unique_ptr<EntornoEdificio> entorno;

 private:
  mutable std::vector<Elemento*> listaElementos_;
  // Working values of the floor, space and element being read.
  struct Planta {
    float alturaEspacios = 0.0f, azimut = kSinValor, x = kSinValor, y = kSinValor, z = 0.0f;
    float multiplicador = 1.0f;
    std::string poligono;
    int indice = 0;
  };
  struct Espacio {
    std::string nombre;
    float altura = 0.0f, azimut = kSinValor, x = kSinValor, y = kSinValor, z = 0.0f;
    std::string location = "none";
    std::string vertice = "V1";
    bool unido = true;
    std::string poligono;
    std::array<float, 4> rotacion{1.0f, 0.0f, 0.0f, 1.0f};  // domain frame, row-major
    Punto2 origenDominio{};
    std::size_t inicio = 0, fin = 0;  // range in the input
  };
  struct Muro {
    Cerramiento tipo = Cerramiento::Exterior;
    std::string nombre;
    float z0 = 0.0f, altura = 0.0f, inclinacion = 0.0f;
    float azimut = kSinValor, x = kSinValor, y = kSinValor;
    std::string location = "none";
    std::string vertice = "V1";
    std::string nextTo;
    int modo = 0;  // 0 on an edge of the space, 1 by point and width, 2 own POLYGON
    Punto2 P0{}, P1{}, direccion{};
    float longitud = 1.0f;
    std::vector<PoliArea*> huecos;
    // Each window's name and corners in the space frame, for the check that
    // it fits the wall and overlaps no other.
    std::vector<std::pair<std::string, std::vector<Punto>>> contornosHuecos;
  };

  void prepararExcitacion();
  void contarElementos();
  void leerFunciones();
  void leerParametros();
  void leerPlanta(const std::string& nombre, int indice);
  void leerEspacio(const std::string& nombre);
  void leerCondiciones();
  void crearZonas();
  void leerParticiones();
  int crearContornos();
  void generarParticiones();
  void insertarSegmento(std::unique_ptr<ElementContour> segmento, const std::vector<int>& elementosSegmento);

  void leerCerramiento(Cerramiento tipo, const std::string& nombre);
  // Stops when a window of the wall being read lies partly off its outline
  // (the wall's corners in the space frame) or over another of its windows.
  void comprobarHuecos(const std::vector<Punto>& contorno) const;
  // A TROMBE-WALL of the space being read.
  void leerMuroTrombe(const std::string& nombre);
  // A COOL-PANEL of the current space, placed as a wall between the space
  // and its NEXT-TO (by default the space itself); no surface number.
  void leerPanelRefrigerante(const std::string& nombre);
  void leerVentana(const std::string& nombre);
  void crearPanelVentana(float u, float v, float a, float b, float inclinacion, float giro, float desplazamiento,
                         std::vector<Punto>& espacio, std::vector<Punto>& sitio) const;
  Punto puntoMuro(float u, float v) const;
  void situarEnSitio(std::vector<Punto>& puntos) const;
  void situarEntrada(Domain& d, bool entrada) const;
  // The zonal domain's inlet or outlet on a cooling panel (its INLET-X and
  // INLET-Y, or OUTLET-X and OUTLET-Y), from the panel's first two corners
  // in the space's frame.
  void situarEntradaPanel(Domain& d, const std::string& location, const std::vector<Punto>& vertices) const;
  void situarSalidaPanel(Domain& d, const std::string& location, const std::vector<Punto>& vertices) const;
  void medirDominio(Domain& d, const std::vector<Punto>& vertices) const;
  Optica leerOptica(const LeerBDL& r, float reflectanciaDefecto, float transmitanciaDefecto) const;
  int indiceEspacio(const std::string& nombre) const;
  PoliArea* nuevaCara();
  // Radiative properties shared by the faces; they refer back to the last.
  PropRad* crearPropiedades(const Optica& o, std::initializer_list<PoliArea*> caras);
  void anadirZona(int espacio, PoliArea* cara, int superficie);
  void registrarElemento(const DatosElemento& datos, PoliArea& exteriorSitio, PoliArea& interiorSitio,
                         PoliArea& exteriorLocal, PoliArea& interiorLocal);

  void leerSombras(const std::string& tipo, std::vector<std::string>& nombres, int& numero, bool conEdificio);
  void leerSombra(const std::string& tipo, const std::string& nombre, float azimut, float x, float y);
  void leerSuperficiesVirtuales();
  void leerSuperficieVirtual(const std::string& nombre, int superficie);
  std::vector<Punto> rectanguloOPoligono(const LeerBDL& r, bool& definido) const;

  Planta planta_;
  Espacio espacio_;
  Muro muro_;
  std::unique_ptr<LeerBDL> parametros_;
  // Each space's name and its number (the first of a name), for the
  // elements that name a space next to them.
  std::unordered_map<std::string, int> espacioPorNombre_;
  int indiceEspacio_ = 0;
  int superficie_ = 0;
  int ventana_ = 0;
  int cargaSombras_ = 0;
  int elementosEspacio_ = 0;
};

} // namespace motor
