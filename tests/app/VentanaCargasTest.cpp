// The peak-load edition's results tree in the main window: the pop-up
// menu's group commands by the selected node, the deletion of a group and
// the compare forms across a recalculation.
#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtCharts/QBarSeries>

#include "editors/dialogos/VentanaVideo.h"
#include "platform/qt/Modal.h"
#include "project/FicheroProyecto.h"
#include "project/Proyecto.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/forms/TforVentanaComparar.h"
#include "results/forms/TforVentanaCompararEspacios.h"
#include "results/forms/VentanasResultados.h"
#include "results/forms/groups/NodosAgrupaciones.h"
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
    NodosAgrupaciones::ponerGrupo(hoja, v.agrupaciones().anadir(std::move(grupo)));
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
  Agrupaciones& registroProyecto = v.agrupaciones();
  auto g = std::make_unique<UnionResEspacio>();
  g->nombre = "G1";
  UnionResEspacio* grupo = registroProyecto.anadir(std::move(g));
  auto* agrupaciones = new QStandardItem(Resultados::kNodoAgrupaciones);
  auto* hoja = new QStandardItem("G1");
  NodosAgrupaciones::ponerGrupo(hoja, grupo);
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
  Proyecto::actual().nombrar("casa");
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

// A recalculation replaces the results the compare forms were given: they
// hide and let go of the old spaces, so driving them again reaches only
// the new results.
TEST_F(VentanaCargas, TheCompareFormsLetGoOfResultsARecalculationReplaces) {
  TforVentanaPrincipal& v = crear(1);
  Resultados::registrar();
  // The demand summary is read as it stands (floors P01 and P02, two
  // spaces each).
  Defectos::dameInstancia()->calDemanda = false;
  std::filesystem::create_directories(tmp.ruta() / "Resultados");
  std::filesystem::copy_file(std::filesystem::path(VATRO_SOURCE_DIR) / "tests" / "results" / "data" / "vivienda.res",
                             tmp.ruta() / "Resultados" / "Demanda.res");
  ASSERT_TRUE(v.calcularDemandaCargas());
  const Resultados* primeros = v.resultados();
  ASSERT_NE(primeros, nullptr);

  TforVentanaComparar& comparar = *v.formulariosResultados()->forVentanaComparar;
  TforVentanaCompararEspacios& dos = *v.formulariosResultados()->forVentanaCompararEspacios;
  const auto espacio = [](QStandardItemModel* copia, int planta, int e) {
    return copia->item(0)->child(planta)->child(e)->index();
  };
  v.Comparar1Click();
  comparar.ArbolClick(espacio(comparar.dameCopia(), 0, 0));
  ASSERT_EQ(comparar.dameSeleccion().size(), 1u);
  v.CompararEspacios1Click();
  dos.Arbol1Click(espacio(dos.dameCopia(false), 0, 1));
  ASSERT_NE(dos.dameEspacio1(), nullptr);

  ASSERT_TRUE(v.calcularDemandaCargas());
  ASSERT_NE(v.resultados(), nullptr);
  for (QWidget* f : {static_cast<QWidget*>(&comparar), static_cast<QWidget*>(&dos)}) {
    SCOPED_TRACE(f->objectName().toStdString());
    EXPECT_TRUE(f->parentWidget()->isHidden());
  }
  EXPECT_TRUE(comparar.dameSeleccion().empty());
  EXPECT_EQ(dos.dameEspacio1(), nullptr);
  EXPECT_TRUE(dos.Edit2->text().isEmpty());

  // The hidden form's charts redrawn: nothing of the old results.
  dos.rbCal->setChecked(true);
  EXPECT_TRUE(dos.ChartRef->chart()->series().isEmpty());
  // Opened again over the new results, the selection holds only what is
  // picked in them.
  v.Comparar1Click();
  EXPECT_FALSE(comparar.parentWidget()->isHidden());
  comparar.ArbolClick(espacio(comparar.dameCopia(), 1, 0));
  comparar.rbCal->setChecked(true);
  ASSERT_EQ(comparar.dameSeleccion().size(), 1u);
  EXPECT_EQ(comparar.dameSeleccion()[0]->dameNombre(), "P02_E01");
  const auto series = comparar.ChartRef->chart()->series();
  ASSERT_EQ(series.size(), 1);
  EXPECT_EQ(static_cast<QtCharts::QBarSeries*>(series[0])->count(), 1);
}

}  // namespace

// "Ver Planta" makes the hourly results form over the calculated results,
// kept with the main window, and shows it modally.
TEST_F(VentanaCargas, VerPlantaShowsTheHourlyFormOfTheResults) {
  TforVentanaPrincipal& v = crear(1);
  Resultados::registrar();
  Defectos::dameInstancia()->calDemanda = false;
  std::filesystem::create_directories(tmp.ruta() / "Resultados");
  std::filesystem::copy_file(std::filesystem::path(VATRO_SOURCE_DIR) / "tests" / "results" / "data" / "vivienda.res",
                             tmp.ruta() / "Resultados" / "Demanda.res");
  ASSERT_TRUE(v.calcularDemandaCargas());
  std::vector<std::string> mostrados;
  int plantas = -1;
  const formularios::Mostrador anterior = formularios::instalarMostrador([&](QDialog& d) {
    mostrados.push_back(d.objectName().toStdString());
    if (auto* f = dynamic_cast<TforVentanaVideo*>(&d)) plantas = f->modelo().item(0)->rowCount();
    return static_cast<int>(QDialog::Rejected);
  });
  v.VerPlanta1Click();
  formularios::instalarMostrador(anterior);
  EXPECT_EQ(mostrados, (std::vector<std::string>{"forVentanaVideo"}));
  EXPECT_EQ(plantas, 2);
  EXPECT_EQ(v.findChildren<TforVentanaVideo*>().size(), 1);
}
