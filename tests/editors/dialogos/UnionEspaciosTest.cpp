// The join-spaces window: its tree, picks and plan preview, and the
// questions its "Aceptar" asks before the join (the join itself is
// tests/editing/UnionesTest.cpp).
#include <string>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTreeWidget>

#include "editors/dialogos/UnionEspacios.h"
#include "tests/editing/UnionPrueba.h"
#include "tests/editors/AplicacionQt.h"

namespace {

using plataforma::Respuesta;

class UnionEspaciosTest : public pruebas::UnionPrueba {
 protected:
  void SetUp() override {
    UnionPrueba::SetUp();
    pruebas::asegurarAplicacion();
  }
  // The window with the two spaces picked, in order.
  void elegir(TforVentanaUnionEspacios& f, const char* base, const char* otro) {
    f.rellenarArbol();
    f.uniones().elegir(base);
    f.uniones().elegir(otro);
    f.show();
  }
};

TEST_F(UnionEspaciosTest, LaVentana) {
  apiladas();
  TforVentanaUnionEspacios f;
  f.rellenarArbol();
  QTreeWidgetItem* raiz = f.tvGeometria->topLevelItem(0);
  ASSERT_NE(raiz, nullptr);
  EXPECT_EQ(raiz->text(0), "Edificio");
  ASSERT_EQ(raiz->childCount(), 2);
  EXPECT_EQ(raiz->child(0)->text(0), "P1");
  EXPECT_EQ(raiz->child(0)->childCount(), 2);
  EXPECT_TRUE(f.edtEBase->isReadOnly());
  // Only space nodes are picked.
  f.tvGeometriaDblClick(raiz);
  f.tvGeometriaDblClick(raiz->child(1));
  EXPECT_EQ(f.Lista->count(), 0);
  f.tvGeometriaDblClick(raiz->child(1)->child(0));
  f.tvGeometriaDblClick(raiz->child(0)->child(0));
  EXPECT_EQ(f.edtEBase->text(), "B");
  ASSERT_EQ(f.Lista->count(), 2);
  EXPECT_EQ(f.Lista->item(1)->text(), "A");
  // The plan of the space selected: its floor, the space in red.
  f.tvGeometria->setCurrentItem(raiz->child(0)->child(0));
  const QImage plano = f.foto->pixmap(Qt::ReturnByValue).toImage();
  ASSERT_FALSE(plano.isNull());
  bool rojo = false;
  for (int y = 0; y < plano.height() && !rojo; ++y)
    for (int x = 0; x < plano.width() && !rojo; ++x) rojo = plano.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(rojo);
  EXPECT_EQ(escena.marcado(), a->dameCodigoUnico());
  f.show();
  f.btnAceptarClick();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(Edificio::dameInstancia()->buscarEspacio("A"), nullptr);
  f.rellenarArbol();
  EXPECT_EQ(f.Lista->count(), 0);
  EXPECT_EQ(f.edtEBase->text(), "");
}

// "Aceptar": fewer than two picks are refused; a No to the confirmation
// joins nothing and leaves the window open (the project marked changed all
// the same); two spaces that cannot merge are asked about, and a No
// declines the join and closes the window.
TEST_F(UnionEspaciosTest, LoQuePreguntaAceptar) {
  Planta* p = planta("P1", "0", {{0, 0}, {6, 0}, {6, 5}, {0, 5}});
  a = espacio(p, "A", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
  b = espacio(p, "B", {{2, 0}, {6, 0}, {6, 5}, {2, 5}});
  TforVentanaUnionEspacios f;
  f.rellenarArbol();
  f.uniones().elegir("A");
  f.show();
  f.btnAceptarClick();
  EXPECT_EQ(avisos.ultimo().texto, ordenes::kMenosDeDosEspacios);
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));

  elegir(f, "A", "B");
  avisos.olvidar();
  avisos.responder(Respuesta::No);
  f.btnAceptarClick();
  EXPECT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, ordenes::kConfirmarUnion);
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));

  avisos.olvidar();
  avisos.responder(Respuesta::Si);
  avisos.responder(Respuesta::No);
  f.btnAceptarClick();
  ASSERT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.ultimo().texto.rfind("No se pueden unir", 0), 0u);
  EXPECT_FALSE(f.isVisible());
  EXPECT_NE(Edificio::dameInstancia()->buscarEspacio("B"), nullptr);

  elegir(f, "A", "B");
  avisos.olvidar();
  avisos.responder(Respuesta::Si);
  avisos.responder(Respuesta::Si);
  f.btnAceptarClick();
  EXPECT_EQ(avisos.cuantos(), 2u);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(Edificio::dameInstancia()->buscarEspacio("B"), nullptr);
  EXPECT_DOUBLE_EQ(registrado(a, "AREA "), 30.0);
}

}  // namespace
