// A first building as the README's "A first building" makes it, step by
// step, with the program's own windows over an installation of the built
// programs and data: the main window's buttons, the 3D view's buttons and
// right-click menu and the plan editor's menus taken by their captions, the
// corners typed in the "Coordenadas" window, the rooms chosen in the plan
// editor's "Espacio" box, the window dragged with the mouse; then
// "Guardar", "Calcular" (CUMPLE), "Guardar" under a new name and "Abrir" of
// it, whose results are still its own.  With VATRO_CAPTURAS_CASA naming a
// folder, a picture of the main window is kept there after each step.
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/DialogosEditor.h"
#include "editors/dialogos/DialogosElementos.h"
#include "editors/dialogos/VentanaCoordenadas.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/plan2d/TforVentanaPoligono.h"
#include "editors/project/TforVentanaDescripcion.h"
#include "editors/project/TforVentanaOpciones.h"
#include "editors/project/VistaPuentesTermicos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/HerramientaDibujo.h"
#include "editors/vista3d/TFormVisualizacion3D.h"
#include "editors/vista3d/Vista3D.h"
#include "library/GestorBD.h"
#include "results/forms/compliance/VistaInformacion.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/project/Descripcion.h"
#include "model/spaces/Espacio.h"
#include "tests/app/VentanaProgramas.h"
#include "tests/report/PaginasPDF.h"
#include "tests/editors/Vista3DPrueba.h"

namespace {

namespace fs = std::filesystem;
using H = Herramienta;

class PrimerEdificio : public pruebas::VentanaProgramas {
 protected:
  void SetUp() override {
    VentanaProgramas::SetUp();
    Proyecto::instalarEspacioTrabajo(&plano);
    // The typed-points window the program gives the 3D view.
    coordenadas = std::make_unique<TforVentanaCoordenadasPuntos>();
    dialogosEditor().puntos = coordenadas.get();
    propias = [this](VentanasEditores& v) {
      v.editor2D = &editor2D;
      v.vista3D = &vista3D;
      v.descripcion = &descripcion;
      v.opciones = &opciones;
    };
  }
  void TearDown() override {
    borrarVentana();
    dialogosEditor().puntos = nullptr;
    coordenadas.reset();
    Proyecto::instalarEspacioTrabajo(nullptr);
    VentanaProgramas::TearDown();
  }
  // A picture of the main window, when asked for.
  void foto(const char* nombre) {
    QApplication::processEvents();
    const char* carpeta = std::getenv("VATRO_CAPTURAS_CASA");
    if (!carpeta || !*carpeta) return;
    fs::create_directories(carpeta);
    ventana->grab().save(QString::fromStdString((fs::path(carpeta) / nombre).string()));
  }
  Editor3D& editor3D() { return vista3D.formulario()->editor(); }
  EditorPlanta& editorPlano() { return editor2D.ventana()->editor(); }
  static QString q(const char* texto) { return QString::fromUtf8(texto); }
  // A button of the main window's bar, by its caption.
  void boton(const char* rotulo) {
    for (QAction* a : ventana->findChildren<QAction*>())
      if (a->text() == q(rotulo) && a->isVisible()) {
        ASSERT_TRUE(a->isEnabled()) << rotulo;
        a->trigger();
        QApplication::processEvents();
        return;
      }
    FAIL() << "no button " << rotulo;
  }
  // "Siguiente" of the options window.
  static void siguiente(TforVentanaOpciones& o) {
    auto* b = o.findChild<QPushButton*>("btnSiguiente");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->text(), "Siguiente");
    b->click();
    QApplication::processEvents();
  }
  // A button of the 3D view, by its caption.
  void boton3D(const char* rotulo) {
    for (QToolButton* b : vista3D.formulario()->findChildren<QToolButton*>())
      if (b->text() == q(rotulo) && b->isVisible()) {
        ASSERT_TRUE(b->isEnabled()) << rotulo;
        b->click();
        QApplication::processEvents();
        return;
      }
    FAIL() << "no 3D button " << rotulo;
  }
  // An entry of the 3D view's right-click menu, by its caption, as the menu
  // offers it when it opens.
  void menu3D(const char* entrada) {
    QMenu* m = vista3D.formulario()->findChild<QMenu*>("PopupDerecho");
    ASSERT_NE(m, nullptr);
    emit m->aboutToShow();
    for (QAction* a : m->actions())
      if (a->text() == q(entrada)) {
        ASSERT_TRUE(a->isVisible() && a->isEnabled()) << entrada;
        a->trigger();
        return;
      }
    FAIL() << "no entry " << entrada;
  }
  // A corner typed in the "Coordenadas" window and "Añadir".
  void esquina(const char* x, const char* y) {
    TforVentanaCoordenadasPuntos* c = coordenadas.get();
    ASSERT_TRUE(c->isVisible());
    ASSERT_EQ(c->windowTitle(), "Coordenadas");
    c->edtX->setText(x);
    c->edtY->setText(y);
    ASSERT_EQ(c->btnAceptar->text(), q("Añadir"));
    c->btnAceptar->click();
  }
  // The plan editor's picture point of a plan point.
  QPoint enImagen(float x, float y) {
    const VistaPlano& v = editorPlano().vista();
    return QPoint(static_cast<int>(v.mundoAPantalla("X", x) * v.factorZoom),
                  static_cast<int>(v.mundoAPantalla("Y", y) * v.factorZoom));
  }
  // A room chosen in the plan editor's "Espacio" box.
  void elegirEspacio(const std::string& nombre) {
    QComboBox* cb = editor2D.ventana()->cbEspacio;
    const int i = cb->findText(QString::fromStdString(nombre));
    ASSERT_GE(i, 0) << nombre;
    cb->setCurrentIndex(i);
    emit cb->activated(i);
  }
  // A right-click at a plan point and the menu's entry "submenu > entry".
  void menuPlano(float x, float y, const char* submenu, const char* entrada) {
    TforVentanaPoligono& v = *editor2D.ventana();
    QTest::mouseClick(v.Imagen, Qt::RightButton, Qt::NoModifier, enImagen(x, y));
    QMenu* m = v.menuContextual();
    ASSERT_NE(m, nullptr);
    QMenu* sub = nullptr;
    for (QAction* a : m->actions())
      if (a->text() == q(submenu) && a->isVisible() && a->isEnabled()) sub = a->menu();
    ASSERT_NE(sub, nullptr) << submenu;
    QAction* elegida = nullptr;
    for (QAction* a : sub->actions())
      if (a->text() == q(entrada) && a->isVisible() && a->isEnabled()) elegida = a;
    ASSERT_NE(elegida, nullptr) << submenu << " > " << entrada;
    m->close();
    elegida->trigger();
  }
  static std::vector<Espacio*> espacios(Planta& p) {
    std::vector<Espacio*> v;
    for (int i = 0; i < p.dameNumeroHijos(); ++i)
      if (auto* e = dynamic_cast<Espacio*>(p.dameHijo(i))) v.push_back(e);
    return v;
  }
  static int contar(const std::string& texto, const std::string& buscado) {
    int n = 0;
    for (std::size_t p = texto.find(buscado); p != std::string::npos; p = texto.find(buscado, p + 1)) ++n;
    return n;
  }

  void casaDeDosHabitaciones(unsigned char edicion, const char* localidad, float latitud,
                             const std::function<void(TforVentanaDescripcion&)>& descripcionDeLaEdicion);

  EspacioTrabajo plano;
  std::unique_ptr<TforVentanaCoordenadasPuntos> coordenadas;
  EdicionConDialogos edicion;
  Vista3D vista3D{&plano, &edicion};
  Editor2D editor2D;
  VistaDescripcion descripcion{[] { return &Proyecto::actual().descripcion(); }, &plano};
  Vista3DEnOpciones vista3DOpciones{&vista3D};
  VistaPuentesTermicos puentes{[] { return &Proyecto::actual().puentes(); }};
  VistaOpciones opciones{&plano, &vista3DOpciones, [this] { return &puentes; }};
};

// The house of two rooms made from "Nuevo" in an edition, at a locality
// of latitude `latitud`; the edition's own checks of the description are
// `descripcionDeLaEdicion`.
void PrimerEdificio::casaDeDosHabitaciones(unsigned char edicion, const char* localidad, float latitudLocalidad,
                                           const std::function<void(TforVentanaDescripcion&)>& descripcionDeLaEdicion) {
  preparar(edicion);
  // The offscreen platform's font is wider than a desktop's: at 1280 pixels
  // the 3D view's bar would keep "Vértices" behind its overflow arrow.
  ventana->resize(QGuiApplication::platformName() == "offscreen" ? 1700 : 1280, 900);
  ventana->show();
  avisos.olvidar();

  // "Nuevo": the installation's defaults and their catalogue items.
  boton("Nuevo");
  foto("01-nuevo.png");
  TforVentanaDescripcion& d = *descripcion.formulario();
  descripcionDeLaEdicion(d);
  EXPECT_EQ(d.CBLocalidad->currentText().toStdString(), localidad);
  ASSERT_TRUE(d.btnAceptarClick());
  sinAvisos();
  // The locality's latitude (localities table), as an opened project has it.
  float latitud = 0;
  Edificio::dameInstancia()->dameAtributoReal("Latitud", latitud);
  EXPECT_NEAR(latitud, latitudLocalidad, 0.01);
  foto("02-descripcion.png");

  // "Opciones" shows each default; "Siguiente" opens the plan editor.
  boton("Opciones");
  TforVentanaOpciones& o = *opciones.formulario();
  EXPECT_EQ(o.cbCerramientoPE->currentText().toStdString(), Defectos::dameInstancia()->PEConstruccionV);
  EXPECT_NE(Defectos::dameInstancia()->PEConstruccionV, "Ninguno");
  o.g->setCurrentWidget(o.tsConstruccion);
  foto("03-opciones.png");
  siguiente(o);
  ASSERT_NE(editor2D.ventana(), nullptr);
  EXPECT_TRUE(editor2D.ventana()->isVisible());
  foto("04-editor-plano.png");

  // "3D": the floor by "Planta" and its corners typed in the "Coordenadas"
  // window that "Vértices" opens, "Planta" again to end it; its two rooms
  // by "Espacio", the corners of each and, from the right-click menu,
  // "Nuevo Elemento" between them and "Fin"; then "Muros".
  boton("3D");
  boton3D("Planta");
  boton3D("Vértices");
  for (auto [x, y] : {std::pair{"0", "0"}, {"18", "0"}, {"18", "8"}, {"0", "8"}}) esquina(x, y);
  boton3D("Planta");
  const std::string nombrePlanta = editor3D().nombrePlantaActual();
  auto* planta = dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre(nombrePlanta));
  ASSERT_NE(planta, nullptr);
  boton3D("Espacio");
  for (auto [x, y] : {std::pair{"0", "0"}, {"10", "0"}, {"10", "8"}, {"0", "8"}}) esquina(x, y);
  menu3D("Nuevo Elemento");
  for (auto [x, y] : {std::pair{"10", "0"}, {"18", "0"}, {"18", "8"}, {"10", "8"}}) esquina(x, y);
  menu3D("Fin");
  std::string nombres;
  for (Espacio* h : espacios(*planta)) nombres += h->dameNombre() + " ";
  for (const auto& a : avisos.vistos()) nombres += "| " + a.texto;
  ASSERT_EQ(espacios(*planta).size(), 2u) << nombres;
  avisos.olvidar();
  boton3D("Muros");
  // Both rooms lie inside the floor's outline: nothing to say.
  for (const auto& a : avisos.vistos()) ADD_FAILURE() << a.texto;
  avisos.olvidar();
  foto("05-vista3d-muros.png");

  // "Opciones" > "Siguiente": the plan editor with the floor.  Each room,
  // chosen in "Espacio", gets from the right-click menu inside it its floor
  // on the ground and its roof; the first a window dragged along its south
  // side with the window tool.
  boton("Opciones");
  siguiente(*opciones.formulario());
  QApplication::processEvents();
  TforVentanaPoligono& v = *editor2D.ventana();
  ASSERT_TRUE(v.isVisible());
  EXPECT_EQ(v.cbListaPlantas->currentText().toStdString(), nombrePlanta);
  const std::vector<Espacio*> habitaciones = espacios(*planta);
  const float centros[2] = {5, 14};
  for (int i = 0; i < 2; ++i) {
    elegirEspacio(habitaciones[static_cast<std::size_t>(i)]->dameNombre());
    menuPlano(centros[i], 4, "Suelo", "Contacto terreno");
    menuPlano(centros[i], 4, "Definición techo", "Exterior");
  }
  elegirEspacio(habitaciones[0]->dameNombre());
  QToolButton* ventanaNueva = v.findChild<QToolButton*>("btnVentana");
  ASSERT_EQ(ventanaNueva->toolTip(), "Crea una Ventana");
  ventanaNueva->click();
  avisos.olvidar();
  QTest::mousePress(v.Imagen, Qt::LeftButton, Qt::NoModifier, enImagen(3, 0));
  for (float x : {4.0f, 5.0f}) {
    QMouseEvent mover(QEvent::MouseMove, enImagen(x, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v.Imagen, &mover);
  }
  QTest::mouseRelease(v.Imagen, Qt::LeftButton, Qt::NoModifier, enImagen(5, 0));
  for (const auto& a : avisos.vistos()) ADD_FAILURE() << a.texto;
  ventanaNueva->click();
  foto("06-editor-plano-ventana.png");
  int ventanas = 0;
  for (Espacio* h : habitaciones)
    for (int i = 0; i < h->dameNumeroHijos(); ++i) ventanas += h->dameHijo(i)->dameNumeroHijos();
  EXPECT_EQ(ventanas, 1);

  // Saved: the shared edge is one interior wall.
  const std::string ruta = tmp.fichero("proyectos/casa.CTE");
  dialogos.responder(ruta);
  boton("Guardar");
  ASSERT_TRUE(fs::exists(ruta));
  const std::string proyecto = tmp.leer("proyectos/casa.CTE");
  EXPECT_EQ(contar(proyecto, "= INTERIOR-WALL"), 1);
  // Six façades and the two flat roofs.
  EXPECT_EQ(contar(proyecto, "= EXTERIOR-WALL"), 8);
  EXPECT_EQ(contar(proyecto, "Seleccione una composición"), 0);

  // Calculated with the defaults' constructions: no element without one.
  avisos.olvidar();
  boton("Calcular");
  for (const std::string& l : FicheroLog::dameInstancia()->dameErrores())
    EXPECT_EQ(l.find("Seleccione una composición"), std::string::npos) << l;
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Calculado));
  EXPECT_TRUE(ventana->resultadosCargados);
  // The results: it complies.
  std::string veredicto;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* l = qobject_cast<QLabel*>(w); l && l->objectName() == "lbCumple" && l->isVisible())
      veredicto = l->text().toStdString();
  EXPECT_EQ(veredicto, "CUMPLE");
  foto("07-resultados.png");

  // Saved under a new name typed without an extension and opened again:
  // the catalogue items it uses are still catalogue items (nothing listed
  // as obsolete), so its engine input leaves them out as before.
  dialogos.responder(tmp.fichero("proyectos/casa nueva"));
  ASSERT_TRUE(ventana->btnGuardarClick());
  EXPECT_TRUE(fs::exists(tmp.ruta() / "proyectos" / "casa nueva.CTE"));
  std::vector<std::string> obsoletos;
  alMostrar = [&](QDialog& dialogo) {
    if (auto* f = dynamic_cast<TforInformacion*>(&dialogo)) obsoletos = f->lineas();
  };
  avisos.olvidar();
  ventana->cargarProyecto(tmp.fichero("proyectos/casa nueva.CTE"));
  EXPECT_TRUE(obsoletos.empty()) << obsoletos.front();
  // Its walls come back in the order they were drawn in, so the engine input
  // made from it is the one its results were calculated from: they are its
  // results, not stale ones.
  for (const auto& a : avisos.vistos()) EXPECT_EQ(a.texto.find("no corresponden"), std::string::npos) << a.texto;
  EXPECT_TRUE(ventana->resultadosCargados);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Calculado));
  ObjetoBase* lana = GestorBD::delProyecto().dameElemento(13, "MW 041");
  ASSERT_NE(lana, nullptr);
  EXPECT_TRUE(lana->esLibreria());
  EXPECT_EQ(tmp.leer("Datos/NewBDL.inp").find("\"MW 041\" = MATERIAL"), std::string::npos);
  ventana->hide();
}

TEST_F(PrimerEdificio, LaCasaDeDosHabitacionesDesdeNuevo) {
  REQUIERE_PANTALLA();
  casaDeDosHabitaciones(Version::kVatro, "Bilbao", 43.26f, [](TforVentanaDescripcion& d) {
    d.CBLocalidad->setCurrentIndex(d.CBLocalidad->findText("Bilbao"));
    d.CBLocalidadChange();
  });
}

// Edition 2 is the demand edition at Sevilla: its description has Sevilla
// chosen and the dwelling's use type, and the house calculates there.
TEST_F(PrimerEdificio, LaCasaEnLaEdicionDeSevilla) {
  REQUIERE_PANTALLA();
  casaDeDosHabitaciones(Version::kEdicion2, "Sevilla", 37.39f, [](TforVentanaDescripcion& d) {
    QStringList localidades;
    for (int i = 0; i < d.CBLocalidad->count(); ++i)
      if (d.CBLocalidad->itemText(i) != "-- Seleccionar --") localidades << d.CBLocalidad->itemText(i);
    EXPECT_EQ(localidades, QStringList{"Sevilla"});
    EXPECT_EQ(d.edLatitud->text().toStdString(), "37.39");
    EXPECT_EQ(d.edAltitud->text().toStdString(), "9.00");
    EXPECT_EQ(d.cbTipoUso->currentText().toStdString(), "Residencial");
  });
  // Its engine input as the main edition's: the locality, the use
  // profiles of its spaces, the dwelling's seasons.
  const std::string entrada = tmp.leer("Datos/NewBDL.inp");
  EXPECT_NE(entrada.find("LOCALIDAD = \"Sevilla\""), std::string::npos);
  EXPECT_NE(entrada.find("ALTITUDE  = 9.000000"), std::string::npos);
  EXPECT_NE(entrada.find("\"Residencial\" = SPACE-CONDITIONS"), std::string::npos);
  EXPECT_NE(entrada.find("HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12)"), std::string::npos);
  // And its report, the main edition's.
  ventana->btnPDFClick();
  sinAvisos();
  const fs::path informe = tmp.ruta() / "Documentos" / "casa nueva.pdf";
  ASSERT_TRUE(fs::exists(informe));
  if (!pruebas::salidaDe("command -v pdftotext").empty()) {
    const std::string texto = pruebas::textoPDF(informe.string());
    EXPECT_NE(texto.find("Sevilla"), std::string::npos);
    EXPECT_NE(texto.find("B4"), std::string::npos);
  }
}

}  // namespace
