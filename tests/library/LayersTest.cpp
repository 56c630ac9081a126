#include "library/Layers.h"

#include "core/DocumentoXML.h"
#include "core/LeerBDL.h"
#include "library/Material.h"
#include "tests/library/Instalacion.h"

namespace {

using pruebas::InstalacionLibreria;

// Standard-kind lists with three materials a (0.5 W/mK), b (0.5 W/mK) and a
// resistance layer r (0.5 m2K/W).
class LayersTest : public InstalacionLibreria {
 protected:
  void SetUp() override {
    InstalacionLibreria::SetUp();
    materiales = bdMateriales::dameInstancia(bdLibreria::kEstandar);
    cerramientos = bdCerramientos::dameInstancia(bdLibreria::kEstandar);
    material("a")->ponAtributoReal("Conductividad", 0.5f);
    material("b")->ponAtributoReal("Conductividad", 0.5f);
    ObjetoBase* r = material("r");
    r->ponAtributoTexto("Tipologia", Material::kResistencia);
    r->ponAtributoReal("Resistencia", 0.5f);
  }
  ObjetoBase* material(const std::string& n) {
    return materiales->dameItem(materiales->crearHijoNombre(n, Material::TIPO, false));
  }
  Layers* cerramiento(const std::string& n, const std::vector<std::string>& capas,
                      const std::vector<std::string>& espesores) {
    auto* l = dynamic_cast<Layers*>(cerramientos->dameItem(cerramientos->crearHijoNombre(n, Layers::TIPO, false)));
    l->ponAtributoLista("Materiales", capas);
    l->ponAtributoLista("Espesores", espesores);
    return l;
  }
  bool usado(const std::string& n) { return materiales->dameItem(n)->esUtilizado(); }

  bdMateriales* materiales = nullptr;
  bdCerramientos* cerramientos = nullptr;
};

TEST_F(LayersTest, UnaCapaSinComas) {
  Layers* l = cerramiento("C1", {"a"}, {"0.0150"});
  EXPECT_EQ(texto([&](std::ostream& f) { l->escribirBDL(f); }),
            "\"C1\" = LAYERS\n"
            "    GROUP        = \"Otro\"\n"
            "    NAME_MURVANE = \"\"\n"
            "    MATERIAL     = (\"a\")\n"
            "    THICKNESS = (          0.015)\n"
            "    LIBRARY       =  NO\n"
            "    UTIL          =  NO\n"
            "..\n");
  EXPECT_TRUE(usado("a"));  // writing the record marks its materials
}

TEST_F(LayersTest, SinCapasNoEscribeNada) {
  Layers* l = cerramiento("Vacio", {}, {});
  l->ponAtributoLogico("Utilizado", true);
  EXPECT_EQ(texto([&](std::ostream& f) { l->escribirBDL(f); }), "");
  EXPECT_EQ(texto([&](std::ostream& f) { l->escribirBDLLibreria(f); }), "");
  EXPECT_EQ(texto([&](std::ostream& f) { l->escribirCalculo(f); }), "");
  pugi::xml_document doc;
  DocumentoXML xml(doc);
  l->escribirXML(xml, doc.append_child("gLayers"));
  EXPECT_TRUE(doc.child("gLayers").child("Layer"));
  EXPECT_FALSE(doc.child("gLayers").child("Layer").child("Material"));
}

// A layer without thickness (the resistance layer r) is written without
// one in both forms and reads back as it was: a saved project is the one
// calculated before the save.
TEST_F(LayersTest, CopiaInvertidaYEspesorNuloSeGuardaNulo) {
  Layers* l = cerramiento("C", {"a", "r", "b"}, {"0.0100", "0.0000", "0.0300"});
  l->ponAtributoTexto("Murvane", "CM");
  const std::string t = texto([&](std::ostream& f) { l->escribirBDLLibreria(f); });
  EXPECT_NE(t.find("    MATERIAL     = (\"a\",\"r\",\"b\")\n"
                   "    THICKNESS = ( 0.010000, 0.000000,           0.03)\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("\"I_C\" = LAYERS\n"
                   "    GROUP        = \"Otro\"\n"
                   "    NAME_MURVANE = \"I_CM\"\n"
                   "    MATERIAL     = (\"b\",\"r\",\"a\")\n"
                   "    THICKNESS = ( 0.030000, 0.000000,           0.01)\n"),
            std::string::npos)
      << t;
  LeerBDL r = LeerBDL::desdeTexto(texto([&](std::ostream& f) { l->escribirBDLProyecto(f); }));
  Layers* leido = cerramiento("Leido", {}, {});
  leido->leerBDL(&r);
  std::vector<std::string> espesores;
  leido->dameAtributoLista("Espesores", espesores);
  EXPECT_EQ(espesores, (std::vector<std::string>{"0.0100", "0.0000", "0.0300"}));
}

TEST_F(LayersTest, ValorUYPesoDelInforme) {
  // 0.1/0.5 + 0.2/0.5 + 0.5 + 0.17 = 1.27 m2K/W: U = 0.787 W/m2K; the
  // weight 1200 x 0.1 + 800 x 0.2 = 280 kg/m2, the resistance layer none.
  materiales->dameItem("a")->ponAtributoReal("Densidad", 1200.0f);
  materiales->dameItem("b")->ponAtributoReal("Densidad", 800.0f);
  Layers* l = cerramiento("C", {"a", "b", "r"}, {"0.1000", "0.2000", "0.0500"});
  std::vector<std::string> nombres, capas, espesores;
  l->rellenarFilasInforme(nombres, capas, espesores);
  EXPECT_TRUE(nombres.empty());  // not used
  l->ponAtributoLogico("Utilizado", true);
  l->rellenarFilasInforme(nombres, capas, espesores);
  EXPECT_EQ(nombres, (std::vector<std::string>{"C", "0.79", "280.00"}));
  EXPECT_EQ(capas, (std::vector<std::string>{"a", "b", "r"}));
  EXPECT_EQ(espesores, (std::vector<std::string>{"0.100", "0.200", "0.000"}));
}

TEST_F(LayersTest, UtilizadoMarcaYDesmarcaSusMateriales) {
  Layers* c1 = cerramiento("C1", {"a", "r"}, {"0.1000", "0.0500"});
  Layers* c2 = cerramiento("C2", {"a"}, {"0.1000"});
  c1->ponAtributoLogico("Utilizado", true);
  c2->ponAtributoLogico("Utilizado", true);
  EXPECT_TRUE(usado("a"));
  EXPECT_TRUE(usado("r"));
  EXPECT_FALSE(usado("b"));
  c1->ponAtributoLogico("Utilizado", false);
  EXPECT_FALSE(usado("a"));  // even though C2 uses it
  EXPECT_FALSE(usado("r"));
}

TEST_F(LayersTest, FormaDeCalculoConLosNombresHermanosYCapasFinas) {
  Layers* l = cerramiento("Panel", {"a", "r"}, {"0.0006", "0.0400"});
  EXPECT_EQ(texto([&](std::ostream& f) { l->escribirCalculo(f); }), "");  // not used
  l->ponAtributoLogico("Utilizado", true);
  materiales->dameItem("a")->ponAtributoTexto("Murvane", "MA");
  // The materials go first and fill the empty sibling name of r.
  texto([&](std::ostream& f) { materiales->escribirCalculo(f); });
  EXPECT_EQ(texto([&](std::ostream& f) { l->escribirCalculo(f); }),
            "\"Panel\" = LAYERS\n"
            "    MATERIAL = (\"MA\",\n \"r\")\n"
            "    THICKNESS = (0.0006, 0.0400)\n"
            "..\n"
            "\"I_Panel\" = LAYERS\n"
            "    MATERIAL = (\"r\",\n \"MA\")\n"
            "    THICKNESS = (0.0400, 0.0006)\n"
            "..\n"
            "    \"Panel-C\" =  CONSTRUCTION\n"
            "    TYPE   = LAYERS  \n"
            "    LAYERS = \"Panel\" \n"
            "    ..\n"
            "    \"I_Panel-C\" =  CONSTRUCTION\n"
            "    TYPE   = LAYERS  \n"
            "    LAYERS = \"I_Panel\" \n"
            "    ..\n");
}

TEST_F(LayersTest, UnMaterialQueFaltaNoLlegaAlMotorNiDaUnValorU) {
  Layers* l = cerramiento("C", {"a", "fantasma"}, {"0.1000", "0.1000"});
  l->ponAtributoLogico("Utilizado", true);
  EXPECT_EQ(texto([&](std::ostream& f) { l->escribirCalculo(f); }), "");
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_EQ(errores()[0], "CERRAMIENTO: C: no se encuentra el material fantasma");
  std::vector<std::string> nombres, capas, espesores;
  l->rellenarFilasInforme(nombres, capas, espesores);
  EXPECT_EQ(nombres, (std::vector<std::string>{"C", "--", "--"}));
}

TEST_F(LayersTest, LeerTraeLosMaterialesQueFaltanDeLaListaEnlazada) {
  bdMateriales catalogo("estandar", bdLibreria::kEstandar);
  ObjetoBase* x = catalogo.dameItem(catalogo.crearHijoNombre("x", Material::TIPO, false));
  x->ponAtributoReal("Conductividad", 0.04f);
  bdCerramientos* usuario = bdCerramientos::dameInstancia(bdLibreria::kUsuario);
  auto* l = dynamic_cast<Layers*>(usuario->dameItem(usuario->crearHijoNombre("U", Layers::TIPO, false)));
  l->ponListaMateriales(&catalogo);
  LeerBDL r = LeerBDL::desdeTexto(
      "\"U\" = LAYERS\n GROUP = \"Fachadas\"\n MATERIAL = (\"x\", \"y\")\n THICKNESS = (0.05, 0.1)\n"
      " UTIL = YES\n ..\n");
  l->leerBDL(&r);
  l->ponListaMateriales(nullptr);
  bdMateriales* propios = bdMateriales::existente(bdLibreria::kUsuario);
  ASSERT_NE(propios, nullptr);
  ASSERT_NE(propios->dameItem("x"), nullptr);
  float lambda = 0;
  propios->dameItem("x")->dameAtributoReal("Conductividad", lambda);
  EXPECT_FLOAT_EQ(lambda, 0.04f);                 // the linked list's values
  ASSERT_NE(propios->dameItem("y"), nullptr);      // the defaults
  std::vector<std::string> espesores;
  l->dameAtributoLista("Espesores", espesores);
  EXPECT_EQ(espesores, (std::vector<std::string>{"0.0500", "0.1000"}));
  EXPECT_EQ(l->dameListaMateriales(), propios);
  EXPECT_TRUE(l->esUtilizado());
}

}  // namespace
