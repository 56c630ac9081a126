// The peak-load edition's results tree in the main window: the pop-up
// menu's group commands by the selected node, and the deletion of a group.
#include <QAction>
#include <QMenu>
#include <QStandardItemModel>
#include <QTreeView>

#include "app/FicheroProyecto.h"
#include "results/Resultados.h"
#include "results/groups/Agrupaciones.h"
#include "platform/Dialogos.h"
#include "tests/app/InstalacionVentana.h"

using namespace pruebas;

namespace {

class VentanaCargas : public InstalacionVentana {
 protected:
  // Edificio > P1 > S1, and Agrupaciones > G1 carrying a group of the
  // project's registry.
  void arbol(TforVentanaPrincipal& v) {
    auto nodo = [](const char* t) {
      auto* n = new QStandardItem(t);
      n->setEditable(false);
      return n;
    };
    QStandardItem* edificio = nodo(Resultados::kNodoEdificio);
    QStandardItem* planta = nodo("P1");
    planta->appendRow(nodo("S1"));
    edificio->appendRow(planta);
    v.arbolResultados->appendRow(edificio);
    QStandardItem* agrupaciones = nodo(Resultados::kNodoAgrupaciones);
    auto grupo = std::make_unique<UnionResEspacio>();
    grupo->nombre = "G1";
    QStandardItem* hoja = nodo("G1");
    Agrupaciones::ponerGrupo(hoja, v.ficheroProyecto().agrupaciones().anadir(std::move(grupo)));
    agrupaciones->appendRow(hoja);
    v.arbolResultados->appendRow(agrupaciones);
  }
  void elegir(TforVentanaPrincipal& v, QStandardItem* n) { v.tvResultados->setCurrentIndex(n->index()); }
  static bool visible(TforVentanaPrincipal& v, const char* nombre) {
    QAction* a = v.popupResultados->findChild<QAction*>(nombre);
    return a && a->isVisible();
  }
};

TEST_F(VentanaCargas, ThePopupOffersTheGroupCommandsByNode) {
  TforVentanaPrincipal& v = crear(1);
  arbol(v);
  QStandardItem* edificio = v.arbolResultados->item(0);
  QStandardItem* agrupaciones = v.arbolResultados->item(1);
  const struct {
    QStandardItem* nodo;
    bool separador, crear, eliminar, editar;
  } casos[] = {
      {edificio, false, false, false, false},
      {edificio->child(0), false, false, false, false},
      {edificio->child(0)->child(0), false, false, false, false},
      {agrupaciones, true, true, false, false},
      {agrupaciones->child(0), true, false, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nodo->text().toStdString());
    elegir(v, c.nodo);
    v.popupResultadosPopup();
    EXPECT_EQ(visible(v, "N1"), c.separador);
    EXPECT_EQ(visible(v, "btnCrearAgrupacion"), c.crear);
    EXPECT_EQ(visible(v, "btnEliminarAgrupacion"), c.eliminar);
    EXPECT_EQ(visible(v, "btnEditarAgrupacion"), c.editar);
    // The fixed items: "Comparar Espacios" never shows.
    EXPECT_FALSE(visible(v, "CompararEspacios1"));
    for (const char* n : {"VisualizarImgenes1", "Comparar1", "VerPlanta1"}) EXPECT_TRUE(visible(v, n)) << n;
  }
  // The captions, in order.
  QStringList textos;
  for (QAction* a : v.popupResultados->actions())
    if (!a->isSeparator()) textos << a->text();
  EXPECT_EQ(textos, (QStringList{"Comparar Espacios", "Visualizar Imágenes", "Comparar", "Ver Planta",
                                 "Crear Agrupación de Espacios", "Eliminar Agrupación de Espacios",
                                 "Editar Agrupación de Espacios"}));
}

TEST_F(VentanaCargas, DeletingAGroupAsksFirst) {
  TforVentanaPrincipal& v = crear(1);
  // The group lives in the project's registry.
  Agrupaciones& registroProyecto = v.ficheroProyecto().agrupaciones();
  auto g = std::make_unique<UnionResEspacio>();
  g->nombre = "G1";
  UnionResEspacio* grupo = registroProyecto.anadir(std::move(g));
  auto* agrupaciones = new QStandardItem(Resultados::kNodoAgrupaciones);
  auto* hoja = new QStandardItem("G1");
  Agrupaciones::ponerGrupo(hoja, grupo);
  agrupaciones->appendRow(hoja);
  v.arbolResultados->appendRow(agrupaciones);

  elegir(v, hoja);
  avisos.olvidar();
  avisos.responder(plataforma::Respuesta::No);
  v.btnEliminarAgrupacionClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "¿Desea eliminar la agrupación G1 ?");
  EXPECT_EQ(avisos.ultimo().titulo, "Confirmación");
  EXPECT_EQ(agrupaciones->rowCount(), 1);

  avisos.responder(plataforma::Respuesta::Si);
  v.btnEliminarAgrupacionClick();
  EXPECT_EQ(agrupaciones->rowCount(), 0);
  EXPECT_EQ(registroProyecto.buscar("G1"), nullptr);

}

TEST_F(VentanaCargas, TheExportAsAMainEditionProjectSaysWhetherItWasWritten) {
  for (const char* f : {"defectos.inp", "fdefault"})
    std::filesystem::copy_file(std::filesystem::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / f,
                               tmp.ruta() / "Libreria" / f);
  TforVentanaPrincipal& v = crear(1);
  v.nombreProyecto = "casa";
  plataforma::DialogosGrabados dialogos;
  dialogos.responder((tmp.ruta() / "no-existe" / "casa.CTE").string());
  dialogos.responder((tmp.ruta() / "casa").string());
  avisos.olvidar();
  v.btnExportarVatroClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("no-existe"), std::string::npos) << avisos.ultimo().texto;
  EXPECT_NE(avisos.ultimo().texto.find("Se ha generado"), 0u);

  v.exportarVatro();
  ASSERT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.ultimo().texto, "Se ha generado con exito casa.CTE");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  const std::string t = tmp.leer("casa.CTE");
  EXPECT_NE(t.find("$PROGRAM = VATRO"), std::string::npos);
  EXPECT_EQ(t.find("$CODE"), std::string::npos);
  ASSERT_EQ(dialogos.pedidos().size(), 2u);
  EXPECT_EQ(dialogos.pedidos()[0].titulo, "Guardar");
  EXPECT_EQ(dialogos.pedidos()[0].nombrePropuesto, "casa");
}

}  // namespace
