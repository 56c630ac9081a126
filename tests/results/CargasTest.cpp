// Design-day records of the load files, read by the space results at the
// day that the peak tables name.
#include <cstring>

#include "results/MaxMin.h"
#include "results/ResEspacio.h"
#include "tests/results/FicheroCargasPrueba.h"
#include "tests/results/InstalacionResultados.h"

namespace {

// Value of series s at hour h of record d of space e: each value names its
// place, and the TC file's values are 2 000 000 above the TV file's.
float marca(int fichero, int e, int d, int s, int h) {
  return static_cast<float>(fichero * 2000000 + e * 1000000 + d * 1000 + s * 24 + h);
}

// A load file of two spaces, 168 records each, little-endian floats.
std::string ficheroDeCargas(int fichero, int dias = 2 * 168) {
  return pruebas::ficheroCargas(dias, [&](int n, int s, int h) { return marca(fichero, n / 168, n % 168, s, h); });
}

class Cargas : public pruebas::InstalacionResultados {
 protected:
  void SetUp() override {
    InstalacionResultados::SetUp();
    tmp.escribir("tmp/Cargas1.TV", ficheroDeCargas(0));
    tmp.escribir("tmp/Cargas1.TC", ficheroDeCargas(1));
    tv = FicheroCargas::abrir(tmp.fichero("tmp/cargas1.tv"));  // any case
    tc = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TC"));
    ASSERT_TRUE(tv && tc);
    for (ResEspacio* e : {&primero, &segundo}) {
      e->ficheroTV = tv.get();
      e->ficheroTC = tc.get();
    }
    segundo.indiceEspacio = 1;
  }
  std::unique_ptr<FicheroCargas> tv, tc;
  ResEspacio primero{"E1"}, segundo{"E2"};
};

TEST_F(Cargas, EachReaderReturnsTheDayItsPeakTableNames) {
  struct Caso {
    RegistroDia (ResEspacio::*leer)(int, CriterioPunta) const;
    CasoPunta caso;
    int fichero;
  };
  const Caso casos[] = {{&ResEspacio::leerDiaTVRefrigeracion, CasoPunta::refrigeracionTV, 0},
                        {&ResEspacio::leerDiaTVCalefaccion, CasoPunta::calefaccionTV, 0},
                        {&ResEspacio::leerDiaTCRefrigeracion, CasoPunta::refrigeracionTC, 1},
                        {&ResEspacio::leerDiaTCCalefaccion, CasoPunta::calefaccionTC, 1}};
  // Distinct days for every criterion, case and month.
  for (ResEspacio* e : {&primero, &segundo})
    for (int c = 0; c < 2; ++c)
      for (int k = 0; k < 4; ++k)
        for (int m = 0; m <= 12; ++m) e->diasPunta[c][k][m] = (k % 2 == 0 ? 84 : 0) + (7 * m + 3 * c + k) % 84;

  for (int espacio = 0; espacio < 2; ++espacio) {
    ResEspacio& e = espacio == 0 ? primero : segundo;
    for (const Caso& caso : casos)
      for (CriterioPunta criterio : {CriterioPunta::local, CriterioPunta::bateria})
        for (int mes : {0, 6, 12}) {
          const RegistroDia r = (e.*caso.leer)(mes, criterio);
          const int dia = e.diasPunta[static_cast<int>(criterio)][static_cast<int>(caso.caso)][mes];
          ASSERT_TRUE(r.leido);
          EXPECT_EQ(r.valor(RegistroDia::Q_T, 0), marca(caso.fichero, espacio, dia, 0, 0));
          EXPECT_EQ(r.valor(RegistroDia::T, 13), marca(caso.fichero, espacio, dia, RegistroDia::T, 13));
          EXPECT_EQ(r.valor(RegistroDia::MI, 23), marca(caso.fichero, espacio, dia, 18, 23));
        }
  }
}

TEST_F(Cargas, RecordsThatCannotBeReadAreMarkedAndEmpty) {
  // A file that ends inside the second space's block.
  tmp.escribir("tmp/Corto.TV", ficheroDeCargas(0, 168 + 90));
  auto corto = FicheroCargas::abrir(tmp.fichero("tmp/Corto.TV"));
  segundo.ficheroTV = corto.get();
  segundo.diasPunta[0][1][12] = 89;
  EXPECT_TRUE(segundo.leerDiaTVCalefaccion(12, CriterioPunta::local).leido);
  segundo.diasPunta[0][1][12] = 90;  // starts at byte (168 + 90) x 1824: past the end
  const RegistroDia r = segundo.leerDiaTVCalefaccion(12, CriterioPunta::local);
  EXPECT_FALSE(r.leido);
  EXPECT_EQ(r.valor(0, 0), 0.0f);
  // The file stays usable afterwards.
  segundo.diasPunta[0][1][12] = 5;
  EXPECT_TRUE(segundo.leerDiaTVCalefaccion(12, CriterioPunta::local).leido);

  // No file; a month or a day outside the tables.
  ResEspacio sinFichero("S");
  EXPECT_FALSE(sinFichero.leerDiaTCCalefaccion(0, CriterioPunta::local).leido);
  EXPECT_FALSE(primero.leerDiaTVRefrigeracion(13, CriterioPunta::local).leido);
  primero.diasPunta[1][0][0] = 168;  // would be the next space's first day
  EXPECT_FALSE(primero.leerDiaTVRefrigeracion(0, CriterioPunta::bateria).leido);
  EXPECT_EQ(FicheroCargas::abrir(tmp.fichero("tmp/NoExiste.TV")), nullptr);
}

TEST(RangosComunes, WidenByKeyOnly) {
  MaxMin::destruirInstancia();
  MaxMin& m = *MaxMin::dameInstancia();
  m.actualizar("EspMVer", 12.5f);
  m.actualizar("EspMVer", 3.0f);
  m.actualizar("EspMInv", -20.0f);
  m.actualizar("espmver", 99.0f);
  m.actualizar("Otra", -99.0f);
  EXPECT_FLOAT_EQ(m.maxEspMVer, 12.5f);
  EXPECT_FLOAT_EQ(m.minEspMVer, 0.0f);
  EXPECT_FLOAT_EQ(m.minEspMInv, -20.0f);
  EXPECT_FLOAT_EQ(m.maxEspMInv, 0.0f);
  m.actualizar("Temp", 31.0f);
  m.actualizar("EdiInv", -4.0f);
  m.actualizar("EspHVer", 7.0f);
  EXPECT_FLOAT_EQ(m.maxTemp, 31.0f);
  EXPECT_FLOAT_EQ(m.minEdiInv, -4.0f);
  EXPECT_FLOAT_EQ(m.maxEspHVer, 7.0f);
  MaxMin::destruirInstancia();
  const MaxMin& nuevo = *MaxMin::dameInstancia();
  EXPECT_EQ(nuevo.maxEspMVer, 0.0f);
  EXPECT_EQ(nuevo.minEspMInv, 0.0f);
  EXPECT_EQ(nuevo.maxTemp, 0.0f);
  MaxMin::destruirInstancia();
}

}  // namespace
