#pragma once
// The thermal zone of one simulated space (indirect method): its hourly state
// (loads at the reference temperature, air temperature, extraction, internal
// gains), the space data read from its SPACE record, the elements that face
// it (not owned) and the weighting factors of its room transfer functions.
// The hourly balance and the outputs work on these fields.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace motor {

class CondicionesOperacionales;
class CondicionesSistemas;
class Directorios;
class Elemento;

class Zona {
 public:
  // codigo = -1 - index of the space; nombre the quoted space name.  Reads
  // the SPACE record; faults stop the run.
  Zona(int codigo, const std::string& nombre, float pesoForjado, float area, const std::string& nombreTecho,
       const std::vector<std::string>& nombresSuelo, CondicionesOperacionales* condiciones,
       CondicionesSistemas* sistemas, int pilares, float altura);
  virtual ~Zona() = default;
  Zona(const Zona&) = delete;
  Zona& operator=(const Zona&) = delete;

  // Once every element of the building exists: gathers the zone's elements,
  // the pillar bridges, the exterior fraction and the weighting factors.
  void prepararElementos(const std::vector<Elemento*>& todos);
  void recogerElementos(const std::vector<Elemento*>& todos);
  void asignarPuentesPilares();
  void calcularFraccionExterior();
  void crearCoeficientes(int nDen, int nNum1, int nNum2, int nNum3, int nNum4);
  void liberarCoeficientes();
  void prepararGeometria();

  // 0 wall to the outside or to an uninhabited zone, 1 partition to a
  // habitable zone, 2 ceiling or roof, 3 floor, 4 window or opaque door.
  int clasificarElemento(int i) const;
  void ponInfiltracion(float renovaciones) { renovacionInvierno = renovacionVerano = renovaciones; }

  // Tilt and azimuth in degrees of an element's first polygon.
  static void dameInclinacionAzimut(const Elemento& e, float* inclinacion, float* azimut);
  static void inclinacionAzimutDeNormal(float nx, float ny, float nz, float* inclinacion, float* azimut);
  // What lies between a leading double quote and the next one.
  static void quitarComillas(std::string& texto);

  const Directorios* directorios = nullptr;
  bool habitable = true;
  bool acondicionado = true;
  int multiplicador = 1;
  float area = 0.0f;
  float altura = 0.0f;
  int codigo = -1;
  int numElementos = 0;
  float pesoForjado = 0.0f;
  std::string nombre;
  std::string nombreTecho;
  std::vector<std::string> nombresSuelo;
  std::vector<Elemento*> elementos;
  bool geometriaCreada = false;
  std::vector<float> areasElemento, azimutesElemento, inclinacionesElemento;
  std::vector<int> clasesElemento;
  float renovacionInvierno = 0.0f, renovacionVerano = 0.0f;

  std::vector<float> carga, extraccion, cargaBase, temperatura;
  float cargaPrevia = 0.0f;
  std::vector<int> controlada;
  CondicionesOperacionales* condiciones = nullptr;
  CondicionesSistemas* sistemas = nullptr;
  bool infiltracionPorRenovaciones = false;
  float infiltracion = 0.0f;
  float potenciaIluminacion = -99.0f;
  float higrometriaHR = -1e10f, higrometriaG = -1e10f, higrometriaN = -1e10f, claseHigrometria = -1e10f;
  float rangoConfort = 2.5f;

  // Weighting factors: denominator w, numerators of conduction, radiant and
  // lighting gains, air-temperature coefficients g and their effective copy,
  // and the zone's own numerators.
  std::vector<float> w, vConduccion, vRadiante, g, gEfectivo, vIluminacion, vPropio1, vPropio2;
  std::vector<float> desviacion, cargaMasAporte;
  std::vector<float> historiaDesviacion, historiaAporte;
  float fraccionConvectiva = 0.0f;
  float fraccionSueloMueble = 0.0f;
  float factorSolar = 1.0f;
  std::vector<float> gananciaOcupantes, gananciaEquipos, gananciaIluminacion;
  float fraccionExterior = 1.0f;
  std::vector<float> fraccionesArea;
  int pilares = 0;
  // Per-hour results of "VATRO" runs: 15 values an hour.
  std::vector<std::array<float, 15>> registrosHora;
  // The solar service's contact class of an element: 1 between two zones,
  // 4 an outdoor window surface, 2 an outdoor opaque surface of its lists,
  // 0 any other.  Set by the building; without it only the first rule
  // applies.
  std::function<int(const Elemento&)> tipoContacto;
  // The building's zones by space index (null where a space has no zone);
  // set by the building.
  const std::vector<Zona*>* zonasEdificio = nullptr;
  // Conductance to the outside of the zone's exterior elements, W/K.
  float conductanciaExterior = 0.0f;
};

} // namespace motor
