#include "tests/model/InstalacionModelo.h"

#include <cstdio>

#include "core/LeerBDL.h"
#include "model/building/ListaPoligono.h"
#include "model/building/Planta.h"

namespace {

class ListaPoligonoTest : public pruebas::InstalacionModelo {
 protected:
  // A square outline of side l at (x, y) in the list, as the current one.
  static void cuadrado(ListaPoligono& lista, float x, float y, float l) {
    lista.crearPoligono("Q");
    Poligono* p = lista.damePoligonoActual();
    for (auto [a, b] : {std::pair{x, y}, {x + l, y}, {x + l, y + l}, {x, y + l}}) p->anadirVertice(a, b);
  }
};

TEST_F(ListaPoligonoTest, UnaListaNueva) {
  ListaPoligono lista("L");
  std::string t = "sin tocar";
  lista.dameAtributoTexto("Nombre", t);
  EXPECT_EQ(t, "");
  EXPECT_EQ(lista.esValido(), 0);
  int n = 7;
  lista.dameAtributoEntero("Numero puntos", n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(lista.damePlanta()->dameNombre(), "L");
}

TEST_F(ListaPoligonoTest, ComprobacionDeLosContornos) {
  ListaPoligono separados("A");
  cuadrado(separados, 0, 0, 2);
  cuadrado(separados, 5, 0, 2);
  EXPECT_EQ(separados.esValido(), 0);
  ListaPoligono contiguos("B");  // sharing an edge is allowed
  cuadrado(contiguos, 0, 0, 2);
  cuadrado(contiguos, 2, 0, 2);
  EXPECT_EQ(contiguos.esValido(), 0);
  ListaPoligono solapados("C");
  cuadrado(solapados, 0, 0, 2);
  cuadrado(solapados, 1, 1, 2);
  EXPECT_EQ(solapados.esValido(), 2);
  ListaPoligono lazo("D");
  lazo.crearPoligono("Q");
  for (auto [a, b] : {std::pair{0.f, 0.f}, {2.f, 2.f}, {2.f, 0.f}, {0.f, 2.f}})
    lazo.damePoligonoActual()->anadirVertice(a, b);
  EXPECT_EQ(lazo.esValido(), 1);
}

TEST_F(ListaPoligonoTest, AtributosDeLaPlantaDeTrabajoYDelContornoActual) {
  ListaPoligono lista("L");
  cuadrado(lista, 0, 0, 3);
  lista.ponAtributoTexto("Cota", "2.8");
  lista.ponAtributoTexto("Multiplicador", "3");
  lista.ponAtributoReal("AlturaEspacios", 2.7f);
  float cota = 0;
  lista.dameAtributoReal("Cota", cota);
  EXPECT_FLOAT_EQ(cota, 2.8f);
  float altura = 0;
  lista.damePlanta()->dameAtributoReal("AlturaEspacios", altura);
  EXPECT_FLOAT_EQ(altura, 2.7f);
  std::string t;
  lista.dameAtributoTexto("NombrePoligono", t);
  EXPECT_EQ(t, lista.damePoligonoActual()->dameNombre());
  lista.damePlanta()->dameAtributoTexto("Poligono", t);
  EXPECT_EQ(t, lista.damePoligonoActual()->dameNombre());
  int n = 0;
  lista.dameAtributoEntero("Numero puntos", n);
  EXPECT_EQ(n, 4);
  std::vector<std::string> espacios;
  lista.dameNombresEspacios(espacios);
  EXPECT_EQ(espacios, std::vector<std::string>{"Espacio" + lista.damePoligonoActual()->dameNombre()});
  lista.ponAtributoTexto("Nombre", "Nueva");
  EXPECT_EQ(lista.damePlanta()->dameNombre(), "Nueva");

  Planta otra("P9");
  otra.ponAtributoTexto("AlturaPlanta", "4");
  lista.tomarPlanta(&otra);
  lista.dameAtributoReal("Cota", cota);
  EXPECT_FLOAT_EQ(cota, 4);
}

TEST_F(ListaPoligonoTest, CopiaLecturaYReinicio) {
  Contenedor origen("O");
  auto* a = new Poligono("Salon_P1");
  a->anadirVertice(0, 0);
  auto* b = new Poligono("Cocina");
  origen.anadirHijo(a);
  origen.anadirHijo(b);
  ListaPoligono lista("L");
  lista.copiarPoligonos(&origen);
  ASSERT_EQ(lista.dameNumeroHijos(), 2);
  EXPECT_EQ(lista.dameHijo(0)->dameNombre().rfind("Salon", 0), 0u);
  EXPECT_EQ(dynamic_cast<Poligono*>(lista.dameHijo(0))->dameNumeroVertices(), 1);

  lista.reiniciar();
  EXPECT_EQ(lista.dameNumeroHijos(), 0);
  EXPECT_EQ(lista.damePoligonoActual(), nullptr);
  EXPECT_EQ(lista.damePlanta()->dameNombre(), "Planta");

  // Reading: a new outline named from the working floor's outline reads
  // its own record.
  lista.damePlanta()->ponAtributoTexto("Poligono", "Base");
  // The outline the reader makes takes the next name of the counter.
  const std::string antes = lista.crearPoligono("Base");
  lista.quitarPoligonoActual();
  char siguiente[16];
  std::snprintf(siguiente, sizeof siguiente, "Base%03d", std::stoi(antes.substr(4)) + 1);
  const std::string n = siguiente;
  LeerBDL fichero = LeerBDL::desdeTexto("\"" + n + "\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 4, 0 )\n  V3 = ( 4, 3 )\n  ..\n");
  lista.damePlanta()->ponAtributoTexto("Poligono", "Base");
  lista.leerBDL(&fichero);
  ASSERT_NE(lista.damePoligonoActual(), nullptr);
  EXPECT_EQ(lista.damePoligonoActual()->dameNumeroVertices(), 3);
}

TEST_F(ListaPoligonoTest, LaFabricaLaCreaPorSuCodigo) {
  Contenedor c("C");
  const std::string n = c.crearHijoNombre("Lista", ListaPoligono::kCodigoFabrica, false);
  EXPECT_NE(dynamic_cast<ListaPoligono*>(c.buscarPorNombre(n)), nullptr);
}

}  // namespace
