#include "tests/app/InstalacionVentana.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QLibraryInfo>
#include <QSplitter>
#include <QStandardItemModel>
#include <QSplitterHandle>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <optional>
#include <set>

#include "app/Entrada.h"
#include "app/VentanaBlanca.h"
#include "app/VentanaInicio.h"
#include "platform/Ficheros.h"
#include "platform/qt/AvisosQt.h"
#include "platform/qt/TraduccionesQt.h"
#include "tests/support/AbridorFalso.h"
#include "project/Proyecto.h"
#include "results/forms/ModeloArbol.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/VentanasResultados.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace pruebas;

namespace {

const std::vector<std::string> kBotones = {
    "btnNuevo",  "btnAbrir",       "btnGuardar",  "btnComparar",      "btnBaseDatos",
    "btnOpciones", "btn3D",        "btnCOF",      "btnSistema",       "btnCalcular",
    "btnResultados", "btnPDF",     "btnGrabarDiscos", "btnExportar",  "btnExportarVatro",
    "btnAyuda",  "btnSalir",       "btnCambiar",  "btnMurvane"};

std::set<std::string> visibles(const TforVentanaPrincipal& v) {
  std::set<std::string> s;
  for (const std::string& b : kBotones) {
    if (v.esVisible(b)) s.insert(b);
  }
  for (const char* sep : {"btnSeparador3", "btnSeparador4"}) {
    if (v.esVisible(sep)) s.insert(sep);
  }
  return s;
}

std::set<std::string> habilitados(const TforVentanaPrincipal& v) {
  std::set<std::string> s;
  for (const std::string& b : kBotones) {
    if (v.esVisible(b) && v.boton(b)->isEnabled()) s.insert(b);
  }
  return s;
}

// Closes the main window, every 20 ms, once the entry's loop has shown it.
void cerrarLaPrincipalAlMostrarse(QTimer& cierre) {
  QObject::connect(&cierre, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* v = qobject_cast<TforVentanaPrincipal*>(w);
      if (v && v->isVisible()) v->close();
    }
  });
  cierre.start(20);
}

}  // namespace

class VentanaPrincipal : public InstalacionVentana {};

TEST_F(VentanaPrincipal, BotonesSinProyectoYConProyecto) {
  TforVentanaPrincipal& v = crear();
  EXPECT_EQ(v.windowTitle().toStdString(), "VATRO");
  EXPECT_EQ(Proyecto::actual().ruta(), "Defecto");
  EXPECT_EQ(habilitados(v),
            (std::set<std::string>{"btnNuevo", "btnAbrir", "btnAyuda", "btnSalir", "btnMurvane"}));
  // Each control keeps its name, caption and hint.
  EXPECT_EQ(v.boton("btnNuevo")->objectName().toStdString(), "btnNuevo");
  EXPECT_EQ(v.boton("btnSalir")->text().toStdString(), "Acerca");
  EXPECT_EQ(v.boton("btnSalir")->toolTip().toStdString(), "Acerca de ...");
  EXPECT_EQ(v.imagen("btnAbrir"), 25);
  EXPECT_FALSE(v.boton("btnAbrir")->icon().isNull());

  v.habilitarProyecto();
  EXPECT_EQ(habilitados(v),
            (std::set<std::string>{"btnNuevo", "btnAbrir", "btnGuardar", "btnComparar",
                                   "btnBaseDatos", "btnOpciones", "btn3D", "btnCalcular",
                                   "btnExportar", "btnAyuda", "btnSalir", "btnMurvane"}));
  EXPECT_FALSE(v.boton("btnPDF")->isEnabled());
  EXPECT_FALSE(v.boton("btnResultados")->isEnabled());
}

TEST_F(VentanaPrincipal, ArranqueLlamaALosCodigosYCargaLasLibrerias) {
  crear(Version::kVatro, Idioma::kChileno);
  EXPECT_EQ(codigos.llamadas, (std::vector<std::string>{"crearCodigoMeteo 2", "escribir 0"}));
  // Each of the editors' windows made once, the options' bridge tab filled.
  EXPECT_EQ(ventanas.llamadas, (std::vector<std::string>{"editor2D.crear()", "vista3D.crear()", "horarios.crear()",
                                                        "descripcion.crear()", "opciones.crear()", "condiciones.crear()",
                                                        "opciones.llenarPuentesTermicos()"}));
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_NE(bdHorariosAnuales::existente(bdLibreria::kEstandar), nullptr);
  EXPECT_NE(bdHorariosAnuales::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_NE(bdCondicionOperacion::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_NE(bdPuentesTermicos::existente(bdLibreria::kEstandar), nullptr);
}

TEST_F(VentanaPrincipal, LosCodigosQueLaInstalacionTieneNoSeReescriben) {
  tmp.escribir("Libreria/METEOCOD", "x");
  tmp.escribir("Libreria/codMur.clc", "x");
  crear(Version::kMurvaneRux);
  EXPECT_EQ(codigos.llamadas, (std::vector<std::string>{"comparar 4"}));
  borrarVentana();
  Directorios::dameInstanciaEn(tmp.ruta().string());
  codigos.llamadas.clear();
  // The peak-load edition has no installation code of its own.
  crear(Version::kPelmar, Idioma::kIngles);
  EXPECT_TRUE(codigos.llamadas.empty());
}

// The result forms are made when a result first asks for them, not at start.
TEST_F(VentanaPrincipal, LosFormulariosDeResultadosVivenEnElAreaDeTrabajo) {
  crear();
  EXPECT_EQ(formulariosResultadosHechos(), nullptr);
  EXPECT_EQ(ventanasResultados(), nullptr);
  // A window that goes before making them leaves nothing to make them.
  borrarVentana();
  EXPECT_EQ(formulariosResultados(), nullptr);

  Directorios::dameInstanciaEn(tmp.ruta().string());
  TforVentanaPrincipal& v = crear();
  FormulariosResultados* hechos = formulariosResultados();
  ASSERT_NE(hechos, nullptr);
  EXPECT_EQ(hechos, v.formulariosResultados());
  EXPECT_EQ(ventanasResultados(), v.formulariosResultados());
  EXPECT_EQ(v.formulariosResultados()->forVentanaBlanca.data(), static_cast<QWidget*>(v.forVentanaBlanca));
  QWidget* edificio = v.formulariosResultados()->forResEdificio;
  ASSERT_NE(edificio, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(edificio->parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->mdiArea(), v.areaMdi);
  EXPECT_FALSE(sub->isVisibleTo(&v));
  // Showing the form shows its child window.
  edificio->show();
  EXPECT_TRUE(sub->isVisibleTo(&v));
  borrarVentana();
  EXPECT_EQ(ventanasResultados(), nullptr);
  EXPECT_EQ(formulariosResultados(), nullptr);
}

TEST_F(VentanaPrincipal, SinPuentesEstandarAvisaYSigue) {
  std::filesystem::remove(tmp.ruta() / "Libreria" / "Puentes.inp");
  crear();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "El fichero de la librería estándar de puentes térmicos no se puede abrir.\n");
}

TEST_F(VentanaPrincipal, SinConfiguracionParaConElMensaje62) {
  std::filesystem::remove(tmp.ruta() / "config.ini");
  Directorios::dameInstanciaEn(tmp.ruta().string());
  TforVentanaPrincipal v(TforVentanaPrincipal::Servicios{ventanas.todas(), &ciclo, &codigos});
  EXPECT_FALSE(v.FormCreate());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "El fichero de configuración no existe, el programa no se puede ejecutar.\n");
  // Nothing of the start-up ran after the message.
  EXPECT_TRUE(codigos.llamadas.empty());
  EXPECT_TRUE(ventanas.llamadas.empty());
}

// A config.ini that is no configuration says why, and that is all it says.
TEST_F(VentanaPrincipal, UnaConfiguracionDanadaDaSoloSuMensaje) {
  tmp.escribir("config.ini", "");
  avisos.olvidar();
  Directorios::dameInstanciaEn(tmp.ruta().string());
  TforVentanaPrincipal v(TforVentanaPrincipal::Servicios{ventanas.todas(), &ciclo, &codigos});
  EXPECT_FALSE(v.FormCreate());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero " + (tmp.ruta() / "config.ini").string() + " está vacío.");
}

TEST_F(VentanaPrincipal, EntradaSinConfiguracionTerminaConCodigoDistintoDeCero) {
  std::filesystem::remove(tmp.ruta() / "config.ini");
  Directorios::dameInstanciaEn(tmp.ruta().string());
  const int codigo = entrada::ejecutar(aplicacionQt(), {"vatro"},
                                       TforVentanaPrincipal::Servicios{ventanas.todas(), &ciclo, &codigos});
  EXPECT_EQ(codigo, entrada::kSalidaInstalacion);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("configuración no existe"), std::string::npos);
}

TEST_F(VentanaPrincipal, ComprobacionFallidaDeLaInstalacionEnEdicion4Para) {
  codigos.resultadoComparar = 0;
  Version::dameInstancia()->ponVersion(Version::kMurvaneRux);
  TforVentanaPrincipal v(TforVentanaPrincipal::Servicios{ventanas.todas(), &ciclo, &codigos});
  EXPECT_FALSE(v.FormCreate());
  EXPECT_EQ(codigos.llamadas.back(), "comparar 4");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "La librería está corrupta.\nDebe ponerse en contacto con su administrador.\n");
  EXPECT_TRUE(ventanas.llamadas.empty());
}

// Every row of the edition table, in Spanish and in Chilean Spanish.
struct CasoEdicion {
  unsigned char modo;
  unsigned char idioma;
  const char* titulo;
  const char* icono;  // window icon file ("" none)
  const char* captionCalcular;
  int imagenCalcular;
  const char* captionPDF;
  std::set<std::string> visibles;
};

class TablaEdiciones : public InstalacionVentana,
                       public ::testing::WithParamInterface<CasoEdicion> {};

TEST_P(TablaEdiciones, CaptionsIconosYBotones) {
  const CasoEdicion& c = GetParam();
  for (const char* f : {"LOGO.ICO", "ZIVOVIZ.ICO", "Pelmar.ico", "murvane.ICO"}) {
    ponerIcono(std::string("Libreria/") + f);
  }
  TforVentanaPrincipal& v = crear(c.modo, c.idioma);
  EXPECT_EQ(v.windowTitle().toStdString(), c.titulo);
  EXPECT_EQ(v.iconoVentana, c.icono);
  if (*c.icono) {
    EXPECT_FALSE(v.windowIcon().isNull());
  }
  EXPECT_EQ(v.boton("btnCalcular")->text().toStdString(), c.captionCalcular);
  EXPECT_EQ(v.imagen("btnCalcular"), c.imagenCalcular);
  EXPECT_EQ(v.boton("btnPDF")->text().toStdString(), c.captionPDF);
  EXPECT_EQ(visibles(v), c.visibles);
  // No two buttons shown read alike.
  std::set<std::string> captions;
  for (const std::string& b : visibles(v)) {
    if (QToolButton* boton = v.boton(b)) {
      EXPECT_TRUE(captions.insert(boton->text().toStdString()).second) << b;
    }
  }
}

namespace {
const std::set<std::string> kComunes = {"btnNuevo", "btnAbrir", "btnGuardar", "btnComparar",
                                        "btnBaseDatos", "btnOpciones", "btn3D", "btnCalcular",
                                        "btnResultados", "btnPDF", "btnAyuda", "btnSalir"};
const std::set<std::string> kDisenados = {"btnGrabarDiscos", "btnSeparador3", "btnSeparador4",
                                          "btnExportar", "btnMurvane"};
std::set<std::string> con(std::set<std::string> mas) {
  mas.insert(kComunes.begin(), kComunes.end());
  return mas;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Ediciones, TablaEdiciones,
    ::testing::Values(
        CasoEdicion{0, 0, "VATRO", "LOGO.ICO", "Calcular", 14, "PDF",
                    con({"btnGrabarDiscos", "btnSeparador3", "btnExportar", "btnMurvane"})},
        CasoEdicion{0, 2, "Dunar_CL", "ZIVOVIZ.ICO", "Calcular", 14, "Informe",
                    con({"btnSeparador3"})},
        // Edition 2 as the main one, in every language.
        CasoEdicion{2, 0, "VATRO", "LOGO.ICO", "Calcular", 14, "PDF",
                    con({"btnGrabarDiscos", "btnSeparador3", "btnExportar", "btnMurvane"})},
        CasoEdicion{2, 2, "VATRO", "LOGO.ICO", "Calcular", 14, "PDF",
                    con({"btnGrabarDiscos", "btnSeparador3", "btnExportar", "btnMurvane"})},
        CasoEdicion{1, 0, "Pelmar", "Pelmar.ico", "Calcular", 14, "PDF",
                    con({"btnCOF", "btnSeparador4", "btnSeparador3", "btnExportarVatro",
                         "btnExportar"})},
        CasoEdicion{1, 2, "Pelmar", "Pelmar.ico", "Calcular", 14, "PDF",
                    con({"btnCOF", "btnSeparador4", "btnSeparador3", "btnExportarVatro",
                         "btnExportar"})},
        CasoEdicion{4, 0, "Murvane Rux", "murvane.ICO", "C.Calif", 36, "PDF",
                    con({"btnSistema", "btnCambiar"})},
        CasoEdicion{4, 2, "Murvane Rux", "murvane.ICO", "C.Calif", 36, "PDF",
                    con({"btnSistema", "btnCambiar"})},
        // Edition 7 keeps the form as designed.
        CasoEdicion{7, 0, "VATRO", "", "Calcular", 14, "PDF", con(kDisenados)},
        CasoEdicion{7, 2, "VATRO", "", "Calcular", 14, "PDF", con(kDisenados)}));

TEST_F(VentanaPrincipal, LaFilaDeLaEdicion7SoloAplicaLaParteComun) {
  TforVentanaPrincipal& v = crear(Version::kTemudaro);
  v.configurarEdicion(Version::kTemudaro);
  EXPECT_EQ(visibles(v), kComunes);
  EXPECT_EQ(v.windowTitle().toStdString(), "VATRO");
}

TEST_F(VentanaPrincipal, ElBotonDeExportarDeLaEdicion1TomaSuImagenYCaption) {
  ponerIcono("Libreria/Pelmar.ico");
  TforVentanaPrincipal& v = crear(Version::kPelmar);
  EXPECT_EQ(v.imagen("btnExportarVatro"), 31);
  EXPECT_EQ(v.boton("btnExportarVatro")->text().toStdString(), "Exportar a VATRO");
  EXPECT_EQ(v.boton("btnExportar")->text().toStdString(), "Exportar");
  EXPECT_EQ(v.iconoAplicacion, "Pelmar.ico");
}

TEST_F(VentanaPrincipal, CambiarAlternaEntreLasEdiciones4Y0) {
  ponerIcono("Libreria/murvane.ICO");
  ponerIcono("Libreria/LOGO.ICO");
  TforVentanaPrincipal& v = crear(Version::kMurvaneRux);
  EXPECT_EQ(v.boton("btnCambiar")->text().toStdString(), "Vatro");
  v.mostrarPanelResultados(1);

  v.btnCambiarClick();
  EXPECT_EQ(Version::dameInstancia()->dameVersion(), Version::kVatro);
  EXPECT_EQ(v.boton("btnCambiar")->text().toStdString(), "MurvaneRux");
  EXPECT_EQ(v.imagen("btnCambiar"), 37);
  EXPECT_EQ(v.iconoAplicacion, "Logo.ico");
  EXPECT_EQ(v.windowTitle().toStdString(), "VATRO");
  EXPECT_TRUE(v.esVisible("btnCambiar"));
  EXPECT_TRUE(v.esVisible("btnMurvane"));
  EXPECT_FALSE(v.esVisible("btnSistema"));
  EXPECT_FALSE(v.Panel1->isVisibleTo(&v));

  v.btnCambiarClick();
  EXPECT_EQ(Version::dameInstancia()->dameVersion(), Version::kMurvaneRux);
  EXPECT_EQ(v.boton("btnCambiar")->text().toStdString(), "Vatro");
  EXPECT_EQ(v.imagen("btnCambiar"), 38);
  EXPECT_EQ(v.iconoAplicacion, "murvane.ICO");
  EXPECT_EQ(v.windowTitle().toStdString(), "Murvane Rux");
  EXPECT_TRUE(v.esVisible("btnSistema"));
  EXPECT_FALSE(v.esVisible("btnMurvane"));
}

// What each command asks of the editors' windows, the 3D view's element
// tree open: each command that leaves the view closes the tree first.
TEST_F(VentanaPrincipal, CadaOrdenPideLoSuyoALasVentanas) {
  TforVentanaPrincipal& v = crear();
  v.habilitarProyecto();
  struct Caso {
    const char* orden;
    void (TforVentanaPrincipal::*ejecutar)();
    std::vector<std::string> llamadas;
  };
  const std::string arbol = "vista3D.cerrarArbol()";
  for (const Caso& c : {Caso{"Descripción", &TforVentanaPrincipal::btnCompararClick,
                             {arbol, "descripcion.mostrarDescripcion(true)"}},
                        Caso{"Opciones", &TforVentanaPrincipal::btnOpcionesClick, {arbol, "opciones.mostrarOpciones()"}},
                        Caso{"COF", &TforVentanaPrincipal::btnCOFClick, {arbol, "condiciones.mostrarCondiciones(1)"}},
                        Caso{"BD", &TforVentanaPrincipal::btnBaseDatosClick, {arbol}},
                        Caso{"Resultados", &TforVentanaPrincipal::btnResultadosClick, {arbol}},
                        Caso{"Abrir", &TforVentanaPrincipal::btnAbrirClick,
                             {arbol, "vista3D.mostrarTodo()", "vista3D.mostrar3D()"}},
                        Caso{"Nuevo", &TforVentanaPrincipal::btnNuevoClick,
                             {arbol, "descripcion.mostrarDescripcion(true)", "descripcion.reiniciarDescripcion()"}}}) {
    SCOPED_TRACE(c.orden);
    ventanas.vista3D.arbol = true;
    ventanas.llamadas.clear();
    (v.*c.ejecutar)();
    EXPECT_EQ(ventanas.llamadas, c.llamadas);
  }
  // A turned building is drawn again before the 3D view shows it.
  Edificio::dameInstancia()->ponAtributoTexto("Building", "30");
  ventanas.llamadas.clear();
  v.btn3DClick();
  EXPECT_EQ(ventanas.llamadas, (std::vector<std::string>{"vista3D.redibujarEdificio()", "vista3D.mostrar3D()"}));
}

TEST_F(VentanaPrincipal, LevantarBotonesSueltaTodos) {
  TforVentanaPrincipal& v = crear();
  for (const char* b : {"btnNuevo", "btnAyuda", "btnSistema", "btnCambiar"}) v.ponPulsado(b, true);
  v.levantarBotones();
  for (const std::string& b : kBotones) EXPECT_FALSE(v.boton(b)->isChecked()) << b;
}

TEST_F(VentanaPrincipal, PanelDeResultadosPorModoYEdicion) {
  struct Caso {
    unsigned char edicion;
    int modo;
    bool panel, tvResultados, tvVatro;
  };
  const Caso casos[] = {{0, 1, true, false, true},  {4, 1, true, false, true},
                        {1, 1, true, true, false},  {7, 1, true, false, false},
                        {0, 2, true, false, false}, {0, 0, false, false, false}};
  TforVentanaPrincipal& v = crear();
  for (const Caso& c : casos) {
    Version::dameInstancia()->ponVersion(c.edicion);
    v.mostrarPanelResultados(1);
    v.mostrarPanelResultados(c.modo);
    SCOPED_TRACE(std::to_string(c.edicion) + " " + std::to_string(c.modo));
    EXPECT_EQ(v.Panel1->isVisibleTo(&v), c.panel);
    EXPECT_EQ(v.divisor->handle(1)->isVisibleTo(&v), c.panel);
    EXPECT_EQ(v.tvResultados->isVisibleTo(&v), c.tvResultados);
    EXPECT_EQ(v.tvResultadosVatro->isVisibleTo(&v), c.tvVatro);
  }
  EXPECT_EQ(v.divisor->handle(1)->objectName().toStdString(), "Splitter1");
}

// The results panel opens wide enough for the longest name of its tree, at
// its depth; short names keep the designed width.
TEST_F(VentanaPrincipal, ElPanelDeResultadosSeAbreAlAnchoDeSusNombres) {
  TforVentanaPrincipal& v = crear();
  v.resize(1400, 900);
  v.show();
  auto* raiz = new QStandardItem("Edificio");
  v.arbolResultadosVatro->appendRow(raiz);
  v.mostrarPanelResultados(1);
  QCoreApplication::processEvents();
  EXPECT_EQ(v.divisor->sizes().value(0), 193);

  const QString largo = "P01_E03 Dormitorio principal";
  auto* planta = new QStandardItem("P01");
  raiz->appendRow(planta);
  planta->appendRow(new QStandardItem(largo));
  v.mostrarPanelResultados(0);
  v.mostrarPanelResultados(1);
  QCoreApplication::processEvents();
  const int necesario =
      3 * v.tvResultadosVatro->indentation() + QFontMetrics(v.tvResultadosVatro->font()).horizontalAdvance(largo);
  ASSERT_LT(necesario, v.width() / 3);
  EXPECT_GT(v.Panel1->width(), necesario);
  // A name past a third of the window: the panel stops there.
  planta->appendRow(new QStandardItem(QString(200, 'x')));
  v.mostrarPanelResultados(1);
  QCoreApplication::processEvents();
  EXPECT_LE(v.Panel1->width(), v.width() / 3);
  EXPECT_GT(v.Panel1->width(), necesario);
  v.hide();
}

TEST_F(VentanaPrincipal, CursorDeEspera) {
  TforVentanaPrincipal& v = crear();
  v.ponCursorEspera(true);
  v.ponCursorEspera(true);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  v.ponCursorEspera(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(VentanaPrincipal, LineaDeComandosAbreElProyecto) {
  TforVentanaPrincipal& v = crear();
  v.abrirLineaComandos("");
  EXPECT_TRUE(ciclo.cargados.empty());
  v.abrirLineaComandos("\"/home/a b/casa.cte\"");
  EXPECT_EQ(ciclo.cargados, (std::vector<std::string>{"\"/home/a b/casa.cte\""}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  EXPECT_EQ(entrada::lineaComandos({"vatro"}), "");
  EXPECT_EQ(entrada::lineaComandos({"vatro", "/home/a", "b/casa.cte"}), "/home/a b/casa.cte");
}

TEST_F(VentanaPrincipal, EdicionEIdiomaDeLaConfiguracion) {
  struct Caso {
    const char* ini;
    int edicion, idioma;
  };
  const Caso casos[] = {{"LIB = Libreria\\\r\n", 0, 0},
                        {"EDICION = 4\r\nIDIOMA = 2\r\n", 4, 2},
                        {"EDICION = 1\r\n", 1, 0},
                        {"EDICION = x\r\nIDIOMA = 300\r\n", 0, 0}};
  for (const Caso& c : casos) {
    const std::string ini = tmp.escribir("otra.ini", c.ini);
    Version::dameInstancia()->ponVersion(9);
    Idioma::dameInstancia()->ponIdioma(9);
    entrada::leerEdicionIdioma(ini);
    EXPECT_EQ(Version::dameInstancia()->dameVersion(), c.edicion) << c.ini;
    EXPECT_EQ(Idioma::dameInstancia()->dameIdioma(), c.idioma) << c.ini;
  }
}

// --- Close ---------------------------------------------------------------------

struct CasoCierre {
  const char* nombre;
  bool cambios;
  plataforma::Respuesta respuesta;
  bool guardadoCorrecto;
  const char* pregunta;
  int guardados;
  bool cierra;
};

class Cierre : public InstalacionVentana, public ::testing::WithParamInterface<CasoCierre> {};

TEST_P(Cierre, PreguntasYGuardado) {
  const CasoCierre& c = GetParam();
  TforVentanaPrincipal& v = crear();
  ciclo.guardadoCorrecto = c.guardadoCorrecto;
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, c.cambios);
  avisos.responder(c.respuesta);

  EXPECT_EQ(v.close(), c.cierra);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, c.pregunta);
  EXPECT_EQ(avisos.ultimo().titulo, "Confirmación");
  EXPECT_EQ(avisos.ultimo().botones,
            c.cambios ? plataforma::Botones::SiNoCancelar : plataforma::Botones::SiNo);
  EXPECT_EQ(ciclo.guardados, c.guardados);
  // Staying open keeps the project and the building as they were.
  EXPECT_EQ(ciclo.cerrados, c.cierra ? 1 : 0);
  EXPECT_EQ(Edificio::existente() != nullptr, !c.cierra);
  EXPECT_EQ(ventanas.cuantas("vista3D.cerrar()"), c.cierra ? 1 : 0);
  EXPECT_EQ(ventanas.cuantas("editor2D.cerrar()"), c.cierra ? 1 : 0);
  if (!c.cierra && c.cambios) {
    EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ventana, Cierre,
    ::testing::Values(
        CasoCierre{"SinCambiosSi", false, plataforma::Respuesta::Si, true,
                   "¿Desea salir de la Aplicación?", 0, true},
        CasoCierre{"SinCambiosNo", false, plataforma::Respuesta::No, true,
                   "¿Desea salir de la Aplicación?", 0, false},
        CasoCierre{"CambiosCancelar", true, plataforma::Respuesta::Cancelar, true,
                   "¿Desea guardar los cambios?", 0, false},
        CasoCierre{"CambiosNo", true, plataforma::Respuesta::No, true,
                   "¿Desea guardar los cambios?", 0, true},
        CasoCierre{"CambiosSiGuardado", true, plataforma::Respuesta::Si, true,
                   "¿Desea guardar los cambios?", 1, true},
        CasoCierre{"CambiosSiGuardadoCancelado", true, plataforma::Respuesta::Si, false,
                   "¿Desea guardar los cambios?", 1, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VentanaPrincipal, CambiosDelProgramaHermanoTambienPreguntanPorGuardar) {
  TforVentanaPrincipal& v = crear();
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::CambiosMurvane, true);
  avisos.responder(plataforma::Respuesta::Cancelar);
  EXPECT_FALSE(v.close());
  EXPECT_EQ(avisos.ultimo().texto, "¿Desea guardar los cambios?");
}

TEST_F(VentanaPrincipal, EntradaCompletaTerminaConCeroAlCerrar) {
  avisos.responder(plataforma::Respuesta::Si);
  // The window is closed once the loop shows it.
  QTimer cierre;
  cerrarLaPrincipalAlMostrarse(cierre);
  const int codigo = entrada::ejecutar(aplicacionQt(), {"vatro", "casa.cte"},
                                       TforVentanaPrincipal::Servicios{ventanas.todas(), &ciclo, &codigos});
  EXPECT_EQ(codigo, 0);
  EXPECT_EQ(ciclo.cargados, (std::vector<std::string>{"casa.cte"}));
  EXPECT_EQ(avisos.ultimo().texto, "¿Desea salir de la Aplicación?");
}

// A project of the command line that cannot be opened: its message comes
// once the splash has gone, never under it.
struct CicloQueAvisa : CicloGrabado {
  bool cargar(const std::string& ruta) override {
    plataforma::mostrarMensaje("No se puede abrir el fichero: " + ruta + ".\n");
    return false;
  }
};

bool haySplash() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TforVentanaInicio*>(w) && w->isVisible()) return true;
  return false;
}

struct AvisosQueMiranElSplash : plataforma::AvisosGrabados {
  void mensaje(const std::string& texto, const std::string& titulo, plataforma::Icono icono) override {
    if (haySplash()) bajoElSplash.push_back(texto);
    AvisosGrabados::mensaje(texto, titulo, icono);
  }
  std::vector<std::string> bajoElSplash;
};

TEST_F(VentanaPrincipal, ElMensajeDeLaLineaDeComandosCierraAntesElSplash) {
  CicloQueAvisa ciclo;
  AvisosQueMiranElSplash vistos;
  QTimer cierre;
  cerrarLaPrincipalAlMostrarse(cierre);
  entrada::ejecutar(aplicacionQt(), {"vatro", "falta.cte"},
                    TforVentanaPrincipal::Servicios{ventanas.todas(), &ciclo, &codigos});
  ASSERT_GE(vistos.cuantos(), 1u);
  EXPECT_EQ(vistos.vistos().front().texto, "No se puede abrir el fichero: falta.cte.\n");
  EXPECT_TRUE(vistos.bajoElSplash.empty()) << vistos.bajoElSplash.front();
  EXPECT_FALSE(haySplash());
}

// The splash stays at least kPausaSplash from its showing before the main
// window shows, however quick the open; an open that takes longer shows the
// window as soon as it ends, with no pause after it.  The open's last step
// (the 3D view shown) takes the time.
struct Vista3DQueTarda : pruebas::Vista3DGrabada {
  Vista3DQueTarda(RegistroVentanas& r, int ms) : Vista3DGrabada(r), ms(ms) {}
  void mostrar3D() override {
    Vista3DGrabada::mostrar3D();
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
    // The first thing the event loop runs after the open sees whether the
    // main window is shown by then.
    QTimer::singleShot(0, [this] { visibleTrasAbrir = principalVisible(); });
  }
  static bool principalVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TforVentanaPrincipal*>(w) && w->isVisible()) return true;
    return false;
  }
  int ms;
  std::optional<bool> visibleTrasAbrir;
};

// When the splash and the main window show, by a clock of the test's own.
struct RelojDeMostrar : QObject {
  bool eventFilter(QObject* objeto, QEvent* suceso) override {
    if (suceso->type() == QEvent::Show) {
      if (qobject_cast<TforVentanaInicio*>(objeto) && splash < 0) splash = reloj.elapsed();
      if (qobject_cast<TforVentanaPrincipal*>(objeto) && principal < 0) principal = reloj.elapsed();
    }
    return false;
  }
  QElapsedTimer reloj;
  qint64 splash = -1;
  qint64 principal = -1;
};

class SplashDeLaEntrada : public VentanaPrincipal, public ::testing::WithParamInterface<int> {};

TEST_P(SplashDeLaEntrada, DuraSuPausaDesdeQueSeMuestraYNadaMasTrasUnaAperturaLarga) {
  const int ms = GetParam();
  Vista3DQueTarda tarda(ventanas.llamadas, ms);
  VentanasEditores conVista = ventanas.todas();
  conVista.vista3D = &tarda;
  RelojDeMostrar reloj;
  reloj.reloj.start();
  QApplication::instance()->installEventFilter(&reloj);
  QTimer cierre;
  cerrarLaPrincipalAlMostrarse(cierre);
  avisos.responder(plataforma::Respuesta::Si);
  entrada::ejecutar(aplicacionQt(), {"vatro", "casa.cte"},
                    TforVentanaPrincipal::Servicios{conVista, &ciclo, &codigos});
  QApplication::instance()->removeEventFilter(&reloj);
  ASSERT_EQ(ciclo.cargados, (std::vector<std::string>{"casa.cte"}));
  ASSERT_GE(reloj.splash, 0);
  ASSERT_GE(reloj.principal, 0);
  EXPECT_GE(reloj.principal - reloj.splash, entrada::kPausaSplash);
  ASSERT_TRUE(tarda.visibleTrasAbrir.has_value());
  if (ms > entrada::kPausaSplash) {
    EXPECT_TRUE(*tarda.visibleTrasAbrir) << "a pause ran after the open";
  }
}

INSTANTIATE_TEST_SUITE_P(Aperturas, SplashDeLaEntrada, ::testing::Values(0, entrada::kPausaSplash + 100),
                         [](const auto& info) { return info.param == 0 ? "Rapida" : "Larga"; });

// Qt's own buttons and dialogs speak the program's language.
TEST_F(VentanaPrincipal, LosTextosDeQtEnLaLenguaDelPrograma) {
  if (!QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + "/qt_es.qm"))
    GTEST_SKIP() << "Qt's translations are not installed (scripts/setup installs them)";
  const auto si = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
  const auto cancelar = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
  EXPECT_TRUE(plataforma::cargarTraduccionesQt(entrada::lenguaQt(Idioma::kChileno)));
  EXPECT_EQ(si(), "&Sí");
  EXPECT_EQ(cancelar(), "Cancelar");
  EXPECT_TRUE(plataforma::cargarTraduccionesQt(entrada::lenguaQt(Idioma::kEspanol)));
  EXPECT_EQ(si(), "&Sí");
  EXPECT_FALSE(plataforma::cargarTraduccionesQt(entrada::lenguaQt(Idioma::kIngles)));
  EXPECT_EQ(si(), "&Yes");
}

// --- Help and the sibling program ------------------------------------------------

// "Ayuda" shows the README's user sections as a page of the temporary
// folder, in the editions that have help.
TEST_F(VentanaPrincipal, AyudaPorEdicion) {
  tmp.escribir("README.md",
               "# Vatro suite\n\nIntro.\n\n## Set up, build and run\n\n    bash scripts/setup\n\n"
               "## Calculate an example in Vatro\n\nOpen it.\n\n### Editions\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n"
               "## Run the tests\n\nctest\n\n## What it does not do\n\nNothing more.\n");
  struct Caso {
    unsigned char edicion, idioma;
    bool abre;
  };
  const Caso casos[] = {{0, 0, true}, {0, 2, true}, {4, 0, true}, {1, 0, false}, {7, 0, false}};
  TforVentanaPrincipal& v = crear();
  const std::string pagina = Directorios::dameInstancia()->dameRutaTemporal("Ayuda.html");
  for (const Caso& c : casos) {
    Version::dameInstancia()->ponVersion(c.edicion);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    const std::size_t antes = procesos.pedidos().size();
    v.ponPulsado("btnAyuda", true);
    v.btnAyudaClick();
    EXPECT_FALSE(v.boton("btnAyuda")->isChecked());
    if (c.abre) {
      ASSERT_EQ(procesos.pedidos().size(), antes + 1);
      EXPECT_EQ(procesos.pedidos().back().tipo, plataforma::ProcesosGrabados::Pedido::Tipo::Abrir);
      EXPECT_EQ(procesos.pedidos().back().programa, pagina);
    } else {
      EXPECT_EQ(procesos.pedidos().size(), antes);
    }
  }
  EXPECT_EQ(avisos.cuantos(), 0u);
  std::string html;
  ASSERT_TRUE(plataforma::leerBytes(pagina, html));
  for (const char* s : {"Intro.", "Calculate an example in Vatro", "Open it.", "<table", "Nothing more."})
    EXPECT_NE(html.find(s), std::string::npos) << s;
  for (const char* s : {"Set up", "scripts/setup", "Run the tests", "ctest"}) EXPECT_EQ(html.find(s), std::string::npos) << s;
}

// Without a document viewer (xdg-open ends with 3) the help says where its
// page was written.
TEST_F(VentanaPrincipal, AyudaSinVisorDiceDondeEsta) {
  tmp.escribir("README.md", "# Vatro\n\nIntro.\n");
  TforVentanaPrincipal& v = crear();
  plataforma::ProcesosQt qt;
  plataforma::Procesos* anteriores = plataforma::instalarProcesos(&qt);
  pruebas::AbridorFalso sinVisor(3);
  v.btnAyudaClick();
  plataforma::instalarProcesos(anteriores);
  const std::string pagina = Directorios::dameInstancia()->dameRutaTemporal("Ayuda.html");
  EXPECT_EQ(sinVisor.abiertos(), pagina + "\n");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No hay un visor de documentos que abra la ayuda. La ayuda se ha guardado en:\n" + pagina);
}

TEST_F(VentanaPrincipal, AyudaSinLeemeDaElMensaje0) {
  TforVentanaPrincipal& v = crear();
  v.btnAyudaClick();
  EXPECT_TRUE(procesos.pedidos().empty());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "No se puede abrir el fichero: " + Directorios::dameInstancia()->dameCarpetaPrograma() + "README.md.\n");
}

TEST_F(VentanaPrincipal, MurvaneSeArrancaSinEsperarNiArgumentos) {
  const std::string programa = tmp.escribir("murvane/MURVANE.exe", "#!/bin/sh\n");
  TforVentanaPrincipal& v = crear();
  v.btnMurvaneClick();
  ASSERT_EQ(procesos.pedidos().size(), 1u);
  const auto& p = procesos.pedidos().back();
  EXPECT_EQ(p.tipo, plataforma::ProcesosGrabados::Pedido::Tipo::Arrancar);
  EXPECT_EQ(p.programa, programa);
  EXPECT_TRUE(p.argumentos.empty());
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(VentanaPrincipal, MurvaneQueFaltaDaElMensaje56) {
  TforVentanaPrincipal& v = crear();
  v.btnMurvaneClick();
  EXPECT_TRUE(procesos.pedidos().empty());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se pudo abrir el programa: MURVANE.exe.\n");

  // Also when it is there but does not start.
  tmp.escribir("murvane/MURVANE.exe", "x");
  procesos.arrancan = false;
  v.btnMurvaneClick();
  EXPECT_EQ(procesos.pedidos().size(), 1u);
  EXPECT_EQ(avisos.cuantos(), 2u);
}

// --- Unexpected errors -------------------------------------------------------------

struct Vista3DQueFalla : pruebas::Vista3DGrabada {
  using Vista3DGrabada::Vista3DGrabada;
  void crear(QMdiArea*) override { throw std::runtime_error("fallo al crear las ventanas"); }
};

TEST_F(VentanaPrincipal, ExcepcionEnElArranqueSeMuestraSeRegistraYTerminaConCodigo3) {
  Vista3DQueFalla falla(ventanas.llamadas);
  VentanasEditores fallan = ventanas.todas();
  fallan.vista3D = &falla;
  const int codigo = entrada::ejecutar(aplicacionQt(), {"vatro"},
                                       TforVentanaPrincipal::Servicios{fallan, &ciclo, &codigos});
  EXPECT_EQ(codigo, entrada::kSalidaExcepcion);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "fallo al crear las ventanas");
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
  Directorios::dameInstanciaEn(tmp.ruta().string());
  EXPECT_NE(tmp.leer("Temporal/Vatro.log").find("fallo al crear las ventanas"), std::string::npos);
}
