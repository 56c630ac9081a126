// The demand run with the children replaced by a script: what each child is
// asked (words, order, working folder), what the run deletes and copies,
// the codes of the results, and what each way of failing shows.
#include "app/CalculoDemanda.h"

#include <functional>

#include "app/CodigosInstalacion.h"
#include "core/Idioma.h"
#include "model/project/Ciudad.h"
#include "model/building/Edificio.h"
#include "platform/Procesos.h"
#include "results/codes/inspector.h"
#include "tests/app/EjemplosPrueba.h"

namespace {

namespace fs = std::filesystem;
using plataforma::ResultadoProceso;

// A child: its program's name and its words.
struct Pedido {
  std::string programa;
  std::vector<std::string> palabras;
  std::string carpeta;
};

// Runs nothing: each request goes to the scripted child, which may write the
// files a real child would leave.
class ProcesosGuion : public plataforma::Procesos {
 public:
  ProcesosGuion() : anterior_(plataforma::instalarProcesos(this)) {}
  ~ProcesosGuion() override { plataforma::instalarProcesos(anterior_); }
  ResultadoProceso ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                                    const std::string& carpeta) override {
    pedidos.push_back({fs::path(programa).filename().string(), argumentos, carpeta});
    return hijo(pedidos.back());
  }
  bool arrancar(const std::string&, const std::vector<std::string>&, const std::string&) override { return false; }
  bool abrirDocumento(const std::string&) override { return false; }

  std::function<ResultadoProceso(const Pedido&)> hijo;
  std::vector<Pedido> pedidos;

 private:
  plataforma::Procesos* anterior_;
};

class CodigosFalsos : public CodigosInstalacion {
 public:
  bool verificarCodigoMeteo(const std::string& localidad, const std::string& fichero, unsigned char idioma) override {
    pedidos.push_back(localidad + "|" + fichero + "|" + std::to_string(idioma));
    return valido;
  }
  bool valido = true;
  std::vector<std::string> pedidos;
};

class EntornoFalso : public EntornoCalculo {
 public:
  void habilitarResultados(bool h) override { habilitados.push_back(h); }
  void mostrarErrores() override { ++errores; }
  void mostrarRequerimientos(const std::string& proyecto) override { requerimientos.push_back(proyecto); }
  std::vector<bool> habilitados;
  int errores = 0;
  std::vector<std::string> requerimientos;
};

ResultadoProceso salida(int codigo, std::string errores = {}) { return {true, codigo, std::move(errores)}; }

class CalculoDemandaTest : public pruebas::EjemplosPrueba {
 protected:
  void SetUp() override {
    EjemplosPrueba::SetUp();
    construirVivienda();
    calculo = std::make_unique<CalculoDemanda>(*fichero, vazazo, entorno);
    for (const char* p : {"ravix", "bastel"}) plataforma::escribirBytes(exe(p), "");
    calculo->nombreProyecto = "vivienda";
    calculo->nombreObjeto = "viviendaO";
    calculo->nombreReferencia = "viviendaR";
    procesos.hijo = [this](const Pedido& p) { return motor(p); };
    inicial_ = fs::current_path();
  }
  void TearDown() override {
    EXPECT_EQ(fs::current_path(), inicial_) << "the run changed the program's current folder";
    calculo.reset();
    EjemplosPrueba::TearDown();
  }

  static std::string exe(const std::string& f) { return Directorios::dameInstancia()->dameRutaEjecutables(f); }
  static std::string res(const std::string& f) { return Directorios::dameInstancia()->dameRutaResultados(f); }
  static std::string temporal(const std::string& f) { return Directorios::dameInstancia()->dameRutaTemporal(f); }
  static std::string datos(const std::string& f) { return Directorios::dameInstancia()->dameRutaDatos(f); }
  static bool existe(const std::string& ruta) { return plataforma::buscarFichero(ruta).has_value(); }

  // What the real children leave: ravix names its files after its input
  // (object or reference by the input's first word), bastel its output.
  ResultadoProceso motor(const Pedido& p) {
    const int n = static_cast<int>(procesos.pedidos.size());
    if (codigos.count(n)) {
      if (!textoError.count(n)) return salida(codigos[n], errorEstandar[n]);
      plataforma::escribirTexto(temporal("Error.log"), textoError[n]);
      return salida(codigos[n], errorEstandar[n]);
    }
    if (p.programa == "bastel") {
      plataforma::escribirTexto(datos("newBDL.REF"), "referencia\n");
      return salida(0);
    }
    const bool objeto = p.palabras.at(0) == "newBDL.inp";
    if (!omitir.count("res")) plataforma::escribirTexto(res("newBDL.res"), objeto ? "objeto\n" : "referencia\n");
    if (!omitir.count("tbl")) plataforma::escribirTexto(res("newBDL.tbl"), objeto ? "tabla O\n" : "tabla R\n");
    if (objeto && !omitir.count("log")) plataforma::escribirTexto(temporal("newBDL.log"), "CUMPLE\n");
    plataforma::escribirTexto(temporal("Error.log"), "CUMPLE");
    return salida(0);
  }

  // The result's code holds against the engine input and both results.
  bool codigoValido(inspectorResultados::Rol rol) {
    inspectorResultados i;
    i.calcularCodigo({"viviendaO", "viviendaR"}, rol, datos("NewBDL.inp"), true);
    return i.leerCodigo() && i.esValido();
  }

 public:
  ProcesosGuion procesos;
  CodigosFalsos vazazo;
  EntornoFalso entorno;
  std::unique_ptr<CalculoDemanda> calculo;
  // By the number of the request (1 = first run): its exit code, what it
  // writes to "Error.log" and to its standard error.
  std::map<int, int> codigos;
  std::map<int, std::string> textoError, errorEstandar;
  std::set<std::string> omitir;

 private:
  fs::path inicial_;
};

using Palabras = std::vector<std::string>;

TEST_F(CalculoDemandaTest, SpanishRunAsksEachChildItsWordsAndLeavesResultsCodesAndLog) {
  ASSERT_TRUE(calculo->calcularDemanda()) << ::testing::PrintToString(avisos.vistos().size());
  ASSERT_EQ(procesos.pedidos.size(), 3u);
  EXPECT_EQ(procesos.pedidos[0].programa, "ravix");
  EXPECT_EQ(procesos.pedidos[0].palabras, (Palabras{"newBDL.inp", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"}));
  EXPECT_EQ(procesos.pedidos[1].programa, "bastel");
  EXPECT_EQ(procesos.pedidos[1].palabras,
            (Palabras{"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "C1", "Tablas(Dunar).dat"}));
  EXPECT_EQ(procesos.pedidos[2].programa, "ravix");
  EXPECT_EQ(procesos.pedidos[2].palabras, (Palabras{"newBDL.ref", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"}));
  for (const Pedido& p : procesos.pedidos) EXPECT_EQ(fs::path(p.carpeta), fs::path(exe("")));
  EXPECT_EQ(vazazo.pedidos, (Palabras{"Bilbao|Bilbao.met|0"}));

  EXPECT_TRUE(existe(datos("NewBDL.inp")));
  EXPECT_TRUE(existe(datos("NewBDL.inp2")));
  EXPECT_EQ(leido(res("NewBDLO.tbl")), "tabla O\n");
  EXPECT_EQ(leido(res("viviendaO.res")), "objeto\n");
  EXPECT_EQ(leido(res("viviendaR.res")), "referencia\n");
  EXPECT_EQ(leido(temporal("vivienda.log")), "CUMPLE\n");
  EXPECT_TRUE(codigoValido(inspectorResultados::Rol::Objeto));
  EXPECT_TRUE(codigoValido(inspectorResultados::Rol::Referencia));
  EXPECT_EQ(entorno.habilitados, (std::vector<bool>{false, true}));
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(CalculoDemandaTest, ChileanRunTakesTheZoneCodeAndTheChileanTables) {
  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  Ciudad::liberar();
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Santiago");
  plataforma::escribirBytes(Directorios::dameInstancia()->dameRutaMeteorologia("zonaChile3.met"), "");
  ASSERT_TRUE(calculo->calcularDemanda());
  ASSERT_EQ(procesos.pedidos.size(), 3u);
  EXPECT_EQ(procesos.pedidos[0].palabras,
            (Palabras{"newBDL.inp", "zonaChile3.met", "3", "rr", "Tablas(Chile).dat"}));
  EXPECT_EQ(procesos.pedidos[1].palabras,
            (Palabras{"newbdl.inp2", "NewBDLO.tbl", "newBDL.REF", "3", "Tablas(Chile).dat"}));
  EXPECT_EQ(procesos.pedidos[2].palabras,
            (Palabras{"newBDL.ref", "zonaChile3.met", "3", "rr", "Tablas(Chile).dat"}));
  EXPECT_TRUE(vazazo.pedidos.empty()) << "the weather check is the Spanish installation's";
  EXPECT_EQ(leido(res("viviendaR.tbl")), "tabla R\n");
  EXPECT_EQ(leido(res("viviendaR.res")), "referencia\n");
  EXPECT_TRUE(codigoValido(inspectorResultados::Rol::Objeto));
  EXPECT_FALSE(existe(res("viviendaR.cl")));
}

// Each way the children can fail: which child, its code, what it leaves,
// and what the user sees.
TEST_F(CalculoDemandaTest, EachExitCodeGoesToItsView) {
  struct Caso {
    const char* nombre;
    int peticion, codigo;
    const char* errorLog;  // null: the child leaves none
    const char* errorEstandar;
    const char* visto;  // text of the one box shown; null: the requirements window
    std::size_t pedidos;
  };
  const Caso casos[] = {
      {"requirements stop", 1, 2, "NO CUMPLE", "", nullptr, 1},
      {"moist-air stop", 1, 1, "Error en los datos meteorológicos", "", "Error en los datos meteorológicos", 1},
      {"other stop", 1, 3, "No se puede leer el fichero", "", "No se puede leer el fichero", 1},
      {"stop without a log", 1, 4, nullptr, "memoria agotada\n", "memoria agotada\n", 1},
      {"bastel fails", 2, 1, nullptr, "zona desconocida X9\n", "zona desconocida X9\n", 2},
      {"reference run stops", 3, 3, "El fichero newBDL.ref no existe", "", "El fichero newBDL.ref no existe", 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    procesos.pedidos.clear();
    avisos.olvidar();
    entorno.requerimientos.clear();
    codigos = {{c.peticion, c.codigo}};
    textoError.clear();
    if (c.errorLog) textoError[c.peticion] = c.errorLog;
    errorEstandar = {{c.peticion, c.errorEstandar}};
    plataforma::escribirTexto(temporal("newBDL.log"), "NO CUMPLE\n");
    fs::remove(temporal("vivienda.log"));

    EXPECT_FALSE(calculo->calcularDemanda());
    EXPECT_EQ(procesos.pedidos.size(), c.pedidos);
    if (!c.visto) {
      EXPECT_EQ(avisos.cuantos(), 0u);
      EXPECT_EQ(entorno.requerimientos, (Palabras{"vivienda"}));
      EXPECT_EQ(leido(temporal("vivienda.log")), "NO CUMPLE\n");
    } else {
      EXPECT_TRUE(entorno.requerimientos.empty());
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().titulo, "Error de cálculo");
      EXPECT_EQ(avisos.ultimo().texto, c.visto);
    }
    EXPECT_EQ(entorno.habilitados.back(), false);
  }
}

TEST_F(CalculoDemandaTest, AMissingEngineFileFailsTheRunNamingIt) {
  const std::pair<const char*, const char*> casos[] = {
      {"res", "newbdl.res"}, {"tbl", "NewBDL.tbl"}, {"log", "newbdl.log"}};
  for (auto [falta, nombre] : casos) {
    SCOPED_TRACE(nombre);
    for (const char* f : {"newBDL.res", "newBDL.tbl"}) fs::remove(res(f));
    for (const char* f : {"newBDL.log", "vivienda.log"}) fs::remove(temporal(f));
    for (const char* f : {"viviendaO.res", "viviendaR.res"}) fs::remove(res(f));
    avisos.olvidar();
    omitir = {falta};
    EXPECT_FALSE(calculo->calcularDemanda());
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, std::string("No se puede abrir el fichero: ") + nombre + ".\n");
    EXPECT_EQ(entorno.habilitados.back(), false);
    EXPECT_FALSE(existe(res("viviendaR.res")) && existe(temporal("vivienda.log")));
  }
}

TEST_F(CalculoDemandaTest, FailuresBeforeTheEngineRunNoChild) {
  struct Caso {
    const char* nombre;
    std::function<void(CalculoDemandaTest&)> preparar;
    const char* visto;
  };
  const Caso casos[] = {
      {"no locality", [](CalculoDemandaTest&) { Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Ninguna"); },
       "No se puede calcular sin \n elegir antes una localidad\n"},
      {"weather file missing", [](CalculoDemandaTest&) { fs::remove(Directorios::dameInstancia()->dameRutaMeteorologia("Bilbao.met")); },
       "El fichero meteorológico Bilbao.met no existe.\n"},
      {"weather code fails", [](CalculoDemandaTest& t) { t.vazazo.valido = false; },
       "El fichero meteorológico de Bilbao esta corrupto.\n"},
      {"engine missing", [](CalculoDemandaTest&) { fs::remove(exe("ravix")); }, "No se pudo abrir el programa: CÁLCULO.\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
    if (!existe(Directorios::dameInstancia()->dameRutaMeteorologia("Bilbao.met")))
      copiarDatos("Meteorologia", "Bilbao.met", "met");
    vazazo.valido = true;
    c.preparar(*this);
    avisos.olvidar();
    EXPECT_FALSE(calculo->calcularDemanda());
    EXPECT_TRUE(procesos.pedidos.empty());
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, c.visto);
  }
}

TEST_F(CalculoDemandaTest, AFaultyElementShowsTheErrorListAndWritesOnlyTheObjectInput) {
  // A wall whose construction the library does not hold.
  ObjetoBase* espacio = Edificio::dameInstancia()->dameHijo(0)->dameHijo(0);
  espacio->dameHijo(0)->ponAtributoTexto("Construcción", "No existe");
  EXPECT_FALSE(calculo->calcularDemanda());
  EXPECT_EQ(entorno.errores, 1);
  EXPECT_TRUE(procesos.pedidos.empty());
  EXPECT_TRUE(existe(datos("NewBDL.inp")));
  EXPECT_FALSE(existe(datos("NewBDL.inp2")));
}

TEST_F(CalculoDemandaTest, MissingGeneratorKeepsTheObjectResults) {
  fs::remove(exe("bastel"));
  EXPECT_FALSE(calculo->calcularDemanda());
  EXPECT_EQ(procesos.pedidos.size(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se pudo abrir el programa: CÁLCULO.\n");
  EXPECT_TRUE(existe(res("viviendaO.res")));
}

TEST_F(CalculoDemandaTest, ChildThatDoesNotStartIsReported) {
  procesos.hijo = [](const Pedido&) { return ResultadoProceso{}; };
  EXPECT_FALSE(calculo->calcularDemanda());
  EXPECT_EQ(avisos.ultimo().texto, "No se pudo abrir el programa: CÁLCULO.\n");
}

TEST_F(CalculoDemandaTest, EarlierResultsAreDeletedAndAnEmptyTemporaryFolderIsMadeAgain) {
  for (const char* f : {"VIVIENDAO.res", "viviendaR.RES", "NEWBDL.res", "otro.res"}) plataforma::escribirBytes(res(f), "x");
  FicheroLog::destruirInstancia();
  fs::remove_all(temporal(""));
  fs::create_directory(temporal(""));
  calculo->borrarResultadosAnteriores();
  EXPECT_TRUE(fs::is_directory(temporal("")));
  EXPECT_TRUE(fs::is_empty(temporal("")));
  for (const char* f : {"viviendaO.res", "viviendaR.res", "newbdl.res"}) EXPECT_FALSE(existe(res(f))) << f;
  EXPECT_TRUE(existe(res("otro.res")));

  plataforma::escribirBytes(temporal("vivienda.log"), "x");
  plataforma::escribirBytes(temporal("otro"), "x");
  calculo->borrarResultadosAnteriores();
  EXPECT_FALSE(existe(temporal("vivienda.log")));
  EXPECT_TRUE(existe(temporal("otro")));
}

}  // namespace
