// The work area of the main window keeps its layout through the commands
// that show its child windows: each child shown maximised stays maximised
// when another is shown over it, so that closing or hiding the one on top
// uncovers the one below as it was (never a loose, overlapping window).
// Run with the program's 3D view, plan editor and options window.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/VentanaBlanca.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/plan2d/TforVentanaPoligono.h"
#include "editors/project/TforVentanaOpciones.h"
#include "editors/project/VistaPuentesTermicos.h"
#include "editors/vista3d/TFormVisualizacion3D.h"
#include "editors/vista3d/Vista3D.h"
#include "project/Proyecto.h"
#include "tests/app/InstalacionVentana.h"
#include "tests/editors/Vista3DPrueba.h"

namespace {

namespace fs = std::filesystem;

class AreaTrabajoTest : public pruebas::InstalacionVentana {
 protected:
  void SetUp() override {
    InstalacionVentana::SetUp();
    Proyecto::instalarEspacioTrabajo(&trabajo);
  }
  void TearDown() override {
    // The program's own close: its editors' windows go before the window.
    vista3D.cerrar();
    editor2D.cerrar();
    borrarVentana();
    Proyecto::instalarEspacioTrabajo(nullptr);
    InstalacionVentana::TearDown();
  }
  TforVentanaPrincipal& crearConVentanas() {
    for (const char* f : {"fdefault", "defectos.inp", "Codigos.ini", "COF.LIB", "BDCatalogo.bdc"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / f, tmp.ruta() / "Libreria" / f,
                    fs::copy_options::overwrite_existing);
    fs::create_directories(tmp.ruta() / "Proyectos");
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.CTE",
                  tmp.ruta() / "Proyectos" / "vivienda.CTE");
    // A database manager to run (the recorded processes run nothing).
    tmp.escribir("tesmo", "");
    otras = ventanas.todas();
    otras.vista3D = &vista3D;
    otras.editor2D = &editor2D;
    otras.opciones = &opciones;
    ventana = std::make_unique<TforVentanaPrincipal>(TforVentanaPrincipal::Servicios{otras, nullptr, &codigos});
    ventana->esperaImagenInicio = 0;
    ventana->mostrarModal = [](QDialog&) {};
    EXPECT_TRUE(ventana->FormCreate());
    ventana->resize(1000, 750);
    ventana->show();
    ventana->cargarProyecto(tmp.fichero("Proyectos/vivienda.CTE"));
    QApplication::processEvents();
    return *ventana;
  }
  // Every child window shown, from the bottom up, with whether it fills the
  // work area maximised.
  std::vector<std::pair<std::string, bool>> disposicion() const {
    QApplication::processEvents();
    QMdiArea& area = *ventana->areaMdi;
    std::vector<std::pair<std::string, bool>> d;
    for (QMdiSubWindow* s : area.subWindowList(QMdiArea::StackingOrder)) {
      if (!s->isVisible()) continue;
      const QWidget* w = s->widget();
      std::string nombre = w ? w->objectName().toStdString() : std::string();
      if (nombre.empty()) nombre = s->objectName().toStdString();
      if (nombre.empty()) nombre = s->windowTitle().toStdString();
      d.emplace_back(nombre,
                     s->isMaximized() && s->geometry() == area.viewport()->rect());
    }
    return d;
  }
  void todasMaximizadas(const std::string& arriba) {
    const auto d = disposicion();
    ASSERT_FALSE(d.empty());
    for (const auto& [nombre, maximizada] : d) EXPECT_TRUE(maximizada) << nombre << " is loose";
    EXPECT_EQ(d.back().first, arriba);
  }

  EspacioTrabajo trabajo;
  Vista3D vista3D{&trabajo, nullptr};
  Editor2D editor2D;
  Vista3DEnOpciones vista3DOpciones{&vista3D};
  VistaPuentesTermicos puentes{[] { return &Proyecto::actual().puentes(); }};
  VistaOpciones opciones{&trabajo, &vista3DOpciones, [this] { return &puentes; }};
  VentanasEditores otras;
};

TEST_F(AreaTrabajoTest, CadaVentanaSigueMaximizadaBajoLaSiguiente) {
  TforVentanaPrincipal& v = crearConVentanas();
  const std::string vista3DNombre = vista3D.formulario()->objectName().toStdString();
  const std::string editorNombre = editor2D.ventana()->objectName().toStdString();
  v.btn3DClick();
  todasMaximizadas(vista3DNombre);
  v.ToolButtonGeometriaClick();
  todasMaximizadas(editorNombre);
  v.btnOpcionesClick();
  const std::string opcionesNombre = disposicion().back().first;
  EXPECT_NE(opcionesNombre, editorNombre);
  todasMaximizadas(opcionesNombre);
  // The database manager's run shows the blank backdrop behind them all:
  // they stay as they were.
  v.btnBaseDatosClick();
  todasMaximizadas(opcionesNombre);
  const auto trasBaseDatos = disposicion();
  EXPECT_TRUE(std::any_of(trasBaseDatos.begin(), trasBaseDatos.end() - 1,
                          [&](const auto& n) { return n.first == v.forVentanaBlanca->objectName().toStdString(); }));
  // The 3D view shown again is as it was, and so is what it uncovers once
  // it is hidden.
  v.btn3DClick();
  todasMaximizadas(vista3DNombre);
  vista3D.formulario()->parentWidget()->hide();
  todasMaximizadas(opcionesNombre);
}

// A window closed by its × uncovers the one below as the user sees it: that
// one is the active window (its first click is its own) and shows the open
// project (the plan editor, under the 3D view since the project was opened,
// shows its floor).
TEST_F(AreaTrabajoTest, LaVentanaDescubiertaEsLaActivaYMuestraElProyecto) {
  TforVentanaPrincipal& v = crearConVentanas();
  // The program's window is the one the user works in.
  QApplication::setActiveWindow(&v);
  QMdiArea& area = *v.areaMdi;
  auto marco = [](QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); };
  v.btn3DClick();
  v.btnOpcionesClick();
  QMdiSubWindow* opciones3D = area.activeSubWindow();
  ASSERT_NE(opciones3D, nullptr);
  opciones3D->close();
  QApplication::processEvents();
  EXPECT_EQ(area.activeSubWindow(), marco(vista3D.formulario()));
  marco(vista3D.formulario())->close();
  QApplication::processEvents();
  ASSERT_EQ(area.activeSubWindow(), marco(editor2D.ventana()));
  EditorPlanta& e = editor2D.ventana()->editor();
  EXPECT_FALSE(e.plantaActual().empty());
  ASSERT_GT(e.nVertices(), 2);
  EXPECT_EQ(e.rejilla().filas(), e.nVertices() + 2);
  EXPECT_FALSE(e.rejilla().celda(1, 1).empty());
}

}  // namespace
