// The system panels of the editor: new systems of every kind, shown again
// and updated through the run-time controls and the three list editors;
// the acceptance's checks; the candidate lists; a project's systems
// accepted unedited.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "hvac/driver/ComprobarSistemas.h"
#include "hvac/driver/FicherosHVAC.h"
#include "hvac/editor/EvaluadoresControl.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/systems/AplicarSistemas.h"
#include "hvac/systems/SistemasACS.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "platform/Ficheros.h"
#include "tests/hvac/editor/InstalacionEditor.h"

namespace {

using pruebas::InstalacionEditor;

class PanelesSistemaTest : public InstalacionEditor {
 protected:
  template <class T>
  T* de(const std::string& nombre) {
    return qobject_cast<T*>(vista().controlDeNombre(nombre));
  }
  // A project with three hot-water units, two air-supply units, two indoor
  // units, boilers, heat pumps, a tank, two demands and the spaces b, A, c
  // on one floor and a, d (and an unconditioned garage) on another.
  void proyecto() {
    planta("P1", {"b", "A", "c"});
    planta("P2", {"a", "Garaje", "d"}, {"Garaje"});
    for (const char* u : {"UA1", "UA2", "UA3"}) unidad(u, 87);
    for (const char* u : {"UI1", "UI2"}) unidad(u, 88);
    for (const char* u : {"UE1", "UE2"}) unidad(u, 89);
    equipo("Caldera", 71);
    equipo("BCAgua", 73);
    equipo("Tanque", 77);
    equipo("AA", 72);
    equipo("AA2", 74);
    equipo("UExt", 78);
    demanda("D2");
    demanda("D1");
  }
  static void unidad(const std::string& nombre, std::uint8_t codigo) {
    nuevo<bdUnidadesTerminales>(bdLibreria::kPrograma, codigo, nombre);
  }
  static void demanda(const std::string& nombre) { nuevo<bddemandaACS>(bdLibreria::kPrograma, 90, nombre); }
  static std::string bytes(const std::string& ruta) {
    std::string b;
    EXPECT_TRUE(plataforma::leerBytes(ruta, b)) << ruta;
    return b;
  }
  static std::string texto(ObjetoBase* o, const std::string& atributo) {
    std::string t;
    o->dameAtributoTexto(atributo, t);
    return t;
  }
  static QStringList elementos(const QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    return t;
  }
  static QStringList elementos(const QListWidget* l) {
    QStringList t;
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    return t;
  }
  QStringList filas() {
    QStringList t;
    for (int i = 0; i < ventana().ListaTerminales->topLevelItemCount(); ++i)
      t << ventana().ListaTerminales->topLevelItem(i)->text(0) + "/" +
               ventana().ListaTerminales->topLevelItem(i)->text(1);
    return t;
  }
  static void elegir(QComboBox* c, const QString& t) {
    c->setCurrentIndex(c->findText(t));
    ASSERT_EQ(c->currentText(), t);
  }
  void fila(const QString& terminal, const QString& zona) {
    elegir(ventana().Terminales, terminal);
    elegir(ventana().Zonas, zona);
    ventana().AnadirTerminalZonaClick();
  }
  void anadirDemanda(const QString& d) {
    elegir(ventana().Demandas, d);
    ventana().AgregarClick();
  }
  void anadirEquipo(const QString& e) {
    elegir(ventana().Calderas, e);
    ventana().AceptarCalderClick();
  }
  static std::vector<std::string> unidades(SistemaBase* s) {
    std::vector<std::string> t;
    for (int i = 0; i < s->dameNumeroUnidadesTerminales(); ++i) t.push_back(s->dameUnidadTerminal(i));
    return t;
  }
  static std::vector<std::string> equipos(SistemaBase* s) {
    std::vector<std::string> t;
    for (int i = 0; i < s->dameNumeroEquipos(); ++i) t.push_back(s->dameEquipo(i));
    return t;
  }
  static std::vector<std::string> demandas(SistemaBase* s) {
    std::vector<std::string> t;
    for (int i = 0; i < s->dameNumeroDemandasACS(); ++i) t.push_back(s->dameDemandaACS(i));
    return t;
  }
  static SistemaBase* sistemaDe(const std::string& nombre) {
    return dynamic_cast<SistemaBase*>(hvac::sistemaDelPrograma(nombre));
  }
  static int cuantosSistemas() { return bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(); }
  // Every field filled within its limits (combo boxes on their last item),
  // the name given; what was put, by attribute.
  std::map<std::string, std::string> rellenar(const std::string& nombre) {
    std::map<std::string, std::string> puesto;
    for (std::size_t i = 0; i < vista().dameControles().size(); ++i) {
      const std::string& n = vista().dameNombres()[i];
      QWidget* w = vista().dameControles()[i]->control;
      if (n == "no") continue;
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const vistaGeneral::ValLimYDef& l = *vista().dameLimites()[i];
        e->setText(QString::fromStdString(n == "Nombre" ? nombre : controlTxt::formatear(l.formato, l.minimo + 1)));
        puesto[n] = e->text().toStdString();
      } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(c->count() - 1);
        puesto[n] = c->currentText().toStdString();
      }
    }
    return puesto;
  }
  static void mismoNumero(const std::string& a, const std::string& b, const std::string& que) {
    double x = 0, y = 0;
    ASSERT_TRUE(controlTxt::leerNumeroUsuario(a, x)) << que << ": " << a;
    ASSERT_TRUE(controlTxt::leerNumeroUsuario(b, y)) << que << ": " << b;
    EXPECT_DOUBLE_EQ(x, y) << que;
  }
  void leidoComoPuesto(ObjetoBase* s, const std::map<std::string, std::string>& puesto) {
    for (const auto& [n, t] : puesto) {
      if (qobject_cast<QLineEdit*>(vista().controlDeNombre(n)) && n != "Nombre") {
        mismoNumero(texto(s, n), t, n);
      } else {
        EXPECT_EQ(texto(s, n), t) << n;
      }
    }
  }
};

TEST_F(PanelesSistemaTest, CadaClaseSeCreaSeMuestraYSeActualiza) {
  proyecto();
  for (const hvac::PanelSistema& k : hvac::kPanelesSistema) {
    SCOPED_TRACE(k.seccion);
    vista().nuevoSistema(k.tipo);
    ASSERT_EQ(vista().dameSeccion(), k.seccion);
    std::map<std::string, std::string> puesto = rellenar("Nuevo");
    if (k.unidades) {
      ASSERT_GE(ventana().Terminales->count(), 2);
      fila(ventana().Terminales->itemText(1), "b");
      fila(ventana().Terminales->itemText(0), "A");
    }
    if (k.demandas) {
      anadirDemanda("D2");
      anadirDemanda("D1");
    }
    if (k.equipos) {
      anadirEquipo("Caldera");
      anadirEquipo("BCAgua");
    }
    const QStringList filasPuestas = filas();
    ASSERT_TRUE(vista().aceptarSistema()) << (avisos.cuantos() ? avisos.ultimo().texto : "");
    EXPECT_TRUE(vista().estaVacio());
    SistemaBase* s = sistemaDe("Nuevo");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->dameTipo(), k.tipo);
    leidoComoPuesto(s, puesto);
    if (k.unidades) {
      EXPECT_EQ(s->dameListaZonas(), (std::vector<std::string>{"A", "b"}));
      ASSERT_EQ(s->dameNumeroUnidadesTerminales(), 2);
      EXPECT_EQ(QString::fromStdString(s->dameUnidadTerminal(0) + "/" + s->dameZonaUnidadTerminal(0)),
                filasPuestas[0]);
    } else {
      EXPECT_EQ(s->dameNumeroUnidadesTerminales(), 0);
    }
    if (k.demandas) {
      EXPECT_EQ(demandas(s), (std::vector<std::string>{"D1", "D2"}));
    }
    if (k.equipos) {
      EXPECT_EQ(equipos(s), (std::vector<std::string>{"BCAgua", "Caldera"}));
    }

    // Shown again: the controls and the lists as accepted.
    vista().mostrarSistema("Nuevo");
    EXPECT_FALSE(ventana().esNuevo);
    EXPECT_EQ(ventana().nombreSistema, "Nuevo");
    for (const auto& [n, t] : puesto) {
      if (auto* e = de<QLineEdit>(n); e && n != "Nombre") {
        mismoNumero(e->text().toStdString(), t, n);
      } else if (auto* c = de<QComboBox>(n)) {
        EXPECT_EQ(c->currentText().toStdString(), t) << n;
      }
    }
    EXPECT_EQ(filas(), filasPuestas);
    if (k.demandas) {
      EXPECT_EQ(elementos(ventana().ListaDemandas), (QStringList{"D1", "D2"}));
    }
    if (k.equipos) {
      EXPECT_EQ(elementos(ventana().ListaCalderas), (QStringList{"BCAgua", "Caldera"}));
    }

    // Updated: renamed, one item of each list taken away.
    de<QLineEdit>("Nombre")->setText("Otro");
    if (k.unidades) {
      ventana().ListaTerminales->topLevelItem(1)->setSelected(true);
      ventana().Button5Click();
    }
    if (k.demandas) {
      ventana().ListaDemandas->item(0)->setSelected(true);
      ventana().BorrarClick();
    }
    if (k.equipos) {
      ventana().ListaCalderas->item(1)->setSelected(true);
      ventana().BorrarCalderClick();
    }
    ASSERT_TRUE(vista().aceptarSistema()) << (avisos.cuantos() ? avisos.ultimo().texto : "");
    EXPECT_EQ(cuantosSistemas(), 1);
    EXPECT_EQ(sistemaDe("Nuevo"), nullptr);
    ASSERT_EQ(sistemaDe("Otro"), s);
    if (k.unidades) {
      EXPECT_EQ(unidades(s).size(), 1u);
      EXPECT_EQ(s->dameListaZonas(), (std::vector<std::string>{"b"}));
    }
    if (k.demandas) {
      EXPECT_EQ(demandas(s), (std::vector<std::string>{"D2"}));
    }
    if (k.equipos) {
      EXPECT_EQ(equipos(s), (std::vector<std::string>{"BCAgua"}));
    }
    // The next kind finds the items free again.
    bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->quitarHijo(s);
  }
}

TEST_F(PanelesSistemaTest, LasZonasDeLasFilasUnaVezYOrdenadasSinMayusculas) {
  proyecto();
  struct Caso {
    std::vector<std::pair<const char*, const char*>> filas;
    std::vector<std::string> zonas;
  };
  const Caso casos[] = {
      {{{"UA1", "b"}, {"UA2", "A"}, {"UA3", "c"}}, {"A", "b", "c"}},
      {{{"UA1", "a"}, {"UA2", "A"}}, {"a"}},
      {{{"UA1", "A"}, {"UA2", "a"}}, {"A"}},
      {{{"UA1", "c"}, {"UA2", "c"}}, {"c"}},
  };
  for (const Caso& c : casos) {
    vista().nuevoSistema(86);
    rellenar("Mixto");
    for (auto [u, z] : c.filas) fila(u, z);
    anadirDemanda("D1");
    anadirEquipo("Caldera");
    ASSERT_TRUE(vista().aceptarSistema());
    SistemaBase* s = sistemaDe("Mixto");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->dameListaZonas(), c.zonas);
    // Each unit serves the zone of its row.
    auto* lista = bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma);
    for (auto [u, z] : c.filas)
      EXPECT_EQ(dynamic_cast<UnidadesTerminales*>(lista->buscarPorNombre(u))->dameZona(), z) << u;
    bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->quitarHijo(s);
  }
}

TEST_F(PanelesSistemaTest, SinEditarElCaudalNoSeRedondeaYElFicheroNoCambia) {
  proyecto();
  auto* s = sistema("Uni", 79);
  s->ponAtributoTexto("Zona", "b");
  s->ponAtributoTexto("equipo", "AA");
  s->ponAtributoTexto("vVentilacion", "12.345");
  const std::string antes = tmp.fichero("antes.xml"), despues = tmp.fichero("despues.xml");
  ASSERT_TRUE(hvac::escribirFicheroSistemas(antes, "p"));
  vista().mostrarSistema("Uni");
  EXPECT_EQ(de<QLineEdit>("vVentilacion")->text(), "12,3");  // the getter's one decimal
  ASSERT_TRUE(vista().aceptarSistema());
  ASSERT_TRUE(hvac::escribirFicheroSistemas(despues, "p"));
  EXPECT_NE(bytes(antes).find("<vVentilacion>12.345"), std::string::npos);
  EXPECT_TRUE(bytes(antes) == bytes(despues));
  // Edited, the typed value is taken.
  vista().mostrarSistema("Uni");
  de<QLineEdit>("vVentilacion")->setText("12,4");
  ASSERT_TRUE(vista().aceptarSistema());
  EXPECT_EQ(texto(s, "vVentilacion"), "12,4");
}

TEST_F(PanelesSistemaTest, LasComprobacionesEnSuOrden) {
  proyecto();
  sistema("Existente", 79);
  // A mixed system lacking everything: units first, then demands, then
  // equipment.
  vista().nuevoSistema(86);
  rellenar("Mixto");
  struct Paso {
    std::function<void()> antes;
    const char* mensaje;
  };
  const Paso pasos[] = {
      {[] {}, "El sistema debe tener al menos una unidad terminal"},
      {[this] { fila("UA1", "b"); }, "El sistema debe tener al menos una demanda de ACS"},
      {[this] { anadirDemanda("D1"); }, "El sistema debe tener al menos un equipo"},
  };
  for (const Paso& p : pasos) {
    p.antes();
    avisos.olvidar();
    EXPECT_FALSE(vista().aceptarSistema()) << p.mensaje;
    ASSERT_EQ(avisos.cuantos(), 1u) << p.mensaje;
    EXPECT_EQ(avisos.ultimo().texto, p.mensaje);
    EXPECT_EQ(cuantosSistemas(), 1);
  }

  // Fields, one case each on a new single-zone panel.
  struct Caso {
    const char* que;
    const char* nombre;
    const char* caudal;
    const char* mensaje;  // null: accepted
    std::size_t cajas;    // range boxes before the message
  };
  const Caso casos[] = {
      {"an empty flow passes", "S1", "", nullptr, 0},
      {"a name taken", "Existente", "1", "Ya existe un sistema con ese Nombre", 0},
      {"blanks only", "  ", "1", "Debe Completar todos los campos", 0},
      {"out of range, after its box", "S2", "1e20", nullptr, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    vista().nuevoSistema(79);
    rellenar(c.nombre);
    de<QLineEdit>("vVentilacion")->setText(c.caudal);
    avisos.olvidar();
    const int antes = cuantosSistemas();
    const bool aceptado = vista().aceptarSistema();
    EXPECT_EQ(aceptado, c.mensaje == nullptr && c.cajas == 0);
    EXPECT_EQ(cuantosSistemas(), antes + (aceptado ? 1 : 0));
    ASSERT_EQ(avisos.cuantos(), c.cajas + (c.mensaje ? 1 : 0));
    if (c.cajas) {
      EXPECT_EQ(avisos.vistos()[0].titulo, "Error en el rango de una variable");
    }
    if (c.mensaje) {
      EXPECT_EQ(avisos.ultimo().texto, c.mensaje);
    }
    if (!aceptado) {
      EXPECT_EQ(de<QLineEdit>("Nombre")->text().toStdString(), c.nombre);
    }
  }
  // The blanks around a name go.
  vista().nuevoSistema(79);
  rellenar(" S3 ");
  ASSERT_TRUE(vista().aceptarSistema());
  EXPECT_NE(sistemaDe("S3"), nullptr);

  // An existing system: its own name is not looked up, another's refused.
  vista().mostrarSistema("S1");
  avisos.olvidar();
  de<QLineEdit>("Nombre")->setText("S3");
  EXPECT_FALSE(vista().aceptarSistema());
  EXPECT_EQ(avisos.ultimo().texto, "Ya existe un sistema con ese Nombre");
  de<QLineEdit>("Nombre")->setText("S1");
  EXPECT_TRUE(vista().aceptarSistema());

  // An empty field on the page not shown refuses all the same.
  vista().nuevoSistema(84);
  rellenar("CD2");
  fila("UI1", "b");
  de<QLineEdit>("eficienciaRecuperador")->clear();
  QTabWidget* pagina = nullptr;
  for (const auto& c : vista().dameControles())
    if (c->tipo == "TPageControl") pagina = qobject_cast<QTabWidget*>(c->control.data());
  ASSERT_NE(pagina, nullptr);
  pagina->setCurrentIndex(1);
  avisos.olvidar();
  EXPECT_FALSE(vista().aceptarSistema());
  EXPECT_EQ(avisos.ultimo().texto, "Debe Completar todos los campos");
}

TEST_F(PanelesSistemaTest, CandidatosYPanelesDeCadaClase) {
  proyecto();
  // UA3, D2 and Caldera belong to a mixed system.
  auto* mixto = dynamic_cast<SIS_Mixto*>(sistema("M", 86));
  // (and names a unit that the project no longer holds).
  mixto->dameListaUnidades() = {"UA3", "UA1", "Perdida"};
  mixto->dameListaDemandas() = {"D2"};
  mixto->anadirEquipo("Caldera");
  auto* unidadesProyecto = bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma);
  dynamic_cast<UnidadesTerminales*>(unidadesProyecto->buscarPorNombre("UA3"))->ponZona("c");
  dynamic_cast<UnidadesTerminales*>(unidadesProyecto->buscarPorNombre("UA1"))->ponZona("a");

  // A new panel offers only what no system uses.
  vista().nuevoSistema(86);
  EXPECT_EQ(elementos(ventana().Terminales), (QStringList{"UA2"}));
  EXPECT_EQ(elementos(ventana().Zonas), (QStringList{"b", "A", "c", "a", "d"}));
  EXPECT_EQ(elementos(ventana().Demandas), (QStringList{"D1"}));
  EXPECT_EQ(elementos(ventana().Calderas), (QStringList{"BCAgua"}));
  EXPECT_EQ(ventana().Terminales->currentIndex(), -1);

  // Shown from the tree, twice: its own items last, once.
  vista().cargarArbolProyecto();
  QTreeWidgetItem* nodo = ventana().nodoSistemasPR->child(0);
  ASSERT_EQ(nodo->text(0), "M");
  for (int vez = 0; vez < 2; ++vez) {
    ventana().tvProyecto->setCurrentItem(nodo);
    ventana().tvProyectoClick();
    EXPECT_EQ(ventana().nombreSistema, "M");
    EXPECT_EQ(filas(), (QStringList{"UA3/c", "UA1/a", "Perdida/"}));
    EXPECT_EQ(elementos(ventana().Terminales), (QStringList{"UA2", "UA3", "UA1", "Perdida"}));
    EXPECT_EQ(elementos(ventana().Demandas), (QStringList{"D1", "D2"}));
    EXPECT_EQ(elementos(ventana().ListaDemandas), (QStringList{"D2"}));
    EXPECT_EQ(elementos(ventana().Calderas), (QStringList{"BCAgua", "Caldera"}));
    EXPECT_EQ(elementos(ventana().ListaCalderas), (QStringList{"Caldera"}));
  }
  const std::vector<std::string> faltas = hvac::comprobarSistemas();
  EXPECT_TRUE(std::any_of(faltas.begin(), faltas.end(),
                          [](const std::string& f) { return f.find("'Perdida'") != std::string::npos; }));
  // A name that no system bears leaves the panel.
  ventana().nombreSistema = "M";
  ObjetoBase* otro = sistema("Fantasma", 79);
  vista().cargarArbolProyecto();
  bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->quitarHijo(otro);
  ventana().tvProyecto->setCurrentItem(ventana().tvProyecto->findItems("Fantasma", Qt::MatchRecursive)[0]);
  ventana().tvProyectoClick();
  EXPECT_EQ(vista().dameSeccion(), "SIS_MIXTO");
  EXPECT_FALSE(vista().estaVacio());
  EXPECT_EQ(ventana().nombreSistema, "M");

  // The list panels of each kind, and the units each offers.
  const char* const listas[] = {"PanelSISMultizona", "PanelDemandas", "PanelCalderas"};
  struct Caso {
    std::uint8_t tipo;
    bool mostrados[3];
    QStringList terminales;
  };
  const Caso casos[] = {
      {79, {false, false, false}, {}},
      {85, {false, true, true}, {}},
      {84, {true, false, false}, {"UI1", "UI2"}},
      {83, {true, false, false}, {"UE1", "UE2"}},
      {80, {true, false, true}, {"UA2"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.tipo));
    vista().nuevoSistema(c.tipo);
    EXPECT_FALSE(ventana().PanelSistemaPie->isHidden());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(!ventana().panel(listas[i])->isHidden(), c.mostrados[i]) << listas[i];
    }
    if (c.mostrados[0]) {
      EXPECT_EQ(elementos(ventana().Terminales), c.terminales);
    }
  }
}

TEST_F(PanelesSistemaTest, LasListasVanEnLasPestanasDeSuNombre) {
  proyecto();
  auto* mixto = dynamic_cast<SIS_Mixto*>(sistema("Calefacción y ACS", 86));
  mixto->ponAtributoTexto("EquipoAcumulador", "Tanque");
  mixto->dameListaUnidades() = {"UA1", "UA2"};
  mixto->dameListaDemandas() = {"D1"};
  mixto->anadirEquipo("Caldera");
  auto* lista = bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma);
  dynamic_cast<UnidadesTerminales*>(lista->buscarPorNombre("UA1"))->ponZona("b");
  dynamic_cast<UnidadesTerminales*>(lista->buscarPorNombre("UA2"))->ponZona("A");
  vista().mostrar();
  vista().cargarArbolProyecto();
  ventana().resize(1200, 640);
  ventana().tvProyecto->expandAll();
  vista().mostrarSistema("Calefacción y ACS");
  QTabWidget* pagina = nullptr;
  for (const auto& c : vista().dameControles())
    if (c->tipo == "TPageControl") pagina = qobject_cast<QTabWidget*>(c->control.data());
  ASSERT_NE(pagina, nullptr);
  struct Caso {
    const char* pestana;
    const char* panel;
  };
  for (const Caso& c : {Caso{"Unidades Terminales", "PanelSISMultizona"}, Caso{"Demandas de ACS", "PanelDemandas"},
                        Caso{"Equipos", "PanelCalderas"}}) {
    int i = 0;
    while (i < pagina->count() && pagina->tabText(i) != c.pestana) ++i;
    ASSERT_LT(i, pagina->count()) << c.pestana;
    pagina->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_TRUE(pagina->widget(i)->isAncestorOf(ventana().panel(c.panel))) << c.pestana;
    EXPECT_TRUE(ventana().panel(c.panel)->isVisible()) << c.pestana;
  }
  pagina->setCurrentIndex(pagina->indexOf(ventana().panel("PanelSISMultizona")->parentWidget()));
  QApplication::processEvents();
  if (const char* captura = std::getenv("VATRO_CAPTURA_SISTEMA_MIXTO")) ventana().grab().save(captura);
  // Removed with the controls, they come back to the window, hidden.
  vista().ocultarPaneles();
  for (const char* p : {"PanelSISMultizona", "PanelDemandas", "PanelCalderas"}) {
    ASSERT_NE(ventana().panel(p)->parentWidget(), nullptr) << p;
    EXPECT_TRUE(ventana().panel(p)->isHidden()) << p;
    EXPECT_EQ(ventana().panel(p)->parentWidget(), ventana().dameAnfitrion()->parentWidget()) << p;
  }
}

TEST_F(PanelesSistemaTest, LosEditoresDeLasListas) {
  proyecto();
  vista().nuevoSistema(86);
  fila("UA1", "b");
  avisos.olvidar();
  // Listed already, with another zone: refused.
  fila("UA1", "c");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Ya existe ese terminal");
  // A choice missing.
  elegir(ventana().Terminales, "UA2");
  ventana().Zonas->setCurrentIndex(-1);
  ventana().AnadirTerminalZonaClick();
  EXPECT_EQ(avisos.ultimo().texto, "Debe completar todos los campos");
  EXPECT_EQ(filas(), (QStringList{"UA1/b"}));
  // "Actualizar": the listed unit takes the zone; an unlisted one only
  // clears the choices.
  elegir(ventana().Terminales, "UA1");
  elegir(ventana().Zonas, "c");
  ventana().Button9Click();
  elegir(ventana().Terminales, "UA2");
  elegir(ventana().Zonas, "A");
  ventana().Button9Click();
  EXPECT_EQ(filas(), (QStringList{"UA1/c"}));
  EXPECT_EQ(ventana().Terminales->currentIndex(), -1);
  EXPECT_EQ(ventana().Zonas->currentIndex(), -1);
  // A row clicked is chosen again.
  ventana().ListaTerminales->setCurrentItem(ventana().ListaTerminales->topLevelItem(0));
  ventana().ListaTerminalesClick();
  EXPECT_EQ(ventana().Terminales->currentText(), "UA1");
  EXPECT_EQ(ventana().Zonas->currentText(), "c");

  // Demands: once each, alphabetical; nothing chosen adds nothing.
  avisos.olvidar();
  anadirDemanda("D2");
  anadirDemanda("D1");
  anadirDemanda("D1");
  ventana().Demandas->setCurrentIndex(-1);
  ventana().AgregarClick();
  EXPECT_EQ(elementos(ventana().ListaDemandas), (QStringList{"D1", "D2"}));
  ventana().ListaDemandas->setCurrentRow(1);
  ventana().ListaDemandasClick();
  EXPECT_EQ(ventana().Demandas->currentText(), "D2");
  ventana().BorrarClick();
  EXPECT_EQ(elementos(ventana().ListaDemandas), (QStringList{"D1"}));
  EXPECT_EQ(ventana().Demandas->currentIndex(), -1);
  EXPECT_EQ(avisos.cuantos(), 0u);
  // Letter case does not decide the order.
  TFormVentanaSistemas::anadirOrdenado(ventana().ListaCalderas, "beta");
  TFormVentanaSistemas::anadirOrdenado(ventana().ListaCalderas, "Gamma");
  TFormVentanaSistemas::anadirOrdenado(ventana().ListaCalderas, "Alfa");
  EXPECT_EQ(elementos(ventana().ListaCalderas), (QStringList{"Alfa", "beta", "Gamma"}));
  // None of them marks the project changed.
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CambiosMurvane));
}

TEST_F(PanelesSistemaTest, LosSistemasDelEjemploAceptadosSinEditarNoCambianSuFichero) {
  planta("P01", {"P01_E01", "P01_E02"});
  planta("P02", {"P02_E01", "P02_E02"});
  const std::string ejemplo = std::string(VATRO_SOURCE_DIR) + "/examples/vivienda/vivienda.xml";
  ASSERT_TRUE(hvac::leerFicheroHVAC(ejemplo, bdLibreria::kPrograma).leido);
  const std::string antes = tmp.fichero("antes.xml"), despues = tmp.fichero("despues.xml");
  ASSERT_TRUE(hvac::escribirFicheroSistemas(antes, "vivienda"));
  std::vector<std::string> nombres;
  bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->dameNombresHijos(nombres);
  ASSERT_EQ(nombres.size(), 5u);
  vista().cargarArbolProyecto();
  for (const std::string& n : nombres) {
    SCOPED_TRACE(n);
    ventana().tvProyecto->setCurrentItem(
        ventana().tvProyecto->findItems(QString::fromStdString(n), Qt::MatchExactly | Qt::MatchRecursive)[0]);
    ventana().tvProyectoClick();
    ASSERT_FALSE(vista().estaVacio());
    ASSERT_TRUE(vista().aceptarSistema()) << (avisos.cuantos() ? avisos.ultimo().texto : "");
  }
  ASSERT_TRUE(hvac::escribirFicheroSistemas(despues, "vivienda"));
  EXPECT_TRUE(bytes(antes) == bytes(despues));
}

// The systems calculation gives a zone's heating and its cooling each to
// the first system that gives it: a second system accepted on a zone is
// accepted with a warning that names the zone, the systems and the one
// calculated; a system on a zone no other serves the same way says nothing.
TEST_F(PanelesSistemaTest, UnSegundoSistemaEnUnaZonaSeAvisa) {
  proyecto();
  equipo("AA3", 72);
  equipo("Elec", 76);
  equipo("Frio", 74);
  auto* primero = sistema("Uni1", 79);
  primero->ponAtributoTexto("Zona", "b");
  primero->ponAtributoTexto("equipo", "AA");
  const std::string calor = "La zona 'b' recibe calefacción de los sistemas 'Uni1' y 'Uni2': el cálculo de "
                            "sistemas se la da solo al primero, 'Uni1'.";
  const std::string frio = "La zona 'b' recibe refrigeración de los sistemas 'Uni1' y 'Uni2': el cálculo de "
                           "sistemas se la da solo al primero, 'Uni1'.";
  struct Caso {
    const char* zona;
    const char* equipo;
    std::string aviso;  // empty: none
  };
  for (const Caso& c : {Caso{"b", "AA3", calor + "\n" + frio}, Caso{"b", "Elec", calor}, Caso{"b", "Frio", frio},
                        Caso{"c", "AA3", ""}}) {
    SCOPED_TRACE(std::string(c.zona) + " " + c.equipo);
    vista().nuevoSistemaUnizona();
    ventana().esNuevo = true;
    de<QLineEdit>("Nombre")->setText("Uni2");
    elegir(de<QComboBox>("Zona"), c.zona);
    elegir(de<QComboBox>("equipo"), c.equipo);
    avisos.olvidar();
    ASSERT_TRUE(vista().aceptarSistema());
    ASSERT_NE(sistemaDe("Uni2"), nullptr);
    if (c.aviso.empty()) {
      EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
    } else {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, c.aviso);
    }
    bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->quitarHijo(sistemaDe("Uni2"));
  }
  // A water heating system on the zone, by its terminal unit: heating only,
  // and the single-zone system stays the first.
  auto* agua = dynamic_cast<SistemaBase*>(sistema("Agua", 80));
  ASSERT_NE(agua, nullptr);
  agua->ponAtributoTexto("Equipo", "Caldera");
  agua->anadirZona("b");
  EXPECT_EQ(hvac::avisoZonasCompartidas("Agua"),
            "La zona 'b' recibe calefacción de los sistemas 'Uni1' y 'Agua': el cálculo de sistemas se la da "
            "solo al primero, 'Uni1'.");
}

}  // namespace
