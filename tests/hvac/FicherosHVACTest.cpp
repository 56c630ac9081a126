#include "tests/hvac/InstalacionHVAC.h"

#include "hvac/driver/ComprobarSistemas.h"
#include "hvac/driver/FicherosHVAC.h"
#include "hvac/equipment/TiposEquipo.h"
#include "hvac/equipment/demandaACS.h"
#include "hvac/library/Curva.h"
#include "hvac/library/TablaFactor.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "hvac/systems/SistemasACS.h"
#include "hvac/systems/SistemasMultizona.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "platform/Ficheros.h"
#include "tests/model/InstalacionModelo.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

ObjetoBase* crear(bdLibreria* lista, const std::string& n, std::uint8_t codigo) {
  if (FabricaObjetos::creaCrearHijoNombre(codigo))
    return lista->dameItem(lista->crearHijoNombre(n, codigo, false));
  ObjetoBase* o = lista->dameItem(lista->crearHijo(n, codigo));
  o->ponAtributoTexto("Nombre", n);
  return o;
}

template <class Clase>
Clase* nuevo(bdLibreria* lista, const std::string& n) {
  return dynamic_cast<Clase*>(crear(lista, n, Clase::TIPO));
}

void poner(ObjetoBase* o, std::vector<std::pair<const char*, const char*>> valores) {
  for (auto [c, v] : valores) o->ponAtributoTexto(c, v);
}

// The systems of examples/vivienda and examples/oficina: hot water from a
// diesel condensing boiler through a storage tank, and an air-to-air heat
// pump for each of the four rooms.  The equipment carries the shipped
// database's correction factors of its kind, copied into the project as
// "Importar" copies them, so that each can be edited and accepted.
struct Ejemplo {
  const char* carpeta;
  const char* demanda;
  std::vector<const char*> espacios;
};
const Ejemplo kVivienda{"vivienda", "Vivienda", {"P01_E01", "P01_E02", "P02_E01", "P02_E02"}};
const Ejemplo kOficina{"oficina", "Oficina", {"P01_E01", "P01_E02", "P01_E03", "P01_E04"}};

void construirEjemplo(const Ejemplo& ejemplo) {
  const std::uint8_t p = bdLibreria::kPrograma;
  const fs::path base = fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / "BDTablasyEquipos.xml";
  ASSERT_TRUE(hvac::leerFicheroHVAC(base.string(), bdLibreria::kEstandar).leido);
  auto factores = [](ObjetoBase* equipo, const char* prefijo, std::vector<const char*> claves) {
    for (const char* clave : claves) {
      const std::string nombre = std::string(prefijo) + " " + clave;
      ObjetoBase* f = bdTablas::dameInstancia(bdLibreria::kEstandar)->dameItem(nombre);
      ASSERT_NE(f, nullptr) << nombre;
      if (!bdTablas::dameInstancia(bdLibreria::kPrograma)->dameItem(nombre)) f->copiarAPrograma(f, false);
      equipo->ponAtributoTexto(clave, nombre);
    }
  };
  bdEquipos* equipos = bdEquipos::dameInstancia(p);
  auto* caldera = nuevo<EQ_Caldera>(equipos, "Caldera");
  poner(caldera, {{"tipoEnergia", "Gasoleo"}, {"capNom", "24"}, {"renNom", "0.93"}});
  factores(caldera, "Caldera condensacion", {"ren_T", "ren_FCP_Potencia"});
  factores(caldera, "Caldera", {"cap_T", "ren_FCP_Tiempo"});
  poner(nuevo<EQ_Acumulador_AC>(equipos, "Acumulador"), {{"volumen", "150"}});
  auto* d = nuevo<demandaACS>(bddemandaACS::dameInstancia(p), ejemplo.demanda);
  poner(d, {{"conACSDiario", "120"}, {"TUso", "60"}, {"TredLibre", "12"}});
  auto* acs = nuevo<SIS_Acs>(bdSistemaBase::dameInstancia(p), "ACS");
  acs->anadirEquipo("Caldera");
  acs->anadirDemandaACS(ejemplo.demanda);
  poner(acs, {{"EquipoAcumulador", "Acumulador"}, {"porcentajeES", "60"}});
  for (const char* espacio : ejemplo.espacios) {
    const std::string nombre = std::string("BombaCalor_") + espacio;
    auto* bomba = nuevo<EQ_ED_AireAire_BDC>(equipos, nombre);
    poner(bomba, {{"capTotRefNom", "3.5"}, {"capSenRefNom", "2.6"}, {"conRefNom", "0.97"}, {"capCalNom", "4"},
                  {"conCalNom", "1"}, {"vImpulsionNom", "600"}});
    factores(bomba, "BDC",
             {"capTotRef_T", "capTotRef_FCP", "capSenRef_T", "capCal_T", "conRef_T", "conRef_FCP", "conCal_T",
              "conCal_FCP"});
    poner(nuevo<SIS_EDUnizona>(bdSistemaBase::dameInstancia(p), std::string("Clima_") + espacio),
          {{"Zona", espacio}, {"equipo", nombre.c_str()}, {"vVentilacion", "45"}});
  }
}

class FicherosHVACTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    tmp.escribir("met/Localidades", "0\n");
    Climatizacion::registrar();
    plataforma::ponSeparadorDecimal('.');
  }
  void TearDown() override {
    vaciar();
    plataforma::ponSeparadorDecimal('.');
    InstalacionModelo::TearDown();
  }
  static void vaciar() {
    pruebas::destruirListasHVAC();
    for (std::uint8_t t : {0, 3}) {
      if (auto* l = bddemandaACS::existente(t)) l->destruirInstancia();
      if (auto* l = bdTipoEnergia::existente(t)) l->destruirInstancia();
    }
  }
  std::string escribir(const std::string& nombre, const std::string& proyecto = "vivienda") {
    const std::string ruta = tmp.fichero(nombre);
    std::string error;
    EXPECT_TRUE(hvac::escribirFicheroSistemas(ruta, proyecto, &error)) << error;
    return tmp.leer(nombre);
  }
  static std::vector<std::string> nombres(bdLibreria* l) {
    std::vector<std::string> n;
    for (int i = 0; l && i < l->dameNumeroHijos(); ++i) n.push_back(l->dameHijo(i)->dameNombre());
    return n;
  }
  hvac::LecturaHVAC leer(const std::string& xml, std::uint8_t tipo) {
    return hvac::leerFicheroHVAC(tmp.escribir("f.xml", xml), tipo);
  }
};

TEST_F(FicherosHVACTest, SinClimatizacionCincoContenedoresVacios) {
  EXPECT_EQ(escribir("a.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Definicion_Sistema>\n"
            "  <Edificio nombre=\"vivienda\">\n"
            "    <Contenedor nombre=\"FactoresDeCorreccion\" />\n"
            "    <Contenedor nombre=\"Equipos\" />\n"
            "    <Contenedor nombre=\"UnidadesTerminales\" />\n"
            "    <Contenedor nombre=\"DemandasACS\" />\n"
            "    <Contenedor nombre=\"Sistemas\" />\n"
            "  </Edificio>\n</Definicion_Sistema>\n");
}

// The examples are the systems built above; written, read into empty lists
// and written again each is the same file.  VATRO_REGENERAR_EJEMPLOS=1
// writes them into examples/.
TEST_F(FicherosHVACTest, LosEjemplosSeEscribenSeLeenYSeReescribenIgual) {
  for (const Ejemplo& e : {kVivienda, kOficina}) {
    SCOPED_TRACE(e.carpeta);
    construirEjemplo(e);
    const std::string primero = escribir("a.xml", e.carpeta);
    const fs::path ejemplo = fs::path(VATRO_SOURCE_DIR) / "examples" / e.carpeta / (std::string(e.carpeta) + ".xml");
    if (std::getenv("VATRO_REGENERAR_EJEMPLOS")) plataforma::escribirBytes(ejemplo.string(), primero);
    std::string guardado;
    ASSERT_TRUE(plataforma::leerBytes(ejemplo.string(), guardado));
    EXPECT_EQ(primero, guardado);

    vaciar();
    const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(tmp.fichero("a.xml"), 3);
    ASSERT_TRUE(r.leido) << r.error;
    EXPECT_TRUE(r.omitidos.empty());
    EXPECT_EQ(nombres(bdSistemaBase::existente(3)).size(), 5u);
    EXPECT_EQ(nombres(bdTablas::existente(3)).size(), 12u);
    EXPECT_EQ(escribir("b.xml", e.carpeta), primero);
    for (const auto& v : avisos.vistos()) ADD_FAILURE() << v.texto;
    vaciar();
  }
}

TEST_F(FicherosHVACTest, CadaClaseSeLeeDeSuElemento) {
  const std::uint8_t p = bdLibreria::kPrograma;
  auto* c = nuevo<Curva>(bdTablas::dameInstancia(p), "C1");
  poner(c, {{"tipoObjeto", "EQ_Caldera"}, {"tipoPropiedad", "ren_FCP_Potencia"},
            {"numeroVariablesIndependientes", "1"}});
  for (const char* t : {"0.1", "0.9"}) c->anadirCoeficiente(t);
  for (const char* t : {"0", "1"}) c->anadirExponente(t);
  c->anadirNombreVariable("FCP");
  c->anadirMinimoVariable("0");
  c->anadirMaximoVariable("1");
  for (std::uint8_t t : {TablasTip1::TIPO, TablasTip2::TIPO, TablasTip3::TIPO}) {
    auto* tabla = dynamic_cast<TablaFactor*>(crear(bdTablas::dameInstancia(p), "T" + std::to_string(t), t));
    poner(tabla, {{"SubTipo", "capCal_T"}, {"TipoTabla", "EQ_ED_AireAgua_BDC"}});
  }
  for (const auto& e : hvac::kElementosFichero) {
    bdLibreria* lista = std::string(e.contenedor) == "Equipos" ? static_cast<bdLibreria*>(bdEquipos::dameInstancia(p))
                        : std::string(e.contenedor) == "Sistemas"
                            ? static_cast<bdLibreria*>(bdSistemaBase::dameInstancia(p))
                            : static_cast<bdLibreria*>(bdUnidadesTerminales::dameInstancia(p));
    ASSERT_NE(crear(lista, std::string("X_") + e.etiqueta, e.tipo), nullptr) << e.etiqueta;
  }
  nuevo<demandaACS>(bddemandaACS::dameInstancia(p), "D");
  const std::string primero = escribir("a.xml");
  vaciar();
  const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(tmp.fichero("a.xml"), 3);
  ASSERT_TRUE(r.leido) << r.error;
  EXPECT_TRUE(r.omitidos.empty()) << r.omitidos[0];
  EXPECT_EQ(bdTablas::existente(p)->dameNumeroHijos(), 4);
  EXPECT_EQ(escribir("b.xml"), primero);
  // Read again with tables in the list: nothing more.
  const hvac::LecturaHVAC otra = hvac::leerFicheroHVAC(tmp.fichero("a.xml"), 3);
  EXPECT_FALSE(otra.leido);
  EXPECT_EQ(bdTablas::existente(p)->dameNumeroHijos(), 4);
}

TEST_F(FicherosHVACTest, CasosDelLector) {
  const std::string factores =
      "<Contenedor nombre=\"FactoresDeCorreccion\">"
      "<!-- comentario -->"
      "<CurvaComportamiento nombre=\"C3\"><tipoObjeto>a</tipoObjeto><tipoPropiedad>b</tipoPropiedad>"
      "<numeroVariablesIndependientes>3</numeroVariablesIndependientes></CurvaComportamiento>"
      "<TablaComportamiento_Niveles nombre=\"T4\"><tipoObjeto>a</tipoObjeto><tipoPropiedad>b"
      "</tipoPropiedad><numeroVariablesIndependientes>4</numeroVariablesIndependientes>"
      "</TablaComportamiento_Niveles>"
      "<TablaComportamiento_Niveles nombre=\"T2\"><tipoObjeto>a</tipoObjeto><tipoPropiedad>b"
      "</tipoPropiedad><numeroVariablesIndependientes>2.0</numeroVariablesIndependientes>"
      "</TablaComportamiento_Niveles>"
      "<TablaComportamiento_Niveles nombre=\"SinTipo\"><tipoPropiedad>b</tipoPropiedad>"
      "<numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
      "</TablaComportamiento_Niveles></Contenedor>";
  const std::string resto =
      "<Contenedor nombre=\"Equipos\"><EQ_Caldera nombre=\"B\"/><!-- c --><EQ_Nuevo nombre=\"N\"/>"
      "<EQ_Caldera nombre=\"B2\"/></Contenedor>"
      "<Contenedor nombre=\"Equipos\"><EQ_CalefaccionElectrica nombre=\"E\"/></Contenedor>"
      "<Contenedor nombre=\"DemandasACS\"><DemandaACS nombre=\"D\"><TUso>55</TUso></DemandaACS>"
      "</Contenedor>"
      "<Contenedor nombre=\"TiposEnergia\"><TipoEnergia nombre=\"Gasoleo\"><precioEnergia>0.1"
      "</precioEnergia></TipoEnergia></Contenedor>"
      "<Contenedor nombre=\"Sistemas\"><SIS_ACS nombre=\"S\"/></Contenedor>"
      "<Contenedor nombre=\"Otro\"/>";
  const std::string fichero = "<?xml version=\"1.0\"?><BD><!-- grupo --><Grupo nombre=\"x\">" +
                              factores + resto + "</Grupo><Ignorado/></BD>";
  struct Caso {
    std::uint8_t tipo;
    std::vector<std::string> factores, equipos, sistemas;
    std::size_t energias, omitidos;
  };
  const Caso casos[] = {
      // The database takes "2.0" as 2 and reads energy types, not systems.
      {0, {"C3", "T2"}, {"B", "B2", "E"}, {}, 1, 5},
      // A project file wants the text "2", reads systems, not energy types.
      {3, {"C3"}, {"B", "B2", "E"}, {"S"}, 0, 6},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(int(k.tipo));
    const hvac::LecturaHVAC r = leer(fichero, k.tipo);
    ASSERT_TRUE(r.leido) << r.error;
    EXPECT_EQ(nombres(bdTablas::existente(k.tipo)), k.factores);
    EXPECT_EQ(nombres(bdEquipos::existente(k.tipo)), k.equipos);
    EXPECT_EQ(nombres(bdSistemaBase::existente(k.tipo)), k.sistemas);
    EXPECT_EQ(nombres(bdTipoEnergia::existente(k.tipo)).size(), k.energias);
    EXPECT_EQ(r.omitidos.size(), k.omitidos);
    auto* d = bddemandaACS::existente(k.tipo)->dameItem("D");
    float uso = 0;
    d->dameAtributoReal("TUso", uso);
    EXPECT_EQ(uso, 55.0f);
    vaciar();
  }
  const hvac::LecturaHVAC r = leer(fichero, 0);
  EXPECT_NE(std::find_if(r.omitidos.begin(), r.omitidos.end(),
                         [](const std::string& o) { return o.find("SinTipo") != std::string::npos; }),
            r.omitidos.end());
  // Each element passed over is named with its file and line, and the
  // user's notice lists them.
  const std::string ruta = tmp.fichero("f.xml");
  for (const std::string& o : r.omitidos) EXPECT_EQ(o.rfind(ruta + ", línea 1: se omite ", 0), 0u) << o;
  const std::string aviso = hvac::avisoOmitidos(r, ruta);
  EXPECT_EQ(aviso.rfind("Se ha leído el fichero " + ruta + " pasando por alto lo que no se conoce:\n", 0), 0u) << aviso;
  EXPECT_NE(aviso.find("se omite el contenedor \"Otro\""), std::string::npos) << aviso;
  vaciar();
}

TEST_F(FicherosHVACTest, UnFicheroMalFormadoNoLeeNada) {
  const hvac::LecturaHVAC r =
      leer("<BD><G><Contenedor nombre=\"Equipos\"><EQ_Caldera nombre=\"B\"/></Contenedor></BD>", 3);
  EXPECT_FALSE(r.leido);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(bdEquipos::existente(3), nullptr);
  const hvac::LecturaHVAC falta = hvac::leerFicheroHVAC(tmp.fichero("no.xml"), 3);
  EXPECT_FALSE(falta.leido);
  EXPECT_FALSE(falta.error.empty());
}

// One change of examples/vivienda's systems file at a time: a file that
// does not read whole is refused with one text naming file, line, item and
// key, no box is shown on the way, and the lists stay as they were.
TEST_F(FicherosHVACTest, UnValorQueNoSeTomaRechazaElFichero) {
  std::string vivienda;
  ASSERT_TRUE(plataforma::leerBytes((fs::path(VATRO_SOURCE_DIR) / "examples/vivienda/vivienda.xml").string(),
                                    vivienda));
  // The error names the line of the changed element, or of its item (-1:
  // the line above).
  struct Caso {
    const char* antes;
    const char* despues;
    int linea;
    const char* error;  // null: the file reads
  };
  const Caso casos[] = {
      {"<capNom>24</capNom>", "<capNom>0,5</capNom>", 0,
       "EQ_Caldera \"Caldera\", capNom = \"0,5\": no es un número decimal"},
      {"<capNom>24</capNom>", "<capNom>12abc</capNom>", 0, "EQ_Caldera \"Caldera\", capNom = \"12abc\""},
      {"<capNom>24</capNom>", "<capNom>0x1A</capNom>", 0, "EQ_Caldera \"Caldera\", capNom = \"0x1A\""},
      {"<capNom>24</capNom>", "<capNom>1e30</capNom>", 0,
       "EQ_Caldera \"Caldera\", capNom = \"1e30\": fuera de [-1e+15, 1e+15]"},
      {"<capNom>24</capNom>", "<capNom>-1e30</capNom>", 0,
       "EQ_Caldera \"Caldera\", capNom = \"-1e30\": fuera de [-1e+15, 1e+15]"},
      // Within the files' bound, outside the field's own range.
      {"<renNom>0.930000007152557</renNom>", "<renNom>7</renNom>", 0,
       "EQ_Caldera \"Caldera\", renNom: 7.000000 > 1.000000 (máximo), valor por defecto: 0.920000"},
      {"<capNom>24</capNom>", "<capNom>mucho</capNom>", -1, "EQ_Caldera \"Caldera\": un valor no es un número"},
      {"<TUso>60</TUso>", "<TUs>60</TUs>", 0, "DemandaACS \"Vivienda\": TUs no es un dato de DemandaACS"},
      {"<vVentilacion>45</vVentilacion>", "<vVentilacio>45</vVentilacio>", 0,
       "SIS_UNIZONA \"Clima_P01_E01\": vVentilacio no es un dato de SIS_UNIZONA"},
      // A name may begin with a digit.
      {"<zona>P01_E01</zona>", "<zona>1A</zona>", 0, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.despues);
    std::string texto = vivienda;
    const std::size_t p = texto.find(c.antes);
    ASSERT_NE(p, std::string::npos);
    texto.replace(p, std::string(c.antes).size(), c.despues);
    avisos.olvidar();
    const hvac::LecturaHVAC r = leer(texto, bdLibreria::kPrograma);
    EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
    if (!c.error) {
      EXPECT_TRUE(r.leido) << r.error;
      vaciar();
      continue;
    }
    EXPECT_FALSE(r.leido);
    EXPECT_FALSE(r.falta);
    EXPECT_EQ(r.error.rfind("No se ha leído el fichero " + tmp.fichero("f.xml") + ":\n", 0), 0u) << r.error;
    const auto linea = std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(p), '\n') + 1 + c.linea;
    EXPECT_NE(r.error.find(tmp.fichero("f.xml") + ", línea " + std::to_string(linea) + ": " + c.error),
              std::string::npos)
        << r.error;
    for (bdLibreria* l : std::initializer_list<bdLibreria*>{
             bdEquipos::existente(3), bdSistemaBase::existente(3), bddemandaACS::existente(3),
             bdUnidadesTerminales::existente(3), bdTablas::existente(3)})
      EXPECT_TRUE(!l || l->dameNumeroHijos() == 0) << l->dameNombre();
    vaciar();
  }
}

// A name is one item of its list, and what an item names of another is in
// the file.  Every container's first item written twice, in the shipped
// database and in examples/vivienda's systems file, is refused naming both
// lines; so is a table named as a curve (one list holds both), and each
// reference to nothing or to the item itself.  The marks of none read, and
// a zone the building lacks is left for the check after the read.
TEST_F(FicherosHVACTest, UnNombreEsUnItemYLoNombradoEstaEnElFichero) {
  const auto fuente = [](const char* ruta) {
    std::string t;
    EXPECT_TRUE(plataforma::leerBytes((fs::path(VATRO_SOURCE_DIR) / ruta).string(), t)) << ruta;
    return t;
  };
  const std::string base = fuente("data/Libreria/BDTablasyEquipos.xml");
  const std::string vivienda = fuente("examples/vivienda/vivienda.xml");
  const auto linea = [](const std::string& t, std::size_t p) {
    return std::to_string(1 + std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(p), '\n'));
  };
  const auto rechazado = [&](const std::string& texto, std::uint8_t tipo, const std::string& falta) {
    avisos.olvidar();
    const hvac::LecturaHVAC r = leer(texto, tipo);
    EXPECT_EQ(avisos.cuantos(), 0u);
    EXPECT_FALSE(r.leido);
    EXPECT_NE(r.error.find(tmp.fichero("f.xml") + ", línea " + falta), std::string::npos) << r.error;
    EXPECT_EQ(bdEquipos::existente(tipo) ? bdEquipos::existente(tipo)->dameNumeroHijos() : 0, 0);
    vaciar();
  };

  for (const auto& [texto, tipo] : {std::pair{base, bdLibreria::kEstandar}, {vivienda, bdLibreria::kPrograma}}) {
    std::size_t contenedores = 0;
    for (std::size_t c = texto.find("<Contenedor nombre="); c != std::string::npos;
         c = texto.find("<Contenedor nombre=", c + 1)) {
      const std::size_t abre = texto.find('>', c);
      if (texto[abre - 1] == '/') continue;
      const std::size_t fin = texto.find("</Contenedor>", c);
      std::size_t i = texto.find('<', abre);
      while (i < fin && texto.compare(i, 4, "<!--") == 0) i = texto.find('<', texto.find("-->", i));
      if (i >= fin) continue;
      ++contenedores;
      const std::string etiqueta = texto.substr(i + 1, texto.find(' ', i) - i - 1);
      const std::size_t q = texto.find('"', i) + 1;
      const std::string nombre = texto.substr(q, texto.find('"', q) - q);
      const std::string cierre = "</" + etiqueta + ">";
      const std::size_t j = texto.find(cierre, i) + cierre.size();
      SCOPED_TRACE(etiqueta + " " + nombre);
      rechazado(texto.substr(0, j) + texto.substr(i, j - i) + texto.substr(j), tipo,
                linea(texto, j) + ": " + etiqueta + " \"" + nombre + "\": el nombre está repetido (" + etiqueta +
                    " \"" + nombre + "\" de la línea " + linea(texto, i) + ")");
    }
    EXPECT_GE(contenedores, tipo == bdLibreria::kEstandar ? 5u : 3u);
  }

  struct Caso {
    const std::string* fichero;
    const char* antes;
    const char* despues;
    const char* falta;  // the refusal's line after the file's name; null: the file reads
  };
  const Caso casos[] = {
      {&base, "<CurvaComportamiento nombre=\"BDC conCal_FCP\">",
       "<TablaComportamiento_Niveles nombre=\"BDC capTotRef_T\"><tipoObjeto>EQ_ED_AireAire_BDC</tipoObjeto>"
       "<tipoPropiedad>capTotRef_T</tipoPropiedad><numeroVariablesIndependientes>2</numeroVariablesIndependientes>"
       "</TablaComportamiento_Niveles><CurvaComportamiento nombre=\"BDC conCal_FCP\">",
       "TablaComportamiento_Niveles \"BDC capTotRef_T\": el nombre está repetido (CurvaComportamiento "
       "\"BDC capTotRef_T\" de la línea 7)"},
      {&base, "<capTotRef_T>\"BDC capTotRef_T\"</capTotRef_T>", "<capTotRef_T>\"Falta\"</capTotRef_T>",
       "EQ_ED_AireAire_BDC \"Bomba de calor aire-aire 3.5 kW\", capTotRef_T: nombra el factor de corrección "
       "\"Falta\", que no está en el fichero"},
      {&vivienda, "<cap_T>\"Caldera cap_T\"</cap_T>", "<cap_T>\"Falta\"</cap_T>",
       "EQ_Caldera \"Caldera\", cap_T: nombra el factor de corrección \"Falta\""},
      {&vivienda, "<Equipo>Caldera</Equipo>", "<Equipo>Falta</Equipo>",
       "SIS_ACS \"ACS\", Equipo: nombra el equipo \"Falta\", que no está en el fichero"},
      {&vivienda, "<EquipoAcumulador>Acumulador</EquipoAcumulador>", "<EquipoAcumulador>Falta</EquipoAcumulador>",
       "SIS_ACS \"ACS\", EquipoAcumulador: nombra el acumulador \"Falta\""},
      {&vivienda, "<DemandaACS>Vivienda</DemandaACS>", "<DemandaACS>Falta</DemandaACS>",
       "SIS_ACS \"ACS\", DemandaACS: nombra la demanda de ACS \"Falta\""},
      {&vivienda, "<perfilDiario>Demanda_Hor</perfilDiario>", "<perfilDiario>Otro</perfilDiario>",
       "DemandaACS \"Vivienda\", perfilDiario: nombra el perfil diario \"Otro\""},
      {&vivienda, "<Equipo>BombaCalor_P01_E01</Equipo>", "<Equipo>Clima_P01_E01</Equipo>",
       "SIS_UNIZONA \"Clima_P01_E01\", Equipo: nombra el equipo \"Clima_P01_E01\", que no está en el fichero "
       "(es su propio nombre)"},
      {&vivienda, "<EquipoAcumulador>Acumulador</EquipoAcumulador>", "<EquipoAcumulador>ninguno</EquipoAcumulador>",
       nullptr},
      {&vivienda, "<Equipo>BombaCalor_P01_E01</Equipo>", "<Equipo></Equipo>", nullptr},
      {&vivienda, "<cap_T>\"Caldera cap_T\"</cap_T>", "<cap_T>\"Sin Definir\"</cap_T>", nullptr},
      {&vivienda, "<zona>P01_E01</zona>", "<zona>Falta</zona>", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.despues);
    std::string texto = *c.fichero;
    const std::size_t p = texto.find(c.antes);
    ASSERT_NE(p, std::string::npos);
    texto.replace(p, std::string(c.antes).size(), c.despues);
    const std::uint8_t tipo = c.fichero == &base ? bdLibreria::kEstandar : bdLibreria::kPrograma;
    if (c.falta) {
      rechazado(texto, tipo, linea(texto, p) + ": " + c.falta);
      continue;
    }
    const hvac::LecturaHVAC r = leer(texto, tipo);
    EXPECT_TRUE(r.leido) << r.error;
    vaciar();
  }
}

// Only a regular file of a reasonable size is read: a FIFO never blocks the
// reader, a folder is no file, a file of 65 MB (the database is some tens
// of kilobytes) is refused before it is read.  A missing file is only that.
TEST_F(FicherosHVACTest, SoloFicherosNormalesDeTamanoRazonable) {
  const std::string fifo = tmp.fichero("fifo.xml"), carpeta = tmp.fichero("carpeta.xml"),
                    enorme = tmp.fichero("enorme.xml");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(carpeta);
  tmp.escribir("enorme.xml", "<BD><G/></BD>");
  ASSERT_EQ(::truncate(enorme.c_str(), 65 << 20), 0);
  for (const std::string& ruta : {fifo, carpeta, enorme}) {
    SCOPED_TRACE(ruta);
    const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(ruta, bdLibreria::kPrograma);
    EXPECT_FALSE(r.leido);
    EXPECT_FALSE(r.falta);
    EXPECT_NE(r.error.find(ruta), std::string::npos) << r.error;
  }
  EXPECT_NE(hvac::leerFicheroHVAC(enorme, 3).error.find("ocupa 65 MB, más de los 64 MB"), std::string::npos);
  EXPECT_TRUE(hvac::leerFicheroHVAC(tmp.fichero("no.xml"), 3).falta);
}

// Nesting is walked without recursion and bounded: a file nested 100,000
// deep (once a crash in the walk that checks its numbers) is refused with
// the element's line, in the database as in a project's systems file; 32
// levels still read, what lies in an unknown container passed over.
TEST_F(FicherosHVACTest, UnAnidamientoSinFondoSeRechaza) {
  const auto fichero = [](const std::string& dentro) {
    return "<?xml version=\"1.0\"?>\n<D>\n<G nombre=\"x\">\n<Contenedor nombre=\"Equipos\">"
           "<EQ_Caldera nombre=\"B\"><capNom>24</capNom></EQ_Caldera></Contenedor>\n" +
           dentro + "\n</G></D>";
  };
  const auto anidado = [](const std::string& etiqueta, int niveles) {
    std::string a, c;
    for (int i = 0; i < niveles; ++i) {
      a += "<" + etiqueta + ">";
      c += "</" + etiqueta + ">";
    }
    return a + "1" + c;
  };
  for (std::uint8_t tipo : {bdLibreria::kEstandar, bdLibreria::kPrograma}) {
    SCOPED_TRACE(int(tipo));
    const std::pair<std::string, const char*> casos[] = {
        {"<Contenedor nombre=\"Equipos\"><EQ_Caldera nombre=\"C\">" + anidado("capNom", 100000) +
             "</EQ_Caldera></Contenedor>",
         "capNom"},
        {"<Contenedor nombre=\"Sistemas\"><SIS_ACS nombre=\"S\">" + anidado("Equipos", 100000) +
             "</SIS_ACS></Contenedor>",
         "Equipos"},
        {anidado("Contenedor", 100000), "Contenedor"}};
    for (const auto& [dentro, hondo] : casos) {
      const hvac::LecturaHVAC r = leer(fichero(dentro), tipo);
      EXPECT_FALSE(r.leido);
      EXPECT_EQ(r.error, "No se ha leído el fichero " + tmp.fichero("f.xml") + ":\n" + tmp.fichero("f.xml") +
                             ", línea 5: el elemento " + hondo +
                             " está anidado en el nivel 33, más de los 32 niveles que se admiten");
      EXPECT_EQ(bdEquipos::existente(tipo), nullptr);
    }
    const hvac::LecturaHVAC r = leer(fichero("<Contenedor nombre=\"Otro\">" + anidado("a", 29) + "</Contenedor>"), tipo);
    EXPECT_TRUE(r.leido) << r.error;
    EXPECT_EQ(nombres(bdEquipos::existente(tipo)), std::vector<std::string>{"B"});
    EXPECT_EQ(r.omitidos.size(), 1u);
    vaciar();
  }
}

TEST_F(FicherosHVACTest, ComprobarListaLoQueCuelga) {
  auto* planta = new Planta("P1");
  Edificio::dameInstancia("Edificio")->anadirHijo(planta);
  planta->anadirHijo(new Espacio("A"));
  const std::uint8_t p = bdLibreria::kPrograma;
  auto* bomba = nuevo<EQ_ED_AireAgua_BDC>(bdEquipos::dameInstancia(p), "P");
  bomba->ponFactor(0, "FaltaFactor");
  auto* t = nuevo<TablasTip1>(bdTablas::dameInstancia(p), "Tabla");
  t->anadirValorVI("1", 1);  // one grid value, no dependent value
  nuevo<UT_ImpulsionAire>(bdUnidadesTerminales::dameInstancia(p), "U")->ponAtributoTexto("Zona", "Z");
  auto* cd = nuevo<SIS_Multizona_CD>(bdSistemaBase::dameInstancia(p), "CD");
  cd->ponAtributoTexto("Equipo", "FaltaEquipo");
  cd->anadirUnidadTerminal("FaltaUnidad");
  cd->anadirZona("A");
  auto* acs = nuevo<SIS_Acs>(bdSistemaBase::dameInstancia(p), "ACS");
  acs->anadirEquipo("P");
  acs->ponAtributoTexto("EquipoAcumulador", "FaltaAcumulador");
  acs->anadirDemandaACS("FaltaDemanda");
  const std::vector<std::string> lineas = hvac::comprobarSistemas();
  for (const char* falta : {"'FaltaEquipo'", "'FaltaUnidad'", "'CD' no tiene caudal", "'FaltaAcumulador'",
                            "'FaltaDemanda'", "'FaltaFactor'", "La zona 'Z'", "La tabla 'Tabla'"})
    EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(),
                            [falta](const std::string& l) { return l.find(falta) != std::string::npos; }),
              1)
        << falta;
  EXPECT_EQ(lineas.size(), 8u);
}

}  // namespace
