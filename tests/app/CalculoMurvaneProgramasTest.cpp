// The sibling edition's certification calculation with the real programs
// in a temporary installation: the example dwelling and the example office
// opened from their project files with their systems files, the engine, the
// reference-building generator and the systems engine run on them, the
// demand results read back and the systems reports left.
#include <filesystem>

#include "app/CalculoDemanda.h"
#include "app/CalculoMurvane.h"
#include "app/CodigosInstalacion.h"
#include "core/Cambios.h"
#include "core/LeerBDL.h"
#include "hvac/Climatizacion.h"
#include "hvac/driver/FicherosHVAC.h"
#include "hvac/library/bdTipoEnergia.h"
#include "project/Proyecto.h"
#include "results/compliance/ResultadosVatro.h"
#include "tests/app/EjemplosPrueba.h"
#include "tests/hvac/InstalacionHVAC.h"

namespace {

namespace fs = std::filesystem;

class CodigosValidos : public CodigosInstalacion {
 public:
  bool verificarCodigoMeteo(const std::string&, const std::string&, unsigned char) override { return true; }
};

// The window's loads, made by the compliance results themselves.
class Entorno : public EntornoCalculo {
 public:
  std::string proyecto;
  std::vector<std::string> leidos;
  bool cargarResultados() override {
    ResultadosVatro r;
    return apuntar("ambos", r.leer(proyecto + "O", proyecto + "R", proyecto));
  }
  bool cargarResultadosProyecto() override {
    resultados = std::make_unique<ResultadosVatro>();
    return apuntar("objeto", resultados->leerProyecto(proyecto + "O", proyecto));
  }
  bool cargarResultadosReferencia() override {
    return apuntar("referencia", resultados && resultados->leerReferencia(proyecto + "R", proyecto));
  }

 private:
  bool apuntar(const char* que, bool leido) {
    leidos.push_back(std::string(que) + (leido ? "" : " sin leer"));
    return leido;
  }
  std::unique_ptr<ResultadosVatro> resultados;
};

class CalculoMurvaneProgramas : public pruebas::EjemplosPrueba {
 protected:
  void SetUp() override {
    EjemplosPrueba::SetUp();
    Climatizacion::registrar();
    ResultadosVatro::registrar();
    plataforma::ponSeparadorDecimal('.');
    Version::dameInstancia()->ponVersion(Version::kMurvaneRux);
    const fs::path bin(VATRO_BIN_DIR);
    const fs::path exe = plataforma::rutaLocal(Directorios::dameInstancia()->dameRutaEjecutables());
    for (const char* p : {"ravix", "libravix_ventana.so", "bastel", "morlo"}) fs::copy_file(bin / p, exe / p);
    for (const char* f : {"Tablas(Dunar).dat", "default.bulb"}) copiarDatos("Libreria", f, "lib");
    fs::create_directories(tmp.ruta() / "tmp");
    ASSERT_TRUE(hvac::leerFicheroHVAC(datoInstalado("BDTablasyEquipos.xml"), bdLibreria::kEstandar).leido);
  }
  void TearDown() override {
    pruebas::destruirListasHVAC();
    for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kPrograma}) {
      if (auto* l = bddemandaACS::existente(t)) l->destruirInstancia();
      if (auto* l = bdTipoEnergia::existente(t)) l->destruirInstancia();
    }
    for (Cambios::Marca f : {Cambios::Marca::Calculado, Cambios::Marca::CalculadoMurvane}) Cambios::dameInstancia()->ponEstado(f, false);
    EjemplosPrueba::TearDown();
  }

  // Opens the example's project and systems files and calculates it.
  bool calcular(const std::string& nombre) {
    const std::string proyecto = ruta("proyectos/" + nombre + ".CTE");
    const fs::path ejemplo = fs::path(VATRO_SOURCE_DIR) / "examples" / nombre;
    fs::copy_file(ejemplo / (nombre + ".CTE"), proyecto);
    EXPECT_TRUE(fichero->leerFicheroProyecto(proyecto));
    EXPECT_TRUE(hvac::leerFicheroHVAC((ejemplo / (nombre + ".xml")).string(), bdLibreria::kPrograma).leido);
    entorno.proyecto = nombre;
    CalculoDemanda demanda(Proyecto::actual(), *fichero, codigos, entorno);
    Proyecto::actual().nombrar(nombre);
    return CalculoMurvane(demanda, entorno).calcular();
  }
  // A total of the systems report: the number after "=" of the key in the
  // record of that name.
  static double informe(const std::string& fichero, const std::string& registro, const std::string& clave) {
    LeerBDL todo(Directorios::dameInstancia()->dameRutaResultados(fichero));
    LeerBDL r(todo, "INFORME", registro);
    const std::string& t = r.dameTexto();
    const auto k = t.find(clave + " ");
    if (k == std::string::npos) return -1;
    double v = -1;
    plataforma::convertirDoubleC(t.substr(t.find('=', k) + 1, t.find('\n', k) - t.find('=', k) - 1), v);
    return v;
  }
  static bool existe(const std::string& f) {
    return plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaResultados(f)).has_value();
  }
  std::string visto() const { return avisos.cuantos() ? avisos.ultimo().texto : std::string(); }

  CodigosValidos codigos;
  Entorno entorno;
};

TEST_F(CalculoMurvaneProgramas, LaViviendaDejaElInformeDeSusSistemas) {
  ASSERT_TRUE(calcular("vivienda")) << visto();
  EXPECT_EQ(avisos.cuantos(), 0u) << visto();
  EXPECT_EQ(entorno.leidos, (std::vector<std::string>{"objeto", "referencia"}));
  EXPECT_TRUE(existe("viviendaObj.res"));
  EXPECT_FALSE(existe("viviendaRef.res"));
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CalculadoMurvane));
  // Heat pumps heat the four rooms and a boiler the hot water.
  EXPECT_GT(informe("viviendaObj.res", "Global Energía Final", "CAL"), 0);
  EXPECT_GT(informe("viviendaObj.res", "Global Energía Final", "ACS"), 0);
}

TEST_F(CalculoMurvaneProgramas, LaOficinaDejaLosInformesDeAmbosEdificios) {
  ASSERT_TRUE(calcular("oficina")) << visto();
  EXPECT_EQ(avisos.cuantos(), 0u) << visto();
  EXPECT_EQ(entorno.leidos, (std::vector<std::string>{"ambos"}));
  EXPECT_TRUE(existe("oficinaObj.res"));
  EXPECT_TRUE(existe("oficinaRef.res"));
  // The reference building's default systems (constant efficiency) serve
  // the services the project gives its rooms.
  EXPECT_GT(informe("oficinaRef.res", "Global Energía Final", "CAL"), 0);
  EXPECT_GT(informe("oficinaRef.res", "Global Energía Final", "REF"), 0);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CalculadoMurvane));
}

}  // namespace
