// The main window's project life cycle over the project file: save with its
// dialog, open by path and by dialog, the question before an open, and the
// project's names.
#include "tests/app/InstalacionVentana.h"

#include <QAction>
#include <QLineEdit>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <optional>
#include <set>
#include <sstream>

#include <sys/resource.h>

#include "app/Cargando.h"
#include "app/CicloVatro.h"
#include "hvac/Climatizacion.h"
#include "hvac/editor/ServiciosEditor.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/editor/vistaGeneral.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "library/GestorBD.h"
#include "library/bdMateriales.h"
#include "model/conditions/DescripcionCondicion.h"
#include "model/building/Planta.h"
#include "model/schedules/HorarioAnual.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"
#include "model/shades/Sombra.h"
#include "platform/Escena3D.h"
#include "platform/Ficheros.h"
#include "platform/qt/AvisosQt.h"
#include "project/GruposEspacios.h"
#include "project/Proyecto.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/VentanasResultados.h"
#include "results/forms/compliance/VistaInformacion.h"

namespace {

namespace fs = std::filesystem;

class CicloVatroTest : public pruebas::InstalacionVentana {
 protected:
  // The window with its own project life cycle (and the other windows
  // given, or the recorded ones).
  TforVentanaPrincipal& crearConCiclo(const VentanasEditores* otras = nullptr) {
    for (const char* f : {"fdefault", "defectos.inp", "Codigos.ini", "COF.LIB", "BDCatalogo.bdc"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / f, tmp.ruta() / "Libreria" / f,
                    fs::copy_options::overwrite_existing);
    fs::create_directories(tmp.ruta() / "Proyectos" / "Casa Vieja");
    ventana = std::make_unique<TforVentanaPrincipal>(
        TforVentanaPrincipal::Servicios{otras ? *otras : ventanas.todas(), nullptr, &codigos});
    ventana->esperaImagenInicio = 0;
    ventana->mostrarModal = [this](QDialog& d) { modales.push_back(&d); };
    EXPECT_TRUE(ventana->FormCreate());
    Edificio::dameInstancia()->anadirHijo(new Planta("P1"));
    avisos.olvidar();
    return *ventana;
  }
  std::string proyecto(const std::string& nombre) const { return (tmp.ruta() / "Proyectos" / nombre).string(); }
};

TEST_F(CicloVatroTest, GuardarConSuDialogoYSusNombres) {
  TforVentanaPrincipal& v = crearConCiclo();
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  dialogos.cancelar();
  EXPECT_FALSE(v.btnGuardarClick());
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));

  // The results follow the project to its new name.
  fs::create_directories(tmp.ruta() / "Resultados");
  Proyecto::actual().nombrar("Antes");
  tmp.escribir("Resultados/AntesO.res", "objeto");
  tmp.escribir("Resultados/AntesR.res", "referencia");
  tmp.escribir("Resultados/AntesO.cl", "codigo objeto");
  tmp.escribir("Resultados/AntesR.cl", "codigo referencia");
  fs::create_directories(tmp.ruta() / "Temporal");
  tmp.escribir("Temporal/Antes.log", "requisitos");
  const std::string r = proyecto("Casa Vieja/Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick()) << (avisos.cuantos() ? avisos.ultimo().texto : "");
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_TRUE(fs::exists(r));
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Guardar");
  EXPECT_EQ(dialogos.pedidos().back().filtro, "Ficheros VATRO (*.cte)|*.CTE");
  EXPECT_EQ(Proyecto::actual().ruta(), r);
  EXPECT_EQ(Proyecto::actual().nombre(), "Mi Casa");
  EXPECT_EQ(Proyecto::actual().nombreObjeto(), "Mi CasaO");
  EXPECT_EQ(Proyecto::actual().nombreReferencia(), "Mi CasaR");
  EXPECT_EQ(Proyecto::actual().nombreResultadoP(), "Mi CasaP");
  EXPECT_EQ(Proyecto::actual().nombreResultadoM(), "Mi CasaM");
  EXPECT_TRUE(v.windowTitle().endsWith(" - Mi Casa"));
  EXPECT_EQ(tmp.leer("Resultados/Mi CasaO.res"), "objeto");
  EXPECT_EQ(tmp.leer("Resultados/Mi CasaR.res"), "referencia");
  EXPECT_EQ(tmp.leer("Resultados/Mi CasaO.cl"), "codigo objeto");
  EXPECT_EQ(tmp.leer("Resultados/Mi CasaR.cl"), "codigo referencia");
  EXPECT_EQ(tmp.leer("Temporal/Mi Casa.log"), "requisitos");
  // The next save proposes the file's name, in the project's folder.
  dialogos.cancelar();
  v.btnGuardarClick();
  EXPECT_EQ(dialogos.pedidos().back().nombrePropuesto, "Mi Casa.CTE");
  EXPECT_EQ(dialogos.pedidos().back().carpetaInicial, proyecto("Casa Vieja/"));
  EXPECT_EQ(plataforma::rutaInicial(dialogos.pedidos().back()), r);
  // A save over the file keeps it as it was as its backup, once.
  const std::string primero = tmp.leer("Proyectos/Casa Vieja/Mi Casa.CTE");
  EXPECT_FALSE(fs::exists(proyecto("Casa Vieja/Mi Casa.BAK")));
  dialogos.responder(r);
  Edificio::dameInstancia()->anadirHijo(new Planta("P2"));
  ASSERT_TRUE(v.btnGuardarClick());
  EXPECT_TRUE(tmp.leer("Proyectos/Casa Vieja/Mi Casa.BAK") == primero);
  dialogos.responder(r);
  Edificio::dameInstancia()->anadirHijo(new Planta("P3"));
  ASSERT_TRUE(v.btnGuardarClick());
  EXPECT_TRUE(tmp.leer("Proyectos/Casa Vieja/Mi Casa.BAK") == primero);
  EXPECT_FALSE(tmp.leer("Proyectos/Casa Vieja/Mi Casa.CTE") == primero);
  // A name typed without an extension is given the project's.
  dialogos.responder(proyecto("Casa Vieja/Otra"));
  ASSERT_TRUE(v.btnGuardarClick());
  EXPECT_EQ(Proyecto::actual().ruta(), proyecto("Casa Vieja/Otra.CTE"));
  EXPECT_TRUE(fs::exists(proyecto("Casa Vieja/Otra.CTE")));
  EXPECT_FALSE(fs::exists(proyecto("Casa Vieja/Otra")));
  EXPECT_EQ(Proyecto::actual().nombre(), "Otra");
}

// Every file below a folder, by its path inside it.
std::set<std::string> ficherosBajo(const fs::path& carpeta) {
  std::set<std::string> r;
  for (const auto& e : fs::recursive_directory_iterator(carpeta))
    if (e.is_regular_file()) r.insert(fs::relative(e.path(), carpeta).string());
  return r;
}

// The user's project, opened from a folder of its own, changed and saved
// with Qt's own dialog accepted as it opens (Enter, then "Yes" to the
// question whether to replace the file): the user's file holds the change
// and the installation gains no file.
TEST_F(CicloVatroTest, GuardarConLaPropuestaDelDialogoEscribeElFicheroDelUsuario) {
  TforVentanaPrincipal& v = crearConCiclo();
  pruebas::CarpetaTemporal usuario;
  const std::string r = usuario.fichero("Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  Edificio::destruirInstancia();
  v.cargarProyecto(r);
  ASSERT_EQ(Proyecto::actual().ruta(), r);
  ASSERT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
  Edificio::dameInstancia()->anadirHijo(new Planta("Nueva Planta"));
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  const std::set<std::string> instalacion = ficherosBajo(tmp.ruta());

  plataforma::DialogosQt qt;
  plataforma::Dialogos* anteriores = plataforma::instalarDialogos(&qt);
  QString propuesto;
  bool reemplazar = false;
  QTimer atender;
  QObject::connect(&atender, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* caja = qobject_cast<QMessageBox*>(modal)) {
      reemplazar = true;
      caja->button(QMessageBox::Yes)->click();
    } else if (auto* dialogo = qobject_cast<QFileDialog*>(modal); dialogo && propuesto.isEmpty()) {
      propuesto = dialogo->directory().absoluteFilePath(dialogo->selectedFiles().value(0));
      // Pressed once this call has returned, so that the question it opens
      // is answered by the next one.
      QTimer::singleShot(0, dialogo, [dialogo] { QTest::keyClick(dialogo, Qt::Key_Return); });
    }
  });
  atender.start(50);
  const bool guardado = v.btnGuardarClick();
  atender.stop();
  plataforma::instalarDialogos(anteriores);

  ASSERT_TRUE(guardado) << (avisos.cuantos() ? avisos.ultimo().texto : "");
  EXPECT_EQ(fs::path(propuesto.toStdString()), fs::path(r));
  EXPECT_TRUE(reemplazar);
  EXPECT_EQ(Proyecto::actual().ruta(), r);
  std::string guardadoTexto;
  ASSERT_TRUE(plataforma::leerBytes(r, guardadoTexto));
  EXPECT_NE(guardadoTexto.find("\"Nueva Planta\" = FLOOR"), std::string::npos);
  EXPECT_EQ(ficherosBajo(tmp.ruta()), instalacion);
  EXPECT_EQ(ficherosBajo(usuario.ruta()), (std::set<std::string>{"Mi Casa.BAK", "Mi Casa.CTE"}));
}

TEST_F(CicloVatroTest, UnaEscrituraFallidaNoParecePosible) {
  TforVentanaPrincipal& v = crearConCiclo();
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  const std::string r = proyecto("no-existe/p.CTE");
  dialogos.responder(r);
  EXPECT_FALSE(v.btnGuardarClick());
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find(r), std::string::npos) << avisos.ultimo().texto;
  // The close question then still asks, and a failed save keeps the window.
  dialogos.responder(r);
  avisos.responder(plataforma::Respuesta::Si);
  EXPECT_FALSE(v.puedeCerrar());
}

// A disk without room (here a file-size limit) keeps the project as it was
// and says so, not that the file could not be opened.
TEST_F(CicloVatroTest, SinSitioEnElDiscoElProyectoNoSeGuardaYSeDice) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Casa Vieja/Lleno.CTE");
  tmp.escribir("Proyectos/Casa Vieja/Lleno.CTE", "el proyecto de antes");
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  struct rlimit antes {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto senal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = antes;
  limite.rlim_cur = 200;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  dialogos.responder(r);
  const bool guardado = v.btnGuardarClick();
  ::setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, senal);
  EXPECT_FALSE(guardado);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_EQ(tmp.leer("Proyectos/Casa Vieja/Lleno.CTE"), "el proyecto de antes");
  EXPECT_FALSE(fs::exists(r + ".tmp~"));
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se ha guardado el proyecto: el fichero supera el tamaño máximo permitido. El fichero " +
                                       r + " sigue como estaba.");
}

TEST_F(CicloVatroTest, AbrirGuardaLaRutaComoSeDa) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Casa Vieja/Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  Edificio::destruirInstancia();
  v.cargarProyecto(r);
  EXPECT_EQ(Proyecto::actual().ruta(), r);
  EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
  EXPECT_FALSE(fs::exists(proyecto("Casa Vieja/Mi Casa.BAK")));
  // By dialog: a cancelled dialog reads nothing.
  dialogos.cancelar();
  v.cargarProyecto("");
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Abrir");
  EXPECT_EQ(Proyecto::actual().ruta(), r);
}

TEST_F(CicloVatroTest, UnProyectoQueNoSeAbreNoDaNombreALaVentana) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  v.cargarProyecto(r);
  ASSERT_TRUE(v.windowTitle().endsWith(" - Mi Casa"));
  // A missing file is refused: the open project keeps its name.
  v.cargarProyecto(proyecto("No Existe.CTE"));
  EXPECT_TRUE(v.windowTitle().endsWith(" - Mi Casa"));
  EXPECT_EQ(Proyecto::actual().ruta(), r);
  // A project cut short is refused before the open one is closed: it
  // keeps its name too.
  tmp.escribir("Proyectos/Roto.CTE", "\"Defecto\" = DEFECTOS\n   CAMBIO = NO\n");
  v.cargarProyecto(proyecto("Roto.CTE"));
  EXPECT_TRUE(v.windowTitle().endsWith(" - Mi Casa"));
  EXPECT_EQ(Proyecto::actual().ruta(), r);
}

TEST_F(CicloVatroTest, LaPreguntaAntesDeAbrirUsaElDialogoDeGuardar) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Casa Vieja/Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  // Cancel cancels the open.
  avisos.responder(plataforma::Respuesta::Cancelar);
  const std::size_t dialogosAntes = dialogos.pedidos().size();
  v.cargarProyecto(r);
  EXPECT_EQ(dialogos.pedidos().size(), dialogosAntes);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  // Yes runs the save command with its dialog; cancelling it cancels the open.
  avisos.responder(plataforma::Respuesta::Si);
  dialogos.cancelar();
  v.cargarProyecto(r);
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Guardar");
  EXPECT_FALSE(fs::exists(tmp.ruta() / "Defecto"));
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
}

TEST_F(CicloVatroTest, CondicionesEstandarPorIdioma) {
  crearConCiclo();
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / "CONDCL.LIB",
                tmp.ruta() / "Libreria" / "CONDCL.LIB");
  CicloVatro cicloVatro(ventana->entornoCiclo());
  for (unsigned char idioma : {Idioma::kEspanol, Idioma::kChileno}) {
    SCOPED_TRACE(int(idioma));
    Idioma::dameInstancia()->ponIdioma(idioma);
    bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->destruirInstancia();
    avisos.olvidar();
    cicloVatro.cargarCondicionesEstandar();
    EXPECT_EQ(avisos.cuantos(), 0u) << (avisos.cuantos() ? avisos.ultimo().texto : "");
    EXPECT_TRUE(bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->tieneCondicionesSistema());
    EXPECT_GT(bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos(), 0);
  }
  // English has none: it says so in English, naming the file Spanish reads,
  // and the program's title leads the window's caption.
  Idioma::dameInstancia()->ponIdioma(Idioma::kIngles);
  avisos.olvidar();
  cicloVatro.cargarCondicionesEstandar();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().titulo, "Information");
  EXPECT_NE(avisos.ultimo().texto.find(tmp.fichero("Libreria/COF.LIB")), std::string::npos) << avisos.ultimo().texto;
}

TEST_F(CicloVatroTest, EnInglesElTituloEsElDelFormulario) {
  QApplication::setApplicationName("Dunar_CL");  // as a former window left it
  Idioma::dameInstancia()->ponIdioma(Idioma::kIngles);
  TforVentanaPrincipal& v = crearConCiclo();
  Proyecto::actual().nombrar(proyecto("Casa.CTE"));
  EXPECT_EQ(v.windowTitle().toStdString(), "VATRO - Casa");
}

TEST_F(CicloVatroTest, NombresDelProyecto) {
  TforVentanaPrincipal& v = crearConCiclo();
  struct Caso {
    const char* ruta;
    const char* nombre;
  };
  for (const Caso c : {Caso{"Defecto", "Defecto"}, Caso{"/datos/obras/Casa.CTE", "Casa"},
                       Caso{"C:\\Obras\\Bloque A.cte", "Bloque A"}, Caso{"/datos/v1.2/sin", "sin"},
                       Caso{"casa.nueva.CTE", "casa.nueva"}}) {
    SCOPED_TRACE(c.ruta);
    Proyecto::actual().nombrar(c.ruta);
    EXPECT_EQ(Proyecto::actual().nombre(), c.nombre);
    EXPECT_EQ(Proyecto::actual().nombreObjeto(), std::string(c.nombre) + "O");
    EXPECT_EQ(Proyecto::actual().nombreReferencia(), std::string(c.nombre) + "R");
    // The main window's title follows the name.
    EXPECT_EQ(v.windowTitle().toStdString(), std::string("VATRO - ") + c.nombre);
  }
  Proyecto::actual().olvidarFichero();
  EXPECT_EQ(v.windowTitle().toStdString(), "VATRO");
}

}  // namespace

namespace {

TEST_F(CicloVatroTest, ProyectoNuevoConCambiosPreguntaDosVeces) {
  TforVentanaPrincipal& v = crearConCiclo();
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  // No to going on: nothing changes.
  avisos.responder(plataforma::Respuesta::No);
  v.btnNuevoClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
  // Yes, and Yes to saving, but the save does not happen (its dialog
  // cancelled, or a folder that is not there): the work stays open, with
  // its changes and its path.
  Proyecto::actual().ponRuta(proyecto("Mi Casa.CTE"));
  for (const bool cancelado : {true, false}) {
    SCOPED_TRACE(cancelado);
    avisos.olvidar();
    avisos.responder(plataforma::Respuesta::Si);
    avisos.responder(plataforma::Respuesta::Si);
    if (cancelado) dialogos.cancelar();
    else dialogos.responder(proyecto("No existe/Mi Casa.CTE"));
    v.btnNuevoClick();
    ASSERT_GE(avisos.cuantos(), 2u);
    EXPECT_EQ(avisos.vistos()[1].texto, "¿Desea guardar los cambios?");
    EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
    EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
    EXPECT_EQ(Proyecto::actual().ruta(), proyecto("Mi Casa.CTE"));
    EXPECT_FALSE(v.accion("btnNuevo")->isChecked());
  }
  // Yes, then No to saving: an empty project named "Defecto".
  avisos.olvidar();
  avisos.responder(plataforma::Respuesta::Si);
  avisos.responder(plataforma::Respuesta::No);
  v.btnNuevoClick();
  ASSERT_GE(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.vistos()[0].texto, "Va a cerrar el proyecto actual ¿Desea continuar?");
  EXPECT_EQ(avisos.vistos()[1].texto, "¿Desea guardar los cambios?");
  EXPECT_EQ(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
  EXPECT_EQ(Proyecto::actual().ruta(), "Defecto");
  EXPECT_EQ(Proyecto::actual().nombre(), "Defecto");
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_TRUE(v.accion("btnGuardar")->isEnabled());
  EXPECT_FALSE(v.accion("btnNuevo")->isChecked());
}

TEST_F(CicloVatroTest, SinVDefElProyectoNuevoSeLlamaDefecto) {
  TforVentanaPrincipal& v = crearConCiclo();
  Proyecto::actual().ponRuta(proyecto("viejo.CTE"));
  tmp.escribir("Libreria/VDef.dat", "\"Por Defecto\" = DEFECTOS\n  Radio = 0.3\n");
  v.btnNuevoClick();
  EXPECT_EQ(Proyecto::actual().ruta(), "Defecto");
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("VDef.dat"), std::string::npos) << avisos.ultimo().texto;
}

// The installation's defaults name catalogue constructions and a window
// type: a new project holds them (the constructions and the window type its
// own, their materials, glazing and frame catalogue items), and saved and
// opened again it holds the same, with nothing called obsolete; the engine
// input leaves the catalogue items out (the engine reads its catalogue).
// The open writes the engine input only for results to check against it.
TEST_F(CicloVatroTest, ElProyectoNuevoTraeLasConstruccionesDeSusDefectos) {
  TforVentanaPrincipal& v = crearConCiclo();
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / "VDef.dat", tmp.ruta() / "Libreria" / "VDef.dat",
                fs::copy_options::overwrite_existing);
  v.btnNuevoClick();
  auto comprobar = [&] {
    // Opening a project makes the defaults anew: take them each time.
    const Defectos* d = Defectos::dameInstancia();
    GestorBD& libreria = GestorBD::delProyecto();
    for (const std::string* c : {&d->PEConstruccionV, &d->PEConstruccionH, &d->CUConstruccion, &d->TEConstruccion,
                                 &d->MedianerasConstruccion, &d->ParticionesInterioresConstruccion,
                                 &d->ForjadosExteriores, &d->ForjadosTerreno}) {
      SCOPED_TRACE(*c);
      ObjetoBase* construccion = libreria.dameElemento(12, *c);
      ASSERT_NE(construccion, nullptr);
      EXPECT_FALSE(construccion->esLibreria());
      std::vector<std::string> materiales;
      construccion->dameAtributoLista("Materiales", materiales);
      ASSERT_FALSE(materiales.empty());
      for (const std::string& m : materiales) {
        ObjetoBase* material = libreria.dameElemento(13, m);
        ASSERT_NE(material, nullptr) << m;
        EXPECT_TRUE(material->esLibreria()) << m;
      }
    }
    ObjetoBase* hueco = libreria.dameElemento(16, d->VTIPO);
    ASSERT_NE(hueco, nullptr);
    std::string marco, vidrio;
    hueco->dameAtributoTexto("Marco", marco);
    hueco->dameAtributoTexto("Acristalamiento", vidrio);
    ASSERT_NE(libreria.dameElemento(11, marco), nullptr);
    ASSERT_NE(libreria.dameElemento(10, vidrio), nullptr);
    EXPECT_TRUE(libreria.dameElemento(11, marco)->esLibreria());
    EXPECT_TRUE(libreria.dameElemento(10, vidrio)->esLibreria());
  };
  EXPECT_EQ(Defectos::dameInstancia()->PEConstruccionV, "Fachada LP aislada MW");
  comprobar();

  const std::string r = proyecto("Nueva.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  avisos.olvidar();
  std::vector<std::string> listados;
  alMostrar = [&](QDialog& dialogo) {
    if (auto* f = dynamic_cast<TforInformacion*>(&dialogo)) listados = f->lineas();
  };
  tmp.escribir("Datos/NewBDL.inp", "otro proyecto");
  v.cargarProyecto(r);
  EXPECT_TRUE(listados.empty()) << listados.front();
  EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
  comprobar();
  EXPECT_EQ(tmp.leer("Datos/NewBDL.inp"), "otro proyecto");

  // With results of its own (not these: the open refuses them), the
  // input is written again from the project as opened.
  fs::create_directories(tmp.ruta() / "Resultados");
  tmp.escribir("Resultados/NuevaO.res", "objeto");
  tmp.escribir("Resultados/NuevaR.res", "referencia");
  v.cargarProyecto(r);
  EXPECT_FALSE(v.resultadosCargados);
  comprobar();
  const std::string entrada = tmp.leer("Datos/NewBDL.inp");
  EXPECT_NE(entrada.find("\"Fachada LP aislada MW\" = LAYERS"), std::string::npos);
  EXPECT_EQ(entrada.find("\"MW 041\" = MATERIAL"), std::string::npos);
}

TEST_F(CicloVatroTest, AbrirDesdeLaBarraConSuDialogo) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  Edificio::destruirInstancia();
  dialogos.responder(r);
  v.btnAbrirClick();
  EXPECT_EQ(dialogos.pedidos().back().titulo, "Abrir");
  EXPECT_EQ(dialogos.pedidos().back().filtro, "Ficheros VATRO (*.cte)|*.CTE");
  EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
  EXPECT_FALSE(v.accion("btnAbrir")->isChecked());
  // A file cut inside its last record is refused as incomplete, with its
  // message; the open project stays.
  tmp.escribir("Proyectos/roto.CTE", "\"P9\" = FLOOR\n  Z = 3\n");
  avisos.olvidar();
  v.cargarProyecto(proyecto("roto.CTE"));
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero " + proyecto("roto.CTE") +
                                       " está incompleto: el registro \"P9\" de la línea 1 no termina (falta su "
                                       "línea \"..\").");
  EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
}

// Opened from the start-choice dialog (its "0"), the project shows its
// description; opened by path or from the toolbar, only fills it.
TEST_F(CicloVatroTest, DesdeElDialogoDeInicioSeMuestraLaDescripcion) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  for (const char* como : {"0", ""}) {
    SCOPED_TRACE(como);
    dialogos.responder(r);
    ventanas.llamadas.clear();
    v.cargarProyecto(como);
    EXPECT_EQ(Proyecto::actual().nombre(), "Mi Casa");
    EXPECT_EQ(ventanas.cuantas("descripcion.mostrarDescripcion(true)"), *como ? 1 : 0);
    EXPECT_EQ(ventanas.cuantas("descripcion.mostrarDescripcion(false)"), 1);
  }
}

}  // namespace

// --- Saved and opened: the change flag ----------------------------------------------

namespace {

TEST_F(CicloVatroTest, UnProyectoGuardadoSeAbreSinCambios) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Mi Casa.CTE");
  for (const bool calculado : {false, true}) {
    SCOPED_TRACE(calculado);
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, calculado);
    dialogos.responder(r);
    ASSERT_TRUE(v.btnGuardarClick());
    v.cargarProyecto(r);
    // Nothing changed since the save; whether results belong to the
    // project is what the file says.
    EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
    EXPECT_EQ(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Calculado), calculado);
    avisos.olvidar();
    v.cargarProyecto(r);
    EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
  }
}

// The code line a save stamps is checked on open: a file changed by hand
// opens with its message, the examples and a file the program saved
// without one, a file without a code line (an edition that stamps none)
// without one.
TEST_F(CicloVatroTest, UnProyectoEditadoAManoSeAbreConSuAviso) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  // The examples' weather year is installed: its absence would be said.
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Meteorologia" / "Bilbao.met",
                tmp.ruta() / "Meteorologia" / "Bilbao.met");
  for (const char* e : {"vivienda", "oficina"}) {
    SCOPED_TRACE(e);
    const std::string ejemplo = proyecto(std::string(e) + ".CTE");
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / e / (std::string(e) + ".CTE"), ejemplo);
    avisos.olvidar();
    v.cargarProyecto(ejemplo);
    EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
  }

  std::string texto = tmp.leer("Proyectos/Mi Casa.CTE");
  const std::size_t p = texto.find("\"P1\"");
  ASSERT_NE(p, std::string::npos);
  texto.replace(p, 4, "\"P2\"");
  tmp.escribir("Proyectos/Mi Casa.CTE", texto);
  avisos.olvidar();
  v.cargarProyecto(r);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("ha sido modificado fuera del programa"), std::string::npos)
      << avisos.ultimo().texto;
  EXPECT_EQ(Proyecto::actual().ruta(), r);  // it opened all the same

  texto.erase(texto.find("$CODE = "));
  tmp.escribir("Proyectos/Mi Casa.CTE", texto);
  avisos.olvidar();
  v.cargarProyecto(r);
  EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
}

// A file that is not a project, or cannot be opened, is refused with its
// message before the open project is closed: its model (with a floor added
// since it was opened) and its path stay, and the file gets no backup copy.
TEST_F(CicloVatroTest, UnFicheroQueNoEsUnProyectoNoCierraElAbierto) {
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  v.cargarProyecto(r);
  ASSERT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
  Edificio::dameInstancia()->anadirHijo(new Planta("P2"));
  std::string utf16 = "\xFF\xFE";
  for (char c : tmp.leer("Proyectos/Mi Casa.CTE")) utf16 += std::string{c, '\0'};
  std::string azar;
  for (unsigned x = 12345; azar.size() < 4096;) azar += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  std::string sinNulos;
  for (int i = 0; i < 4096; ++i) sinNulos += static_cast<char>(1 + i % 255);
  const struct {
    const char* nombre;
    std::optional<std::string> bytes;  // none: no file
    std::string aviso;                 // "%s": the path
  } casos[] = {
      {"vacio.CTE", std::string(), "El fichero %s está corrupto.\n"},
      {"azar.CTE", azar, "El fichero %s está corrupto.\n"},
      {"binario.CTE", sinNulos, "El fichero %s está corrupto.\n"},
      {"utf16.CTE", utf16, "El fichero %s está corrupto.\n"},
      {"texto.CTE", std::string("$ un texto\nCAMBIO = NO\nA = 1\n"), "El fichero %s está corrupto.\n"},
      {"no existe.CTE", std::nullopt, "No se puede abrir el fichero: %s.\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.bytes) tmp.escribir(std::string("Proyectos/") + c.nombre, *c.bytes);
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);  // no question before the open
    avisos.olvidar();
    const std::string f = proyecto(c.nombre);
    v.cargarProyecto(f);
    std::string aviso = c.aviso;
    aviso.replace(aviso.find("%s"), 2, f);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, aviso);
    EXPECT_EQ(Proyecto::actual().ruta(), r);
    EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("P1"), nullptr);
    EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("P2"), nullptr);
    EXPECT_FALSE(fs::exists(fs::path(f).replace_extension("BAK")));
  }
  // A project still opens after them.
  v.cargarProyecto(r);
  EXPECT_EQ(Proyecto::actual().ruta(), r);
  EXPECT_EQ(Edificio::dameInstancia()->buscarPorNombre("P2"), nullptr);
}

// The examples were never calculated by either program ("CAMBIO = SI",
// "CAMBIO-MURVANE = SI"): opened and closed untouched, nothing asks to save.
TEST_F(CicloVatroTest, UnEjemploAbiertoSeCierraSinPreguntarPorGuardar) {
  TforVentanaPrincipal& v = crearConCiclo();
  for (const char* e : {"vivienda", "oficina"}) {
    SCOPED_TRACE(e);
    const std::string r = proyecto(std::string(e) + ".CTE");
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / e / (std::string(e) + ".CTE"), r);
    v.cargarProyecto(r);
    EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
    EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CambiosMurvane));
    avisos.olvidar();
    avisos.responder(plataforma::Respuesta::No);
    EXPECT_FALSE(v.close());
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "¿Desea salir de la Aplicación?");
  }
}

// --- The wait window ---------------------------------------------------------------

// Looks, while the reader empties the model, at what is shown.
struct Vista3DDuranteLectura : pruebas::Vista3DGrabada {
  using Vista3DGrabada::Vista3DGrabada;
  void redibujarEdificioConLineas() override {
    if (auto* w = dynamic_cast<TCargando*>(QApplication::activeModalWidget())) {
      visto = w->isVisible() && w->windowTitle() == "Cargando ..." &&
              w->Label1->text() == "Por favor espere ...";
    }
  }
  bool visto = false;
};

TEST_F(CicloVatroTest, LaVentanaDeEsperaBloqueaMientrasSeLee) {
  Vista3DDuranteLectura durante(ventanas.llamadas);
  VentanasEditores otras = ventanas.todas();
  otras.vista3D = &durante;
  TforVentanaPrincipal& v = crearConCiclo(&otras);
  const std::string r = proyecto("Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  v.cargarProyecto(r);
  EXPECT_TRUE(durante.visto);
  // Gone once the project is read.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TCargando*>(w), nullptr);
  // The window lets go of this test's 3D view before the view goes.
  borrarVentana();
}

// --- The database manager ---------------------------------------------------------

class CicloLibreria : public CicloVatroTest {
 protected:
  // The test project (two floors, walls of every kind, a library) opened.
  TforVentanaPrincipal& abrirPrueba() {
    TforVentanaPrincipal& v = crearConCiclo();
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "tests" / "app" / "datos" / "proyecto-0.CTE", proyecto("prueba.CTE"));
    v.cargarProyecto(proyecto("prueba.CTE"));
    EXPECT_EQ(Proyecto::actual().nombre(), "prueba");
    avisos.olvidar();
    return v;
  }
  // The manager of the tests as "tesmo" of the executables folder, told
  // what to do.
  void instalarTesmo(const std::string& orden) {
    fs::copy_file(VATRO_TESMO_PRUEBA, tmp.ruta() / "tesmo", fs::copy_options::overwrite_existing);
    tmp.escribir("tesmo.modo", orden);
  }
  std::vector<std::string> materiales() {
    std::vector<std::string> n;
    ventana->libreriaProyecto().dameMateriales()->dameNombresHijos(n);
    return n;
  }
};

TEST_F(CicloLibreria, SinElGestorNoSeEscribeNada) {
  TforVentanaPrincipal& v = abrirPrueba();
  v.btnBaseDatosClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  // The program is missing, as the sibling program's message says.
  EXPECT_EQ(avisos.ultimo().texto, "No se pudo abrir el programa: tesmo.\n");
  EXPECT_FALSE(fs::exists(tmp.ruta() / "Temporal" / "prueba.bdc"));
  EXPECT_TRUE(procesos.pedidos().empty());
}

TEST_F(CicloLibreria, ElGestorDevuelveLaLibreria) {
  TforVentanaPrincipal& v = abrirPrueba();
  const std::vector<std::string> antes = materiales();
  ASSERT_FALSE(antes.empty());
  plataforma::ProcesosPosix reales;
  plataforma::Procesos* grabados = plataforma::instalarProcesos(&reales);
  const std::string corcho =
      "\"Corcho\" = MATERIAL\r\n    TYPE              = PROPERTIES\r\n    THICKNESS         =           0.04\r\n"
      "    CONDUCTIVITY      =           0.045\r\n    DENSITY           =            120\r\n"
      "    SPECIFIC-HEAT     =           1560\r\n    NAME          = \"Corcho\"\r\n    GROUP         = \"Otro\"\r\n"
      "    ..\r\n";
  struct Caso {
    const char* orden;
    bool leido;
    bool cambios;
    const char* aviso;  // empty: none
  };
  for (const Caso c : {Caso{"NO", true, false, ""},
                       Caso{"ROTO", false, false, "El fichero prueba.bdc está corrupto.\n"},
                       Caso{"BORRA", false, false, "No se puede abrir la libreria.\n"},
                       Caso{"SI", true, true, ""}}) {
    SCOPED_TRACE(c.orden);
    instalarTesmo(std::string(c.orden) + "\n" + (std::string(c.orden) == "SI" ? corcho : ""));
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
    avisos.olvidar();
    v.btnBaseDatosClick();
    if (*c.aviso) {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, c.aviso);
    } else {
      EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
    }
    EXPECT_EQ(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios), c.cambios);
    // A library that did not come back whole leaves the project's as it was.
    std::vector<std::string> esperados = antes;
    if (c.cambios) esperados.push_back("Corcho");
    EXPECT_EQ(materiales(), esperados);
    EXPECT_FALSE(v.accion("btnBaseDatos")->isChecked());
  }
  plataforma::instalarProcesos(grabados);
}

TEST_F(CicloLibreria, ElGestorRecibeLaLibreriaDelProyecto) {
  TforVentanaPrincipal& v = abrirPrueba();
  instalarTesmo("NO\n");
  v.btnBaseDatosClick();
  ASSERT_EQ(procesos.pedidos().size(), 1u);
  const auto& p = procesos.pedidos()[0];
  EXPECT_EQ(p.programa, (tmp.ruta() / "tesmo").string());
  const std::string bdc = (tmp.ruta() / "Temporal" / "prueba.bdc").string();
  EXPECT_EQ(p.argumentos, std::vector<std::string>{bdc});
  // Started so, Tesmo opens it in the hand-off's mode.
  EXPECT_EQ(p.variables, std::vector<std::string>{"VATRO_TESMO_ENTREGA=1"});
  EXPECT_NE(tmp.leer("Temporal/prueba.bdc").find(" CAMBIO = NO\r\n"), std::string::npos);
}

// --- Geometry and the 3D view -------------------------------------------------------

TEST_F(CicloLibreria, CadaVistaRecalculaSusMuros) {
  TforVentanaPrincipal& v = abrirPrueba();
  // The open ends in the 3D view, with the floors in its list.
  EXPECT_EQ(ventanas.cuantas("vista3D.mostrar3D()"), 1);
  EXPECT_EQ(ventanas.vista3D.plantas.plantas(), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_TRUE(v.accion("btn3D")->isChecked());

  plataforma::Escena3DGrabada escena;
  const auto recalculados = [&] {
    std::set<std::string> r;
    for (const std::string& op : escena.operaciones()) {
      std::istringstream s(op);
      std::string que;
      int codigo = 0;
      s >> que >> codigo;
      if (que != "actualizar" && que != "anadir") continue;
      for (const char* m : {"S1_E1", "S1_I1", "S1_T1", "S1_Suelo", "S3_Cubierta"})
        if (ObjetoBase* o = Edificio::dameInstancia()->buscarPorNombre(m); o && o->dameCodigoUnico() == codigo)
          r.insert(m);
    }
    escena.olvidar();
    return r;
  };
  ventanas.editor2D.planta = "P2";
  ventanas.llamadas.clear();
  v.ToolButtonGeometriaClick();
  EXPECT_EQ(recalculados(), (std::set<std::string>{"S1_E1", "S1_Suelo", "S3_Cubierta"}));
  EXPECT_EQ(ventanas.de("editor2D").size(), 1u);  // shown
  float z2 = 0;
  Edificio::dameInstancia()->buscarPorNombre("P2")->dameAtributoReal("Z", z2);
  EXPECT_NE(z2, 0.0f);
  EXPECT_EQ(ventanas.editor2D.cota, z2);  // the floor the editor shows, not the first
  EXPECT_EQ(ventanas.editor2D.cuadricula, Defectos::dameInstancia()->TamCuad);

  v.btn3DClick();
  EXPECT_EQ(recalculados(), (std::set<std::string>{"S1_E1", "S1_I1", "S1_T1", "S1_Suelo", "S3_Cubierta"}));
  EXPECT_EQ(ventanas.cuantas("vista3D.mostrar3D()"), 1);
  EXPECT_FALSE(v.Panel1->isVisibleTo(&v));
}

TEST_F(CicloLibreria, NadaSaleDeLaVista3DMientrasSeCreanSingulares) {
  TforVentanaPrincipal& v = abrirPrueba();
  ventanas.vista3D.cubiertas = true;
  ventanas.llamadas.clear();
  v.ponPulsado("btnComparar", true);
  v.btnCompararClick();
  v.btnOpcionesClick();
  v.btnCOFClick();
  ASSERT_EQ(avisos.cuantos(), 3u);
  for (const auto& a : avisos.vistos())
    EXPECT_EQ(a.texto, "Debe terminar la creación de Elementos Singulares,\n antes de salir de la visualización 3D");
  EXPECT_TRUE(ventanas.llamadas.empty()) << ventanas.llamadas.front();
  EXPECT_FALSE(v.accion("btnComparar")->isChecked());

  ventanas.vista3D.cubiertas = false;
  v.btnCompararClick();
  EXPECT_EQ(ventanas.llamadas, std::vector<std::string>{"descripcion.mostrarDescripcion(true)"});
  EXPECT_TRUE(v.accion("btnComparar")->isChecked());
  // The operating conditions get one level (no other design level is on).
  v.btnCOFClick();
  EXPECT_EQ(ventanas.llamadas.back(), "condiciones.mostrarCondiciones(1)");
}

}  // namespace

// --- The sibling-export edition: the HVAC systems file -------------------------------

namespace {

TEST_F(CicloVatroTest, ElFicheroDeSistemasSigueAlProyecto) {
  Version::dameInstancia()->ponVersion(Version::kMurvaneRux);
  Climatizacion::registrar();
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / "BDTablasyEquipos.xml",
                tmp.ruta() / "Libreria" / "BDTablasyEquipos.xml");
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string r = proyecto("Casa Vieja/Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  // Saved beside the project under its name.
  const std::string sistemas = tmp.leer("Proyectos/Casa Vieja/Mi Casa.xml");
  EXPECT_NE(sistemas.find("<Definicion_Sistema>"), std::string::npos) << sistemas;
  EXPECT_NE(sistemas.find("<Edificio nombre=\"Mi Casa\">"), std::string::npos) << sistemas;
  // Read back on open, with the equipment database.
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.xml",
                proyecto("Casa Vieja/Mi Casa.xml"), fs::copy_options::overwrite_existing);
  v.cargarProyecto(r);
  ASSERT_NE(bdSistemaBase::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_GT(bdSistemaBase::existente(bdLibreria::kPrograma)->dameNumeroHijos(), 0);
  ASSERT_NE(bdEquipos::existente(bdLibreria::kEstandar), nullptr);
  EXPECT_GT(bdEquipos::existente(bdLibreria::kEstandar)->dameNumeroHijos(), 0);
  for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kPrograma}) {
    if (auto* l = bdTablas::existente(t)) l->destruirInstancia();
    if (auto* l = bdEquipos::existente(t)) l->destruirInstancia();
    if (auto* l = bdSistemaBase::existente(t)) l->destruirInstancia();
    if (auto* l = bdUnidadesTerminales::existente(t)) l->destruirInstancia();
    if (auto* l = bddemandaACS::existente(t)) l->destruirInstancia();
    if (auto* l = bdTipoEnergia::existente(t)) l->destruirInstancia();
  }
}

}  // namespace

namespace {

// The example dwelling opened in the sibling edition: its boiler's and a
// heat pump's capacities changed in the systems editor, accepted, the
// project saved and opened again, they are the new ones.
TEST_F(CicloVatroTest, LosEquiposDelEjemploSeEditanSeGuardanYSeReabren) {
  Version::dameInstancia()->ponVersion(Version::kMurvaneRux);
  Climatizacion::registrar();
  for (const char* f : {"BDTablasyEquipos.xml", "control.txt"})
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / f, tmp.ruta() / "Libreria" / f,
                  fs::copy_options::overwrite_existing);
  TforVentanaPrincipal& v = crearConCiclo();
  for (const char* f : {"vivienda.CTE", "vivienda.xml"})
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / f, proyecto(f));
  const std::string ruta = proyecto("vivienda.CTE");
  v.cargarProyecto(ruta);
  ASSERT_EQ(Proyecto::actual().nombre(), "vivienda");
  v.btnSistemaClick();
  vistaGeneral* c = vistaGeneral::dameInstancia();
  TFormVentanaSistemas* f = c->dameVentana();
  ASSERT_NE(f, nullptr);
  auto editar = [&](const char* equipo, const char* campo, const char* valor, const char* boton) {
    SCOPED_TRACE(equipo);
    const auto nodos = f->tvProyecto->findItems(equipo, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(nodos.isEmpty());
    f->tvProyecto->setCurrentItem(nodos[0]);
    f->tvProyectoClick();
    f->findChild<QLineEdit*>(campo)->setText(valor);
    avisos.olvidar();
    f->findChild<QPushButton*>(boton)->click();
    for (const auto& a : avisos.vistos()) ADD_FAILURE() << a.texto;
  };
  editar("Caldera", "Cal_capNom", "28", "Cal_Aceptar");
  editar("BombaCalor_P01_E01", "AA_BDC_capTotRefNom", "4,5", "AA_BDC_Aceptar");
  dialogos.responder(ruta);
  ASSERT_TRUE(v.btnGuardarClick());

  // Opened again, from the files.
  hvac::destruirListas();
  v.cargarProyecto(ruta);
  auto valor = [](const char* equipo, const char* clave) {
    ObjetoBase* e = bdEquipos::dameInstancia(bdLibreria::kPrograma)->dameItem(equipo);
    std::string t;
    if (e) e->dameAtributoTexto(clave, t);
    return t;
  };
  EXPECT_EQ(valor("Caldera", "capNom"), "28.0");
  EXPECT_EQ(valor("BombaCalor_P01_E01", "capTotRefNom"), "4.50");
  EXPECT_EQ(valor("BombaCalor_P01_E02", "capTotRefNom"), "3.50");
  // Its factors came back with it.
  EXPECT_EQ(bdTablas::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 12);
  vistaGeneral::destruirInstancia();
  hvac::destruirListas();
}

TEST_F(CicloVatroTest, CambiarDeEdicionGuardaYLeeLosSistemas) {
  Version::dameInstancia()->ponVersion(Version::kMurvaneRux);
  Climatizacion::registrar();
  TforVentanaPrincipal& v = crearConCiclo();
  // A project never saved keeps its systems in the lists: no file anywhere.
  v.btnCambiarClick();
  EXPECT_FALSE(fs::exists("Defecto.xml"));
  const std::string r = proyecto("Casa Vieja/Mi Casa.CTE");
  dialogos.responder(r);
  ASSERT_TRUE(v.btnGuardarClick());
  fs::remove(proyecto("Casa Vieja/Mi Casa.xml"));
  v.btnCambiarClick();  // to the sibling-export edition: the file is read (none)
  EXPECT_EQ(Version::dameInstancia()->dameVersion(), Version::kMurvaneRux);
  v.btnCambiarClick();  // and back: written
  EXPECT_TRUE(fs::exists(proyecto("Casa Vieja/Mi Casa.xml")));
}

}  // namespace

namespace {

TEST_F(CicloLibreria, CadaProyectoAbreSusPropiasCondiciones) {
  TforVentanaPrincipal& v = abrirPrueba();
  // Another project whose "Residencial" lights more.
  std::string otro = tmp.leer("Proyectos/prueba.CTE");
  const std::size_t registro = otro.find("\"Residencial\" = SPACE-CONDITIONS");
  ASSERT_NE(registro, std::string::npos);
  const std::string antes = "LIGHTING-W/AREA    =            4.4";
  const std::size_t luz = otro.find(antes, registro);
  ASSERT_NE(luz, std::string::npos);
  otro.replace(luz, antes.size(), "LIGHTING-W/AREA    =            7.7");
  tmp.escribir("Proyectos/otro.CTE", otro);
  v.cargarProyecto(proyecto("otro.CTE"));
  ASSERT_EQ(Proyecto::actual().nombre(), "otro");
  // Saved again, it keeps its own value, not the first project's.
  dialogos.responder(proyecto("copia.CTE"));
  ASSERT_TRUE(v.btnGuardarClick());
  const std::string copia = tmp.leer("Proyectos/copia.CTE");
  const std::size_t r = copia.find("\"Residencial\" = SPACE-CONDITIONS");
  ASSERT_NE(r, std::string::npos);
  const std::string escrito = copia.substr(r, copia.find("..", r) - r);
  EXPECT_NE(escrito.find("7.7"), std::string::npos) << escrito;
}

}  // namespace

namespace {

TEST_F(CicloLibreria, ElProyectoNuevoAbreSuDescripcion) {
  TforVentanaPrincipal& v = abrirPrueba();
  ventanas.llamadas.clear();
  v.btnNuevoClick();
  // The old project's scene and editors emptied; the new project open (the
  // plan view, its description and bridges), its description shown, the
  // description command, then the dialog's fields as a new project has them.
  EXPECT_EQ(ventanas.llamadas,
            (std::vector<std::string>{"vista3D.redibujarEdificioConLineas()", "vista3D.reiniciar()",
                                      "editor2D.reiniciar()", "horarios.limpiar()", "vista3D.vistaPlanta()",
                                      "descripcion.mostrarDescripcion(false)", "opciones.llenarPuentesTermicos()",
                                      "descripcion.mostrarDescripcion(true)", "descripcion.mostrarDescripcion(true)",
                                      "descripcion.reiniciarDescripcion()"}));
  EXPECT_TRUE(v.accion("btnComparar")->isChecked());
  EXPECT_FALSE(v.accion("btnNuevo")->isChecked());
  EXPECT_EQ(Proyecto::actual().ruta(), "Defecto");
}

}  // namespace

namespace {

TEST_F(CicloVatroTest, UnProyectoCerradoSeLlevaSusResultados) {
  TforVentanaPrincipal& v = crearConCiclo();
  v.arbolResultados->appendRow(new QStandardItem("Edificio"));
  v.arbolResultadosVatro->appendRow(new QStandardItem("Edificio"));
  v.resultadosCargados = true;
  QWidget* formulario = v.formulariosResultados()->forResEdificio;
  ASSERT_NE(formulario->parentWidget(), nullptr);
  formulario->parentWidget()->show();
  ASSERT_FALSE(formulario->parentWidget()->isHidden());
  v.btnNuevoClick();
  EXPECT_EQ(v.arbolResultados->rowCount(), 0);
  EXPECT_EQ(v.arbolResultadosVatro->rowCount(), 0);
  EXPECT_FALSE(v.resultadosCargados);
  EXPECT_EQ(v.resultados(), nullptr);
  EXPECT_EQ(v.resultadosVatro(), nullptr);
  EXPECT_TRUE(formulario->parentWidget()->isHidden());
}

}  // namespace

namespace {

TEST_F(CicloVatroTest, ElProyectoNuevoDeCargasTieneSusCondiciones) {
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  TforVentanaPrincipal& v = crearConCiclo();
  // Standard conditions and schedules (the shipped "COF.LIB").
  CicloVatro(v.entornoCiclo()).cargarCondicionesEstandar();
  v.btnNuevoClick();
  bdCondicionOperacion* propias = bdCondicionOperacion::existente(bdLibreria::kPrograma);
  ASSERT_NE(propias, nullptr);
  EXPECT_EQ(propias->dameNumeroHijos(), bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos());
  EXPECT_GT(propias->dameNumeroHijos(), 0);
  EXPECT_EQ(bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(),
            bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos());
  EXPECT_TRUE(v.accion("btnCOF")->isEnabled());
  EXPECT_EQ(ventanas.cuantas("horarios.cargarHorariosProyecto()"), 1);
  // A second new project starts from the standard ones again, not on top.
  v.btnNuevoClick();
  // The reset made the list anew: it is looked up again.
  propias = bdCondicionOperacion::existente(bdLibreria::kPrograma);
  ASSERT_NE(propias, nullptr);
  EXPECT_EQ(propias->dameNumeroHijos(), bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos());
  bdDescripcionCondicion::liberarInstancia();
}

// The standard conditions library damaged one way at a time: one message
// naming the file and line; one that is no text or was cut is not read.
TEST_F(CicloVatroTest, UnaLibreriaDeCondicionesDanadaLoDiceConSuLinea) {
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  TforVentanaPrincipal& v = crearConCiclo();
  const std::string ruta = (tmp.ruta() / "Libreria" / "COF.LIB").string();
  const std::string sano = tmp.leer("Libreria/COF.LIB");
  auto cambiada = [&](const std::string& buscado, const std::string& nuevo, std::size_t& linea) {
    std::string t = sano;
    std::size_t p = t.find(buscado);
    EXPECT_NE(p, std::string::npos) << buscado;
    p = t.rfind('\n', p) + 1;
    t.replace(p, t.find('\n', p) - p, nuevo);
    linea = 1 + static_cast<std::size_t>(std::count(t.begin(), t.begin() + static_cast<long>(p), '\n'));
    return t;
  };
  // Each load into empty standard lists, as at the program's start.
  const auto vaciarEstandar = [] {
    bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->vaciar();
    bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar)->vaciar();
  };
  std::size_t lineaValor = 0, lineaHorario = 0;
  const std::string letras = cambiada("VALUES", "    VALUES  = ( 12abc, 1 )", lineaValor);
  const std::string negativo = cambiada("VALUES", "    VALUES  = ( -1e30, 1 )", lineaHorario);
  std::string horas;
  for (int h = 1; h < 24; ++h) horas += ", 1.00";
  std::size_t lineaComa = 0;
  const std::string coma = cambiada("VALUES", "    VALUES  = ( 0,5" + horas + " )", lineaComa);
  struct Caso {
    const char* nombre;
    std::string bytes;
    std::string mensaje;  // what the message holds
  };
  const Caso casos[] = {
      {"vacío", "", "El fichero " + ruta + " está vacío."},
      {"cortado", sano.substr(0, sano.rfind("..", sano.size() / 2)), "El fichero " + ruta + " está incompleto: "},
      {"no es un número", letras, "VALUES = 12abc: no es un número (línea " + std::to_string(lineaValor) + ")"},
      {"fuera de su regla", negativo, "VALUES hora 1 = -1e+30: fuera de ["},
      // "0,5" is one value written with a decimal comma, no number.
      {"coma decimal", coma, "VALUES = 0,5: no es un número (línea " + std::to_string(lineaComa) + ")"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    tmp.escribir("Libreria/COF.LIB", c.bytes);
    vaciarEstandar();
    avisos.olvidar();
    CicloVatro(v.entornoCiclo()).cargarCondicionesEstandar();
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_NE(avisos.ultimo().texto.find(c.mensaje), std::string::npos) << avisos.ultimo().texto;
  }
  // Whole, it says nothing.
  tmp.escribir("Libreria/COF.LIB", sano);
  vaciarEstandar();
  avisos.olvidar();
  CicloVatro(v.entornoCiclo()).cargarCondicionesEstandar();
  EXPECT_EQ(avisos.cuantos(), 0u) << (avisos.cuantos() ? avisos.ultimo().texto : "");
  bdDescripcionCondicion::liberarInstancia();
}

}  // namespace


namespace {

// What a project holds, as far as the project writers (main and peak-load
// forms: building, floors, spaces, walls, windows, outlines, shades, lines,
// library, conditions, schedules, groups, description, defaults, bridges,
// change flags), the validation log and the locality tell.
std::string estado(FicheroProyecto& fichero) {
  std::string e = fichero.textoFicheroBDL(false, Version::kVatro) + fichero.textoFicheroBDL(false, Version::kPelmar);
  for (const std::string& l : FicheroLog::dameInstancia()->dameErrores()) e += l + "\n";
  std::string ciudad;
  Ciudad::dameInstancia()->dameAtributoTexto("Ciudad", ciudad);
  return e + ciudad;
}

int elementos(bdLibreria* lista) { return lista ? lista->dameNumeroHijos() : 0; }

// Opening one example, closing it and opening the other leaves nothing of
// the first anywhere: the project is then what the second alone gives.
TEST_F(CicloVatroTest, NadaDelPrimerProyectoQuedaTrasCerrarloYAbrirOtro) {
  TforVentanaPrincipal& v = crearConCiclo();
  for (const char* e : {"vivienda", "oficina"})
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / e / (std::string(e) + ".CTE"),
                  proyecto(std::string(e) + ".CTE"));
  CicloVatro ciclo(v.entornoCiclo());
  ASSERT_TRUE(ciclo.cargar(proyecto("oficina.CTE")));
  const std::string soloElSegundo = estado(ciclo.fichero());
  ciclo.cerrar();

  ASSERT_TRUE(ciclo.cargar(proyecto("vivienda.CTE")));
  // Traces of the first where the examples leave none of their own.
  auto grupo = std::make_unique<GrupoEspacios>();
  grupo->nombre = "Planta baja";
  grupo->nombresMiembros = {"P01_E01"};
  Proyecto::actual().grupos().anadir(std::move(grupo));
  bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)->crearHijoNombre("Horario de la vivienda", HorarioAnual::kTipo, false);
  bdPoligonos::dameLista(bdPoligonos::LISTA_PROGRAMA)->anadirHijo(new Poligono("Contorno de la vivienda"));
  FicheroLog::dameInstancia()->anadirError(Edificio::TIPO, "traza de la vivienda");
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, true);
  ASSERT_NE(estado(ciclo.fichero()), soloElSegundo);
  ciclo.cerrar();

  // Closed: nothing of it is left.
  Edificio* edificio = Edificio::existente();
  EXPECT_TRUE(!edificio || edificio->dameNumeroHijos() == 0);
  for (std::uint8_t l : {bdPoligonos::LISTA_PROYECTO, bdPoligonos::LISTA_PROGRAMA})
    EXPECT_EQ(bdPoligonos::dameLista(l)->dameNumeroHijos(), 0);
  EXPECT_EQ(bdSombras::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_EQ(bdBuildingShades::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_EQ(bdPoliLineas::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_EQ(elementos(bdCondicionOperacion::existente(bdLibreria::kPrograma)), 0);
  EXPECT_EQ(elementos(bdHorariosAnuales::existente(bdLibreria::kPrograma)), 0);
  EXPECT_EQ(elementos(bdHorariosSemanales::existente(bdLibreria::kPrograma)), 0);
  EXPECT_EQ(elementos(bdHorariosDiarios::existente(bdLibreria::kPrograma)), 0);
  for (int s = 0; s < GestorBD::kNumSecciones; ++s)
    EXPECT_EQ(elementos(GestorBD::delProyecto().dameLista(static_cast<GestorBD::Seccion>(s))), 0) << s;
  EXPECT_TRUE(Proyecto::actual().grupos().grupos().empty());
  for (Cambios::Marca f : {Cambios::Marca::Cambios, Cambios::Marca::Calculado, Cambios::Marca::CambiosMurvane, Cambios::Marca::CalculadoMurvane})
    EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(f)) << static_cast<int>(f);
  EXPECT_TRUE(FicheroLog::dameInstancia()->dameErrores().empty());

  ASSERT_TRUE(ciclo.cargar(proyecto("oficina.CTE")));
  EXPECT_EQ(estado(ciclo.fichero()), soloElSegundo);
}

}  // namespace
