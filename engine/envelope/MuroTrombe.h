#pragma once
// The Trombe wall (TROMBE-WALL): a layered wall behind a single glazing with
// an air gap between them.  The sun that passes the glazing is absorbed on
// the wall's outer face (with the reflections between wall and glazing), the
// wall conducts it to the room by its transfer functions, and vents may move
// the gap air from the room or from outdoors to the room or to outdoors
// (TYPE-TROMBE).  Its zone drives it hour by hour: the wall solves its own
// coupled balance of wall faces, glazing and gap air, turns its room-face
// flux and its thermal bridges into loads with the zone's weighting factors,
// and gives the zone the heat of the hour, the vented air's included.
//
// Face 1 (an outdoor surface of the solar service) is the outer face behind
// the glazing, face 2 faces the room.  The series are kept in the indirect
// method's convention (serieX outer face, serieY cross, serieZ room face):
// the direct method has no model of the wall and refuses it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/envelope/MuroCapas.h"

namespace motor {

class Vidrio;

class MuroTrombe : public MuroCapas {
 public:
  // The TROMBE-WALL named nombre (with its quotes); areas {area of the outer
  // face, its perimeter}; codes {outdoor surface, -1 - zone}; inclinacion
  // the wall's tilt in radians (for its glazing).  The running number and
  // the zone names are not used.
  MuroTrombe(const ContextoEjecucion& contexto, int numero, const std::string& nombre, int numConexiones,
             const float* areas, const int* conexiones, const std::vector<std::string>& nombresZonas,
             float inclinacion);
  ~MuroTrombe() override;

  // --- Element interface ------------------------------------------------------
  // Fetches and keeps the series of the outer surface (first call only).
  void cargarExcitacion(int codigo) override;
  // Solves hour h with the zone's air temperature Tz; the gap's outlet
  // temperature into *salida.
  void calcularHoraTrombe(int hora, float* salida, float temperaturaZona) override;
  // Load of hour h, W/m2: conduction and bridges, and the heat of the gap
  // air (outlet Ts) for the arrangements that deliver it to the room.
  void dameFlujoHora(int hora, float* q, float temperaturaSalida, float temperaturaZona) override;
  // Filters hour n (the current hour) of the gains into the loads.
  void calcularRespuesta(int n, int nDen, const float* den, int nNum, const float* num, float f,
                         const PonderacionZona& ponderacion, bool arranque, int numeroZona) override;
  void iniciarHistoria(float T0, float q0) override;
  void avanzarHistoria(float T1, float T2) override;
  void calcularBloque(int codigoZona, int n, float* q1, float* q2, float* T1, float* T2, const float* hc1,
                      const float* hr1, const float* hc2, const float* hr2) override;
  // Not answered by a Trombe wall (the interface defaults).
  void dameFlujo(int, float* q, int n) override { Elemento1D::dameFlujo(0, q, n); }
  void comprobarCondensacionIntersticial(float, float, float, const float*, const float*, const float*,
                                         const float*) override {}
  void dameCoeficientesCara(float*, float*, float*, float*, float*) override {}
  void avanzarHistoriaInversa(float, float) override {}
  void dameCoeficientesCaraInversa(float*, float*, float*, float*, float*) override {}
  float temperaturaCara(float, float, float, float) override { return 0.0f; }
  void calcularCaras(int, int, const float*, const float*, const float*, const float*, const float*,
                     const float*, const float*, const float*, const float*, const float*, const float*,
                     const float*, const float*, const float*, bool) override {}

  // Irradiance reaching the wall's outer face behind a glazing, and the part
  // it sends back to the glazing: the transmitted sun t = Id td + If tf
  // reflected between the glazing (reflectance rg towards the wall) and the
  // wall (reflectance rw) gives S = t / (1 - rg rw) and R = rw S.
  struct SolPared {
    float S = 0.0f, R = 0.0f;
  };
  static SolPared solSobrePared(float Id, float If, float td, float tf, float rg, float rw);
  // Share of the inlet temperature in the gap's outlet: the channel between
  // glazing and wall (two faces of area A at the convective film hc) swept
  // by m kg/s, phi = exp(-2 hc A / (m cp)); 0 without flow.
  static float factorCanal(float hc, float area, float caudal);

  // --- Data -----------------------------------------------------------------------
  std::unique_ptr<Vidrio> vidrio;
  // The last solved hour: outer-face and room-face temperatures, outer-face
  // and room-face fluxes (out of the wall); the glazing's inner surface.
  std::array<float, 4> estadoHora{20.0f, 20.0f, 0.0f, 0.0f};
  float temperaturaVidrio = 20.0f;
  // The last hour pushed into the histories (-1: none).
  int ultimaHora = -1;
  bool excitacionCargada = true;  // the outer surface's series are still to be fetched
  // Attachments for the direct method's systems (PDEC, AIR-RADIATOR).
  bool tieneTorre = false, tieneRadiador = false;
  std::string nombreTorre, nombreRadiador;

 private:
  // The outer surface's series, kept from the first fetch: direct and
  // diffuse irradiance, incidence angle (degrees), outdoor air and radiant
  // temperatures, outdoor convective and radiative films.
  std::array<std::vector<float>, 7> excitacion_;
  // The filtered gains before the hour's blending.
  std::vector<float> filtradoA_, filtradoB_;

  struct Hora {
    float Id = 0, If = 0, angulo = 0, To = 0, Tro = 0, hce = 0, hre = 0;
  };
  Hora horaExterior(int h);
  // One hour of the coupled balance of faces, glazing and gap; the new state
  // and the outlet temperature.  I2 is the irradiance on the room face.
  struct Resultado {
    float T1 = 0, T2 = 0, Q1 = 0, Q2 = 0, Tg = 0, Tout = 0;
  };
  Resultado resolverHora(const Hora& x, float Tin, float Tz, float caudal, float hc, float hr, float I2);
  void empujarHistorias();
};

} // namespace motor
