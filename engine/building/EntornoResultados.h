#pragma once
// What the demand summary (PostproNBE), the element table (TablaElementos)
// and the building's own results read of the building after the hours: its
// floors, its zones by space index with their floor, kind and multiplier,
// and its element list.  The building answers it for the run; tests build
// their own.
#include <string>
#include <vector>

namespace motor {

class BalanceZona;
class Elemento;

class EntornoResultados {
 public:
  virtual ~EntornoResultados() = default;

  virtual int numeroPlantas() const = 0;
  virtual std::string nombrePlanta(int p) const = 0;

  // One entry per SPACE record, in input order (code -1 - k).
  virtual int numeroZonas() const = 0;
  // The zone of space k; null for a space that has no zone of its own (a
  // multiplied copy).
  virtual BalanceZona* zona(int k) const = 0;
  virtual int plantaZona(int k) const = 0;
  // 0 for an ordinary zone; zones of other kinds have no demand summary.
  virtual int tipoZona(int k) const { return 0; }
  // The building's multiplier of space k (its MULTIPLIER times its floor's).
  virtual float multiplicador(int k) const = 0;

  // Every envelope element, in reading order.
  virtual const std::vector<Elemento*>& listaElementos() const = 0;
  // The solar service's window test on an element's two side codes.
  virtual bool esVentanaPar(int a, int b) const = 0;

  // Full path of a file in the run's temporary folder.
  virtual std::string ficheroTemporal(const std::string& nombre) const = 0;
};

// Who reads a zone's per-hour records ("VATRO" runs) as soon as the outputs
// after the hours have made them final: the zone's own outputs and those of
// every other zone its elements face are written (those can still change
// the elements' loads).  Taking them then, zone by zone, spares keeping
// every zone's records until the last zone is done.
class LectorRegistros {
 public:
  virtual ~LectorRegistros() = default;
  // Whether the records of space k were read now; if so the building lets
  // them go, and the reader must not read them again.
  virtual bool tomarRegistros(int k) = 0;
};

} // namespace motor
