#pragma once
// Radiative properties of a surface that takes part in the traced interior
// solar distribution: what the tracer asks of it and the results it stores
// on it.  The defaults answer 0 or nothing; PropRadVariables is the kind the
// engine uses.
#include <memory>

#include "engine/geometry/Vector3.h"

namespace motor {

class Rayo;
class Superficie;

class PropRad {
 public:
  PropRad(const PropRad&) = delete;
  PropRad& operator=(const PropRad&) = delete;
  virtual ~PropRad() = default;

  // The polygon area the properties belong to (set by the owner together
  // with the area's propiedades; the area attached last when shared).
  Superficie* superficie = nullptr;

  virtual float dameReflectancia() const { return 0.0f; }
  // A random direction about the normal, in global coordinates.
  virtual std::unique_ptr<Vector3> direccionDifusa() { return nullptr; }
  // A random angle from the normal and a random azimuth, degrees.
  virtual void sortearAngulos(float& /*angulo*/, float& /*azimut*/) {}
  virtual void direccionEstratificada(int /*conjunto*/, int /*i*/, int& /*n*/,
                                      float& /*elevacion*/, float& /*azimut*/) {}
  virtual void direccionDeConjunto(int& /*n*/, int /*i*/, int /*anillos*/, int /*sectores*/,
                                   int /*a*/, int /*b*/, float& /*elevacion*/,
                                   float& /*azimut*/) {}
  virtual void ajustarNumeroDirecciones(int& /*n*/, int& /*anillos*/, int& /*sectores*/) {}
  // 0 when the ray is absorbed, else 1.
  virtual int reflejarRayo(int /*estado*/, Rayo& /*rayo*/) { return 0; }
  virtual double dameProbabilidadAbsorcion() const { return 0.0; }
  virtual float dameAbsortancia() const { return 0.0f; }
  virtual float dameReflectanciaSolar() const { return 0.0f; }
  virtual float dameReflectanciaAngular(float /*coseno*/) const { return 0.0f; }
  virtual float dameTransmitanciaAngular(float /*coseno*/) const { return 0.0f; }
  // The tracer's results; the arrays hold one value per sun position.
  virtual void guardarResultados(float /*vistaCielo*/, const float* /*solDirecto*/,
                                 float /*vistaCieloReflejada*/, const float* /*solReflejado*/,
                                 const float* /*solEspecular*/, float /*fraccionLibre*/) {}
  virtual void dameResultados(float& /*vistaCielo*/, float* /*solDirecto*/,
                              float& /*vistaCieloReflejada*/, float* /*solReflejado*/,
                              float& /*fraccionLibre*/) const {}
  virtual int damePuntosDeseados() const { return 0; }
  virtual void dameRejilla(int& /*nPuntos*/, int& /*nu*/, int& /*nv*/) const {}
  virtual void prepararResultados(int /*puntos*/, int /*nu*/, int /*nv*/, int /*posiciones*/) {}

 protected:
  PropRad() = default;
};

} // namespace motor
