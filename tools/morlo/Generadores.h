#pragma once
// The generators of heat and cold, one kind per equipment element of the
// input, each from its nominal data and its correction factors:
//  - heat pumps and direct-expansion units (air-to-air, cooling-only,
//    outdoor units, air-to-water): capacity = nominal × the "_T" capacity
//    factor; full-load input = nominal input × the capacity and input-ratio
//    "_T" factors (the input-ratio form); at part load CR the input is the
//    full-load input × CR / PLF(CR), PLF the "_FCP" factor or, without one,
//    EN 14825's 1 − Cd (1 − CR);
//  - boilers: capacity = nominal × "cap_T"; efficiency = nominal ×
//    "ren_T" × "ren_FCP_Potencia" at the part-load ratio (the part-load
//    efficiency of EN 15316-4-1 in the equipment database);
//  - single-zone electric heating (Joule): input = load × nominal input /
//    nominal capacity, over "con_FCP" when it has one;
//  - constant-efficiency equipment: input = load / efficiency, no capacity
//    limit.
// Capacities and inputs in W; the input's nominal values are kW.
#include <limits>
#include <memory>
#include <string>

#include "tools/morlo/Factores.h"

namespace morlo {

struct Elemento;
struct Entrada;

inline constexpr double kSinLimite = std::numeric_limits<double>::infinity();

struct CapacidadFrio {
  double total = 0;
  double sensible = 0;
};

class Generador {
 public:
  virtual ~Generador() = default;

  bool daCalor() const { return calor_; }
  bool daFrio() const { return frio_; }
  const std::string& energiaCalor() const { return energiaCalor_; }
  const std::string& energiaFrio() const { return energiaFrio_; }

  // Capacity at the hour's conditions (kSinLimite: none).
  virtual double capacidadCalor(const Condiciones& c) const;
  virtual CapacidadFrio capacidadFrio(const Condiciones& c) const;
  // The input for `carga` (0 < carga <= capacidad, the capacity these
  // conditions give).
  virtual double consumoCalor(double carga, double capacidad, const Condiciones& c) const;
  virtual double consumoFrio(double carga, double capacidad, const Condiciones& c) const;

 protected:
  bool calor_ = false, frio_ = false;
  std::string energiaCalor_, energiaFrio_;
};

// The generator of an equipment element; null for a hot-water storage tank
// ("EQ_Acumulador_AC").  Aborts on a kind it does not know, on a missing
// value or factor, and on an energy type that the input does not carry.
std::unique_ptr<Generador> crearGenerador(const Elemento& equipo, const Entrada& entrada);

}  // namespace morlo
