#pragma once
// The thermal zone of one simulated space (indirect method): built from its
// SPACE record and the building's values; once every element of the
// building exists it gathers the elements that face it, their pillar
// bridges, its exterior fraction and its fixed weighting factors.  It also
// classifies its elements.  The balance itself is BalanceZona's.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/building/BalanceZona.h"

namespace motor {

class CondicionesOperacionales;
class CondicionesSistemas;
class Directorios;
class Elemento;

class Zona : public BalanceZona {
 public:
  // codigo = -1 - index of the space; nombre the quoted space name.  Reads
  // the SPACE record; faults stop the run.
  Zona(const ContextoEjecucion& contexto, int codigo, const std::string& nombre, float pesoForjado, float area,
       const std::string& nombreTecho, const std::vector<std::string>& nombresSuelo, const CondicionesOperacionales* condiciones,
       const CondicionesSistemas* sistemas, int pilares, float altura);
  ~Zona() override = default;

  // Once every element of the building exists: the zone's own elements, as
  // elementosPorCodigo gives them for its code.
  void prepararElementos(std::vector<Elemento*> propios);
  // Every code the elements' sides name, with the elements that name it in
  // table order (an element once, however many of its sides name the code);
  // null entries are skipped.  Made once for all the zones.
  static std::unordered_map<int, std::vector<Elemento*>> elementosPorCodigo(const std::vector<Elemento*>& todos);
  void asignarPuentesPilares();
  void calcularFraccionExterior();
  // Area, tilt, azimuth and class of every element.
  void prepararGeometria() override;

  // 0 wall to the outside or to an uninhabited zone, 1 partition to a
  // habitable zone, 2 ceiling or roof, 3 floor, 4 window or opaque door.
  int clasificarElemento(int i) const;

  // Tilt and azimuth in degrees of an element's first polygon (azimuth from
  // north towards east).
  static void dameInclinacionAzimut(const Elemento& e, float* inclinacion, float* azimut);
  static void inclinacionAzimutDeNormal(float nx, float ny, float nz, float* inclinacion, float* azimut);
  // What lies between a leading double quote and the next one.
  static void quitarComillas(std::string& texto);

  // The solar service's contact class of an element: 1 between two zones,
  // 4 an outdoor window surface, 2 an outdoor surface of its exterior-opaque
  // list, 0 any other.  Set by the building; without it only the first rule
  // applies.
  std::function<int(const Elemento&)> tipoContacto;
  // The building's zones by space index (null where a space has no zone);
  // set by the building.
  const std::vector<Zona*>* zonasEdificio = nullptr;
};

} // namespace motor
