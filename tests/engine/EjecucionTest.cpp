#include "engine/run/Ejecucion.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/ContextoEjecucion.h"
#include "platform/Codificacion.h"
#include "tests/engine/CajasPrueba.h"
#include "tests/support/TemporalTest.h"

using motor::Ejecucion;

namespace {

// A window whose label fails: an unexpected fault in the middle of a run.
class ProgresoQueFalla : public motor::Progreso {
 public:
  void ponTexto(const std::string&) override { throw std::runtime_error("etiqueta rota"); }
};

// The run in this process, from an installation in a temporary folder.
class EjecucionTest : public pruebas::ConCarpetaTemporal {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "DAT = Datos/\r\nMET = Datos/\r\nTMP = Temporal/\r\nLIB = Datos/\r\n");
    tmp.escribir("Datos/NewBDL.inp", "BUILDING-TYPE = OBJETO\r\n");
    for (const char* f : {"Datos/m.met", "Datos/t.dat", "Datos/BDCatalogo.bdc"}) tmp.escribir(f, "x\r\n");
    std::filesystem::copy_file(std::filesystem::path(VATRO_SOURCE_DIR) / "data/Libreria/defectos.inp",
                               tmp.ruta() / "Datos/defectos.inp");
    std::filesystem::create_directories(tmp.ruta() / "Temporal");
  }
};

} // namespace

TEST_F(EjecucionTest, UnexpectedFaultIsLoggedAndEndsWithCodeThree) {
  Ejecucion::Argumentos a;
  a.entrada = "NewBDL.inp";
  a.meteo = "m.met";
  a.tablas = "t.dat";
  a.carpetaPrograma = tmp.ruta().string();
  ProgresoQueFalla progreso;
  EXPECT_EQ(Ejecucion::ejecutarProtegido(a, progreso), Ejecucion::Parada);
  EXPECT_EQ(tmp.leer("Temporal/Error.log"), "Ha ocurrido un error inesperado: etiqueta rota");
  EXPECT_FALSE(std::filesystem::exists(tmp.ruta() / "Temporal/NewBDL.log"));  // no verdict
}

// Two runs in one process, at the same time, each from its own installation
// in a folder that is not the current one: each writes its own files, gives
// what ravix gives in its folder, and the current folder stays as it was.  A
// third run of the first installation afterwards gives the same bytes again
// (what a run keeps is its own).  The glazed box traces its interior sun.
TEST(EjecucionesEnUnProceso, TwoRunsFromDifferentFoldersKeepToTheirOwn) {
  using pruebas::cajas::Caja;
  using pruebas::cajas::Instalacion;
  std::vector<Caja> cajas(2);
  cajas[1].pesada = true;
  cajas[1].ventana = true;
  Instalacion a, b(pruebas::cajas::climaConstante(10.0));
  std::string entrada = pruebas::cajas::entrada(cajas);
  const std::string espacio = "\"E1\" = SPACE\r\n";
  ASSERT_NE(entrada.find(espacio), std::string::npos);
  entrada.insert(entrada.find(espacio) + espacio.size(), "   INTERIOR-RADIATION = CALCULATED\r\n");
  ASSERT_EQ(a.codigo(entrada), 0);
  ASSERT_EQ(b.codigo(entrada), 0);
  const std::string resumenA = a.leer("Temporal/ResumenRCC.bin"), resumenB = b.leer("Temporal/ResumenRCC.bin");
  ASSERT_FALSE(resumenA.empty());
  ASSERT_NE(resumenA, resumenB);
  for (Instalacion* i : {&a, &b}) std::filesystem::remove(i->carpeta.ruta() / "Temporal/ResumenRCC.bin");

  const auto argumentos = [](const Instalacion& i) {
    Ejecucion::Argumentos x;
    x.entrada = "Cajas.inp";
    x.meteo = "Clima.met";
    x.zona = "C1";
    x.resultados = "rr";
    x.tablas = "Tablas(Dunar).dat";
    x.carpetaPrograma = i.carpeta.ruta().string();
    return x;
  };
  const std::filesystem::path actual = std::filesystem::current_path();
  int codigoA = -1, codigoB = -1;
  {
    motor::Progreso pa, pb;
    std::thread ta([&] { codigoA = Ejecucion::ejecutarProtegido(argumentos(a), pa); });
    std::thread tb([&] { codigoB = Ejecucion::ejecutarProtegido(argumentos(b), pb); });
    ta.join();
    tb.join();
  }
  EXPECT_EQ(codigoA, 0);
  EXPECT_EQ(codigoB, 0);
  EXPECT_EQ(std::filesystem::current_path(), actual);
  EXPECT_TRUE(a.leer("Temporal/ResumenRCC.bin") == resumenA);
  EXPECT_TRUE(b.leer("Temporal/ResumenRCC.bin") == resumenB);

  motor::Progreso p;
  EXPECT_EQ(Ejecucion::ejecutarProtegido(argumentos(a), p), 0);
  EXPECT_TRUE(a.leer("Temporal/ResumenRCC.bin") == resumenA);
}

// The bar never goes back, and a building of one zone moves it element by
// element while the zone's loads are made (its whole steps, the zone and
// the hours' thirds, are at most six): a zone of a thousand windows no
// longer shows 0 % for its whole set-up.
TEST(EjecucionesEnUnProceso, TheBarMovesWhileAZonesLoadsAreMade) {
  class Posiciones : public motor::Progreso {
   public:
    void ponPosicion(int p) override { vistas.push_back(p); }
    std::vector<int> vistas;
  } barra;
  pruebas::cajas::Caja caja;
  caja.ventana = true;  // four walls, the window, roof and floor
  pruebas::cajas::Instalacion ins;
  ins.carpeta.escribir("Datos/Cajas.inp", pruebas::cajas::entrada({caja}));
  Ejecucion::Argumentos a;
  a.entrada = "Cajas.inp";
  a.meteo = "Clima.met";
  a.zona = "C1";
  a.resultados = "rr";
  a.tablas = "Tablas(Dunar).dat";
  a.carpetaPrograma = ins.carpeta.ruta().string();
  ASSERT_EQ(Ejecucion::ejecutarProtegido(a, barra), 0);
  ASSERT_FALSE(barra.vistas.empty());
  EXPECT_TRUE(std::is_sorted(barra.vistas.begin(), barra.vistas.end())) << ::testing::PrintToString(barra.vistas);
  EXPECT_GE(std::set<int>(barra.vistas.begin(), barra.vistas.end()).size(), 7u)
      << ::testing::PrintToString(barra.vistas);
  EXPECT_LE(barra.vistas.back(), 100);
}

// A fault of a polygon names the element whose polygon it is.
TEST(EjecucionesEnUnProceso, AGeometryStopNamesItsElement) {
  pruebas::cajas::Instalacion ins;
  const std::string sombra =
      "\"Alero torcido\" = FIXED-SHADE\r\n   V1 = ( 0, -1, 3 )\r\n   V2 = ( 10, -1, 3 )\r\n"
      "   V3 = ( 10, -2, 3 )\r\n   V4 = ( 0, -2, 4 )\r\n   ..\r\n";
  EXPECT_EQ(ins.codigo(pruebas::cajas::entrada({pruebas::cajas::Caja{}}) + sombra), 3);
  const std::string log = plataforma::cp1252AUtf8(ins.leer("Temporal/Error.log"));
  EXPECT_NE(log.find("Error geométrico: polígono no plano en el elemento \"Alero torcido\""), std::string::npos) << log;
}

// A run removes, before anything else, every file a run of either method
// may leave under the names it writes: the other method's per-zone files
// and traces, those of zones it does not have, the run's files of fixed
// name; the direct method's appended tables and files of other names stay.
TEST(EjecucionesEnUnProceso, ARunStartsWithoutTheFilesOfEarlierRuns) {
  pruebas::cajas::Instalacion ins;
  const std::vector<std::string> anteriores{
      "Resultados/E001.txt",        "Temporal/E007.txt",        "Temporal/PDEC001.txt",
      "Temporal/TemperaturasSuperficiales1.txt", "Temporal/FUlaw.txt", "Temporal/ModeloZonal001.log",
      "Temporal/Zonal001/Temps.dat", "Resultados/Weekdays.sch", "Resultados/Consigna.txt", "radDirecta.sal",
      "Temporal/$$$RESU002.txt.parcial", "Temporal/TemperaturasSuperficiales12.txt", "Temporal/cargasTV.txt",
      "Temporal/cargas.TC", "Resultados/Gasto.res.parcial", "Temporal/mthsM004.txt"};
  const std::vector<std::string> ajenos{"Resultados/Ahorro.res",          "Temporal/notas.txt",
                                        "Resultados/E1.txt",              "Temporal/E0012.txt",
                                        "Temporal/E00a.txt",              "Temporal/E001.txt.parcial.parcial",
                                        "Temporal/TemperaturasSuperficiales.txt", "Temporal/ar.txt.bak",
                                        "Temporal/Zonal01/Temps.dat",     "Temporal/Zonal001.txt",
                                        "Resultados/PDEC001.txt",         "Temporal/cargas.TX"};
  for (const auto& f : anteriores) ins.carpeta.escribir(f, "de antes");
  for (const auto& f : ajenos) ins.carpeta.escribir(f, "de antes");
  const std::string indirecta = pruebas::cajas::entrada({pruebas::cajas::Caja{}});
  ASSERT_EQ(ins.codigo(indirecta), 0);
  for (const auto& f : anteriores)
    EXPECT_FALSE(std::filesystem::exists(ins.carpeta.ruta() / f)) << f;
  for (const auto& f : ajenos) EXPECT_EQ(ins.leer(f), "de antes") << f;
  EXPECT_NE(ins.leer("Temporal/E001.txt"), "");
  // The direct method's run after it leaves the indirect one's zone file.
  ASSERT_EQ(ins.codigo("CALCULATION-METHOD = DIRECTO\r\nINTERNAL-PARTITIONS = DIRECTO\r\n" + indirecta), 0);
  EXPECT_FALSE(std::filesystem::exists(ins.carpeta.ruta() / "Temporal/E001.txt"));
  EXPECT_NE(ins.leer("Resultados/E001.txt"), "");
}
