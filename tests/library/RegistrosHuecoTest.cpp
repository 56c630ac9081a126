// The simpler window description: TYPE-GAP, CASE-TYPE, FRAMEK and GLASS-TYPE.
#include "library/Caso.h"
#include "library/MarcoK.h"
#include "library/TipoHueco.h"
#include "library/Vidrio.h"
#include "library/bdMarcosK.h"
#include "library/bdVidrios.h"

#include "core/LeerBDL.h"
#include "platform/Avisos.h"
#include "platform/InformePDF.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

template <class T>
void leer(T& o, const std::string& palabra, const std::string& registro) {
  const LeerBDL todo = LeerBDL::desdeTexto(registro);
  LeerBDL uno(todo, palabra, o.dameNombre());
  o.leerBDL(&uno);
}

template <class T>
std::string escrito(T& o) {
  std::ostringstream s;
  o.escribirBDL(s);
  return s.str();
}

}  // namespace

TEST(TipoHueco, RegistroYValores) {
  TipoHueco t("T");
  leer(t, "TYPE-GAP", "\"T\" = TYPE-GAP\n GLASS-TYPE = \"Doble\"\n NAME-FRAME = \"PVC\"\n"
                      " PORCENTAGE = 25\n COSTETH = 120.5\n ..\n");
  const std::string texto = escrito(t);
  EXPECT_EQ(texto,
            "\"T\" = TYPE-GAP\n"
            "     GLASS-TYPE        = \"Doble\"\n"
            "     NAME-FRAME        = \"PVC\"\n"
            "     PORCENTAGE        =             25\n"
            "     COSTETH           =          120.5\n"
            "    ..\n");
  TipoHueco otro("T");
  leer(otro, "TYPE-GAP", texto);
  EXPECT_EQ(escrito(otro), texto);
  EXPECT_EQ(otro.dameVidrio(), "Doble");
  EXPECT_EQ(otro.dameMarco(), "PVC");
  EXPECT_FLOAT_EQ(otro.damePorcentaje(), 25);
  EXPECT_FLOAT_EQ(otro.dameCoste(), 120.5f);

  plataforma::AvisosGrabados avisos;
  float v = 0;
  int e = 0;
  t.ponAtributoTexto("Porcentaje", "150");
  t.dameAtributoReal("Porcentaje", v);
  t.dameColorAtributo("Porcentaje", e);
  EXPECT_FLOAT_EQ(v, 30.0f);
  EXPECT_EQ(e, ESTADO_ERRONEO);
  t.ponAtributoTexto("CosteTH", "99.5");
  std::string s;
  t.dameAtributoTexto("CosteTH", s);
  EXPECT_EQ(s, "99.5");
}

TEST(Caso, NumeroDeCasos) {
  struct Ejemplo {
    const char* c1;
    const char* c2;
    const char* c3;
    int casos;
  };
  for (const Ejemplo& x : {Ejemplo{"A", "Ninguno", "", 1}, Ejemplo{"A", "B", "C", 3},
                           Ejemplo{"Ninguno", "Ninguno", "Ninguno", 0}}) {
    Caso c("C");
    c.ponAtributoTexto("CASO1", x.c1);
    c.ponAtributoTexto("CASO2", x.c2);
    c.ponAtributoTexto("CASO3", x.c3);
    int n = -1;
    c.dameAtributoEntero("NumeroDeCasos", n);
    EXPECT_EQ(n, x.casos);
  }
  Caso c("C");
  leer(c, "CASE-TYPE", "\"C\" = CASE-TYPE\n CASE-1 = \"Verano\"\n ..\n");
  EXPECT_EQ(escrito(c),
            "\"C\" = CASE-TYPE\n"
            "     CASE-1        = \"Verano\"\n"
            "     CASE-2        = \"Ninguno\"\n"
            "     CASE-3        = \"Ninguno\"\n"
            "    ..\n");
  EXPECT_EQ(c.dameCaso(1), "Verano");
  EXPECT_EQ(c.dameCaso(3), Caso::kNinguno);
}

TEST(MarcoK, RegistroConAbsortividadFija) {
  MarcoK m("K");
  leer(m, "FRAMEK", "\"K\" = FRAMEK\n FRAME-WIDTH = 0.07\n FRAME-CONDUCT = 3.2\n"
                    " FRAME-ABS = 0.2\n INF-COEF = 27\n ..\n");
  EXPECT_EQ(escrito(m),
            "   \"K\" = FRAMEK\n"
            "       FRAME-WIDTH   =           0.07\n"
            "       FRAME-CONDUCT =            3.2\n"
            "       FRAME-ABS     =            0.7\n"
            "       INF-COEF      =             27\n"
            "       ..\n");
}

TEST(Vidrio, RegistroTalCual) {
  Vidrio v("V");
  leer(v, "GLASS-TYPE", "\"V\" = GLASS-TYPE\n SHADING-COEF = 0.8\n GLASS-CONDUCTANCE = 2.8\n ..\n");
  std::string s;
  v.dameAtributoTexto("FACTORSOLAR", s);
  EXPECT_EQ(s, "0.80");  // no scaling in this record
  EXPECT_FLOAT_EQ(v.dameFactorSolar(), 0.8f);
  EXPECT_FLOAT_EQ(v.dameConductancia(), 2.8f);
  EXPECT_EQ(escrito(v),
            "   \"V\" = GLASS-TYPE\n"
            "       TYPE              = SHADING-COEF\n"
            "       SHADING-COEF      =            0.8\n"
            "       GLASS-CONDUCTANCE =            2.8\n"
            "       LIBRARY           = NO\n"
            "        ..\n");
}

TEST(bdMarcosK, UnaListaPorClase) {
  ASSERT_NE(bdMarcosK::dameInstancia(0), nullptr);
  EXPECT_EQ(bdMarcosK::dameInstancia(0)->dameNombre(), "ListaMarEstandar");
  EXPECT_EQ(bdMarcosK::dameInstancia(2)->dameNombre(), "ListaMarUsuario");
  EXPECT_EQ(bdMarcosK::dameInstancia(0), bdMarcosK::dameInstancia(0));
  EXPECT_EQ(bdMarcosK::dameInstancia(3), nullptr);
  EXPECT_EQ(bdVidrios::dameLista(0)->dameNombre(), "ListaMarEstandar");
  EXPECT_EQ(bdVidrios::dameLista(2)->dameNombre(), "ListaMarUsuario");
  EXPECT_EQ(bdVidrios::dameLista(0), bdVidrios::dameLista(0));
  EXPECT_NE(bdVidrios::dameLista(0), bdVidrios::dameLista(2));
  EXPECT_EQ(bdVidrios::dameLista(1), nullptr);
  EXPECT_EQ(bdVidrios::dameLista(3), nullptr);
}

TEST(TipoHueco, SeccionDelInforme) {
  plataforma::InformeGrabado informe;
  TipoHueco otro("T");  // frame and glass "Otro": the name line only
  otro.escribirPDF(informe);
  ASSERT_EQ(informe.operaciones().size(), 1u);
  EXPECT_EQ(informe.operaciones()[0].textos, (std::vector<std::string>{"Nombre: ", "T"}));
  EXPECT_FLOAT_EQ(informe.operaciones()[0].valor, 4.0f);

  auto* perfil = new MarcoK("Perfil PVC");
  const LeerBDL todo = LeerBDL::desdeTexto("\"Perfil PVC\" = FRAMEK\n FRAME-WIDTH = 0.08\n ..\n");
  LeerBDL uno(todo, "FRAMEK", "Perfil PVC");
  perfil->leerBDL(&uno);
  bdMarcosK::dameInstancia(0)->anadirHijo(perfil);
  TipoHueco t("T");
  t.ponAtributoTexto("Marco", "Perfil PVC");
  informe.olvidar();
  t.escribirPDF(informe);
  const auto& ops = informe.operaciones();
  ASSERT_EQ(ops.size(), 5u);
  EXPECT_EQ(ops[1].textos, (std::vector<std::string>{"Perfil: ", "Perfil PVC"}));
  EXPECT_FLOAT_EQ(ops[1].valor, 5.5f);
  EXPECT_EQ(ops[2].textos[0], "Ancho del perfil: ");
  EXPECT_FLOAT_EQ(ops[2].valor, 7.0f);
  bdMarcosK::dameInstancia(0)->quitarHijo(perfil);
  delete perfil;

  // Its glass, from the standard glass list, after the profile.
  auto* vidrio = new Vidrio("Doble 4-6-4");
  bdVidrios::dameLista(0)->anadirHijo(vidrio);
  TipoHueco conVidrio("T");
  conVidrio.ponAtributoTexto("Vidrio", "Doble 4-6-4");
  informe.olvidar();
  conVidrio.escribirPDF(informe);
  ASSERT_GE(informe.operaciones().size(), 2u);
  EXPECT_EQ(informe.operaciones()[1].textos, (std::vector<std::string>{"Vidrio: ", "Doble 4-6-4"}));
  EXPECT_FLOAT_EQ(informe.operaciones()[1].valor, 5.5f);
  bdVidrios::dameLista(0)->quitarHijo(vidrio);
  delete vidrio;
  conVidrio.ponAtributoTexto("Vidrio", "Otro");
  informe.olvidar();
  conVidrio.escribirPDF(informe);
  EXPECT_EQ(informe.operaciones().size(), 1u);

  Caso c("C");
  c.ponAtributoTexto("CASO1", "Invierno");
  informe.olvidar();
  c.escribirPDF(informe);
  ASSERT_EQ(informe.operaciones().size(), 1u);
  EXPECT_EQ(informe.operaciones()[0].textos, (std::vector<std::string>{"C", "Invierno", "Ninguno"}));
  EXPECT_EQ(informe.operaciones()[0].anchos, (std::vector<float>{0.4f, 0.3f, 0.3f}));
}
