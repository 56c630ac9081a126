#include "engine/envelope/Muro1D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <complex>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/envelope/SeriesDerivadas.h"
#include "engine/envelope/SolucionesGuardadas.h"
#include "engine/input/CondicionesPolutantes.h"
#include "engine/input/Directorios.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/Global2.h"
#include "platform/Ficheros.h"
#include "tests/engine/MuroEntrada.h"
#include "tests/engine/SeriesMuro.h"

namespace {

using motor::Muro1D;

const char* const muros =
    "NUM-HORAS = 48\n"
    "\"M1\" = EXTERIOR-WALL\n CONSTRUCTION = \"C1\"\n ABSORPTANCE = 0.6\n ..\n"
    "\"M2\" = ROOF\n CONSTRUCTION = \"C2\"\n ..\n"
    "\"M3\" = EXTERIOR-WALL\n CONSTRUCTION = \"C3\"\n ..\n"
    "\"MU\" = EXTERIOR-WALL\n CONSTRUCTION = \"CU\"\n ..\n"
    "\"C1\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"L1\"\n ..\n"
    "\"C2\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"L2\"\n ..\n"
    "\"C3\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"L3\"\n ..\n"
    "\"CU\" = CONSTRUCTION\n TYPE = U-VALUE\n U-VALUE = 0.5\n ..\n"
    "\"L1\" = LAYERS\n MATERIAL = ( \"Ladrillo\", \"Camara\", \"Lana\", \"Yeso\" )\n"
    " THICKNESS = ( 0.115, &d, &d, 0.015 )\n ..\n"
    "\"L2\" = LAYERS\n MATERIAL = ( \"Panel\", \"Barrera\" )\n ..\n"
    "\"L3\" = LAYERS\n MATERIAL = ( \"XPS\", \"Hormigon\" )\n ..\n";

class Muro1DTest : public pruebas::MuroEntrada {
 protected:
  std::unique_ptr<Muro1D> muro(const std::string& nombre, int c0 = 0, int c1 = -1,
                               float area = 10.0f) {
    const float a[2] = {area, area};
    const int c[2] = {c0, c1};
    return std::make_unique<Muro1D>(contexto, 0, "\"" + nombre + "\"", 2, a, c, zonas, 0);
  }
  std::vector<std::string> zonas{"\"Z1\"", "\"Z2\""};
};

// EN ISO 6946: R = sum d/lambda of the layers (an air layer by its
// resistance); with the surface resistances Rsi = 0.13 and Rse = 0.04 of
// horizontal heat flow, U = 1 / (Rsi + R + Rse).
TEST_F(Muro1DTest, TransmitanciaDeCapasSegunIso6946) {
  prepararMuros(muros);
  const auto m = muro("M1");
  const double R = 0.115 / 0.85 + 0.17 + 0.06 / 0.04 + 0.015 / 0.25;
  EXPECT_NEAR(m->transmitancia, 1.0 / R, 1e-5);
  float UA = 0.0f;
  m->dameTransmitanciaArea(&UA, 25.0f, 1.0f / 0.13f);
  EXPECT_NEAR(UA, 10.0 / (0.13 + R + 0.04), 1e-4);
  float tabla = 0.0f;
  m->dameTransmitanciaAreaTabla(&tabla, 25.0f, 1.0f / 0.13f);
  EXPECT_EQ(tabla, UA);
  float conductancia = 0.0f;
  m->dameConductanciaArea(&conductancia);
  EXPECT_NEAR(conductancia, 10.0 / R, 1e-4);

  // Layer thicknesses from the THICKNESS list ("&d" keeps the material's);
  // the air layer enters the node model 1 cm thick with its conductance.
  ASSERT_EQ(m->numCapas, 4);
  EXPECT_FLOAT_EQ(m->espesor[0], 0.115f);
  EXPECT_FLOAT_EQ(m->espesor[2], 0.06f);
  EXPECT_FLOAT_EQ(m->espesor[1], 0.01f);
  EXPECT_FLOAT_EQ(m->conductividad[1], 0.01f / 0.17f);
  EXPECT_FLOAT_EQ(m->densidad[1], 1.0f);
  EXPECT_FLOAT_EQ(m->calorEspecifico[1], 1000.0f);
  EXPECT_NEAR(m->masaSuperficial, 1800 * 0.115 + 40 * 0.06 + 900 * 0.015, 1e-3);
  // Equivalent air-layer thicknesses sd = mu d.
  EXPECT_NEAR(m->resistenciaVapor[0], 1.15, 1e-5);
  EXPECT_NEAR(m->resistenciaVapor[3], 0.15, 1e-5);
  EXPECT_FLOAT_EQ(m->absortancia1, 0.6f);
  EXPECT_EQ(m->clase, "onedimensional_wall");

  // A material without density is a pure resistance; a diffusion factor
  // above 1e6 is taken as 1e6 and sd is capped at 10000 m.
  const auto m2 = muro("M2");
  EXPECT_NEAR(m2->transmitancia, 1.0 / (0.02 / 0.1 + 0.2 / 1.0), 1e-5);
  EXPECT_FLOAT_EQ(m2->resistencia[0], 0.2f);
  EXPECT_FLOAT_EQ(m2->resistenciaVapor[1], 10000.0f);
}

TEST_F(Muro1DTest, MuroDeTransmitanciaDada) {
  prepararMuros(muros);
  const auto m = muro("MU");
  EXPECT_FLOAT_EQ(m->transmitancia, 0.5f);
  EXPECT_EQ(m->numCapas, 0);
  ASSERT_EQ(m->numTerminos, 1);
  EXPECT_EQ(m->serieX[0], -0.5f);
  EXPECT_EQ(m->serieY[0], 0.5f);
  EXPECT_EQ(m->serieZ[0], -0.5f);
  EXPECT_EQ(m->seriePhi[0], 1.0f);
  // q1 = U (T2 - T1), q2 = U (T1 - T2).
  m->iniciarHistoria(0.0f, 0.0f);
  m->avanzarHistoriaInversa(2.0f, 12.0f);
  EXPECT_FLOAT_EQ(m->historiaQ1[0], 5.0f);
  EXPECT_FLOAT_EQ(m->historiaQ2[0], -5.0f);
  // The face-1 surface balance: h (Tamb - T1) + U (T2 - T1) = 0.
  EXPECT_FLOAT_EQ(m->temperaturaCara(20.0f, 0.0f, 15.0f, 5.0f), 0.5f * 20.0f / 20.5f);
}

TEST_F(Muro1DTest, LadoDelMuro) {
  struct Caso {
    const char* registro;
    const char* tipo;
    bool requisitos;
  } casos[] = {
      {"\"W\" = EXTERIOR-WALL\n CONSTRUCTION = \"CU\"\n ..\n", "none", true},
      {"\"W\" = EXTERIOR-WALL\n CONSTRUCTION = \"CU\"\n INT-WALL-TYPE = ADIABATIC\n ..\n",
       "PARTY-WALL", true},
      {"\"W\" = INTERIOR-WALL\n CONSTRUCTION = \"CU\"\n ..\n", "PARTY-WALL", true},
      {"\"W\" = INTERIOR-WALL\n CONSTRUCTION = \"CU\"\n NEXT-TO = \"Z2\"\n"
       " COMPROBAR-REQUISITOS-MINIMOS = YES\n ..\n",
       "\"Z2\"", true},
      {"\"W\" = ROOF\n CONSTRUCTION = \"CU\"\n COMPROBAR-REQUISITOS-MINIMOS = NO\n ..\n", "none",
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.registro);
    prepararMuros(std::string(c.registro) + "\"CU\" = CONSTRUCTION\n TYPE = U-VALUE\n U-VALUE = 2\n ..\n");
    const auto m = muro("W");
    EXPECT_EQ(m->tipo, c.tipo);
    EXPECT_EQ(m->comprobarRequisitosMinimos, c.requisitos);
    TearDown();
  }
}

TEST_F(Muro1DTest, ErroresDeEntrada) {
  struct Caso {
    const char* entrada;
    const char* mensaje;
  } casos[] = {
      {"", "No se encuentra: \"W\""},
      {"\"W\" = ROOF\n ABSORPTANCE = 0.5\n ..\n", "CONSTRUCTION del muro mal definida: \"W\""},
      {"\"W\" = ROOF\n CONSTRUCTION = \"X\"\n ..\n", "No se encuentra: \"X\""},
      {"\"W\" = ROOF\n CONSTRUCTION = \"X\"\n ..\n\"X\" = CONSTRUCTION\n LAYERS = \"L\"\n ..\n",
       "CONSTRUCTION del muro mal definida: \"W\""},
      {"\"W\" = ROOF\n CONSTRUCTION = \"X\"\n ..\n\"X\" = CONSTRUCTION\n TYPE = U-VALUE\n ..\n",
       "CONSTRUCTION del muro mal definida: \"W\""},
      {"\"W\" = ROOF\n CONSTRUCTION = \"X\"\n ..\n\"X\" = CONSTRUCTION\n TYPE = LAYERS\n"
       " LAYERS = \"L\"\n ..\n",
       "No se encuentra: \"L\""},
      {"\"W\" = ROOF\n CONSTRUCTION = \"X\"\n ..\n\"X\" = CONSTRUCTION\n TYPE = LAYERS\n"
       " LAYERS = \"L\"\n ..\n\"L\" = LAYERS\n THICKNESS = ( 0.1 )\n ..\n",
       "CONSTRUCTION del muro mal definida: \"W\""},
      {"\"W\" = ROOF\n CONSTRUCTION = \"X\"\n ..\n\"X\" = CONSTRUCTION\n TYPE = LAYERS\n"
       " LAYERS = \"L\"\n ..\n\"L\" = LAYERS\n MATERIAL = ( \"Nada\" )\n ..\n",
       "No se encuentra: \"Nada\""},
      {"\"W\" = ROOF\n CONSTRUCTION = \"CU\"\n ROOFPOND = \"P\"\n ..\n"
       "\"CU\" = CONSTRUCTION\n TYPE = U-VALUE\n U-VALUE = 2\n ..\n\"P\" = ROOFPOND\n WCH = 3\n ..\n",
       "ROOFPOND mal definido: \"W\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    prepararMuros(c.entrada);
    EXPECT_PARADA(muro("W"), c.mensaje);
    TearDown();
  }
}

TEST_F(Muro1DTest, Particiones) {
  prepararMuros(muros);
  const float a[2] = {12.0f, 12.0f};
  const int c[2] = {-1, -3};
  Muro1D p(contexto, 7, 2, a, c);
  EXPECT_EQ(p.nombre, "PARTICION-007-E000-E002");
  EXPECT_EQ(p.tipo, "partition");
  EXPECT_FLOAT_EQ(p.transmitancia, 1.0f);  // U_PARTITION
  EXPECT_EQ(p.numTerminos, 1);
  EXPECT_EQ(p.masaSuperficial, 0.0f);
  TearDown();

  // A partition of properties: one layer of the defaults' material.
  prepararMuros(muros, "INDIRECTO",
                "TYPE_PARTITION = PROPERTIES\nCON_PARTITION = 0.5\nTH_PARTITION = 0.1\n" +
                    defectosMinimos());
  Muro1D q(contexto, 1, 2, a, c);
  EXPECT_NEAR(q.transmitancia, 5.0f, 1e-4);
  EXPECT_NEAR(q.masaSuperficial, 1500.0f * 0.1f, 1e-3);
  EXPECT_GT(q.numTerminos, 1);
  EXPECT_NEAR(q.resistenciaVapor[0], 1.0f * 0.1f, 1e-6);  // sd = RV_PARTITION x thickness
  TearDown();

  prepararMuros(muros, "DIRECTO");
  EXPECT_PARADA(Muro1D(contexto, 1, 2, a, c), "EXCEPCION GRAVE: Se esta utilizando con metodo directo");
}

// Walls of one construction share one derivation of their series, and what
// each takes is what its own derivation would leave (series, transmittance,
// layers, node model); a wall whose layers differ in one thickness derives
// its own.
TEST_F(Muro1DTest, SeriesDerivadasUnaVezPorConstruccion) {
  prepararMuros(std::string(muros) +
                "\"M1B\" = EXTERIOR-WALL\n CONSTRUCTION = \"C1\"\n ..\n"
                "\"M5\" = EXTERIOR-WALL\n CONSTRUCTION = \"C5\"\n ..\n"
                "\"C5\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"L5\"\n ..\n"
                "\"L5\" = LAYERS\n MATERIAL = ( \"Ladrillo\", \"Camara\", \"Lana\", \"Yeso\" )\n"
                " THICKNESS = ( 0.116, &d, &d, 0.015 )\n ..\n");
  const auto propio1 = muro("M1"), propio5 = muro("M5");
  motor::SeriesDerivadas almacen;
  contexto.seriesDerivadas = &almacen;
  const auto a = muro("M1");
  const auto b = muro("M1B");
  EXPECT_EQ(almacen.cuantas(), 1u);
  const auto c = muro("M5");
  EXPECT_EQ(almacen.cuantas(), 2u);
  contexto.seriesDerivadas = nullptr;

  const auto estado = [](const motor::FiniteDifferences& m) {
    std::vector<float> v{m.dameA(), m.dameB(), m.dameC(), m.dameD(), m.dameE()};
    std::vector<float> t(static_cast<std::size_t>(m.dameNumNodos()));
    m.dameTemperaturas(t.data());
    v.insert(v.end(), t.begin(), t.end());
    int n = 0;
    m.dameValoresPropios(t.data(), &n);
    v.insert(v.end(), t.begin(), t.end());
    return v;
  };
  const auto igual = [&](const Muro1D& m, const Muro1D& propio) {
    EXPECT_EQ(m.transmitancia, propio.transmitancia);
    EXPECT_EQ(m.numTerminos, propio.numTerminos);
    EXPECT_EQ(m.serieX, propio.serieX);
    EXPECT_EQ(m.serieY, propio.serieY);
    EXPECT_EQ(m.serieZ, propio.serieZ);
    EXPECT_EQ(m.seriePhi, propio.seriePhi);
    EXPECT_EQ(m.serieXDoble, propio.serieXDoble);
    EXPECT_EQ(m.serieYDoble, propio.serieYDoble);
    EXPECT_EQ(m.serieZDoble, propio.serieZDoble);
    EXPECT_EQ(m.seriePhiDoble, propio.seriePhiDoble);
    EXPECT_EQ(m.espesor, propio.espesor);
    EXPECT_EQ(m.conductividad, propio.conductividad);
    EXPECT_EQ(m.densidad, propio.densidad);
    EXPECT_EQ(m.calorEspecifico, propio.calorEspecifico);
    ASSERT_TRUE(m.modeloDF && propio.modeloDF);
    EXPECT_EQ(estado(*m.modeloDF), estado(*propio.modeloDF));
  };
  igual(*a, *propio1);
  igual(*b, *propio1);
  igual(*c, *propio5);
  EXPECT_NE(c->serieXDoble, a->serieXDoble);
  EXPECT_EQ(a->modeloDF, b->modeloDF);
}

// A wall whose hour-by-hour solution reads the inputs of a kept solution
// takes that solution's results: bit for bit what its own solution gives.  One
// input changed by one step in its last bit, it solves its own.
TEST_F(Muro1DTest, SolucionGuardadaComoLaPropia) {
  prepararMuros(std::string(muros) +
                "\"M1B\" = EXTERIOR-WALL\n CONSTRUCTION = \"C1\"\n ABSORPTANCE = 0.6\n ..\n");
  const int n = 48;
  std::vector<float> I(n), Ta(n), Tr(n), hc(n, 20.0f), hr(n), Tz(n, 21.0f), hci(n, 2.5f),
      hri(n, 5.13f), cero(n, 0.0f);
  for (int h = 0; h < n; ++h) {
    const float s = std::sin(6.2831853f * static_cast<float>(h % 24 - 6) / 24.0f);
    I[h] = std::max(0.0f, 600.0f * s);
    Ta[h] = 5.0f + 5.0f * s;
    Tr[h] = Ta[h] - 10.0f;
    hr[h] = 4.5f + 0.01f * static_cast<float>(h);
  }
  const auto solucion = [&](const char* nombre) {
    const auto m = muro(nombre);
    m->calcularCaras(n, -1, I.data(), I.data(), cero.data(), Ta.data(), Tr.data(), hc.data(),
                     hr.data(), cero.data(), cero.data(), cero.data(), Tz.data(), Tz.data(),
                     hci.data(), hri.data(), true);
    std::vector<std::uint32_t> bits(m->gananciaA.size());
    std::memcpy(bits.data(), m->gananciaA.data(), bits.size() * sizeof(float));
    return bits;
  };
  const auto propia = solucion("M1");
  ASSERT_EQ(propia.size(), static_cast<std::size_t>(n));
  motor::SolucionesGuardadas guardadas;
  contexto.solucionesGuardadas = &guardadas;
  EXPECT_EQ(solucion("M1"), propia);
  EXPECT_EQ(guardadas.aciertos(), 0u);
  EXPECT_EQ(solucion("M1B"), propia);
  EXPECT_EQ(guardadas.aciertos(), 1u);
  Ta[30] = std::nextafter(Ta[30], 100.0f);
  const auto otra = solucion("M1B");
  EXPECT_EQ(guardadas.aciertos(), 1u);
  EXPECT_EQ(guardadas.cuantas(), 2u);
  contexto.solucionesGuardadas = nullptr;
  EXPECT_EQ(otra, solucion("M1B"));
}

// The store keeps the computations used last: at most its count, and beyond
// the newest no more bytes than its limit, a series that several share counted
// once.  A result it did not keep, or inputs in other blocks, are not taken.
TEST(SolucionesGuardadas, GuardaLasUltimas) {
  const int n = 100;
  const float serie[4] = {1.0f, -0.5f, 0.25f, 0.1f};
  std::vector<float> pelicula(n, 5.0f), q(n);
  std::vector<std::vector<float>> solAire;
  for (int i = 0; i < 4; ++i) solAire.emplace_back(n, static_cast<float>(i));
  const auto entradas = [&](int i) {
    motor::SolucionesGuardadas::Entradas e;
    e.horas = n;
    e.bloque(serie, sizeof serie);
    e.serie(solAire[i].data());
    for (int k = 0; k < 4; ++k) e.serie(pelicula.data());
    return e;
  };
  const auto guardar = [&](motor::SolucionesGuardadas& g, int i) {
    std::fill(q.begin(), q.end(), static_cast<float>(10 + i));
    const float* r[2] = {q.data(), nullptr};
    g.guardar(entradas(i), r, 2);
  };
  const auto tomada = [&](motor::SolucionesGuardadas& g, int i) {
    std::fill(q.begin(), q.end(), -1.0f);
    float* r[2] = {q.data(), nullptr};
    return g.tomar(entradas(i), r, 2) && q == std::vector<float>(n, static_cast<float>(10 + i));
  };
  motor::SolucionesGuardadas dos(2);
  for (int i = 0; i < 3; ++i) guardar(dos, i);
  EXPECT_FALSE(tomada(dos, 0));
  EXPECT_TRUE(tomada(dos, 1));
  EXPECT_TRUE(tomada(dos, 2));
  std::vector<float> T(n);
  float* conOtro[2] = {q.data(), T.data()};
  EXPECT_FALSE(dos.tomar(entradas(1), conOtro, 2));
  auto partida = entradas(1);
  partida.bloque(nullptr, 0);
  EXPECT_FALSE(dos.tomar(partida, conOtro, 1));
  // Each computation holds its coefficients, sol-air series and result; the films once.
  const std::size_t serieBytes = n * sizeof(float);
  EXPECT_EQ(dos.bytes(), 2 * (sizeof serie + 2 * serieBytes) + serieBytes);
  // Room for two: taken last, computation 1 outlives computation 2.
  motor::SolucionesGuardadas pocas(8, 2 * sizeof serie + 5 * serieBytes);
  guardar(pocas, 1);
  guardar(pocas, 2);
  EXPECT_TRUE(tomada(pocas, 1));
  guardar(pocas, 3);
  EXPECT_EQ(pocas.cuantas(), 2u);
  EXPECT_TRUE(tomada(pocas, 3));
  EXPECT_TRUE(tomada(pocas, 1));
  EXPECT_FALSE(tomada(pocas, 2));
  motor::SolucionesGuardadas ninguna(8, 0);
  guardar(ninguna, 0);
  EXPECT_TRUE(tomada(ninguna, 0));  // the newest stays
}

// The series derived from the layers reproduce the periodic response of EN
// ISO 13786 (surface to surface): a daily sinusoid of the face-1 temperature
// stepped hour by hour through the conduction histories.
TEST_F(Muro1DTest, HistoriasReproducenRespuestaPeriodicaIso13786) {
  prepararMuros(muros);
  const auto m = muro("M3");
  const auto ref = pruebas::iso13786(pruebas::muroDosCapas(), 0.0, 0.0);
  const double muestreo = std::pow(std::sin(M_PI / 24) / (M_PI / 24), 2);
  m->iniciarHistoria(0.0f, 0.0f);
  std::complex<double> q(0.0, 0.0), e(0.0, 0.0);
  const int dias = 20;
  for (int t = 0; t < 24 * dias; ++t) {
    const float T1 = 10.0f * static_cast<float>(std::sin(2 * M_PI * t / 24.0));
    m->avanzarHistoriaInversa(T1, 0.0f);
    if (t >= 24 * (dias - 1)) {
      const std::complex<double> giro = std::polar(1.0, -2 * M_PI * t / 24.0);
      q += static_cast<double>(m->historiaQ2[0]) * giro;
      e += static_cast<double>(T1) * giro;
    }
  }
  const std::complex<double> Y = q / e;
  double desfase = std::fmod(-std::arg(Y) * 24.0 / (2 * M_PI) + 24.0, 24.0);
  EXPECT_NEAR(std::abs(Y), muestreo * ref.modulo, 0.01 * ref.modulo);
  EXPECT_NEAR(desfase, ref.desfaseHoras, 0.1);
}

// Under the direct method the cross and face-2 series are stored exchanged;
// the direct-method history operations give the same fluxes.
TEST_F(Muro1DTest, ConvencionesDeLosDosMetodos) {
  prepararMuros(muros);
  const auto indirecto = muro("M3");
  TearDown();
  prepararMuros(muros, "DIRECTO");
  const auto directo = muro("M3");
  EXPECT_EQ(directo->metodo, "FINITE-DIFFERENCES");
  ASSERT_EQ(directo->numTerminos, indirecto->numTerminos);
  for (int j = 0; j < directo->numTerminos; ++j) {
    EXPECT_EQ(directo->serieY[j], indirecto->serieZ[j]);
    EXPECT_EQ(directo->serieZ[j], indirecto->serieY[j]);
  }
  indirecto->iniciarHistoria(20.0f, 0.0f);
  directo->iniciarHistoria(20.0f, 0.0f);
  for (int t = 0; t < 60; ++t) {
    const float T1 = 5.0f + 8.0f * static_cast<float>(std::sin(t / 4.0)), T2 = 20.0f;
    indirecto->avanzarHistoriaInversa(T1, T2);
    directo->avanzarHistoria(T1, T2);
    ASSERT_NEAR(directo->historiaQ1[0], indirecto->historiaQ1[0], 1e-3) << t;
    ASSERT_NEAR(directo->historiaQ2[0], indirecto->historiaQ2[0], 1e-3) << t;
  }
  float c[5], d[5];
  indirecto->dameCoeficientesCaraInversa(&c[0], &c[1], &c[2], &c[3], &c[4]);
  directo->dameCoeficientesCara(&d[0], &d[1], &d[2], &d[3], &d[4]);
  EXPECT_EQ(d[0], c[2]);  // the face-2 self term
  EXPECT_EQ(d[1], c[0]);
  EXPECT_EQ(d[2], c[1]);  // the cross term
  EXPECT_NEAR(d[3], c[4], 1e-3);
  EXPECT_NEAR(d[4], c[3], 1e-3);
}

// Over a year of whole days the wall starts and ends in the same periodic
// state, so what enters it equals what leaves it (the stored heat does not
// change), and the mean heat flow is the steady one of the mean sol-air
// temperature: U_env (mean Tsa1 - T2).
TEST_F(Muro1DTest, ConduccionAnualConservaLaEnergia) {
  prepararMuros("NUM-HORAS = 8760\n" + std::string(muros + 15));
  const auto m = muro("M1");
  const int n = 8760;
  std::vector<float> I(n), Ta(n), cero(n, 0.0f), T2(n, 20.0f), hc1(n, 15.0f), hr1(n, 5.0f),
      hc2(n, 3.0f), hr2(n, 5.0f);
  for (int h = 0; h < n; ++h) {
    const double dia = 2 * M_PI * (h % 24) / 24.0, anio = 2 * M_PI * h / 8760.0;
    Ta[h] = static_cast<float>(15.0 - 10.0 * std::cos(anio) + 5.0 * std::sin(dia));
    I[h] = static_cast<float>(std::max(0.0, 400.0 * std::sin(dia)));
  }
  m->calcularCaras(n, -1, I.data(), cero.data(), cero.data(), Ta.data(), Ta.data(), hc1.data(),
                   hr1.data(), cero.data(), cero.data(), cero.data(), T2.data(), T2.data(),
                   hc2.data(), hr2.data(), true);
  const std::vector<float> q2 = m->gananciaA;
  m->calcularCaras(n, 0, I.data(), cero.data(), cero.data(), Ta.data(), Ta.data(), hc1.data(),
                   hr1.data(), cero.data(), cero.data(), cero.data(), T2.data(), T2.data(),
                   hc2.data(), hr2.data(), true);
  const std::vector<float> q1 = m->gananciaA;
  double neto = 0.0, bruto = 0.0, medioQ2 = 0.0, medioTsa = 0.0;
  for (int h = 0; h < n; ++h) {
    neto += q1[h] + q2[h];
    bruto += std::fabs(q2[h]);
    medioQ2 += q2[h] / n;
    medioTsa += (0.6 * I[h] + 20.0 * Ta[h]) / 20.0 / n;
  }
  EXPECT_LT(std::fabs(neto), 1e-4 * bruto);
  const double Uenv = 1.0 / (1.0 / m->transmitancia + 1.0 / 20.0 + 1.0 / 8.0);
  EXPECT_NEAR(medioQ2, Uenv * (medioTsa - 20.0), 0.002 * std::fabs(Uenv * (medioTsa - 20.0)));
}

// The block response: a unit pulse absorbed on the face that sees the zone.
// Between two zones, the face chosen follows the zone; a symmetric wall
// answers each face alike.
TEST_F(Muro1DTest, RespuestaAPulsoSegunLaZona) {
  prepararMuros(muros);
  const auto m = muro("MU", -1, -2);
  const int n = 24;
  std::vector<float> h(n, 4.0f), a1(n), b1(n), c1(n), d1(n), a2(n), b2(n), c2(n), d2(n);
  m->calcularBloque(-1, n, a1.data(), b1.data(), c1.data(), d1.data(), h.data(), h.data(),
                    h.data(), h.data());
  m->calcularBloque(-2, n, a2.data(), b2.data(), c2.data(), d2.data(), h.data(), h.data(),
                    h.data(), h.data());
  EXPECT_EQ(c1[0], 0.0f);
  // The pulsed face warms: 1 W/m2 over films of 8 W/m2K and a wall of U 0.5.
  EXPECT_NEAR(c1[1], (8.0f + 0.5f) / (8.0f * (8.0f + 0.5f) + 8.0f * 0.5f), 1e-4);
  for (int t = 0; t < n; ++t) {
    EXPECT_FLOAT_EQ(c1[t], d2[t]);
    EXPECT_FLOAT_EQ(a1[t], b2[t]);
  }
}

// The surface check of EN ISO 13788: fRsi = 1 - Rsi U' with Rsi = 0.25 and
// U' environment to environment; equal to the minimum passes.
TEST_F(Muro1DTest, FactorDeTemperaturaSuperficial) {
  prepararMuros("\"W\" = EXTERIOR-WALL\n CONSTRUCTION = \"CU\"\n ..\n"
                "\"CU\" = CONSTRUCTION\n TYPE = U-VALUE\n U-VALUE = 2.04964\n ..\n");
  const auto m = muro("W");
  // 1/U' = 1/2.04964 + 1/25 + 1/7.69 ~ 1/1.52: fRsi = 0.62.
  float UA = 0.0f;
  m->dameTransmitanciaArea(&UA, 25.0f, 7.69f);
  const float fRsi = 1.0f - 0.25f * UA / 10.0f;
  EXPECT_NEAR(fRsi, 0.62f, 0.001f);
  m->comprobarCondensacion(fRsi, 25.0f, 7.69f);
  EXPECT_EQ(contexto.global2->numeroAvisos(1), 0);
  m->comprobarCondensacion(0.64f, 25.0f, 7.69f);
  ASSERT_EQ(contexto.global2->numeroAvisos(1), 1);
  EXPECT_EQ(contexto.global2->avisosClase(1)[0], "\"W\": fRsi = 0.62 fRsi_minimo = 0.64");
}

// Saturation pressure of EN ISO 13788 (over water and over ice).
double psatIso13788(double t) {
  return t >= 0.0 ? 610.5 * std::exp(17.269 * t / (237.3 + t)) : 610.5 * std::exp(21.875 * t / (265.5 + t));
}

// The monthly Glaser balance of EN ISO 13788: a wall of an insulating inner
// layer behind a vapour-tight outer layer condenses at the interface between
// them, g = delta0 ((pi - psat_c) / (sd_T - sd_c) - (psat_c - pe) / sd_c) per
// second, with delta0 = 2e-10 kg/(m s Pa).
TEST_F(Muro1DTest, CondensacionIntersticialDeGlaser) {
  prepararMuros("\"W\" = EXTERIOR-WALL\n CONSTRUCTION = \"CG\"\n ..\n"
                "\"CG\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"LG\"\n ..\n"
                "\"LG\" = LAYERS\n MATERIAL = ( \"Hormigon\", \"LanaMineral\" )\n"
                " THICKNESS = ( 0.05, 0.08 )\n ..\n"
                "\"LanaMineral\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.08\n CONDUCTIVITY = 0.035\n"
                " DENSITY = 30\n SPECIFIC-HEAT = 1450\n VAPOUR-DIFFUSIVITY-FACTOR = 1\n ..\n",
                "INDIRECTO", "HCEXT = 20.0\nHREXT = 5.0\nHCINT = 3.0\nHRINT = 4.69\n" + defectosMinimos());
  const auto m = muro("W");
  float Te[12], Ti[12], HRe[12], HRi[12];
  for (int k = 0; k < 12; ++k) {
    const double c = std::cos(2 * M_PI * k / 12.0);
    Te[k] = static_cast<float>(10.0 - 10.0 * c);  // 0 C in January, 20 C in July
    Ti[k] = 20.0f;
    HRe[k] = 0.8f;
    HRi[k] = 0.6f;
  }
  const auto b = m->balanceGlaser(Te, Ti, HRe, HRi);
  ASSERT_EQ(b.N, 2);  // one sub-layer each: interfaces 0, 1 and 2
  ASSERT_EQ(b.condensa[1], 1);
  // January by hand.
  const double Rse = 1.0 / 25.0, Rsi = 1.0 / 7.69, R1 = 0.05 / 1.65, R2 = 0.08 / 0.035;
  const double Rt = Rse + R1 + R2 + Rsi;
  const double Tc = Te[0] + (Ti[0] - Te[0]) * (Rse + R1) / Rt;
  const double pe = 0.8 * psatIso13788(Te[0]), pi = 0.6 * psatIso13788(Ti[0]);
  const double sdc = 0.05 * 80, sdT = sdc + 0.08;
  const double psatc = psatIso13788(Tc);
  const double g = 2e-10 * ((pi - psatc) / (sdT - sdc) - (psatc - pe) / sdc) * 31 * 86400;
  EXPECT_GT(g, 0.0);
  EXPECT_NEAR(b.g[0][1], g, 0.005 * g);
  // The insulation collects condensate: a class-2 notice with the wall's name.
  m->comprobarCondensacionIntersticial(0.0f, 25.0f, 7.69f, Te, Ti, HRe, HRi);
  ASSERT_EQ(contexto.global2->numeroAvisos(2), 1);
  EXPECT_EQ(contexto.global2->avisosClase(2)[0], "\"W\"");

  // Dry indoor air: nothing condenses, nothing is recorded.
  for (float& h : HRi) h = 0.2f;
  const auto seco = m->balanceGlaser(Te, Ti, HRe, HRi);
  EXPECT_FALSE(seco.hayCondensacion);
  for (int k = 0; k <= seco.N; ++k) EXPECT_EQ(seco.condensa[k], 0);
}

// Profiles of a finite-difference wall and the field dump.
TEST_F(Muro1DTest, PerfilesYVolcadoDeCampos) {
  struct Caso {
    const char* informe;
    int horas, perfiles;
    float intervalo;
  } casos[] = {{"DAILY", 8760, 365, 86400.0f}, {"MONTHLY", 8760, 12, 2628000.0f},
               {"HOURLY", 48, 48, 3600.0f},     {"NONE", 48, 0, -1.0f}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.informe);
    prepararMuros("NUM-HORAS = " + std::to_string(c.horas) +
                      "\n\"W\" = EXTERIOR-WALL\n CONSTRUCTION = \"C3\"\n PROFILE-REPORT = " +
                      c.informe + "\n ..\n" + std::string(muros).substr(std::string(muros).find("\"C3\"")),
                  "DIRECTO");
    const auto m = muro("W");
    EXPECT_EQ(m->numPerfiles, c.perfiles);
    EXPECT_FLOAT_EQ(m->intervaloPerfil, c.intervalo);
    TearDown();
  }

  // Two days of hourly steps with DAILY profiles: rows 0 and 86400.
  prepararMuros("NUM-HORAS = 48\n\"W\" = EXTERIOR-WALL\n CONSTRUCTION = \"C3\"\n"
                " PROFILE-REPORT = DAILY\n ..\n" +
                    std::string(muros).substr(std::string(muros).find("\"C3\"")),
                "DIRECTO");
  instalarCarpetas();
  auto m = muro("W");
  m->ponerIndice(4);
  EXPECT_EQ(m->dameIndice(), 4);
  ASSERT_EQ(m->numPerfiles, 2);
  m->iniciarHistoria(20.0f, 0.0f);
  for (int t = 0; t < 48; ++t) m->avanzarHistoria(0.0f, 20.0f);
  m->escribirCampos();
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(tmp.fichero("mthsM004.txt"), texto));
  EXPECT_NE(texto.find(", \"W\"\nTemperature Fields\nx(m)\t"), std::string::npos) << texto;
  EXPECT_NE(texto.find("\n0.00\t"), std::string::npos);
  EXPECT_NE(texto.find("\n86400.00\t"), std::string::npos);
  // After a day the outer nodes have cooled towards 0 C.
  EXPECT_LT(m->perfilesTemperatura[1][0], 10.0f);

  // No profiles: no file.
  m->informePerfil = "NONE";
  m->ponerIndice(5);
  m->escribirCampos();
  EXPECT_FALSE(std::filesystem::exists(tmp.fichero("mthsM005.txt")));
}

// Pollutant mode (POLLUTANT-CONDITIONS under the direct method): the coating's
// emission rates in kg/(m2 s) and one diffusion model per pollutant, with
// the partition coefficient of each layer's material (a missing one repeats
// the previous layer's, 0 for the first).
TEST_F(Muro1DTest, ContaminantesDelRecubrimientoYDeLasCapas) {
  prepararMuros("NUM-HORAS = 48\n"
                "\"PC\" = POLLUTANT-CONDITIONS\n POLLUTANT-LIST = ( \"HCHO\" )\n"
                " DIFFUSIVITY-ON-AIR = ( 1.8e-5 )\n ..\n"
                "\"W\" = EXTERIOR-WALL\n CONSTRUCTION = \"CP\"\n ..\n"
                "\"V\" = EXTERIOR-WALL\n CONSTRUCTION = \"CQ\"\n ..\n"
                "\"CP\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"LP\"\n SURFACE-COATING = \"SC\"\n ..\n"
                "\"CQ\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"LP\"\n ..\n"
                "\"SC\" = SURFACE-COATING\n EMMI-POLLUTANT = ( \"HCHO\" )\n EMMI-RATE = ( 3600 )\n ..\n"
                "\"LP\" = LAYERS\n MATERIAL = ( \"LadrilloP\", \"YesoP\", \"YesoQ\" )\n ..\n"
                "\"LadrilloP\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.1\n CONDUCTIVITY = 0.85\n"
                " DENSITY = 1800\n SPECIFIC-HEAT = 1000\n POROSITY = 0.2\n TORTUOSITY = 4\n ..\n"
                "\"YesoP\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.015\n CONDUCTIVITY = 0.25\n"
                " DENSITY = 900\n SPECIFIC-HEAT = 1000\n POROSITY = 0.4\n TORTUOSITY = 2\n ..\n"
                "\"YesoQ\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.01\n CONDUCTIVITY = 0.25\n"
                " DENSITY = 900\n SPECIFIC-HEAT = 1000\n POROSITY = 0.4\n TORTUOSITY = 2\n ..\n"
                "\"HCHO\" = PARTITION-COEFFICIENT\n \"YesoP\" = 3.0\n ..\n",
                "DIRECTO");
  const motor::LeerBDL bloque(*contexto.lectorEntrada, "POLLUTANT-CONDITIONS", "\"PC\"");
  motor::LeerBDL copia = bloque;
  motor::CondicionesPolutantes pc(copia, "\"PC\"");
  contexto.contaminantes = &pc;
  const auto m = muro("W");
  EXPECT_EQ(m->tipoCalculo, "POLLUTANT");
  ASSERT_EQ(m->numContaminantes, 1);
  float e = -1.0f;
  m->dameValorHora(0, &e);
  EXPECT_NEAR(e, 1e-9f, 1e-15f);
  m->dameValorHora(1, &e);
  EXPECT_EQ(e, 0.0f);
  EXPECT_EQ(m->coefParticion[0], (std::vector<float>{0.0f, 3.0f, 3.0f}));
  EXPECT_NEAR(m->capacidadContaminante[0][1], 1.2 * 0.4 + (900 - 1.2 * 0.4) * 3.0, 1e-2);
  EXPECT_NEAR(m->difusividadEfectiva[0][0], 1.8e-5 * 0.2 / 4 * 1.2, 1e-10);
  int nodos = 0;
  m->dameEstadoDFCapa(0, &nodos);
  EXPECT_GT(nodos, 0);
  // A unit concentration on face 1 enters the layers.
  float a = 0, b = 0, c = 0, d = 0, f = 0;
  for (int t = 0; t < 5; ++t) m->actualizarDFCapa(0, 1.0f, 0.0f);
  m->dameValoresDFCapa(0, &a, &b, &c, &d, &f);
  EXPECT_LT(a, 0.0f);
  // Without a coating the wall emits nothing.
  muro("V")->dameValorHora(0, &e);
  EXPECT_EQ(e, 0.0f);
  contexto.contaminantes = nullptr;
}

// The roof pond of a roof, read for the zonal model, and the zonal model's
// second reading of the same record: its pond serves the caller's zones,
// and a NEXT-TO is not read.
TEST_F(Muro1DTest, EstanqueDeCubiertaYRelecturaZonal) {
  prepararMuros("NUM-HORAS = 48\nTIME-STEP = 900\n"
                "\"R\" = ROOF\n CONSTRUCTION = \"C3\"\n ROOFPOND = \"P\"\n ..\n"
                "\"I\" = INTERIOR-WALL\n CONSTRUCTION = \"C3\"\n NEXT-TO = \"Z2\"\n ..\n"
                "\"P\" = ROOFPOND\n DEPTH = 0.2\n DROP-RADIUS = 0.001\n CP-NEXT-TO = ( \"Z2\" )\n ..\n" +
                    std::string(muros).substr(std::string(muros).find("\"C3\"")),
                "DIRECTO");
  const auto r = muro("R");
  ASSERT_TRUE(r->tieneEstanque);
  EXPECT_FLOAT_EQ(r->estanque.profundidad, 0.2f);
  EXPECT_FLOAT_EQ(r->estanque.radioGota, 0.001f);
  EXPECT_FLOAT_EQ(r->estanque.transmitanciaCubierta, 1.0f);  // no cover
  EXPECT_EQ(r->estanque.zonas, std::vector<int>{1});
  EXPECT_FLOAT_EQ(r->estanque.pasoTiempo, 900.0f);
  EXPECT_FLOAT_EQ(r->pasoTiempo, 900.0f);
  EXPECT_FALSE(r->tieneTorre);

  const float a[2] = {10.0f, 10.0f};
  const int c[2] = {0, -1}, zonasCubierta[1] = {0};
  Muro1D segunda(contexto, 0, "\"R\"", 2, a, c, 1, zonasCubierta, 0);
  EXPECT_EQ(segunda.estanque.zonas, std::vector<int>{0});
  EXPECT_FLOAT_EQ(segunda.estanque.pasoTiempo, 3600.0f);
  EXPECT_EQ(segunda.numTerminos, r->numTerminos);
  Muro1D interior(contexto, 0, "\"I\"", 2, a, c, 0, nullptr, 0);
  EXPECT_EQ(interior.tipo, "none");
  EXPECT_EQ(muro("I")->tipo, "\"Z2\"");
}

} // namespace
