#include "tests/app/ProyectoPrueba.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include <QImage>

#include <sys/stat.h>

#include "app/SelloProyecto.h"
#include "core/FabricaObjetos.h"
#include "core/Notificaciones.h"
#include "model/envelope/PuentesTermicos.h"
#include "library/Acristalamiento.h"
#include "library/Marco.h"
#include "platform/Escena3D.h"
#include "core/RegistroProyecto.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/planos/Plano.h"
#include "results/codes/inspector.h"
#include "results/groups/UnionResEspacio.h"
#include "tests/support/Programas.h"

namespace {

namespace fs = std::filesystem;

class FicheroProyectoTest : public pruebas::ProyectoPrueba {
 protected:
  // The file's text with the installation's folder replaced and without
  // its code line (the code is checked on its own).
  std::string sinInstalacion(std::string t) const {
    const std::string carpeta = tmp.ruta().string();
    for (std::size_t p = t.find(carpeta); p != std::string::npos; p = t.find(carpeta, p))
      t.replace(p, carpeta.size(), "@INSTALACION@");
    const std::size_t codigo = t.find("\n$CODE = ");
    if (codigo != std::string::npos) t.erase(codigo);
    return t;
  }
  // Compares with the golden file tests/app/datos/<nombre> (rewritten when
  // VATRO_REGENERAR_DATOS is set).
  void compararConDato(const std::string& texto, const std::string& nombre) {
    const fs::path dato = fs::path(VATRO_SOURCE_DIR) / "tests" / "app" / "datos" / nombre;
    if (std::getenv("VATRO_REGENERAR_DATOS")) plataforma::escribirBytes(dato.string(), texto);
    std::string esperado;
    ASSERT_TRUE(plataforma::leerBytes(dato.string(), esperado)) << dato;
    EXPECT_TRUE(texto == esperado) << nombre << " differs from its golden file";
  }
  static bool codigoValido(const std::string& ruta) {
    inspectorCTE c;
    c.fichero = ruta;
    return c.esValido();
  }
  static std::size_t contar(const std::string& t, const std::string& s) {
    std::size_t n = 0;
    for (std::size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) ++n;
    return n;
  }
};

// --- Golden files ----------------------------------------------------------------

TEST_F(FicheroProyectoTest, FicherosDeReferenciaPorEdicionYTipo) {
  construirModelo();
  struct Caso {
    unsigned char edicion;
    const char* nombre;
    bool codigo;
  };
  for (const Caso c : {Caso{0, "proyecto-0.CTE", true}, Caso{1, "proyecto-1.ZPW", false},
                       Caso{4, "proyecto-4.CTE", true}, Caso{7, "proyecto-7.CTE", false}}) {
    SCOPED_TRACE(c.nombre);
    Version::dameInstancia()->ponVersion(c.edicion);
    const std::string r = ruta(std::string("proyectos/") + c.nombre);
    ASSERT_TRUE(escribir(r, c.edicion));
    const std::string b = bytes(r);
    compararConDato(sinInstalacion(b), c.nombre);
    EXPECT_EQ(b.find("$CODE = ") != std::string::npos, c.codigo);
    if (c.codigo) {
      EXPECT_TRUE(codigoValido(r));
      // The file ends with the mark, an empty line and the code line.
      EXPECT_NE(b.find("$#?\xBF\r\n\r\n$CODE = "), std::string::npos);
    }
  }
  Version::dameInstancia()->ponVersion(0);
  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(escribir(motor, 0));
  compararConDato(sinInstalacion(bytes(motor)), "NewBDL.inp");
  EXPECT_TRUE(codigoValido(motor));
  const std::string referencia = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp2");
  ASSERT_TRUE(escribir(referencia, 0, true));
  compararConDato(sinInstalacion(bytes(referencia)), "NewBDL.inp2");
  ASSERT_TRUE(fichero->escribirFicheroBDC("proyecto.bdc"));
  const std::string bdc = bytes(Directorios::dameInstancia()->dameRutaTemporal("proyecto.bdc"));
  compararConDato(sinInstalacion(bdc), "proyecto.bdc");
  EXPECT_NE(bdc.find(" CAMBIO = NO\r\n"), std::string::npos);
  EXPECT_EQ(bdc.find("$CODE"), std::string::npos);
}

// Catalogue items (LIBRARY = YES) of the project library, one of each kind
// that can be one, with values no catalogue holds: the brick, the glazing
// "Doble" of the group "Otro" and the frame "PVC", named by a window type.
class ElementosDeCatalogo : public FicheroProyectoTest {
 protected:
  void SetUp() override {
    FicheroProyectoTest::SetUp();
    construirModelo();
    GestorBD& libreria = GestorBD::delProyecto();
    libreria.dameMateriales()->dameItem("Ladrillo")->ponLibreria();
    ObjetoBase* vidrio = crear(libreria.dameAcristalamientos(), "Doble", Acristalamiento::TIPO);
    vidrio->ponAtributoTexto("Grupo", "Otro");
    vidrio->ponAtributoReal("Factor solar", 0.6f);
    vidrio->ponAtributoReal("Conductancia", 2.7f);
    ObjetoBase* marco = crear(libreria.dameMarcos(), "PVC", Marco::TIPO);
    marco->ponAtributoTexto("frameConduct", "2.2");
    ObjetoBase* hueco = crear(libreria.dameHuecos(), "Ventana", 16);
    hueco->ponAtributoTexto("Acristalamiento", "Doble");
    hueco->ponAtributoTexto("Marco", "PVC");
  }
  static ObjetoBase* crear(bdLibreria* lista, const std::string& nombre, std::uint8_t tipo) {
    ObjetoBase* item = lista->dameItem(lista->crearHijoNombre(nombre, tipo, false));
    if (tipo != 16) item->ponLibreria();
    return item;
  }
  // The items as a library database holds them after reading; `obsoletos`:
  // the project reader's catalogue check has taken the mark from the
  // three, which the catalogue lacks.
  static void comprobar(GestorBD& bd, bool obsoletos = false) {
    for (const auto& [tipo, nombre] : std::vector<std::pair<int, std::string>>{{13, "Ladrillo"}, {10, "Doble"}, {11, "PVC"}}) {
      SCOPED_TRACE(nombre);
      ObjetoBase* item = bd.dameElemento(tipo, nombre);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->esLibreria(), !obsoletos);
    }
    EXPECT_FALSE(bd.dameElemento(13, "Lana")->esLibreria());
    std::string grupo;
    float g = 0, u = 0, uMarco = 0, k = 0;
    ObjetoBase* vidrio = bd.dameElemento(10, "Doble");
    vidrio->dameAtributoTexto("Grupo", grupo);
    vidrio->dameAtributoReal("Factor solar", g);
    vidrio->dameAtributoReal("Conductancia", u);
    bd.dameElemento(11, "PVC")->dameAtributoReal("frameConduct", uMarco);
    bd.dameElemento(13, "Ladrillo")->dameAtributoReal("Conductividad", k);
    EXPECT_EQ(grupo, "Otro");
    EXPECT_NEAR(g, 0.6f, 1e-6);
    EXPECT_NEAR(u, 2.7f, 1e-6);
    EXPECT_NEAR(uMarco, 2.2f, 1e-6);
    EXPECT_NEAR(k, 0.35f, 1e-6);
  }
};

TEST_F(ElementosDeCatalogo, LaLibreriaEntregadaAlGestorLosLleva) {
  // The main window replaces the project's library with what this file
  // holds once the manager ends.
  ASSERT_TRUE(fichero->escribirFicheroBDC("entrega.bdc"));
  LeerBDL lector(Directorios::dameInstancia()->dameRutaTemporal("entrega.bdc"));
  ASSERT_TRUE(lector.tieneTexto());
  GestorBD vuelta("Vuelta", bdLibreria::kUsuario);
  vuelta.leerBDL(&lector);
  comprobar(vuelta);
}

TEST_F(ElementosDeCatalogo, UnProyectoAbiertoYGuardadoLosConserva) {
  const std::string r = ruta("proyectos/p.CTE");
  ASSERT_TRUE(escribir(r, 0));
  const std::string vidrio = FicheroProyecto::registroLiteral(leido(r), "GLASS-TYPE", "Doble");
  ASSERT_NE(vidrio.find("LIBRARY       =  YES"), std::string::npos) << vidrio;
  avisos.olvidar();
  ASSERT_TRUE(fichero->leerFicheroProyecto(r)) << ::testing::PrintToString(errores());
  comprobar(GestorBD::delProyecto(), true);
  // Saved again, the glazing's record is the same but for the mark.
  ASSERT_TRUE(escribir(r, 0));
  std::string sinMarca = vidrio;
  sinMarca.replace(sinMarca.find("LIBRARY       =  YES"), 20, "LIBRARY       =  NO");
  EXPECT_EQ(FicheroProyecto::registroLiteral(leido(r), "GLASS-TYPE", "Doble"), sinMarca);
}

TEST_F(FicheroProyectoTest, ElMotorRecibeSuFormaSoloEnSuRuta) {
  construirModelo();
  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  for (const std::string& r : {ruta("proyectos/NewBDL.inp"), Directorios::dameInstancia()->dameRutaDatos("newbdl.INP")}) {
    SCOPED_TRACE(r);
    ASSERT_TRUE(escribir(r, 0));
    const std::string t = leido(r);
    EXPECT_EQ(t.find("\"I_Fachada\""), std::string::npos);
    EXPECT_NE(t.find("\" = SPACE\n"), std::string::npos);
  }
  ASSERT_TRUE(escribir(motor, 0));
  const std::string t = leido(motor);
  EXPECT_NE(t.find("\"I_Fachada\""), std::string::npos);
  // Both files hold the same sections in the same order.
  const std::string proyecto = leido(ruta("proyectos/NewBDL.inp"));
  for (const char* banner : {"$          Datos Generales", "$ DATOS GEOMÉTRICOS ", "$  CONDICIONES OPERACIONALES ",
                             "$             HORARIOS", "$          Puentes Térmicos", "$ Final del fichero "}) {
    EXPECT_EQ(contar(t, banner), 1u) << banner;
    EXPECT_EQ(contar(proyecto, banner), 1u) << banner;
  }
}

TEST_F(FicheroProyectoTest, UnModeloEscritoDosVecesDaLosMismosBytes) {
  construirModelo();
  const std::string a = ruta("proyectos/a.CTE"), b = ruta("proyectos/b.CTE");
  ASSERT_TRUE(escribir(a, 0));
  ASSERT_TRUE(escribir(b, 0));
  EXPECT_TRUE(bytes(a) == bytes(b));
  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(escribir(motor, 0));
  const std::string primero = bytes(motor);
  ASSERT_TRUE(escribir(motor, 0));
  EXPECT_TRUE(primero == bytes(motor));
}

// The writer reads the model and changes nothing of it: the slabs' shared
// area comes from the passes that the commands run before they write.
TEST_F(FicheroProyectoTest, EscribirNoCambiaElModeloYElPasoPrevioSi) {
  construirModelo();
  auto* suelo = dynamic_cast<Muro*>(Edificio::dameInstancia()->buscarPorNombre("S1_Suelo"));
  ASSERT_NE(suelo, nullptr);
  const std::string r = ruta("proyectos/p.CTE");
  ASSERT_TRUE(fichero->escribirFicheroBDL(r, 0));
  EXPECT_EQ(suelo->dameAreaGrupo(), -1.0f);
  const auto registro = [&] { return FicheroProyecto::registroLiteral(leido(r), "UNDERGROUND-WALL", "S1_Suelo"); };
  ASSERT_FALSE(registro().empty());
  EXPECT_EQ(registro().find(" AREA "), std::string::npos) << registro();
  ASSERT_TRUE(escribir(r, 0));
  // S1's and S2's slabs touch and share one construction: 5 x 6 m each.
  EXPECT_FLOAT_EQ(suelo->dameAreaGrupo(), 60.0f);
  EXPECT_NE(registro().find(" AREA "), std::string::npos) << registro();
}

TEST_F(FicheroProyectoTest, LosEspaciosMultiplicadosNoLleganAlMotor) {
  construirModelo();
  Edificio::dameInstancia()->buscarPorNombre("S2")->ponAtributoEntero("Multiplicado", 1);
  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(escribir(motor, 0));
  const std::string t = leido(motor);
  EXPECT_EQ(t.find("\"S2\" = SPACE"), std::string::npos);
  EXPECT_EQ(t.find("\"S2_E1\""), std::string::npos);
  ASSERT_TRUE(escribir(ruta("proyectos/p.CTE"), 0));
  EXPECT_NE(leido(ruta("proyectos/p.CTE")).find("\"S2\" = SPACE"), std::string::npos);
}

TEST_F(FicheroProyectoTest, UnaEscrituraFallidaNoDestruyeElFicheroAnterior) {
  construirModelo();
  const std::string r = ruta("proyectos/p.CTE");
  ASSERT_TRUE(escribir(r, 0));
  const std::string antes = bytes(r);
  // Without "fdefault" the building's record refuses to go on.
  fs::remove(tmp.ruta() / "lib" / "fdefault");
  EXPECT_FALSE(escribir(r, 0));
  EXPECT_TRUE(bytes(r) == antes);
  EXPECT_FALSE(escribir(ruta("no-existe/p.CTE"), 0));
  EXPECT_FALSE(fs::exists(tmp.ruta() / "proyectos" / "p.CTE.tmp~"));
}

// --- Reading back --------------------------------------------------------------------

// A file that is no project is refused with the corrupt-file message before
// anything of the open project goes; a project cut short is still one.
TEST_F(FicheroProyectoTest, UnFicheroQueNoEsUnProyectoSeRechazaSinPerderElAbierto) {
  construirModelo();
  const std::string proyecto = ruta("proyectos/casa.CTE");
  ASSERT_TRUE(escribir(proyecto, 0));
  const std::string texto = bytes(proyecto);
  struct Caso {
    const char* nombre;
    std::string bytes;
    const char* mensaje;  // after "El fichero <path>"
  };
  // A cut at a record's end, at half and at 90 % of the bytes: refused as
  // incomplete, never read as a smaller building.
  const Caso casos[] = {
      // The other kinds of file that are no project: CicloVatroTest.
      {"vacío", "", " está corrupto.\n"},
      {"cortado antes de las plantas", texto.substr(0, texto.find("\"P1\" = FLOOR")), " está incompleto: "},
      {"cortado a la mitad", texto.substr(0, texto.size() / 2), " está incompleto: "},
      {"cortado al 90 %", texto.substr(0, texto.size() * 9 / 10), " está incompleto: "},
  };
  // Nor do the windows hear of it: the project is neither emptied nor
  // renamed nor opened.
  struct Oidos : notificaciones::OyenteProyecto {
    int avisos = 0;
    void proyectoVaciando() override { ++avisos; }
    void proyectoVaciado() override { ++avisos; }
    void proyectoRenombrado(const std::string&) override { ++avisos; }
    void proyectoAbierto() override { ++avisos; }
  } oidos;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string r = ruta("proyectos/caso.CTE");
    tmp.escribir("proyectos/caso.CTE", c.bytes);
    avisos.olvidar();
    notificaciones::escucharProyecto(oidos);
    const bool leido = fichero->leerFicheroProyecto(r);
    notificaciones::dejarDeEscucharProyecto(oidos);
    EXPECT_EQ(oidos.avisos, 0);
    Edificio* edificio = Edificio::dameInstancia();
    {
      EXPECT_FALSE(leido);
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto.rfind("El fichero " + r + c.mensaje, 0), 0u) << avisos.ultimo().texto;
      EXPECT_FALSE(fs::exists(tmp.ruta() / "proyectos" / "caso.BAK"));
      // The open project is whole.
      EXPECT_EQ(edificio->dameNumeroHijos(), 2);
      ObjetoBase* suelo = edificio->buscarPorNombre("S1_Suelo");
      EXPECT_TRUE(suelo && suelo != edificio);
      EXPECT_EQ(bdMateriales::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 2);
      EXPECT_EQ(bdSombras::dameInstancia()->dameNumeroHijos(), 1);
      std::string nombre;
      Proyecto::actual().descripcion().dameAtributoTexto("NombreProyecto", nombre);
      EXPECT_EQ(nombre, "Casa de prueba");
    }
  }
}

TEST_F(FicheroProyectoTest, EscribirTrasLeerDaElMismoFichero) {
  construirModelo();
  const std::string r = ruta("proyectos/p.CTE");
  ASSERT_TRUE(escribir(r, 0));
  const std::string primero = leido(r);
  ASSERT_TRUE(fichero->leerFicheroProyecto(r)) << ::testing::PrintToString(errores());
  const std::string r2 = ruta("proyectos/p2.CTE");
  ASSERT_TRUE(escribir(r2, 0));
  const std::string segundo = leido(r2);
  auto sinCodigo = [](std::string t) { return t.substr(0, t.find("\n$CODE = ")); };
  // Each space's walls in the order they were written.
  EXPECT_TRUE(sinCodigo(primero) == sinCodigo(segundo));
  // Shades keep their kind.
  EXPECT_NE(bdSombras::dameInstancia()->buscarPorNombre("Voladizo"), nullptr);
  EXPECT_NE(bdBuildingShades::dameInstancia()->dameItem("Vecino"), nullptr);
  EXPECT_EQ(bdBuildingShades::dameInstancia()->dameItem("Voladizo"), nullptr);
  // Read again, written again: the same bytes.
  ASSERT_TRUE(fichero->leerFicheroProyecto(r2));
  const std::string r3 = ruta("proyectos/p3.CTE");
  ASSERT_TRUE(escribir(r3, 0));
  EXPECT_TRUE(bytes(r2) == bytes(r3));
}

TEST_F(FicheroProyectoTest, LaVistaSeAjustaAlEdificioYaDibujado) {
  construirModelo();
  const std::string r = ruta("proyectos/p.CTE");
  ASSERT_TRUE(escribir(r, 0));
  plataforma::Escena3DGrabada escena;
  // The reading empties the open project and names it after the file
  // before it reads, and draws each element once; the project says it is
  // open (the 3D view fits its plan view then) when the scene holds the
  // whole building.
  struct AlAbrir : notificaciones::OyenteProyecto {
    plataforma::Escena3DGrabada* escena = nullptr;
    std::size_t alAjustar = 0;
    std::vector<std::string> avisos;
    void proyectoVaciando() override { avisos.push_back("vaciando"); }
    void proyectoVaciado() override { avisos.push_back("vaciado"); }
    void proyectoRenombrado(const std::string& nombre) override { avisos.push_back("renombrado " + nombre); }
    void proyectoAbierto() override {
      avisos.push_back("abierto");
      alAjustar = escena->poligonos().size();
    }
  } oyente;
  oyente.escena = &escena;
  notificaciones::escucharProyecto(oyente);
  const bool leido = fichero->leerFicheroProyecto(r);
  notificaciones::dejarDeEscucharProyecto(oyente);
  ASSERT_TRUE(leido);
  EXPECT_EQ(oyente.avisos, (std::vector<std::string>{"vaciando", "vaciado", "renombrado p", "abierto"}));
  EXPECT_GT(oyente.alAjustar, 5u);
  EXPECT_EQ(oyente.alAjustar, escena.poligonos().size());
  std::map<int, int> anadidos;
  for (const std::string& o : escena.operaciones())
    if (o.rfind("anadir ", 0) == 0) ++anadidos[std::stoi(o.substr(7))];
  for (const auto& [codigo, veces] : anadidos) EXPECT_EQ(veces, 1) << codigo;
}

TEST_F(FicheroProyectoTest, AbrirNoEscribeNadaJuntoAlFichero) {
  construirModelo();
  const std::string r = ruta("proyectos/p.CTE");
  ASSERT_TRUE(escribir(r, 0));
  const std::string antes = bytes(r);
  EXPECT_TRUE(fichero->leerFicheroProyecto(r));
  EXPECT_TRUE(fichero->leerFicheroProyecto(r));
  std::vector<std::string> nombres;
  for (const auto& e : fs::directory_iterator(tmp.ruta() / "proyectos")) nombres.push_back(e.path().filename().string());
  EXPECT_EQ(nombres, std::vector<std::string>{"p.CTE"});
  EXPECT_TRUE(bytes(r) == antes);
}

// A window of the tests: it keeps the record it was read from.
class VentanaPrueba : public Contenedor {
 public:
  using Contenedor::Contenedor;
  void leerBDL(LeerBDL* l) override {
    if (l) l->leerTexto("GLASS", vidrio);
  }
  std::string vidrio;
};

constexpr const char* kCabecera = "$ ----\n";

TEST_F(FicheroProyectoTest, CadaRegistroSeLeeDentroDeSuDueno) {
  FabricaObjetos::registrar(4, [](const std::string& n) { return std::make_unique<VentanaPrueba>(n); });
  tmp.escribir("proyectos/p.CTE",
               std::string(kCabecera) +
                   "\"P1\" = FLOOR\n  ..\n"
                   "\"S1\" = SPACE\n  ..\n"
                   "\"M\" = EXTERIOR-WALL\n  CONSTRUCTION = \"Primera\"\n  ..\n"
                   "\"V1\" = WINDOW\n  GLASS = \"de-M\"\n  ..\n"
                   "\"T\" = TROMBE-WALL\n  CONSTRUCTION = \"Trombe\"\n  ..\n"
                   "\"V2\" = WINDOW\n  GLASS = \"de-T\"\n  ..\n"
                   "\"S2\" = SPACE\n  ..\n"
                   "\"M\" = EXTERIOR-WALL\n  CONSTRUCTION = \"Segunda\"\n  ..\n"
                   "\"V1\" = WINDOW\n  GLASS = \"de-M-de-S2\"\n  ..\n");
  EXPECT_TRUE(fichero->leerFicheroProyecto(ruta("proyectos/p.CTE"))) << ::testing::PrintToString(errores());
  Edificio* e = Edificio::dameInstancia();
  auto* s1 = dynamic_cast<Contenedor*>(e->buscarPorNombre("S1"));
  auto* s2 = dynamic_cast<Contenedor*>(e->buscarPorNombre("S2"));
  ASSERT_TRUE(s1 && s2);
  ASSERT_EQ(s1->dameNumeroHijos(), 2);
  ASSERT_EQ(s2->dameNumeroHijos(), 1);
  auto construccion = [](ObjetoBase* m) {
    std::string c;
    m->dameAtributoTexto("Construcción", c);
    return c;
  };
  auto vidrios = [](ObjetoBase* m) {
    std::vector<std::string> v;
    auto* c = dynamic_cast<Contenedor*>(m);
    for (int i = 0; i < c->dameNumeroHijos(); ++i)
      if (auto* w = dynamic_cast<VentanaPrueba*>(c->dameHijo(i))) v.push_back(w->vidrio);
    return v;
  };
  ObjetoBase* m1 = s1->dameHijo(0);
  ObjetoBase* trombe = s1->dameHijo(1);
  ObjetoBase* m2 = s2->dameHijo(0);
  EXPECT_EQ(construccion(m1), "Primera");
  EXPECT_EQ(construccion(trombe), "Trombe");
  EXPECT_EQ(construccion(m2), "Segunda");
  // The window after the Trombe wall is the Trombe wall's alone, although an
  // exterior wall comes first in the space.
  EXPECT_EQ(vidrios(m1), std::vector<std::string>{"\"de-M\""});
  EXPECT_EQ(vidrios(trombe), std::vector<std::string>{"\"de-T\""});
  EXPECT_EQ(vidrios(m2), std::vector<std::string>{"\"de-M-de-S2\""});
}

TEST_F(FicheroProyectoTest, TablaDeFallosDelLector) {
  struct Caso {
    const char* nombre;
    std::string texto;  // empty: no file
    bool resultado;
    std::string log;    // an error line that must be logged ("" none)
    // Without text, what stands at the path instead of a file.
    enum class En { Nada, Fifo, Carpeta } en = En::Nada;
    std::string incompleto = {};  // the refusal's words when the file was cut
  };
  const std::string sano = std::string(kCabecera) + "\"P1\" = FLOOR\n  ..\n\"S1\" = SPACE\n  ..\n";
  const Caso casos[] = {
      {"sano", sano, true, ""},
      {"sin fichero", "", false, ""},
      // Neither would ever give a whole file: refused as no file at all.
      {"una FIFO", "", false, "", Caso::En::Fifo},
      {"una carpeta", "", false, "", Caso::En::Carpeta},
      // A file that ends inside its last record is refused as incomplete
      // (before anything is read), whatever the record's kind.
      {"defectos sin cierre", sano + "\"Por Defecto\" = DEFECTOS\n  Radio = 1\n", false, "", Caso::En::Nada,
       "el registro \"Por Defecto\" de la línea 6 no termina"},
      {"plano de trabajo sin cierre", sano + "\"Espacio de Trabajo\" = WORK-SPACE\n  X = 1\n", false, "",
       Caso::En::Nada, "el registro \"Espacio de Trabajo\" de la línea 6 no termina"},
      {"planta sin cierre", sano + "\"P2\" = FLOOR\n  Z = 3\n", false, "", Caso::En::Nada,
       "el registro \"P2\" de la línea 6 no termina"},
      {"muro Trombe sin cierre", sano + "\"T1\" = TROMBE-WALL\n  X = 3\n", false, "", Caso::En::Nada,
       "el registro \"T1\" de la línea 6 no termina"},
      {"edificio sin cierre", sano + "\"Edificio\" = BUILD-PARAMETERS\n  LATITUDE = 3\n", false, "",
       Caso::En::Nada, "el registro \"Edificio\" de la línea 6 no termina"},
      {"espacio sin cierre", sano + "\"S2\" = SPACE\n  HEIGHT = 3\n", false, "", Caso::En::Nada,
       "el registro \"S2\" de la línea 6 no termina"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string r = ruta("proyectos/caso.CTE");
    fs::remove_all(r);
    if (!c.texto.empty()) tmp.escribir("proyectos/caso.CTE", c.texto);
    if (c.en == Caso::En::Fifo) {
      ASSERT_EQ(::mkfifo(r.c_str(), 0600), 0);
    }
    if (c.en == Caso::En::Carpeta) fs::create_directory(r);
    avisos.olvidar();
    EXPECT_EQ(fichero->leerFicheroProyecto(r), c.resultado);
    std::vector<std::string> e;
    for (const std::string& l : errores())
      if (l.find(" no se ha podido cargar.") != std::string::npos || l.find("por defecto") != std::string::npos)
        e.push_back(l);
    if (!c.log.empty()) {
      ASSERT_EQ(e.size(), 1u) << ::testing::PrintToString(e);
      EXPECT_NE(e[0].find(c.log), std::string::npos) << e[0];
    } else {
      EXPECT_TRUE(e.empty()) << ::testing::PrintToString(e);
    }
    if (c.texto.empty()) {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: " + r + ".\n");
      EXPECT_EQ(avisos.ultimo().titulo, "Información");
    }
    if (!c.incompleto.empty()) {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, "El fichero " + r + " está incompleto: " + c.incompleto +
                                           " (falta su línea \"..\").");
    }
  }
}

// One line of a written project changed: each value the reader cannot take
// (no number, outside its kind's or the defaults' rules), each record of no
// known kind and each key its kind does not have is listed in one box, with
// its record, key and line.
TEST_F(FicheroProyectoTest, LosValoresYRegistrosQueNoSeTomanSeListanConSuLinea) {
  construirModelo();
  const std::string proyecto = ruta("proyectos/casa.CTE");
  ASSERT_TRUE(escribir(proyecto, 0));
  const std::string texto = bytes(proyecto);
  struct Caso {
    const char* nombre;
    const char* buscado;   // the start of the line changed
    const char* nueva;     // what the line becomes
    const char* esperado;  // the box's line up to " (línea"
  };
  const Caso casos[] = {
      {"coma decimal", "ABSORPTANCE", "    ABSORPTANCE = 0,6", "ABSORPTANCE = 0,6: no es un número"},
      {"letras tras el número", "ABSORPTANCE", "    ABSORPTANCE = 12abc", "ABSORPTANCE = 12abc: no es un número"},
      {"hexadecimal", "ABSORPTANCE", "    ABSORPTANCE = 0x1A", "ABSORPTANCE = 0x1A: no es un número"},
      {"anchura negativa", "VAnchura", "   VAnchura        = -5", "VAnchura = -5: fuera de [0.01, 500], valor por defecto: 1"},
      {"anchura enorme", "VAnchura", "   VAnchura        = 1e30", "VAnchura = 1e+30: fuera de [0.01, 500], valor por defecto: 1"},
      {"entero enorme", "Marcar3D", "   Marcar3D          = 1e30",
       "Marcar3D = 1e+30: fuera de [-1e+09, 1e+09], valor por defecto: 1"},
      {"entero con decimales", "Marcar3D", "   Marcar3D          = 2.5", "Marcar3D = 2.5: no es un número entero"},
      {"tipo mal escrito", nullptr, nullptr, "= THERMAL-BRIDG: registro de tipo desconocido, no se ha leído"},
      {"clave mal escrita", "ABSORPTANCE", "    ABSORPTANC = 0.6", "ABSORPTANC: palabra desconocida, no se ha leído"},
      {"clave de horario mal escrita", "DAY-SCHEDULES", "   DAY-SCHEDULE = ( \"x\" )",
       "(WEEK-SCHEDULE-PD), DAY-SCHEDULE: palabra desconocida, no se ha leído"},
      {"clave de las opciones mal escrita", "VAnchura", "   VAnchur        = 1",
       "(DEFECTOS), VAnchur: palabra desconocida, no se ha leído"},
      // The description record's keys are those its writer writes in any
      // edition, the ones written only when given among them.
      {"clave de la descripción mal escrita", "AUTHOR-VALUE", "    AUTHOR-VALU   = \"\"",
       "(DESCRIPTION), AUTHOR-VALU: palabra desconocida, no se ha leído"},
      {"entero sin rango con decimales", "MULTIPLIED", "            MULTIPLIED        = 2.5",
       "MULTIPLIED = 2.5: no es un número entero"},
      {"entero sin rango enorme", "MULTIPLIED", "            MULTIPLIED        = 1e30",
       "MULTIPLIED = 1e30: no es un número entero"},
      {"vértice de tres valores", "V2   =(", "    V2   =( 4, 5, 6 )",
       "\"P1_Pol\", V2 = (4, 5, 6): una lista de 3 valores: un vértice lleva 2"},
      {"vértice enorme", "V2   =(", "    V2   =( 1e30, 0 )",
       "\"P1_Pol\", V2 = 1e+30: fuera de [-1e+06, 1e+06], valor por defecto: 0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string t = texto;
    std::size_t p = 0;
    if (c.buscado) {
      p = t.find(c.buscado);
      ASSERT_NE(p, std::string::npos);
      p = t.rfind('\n', p) + 1;
      t.replace(p, t.find('\n', p) - p, c.nueva);
    } else {
      p = t.find("= THERMAL-BRIDGE");
      ASSERT_NE(p, std::string::npos);
      t.replace(p, 16, "= THERMAL-BRIDG");
    }
    const std::size_t linea = 1 + static_cast<std::size_t>(std::count(t.begin(), t.begin() + static_cast<long>(p), '\n'));
    const std::string r = ruta("proyectos/caso.CTE");
    tmp.escribir("proyectos/caso.CTE", t);
    avisos.olvidar();
    fichero->leerFicheroProyecto(r);
    std::string caja;
    for (const auto& v : avisos.vistos())
      if (v.texto.find("que no se han tomado") != std::string::npos) caja = v.texto;
    ASSERT_FALSE(caja.empty());
    EXPECT_EQ(caja.rfind("Valores y registros del fichero " + r, 0), 0u) << caja;
    EXPECT_NE(caja.find(std::string(c.esperado) + " (línea " + std::to_string(linea) + ")"), std::string::npos)
        << caja;
  }
  // The file as written lists nothing.
  tmp.escribir("proyectos/caso.CTE", texto);
  avisos.olvidar();
  EXPECT_TRUE(fichero->leerFicheroProyecto(ruta("proyectos/caso.CTE")));
  for (const auto& v : avisos.vistos()) EXPECT_EQ(v.texto.find("que no se han tomado"), std::string::npos) << v.texto;
}

// A record written twice (or its head line twice), as a hand edit or a
// merge of two copies leaves it, is the same element: it used to become a
// second one (a second space on the same outline, a wall twice), counted
// twice by the calculation without a word.  The repeat is listed with its
// line, what it holds goes to the element read, and nothing is made twice.
TEST_F(FicheroProyectoTest, UnRegistroRepetidoNoHaceUnSegundoElemento) {
  const std::string base = bytes(std::string(VATRO_SOURCE_DIR) + "/examples/vivienda/vivienda.CTE");
  const auto registro = [&](const std::string& cabeza) {
    const std::size_t i = base.find(cabeza);
    return std::pair{i, base.find('\n', base.find("..", i)) + 1};
  };
  const auto linea = [](const std::string& t, std::size_t p) {
    return 1 + std::count(t.begin(), t.begin() + static_cast<long>(p), '\n');
  };
  struct Caso {
    const char* que;
    std::string texto;
    std::string esperado;  // the listed line, empty for none
  };
  std::vector<Caso> casos{{"sin repetir", base, ""}};
  {
    const auto [i, j] = registro("\"P01_E01\" = SPACE");
    const std::size_t fin = base.find('\n', i) + 1;
    casos.push_back({"cabecera de espacio dos veces", base.substr(0, fin) + base.substr(i, fin - i) + base.substr(fin),
                     "\"P01_E01\" = SPACE: registro repetido, no se ha leído (línea " +
                         std::to_string(linea(base, fin)) + ")"});
    casos.push_back({"espacio dos veces", base.substr(0, j) + base.substr(i, j - i) + base.substr(j),
                     "\"P01_E01\" = SPACE: registro repetido, no se ha leído (línea " +
                         std::to_string(linea(base, j)) + ")"});
  }
  {
    const auto [i, j] = registro("\"P01_E01_EV1\" = EXTERIOR-WALL");
    casos.push_back({"muro dos veces", base.substr(0, j) + base.substr(i, j - i) + base.substr(j),
                     "\"P01_E01_EV1\" = EXTERIOR-WALL: registro repetido, no se ha leído (línea " +
                         std::to_string(linea(base, j)) + ")"});
  }
  std::map<std::string, int> murosUnaVez;
  std::pair<std::size_t, std::size_t> motorUnaVez;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    tmp.escribir("proyectos/doble.CTE", c.texto);
    avisos.olvidar();
    fichero->leerFicheroProyecto(ruta("proyectos/doble.CTE"));
    std::string caja;
    for (const auto& v : avisos.vistos())
      if (v.texto.find("que no se han tomado") != std::string::npos) caja = v.texto;
    if (c.esperado.empty()) EXPECT_TRUE(caja.empty()) << caja;
    else EXPECT_NE(caja.find(c.esperado), std::string::npos) << caja;
    // The dwelling's spaces, each with its own walls, and the engine's
    // spaces and exterior walls: those of the file written once.
    std::map<std::string, int> muros;
    for (int p = 0; p < Edificio::dameInstancia()->dameNumeroHijos(); ++p) {
      ObjetoBase* planta = Edificio::dameInstancia()->dameHijo(p);
      for (int e = 0; e < planta->dameNumeroHijos(); ++e)
        muros[planta->dameHijo(e)->dameNombre()] = planta->dameHijo(e)->dameNumeroHijos();
    }
    const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
    ASSERT_TRUE(escribir(motor, 0));
    const std::pair cuenta{contar(leido(motor), "\" = SPACE\n"), contar(leido(motor), "= EXTERIOR-WALL\n")};
    if (c.esperado.empty()) {
      murosUnaVez = muros;
      motorUnaVez = cuenta;
      EXPECT_EQ(muros.size(), 4u);
    }
    EXPECT_EQ(muros, murosUnaVez);
    EXPECT_EQ(cuenta, motorUnaVez);
  }
}

// The reader takes only what the project's code covers, from the "Datos
// Generales" heading to the end-of-data line: a record put before or after
// it (a second thermal bridge of a kind, read first, would change the
// dwelling's heating with its code still valid) is not taken and is listed
// with its line; an end line moved up leaves what follows it outside too,
// and the code then tells the file was changed.
TEST_F(FicheroProyectoTest, SoloSeLeeLoQueCubreElCodigo) {
  const std::string base = bytes(std::string(VATRO_SOURCE_DIR) + "/examples/vivienda/vivienda.CTE");
  const std::string cabecera = "$ -----------------------------------\r\n$          Datos Generales";
  const std::string fin = "$      Fin del Fichero de Datos";
  const std::size_t antesDeCabecera = base.find(cabecera), trasFin = base.find('\n', base.find(fin)) + 1;
  const std::size_t puentes = base.find("$          Puentes T");
  ASSERT_NE(antesDeCabecera, std::string::npos);
  ASSERT_NE(puentes, std::string::npos);
  const std::string puente = "\"FRENTE_FORJADO\" = THERMAL-BRIDGE\r\n      BRIDGE-NAME = \"FRENTE_FORJADO_C\"\r\n"
                             "      TTL         = 1.900000\r\n    ..\r\n";
  const auto linea = [](const std::string& t, std::size_t p) {
    return std::to_string(1 + std::count(t.begin(), t.begin() + static_cast<long>(p), '\n'));
  };
  const std::string fuera = "\"FRENTE_FORJADO\" = THERMAL-BRIDGE: fuera de la parte del fichero que cubre su código "
                            "de verificación, no se ha leído (línea ";
  struct Caso {
    const char* que;
    std::string texto;
    std::string listado;  // in the box of what was not taken; empty: no box
    SelloProyecto sello;
  };
  const std::string finAdelantado = base.substr(0, puentes) + fin + "\r\n" + base.substr(puentes);
  const Caso casos[] = {
      {"el fichero como se guardó", base, "", SelloProyecto::Valido},
      {"un puente antes de la cabecera", base.substr(0, antesDeCabecera) + puente + base.substr(antesDeCabecera),
       fuera + linea(base, antesDeCabecera) + ")", SelloProyecto::Valido},
      {"un puente tras el final", base.substr(0, trasFin) + puente + base.substr(trasFin),
       fuera + linea(base, trasFin) + ")", SelloProyecto::Valido},
      {"un final adelantado", finAdelantado, fuera + linea(finAdelantado, finAdelantado.find("\"FRENTE_FORJADO\"")) + ")",
       SelloProyecto::Modificado},
  };
  int frente = -1;
  for (int i = 0; i < PuentesTermicos::kTipos; ++i)
    if (std::string(PuentesTermicos::tipos()[static_cast<std::size_t>(i)].registro) == "FRENTE_FORJADO") frente = i;
  ASSERT_GE(frente, 0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    tmp.escribir("proyectos/vivienda.CTE", c.texto);
    avisos.olvidar();
    fichero->leerFicheroProyecto(ruta("proyectos/vivienda.CTE"));
    std::string caja;
    for (const auto& v : avisos.vistos())
      if (v.texto.find("que no se han tomado") != std::string::npos) caja = v.texto;
    if (c.listado.empty()) EXPECT_TRUE(caja.empty()) << caja;
    else EXPECT_NE(caja.find(c.listado), std::string::npos) << caja;
    EXPECT_EQ(comprobarSelloProyecto(ruta("proyectos/vivienda.CTE")), c.sello);
    // The covered record's value, never the one put outside.
    EXPECT_NE(Proyecto::actual().puentes().dameEncuentro(frente).trans, 1.9f);
    if (c.sello == SelloProyecto::Valido) {
      EXPECT_FLOAT_EQ(Proyecto::actual().puentes().dameEncuentro(frente).trans, 0.4f);
    }
  }
}

// A name is one record in its kind, and a reference names another record
// that exists: a second record of a name is listed with its line (read
// under a name of its own when it stands in another container, not read
// otherwise), and a reference to nothing or to the record itself is
// listed and dropped, so that the engine's input never holds two records
// of a name or a wall next to its own space (the engine stops on both).
TEST_F(FicheroProyectoTest, CadaNombreEsUnRegistroYCadaReferenciaNombraOtro) {
  const std::string base = bytes(std::string(VATRO_SOURCE_DIR) + "/examples/vivienda/vivienda.CTE");
  const auto linea = [](const std::string& t, std::size_t p) {
    return static_cast<std::size_t>(1 + std::count(t.begin(), t.begin() + static_cast<long>(p), '\n'));
  };
  // The record of the head (through its "..") and where it starts.
  const auto registro = [&](const std::string& cabeza) {
    const std::size_t i = base.rfind('\n', base.find(cabeza)) + 1;
    return std::pair{i, base.substr(i, base.find('\n', base.find("..", i)) + 1 - i)};
  };
  // The record copied in front of the head `antes`.
  const auto copiado = [&](const std::string& cabeza, const std::string& antes) {
    const std::string r = registro(cabeza).second;
    const std::size_t j = base.rfind('\n', base.find(antes)) + 1;
    return base.substr(0, j) + r + base.substr(j);
  };
  // The first line that starts so, changed.
  const auto cambiado = [&](const std::string& desde, const std::string& buscado, const std::string& nueva) {
    std::string t = base;
    const std::size_t p = t.rfind('\n', t.find(buscado, t.find(desde))) + 1;
    t.replace(p, t.find('\n', p) - p, nueva);
    return std::pair{t, p};
  };
  struct Caso {
    const char* que;
    std::string texto;
    std::string esperado;  // the listed line
    std::string cabeza;    // a head the engine's input holds once ("" none to count)
    std::string ausente;   // a text the engine's input must not hold in the record of `en` (all of it: "")
    std::string en = {};
  };
  std::vector<Caso> casos;
  for (auto [que, cabeza, antes] :
       {std::tuple{"espacio de otra planta", "\"P01_E01\" = SPACE", "\"P02_E02\" = SPACE"},
        {"muro de otro espacio", "\"P01_E01_EV4\" = EXTERIOR-WALL", "\"P01_E02_Solera\" = UNDERGROUND-WALL"}}) {
    casos.push_back({que, copiado(cabeza, antes), std::string(cabeza) + ": nombre repetido, se lee como \"", cabeza, ""});
  }
  for (auto [que, cabeza] : {std::pair{"material", "\"XPS\" = MATERIAL"},
                             {"composición", "\"Tabique\" = LAYERS"},
                             {"vidrio", "\"Doble bajo emisivo\" = GLASS-TYPE"},
                             {"condición", "\"Residencial\" = SPACE-CONDITIONS"},
                             {"horario diario", "\"SSHDV\" = DAY-SCHEDULE-PD"},
                             {"puente térmico", "= THERMAL-BRIDGE"}}) {
    const auto [i, r] = registro(cabeza);
    const std::size_t j = i + r.size();
    const std::string cab = r.substr(r.find_first_not_of(' '), r.find_first_of("\r\n") - r.find_first_not_of(' '));
    casos.push_back({que, base.substr(0, j) + r + base.substr(j),
                     cab + ": registro repetido, no se ha leído (línea " + std::to_string(linea(base, j)) +
                         "; el primero, línea " + std::to_string(linea(base, i)) + ")",
                     cab, ""});
  }
  {
    auto [t, p] = cambiado("\"P01_E01_IV2\" = INTERIOR-WALL", "NEXT-TO", "                  NEXT-TO       = \"P01_E01\"  ");
    casos.push_back({"muro junto a su propio espacio", t,
                     "P01_E01_IV2, NEXT-TO = \"P01_E01\": el espacio del propio muro, no se ha tomado (línea " +
                         std::to_string(linea(t, p)) + ")",
                     "", "NEXT-TO", "\"P01_E01_IV2\" = INTERIOR-WALL"});
  }
  {
    auto [t, p] = cambiado("\"P01_E01_IV2\" = INTERIOR-WALL", "NEXT-TO", "                  NEXT-TO       = \"P09_E09\"  ");
    casos.push_back({"muro junto a un espacio que no hay", t,
                     "P01_E01_IV2, NEXT-TO = \"P09_E09\": no es un espacio del edificio, no se ha tomado (línea " +
                         std::to_string(linea(t, p)) + ")",
                     "", "NEXT-TO", "\"P01_E01_IV2\" = INTERIOR-WALL"});
  }
  {
    auto [t, p] = cambiado("\"P02\" = FLOOR", "PREVIOUS", "      PREVIOUS      =  \"P02\"");
    casos.push_back({"planta sobre sí misma", t,
                     "P02, PREVIOUS = \"P02\": la propia planta, no se ha tomado (línea " + std::to_string(linea(t, p)) +
                         ")",
                     "", "=  \"P02\"", "\"P02\" = FLOOR"});
  }
  {
    auto [t, p] = cambiado("\"P02\" = FLOOR", "PREVIOUS", "      PREVIOUS      =  \"P07\"");
    casos.push_back({"planta sobre una que no hay", t,
                     "P02, PREVIOUS = \"P07\": no es una planta del edificio, no se ha tomado (línea " +
                         std::to_string(linea(t, p)) + ")",
                     "", "P07"});
  }
  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    tmp.escribir("proyectos/caso.CTE", c.texto);
    avisos.olvidar();
    fichero->leerFicheroProyecto(ruta("proyectos/caso.CTE"));
    std::string caja;
    for (const auto& v : avisos.vistos())
      if (v.texto.find("que no se han tomado") != std::string::npos) caja = v.texto;
    EXPECT_NE(caja.find(c.esperado), std::string::npos) << caja;
    ASSERT_TRUE(escribir(motor, 0));
    const std::string entrada = leido(motor);
    if (!c.cabeza.empty()) {
      EXPECT_LE(contar(entrada, c.cabeza + "\n"), 1u) << c.cabeza;
    }
    if (!c.ausente.empty()) {
      const std::size_t desde = c.en.empty() ? 0 : entrada.find(c.en);
      ASSERT_NE(desde, std::string::npos) << c.en;
      const std::string r = entrada.substr(desde, c.en.empty() ? std::string::npos : entrada.find("..", desde) - desde);
      EXPECT_EQ(r.find(c.ausente), std::string::npos) << r;
    }
  }
  // The example itself lists nothing.
  tmp.escribir("proyectos/caso.CTE", base);
  avisos.olvidar();
  fichero->leerFicheroProyecto(ruta("proyectos/caso.CTE"));
  for (const auto& v : avisos.vistos()) EXPECT_EQ(v.texto.find("que no se han tomado"), std::string::npos) << v.texto;
}

TEST_F(FicheroProyectoTest, SombrasFijasAntiguasYRegistrosConservados) {
  tmp.escribir("proyectos/p.CTE",
               std::string(kCabecera) +
                   "\"Espacio de Trabajo\" = WORK-SPACE\n     X  =  1.5\n     ..\n"
                   "\"Antigua\" = FIXED-SHADE\n  X = 1\n  ..\n"
                   "\"Plano1\" = PLANE\n   FILE = \"..\\planos\\p.dxf\"\n   ..\n");
  ASSERT_TRUE(fichero->leerFicheroProyecto(ruta("proyectos/p.CTE"))) << ::testing::PrintToString(errores());
  EXPECT_NE(bdSombras::dameInstancia()->buscarPorNombre("Antigua"), nullptr);
  ASSERT_TRUE(escribir(ruta("proyectos/q.CTE"), 0));
  const std::string t = leido(ruta("proyectos/q.CTE"));
  EXPECT_NE(t.find("\"Antigua\" = BUILDING-SHADE\n"), std::string::npos);
  EXPECT_NE(t.find("\"Espacio de Trabajo\" = WORK-SPACE\n     X  =  1.5\n     ..\n"), std::string::npos);
  EXPECT_NE(t.find("\"Plano1\" = PLANE\n   FILE = \"..\\planos\\p.dxf\"\n   ..\n"), std::string::npos);
}

TEST_F(FicheroProyectoTest, ElPlanoDeTrabajoEntregadoVaYVuelveYSeReiniciaConCadaProyecto) {
  EspacioTrabajo plano;
  RegistroProyecto* antes = Proyecto::instalarEspacioTrabajo(&plano);
  plano.ponAnchura(80);
  plano.ponAltura(44.5f);
  plano.ponCota(1.5f);
  plano.ponReflectividad(0.25f);
  ASSERT_TRUE(fichero->escribirFicheroBDL(ruta("proyectos/a.CTE"), 0));
  const std::string a = leido(ruta("proyectos/a.CTE"));
  EXPECT_NE(a.find("$         Espacio de Trabajo\n"), std::string::npos);
  EXPECT_NE(a.find("\"Espacio de Trabajo\" = WORK-SPACE\n    WIDTH      =             80\n"), std::string::npos);

  // Reading a project gives the plane its values back.
  plano.reiniciar();
  ASSERT_TRUE(fichero->leerFicheroProyecto(ruta("proyectos/a.CTE"))) << ::testing::PrintToString(errores());
  EXPECT_FLOAT_EQ(plano.dameAnchura(), 80);
  EXPECT_FLOAT_EQ(plano.dameAltura(), 44.5f);
  EXPECT_FLOAT_EQ(plano.dameCota(), 1.5f);
  EXPECT_FLOAT_EQ(plano.dameReflectividad(), 0.25f);
  EXPECT_EQ(plano.dameBulboTra(), "Default.bulb");
  EXPECT_EQ(Proyecto::actual().espacioTrabajo(), nullptr);

  // A project without the record opens with a new process's plane, not
  // with the one of the project opened before, and saves that.
  tmp.escribir("proyectos/b.CTE", std::string(kCabecera) + "\"P1\" = FLOOR\n  ..\n");
  ASSERT_TRUE(fichero->leerFicheroProyecto(ruta("proyectos/b.CTE"))) << ::testing::PrintToString(errores());
  EXPECT_FLOAT_EQ(plano.dameAnchura(), 60);
  EXPECT_FLOAT_EQ(plano.dameCota(), 0);
  ASSERT_TRUE(fichero->escribirFicheroBDL(ruta("proyectos/c.CTE"), 0));
  EXPECT_NE(leido(ruta("proyectos/c.CTE")).find("    WIDTH      =             60\n"), std::string::npos);
  Proyecto::instalarEspacioTrabajo(antes);
}

// With the plan kind registered, each PLANE record is a plan of the list,
// loaded from the plans folder, and is written back as it was read; a plan
// whose file is missing is left out.
TEST_F(FicheroProyectoTest, PlanosQueVanYVuelven) {
  tmp.escribir("config.ini", tmp.leer("config.ini") + "PLA = planos\\\r\n");
  fs::create_directory(tmp.ruta() / "planos");
  Directorios::dameInstanciaEn(tmp.ruta().string());
  Plano::registrar();
  QImage picture(801, 601, QImage::Format_RGB888);
  picture.fill(Qt::white);
  ASSERT_TRUE(picture.save(QString::fromStdString(ruta("planos/planta.bmp")), "BMP"));
  tmp.escribir("planos/casa.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nMUROS\n 10\n1000\n 20\n2000\n"
                                  " 11\n5000\n 21\n4000\n  0\nENDSEC\n  0\nEOF\n");
  const std::string bitmap =
      "\"Bitmap\" = PLANE \n    PLANE_TYPE = BMP\n    FILE = \"planta.bmp\"\n    UNIT = 0.050000\n"
      "    X    = -1.000000\n    Y    = -2.000000\n    Z    = 2.500000\n    XC1  = 0.500000\n    YC1  = 0.250000\n"
      "    XC2  = 10.000000\n    YC2  = 2.250000\n    FIRST = TRUE\n      ..\n";
  const std::string dibujo =
      "\"Dibujo\" = PLANE \n    PLANE_TYPE = DXF\n    FILE = \"CASA.DXF\"\n    UNIT = 0.001000\n"
      "    X    = 0.000000\n    Y    = 0.000000\n    Z    = 0.000000\n    ACADLAYER = (\"MUROS\",\n\"Cotas\")\n"
      "    XC1  = 4.000000\n    YC1  = 4.000000\n      ..\n";
  tmp.escribir("proyectos/p.CTE", std::string(kCabecera) + bitmap + dibujo +
                                      "\"Antiguo\" = PLANE\n   FILE = \"planta.bmp\"\n   ..\n"
                                      "\"Perdido\" = PLANE\n   PLANE_TYPE = DXF\n   FILE = \"no.dxf\"\n   ..\n");
  avisos.responder(plataforma::Respuesta::No);  // not looked for
  ASSERT_TRUE(fichero->leerFicheroProyecto(ruta("proyectos/p.CTE"))) << ::testing::PrintToString(errores());
  bdPlanos* planos = bdPlanos::dameInstancia();
  ASSERT_EQ(planos->dameNumeroHijos(), 3);
  auto* primero = dynamic_cast<Plano*>(planos->damePrimerPlano());
  ASSERT_TRUE(primero);
  EXPECT_EQ(primero->dameNombre(), "Bitmap");
  EXPECT_NEAR(primero->dameTamano()[0], 40, 1e-5);
  auto* antiguo = dynamic_cast<Plano*>(planos->buscarPorNombre("Antiguo"));
  ASSERT_TRUE(antiguo);
  EXPECT_FALSE(antiguo->esDXF());
  EXPECT_EQ(antiguo->dameTamano(), (std::array<double, 2>{25, 18.75}));
  EXPECT_EQ(planos->buscarPorNombre("Perdido"), nullptr);

  ASSERT_TRUE(fichero->escribirFicheroBDL(ruta("proyectos/q.CTE"), 0));
  const std::string q = leido(ruta("proyectos/q.CTE"));
  EXPECT_NE(q.find(bitmap + dibujo), std::string::npos) << q;
  ASSERT_TRUE(fichero->leerFicheroProyecto(ruta("proyectos/q.CTE")));
  ASSERT_TRUE(fichero->escribirFicheroBDL(ruta("proyectos/r.CTE"), 0));
  EXPECT_EQ(sinInstalacion(leido(ruta("proyectos/r.CTE"))), sinInstalacion(q));
  EXPECT_EQ(dynamic_cast<Plano*>(bdPlanos::dameInstancia()->damePrimerPlano())->dameNombre(), "Bitmap");
}

TEST_F(FicheroProyectoTest, SinPuentesEstandarSeAvisaYLaListaQueda) {
  fs::remove(tmp.ruta() / "lib" / "Puentes.inp");
  bdLibreria* lista = bdPuentesTermicos::dameInstancia(bdLibreria::kEstandar);
  const int antes = lista->dameNumeroHijos();
  avisos.olvidar();
  FicheroProyecto::cargarPuentesEstandar();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero de la librería estándar de puentes térmicos no se puede abrir.\n");
  EXPECT_EQ(lista->dameNumeroHijos(), antes);
}

TEST_F(FicheroProyectoTest, LosPuentesDeOtraZonaTomanElDeSuRegistro) {
  construirModelo();
  Edificio::dameInstancia()->ponAtributoTexto("Zona", "E1");
  fichero->aplicarPuentesZona();
  float efe = 0;
  Proyecto::actual().puentes().dameAtributoReal("For efe", efe);
  // DB HE 1 table 3.2: zone E, fRsi,min 0.64.
  EXPECT_FLOAT_EQ(efe, 0.64f);
  std::vector<std::string> marcados;
  Proyecto::actual().puentes().rellenarFilaResumen(marcados);
  EXPECT_TRUE(marcados.empty());
  // A value the user typed stays and marks its junction.
  Proyecto::actual().puentes().ponAtributoTexto("For trans", "0.9");
  fichero->aplicarPuentesZona();
  float psi = 0;
  Proyecto::actual().puentes().dameAtributoReal("For trans", psi);
  EXPECT_FLOAT_EQ(psi, 0.9f);
  Proyecto::actual().puentes().rellenarFilaResumen(marcados);
  EXPECT_EQ(marcados, std::vector<std::string>{"Forjado"});
}

TEST_F(FicheroProyectoTest, LosElementosDeCatalogoAusentesSeListanComoObsoletos) {
  auto* propio = new Material("Inventado");
  propio->ponLibreria();
  bdMateriales::dameInstancia(bdLibreria::kPrograma)->anadirHijo(propio);
  bdMateriales::dameInstancia(bdLibreria::kPrograma)->anadirHijo(new Material("Sin marca"));
  const int estandar = bdMateriales::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos();
  EXPECT_EQ(fichero->comprobarObsoletos(), std::vector<std::string>{"Inventado"});
  EXPECT_FALSE(propio->esLibreria());
  EXPECT_TRUE(fichero->comprobarObsoletos().empty());
  // The standard lists the program holds are not touched.
  EXPECT_EQ(bdMateriales::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos(), estandar);
}

// A saved project's catalogue items checked on opening against a
// catalogue that has changed since: the engine input leaves catalogue items
// out (the engine takes them from its catalogue copy), so an item whose
// stored values the catalogue no longer gives loses the mark, keeps its
// values, is written to the engine and is listed as obsolete.
TEST_F(FicheroProyectoTest, LosElementosDeCatalogoQueElCatalogoYaNoDaSeListanComoObsoletos) {
  construirModelo();
  struct Caso {
    int tipo;
    const char* palabra;
    const char* nombre;
    const char* atributo;
    const char* guardado;
    const char* catalogo;  // null: the catalogue lacks it
  };
  const std::vector<Caso> casos = {
      {13, "MATERIAL", "Igual", "Conductividad", "0.432", "0.432"},
      {13, "MATERIAL", "Distinto", "Conductividad", "0.432", "0.765"},
      {13, "MATERIAL", "Ausente", "Conductividad", "0.432", nullptr},
      {11, "NAME-FRAME", "Marco igual", "frameConduct", "2.21", "2.21"},
      {11, "NAME-FRAME", "Marco distinto", "frameConduct", "2.21", "5.71"},
      {10, "GLASS-TYPE", "Vidrio igual", "Conductancia", "2.71", "2.71"},
      {10, "GLASS-TYPE", "Vidrio distinto", "Conductancia", "2.71", "3.33"},
      {10, "GLASS-TYPE", "Vidrio ausente", "Conductancia", "2.71", nullptr}};
  GestorBD catalogo("Catalogo", bdLibreria::kUsuario);
  auto poner = [](GestorBD& bd, const Caso& c, const char* valor) {
    bdLibreria* lista = bd.dameListaDeTipo(c.tipo);
    ObjetoBase* item = lista->dameItem(lista->crearHijoNombre(c.nombre, static_cast<std::uint8_t>(c.tipo), false));
    if (c.tipo == 10) item->ponAtributoReal("Factor solar", 0.6f);
    item->ponAtributoTexto(c.atributo, valor);
    return item;
  };
  for (const Caso& c : casos) {
    poner(GestorBD::delProyecto(), c, c.guardado)->ponLibreria();
    if (c.catalogo) poner(catalogo, c, c.catalogo);
  }
  const std::string r = ruta("proyectos/catalogo.CTE");
  ASSERT_TRUE(escribir(r, 0));
  std::ostringstream texto;
  catalogo.escribirBDL(texto);
  tmp.escribir("lib/BDCatalogo.bdc", texto.str());

  struct Entorno : EntornoLectura {
    std::vector<std::string> listados;
    std::string etiqueta;
    void mostrarLista(const std::string&, const std::string& e, const std::vector<std::string>& n) override {
      etiqueta = e;
      listados = n;
    }
  } entorno;
  ASSERT_TRUE(fichero->leerFicheroProyecto(r, entorno)) << ::testing::PrintToString(errores());
  EXPECT_EQ(entorno.listados,
            (std::vector<std::string>{"Ausente", "Distinto", "Marco distinto", "Vidrio ausente", "Vidrio distinto"}));
  EXPECT_EQ(entorno.etiqueta,
            "Los siguientes elementos de la base de datos están obsoletos. Por favor revise las propiedades de dichos "
            "elementos");
  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(escribir(motor, 0));
  const std::string entrada = leido(motor);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const bool igual = c.catalogo && std::string(c.catalogo) == c.guardado;
    ObjetoBase* item = GestorBD::delProyecto().dameElemento(c.tipo, c.nombre);
    ASSERT_NE(item, nullptr);
    // Vatro holds the stored values; the engine computes with them too,
    // from the input, unless the catalogue gives the same.
    EXPECT_EQ(item->esLibreria(), igual);
    float valor = 0;
    item->dameAtributoReal(c.atributo, valor);
    EXPECT_NEAR(valor, std::stof(c.guardado), 1e-6);
    const std::string registro = FicheroProyecto::registroLiteral(entrada, c.palabra, c.nombre);
    if (igual) {
      EXPECT_TRUE(registro.empty()) << registro;
    } else {
      EXPECT_NE(registro.find(std::string(" ") + c.guardado + "\n"), std::string::npos) << registro;
    }
  }
}

}  // namespace

namespace {

// The written engine input runs through the built engine in an installation
// of its own, and the building needs heat in Bilbao's winter.
TEST_F(FicheroProyectoTest, LaEntradaDelMotorEscritaSeCalcula) {
  // The engine takes no Trombe walls yet.
  construirModelo(false);
  Edificio::dameInstancia()->ponAtributoTexto("Latitud", "43.3");
  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(escribir(motor, 0));
  EXPECT_TRUE(FicheroLog::dameInstancia()->esCorrecto()) << ::testing::PrintToString(errores());

  pruebas::CarpetaTemporal ins;
  const int codigo = pruebas::calcularEntradaBilbao(VATRO_BIN_DIR, ins.ruta(), motor, "prueba.txt");
  ASSERT_EQ(codigo, 0) << leido((ins.ruta() / "salida.txt").string()) << leido((ins.ruta() / "Temporal" / "Error.log").string());
  const std::string res = leido((ins.ruta() / "Resultados" / "NewBDL.res").string());
  ASSERT_FALSE(res.empty());
  // Every zone needs heat over the year (its net heating figure, the fourth
  // of its TOTAL line, is negative and finite).
  int zonas = 0;
  for (std::size_t p = res.find("\nTOTAL, "); p != std::string::npos; p = res.find("\nTOTAL, ", p + 1)) {
    const std::string linea = res.substr(p + 8, res.find('\n', p + 1) - p - 8);
    if (std::count(linea.begin(), linea.end(), ',') != 5) continue;  // a zone's line has six figures
    std::istringstream fila(linea);
    std::string positivo, negativo, neto;
    std::getline(fila, positivo, ',');
    std::getline(fila, negativo, ',');
    std::getline(fila, neto, ',');
    const double calefaccion = std::stod(neto);
    EXPECT_TRUE(std::isfinite(calefaccion));
    EXPECT_LT(calefaccion, 0) << res.substr(p, 200);
    ++zonas;
  }
  EXPECT_GE(zonas, 3);
}

}  // namespace

namespace {

TEST_F(FicheroProyectoTest, LasAgrupacionesSeEscribenYSeLeenEnLaEdicionDeCargas) {
  construirModelo();
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  // A group read with a project and not shown yet is saved all the same.
  auto g = std::make_unique<UnionResEspacio>();
  g->nombre = "Norte";
  g->tipoUnion = 1;
  g->nombresMiembros = {"S1", "S2"};
  g->plantasMiembros = {"P1", "P1"};
  Proyecto::actual().grupos().anadir(std::move(g));
  const std::string r = ruta("proyectos/p.ZPW");
  ASSERT_TRUE(escribir(r, Version::kPelmar));
  const std::string t = leido(r);
  const std::string raya = "$ " + std::string(66, '-') + "\n";
  const std::string seccion = raya + "$  UNIONES DE ESPACIOS \n" + raya +
                              "\"Norte\" = SPC-UNION \n    UNION-TYPE = 1\n    MEMBER-SPACES = (\"S1\",\n\"S2\")\n"
                              "    MEMBER-FLOORS = (\"P1\",\n\"P1\")\n  ..\n" + raya + "$  CONDICIONES OPERACIONALES ";
  EXPECT_NE(t.find(seccion), std::string::npos);
  // The engine has no use for them.
  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(escribir(motor, Version::kPelmar));
  EXPECT_EQ(leido(motor).find("SPC-UNION"), std::string::npos);

  fichero->leerFicheroProyecto(r);
  ASSERT_EQ(Proyecto::actual().grupos().grupos().size(), 1u);
  const GrupoEspacios& leida = *Proyecto::actual().grupos().grupos()[0];
  EXPECT_EQ(leida.nombre, "Norte");
  EXPECT_EQ(leida.tipoUnion, 1);
  EXPECT_EQ(leida.nombresMiembros, (std::vector<std::string>{"S1", "S2"}));
  EXPECT_EQ(leida.plantasMiembros, (std::vector<std::string>{"P1", "P1"}));
  // Saved again before any result was shown: still there.
  const std::string r2 = ruta("proyectos/p2.ZPW");
  ASSERT_TRUE(escribir(r2, Version::kPelmar));
  EXPECT_NE(leido(r2).find(seccion), std::string::npos);
  Version::dameInstancia()->ponVersion(Version::kVatro);
}

}  // namespace

namespace {

// The design levels travel with a peak-load project: saved, the project
// emptied, and opened again with level 2 on and level 3 off.
TEST_F(FicheroProyectoTest, LosNivelesDeDisenoVanYVuelvenConElProyectoDeCargas) {
  construirModelo();
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  Descripcion& d = Proyecto::actual().descripcion();
  d.nivel2 = true;
  d.inviernoNivel2 = 97.5f;
  d.veranoNivel2 = 2.5f;
  const std::string r = ruta("proyectos/niveles.ZPW");
  ASSERT_TRUE(escribir(r, Version::kPelmar));
  Proyecto::actual().reiniciar();
  EXPECT_FALSE(Proyecto::actual().descripcion().nivel2);
  fichero->leerFicheroProyecto(r);
  const Descripcion& leida = Proyecto::actual().descripcion();
  EXPECT_TRUE(leida.nivel2);
  EXPECT_FALSE(leida.nivel3);
  EXPECT_FLOAT_EQ(leida.inviernoNivel2, 97.5f);
  EXPECT_FLOAT_EQ(leida.veranoNivel2, 2.5f);
  EXPECT_FLOAT_EQ(leida.inviernoNivel1, 99);
  Version::dameInstancia()->ponVersion(Version::kVatro);
}

}  // namespace
