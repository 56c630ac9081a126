// Peak days of a space found in synthetic load files with known extremes at
// known records, and the window files read at those days.
#include <cstring>
#include <functional>
#include <sstream>

#include "results/MaxMin.h"
#include "results/ResEspacio.h"
#include "results/ResVentana.h"
#include "tests/results/FicheroCargasPrueba.h"
#include "tests/results/InstalacionResultados.h"

namespace {

using S = RegistroDia::Serie;
// Value of series s at hour h of record r (0-167) of space e.
using Valores = std::function<float(int e, int r, int s, int h)>;

std::string ficheroDeCargas(int espacios, const Valores& valor, int registros = -1) {
  if (registros < 0) registros = espacios * 168;
  return pruebas::ficheroCargas(registros, [&](int n, int s, int h) { return valor(n / 168, n % 168, s, h); });
}

constexpr int kLocal = 0, kBateria = 1;
constexpr int kRefTV = 0, kCalTV = 1, kRefTC = 2, kCalTC = 3;

class Puntas : public pruebas::InstalacionResultados {
 protected:
  void TearDown() override {
    MaxMin::destruirInstancia();
    InstalacionResultados::TearDown();
  }
  // The space reads TV and TC files made of the same values.
  void escanear(ResEspacio& e, const Valores& valor, int espacios = 1, int registros = -1) {
    tmp.escribir("tmp/Cargas1.TV", ficheroDeCargas(espacios, valor, registros));
    tmp.escribir("tmp/Cargas1.TC", ficheroDeCargas(espacios, valor, registros));
    tv = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TV"));
    tc = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TC"));
    ASSERT_TRUE(tv && tc);
    e.ficheroTV = tv.get();
    e.ficheroTC = tc.get();
    e.calcularPuntasTV();
    e.calcularPuntasTC();
  }
  std::unique_ptr<FicheroCargas> tv, tc;
};

TEST_F(Puntas, TheMarchExampleUnderBothCriteriaAndFiles) {
  // Sensible room load -800 W all March, -1200 W on day 4 at hour 7; the
  // coil adds a ventilation load that peaks in June instead.
  ResEspacio e("E");
  escanear(e, [](int, int r, int s, int h) {
    if (r >= 84) return 0.0f;
    const int m = r / 7, d = r % 7;
    if (s == S::Q_T && m == 2) return d == 4 && h == 7 ? -1200.0f : -800.0f;
    if (s == S::Ven_S && m == 5 && d == 2 && h == 11) return -5000.0f;
    return 0.0f;
  });
  ASSERT_TRUE(e.puntasTV && e.puntasTC);
  for (int caso : {kCalTV, kCalTC}) {
    EXPECT_EQ(e.diasPunta[kLocal][caso][2], 18);
    EXPECT_EQ(e.diasPunta[kLocal][caso][12], 18);
    EXPECT_EQ(e.mesPunta[kLocal][caso], 2);
    EXPECT_EQ(e.puntas[kLocal][caso].mes, 3.0f);
    EXPECT_EQ(e.puntas[kLocal][caso].hora, 7.0f);
    EXPECT_EQ(e.puntas[kLocal][caso].dia, 4);
    EXPECT_EQ(e.puntas[kLocal][caso].desglose.valores[DesglosePunta::local][0], -1200.0f);
    // At the coil the room peak of March stays March's day, but June wins the year.
    EXPECT_EQ(e.diasPunta[kBateria][caso][2], 18);
    EXPECT_EQ(e.diasPunta[kBateria][caso][5], 37);
    EXPECT_EQ(e.mesPunta[kBateria][caso], 5);
    EXPECT_EQ(e.puntas[kBateria][caso].hora, 11.0f);
    EXPECT_EQ(e.puntas[kBateria][caso].desglose.valores[DesglosePunta::bateria][0], -5000.0f);
    EXPECT_EQ(e.puntas[kBateria][caso].desglose.valores[DesglosePunta::ventilacion][0], -5000.0f);
  }
  // The months without load keep their first day; cooling is all zero.
  EXPECT_EQ(e.diasPunta[kLocal][kCalTV][0], 0);
  EXPECT_EQ(e.diasPunta[kLocal][kCalTV][11], 77);
  EXPECT_EQ(e.diasPunta[kLocal][kRefTV][4], 84 + 28);
  EXPECT_EQ(e.mesPunta[kLocal][kRefTV], 0);
  EXPECT_EQ(e.diasPunta[kLocal][kRefTV][12], 84);
  EXPECT_FLOAT_EQ(MaxMin::dameInstancia()->minEspHInv, -5000.0f);
  EXPECT_FLOAT_EQ(MaxMin::dameInstancia()->maxEspHVer, 0.0f);
}

TEST_F(Puntas, TiesKeepTheFirstInReadingOrder) {
  ResEspacio e("E");
  // Cooling: 900 W on days 1 and 5 of July at hours 15 and 9; and again in August.
  escanear(e, [](int, int r, int s, int h) {
    if (r < 84 || s != S::Q_T) return 0.0f;
    const int m = (r - 84) / 7, d = (r - 84) % 7;
    return (m == 6 || m == 7) && ((d == 1 && h == 15) || (d == 5 && h == 9)) ? 900.0f : 0.0f;
  });
  EXPECT_EQ(e.diasPunta[kLocal][kRefTV][6], 84 + 43);
  EXPECT_EQ(e.diasPunta[kLocal][kRefTV][7], 84 + 50);
  EXPECT_EQ(e.diasPunta[kLocal][kRefTV][12], 84 + 43);
  EXPECT_EQ(e.mesPunta[kLocal][kRefTV], 6);
  EXPECT_EQ(e.puntas[kLocal][kRefTV].hora, 15.0f);
  EXPECT_EQ(e.puntas[kLocal][kRefTV].dia, 1);
}

TEST_F(Puntas, EveryMonthGetsItsDayWhateverTheSize) {
  // Cooling at the coil grows to a peak in March and falls after it: each
  // month has its own day; loads far above 100 kW are peaks like others.
  ResEspacio e("E");
  const auto carga = [](int m) { return 2.0e6f - 1.0e5f * static_cast<float>(std::abs(m - 2)); };
  escanear(e, [&](int, int r, int s, int h) {
    if (r < 84) return s == S::Q_T ? -3.0e5f * (h == 3 && r % 7 == 6 ? 2.0f : 1.0f) : 0.0f;
    const int m = (r - 84) / 7, d = (r - 84) % 7;
    if (s == S::Ven_L && d == (m % 7) && h == 20) return carga(m);
    return 0.0f;
  });
  for (int m = 0; m < 12; ++m) {
    EXPECT_EQ(e.diasPunta[kBateria][kRefTC][m], 84 + 7 * m + m % 7) << m;
    EXPECT_EQ(e.diasPunta[kLocal][kCalTC][m], 7 * m + 6) << m;
  }
  EXPECT_EQ(e.mesPunta[kBateria][kRefTC], 2);
  EXPECT_EQ(e.puntas[kBateria][kRefTC].desglose.valores[DesglosePunta::bateria][2], 2.0e6f);
  EXPECT_EQ(e.puntas[kBateria][kRefTC].desglose.valores[DesglosePunta::bateria][1], 2.0e6f);
  EXPECT_EQ(e.mesPunta[kLocal][kCalTC], 0);
  EXPECT_EQ(e.puntas[kLocal][kCalTC].hora, 3.0f);
}

TEST_F(Puntas, AllZeroRecordsGiveEachMonthItsFirstDay) {
  ResEspacio e("E");
  escanear(e, [](int, int, int, int) { return 0.0f; });
  for (int c : {kLocal, kBateria})
    for (int k = 0; k < 4; ++k) {
      const int primero = k % 2 == 0 ? 84 : 0;
      for (int m = 0; m < 12; ++m) EXPECT_EQ(e.diasPunta[c][k][m], primero + 7 * m);
      EXPECT_EQ(e.diasPunta[c][k][12], primero);
      EXPECT_EQ(e.mesPunta[c][k], 0);
      EXPECT_EQ(e.puntas[c][k].mes, 1.0f);
      EXPECT_EQ(e.puntas[c][k].hora, 0.0f);
      EXPECT_EQ(e.puntas[c][k].dia, 0);
    }
}

TEST_F(Puntas, TheBreakdownAtThePeakHour) {
  ResEspacio e("E");
  // Every series s is -(s + 1) * 10 W at hour 5 of day 3 of February (heating).
  escanear(e, [](int, int r, int s, int h) {
    if (r != 10 || h != 5) return 0.0f;
    return s == S::Q_L ? -5.0f : -10.0f * static_cast<float>(s + 1) - (s == S::Q_T ? 1000.0f : 0.0f);
  });
  const DesglosePunta& d = e.puntas[kLocal][kCalTV].desglose;
  const auto v = [](int s) { return s == S::Q_L ? -5.0f : -10.0f * static_cast<float>(s + 1) - (s == 0 ? 1000.0f : 0.0f); };
  EXPECT_EQ(e.puntas[kLocal][kCalTV].mes, 2.0f);
  EXPECT_EQ(e.puntas[kLocal][kCalTV].dia, 3);
  struct Fila { DesglosePunta::Fila fila; float sensible, latente, total; };
  const Fila filas[] = {
      {DesglosePunta::local, v(S::Q_T) - v(S::Q_L), v(S::Q_L), v(S::Q_T)},
      {DesglosePunta::ventilacion, v(S::Ven_S), v(S::Ven_L), v(S::Ven_S) + v(S::Ven_L)},
      {DesglosePunta::bateria, v(S::Q_T) - v(S::Q_L) + v(S::Ven_S), v(S::Q_L) + v(S::Ven_L),
       v(S::Q_T) + v(S::Ven_S) + v(S::Ven_L)},
      {DesglosePunta::muros, v(S::ME), 0, v(S::ME)},
      {DesglosePunta::radiacionVentanas, v(S::RV), 0, v(S::RV)},
      {DesglosePunta::cargasInternas, v(S::Ocu_S) + v(S::Ilu) + v(S::Equ_S), v(S::Ocu_L) + v(S::Equ_L),
       v(S::Ocu_S) + v(S::Ilu) + v(S::Equ_S) + v(S::Ocu_L) + v(S::Equ_L)},
  };
  for (const Fila& f : filas) {
    EXPECT_FLOAT_EQ(d.valores[f.fila][0], f.sensible) << f.fila;
    EXPECT_FLOAT_EQ(d.valores[f.fila][1], f.latente) << f.fila;
    EXPECT_FLOAT_EQ(d.valores[f.fila][2], f.total) << f.fila;
  }
}

TEST_F(Puntas, AFileShortOfTheSpacesBlockGivesThatSpaceNoPeaks) {
  ResEspacio primero("E1"), segundo("E2");
  segundo.indiceEspacio = 1;
  const Valores valor = [](int e, int r, int s, int) { return s == S::Q_T && r == 50 + e ? -100.0f : 0.0f; };
  escanear(primero, valor, 2, 168 + 167);
  segundo.ficheroTV = tv.get();
  segundo.ficheroTC = tc.get();
  segundo.diasPunta[0][kCalTV][7] = 55;
  segundo.calcularPuntasTV();
  segundo.calcularPuntasTC();
  EXPECT_TRUE(primero.puntasTV && primero.puntasTC);
  EXPECT_EQ(primero.diasPunta[kLocal][kCalTV][12], 50);
  EXPECT_FALSE(segundo.puntasTV || segundo.puntasTC);
  for (int c : {kLocal, kBateria})
    for (int k = 0; k < 4; ++k) EXPECT_EQ(segundo.mesPunta[c][k], -1);
  EXPECT_EQ(segundo.diasPunta[0][kCalTV][7], 55);  // nothing else changed
  // No file at all.
  ResEspacio sinFichero("S");
  sinFichero.calcularPuntasTV();
  EXPECT_FALSE(sinFichero.puntasTV);
  EXPECT_EQ(sinFichero.mesPunta[kLocal][kCalTV], -1);
}

// A window file as the engine writes it: the header, then for each run hour
// the hour and fifteen values; value k of hour i is i + k / 100.
std::string ficheroVentana(int horas, const std::string& nombre = "V1") {
  std::string t = nombre + " Area: 2.500000 m2\n";
  for (int i = 0; i < horas; ++i) {
    t += std::to_string(i);
    for (int k = 1; k <= 15; ++k) t += plataforma::formatoC(" %f", i + k / 100.0);
    t += " \n";
  }
  return t;
}

TEST(ResultadosVentana, BlocksAreTheDaysAskedForAndColumnsByPosition) {
  ResVentana v("V1");
  std::istringstream f(ficheroVentana(168 * 24));
  EXPECT_FLOAT_EQ(v.leerFichero(f, 18, 130), 2.5f);
  ASSERT_TRUE(v.inviernoLeido && v.veranoLeido);
  // c1-c8 are values 1-8, c9-c12 values 10-13 (value 9 is no column), c13
  // and c14 values 14 and 15.
  const int hora = 18 * 24 + 7;
  EXPECT_FLOAT_EQ(v.invierno[7][0], hora + 0.01f);
  EXPECT_FLOAT_EQ(v.invierno[7][7], hora + 0.08f);
  EXPECT_FLOAT_EQ(v.invierno[7][8], hora + 0.10f);
  EXPECT_FLOAT_EQ(ResVentana::curva(v.invierno, 0, 7), 2 * hora + 0.03f);
  EXPECT_FLOAT_EQ(ResVentana::curva(v.invierno, 4, 7), 2 * hora + 0.21f);
  EXPECT_FLOAT_EQ(ResVentana::curva(v.invierno, 5, 7), 2 * hora + 0.25f);
  EXPECT_FLOAT_EQ(ResVentana::temperaturaVidrio(v.verano, 23), 130 * 24 + 23 + 0.14f);
  EXPECT_FLOAT_EQ(ResVentana::temperaturaExterior(v.verano, 0), 130 * 24 + 0.15f);
}

TEST(ResultadosVentana, MissingOrBrokenBlocksStayUnread) {
  struct Caso { std::string texto; int invierno, verano; bool leeInvierno, leeVerano; };
  std::string sinValor = ficheroVentana(48);
  sinValor.replace(sinValor.find("\n30 "), 4, "\n30 x ");  // a word in day 1
  const Caso casos[] = {
      {ficheroVentana(48), 0, 1, true, true},
      {ficheroVentana(47), 0, 1, true, false},   // ends an hour early
      {ficheroVentana(48), -1, 2, false, false},  // no peak day, a day past the run
      {sinValor, 0, 1, true, false},
      {"V1 Area: 1 m2\n", 0, 0, false, false},
  };
  for (const Caso& c : casos) {
    ResVentana v("V1");
    std::istringstream f(c.texto);
    v.leerFichero(f, c.invierno, c.verano);
    EXPECT_EQ(v.inviernoLeido, c.leeInvierno) << c.texto.size();
    EXPECT_EQ(v.veranoLeido, c.leeVerano) << c.texto.size();
  }
  // Lines of another run's hours are not taken for this one's.
  std::string desplazado = ficheroVentana(49);
  desplazado.erase(desplazado.find('\n') + 1, desplazado.find("\n1 ") - desplazado.find('\n'));
  ResVentana v("V1");
  std::istringstream f(desplazado);
  v.leerFichero(f, 0, 1);
  EXPECT_FALSE(v.inviernoLeido);
}

}  // namespace
