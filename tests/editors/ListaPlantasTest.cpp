// The editors' floor list follows the building through the model's change
// notices: floors drawn, renamed (drawn or not yet) and removed, in the
// building's order, its owner told only when the names changed.
#include "editors/ListaPlantas.h"

#include "model/building/Planta.h"
#include "model/spaces/Espacio.h"
#include "tests/model/InstalacionModelo.h"

namespace {

class ListaPlantasTest : public pruebas::InstalacionModelo {
 protected:
  Planta* planta(const std::string& n, const char* z, bool dibujar = true) {
    auto* p = new Planta(n);
    Edificio::dameInstancia()->anadirHijo(p);
    p->ponAtributoTexto("Z", z);
    auto* contorno = new Poligono(n + "_Pol");
    for (auto [x, y] : {std::pair{0.f, 0.f}, {10.f, 0.f}, {10.f, 8.f}, {0.f, 8.f}}) contorno->anadirVertice(x, y);
    bdPoligonos::dameInstancia()->anadirHijo(contorno);
    p->ponAtributoTexto("Poligono", contorno->dameNombre());
    if (dibujar) p->calcularGeometria();
    return p;
  }
};

using Nombres = std::vector<std::string>;

TEST_F(ListaPlantasTest, SigueAlEdificio) {
  std::vector<Nombres> dichas;
  ListaPlantas lista([&](const Nombres& p) { dichas.push_back(p); });
  planta("P1", "0");
  Planta* p2 = planta("P2", "3");
  p2->calcularGeometria();  // drawn again: the same names
  p2->ponAtributoTexto("Nombre", "Alta");
  auto* espacio = new Espacio("S1");  // not a floor
  p2->anadirHijo(espacio);
  espacio->ponAtributoTexto("Nombre", "S2");
  Planta* p3 = planta("P3", "-3", false);
  p3->ponAtributoTexto("Nombre", "Sotano");  // not drawn yet
  EXPECT_EQ(lista.plantas(), (Nombres{"P1", "Alta", "Sotano"}));
  Edificio::dameInstancia()->borrarGeometria();
  EXPECT_EQ(dichas, (std::vector<Nombres>{
                        {"P1"}, {"P1", "P2"}, {"P1", "Alta"}, {"P1", "Alta", "Sotano"}, {"Alta", "Sotano"}, {"Sotano"}, {}}));
}

}  // namespace
