// The demand run with the real programs, in a temporary installation: the
// example dwelling opened from its project file and calculated by the
// engine, the reference-building generator and the engine again, with the
// weather checked by the verification-code library.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "app/CalculoDemanda.h"
#include "app/CodigosInstalacion.h"
#include "core/Campos.h"
#include "core/FicheroLog.h"
#include "core/Formato.h"
#include "library/GestorBD.h"
#include "library/bdCerramientos.h"
#include "model/building/Edificio.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "platform/Procesos.h"
#include "project/Proyecto.h"
#include "results/codes/inspector.h"
#include "results/compliance/RegistroRequisitos.h"
#include "results/compliance/ResEdificioVatro.h"
#include "results/compliance/ResultadosVatro.h"
#include "tests/app/EjemplosPrueba.h"
#include "tests/support/Programas.h"

namespace {

namespace fs = std::filesystem;

// The library's weather check, made by the installation's copy of the code
// tool (the library reads the "config.ini" beside the program that links it).
class CodigosInstalados : public CodigosInstalacion {
 public:
  explicit CodigosInstalados(fs::path raiz) : raiz_(std::move(raiz)) {}
  bool llamar(const std::vector<std::string>& palabras) {
    std::vector<std::string> a{(raiz_ / "vazazo_codigos").string()};
    a.insert(a.end(), palabras.begin(), palabras.end());
    const fs::path salida = raiz_ / "codigos.txt";
    if (pruebas::ejecutarPrograma(a, raiz_, salida.string()) != 0) return false;
    std::ifstream f(salida);
    std::stringstream t;
    t << f.rdbuf();
    return t.str().find("RESULTADO 1") != std::string::npos;
  }
  bool verificarCodigoMeteo(const std::string& localidad, const std::string& fichero, unsigned char idioma) override {
    return llamar({"verificarCodigoMeteo", localidad, fichero, std::to_string(idioma)});
  }

 private:
  fs::path raiz_;
};

class Entorno : public EntornoCalculo {
 public:
  void mostrarErrores() override { ++errores; }
  void mostrarRequerimientos(const std::string&) override { ++requerimientos; }
  // The results commands go off as the engine is about to start.
  void habilitarResultados(bool h) override {
    if (alHabilitar) alHabilitar(h);
  }
  int errores = 0, requerimientos = 0;
  std::function<void(bool)> alHabilitar;
};

// Heating and cooling of the building for the year, from a summary file.
std::pair<double, double> demandas(const std::string& texto) {
  const std::string clave = "Calefacción, Refrigeración anual\n";
  const std::size_t p = texto.find(clave);
  if (p == std::string::npos) return {0, 0};
  std::istringstream fila(texto.substr(p + clave.size()));
  std::string c, r;
  std::getline(fila, c, ',');
  std::getline(fila, r, ',');
  return {std::stod(c), std::stod(r)};
}

class CalculoProgramas : public pruebas::EjemplosPrueba {
 protected:
  void SetUp() override {
    EjemplosPrueba::SetUp();
    const fs::path bin(VATRO_BIN_DIR);
    const fs::path exe = plataforma::rutaLocal(Directorios::dameInstancia()->dameRutaEjecutables());
    for (const char* p : {"ravix", "bastel", "vazazo_codigos", "libvazazo.so"}) fs::copy_file(bin / p, exe / p);
    for (const char* f : {"Tablas(Dunar).dat", "default.bulb"}) copiarDatos("Libreria", f, "lib");
    fs::create_directories(tmp.ruta() / "tmp");
    ASSERT_TRUE(codigos.llamar({"crearCodigoMeteo", "0"}));

    const std::string proyecto = ruta("proyectos/vivienda.CTE");
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples/vivienda/vivienda.CTE", proyecto);
    ASSERT_TRUE(fichero->leerFicheroProyecto(proyecto));
    calculo = std::make_unique<CalculoDemanda>(Proyecto::actual(), *fichero, codigos, entorno);
    Proyecto::actual().nombrar("vivienda");
  }
  void TearDown() override {
    calculo.reset();
    EjemplosPrueba::TearDown();
  }
  static std::string res(const std::string& f) { return Directorios::dameInstancia()->dameRutaResultados(f); }

  // The results that do not match their codes.
  static std::vector<std::string> noCoinciden() {
    return resultadosQueNoCoinciden({"viviendaO", "viviendaR"},
                                    Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp"));
  }

  CodigosInstalados codigos{tmp.ruta()};
  Entorno entorno;
  std::unique_ptr<CalculoDemanda> calculo;
};

TEST_F(CalculoProgramas, TheExampleCalculatesWithCodedResultsAndADifferentReference) {
  calculo->borrarResultadosAnteriores();
  ASSERT_TRUE(calculo->calcularDemanda()) << (avisos.cuantos() ? avisos.ultimo().texto : std::string());
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_TRUE(noCoinciden().empty()) << ::testing::PrintToString(noCoinciden());
  EXPECT_TRUE(plataforma::existeFichero(Directorios::dameInstancia()->dameRutaTemporal("vivienda.log")));

  const auto objeto = demandas(leido(res("viviendaO.res"))), referencia = demandas(leido(res("viviendaR.res")));
  RecordProperty("objeto_calefaccion", std::to_string(objeto.first));
  RecordProperty("referencia_calefaccion", std::to_string(referencia.first));
  EXPECT_LT(objeto.first, 0.0) << "a dwelling in Bilbao heats";
  EXPECT_LT(referencia.first, 0.0);
  EXPECT_NE(objeto, referencia);

  // One changed byte of the object's results fails its code.
  std::string b = bytes(res("viviendaO.res"));
  b[b.size() / 2] ^= 1;
  plataforma::escribirBytes(res("viviendaO.res"), b);
  EXPECT_EQ(noCoinciden(), std::vector<std::string>{"viviendaO.res"});
}

TEST_F(CalculoProgramas, AMissingWeatherFileOrAFaultyElementStopsBeforeAnyChild) {
  plataforma::ProcesosGrabados hijos;
  fs::remove(*plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaMeteorologia("Bilbao.met")));
  EXPECT_FALSE(calculo->calcularDemanda());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero meteorológico Bilbao.met no existe.\n");

  Edificio::dameInstancia()->dameHijo(0)->dameHijo(0)->dameHijo(0)->ponAtributoTexto("Construcción", "No existe");
  EXPECT_FALSE(calculo->calcularDemanda());
  EXPECT_EQ(entorno.errores, 1);
  EXPECT_TRUE(hijos.pedidos().empty());
}

// A calculation the engine stops (a window that its wall cannot hold)
// leaves the previous results, their codes and the results text as they
// were, as a cancelled one does.
TEST_F(CalculoProgramas, UnCalculoFallidoDejaLosResultadosAnteriores) {
  calculo->borrarResultadosAnteriores();
  ASSERT_TRUE(calculo->calcularDemanda()) << (avisos.cuantos() ? avisos.ultimo().texto : std::string());
  const std::vector<std::string> nombres{"viviendaO.res", "viviendaO.cl", "viviendaR.res", "viviendaR.cl", "rr"};
  std::vector<std::optional<std::string>> antes;
  for (const std::string& n : nombres) {
    std::string b;
    antes.push_back(plataforma::leerBytes(res(n), b) ? std::optional<std::string>(b) : std::nullopt);
  }
  ASSERT_TRUE(antes[0] && antes[1] && antes[2] && antes[3]);

  ObjetoBase* ventana = nullptr;
  const std::function<void(ObjetoBase&)> buscar = [&](ObjetoBase& o) {
    if (o.dameNombre() == "P01_E01_EV1_V1") ventana = &o;
    for (int i = 0; i < o.dameNumeroHijos(); ++i) buscar(*o.dameHijo(i));
  };
  buscar(*Edificio::dameInstancia());
  ASSERT_NE(ventana, nullptr);
  ventana->ponAtributoTexto("Anchura", "2.20");
  ventana->ponAtributoTexto("Altura", "2.40");
  ventana->actualizarGeometria();
  avisos.olvidar();
  // The next "Calcular", as the main window makes it.
  calculo = std::make_unique<CalculoDemanda>(Proyecto::actual(), *fichero, codigos, entorno);
  Proyecto::actual().nombrar("vivienda");
  calculo->borrarResultadosAnteriores();
  EXPECT_FALSE(calculo->calcularDemanda());
  EXPECT_FALSE(calculo->cancelado());
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    SCOPED_TRACE(nombres[i]);
    std::string b;
    const bool hay = plataforma::leerBytes(res(nombres[i]), b);
    EXPECT_EQ(hay, antes[i].has_value());
    if (hay && antes[i]) {
      EXPECT_TRUE(b == *antes[i]);
    }
  }
}

// What the installation holds of a calculation: every file of the results
// folder and the project's run log, each with its bytes.
std::map<std::string, std::string> resultadosInstalados(const fs::path& raiz) {
  std::map<std::string, std::string> r;
  const auto guardar = [&](const fs::path& f) { plataforma::leerBytes(f.string(), r[f.filename().string()]); };
  for (const fs::directory_entry& f : fs::directory_iterator(raiz / "res")) guardar(f.path());
  if (fs::exists(raiz / "tmp/vivienda.log")) guardar(raiz / "tmp/vivienda.log");
  return r;
}

// What a child killed while it wrote could leave: a file under its
// temporary name, or an empty one under its final name.
std::vector<std::string> restosParciales(const fs::path& raiz) {
  std::vector<std::string> r;
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(raiz)) {
    if (!f.is_regular_file()) continue;
    const std::string n = f.path().filename().string(), carpeta = f.path().parent_path().filename().string();
    const bool temporal = n.ends_with(".parcial") || n.ends_with(".tmp~");
    const bool vacio = (carpeta == "res" || carpeta == "dat") && f.file_size() == 0;
    if (temporal || vacio) r.push_back(fs::relative(f.path(), raiz).string());
  }
  return r;
}

// Puts a shell in the place of a program of the installation, which runs
// it (renamed "<program>.real") unless the child is to die: at its start
// (killed before it does anything), or as it reads or writes a file of
// that name (the programs' test hook, platform/Ficheros.h).  `palabra` is
// the first word the run to die is given ("" for any).
class HijoQueMuere {
 public:
  HijoQueMuere(const fs::path& carpeta, const std::string& programa, const std::string& palabra,
               const std::string& momento)
      : programa_(carpeta / programa), real_(carpeta / (programa + ".real")) {
    fs::rename(programa_, real_);
    const std::string muerte =
        momento == "inicio" ? "kill -KILL $$" : "VATRO_PRUEBA_MORIR='" + momento + "'; export VATRO_PRUEBA_MORIR";
    std::ofstream f(programa_);
    f << "#!/bin/sh\n";
    if (palabra.empty()) f << muerte << "\n";
    else f << "if [ \"$1\" = \"" << palabra << "\" ]; then " << muerte << "; fi\n";
    f << "exec \"$0.real\" \"$@\"\n";
    f.close();
    fs::permissions(programa_, fs::perms::owner_all);
  }
  ~HijoQueMuere() {
    fs::remove(programa_);
    fs::rename(real_, programa_);
  }

 private:
  fs::path programa_, real_;
};

// Each child killed at its start, in the middle of its run and while it
// writes its output: the calculation names it and its signal, and leaves
// every result, code and log of the calculation before it as it was, with
// nothing partial anywhere.
TEST_F(CalculoProgramas, UnHijoMuertoSeNombraYNoSePierdeNada) {
  calculo->borrarResultadosAnteriores();
  ASSERT_TRUE(calculo->calcularDemanda()) << (avisos.cuantos() ? avisos.ultimo().texto : std::string());
  const auto antes = resultadosInstalados(tmp.ruta());
  ASSERT_TRUE(antes.count("viviendaO.cl") && antes.count("viviendaR.res") && antes.count("vivienda.log"));
  const std::string referencia = bytes(Directorios::dameInstancia()->dameRutaDatos("newBDL.REF"));

  const std::string objeto = "El motor de cálculo del edificio objeto", generador = "El generador del edificio de referencia",
                    motorReferencia = "El motor de cálculo del edificio de referencia";
  struct Caso {
    const char* programa;
    const char* palabra;
    const char* momento;
    const std::string& nombre;
  };
  const Caso casos[] = {
      {"ravix", "newBDL.inp", "inicio", objeto},
      {"ravix", "newBDL.inp", "escribir:newBDL.tbl.parcial", objeto},
      {"ravix", "newBDL.inp", "escribir:newBDL.res.parcial", objeto},
      {"bastel", "", "inicio", generador},
      {"bastel", "", "leer:NewBDLO.tbl", generador},
      {"bastel", "", "escribir:newBDL.REF.tmp~", generador},
      {"ravix", "newBDL.ref", "inicio", motorReferencia},
      {"ravix", "newBDL.ref", "escribir:newBDL.tbl.parcial", motorReferencia},
      {"ravix", "newBDL.ref", "escribir:newBDL.res.parcial", motorReferencia},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.programa) + " " + c.palabra + " " + c.momento);
    HijoQueMuere muere(tmp.ruta(), c.programa, c.palabra, c.momento);
    avisos.olvidar();
    // The next "Calcular", as the main window makes it.
    calculo = std::make_unique<CalculoDemanda>(Proyecto::actual(), *fichero, codigos, entorno);
    ASSERT_TRUE(calculo->borrarResultadosAnteriores());
    EXPECT_FALSE(calculo->calcularDemanda());
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, c.nombre + " terminó de forma anormal (señal 9).\n");
    EXPECT_TRUE(resultadosInstalados(tmp.ruta()) == antes);
    EXPECT_EQ(bytes(Directorios::dameInstancia()->dameRutaDatos("newBDL.REF")), referencia);
    EXPECT_EQ(restosParciales(tmp.ruta()), std::vector<std::string>{});
    EXPECT_TRUE(noCoinciden().empty()) << ::testing::PrintToString(noCoinciden());
  }
}

// Two programs on one installation: while the first calculates (its
// results cleared, its input written, its engine about to start) a second
// one, a process of its own, clicks "Calcular" too.  It is refused before
// it changes any file of the data, temporary or results folders, with the
// first calculation named, and the first completes.
TEST_F(CalculoProgramas, UnSegundoCalculoEnLaInstalacionSeRechazaSinTocarNada) {
  const fs::path raiz = tmp.ruta();
  const auto compartidos = [&] {
    std::map<std::string, std::string> r;
    for (const char* c : {"dat", "tmp", "res"})
      for (const fs::directory_entry& f : fs::recursive_directory_iterator(raiz / c))
        if (f.is_regular_file()) plataforma::leerBytes(f.path().string(), r[fs::relative(f.path(), raiz).string()]);
    return r;
  };
  std::map<std::string, std::string> antes, despues;
  std::string visto;
  int salida = -1;
  entorno.alHabilitar = [&](bool h) {
    if (h || salida >= 0) return;
    antes = compartidos();
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(tubo[0]);
      Entorno otro;
      avisos.olvidar();
      CalculoDemanda segundo(Proyecto::actual(), *fichero, codigos, otro);
      // As the main window's "Calcular" does: it clears the earlier
      // results first, and goes on only when that was let.
      const bool empezado = segundo.borrarResultadosAnteriores();
      if (empezado) segundo.calcularDemanda();
      std::string t;
      for (std::size_t i = 0; i < avisos.cuantos(); ++i) t += avisos.vistos()[i].texto;
      [[maybe_unused]] const ssize_t n = ::write(tubo[1], t.data(), t.size());
      ::_exit(empezado ? 1 : 0);
    }
    ::close(tubo[1]);
    char trozo[512];
    for (ssize_t n; (n = ::read(tubo[0], trozo, sizeof trozo)) > 0;) visto.append(trozo, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    salida = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    despues = compartidos();
  };
  calculo->borrarResultadosAnteriores();
  ASSERT_TRUE(calculo->calcularDemanda()) << (avisos.cuantos() ? avisos.ultimo().texto : std::string());
  EXPECT_EQ(salida, 0) << "the second calculation was not refused";
  EXPECT_EQ(visto, "Hay otro cálculo en curso en esta instalación: el del proyecto \"vivienda\" (proceso " +
                       std::to_string(::getpid()) + "). Espere a que termine.\n");
  EXPECT_FALSE(antes.empty());
  EXPECT_TRUE(antes == despues);
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_TRUE(noCoinciden().empty()) << ::testing::PrintToString(noCoinciden());
}

// The dwelling calculated with its façades' insulation, its overhangs and
// its glazing changed, each variant through the engine, the reference-building
// generator and the engine again, and judged as the compliance view judges.
class VariantesVivienda : public CalculoProgramas {
 protected:
  struct Veredicto {
    float calefaccion = 0, porcentajeCalefaccion = 0, porcentajeRefrigeracion = 0;
    bool cumple = false;
  };
  void SetUp() override {
    CalculoProgramas::SetUp();
    ResultadosVatro::registrar();
  }
  std::optional<Veredicto> calcular() {
    calculo->borrarResultadosAnteriores();
    if (!calculo->calcularDemanda()) return std::nullopt;
    ResultadosVatro r;
    EXPECT_TRUE(r.leer("viviendaO", "viviendaR", "vivienda"));
    Veredicto v;
    std::vector<std::string> cifras;
    v.cumple = r.cumple(cifras) && !RegistroRequisitos::leer("vivienda").incumple();
    r.dameAtributoReal("CalTotal", v.calefaccion);
    v.calefaccion = std::fabs(v.calefaccion);
    const auto p = r.dameEdificio()->calcularPorcentajes();
    v.porcentajeCalefaccion = p[0];
    v.porcentajeRefrigeracion = p[1];
    return v;
  }
  // The thickness of the façades' mineral wool, m.
  static void aislamiento(const char* espesor) {
    ObjetoBase* fachada = bdCerramientos::dameInstancia(bdLibreria::kPrograma)->buscarPorNombre("Fachada");
    std::vector<std::string> espesores;
    fachada->dameAtributoLista("Espesores", espesores);
    espesores.at(3) = espesor;  // mortar, brick, air gap, mineral wool, brick, plaster
    fachada->ponAtributoLista("Espesores", espesores);
  }
  static void recorrerVentanas(const std::function<void(ObjetoBase&)>& hacer) {
    const std::function<void(ObjetoBase&)> bajar = [&](ObjetoBase& o) {
      if (o.dameTipo() == 4) hacer(o);
      for (int i = 0; i < o.dameNumeroHijos(); ++i) bajar(*o.dameHijo(i));
    };
    bajar(*Edificio::dameInstancia());
  }
};

TEST_F(VariantesVivienda, LaCalefaccionBajaConElAislamientoYLasVentanasNoDecidenElVeredicto) {
  // No insulation at all is refused before any run, naming the construction.
  aislamiento("0.0000");
  EXPECT_FALSE(calcular());
  EXPECT_EQ(entorno.errores, 1);
  const auto& errores = FicheroLog::dameInstancia()->dameErrores();
  EXPECT_NE(std::find_if(errores.begin(), errores.end(),
                         [](const std::string& l) {
                           return l.find("la composición de cerramiento Fachada tiene una capa de Lana mineral de "
                                         "espesor 0") != std::string::npos;
                         }),
            errores.end())
      << ::testing::PrintToString(errores);

  // Heating falls with every step; the verdict turns between 1 mm and 3 cm
  // (about 110 % and 87 % of the reference's heating).
  const struct {
    const char* espesor;
    bool cumple;
  } aislamientos[] = {{"0.0010", false}, {"0.0300", true}, {"0.0600", true}, {"0.1000", true}};
  float anterior = 1e9f;
  for (const auto& a : aislamientos) {
    SCOPED_TRACE(a.espesor);
    aislamiento(a.espesor);
    const auto v = calcular();
    ASSERT_TRUE(v) << (avisos.cuantos() ? avisos.ultimo().texto : std::string());
    RecordProperty(std::string("calefaccion_") + a.espesor, std::to_string(v->porcentajeCalefaccion));
    EXPECT_LT(v->calefaccion, anterior);
    anterior = v->calefaccion;
    EXPECT_EQ(v->cumple, a.cumple) << v->porcentajeCalefaccion << " % " << v->porcentajeRefrigeracion << " %";
  }

  // The reference keeps the project's glazing and its own solar protection
  // (tools/bastel/README.md): neither overhangs nor a worse glazing decide
  // the verdict.
  aislamiento("0.0600");
  const auto base = calcular();
  ASSERT_TRUE(base);
  recorrerVentanas([](ObjetoBase& w) { w.ponAtributoTexto("longOD", "0"); });
  const auto sinVoladizos = calcular();
  ASSERT_TRUE(sinVoladizos);
  EXPECT_LT(sinVoladizos->calefaccion, base->calefaccion);  // more winter sun
  EXPECT_EQ(sinVoladizos->cumple, base->cumple);
  EXPECT_NEAR(sinVoladizos->porcentajeCalefaccion, base->porcentajeCalefaccion, 1.0);
  ObjetoBase* hueco = GestorBD::delProyecto().dameHuecos()->buscarPorNombre("Doble bajo emisivo");
  hueco->ponAtributoTexto("ConductanciaA", "3.8");
  GestorBD::delProyecto().dameAcristalamientos()->buscarPorNombre("Doble bajo emisivo")->ponAtributoTexto(
      "Conductancia", "3.8");
  const auto peorVidrio = calcular();
  ASSERT_TRUE(peorVidrio);
  EXPECT_GT(peorVidrio->calefaccion, sinVoladizos->calefaccion);
  EXPECT_EQ(peorVidrio->cumple, base->cumple);
  EXPECT_NEAR(peorVidrio->porcentajeCalefaccion, sinVoladizos->porcentajeCalefaccion, 3.0);
}

// Every number a form types into an element the engine is given, at the
// least and at the most its field takes: the project saved with them opens
// with no value refused, and "Calcular" runs the engine, the reference
// generator and the engine again to the end.  A condition's occupancy,
// lighting and equipment are each given one way in a run and the other way
// in the next (people or floor area per person, kW or W/m²).  The placement
// and size of the drawn elements are not among them: the outlines give
// them, and the geometry's own checks bound them (a window within its
// wall, tests/model/VentanaTest).  Nor are a condition's shares of the
// people's and the equipment's heat, which no form types: the description
// chosen in the condition window gives them.
class ExtremosVivienda : public CalculoProgramas {
 protected:
  static bool fueraDeLosFormularios(const campos::Campo& c) {
    static const std::set<std::string, std::less<>> claves{"X",     "Y",    "Z",    "HEIGHT",       "WIDTH",
                                                           "AZIMUTH", "TILT", "AREA", "VOLUME", "FLOOR-HEIGHT",
                                                           "SPACE-HEIGHT"};
    static const std::set<std::string, std::less<>> partes{
        "Latente Ocupación", "Convectivo Ocupación", "Radiante Ocupación", "Potencia Ocupación",
        "Latente Equipo",    "Convectivo Equipo",    "Radiante Equipo",    "Potencia Equipo"};
    return (c.clave && claves.count(c.clave)) || (c.nombre && partes.count(c.nombre));
  }
  // The condition's options and the keys each writes its value under.
  struct Opcion {
    const char* interruptor;
    const char* valor;
    const char* clave[2];  // with the option off, on
  };
  static constexpr Opcion kOpciones[] = {
      {"Persona", "Valor Ocupación", {"AREA/PERSON", "NUMBER-OF-PEOPLE"}},
      {"KW ilu", "Valor Iluminación", {"LIGHTING-W/AREA", "LIGHTING-KW"}},
      {"KW equ", "Valor Equipo", {"EQUIPMENT-W/AREA", "EQUIPMENT-KW"}},
  };

  // Maxima the engine's method does not take, lowered here: a glazing's U
  // above what its two films leave (5.82 W/m²K upright with the shipped film
  // coefficients) stops the engine's single glass.
  struct Tope {
    const char* clase;
    const char* nombre;
    std::optional<float> maximo;  // none: the value is kept
  };
  static inline const Tope kTopes[] = {{"Acristalamiento", "Conductancia", 5.8f}};

  // Each number of the objects' tables that a form types, at its least or
  // most; the names of those set, as "kind, name".
  static std::set<std::string> extremos(bool maximo, bool opcion) {
    std::set<std::string> puestos;
    std::set<ObjetoBase*> vistos;
    const std::function<void(ObjetoBase&)> poner = [&](ObjetoBase& o) {
      if (!vistos.insert(&o).second) return;
      const campos::Tabla* tabla = o.dameCampos();
      if (tabla && tabla->dameRegistros()) {
        if (std::string(tabla->dameClase()) == "CondicionOperacion")
          for (const Opcion& p : kOpciones) o.ponAtributoLogico(p.interruptor, opcion);
        for (const campos::Tabla* t = tabla; t; t = t->dameBase())
          for (const campos::Campo& c : t->dameCampos()) {
            if (!c.conRango || fueraDeLosFormularios(c) || (c.tipo != campos::Tipo::Real && c.tipo != campos::Tipo::Entero))
              continue;
            const char* nombre = c.nombre;
            if (!c.responde_(campos::kPonTexto)) {
              // A value under an option: set through its own entry when the
              // option writes this key.
              const Opcion* p = nullptr;
              for (const Opcion& q : kOpciones)
                if (c.clave && std::string_view(q.clave[opcion]) == c.clave) p = &q;
              if (!p) continue;
              nombre = p->valor;
            } else {
              bool opcional = false;
              for (const Opcion& q : kOpciones) opcional = opcional || std::string_view(q.valor) == nombre;
              if (opcional) continue;
            }
            float v = maximo ? c.maximo : c.minimo;
            if (maximo) {
              const Tope* tope = nullptr;
              for (const Tope& t : kTopes)
                if (std::string_view(t.clase) == tabla->dameClase() && std::string_view(t.nombre) == nombre) tope = &t;
              if (tope && !tope->maximo) continue;
              if (tope) v = *tope->maximo;
            }
            o.ponAtributoTexto(nombre, Formato::general(v));
            float leido = 0;
            if (c.tipo == campos::Tipo::Real && c.real) leido = c.real.de(o, c.nombre);
            else if (c.tipo == campos::Tipo::Entero && c.entero) leido = static_cast<float>(c.entero.de(o, c.nombre));
            else o.dameAtributoReal(nombre, leido);
            const std::int32_t estado = c.estado ? c.estado.de(o, c.nombre) : ESTADO_DEFECTO;
            EXPECT_TRUE(leido == v && estado != ESTADO_ERRONEO)
                << tabla->dameClase() << " " << o.dameNombre() << ", " << nombre << " = " << Formato::general(v)
                << ": " << leido;
            puestos.insert(std::string(tabla->dameClase()) + ", " + nombre);
          }
      }
      for (int i = 0; i < o.dameNumeroHijos(); ++i) poner(*o.dameHijo(i));
    };
    poner(*Edificio::dameInstancia());
    for (int s = 0; s < GestorBD::kNumSecciones; ++s)
      if (bdLibreria* l = GestorBD::listaDelProyecto(static_cast<GestorBD::Seccion>(s))) poner(*l);
    if (bdCondicionOperacion* l = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma)) poner(*l);
    return puestos;
  }
};

TEST_F(ExtremosVivienda, CadaCampoEnSuMinimoYSuMaximoSeGuardaSeLeeYSeCalcula) {
  const std::string proyecto = ruta("proyectos/vivienda.CTE");
  for (const bool maximo : {false, true})
    for (const bool opcion : {false, true}) {
      SCOPED_TRACE(std::string(maximo ? "máximo" : "mínimo") + (opcion ? ", personas y kW" : ", m² por persona y W/m²"));
      ASSERT_TRUE(fichero->leerFicheroProyecto(proyecto));
      const std::set<std::string> puestos = extremos(maximo, opcion);
      // Numbers of the walls, the spaces, the windows, the conditions and
      // the materials among them.
      for (const char* n : {"ParedExterior, Absortividad", "Espacio, PlantaPesada", "Ventana, Retranqueo",
                            "CondicionOperacion, Renovación", "Material, Conductividad"})
        EXPECT_TRUE(puestos.count(n)) << n << " " << ::testing::PrintToString(puestos);
      const std::string r = ruta("proyectos/extremos.CTE");
      ASSERT_TRUE(fichero->escribirFicheroBDL(r, 0));
      avisos.olvidar();
      ASSERT_TRUE(fichero->leerFicheroProyecto(r)) << ::testing::PrintToString(errores());
      EXPECT_EQ(avisos.cuantos(), 0u) << (avisos.cuantos() ? avisos.ultimo().texto : std::string());
      calculo = std::make_unique<CalculoDemanda>(Proyecto::actual(), *fichero, codigos, entorno);
      Proyecto::actual().nombrar("vivienda");
      calculo->borrarResultadosAnteriores();
      // To the end, or to the minimum requirements' verdict on a building
      // of such extremes, which the engine gives once it has taken every
      // value.
      const bool calculado = calculo->calcularDemanda();
      EXPECT_TRUE(calculado || entorno.requerimientos == 1)
          << (avisos.cuantos() ? avisos.ultimo().texto : std::string()) << ::testing::PrintToString(errores());
      EXPECT_EQ(entorno.errores, 0);
      RecordProperty(maximo ? (opcion ? "maximo_kW" : "maximo_W_m2") : (opcion ? "minimo_kW" : "minimo_W_m2"),
                     calculado ? "calculado" : "requisitos");
      entorno.requerimientos = 0;
    }
}

}  // namespace
