#include "engine/envelope/Elemento.h"

#include <vector>

#include <gtest/gtest.h>

#include "RunElementos.h"
#include "engine/geometry/PoliArea.h"

namespace {

using motor::Elemento;

class ElementoPrueba : public Elemento {
 public:
  ElementoPrueba(const motor::ContextoEjecucion& contexto, std::vector<int> codigosCara, float area = 10.0f)
      : Elemento(contexto) {
    crearConexiones(static_cast<int>(codigosCara.size()));
    codigos = codigosCara;
    for (float& a : areas) a = area;
    crearHistoriaNodos();
  }
  ~ElementoPrueba() override { liberarConexiones(); }
};

class ElementoTest : public pruebas::ConRunElementos {};

TEST_F(ElementoTest, ConstruccionDesdeLosDefectos) {
  ElementoPrueba e(contexto, {0, -2});
  EXPECT_EQ(e.tipo, "none");
  EXPECT_FLOAT_EQ(e.absortancia1, valores->absCorta);
  EXPECT_FLOAT_EQ(e.emisividad2, valores->emisividad);
  EXPECT_EQ(e.funcionHcExterior, -1);
  EXPECT_EQ(e.zonasFactores, espacios);
  // Only the face with a negative code sees a zone; code 0 is the first
  // outdoor surface.
  EXPECT_EQ(e.numCarasZona, 1);
  ASSERT_EQ(e.hcInterior.size(), 1u);
  EXPECT_EQ(e.hcInterior[0], valores->hcint);
  EXPECT_EQ(e.hrInterior[0], valores->hrint);
  EXPECT_EQ(e.numTiposPuente, static_cast<int>(valores->puentesTermicos.size()) + 1);
  // The bridges' gain and load are made by the pass that fills them.
  EXPECT_TRUE(e.gananciaB.empty());
  EXPECT_TRUE(e.cargaB.empty());
}

// The zone adds each element's flux hour by hour into a buffer it does not
// clear: a kind without conduction must still write every hour.
TEST_F(ElementoTest, SinConduccionElFlujoEsCeroEnCadaHora) {
  ElementoPrueba e(contexto, {0, -1});
  std::vector<float> q(48, 7.0f);
  e.dameFlujo(-1, q.data(), 48);
  EXPECT_EQ(q, std::vector<float>(48, 0.0f));
}

TEST_F(ElementoTest, PuentesTermicosAcumulanPsiPorLongitud) {
  ASSERT_GE(valores->puentesTermicos.size(), 1u);
  ElementoPrueba e(contexto, {0, -1});
  const int otro = e.numTiposPuente - 1;
  // Lengths 2 and 3 with psi*f 0.5 and 1.0 leave psi*L = 4 on top of the
  // type's default (no length yet).
  e.anadirPuenteTermico(0, 1.0f, 0.7f, 2.0f, 0.5f);
  e.anadirPuenteTermico(0, 1.0f, 0.6f, 3.0f, 1.0f);
  EXPECT_FLOAT_EQ(e.longitudPuente[0], 5.0f);
  EXPECT_FLOAT_EQ(e.psiPuente[0] * e.longitudPuente[0], 4.0f);
  EXPECT_FLOAT_EQ(e.frsiPuente[0], 0.6f);  // the last call wins
  // A type outside the list adds its length to the last entry only.
  e.anadirPuenteTermico(99, 5.0f, 0.1f, 7.0f, 1.0f);
  e.anadirPuenteTermico(-1, 5.0f, 0.1f, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(e.longitudPuente[otro], 8.0f);
  EXPECT_FLOAT_EQ(e.psiPuente[otro], 0.0f);
  EXPECT_FLOAT_EQ(e.frsiPuente[otro], 1.0f);
}

// The bridges' gain per m2 of element: (Tsa_a - Tsa_b) sum(psi L) / area,
// with the sol-air temperatures alpha (I1 + I2)/h + (hr Tr + hc Ta)/h.
TEST_F(ElementoTest, GananciaDePuentes) {
  ElementoPrueba e(contexto, {0, -1}, 8.0f);
  for (std::size_t k = 0; k + 1 < e.psiPuente.size(); ++k) e.psiPuente[k] = 0.0f;
  e.anadirPuenteTermico(0, 0.5f, 1.0f, 4.0f, 1.0f);  // psi L = 2 W/K
  e.absortancia1 = 0.6f;
  const int n = horas;
  std::vector<float> I1(n, 200.0f), I2(n, 50.0f), I3(n, 999.0f), Ta(n, 5.0f), Tr(n, -5.0f),
      hc(n, 15.0f), hr(n, 5.0f), cero(n, 0.0f), Tz(n, 20.0f), hci(n, 2.5f), hri(n, 5.0f);
  e.gananciaPuentes(n, -1, I1.data(), I2.data(), I3.data(), Ta.data(), Tr.data(), hc.data(),
                    hr.data(), cero.data(), cero.data(), cero.data(), Tz.data(), Tz.data(),
                    hci.data(), hri.data());
  const float tsaFuera = 0.6f * 250.0f / 20.0f + (5.0f * -5.0f + 15.0f * 5.0f) / 20.0f;  // 10
  EXPECT_NEAR(e.gananciaB[0], (tsaFuera - 20.0f) * 2.0f / 8.0f, 1e-5);
  EXPECT_NEAR(e.gananciaB[n - 1], e.gananciaB[0], 1e-6);

  std::vector<float> P(n, 1.0f), Q(n, 1.0f);
  e.gananciaPuentesRepartida(n, -1, I1.data(), I2.data(), I3.data(), Ta.data(), Tr.data(),
                             hc.data(), hr.data(), cero.data(), cero.data(), cero.data(),
                             Tz.data(), Tz.data(), hci.data(), hri.data(), P.data(), Q.data());
  EXPECT_NEAR(P[0], 1.0f - e.gananciaB[0], 1e-5);
  EXPECT_NEAR(Q[0], 1.0f + e.gananciaB[0], 1e-5);
  ElementoPrueba sinArea(contexto, {0, -1}, 0.0f);
  sinArea.gananciaPuentesRepartida(n, -1, I1.data(), I2.data(), I3.data(), Ta.data(), Tr.data(),
                                   hc.data(), hr.data(), cero.data(), cero.data(), cero.data(),
                                   Tz.data(), Tz.data(), hci.data(), hri.data(), P.data(), Q.data());
  EXPECT_EQ(P, cero);
  EXPECT_EQ(Q, cero);
}

TEST_F(ElementoTest, CondensacionEnPuentesTermicos) {
  ElementoPrueba e(contexto, {0, -1});
  ASSERT_GE(e.numTiposPuente, 3);
  e.anadirPuenteTermico(0, 0.5f, 0.5f, 1.0f, 1.0f);
  e.anadirPuenteTermico(1, 0.5f, 0.9f, 1.0f, 1.0f);
  e.frsiPuente[2] = 0.5f;  // a type never added is checked with its fRsi as well
  e.comprobarCondensacionSuperficial(0.64f);
  e.comprobarCondensacionSuperficial(0.64f);
  const auto& avisos = registro->avisosClase(4);
  const std::string primero = valores->puentesTermicos[0].nombre + ": fRsi = 0.50 fRsi_minimo = 0.64";
  ASSERT_EQ(std::count(avisos.begin(), avisos.end(), primero), 1);
  EXPECT_EQ(std::count_if(avisos.begin(), avisos.end(),
                          [&](const std::string& t) { return t.rfind(valores->puentesTermicos[1].nombre + ":", 0) == 0; }),
            0);
  EXPECT_EQ(std::count_if(avisos.begin(), avisos.end(),
                          [&](const std::string& t) { return t.rfind(valores->puentesTermicos[2].nombre + ":", 0) == 0; }),
            1);
  EXPECT_TRUE(registro->requisitoIncumplido);
}

TEST(ElementoOrientacion, DeLaNormal) {
  struct Caso {
    float n[3];
    float inclinacion, azimut;
  } casos[] = {
      {{1, 0, 0}, 90, 90},     // wall facing +x
      {{0, 1, 0}, 90, 0},      // wall facing +y
      {{0, -1, 0}, 90, 180},   // facing -y
      {{-1, 0, 0}, 90, 270},   // facing -x
      {{0, 0, 1}, 0, 270},     // roof: normal up
      {{0, 0, -1}, 180, 270},  // floor: normal down
      {{0.5f, 0.5f, 0.70710678f}, 45, 45},
      {{-0.5f, -0.5f, -0.70710678f}, 135, 225},
  };
  for (const Caso& c : casos) {
    float inclinacion = -1, azimut = -1;
    Elemento::orientacionDeNormal(c.n, &inclinacion, &azimut);
    EXPECT_NEAR(inclinacion, c.inclinacion, 1e-3) << c.n[0] << " " << c.n[1] << " " << c.n[2];
    EXPECT_NEAR(azimut, c.azimut, 1e-3) << c.n[0] << " " << c.n[1] << " " << c.n[2];
  }
}

TEST_F(ElementoTest, FactoresPorZona) {
  ElementoPrueba e(contexto, {0, -1});
  e.ponerFactorZona(-1, 0, 0.25f);  // zone 0 has code -1
  e.ponerFactorZona(-3, 1, 0.75f);
  e.ponerFactorZona(-9, 0, 5.0f);   // no such zone: ignored
  float v = -1.0f;
  e.dameFactorZona(-1, 0, &v);
  EXPECT_FLOAT_EQ(v, 0.25f);
  e.dameFactorZona(-3, 1, &v);
  EXPECT_FLOAT_EQ(v, 0.75f);
  e.dameFactorZona(-2, 0, &v);
  EXPECT_FLOAT_EQ(v, 0.0f);
}

// The element's polygons are copies of the reader's, with the frame
// recomputed: a vertical wall facing +x.
TEST_F(ElementoTest, PoligonosCopiadosYOrientacion) {
  motor::PoliArea a(1), b(1);
  for (motor::PoliArea* p : {&a, &b}) {
    motor::PLinea& l = p->crearLinea(0, 4);
    l.ponPunto(0, 2, 0, 0);
    l.ponPunto(1, 2, 3, 0);
    l.ponPunto(2, 2, 3, 2.5f);
    l.ponPunto(3, 2, 0, 2.5f);
  }
  ASSERT_TRUE(a.inicializar());
  ElementoPrueba e(contexto, {0, -1});
  e.copiarPoligonos(a, b);
  a.lineas[0]->ponPunto(0, 50, 50, 50);  // the copy is the element's own
  ASSERT_NE(e.poligonos[0]->dameLinea(0), nullptr);
  EXPECT_FLOAT_EQ(e.poligonos[0]->dameLinea(0)->puntos[0]->x, 2.0f);
  EXPECT_NEAR(e.poligonos[1]->dameArea(), 7.5, 1e-5);
  float inclinacion = 0, azimut = 0;
  e.calcularOrientacion(&inclinacion, &azimut);
  EXPECT_NEAR(inclinacion, 90.0f, 1e-3);
  EXPECT_NEAR(azimut, 90.0f, 1e-3);
}

} // namespace

#include "engine/envelope/ElementoND.h"

namespace {

class PanelPrueba : public motor::ElementoND {
 public:
  explicit PanelPrueba(const motor::ContextoEjecucion& contexto) : ElementoND(contexto, 3) {}
  float coeficienteMatriz(int i, int j) override { return matrizNodos[i][j]; }
  float terminoIndependiente(int i) override { return vectorNodos[i]; }
  float dameValorPanel1() override { return 0.1f; }
  float dameValorPanel2() override { return 0.2f; }
  int dameEstadoPanel() override { return 1; }
};

// A run of 48 one-hour steps (the fixture's) gives 48 values per node; a run
// of a whole year at one step an hour gives 8760.
TEST_F(ElementoTest, ElementoDeNodosConLosPasosDelRun) {
  PanelPrueba panel(contexto);
  EXPECT_EQ(panel.numNodos, 3);
  EXPECT_EQ(panel.numPasos, horas);
  ASSERT_EQ(panel.serieNodos1.size(), 3u);
  EXPECT_EQ(panel.serieNodos2[2].size(), static_cast<std::size_t>(horas));
  EXPECT_EQ(panel.matrizNodos[1].size(), 3u);
  registro->numeroPasos = 8760.0f;
  PanelPrueba anio(contexto);
  EXPECT_EQ(anio.serieNodos1[0].size(), 8760u);
  // Operations the panel does not answer keep the base's defaults.
  float emision = 5.0f;
  anio.dameValorHora(0, &emision);
  EXPECT_EQ(emision, 0.0f);
  EXPECT_EQ(anio.dameIndice(), 0);
}

} // namespace
