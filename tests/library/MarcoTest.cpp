#include "library/Marco.h"

#include "core/Contenedor.h"
#include "core/DocumentoXML.h"
#include "core/LeerBDL.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

void leer(Marco& m, const std::string& registro) {
  const LeerBDL todo = LeerBDL::desdeTexto(registro);
  LeerBDL uno(todo, "NAME-FRAME", m.dameNombre());
  m.leerBDL(&uno);
}

std::string escrito(Marco& m, void (Marco::*forma)(std::ostream&)) {
  std::ostringstream s;
  (m.*forma)(s);
  return s.str();
}

int estado(ObjetoBase& o, const std::string& atributo) {
  int e = -1;
  o.dameColorAtributo(atributo, e);
  return e;
}

}  // namespace

TEST(Marco, RegistroYFormas) {
  Marco m("PVC");
  leer(m, "\"PVC\" = NAME-FRAME\n GROUP = \"PVC\"\n FRAME-WIDTH = 0.08\n FRAME-CONDUCT = 2.2\n"
          " FRAME-ABS = 0.3\n NAME_MURVANE = \"pvc\"\n UTIL = YES\n ..\n");
  EXPECT_FLOAT_EQ(m.dameAncho(), 0.08f);
  EXPECT_FLOAT_EQ(m.dameConductancia(), 2.2f);
  EXPECT_FLOAT_EQ(m.dameAbsortividad(), 0.3f);
  EXPECT_EQ(estado(m, "frameAbs"), ESTADO_LEIDO);
  const std::string proyecto = escrito(m, &Marco::escribirBDLProyecto);
  EXPECT_EQ(proyecto,
            " \"PVC\" = NAME-FRAME\n"
            "      GROUP         = \"PVC\"\n"
            "      FRAME-WIDTH   =           0.08\n"
            "      FRAME-CONDUCT =            2.2\n"
            "      FRAME-ABS     =            0.3\n"
            "      NAME_MURVANE  = \"pvc\"\n"
            "                LIBRARY       = NO\n"
            "    UTIL          =  YES\n"
            "..\n");
  EXPECT_EQ(escrito(m, &Marco::escribirCalculo),
            "      FRAME-WIDTH   =           0.08\n"
            "      FRAME-CONDUCT =            2.2\n");
  Marco otra("PVC");
  leer(otra, proyecto);
  EXPECT_EQ(escrito(otra, &Marco::escribirBDLProyecto), proyecto);

  // Not used: no engine form, no report row; a library frame: no project form.
  Marco lib("M");
  leer(lib, "\"M\" = NAME-FRAME\n LIBRARY = YES\n ..\n");
  EXPECT_FALSE(lib.esUtilizado());
  EXPECT_EQ(escrito(lib, &Marco::escribirCalculo), "");
  EXPECT_EQ(escrito(lib, &Marco::escribirBDLProyecto), "");
  std::vector<std::string> fila;
  lib.rellenarFilaResumen(fila);
  EXPECT_TRUE(fila.empty());
  lib.ponAtributoLogico("Utilizado", true);
  lib.rellenarFilaResumen(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"M", "5.60", "--"}));
}

TEST(Marco, ValoresTecleados) {
  plataforma::AvisosGrabados avisos;
  struct Caso {
    const char* atributo;
    const char* texto;
    float esperado;
    int estado;
  };
  const Caso casos[] = {
      {"frameWidth", "0", 0.1f, ESTADO_ERRONEO},  // below 0.00001
      {"frameWidth", "0.12", 0.12f, ESTADO_ENTRADO},
      {"frameAbs", "1.5", 0.9f, ESTADO_ERRONEO},
      {"frameAbs", "0.5", 0.5f, ESTADO_ENTRADO},
      {"frameConduct", "7.14", 7.14f, ESTADO_ENTRADO},
      {"frameConduct", "7.15", 5.6f, ESTADO_ERRONEO},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.atributo) + " " + c.texto);
    Marco m("M");
    m.ponAtributoTexto(c.atributo, c.texto);
    float v = -1;
    m.dameAtributoReal(c.atributo, v);
    EXPECT_FLOAT_EQ(v, c.esperado);
    EXPECT_EQ(estado(m, c.atributo), c.estado);
  }

  Contenedor lista("ListaMarEstandar");
  auto* m = new Marco("M");
  lista.anadirHijo(m);
  m->ponAtributoTexto("Nombre", "ListaMarEstandar");
  EXPECT_EQ(m->dameNombre(), "M");
  m->ponAtributoTexto("Nombre", "Madera ñ");
  EXPECT_EQ(m->dameNombre(), "M");
  EXPECT_EQ(estado(*m, "Nombre"), ESTADO_ERRONEO);
  m->ponAtributoTexto("Libreria", "YES");
  EXPECT_TRUE(m->esLibreria());
  m->ponAtributoTexto("Libreria", "yes");
  EXPECT_FALSE(m->esLibreria());
}

TEST(Marco, XMLYCopia) {
  plataforma::ponSeparadorDecimal('.');
  Marco m("Al");
  m.ponAtributoReal("frameAbs", 0.65f);
  m.ponAtributoTexto("Grupo", "Metalicos");
  m.ponAtributoTexto("Nombre completo", "Aluminio");
  m.ponLibreria();
  pugi::xml_document xml;
  DocumentoXML doc(xml);
  pugi::xml_node raiz = doc.anadirNodoRaiz("DATABASE");
  m.escribirXML(doc, raiz);
  pugi::xml_node e = raiz.child("Name-Frame");
  int grupos = 0;
  for (pugi::xml_node g : e.children("group")) {
    EXPECT_STREQ(g.text().get(), "Metalicos");
    ++grupos;
  }
  EXPECT_EQ(grupos, 2);
  EXPECT_STREQ(e.child("frameAns").text().get(), "0.65");
  EXPECT_STREQ(e.child("library").text().get(), "YES");

  Marco copia("C");
  copia.copiarAtributosDe(&m);
  EXPECT_FLOAT_EQ(copia.dameAbsortividad(), 0.65f);
  EXPECT_TRUE(copia.esLibreria());
  std::string largo = "x";
  copia.dameAtributoTexto("Nombre completo", largo);
  EXPECT_EQ(largo, "");
}
