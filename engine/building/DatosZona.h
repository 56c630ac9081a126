#pragma once
// The data of a thermal zone: what the zone's construction from its SPACE
// record and the building's set-up fill, and what its solar split, hourly
// balance and outputs (BalanceZona) read and write.  Hourly series hold
// NUM-HORAS values.  The zone refers to its elements and conditions objects
// without owning them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/building/FactoresPonderacion.h"
#include "engine/building/ResumenZona.h"

namespace motor {

class Elemento;
class CondicionesOperacionales;
class CondicionesSistemas;

struct DatosZona {
  bool habitable = true;
  bool acondicionado = true;
  int multiplicador = 1;       // MULTIPLIER of the space
  float area = 0.0f;           // floor area, m2
  float altura = 0.0f;         // height, m
  int codigo = -1;             // -1 - index of the space
  int numElementos = 0;
  float pesoForjado = 0.0f;    // FLOOR-WEIGHT, kg/m2
  std::string nombre;          // quoted
  std::string nombreTecho;
  std::vector<std::string> nombresSuelo;
  std::vector<Elemento*> elementos;  // not owned

  // Per-element geometry and class (0 wall to outside or to an uninhabited
  // zone, 1 partition to a habitable zone, 2 ceiling or roof, 3 floor,
  // 4 window or opaque door).
  bool geometriaCreada = false;
  std::vector<float> areaElemento, azimutElemento, inclinacionElemento;
  std::vector<int> claseElemento;

  float renovacionInvierno = 0.0f;  // building air changes, 1/h
  float renovacionVerano = 0.0f;

  std::vector<float> carga;       // load at the reference temperature, W
  std::vector<float> extraccion;  // extraction, W: positive cools
  // The hours' working series (cargaBase, desviacion, cargaMasAporte) go
  // when the outputs start.
  std::vector<float> cargaBase;   // carga before the outdoor air
  float cargaPrevia = 0.0f;
  std::vector<float> temperatura;  // air temperature, C
  std::vector<int> controlada;     // 1 held at a set point, 0 floating

  const CondicionesOperacionales* condiciones = nullptr;
  const CondicionesSistemas* sistemas = nullptr;

  bool infiltracionPorRenovaciones = false;
  float infiltracion = 0.0f;            // INF-FLOW/AREA or AIR-CHANGES/HR
  float potenciaIluminacion = -99.0f;   // POWER; -99 not given
  std::array<float, 4> higrometria{-1e10f, -1e10f, -1e10f, -1e10f};  // HR, G, n, class
  float rangoConfort = 2.5f;

  // Weighting factors.
  Coeficientes w, vConduccion, vRadiante, g, gEfectivo, vIluminacion, vPropio1, vPropio2;
  std::vector<float> desviacion;      // T - Tref, K
  std::vector<float> cargaMasAporte;  // load plus the system's heat, W
  std::vector<float> historiaDesviacion, historiaAporte;  // entry k: hour -k

  float fraccionConvectiva = 0.0f;
  float fraccionSueloMueble = 0.0f;
  float factorSolar = 1.0f;
  std::vector<float> gananciaOcupantes, gananciaEquipos, gananciaIluminacion;  // W/m2
  // Outside a peak-load run only the outputs read them, as their sum: the
  // sum is kept in their place (empty: the three are there).
  std::vector<float> gananciasInternas;

  unsigned char tipoCargaPunta = 0;
  std::vector<float> temperaturaCargaPunta, temperaturaLibre;

  // The summary record and, in a "VATRO" run, the per-hour records: made by
  // the outputs after the hours (escribirSalidas).
  std::unique_ptr<ResumenSalidas> resumen;
  std::vector<RegistroHora> registrosHora;
  // The first hour whose line of the zone file would hold a value that is
  // not a number (the load components, the entering air's rho cp, V0 / A
  // and the crack share), found by the outputs of a "VATRO" run; -1 none.
  int horaComponentesNoFinitos = -1;
  // Set when the outputs are done: the hours' series only they read have
  // gone (extraccion, controlada, the internal gains), and the elements'
  // series only the outputs of their zones read go once those zones are done.
  bool salidasEscritas = false;

  float fraccionExterior = 1.0f;
  std::vector<float> fraccionesArea;
  int pilares = 0;

  // Creates every hourly series for n hours: zeros, except temperatura (the
  // given reference series) and controlada (1); the internal gains are made
  // by calcularGananciasInternas; no summary record and no per-hour records
  // yet.
  void crearSeries(int n, const float* temperaturaReferencia);
  // The weighting-factor arrays with the sizes MAX-DEN and MAX-NUM, all
  // zero, with desviacion, cargaMasAporte and the two histories.
  void crearCoeficientes(int maxDen, int maxNum, int n);
};

} // namespace motor
