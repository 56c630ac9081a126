#include "engine/envelope/SeriesAparcadas.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/envelope/Elemento.h"

namespace {

using motor::Elemento;
using motor::SeriesAparcadas;

std::vector<std::uint32_t> bits(const std::vector<float>& serie) {
  std::vector<std::uint32_t> b;
  for (float v : serie) b.push_back(std::bit_cast<std::uint32_t>(v));
  return b;
}

std::vector<float> rampa(int n, float desde) {
  std::vector<float> s;
  for (int i = 0; i < n; ++i) s.push_back(desde + 0.25f * static_cast<float>(i % 11));
  return s;
}

// Every series an element gives comes back to it with every bit as it went,
// however many elements share it, whether it is one value every hour (the
// zeros of a partition, -0 apart from +0, a NaN) or not, of any length; an
// empty series stays empty and a Trombe wall keeps its own.
TEST(SeriesAparcadasTest, EachElementGetsItsSeriesBackBitForBit) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Caso {
    const char* que;
    std::vector<float> a, b, v1;
  } casos[] = {
      {"alike", rampa(50, 1.0f), rampa(50, -3.0f), rampa(50, 0.5f)},
      {"alike again", rampa(50, 1.0f), rampa(50, -3.0f), rampa(50, 0.5f)},
      {"one value off", rampa(50, 1.0f), rampa(50, -3.0f), rampa(50, 0.5f)},
      {"zeros", std::vector<float>(50, 0.0f), {}, std::vector<float>(50, 0.0f)},
      {"negative zeros", std::vector<float>(50, -0.0f), {}, std::vector<float>(50, 0.0f)},
      {"constant, shorter", std::vector<float>(30, -1.5f), std::vector<float>(30, nan), {}},
      {"constant, longer", std::vector<float>(70, -1.5f), rampa(70, 2.0f), {}},
  };
  casos[2].a[17] = std::nextafter(casos[2].a[17], 100.0f);
  std::vector<std::unique_ptr<Elemento>> elementos;
  SeriesAparcadas aparcadas;
  std::size_t bytes = 0;
  for (const Caso& c : casos) {
    auto e = std::make_unique<Elemento>();
    e->cargaA = c.a;
    e->cargaB = c.b;
    e->cargaVentana1 = c.v1;
    e->gananciaVentana2 = c.v1;
    bytes += aparcadas.aparcar(*e);
    EXPECT_TRUE(e->cargaA.empty() && e->cargaB.empty() && e->cargaVentana1.empty() && e->gananciaVentana2.empty())
        << c.que;
    EXPECT_EQ(aparcadas.aparcar(*e), 0u) << c.que;  // once
    elementos.push_back(std::move(e));
  }
  EXPECT_GT(bytes, 0u);
  // The first two elements share all theirs, an element's two alike series
  // share one and a constant one is one entry: 3 + 0 + 1 + 1 + 2 + 2.
  EXPECT_EQ(aparcadas.distintas(), 10u);

  auto trombe = std::make_unique<Elemento>();
  trombe->esMuroTrombe = true;
  trombe->cargaA = rampa(50, 9.0f);
  EXPECT_EQ(aparcadas.aparcar(*trombe), 0u);
  EXPECT_EQ(trombe->cargaA, rampa(50, 9.0f));

  // Given back in another order than taken, one of them twice.
  for (std::size_t i : {3u, 0u, 6u, 0u, 5u}) aparcadas.devolver(*elementos[i]);
  aparcadas.devolverTodas();
  EXPECT_EQ(aparcadas.distintas(), 0u);
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const Caso& c = casos[i];
    const Elemento& e = *elementos[i];
    SCOPED_TRACE(c.que);
    EXPECT_EQ(bits(e.cargaA), bits(c.a));
    EXPECT_EQ(bits(e.cargaB), bits(c.b));
    EXPECT_EQ(bits(e.cargaVentana1), bits(c.v1));
    EXPECT_EQ(bits(e.gananciaVentana2), bits(c.v1));
    EXPECT_TRUE(e.cargaVentana2.empty() && e.gananciaVentana1.empty());
  }
}

}  // namespace
