// The 3D chart of a year's hourly values: the scene's points, heights and
// colour range without a display; the window's rebuild (it draws) under one.
#include "editors/horarios/TforVentanaGrafico3D.h"

#include <cstdlib>
#include <vector>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkFollower.h>
#include <vtkLookupTable.h>
#include <vtkPolyData.h>
#include <vtkRenderer.h>

#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/horarios/VistaHorarios.h"
#include "tests/editors/Vista3DPrueba.h"

namespace {

// The ramp gives the tests a table whose smallest and largest values and whose point order are all
// known beforehand. An hour's index is day * 24 + hour.
std::vector<float> tablaRampa() {
  // Day d, hour h: from 0 (1 January, hour 0) up to 100 at the last hour.
  std::vector<float> t(365 * 24);
  // Dividing by size - 1 (8759) and not by size makes the last value exactly 100, which the bounds
  // and colours below count on.
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = 100.0f * float(i) / float(t.size() - 1);
  return t;
}

// Checks how a table becomes points: x is the day divided by 10, y is the hour, and the height is
// the value brought into 0 to 5.
TEST(Grafico3D, ValuesFrom0To100StandFrom0To5WhiteToRed) {
  const horarios::EscenaGrafico3D e = horarios::construirEscenaGrafico3D(tablaRampa());
  ASSERT_EQ(e.puntos->GetNumberOfPoints(), 8760);
  double limites[6];
  e.puntos->GetBounds(limites);
  EXPECT_DOUBLE_EQ(limites[0], 0.0);
  // The last day is index 364, so it stands at 36.4. That number has no exact binary form, hence
  // the tolerance, while 0 and 23 are compared as exact.
  EXPECT_NEAR(limites[1], 36.4, 1e-5);
  EXPECT_DOUBLE_EQ(limites[2], 0.0);
  EXPECT_DOUBLE_EQ(limites[3], 23.0);
  EXPECT_NEAR(limites[4], 0.0, 1e-6);
  EXPECT_NEAR(limites[5], 5.0, 1e-6);
  double p[3];
  // Point ids follow the table's order: 24 * 10 + 7 = 247 is day index 10, so x is 10 / 10 = 1 and
  // y is 7.
  e.puntos->GetPoint(24 * 10 + 7, p);  // 11 January, hour 7
  EXPECT_NEAR(p[0], 1.0, 1e-6);
  EXPECT_DOUBLE_EQ(p[1], 7.0);
  // The triangulation covers the plane: two triangles per grid square.
  EXPECT_EQ(e.superficie->GetNumberOfPolys(), 2 * 364 * 23);
  EXPECT_EQ(e.colores->GetNumberOfTableValues(), 90);
  double bajo[3], alto[3];
  // The lowest value must give white (1, 1, 1) and the highest red (1, 0, 0), so green and blue
  // fade while red stays full.
  e.colores->GetColor(0.0, bajo);
  e.colores->GetColor(100.0, alto);
  EXPECT_NEAR(bajo[0], 1.0, 1e-9);
  EXPECT_NEAR(bajo[1], 1.0, 1e-9);
  EXPECT_NEAR(bajo[2], 1.0, 1e-9);
  EXPECT_NEAR(alto[0], 1.0, 1e-9);
  EXPECT_NEAR(alto[1], 0.0, 1e-9);
  EXPECT_NEAR(alto[2], 0.0, 1e-9);
  EXPECT_EQ(e.props().size(), 6u);
}

// With minimum equal to maximum there is no range to divide by. The scale then falls back to 0, 0
// and a divisor of 1, so 35 stands at height 35 and not within 0 to 5.
TEST(Grafico3D, AFlatTableStandsAtItsValueWithTheRangeZero) {
  const horarios::EscenaGrafico3D e = horarios::construirEscenaGrafico3D(std::vector<float>(8760, 35.0f));
  EXPECT_EQ(e.escala.minimo, 0.0f);
  EXPECT_EQ(e.escala.maximo, 0.0f);
  EXPECT_EQ(e.escala.divisor, 1.0f);
  double limites[6];
  e.puntos->GetBounds(limites);
  EXPECT_DOUBLE_EQ(limites[4], 35.0);
  EXPECT_DOUBLE_EQ(limites[5], 35.0);
  const double* rango = e.colores->GetRange();
  EXPECT_EQ(rango[0], 0.0);
  EXPECT_EQ(rango[1], 0.0);
}

TEST(Grafico3D, ARebuildReplacesTheSceneShownBefore) {
  REQUIERE_PANTALLA();
  pruebas::asegurarAplicacion();
  horarios::TforVentanaGrafico3D ventana;
  ventana.show();
  ventana.construirGrafico(tablaRampa());
  // The second build must take out the first scene's six props; left in place, the renderer would
  // hold twelve.
  ventana.construirGrafico(std::vector<float>(8760, 1.0f));
  vtkRenderer* r = ventana.BCB->GetRenderer();
  EXPECT_EQ(r->GetViewProps()->GetNumberOfItems(), 6);
  for (vtkProp* p : ventana.escena().props()) EXPECT_TRUE(r->GetViewProps()->IsItemPresent(p));
  // isVisible is false for any child of a window not shown, so these two checks need the show()
  // above to mean something.
  ventana.BCBClick();
  EXPECT_FALSE(ventana.Panel2->isVisible());
  EXPECT_FALSE(ventana.lbMax->isVisible());
  // Escape closes it from its panel, which a click gives the focus, as from
  // the window.
  int cierres = 0;
  // The exact count matters: a key handled by the panel and passed on to the window as well would
  // give 3.
  QObject::connect(&ventana, &horarios::TforVentanaGrafico3D::cerrar, [&cierres] { ++cierres; });
  QTest::keyClick(ventana.BCB, Qt::Key_Escape);
  QTest::keyClick(&ventana, Qt::Key_Escape);
  EXPECT_EQ(cierres, 2);
}

TEST(Grafico3D, ShownInAPanelTallerThanWideTheWholeYearAndItsLabelsAreInView) {
  REQUIERE_PANTALLA();
  pruebas::asegurarAplicacion();
  QMdiArea area;
  area.resize(1000, 1200);
  area.show();
  horarios::VistaHorarios vista;
  vista.crear(&area);
  vista.mostrarGrafico3D(tablaRampa());
  // Pending layout and resize events are delivered here, before the panel's width and height are
  // read.
  QApplication::processEvents();
  horarios::TforVentanaGrafico3D& g = *vista.grafico3D();
  ASSERT_LT(g.BCB->width(), g.BCB->height());
  vtkRenderer* r = g.BCB->GetRenderer();
  // Drawn once so that the camera and the window size used for the projection are those of the
  // picture shown.
  r->GetRenderWindow()->Render();
  const int* tamano = r->GetSize();
  for (const auto& etiqueta : g.escena().etiquetas) {
    double b[6];
    etiqueta->GetBounds(b);
    // The bits of i choose a corner of the label's box: bit 0 for x, bit 1 for y, bit 2 for z. For
    // i = 5 that is b[1], b[2], b[5].
    for (int i = 0; i < 8; ++i) {
      r->SetWorldPoint(b[i & 1], b[2 + ((i >> 1) & 1)], b[4 + ((i >> 2) & 1)], 1.0);
      r->WorldToDisplay();
      const double* d = r->GetDisplayPoint();
      EXPECT_GE(d[0], 0.0);
      EXPECT_LE(d[0], tamano[0]);
      EXPECT_GE(d[1], 0.0);
      EXPECT_LE(d[1], tamano[1]);
    }
  }
}

}  // namespace

namespace {

// VATRO_FOTOS=<folder>: the chart of an office's year, to look at
// (docs/grafico-horario-3d.png).
TEST(Grafico3D, Foto) {
  const char* carpeta = std::getenv("VATRO_FOTOS");
  if (!carpeta) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  REQUIERE_PANTALLA();
  pruebas::asegurarAplicacion();
  std::vector<float> t(365 * 24);
  // Day 0 counts as a Monday, so d % 7 below 5 is a working day: 100 from 8 to 17 with a dip to 60
  // at 13, and 10 at other times.
  for (int d = 0; d < 365; ++d)
    for (int h = 0; h < 24; ++h) t[d * 24 + h] = d % 7 < 5 && h >= 8 && h < 18 ? (h == 13 ? 60.0f : 100.0f) : 10.0f;
  horarios::TforVentanaGrafico3D ventana;
  ventana.resize(800, 500);
  ventana.show();
  ventana.construirGrafico(t);
  // Turned as a user's drag would, to show the heights.
  ventana.BCB->GetRenderer()->GetActiveCamera()->Elevation(-60);
  // The near and far planes were fitted to the earlier view; without a new fit the turned chart
  // could be cut.
  ventana.BCB->GetRenderer()->ResetCameraClippingRange();
  ventana.BCB->GetRenderWindow()->Render();
  QApplication::processEvents();
  // QPixmap's save makes no folders, so the one named must exist or this check fails.
  EXPECT_TRUE(ventana.grab().save(QString(carpeta) + "/grafico-horario-3d.png"));
}

}  // namespace
