// The 2D editor's window: its captions by language, the mouse on its
// picture drawing outlines end to end, the plan dialog and the calibration
// dialog, and the window as the main window drives it.
#include "editors/plan2d/TforVentanaPoligono.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "core/Poligono.h"
#include "editors/dialogos/DialogosEditor.h"
#include "platform/Dialogos.h"
#include "platform/qt/Modal.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

using H = Herramienta;

class VentanaPoligonoTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    pruebas::asegurarAplicacion();
    EdificioPrueba::SetUp();
    planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  }
  static std::vector<std::pair<float, float>> vertices(const Poligono* p) {
    std::vector<std::pair<float, float>> v;
    for (int i = 0; i < p->dameNumeroVertices(); ++i) v.emplace_back(p->dameX(i), p->dameY(i));
    return v;
  }
};

TEST_F(VentanaPoligonoTest, EtiquetasPorIdioma) {
  struct Caso {
    unsigned char idioma;
    const char* tamano;
    const char* planta;
    bool barra;
    const char* titulo;
  };
  for (Caso c : {Caso{0, "Tam cuadrícula(m)", "Planta", true, "Definición Geométrica"},
                 Caso{1, "Cell size(m)", "Floor", true, "Definición Geométrica"},
                 Caso{2, "Tam cuadrícula(m)", "Planta", false, ""}}) {
    if (c.idioma == 2) copiarDatos("Libreria", "zivoviz.ico", "lib");
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    TforVentanaPoligono v;
    v.show();
    EXPECT_EQ(v.lbTamano->text(), QString::fromUtf8(c.tamano)) << int(c.idioma);
    EXPECT_EQ(v.lbPlanta->text(), QString::fromUtf8(c.planta)) << int(c.idioma);
    EXPECT_EQ(v.ToolBar2->isVisible(), c.barra) << int(c.idioma);
    EXPECT_EQ(v.cbListaPlantas->isVisible(), c.barra) << int(c.idioma);
    EXPECT_EQ(v.edCota->isVisible(), c.barra) << int(c.idioma);
    EXPECT_EQ(v.windowTitle(), QString::fromUtf8(c.titulo)) << int(c.idioma);
    EXPECT_EQ(v.windowIcon().availableSizes().isEmpty(), c.idioma != 2) << int(c.idioma);
    // The space menu's items by language.
    MenuContextual espacio;
    espacio.tipo = MenuContextual::Tipo::Espacio;
    v.editor().presentacion.mostrarMenu(espacio);
    ASSERT_NE(v.menuContextual(), nullptr);
    auto* suelo = v.menuContextual()->findChild<QMenu*>("mnuSuelo");
    ASSERT_NE(suelo, nullptr);
    EXPECT_EQ(suelo->title(), c.idioma == 1 ? "Floor" : "Suelo");
    EXPECT_EQ(suelo->actions().at(1)->text(), c.idioma == 1 ? "Other zone" : "Otra zona");
    v.menuContextual()->close();
    // The vertex grid's heading is whole in its column.
    const QString cabecera = v.SG_Capas->model()->index(0, 0).data().toString();
    EXPECT_FALSE(cabecera.isEmpty());
    EXPECT_GE(v.SG_Capas->columnWidth(0), v.SG_Capas->fontMetrics().horizontalAdvance(cabecera) + 8) << int(c.idioma);
    // The floor outline is drawn whatever the language.
    v.mostrarEditor(0, 1);
    EXPECT_EQ(v.editor().plantaActual(), "P1");
    EXPECT_EQ(v.superficie().imagen().pixel(380, 300), qRgb(0, 0, 255));
  }
}

TEST_F(VentanaPoligonoTest, ElRatonDibujaUnRectanguloYUnaPolilinea) {
  TforVentanaPoligono v;
  v.resize(1000, 800);
  v.show();
  v.mostrarEditor(0, 1);
  ASSERT_EQ(v.cbListaPlantas->currentText(), "P1");
  EXPECT_EQ(v.edCota->text(), "0.0");
  EXPECT_EQ(v.Edit1->text(), "1.0000");
  EXPECT_EQ(v.Imagen->size(), QSize(600, 600));

  // The rectangle: press, drag, release on the picture.
  QTest::mouseClick(v.boton(H::Rectangulo), Qt::LeftButton);
  ASSERT_TRUE(v.boton(H::Rectangulo)->isChecked());
  QTest::mousePress(v.Imagen, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  QMouseEvent mover(QEvent::MouseMove, QPoint(200, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(v.Imagen, &mover);
  EXPECT_EQ(v.edX->text(), "-10.000");
  EXPECT_EQ(v.edY->text(), "25.000");
  QEvent fuera(QEvent::Leave);
  QApplication::sendEvent(v.Imagen, &fuera);
  EXPECT_EQ(v.edX->text(), "0");
  QTest::mouseRelease(v.Imagen, Qt::LeftButton, Qt::NoModifier, QPoint(200, 50));
  EXPECT_FALSE(v.boton(H::Rectangulo)->isChecked());
  Poligono* contorno = v.editor().poligonoActual();
  EXPECT_EQ(vertices(contorno), (std::vector<std::pair<float, float>>{{-20, 20}, {-10, 20}, {-10, 25}, {-20, 25}}));
  EXPECT_EQ(v.SG_Capas->model()->data(v.SG_Capas->model()->index(2, 1)).toString(), "-10.000");
  EXPECT_EQ(v.superficie().imagen().pixel(150, 100), qRgb(0, 0, 255));

  // The polyline: one vertex a click, the right button ends it.
  contorno->ponAtributoTexto("Numero puntos", "0");
  v.editor().mostrarVertices();
  QTest::mouseClick(v.boton(H::PoliLinea), Qt::LeftButton);
  for (QPoint p : {QPoint(300, 300), QPoint(400, 300), QPoint(400, 200)})
    QTest::mouseClick(v.Imagen, Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseClick(v.Imagen, Qt::RightButton, Qt::NoModifier, QPoint(450, 450));
  EXPECT_FALSE(v.boton(H::PoliLinea)->isChecked());
  EXPECT_EQ(vertices(contorno), (std::vector<std::pair<float, float>>{{0, 0}, {10, 0}, {10, 10}}));
  EXPECT_EQ(v.editor().rejilla().filas(), 5);
  // Outside every outline: the outside menu, its general data first.
  ASSERT_NE(v.menuContextual(), nullptr);
  EXPECT_EQ(v.menuContextual()->actions().front()->text(), "Datos generales");
  v.menuContextual()->close();

  // A cell typed in the grid: the vertex moves when another cell is chosen.
  auto* modelo = v.SG_Capas->model();
  modelo->setData(modelo->index(3, 2), "12", Qt::EditRole);
  v.SG_Capas->setCurrentIndex(modelo->index(3, 1));
  EXPECT_EQ(vertices(contorno).back(), (std::pair<float, float>{10, 12}));
  // A filled entry row becomes the next vertex.
  modelo->setData(modelo->index(4, 1), "-2", Qt::EditRole);
  modelo->setData(modelo->index(4, 2), "4", Qt::EditRole);
  v.SG_Capas->setCurrentIndex(modelo->index(1, 2));
  EXPECT_EQ(vertices(contorno).back(), (std::pair<float, float>{-2, 4}));
  EXPECT_EQ(modelo->rowCount(), 6);
  EXPECT_EQ(modelo->data(modelo->index(5, 0)).toString(), "V5");
}

TEST_F(VentanaPoligonoTest, PlanoYCalibracionConSusDialogos) {
  TforVentanaPoligono v;
  v.show();
  v.mostrarEditor(0, 1);
  QImage bmp(800, 500, QImage::Format_RGB32);
  bmp.fill(Qt::white);
  const std::string ruta = (tmp.ruta() / "plano.bmp").string();
  ASSERT_TRUE(bmp.save(QString::fromStdString(ruta), "BMP"));
  plataforma::DialogosGrabados dialogos;
  // Cancelled: the tools raised all the same, nothing loaded.
  QTest::mouseClick(v.boton(H::Rectangulo), Qt::LeftButton);
  dialogos.cancelar();
  v.findChild<QToolButton*>("btnCargarPlano")->click();
  EXPECT_FALSE(v.boton(H::Rectangulo)->isChecked());
  EXPECT_FALSE(v.editor().planoCargado());
  ASSERT_EQ(dialogos.pedidos().size(), 1u);
  EXPECT_EQ(dialogos.pedidos()[0].titulo, "Abrir fichero Kefo");

  dialogos.responder(ruta);
  v.findChild<QToolButton*>("btnCargarPlano")->click();
  EXPECT_TRUE(v.editor().planoCargado());
  // The picture keeps its size; the whole drawing shows in it.
  EXPECT_EQ(v.Imagen->size(), QSize(600, 600));
  EXPECT_TRUE(v.PanelZoom->isEnabled());

  // The calibration dialog: 200 pixels are 10 m.
  auto anterior = formularios::instalarMostrador([](QDialog& d) {
    auto& f = dynamic_cast<TforVentanaCalibrar&>(d);
    f.edtDistancia->setText("10");
    f.btnAceptarClick();
    return d.result();
  });
  QTest::mousePress(v.Imagen, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
  QTest::mouseRelease(v.Imagen, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
  formularios::instalarMostrador(std::move(anterior));
  EXPECT_EQ(v.Edit1->text(), "0.5000");
  EXPECT_FLOAT_EQ(v.editor().tamCuadricula(), 0.5f);
}

TEST_F(VentanaPoligonoTest, LaVentanaEnElAreaDeTrabajo) {
  QMdiArea area;
  area.resize(1000, 800);
  area.show();
  Editor2D editor;
  EXPECT_EQ(editor.plantaEditor(), "");
  editor.mostrarEditor(0, 1);  // before it is made: nothing
  editor.crear(&area);
  ASSERT_NE(editor.ventana(), nullptr);
  // The editor, maximised, and its roof view, hidden until it is filled.
  ASSERT_EQ(area.subWindowList().size(), 2);
  EXPECT_TRUE(area.subWindowList().front()->isMaximized());
  ASSERT_NE(editor.cubiertas(), nullptr);
  EXPECT_EQ(area.subWindowList()[1]->widget(), editor.cubiertas());
  EXPECT_FALSE(area.subWindowList()[1]->isVisible());
  EXPECT_EQ(editor.ventana()->vistaCubiertas, editor.cubiertas());
  editor.mostrarEditor(0, 2);
  EXPECT_EQ(editor.plantaEditor(), "P1");
  EXPECT_EQ(editor.ventana()->Edit1->text(), "2.0000");
  editor.reiniciar();
  EXPECT_EQ(editor.plantaEditor(), "");
  EXPECT_EQ(editor.ventana()->cbListaPlantas->count(), 0);
  EXPECT_EQ(editor.ventana()->Edit1->text(), "1");
  editor.cerrar();
  EXPECT_EQ(editor.ventana(), nullptr);
  EXPECT_TRUE(area.subWindowList().empty());
}

// VATRO_FOTOS=<folder>: the editor over a drawing calibrated by its lower
// side, the floor's outline lying on the drawing's walls, to look at
// (docs/editor-planta-plano.png).
TEST_F(VentanaPoligonoTest, FotoConPlano) {
  const char* carpeta = std::getenv("VATRO_FOTOS");
  if (!carpeta) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  TforVentanaPoligono v;
  v.resize(1100, 760);
  v.show();
  v.mostrarEditor(0, 1);
  // 10 x 6 m of walls, an inner wall at 4 m and a dimension line below.
  const std::string dxf = tmp.escribir("casa.dxf",
                                       "  0\nSECTION\n  2\nENTITIES\n"
                                       "  0\nLWPOLYLINE\n  8\nMUROS\n 90\n4\n 70\n1\n"
                                       " 10\n0\n 20\n0\n 10\n10\n 20\n0\n 10\n10\n 20\n6\n 10\n0\n 20\n6\n"
                                       "  0\nLINE\n  8\nMUROS\n 10\n4\n 20\n0\n 11\n4\n 21\n6\n"
                                       "  0\nCIRCLE\n  8\nMUEBLES\n 10\n7\n 20\n3\n 40\n0.8\n"
                                       "  0\nLINE\n  8\nCOTAS\n 10\n0\n 20\n-1\n 11\n10\n 21\n-1\n"
                                       "  0\nENDSEC\n  0\nEOF\n");
  plataforma::DialogosGrabados dialogos;
  dialogos.responder(dxf);
  v.findChild<QToolButton*>("btnCargarPlano")->click();
  ASSERT_TRUE(v.editor().planoCargado());
  // The long black rows, top to bottom: the upper wall, the lower wall and
  // the dimension line (the axes' row left out).
  const QImage& img = v.superficie().imagen();
  std::vector<std::array<int, 3>> filas;  // y, first and last black pixel
  for (int y = 0; y < img.height(); ++y) {
    if (y == v.editor().vista().origenY) continue;
    int a = -1, b = -1, n = 0;
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == qRgb(0, 0, 0)) {
        if (a < 0) a = x;
        b = x;
        ++n;
      }
    if (n > 200 && n < 590) filas.push_back({y, a, b});
  }
  ASSERT_EQ(filas.size(), 3u);
  const int fila = filas[1][0], izquierda = filas[1][1], derecha = filas[1][2];
  auto anterior = formularios::instalarMostrador([](QDialog& d) {
    auto& f = dynamic_cast<TforVentanaCalibrar&>(d);
    f.edtDistancia->setText("10");
    f.btnAceptarClick();
    return d.result();
  });
  QTest::mousePress(v.Imagen, Qt::LeftButton, Qt::NoModifier, QPoint(izquierda, fila));
  QTest::mouseRelease(v.Imagen, Qt::LeftButton, Qt::NoModifier, QPoint(derecha, fila));
  formularios::instalarMostrador(std::move(anterior));
  EXPECT_FALSE(v.editor().calibrandoPlano());
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_TRUE(v.grab().save(QString(carpeta) + "/editor-planta-plano.png"));
}

}  // namespace
