// Joining spaces: the picks, the virtual join of stacked spaces and of
// overlapping ones on one floor (area of the union, volume of both), what
// moves and what goes, shared outlines kept, spaces placed by their own
// origin refused; the window's tree, picks and plan preview.
#include <sstream>
#include <string>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTreeWidget>

#include "core/Cambios.h"
#include "editors/dialogos/UnionEspacios.h"
#include "model/envelope/ParedTrombe.h"
#include "platform/Numeros.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

class UnionEspaciosTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    pruebas::asegurarAplicacion();
    plataforma::ponSeparadorDecimal('.');
    Cambios::dameInstancia()->inicializar();
  }
  // A number the space's project record writes after the keyword.
  static double registrado(Espacio* e, const std::string& clave) {
    std::ostringstream f;
    e->escribirBDLVariante(f);
    const std::string t = f.str();
    const std::size_t i = t.find(clave);
    if (i == std::string::npos) return -1;
    return std::stod(t.substr(t.find('=', i) + 1));
  }
  static std::string texto(ObjetoBase* o, const char* a) {
    std::string t;
    o->dameAtributoTexto(a, t);
    return t;
  }
  static int empiezanPor(Espacio* e, const std::string& prefijo, std::uint8_t tipo) {
    int n = 0;
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (e->dameHijo(i)->dameTipo() == tipo && e->dameHijo(i)->dameNombre().rfind(prefijo, 0) == 0) ++n;
    return n;
  }
  static bool hayPoligono(const std::string& n) { return bdPoligonos::dameInstancia()->buscarPorNombre(n) != nullptr; }

  // Two floors of one 4 × 5 m plan: A below, B above, both 3 m high.  B
  // has a façade with a window and a Trombe wall, the floor partition over
  // A, and shares its outline with the façade C_E1 of a space C beside A;
  // A has the ceiling partition under B; C's partition faces B.
  void apiladas() {
    Planta* abajo = planta("P1", "0", {{0, 0}, {8, 0}, {8, 5}, {0, 5}});
    a = espacio(abajo, "A", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
    c = espacio(abajo, "C", {{4, 0}, {8, 0}, {8, 5}, {4, 5}});
    Planta* arriba = planta("P2", "3", {{0, 0}, {4, 0}, {4, 5}, {0, 5}}, "P1");
    b = espacio(arriba, "B", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
    muro<ParedExterior>(a, "A_E1", "ESPCO-V1");
    muro<ParedInterior>(a, "A_Techo", "TECHO")->ponAtributoTexto("Vecino", "B");
    auto* fachada = muro<ParedExterior>(b, "B_E1", "ESPCO-V1");
    auto* v = new Ventana("VB");
    fachada->anadirHijo(v);
    v->ponAtributoTexto("Anchura", "1");
    v->ponAtributoTexto("Altura", "1");
    v->ponAtributoTexto("X", "1");
    v->ponAtributoTexto("Y", "1");
    v->calcularGeometria();
    trombe = muro<ParedTrombe>(b, "B_T1", "ESPCO-V3");
    trombe->ponAtributoTexto("Construcción", "MuroT");
    muro<ParedInterior>(b, "B_Suelo", "SUELO")->ponAtributoTexto("Vecino", "A");
    muro<ParedInterior>(c, "C_I1", "ESPCO-V4")->ponAtributoTexto("Vecino", "B");
  }

  Espacio* a = nullptr;
  Espacio* b = nullptr;
  Espacio* c = nullptr;
  ParedTrombe* trombe = nullptr;
};

TEST_F(UnionEspaciosTest, ElegirHastaDos) {
  UnionEspacios u;
  EXPECT_TRUE(u.elegir("A"));
  EXPECT_TRUE(u.elegir("B"));
  EXPECT_EQ(u.base(), "A");
  EXPECT_FALSE(u.elegir("C"));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, kMasDeDosEspacios);
  EXPECT_EQ(u.elegidos(), (std::vector<std::string>{"A", "B"}));
  // Taking the base out makes the other the base.
  EXPECT_TRUE(u.elegir("A"));
  EXPECT_EQ(u.base(), "B");
  EXPECT_EQ(u.unir(), UnionEspacios::Resultado::Pocos);
  EXPECT_EQ(avisos.ultimo().texto, kMenosDeDosEspacios);
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  u.elegir("B");
  EXPECT_EQ(u.base(), "");
}

TEST_F(UnionEspaciosTest, ApiladasSeUnenVirtualmente) {
  apiladas();
  UnionEspacios u;
  u.elegir("A");
  u.elegir("B");
  EXPECT_EQ(u.unir(), UnionEspacios::Resultado::Virtual);
  // One question only: the confirmation.
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, kConfirmarUnion);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));

  EXPECT_DOUBLE_EQ(registrado(a, "AREA "), 20.0);
  float volumen = 0;
  a->dameAtributoReal("Volumen", volumen);
  EXPECT_FLOAT_EQ(volumen, 120.0f);
  // The partitions between them gone; C's faces the base.
  EXPECT_EQ(a->buscarPorNombre("A_Techo"), nullptr);
  EXPECT_EQ(texto(c->buscarPorNombre("C_I1"), "Vecino"), "A");
  // B's façade with its window and its Trombe wall moved into A; the floor
  // partition over A not.
  EXPECT_EQ(empiezanPor(a, "A_MCP", ParedExterior::TIPO), 1);
  EXPECT_EQ(empiezanPor(a, "A_MCP", ParedTrombe::TIPO), 1);
  EXPECT_EQ(empiezanPor(a, "A_MCP", ParedInterior::TIPO), 0);
  for (int i = 0; i < a->dameNumeroHijos(); ++i) {
    ObjetoBase* w = a->dameHijo(i);
    if (w->dameTipo() == ParedTrombe::TIPO) {
      EXPECT_EQ(texto(w, "Construcción"), "MuroT");
    }
    if (w->dameTipo() == ParedExterior::TIPO && w->dameNombre().rfind("A_MCP", 0) == 0) {
      EXPECT_EQ(w->dameNumeroHijos(), 1);
    }
  }
  EXPECT_EQ(Edificio::dameInstancia()->buscarEspacio("B"), nullptr);
  EXPECT_FALSE(hayPoligono("B_Pol"));
  EXPECT_EQ(u.elegidos(), (std::vector<std::string>{"A"}));
}

TEST_F(UnionEspaciosTest, UnContornoCompartidoSeQueda) {
  apiladas();
  // B drawn on A's outline: both use it.
  b->ponAtributoTexto("Poligono", "A_Pol");
  b->calcularGeometria();
  UnionEspacios u;
  u.elegir("A");
  u.elegir("B");
  EXPECT_EQ(u.unir(), UnionEspacios::Resultado::Virtual);
  EXPECT_TRUE(hayPoligono("A_Pol"));
  EXPECT_EQ(Edificio::dameInstancia()->buscarEspacio("B"), nullptr);
}

TEST_F(UnionEspaciosTest, SolapadasEnUnaPlantaPidenLaUnionVirtual) {
  Planta* p = planta("P1", "0", {{0, 0}, {6, 0}, {6, 5}, {0, 5}});
  a = espacio(p, "A", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
  b = espacio(p, "B", {{2, 0}, {6, 0}, {6, 5}, {2, 5}});
  avisos.responder(plataforma::Respuesta::Si);  // the confirmation
  avisos.responder(plataforma::Respuesta::Si);  // join them virtually
  UnionEspacios u;
  u.elegir("A");
  u.elegir("B");
  EXPECT_EQ(u.unir(), UnionEspacios::Resultado::Virtual);
  EXPECT_EQ(avisos.cuantos(), 2u);
  // The union in plan counts the overlap once: 6 × 5 m; the volume is both
  // spaces' own: 2 × 20 m² × 3 m.
  EXPECT_DOUBLE_EQ(registrado(a, "AREA "), 30.0);
  float volumen = 0;
  a->dameAtributoReal("Volumen", volumen);
  EXPECT_FLOAT_EQ(volumen, 120.0f);
}

TEST_F(UnionEspaciosTest, NoYDeclinarNoUnen) {
  Planta* p = planta("P1", "0", {{0, 0}, {6, 0}, {6, 5}, {0, 5}});
  a = espacio(p, "A", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
  b = espacio(p, "B", {{2, 0}, {6, 0}, {6, 5}, {2, 5}});
  UnionEspacios u;
  u.elegir("A");
  u.elegir("B");
  avisos.responder(plataforma::Respuesta::No);
  EXPECT_EQ(u.unir(), UnionEspacios::Resultado::Rechazado);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  avisos.responder(plataforma::Respuesta::Si);
  avisos.responder(plataforma::Respuesta::No);
  EXPECT_EQ(u.unir(), UnionEspacios::Resultado::Declinado);
  EXPECT_NE(Edificio::dameInstancia()->buscarEspacio("B"), nullptr);
  EXPECT_EQ(registrado(a, "AREA "), -1);
}

TEST_F(UnionEspaciosTest, EspacioColocadoPorSuOrigenSeRechaza) {
  apiladas();
  b->ponAtributoTexto("X", "1");
  UnionEspacios u;
  u.elegir("A");
  u.elegir("B");
  EXPECT_EQ(u.unir(), UnionEspacios::Resultado::Rechazado);
  EXPECT_EQ(avisos.ultimo().texto, kEspacioDesplazado);
  EXPECT_NE(Edificio::dameInstancia()->buscarEspacio("B"), nullptr);
  EXPECT_NE(a->buscarPorNombre("A_Techo"), nullptr);
}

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

}  // namespace
