// The export to the sibling program: the keyword file of the example
// dwelling against its golden copy and in its order, the project file from
// its template, and the window's command with its check, dialog and
// failures in a temporary installation.
#include <QAction>

#include <filesystem>

#include "core/Directorios.h"
#include "core/Version.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/spaces/Espacio.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "project/Proyecto.h"
#include "tests/app/InstalacionVentana.h"
#include "tests/app/ProyectoPrueba.h"

namespace {

namespace fs = std::filesystem;
using Resultado = FicheroProyecto::ResultadoPD2;

std::string fuente(const std::string& relativa) { return (fs::path(VATRO_SOURCE_DIR) / relativa).string(); }

// Each text found after the one before it.
void enOrden(const std::string& texto, const std::vector<std::string>& partes) {
  std::size_t desde = 0;
  for (const std::string& p : partes) {
    const std::size_t en = texto.find(p, desde);
    ASSERT_NE(en, std::string::npos) << "\"" << p << "\" after position " << desde;
    desde = en + p.size();
  }
}

class ExportacionMurvane : public pruebas::ProyectoPrueba {};

TEST_F(ExportacionMurvane, ViviendaEnSuOrdenYComoSuCopia) {
  const std::string proyecto = ruta("proyectos/vivienda.CTE");
  fs::copy_file(fuente("examples/vivienda/vivienda.CTE"), proyecto);
  ASSERT_TRUE(fichero->leerFicheroProyecto(proyecto)) << ::testing::PrintToString(errores());
  const std::string inp = ruta("proyectos/Casa.INP");
  ASSERT_TRUE(fichero->escribirFicheroMurvane(inp, Version::kVatro));
  std::string escrito, copia;
  ASSERT_TRUE(plataforma::leerBytes(inp, escrito));
  if (const char* guardar = std::getenv("VATRO_GUARDAR_INP")) plataforma::escribirBytes(guardar, escrito);
  ASSERT_TRUE(plataforma::leerBytes(fuente("tests/app/datos/vivienda.INP"), copia));
  EXPECT_EQ(escrito, copia);

  std::string t;
  ASSERT_TRUE(plataforma::leerTexto(inp, t));
  enOrden(t, {"INPUT BDL INPUT-UNITS=METRIC OUTPUT-UNITS=METRIC ..\n", "$ Fichero de entrada de Murvane Generado por VATRO",
              "$          Datos Generales", "RUN-PERIOD-PD", "SITE-PARAMETERS", "BUILD-PARAMETERS",
              "$      Datos de Base de Datos", "$             POLIGONOS", "$         Sombras exteriores",
              "$         Sombras Del Edificio", "$ DATOS GEOMÉTRICOS ", "= FLOOR", "= SPACE",
              "$              Electric Meters", "\"Electricidad\" = ELEC-METER", "$              Fuel Meters",
              "\"Gas Natural\" = FUEL-METER", "C-C-COEF-CO2     = 2", "\"Gasóleo\" = FUEL-METER",
              "\"Fuel-oil\" = FUEL-METER", "\"Carbón\" = FUEL-METER", "\"GLP\" = FUEL-METER",
              "\"Biomasa\" = FUEL-METER", "C-C-COEF-CO2     = 7", "$              Master Meters",
              "\"Contador Central\" = MASTER-METERS", "= SYSTEM", "= ZONE", "$ Final del fichero ",
              "$      Fin del Fichero de Datos", "\nEND ..\n\nCOMPUTE ..\n\nSTOP ..\n"});
  // The walls' outlines stay in the program's list for this file only.
  EXPECT_EQ(bdPoligonos::dameLista(bdPoligonos::LISTA_PROGRAMA)->dameNumeroHijos(), 0);

  // The sibling edition writes no geometry banner before the floors.
  ASSERT_TRUE(fichero->escribirFicheroMurvane(inp, Version::kMurvaneRux));
  ASSERT_TRUE(plataforma::leerTexto(inp, t));
  EXPECT_EQ(t.find("DATOS GEOMÉTRICOS"), std::string::npos);
  EXPECT_NE(t.find("= FLOOR"), std::string::npos);
}

TEST_F(ExportacionMurvane, ProyectoDesdeSuPlantilla) {
  struct Caso {
    const char* plantilla;
    const char* pd2;
  } casos[] = {
      {"Proj   \"X\"\r\nA\r\nB\r\n", "Proj   \"Casa\"\nA\r\nB\r\n"},
      {"Proj   \"X\"\nA\nB", "Proj   \"Casa\"\nA\nB"},  // the last line without its line end
      {"Proj   \"X\"\n", "Proj   \"Casa\"\n"},          // one line: the project's only
      {"Proj   \"X\"", "Proj   \"Casa\"\n"},
  };
  for (const Caso& c : casos) {
    tmp.escribir("lib/PD2.PD2", "");
    ASSERT_TRUE(plataforma::escribirBytes(ruta("lib/PD2.PD2"), c.plantilla));
    EXPECT_EQ(FicheroProyecto::escribirPD2(ruta("lib/PD2.PD2"), ruta("proyectos/Casa.PD2"), "Casa"), Resultado::Escrito);
    std::string bytes;
    ASSERT_TRUE(plataforma::leerBytes(ruta("proyectos/Casa.PD2"), bytes));
    EXPECT_EQ(bytes, c.pd2) << c.plantilla;
  }
  EXPECT_EQ(FicheroProyecto::escribirPD2(ruta("lib/No.PD2"), ruta("proyectos/Otra.PD2"), "Otra"),
            Resultado::SinPlantilla);
  EXPECT_FALSE(fs::exists(ruta("proyectos/Otra.PD2")));
  // A folder that cannot hold it: nothing left, the keyword file neither.
  tmp.escribir("proyectos/fichero", "x");
  EXPECT_EQ(FicheroProyecto::escribirPD2(ruta("lib/PD2.PD2"), ruta("proyectos/fichero/Casa.PD2"), "Casa"),
            Resultado::NoSeEscribe);
  EXPECT_FALSE(fichero->escribirFicheroMurvane(ruta("proyectos/fichero/Casa.INP"), Version::kVatro));
  for (const auto& e : fs::directory_iterator(ruta("proyectos")))
    EXPECT_TRUE(e.path().filename() == "fichero" || e.path().filename() == "Casa.PD2") << e.path();
}

// --- The window's command ------------------------------------------------------------

class ExportarVentana : public pruebas::InstalacionVentana {
 protected:
  void SetUp() override {
    InstalacionVentana::SetUp();
    fs::copy_file(fuente("data/Libreria/PD2.PD2"), tmp.ruta() / "Libreria" / "PD2.PD2");
    fs::create_directories(tmp.ruta() / "murvane" / "Proyectos");
    fs::create_directories(tmp.ruta() / "Temporal");
    auto* planta = new Planta("P01");
    Edificio::dameInstancia()->anadirHijo(planta);
    espacio = new Espacio("P01_E01");
    planta->anadirHijo(espacio);
  }
  fs::path proyectos() const { return tmp.ruta() / "murvane" / "Proyectos"; }
  Espacio* espacio = nullptr;
};

TEST_F(ExportarVentana, ExportaLaParejaEnUnaCarpetaDeProyectos) {
  TforVentanaPrincipal& v = crear(Version::kVatro);
  // Chosen with forward slashes: the files are named by the last component.
  dialogos.responder((proyectos() / "Casa").generic_string());
  v.accion("btnExportar")->trigger();
  ASSERT_EQ(dialogos.pedidos().size(), 1u);
  EXPECT_EQ(dialogos.pedidos()[0].titulo, "Guardar Fichero CTE");
  EXPECT_EQ(plataforma::rutaLocal(dialogos.pedidos()[0].carpetaInicial).filename(), "Proyectos");
  std::string pd2, inp;
  ASSERT_TRUE(plataforma::leerBytes((proyectos() / "Casa" / "Casa.PD2").string(), pd2));
  EXPECT_EQ(pd2.substr(0, pd2.find('\n') + 1), "Proj   \"Casa\"\n");
  ASSERT_TRUE(plataforma::leerTexto((proyectos() / "Casa" / "Casa.INP").string(), inp));
  EXPECT_EQ(inp.rfind("INPUT BDL", 0), 0u);
  EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;

  // A keyword file that cannot take its place: message 0 with its path and
  // no half of the pair left.
  fs::create_directories(proyectos() / "Otra" / "Otra.INP");
  dialogos.responder((proyectos() / "Otra").string());
  v.accion("btnExportar")->trigger();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("Otra.INP"), std::string::npos) << avisos.ultimo().texto;
  EXPECT_FALSE(fs::exists(proyectos() / "Otra" / "Otra.PD2"));

  // Cancelled: nothing.
  dialogos.cancelar();
  v.accion("btnExportar")->trigger();
  EXPECT_EQ(avisos.cuantos(), 1u);
}

TEST_F(ExportarVentana, UnProblemaQueBloqueaNoEscribeNada) {
  TforVentanaPrincipal& v = crear(Version::kVatro);
  Edificio::dameInstancia()->dameHijo(0)->ponNombre("P01_un_nombre_de_planta_demasiado_largo");
  std::vector<std::string> mostradas;  // the window goes with the command
  alMostrar = [&](QDialog& d) { mostradas.push_back(d.objectName().toStdString()); };
  v.accion("btnExportar")->trigger();
  EXPECT_EQ(mostradas, std::vector<std::string>{"forInformacion"});
  EXPECT_TRUE(dialogos.pedidos().empty());
  EXPECT_TRUE(fs::is_empty(proyectos()));
}

// Without the sibling program's project area the dialog opens where the
// project is (a project not yet saved: the data folder), not in the folder
// the program runs in.
TEST_F(ExportarVentana, SinElProgramaHermanoElDialogoAbreDondeEstaElProyecto) {
  fs::remove_all(tmp.ruta() / "murvane");
  TforVentanaPrincipal& v = crear(Version::kVatro);
  dialogos.cancelar();
  v.accion("btnExportar")->trigger();
  ASSERT_EQ(dialogos.pedidos().size(), 1u);
  EXPECT_EQ(dialogos.pedidos()[0].carpetaInicial, Directorios::dameInstancia()->dameRutaDatos());
  fs::create_directories(tmp.ruta() / "obras");
  Proyecto::actual().nombrar((tmp.ruta() / "obras" / "casa.CTE").string());
  dialogos.cancelar();
  v.accion("btnExportar")->trigger();
  ASSERT_EQ(dialogos.pedidos().size(), 2u);
  EXPECT_EQ(dialogos.pedidos()[1].carpetaInicial, Proyecto::actual().carpeta());
  EXPECT_EQ(plataforma::rutaLocal(dialogos.pedidos()[1].carpetaInicial).parent_path().filename(), "obras");
}

}  // namespace
