// Groups and items of a database window: the context menu that fits each
// node, making and renaming groups through the group-name dialog, and
// deleting groups and items.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <set>

#include "dbmanager/Iconos.h"
#include "dbmanager/TforNombreGrupo.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "tests/dbmanager/InstalacionTesmo.h"

namespace {

using pruebas::InstalacionTesmo;

// Captions from the root down to the materials category. The tests hand it to nodo as it stands,
// or lengthen a copy with mas to reach a group or an item.
const std::vector<std::string> kMateriales = {"Opacos", "Materiales y productos"};

// Takes the path by value, so kMateriales itself is never altered. Calls nest:
// mas(mas(kMateriales, "Aislantes"), "EPS") gives the four captions that lead to the item EPS.
std::vector<std::string> mas(std::vector<std::string> ruta, const std::string& texto) {
  ruta.push_back(texto);
  return ruta;
}

// Adds to the shared installation a way to read the context menu and a scripted answer to the
// group-name dialog. googletest builds a new fixture object for each test, so the record vectors
// start empty every time.
class GruposTest : public InstalacionTesmo {
 protected:
  // The names of the context-menu items shown for a node, as the menu
  // opening sets them.
  static std::set<std::string> visibles(VistaGestorBD* c, QTreeWidgetItem* n) {
    TforGestorBD* f = c->formulario();
    // Must come before the signal below: aboutToShow carries no node, so the selection is what
    // tells the form which one is meant.
    f->tvBaseDatos->setCurrentItem(n);
    // Emitted by hand so that the handlers set the items' visibility without a menu appearing on
    // screen.
    emit f->pmBaseDatos->aboutToShow();
    std::set<std::string> v;
    // Actions are gathered by object name, so the expected sets depend neither on captions nor on
    // menu order.
    for (QAction* a : f->pmBaseDatos->actions())
      if (!a->isSeparator() && a->isVisible()) v.insert(a->objectName().toStdString());
    return v;
  }

  // The group-name dialog answers with the name typed and "Aceptar"; a
  // dialog that stays open is then cancelled.  Records whether each one
  // closed with the name.
  void teclearGrupo(const std::string& nombre) {
    // Call this before triggering the action that opens the dialog. The lambda runs later, after
    // teclearGrupo has returned, which is why it holds its own copy of nombre and not a reference.
    formularios::instalarMostrador([this, nombre](QDialog& d) {
      auto* dialogo = dynamic_cast<TforNombreGrupo*>(&d);
      EXPECT_NE(dialogo, nullptr);
      // The cast keeps the deduced return type the same in every return, since d.result() is an
      // int.
      if (!dialogo) return int(QDialog::Rejected);
      titulos.push_back(d.windowTitle().toStdString());
      // Read before the field is cleared, because this is the name the dialog proposed.
      iniciales.push_back(d.findChild<QLineEdit*>("edGrupo")->text().toStdString());
      QLineEdit* edit = d.findChild<QLineEdit*>("edGrupo");
      edit->clear();
      // Real key events, so the field's own input limits apply as they do for a user. An empty
      // nombre sends no key and leaves the field blank.
      QTest::keyClicks(edit, QString::fromStdString(nombre));
      d.findChild<QPushButton*>("btnAceptar")->click();
      // click() returns after its handlers have run, so the result already tells whether the name
      // was taken. It has to be recorded before the cancel below.
      aceptados.push_back(d.result() == QDialog::Accepted);
      if (d.result() != QDialog::Accepted) d.findChild<QPushButton*>("btnCancelar")->click();
      return d.result();
    });
  }

  // One entry per dialog answered, at the same index as in titulos and iniciales; back() is the
  // latest dialog.
  std::vector<bool> aceptados;
  std::vector<std::string> titulos, iniciales;
};

TEST_F(GruposTest, ElMenuContextualSegunElNodo) {
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  using S = std::set<std::string>;
  const S categoria = {"pmCargarLibreria", "pmnuGuardarLibreria"};
  // Receives the set by value, so categoria stays as it is: con(categoria, {"pmnuCGMat"}) yields
  // three names. Its parameter mas hides the function of that name inside the lambda.
  auto con = [](S s, std::initializer_list<std::string> mas) {
    s.insert(mas);
    return s;
  };
  // Each row pairs a path with the exact set expected; the empty path is the root. Categories
  // offer the library commands and a new group, groups offer creating, renaming and deleting,
  // items only deleting. Thermal bridges differ twice: their category hangs directly from the
  // root, and their groups have no rename.
  const std::pair<std::vector<std::string>, S> casos[] = {
      {{}, {}},
      {{"Opacos"}, {}},
      {{"Semitransparentes"}, {}},
      {{"Puentes térmicos"}, con(categoria, {"pmnuCGPue"})},
      {kMateriales, con(categoria, {"pmnuCGMat"})},
      {{"Opacos", "Cerramientos y particiones interiores"}, con(categoria, {"pmnuCGCer"})},
      {{"Semitransparentes", "Vidrios"}, con(categoria, {"pmnuCGVid"})},
      {{"Semitransparentes", "Marcos"}, con(categoria, {"pmnuCGMar"})},
      {{"Semitransparentes", "Huecos y lucernarios"}, con(categoria, {"pmnuCGHue"})},
      {{"Puentes térmicos", "Pilares"}, {"pmnuPuentes", "pmnuEliminar"}},
      {mas(kMateriales, "Aislantes"), {"pmnuMateriales", "pmnuCambiarGMaterial", "pmnuEliminar"}},
      {{"Opacos", "Cerramientos y particiones interiores", "Fachadas"},
       {"pmnuCerramientos", "pmnuCambiarGCerramiento", "pmnuEliminar"}},
      {{"Semitransparentes", "Vidrios", "Dobles"}, {"pmnuVidrios", "pmnuCambiarGVidrio", "pmnuEliminar"}},
      {{"Semitransparentes", "Marcos", "PVC"}, {"pmnuMarcos", "pmnuCambiarGMarco", "pmnuEliminar"}},
      {{"Semitransparentes", "Huecos y lucernarios", "Ventanas"},
       {"pmnuHuecos", "pmnuCambiarGHueco", "pmnuEliminar"}},
      {mas(mas(kMateriales, "Aislantes"), "EPS"), {"pmnuEliminar"}},
      {{"Semitransparentes", "Huecos y lucernarios", "Ventanas", "Ventana PVC"}, {"pmnuEliminar"}},
      {{"Puentes térmicos", "Pilares", "PT pilar"}, {"pmnuEliminar"}},
  };
  for (const auto& [ruta, esperado] : casos) {
    // back() on an empty vector is undefined, so the root needs a label of its own.
    SCOPED_TRACE(ruta.empty() ? "raiz" : ruta.back());
    QTreeWidgetItem* n = nodo(c, ruta);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(visibles(c, n), esperado);
  }
  TforGestorBD* f = c->formulario();
  EXPECT_EQ(f->pmnuCGHue->text(), "Crear grupo Hueco");
  EXPECT_EQ(f->pmnuHuecos->text(), "Crear Hueco");
  EXPECT_EQ(f->pmnuCambiarGHueco->text(), "Cambiar grupo Hueco");
  EXPECT_TRUE(avisos.vistos().empty());

  // A standard library keeps only what does not change it.
  VistaGestorBD* e = abrir(std::string(VATRO_SOURCE_DIR) + "/data/Libreria/BDCatalogo.bdc");
  ASSERT_TRUE(e->esEstandar());
  QTreeWidgetItem* categoriaMat = nodo(e, kMateriales);
  EXPECT_EQ(visibles(e, categoriaMat), (S{"pmnuGuardarLibreria"}));
  // The first child of the category is a group and that group's first child an item. Only the
  // group level shows a second command here, the rename.
  EXPECT_EQ(visibles(e, categoriaMat->child(0)), (S{"pmnuCambiarGMaterial", "pmnuGuardarLibreria"}));
  EXPECT_EQ(visibles(e, categoriaMat->child(0)->child(0)), (S{"pmnuGuardarLibreria"}));
}

TEST_F(GruposTest, UnGrupoNuevoYUnCambioDeNombre) {
  const std::string ruta = fixture("X.bdc");
  VistaGestorBD* c = abrir(ruta);
  ASSERT_NE(c, nullptr);
  QTreeWidget* t = c->formulario()->tvBaseDatos;

  // Taken whatever the case: the message, and the dialog stays open.
  t->setCurrentItem(nodo(c, kMateriales));
  teclearGrupo("AISLANTES");
  c->formulario()->pmnuCGMat->trigger();
  // Comparing the whole vector also proves that exactly one dialog was opened; later steps look
  // only at the last entry.
  ASSERT_EQ(aceptados, (std::vector<bool>{false}));
  EXPECT_EQ(titulos.back(), "Nuevo grupo");
  EXPECT_EQ(iniciales.back(), "Grupo nuevo");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El nombre del grupo ya está siendo utilizado");
  EXPECT_EQ(avisos.ultimo().titulo, "Infomación");
  // An empty name is refused without a word.
  teclearGrupo("");
  c->formulario()->pmnuCGMat->trigger();
  EXPECT_FALSE(aceptados.back());
  EXPECT_EQ(avisos.cuantos(), 1u);
  // Both refusals left the category with the four groups of the file.
  EXPECT_EQ(hijos(nodo(c, kMateriales)).size(), 4u);
  // No more than 32 characters are typed.
  teclearGrupo(std::string(40, 'x'));
  c->formulario()->pmnuCGMat->trigger();
  EXPECT_TRUE(aceptados.back());
  // A group just made becomes the current node. Of the 40 characters typed, 32 remain and the name
  // is accepted.
  QTreeWidgetItem* largo = t->currentItem();
  EXPECT_EQ(largo->text(0).toStdString(), std::string(32, 'x'));
  EXPECT_EQ(iconosTesmo::dameIcono(largo), 8);
  EXPECT_EQ(largo->parent(), nodo(c, kMateriales));

  // A rename: a change of case only is refused silently; another name moves
  // the items.
  t->setCurrentItem(nodo(c, mas(kMateriales, "Aislantes")));
  teclearGrupo("aislantes");
  c->formulario()->pmnuCambiarGMaterial->trigger();
  EXPECT_FALSE(aceptados.back());
  EXPECT_EQ(titulos.back(), "Cambiar grupo ");
  EXPECT_EQ(iniciales.back(), "Aislantes");
  EXPECT_EQ(avisos.cuantos(), 1u);
  teclearGrupo("Morteros");
  c->formulario()->pmnuCambiarGMaterial->trigger();
  EXPECT_FALSE(aceptados.back());
  teclearGrupo("Aislamiento");
  c->formulario()->pmnuCambiarGMaterial->trigger();
  EXPECT_TRUE(aceptados.back());
  // Still the single message from the first step: a rename to "Morteros", which another group
  // already has, was refused without one, unlike the same clash when making a group.
  EXPECT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(t->currentItem()->text(0), "Aislamiento");
  std::string grupo;
  // The item carries its group's name in its own attribute, so a rename has to reach every item
  // and not just the tree node.
  c->baseDatos()->dameMateriales()->dameItem("EPS")->dameAtributoTexto("Grupo", grupo);
  EXPECT_EQ(grupo, "Aislamiento");
  // Neither the new group nor the rename has raised the flag; guardar below writes all the same.
  EXPECT_FALSE(c->hayCambios());

  // Saved and opened again: the items under their new group; the empty
  // group is gone.
  ASSERT_TRUE(c->guardar(ruta));
  VistaGestorBD* otra = abrir(ruta);
  // Five groups were in the window before saving. The one of 32 x's held no item and does not come
  // back, while "Aislamiento" keeps the third place "Aislantes" had.
  EXPECT_EQ(hijos(nodo(otra, kMateriales)),
            (std::vector<std::string>{"Fabricas de ladrillo", "Camaras de aire", "Aislamiento", "Morteros"}));
  EXPECT_EQ(hijos(nodo(otra, mas(kMateriales, "Aislamiento"))), (std::vector<std::string>{"EPS"}));
}

TEST_F(GruposTest, EliminarGruposYElementos) {
  const std::string ruta = fixture("X.bdc");
  VistaGestorBD* c = abrir(ruta);
  ASSERT_NE(c, nullptr);
  TforGestorBD* f = c->formulario();
  QTreeWidget* t = f->tvBaseDatos;

  // A group with items stays.
  t->setCurrentItem(nodo(c, mas(kMateriales, "Morteros")));
  // No answer is prepared, since a group with items is turned down by a single message and no
  // question.
  f->pmnuEliminar->trigger();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede eliminar el grupo. Debe eliminar todos sus componentes antes.");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_NE(nodo(c, mas(kMateriales, "Morteros")), nullptr);

  // A material that a construction uses: the question, then message 59.
  avisos.olvidar();
  t->setCurrentItem(nodo(c, mas(mas(kMateriales, "Aislantes"), "EPS")));
  // Queued before the trigger, because the question is asked while the trigger is still running.
  avisos.responder(plataforma::Respuesta::Si);
  f->pmnuEliminar->trigger();
  ASSERT_EQ(avisos.cuantos(), 2u);
  // Texts are compared whole, so the two spaces before EPS and the one at the end count.
  EXPECT_EQ(avisos.vistos()[0].texto, "¿Realmente desea eliminar  EPS? ");
  EXPECT_EQ(avisos.vistos()[0].titulo, "Confirmación");
  EXPECT_EQ(avisos.vistos()[0].botones, plataforma::Botones::SiNo);
  EXPECT_EQ(avisos.vistos()[1].texto,
            "El elemento EPS no puede ser eliminado.\n Puede que esté siendo utilizado por otro elemento.\n");
  EXPECT_NE(nodo(c, mas(mas(kMateriales, "Aislantes"), "EPS")), nullptr);
  EXPECT_NE(c->baseDatos()->dameMateriales()->dameItem("EPS"), nullptr);

  // No keeps the item; Yes (here through the Delete key) removes it and
  // its node; its empty group then goes too.
  avisos.olvidar();
  t->setCurrentItem(nodo(c, mas(mas(kMateriales, "Morteros"), "Mortero")));
  avisos.responder(plataforma::Respuesta::No);
  f->pmnuEliminar->trigger();
  EXPECT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(c->baseDatos()->dameMateriales()->dameItem("Mortero"), nullptr);
  avisos.responder(plataforma::Respuesta::Si);
  // The item is still current after the No, so the key acts on it. The total of 2 means one more
  // question and no message that it is in use.
  QTest::keyClick(t, Qt::Key_Delete);
  EXPECT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(c->baseDatos()->dameMateriales()->dameItem("Mortero"), nullptr);
  EXPECT_TRUE(hijos(nodo(c, mas(kMateriales, "Morteros"))).empty());
  t->setCurrentItem(nodo(c, mas(kMateriales, "Morteros")));
  // The main window's command, a third way to delete besides the context menu and the key. nodo
  // gives null once the path no longer exists.
  principal->mnuEliminar->trigger();
  EXPECT_EQ(nodo(c, mas(kMateriales, "Morteros")), nullptr);

  // A thermal bridge like any other item.
  avisos.responder(plataforma::Respuesta::Si);
  t->setCurrentItem(nodo(c, {"Puentes térmicos", "Pilares", "PT pilar"}));
  f->pmnuEliminar->trigger();
  EXPECT_EQ(nodo(c, {"Puentes térmicos", "Pilares", "PT pilar"}), nullptr);

  ASSERT_TRUE(c->guardar(ruta));
  VistaGestorBD* otra = abrir(ruta);
  EXPECT_EQ(otra->baseDatos()->dameMateriales()->dameItem("Mortero"), nullptr);
  EXPECT_EQ(otra->baseDatos()->dameElemento(63, "PT pilar"), nullptr);
  // "Morteros" was deleted in the window, and with its only item gone nothing in the saved file
  // brings it back.
  EXPECT_EQ(hijos(nodo(otra, kMateriales)),
            (std::vector<std::string>{"Fabricas de ladrillo", "Camaras de aire", "Aislantes"}));
}

TEST_F(GruposTest, CrearDelMenuEdicionEnElGrupoSeleccionado) {
  VistaGestorBD* c = abrir(fixture("X.bdc"));
  ASSERT_NE(c, nullptr);
  QTreeWidget* t = c->formulario()->tvBaseDatos;
  // Outside a group nothing is made.
  t->setCurrentItem(nodo(c, kMateriales));
  principal->mnuCrear->trigger();
  // The category is selected, not a group, so the file's four materials are unchanged.
  EXPECT_EQ(c->baseDatos()->dameMateriales()->dameNumeroHijos(), 4);
  t->setCurrentItem(nodo(c, mas(kMateriales, "Aislantes")));
  principal->mnuCrear->trigger();
  EXPECT_EQ(c->baseDatos()->dameMateriales()->dameNumeroHijos(), 5);
  EXPECT_EQ(t->currentItem()->parent(), nodo(c, mas(kMateriales, "Aislantes")));
  // Compares pointers: the controller's current element is the very object the list finds under
  // the new node's caption.
  EXPECT_EQ(c->elementoActual(), c->baseDatos()->dameMateriales()->dameItem(t->currentItem()->text(0).toStdString()));
  t->setCurrentItem(nodo(c, {"Puentes térmicos", "Forjados"}));
  principal->mnuCrear->trigger();
  EXPECT_EQ(t->currentItem()->parent(), nodo(c, {"Puentes térmicos", "Forjados"}));
  // The same command made a bridge this time, as the selected group belongs to the bridges; the 3
  // includes it.
  EXPECT_EQ(c->baseDatos()->damePuentesTermicos()->dameNumeroHijos(), 3);
}

}  // namespace
