#pragma once
// The sun's position for one latitude, one date and one solar hour: the
// declination, sunrise and sunset, whether the sun is up, the unit vector
// toward the sun and its azimuth (from south, positive toward west),
// altitude and zenith angle, and the same angles in a frame turned by an
// azimuth and an elevation (the incidence on a tilted plane).  Everything
// is computed at construction; the results are read from the fields.
//
// Angles are in degrees and hours are solar hours 0 to 24.  The main
// program's own sun (the engine keeps its own).
#include <array>
#include <cstdint>
#include <string>

#include "core/Campos.h"
#include "core/ObjetoBase.h"

class PosicionSolar : public ObjetoBase {
 public:
  PosicionSolar(float latitud, int mes, int dia, float hora);

  // Sunrise and sunset, the sun vector and the sun's angles.
  void calcular();
  // Builds the frame of azimuth (from south, positive toward east) and
  // elevation and the sun's angles in it.
  void orientar(float acimut, float altura);

  // By name from the table kCampos: "Latitud", "Hora", "Acimut", "Altura",
  // "Inclinación", "Orientación", "Albedo" ("0.00"), "Mes", "Día" ("0"),
  // "Es de día", "Tamaño horizonte".  A text is converted within the
  // attribute's limits (the default and the refused state when it is out
  // of range or no number); nothing is computed again.
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  // Inputs.
  float latitud;
  int mes;
  int dia;
  float hora;
  float acimut = 0;
  float altura = 0;
  int tamanoHorizonte = 0;  // no horizon profile is filled by this program
  float inclinacion = 90;
  float orientacion = 0;
  float albedo = 0.2f;

  // Results.
  long double declinacion = 0;
  bool esDeDia = false;
  float horaSalida = 0, horaPuesta = 0;  // -1 and 25: never sets; -1 and -1: never rises
  float solSur = 0, solOeste = 0, solArriba = 0;
  float acimutSolar = 0, alturaSolar = 0, cenitSolar = 0;
  float acimutMarco = 0, alturaMarco = 0;
  std::array<float, 9> matrizGiro{};
  std::array<float, 3> solRelativo{};
  float acimutRelativo = 0, alturaRelativa = 0, cenitRelativo = 0;

 private:
  void calcularSalidaPuesta();
  void calcularVectorSolar();
  // (south, west, up) components into azimuth, altitude and zenith angle.
  void calcularAngulos(float a, float b, float c, float& acimut, float& altura, float& cenit) const;
  static const campos::Tabla kCampos;

  const long double gradosARadianes;
  std::int32_t colorLatitud = ESTADO_DEFECTO, colorMes = ESTADO_DEFECTO, colorDia = ESTADO_DEFECTO,
               colorHora = ESTADO_DEFECTO, colorAcimut = ESTADO_DEFECTO,
               colorAltura = ESTADO_DEFECTO, colorEsDeDia = ESTADO_DEFECTO,
               colorInclinacion = ESTADO_DEFECTO, colorOrientacion = ESTADO_DEFECTO,
               colorAlbedo = ESTADO_DEFECTO;
};
