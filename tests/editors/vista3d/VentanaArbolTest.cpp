// The building element tree: the nodes of the model, the window's clicks,
// menu and width, and how it follows the 3D editor's tree button.
#include <memory>
#include <string>
#include <vector>

#include <map>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidget>
#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "core/Notificaciones.h"
#include "core/Version.h"
#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/EdicionElementos.h"
#include "editors/dialogos/VistaVentana.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/MenuQt.h"
#include "editors/vista3d/OrdenesElementos.h"
#include "editors/vista3d/TforVentanaArbol.h"
#include "model/envelope/ParedTrombe.h"
#include "platform/Avisos.h"
#include "platform/qt/Modal.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EscenaPrueba.h"
#include "tests/editors/vista3d/ArbolPrueba.h"

namespace {

// "text(image)" of a node and its children, depth first.
std::string describir(const NodoArbol& n) {
  std::string s = n.texto + "(" + std::to_string(n.imagen) + ")";
  if (n.hijos.empty()) return s;
  s += "[";
  for (std::size_t i = 0; i < n.hijos.size(); ++i) s += (i ? " " : "") + describir(n.hijos[i]);
  return s + "]";
}

QTreeWidgetItem* nodoLlamado(QTreeWidget* t, const std::string& texto) {
  const auto items = t->findItems(QString::fromStdString(texto), Qt::MatchExactly | Qt::MatchRecursive);
  return items.isEmpty() ? nullptr : items.front();
}

class VentanaArbolTest : public pruebas::EscenaPrueba {
 protected:
  void SetUp() override {
    EscenaPrueba::SetUp();
    pruebas::asegurarAplicacion();
  }
  void TearDown() override {
    arbol.reset();
    editor.reset();
    EscenaPrueba::TearDown();
  }
  void crear() {
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
    arbol = std::make_unique<TforVentanaArbol>(*editor);
    editor->entorno().mostrarArbol = [this](bool m) { m ? arbol->show() : arbol->hide(); };
    editor->entorno().arbolVisible = [this] { return arbol->isVisible(); };
  }
  void elegir(const std::string& texto) {
    QTreeWidgetItem* item = nodoLlamado(arbol->tvGeometria, texto);
    ASSERT_NE(item, nullptr) << texto;
    arbol->tvGeometria->setCurrentItem(item);
  }
  std::array<double, 3> color(ObjetoBase* o) {
    return escena3D.buscarPoligono(o->dameCodigoUnico())->superficie.color;
  }

  std::unique_ptr<Editor3D> editor;
  std::unique_ptr<TforVentanaArbol> arbol;
};

TEST_F(VentanaArbolTest, LosNodosDelEdificio) {
  EXPECT_EQ(describir(arbolEdificio()), "Proyecto(15)[Edificio(6) Obstáculos Remotos(8)]");
  construirDosPlantas();
  muro<ParedTrombe>(s2, "S2_T1", "ESPCO-V2");
  auto* sombraEdificio = new BuildingShade("BS1");
  bdBuildingShades::dameInstancia()->anadirHijo(sombraEdificio);
  EXPECT_EQ(describir(arbolEdificio()),
            "Proyecto(15)[Edificio(6)[P1(0)[S1(1)[S1_E1(3)[V1(2)] S1_I1(4) S1_Suelo(5)] S2(1)[S2_E1(3) S2_T1(17)]] "
            "P2(0)[S3(1)[S3_E1(3) S3_Cubierta(18)]]] Obstáculos Remotos(8)[BS1(11) Sombra001(11)]]");
  // Nodes keep their element's code, never the element.
  const NodoArbol a = arbolEdificio();
  EXPECT_EQ(a.hijos[0].hijos[0].codigo, p1->dameCodigoUnico());
  EXPECT_EQ(a.hijos[0].hijos[0].hijos[0].hijos[0].hijos[0].codigo, ventana->dameCodigoUnico());
  EXPECT_EQ(a.hijos[0].codigo, 0);
}

TEST_F(VentanaArbolTest, UnClicMarcaYEdificioLoQuita) {
  construirDosPlantas();
  crear();
  arbol->llenarArbol();
  EXPECT_EQ(arbol->tvGeometria->topLevelItemCount(), 1);
  EXPECT_TRUE(nodoLlamado(arbol->tvGeometria, "V1")->parent()->isExpanded());
  elegir("S1_E1");
  arbol->tvGeometriaClick();
  EXPECT_EQ(escena3D.idMarcado(), sur->dameCodigoUnico());
  EXPECT_EQ(color(sur), (std::array<double, 3>{1, 0, 0}));
  elegir("Edificio");
  arbol->tvGeometriaClick();
  EXPECT_EQ(color(sur), (std::array<double, 3>{0.5, 0.5, 0.5}));
}

TEST_F(VentanaArbolTest, ElMenuDelNodo) {
  construirDosPlantas();
  crear();
  arbol->llenarArbol();
  for (const char* sinMenu : {"Proyecto", "Edificio", "Obstáculos Remotos"}) {
    elegir(sinMenu);
    EXPECT_FALSE(arbol->PopupMenu2Popup()) << sinMenu;
  }
  Version::dameInstancia()->ponVersion(Version::kTemudaro);
  elegir("P1");
  const std::optional<EntradaMenu> planta = arbol->PopupMenu2Popup();
  ASSERT_TRUE(planta);
  EXPECT_EQ(planta->texto, "P1");
  EXPECT_EQ(planta->textos(), (std::vector<std::string>{"Eliminar", "Eliminar Cerramientos", "Ocultar",
                                                        "Mostrar Planta Completa", "Ocultar Planta Completa"}));
  // "Eliminar Cerramientos" from the tree acts on the floor.
  editor->ejecutar(*planta->buscar("Eliminar Cerramientos"));
  EXPECT_EQ(s1->dameNumeroHijos(), 0);

  // A wall the view does not show is corrupt: it leaves its space and the
  // tree.
  const int pared = s3->buscarPorNombre("S3_E1")->dameCodigoUnico();
  escena3D.eliminarPoligono(pared);
  arbol->llenarArbol();
  elegir("S3_E1");
  EXPECT_FALSE(arbol->PopupMenu2Popup());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El elemento seleccionado está corrupto, y será eliminado");
  EXPECT_EQ(s3->buscarPorNombre("S3_E1"), nullptr);
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "S3_E1"), nullptr);
  EXPECT_NE(nodoLlamado(arbol->tvGeometria, "S3_Cubierta"), nullptr);
}

// A right click shows the element's commands at once, under its name, and
// marks the element; a head without commands stays alone.
TEST_F(VentanaArbolTest, ElMenuMuestraLasOrdenesDirectamente) {
  construirDosPlantas();
  crear();
  arbol->llenarArbol();
  elegir("S1_E1");
  const std::optional<EntradaMenu> muro = arbol->PopupMenu2Popup();
  ASSERT_TRUE(muro);
  const std::vector<EntradaMenu> entradas = entradasMenuArbol(*muro);
  ASSERT_EQ(entradas.size(), muro->hijos.size() + 1);
  EXPECT_EQ(entradas[0].texto, "S1_E1");
  EXPECT_FALSE(entradas[0].habilitada);
  QMenu menu;
  std::map<QAction*, const EntradaMenu*> items;
  llenarMenu(menu, entradas, {}, items);
  std::vector<std::string> arriba;
  for (QAction* a : menu.actions()) arriba.push_back(a->text().toStdString());
  EXPECT_EQ(arriba, (std::vector<std::string>{"S1_E1", "Editar", "Eliminar", "Cambiar a...", "Ocultar",
                                              "Mostrar la normal exterior"}));
  for (QAction* a : menu.actions()) {
    if (a->text() == "Editar") {
      EXPECT_EQ(items.at(a)->orden, OrdenMenu::EditarElemento);
    }
  }

  EntradaMenu solo = *muro;
  solo.hijos.clear();
  ASSERT_EQ(entradasMenuArbol(solo).size(), 1u);
  EXPECT_EQ(entradasMenuArbol(solo)[0].orden, muro->orden);
}

// The window opens wide enough for its caption, and wider for long names.
TEST_F(VentanaArbolTest, AnchoParaSuTituloYSusNombres) {
  construirDosPlantas();
  crear();
  arbol->llenarArbol();
  EXPECT_GE(arbol->width(), QFontMetrics(arbol->font()).horizontalAdvance(arbol->windowTitle()) + 60);
  const int antes = arbol->width();
  muro<ParedTrombe>(s1, "S1_cerramiento_de_nombre_largo", "ESPCO-V3");
  arbol->llenarArbol();
  EXPECT_GT(arbol->width(), antes);
  // The new name fits: once laid out, nothing scrolls sideways.
  arbol->show();
  QApplication::processEvents();
  EXPECT_EQ(arbol->tvGeometria->horizontalScrollBar()->maximum(), 0)
      << arbol->width() << " " << arbol->tvGeometria->viewport()->width() << " "
      << arbol->tvGeometria->header()->sectionSize(0) << " " << arbol->tvGeometria->verticalScrollBar()->isVisible();
  arbol->hide();
}

TEST_F(VentanaArbolTest, SigueAlBotonDelArbol) {
  construirDosPlantas();
  crear();
  editor->btnArbolClick();
  EXPECT_TRUE(arbol->isVisible());
  EXPECT_TRUE(editor->control("btnArbol").abajo);
  ASSERT_NE(nodoLlamado(arbol->tvGeometria, "V1"), nullptr);
  // While shown, a command's change is in the tree: what it removed at
  // once, what it added once its events have run.
  editor->ordenesElementos().cambiarTipoMuro(s1->buscarPorNombre("S1_I1")->dameCodigoUnico(), OrdenesElementos::TipoMuro::Exterior);
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "S1_I1"), nullptr);
  QApplication::processEvents();
  EXPECT_EQ(pruebas::nombresDe(*arbol->tvGeometria->topLevelItem(0)), pruebas::nombresDe(arbolEdificio()));
  // Closed, the button goes up and the tree is left as it was.
  arbol->close();
  EXPECT_FALSE(editor->control("btnArbol").abajo);
  avisos.responder(plataforma::Respuesta::Si);
  editor->ordenesElementos().EliminarElemento(ventana->dameCodigoUnico());
  EXPECT_NE(nodoLlamado(arbol->tvGeometria, "V1"), nullptr);
  // Shown again, it is built anew.
  editor->btnArbolClick();
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "V1"), nullptr);
}

// Shown, the tree follows the model's notices: a removed wall leaves it and
// a renamed floor shows its new name at once; a space drawn comes in once
// the command is over (its events processed), one drawn while notices are
// held as well.  Hidden, it is built whole when shown again.
TEST_F(VentanaArbolTest, MientrasSeMuestraSigueAlModelo) {
  construirDosPlantas();
  crear();
  arbol->show();
  QApplication::processEvents();
  ASSERT_NE(nodoLlamado(arbol->tvGeometria, "S1_I1"), nullptr);
  s1->buscarPorNombre("S1_I1")->quitarDe3D();
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "S1_I1"), nullptr);
  EXPECT_NE(nodoLlamado(arbol->tvGeometria, "S1_E1"), nullptr);
  p2->ponAtributoTexto("Nombre", "Alta");
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "P2"), nullptr);
  ASSERT_NE(nodoLlamado(arbol->tvGeometria, "Alta"), nullptr);
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "Alta")->child(0)->text(0), "S3");

  espacio(p2, "S4", {{0, 6}, {10, 6}, {10, 9}, {0, 9}});
  {
    notificaciones::Retener retener;
    espacio(p1, "S5", {{0, 6}, {10, 6}, {10, 9}, {0, 9}});
  }
  QApplication::processEvents();
  for (const char* n : {"S4", "S5", "S3", "S1_E1", "V1"}) EXPECT_NE(nodoLlamado(arbol->tvGeometria, n), nullptr) << n;
  // The removed wall stays out: the tree is the model's.
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "S1_E1")->parent()->childCount(), s1->dameNumeroHijos());

  arbol->hide();
  p1->ponAtributoTexto("Nombre", "Baja");
  EXPECT_NE(nodoLlamado(arbol->tvGeometria, "P1"), nullptr);
  arbol->show();
  EXPECT_NE(nodoLlamado(arbol->tvGeometria, "Baja"), nullptr);
  arbol->hide();
}

// A window renamed in its dialog shows its new name in the shown tree at
// once, with no refill; a dialog cancelled after a refused "Aceptar" puts
// the old name back, and the tree follows that too.  A wall renamed through
// its name is followed the same way.
TEST_F(VentanaArbolTest, LoRenombradoSeVeAlMomentoSinRellenar) {
  construirDosPlantas();
  crear();
  arbol->show();
  QApplication::processEvents();
  std::function<void(TforVentanaVentana&)> usuario;
  const formularios::Mostrador anterior = formularios::instalarMostrador([&](QDialog& d) {
    d.setResult(QDialog::Rejected);
    usuario(static_cast<TforVentanaVentana&>(d));
    return d.result();
  });
  usuario = [](TforVentanaVentana& f) {
    f.edNombre->setText("Salon");
    f.Button1->click();
  };
  EXPECT_EQ(VistaVentana(*ventana).mostrar(), QDialog::Accepted);
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "V1"), nullptr);
  ASSERT_NE(nodoLlamado(arbol->tvGeometria, "Salon"), nullptr);
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "Salon")->parent()->text(0), "S1_E1");

  usuario = [this](TforVentanaVentana& f) {
    f.edNombre->setText("Cocina");
    f.edX->setText("1000");
    f.Button1->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_NE(nodoLlamado(arbol->tvGeometria, "Cocina"), nullptr) << "the refused Aceptar wrote the name";
    f.btnCancelar->click();
  };
  EXPECT_EQ(VistaVentana(*ventana).mostrar(), QDialog::Rejected);
  EXPECT_EQ(ventana->dameNombre(), "Salon");
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "Cocina"), nullptr);
  EXPECT_NE(nodoLlamado(arbol->tvGeometria, "Salon"), nullptr);
  formularios::instalarMostrador(anterior);

  sur->ponAtributoTexto("Nombre", "Fachada");
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "S1_E1"), nullptr);
  ASSERT_NE(nodoLlamado(arbol->tvGeometria, "Fachada"), nullptr);
  EXPECT_EQ(nodoLlamado(arbol->tvGeometria, "Fachada")->child(0)->text(0), "Salon");
  arbol->hide();
}

}  // namespace
