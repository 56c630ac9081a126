#include "tests/model/InstalacionModelo.h"

#include "core/LeerBDL.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "platform/InformePDF.h"

namespace {

// The kMadrid record of the localities tests: peninsular, zone D3.
constexpr const char* kMadrid =
    "Madrid, Madrid.met, 40.4, -3.7, 589, 15, 111110000111, 000001111000, 1.12, 1.05, P, D3, 4, "
    "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n";

class EspacioServicios : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    edificio = Edificio::dameInstancia();
  }
  Planta* planta(const std::string& n) {
    auto* p = new Planta(n);
    edificio->anadirHijo(p);
    return p;
  }
  Espacio* espacio(Planta* p, const std::string& n, const char* tipo = "Acondicionado") {
    auto* e = new Espacio(n);
    p->anadirHijo(e);
    e->ponAtributoTexto("TipoEspacio", tipo);
    return e;
  }
  // A 5 x 4 m outline for the space.
  void contorno(Espacio* e) {
    auto* pol = new Poligono(e->dameNombre() + "_Pol");
    for (auto [x, y] : {std::pair{0.f, 0.f}, {5.f, 0.f}, {5.f, 4.f}, {0.f, 4.f}}) pol->anadirVertice(x, y);
    bdPoligonos::dameInstancia()->anadirHijo(pol);
    e->ponAtributoTexto("Poligono", pol->dameNombre());
    e->calcularGeometria();
  }
  CondicionOperacion* condicion(const std::string& n, const char* tipo, float horas) {
    auto* c = new CondicionOperacion(n + "_" + tipo);
    c->ponAtributoTexto("NombreV", n);
    c->ponAtributoTexto("Tipo espacio", tipo);
    ponerHoras(c, horas);
    bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->anadirHijo(c);
    return c;
  }
  // The lighting hours come with the condition's record.
  static void ponerHoras(CondicionOperacion* c, float horas) {
    LeerBDL t = LeerBDL::desdeTexto("\"c\" = SPACE-CONDITIONS\n  LIGHTING-HOURS-ON = " +
                                    std::to_string(horas) + "\n  ..\n");
    LeerBDL r(t, "SPACE-CONDITIONS", "c");
    c->leerCondicionesEspacio(&r);
  }

  Edificio* edificio = nullptr;
};

TEST_F(EspacioServicios, ZonasYSistemaDelProgramaHermano) {
  Planta* p1 = planta("P1");
  Planta* p2 = planta("P2");
  espacio(p1, "Garaje", "No habitable");
  espacio(p2, "Salon");
  espacio(p2, "Cocina");
  std::ostringstream sistema;
  EXPECT_FALSE(p1->escribirSistemaMurvane(sistema));
  EXPECT_TRUE(sistema.str().empty());
  ASSERT_TRUE(p2->escribirSistemaMurvane(sistema));
  EXPECT_EQ(sistema.str(),
            " \"Borrar\" = SYSTEM\n"
            "   TYPE             = PSZ\n"
            "   CONTROL-ZONE     = \"Z_Salon\"\n"
            "   C-C-SUPPLY-KW    = 1\n"
            "   C-C-COOL-CAP     = 100\n"
            "   C-C-COOL-SH-CAP  = 100\n"
            "   C-C-HEAT-CAP     = 100\n"
            "   C-C-HEAT-SOURCE  = 1\n"
            "   C-C-SUPPLY-FLOW  = 1000\n"
            "   ..\n");
  std::ostringstream zonas;
  p1->escribirZonasMurvane(zonas);
  p2->escribirZonasMurvane(zonas);
  EXPECT_EQ(zonas.str(),
            "    \"Z_Garaje\" = ZONE\n            TYPE  = UNCONDITIONED\n            SPACE = \"Garaje\"\n"
            "   C-C-ASSIG-FLOW = 10\n..\n\n"
            "    \"Z_Salon\" = ZONE\n            TYPE  = CONDITIONED\n            SPACE = \"Salon\"\n"
            "   C-C-ASSIG-FLOW = 10\n..\n\n"
            "    \"Z_Cocina\" = ZONE\n            TYPE  = CONDITIONED\n            SPACE = \"Cocina\"\n"
            "   C-C-ASSIG-FLOW = 10\n..\n\n");
}

TEST_F(EspacioServicios, CifrasDeIluminacion) {
  tmp.escribir("met/Localidades", std::string("1\n") + kMadrid);
  Ciudad::liberar();
  Ciudad::dameInstancia()->ponAtributo("Ciudad", "Madrid");
  ASSERT_TRUE(Ciudad::dameInstancia()->esPeninsular());
  Espacio* e = espacio(planta("P1"), "Oficina");
  contorno(e);
  e->ponAtributoTexto("Condicion", "Oficinas");
  condicion("Oficinas", "No acondicionado", 100);  // another kind: not taken
  CondicionOperacion* c = condicion("Oficinas", "Acondicionado", 2500);
  float v = 0, r = 0;
  e->calcularIluminacion(v, r);
  // 4.4 W/m² x 2500 h x 0.649 x 0.001 x 20 m², and x 10 / 7 for the reference.
  EXPECT_NEAR(v, 142.78f, 1e-3f);
  EXPECT_NEAR(r, 203.97f, 1e-2f);
  e->calcularIluminacion2(v, r);
  EXPECT_NEAR(v, 220.0f, 1e-3f);
  EXPECT_NEAR(r, 314.29f, 1e-2f);
  // Hours out of the year count as 4380.
  for (float horas : {9000.0f, -5.0f}) {
    ponerHoras(c, horas);
    e->calcularIluminacion2(v, r);
    EXPECT_NEAR(v, 4.4f * 4380 * 0.001f * 20, 1e-2f);
  }
  // Outside the peninsula the factor is 0.981.
  Ciudad::liberar();
  ponerHoras(c, 2500);
  e->calcularIluminacion(v, r);
  EXPECT_NEAR(v, 4.4f * 2500 * 0.981f * 0.001f * 20, 1e-3f);
  // No condition of its name and kind: the caller's values stay.
  e->ponAtributoTexto("Condicion", "Otra");
  v = r = -1;
  e->calcularIluminacion(v, r);
  e->calcularIluminacion2(v, r);
  EXPECT_EQ(v, -1.0f);
  EXPECT_EQ(r, -1.0f);
}

TEST_F(EspacioServicios, FilaDeIluminacionConDosDecimales) {
  Espacio* e = espacio(planta("P1"), "Oficina");
  plataforma::InformeGrabado informe;
  e->escribirFilaIluminacionPDF(informe);
  ASSERT_EQ(informe.operaciones().size(), 1u);
  const auto& fila = informe.operaciones()[0];
  EXPECT_EQ(fila.textos, (std::vector<std::string>{"Oficina", "4.40", "7.00", "10.00"}));
  EXPECT_EQ(fila.anchos, (std::vector<float>{0.5f, 0.26f, 0.12f, 0.12f}));
  EXPECT_EQ(fila.estilos, (std::vector<std::string>(4, "Normal")));
}

}  // namespace
