#pragma once
// The radiative properties the engine gives every surface: solar
// transmittance and reflectance, the angular tables that shape the
// directions of transmitted and reflected rays, the sample points wanted on
// the surface and the results of the ray tracer.
//
// An angular table file (library folder) holds a row count and then that
// many rows "angle cumulative": an angle in degrees and the share of the
// rays up to it, rising from 0 to 1.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ContextoEjecucion.h"
#include "engine/solar/PropRad.h"

namespace motor {

class PropRadVariables : public PropRad {
 public:
  // Reads the transmission table only when transmitancia > 0 and the
  // reflection table only when reflectancia > 0, from the run's library
  // folder.  A table that cannot be read stops the run.
  PropRadVariables(const ContextoEjecucion& contexto, int puntosDeseados, const std::string& ficheroTransmision,
                   const std::string& ficheroReflexion, float transmitancia, float reflectancia);

  float dameReflectancia() const override { return reflectancia; }
  std::unique_ptr<Vector3> direccionDifusa() override;
  void sortearAngulos(float& angulo, float& azimut) override;
  void direccionEstratificada(int conjunto, int i, int& n, float& elevacion,
                              float& azimut) override;
  void direccionDeConjunto(int& n, int i, int anillos, int sectores, int a, int b,
                           float& elevacion, float& azimut) override;
  void ajustarNumeroDirecciones(int& n, int& anillos, int& sectores) override;
  int reflejarRayo(int estado, Rayo& rayo) override;
  double dameProbabilidadAbsorcion() const override { return probabilidadAbsorcion; }
  float dameAbsortancia() const override;
  float dameReflectanciaSolar() const override { return reflectancia; }
  float dameReflectanciaAngular(float) const override { return reflectancia; }
  float dameTransmitanciaAngular(float) const override { return transmitancia; }
  void guardarResultados(float vistaCielo, const float* solDirecto, float vistaCieloReflejada,
                         const float* solReflejado, const float* solEspecular,
                         float fraccionLibre) override;
  void dameResultados(float& vistaCielo, float* solDirecto, float& vistaCieloReflejada,
                      float* solReflejado, float& fraccionLibre) const override;
  int damePuntosDeseados() const override { return nPuntos; }
  void dameRejilla(int& puntos, int& u, int& v) const override;
  void prepararResultados(int puntos, int u, int v, int posiciones) override;

  // The run's pseudo-random integers, 0 to 32767 (the run's sequence, from
  // its seed; outside a run the object's own, from 1), and a uniform number
  // in [0, 1] from them.
  int aleatorio();
  double uniforme();

  unsigned char tieneTablaTransmision = 0;
  unsigned char tieneTablaReflexion = 0;
  std::vector<float> angulosReflexion, acumuladaReflexion;
  int nReflexion = 0;
  std::vector<float> angulosTransmision, acumuladaTransmision;
  int nTransmision = 0;
  float transmitancia;
  float reflectancia;
  double probabilidadAbsorcion = 0.0;
  int nPuntos;
  int nu = 0, nv = 0;
  int nPosiciones = 0;

  float fraccionLibre = 0.0f;
  float vistaCielo = 0.0f;
  std::vector<float> solDirecto;
  float vistaCieloReflejada = 0.0f;
  std::vector<float> solReflejado;
  std::vector<float> solEspecular;

 private:
  const ContextoEjecucion* contexto_;
  unsigned long semillaPropia_ = 1;  // the sequence of an object made outside a run
  void leerTabla(const std::string& nombre, std::vector<float>& angulos,
                 std::vector<float>& acumulada, int& n);
};

} // namespace motor
