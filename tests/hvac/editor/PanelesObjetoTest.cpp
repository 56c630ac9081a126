// The panels of terminal units, the storage tank and the hot-water demand:
// new objects with a new object's values, the project's shown and
// accepted, renames and their refusals, the demand's building rules.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>

#include "core/FabricaObjetos.h"
#include "hvac/driver/FicherosHVAC.h"
#include "hvac/editor/EvaluadoresControl.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/equipment/Equipos.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/systems/SistemasACS.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "platform/Ficheros.h"
#include "tests/hvac/editor/InstalacionEditor.h"

namespace {

using pruebas::InstalacionEditor;

class PanelesObjetoTest : public InstalacionEditor {
 protected:
  QWidget* campo(const hvac::CampoPanel& c) {
    auto* w = ventana().findChild<QWidget*>(c.control);
    EXPECT_NE(w, nullptr) << c.control;
    return w;
  }
  // What a field shows: an edit's or a list's text, a yes/no group's
  // "True" or "No".
  std::string muestra(const hvac::CampoPanel& c) {
    QWidget* w = campo(c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* l = qobject_cast<QComboBox*>(w)) return l->currentText().toStdString();
    return w->findChild<QRadioButton*>("Si")->isChecked() ? "True" : "No";
  }
  void poner(const hvac::CampoPanel& c, const std::string& t) {
    QWidget* w = campo(c);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      e->setText(QString::fromStdString(t));
    } else if (auto* l = qobject_cast<QComboBox*>(w)) {
      l->setCurrentIndex(l->findText(QString::fromStdString(t)));
      EXPECT_EQ(l->currentText().toStdString(), t) << c.control;
    } else {
      w->findChild<QRadioButton*>(t == "True" ? "Si" : "No")->setChecked(true);
    }
  }
  // The standard energy types, and one project curve per equipment class
  // and role, "F_" and the list's name.
  static void factoresYEnergias() {
    for (const char* e : {"Electricidad", "Gas Natural", "Gasoleo"})
      nuevo<bdTipoEnergia>(bdLibreria::kEstandar, 92, e);
    for (const hvac::PanelObjeto& p : hvac::kPanelesObjeto)
      for (const hvac::CampoPanel& c : p.campos)
        if (c.forma == hvac::CampoPanel::Forma::Factor) {
          ObjetoBase* f = nuevo<bdTablas>(bdLibreria::kPrograma, 65, std::string("F_") + c.control);
          f->ponAtributoTexto("tipoObjeto", p.clase);
          f->ponAtributoTexto("tipoPropiedad", c.atributo);
        }
  }
  static bdLibreria* lista(const hvac::PanelObjeto& p) {
    switch (p.lista) {
      case hvac::ListaPanel::Equipos: return bdEquipos::dameInstancia(bdLibreria::kPrograma);
      case hvac::ListaPanel::Unidades: return bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma);
      case hvac::ListaPanel::Demandas: return bddemandaACS::dameInstancia(bdLibreria::kPrograma);
    }
    return nullptr;
  }
  static ObjetoBase* objeto(const hvac::PanelObjeto& p, const std::string& nombre) {
    ObjetoBase* o = lista(p)->buscarPorNombre(nombre);
    return o == lista(p) ? nullptr : o;
  }
  static std::string texto(ObjetoBase* o, const std::string& atributo) {
    std::string t;
    o->dameAtributoTexto(atributo, t);
    return t;
  }
  static std::string bytes(const std::string& ruta) {
    std::string b;
    EXPECT_TRUE(plataforma::leerBytes(ruta, b)) << ruta;
    return b;
  }
  void aceptar(const hvac::PanelObjeto& p) { ventana().findChild<QPushButton*>(p.boton)->click(); }
  // A value within the field's limits that no kind has as its default, in
  // the user's form; largo: with more decimals than any getter shows (and
  // a point).
  static std::string valor(const hvac::CampoPanel& c, std::size_t i, bool largo = false) {
    using F = hvac::CampoPanel::Forma;
    if (c.forma == F::Factor) return std::string("F_") + c.control;
    if (c.forma == F::Energia || c.forma == F::EnergiaTexto) return "Gas Natural";
    if (c.forma == F::SiNo) return std::string(c.atributo) == "daCal" ? "No" : "True";
    const std::string a = c.atributo;
    std::string v = a == "multiplicador"                          ? "3"
                    : a == "renNom"                               ? "0,5"
                    : a == "dtTermostato"                         ? "2,5"
                    : a == "TUso" || a.rfind("tConsigna", 0) == 0 ? "55,5"
                                                                  : std::to_string(10 - i) + ",5";
    if (largo && v.find(',') != std::string::npos) {
      v[v.find(',')] = '.';
      v += "4321";
    }
    return v;
  }
  // Two texts of a value: numbers alike, or texts equal.
  static void mismoValor(const std::string& a, const std::string& b, const std::string& que) {
    double x = 0, y = 0;
    if (controlTxt::leerNumeroUsuario(b, y)) {
      ASSERT_TRUE(controlTxt::leerNumeroUsuario(a, x)) << que << ": " << a;
      EXPECT_DOUBLE_EQ(x, y) << que;
    } else {
      // A yes/no group writes "No", which the kind reads back as "False".
      EXPECT_EQ(a == "False" ? "No" : a, b) << que;
    }
  }
};

TEST_F(PanelesObjetoTest, CadaClaseNuevaAceptadaYMostradaDeNuevo) {
  planta("P", {"Sala"});
  tipoEdificio("Terciario");
  factoresYEnergias();
  for (const hvac::PanelObjeto& p : hvac::kPanelesObjeto) {
    SCOPED_TRACE(p.panel);
    vista().nuevoObjeto(p.tipo);
    EXPECT_TRUE(ventana().esNuevo);
    EXPECT_FALSE(ventana().panel(p.panel)->isHidden());
    EXPECT_EQ(edicion(p.nombre)->text(), "");
    // A new object's own texts (the demand's consumption and area are the
    // building's).
    std::unique_ptr<ObjetoBase> modelo = FabricaObjetos::crear(p.tipo, "m");
    for (const hvac::CampoPanel& c : p.campos) {
      if (c.forma == hvac::CampoPanel::Forma::Factor) {
        // Nothing chosen among the project's factors of its class and role.
        auto* l = qobject_cast<QComboBox*>(campo(c));
        EXPECT_EQ(l->count(), 1) << c.control;
        EXPECT_EQ(l->currentIndex(), -1) << c.control;
      } else if (p.tipo != 90 || std::string(c.atributo) == "TUso" || std::string(c.atributo) == "Tred") {
        mismoValor(texto(modelo.get(), c.atributo), muestra(c), c.control);
      }
    }

    // Accepted with an empty name: the default name; the typed values.
    for (std::size_t i = 0; i < p.campos.size(); ++i) poner(p.campos[i], valor(p.campos[i], i));
    aceptar(p);
    ObjetoBase* o = objeto(p, p.porDefecto);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->dameTipo(), p.tipo);
    for (std::size_t i = 0; i < p.campos.size(); ++i)
      mismoValor(texto(o, p.campos[i].atributo), valor(p.campos[i], i), p.campos[i].atributo);
    EXPECT_TRUE(ventana().panel(p.panel)->isHidden());
    EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CambiosMurvane));

    // A second one under the same name gets a name of its own.
    vista().nuevoObjeto(p.tipo);
    edicion(p.nombre)->setText(p.porDefecto);
    for (std::size_t i = 0; i < p.campos.size(); ++i) poner(p.campos[i], valor(p.campos[i], i));
    const int antes = lista(p)->dameNumeroHijos();
    aceptar(p);
    ASSERT_EQ(lista(p)->dameNumeroHijos(), antes + 1);
    EXPECT_NE(lista(p)->dameHijo(antes)->dameNombre(), p.porDefecto);

    // Shown again, every field shows what was stored.
    clic(p.porDefecto);
    EXPECT_FALSE(ventana().esNuevo);
    EXPECT_FALSE(ventana().panel(p.panel)->isHidden());
    EXPECT_EQ(edicion(p.nombre)->text().toStdString(), p.porDefecto);
    for (const hvac::CampoPanel& c : p.campos) mismoValor(texto(o, c.atributo), muestra(c), c.control);
  }
  // No value refused (the demand's look for the locality's climate, which
  // this installation has not, aside).
  for (const auto& v : avisos.vistos())
    EXPECT_EQ(v.texto.rfind("No se puede abrir el fichero: Meteorol", 0), 0u) << v.texto;
}

TEST_F(PanelesObjetoTest, LosFactoresQueCadaClaseExige) {
  factoresYEnergias();
  for (const hvac::PanelObjeto& p : hvac::kPanelesObjeto) {
    SCOPED_TRACE(p.panel);
    auto rellenar = [&] {
      vista().nuevoObjeto(p.tipo);
      for (std::size_t i = 0; i < p.campos.size(); ++i) poner(p.campos[i], valor(p.campos[i], i));
    };
    // Each required list left empty refuses, alone.
    for (const char* requerido : p.requeridos) {
      rellenar();
      qobject_cast<QComboBox*>(ventana().findChild<QWidget*>(requerido))->setCurrentIndex(-1);
      avisos.olvidar();
      const int antes = lista(p)->dameNumeroHijos();
      aceptar(p);
      ASSERT_EQ(avisos.cuantos(), 1u) << requerido;
      // The refusal names the slot by its caption and its role.
      const auto c = std::find_if(p.campos.begin(), p.campos.end(),
                                  [&](const hvac::CampoPanel& x) { return std::string(x.control) == requerido; });
      ASSERT_NE(c, p.campos.end());
      EXPECT_EQ(avisos.ultimo().texto, std::string("Debe asignar todas las tablas. Sin asignar:\n- ") + c->rotulo +
                                           " (" + c->atributo + ")");
      EXPECT_EQ(lista(p)->dameNumeroHijos(), antes) << requerido;
      EXPECT_FALSE(ventana().panel(p.panel)->isHidden());
    }
    // The other lists may stay empty.
    rellenar();
    for (const hvac::CampoPanel& c : p.campos)
      if (c.forma == hvac::CampoPanel::Forma::Factor &&
          std::find_if(p.requeridos.begin(), p.requeridos.end(),
                       [&](const char* r) { return std::string(r) == c.control; }) == p.requeridos.end())
        qobject_cast<QComboBox*>(campo(c))->setCurrentIndex(-1);
    const int antes = lista(p)->dameNumeroHijos();
    aceptar(p);
    EXPECT_EQ(lista(p)->dameNumeroHijos(), antes + 1);
  }
}

TEST_F(PanelesObjetoTest, FactoresPorSuPapelEnergiaYSuministros) {
  factoresYEnergias();
  // A factor of the boiler's class in a role the boiler has not, and a
  // table offered by its "SubTipo" as a curve by its role.
  ObjetoBase* ajeno = nuevo<bdTablas>(bdLibreria::kPrograma, 65, "Ajeno");
  ajeno->ponAtributoTexto("tipoObjeto", "EQ_Caldera");
  ajeno->ponAtributoTexto("tipoPropiedad", "con_FCP");
  ObjetoBase* tabla = nuevo<bdTablas>(bdLibreria::kPrograma, 67, "Tabla");
  tabla->ponAtributoTexto("TipoTabla", "EQ_Caldera");
  tabla->ponAtributoTexto("SubTipo", "ren_T");
  ObjetoBase* caldera = equipo("Caldera", 71);
  caldera->ponAtributoTexto("tipoEnergia", "Propano");
  caldera->ponAtributoTexto("ren_T", "Tabla");
  clic("Caldera");
  auto* renT = ventana().findChild<QComboBox*>("Cal_ren_T");
  QStringList ofrecidos;
  for (int i = 0; i < renT->count(); ++i) ofrecidos << renT->itemText(i);
  EXPECT_EQ(ofrecidos, (QStringList{"F_Cal_ren_T", "Tabla"}));
  EXPECT_EQ(renT->currentText(), "Tabla");
  for (const char* l : {"Cal_cap_T", "Cal_ren_FCP_Potencia", "Cal_ren_FCP_Tiempo"})
    EXPECT_EQ(ventana().findChild<QComboBox*>(l)->findText("Ajeno"), -1) << l;
  // The boiler's energy shows a name the standard list lacks.
  auto* energia = ventana().findChild<QComboBox*>("TipoEnergia_Cal");
  EXPECT_EQ(energia->count(), 3);
  EXPECT_EQ(energia->currentText(), "Propano");

  // The constant-efficiency equipment: its efficiencies follow "Si".
  ObjetoBase* ren = equipo("Ren", 75);
  ren->ponAtributoTexto("daCal", "True");
  ren->ponAtributoTexto("daRef", "No");
  clic("Ren");
  EXPECT_EQ(texto(ren, "daRef"), "False");
  EXPECT_TRUE(ventana().findChild<QWidget*>("Ren_sumRef")->findChild<QRadioButton*>("No")->isChecked());
  EXPECT_TRUE(ventana().findChild<QLineEdit*>("Ren_renCal")->isEnabled());
  EXPECT_FALSE(ventana().findChild<QLineEdit*>("Ren_renRef")->isEnabled());
  ventana().findChild<QWidget*>("Ren_sumRef")->findChild<QRadioButton*>("Si")->click();
  EXPECT_TRUE(ventana().findChild<QLineEdit*>("Ren_renRef")->isEnabled());
  aceptar(*hvac::panelObjeto(75));
  EXPECT_EQ(texto(ren, "daRef"), "True");
  EXPECT_EQ(texto(ren, "daCal"), "True");
}

TEST_F(PanelesObjetoTest, AceptadoSinEditarNadaCambia) {
  planta("P", {"Sala"});
  tipoEdificio("Terciario");
  factoresYEnergias();
  // Values with more decimals than the getters show, one object per kind.
  std::vector<std::pair<std::uint8_t, std::string>> objetos;
  for (const hvac::PanelObjeto& p : hvac::kPanelesObjeto) objetos.push_back({p.tipo, std::string("O") + p.panel});
  for (auto [tipo, nombre] : objetos) {
    const hvac::PanelObjeto& p = *hvac::panelObjeto(tipo);
    ObjetoBase* o = lista(p)->dameItem(lista(p)->crearHijoNombre(nombre, tipo, false));
    for (std::size_t i = 0; i < p.campos.size(); ++i)
      o->ponAtributoTexto(p.campos[i].escritura ? p.campos[i].escritura : p.campos[i].atributo,
                          valor(p.campos[i], i, true));
  }
  // (The demand looks for the locality's climate, which this installation
  // has not: the model says so.)
  avisos.olvidar();
  const std::string antes = tmp.fichero("antes.xml"), despues = tmp.fichero("despues.xml");
  ASSERT_TRUE(hvac::escribirFicheroSistemas(antes, "p"));
  for (auto [tipo, nombre] : objetos) {
    SCOPED_TRACE(nombre);
    clic(nombre);
    aceptar(*hvac::panelObjeto(tipo));
  }
  ASSERT_TRUE(hvac::escribirFicheroSistemas(despues, "p"));
  EXPECT_NE(bytes(antes).find(".54321"), std::string::npos);
  EXPECT_TRUE(bytes(antes) == bytes(despues));
  EXPECT_EQ(avisos.cuantos(), 0u) << (avisos.cuantos() ? avisos.ultimo().texto : "");
}

TEST_F(PanelesObjetoTest, RenombrarYSusNegativas) {
  planta("P", {"Sala"});
  const hvac::PanelObjeto& agua = *hvac::panelObjeto(87);
  const hvac::PanelObjeto& tanque = *hvac::panelObjeto(77);
  const hvac::PanelObjeto& demanda = *hvac::panelObjeto(90);
  for (const char* u : {"UA1", "UA2", "Libre"}) lista(agua)->crearHijoNombre(u, 87, false);
  for (const char* t : {"T1", "T2"}) lista(tanque)->crearHijoNombre(t, 77, false);
  for (const char* d : {"D1", "D2"}) lista(demanda)->crearHijoNombre(d, 90, false);
  auto* mixto = dynamic_cast<SIS_Mixto*>(sistema("M", 86));
  mixto->dameListaUnidades() = {"UA1"};
  mixto->dameListaDemandas() = {"D1"};
  mixto->ponAtributoTexto("EquipoAcumulador", "T1");

  struct Caso {
    const char* que;
    const hvac::PanelObjeto* panel;
    const char* objeto;
    const char* nuevo;
    std::vector<std::string> mensajes;
    bool abierto;  // the panel stays
    bool renombrado;
  };
  const Caso casos[] = {
      {"unit, name taken", &agua, "UA2", "Libre", {"Ya existe una unidad terminal con ese nombre"}, false, false},
      {"unit in use: two boxes, closed",
       &agua,
       "UA1",
       "Otra",
       {"La unidad terminal UA1 esta siendo usado por un sistema",
        "no puede modificar el nombre. Pertenece a un sistema"},
       false,
       false},
      {"tank in use: one box, open", &tanque, "T1", "Otro", {"no puede modificar el nombre. Pertenece a un sistema"}, true,
       false},
      {"tank, name taken", &tanque, "T2", "T1", {"Ya existe un equipo con ese nombre"}, true, false},
      {"demand in use: its warning", &demanda, "D1", "Otra", {"La demanda D1 esta siendo usada por un sistema"}, true,
       false},
      {"demand, name taken", &demanda, "D2", "D1", {"Ya existe una demanda con ese nombre"}, true, false},
      {"an empty name keeps it", &agua, "UA2", "", {}, false, false},
      {"unit renamed", &agua, "UA2", "Nueva", {}, false, true},
      {"tank renamed", &tanque, "T2", "T3", {}, false, true},
      {"demand renamed", &demanda, "D2", "D3", {}, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    clic(c.objeto);
    ObjetoBase* o = objeto(*c.panel, c.objeto);
    ASSERT_NE(o, nullptr);
    const hvac::CampoPanel& campo = c.panel->campos[0];
    edicion(c.panel->nombre)->setText(c.nuevo);
    edicion(campo.control)->setText("7,5");
    avisos.olvidar();
    aceptar(*c.panel);
    std::vector<std::string> vistos;
    for (const auto& v : avisos.vistos()) vistos.push_back(v.texto);
    EXPECT_EQ(vistos, c.mensajes);
    EXPECT_EQ(!ventana().panel(c.panel->panel)->isHidden(), c.abierto);
    EXPECT_EQ(o->dameNombre(), c.renombrado ? c.nuevo : c.objeto);
    // The values are stored whatever came of the name.
    EXPECT_EQ(texto(o, campo.atributo).substr(0, 3), "7,5");
    if (auto* u = dynamic_cast<UnidadesTerminales*>(o)) {
      EXPECT_EQ(u->dameNombreAnterior(), o->dameNombre());
    }
    if (auto* e = dynamic_cast<Equipos*>(o)) {
      EXPECT_EQ(e->dameNombreAnterior(), o->dameNombre());
    }
  }
}

TEST_F(PanelesObjetoTest, ElPanelGuardaSuObjetoAunqueSeElijaOtroNodo) {
  const hvac::PanelObjeto& tanque = *hvac::panelObjeto(77);
  lista(tanque)->crearHijoNombre("T1", 77, false);
  lista(tanque)->crearHijoNombre("Perdido", 77, false);
  clic("T1");
  // A node whose equipment has gone leaves the panel with its tank.
  const auto nodos = ventana().tvProyecto->findItems("Perdido", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(nodos.isEmpty());
  lista(tanque)->quitarHijo(objeto(tanque, "Perdido"));
  ventana().tvProyecto->setCurrentItem(nodos[0]);
  ventana().tvProyectoClick();
  ASSERT_FALSE(ventana().panel(tanque.panel)->isHidden());
  edicion("Acu_UA")->setText("3,5");
  aceptar(tanque);
  EXPECT_EQ(texto(objeto(tanque, "T1"), "UA"), "3,5");
  EXPECT_EQ(avisos.cuantos(), 0u);
  // The tank gone meanwhile: a message, nothing stored.
  clic("T1");
  lista(tanque)->quitarHijo(objeto(tanque, "T1"));
  aceptar(tanque);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El objeto ya no está en el proyecto");
  EXPECT_EQ(lista(tanque)->dameNumeroHijos(), 0);
}

TEST_F(PanelesObjetoTest, LaDemandaYLaUnidadInteriorSegunElEdificio) {
  planta("P", {"Sala"});
  Edificio* edificio = Edificio::dameInstancia("Edificio");
  struct Caso {
    const char* condicion;
    const char* tipo;
    const char* consumo;
    bool bloqueada;
    bool ventilacion;  // the indoor unit's ventilation page
  };
  const Caso casos[] = {
      {"Residencial", "Unifamiliar", "0,90", true, false},
      {"Residencial", "Bloque", "0,66", true, false},
      {"No residencial", "Terciario", "0,66", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    edificio->ponAtributoTexto("SpaceCondition", c.condicion);
    tipoEdificio(c.tipo);
    ventana().accion("AnadirDemandaACS")->trigger();
    EXPECT_TRUE(ventana().esNuevo);
    EXPECT_EQ(edicion("demACS_conACSDiario")->text(), c.consumo);
    EXPECT_EQ(edicion("demACS_TUso")->text(), "60,0");
    // Without a locality, the demand's own mains temperature.
    EXPECT_EQ(edicion("demACS_Tred")->text(), "15,0");
    for (const char* e : {"demACS_conACSDiario", "demACS_TUso", "demACS_Tred"})
      EXPECT_EQ(edicion(e)->isEnabled(), !c.bloqueada) << e;
    EXPECT_EQ(edicion("demACS_conACSDiario")->isReadOnly(), c.bloqueada);
    EXPECT_TRUE(edicion("demACS_multiplicador")->isEnabled());

    ventana().accion("AnadirUT_ED_UnidadInterior")->trigger();
    auto* hoja = ventana().findChild<QWidget*>("TabSheet16");
    ASSERT_NE(hoja, nullptr);
    auto* pagina = qobject_cast<QTabWidget*>(hoja->parentWidget()->parentWidget());
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->isTabVisible(pagina->indexOf(hoja)), c.ventilacion);
  }
  // A demand accepted unedited stores the consumption it proposed.
  ventana().accion("AnadirDemandaACS")->trigger();
  aceptar(*hvac::panelObjeto(90));
  ObjetoBase* d = bddemandaACS::dameInstancia(bdLibreria::kPrograma)->buscarPorNombre("DemandaACS");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(texto(d, "conACSDiario"), "0,66");
  EXPECT_EQ(texto(d, "Tred"), "15,0");
  // Shown in a residential building: the consumption and the temperatures
  // locked.
  tipoEdificio("Unifamiliar");
  clic("DemandaACS");
  EXPECT_FALSE(edicion("demACS_TUso")->isEnabled());
  EXPECT_TRUE(edicion("demACS_conACSDiario")->isReadOnly());
  if (const char* captura = std::getenv("VATRO_CAPTURA_DEMANDA")) {
    ventana().resize(1000, 500);
    ventana().grab().save(captura);
  }
}

}  // namespace
