// The database window's tree: captions, levels, pictures and group order
// of a fixture database, the category of each node, the page an item
// node shows, and a standard library kept read-only.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabWidget>

#include "dbmanager/Iconos.h"
#include "dbmanager/NodoArbol.h"
#include "library/bdMateriales.h"
#include "tests/dbmanager/InstalacionTesmo.h"

namespace {

using pruebas::InstalacionTesmo;

class ArbolTest : public InstalacionTesmo {};

TEST_F(ArbolTest, UnFicheroSeMuestraConSuNombreNivelesImagenesYOrdenDeGrupos) {
  // The extension in any mix of cases is a database.
  VistaGestorBD* c = abrir(fixture("X.BdC"));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->formulario()->windowTitle(), "X");
  EXPECT_EQ(c->subventana()->windowTitle(), "X");
  QTreeWidgetItem* r = raiz(c);
  EXPECT_EQ(r->text(0), "Proyecto: X");
  EXPECT_EQ(iconosTesmo::dameIcono(r), 15);
  EXPECT_EQ(hijos(r), (std::vector<std::string>{"Opacos", "Semitransparentes", "Puentes térmicos"}));
  EXPECT_EQ(hijos(nodo(c, {"Opacos"})),
            (std::vector<std::string>{"Materiales y productos", "Cerramientos y particiones interiores"}));
  EXPECT_EQ(hijos(nodo(c, {"Semitransparentes"})),
            (std::vector<std::string>{"Vidrios", "Marcos", "Huecos y lucernarios"}));
  // Groups in order of first appearance; the items of each in list order.
  EXPECT_EQ(hijos(nodo(c, {"Opacos", "Materiales y productos"})),
            (std::vector<std::string>{"Fabricas de ladrillo", "Camaras de aire", "Aislantes", "Morteros"}));
  EXPECT_EQ(hijos(nodo(c, {"Opacos", "Cerramientos y particiones interiores", "Fachadas"})),
            (std::vector<std::string>{"Fachada"}));
  // Bridges: groups right under their branch, items one level higher.
  EXPECT_EQ(hijos(nodo(c, {"Puentes térmicos"})), (std::vector<std::string>{"Pilares", "Forjados"}));

  struct Caso {
    std::vector<std::string> ruta;
    int nivel;
    int icono;
  };
  const Caso casos[] = {
      {{"Opacos"}, 1, 8},
      {{"Opacos", "Materiales y productos"}, 2, 8},
      {{"Opacos", "Materiales y productos", "Aislantes"}, 3, 8},
      {{"Opacos", "Materiales y productos", "Aislantes", "EPS"}, 4, 9},
      {{"Opacos", "Cerramientos y particiones interiores", "Fachadas", "Fachada"}, 4, 19},
      {{"Semitransparentes", "Vidrios", "Dobles", "Doble 4-12-4"}, 4, 12},
      {{"Semitransparentes", "Marcos", "PVC", "PVC dos camaras"}, 4, 13},
      {{"Semitransparentes", "Huecos y lucernarios", "Ventanas", "Ventana PVC"}, 4, 2},
      {{"Puentes térmicos", "Pilares"}, 2, 8},
      {{"Puentes térmicos", "Pilares", "PT pilar"}, 3, 20},
  };
  for (const Caso& k : casos) {
    QTreeWidgetItem* n = nodo(c, k.ruta);
    SCOPED_TRACE(k.ruta.back());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(nodoArbol::nivel(n), k.nivel);
    EXPECT_EQ(iconosTesmo::dameIcono(n), k.icono);
  }

  // Expanding a closed group opens its picture; collapsing closes it; an
  // item's picture never changes so.
  QTreeWidgetItem* grupo = nodo(c, {"Opacos", "Materiales y productos", "Aislantes"});
  grupo->setExpanded(true);
  EXPECT_EQ(iconosTesmo::dameIcono(grupo), 7);
  grupo->setExpanded(false);
  EXPECT_EQ(iconosTesmo::dameIcono(grupo), 8);
  QTreeWidgetItem* item = nodo(c, {"Opacos", "Materiales y productos", "Aislantes", "EPS"});
  c->desplegarNodo(item);
  EXPECT_EQ(iconosTesmo::dameIcono(item), 9);
}

TEST_F(ArbolTest, LaCategoriaDeCadaNodo) {
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  const std::pair<std::vector<std::string>, int> casos[] = {
      {{}, VistaGestorBD::kSinTipo},  // the root
      {{"Opacos"}, VistaGestorBD::kSinTipo},
      {{"Semitransparentes"}, VistaGestorBD::kSinTipo},
      {{"Puentes térmicos"}, 63},
      {{"Opacos", "Materiales y productos"}, 13},
      {{"Opacos", "Materiales y productos", "Morteros"}, 13},
      {{"Opacos", "Materiales y productos", "Morteros", "Mortero"}, 13},
      {{"Opacos", "Cerramientos y particiones interiores", "Particiones", "Tabique"}, 12},
      {{"Semitransparentes", "Vidrios", "Dobles"}, 10},
      {{"Semitransparentes", "Marcos", "PVC", "PVC dos camaras"}, 11},
      {{"Semitransparentes", "Huecos y lucernarios"}, 16},
      {{"Puentes térmicos", "Forjados"}, 63},
      {{"Puentes térmicos", "Forjados", "PT frente forjado"}, 63},
  };
  for (const auto& [ruta, tipo] : casos) {
    SCOPED_TRACE(ruta.empty() ? "raiz" : ruta.back());
    QTreeWidgetItem* n = nodo(c, ruta);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(c->dameTipoNodo(n), tipo);
  }
  EXPECT_EQ(c->dameTipoNodo(nullptr), VistaGestorBD::kSinTipo);
  // A node deeper than the items has no category.
  auto* hondo = new QTreeWidgetItem(nodo(c, {"Opacos", "Materiales y productos", "Morteros", "Mortero"}));
  EXPECT_EQ(c->dameTipoNodo(hondo), VistaGestorBD::kSinTipo);
}

TEST_F(ArbolTest, SoloUnNodoDeElementoMuestraSuPagina) {
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  TforGestorBD* f = c->formulario();
  QTreeWidget* t = f->tvBaseDatos;
  EXPECT_TRUE(f->pcBaseDatos->isHidden());
  t->setCurrentItem(nodo(c, {"Opacos", "Materiales y productos", "Aislantes", "EPS"}));
  EXPECT_FALSE(f->pcBaseDatos->isHidden());
  EXPECT_EQ(c->elementoActual(), c->baseDatos()->dameMateriales()->dameItem("EPS"));
  EXPECT_EQ(f->pcBaseDatos->currentWidget(), f->tsOpacos);
  EXPECT_EQ(f->pcOpacos->currentWidget(), f->tsMateriales);
  EXPECT_EQ(f->edNombreMat->text(), "EPS");
  EXPECT_EQ(f->lbGrupoMat->text(), "Aislantes");
  // A group node hides the pages and leaves no current item.
  t->setCurrentItem(nodo(c, {"Opacos", "Materiales y productos", "Aislantes"}));
  EXPECT_TRUE(f->pcBaseDatos->isHidden());
  EXPECT_EQ(c->elementoActual(), nullptr);
  // A thermal bridge, one level higher, shows its page too.
  t->setCurrentItem(nodo(c, {"Puentes térmicos", "Pilares", "PT pilar"}));
  EXPECT_FALSE(f->pcBaseDatos->isHidden());
  EXPECT_EQ(f->pcBaseDatos->currentWidget(), f->tsPuentes);
  EXPECT_EQ(f->edNombrePue->text(), "PT pilar");
  // Changing the page selects the first item of its category.
  f->pcBaseDatos->setCurrentWidget(f->tsSemitransparentes);
  f->pcSemitransparentes->setCurrentWidget(f->tsMarcos);
  EXPECT_EQ(t->currentItem(), nodo(c, {"Semitransparentes", "Marcos", "PVC", "PVC dos camaras"}));
  EXPECT_EQ(f->pcSemitransparentes->currentWidget(), f->tsMarcos);
  EXPECT_EQ(f->edNombreMar->text(), "PVC dos camaras");
}

TEST_F(ArbolTest, UnaLibreriaEstandarSeAbreSinGuardarNiCrear) {
  VistaGestorBD* c = abrir(std::string(VATRO_SOURCE_DIR) + "/data/Libreria/BDCatalogo.bdc");
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->esEstandar());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "La librería BDCatalogo es estándar.\n");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_FALSE(principal->mnuGuardar->isEnabled());
  EXPECT_FALSE(principal->mnuGuardarcomo->isEnabled());
  TforGestorBD* f = c->formulario();
  for (QAction* a : {f->pmnuMateriales, f->pmnuCGMat, f->pmnuEliminar, f->pmCargarLibreria})
    EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
  EXPECT_TRUE(f->pmnuGuardarLibreria->isVisible());
  // A standard library asks nothing when it closes.
  cerrarVentana(c);
  EXPECT_TRUE(c->estaCerrada());
  EXPECT_EQ(avisos.cuantos(), 1u);
  // A user database opened next can be saved again.
  abrir(fixture("X.bdc"));
  EXPECT_TRUE(principal->mnuGuardar->isEnabled());
}

}  // namespace
