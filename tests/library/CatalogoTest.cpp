// The standard catalogue shipped in the installation data.
#include <cmath>
#include <memory>

#include "library/Layers.h"
#include "library/Material.h"
#include "tests/library/Instalacion.h"

namespace {

using pruebas::InstalacionLibreria;

class CatalogoTest : public InstalacionLibreria {
 protected:
  void SetUp() override {
    InstalacionLibreria::SetUp();
    catalogo = std::make_unique<GestorBD>("Programa", bdLibreria::kEstandar);
    catalogo->leerFichero(std::string(VATRO_SOURCE_DIR) + "/data/Libreria/BDCatalogo.bdc");
  }
  void TearDown() override {
    catalogo.reset();
    InstalacionLibreria::TearDown();
  }
  // Made once the lists are registered.
  std::unique_ptr<GestorBD> catalogo;
};

TEST_F(CatalogoTest, SeLeeEnteroSinEntradasEnElRegistro) {
  EXPECT_TRUE(errores().empty());
  EXPECT_TRUE(catalogo->esEstandar());
  bdMateriales* materiales = catalogo->dameMateriales();
  bdCerramientos* cerramientos = catalogo->dameCerramientos();
  EXPECT_GE(materiales->dameNumeroHijos(), 40);
  EXPECT_GE(cerramientos->dameNumeroHijos(), 20);
  // Every layer names a catalogue material, and reading made none up.
  const int leidos = materiales->dameNumeroHijos();
  for (int i = 0; i < cerramientos->dameNumeroHijos(); ++i) {
    std::vector<std::string> capas;
    cerramientos->dameHijo(i)->dameAtributoLista("Materiales", capas);
    ASSERT_FALSE(capas.empty());
    for (const std::string& m : capas)
      EXPECT_NE(materiales->dameItem(m), nullptr) << cerramientos->dameHijo(i)->dameNombre() << ": " << m;
  }
  EXPECT_EQ(materiales->dameNumeroHijos(), leidos);
}

// U = 1 / (Rsi + Rse + sum of e/lambda and of the air-layer resistances),
// EN ISO 6946:2007, with Rsi + Rse = 0.13 + 0.04 and the air layers of its
// table 2; conductivities as listed in the catalogue (Spanish catalogue of
// building elements, EN ISO 10456:2007 table 3).
struct CasoU {
  const char* cerramiento;
  double u;  // W/(m2 K), computed by hand
};

TEST_F(CatalogoTest, ValoresUSegunEnIso6946) {
  const CasoU casos[] = {
      // 1/(0.17 + 0.015/1.0 + 0.115/0.567 + 0.05/0.041 + 0.07/0.432 + 0.015/0.57)
      {"Fachada LP aislada MW", 0.5569},
      // 1/(0.17 + 0.015/1.0 + 0.115/0.567 + 0.18 + 0.07/0.432 + 0.015/0.57)
      {"Fachada LP camara LHD", 1.3224},
      {"Fachada LP trasdosado EPS PYL", 0.4883},
      {"Fachada SATE hormigon", 0.4137},
      // 1/(0.17 + 0.015/1.0 + 0.24/0.667 + 0.015/0.57)
      {"Fachada LP un pie", 1.7509},
      {"Fachada LM XPS", 0.6057},
      {"Fachada entramado madera", 0.1992},
      // 1/(0.17 + 2 * 0.015/0.57 + 0.07/0.432)
      {"Tabique LHD", 2.5996},
      {"Tabique LHS", 3.1998},
      {"Tabique PYL MW", 0.7082},
      {"Medianera LP MW", 0.6398},
      {"Cubierta plana invertida", 0.3599},
      {"Cubierta plana PUR", 0.4481},
      {"Cubierta inclinada teja", 0.4805},
      {"Cubierta madera MW", 0.1769},
      // 1/(0.17 + 2 * 0.0006/50 + 0.04/0.028)
      {"Cubierta panel sandwich", 0.6255},
      {"Solera hormigon", 2.8743},
      {"Solera aislada XPS", 0.6580},
      {"Forjado sanitario EPS", 0.7276},
      {"Forjado entre plantas", 2.9939},
      // 1/(0.17 + 0.003/0.17 + 0.04/1.0 + 0.25/2.5 + 0.22 + 0.015/0.25)
      {"Forjado PVC falso techo", 1.6457},
      {"Forjado madera", 1.4478},
  };
  for (const CasoU& c : casos) {
    auto* l = dynamic_cast<Layers*>(catalogo->dameCerramientos()->dameItem(c.cerramiento));
    ASSERT_NE(l, nullptr) << c.cerramiento;
    float u = 0;
    ASSERT_TRUE(l->calcularU(u)) << c.cerramiento;
    EXPECT_NEAR(u, c.u, 5e-4) << c.cerramiento;
  }
}

}  // namespace
