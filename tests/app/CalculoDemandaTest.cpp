// The demand run with the children replaced by a script: what each child is
// asked (words, order, working folder), what the run deletes and copies,
// the codes of the results, and what each way of failing shows.
#include "app/CalculoDemanda.h"

#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include "app/CodigosInstalacion.h"
#include "core/Idioma.h"
#include "model/project/Ciudad.h"
#include "model/building/Edificio.h"
#include "platform/Procesos.h"
#include "project/Proyecto.h"
#include "results/codes/inspector.h"
#include "tests/app/EjemplosPrueba.h"

namespace {

namespace fs = std::filesystem;
using plataforma::ResultadoProceso;

// A child: its program's name, its words and the variables it was given.
struct Pedido {
  std::string programa;
  std::vector<std::string> palabras;
  std::string carpeta;
  std::vector<std::string> variables;
  int numero = 0;  // 1 = the first request
  // The folder a variable names ("" without it).
  std::string carpetaDe(const std::string& variable) const {
    for (const std::string& v : variables)
      if (v.rfind(variable + "=", 0) == 0) return v.substr(variable.size() + 1);
    return {};
  }
};

// A scripted child that runs for some turns: it may announce its element
// table at one of them, and it leaves its files and ends at the last.
class HijoGuion : public plataforma::HijoConAvance {
 public:
  HijoGuion(int numero, int turnos, std::vector<std::string>& sucesos)
      : numero_(numero), turnos_(turnos), sucesos_(sucesos), canal_(open("/dev/null", O_RDONLY | O_CLOEXEC)) {}
  ~HijoGuion() override {
    if (canal_ >= 0) close(canal_);
  }
  // Always ready: the caller's wait returns at once.
  int descriptor() const override { return canal_; }
  bool atender() override {
    if (turnos_-- > 0) {
      if (anunciar && turnos_ == anunciarAntesDe) tabla = anunciar();
      return true;
    }
    resultado = terminar();
    sucesos_.push_back("termina " + std::to_string(numero_));
    return false;
  }
  void detener() override {
    if (turnos_ < 0) return;
    turnos_ = -1;
    resultado = {true, 6, ""};
    sucesos_.push_back("detenido " + std::to_string(numero_));
  }
  std::function<ResultadoProceso()> terminar;
  // The table announced when that many turns are left.
  std::function<std::string()> anunciar;
  int anunciarAntesDe = -1;

 private:
  int numero_, turnos_;
  std::vector<std::string>& sucesos_;
  int canal_;
};

// Runs nothing: each request goes to the scripted child, which may write the
// files a real child would leave.  A child without turns has ended when it
// is started; one with turns runs beside the others.
class ProcesosGuion : public plataforma::Procesos {
 public:
  ProcesosGuion() : anterior_(plataforma::instalarProcesos(this)) {}
  ~ProcesosGuion() override { plataforma::instalarProcesos(anterior_); }
  ResultadoProceso ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                                    const std::string& carpeta) override {
    pedidos.push_back({fs::path(programa).filename().string(), argumentos, carpeta, {},
                       static_cast<int>(pedidos.size()) + 1});
    return hijo(pedidos.back());
  }
  std::unique_ptr<plataforma::HijoConAvance> arrancarConAvance(const std::string& programa,
                                                               const std::vector<std::string>& argumentos,
                                                               const std::string& carpeta,
                                                               const std::vector<std::string>& variables) override {
    const int n = static_cast<int>(pedidos.size()) + 1;
    pedidos.push_back({fs::path(programa).filename().string(), argumentos, carpeta, variables, n});
    sucesos.push_back("arranca " + std::to_string(n));
    auto h = std::make_unique<HijoGuion>(n, turnos.count(n) ? turnos[n] : 0, sucesos);
    const Pedido p = pedidos.back();
    if (!turnos.count(n)) {
      const ResultadoProceso r = hijo(p);
      if (!r.arrancado) return nullptr;
      h->terminar = [r] { return r; };
    } else {
      h->terminar = [this, p] { return hijo(p); };
    }
    if (anunciar.count(n)) {
      h->anunciarAntesDe = anunciar[n].first;
      h->anunciar = anunciar[n].second;
    }
    return h;
  }
  bool arrancar(const std::string&, const std::vector<std::string>&, const std::string&) override { return false; }
  bool abrirDocumento(const std::string&) override { return false; }

  std::function<ResultadoProceso(const Pedido&)> hijo;
  std::vector<Pedido> pedidos;
  // By the number of the request: the turns it runs, and the turn at which
  // it announces its table (its path).
  std::map<int, int> turnos;
  std::map<int, std::pair<int, std::function<std::string()>>> anunciar;
  // "arranca N", "termina N", "detenido N", in order.
  std::vector<std::string> sucesos;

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
  // The user presses "Cancelar" after that many reports of progress.
  void avanzar(int etapa, int posicion, const std::string&) override {
    if (alAvanzar) alAvanzar(etapa, posicion);
    if (cancelarTras > 0 && --cancelarTras == 0) cancelar = true;
  }
  std::function<void(int, int)> alAvanzar;
  bool cancelado() const override { return cancelar; }
  std::vector<bool> habilitados;
  int errores = 0;
  std::vector<std::string> requerimientos;
  int cancelarTras = 0;
  bool cancelar = false;
};

ResultadoProceso salida(int codigo, std::string errores = {}) { return {true, codigo, std::move(errores)}; }

class CalculoDemandaTest : public pruebas::EjemplosPrueba {
 protected:
  void SetUp() override {
    EjemplosPrueba::SetUp();
    construirVivienda();
    calculo = std::make_unique<CalculoDemanda>(Proyecto::actual(), *fichero, vazazo, entorno);
    for (const char* p : {"ravix", "bastel"}) plataforma::escribirBytes(exe(p), "");
    Proyecto::actual().nombrar("vivienda");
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
  // A child given folders of its own writes there.
  ResultadoProceso motor(const Pedido& p) {
    const int n = p.numero;
    const std::string propiaT = p.carpetaDe("VATRO_TEMPORAL"), propiaR = p.carpetaDe("VATRO_RESULTADOS");
    const auto enT = [&](const std::string& f) { return propiaT.empty() ? temporal(f) : propiaT + f; };
    const auto enR = [&](const std::string& f) { return propiaR.empty() ? res(f) : propiaR + f; };
    if (senales.count(n)) {
      // Killed: what it had begun is all it leaves (an empty error log).
      if (textoError.count(n)) plataforma::escribirTexto(enT("Error.log"), textoError[n]);
      return {true, -1, errorEstandar[n], senales[n]};
    }
    if (codigos.count(n)) {
      if (!textoError.count(n)) return salida(codigos[n], errorEstandar[n]);
      plataforma::escribirTexto(enT("Error.log"), textoError[n]);
      return salida(codigos[n], errorEstandar[n]);
    }
    if (p.programa == "bastel") {
      plataforma::escribirTexto(datos("newBDL.REF"), "referencia\n");
      return salida(0);
    }
    const bool objeto = p.palabras.at(0) == "newBDL.inp";
    if (!omitir.count("res")) plataforma::escribirTexto(enR("newBDL.res"), objeto ? "objeto\n" : "referencia\n");
    if (!omitir.count("tbl")) plataforma::escribirTexto(enR("newBDL.tbl"), objeto ? "tabla O\n" : "tabla R\n");
    if (objeto && !omitir.count("log")) plataforma::escribirTexto(enT("newBDL.log"), "CUMPLE\n");
    if (objeto) plataforma::escribirTexto(enT("Error.log"), "CUMPLE");
    plataforma::escribirTexto(enT("ResumenRCC.bin"), objeto ? "zonas O" : "zonas R");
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
  // ... or the signal that ends it.
  std::map<int, int> senales;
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

// A word with blanks reaches each child as one argument.
TEST_F(CalculoDemandaTest, AWeatherNameWithBlanksIsOneWord) {
  // Santander's weather under a name with a blank.
  const std::string localidades = Directorios::dameInstancia()->dameRutaMeteorologia("Localidades");
  std::string tabla;
  ASSERT_TRUE(plataforma::leerBytes(localidades, tabla));
  const std::size_t p = tabla.find("Santander, Bilbao.met");
  ASSERT_NE(p, std::string::npos);
  plataforma::escribirBytes(localidades, tabla.replace(p, 21, "Santander, Bilbao Costa.met"));
  plataforma::escribirBytes(Directorios::dameInstancia()->dameRutaMeteorologia("Bilbao Costa.met"), "");
  Ciudad::liberar();
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Santander");
  ASSERT_TRUE(calculo->calcularDemanda()) << (avisos.cuantos() ? avisos.ultimo().texto : "");
  ASSERT_EQ(procesos.pedidos.size(), 3u);
  EXPECT_EQ(procesos.pedidos[0].palabras, (Palabras{"newBDL.inp", "Bilbao Costa.met", "C1", "rr", "Tablas(Dunar).dat"}));
  EXPECT_EQ(procesos.pedidos[2].palabras, (Palabras{"newBDL.ref", "Bilbao Costa.met", "C1", "rr", "Tablas(Dunar).dat"}));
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

// A child that dies (a signal: a crash, a kill) or ends with a code and no
// cause is named with what ended it, whichever stage it was; the results
// are then those of before the click.
TEST_F(CalculoDemandaTest, AChildThatEndsWithoutItsCauseIsNamed) {
  struct Caso {
    const char* nombre;
    int peticion, senal, codigo;
    const char* visto;
  };
  const Caso casos[] = {
      {"object engine killed", 1, 9, 0, "El motor de cálculo del edificio objeto terminó de forma anormal (señal 9).\n"},
      {"generator crashes", 2, 11, 0, "El generador del edificio de referencia terminó de forma anormal (señal 11).\n"},
      {"reference engine killed", 3, 9, 0,
       "El motor de cálculo del edificio de referencia terminó de forma anormal (señal 9).\n"},
      {"object engine without a cause", 1, 0, 3,
       "El motor de cálculo del edificio objeto terminó con el código 3 sin dejar escrita la causa.\n"},
      {"generator without a cause", 2, 0, 1,
       "El generador del edificio de referencia terminó con el código 1 sin dejar escrita la causa.\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos.olvidar();
    senales.clear();
    codigos.clear();
    if (c.senal) senales[c.peticion] = c.senal;
    else codigos[c.peticion] = c.codigo;
    // What a killed engine leaves: an error log it had opened, empty.
    textoError = {{c.peticion, ""}};
    procesos.pedidos.clear();
    plataforma::escribirTexto(res("viviendaO.res"), "antes O\n");
    plataforma::escribirTexto(res("viviendaO.cl"), "codigo O");
    fs::remove(res("viviendaR.res"));
    calculo->borrarResultadosAnteriores();
    EXPECT_FALSE(calculo->calcularDemanda());
    EXPECT_EQ(procesos.pedidos.size(), static_cast<std::size_t>(c.peticion));
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().titulo, "Error de cálculo");
    EXPECT_EQ(avisos.ultimo().texto, c.visto);
    EXPECT_EQ(leido(res("viviendaO.res")), "antes O\n");
    EXPECT_EQ(leido(res("viviendaO.cl")), "codigo O");
    EXPECT_FALSE(existe(res("viviendaR.res")));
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

TEST_F(CalculoDemandaTest, TheEngineRunsWhileTheReferenceInputIsWrittenAndStopsWhenItCannotBe) {
  // The object run starts before the reference's input is written (a child
  // without turns does its work as it starts).
  bool segundaEscrita = true;
  procesos.hijo = [&](const Pedido& p) {
    if (p.numero == 1) segundaEscrita = existe(datos("NewBDL.inp2"));
    return motor(p);
  };
  fs::remove(datos("NewBDL.inp2"));
  EXPECT_TRUE(calculo->calcularDemanda());
  EXPECT_FALSE(segundaEscrita);

  // A reference input that cannot be written stops the running engine and
  // leaves the results as they were.
  std::string objeto, despues;
  ASSERT_TRUE(plataforma::leerBytes(res("viviendaO.res"), objeto));
  fs::remove(datos("NewBDL.inp2"));
  fs::create_directories(fs::path(datos("NewBDL.inp2")) / "ocupada");
  procesos.sucesos.clear();
  procesos.turnos = {{4, 5}};
  avisos.olvidar();
  EXPECT_FALSE(calculo->calcularDemanda());
  EXPECT_EQ(procesos.sucesos, (std::vector<std::string>{"arranca 4", "detenido 4"}));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("NewBDL.inp2"), std::string::npos) << avisos.ultimo().texto;
  ASSERT_TRUE(plataforma::leerBytes(res("viviendaO.res"), despues));
  EXPECT_EQ(despues, objeto);
  fs::remove_all(datos("NewBDL.inp2"));
}

// The reference's failure after the object run had its results puts the
// earlier pair back: a new object result beside an earlier reference, and
// without the code that binds them, is no calculation's.
TEST_F(CalculoDemandaTest, MissingGeneratorPutsTheEarlierResultsBack) {
  plataforma::escribirTexto(res("viviendaO.res"), "antes O\n");
  fs::remove(exe("bastel"));
  calculo->borrarResultadosAnteriores();
  EXPECT_FALSE(calculo->calcularDemanda());
  EXPECT_TRUE(calculo->restaurado());
  EXPECT_EQ(procesos.pedidos.size(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se pudo abrir el programa: CÁLCULO.\n");
  EXPECT_EQ(leido(res("viviendaO.res")), "antes O\n");
  EXPECT_FALSE(existe(res("viviendaR.res")));
}

// A link planted where the runs write that leads outside the installation
// (the engine's error log, which receives the verdict) stops the
// calculation before anything runs or is removed, naming it; the file it
// leads to keeps its bytes.
TEST_F(CalculoDemandaTest, ALinkToOutsideWhereTheRunsWriteStopsTheCalculation) {
  pruebas::CarpetaTemporal otra;
  const std::string ajeno = otra.escribir("ajeno.txt", "de otro");
  fs::create_symlink(ajeno, temporal("Error.log"));
  plataforma::escribirTexto(res("viviendaO.res"), "antes O\n");
  EXPECT_FALSE(calculo->borrarResultadosAnteriores());
  EXPECT_FALSE(calculo->calcularDemanda());
  EXPECT_TRUE(procesos.pedidos.empty());
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede calcular: en la instalación hay enlaces a ficheros de fuera de ella donde "
                                   "el cálculo escribe:\n" +
                                       temporal("Error.log") + " -> " + ajeno + "\nRetírelos y vuelva a calcular.\n");
  EXPECT_EQ(otra.leer("ajeno.txt"), "de otro");
  EXPECT_EQ(leido(res("viviendaO.res")), "antes O\n");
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

// The object run announces its element table while it runs: the generator
// and the reference run go beside it, each in folders of its own, and what
// is left is what the runs one after the other leave.
class ReferenciaAlLado : public CalculoDemandaTest {
 protected:
  void SetUp() override {
    CalculoDemandaTest::SetUp();
    // The object run takes eight turns and announces its table at the third.
    procesos.turnos[1] = 8;
    procesos.anunciar[1] = {5, [this] {
                              plataforma::escribirTexto(res("newBDL.tbl.parcial"), "tabla O\n");
                              return res("newBDL.tbl.parcial");
                            }};
    plataforma::escribirTexto(datos("newBDL.REF"), "anterior\n");
  }
  bool sinCarpetaPropia() const { return !existe(temporal(CalculoDemanda::kCarpetaReferencia)); }
};

TEST_F(ReferenciaAlLado, TheReferenceRunsWhileTheObjectRunGoesOnAndLeavesWhatTheRunsInTurnLeave) {
  ASSERT_TRUE(calculo->calcularDemanda());
  EXPECT_EQ(procesos.sucesos,
            (Palabras{"arranca 1", "arranca 2", "termina 2", "arranca 3", "termina 3", "termina 1"}));
  // The generator's error log and the engine's logs and results are their own.
  const std::string propia = fs::path(temporal(CalculoDemanda::kCarpetaReferencia)).string();
  ASSERT_EQ(procesos.pedidos[1].variables.size(), 1u);
  EXPECT_EQ(procesos.pedidos[1].carpetaDe("VATRO_TEMPORAL"), propia + "/Temporal/");
  EXPECT_EQ(procesos.pedidos[2].carpetaDe("VATRO_RESULTADOS"), propia + "/Resultados/");
  EXPECT_EQ(procesos.pedidos[2].carpetaDe("VATRO_AUXILIAR"), propia + "/Programa/");
  // The engine's runs, and only they, have their heap on huge pages.
  EXPECT_EQ(procesos.pedidos[0].variables, (Palabras{plataforma::variablePaginasGrandes()}));
  EXPECT_EQ(procesos.pedidos[1].carpetaDe("GLIBC_TUNABLES"), "");
  EXPECT_EQ(procesos.pedidos[2].carpetaDe("GLIBC_TUNABLES"), plataforma::variablePaginasGrandes().substr(15));

  EXPECT_EQ(leido(res("NewBDLO.tbl")), "tabla O\n");
  EXPECT_EQ(leido(res("viviendaO.res")), "objeto\n");
  EXPECT_EQ(leido(res("viviendaR.res")), "referencia\n");
  EXPECT_EQ(leido(res("newBDL.res")), "referencia\n");
  EXPECT_EQ(leido(temporal("ResumenRCC.bin")), "zonas R");
  EXPECT_EQ(leido(temporal("vivienda.log")), "CUMPLE\n");
  EXPECT_FALSE(existe(temporal("Error.log"))) << "the runs in turn remove it before the generator";
  EXPECT_TRUE(codigoValido(inspectorResultados::Rol::Objeto));
  EXPECT_TRUE(codigoValido(inspectorResultados::Rol::Referencia));
  EXPECT_TRUE(sinCarpetaPropia());
  EXPECT_EQ(avisos.cuantos(), 0u);
}

// Each child starts as soon as what it needs is there, before the window
// answers (a repaint, the user's input): the generator on the report that
// announced the table, the engine on the reference on the generator's end;
// the window is then shown each stage in the order they came.
TEST_F(ReferenciaAlLado, EachChildStartsBeforeTheWindowAnswers) {
  Palabras& sucesos = procesos.sucesos;
  entorno.alAvanzar = [&](int etapa, int posicion) {
    sucesos.push_back("etapa " + std::to_string(etapa) + " " + std::to_string(posicion));
  };
  procesos.turnos[2] = 1;
  procesos.turnos[3] = 1;
  ASSERT_TRUE(calculo->calcularDemanda());
  const auto desde = [&](const std::string& suceso) {
    const auto i = std::find(sucesos.begin(), sucesos.end(), suceso);
    return i == sucesos.end() ? Palabras{} : Palabras(i, std::min(sucesos.end(), i + 3));
  };
  // The report that announced the table is shown once the generator started,
  // and then the generator's stage; its end once the engine started.
  EXPECT_EQ(desde("arranca 2"), (Palabras{"arranca 2", "etapa 0 0", "etapa 1 0"})) << ::testing::PrintToString(sucesos);
  EXPECT_EQ(desde("termina 2"), (Palabras{"termina 2", "arranca 3", "etapa 1 100"}))
      << ::testing::PrintToString(sucesos);
  EXPECT_EQ(desde("etapa 1 100"), (Palabras{"etapa 1 100", "etapa 2 0", "etapa 0 0"}))
      << ::testing::PrintToString(sucesos);
}

// The engine on the reference still running once the object run ended (it
// started beside the object run, or after it ended while the generator
// ran): the object's zone summary goes from the installation while it runs,
// as the engine on the reference removes it at its start in the runs one
// after the other, and the reference's takes its place, or none when it
// failed.
TEST_F(ReferenciaAlLado, TheObjectsZoneSummaryGoesWhileTheReferenceRunsOn) {
  struct Caso {
    const char* nombre;
    int turnosGenerador;
    bool falla;
    Palabras sucesos;
  };
  const Palabras alLado{"arranca 1", "arranca 2", "termina 2", "arranca 3", "termina 1", "termina 3"};
  const Palabras tras{"arranca 1", "arranca 2", "termina 1", "termina 2", "arranca 3", "termina 3"};
  const Caso casos[] = {{"started beside the object run", 0, false, alLado},
                        {"started beside it and failing", 0, true, alLado},
                        {"started after the object run ended", 12, false, tras},
                        {"started after it and failing", 12, true, tras}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    procesos.pedidos.clear();
    procesos.sucesos.clear();
    procesos.turnos = {{1, 8}, {3, 20}};
    if (c.turnosGenerador) procesos.turnos[2] = c.turnosGenerador;
    codigos.clear();
    textoError.clear();
    if (c.falla) {
      codigos[3] = 3;
      textoError[3] = "El fichero newBDL.ref no existe";
    }
    bool resumenObjeto = true;
    procesos.hijo = [&](const Pedido& p) {
      if (p.numero == 3) resumenObjeto = existe(temporal("ResumenRCC.bin"));
      return motor(p);
    };
    calculo->borrarResultadosAnteriores();
    EXPECT_EQ(calculo->calcularDemanda(), !c.falla);
    EXPECT_EQ(procesos.sucesos, c.sucesos);
    EXPECT_FALSE(resumenObjeto) << "the object's summary was there when the reference run ended";
    if (c.falla) {
      EXPECT_FALSE(existe(temporal("ResumenRCC.bin")));
    } else {
      EXPECT_EQ(leido(temporal("ResumenRCC.bin")), "zonas R");
    }
    EXPECT_TRUE(sinCarpetaPropia());
  }
}

// The table announced and looked at late (a busy machine): the object run
// may have put it in place under its own name by then, and the reference
// takes it from there.
TEST_F(ReferenciaAlLado, ATableAlreadyInPlaceWhenLookedAtIsTakenFromThere) {
  procesos.anunciar[1] = {5, [this] {
                            plataforma::escribirTexto(res("newBDL.tbl"), "tabla O\n");
                            return res("newBDL.tbl.parcial");
                          }};
  ASSERT_TRUE(calculo->calcularDemanda());
  EXPECT_EQ(procesos.sucesos,
            (Palabras{"arranca 1", "arranca 2", "termina 2", "arranca 3", "termina 3", "termina 1"}));
  EXPECT_EQ(leido(res("NewBDLO.tbl")), "tabla O\n");
  EXPECT_EQ(leido(res("viviendaR.res")), "referencia\n");
  EXPECT_EQ(avisos.cuantos(), 0u);
}

// Each way of failing while both go: the object run's failure stops the
// reference and is what the user sees; the reference's failure lets the
// object run end, keeps its results and is shown after it.
TEST_F(ReferenciaAlLado, AFailureStopsWhatItMustAndShowsWhatTheRunsInTurnShow) {
  struct Caso {
    const char* nombre;
    std::map<int, int> codigos, turnos;
    std::map<int, std::string> errorLog, errorEstandar;
    const char* visto;  // the one box shown; null: the requirements window
    const char* detenido;  // the child stopped, if any
    std::size_t pedidos;
  };
  const Caso casos[] = {
      {"object stops while the reference runs", {{1, 3}}, {{3, 10}}, {{1, "No se puede leer el fichero"}}, {},
       "No se puede leer el fichero", "detenido 3", 3},
      {"object fails its requirements", {{1, 2}}, {{3, 10}}, {{1, "NO CUMPLE"}}, {}, nullptr, "detenido 3", 3},
      {"generator fails", {{2, 1}}, {}, {}, {{2, "zona desconocida X9\n"}}, "zona desconocida X9\n", nullptr, 2},
      {"reference run stops", {{3, 3}}, {}, {{3, "El fichero newBDL.ref no existe"}}, {},
       "El fichero newBDL.ref no existe", nullptr, 3},
      {"generator and then the object fail", {{1, 3}, {2, 1}}, {}, {{1, "Objeto roto"}}, {{2, "zona X9\n"}},
       "Objeto roto", nullptr, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    procesos.pedidos.clear();
    procesos.sucesos.clear();
    procesos.turnos = c.turnos;
    procesos.turnos[1] = 8;
    avisos.olvidar();
    entorno.requerimientos.clear();
    codigos = c.codigos;
    textoError = c.errorLog;
    errorEstandar = c.errorEstandar;
    plataforma::escribirTexto(temporal("newBDL.log"), "NO CUMPLE\n");
    plataforma::escribirTexto(datos("newBDL.REF"), "anterior\n");
    plataforma::escribirTexto(res("viviendaO.res"), "antes O\n");
    plataforma::escribirTexto(res("viviendaR.res"), "antes R\n");
    calculo->borrarResultadosAnteriores();

    EXPECT_FALSE(calculo->calcularDemanda());
    EXPECT_EQ(procesos.pedidos.size(), c.pedidos);
    if (c.detenido) {
      EXPECT_NE(std::find(procesos.sucesos.begin(), procesos.sucesos.end(), c.detenido), procesos.sucesos.end())
          << ::testing::PrintToString(procesos.sucesos);
    } else {
      EXPECT_EQ(procesos.sucesos.back(), "termina 1") << "the object run ends";
    }
    EXPECT_EQ(leido(datos("newBDL.REF")), "anterior\n") << "the generator's output is put back";
    if (!c.visto) {
      EXPECT_EQ(avisos.cuantos(), 0u);
      EXPECT_EQ(entorno.requerimientos, (Palabras{"vivienda"}));
    } else {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().titulo, "Error de cálculo");
      EXPECT_EQ(avisos.ultimo().texto, c.visto);
    }
    // The earlier results back, but after a stop on unmet requirements,
    // which leaves none and its log.
    if (c.visto) {
      EXPECT_EQ(leido(res("viviendaO.res")), "antes O\n");
      EXPECT_EQ(leido(res("viviendaR.res")), "antes R\n");
    } else {
      EXPECT_FALSE(existe(res("viviendaO.res")));
      EXPECT_FALSE(existe(res("viviendaR.res")));
    }
    EXPECT_TRUE(sinCarpetaPropia());
    EXPECT_EQ(entorno.habilitados.back(), false);
  }
}

// "Cancelar" while both run stops both and leaves the results as they were.
TEST_F(ReferenciaAlLado, CancellingStopsEveryChildAndPutsBackTheResults) {
  procesos.turnos[3] = 20;
  plataforma::escribirTexto(res("viviendaO.res"), "antes O\n");
  plataforma::escribirTexto(res("viviendaR.res"), "antes R\n");
  calculo->borrarResultadosAnteriores();
  entorno.cancelarTras = 9;
  EXPECT_FALSE(calculo->calcularDemanda());
  EXPECT_TRUE(calculo->cancelado());
  ASSERT_EQ(procesos.pedidos.size(), 3u);
  for (const char* detenido : {"detenido 1", "detenido 3"})
    EXPECT_NE(std::find(procesos.sucesos.begin(), procesos.sucesos.end(), detenido), procesos.sucesos.end())
        << ::testing::PrintToString(procesos.sucesos);
  EXPECT_EQ(leido(res("viviendaO.res")), "antes O\n");
  EXPECT_EQ(leido(res("viviendaR.res")), "antes R\n");
  EXPECT_EQ(leido(datos("newBDL.REF")), "anterior\n");
  EXPECT_TRUE(sinCarpetaPropia());
  EXPECT_EQ(avisos.cuantos(), 0u);
}

}  // namespace
