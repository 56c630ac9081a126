#pragma once
// A zone's interior solar distribution.
//
// Traced: a few representative days (from 21 June to 21 December, by noon
// altitude) and sun positions on each; for every surface, rays from sample
// points toward each sun position and over two sets of directions, through
// transparent surfaces and across diffuse reflections, give the beam reaching
// it (as a ratio to the beam on the horizontal), the beam arriving by
// reflections and the sky it sees; the hourly step interpolates them between
// the bracketing days and positions.
//
// Approximate: the room as a box of slots (four wall groups, the group that
// takes the rest of the beam, a group lit only by reflections, one slot per
// window orientation and an optional extra surface); fitted correlations
// share each window group's beam over the walls, the diffuse goes by area,
// and one linear system solves the inter-reflections.
//
// Directions are unit vectors in the global frame (X east, Y north, Z up).
#include <array>
#include <memory>
#include <vector>

#include "engine/geometry/Point3.h"
#include "engine/geometry/Vector3.h"

namespace motor {

class Rayo;
class Recinto;
class Superficie;

class Radiacion {
 public:
  // posiciones (in/out) becomes a multiple of nDias.
  Radiacion(int nDirecciones1, int nDirecciones2, int nDias, int& posiciones, float latitud);
  virtual ~Radiacion();
  Radiacion(const Radiacion&) = delete;
  Radiacion& operator=(const Radiacion&) = delete;

  // ---- Traced distribution ------------------------------------------------
  // Set-up of one surface; its results go to the surface's properties.  The
  // three lists are searched in this order for the nearest hit.
  void calcularSuperficie(Superficie* s, Recinto* a, Recinto* b, Recinto* c, int nivelMaximo);
  // Hourly values of a surface at a solar hour (month 1-12, day 1-31) for a
  // beam B and a diffuse D on the horizontal.
  void interpolarHora(Superficie* s, float mes, float dia, float hora, float B, float D,
                      float& directa, float& reflejada, float& difusa, float& difusaReflejada,
                      float& libre);

  // Noon-altitude fraction of a day (month 1-12, day 1-31) between 21
  // December (0) and 21 June (1).
  float fraccionDia(int mes, int dia) const;
  // Time of sun position j of a day as a share of its daylight (0.1 to 0.9).
  static float instante(int j, int porDia);

  int nDirecciones1, nDirecciones2;
  std::vector<float> elevaciones1, azimutes1, elevaciones2, azimutes2;  // degrees, local
  int nDias, nPosiciones, porDia;
  float latitud;
  std::vector<int> diasRepresentativos;  // day of the year from 0
  std::vector<float> fracciones;
  std::vector<Vector3> direccionesSol;   // day k, position j at k * porDia + j
  std::vector<float> altitudesInvierno, azimutesInvierno, altitudesVerano, azimutesVerano;
  float cosSeparacion = 1.0f;

  // ---- Approximate distribution -------------------------------------------
  // resultado[0][k]: share of the winter window gain absorbed by slot k;
  // resultado[1][k] = 0.  areas comes back with the net areas.
  void calcularAproximada(float* const* resultado, const std::array<float, 4>* filas, float* areas,
                          const float* proporciones, const float* orientaciones,
                          const float* reflectancias, const float* transmitancias,
                          int temporada, int nOrientaciones, float fraccionExtra);
  void calcularFraccionesDirectas(int nOrientaciones, const float* orientaciones,
                                  const float* areas, const float* proporciones, int temporada,
                                  float S);
  void repartirDirecta(const std::array<float, 4>* filas, int nOrientaciones, const float* orientaciones,
                       float fraccionExtra, int temporada, const float* areas,
                       const float* transmitancias);
  void repartirDifusa(const std::array<float, 4>* filas, int nOrientaciones, float fraccionExtra,
                      float* areas, const float* orientaciones, const float* transmitancias);
  void resolverReflexiones(const std::array<float, 4>* filas, int temporada, int nOrientaciones,
                           float fraccionExtra, const float* reflectancias,
                           const float* transmitancias, const float* areas,
                           float* const* resultado);

  std::vector<float> fraccionOpuesta, fraccionLateral270, fraccionLateral90, fraccionResto;
  std::vector<float> directaInvierno, difusaInvierno;
  std::vector<std::vector<float>> factoresIntercambio;

 private:
  // Traced distribution.
  struct Impacto {
    Superficie* superficie = nullptr;
    Point3 punto;
    int indice = -1;
  };
  bool rayoHacia(Superficie* s, const Point3& q, const Vector3& d, Rayo& rayo, double& c) const;
  bool rayoDireccion(Superficie* s, const Point3& q, int conjunto, int j, int& n,
                     Rayo& rayo) const;
  Impacto buscarImpacto(const Rayo& rayo) const;
  float razonHorizontal(Superficie* s, const Vector3& d) const;
  // Product of the transmittances crossed from h along d times e f; 0 when
  // an opaque surface blocks the way.
  float seguirTransmision(float e, Superficie* h, Point3 q, const Vector3& d, float f) const;
  // Follows a ray through transparent surfaces, tracing diffuse reflections
  // where they reflect; gives the opaque surface where it stops (null when it
  // escapes, escapa_ set, or stops without one).  The reflections take the
  // level and normalisation of the *Cadena_ fields.
  Superficie* seguirCadena(float e, Superficie* s, const Point3& q, const Vector3& d, float f,
                           float& energia, Point3& punto);
  void reflexionDifusa(Superficie* s, const Point3& q, float E, int nivel, int nEntrada,
                       float N, int nivelMaximo);
  void reflexionEspecular(Superficie* h, const Vector3& d, const Point3& q);
  void trazarDesdePunto(Superficie* s, const Point3& q, int nivelMaximo);
  void envolventeSolar();

  std::array<Recinto*, 3> listas_{};
  float vistaCielo_ = 0.0f, vistaCieloReflejada_ = 0.0f, fraccionLibre_ = 0.0f;
  float acumuladoCielo_ = 0.0f;
  int impactos_ = 0;
  std::vector<float> solDirecto_, solReflejado_, solEspecular_;
  std::vector<float> horaDirecto_, horaReflejado_;  // scratch of interpolarHora
  bool escapa_ = false;
  int nivelCadena_ = 0, nEntradaCadena_ = 0, nivelMaximoCadena_ = 0;
  float nCadena_ = 1.0f;

  // Approximate distribution.
  int slots(int nOrientaciones, float fraccionExtra) const {
    return nOrientaciones + 6 + (fraccionExtra > 0.0f ? 1 : 0);
  }
};

} // namespace motor
