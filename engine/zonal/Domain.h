#pragma once
// The room of one zone as the zonal model sees it: a box in a frame of its
// own (origin on the space polygon's first vertex, x along its first side),
// the supply inlet and the exhaust outlet.  The building creates one for
// every simulated space from the space's record and sets the box geometry;
// the zonal model adds its elements, cells and pollutant data.
#include <array>
#include <string>
#include <vector>

namespace motor {

class Cell;
class LeerBDL;
class Recinto;
class Rayo;
struct ContextoEjecucion;

class Domain {
 public:
  // Reads inlet, outlet and partitions from the space record.  Without
  // pollutant conditions in the run only the wall names ("none") and the two
  // centre points (origin) are set.
  Domain(const ContextoEjecucion& contexto, const LeerBDL& espacio);

  void ponAltura(float h) { alto = h; }
  void ponLargo(float l) { largoX = l; }
  void ponAncho(float a) { anchoY = a; }
  void ponOrigen(float x, float y, float z) { origen = {x, y, z}; }
  void ponOrientacion(float c, float s) {
    cosAngulo = c;
    senoAngulo = s;
  }
  // Centre points of inlet and outlet in global coordinates.
  void ponCentroEntrada(float x, float y, float z) { centroEntrada = {x, y, z}; }
  void ponCentroSalida(float x, float y, float z) { centroSalida = {x, y, z}; }
  // Both centre points from global to local coordinates, in place.
  void aCoordenadasLocales();

  // A local point in global coordinates.
  std::array<float, 3> aCoordenadasGlobales(const std::array<float, 3>& local) const;

  // The zone's elements: their number, the two groups of their surface
  // polygons (two a element: of the openings, kind 1, and of the others) and
  // each element's kind (0 walls, 1 windows and opaque doors, 2 panels).
  void ponNumeroElementos(int E);
  void reservarContaminantes(int P, int E);
  void ponRecintos(const Recinto* elementos, const std::vector<int>& tipos);
  void ponRecintoAberturas(const Recinto* aberturas) { recintoAberturas = aberturas; }
  // The cells of the step, numbered from 1 (slot 0 empty).
  void ponCeldas(const std::vector<Cell*>& c);
  void ponTemperaturaElemento(int e, float T) { temperaturaElemento.at(static_cast<std::size_t>(e)) = T; }
  void ponConcentracionElemento(int p, int e, float v);
  void ponEmisionElemento(int p, int e, float v);
  void ponTemperaturaAire(float T) { temperaturaAire = T; }

  // The ray from a local point out of a cell face (codes of Cell::Cara), and
  // the element it looks at (-1: none; openings before the rest).
  Rayo rayoCara(const std::array<float, 3>& local, int cara) const;
  int elementoDeRayo(const Rayo& rayo) const;
  // What the element a face looks at holds: its surface temperature (K;
  // the room air's when it looks at none), its surface mass fraction and
  // its emission of pollutant p (0 when none).
  float dameTemperaturaCara(const std::array<float, 3>& local, int cara) const;
  float dameConcentracionCara(const std::array<float, 3>& local, int cara, int p) const;
  float dameEmisionCara(const std::array<float, 3>& local, int cara, int p) const;
  // Which face of each cell looks at each element (face code + 1, else 0),
  // from the cells' mass centres through their boundary faces.
  void calcularCorrespondencia();
  // Every boundary face of the cells must look at an element (a space that
  // is not a box may leave one looking at none): stops the run naming the
  // space and the cell otherwise.
  void comprobarCaras(const std::string& espacio) const;
  // The table as "Correspondencia.dat" holds it.
  std::string textoCorrespondencia() const;
  // Air next to element e: the area mean over the cell faces that look at
  // it (the defaults' air temperature, and no pollutant, when none does).
  float dameTemperaturaElemento(int e) const;
  float dameConcentracionElemento(int p, int e) const;

  // A space of the zonal model needs its inlet, its outlet and partitions:
  // stops the run, naming the space and what it lacks, when the run has no
  // pollutant conditions, the record lacks a key or record of its inlet or
  // outlet, or the defaults' CROSS-PARTITION is below 2, or the inlet is
  // neither in the wall at x = 0 of its frame nor in the ceiling.
  void comprobarModeloZonal(const std::string& espacio) const;

  // What the record lacks of its inlet and outlet (the run carries on with
  // their defaults; the building logs them).
  std::vector<std::string> avisos;

  float largoX = 0.0f, anchoY = 0.0f, alto = 0.0f;
  int formaEntrada = 0, formaSalida = 0;  // 1 round, 2 rectangular, 0 unset
  float entradaX = 0.0f, entradaY = 0.0f, diametroEntrada = 0.0f;
  float salidaX = 0.0f, salidaY = 0.0f, diametroSalida = 0.0f;
  std::array<float, 3> centroEntrada{}, centroSalida{};
  float velocidadEntrada = 0.0f;  // m/s
  float temperaturaEntrada = 0.0f;  // K
  std::vector<float> concentracionChorro;
  float presionExterior = 0.0f;  // Pa
  float temperaturaAire = 0.0f;  // K
  int numeroContaminantes = 0;
  bool conContaminantes = false;  // the run has pollutant conditions
  std::vector<float> difusividad;
  int particionChorro = 0, particionTransversal = 0;
  std::array<int, 3> particiones{};
  std::string paredEntrada = "none", paredSalida = "none";
  std::array<float, 2> posicionEntrada{}, posicionSalida{};
  std::array<float, 3> origen{};
  float cosAngulo = 1.0f, senoAngulo = 0.0f;

  std::vector<Cell*> celdas;  // slot 0 empty
  int numeroCeldas = 0;
  const Recinto* recintoElementos = nullptr;
  const Recinto* recintoAberturas = nullptr;
  std::vector<int> tipoElemento;
  int numeroElementos = 0;
  std::vector<std::vector<int>> correspondencia;  // [element][cell - 1]
  std::vector<float> temperaturaElemento;          // K
  std::vector<std::vector<float>> emisionElemento, concentracionElemento;  // [pollutant][element]
  float temperaturaAireInicial = 0.0f;  // the defaults' AIR-TEMPERATURE, K

 private:
  template <class F>
  float valorCara(const std::array<float, 3>& local, int cara, float ninguno, F&& valor) const;
};

} // namespace motor
