// The main window's calculate command and the enabling of the results and
// report commands.
#include <QAction>
#include <QLabel>
#include <QProgressBar>

#include "tests/app/InstalacionVentana.h"

#include "app/VentanaCalculo.h"

#include "platform/Ficheros.h"
#include "project/Proyecto.h"

using namespace pruebas;

namespace {

class VentanaCalculo : public InstalacionVentana {};

// Where nothing is calculated, in English and in the window-frame edition,
// the command only deletes the earlier results, and says why and how to
// calculate.
TEST_F(VentanaCalculo, WithoutACalculationTheCommandOnlyDeletesEarlierResultsAndSaysWhy) {
  struct Caso {
    unsigned char edicion, idioma;
    const char *titulo, *clave;
  };
  for (const Caso& c : {Caso{Version::kVatro, Idioma::kIngles, "Information", "IDIOMA = 0"},
                        Caso{Version::kTemudaro, Idioma::kEspanol, "Información", "EDICION = 0"}}) {
    SCOPED_TRACE(int(c.edicion));
    // The window closed the installation's folders with it.
    Directorios::dameInstanciaEn(tmp.ruta().string());
    TforVentanaPrincipal& v = crear(c.edicion, c.idioma);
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
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().titulo, c.titulo);
    EXPECT_NE(avisos.ultimo().texto.find(c.clave), std::string::npos) << avisos.ultimo().texto;
    EXPECT_NE(avisos.ultimo().texto.find(tmp.fichero("config.ini")), std::string::npos) << avisos.ultimo().texto;
    borrarVentana();
  }
}

// Two stages that run at once report by turns, each with the text it has
// said since it started: the window keeps the text that changed last
// rather than swap it at every report, and each bar follows its stage.
TEST(VentanaProgresoCalculo, ElTextoEsElQueCambioUltimo) {
  aplicacionQt();
  TforVentanaCalculo c(nullptr, {"Edificio objeto", "Generación", "Edificio de referencia"});
  const struct {
    int etapa, posicion;
    const char* texto;
    const char* visto;
  } pasos[] = {
      {0, 0, "", ""},
      {0, 5, "Objeto", "Objeto"},
      {2, 0, "", "Objeto"},
      {2, 1, "Referencia", "Referencia"},
      {0, 40, "Objeto", "Referencia"},
      {2, 3, "Referencia", "Referencia"},
      {0, 90, "Objeto, resultados", "Objeto, resultados"},
      {2, 50, "Referencia", "Objeto, resultados"},
  };
  for (const auto& p : pasos) {
    c.avanzar(p.etapa, p.posicion, p.texto);
    EXPECT_EQ(c.lbTexto->text().toStdString(), p.visto) << p.etapa << " " << p.posicion;
    EXPECT_EQ(c.barra(p.etapa)->value(), p.posicion);
  }
  EXPECT_EQ(c.barra(0)->value(), 90);
  EXPECT_FALSE(c.etiqueta(1)->isEnabled());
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
