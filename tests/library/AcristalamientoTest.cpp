#include "library/Acristalamiento.h"

#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/DocumentoXML.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "tests/support/TemporalTest.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string escrito(Acristalamiento& a, void (Acristalamiento::*forma)(std::ostream&)) {
  std::ostringstream s;
  (a.*forma)(s);
  return s.str();
}

// The glazing reads its own record out of a text holding it.
void leer(Acristalamiento& a, const std::string& registro) {
  const LeerBDL todo = LeerBDL::desdeTexto(registro);
  LeerBDL uno(todo, "GLASS-TYPE", a.dameNombre());
  a.leerBDL(&uno);
}

int estado(ObjetoBase& o, const std::string& atributo) {
  int e = -1;
  o.dameColorAtributo(atributo, e);
  return e;
}

}  // namespace

TEST(Acristalamiento, CoeficienteDeSombraEnFicherosYFactorSolarDentro) {
  plataforma::ponSeparadorDecimal('.');
  Acristalamiento a("V1");
  leer(a, "\"V1\" = GLASS-TYPE\n GROUP = \"Dobles\"\n SHADING-COEF = 0.5\n"
          " GLASS-CONDUCTANCE = 2.8\n UTIL = YES\n ..\n");
  EXPECT_FLOAT_EQ(a.dameFactorSolar(), 0.425f);  // g = 0.85 x SC
  EXPECT_EQ(estado(a, "Factor solar"), ESTADO_LEIDO);
  std::string texto;
  a.dameAtributoTexto("Factor solar", texto);
  EXPECT_EQ(texto, "0.425");

  const std::string proyecto = escrito(a, &Acristalamiento::escribirBDLProyecto);
  EXPECT_EQ(proyecto,
            "\"V1\" = GLASS-TYPE\n"
            "     GROUP             = \"Dobles\"\n"
            "     TYPE              = SHADING-COEF\n"
            "     SHADING-COEF      =            0.5\n"
            "     GLASS-CONDUCTANCE =            2.8\n"
            "     NAME_MURVANE      = \"\"\n"
            "     LIBRARY       =  NO\n"
            "    UTIL          =  YES\n"
            "    ..\n");
  EXPECT_EQ(escrito(a, &Acristalamiento::escribirBDL), proyecto);
  EXPECT_EQ(escrito(a, &Acristalamiento::escribirCalculo),
            "\"V1\" = GLASS-TYPE\n"
            "     TYPE          = SHADING-COEF\n"
            "     SHADING-COEF  =          0.425\n"
            "     GLASS-CONDUCT =            2.8\n"
            "     ..\n");

  pugi::xml_document xml;
  DocumentoXML doc(xml);
  pugi::xml_node raiz = doc.anadirNodoRaiz("DATABASE");
  a.escribirXML(doc, raiz);
  pugi::xml_node v = raiz.child("GLASS-TYPE");
  EXPECT_STREQ(v.attribute("name").value(), "V1");
  EXPECT_STREQ(v.child("shadingCoef").text().get(), "0.5");
  EXPECT_STREQ(v.child("glassConductance").text().get(), "2.8");
  EXPECT_STREQ(v.child("library").text().get(), "NO");
  EXPECT_STREQ(v.child("image").attribute("name").value(), "picture.jpg");

  // What the project form writes reads back as the same glazing.
  Acristalamiento b("V1");
  leer(b, proyecto);
  EXPECT_FLOAT_EQ(b.dameFactorSolar(), a.dameFactorSolar());
  EXPECT_EQ(escrito(b, &Acristalamiento::escribirBDLProyecto), proyecto);
}

TEST(Acristalamiento, MarcasDelRegistro) {
  // Without SHADING-COEF the solar factor stays undefined; without UTIL the
  // glazing is not used; CHANGE = NO comes back in the project form.
  Acristalamiento a("V");
  leer(a, "\"V\" = GLASS-TYPE\n GROUP = \"\"\n CHANGE = NO\n ..\n");
  EXPECT_FALSE(a.tieneFactorSolar());
  EXPECT_FALSE(a.esUtilizado());
  EXPECT_FALSE(a.dameEditable());
  std::string grupo;
  a.dameAtributoTexto("Grupo", grupo);
  EXPECT_EQ(grupo, "Otro");
  const std::string proyecto = escrito(a, &Acristalamiento::escribirBDLProyecto);
  EXPECT_NE(proyecto.find("    CHANGE          =  NO\n    ..\n"), std::string::npos);
  EXPECT_EQ(escrito(a, &Acristalamiento::escribirCalculo), "");
  std::vector<std::string> fila;
  a.rellenarFilaResumen(fila);
  EXPECT_TRUE(fila.empty());

  // A library item is never written in the project or library form.
  Acristalamiento lib("L");
  leer(lib, "\"L\" = GLASS-TYPE\n LIBRARY = YES\n UTIL = YES\n ..\n");
  EXPECT_TRUE(lib.esLibreria());
  EXPECT_TRUE(lib.esUtilizado());
  EXPECT_EQ(escrito(lib, &Acristalamiento::escribirBDLProyecto), "");
  const std::string largo(60, 'N');  // names of any length are written whole
  Acristalamiento nuevo(largo);
  EXPECT_EQ(escrito(nuevo, &Acristalamiento::escribirBDLProyecto).rfind("\"" + largo + "\" = GLASS-TYPE\n", 0), 0u);
  EXPECT_EQ(escrito(nuevo, &Acristalamiento::escribirBDLProyecto).find("CHANGE"), std::string::npos);
}

TEST(Acristalamiento, ValoresTecleados) {
  plataforma::AvisosGrabados avisos;
  Contenedor lista("ListaPrograma");
  auto* a = new Acristalamiento("V");
  lista.anadirHijo(a);

  a->ponAtributoTexto("Factor solar", "0.6");
  EXPECT_FLOAT_EQ(a->dameFactorSolar(), 0.6f);
  EXPECT_EQ(estado(*a, "Factor solar"), ESTADO_ENTRADO);
  a->ponAtributoTexto("Factor solar", "1.2");  // above 1: the undefined default
  EXPECT_FALSE(a->tieneFactorSolar());
  EXPECT_EQ(estado(*a, "Factor solar"), ESTADO_ERRONEO);
  EXPECT_EQ(avisos.cuantos(), 1u);
  a->ponAtributoTexto("Conductancia", "7.14");
  EXPECT_FLOAT_EQ(a->dameConductancia(), 7.14f);
  a->ponAtributoTexto("Conductancia", "7.2");
  EXPECT_FLOAT_EQ(a->dameConductancia(), 5.6f);

  a->ponAtributoTexto("Nombre", "Doble 4-12-4");
  EXPECT_EQ(a->dameNombre(), "Doble 4-12-4");
  a->ponAtributoTexto("Nombre", "ListaPrograma");  // the list's own name
  EXPECT_EQ(a->dameNombre(), "Doble 4-12-4");
  EXPECT_EQ(estado(*a, "Nombre"), ESTADO_ENTRADO);
  a->limpiarErrorAcumulado();
  a->ponAtributoTexto("Nombre", "Vidrio/1");
  EXPECT_EQ(a->dameNombre(), "Doble 4-12-4");
  EXPECT_EQ(estado(*a, "Nombre"), ESTADO_ERRONEO);
  EXPECT_TRUE(a->hayErrorAcumulado());
}

TEST(Acristalamiento, CopiaYFilaDelInforme) {
  Acristalamiento origen("O");
  origen.ponAtributoReal("Factor solar", 0.75f);
  origen.ponAtributoReal("Conductancia", 2.5f);
  origen.ponAtributoTexto("Grupo", "Dobles");
  origen.ponAtributoTexto("Nombre completo", "Doble claro");
  origen.ponAtributoLogico("puedeCambiar", false);
  origen.ponLibreria();
  origen.ponAtributoLogico("Utilizado", true);

  Acristalamiento copia("C");
  copia.copiarAtributosDe(&origen);
  EXPECT_EQ(copia.dameNombre(), "C");
  EXPECT_FLOAT_EQ(copia.dameFactorSolar(), 0.75f);
  EXPECT_FLOAT_EQ(copia.dameConductancia(), 2.5f);
  EXPECT_EQ(copia.dameNombreCompleto(), "Doble claro");
  EXPECT_FALSE(copia.dameEditable());
  EXPECT_TRUE(copia.esLibreria());
  EXPECT_FALSE(copia.esUtilizado());

  plataforma::ponSeparadorDecimal('.');
  Idioma* idioma = Idioma::dameInstancia();
  const unsigned char antes = idioma->dameIdioma();
  for (unsigned char lengua : {Idioma::kEspanol, Idioma::kChileno}) {
    idioma->ponIdioma(lengua);
    std::vector<std::string> fila;
    origen.rellenarFilaResumen(fila);
    const std::string ultima = lengua == Idioma::kChileno ? "--" : "SI";
    EXPECT_EQ(fila, (std::vector<std::string>{"Doble claro", "2.50", "0.75", ultima}));
  }
  idioma->ponIdioma(antes);
}

// The glazing-code files of a small installation.
class AcristalamientoPorCodigo : public pruebas::ConCarpetaTemporal {
 protected:
  static std::string entrada(const std::string& nombre, const std::string& campo) {
    std::string l = "$LIBRARY-ENTRY " + nombre;
    l.resize(47, ' ');
    l += "GLASS-TYPE-CODE";
    l.resize(63, ' ');
    return l + campo + "\n";
  }

  void SetUp() override {
    tmp.escribir("DunarLib.dat",
                 entrada("2000", "DOBLE") + "$Doble\n  ..\n" +
                 entrada("3000", "PELICULAS") + "$Dos peliculas\n  ..\n" +
                 entrada("4000", "OPACO") + "$Sin valor central\n  ..\n" +
                 entrada("5000", "SINVALORES") + "$Sin datos\n  ..\n" +
                 entrada("2000", "REPETIDO") + "$Segunda del mismo codigo\n  ..\n");
    tmp.escribir("Murvane.Dat",
                 entrada("2000", "REPETIDO") + "   SHDCOF = 0.1\n   U-CENTER = 1.0\n   ..\n" +
                 entrada("2000", "DOBLE") +
                 "   SHDCOF = 0.8\n   FILMS-COND = ( 20.0, 5.0, 8.0 )\n   U-CENTER = 2.8\n   ..\n" +
                 entrada("3000", "PELICULAS") +
                 "   SHDCOF = 0.8\n   FILMS-COND = ( 20.0, 5.0 )\n   U-CENTER = 2.8\n   ..\n" +
                 entrada("4000", "OPACO") +
                 "   SHDCOF = 0.8\n   FILMS-COND = ( 20.0, 5.0, 8.0 )\n   U-CENTER = 0\n   ..\n");
    Directorios::dameInstanciaEn(tmp.ruta().string());
  }
  void TearDown() override { Directorios::destruirInstancia(); }

  static void leerCodigo(Acristalamiento& a, const std::string& tipo, const std::string& codigo) {
    const LeerBDL todo = LeerBDL::desdeTexto("\"G\" = GLASS-TYPE\n TYPE = " + tipo +
                                             "\n GLASS-TYPE-CODE = " + codigo + "\n ..\n");
    LeerBDL uno(todo, "GLASS-TYPE", "G");
    a.leerBDLAbreviado(&uno);
  }
};

TEST_F(AcristalamientoPorCodigo, ValoresDelCodigo) {
  struct Caso {
    const char* codigo;
    float factorSolar;
    float conductancia;
  };
  const Caso casos[] = {
      // U = 2.8 without the films: 1 / (1/2.8 - 1/(20 + 5) - 1/8)
      {"2000", 0.68f, static_cast<float>(1.0 / (1.0 / 2.8 - 1.0 / 25.0 - 1.0 / 8.0))},
      {"3000", 0.68f, 2.8f},  // two films: the centre value stands
      {"4000", 0.68f, 0.0f},  // U-CENTER 0
      {"5000", -1.0f, 5.6f},  // the entry is missing from Murvane.Dat
      {"9999", -1.0f, 5.6f},  // no such code
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    Acristalamiento a("G");
    leerCodigo(a, "GLASS-TYPE-CODE", c.codigo);
    EXPECT_FLOAT_EQ(a.dameFactorSolar(), c.factorSolar);
    EXPECT_NEAR(a.dameConductancia(), c.conductancia, 1e-5);
    float codigo = 0;
    a.dameAtributoReal("Glass tipo", codigo);
    EXPECT_FLOAT_EQ(codigo, std::stof(c.codigo));
  }
  Acristalamiento a("G");
  leerCodigo(a, "GLASS-TYPE-CODE", "2000");
  EXPECT_NEAR(a.dameConductancia(), 5.2045f, 1e-4);
}

TEST_F(AcristalamientoPorCodigo, SoloLosRegistrosPorCodigo) {
  Acristalamiento a("G");
  leerCodigo(a, "SHADING-COEF", "2000");
  std::string tipo;
  a.dameAtributoTexto("Tipo", tipo);
  EXPECT_EQ(tipo, "SHADING-COEF");
  float codigo = 0;
  a.dameAtributoReal("Glass tipo", codigo);
  EXPECT_FLOAT_EQ(codigo, -1.0f);
  EXPECT_FALSE(a.tieneFactorSolar());
}

TEST(Acristalamiento, ConductanciaSinPeliculas) {
  // Films that leave the glass no resistance do not give an infinite or
  // negative conductance.
  EXPECT_FLOAT_EQ(Acristalamiento::conductanciaSinPeliculas(7.0f, {20.0f, 5.0f, 8.0f}), 7.0f);
  EXPECT_FLOAT_EQ(Acristalamiento::conductanciaSinPeliculas(2.8f, {}), 2.8f);
}
