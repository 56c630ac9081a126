#pragma once
// What a zone's solar split, balance and outputs take from the building and
// the solar and weather service.  The building installs one for the run
// (in the run context); tests install their own.
#include <string>

namespace motor {

class BalanceZona;

class EntornoZona {
 public:
  virtual ~EntornoZona() = default;

  // Hourly outdoor dry bulb (C) and humidity ratio (kg/kg), NUM-HORAS values.
  virtual const float* temperaturaExterior() = 0;
  virtual const float* humedadExterior() = 0;

  // The building's zones: one per SPACE record, in input order (zone k has
  // the code -1 - k); null for a space that has no zone.
  virtual int numeroZonas() = 0;
  virtual BalanceZona* zona(int k) = 0;
  // MULTIPLIED value of space k (a space that repeats another is not a zone
  // of its own in the balances) and the building's multiplier of it.
  virtual bool multiplicada(int k) { return false; }
  virtual float multiplicador(int k) { return 1.0f; }

  // Full path of a file in the run's temporary folder.
  virtual std::string ficheroTemporal(const std::string& nombre) = 0;

  // Solar service: the sun-patch split of the box model of a zone (one
  // value per box surface in each of the two arrays) ...
  virtual void repartirSolarRecinto(int variante, int orientaciones, float fraccionMobiliario,
                                    int superficies, float* reparto1, float* reparto2,
                                    const float* areas, const float* proporciones,
                                    const float* azimutes, const int* codigosVentana,
                                    const float* reflectancias, const float* transmitancias) {}
  // ... and the split traced on the zone's real surfaces (one value per
  // element of the zone, in the zone's order).
  virtual void calcularManchaSolar(int indiceZona, int elementos, float* reparto1,
                                   float* reparto2) {}

  // Peak-load records of the run (zone index -1 - codigo): the load and the
  // breakdown of 17 values, during the loads (final false) and after the run
  // (final true).
  virtual void registrarCargaPunta(bool final, int hora, int zona, float carga, float valor,
                                   float temperatura) {}
  virtual void registrarDesglosePunta(bool final, int hora, int zona, const float* valores) {}
};

} // namespace motor
