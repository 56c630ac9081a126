#include "hvac/library/Polaco.h"

#include <gtest/gtest.h>

namespace {

TEST(PolacoTest, Casos) {
  struct Caso {
    std::vector<std::string> tokens;
    double resultado;
    const char* salida;
  };
  const std::string lleno(" error : stack full \n ");
  const std::string vacio("error : stack empty \n");
  std::vector<std::string> ciento_uno(101, "1");
  const Caso casos[] = {
      {{"2", "3", "-"}, -1, ""},
      {{"6", "3", "/"}, 2, ""},
      {{"2", "3", "4", "*", "+"}, 14, ""},
      {{"1", "0", "/"}, 1, "zero divisor popped \n"},
      {{"5", "-2"}, -5, "error : stack empty \n"},
      {{}, 0, "error : stack empty \n"},
      {ciento_uno, 0, " error : stack full \n error : stack empty \n"},
      {{"abc"}, 0, ""},
      {{""}, 0, ""},
      {{"1e3"}, 1000, ""},
      {{"2", "3", "+5"}, 5, ""},
      {{"0", "2", "-"}, -2, ""},
      {{" 21.000000", "1.5", "*"}, 31.5, ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tokens.size() ? k.tokens[0] : "none");
    Polaco p;
    testing::internal::CaptureStdout();
    const double r = p.evaluar(k.tokens);
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, k.resultado);
    EXPECT_EQ(salida, k.salida);
    EXPECT_EQ(p.hayError(), !salida.empty());
  }
}

TEST(PolacoTest, ElResultadoQuedaEnLaPila) {
  Polaco p;
  EXPECT_EQ(p.evaluar({"2", "3", "+"}), 5);
  EXPECT_EQ(p.dameTope(), 1);
  EXPECT_EQ(p.evaluar({"4", "*"}), 20);  // on top of the 5
  EXPECT_EQ(p.dameTope(), 1);
}

}  // namespace
