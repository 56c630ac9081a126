// The schedule editor in the program: a peak-load project opened fills its
// tree with the project's schedules, by group; the reset empties the tree
// and deletes no schedule; the editor activated and left gives the main
// window its buttons back.
#include <memory>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include <QPushButton>
#include <QTest>

#include "editors/horarios/TforVentanaGrafico3D.h"
#include "editors/horarios/TforVentanaHorarios.h"
#include "editors/horarios/VistaHorarios.h"
#include "model/schedules/HorarioAnual.h"
#include "model/schedules/bdHorarios.h"
#include "tests/app/VentanaProgramas.h"

namespace {

class EditorHorariosPrograma : public pruebas::VentanaProgramas {
 protected:
  void SetUp() override {
    VentanaProgramas::SetUp();
    editor_ = std::make_unique<horarios::VistaHorarios>();
    horariosPropios = editor_.get();
  }
  horarios::TforVentanaHorarios& forma() { return *editor_->ventana(); }
  int nodos() {
    int n = 0;
    for (int g = 0; g < 4; ++g) n += forma().nodoGrupo(g)->childCount();
    return n;
  }

  // Destroyed after the main window (TearDown).
  std::unique_ptr<horarios::VistaHorarios> editor_;
};

TEST_F(EditorHorariosPrograma, APeakLoadProjectFillsTheTreeAndTheResetDeletesNoSchedule) {
  preparar(Version::kPelmar);
  ventana->cargarProyecto(rutaEjemplo("oficina"));
  bdHorariosAnuales* lista = bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma);
  ASSERT_GT(lista->dameNumeroHijos(), 0);
  EXPECT_EQ(nodos(), lista->dameNumeroHijos());
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
    auto* h = dynamic_cast<HorarioAnual*>(lista->dameHijo(i));
    QTreeWidgetItem* nodo = forma().nodoHorario(h->dameNombre());
    ASSERT_NE(nodo, nullptr) << h->dameNombre();
    EXPECT_EQ(nodo->parent()->text(0).toStdString(), horarios::grupoDeHorario(h->dameGrupoHorario()).caption);
  }
  // A schedule being edited when the reset comes.
  forma().Arbol->setCurrentItem(forma().nodoHorario(lista->dameHijo(0)->dameNombre()));
  ASSERT_NE(forma().editor().horarioActual(), nullptr);
  const int antes = lista->dameNumeroHijos();
  editor_->limpiar();
  EXPECT_EQ(nodos(), 0);
  EXPECT_EQ(forma().editor().horarioActual(), nullptr);
  EXPECT_EQ(lista->dameNumeroHijos(), antes);

  // A new project: its copies of the standard schedules.
  ventana->btnNuevoClick();
  EXPECT_EQ(nodos(), bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos());
}

TEST_F(EditorHorariosPrograma, LeavingTheEditorForTheBackdropGivesTheButtonsBack) {
  preparar(Version::kPelmar);
  ventana->cargarProyecto(rutaEjemplo("oficina"));
  ventana->show();
  const char* nombres[] = {"btnNuevo", "btnAbrir", "btnGuardar", "btnCalcular"};
  for (const char* b : nombres) ASSERT_TRUE(ventana->accion(b)->isEnabled()) << b;
  editor_->mostrarHorarios();
  for (const char* b : nombres) EXPECT_FALSE(ventana->accion(b)->isEnabled()) << b;
  ventana->areaMdi->setActiveSubWindow(nullptr);
  for (const char* b : nombres) EXPECT_TRUE(ventana->accion(b)->isEnabled()) << b;
  // And closed with its ×: hidden, kept, the buttons back.
  editor_->mostrarHorarios();
  forma().subventana()->close();
  EXPECT_NE(editor_->ventana(), nullptr);
  for (const char* b : nombres) EXPECT_TRUE(ventana->accion(b)->isEnabled()) << b;
}

// The year's chart fills the work area without a border: "Cerrar" and
// Escape close it, and the schedule it showed is there again.
TEST_F(EditorHorariosPrograma, ElGraficoDelAnioSeCierraYVuelveElHorario) {
  preparar(Version::kPelmar);
  ventana->cargarProyecto(rutaEjemplo("oficina"));
  ventana->show();
  editor_->mostrarHorarios();
  bdHorariosAnuales* lista = bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma);
  forma().Arbol->setCurrentItem(forma().nodoHorario(lista->dameHijo(0)->dameNombre()));
  horarios::TforVentanaGrafico3D* grafico = editor_->grafico3D();
  QWidget* marco = grafico->parentWidget();
  for (int manera = 0; manera < 2; ++manera) {
    QTest::mouseClick(forma().Visualizar, Qt::LeftButton);
    ASSERT_TRUE(marco->isVisible()) << manera;
    EXPECT_EQ(ventana->areaMdi->activeSubWindow(), marco);
    if (manera == 0) QTest::mouseClick(grafico->btnCerrar, Qt::LeftButton);
    else {
      // The key goes to the window the user works in.
      QApplication::setActiveWindow(ventana.get());
      grafico->setFocus();
      QTest::keyClick(grafico, Qt::Key_Escape);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(marco->isVisible()) << manera;
    EXPECT_TRUE(forma().subventana()->isVisible()) << manera;
    EXPECT_EQ(ventana->areaMdi->activeSubWindow(), forma().subventana()) << manera;
    EXPECT_EQ(editor_->grafico3D(), grafico);
  }
}

}  // namespace
