// Sun position and solar time.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/climate/Meteorologia.h"
#include "engine/climate/possol.h"

using namespace motor;

TEST(possol, ZenithAndAzimuthOfDuffieBeckmanExample162) {
  // Duffie and Beckman, Solar Engineering of Thermal Processes, Example
  // 1.6.2: latitude 43 N, 13 February at 9:30 solar time gives a zenith of
  // 66.5 and an azimuth of -40.0 degrees; 1 July at 18:30 gives 79.6 and
  // 112.0 degrees.
  struct Caso {
    int mes, dia;
    float hora, cenit, azimut;
  } casos[] = {{2, 13, 9.5f, 66.5f, -40.0f}, {7, 1, 18.5f, 79.6f, 112.0f}};
  for (const auto& c : casos) {
    possol sol;
    float az = 0, alt = 0, cen = 0;
    sol.posicion(43.0f, c.mes, c.dia, c.hora, az, alt, cen);
    EXPECT_NEAR(cen, c.cenit, 0.3) << c.mes;
    EXPECT_NEAR(az, c.azimut, 0.3) << c.mes;
    EXPECT_FLOAT_EQ(alt + cen, 90.0f);
    EXPECT_EQ(sol.sobreHorizonte, 1);
  }
}

TEST(possol, DeclinationAndDayLengthByCooper) {
  possol sol;
  float salida = 0, puesta = 0;
  // 21 June is day 172: 23.45 sin(2 pi 456 / 365).
  sol.salidaPuesta(40.0f, 6, 21, salida, puesta);
  EXPECT_NEAR(sol.declinacion, 23.45 * std::sin(2 * M_PI * 456 / 365), 1e-4);
  EXPECT_NEAR(salida + puesta, 24.0f, 1e-5);
  // Day length 2/15 acos(-tan(lat) tan(decl)) (Duffie and Beckman Eq. 1.6.11).
  const double d = sol.declinacion * M_PI / 180;
  EXPECT_NEAR(puesta - salida, 2.0 / 15.0 * std::acos(-std::tan(40 * M_PI / 180) * std::tan(d)) * 180 / M_PI, 1e-3);
  // 1 January is day 1 and 31 December day 365.
  sol.salidaPuesta(40.0f, 1, 1, salida, puesta);
  EXPECT_NEAR(sol.declinacion, 23.45 * std::sin(2 * M_PI * 285 / 365), 1e-4);
  sol.salidaPuesta(40.0f, 12, 31, salida, puesta);
  EXPECT_NEAR(sol.declinacion, 23.45 * std::sin(2 * M_PI * 649 / 365), 1e-4);
}

TEST(possol, NoonAltitudeAtMadridOnTheSummerSolstice) {
  // Madrid, 40.4168 N: the solar noon elevation of 21 June is about 73.0
  // degrees (NOAA solar calculator); the sun stands due south.
  possol sol;
  float az = 1, alt = 0, cen = 0;
  sol.posicion(40.4168f, 6, 21, 12.0f, az, alt, cen);
  EXPECT_NEAR(alt, 73.0, 0.1);
  EXPECT_NEAR(az, 0.0, 1e-3);
}

TEST(possol, MorningIsEastAfternoonWest) {
  possol sol;
  float sur = 0, oeste = 0, arriba = 0, az = 0, alt = 0, cen = 0;
  sol.cosenosDirectores(40.0f, 3, 21, 15.0f, sur, oeste, arriba);
  EXPECT_GT(oeste, 0);
  EXPECT_NEAR(sur * sur + oeste * oeste + arriba * arriba, 1.0, 1e-5);
  sol.posicion(40.0f, 3, 21, 15.0f, az, alt, cen);
  EXPECT_GT(az, 0);
  sol.posicion(40.0f, 3, 21, 9.0f, az, alt, cen);
  EXPECT_LT(az, 0);
}

TEST(possol, SunDownPolarDayAndPolarNight) {
  possol sol;
  float az = 5, alt = 5, cen = 0, salida = 0, puesta = 0;
  sol.posicion(40.0f, 1, 15, 2.0f, az, alt, cen);
  EXPECT_EQ(sol.sobreHorizonte, 0);
  EXPECT_EQ(az, 0.0f);
  EXPECT_EQ(alt, 0.0f);
  EXPECT_EQ(cen, 90.0f);
  // Exactly at sunrise x 1.0001 and at sunset x 0.99999 the sun counts as down.
  sol.salidaPuesta(40.0f, 1, 15, salida, puesta);
  float s = 0, o = 0, a = 0;
  sol.cosenosDirectores(40.0f, 1, 15, salida * 1.0001f, s, o, a);
  EXPECT_EQ(sol.sobreHorizonte, 0);
  sol.cosenosDirectores(40.0f, 1, 15, puesta * 0.99999f, s, o, a);
  EXPECT_EQ(sol.sobreHorizonte, 0);
  // Above the polar circle: the midsummer sun never sets, midwinter never rises.
  sol.salidaPuesta(70.0f, 6, 21, salida, puesta);
  EXPECT_EQ(salida, -1.0f);
  EXPECT_EQ(puesta, 25.0f);
  sol.cosenosDirectores(70.0f, 6, 21, 0.5f, s, o, a);
  EXPECT_EQ(sol.sobreHorizonte, 1);
  sol.salidaPuesta(70.0f, 12, 21, salida, puesta);
  EXPECT_EQ(salida, -1.0f);
  EXPECT_EQ(puesta, -1.0f);
  sol.cosenosDirectores(70.0f, 12, 21, 12.0f, s, o, a);
  EXPECT_EQ(sol.sobreHorizonte, 0);
}

TEST(possol, SouthernHemisphereNoonSunStandsNorth) {
  // Latitude 30 S on 18 November (declination about -20): the noon sun is
  // north of the zenith, at 90 - |lat - decl| of altitude.
  possol sol;
  float sur = 0, o = 0, a = 0, az = 0, alt = 0, cen = 0;
  sol.cosenosDirectores(-30.0f, 11, 18, 12.0f, sur, o, a);
  EXPECT_NEAR(sol.declinacion, -20.0, 0.3);
  EXPECT_LT(sur, 0);
  sol.posicion(-30.0f, 11, 18, 12.0f, az, alt, cen);
  EXPECT_NEAR(az, 180.0, 1e-3);
  EXPECT_NEAR(alt, 90.0 - std::fabs(-30.0 - sol.declinacion), 0.05);
}

TEST(Meteorologia, SolarTimeOfDuffieBeckmanExample151) {
  // Duffie and Beckman Example 1.5.1: Madison (89.4 W) on central time
  // (meridian 90 W), 3 February at 10:30 is 10:19 solar time (E = -13.5 min).
  Meteorologia m(43.0f, -89.4f, -90.0f);
  EXPECT_NEAR(Meteorologia::ecuacionTiempo(3, 2), -13.5, 0.1);
  EXPECT_NEAR(m.horaSolar(3, 2, 10.5f), 10.0 + 19.0 / 60.0, 1.0 / 60.0);
  // A site west of its meridian runs behind it.
  Meteorologia bilbao(43.3f, -2.9f, 0.0f);
  EXPECT_LT(bilbao.horaSolar(21, 6, 12.0f), 12.0f);
}

TEST(Meteorologia, FirstOfJanuaryAndRoundTrip) {
  // B = 0 on 1 January: E = 229.2 (0.000075 + 0.001868 - 0.014615) minutes.
  Meteorologia m(40.0f, -3.7f, -3.7f);
  const double e = 229.2 * (0.000075 + 0.001868 - 0.014615);
  EXPECT_NEAR(e, -2.90, 0.005);
  EXPECT_NEAR(m.horaSolar(1, 1, 12.0f), 12.0 + e / 60.0, 1e-5);
  EXPECT_NEAR(m.horaSolar(1, 1, 12.0f), 11.952, 1e-3);
  Meteorologia otra(43.3f, -2.9f, 15.0f);
  for (int mes : {1, 4, 8, 11}) {
    const float solar = otra.horaSolar(10, mes, 9.25f);
    EXPECT_NEAR(otra.horaOficial(10, mes, solar), 9.25f, 1e-5) << mes;
  }
}
