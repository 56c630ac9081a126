#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "engine/input/Global2.h"
#include "tests/support/TemporalTest.h"

using motor::Global2;

namespace {

class Global2CargasTest : public pruebas::ConCarpetaTemporal {
 protected:
  // A peak-load record of horas run hours and zonas zones, files open.
  void preparar(int horas, int zonas) {
    g.numeroHoras = horas;
    g.abrirCargas(tmp.fichero("cargas.TC"), tmp.fichero("cargas.TV"));
    g.crearCargas(zonas);
  }
  // Value of series s at hour h of day d of zone z in a binary file.
  static float valor(const std::string& bytes, int dias, int z, int d, int s, int h) {
    float v;
    const std::size_t pos = (static_cast<std::size_t>(z * dias + d) * 456 + 24 * s + h) * 4;
    std::memcpy(&v, bytes.data() + pos, 4);
    return v;
  }
  static int lineas(const std::string& texto) {
    int n = 0;
    for (char c : texto) n += c == '\n';
    return n;
  }
  Global2 g;
};

} // namespace

TEST_F(Global2CargasTest, AWholeYearOfThreeZonesFillsBothFileSets) {
  preparar(8760, 3);
  g.ponCargaHoraTC(8759, 2, 5.0f, 1.0f, 21.5f);
  g.ponCargaHoraTV(25, 1, -7.0f, 0.0f, 18.0f);
  g.escribirCargas(3);

  const std::string tc = tmp.leer("cargas.TC"), tv = tmp.leer("cargas.TV");
  ASSERT_EQ(tc.size(), 3u * 365 * 1824);
  ASSERT_EQ(tv.size(), 3u * 365 * 1824);
  EXPECT_EQ(valor(tc, 365, 2, 364, 0, 23), 5.0f);
  EXPECT_EQ(valor(tc, 365, 2, 364, 16, 23), 21.5f);
  EXPECT_EQ(valor(tv, 365, 1, 1, 0, 1), -7.0f);
  // Records nobody set are cleared, not left undefined.
  EXPECT_EQ(valor(tc, 365, 0, 100, 5, 7), 0.0f);

  const std::string texto = tmp.leer("cargasTC.txt");
  EXPECT_EQ(lineas(texto), 2 + 3 * 365 * 24);
  EXPECT_EQ(texto.rfind("N\xfa" "mero de zonas: 3,N\xfa" "mero de d\xed" "as: 365\r\n", 0), 0u);  // cp1252
  EXPECT_NE(texto.find("\r\nzona,dia,hora,Q_T,Q_L,ME,CU,SU,CV,RV,Ocu_S,Ocu_L,Ilu,Equ_S,Equ_L,Inf_S,"
                       "Inf_L,Ven_S,Ven_L,T,PT,MI\r\n0,0,0,"),
            std::string::npos);
  EXPECT_NE(texto.find("\r\n2,364,23,5.000000,1.000000,0.000000"), std::string::npos);
  EXPECT_EQ(lineas(tmp.leer("cargasTV.txt")), 2 + 3 * 365 * 24);
  EXPECT_TRUE(g.cargasTC.empty());
  EXPECT_TRUE(g.cargasTV.empty());
}

TEST_F(Global2CargasTest, ComponentsGoToTheirSeriesAndTotalsLeaveVentilationOut) {
  preparar(48, 1);
  const float v[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  g.ponComponentesHoraTC(30, 0, v);
  const Global2::DiaCargas& r = g.cargasTC[0][1];
  const int h = 6;
  EXPECT_EQ(r[h], 122.0f);            // Q_T
  EXPECT_EQ(r[24 + h], 35.0f);        // Q_L
  EXPECT_EQ(r[24 * 2 + h], 1.0f);     // ME
  EXPECT_EQ(r[24 * 18 + h], 2.0f);    // MI
  EXPECT_EQ(r[24 * 17 + h], 7.0f);    // PT
  EXPECT_EQ(r[24 * 14 + h], 15.0f);   // Ven_S
  EXPECT_EQ(r[24 * 15 + h], 16.0f);   // Ven_L
  EXPECT_TRUE(g.cargasTV[0][1] == Global2::DiaCargas{});

  // A later load call overwrites Q_T, Q_L and T; the components stay.
  g.ponCargaHoraTC(30, 0, 50.0f, 99.0f, 20.0f);
  EXPECT_EQ(r[h], 50.0f);
  EXPECT_EQ(r[24 + h], 99.0f);
  EXPECT_EQ(r[24 * 16 + h], 20.0f);
  EXPECT_EQ(r[24 * 2 + h], 1.0f);
}

TEST_F(Global2CargasTest, APartialLastDayHasARecordAndNothingIsStoredOutside) {
  preparar(100, 2);
  ASSERT_EQ(g.cargasTC[0].size(), 5u);
  g.ponCargaHoraTC(99, 1, 3.0f, 0.0f, 0.0f);
  // Hours and zones beyond the run are dropped, never written elsewhere.
  g.ponCargaHoraTC(120, 0, 1.0f, 1.0f, 1.0f);
  g.ponCargaHoraTV(10, 2, 1.0f, 1.0f, 1.0f);
  g.ponCargaHoraTV(-1, 0, 1.0f, 1.0f, 1.0f);
  EXPECT_EQ(g.cargasTC[1][4][3], 3.0f);
  g.escribirCargas(2);
  EXPECT_EQ(tmp.leer("cargas.TC").size(), 2u * 5 * 1824);
  EXPECT_EQ(lineas(tmp.leer("cargasTV.txt")), 2 + 2 * 5 * 24);
}
