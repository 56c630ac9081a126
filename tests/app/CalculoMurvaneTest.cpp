// The sibling edition's certification calculation with its children
// scripted: what each child is asked and in which order for a residential
// and a tertiary building, what each result load sees, the files left, and
// how every way of failing stops, shows itself and cleans up.
#include "app/CalculoMurvane.h"

#include <functional>
#include <map>

#include "app/CalculoDemanda.h"
#include "app/CodigosInstalacion.h"
#include "core/Cambios.h"
#include "core/Idioma.h"
#include "hvac/Climatizacion.h"
#include "hvac/equipment/TiposEquipo.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "hvac/systems/SistemasACS.h"
#include "model/project/Ciudad.h"
#include "platform/Procesos.h"
#include "project/Proyecto.h"
#include "tests/app/EjemplosPrueba.h"
#include "tests/hvac/InstalacionHVAC.h"

namespace {

namespace fs = std::filesystem;
using plataforma::ResultadoProceso;
using Palabras = std::vector<std::string>;

Directorios& dirs() { return *Directorios::dameInstancia(); }

// The children recorded, each leaving what the real one would: the engine
// its results and zone summary (object or reference by its input), the
// generator its output, the systems engine its log and report.  A request
// (1 = first) may be made to fail, or the user to cancel during it.
class Hijos : public plataforma::ProcesosGrabados {
 public:
  ResultadoProceso ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                                    const std::string& carpeta) override {
    ProcesosGrabados::ejecutarYEsperar(programa, argumentos, carpeta);
    const int n = static_cast<int>(pedidos().size());
    const std::string hijo = fs::path(programa).filename().string();
    sucesos.push_back(hijo);
    if (n == cancelarEn && cancelar) cancelar();
    // Killed at its start: it leaves nothing.
    if (muere.count(n)) return {true, -1, {}, muere[n]};
    if (falla.count(n)) {
      if (hijo == "morlo")
        plataforma::escribirTexto(dirs().dameRutaEjecutables("Morlo.log"),
                                  "Leída la entrada\n### Proceso de simulación abortado ###\nFalta el resumen\n");
      else
        plataforma::escribirTexto(dirs().dameRutaTemporal("Error.log"), "Fallo del hijo " + std::to_string(n));
      return {true, falla[n], {}};
    }
    if (hijo == "bastel") {
      plataforma::escribirTexto(dirs().dameRutaDatos("newBDL.REF"), "referencia\n");
    } else if (hijo == "ravix") {
      const bool objeto = argumentos.at(0) == "newBDL.inp";
      plataforma::escribirTexto(dirs().dameRutaResultados("newBDL.res"), objeto ? "objeto\n" : "referencia\n");
      plataforma::escribirTexto(dirs().dameRutaResultados("newBDL.tbl"), "tabla\n");
      plataforma::escribirTexto(dirs().dameRutaTemporal("newBDL.log"), "CUMPLE\n");
      plataforma::escribirTexto(dirs().dameRutaTemporal("ResumenRCC.bin"), objeto ? "zonas O" : "zonas R");
    } else if (hijo == "morlo") {
      // The input it is given, and the summary it would load.
      const std::string entrada = argumentos.at(0).substr(1, argumentos.at(0).size() - 2);
      std::string xml;
      plataforma::leerTexto(entrada, xml);
      entradas.push_back(xml);
      const bool objeto = xml.find("cargarZonasVatro(ResumenRCC_O.bin)") != std::string::npos;
      std::string zonas;
      plataforma::leerTexto(dirs().dameRutaTemporal(objeto ? "ResumenRCC_O.bin" : "ResumenRCC.bin"), zonas);
      resumenes.push_back(zonas);
      plataforma::escribirTexto(dirs().dameRutaEjecutables("Morlo.log"), "Informe escrito\n");
      plataforma::escribirTexto(dirs().dameRutaResultados(objeto ? "casaObj.res" : "casaRef.res"), "INFORME\n");
    }
    return {true, 0, {}};
  }

  std::map<int, int> falla;  // request -> exit code
  std::map<int, int> muere;  // request -> the signal that ends it
  int cancelarEn = 0;
  std::function<void()> cancelar;
  std::vector<std::string> sucesos, entradas, resumenes;
};

class Entorno : public EntornoCalculo {
 public:
  explicit Entorno(std::vector<std::string>& sucesos) : sucesos_(sucesos) {}
  void mostrarErrores() override { sucesos_.push_back("errores"); }
  void mostrarErroresSistemas(const std::vector<std::string>& l) override {
    sucesos_.push_back("errores de sistemas");
    lineas = l;
  }
  void mostrarRequerimientos(const std::string&) override { sucesos_.push_back("requerimientos"); }
  bool cargarResultados() override { return cargar("cargarResultados", "casaO.res") && cargar("", "casaR.res"); }
  bool cargarResultadosProyecto() override { return cargar("cargarResultadosProyecto", "casaO.res"); }
  bool cargarResultadosReferencia() override { return cargar("cargarResultadosReferencia", "casaR.res"); }
  bool cancelado() const override { return cancelar; }

  bool cancelar = false;
  std::vector<std::string> lineas;

 private:
  bool cargar(const char* suceso, const char* fichero) {
    if (*suceso) sucesos_.push_back(suceso);
    return plataforma::buscarFichero(dirs().dameRutaResultados(fichero)).has_value();
  }
  std::vector<std::string>& sucesos_;
};

class CodigosValidos : public CodigosInstalacion {
 public:
  bool verificarCodigoMeteo(const std::string&, const std::string&, unsigned char) override { return true; }
};

class CalculoMurvaneTest : public pruebas::EjemplosPrueba {
 protected:
  void SetUp() override {
    EjemplosPrueba::SetUp();
    Climatizacion::registrar();
    plataforma::ponSeparadorDecimal('.');
    Version::dameInstancia()->ponVersion(Version::kMurvaneRux);
    for (const char* p : {"ravix", "bastel", "morlo"}) plataforma::escribirBytes(dirs().dameRutaEjecutables(p), "");
    for (Cambios::Marca f : {Cambios::Marca::Calculado, Cambios::Marca::CalculadoMurvane}) Cambios::dameInstancia()->ponEstado(f, false);
  }
  void TearDown() override {
    pruebas::destruirListasHVAC();
    if (auto* l = bddemandaACS::existente(bdLibreria::kPrograma)) l->destruirInstancia();
    for (Cambios::Marca f : {Cambios::Marca::Calculado, Cambios::Marca::CalculadoMurvane}) Cambios::dameInstancia()->ponEstado(f, false);
    EjemplosPrueba::TearDown();
  }

  // The building and its project systems: a hot-water system, and the
  // first room heated by a single-zone system of electric heating.
  void construir(bool terciario) {
    terciario ? construirOficina() : construirVivienda();
    bdSistemaBase* s = bdSistemaBase::dameInstancia(bdLibreria::kPrograma);
    s->crearHijo("ACS", SIS_Acs::TIPO);
    bdEquipos::dameInstancia(bdLibreria::kPrograma)->crearHijoNombre("Joule", EQ_CalefaccionElectrica::TIPO, false);
    ObjetoBase* u = s->dameItem(s->crearHijoNombre("Radiador", SIS_EDUnizona::TIPO, false));
    u->ponAtributoTexto("equipo", "Joule");
    u->ponAtributoTexto("Zona", "P01_E01");
  }
  bool calcular() {
    CalculoDemanda demanda(Proyecto::actual(), *fichero, codigos, entorno);
    Proyecto::actual().nombrar("casa");
    return CalculoMurvane(demanda, entorno).calcular();
  }
  static bool existe(const std::string& f) {
    return plataforma::buscarFichero(dirs().dameRutaResultados(f)).has_value();
  }
  static bool estado(Cambios::Marca f) { return Cambios::dameInstancia()->dameEstado(f); }
  // The HVAC lists and marks a calculation leaves: none of its own.
  static void limpio() {
    EXPECT_EQ(bdSistemaBase::existente(bdLibreria::kUsuario), nullptr);
    EXPECT_EQ(bdEquipos::existente(bdLibreria::kUsuario), nullptr);
    auto* e = dynamic_cast<Espacio*>(Edificio::dameInstancia()->buscarEspacio("P01_E01"));
    EXPECT_FALSE(e->tieneCalefaccion());
  }
  Palabras palabras(std::size_t i) const { return hijos.pedidos().at(i).argumentos; }

  Hijos hijos;
  Entorno entorno{hijos.sucesos};
  CodigosValidos codigos;
};

TEST_F(CalculoMurvaneTest, ResidencialObjetoReferenciaYSistemasDelObjeto) {
  construir(false);
  ASSERT_TRUE(calcular()) << (avisos.cuantos() ? avisos.ultimo().texto : std::string());
  EXPECT_EQ(hijos.sucesos, (Palabras{"ravix", "cargarResultadosProyecto", "bastel", "ravix",
                                     "cargarResultadosReferencia", "morlo"}));
  EXPECT_EQ(palabras(0), (Palabras{"newBDL.inp", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"}));
  EXPECT_EQ(palabras(1), (Palabras{"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "C1", "Tablas(Dunar).dat"}));
  EXPECT_EQ(palabras(2), (Palabras{"newBDL.ref", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"}));
  EXPECT_EQ(palabras(3), (Palabras{"\"" + dirs().dameRutaDatos("casa_DS.XML") + "\""}));
  for (const auto& p : hijos.pedidos()) EXPECT_EQ(fs::path(p.carpeta), fs::path(dirs().dameRutaEjecutables()));
  // The object building's summary, kept from before the reference run.
  EXPECT_EQ(hijos.resumenes, (Palabras{"zonas O"}));
  // The object defaults: cooling for the heated room, both elsewhere.
  const std::string& entrada = hijos.entradas.at(0);
  EXPECT_NE(entrada.find("S_Radiador"), std::string::npos);
  EXPECT_NE(entrada.find("S_UnizonaC_Acondicionado3"), std::string::npos);
  EXPECT_EQ(entrada.find("S_UnizonaC_Acondicionado4"), std::string::npos);
  // The heated room's marks outlive the demand runs: its default cools only.
  const std::size_t primero = entrada.find("S_UnizonaC_Acondicionado\"");
  ASSERT_NE(primero, std::string::npos);
  EXPECT_LT(entrada.find("<daCal>False</daCal>", primero), entrada.find("S_UnizonaC_Acondicionado1"));
  EXPECT_LT(entrada.find("<zona>\"P01_E01\"</zona>", primero), entrada.find("S_UnizonaC_Acondicionado1"));
  EXPECT_TRUE(existe("casaO.res"));
  EXPECT_TRUE(existe("casaR.res"));
  EXPECT_TRUE(existe("casaObj.res"));
  EXPECT_FALSE(existe("casaRef.res"));
  EXPECT_FALSE(existe("casaO.cl")) << "the sibling edition's object run writes no codes";
  EXPECT_TRUE(estado(Cambios::Marca::Calculado));
  EXPECT_TRUE(estado(Cambios::Marca::CalculadoMurvane));
  EXPECT_EQ(avisos.cuantos(), 0u);
  limpio();
}

TEST_F(CalculoMurvaneTest, TerciarioAmbosEdificiosYAmbosSistemas) {
  construir(true);
  ASSERT_TRUE(calcular()) << (avisos.cuantos() ? avisos.ultimo().texto : std::string());
  EXPECT_EQ(hijos.sucesos, (Palabras{"ravix", "bastel", "ravix", "cargarResultados", "morlo", "morlo"}));
  EXPECT_EQ(palabras(4), (Palabras{"\"" + dirs().dameRutaDatos("casa_DS_REF.XML") + "\""}));
  EXPECT_EQ(hijos.resumenes, (Palabras{"zonas O", "zonas R"}));
  // No object defaults; the reference building heats the heated room.
  EXPECT_EQ(hijos.entradas.at(0).find("UnizonaC_Acondicionado"), std::string::npos);
  EXPECT_NE(hijos.entradas.at(1).find("S_UnizonaC_REF"), std::string::npos);
  EXPECT_EQ(hijos.entradas.at(1).find("S_Radiador"), std::string::npos);
  EXPECT_TRUE(existe("casaObj.res"));
  EXPECT_TRUE(existe("casaRef.res"));
  EXPECT_TRUE(existe("casaO.cl"));
  EXPECT_TRUE(estado(Cambios::Marca::CalculadoMurvane));
  limpio();
}

// Language 2 gives the engine the zone code and the Chilean tables in both
// kinds of demand run.
TEST_F(CalculoMurvaneTest, ChileEnAmbasEjecucionesDeDemanda) {
  for (bool terciario : {false, true}) {
    SCOPED_TRACE(terciario);
    Proyecto::actual().reiniciar();
    pruebas::destruirListasHVAC();
    Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
    Ciudad::liberar();
    construir(terciario);
    Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Santiago");
    plataforma::escribirBytes(dirs().dameRutaMeteorologia("zonaChile3.met"), "");
    const std::size_t antes = hijos.pedidos().size();
    EXPECT_TRUE(calcular()) << (avisos.cuantos() ? avisos.ultimo().texto : std::string());
    ASSERT_GT(hijos.pedidos().size(), antes + 2);
    EXPECT_EQ(palabras(antes), (Palabras{"newBDL.inp", "zonaChile3.met", "3", "rr", "Tablas(Chile).dat"}));
    EXPECT_EQ(palabras(antes + 1).back(), "Tablas(Chile).dat");
  }
}

// Each failure stops where it happens, fails the calculation, shows its
// reason, leaves no systems report and sets no flag.
// Each child that fails (by its exit code, or killed) stops the
// calculation, is named by what it left or by its signal, and leaves the
// reports, the demand results and the flag as they were.
TEST_F(CalculoMurvaneTest, CadaFalloDetieneYLimpia) {
  struct Caso {
    const char* nombre;
    bool terciario;
    int peticion;
    std::size_t pedidos;
    const char* visto;
    int senal = 0;  // killed by it, in place of failing
  };
  const Caso casos[] = {
      {"residential object run", false, 1, 1, "Fallo del hijo 1"},
      {"residential reference generator", false, 2, 2, "Fallo del hijo 2"},
      {"residential reference run", false, 3, 3, "Fallo del hijo 3"},
      {"residential systems run", false, 4, 4, "### Proceso de simulación abortado ###\nFalta el resumen\n"},
      {"tertiary object systems run", true, 4, 4, "### Proceso de simulación abortado ###\nFalta el resumen\n"},
      {"tertiary reference systems run", true, 5, 5, "### Proceso de simulación abortado ###\nFalta el resumen\n"},
      {"residential object run killed", false, 1, 1,
       "El motor de cálculo del edificio objeto terminó de forma anormal (señal 9).\n", 9},
      {"residential reference generator crashes", false, 2, 2,
       "El generador del edificio de referencia terminó de forma anormal (señal 11).\n", 11},
      {"residential systems run killed", false, 4, 4, "El motor de sistemas Morlo terminó de forma anormal (señal 9).\n",
       9},
      {"tertiary reference systems run killed", true, 5, 5,
       "El motor de sistemas Morlo terminó de forma anormal (señal 9).\n", 9},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Proyecto::actual().reiniciar();
    pruebas::destruirListasHVAC();
    construir(k.terciario);
    Hijos h;
    if (k.senal) h.muere[k.peticion] = k.senal;
    else h.falla[k.peticion] = 1;
    Entorno e(h.sucesos);
    CalculoDemanda demanda(Proyecto::actual(), *fichero, codigos, e);
    Proyecto::actual().nombrar("casa");
    plataforma::escribirTexto(dirs().dameRutaResultados("casaObj.res"), "de antes\n");
    plataforma::escribirTexto(dirs().dameRutaResultados("casaO.res"), "objeto de antes\n");
    avisos.olvidar();
    EXPECT_FALSE(CalculoMurvane(demanda, e).calcular());
    EXPECT_EQ(h.pedidos().size(), k.pedidos);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, k.visto);
    EXPECT_EQ(leido(dirs().dameRutaResultados("casaObj.res")), "de antes\n");
    EXPECT_EQ(leido(dirs().dameRutaResultados("casaO.res")), "objeto de antes\n");
    EXPECT_FALSE(existe("casaRef.res"));
    EXPECT_FALSE(estado(Cambios::Marca::CalculadoMurvane));
    limpio();
  }
}

// A calculation cancelled during a systems run puts back the systems
// reports and the demand results as they were, and the flag; it shows
// nothing.
TEST_F(CalculoMurvaneTest, CanceladoDejaTodoComoEstaba) {
  construir(true);
  plataforma::escribirTexto(dirs().dameRutaResultados("casaObj.res"), "de antes\n");
  plataforma::escribirTexto(dirs().dameRutaResultados("casaO.res"), "objeto de antes\n");
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::CalculadoMurvane, true);
  hijos.cancelarEn = 5;
  hijos.cancelar = [this] { entorno.cancelar = true; };
  EXPECT_FALSE(calcular());
  EXPECT_EQ(hijos.pedidos().size(), 5u);
  EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
  EXPECT_EQ(leido(dirs().dameRutaResultados("casaObj.res")), "de antes\n");
  EXPECT_EQ(leido(dirs().dameRutaResultados("casaO.res")), "objeto de antes\n");
  EXPECT_FALSE(existe("casaRef.res"));
  EXPECT_TRUE(estado(Cambios::Marca::CalculadoMurvane));
  limpio();
}

// What stops before any child: the two checks, a dangling item of the
// systems, the systems engine missing, a faulty element of the building
// (message 10 in place of the error list).
TEST_F(CalculoMurvaneTest, LoQueDetieneAntesDeCualquierHijo) {
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    const char* visto;  // null: the error list
  };
  const Caso casos[] = {
      {"no hot water", [] { bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->vaciar(); },
       "El edificio debe contener al menos un sistema ACS o Mixto"},
      {"dangling equipment",
       [] { bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->dameItem("Radiador")->ponAtributoTexto("equipo", "Falta"); },
       nullptr},
      {"no systems engine", [] { fs::remove(dirs().dameRutaEjecutables("morlo")); },
       "No se pudo abrir el programa: Morlo.\n"},
      {"faulty element",
       [] { Edificio::dameInstancia()->dameHijo(0)->dameHijo(0)->dameHijo(0)->ponAtributoTexto("Construcción", "No existe"); },
       "El Edificio casa no está bien definido.\n "},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Proyecto::actual().reiniciar();
    pruebas::destruirListasHVAC();
    construir(false);
    plataforma::escribirBytes(dirs().dameRutaEjecutables("morlo"), "");
    k.preparar();
    avisos.olvidar();
    entorno.lineas.clear();
    EXPECT_FALSE(calcular());
    EXPECT_TRUE(hijos.pedidos().empty());
    if (k.visto) {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, k.visto);
    } else {
      EXPECT_EQ(avisos.cuantos(), 0u);
      EXPECT_EQ(entorno.lineas, (Palabras{"El sistema 'Radiador' nombra el equipo 'Falta', que no existe"}));
    }
    limpio();
  }
}

}  // namespace
