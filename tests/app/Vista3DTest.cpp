// The main window with the program's 3D view: the commands that would leave
// the view refuse while singular closures are made, a new project empties
// the view's state, the dwelling of examples/ opened shows one record per
// element of the building, where a click on a wall marks it (drawn), and
// the view is whole after its wall dialog, accepted or cancelled.
#include "tests/app/InstalacionVentana.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QOpenGLWidget>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <filesystem>
#include <set>

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkFollower.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkWindowToImageFilter.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "editors/DialogosEditor.h"
#include "editors/dialogos/DialogosElementos.h"
#include "editors/dialogos/VistaPared.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/plan2d/EditorPlanta.h"
#include "editors/plan2d/TforVentanaPoligono.h"
#include "editors/project/TforVentanaOpciones.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/HerramientaForjados.h"
#include "editors/vista3d/OrdenesElementos.h"
#include "editors/vista3d/TFormVisualizacion3D.h"
#include "editors/vista3d/TforVentanaArbol.h"
#include "editors/vista3d/Vista3D.h"
#include "model/building/BuscarElemento.h"
#include "model/building/Planta.h"
#include "library/Hueco.h"
#include "library/bdHuecos.h"
#include "model/envelope/ParedExterior.h"
#include "model/openings/Ventana.h"
#include "platform/qt/Modal.h"
#include "project/Proyecto.h"
#include "tests/editors/Vista3DPrueba.h"

namespace {

namespace fs = std::filesystem;

class Vista3DTest : public pruebas::InstalacionVentana {
 protected:
  TforVentanaPrincipal& crearCon3D() {
    for (const char* f : {"fdefault", "defectos.inp", "Codigos.ini", "COF.LIB", "BDCatalogo.bdc"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / f, tmp.ruta() / "Libreria" / f,
                    fs::copy_options::overwrite_existing);
    fs::create_directories(tmp.ruta() / "Proyectos");
    otras = ventanas.todas();
    otras.vista3D = &vista3D;
    ventana = std::make_unique<TforVentanaPrincipal>(TforVentanaPrincipal::Servicios{otras, nullptr, &codigos});
    ventana->esperaImagenInicio = 0;
    ventana->mostrarModal = [this](QDialog& d) { modales.push_back(&d); };
    EXPECT_TRUE(ventana->FormCreate());
    avisos.olvidar();
    return *ventana;
  }
  Editor3D& editor() { return vista3D.formulario()->editor(); }

  VentanasEditores otras;
  Vista3D vista3D;
};

TEST_F(Vista3DTest, MientrasSeHacenCerramientosSingularesNoSeSale) {
  TforVentanaPrincipal& v = crearCon3D();
  ASSERT_NE(vista3D.formulario(), nullptr);
  EXPECT_EQ(vista3D.formulario()->windowTitle().toStdString(), "Visualización del Edificio");
  editor().control("btnCrearCubiertas").abajo = true;
  ASSERT_TRUE(v.ventanas().vista3D->creandoCubiertas());
  ventanas.llamadas.clear();
  v.btnCompararClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "Debe terminar la creación de Elementos Singulares,\n antes de salir de la visualización 3D");
  EXPECT_EQ(ventanas.cuantas("descripcion.mostrarDescripcion(true)"), 0);

  editor().control("btnCrearCubiertas").abajo = false;
  avisos.olvidar();
  v.btnCompararClick();
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_EQ(ventanas.cuantas("descripcion.mostrarDescripcion(true)"), 1);
}

TEST_F(Vista3DTest, LaBaseDeDatosCierraElArbol) {
  TforVentanaPrincipal& v = crearCon3D();
  editor().btnArbolClick();
  ASSERT_TRUE(vista3D.arbolAbierto());
  ASSERT_TRUE(vista3D.formulario()->arbol()->isVisible());
  v.btnBaseDatosClick();
  EXPECT_FALSE(vista3D.arbolAbierto());
  EXPECT_FALSE(vista3D.formulario()->arbol()->isVisible());
}

TEST_F(Vista3DTest, LaVistaCerradaConSuAspaVuelveConSusControles) {
  TforVentanaPrincipal& v = crearCon3D();
  v.btn3DClick();
  auto* marco = qobject_cast<QMdiSubWindow*>(vista3D.formulario()->parentWidget());
  ASSERT_NE(marco, nullptr);
  ASSERT_FALSE(vista3D.formulario()->isHidden());
  marco->close();
  ASSERT_TRUE(marco->isHidden());
  v.btn3DClick();
  EXPECT_FALSE(marco->isHidden());
  EXPECT_FALSE(vista3D.formulario()->isHidden()) << "the frame comes back with the view in it";
}

TEST_F(Vista3DTest, LosMenusDeForjadosYVentanasYLaListaDePlantas) {
  crearCon3D();
  TFormVisualizacion3D& f = *vista3D.formulario();
  f.accion("btnForjadoManual")->trigger();
  EXPECT_TRUE(editor().forjados().forjadoManual());
  EXPECT_TRUE(f.accion("btnForjadoManual")->isChecked());
  EXPECT_FALSE(f.accion("btnForjadoAutomatico")->isChecked());
  f.accion("SueloAdiabatico")->trigger();
  EXPECT_EQ(editor().forjados().tipoForjado(), 7);
  f.accion("TechoExterior")->trigger();
  EXPECT_EQ(editor().forjados().tipoForjado(), 6);
  f.accion("btnSeleccionarEspacio")->trigger();
  EXPECT_TRUE(f.accion("btnSeleccionarEspacio")->isChecked());
  EXPECT_FALSE(f.accion("btnDefinirVentana")->isChecked());
  // Delete in the floor list asks to delete the current floor.
  Edificio::dameInstancia()->anadirHijo(new Planta("P1"));
  editor().FormActivate();
  avisos.olvidar();
  avisos.responder(plataforma::Respuesta::No);
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(f.cbListaPlantas, &tecla);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "¿Está seguro de que desea eliminar la planta P1?");
  EXPECT_EQ(editor().listaPlantas(), (std::vector<std::string>{"P1"}));
}

TEST_F(Vista3DTest, UnProyectoNuevoVaciaElEstadoDelEditor) {
  TforVentanaPrincipal& v = crearCon3D();
  Edificio::dameInstancia()->anadirHijo(new Planta("P1"));
  editor().FormActivate();
  ASSERT_EQ(editor().nombrePlantaActual(), "P1");
  editor().control("btnCrearEspacio").abajo = true;
  editor().alternarVisibilidad("EspaciosVisibles1");
  // A navigation tool down and the pointer's read-out somewhere.
  editor().btnZoomClick();
  ASSERT_TRUE(editor().modoZoom());
  vista3D.formulario()->stX->setText("-46.62");

  v.btnNuevoClick();
  EXPECT_FALSE(editor().modoZoom());
  EXPECT_FALSE(editor().control("btnZoom").abajo);
  EXPECT_TRUE(editor().control("btnDefinirPuntos").abajo);
  EXPECT_EQ(vista3D.formulario()->stX->text().toStdString(), "0.00");
  EXPECT_EQ(editor().nombrePlantaActual(), "");
  EXPECT_TRUE(editor().listaPlantas().empty());
  EXPECT_FALSE(editor().control("btnCrearEspacio").abajo);
  EXPECT_EQ(editor().control("EspaciosVisibles1").texto, "Espacios Visibles");
  // The close rebuilt the editor with its tools.
  EXPECT_TRUE(editor().control("btnCrearPlanta").habilitado);
}

TEST_F(Vista3DTest, LaViviendaAbiertaSeVeYUnClicMarcaUnMuro) {
  REQUIERE_PANTALLA();
  TforVentanaPrincipal& v = crearCon3D();
  const std::string ruta = (tmp.ruta() / "Proyectos" / "vivienda.CTE").string();
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.CTE", ruta);
  v.resize(1000, 750);
  v.show();
  v.cargarProyecto(ruta);
  ASSERT_EQ(Proyecto::actual().nombre(), "vivienda");
  QApplication::processEvents();

  // One record per element of the building with an outline.
  Vedificio& escena = vista3D.formulario()->escena();
  std::set<int> esperados;
  Edificio* edificio = Edificio::dameInstancia();
  int muros = 0;
  for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
    auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i));
    if (!p) continue;
    esperados.insert(p->dameCodigoUnico());
    for (int j = 0; j < p->dameNumeroHijos(); ++j) {
      auto* e = dynamic_cast<Contenedor*>(p->dameHijo(j));
      esperados.insert(e->dameCodigoUnico());
      for (int k = 0; k < e->dameNumeroHijos(); ++k) {
        auto* m = dynamic_cast<Contenedor*>(e->dameHijo(k));
        esperados.insert(m->dameCodigoUnico());
        ++muros;
        for (int w = 0; m && w < m->dameNumeroHijos(); ++w)
          if (auto* ventanaHueco = dynamic_cast<Ventana*>(m->dameHijo(w)))
            esperados.insert(ventanaHueco->dameCodigoUnico());
      }
    }
  }
  ASSERT_GT(muros, 0);
  // (A window's shading devices are records of its own besides.)
  std::set<int> registros;
  for (const auto& r : escena.registros()) {
    ObjetoBase* elemento = buscarElemento(r->identificador);
    ASSERT_NE(elemento, nullptr) << r->nombreElemento;
    if (r->tipo == 54) EXPECT_EQ(elemento->dameTipo(), Ventana::TIPO);
    else EXPECT_TRUE(registros.insert(r->identificador).second) << r->nombreElemento;
    EXPECT_TRUE(r->enEscena) << r->nombreElemento;
  }
  EXPECT_EQ(registros, esperados);
  EXPECT_EQ(editor().nombrePlantaActual(), editor().listaPlantas().front());

  // A click at the middle of an exterior wall seen from the south marks it.
  editor().PVSurClick();
  escena.dibujar();
  const poligono* pared = nullptr;
  double medio[3] = {0, 0, 0};
  // The southernmost wall along x.
  for (const auto& r : escena.registros()) {
    if (r->tipo != 3 || std::fabs(r->normal[1]) < 0.9) continue;
    double caja[6] = {1e30, -1e30, 1e30, -1e30, 1e30, -1e30};
    for (const plataforma::PuntoEscena& q : r->puntos) {
      const float c[3] = {q.x, q.y, q.z};
      for (int k = 0; k < 3; ++k) caja[2 * k] = std::min(caja[2 * k], double(c[k])), caja[2 * k + 1] = std::max(caja[2 * k + 1], double(c[k]));
    }
    if (pared && caja[2] >= medio[1]) continue;
    pared = r.get();
    medio[0] = 0.5 * (caja[0] + caja[1]);
    medio[1] = caja[2];
    medio[2] = 0.5 * (caja[4] + caja[5]);
  }
  ASSERT_NE(pared, nullptr) << "a wall along x";
  vtkRenderer* renderer = escena.renderer();
  renderer->SetWorldPoint(medio[0], medio[1] - 0.01, medio[2], 1);
  renderer->WorldToDisplay();
  double d[3];
  renderer->GetDisplayPoint(d);
  const int alto = renderer->GetRenderWindow()->GetSize()[1];
  const int x = static_cast<int>(std::floor(d[0])), y = alto - 1 - static_cast<int>(std::floor(d[1]));
  editor().pulsar(x, y, true, false);
  editor().soltar(x, y, false);
  EXPECT_EQ(escena.idMarcado(), pared->identificador) << pared->nombreElemento << " at " << x << "," << y;
}

// A project on the command line is opened before the main window shows:
// the 3D view draws nothing while the window is hidden (after its first,
// empty picture), and shows the building once the window shows, in one
// drawing (the drawing widget's paint as it takes its shown size, or the
// drawing kept for the showing, not both).
TEST_F(Vista3DTest, LoAbiertoAntesDeMostrarseSeDibujaAlMostrarse) {
  REQUIERE_PANTALLA();
  TforVentanaPrincipal& v = crearCon3D();
  const std::string ruta = (tmp.ruta() / "Proyectos" / "vivienda.CTE").string();
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.CTE", ruta);
  auto* panel = vista3D.formulario()->findChild<BCBvtkRenderWindow*>("VentanaVisualizacion");
  ASSERT_NE(panel, nullptr);
  vtkRenderWindow* w = panel->GetRenderWindow();
  int dibujos = 0;
  vtkNew<vtkCallbackCommand> cuenta;
  cuenta->SetClientData(&dibujos);
  cuenta->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
  w->AddObserver(vtkCommand::EndEvent, cuenta);

  v.resize(1000, 750);
  v.abrirLineaComandos(ruta);
  ASSERT_EQ(Proyecto::actual().nombre(), "vivienda");
  QApplication::processEvents();
  EXPECT_EQ(dibujos, 0);

  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  for (int i = 0; i < 5; ++i) QTest::qWait(20);
  EXPECT_EQ(dibujos, 1) << "drawn once as the window shows";
  // What the panel shows.
  const QImage imagen = static_cast<QOpenGLWidget*>(panel->superficie())->grabFramebuffer();
  int edificio = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) edificio += imagen.pixel(x, y) != imagen.pixel(0, 0);
  EXPECT_GT(edificio, 5000) << "the building drawn";
}

// The options window's projection switch on the view of a project opened
// before the main window shows: the camera changes at once, the drawing
// waits for the showing.
TEST_F(Vista3DTest, LaProyeccionDeLasOpcionesEnLaVistaOcultaSeDibujaAlMostrarse) {
  REQUIERE_PANTALLA();
  TforVentanaPrincipal& v = crearCon3D();
  const std::string ruta = (tmp.ruta() / "Proyectos" / "vivienda.CTE").string();
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.CTE", ruta);
  v.resize(1000, 750);
  v.abrirLineaComandos(ruta);
  QApplication::processEvents();
  auto* panel = vista3D.formulario()->findChild<BCBvtkRenderWindow*>("VentanaVisualizacion");
  ASSERT_NE(panel, nullptr);
  int dibujos = 0;
  vtkNew<vtkCallbackCommand> cuenta;
  cuenta->SetClientData(&dibujos);
  cuenta->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
  panel->GetRenderWindow()->AddObserver(vtkCommand::EndEvent, cuenta);

  Vista3DEnOpciones(&vista3D).ponerProyeccion(false);
  EXPECT_TRUE(panel->GetRenderer()->GetActiveCamera()->GetParallelProjection());
  EXPECT_EQ(dibujos, 0);
  EXPECT_TRUE(panel->dibujoPendiente());

  v.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
  for (int i = 0; i < 5; ++i) QTest::qWait(20);
  EXPECT_GT(dibujos, 0);
  EXPECT_TRUE(panel->GetRenderer()->GetActiveCamera()->GetParallelProjection());
}

// The 3D view as the program makes it, with its work plane and the element
// dialogs registered.
class DialogoMuroEnVistaTest : public pruebas::InstalacionVentana {
 protected:
  void SetUp() override {
    InstalacionVentana::SetUp();
    anterioresDialogos = instalarDialogosEditor(&dialogosEditor_);
    registrarDialogosElementos(dialogosEditor_);
    Proyecto::instalarEspacioTrabajo(&trabajo);
  }
  void TearDown() override {
    borrarVentana();
    Proyecto::instalarEspacioTrabajo(nullptr);
    instalarDialogosEditor(anterioresDialogos);
    InstalacionVentana::TearDown();
  }
  TforVentanaPrincipal& abrirVivienda() {
    for (const char* f : {"fdefault", "defectos.inp", "Codigos.ini", "COF.LIB", "BDCatalogo.bdc"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / f, tmp.ruta() / "Libreria" / f,
                    fs::copy_options::overwrite_existing);
    fs::create_directories(tmp.ruta() / "Proyectos");
    otras = ventanas.todas();
    otras.vista3D = &vista3D;
    if (editor2D) otras.editor2D = editor2D;
    ventana = std::make_unique<TforVentanaPrincipal>(TforVentanaPrincipal::Servicios{otras, nullptr, &codigos});
    ventana->esperaImagenInicio = 0;
    ventana->mostrarModal = [](QDialog&) {};
    EXPECT_TRUE(ventana->FormCreate());
    const std::string ruta = (tmp.ruta() / "Proyectos" / "vivienda.CTE").string();
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.CTE", ruta);
    ventana->resize(1000, 750);
    ventana->show();
    ventana->cargarProyecto(ruta);
    ventana->btn3DClick();
    QApplication::processEvents();
    avisos.olvidar();
    return *ventana;
  }
  Editor3D& editor() { return vista3D.formulario()->editor(); }
  Vedificio& escena() { return vista3D.formulario()->escena(); }
  // What the panel shows, drawn now (as the render window reads it back).
  static QImage dibujado(BCBvtkRenderWindow& panel) {
    vtkRenderWindow* ventana = panel.GetRenderWindow();
    ventana->Render();
    vtkNew<vtkWindowToImageFilter> captura;
    captura->SetInput(ventana);
    captura->ReadFrontBufferOff();
    captura->Update();
    vtkImageData* datos = captura->GetOutput();
    int dimensiones[3];
    datos->GetDimensions(dimensiones);
    QImage imagen(dimensiones[0], dimensiones[1], QImage::Format_RGB32);
    const int componentes = datos->GetNumberOfScalarComponents();
    for (int y = 0; y < dimensiones[1]; ++y)
      for (int x = 0; x < dimensiones[0]; ++x) {
        auto* p = static_cast<unsigned char*>(datos->GetScalarPointer(x, y, 0));
        imagen.setPixel(x, dimensiones[1] - 1 - y, qRgb(p[0], p[1 % componentes], p[2 % componentes]));
      }
    return imagen;
  }
  // Pixels of another colour than the picture's corner (its background).
  static int dibujados(const QImage& imagen) {
    if (imagen.isNull()) return 0;
    const QRgb fondo = imagen.pixel(0, 0);
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
      for (int x = 0; x < imagen.width(); ++x)
        if (imagen.pixel(x, y) != fondo) ++n;
    return n;
  }
  // The view's props.
  static std::set<vtkProp*> props(vtkRenderer* r) {
    std::set<vtkProp*> s;
    vtkPropCollection* c = r->GetViewProps();
    c->InitTraversal();
    while (vtkProp* p = c->GetNextProp()) s.insert(p);
    return s;
  }

  EspacioTrabajo trabajo;
  DialogosEditor dialogosEditor_;
  DialogosEditor* anterioresDialogos = nullptr;
  EdicionConDialogos edicion;
  VentanasEditores otras;
  Vista3D vista3D{&trabajo, &edicion};
  formularios::Mostrador anteriorMostrador;
  // The program's plan editor in place of the recording one (none: that).
  VentanaEditor2D* editor2D = nullptr;
};

// The wall dialog of a wall with a window, opened from the element tree:
// another window type chosen, "Cambiar hueco", then "Aceptar" or
// "Cancelar".  Its preview draws the wall, and the main view keeps every
// actor it had (the work plane, the axes and their labels, the walls), its
// labels follow its camera, and it still draws the building and follows a
// change of view.
TEST_F(DialogoMuroEnVistaTest, LaVistaQuedaEnteraTrasElDialogoDelMuro) {
  REQUIERE_PANTALLA();
  abrirVivienda();
  bdHuecos* tipos = bdHuecos::dameInstancia(bdLibreria::kPrograma);
  tipos->anadirHijo(new Hueco("Otra ventana"));
  Edificio* edificio = Edificio::dameInstancia();
  ParedExterior* muro = nullptr;
  for (int i = 0; i < edificio->dameNumeroHijos() && !muro; ++i)
    if (auto* p = dynamic_cast<Contenedor*>(edificio->dameHijo(i)))
      for (int j = 0; j < p->dameNumeroHijos() && !muro; ++j)
        if (auto* e = dynamic_cast<Contenedor*>(p->dameHijo(j)))
          for (int k = 0; k < e->dameNumeroHijos() && !muro; ++k)
            if (auto* m = dynamic_cast<ParedExterior*>(e->dameHijo(k)); m && m->dameNumeroHijos() > 0) muro = m;
  ASSERT_NE(muro, nullptr);
  auto* hueco = dynamic_cast<Ventana*>(muro->dameHijo(0));
  ASSERT_NE(hueco, nullptr);

  BCBvtkRenderWindow& panel = *vista3D.formulario()->findChild<BCBvtkRenderWindow*>("VentanaVisualizacion");
  vtkRenderer* principal = escena().renderer();
  ASSERT_NE(trabajo.actorPlano(), nullptr);
  editor().btnArbolClick();
  TforVentanaArbol& arbol = *vista3D.formulario()->arbol();
  const QList<QTreeWidgetItem*> nodos =
      arbol.tvGeometria->findItems(QString::fromStdString(muro->dameNombre()), Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(nodos.size(), 1);

  for (const bool aceptar : {true, false}) {
    SCOPED_TRACE(aceptar ? "Aceptar" : "Cancelar");
    editor().PVSurClick();
    const std::set<vtkProp*> antes = props(principal);
    const int dibujoAntes = dibujados(dibujado(panel));
    ASSERT_GT(dibujoAntes, 1000);
    ASSERT_TRUE(antes.count(trabajo.actorPlano()));
    ASSERT_TRUE(antes.count(escena().actorEjes()));
    const poligono* registroHueco = escena().buscarPoligono(hueco->dameCodigoUnico());
    ASSERT_NE(registroHueco, nullptr);

    // Another window type than the window's.
    std::string tipoAntes;
    hueco->dameAtributoTexto("Hueco", tipoAntes);
    const std::string otro = tipoAntes == "Otra ventana" ? "Doble bajo emisivo" : "Otra ventana";
    int previa = 0;
    anteriorMostrador = formularios::instalarMostrador([&](QDialog& d) {
      auto* f = dynamic_cast<TforVentanaPared*>(&d);
      if (!f) return static_cast<int>(QDialog::Rejected);
      d.show();
      QApplication::processEvents();
      previa = dibujados(dibujado(*f->VentanaRep));
      f->sgHuecos->setCurrentCell(1, 1);
      f->cbHuecos->setCurrentIndex(f->cbHuecos->findText(QString::fromStdString(otro)));
      f->btnCambiar->click();
      QApplication::processEvents();
      (aceptar ? f->btnAceptar : f->btnCancelar)->click();
      d.hide();
      return d.result();
    });
    arbol.tvGeometria->setCurrentItem(nodos.front());
    const std::optional<EntradaMenu> menu = arbol.PopupMenu2Popup();
    ASSERT_TRUE(menu);
    const EntradaMenu* editar = menu->buscar("Editar");
    ASSERT_NE(editar, nullptr);
    editor().ejecutar(*editar);
    formularios::instalarMostrador(anteriorMostrador);
    QApplication::processEvents();
    EXPECT_GT(previa, 100) << "the preview draws the wall";
    std::string tipo;
    hueco->dameAtributoTexto("Hueco", tipo);
    EXPECT_EQ(tipo, aceptar ? otro : tipoAntes);

    // Every actor the view had is still there (the records' drawing among
    // them, made again).
    const std::set<vtkProp*> despues = props(principal);
    const poligono* nuevo = escena().buscarPoligono(hueco->dameCodigoUnico());
    ASSERT_NE(nuevo, nullptr);
    for (vtkProp* p : antes) {
      if (!escena().dibujaRegistros(p)) {
        EXPECT_TRUE(despues.count(p));
      }
    }
    EXPECT_EQ(despues.size(), antes.size());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(escena().etiquetaEje(i)->GetCamera(), principal->GetActiveCamera());
    // It draws as before, and another view draws something else.
    const QImage sur = dibujado(panel);
    EXPECT_GT(dibujados(sur), dibujoAntes * 9 / 10);
    editor().PVNorteClick();
    const QImage norte = dibujado(panel);
    EXPECT_GT(dibujados(norte), 1000);
    EXPECT_NE(norte, sur);
  }
}

// With the program's plan editor: a space and then its floor deleted in
// the 3D view leave the plan editor's floor and space lists (its combos
// among them) and the element tree at once, without either being shown
// again.
class VistasSiguenAlModeloTest : public DialogoMuroEnVistaTest {
 protected:
  VistasSiguenAlModeloTest() { editor2D = &plano; }
  void TearDown() override {
    DialogoMuroEnVistaTest::TearDown();
    plano.cerrar();
  }
  static std::vector<std::string> textos(const QComboBox* c) {
    std::vector<std::string> t;
    for (int i = 0; i < c->count(); ++i) t.push_back(c->itemText(i).toStdString());
    return t;
  }
  bool enArbol(const std::string& nombre) {
    return !vista3D.formulario()->arbol()->tvGeometria->findItems(QString::fromStdString(nombre),
                                                                   Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
  }
  Editor2D plano;
};

TEST_F(VistasSiguenAlModeloTest, LoBorradoEnLaVista3DSaleDelPlanoYDelArbol) {
  REQUIERE_PANTALLA();
  TforVentanaPrincipal& v = abrirVivienda();
  v.ToolButtonGeometriaClick();
  TforVentanaPoligono& ventanaPlano = *plano.ventana();
  const EditorPlanta& ed = ventanaPlano.editor();
  ASSERT_EQ(ed.plantaActual(), "P01");
  ASSERT_EQ(ed.listaEspacios(), (std::vector<std::string>{"", "P01_E01", "P01_E02"}));
  v.btn3DClick();
  QApplication::processEvents();
  editor().btnArbolClick();
  ASSERT_TRUE(enArbol("P01_E02"));
  Planta* p01 = dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre("P01"));
  ASSERT_NE(p01, nullptr);
  ObjetoBase* e02 = p01->buscarPorNombre("P01_E02");
  ASSERT_NE(e02, nullptr);

  avisos.responder(plataforma::Respuesta::Si);
  editor().ordenesElementos().EliminarElemento(e02->dameCodigoUnico());
  ASSERT_EQ(p01->buscarPorNombre("P01_E02"), nullptr);
  EXPECT_EQ(ed.listaEspacios(), (std::vector<std::string>{"", "P01_E01"}));
  EXPECT_EQ(textos(ventanaPlano.cbEspacio), (std::vector<std::string>{"", "P01_E01"}));
  EXPECT_FALSE(enArbol("P01_E02"));
  EXPECT_TRUE(enArbol("P01_E01"));

  avisos.responder(plataforma::Respuesta::Si);
  editor().ordenesElementos().EliminarElemento(p01->dameCodigoUnico());
  ASSERT_EQ(Edificio::dameInstancia()->buscarPorNombre("P01"), nullptr);
  // The plan editor goes to the floor left, as when it is shown.
  EXPECT_EQ(ed.listaPlantas(), (std::vector<std::string>{"P02"}));
  EXPECT_EQ(ed.plantaActual(), "P02");
  EXPECT_EQ(textos(ventanaPlano.cbListaPlantas), (std::vector<std::string>{"P02"}));
  EXPECT_EQ(ventanaPlano.cbListaPlantas->currentText(), "P02");
  auto* p02 = dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre("P02"));
  ASSERT_NE(p02, nullptr);
  std::vector<std::string> espacios{""};
  for (int i = 0; i < p02->dameNumeroHijos(); ++i) espacios.push_back(p02->dameHijo(i)->dameNombre());
  EXPECT_EQ(ed.listaEspacios(), espacios);
  EXPECT_EQ(textos(ventanaPlano.cbEspacio), espacios);
  EXPECT_EQ(ed.espacioActual(), "");
  ASSERT_NE(ed.poligonoActual(), nullptr);
  EXPECT_EQ(ed.poligonoActual()->dameNombre(), p02->dameNombrePoligono());
  EXPECT_FALSE(enArbol("P01"));
  EXPECT_FALSE(enArbol("P01_E01"));
  EXPECT_TRUE(enArbol("P02"));
  // Pictures of the plan editor and the tree as they stand, when asked for.
  if (const char* carpeta = std::getenv("VATRO_CAPTURA_VISTAS")) {
    QApplication::processEvents();
    ventanaPlano.grab().save(QString::fromStdString(std::string(carpeta) + "/plano.png"));
    vista3D.formulario()->arbol()->grab().save(QString::fromStdString(std::string(carpeta) + "/arbol.png"));
  }
  EXPECT_TRUE(enArbol("Edificio"));
}

}  // namespace
