// The systems engine's input of the object and the reference building,
// against golden files, and its runs through the process seam: the command
// line, the old log removed, each way a run fails, and the log's verdict.
#include "tests/hvac/InstalacionEdificioHVAC.h"

#include <filesystem>
#include <functional>

#include "hvac/driver/SimulacionSistemas.h"
#include "hvac/driver/SistemasCalculo.h"
#include "hvac/equipment/TiposEquipo.h"
#include "hvac/library/Curva.h"
#include "hvac/library/TipoEnergia.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "platform/Codificacion.h"
#include "platform/Ficheros.h"
#include "platform/Procesos.h"

namespace {

namespace fs = std::filesystem;
using plataforma::ResultadoProceso;

constexpr const char* kAbortado = "### Proceso de simulación abortado ###";

// The recorded runs, each of which may leave what the engine would.
class MorloGrabado : public plataforma::ProcesosGrabados {
 public:
  ResultadoProceso ejecutarYEsperar(const std::string& programa, const std::vector<std::string>& argumentos,
                                    const std::string& carpeta) override {
    if (hijo) hijo();
    return ProcesosGrabados::ejecutarYEsperar(programa, argumentos, carpeta);
  }
  std::function<void()> hijo;
};

class SimulacionSistemasTest : public pruebas::InstalacionEdificioHVAC {
 protected:
  void SetUp() override {
    InstalacionEdificioHVAC::SetUp();
    copiarDatos("Meteorologia", "Localidades", "met");
    Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Ávila");
    Planta* p = planta("P1");
    for (const char* n : {"Sala", "Cocina"}) espacioEn(p, n, "Acondicionado");
    // The standard energy type, a factor and a system of the project, the
    // kitchen heated by it; the object defaults and the reference ones.
    bdTipoEnergia::dameInstancia(bdLibreria::kEstandar)->crearHijoNombre("Electricidad", TipoEnergia::TIPO, false);
    bdTablas::dameInstancia(bdLibreria::kPrograma)->crearHijoNombre("curvaP", Curva::TIPO, false);
    bdEquipos* equipos = bdEquipos::dameInstancia(bdLibreria::kPrograma);
    equipos->crearHijoNombre("Joule", EQ_CalefaccionElectrica::TIPO, false);
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(bdLibreria::kPrograma);
    ObjetoBase* s = sistemas->dameItem(sistemas->crearHijoNombre("Radiador", SIS_EDUnizona::TIPO, false));
    s->ponAtributoTexto("equipo", "Joule");
    s->ponAtributoTexto("Zona", "Cocina");
    s->ponAtributoTexto("vVentilacion", "30");
    espacio("Cocina")->ponCalefaccion();
    espacio("Cocina")->sumarCaudalVentilacion(30);
    hvac::crearSistemasDefectoObjeto();
    hvac::crearSistemasDefectoReferencia();
    avisos.olvidar();
  }
  static std::string raw(pugi::xml_node n) {
    std::ostringstream s;
    n.print(s, "", pugi::format_raw);
    return s.str();
  }
  static Directorios& dirs() { return *Directorios::dameInstancia(); }
  std::string log() const { return dirs().dameRutaEjecutables("Morlo.log"); }
  // The engine's log, in the engine's code page.
  void escribirLog(const std::string& texto) const {
    plataforma::escribirBytes(log(), plataforma::utf8ACp1252(texto));
  }
  void instalarMorlo() const { plataforma::escribirBytes(dirs().dameRutaEjecutables("morlo"), ""); }
};

// The golden inputs of both buildings (the installation's folder written
// as "<instalacion>"); VATRO_REGENERAR_DATOS=1 rewrites them.
TEST_F(SimulacionSistemasTest, EntradasGuardadasDeAmbosEdificios) {
  MorloGrabado hijos;
  instalarMorlo();
  hijos.hijo = [this] { escribirLog("correcto\n"); };
  for (auto [cual, fichero] : {std::pair{hvac::EdificioSistemas::Objeto, "mi casa_DS.XML"},
                               {hvac::EdificioSistemas::Referencia, "mi casa_DS_REF.XML"}}) {
    SCOPED_TRACE(fichero);
    ASSERT_TRUE(hvac::simularSistemas("mi casa", *Edificio::dameInstancia(), cual));
    std::string escrito = tmp.leer(fs::relative(dirs().dameRutaDatos(fichero), tmp.ruta()).string());
    const std::string raiz = tmp.ruta().string();
    for (std::size_t p; (p = escrito.find(raiz)) != std::string::npos;) escrito.replace(p, raiz.size(), "<instalacion>");
    const fs::path guardado = fs::path(VATRO_TEST_DATA) / "morlo" / fichero;
    if (std::getenv("VATRO_REGENERAR_DATOS")) plataforma::escribirBytes(guardado.string(), escrito);
    std::string esperado;
    ASSERT_TRUE(plataforma::leerBytes(guardado.string(), esperado));
    EXPECT_EQ(escrito, esperado);
  }
}

// What the golden files hold, told: the element order, the folders between
// quotes, the 24 fractions, the locality lower-cased alike in both places,
// empty containers kept; the two buildings differ only in the file name,
// the factors, the load command, their own systems and the report.
TEST_F(SimulacionSistemasTest, LasDosEntradasDifierenSoloEnLoTabulado) {
  pugi::xml_document o, r;
  hvac::escribirEntradaMorlo(o, "mi casa", *Edificio::dameInstancia(), hvac::EdificioSistemas::Objeto);
  hvac::escribirEntradaMorlo(r, "mi casa", *Edificio::dameInstancia(), hvac::EdificioSistemas::Referencia);
  const pugi::xml_node eo = o.document_element().child("Edificio"), er = r.document_element().child("Edificio");
  std::vector<std::string> etiquetas;
  for (pugi::xml_node n : eo.children())
    etiquetas.push_back(std::string(n.name()) + (n.attribute("nombre") ? std::string(":") + n.attribute("nombre").value() : ""));
  EXPECT_EQ(etiquetas, (std::vector<std::string>{"pathVatro", "pathMeteo", "pathSalida", "Contenedor:TiposEnergia",
                                                 "Contenedor:FactoresCorreccion", "Contenedor:PerfilesDiarios",
                                                 "Contenedor:Localidades", "ordenMorlo", "Contenedor:Sistemas"}));
  EXPECT_EQ(std::string(eo.child_value("pathVatro")), "\"" + dirs().dameRutaTemporal() + "\"");
  EXPECT_EQ(std::string(eo.child_value("pathSalida")), "\"" + dirs().dameRutaResultados() + "\"");
  const pugi::xml_node perfil = eo.find_child_by_attribute("Contenedor", "nombre", "PerfilesDiarios").first_child();
  EXPECT_STREQ(perfil.attribute("nombre").value(), "Demanda_Hor");
  double suma = 0;
  int horas = 0;
  for (pugi::xml_node h : perfil.children()) {
    EXPECT_EQ(std::string(h.name()), "fHoraria_" + std::to_string(horas++));
    suma += std::stod(h.child_value());
  }
  EXPECT_EQ(horas, 24);
  EXPECT_NEAR(suma, 1.0, 1e-9);
  const pugi::xml_node meteo = eo.find_child_by_attribute("Contenedor", "nombre", "Localidades").first_child();
  EXPECT_STREQ(meteo.attribute("nombre").value(), "ávila");
  std::string fichero;
  Edificio::dameInstancia()->dameAtributoTexto("Meteorologico", fichero);
  EXPECT_FALSE(fichero.empty());
  EXPECT_EQ(meteo.attribute("fichero").value(), fichero);
  const pugi::xml_node ordenes[] = {o.document_element().child("ordenMorlo"),
                                    o.document_element().child("ordenMorlo").next_sibling("ordenMorlo")};
  EXPECT_STREQ(ordenes[0].child_value(), "simular(\"ávila\")");
  EXPECT_STREQ(ordenes[1].child_value(), "escribirInforme(\"mi casaObj.res\")");
  EXPECT_STREQ(r.document_element().last_child().child_value(), "escribirInforme(\"mi casaRef.res\")");
  EXPECT_STREQ(o.document_element().attribute("nombre").value(), "mi casa_DS.XML");
  EXPECT_STREQ(r.document_element().attribute("nombre").value(), "mi casa_DS_REF.XML");
  EXPECT_STREQ(eo.child_value("ordenMorlo"), "cargarZonasVatro(ResumenRCC_O.bin)");
  EXPECT_STREQ(er.child_value("ordenMorlo"), "cargarZonasVatro(ResumenRCC.bin)");

  // Child by child: equal but for the factors (4), the load command (7)
  // and the systems (8), whose user-list system (the object default of
  // the living room) closes both.
  std::vector<pugi::xml_node> a(eo.children().begin(), eo.children().end()),
      b(er.children().begin(), er.children().end());
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    EXPECT_EQ(raw(a[i]) == raw(b[i]), i != 4 && i != 7 && i != 8) << i << " " << raw(a[i]);
  EXPECT_TRUE(b[4].first_child().empty()) << "the reference has no factors: its container stays, empty";
  EXPECT_EQ(raw(a[8].last_child()), raw(b[8].last_child()));
  EXPECT_NE(raw(a[8].first_child()), raw(b[8].first_child()));
  EXPECT_EQ(raw(o.document_element().child("ordenMorlo")), raw(r.document_element().child("ordenMorlo")));
}

// The engine is run as the executables folder's program, its one argument
// the input's full path between quotes (blanks kept), in that folder; an
// old log is removed first, so a run that leaves none fails.
TEST_F(SimulacionSistemasTest, LaLineaDeOrdenYElLogAnterior) {
  MorloGrabado hijos;
  instalarMorlo();
  escribirLog("correcto\n");
  EXPECT_FALSE(hvac::simularSistemasObjeto("mi casa", *Edificio::dameInstancia()));
  ASSERT_EQ(hijos.pedidos().size(), 1u);
  const auto& p = hijos.pedidos()[0];
  EXPECT_EQ(fs::path(p.programa), fs::path(dirs().dameRutaEjecutables("morlo")));
  EXPECT_EQ(p.argumentos, std::vector<std::string>{"\"" + dirs().dameRutaDatos("mi casa_DS.XML") + "\""});
  EXPECT_EQ(fs::path(p.carpeta), fs::path(dirs().dameRutaEjecutables()));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Ha ocurrido un error inesperado.\n");
}

// Each way a run ends: what the user sees and the verdict.
TEST_F(SimulacionSistemasTest, CadaFinDeUnaEjecucion) {
  const std::string abortado = std::string("Leída la entrada\n") + kAbortado + "\nFalta el resumen de zonas\n";
  struct Caso {
    const char* nombre;
    int codigo;
    const char* log;  // null: the run leaves none
    bool correcto;
    std::string visto;  // empty: nothing shown
    int senal = 0;      // the signal that ends it
  };
  const Caso casos[] = {
      {"correcto", 0, "Leída la entrada\nInforme escrito\n", true, ""},
      {"log vacío", 0, "", true, ""},
      {"abortado", 1, abortado.c_str(), false, std::string(kAbortado) + "\nFalta el resumen de zonas\n"},
      {"abortado con código 0", 0, abortado.c_str(), false, std::string(kAbortado) + "\nFalta el resumen de zonas\n"},
      {"código sin aborto", 3, "Leída la entrada\n", false, "Leída la entrada\n"},
      {"java. en una ruta", 0, "uno\nen C:\\java.lib\\x\n", false, "en C:\\java.lib\\x\n"},
      {"Java. no es java.", 0, "Java.\n", true, ""},
      {"sin log", 0, nullptr, false, "Ha ocurrido un error inesperado.\n"},
      {"código sin log", 3, nullptr, false, "El motor de sistemas Morlo terminó con el código 3 sin dejar escrita la causa.\n"},
      // Killed as it ended: the log it wrote is not its verdict.
      {"muerto", -1, "Leída la entrada\nInforme escrito\n", false,
       "El motor de sistemas Morlo terminó de forma anormal (señal 9).\n", 9},
  };
  instalarMorlo();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    MorloGrabado hijos;
    hijos.responder({true, k.codigo, {}, k.senal});
    hijos.hijo = [&] {
      if (k.log) escribirLog(k.log);
    };
    avisos.olvidar();
    EXPECT_EQ(hvac::simularSistemasReferencia("casa", *Edificio::dameInstancia()), k.correcto);
    if (k.visto.empty()) {
      EXPECT_EQ(avisos.cuantos(), 0u);
    } else {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, k.visto);
    }
  }
}

// The runs that end before the engine's verdict: the engine missing, a
// start that fails, a run the user cancels, an input that cannot be saved.
TEST_F(SimulacionSistemasTest, FallosAntesDelVeredicto) {
  Edificio& e = *Edificio::dameInstancia();
  {
    MorloGrabado hijos;
    EXPECT_FALSE(hvac::simularSistemasObjeto("casa", e));
    EXPECT_TRUE(hijos.pedidos().empty());
    EXPECT_EQ(avisos.ultimo().texto, "No se pudo abrir el programa: Morlo.\n");
    EXPECT_TRUE(fs::exists(dirs().dameRutaDatos("casa_DS.XML")));
  }
  instalarMorlo();
  {
    MorloGrabado hijos;
    hijos.responder({false, -1, {}});
    avisos.olvidar();
    EXPECT_FALSE(hvac::simularSistemasObjeto("casa", e));
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "No se pudo abrir el programa: Morlo.\n");
  }
  avisos.olvidar();
  escribirLog("correcto\n");
  EXPECT_FALSE(hvac::simularSistemasObjeto(
      "casa", e, [](const std::string&, const std::vector<std::string>&, const std::string&) { return hvac::kCancelado; }));
  EXPECT_EQ(avisos.cuantos(), 0u);

  // A folder stands where the input goes: it cannot be saved, nothing runs.
  MorloGrabado hijos;
  const fs::path datos = plataforma::rutaLocal(dirs().dameRutaDatos("casa_DS.XML"));
  fs::remove(datos);
  fs::create_directories(datos);
  EXPECT_FALSE(hvac::simularSistemasObjeto("casa", e));
  EXPECT_TRUE(hijos.pedidos().empty());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: " + dirs().dameRutaDatos("casa_DS.XML") + ".\n");
}

}  // namespace
