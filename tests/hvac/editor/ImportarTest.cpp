// The database side of the editor: database objects shown for import,
// the "Importar" button, the project menu's import submenus, and what an
// import brings along.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "hvac/driver/FicherosHVAC.h"
#include "hvac/editor/PanelesObjeto.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/library/bdTablas.h"
#include "platform/Ficheros.h"
#include "tests/hvac/editor/InstalacionEditor.h"

namespace {

using pruebas::InstalacionEditor;

class ImportarTest : public InstalacionEditor {
 protected:
  // The database: boiler curves F1 (capacity) and F2 (efficiency), a boiler
  // naming both, an air-supply unit "A&B", and a factor and an
  // air-to-air unit both named "X".
  void SetUp() override {
    InstalacionEditor::SetUp();
    curva(bdLibreria::kEstandar, "F1", "cap_T");
    curva(bdLibreria::kEstandar, "F2", "ren_T");
    curva(bdLibreria::kEstandar, "X", "ren_FCP_Potencia");
    ObjetoBase* caldera = equipo("Caldera base", 71, bdLibreria::kEstandar);
    caldera->ponAtributoTexto("cap_T", "F1");
    caldera->ponAtributoTexto("ren_T", "F2");
    caldera->ponAtributoTexto("tipoEnergia", "Propano");
    caldera->ponAtributoTexto("capNom", "23.456");
    equipo("X", 74, bdLibreria::kEstandar);
    nuevo<bdUnidadesTerminales>(bdLibreria::kEstandar, 88, "A&B");
    for (const char* e : {"Electricidad", "Gas Natural"}) nuevo<bdTipoEnergia>(bdLibreria::kEstandar, 92, e);
    vista().cargarArbolBaseDatos();
    vista().cargarArbolProyecto();
  }
  static ObjetoBase* curva(std::uint8_t lista, const std::string& nombre, const std::string& rol) {
    ObjetoBase* f = nuevo<bdTablas>(lista, 65, nombre);
    f->ponAtributoTexto("tipoObjeto", "EQ_Caldera");
    f->ponAtributoTexto("tipoPropiedad", rol);
    return f;
  }
  template <class Lista>
  static ObjetoBase* delProyecto(const std::string& nombre) {
    Lista* l = Lista::dameInstancia(bdLibreria::kPrograma);
    ObjetoBase* o = l->buscarPorNombre(nombre);
    return o == l ? nullptr : o;
  }
  template <class Lista>
  static int cuantos() {
    return Lista::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos();
  }
  // The database node of that text (under a root, when given), clicked.
  void clicBaseDatos(const QString& texto, QTreeWidgetItem* raiz = nullptr) {
    for (QTreeWidgetItem* n : ventana().tvBaseDatos->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive)) {
      QTreeWidgetItem* r = n;
      while (r->parent()) r = r->parent();
      if (raiz && r != raiz) continue;
      ventana().tvBaseDatos->setCurrentItem(n);
      ventana().tvBaseDatosClick();
      return;
    }
    ADD_FAILURE() << texto.toStdString();
  }
  QPushButton* boton(const char* nombre) { return ventana().findChild<QPushButton*>(nombre); }
  static QStringList elementos(const QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    return t;
  }
  // The import submenu of a project root, rebuilt as a right click does.
  QMenu* submenu(QTreeWidgetItem* raiz, const char* nombre) {
    ventana().tvProyecto->setCurrentItem(raiz);
    if (QMenu* m = ventana().mostrarMenuProyecto({0, 0})) m->hide();
    return ventana().findChild<QMenu*>(nombre);
  }
  // The entry of a submenu for an object, through its group.
  static QAction* entrada(QMenu* submenu, const QString& grupo, const QString& nombre) {
    for (QAction* g : submenu->actions())
      if (g->menu() && g->text() == grupo)
        for (QAction* a : g->menu()->actions())
          if (a->data().toString() == nombre) return a;
    return nullptr;
  }
  static std::string bytes(const std::string& ruta) {
    std::string b;
    EXPECT_TRUE(plataforma::leerBytes(ruta, b)) << ruta;
    return b;
  }
};

TEST_F(ImportarTest, UnObjetoDeLaBaseDeDatosSeMuestraParaImportarlo) {
  curva(bdLibreria::kPrograma, "FP", "cap_T");
  equipo("Mia", 71)->ponAtributoTexto("cap_T", "FP");
  vista().cargarArbolProyecto();
  for (int vez = 0; vez < 2; ++vez) {
    clicBaseDatos("Caldera base");
    EXPECT_FALSE(ventana().esNuevo);
    EXPECT_EQ(ventana().nombreSeleccionado, "Caldera base");
    EXPECT_FALSE(ventana().panel("PanelEQ_Caldera")->isHidden());
    EXPECT_EQ(boton("Cal_Aceptar")->text(), "Importar");
    // The project's factors of the role, then the boiler's own, chosen.
    auto* capT = ventana().findChild<QComboBox*>("Cal_cap_T");
    EXPECT_EQ(elementos(capT), (QStringList{"FP", "F1"}));
    EXPECT_EQ(capT->currentText(), "F1");
    // The energy as stored, and nothing else.
    auto* energia = ventana().findChild<QComboBox*>("TipoEnergia_Cal");
    EXPECT_EQ(energia->count(), 0);
    EXPECT_EQ(energia->currentText(), "Propano");
  }
  // A project boiler: the button accepts again.
  const auto nodos = ventana().tvProyecto->findItems("Mia", Qt::MatchExactly | Qt::MatchRecursive);
  ventana().tvProyecto->setCurrentItem(nodos[0]);
  ventana().tvProyectoClick();
  EXPECT_EQ(boton("Cal_Aceptar")->text(), "Aceptar");
  EXPECT_EQ(ventana().findChild<QComboBox*>("TipoEnergia_Cal")->count(), 2);
  // A root or a group of the database: nothing shown.
  clicBaseDatos("Caldera base");
  ventana().tvBaseDatos->setCurrentItem(ventana().nodoEquiposBD);
  ventana().tvBaseDatosClick();
  EXPECT_TRUE(ventana().panel("PanelEQ_Caldera")->isHidden());
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(ImportarTest, ElBotonImportaElObjetoGuardadoDeLaClaseDelPanel) {
  // The project already has an F2 of its own, which stays.
  ObjetoBase* propia = curva(bdLibreria::kPrograma, "F2", "ren_FCP_Tiempo");
  clicBaseDatos("Caldera base");
  ventana().findChild<QLineEdit*>("Cal_capNom")->setText("1");
  ventana().findChild<QLineEdit*>("Cal_Nombre")->setText("Otro nombre");
  boton("Cal_Aceptar")->click();
  ObjetoBase* copia = delProyecto<bdEquipos>("Caldera base");
  ASSERT_NE(copia, nullptr);
  std::string cap, energia;
  copia->dameAtributoTexto("capNom", cap);
  copia->dameAtributoTexto("tipoEnergia", energia);
  EXPECT_EQ(cap, "23,5");
  EXPECT_EQ(energia, "Propano");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El equipo: Caldera base tiene tablas asociadas se importaran estas tablas");
  EXPECT_NE(delProyecto<bdTablas>("F1"), nullptr);
  EXPECT_EQ(delProyecto<bdTablas>("F2"), propia);
  EXPECT_EQ(cuantos<bdTablas>(), 2);
  EXPECT_TRUE(ventana().panel("PanelEQ_Caldera")->isHidden());
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CambiosMurvane));

  // A name that a database factor shares: the panel's kind is imported.
  clicBaseDatos("X", ventana().nodoEquiposBD);
  ASSERT_FALSE(ventana().panel("PanelEQ_ED_AireAire_SF")->isHidden());
  boton("AceptarAireAire")->click();
  EXPECT_NE(delProyecto<bdEquipos>("X"), nullptr);
  EXPECT_EQ(delProyecto<bdTablas>("X"), nullptr);

  // The object gone from the database meanwhile.
  clicBaseDatos("A&B");
  bdLibreria* estandar = bdUnidadesTerminales::dameInstancia(bdLibreria::kEstandar);
  estandar->quitarHijo(estandar->buscarPorNombre("A&B"));
  avisos.olvidar();
  boton("UT_imp_Aceptar")->click();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Error en la importación. Nombre no encontrado.");
  EXPECT_EQ(cuantos<bdUnidadesTerminales>(), 0);
}

TEST_F(ImportarTest, LosSubmenusDeImportarPorGrupo) {
  // A factor twice: the second copy renamed, told.
  QMenu* tablas = submenu(ventana().nodoFactoresPR, "ImportarTablaMenu");
  ASSERT_NE(tablas, nullptr);
  QAction* x = entrada(tablas, "EQ_Caldera", "X");
  ASSERT_NE(x, nullptr);
  x->trigger();
  EXPECT_NE(delProyecto<bdTablas>("X"), nullptr);
  EXPECT_EQ(avisos.cuantos(), 0u);
  x->trigger();
  ASSERT_EQ(cuantos<bdTablas>(), 2);
  const std::string otra = bdTablas::dameInstancia(bdLibreria::kPrograma)->dameHijo(1)->dameNombre();
  EXPECT_NE(otra, "X");
  EXPECT_EQ(otra.rfind("X", 0), 0u);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "La tabla 'X' que esta intentando importar ya se encuentra en el proyecto.\n"
                                   " se renombrara a " + otra);

  // A name holding "&": found by the entry's data, not its caption.
  QMenu* unidades = submenu(ventana().nodoUnidadesPR, "ImportarUTMenu");
  QAction* ab = entrada(unidades, "U.T. De impulsión de aire", "A&B");
  ASSERT_NE(ab, nullptr);
  EXPECT_EQ(ab->text(), "A&&B");
  avisos.olvidar();
  ab->trigger();
  EXPECT_NE(delProyecto<bdUnidadesTerminales>("A&B"), nullptr);
  EXPECT_EQ(avisos.cuantos(), 0u);
  ab->trigger();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto.rfind("La unidad terminal 'A&B' que esta intentando importar", 0), 0u);

  // An equipment whose name the project holds: a new name, no box about it.
  QMenu* equipos = submenu(ventana().nodoEquiposPR, "ImportarEquipoMenu");
  QAction* caldera = entrada(equipos, "Caldera eléctrica o de combustible", "Caldera base");
  ASSERT_NE(caldera, nullptr);
  caldera->trigger();
  avisos.olvidar();
  caldera->trigger();
  EXPECT_EQ(cuantos<bdEquipos>(), 2);
  ASSERT_EQ(avisos.cuantos(), 1u);  // its factors' box only
  EXPECT_EQ(cuantos<bdTablas>(), 4);  // X twice, F1, F2

  // A group node opens no menu, yet the submenu is rebuilt from the
  // database as it is now.
  equipo("Nueva", 76, bdLibreria::kEstandar);
  vista().cargarArbolProyecto();
  ventana().tvProyecto->setCurrentItem(ventana().nodoEquiposPR->child(0));
  EXPECT_EQ(ventana().mostrarMenuProyecto({0, 0}), nullptr);
  EXPECT_NE(entrada(ventana().findChild<QMenu*>("ImportarEquipoMenu"), "Calefacción eléctrica unizona", "Nueva"),
            nullptr);
}

TEST_F(ImportarTest, LoImportadoSeEscribeYSeLeeIgual) {
  QMenu* equipos = submenu(ventana().nodoEquiposPR, "ImportarEquipoMenu");
  entrada(equipos, "Caldera eléctrica o de combustible", "Caldera base")->trigger();
  entrada(submenu(ventana().nodoUnidadesPR, "ImportarUTMenu"), "U.T. De impulsión de aire", "A&B")->trigger();
  const std::string a = tmp.fichero("a.xml"), b = tmp.fichero("b.xml");
  ASSERT_TRUE(hvac::escribirFicheroSistemas(a, "p"));
  vistaGeneral::destruirInstancia();
  hvac::destruirListas();
  ASSERT_TRUE(hvac::leerFicheroHVAC(a, bdLibreria::kPrograma).leido);
  ASSERT_NE(delProyecto<bdEquipos>("Caldera base"), nullptr);
  ASSERT_TRUE(hvac::escribirFicheroSistemas(b, "p"));
  EXPECT_TRUE(bytes(a) == bytes(b));
}

// Every equipment of the shipped database, imported as the user imports it
// and then accepted unchanged from the project tree, is accepted: its
// factors came along and fill every slot its kind requires.
TEST_F(ImportarTest, CadaEquipoDeLaBaseInstaladaSeImportaYSeAcepta) {
  hvac::destruirListas();
  const std::string base = std::string(VATRO_SOURCE_DIR) + "/data/Libreria/BDTablasyEquipos.xml";
  ASSERT_TRUE(hvac::leerFicheroHVAC(base, bdLibreria::kEstandar).leido);
  vista().cargarArbolBaseDatos();
  std::vector<std::string> nombres;
  bdEquipos::dameInstancia(bdLibreria::kEstandar)->dameNombresHijos(nombres);
  ASSERT_FALSE(nombres.empty());
  for (const std::string& n : nombres) {
    SCOPED_TRACE(n);
    clicBaseDatos(QString::fromStdString(n), ventana().nodoEquiposBD);
    const hvac::PanelObjeto* p =
        hvac::panelObjeto(bdEquipos::dameInstancia(bdLibreria::kEstandar)->dameItem(n)->dameTipo());
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(boton(p->boton)->text(), "Importar");
    boton(p->boton)->click();
    ASSERT_NE(delProyecto<bdEquipos>(n), nullptr);
    avisos.olvidar();
    clic(n);
    ASSERT_EQ(boton(p->boton)->text(), "Aceptar");
    boton(p->boton)->click();
    for (const auto& a : avisos.vistos()) ADD_FAILURE() << a.texto;
    EXPECT_TRUE(ventana().panel(p->panel)->isHidden());
  }
}

}  // namespace
