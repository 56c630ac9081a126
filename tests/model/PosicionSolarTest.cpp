#include "model/project/PosicionSolar.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/Avisos.h"

namespace {

struct Caso {
  float latitud;
  int mes, dia;
  float hora;
  float declinacion, salida, altura, acimut;
};

// Latitude 40 N through the year.
TEST(PosicionSolar, DiasDeReferencia) {
  const Caso casos[] = {
      {40, 6, 15, 12, 23.31f, 4.59f, 73.31f, 0},
      {40, 12, 15, 12, -23.34f, 7.41f, 26.66f, 0},
      {40, 3, 21, 9, -0.40f, 6.02f, 32.49f, -56.96f},
      {40, 6, 15, 16.5f, 23.31f, 4.59f, 31.58f, 95.20f},  // north of the east-west line
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.mes) + "/" + std::to_string(c.dia) + " " + std::to_string(c.hora));
    PosicionSolar p(c.latitud, c.mes, c.dia, c.hora);
    EXPECT_NEAR(static_cast<double>(p.declinacion), c.declinacion, 0.01);
    EXPECT_NEAR(p.horaSalida, c.salida, 0.01);
    EXPECT_NEAR(p.horaPuesta, 24 - c.salida, 0.01);
    EXPECT_TRUE(p.esDeDia);
    EXPECT_NEAR(p.alturaSolar, c.altura, 0.01);
    EXPECT_NEAR(p.acimutSolar, c.acimut, 0.01);
    EXPECT_NEAR(p.cenitSolar, 90 - c.altura, 0.01);
    // With the frame unturned the relative angles are the sun's own.
    EXPECT_FLOAT_EQ(p.cenitRelativo, p.cenitSolar);
    EXPECT_FLOAT_EQ(p.acimutRelativo, p.acimutSolar);
  }
  PosicionSolar mediodia(40, 6, 15, 12);
  EXPECT_EQ(mediodia.solOeste, 0);
  EXPECT_GT(mediodia.solSur, 0);
}

// Duffie and Beckman, Solar Engineering of Thermal Processes, sections 1.5
// and 1.6: Cooper's declination (here with 365 days from the 284th), hour
// angles of 15 degrees an hour, and example 1.6.2 at 43 N: 13 February at
// 9:30 (zenith 66.5, azimuth -40.0) and 1 July at 18:30 (zenith 79.6,
// azimuth 112.0); example 1.6.1, the incidence on a plane tilted 45 degrees
// facing 15 degrees west of south on 13 February at 10:30 (35.0 degrees).
TEST(PosicionSolar, DuffieBeckman) {
  PosicionSolar febrero(43, 2, 13, 9.5f);
  EXPECT_NEAR(static_cast<double>(febrero.declinacion), -14.0, 0.1);
  EXPECT_NEAR(febrero.cenitSolar, 66.5, 0.2);
  EXPECT_NEAR(febrero.acimutSolar, -40.0, 0.2);
  PosicionSolar julio(43, 7, 1, 18.5f);
  EXPECT_NEAR(static_cast<double>(julio.declinacion), 23.1, 0.1);
  EXPECT_NEAR(julio.cenitSolar, 79.6, 0.2);
  EXPECT_NEAR(julio.acimutSolar, 112.0, 0.2);

  PosicionSolar inclinada(43, 2, 13, 10.5f);
  // The frame's first axis rises up the slope, so a plane facing 15 degrees
  // west of south has its frame at 165 degrees from south toward east.
  inclinada.orientar(165, 45);
  EXPECT_NEAR(inclinada.cenitRelativo, 35.0, 0.2);
  EXPECT_FLOAT_EQ(inclinada.acimutMarco, 165);
}

TEST(PosicionSolar, SolDeMedianocheYNochePolar) {
  for (float hora : {0.5f, 6.0f, 12.0f, 23.5f}) {
    PosicionSolar verano(70, 6, 15, hora);
    EXPECT_EQ(verano.horaSalida, -1);
    EXPECT_EQ(verano.horaPuesta, 25);
    EXPECT_TRUE(verano.esDeDia);
    PosicionSolar invierno(70, 12, 15, hora);
    EXPECT_EQ(invierno.horaSalida, -1);
    EXPECT_EQ(invierno.horaPuesta, -1);
    EXPECT_FALSE(invierno.esDeDia);
    EXPECT_EQ(invierno.solSur, 0);
    EXPECT_EQ(invierno.solOeste, 0);
    EXPECT_EQ(invierno.solArriba, 0);
    std::string t;
    invierno.dameAtributoTexto("Es de día", t);
    EXPECT_EQ(t, "Es de noche");
  }
  // Every result stays finite on the equator and at the poles' edge.
  for (float lat : {0.0f, 89.0f, -89.0f})
    for (float hora : {6.0f, 12.0f, 18.0f}) {
      PosicionSolar p(lat, 3, 21, hora);
      EXPECT_TRUE(std::isfinite(p.acimutSolar) && std::isfinite(p.alturaSolar)) << lat << " " << hora;
    }
}

TEST(PosicionSolar, AtributosConSusLimites) {
  plataforma::AvisosGrabados avisos;
  PosicionSolar p(40, 6, 15, 12);
  std::string t;
  p.dameAtributoTexto("Latitud", t);
  EXPECT_EQ(t, "40.00");
  p.dameAtributoTexto("Mes", t);
  EXPECT_EQ(t, "6");
  int color = 0;
  p.dameColorAtributo("Latitud", color);
  EXPECT_EQ(color, ESTADO_DEFECTO);

  const float altura = p.alturaSolar;
  p.ponAtributoTexto("Latitud", "95");
  EXPECT_EQ(p.latitud, 1);
  p.dameColorAtributo("Latitud", color);
  EXPECT_EQ(color, ESTADO_ERRONEO);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "95.000000 > 89.000000 (máximo), valor por defecto: 1.000000");
  EXPECT_EQ(p.alturaSolar, altura);  // nothing is recomputed

  p.ponAtributoTexto("Día", "20");
  int dia = 0;
  p.dameAtributoEntero("Día", dia);
  EXPECT_EQ(dia, 20);
  p.ponAtributoTexto("Albedo", "nada");
  float albedo = 0;
  p.dameAtributoReal("Albedo", albedo);
  EXPECT_FLOAT_EQ(albedo, 0.2f);
  bool dia_ = false;
  p.dameAtributoLogico("Es de día", dia_);
  EXPECT_TRUE(dia_);
}

}  // namespace
