// A first building as a user makes it, with the program's own windows over
// an installation of the built programs and data: "Nuevo" (the
// installation's defaults), the description, the options window and its
// "Siguiente" to the plan editor, a floor, its room and a second room beside
// it beyond the floor's outline drawn with the 3D view's tools (typed
// points), "Muros", the floors, roofs and a window in the plan editor,
// "Guardar", "Calcular", "Guardar" under a new name and "Abrir" of it, whose
// results are still its own.  With
// VATRO_CAPTURAS_CASA naming a folder, a picture of the main window is kept
// there after each step.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editors/DialogosEditor.h"
#include "editors/dialogos/DialogosElementos.h"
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
    propias = [this](VentanasEditores& v) {
      v.editor2D = &editor2D;
      v.vista3D = &vista3D;
      v.descripcion = &descripcion;
      v.opciones = &opciones;
    };
  }
  void TearDown() override {
    borrarVentana();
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
  void pulsar(float x, float y) { editor3D().pulsarTecleado(std::lround(x * 1000), std::lround(y * 1000)); }
  // A drag in the plan editor between two plan points.
  void arrastrar(float x0, float y0, float x1, float y1) {
    EditorPlanta& e = editorPlano();
    const auto px = [&e](float x) { return e.vista().mundoAPantalla("X", x); };
    const auto py = [&e](float y) { return e.vista().mundoAPantalla("Y", y); };
    e.pulsar(BotonRaton::Izquierdo, false, px(x0), py(y0));
    e.mover(true, px(x1), py(y1));
    e.mover(true, px(x1), py(y1));
    e.soltar(BotonRaton::Izquierdo, false, px(x1), py(y1));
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
  ventana->resize(1280, 900);
  ventana->show();
  avisos.olvidar();

  // "Nuevo": the installation's defaults and their catalogue items.
  ventana->btnNuevoClick();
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

  // The options window shows each default; "Siguiente" opens the plan
  // editor.
  ventana->btnOpcionesClick();
  TforVentanaOpciones& o = *opciones.formulario();
  EXPECT_EQ(o.cbCerramientoPE->currentText().toStdString(), Defectos::dameInstancia()->PEConstruccionV);
  EXPECT_NE(Defectos::dameInstancia()->PEConstruccionV, "Ninguno");
  o.g->setCurrentWidget(o.tsConstruccion);
  foto("03-opciones.png");
  o.btnSiguienteClick();
  ASSERT_NE(editor2D.ventana(), nullptr);
  EXPECT_TRUE(editor2D.ventana()->isVisible());
  foto("04-editor-plano.png");

  // The 3D view: the floor (its first room) and a second room beside it,
  // beyond the floor's outline, by typed points; then "Muros".
  ventana->btn3DClick();
  Editor3D& e3 = editor3D();
  e3.dibujo().btnCrearPlanta1Click();
  for (auto [x, y] : {std::pair{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 8.0f}, {0.0f, 8.0f}}) pulsar(x, y);
  e3.dibujo().btnCrearPlanta1Click();
  const std::string nombrePlanta = e3.nombrePlantaActual();
  auto* planta = dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre(nombrePlanta));
  ASSERT_NE(planta, nullptr);
  e3.dibujo().btnCrearEspacioClick();
  for (auto [x, y] : {std::pair{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 8.0f}, {0.0f, 8.0f}}) pulsar(x, y);
  e3.btnNuevoElementoClick();
  for (auto [x, y] : {std::pair{10.0f, 0.0f}, {18.0f, 0.0f}, {18.0f, 8.0f}, {10.0f, 8.0f}}) pulsar(x, y);
  e3.btnFinClick();
  std::string nombres;
  for (Espacio* h : espacios(*planta)) nombres += h->dameNombre() + " ";
  for (const auto& a : avisos.vistos()) nombres += "| " + a.texto;
  ASSERT_EQ(espacios(*planta).size(), 2u) << nombres;
  avisos.olvidar();
  e3.dibujo().btnCrearMurosClick();
  // The second room lies beyond the floor's outline: said.
  bool dicho = false;
  for (const auto& a : avisos.vistos()) dicho |= a.texto.find("se sale del contorno de la planta") != std::string::npos;
  EXPECT_TRUE(dicho);
  avisos.olvidar();
  foto("05-vista3d-muros.png");

  // The plan editor, as the geometry command shows it: the floor's vertices
  // in its grid; each room gets its floor on the ground and its roof, and
  // the first a window in its south wall.
  ventana->ToolButtonGeometriaClick();
  EditorPlanta& e2 = editorPlano();
  EXPECT_EQ(e2.plantaActual(), nombrePlanta);
  EXPECT_EQ(e2.rejilla().filas(), 4 + 2);
  const std::vector<Espacio*> habitaciones = espacios(*planta);
  for (Espacio* h : habitaciones) {
    e2.elegirEspacio(h->dameNombre());
    e2.definirSuelo("Suelo");
    e2.definirTecho("TechoExterior");
  }
  e2.elegirEspacio(habitaciones[0]->dameNombre());
  e2.pulsarHerramienta(H::Ventana);
  arrastrar(3, 0, 5, 0);
  e2.pulsarHerramienta(H::Ventana);
  foto("06-editor-plano-ventana.png");
  int ventanas = 0;
  for (Espacio* h : habitaciones)
    for (int i = 0; i < h->dameNumeroHijos(); ++i) ventanas += h->dameHijo(i)->dameNumeroHijos();
  EXPECT_EQ(ventanas, 1);

  // Saved: the shared edge is one interior wall.
  const std::string ruta = tmp.fichero("proyectos/casa.CTE");
  dialogos.responder(ruta);
  ASSERT_TRUE(ventana->btnGuardarClick());
  const std::string proyecto = tmp.leer("proyectos/casa.CTE");
  EXPECT_EQ(contar(proyecto, "= INTERIOR-WALL"), 1);
  // Six façades and the two flat roofs.
  EXPECT_EQ(contar(proyecto, "= EXTERIOR-WALL"), 8);
  EXPECT_EQ(contar(proyecto, "Seleccione una composición"), 0);

  // Calculated with the defaults' constructions: no element without one.
  avisos.olvidar();
  ventana->btnCalcularClick();
  for (const std::string& l : FicheroLog::dameInstancia()->dameErrores())
    EXPECT_EQ(l.find("Seleccione una composición"), std::string::npos) << l;
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Calculado));
  EXPECT_TRUE(ventana->resultadosCargados);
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
