// The sibling edition's certification calculation with the real programs
// in a temporary installation: the example dwelling and the example office
// opened from their project files with their systems files, the engine, the
// reference-building generator and the systems engine run on them, the
// demand results read back and the systems reports left.
#include <filesystem>
#include <fstream>
#include <map>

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
    return recalcular(nombre);
  }
  // "Calcular" again on the open project, as the main window makes it.
  bool recalcular(const std::string& nombre) {
    CalculoDemanda demanda(Proyecto::actual(), *fichero, codigos, entorno);
    Proyecto::actual().nombrar(nombre);
    return demanda.borrarResultadosAnteriores() && CalculoMurvane(demanda, entorno).calcular();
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

// The systems engine killed at its start, while it reads the zone summary
// and while it writes its report: named with its signal, the reports, the
// demand results and the zone summaries of the calculation before are as
// they were, nothing partial is left, and the certification stays
// calculated.
TEST_F(CalculoMurvaneProgramas, MorloMuertoSeNombraYDejaElInformeAnterior) {
  ASSERT_TRUE(calcular("vivienda")) << visto();
  const fs::path raiz = plataforma::rutaLocal(Directorios::dameInstancia()->dameCarpetaPrograma());
  const auto instalado = [&] {
    std::map<std::string, std::string> r;
    for (const char* c : {"res", "tmp"})
      for (const fs::directory_entry& f : fs::directory_iterator(raiz / c)) {
        const std::string n = f.path().filename().string();
        if (f.is_regular_file() && (std::string(c) == "res" || n.starts_with("ResumenRCC")))
          plataforma::leerBytes(f.path().string(), r[std::string(c) + "/" + n]);
      }
    return r;
  };
  const auto antes = instalado();
  ASSERT_TRUE(antes.count("res/viviendaObj.res") && antes.count("tmp/ResumenRCC_O.bin"));
  for (const char* momento : {"inicio", "leer:ResumenRCC_O.bin", "escribir:viviendaObj.res.tmp~"}) {
    SCOPED_TRACE(momento);
    const fs::path morlo = raiz / "morlo", real = raiz / "morlo.real";
    fs::rename(morlo, real);
    {
      std::ofstream f(morlo);
      f << "#!/bin/sh\n"
        << (std::string(momento) == "inicio" ? std::string("kill -KILL $$")
                                             : "VATRO_PRUEBA_MORIR='" + std::string(momento) + "'; export VATRO_PRUEBA_MORIR")
        << "\nexec \"$0.real\" \"$@\"\n";
    }
    fs::permissions(morlo, fs::perms::owner_all);
    avisos.olvidar();
    EXPECT_FALSE(recalcular("vivienda"));
    fs::remove(morlo);
    fs::rename(real, morlo);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "El motor de sistemas Morlo terminó de forma anormal (señal 9).\n");
    EXPECT_TRUE(instalado() == antes);
    EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CalculadoMurvane));
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(raiz)) {
      const std::string n = f.path().filename().string();
      EXPECT_FALSE(n.ends_with(".parcial") || n.ends_with(".tmp~")) << n;
    }
  }
}

}  // namespace
