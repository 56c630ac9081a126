// The main window with the program's 2D editor: the geometry command shows
// an opened project's first floor with its level and the grid size of the
// project's defaults, and a new project empties the editor.
#include <filesystem>
#include <string>

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>

#include "editors/plan2d/TforVentanaPoligono.h"
#include "core/Formato.h"
#include "model/building/Planta.h"
#include "tests/app/InstalacionVentana.h"

namespace {

namespace fs = std::filesystem;

class Editor2DPrograma : public pruebas::InstalacionVentana {
 protected:
  // The main window with the program's 2D editor and the example opened.
  void abrirEjemplo() {
    for (const char* f : {"fdefault", "defectos.inp", "Codigos.ini", "COF.LIB", "BDCatalogo.bdc"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / f, tmp.ruta() / "Libreria" / f,
                    fs::copy_options::overwrite_existing);
    fs::create_directories(tmp.ruta() / "proyectos");
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.CTE",
                  tmp.ruta() / "proyectos" / "vivienda.CTE");
    VentanasEditores otras = ventanas.todas();
    otras.editor2D = &editor;
    ventana = std::make_unique<TforVentanaPrincipal>(TforVentanaPrincipal::Servicios{otras, nullptr, &codigos});
    ventana->esperaImagenInicio = 0;
    ventana->mostrarModal = [this](QDialog& d) { modales.push_back(&d); };
    ASSERT_TRUE(ventana->FormCreate());
    ASSERT_NE(editor.ventana(), nullptr);
    ventana->cargarProyecto(tmp.fichero("proyectos/vivienda.CTE"));
  }
  Planta* primeraPlanta() {
    Edificio* edificio = Edificio::dameInstancia();
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
      if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i))) return p;
    return nullptr;
  }
  void TearDown() override {
    borrarVentana();
    InstalacionVentana::TearDown();
  }
  Editor2D editor;
};

// Shown by any road (here its frame shown again, as when the work area's
// windows come loose), the editor's grid holds the floor's vertices and its
// space box the floor's spaces; the options window's "Siguiente" opens it.
TEST_F(Editor2DPrograma, LaRejillaSeLlenaComoSeMuestreYSiguienteLoAbre) {
  abrirEjemplo();
  ventana->show();
  QWidget* marco = editor.ventana()->parentWidget();
  ASSERT_NE(marco, nullptr);
  marco->hide();
  editor.reiniciar();
  marco->show();
  QApplication::processEvents();
  TforVentanaPoligono& v = *editor.ventana();
  Planta* primera = primeraPlanta();
  ASSERT_NE(primera, nullptr);
  EXPECT_EQ(editor.plantaEditor(), primera->dameNombre());
  ASSERT_GT(v.editor().nVertices(), 2);
  EXPECT_EQ(v.editor().rejilla().filas(), v.editor().nVertices() + 2);
  EXPECT_FALSE(v.editor().rejilla().celda(1, 1).empty());
  EXPECT_FALSE(v.editor().rejilla().celda(v.editor().nVertices(), 2).empty());
  EXPECT_GT(v.cbEspacio->count(), 1);

  marco->hide();
  ASSERT_TRUE(ventana->ventanas().opciones->siguiente);
  ventana->ventanas().opciones->siguiente();
  EXPECT_TRUE(marco->isVisible());
  EXPECT_EQ(editor.plantaEditor(), primera->dameNombre());
  EXPECT_EQ(v.editor().rejilla().filas(), v.editor().nVertices() + 2);
  ventana->hide();
}

TEST_F(Editor2DPrograma, GeometriaDelProyectoYProyectoNuevo) {
  abrirEjemplo();

  ventana->ToolButtonGeometriaClick();
  TforVentanaPoligono& v = *editor.ventana();
  Planta* primera = primeraPlanta();
  ASSERT_NE(primera, nullptr);
  float z = -1;
  primera->dameAtributoReal("Z", z);
  EXPECT_EQ(v.cbListaPlantas->currentText().toStdString(), primera->dameNombre());
  EXPECT_EQ(editor.plantaEditor(), primera->dameNombre());
  EXPECT_EQ(v.edCota->text().toStdString(), Formato::decimales(z, 1));
  EXPECT_EQ(v.Edit1->text().toStdString(), Formato::decimales(Defectos::dameInstancia()->TamCuad, 4));
  EXPECT_GT(v.editor().nVertices(), 2);
  EXPECT_EQ(v.editor().rejilla().filas(), v.editor().nVertices() + 2);
  EXPECT_GT(v.cbEspacio->count(), 1);

  // A picture of the window as the user sees it, when asked for.
  if (const char* captura = std::getenv("VATRO_CAPTURA_EDITOR2D")) {
    ventana->resize(1280, 860);
    ventana->show();
    QApplication::processEvents();
    ventana->grab().save(captura);
  }

  ventana->btnNuevoClick();
  EXPECT_EQ(editor.plantaEditor(), "");
  EXPECT_EQ(v.cbListaPlantas->count(), 0);
  EXPECT_EQ(v.editor().poligonoActual(), nullptr);
  borrarVentana();
}

}  // namespace
