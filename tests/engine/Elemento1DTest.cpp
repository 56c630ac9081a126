#include "engine/envelope/Elemento1D.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "RunElementos.h"

namespace {

using motor::Elemento;
using motor::Elemento1D;
using motor::EntornoElementos;

// Outdoor surface k: direct 100 + k, diffuse 10, third series 1, air 5 + k,
// radiant -2; outdoor films 18 and 4.5; zone i at 20 + i degrees.
class EntornoPrueba : public EntornoElementos {
 public:
  explicit EntornoPrueba(int n) : n_(n), hce_(n, 18.0f), hre_(n, 4.5f), viento_(n, 3.0f) {
    for (int i = 0; i < 3; ++i) zonas_[i].assign(n, 20.0f + i);
  }
  SeriesSuperficie calcularSuperficie(int codigo) override {
    calculadas.push_back(codigo);
    auto& s = superficies_[codigo];
    if (s.empty()) {
      s = {std::vector<float>(n_, 100.0f + codigo), std::vector<float>(n_, 10.0f),
           std::vector<float>(n_, 1.0f), std::vector<float>(n_, 5.0f + codigo),
           std::vector<float>(n_, -2.0f)};
    }
    return {s[0].data(), s[1].data(), s[2].data(), s[3].data(), s[4].data()};
  }
  const float* coeficienteConvectivoExterior() override { return hce_.data(); }
  const float* coeficienteRadiativoExterior() override { return hre_.data(); }
  const float* velocidadViento() override { return viento_.data(); }
  const float* temperaturaZona(int i) override { return zonas_[i].data(); }
  std::vector<Elemento*> elementosZona(int i) override { return elementos[i]; }

  std::map<int, std::vector<Elemento*>> elementos;
  std::vector<int> calculadas;

 private:
  int n_;
  std::map<int, std::vector<std::vector<float>>> superficies_;
  std::vector<float> hce_, hre_, viento_;
  std::vector<float> zonas_[3];
};

// A kind that records, at hour 0, what the base hands to its conduction model.
struct Lado {
  float I1, I2, I3, Ta, Tr, hc, hr;
};
class MuroPrueba : public Elemento1D {
 public:
  MuroPrueba(const motor::ContextoEjecucion& contexto, int c0, int c1, int n, float hcCara0 = 2.5f,
             float hcCara1 = 7.0f)
      : Elemento1D(contexto) {
    crearConexiones(2);
    codigos = {c0, c1};
    areas = {10.0f, 10.0f};
    crearHistoriaNodos();
    if (hcInterior.size() > 0) hcInterior[0] = hcCara0;
    if (hcInterior.size() > 1) hcInterior[1] = hcCara1;
    gananciaA.assign(n, 9.0f);
    cargaA.assign(n, 9.0f);
  }
  ~MuroPrueba() override { liberarConexiones(); }

  void calcularBloque(int z, int n, float* q1, float* q2, float* T1, float* T2, const float* hc1,
                      const float* hr1, const float* hc2, const float* hr2) override {
    q1[0] = 1;
    q2[0] = 2;
    T1[0] = 3;
    T2[0] = 4;
    bloque = {hc1[0], hr1[0], hc2[0], hr2[0]};
  }
  void calcularCaras(int n, int z, const float* I1a, const float* I1b, const float* I1c,
                     const float* Ta1, const float* Tr1, const float* hc1, const float* hr1,
                     const float* I2a, const float* I2b, const float* I2c, const float* Ta2,
                     const float* Tr2, const float* hc2, const float* hr2, bool arranque) override {
    ++llamadas;
    horas = n;
    lado1 = {I1a[0], I1b[0], I1c[0], Ta1[0], Tr1[0], hc1[0], hr1[0]};
    lado2 = {I2a[0], I2b[0], I2c[0], Ta2[0], Tr2[0], hc2[0], hr2[0]};
    conArranque = arranque;
  }

  int llamadas = 0, horas = 0;
  bool conArranque = false;
  Lado lado1{}, lado2{};
  std::vector<float> bloque;
};

class Elemento1DTest : public pruebas::ConRunElementos {
 protected:
  void SetUp() override {
    ConRunElementos::SetUp();
    entorno = std::make_unique<EntornoPrueba>(horas);
    contexto.entornoElementos = entorno.get();
  }
  void TearDown() override {
    contexto.entornoElementos = nullptr;
    ConRunElementos::TearDown();
  }
  std::unique_ptr<EntornoPrueba> entorno;
};

// The zone's series B and D always get the face that sees the zone.
TEST_F(Elemento1DTest, RespuestaAPulsoParaLaZona) {
  const float hci = valores->hcint, hri = valores->hrint, hce = valores->hcext, hre = valores->hrext;
  struct Caso {
    int c0, c1, z;
    float B, D;
    std::vector<float> peliculas;
  } casos[] = {
      {-1, -2, -1, 1, 3, {hci, hri, hci, hri}},
      {-1, 4, -1, 1, 3, {hci, hri, hce, hre}},
      {-2, -1, -1, 2, 4, {hci, hri, hci, hri}},
      {4, -1, -1, 2, 4, {hce, hre, hci, hri}},
  };
  for (const Caso& c : casos) {
    MuroPrueba m(contexto, c.c0, c.c1, horas);
    const int n = 24;
    std::vector<float> A(n, 0), B(n, 0), C(n, 0), D(n, 0);
    m.calcularConCoeficientes(c.z, n, A.data(), B.data(), C.data(), D.data());
    EXPECT_EQ(B[0], c.B) << c.c0 << "," << c.c1;
    EXPECT_EQ(D[0], c.D) << c.c0 << "," << c.c1;
    EXPECT_EQ(m.bloque, c.peliculas) << c.c0 << "," << c.c1;
    EXPECT_EQ(m.gananciaA[0], 0.0f);
    EXPECT_EQ(m.gananciaA[n], 9.0f);  // only the block's hours are cleared
  }
}

// The start-up period: 22.5 C on the zone side(s), 0 C outdoors, no sun.
TEST_F(Elemento1DTest, PeriodoDeArranque) {
  MuroPrueba exterior(contexto, 3, -1, horas);
  exterior.calcularArranque(-1, 24);
  ASSERT_EQ(exterior.llamadas, 1);
  EXPECT_EQ(exterior.horas, 24);
  EXPECT_TRUE(exterior.conArranque);
  EXPECT_EQ(exterior.lado1.Ta, 0.0f);
  EXPECT_EQ(exterior.lado1.I1, 0.0f);
  EXPECT_EQ(exterior.lado1.hc, valores->hcext);
  EXPECT_EQ(exterior.lado2.Ta, 22.5f);
  EXPECT_EQ(exterior.lado2.hc, 2.5f);

  MuroPrueba interior(contexto, -1, -2, horas);
  interior.calcularArranque(-1, 24);
  EXPECT_EQ(interior.lado1.Ta, 22.5f);
  EXPECT_EQ(interior.lado2.Ta, 22.5f);
  EXPECT_EQ(interior.lado2.hc, 7.0f);

  MuroPrueba trombe(contexto, 3, -1, horas);
  trombe.esMuroTrombe = true;
  trombe.calcularArranque(-1, 24);
  trombe.calcularPeriodoZonas(-1);
  EXPECT_EQ(trombe.llamadas, 0);
}

TEST_F(Elemento1DTest, PeriodoDeMuroExterior) {
  std::vector<float> Tz(horas, 21.0f);
  for (bool caraExteriorPrimero : {true, false}) {
    MuroPrueba m(contexto, caraExteriorPrimero ? 3 : -1, caraExteriorPrimero ? -1 : 3, horas);
    m.calcularPeriodo(-1, Tz.data());
    ASSERT_EQ(m.llamadas, 1);
    const Lado& fuera = caraExteriorPrimero ? m.lado1 : m.lado2;
    const Lado& dentro = caraExteriorPrimero ? m.lado2 : m.lado1;
    EXPECT_EQ(fuera.I1, 103.0f);
    EXPECT_EQ(fuera.I2, 10.0f);
    EXPECT_EQ(fuera.Ta, 8.0f);
    EXPECT_EQ(fuera.Tr, -2.0f);
    EXPECT_EQ(fuera.hc, 18.0f);
    EXPECT_EQ(fuera.hr, 4.5f);
    EXPECT_EQ(dentro.Ta, 21.0f);
    EXPECT_EQ(dentro.I1, 0.0f);
    EXPECT_EQ(dentro.hc, 2.5f);
    EXPECT_EQ(entorno->calculadas.back(), 3);
    EXPECT_EQ(m.gananciaA[horas - 1], 0.0f);  // cleared for the whole run
  }
}

// With only the zone's own temperature an interior element that is not a
// window gains nothing; with the zones' temperatures each face gets the
// conditions of the zone it sees.
TEST_F(Elemento1DTest, ElementoEntreZonas) {
  std::vector<float> Tz(horas, 20.0f);
  MuroPrueba m(contexto, -1, -2, horas);
  m.calcularPeriodo(-1, Tz.data());
  EXPECT_EQ(m.llamadas, 0);

  m.calcularPeriodoZonas(-1);  // from zone 0 (20 C), neighbour zone 1 (21 C)
  ASSERT_EQ(m.llamadas, 1);
  EXPECT_EQ(m.lado1.Ta, 20.0f);
  EXPECT_EQ(m.lado1.hc, 2.5f);
  EXPECT_EQ(m.lado2.Ta, 21.0f);
  EXPECT_EQ(m.lado2.hc, 7.0f);

  m.calcularPeriodoZonas(-2);  // the same wall from zone 1
  EXPECT_EQ(m.lado1.Ta, 20.0f);
  EXPECT_EQ(m.lado2.Ta, 21.0f);

  MuroPrueba mismaZona(contexto, -2, -2, horas);
  mismaZona.calcularPeriodoZonas(-2);
  EXPECT_EQ(mismaZona.lado1.Ta, 21.0f);
  EXPECT_EQ(mismaZona.lado2.Ta, 21.0f);
}

// The bridges of an element between zones carry heat from the warmer zone
// into the cooler one, whichever face sees the zone.
TEST_F(Elemento1DTest, PuentesEntreZonasSegunLaZonaMasCaliente) {
  for (bool primero : {true, false}) {
    MuroPrueba m(contexto, primero ? -1 : -2, primero ? -2 : -1, horas);
    for (std::size_t k = 0; k + 1 < m.psiPuente.size(); ++k) m.psiPuente[k] = 0.0f;
    m.anadirPuenteTermico(0, 1.0f, 1.0f, 5.0f, 1.0f);
    m.calcularPeriodoZonas(-1);  // zone 0 at 20 C, the neighbour at 21 C
    EXPECT_GT(m.gananciaB[0], 0.0f) << primero;
    m.calcularPeriodoZonas(-2);  // zone 1 at 21 C, the neighbour at 20 C
    EXPECT_LT(m.gananciaB[0], 0.0f) << primero;
  }
}

// Sun entering a zone through its windows, as it reaches an element of it.
TEST_F(Elemento1DTest, RadiacionDeLasVentanasDeLaZona) {
  MuroPrueba ventanaHaciaFuera(contexto, -2, 4, horas), ventanaDesdeFuera(contexto, 6, -2, horas),
      ventanaInterior(contexto, -2, -3, horas), muro(contexto, -2, 7, horas);
  for (MuroPrueba* v : {&ventanaHaciaFuera, &ventanaDesdeFuera, &ventanaInterior}) v->tipo = "window";
  entorno->elementos[1] = {&ventanaHaciaFuera, &ventanaDesdeFuera, &ventanaInterior, &muro};
  MuroPrueba elemento(contexto, -1, -2, horas);
  elemento.ponerFactorZona(-2, 0, 0.5f);
  std::vector<float> R1(horas), R2(horas), R3(horas);
  elemento.sumarRadiacionVentanas(-2, R1.data(), R2.data(), R3.data());
  // Surface 4 whole, surface 6 times the element's share of zone 1.
  EXPECT_FLOAT_EQ(R1[0], 104.0f + 106.0f * 0.5f);
  EXPECT_FLOAT_EQ(R2[0], 10.0f + 10.0f * 0.5f);
  EXPECT_FLOAT_EQ(R3[0], 2.0f);
  EXPECT_FLOAT_EQ(R1[horas - 1], R1[0]);
}

} // namespace

namespace {

// A user function for the outdoor convective coefficient sees the hour's
// outdoor temperature and sun in the period operations, and zero inputs in
// the pulse response and the start-up period.
TEST_F(Elemento1DTest, FuncionDeUsuarioParaLaPeliculaExterior) {
  registro->definirFunciones(1, {"HC-VIENTO"}, {"X1 + X2 / 100 + X3"}, {3}, {{"TEXT", "RDIR", "VEXT"}});
  MuroPrueba m(contexto, 3, -1, horas);
  m.funcionHcExterior = 0;
  std::vector<float> Tz(horas, 21.0f);
  m.calcularPeriodo(-1, Tz.data());
  EXPECT_FLOAT_EQ(m.lado1.hc, 8.0f + 103.0f / 100.0f + 3.0f);  // surface 3 and a wind of 3 m/s
  EXPECT_FLOAT_EQ(m.lado1.hr, 4.5f);                          // the service's own series
  m.calcularArranque(-1, 24);
  EXPECT_FLOAT_EQ(m.lado1.hc, 3.0f);  // only the wind, which is not an input of the call
  std::vector<float> A(24), B(24), C(24), D(24);
  m.calcularConCoeficientes(-1, 24, A.data(), B.data(), C.data(), D.data());
  EXPECT_FLOAT_EQ(m.bloque[0], 3.0f);
}

// Once the zone has filtered them, an element's gains go; its next pass
// makes them again, the same to the bit.  The bridges' load goes only where
// there are no bridges; the kinds no pass fills keep theirs.
TEST_F(Elemento1DTest, GananciasSoltadasLasRehaceLaPasada) {
  std::vector<float> Tz(horas, 21.0f);
  MuroPrueba m(contexto, 3, -1, horas);
  ASSERT_GT(m.numTiposPuente, 1);
  m.anadirPuenteTermico(0, 0.4f, 0.8f, 5.0f, 1.0f);
  m.calcularPeriodo(-1, Tz.data());
  const std::vector<float> A = m.gananciaA, B = m.gananciaB;
  ASSERT_EQ(B.size(), static_cast<std::size_t>(horas));
  EXPECT_NE(B[0], 0.0f);
  EXPECT_GT(m.soltarGanancias(), 0u);
  EXPECT_TRUE(m.gananciaA.empty());
  EXPECT_TRUE(m.gananciaB.empty());
  EXPECT_EQ(m.cargaB.size(), static_cast<std::size_t>(horas));
  m.calcularPeriodo(-1, Tz.data());
  EXPECT_EQ(m.gananciaA, A);
  EXPECT_EQ(m.gananciaB, B);

  MuroPrueba sinPuentes(contexto, 3, -1, horas);
  sinPuentes.calcularPeriodo(-1, Tz.data());
  sinPuentes.soltarGanancias();
  EXPECT_TRUE(sinPuentes.cargaB.empty());  // zero every hour, as an absent series reads

  MuroPrueba trombe(contexto, 3, -1, horas), sinArea(contexto, 3, -1, horas);
  trombe.esMuroTrombe = true;
  sinArea.areas = {0.0f, 0.0f};
  for (MuroPrueba* e : {&trombe, &sinArea}) {
    EXPECT_EQ(e->soltarGanancias(), 0u);
    EXPECT_EQ(e->gananciaA.size(), static_cast<std::size_t>(horas));
  }
}

} // namespace
