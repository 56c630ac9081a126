#include "core/Contenedor.h"
#include "core/FabricaObjetos.h"
#include "core/NombresPorDefecto.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stand-ins for the kinds that later layers register.
class Nodo : public Contenedor {
 public:
  using Contenedor::Contenedor;
};

// Keeps the mode it was built with, so a test can see that the factory passed it on.
class VentanaDePrueba : public ObjetoBase {
 public:
  VentanaDePrueba(const std::string& n, std::uint8_t m) : ObjetoBase(n), modo(m) { tipo = 4; }
  std::uint8_t modo;
};

class ResultadoDePrueba : public Contenedor {
 public:
  using Contenedor::Contenedor;
};

// One maker serves many codes and sets no kind, so the kind read later from a child was not set by
// the maker.
std::unique_ptr<ObjetoBase> nodo(const std::string& n) { return std::make_unique<Nodo>(n); }

class Fabrica : public ::testing::Test {
 protected:
  // Registrations and counters are static and outlive each test. Both are cleared here so that
  // every test starts numbering at 1.
  void SetUp() override {
    FabricaObjetos::vaciar();
    for (int t : {1, 2, 3, 7, 9, 38, 64, 83, 84, 92}) FabricaObjetos::registrar(t, nodo);
    FabricaObjetos::registrarConModo(4, [](const std::string& n, std::uint8_t m) {
      return std::make_unique<VentanaDePrueba>(n, m);
    });
    // Kind 2 is also registered above as an ordinary object. The different class shows which of
    // the two tables was used.
    FabricaObjetos::registrarResultado(
        2, [](const std::string& n) { return std::make_unique<ResultadoDePrueba>(n); });
    NombresPorDefecto::reiniciar();
  }
  void TearDown() override { FabricaObjetos::vaciar(); }

  static std::vector<std::string> hijos(Contenedor& c) {
    std::vector<std::string> l;
    c.dameNombresHijos(l);
    return l;
  }
};

}  // namespace

TEST_F(Fabrica, SoloSeRegistranLosCodigosQueLasFabricasCrean) {
  EXPECT_FALSE(FabricaObjetos::registrar(14, nodo));
  EXPECT_FALSE(FabricaObjetos::registrar(66, nodo));
  EXPECT_FALSE(FabricaObjetos::registrar(93, nodo));
  EXPECT_FALSE(FabricaObjetos::registrarResultado(3, nodo));
  EXPECT_TRUE(FabricaObjetos::registrarResultado(60, nodo));
}

// The widths are minimums: two digits for kind 1, three for 3 and 9, no padding for 65 and 92. A
// longer number is not cut, so call 100 gives B100. Kinds without a format give an empty name.
TEST_F(Fabrica, FormatosDeLosSufijos) {
  Contenedor c("C");
  struct Caso {
    std::uint8_t tipo;
    int llamadas;
    const char* ultimo;
  } casos[] = {
      {1, 1, "B01"},   {1, 100, "B100"},  {33, 7, "B07"},      {3, 1, "B001"},
      {9, 7, "B007"},  {63, 1234, "B1234"}, {65, 1, "B1"},     {92, 12, "B12"},
      {0, 1, ""},      {14, 1, ""},       {66, 1, ""},         {93, 1, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(int(k.tipo));
    NombresPorDefecto::reiniciar();
    std::string n;
    // Each call uses up a number even though no child is added.
    for (int i = 0; i < k.llamadas; ++i) n = c.dameNombrePorDefecto("B", k.tipo);
    EXPECT_EQ(n, k.ultimo);
  }
}

TEST_F(Fabrica, CrearHijoNombraDesdeElContenedorYNumeraPorTipo) {
  Nodo planta("P01");
  // An empty base takes the name of the container: "P01" followed by "01".
  EXPECT_EQ(planta.crearHijo("", 2), "P0101");
  EXPECT_EQ(planta.crearHijo("", 2), "P0102");
  EXPECT_EQ(planta.crearHijo("Muro", 3), "Muro001");  // its own counter
  ASSERT_EQ(planta.dameNumeroHijos(), 3);
  ObjetoBase* espacio = planta.dameHijo(0);
  EXPECT_EQ(espacio->dameTipo(), 2);  // the factory records the code
  EXPECT_EQ(espacio->damePadre(), &planta);

  // A name taken anywhere in the subtree (the container's own included)
  // consumes a number.
  auto* espacio2 = static_cast<Contenedor*>(planta.dameHijo(1));
  // The new object is a grandchild of planta. The next number, 3, gives P0103, which is taken, so
  // 4 is used.
  espacio2->anadirHijo(new ObjetoBase("P0103"));
  EXPECT_EQ(planta.crearHijo("", 2), "P0104");
  Nodo p("P");
  p.anadirHijo(new ObjetoBase("P01"));
  EXPECT_EQ(p.crearHijo("", 1), "P02");
}

// A free name is used as it is and takes no number. X is taken and becomes X001; Y is free; with
// true a number is forced, and the next one is 2.
TEST_F(Fabrica, CrearHijoNombreUsaElNombreLibre) {
  Nodo espacio("E");
  espacio.anadirHijo(new ObjetoBase("X"));
  EXPECT_EQ(espacio.crearHijoNombre("X", 3, false), "X001");
  EXPECT_EQ(espacio.crearHijoNombre("Y", 3, false), "Y");
  EXPECT_EQ(espacio.crearHijoNombre("Y", 3, true), "Y002");
  EXPECT_EQ(espacio.crearHijoNombre("", 3, false), "E003");  // its own name is taken
  EXPECT_EQ(hijos(espacio), (std::vector<std::string>{"X", "X001", "Y", "Y002", "E003"}));
}

TEST_F(Fabrica, SombrasComparteContador) {
  Nodo edificio("Edificio");
  EXPECT_EQ(edificio.crearHijo("S", 7), "S001");
  // Kinds 7 and 64 draw from the same counter, but the child keeps the code it was asked for.
  EXPECT_EQ(edificio.crearHijo("S", 64), "S002");
  EXPECT_EQ(edificio.crearHijoNombre("T", 7, true), "T003");
  EXPECT_EQ(edificio.dameHijo(1)->dameTipo(), 64);
}

TEST_F(Fabrica, CodigosQueSoloConoceUnaDeLasFabricas) {
  Nodo sistemas("Sistemas");
  EXPECT_EQ(sistemas.crearHijo("Multizona_ED2_", 83), "Multizona_ED2_1");
  EXPECT_EQ(sistemas.crearHijo("Multizona_CD2_", 84), "Multizona_CD2_1");
  EXPECT_EQ(sistemas.crearHijo("TE", 92), "TE1");
  EXPECT_EQ(sistemas.crearHijoNombre("M", 83, false), "M");  // by name: not created
  EXPECT_EQ(sistemas.crearHijoNombre("D", 38, false), "D");
  // The name comes back and a number is used, but the list below has no D001.
  EXPECT_EQ(sistemas.crearHijo("D", 38), "D001");  // automatic: not created
  EXPECT_EQ(hijos(sistemas),
            (std::vector<std::string>{"Multizona_ED2_1", "Multizona_CD2_1", "TE1", "D"}));
}

TEST_F(Fabrica, CodigosSinClaseNoCreanNada) {
  Nodo c("C");
  EXPECT_EQ(c.crearHijo("B", 14), "");
  EXPECT_EQ(c.crearHijo("B", 200), "");
  EXPECT_EQ(c.crearHijoNombre("Libre", 14, false), "Libre");
  // The name equals that of the container, so it would need a number, and kind 14 has no format
  // for one.
  EXPECT_EQ(c.crearHijoNombre("C", 14, false), "");  // taken: no number to try
  // A kind that this program does not register: the name, and nothing made.
  EXPECT_EQ(c.crearHijo("M", 5), "M001");
  EXPECT_EQ(c.dameNumeroHijos(), 0);
}

TEST_F(Fabrica, VentanasEspecialesYPoligonosCompartenContador) {
  Nodo muro("L");
  EXPECT_EQ(muro.crearHijoEspecial("V", 1, 4), "V");
  auto* v = dynamic_cast<VentanaDePrueba*>(muro.dameHijo(0));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->modo, 1);
  // The plain "V" took no number, so the polygon gets 1. Windows and polygons then alternate on
  // one counter: V002, L_3, L004.
  EXPECT_EQ(muro.crearDesdePoligono(), "L_1");
  EXPECT_EQ(muro.crearHijoEspecial("V", 0, 4), "V002");
  EXPECT_EQ(muro.crearDesdePoligono(), "L_3");
  EXPECT_EQ(muro.crearHijoEspecial("", 0, 4), "L004");
  EXPECT_EQ(muro.crearHijoEspecial("W", 0, 3), "W");  // not a window: nothing made
  EXPECT_EQ(hijos(muro), (std::vector<std::string>{"V", "L_1", "V002", "L_3", "L004"}));
  EXPECT_EQ(muro.dameHijo(1)->dameTipo(), 9);
}

TEST_F(Fabrica, ResultadosConElNombreDado) {
  Nodo res("Res");
  EXPECT_EQ(res.crearResultado("Res", "ignorado", 2), "Res");  // neither completed nor checked
  // Kind 3 has an ordinary maker but none for results, so only the name is returned and the count
  // stays at 1.
  EXPECT_EQ(res.crearResultado("R3", "", 3), "R3");
  ASSERT_EQ(res.dameNumeroHijos(), 1);
  EXPECT_NE(dynamic_cast<ResultadoDePrueba*>(res.dameHijo(0)), nullptr);
}

TEST_F(Fabrica, DestruirCualquierContenedorReiniciaLosContadores) {
  Nodo edificio("E");
  EXPECT_EQ(edificio.crearHijo("", 1), "E01");
  EXPECT_EQ(edificio.crearHijo("", 1), "E02");
  auto* planta = static_cast<Contenedor*>(edificio.dameHijo(0));
  EXPECT_EQ(planta->crearHijo("", 2), "E0101");
  EXPECT_EQ(planta->crearHijo("", 3), "E01001");

  // Taken out of its parent first, because a container deletes its children and would delete this
  // one a second time.
  edificio.quitarHijo(planta);
  delete planta;  // deletes its spaces and walls, and resets every counter

  // Numbering restarts; E01 is free again, E02 is taken and skipped.
  EXPECT_EQ(edificio.crearHijo("", 1), "E01");
  EXPECT_EQ(edificio.crearHijo("", 1), "E03");
  { Contenedor temporal("T"); }
  Nodo otro("O");
  EXPECT_EQ(otro.crearHijo("", 2), "O01");
  EXPECT_EQ(otro.crearDesdePoligono(), "O_1");
}
