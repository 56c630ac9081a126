// The main window's calculate command and the enabling of the results and
// report commands.
#include <QAction>

#include "tests/app/InstalacionVentana.h"

#include "platform/Ficheros.h"
#include "project/Proyecto.h"

using namespace pruebas;

namespace {

class VentanaCalculo : public InstalacionVentana {};

TEST_F(VentanaCalculo, InEnglishTheCommandOnlyDeletesEarlierResults) {
  TforVentanaPrincipal& v = crear(0, Idioma::kIngles);
  Proyecto::actual().nombrar("casa");
  for (const char* f : {"Resultados/casaO.res", "Resultados/casaR.res", "Resultados/newbdl.res"}) {
    std::filesystem::create_directories(tmp.ruta() / "Resultados");
    tmp.escribir(f, "x");
  }
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, false);
  v.ponPulsado("btnCalcular", true);
  avisos.olvidar();
  v.btnCalcularClick();
  for (const char* f : {"casaO.res", "casaR.res", "newbdl.res"})
    EXPECT_FALSE(std::filesystem::exists(tmp.ruta() / "Resultados" / f)) << f;
  EXPECT_TRUE(procesos.pedidos().empty());
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Calculado));
  EXPECT_FALSE(v.accion("btnCalcular")->isChecked());
  // It says why, and how to calculate.
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().titulo, "Information");
  EXPECT_NE(avisos.ultimo().texto.find("IDIOMA = 0"), std::string::npos) << avisos.ultimo().texto;
  EXPECT_NE(avisos.ultimo().texto.find(tmp.fichero("config.ini")), std::string::npos) << avisos.ultimo().texto;
}

class VentanaCalculoIdioma : public InstalacionVentana, public ::testing::WithParamInterface<unsigned char> {};

TEST_P(VentanaCalculoIdioma, TheRecordingCommandIsNeverEnabledInChile) {
  {
    const unsigned char idioma = GetParam();
    TforVentanaPrincipal& v = crear(0, idioma);
    v.habilitarResultados(true);
    EXPECT_TRUE(v.accion("btnResultados")->isEnabled());
    EXPECT_TRUE(v.accion("btnPDF")->isEnabled());
    // The copy of the report waits for the report with its code file.
    EXPECT_FALSE(v.accion("btnGrabarDiscos")->isEnabled());
    Proyecto::actual().nombrar("casa");
    for (const char* f : {"casa.pdf", "casa.CLC"}) {
      EXPECT_FALSE(v.accion("btnGrabarDiscos")->isEnabled()) << f;
      plataforma::escribirBytes(Directorios::dameInstancia()->dameRutaDocumentos(f), "x");
      v.habilitarResultados(true);
    }
    EXPECT_EQ(v.accion("btnGrabarDiscos")->isEnabled(), idioma == Idioma::kEspanol);
    v.habilitarResultados(false);
    for (const char* b : {"btnResultados", "btnPDF", "btnGrabarDiscos"}) EXPECT_FALSE(v.accion(b)->isEnabled()) << b;
  }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, VentanaCalculoIdioma, ::testing::Values(Idioma::kEspanol, Idioma::kChileno));

}  // namespace
