// The glazing, frame and window-type lists, and the window types of the
// shipped catalogue.
#include "library/bdAcristalamientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"

#include "core/Directorios.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/Hueco.h"
#include "library/Libreria.h"
#include "library/Marco.h"
#include "platform/Avisos.h"
#include "platform/InformePDF.h"
#include "tests/library/Instalacion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <sstream>

namespace {

class ListasHuecos : public pruebas::InstalacionLibreria {
 protected:
  // The installation's own copy of shipped library files.
  void instalar(std::initializer_list<const char*> ficheros) {
    for (const char* f : ficheros)
      std::filesystem::copy_file(std::filesystem::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / f,
                                 tmp.ruta() / "lib" / f);
  }
  static LeerBDL lector(const std::string& texto) { return LeerBDL::desdeTexto(texto); }
};

}  // namespace

TEST_F(ListasHuecos, Acristalamientos) {
  instalar({"DunarLib.dat", "Murvane.Dat"});
  bdAcristalamientos* lista = bdAcristalamientos::dameInstancia(2);
  EXPECT_EQ(lista->dameNombre(), "ListaAcrUsuario");
  EXPECT_EQ(bdAcristalamientos::dameInstancia(1), nullptr);
  EXPECT_TRUE(lista->comprobarFactoresSolares());  // empty
  std::ostringstream vacia;
  lista->escribirBDL(vacia);
  EXPECT_EQ(vacia.str(), "$++++++++++++++++++++++++++++++\n$  ACRISTALAMIENTOS - VIDRIOS\n"
                         "$++++++++++++++++++++++++++++++\n");

  LeerBDL l = lector(
      "\"A\" = GLASS-TYPE\n SHADING-COEF = 0.5\n ..\n"
      "\"B\" = GLASS-TYPE\n GLASS-CONDUCTANCE = 2.0\n ..\n"
      "\"C\" = GLASS-TYPE\n TYPE = GLASS-TYPE-CODE\n GLASS-TYPE-CODE = 2000\n ..\n");
  lista->leerBDL(&l);
  ASSERT_EQ(lista->dameNumeroHijos(), 3);
  EXPECT_FALSE(lista->comprobarFactoresSolares());  // B has none
  auto* c = dynamic_cast<Acristalamiento*>(lista->dameItem("C"));
  ASSERT_NE(c, nullptr);
  EXPECT_NEAR(c->dameFactorSolar(), 0.76f, 1e-6);  // the code's values
  EXPECT_EQ(c->dameNombreCompleto(), "C");

  // Taken out, a glazing belongs to the caller.
  ObjetoBase* a = lista->dameItem("A");
  lista->quitarHijo(a);
  EXPECT_EQ(lista->dameNumeroHijos(), 2);
  EXPECT_EQ(a->damePadre(), nullptr);
  delete a;
}

TEST_F(ListasHuecos, MarcosRepetidos) {
  bdMarcos* lista = bdMarcos::dameInstancia(2);
  LeerBDL l = lector("\"M\" = NAME-FRAME\n FRAME-CONDUCT = 2.2\n ..\n"
                     "\"M\" = NAME-FRAME\n FRAME-CONDUCT = 4.0\n ..\n");
  lista->leerBDL(&l);
  ASSERT_EQ(lista->dameNumeroHijos(), 1);
  EXPECT_FLOAT_EQ(dynamic_cast<Marco*>(lista->dameItem("M"))->dameConductancia(), 2.2f);
  std::ostringstream s;
  lista->escribirBDL(s);
  EXPECT_EQ(s.str().rfind("++++++++++++++++++++++++++++++\n            MARCOS\n ++++", 0), 0u);
}

TEST_F(ListasHuecos, LaListaDelProgramaTraeSusComponentesDelCatalogo) {
  tmp.escribir("lib/BDCatalogo.bdc",
               "\"Doble 4-12-4\" = GLASS-TYPE\n SHADING-COEF = 0.8941176\n GLASS-CONDUCTANCE = 2.9\n ..\n"
               "\"Simple\" = GLASS-TYPE\n SHADING-COEF = 1\n GLASS-CONDUCTANCE = 5.8\n ..\n"
               "\"PVC dos camaras\" = NAME-FRAME\n FRAME-CONDUCT = 2.2\n FRAME-ABS = 0.2\n ..\n");
  bdAcristalamientos* vidrios = bdAcristalamientos::dameInstancia(3);
  bdMarcos* marcos = bdMarcos::dameInstancia(3);
  bdHuecos* huecos = bdHuecos::dameInstancia("Programa", vidrios, marcos, 3);
  LeerBDL l = lector("\"V\" = GAP\n GLASS-TYPE = \"Doble 4-12-4\"\n NAME-FRAME = \"PVC dos camaras\"\n"
                     " PORCENTAGE = 25\n UTIL = YES\n ..\n");
  huecos->leerBDL(&l);
  auto* v = dynamic_cast<Acristalamiento*>(vidrios->dameItem("Doble 4-12-4"));
  auto* m = dynamic_cast<Marco*>(marcos->dameItem("PVC dos camaras"));
  ASSERT_NE(v, nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(v->dameConductancia(), 2.9f);
  EXPECT_FLOAT_EQ(m->dameConductancia(), 2.2f);
  EXPECT_EQ(vidrios->dameNumeroHijos(), 1);  // only what its window types use
  // The catalogue was read on the side: no standard list was made or
  // changed.  The window type now looks its components up in the program
  // lists.
  EXPECT_EQ(bdAcristalamientos::existente(0), nullptr);
  EXPECT_EQ(bdMarcos::existente(0), nullptr);
  auto* h = dynamic_cast<Hueco*>(huecos->dameItem("V"));
  EXPECT_EQ(h->dameAcristalamientos(), vidrios);
  EXPECT_EQ(h->dameMarcos(), marcos);
  EXPECT_TRUE(errores().empty());
}

TEST_F(ListasHuecos, LosHuecosDelCatalogoSeJustifican) {
  instalar({"BDCatalogo.bdc", "DunarLib.dat", "Murvane.Dat"});
  GestorBD catalogo("Programa", bdLibreria::kEstandar);
  catalogo.leerFichero(Directorios::dameInstancia()->dameRutaLibreria("BDCatalogo.bdc"));
  EXPECT_TRUE(errores().empty());
  auto* vidrios = dynamic_cast<bdAcristalamientos*>(catalogo.dameAcristalamientos());
  auto* huecos = dynamic_cast<bdHuecos*>(catalogo.dameHuecos());
  ASSERT_NE(vidrios, nullptr);
  ASSERT_NE(huecos, nullptr);
  // Every glazing has its solar factor, the coded ones from the code files.
  EXPECT_TRUE(catalogo.comprobar());
  auto* codificado = dynamic_cast<Acristalamiento*>(vidrios->dameItem("Doble 4-12-4 codigo 2000"));
  ASSERT_NE(codificado, nullptr);
  EXPECT_NEAR(codificado->dameFactorSolar(), 0.76f, 1e-6);
  // 1 / (1/2.9 - 1/23 - 1/8): the glass without the EN 673 films
  EXPECT_NEAR(codificado->dameConductancia(), 1.0 / (1.0 / 2.9 - 1.0 / 23.0 - 1.0 / 8.0), 1e-4);
  ASSERT_GE(huecos->dameNumeroHijos(), 6);

  plataforma::InformeGrabado informe;
  for (int i = 0; i < huecos->dameNumeroHijos(); ++i) {
    auto* h = dynamic_cast<Hueco*>(huecos->dameHijo(i));
    ASSERT_NE(h, nullptr);
    SCOPED_TRACE(h->dameNombre());
    h->ponAtributoLogico("Utilizado", true);
    const Hueco::Justificacion j = h->justificar();
    EXPECT_TRUE(j.justificado());
    EXPECT_GT(j.valores.u, 0.5f);
    EXPECT_LT(j.valores.u, 6.0f);
    EXPECT_GT(j.valores.f, 0.1f);
    EXPECT_LT(j.valores.f, 0.9f);
    std::ostringstream s;
    h->escribirBDL(s);
  }
  // 25 % of PVC (Uf 2.2, white 0.2) around clear 4-12-4 (2.9, g 0.76):
  // U = 0.75 x 2.9 + 0.25 x 2.2, F = 0.75 x 0.76 + 0.25 x 0.04 x 2.2 x 0.2
  const Hueco::Justificacion pvc = dynamic_cast<Hueco*>(huecos->dameItem("Doble 4-12-4 PVC"))->justificar();
  EXPECT_NEAR(pvc.valores.u, 2.725f, 1e-5);
  EXPECT_NEAR(pvc.valores.f, 0.5744f, 1e-5);

  catalogo.escribirJustificacionHuecos(informe);
  EXPECT_EQ(informe.filasTabla().size(), 8u * static_cast<std::size_t>(huecos->dameNumeroHijos()));
  FicheroLog* log = FicheroLog::dameInstancia();
  EXPECT_TRUE(errores().empty());
  EXPECT_EQ(log->dameEstado(Hueco::TIPO), "bien");
}
