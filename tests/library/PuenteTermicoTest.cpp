#include "library/PuenteTermico.h"

#include "core/DocumentoXML.h"
#include "core/LeerBDL.h"
#include "tests/library/Instalacion.h"

namespace {

using pruebas::InstalacionLibreria;

class PuenteTermicoTest : public InstalacionLibreria {};

TEST_F(PuenteTermicoTest, RegistrosDeUnPuenteDeLibreriaSinZona) {
  PuenteTermico p("PT1");
  LeerBDL r = LeerBDL::desdeTexto(
      "\"PT1\" = BRIDGE\n FRSI = 0.61\n FI = -0.25\n NAME = \"Pilar en fachada\"\n"
      " GROUP = \"Pilares\"\n LIBRARY = YES\n ..\n");
  p.leerBDL(&r);
  EXPECT_FLOAT_EQ(p.dameEfe(), 0.61f);
  EXPECT_FLOAT_EQ(p.dameFi(), -0.25f);
  EXPECT_EQ(p.dameZona(), "");
  EXPECT_EQ(texto([&](std::ostream& f) { p.escribirBDL(f); }),
            "\"PT1\" = BRIDGE\n"
            "    FRSI         =           0.61\n"
            "    FI          =          -0.25\n"
            "    NAME          = \"Pilar en fachada\"\n"
            "    GROUP         = \"Pilares\"\n"
            "    ZONE          = \"\"\n"
            "    IMAGE          = \"\"\n"
            "    LIBRARY       = YES\n"
            "    ..\n");
  EXPECT_EQ(texto([&](std::ostream& f) { p.escribirBDLMurvane(f); }),
            "\"PT1\" = PUENTETERMICO\n    LIBRARY       = YES\n    ..\n");
  std::vector<std::string> fila;
  p.rellenarFilaResumen(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"Pilar en fachada", "0.61", "-0.25", "--"}));

  pugi::xml_document doc;
  DocumentoXML xml(doc);
  p.escribirXML(xml, doc.append_child("g"));
  pugi::xml_node b = doc.child("g").child("BRIDGE");
  EXPECT_STREQ(b.attribute("name").value(), "PT1");
  EXPECT_STREQ(b.child("efe").text().get(), "0.610000014305115");
  EXPECT_STREQ(b.child("library").text().get(), "YES");
}

TEST_F(PuenteTermicoTest, ValoresTecleadosYFilaDeUnPuenteDelUsuario) {
  PuenteTermico p("PT");
  p.ponAtributoTexto("Efe", "1.5");
  p.ponAtributoTexto("Fi", "-0.5");
  float efe = 0, fi = 0;
  int estadoEfe = 0, estadoFi = 0;
  p.dameAtributoReal("Efe", efe);
  p.dameAtributoReal("Fi", fi);
  p.dameColorAtributo("Efe", estadoEfe);
  p.dameColorAtributo("Fi", estadoFi);
  EXPECT_FLOAT_EQ(efe, 0.4f);
  EXPECT_EQ(estadoEfe, ESTADO_ERRONEO);
  EXPECT_FLOAT_EQ(fi, -0.5f);
  EXPECT_EQ(estadoFi, ESTADO_ENTRADO);
  EXPECT_EQ(avisos.cuantos(), 1u);

  PuenteTermico copia("Copia");
  p.ponAtributoTexto("Zona", "A");
  copia.copiarAtributosDe(&p);
  std::string zona;
  copia.dameAtributoTexto("Zona", zona);
  EXPECT_EQ(zona, "A");
  std::vector<std::string> fila;
  copia.rellenarFilaResumen(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"PT", "0.40", "-0.50", "SI"}));
}

}  // namespace
