// The operating-conditions window over a small project: two floors (P1
// with S1, which has its own condition, and S2, which has none; P2 with S3;
// the building has no default condition),
// the standard library's conditions and schedules copied into the
// project's lists, prompts and dialogs scripted.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/Cambios.h"
#include "core/LeerBDL.h"
#include "editors/conditions/FormularioCondicion.h"
#include "editors/conditions/TforDescripcionCondicion.h"
#include "editors/conditions/TforVentanaAsignarPropiedades.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/conditions/DescripcionCondicion.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "model/spaces/Espacio.h"
#include "platform/Ficheros.h"
#include "platform/qt/Modal.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/model/InstalacionModelo.h"
#include "tests/support/VentanasGrabadas.h"

namespace {

using Ventana = TforVentanaAsignarPropiedades;

std::string valor(ObjetoBase* o, const std::string& atributo) {
  std::string t;
  o->dameAtributoTexto(atributo, t);
  return t;
}

std::string registros(CondicionOperacion& c) {
  std::ostringstream f;
  c.escribirBDLProyecto(f, true);
  return f.str();
}

std::vector<std::string> elementos(const QComboBox& c) {
  std::vector<std::string> v;
  for (int i = 0; i < c.count(); ++i) v.push_back(c.itemText(i).toStdString());
  return v;
}

class VentanaCondicionesTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    pruebas::asegurarAplicacion();
    LeerBDL l(pruebas::datoInstalado("COF.LIB"));
    bdHorariosSemanales::dameInstancia(bdLibreria::kEstandar)->leerBDL(&l);
    bdHorariosDiarios::dameInstancia(bdLibreria::kEstandar)->leerBDL(&l);
    bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar)->leerBDL(&l);
    estandar()->leerBDL(&l);
    proyecto()->copiarCondiciones(estandar());
    bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)
        ->copiarFaltantes(bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar));
    bdDescripcionCondicion::dameInstancia()->vaciar();

    Edificio* e = edificio();
    // No default condition: a space without its own has none.
    e->ponAtributoTexto("SpaceCondition", "");
    p1 = new Planta("P1");
    e->anadirHijo(p1);
    s1 = new Espacio("S1");
    p1->anadirHijo(s1);
    s1->ponAtributoTexto("Condicion", "Residencial");
    s2 = new Espacio("S2");
    p1->anadirHijo(s2);
    p2 = new Planta("P2");
    e->anadirHijo(p2);
    s3 = new Espacio("S3");
    p2->anadirHijo(s3);

    anterior_ = formularios::instalarMostrador([this](QDialog& d) { return dialogo ? dialogo(d) : 0; });
    ventana = std::make_unique<Ventana>([this] { return &horarios; });
    ventana->ponNiveles(3);
    ventana->llenarArbol();
    // The schedule editor heard the installation's empty project.
    llamadas.clear();
  }
  void TearDown() override {
    ventana.reset();
    formularios::instalarMostrador(anterior_);
    bdDescripcionCondicion::dameInstancia()->vaciar();
    bdDescripcionCondicion::liberarInstancia();
    if (auto* l = bdCondicionOperacion::existente(bdLibreria::kPrograma)) l->destruirInstancia();
    Edificio::destruirInstancia();
    InstalacionModelo::TearDown();
  }

  static Edificio* edificio() { return Edificio::dameInstancia(); }
  static bdCondicionOperacion* estandar() { return bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar); }
  static bdCondicionOperacion* proyecto() { return bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma); }
  static CondicionOperacion* condicion(const std::string& n) {
    return dynamic_cast<CondicionOperacion*>(proyecto()->dameItem(n));
  }

  // The node of a path of texts from a root.
  QTreeWidgetItem* nodo(const std::vector<std::string>& ruta) const {
    QTreeWidgetItem* n = nullptr;
    for (const std::string& t : ruta) {
      n = ventana->buscarNodo(t, n);
      if (!n) return nullptr;
    }
    return n;
  }
  // Selecting a node, as a click in the tree does.
  void elegir(const std::vector<std::string>& ruta) {
    QTreeWidgetItem* n = nodo(ruta);
    ASSERT_NE(n, nullptr) << ruta.back();
    ventana->tvGeometria->setCurrentItem(n);
  }
  bool paginasVisibles() const {
    return ventana->pcPagina->isVisibleTo(ventana.get()) && ventana->btnAceptar->isVisibleTo(ventana.get()) &&
           ventana->Panel2->isVisibleTo(ventana.get());
  }
  void nombrar(const std::string& n) { ventana->cbNombre->setEditText(QString::fromStdString(n)); }

  Planta* p1 = nullptr;
  Planta* p2 = nullptr;
  Espacio* s1 = nullptr;
  Espacio* s2 = nullptr;
  Espacio* s3 = nullptr;
  pruebas::RegistroVentanas llamadas;
  pruebas::HorariosGrabados horarios{llamadas};
  std::function<int(QDialog&)> dialogo;
  std::unique_ptr<Ventana> ventana;

 private:
  formularios::Mostrador anterior_;
};

// --- The tree and the levels -------------------------------------------------------------

TEST_F(VentanaCondicionesTest, ArbolConLosDibujosDeCadaNodo) {
  p2->ponAtributoTexto("Condición operación", "Residencial");
  ventana->llenarArbol();
  const struct {
    std::vector<std::string> ruta;
    int imagen;
  } casos[] = {
      {{"Edificio"}, Ventana::kEdificio},
      {{"Edificio", "P1"}, Ventana::kPlanta},
      {{"Edificio", "P1", "S1"}, Ventana::kEspacioConCondicion},
      {{"Edificio", "P1", "S2"}, Ventana::kEspacio},
      {{"Edificio", "P2"}, Ventana::kPlantaConCondicion},
      // The floor's condition is the space's.
      {{"Edificio", "P2", "S3"}, Ventana::kEspacioConCondicion},
      {{"Condiciones operacionales"}, Ventana::kRaizCondiciones},
      {{"Condiciones operacionales", "Residencial"}, Ventana::kCondicion},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruta.back());
    QTreeWidgetItem* n = nodo(c.ruta);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(Ventana::imagen(n), c.imagen);
    EXPECT_TRUE(n->childCount() == 0 || n->isExpanded());
  }
  EXPECT_EQ(ventana->dameNodoCondiciones()->childCount(), proyecto()->dameNumeroHijos());
  EXPECT_EQ(ventana->tvGeometria->currentItem(), nullptr);
  EXPECT_EQ((std::vector<int>{Ventana::kEdificio, Ventana::kRaizCondiciones}),
            (std::vector<int>{Ventana::imagen(ventana->tvGeometria->topLevelItem(0)),
                              Ventana::imagen(ventana->tvGeometria->topLevelItem(1))}));
}

TEST_F(VentanaCondicionesTest, NivelesDeDisenoConElPrimeroElegido) {
  ventana->ponNiveles(3);
  const auto botones = ventana->gruposNiveles->buttons();
  ASSERT_EQ(botones.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ventana->gruposNiveles->button(i)->text(), QString("Nivel%1").arg(i + 1));
  EXPECT_EQ(ventana->nivelElegido(), 0);
  ventana->ponNiveles(1);
  EXPECT_EQ(ventana->numeroNiveles(), 1);
}

TEST_F(VentanaCondicionesTest, ElNombreOfreceTambienLasEstandarTrasActivarYSoloLasDelProyectoTrasCargar) {
  nombrar("Escrito");
  ventana->FormActivate();
  std::vector<std::string> esperados;
  proyecto()->dameNombresHijos(esperados);
  const std::size_t delProyecto = esperados.size();
  estandar()->dameNombresHijos(esperados);
  EXPECT_EQ(elementos(*ventana->cbNombre), esperados);
  EXPECT_EQ(ventana->cbNombre->currentText(), "Escrito");

  elegir({"Edificio", "P1", "S1"});
  esperados.resize(delProyecto);
  EXPECT_EQ(elementos(*ventana->cbNombre), esperados);
  EXPECT_EQ(ventana->cbNombre->currentText(), "Residencial");
}

TEST_F(VentanaCondicionesTest, LaActivacionConservaElHorarioElegido) {
  elegir({"Edificio", "P1", "S1"});
  const QString antes = ventana->cbHorarioO->currentText();
  ASSERT_FALSE(antes.isEmpty());
  ventana->FormActivate();
  EXPECT_EQ(ventana->cbHorarioO->currentText(), antes);
  EXPECT_FALSE(ventana->dameHayCambios());
}

// --- Loading a node ----------------------------------------------------------------------

TEST_F(VentanaCondicionesTest, CargaLaCondicionDeCadaNodo) {
  // A project condition whose short name is not its name.
  const std::string oficina = proyecto()->crearHijoNombre("Oficina_1", CondicionOperacion::TIPO, false);
  condicion(oficina)->ponNombreCompleto("Oficina");
  ventana->llenarArbol();
  const struct {
    const char* caso;
    std::string defecto;  // the building's "SpaceCondition"
    std::vector<std::string> ruta;
    std::string cargada;  // the name in the box ("Condición": the window's own)
    bool propia;
    int imagen;
  } casos[] = {
      {"su propia condición", "", {"Edificio", "P1", "S1"}, "Residencial", false, Ventana::kEspacioConCondicion},
      {"la del edificio", "Intensidad Baja 8h", {"Edificio", "P1", "S2"}, "Intensidad Baja 8h", false,
       Ventana::kEspacioConCondicion},
      {"ninguna", "", {"Edificio", "P1", "S2"}, "Condición", true, Ventana::kEspacio},
      {"el edificio por su nombre corto", "Oficina", {"Edificio"}, "Oficina_1", false, Ventana::kEdificio},
      {"el edificio sin condición", "", {"Edificio"}, "Condición", true, Ventana::kEdificio},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    edificio()->ponAtributoTexto("SpaceCondition", c.defecto);
    ventana->tvGeometria->setCurrentItem(nullptr);
    elegir(c.ruta);
    ASSERT_NE(ventana->dameCondicionActual(), nullptr);
    EXPECT_EQ(ventana->dameCondicionActual()->dameNombre(), c.cargada);
    EXPECT_EQ(ventana->esCondicionPropia(), c.propia);
    EXPECT_EQ(proyecto()->dameItem(c.cargada) == ventana->dameCondicionActual(), !c.propia);
    EXPECT_EQ(ventana->cbNombre->currentText().toStdString(), c.cargada);
    EXPECT_EQ(Ventana::imagen(nodo(c.ruta)), c.imagen);
    EXPECT_TRUE(paginasVisibles());
    EXPECT_FALSE(ventana->dameHayCambios());
  }
  // The short name was rewritten to the condition's name.
  edificio()->ponAtributoTexto("SpaceCondition", "Oficina");
  elegir({"Edificio", "P1"});
  elegir({"Edificio"});
  EXPECT_EQ(valor(edificio(), "SpaceCondition"), "Oficina_1");
}

TEST_F(VentanaCondicionesTest, LasPlantasYLaRaizDeCondicionesOcultanLasPaginas) {
  for (const std::vector<std::string>& ruta :
       {std::vector<std::string>{"Edificio", "P1"}, {"Condiciones operacionales"}, {"Edificio", "P2"}}) {
    SCOPED_TRACE(ruta.back());
    elegir({"Edificio", "P1", "S1"});
    ASSERT_TRUE(paginasVisibles());
    elegir(ruta);
    EXPECT_FALSE(ventana->pcPagina->isVisibleTo(ventana.get()));
    EXPECT_FALSE(ventana->btnAceptar->isVisibleTo(ventana.get()));
    EXPECT_FALSE(ventana->Panel2->isVisibleTo(ventana.get()));
    EXPECT_EQ(ventana->dameCondicionActual(), nullptr);
  }
}

TEST_F(VentanaCondicionesTest, UnaCondicionQueNoEstaEnElProyectoNoCargaNada) {
  edificio()->ponAtributoTexto("SpaceCondition", "Desaparecida");
  elegir({"Edificio", "P1", "S2"});
  EXPECT_EQ(ventana->dameCondicionActual(), nullptr);
  EXPECT_EQ(ventana->cbNombre->currentText(), "Desaparecida");
  // The breakdown has nothing to work on.
  ventana->btnDescripcionOClick();
  EXPECT_EQ(bdDescripcionCondicion::dameInstancia()->dameNumeroHijos(), 0);
}

// --- Enabling rules and change tracking --------------------------------------------------

TEST_F(VentanaCondicionesTest, ReglasDeHabilitacion) {
  elegir({"Edificio", "P1", "S1"});
  Ventana& v = *ventana;
  const struct {
    const char* caso;
    std::function<void()> accion;
    std::vector<QWidget*> abiertos, cerrados;
  } casos[] = {
      {"personas", [&] { v.rbPersonas->setChecked(true); }, {v.edPersonas}, {v.edAreaPersonas}},
      {"área por persona", [&] { v.rbAreaPersonas->setChecked(true); }, {v.edAreaPersonas}, {v.edPersonas}},
      {"iluminación en kW", [&] { v.rbKWIlu->setChecked(true); }, {v.edKWIlu}, {v.edWAreaIlu}},
      {"iluminación por área", [&] { v.rbWAreaIlu->setChecked(true); }, {v.edWAreaIlu}, {v.edKWIlu}},
      {"equipos en kW", [&] { v.rbKWEqu->setChecked(true); }, {v.edKWEqu}, {v.edWAreaEqu}},
      {"equipos por área", [&] { v.rbWAreaEqu->setChecked(true); }, {v.edWAreaEqu}, {v.edKWEqu}},
      {"caudal", [&] { v.rbCaudal->setChecked(true); }, {v.edCaudal}, {v.edRenovaciones}},
      {"renovaciones", [&] { v.rbRenovaciones->setChecked(true); }, {v.edRenovaciones}, {v.edCaudal}},
      {"temperatura impuesta",
       [&] {
         v.rbAcondicionado->setChecked(true);
         v.rbTemImp->setChecked(true);
       },
       {v.rbMultizona, v.rbTemMed, v.rbTemMedPon, v.lbTemVer, v.edTemVer, v.lbTemVerC, v.lbTemInv, v.edTemInv,
        v.lbTemInvC},
       {}},
      {"multizona", [&] { v.rbMultizona->setChecked(true); }, {v.rbTemImp}, {v.edTemVer, v.edTemInv, v.lbTemVer}},
      {"no acondicionado", [&] { v.rbNoAcondicionado->setChecked(true); },
       {}, {v.rbMultizona, v.rbTemImp, v.rbTemMed, v.rbTemMedPon}},
      {"espacio no habitable",
       [&] {
         v.cbTipEsp->setCurrentText("No habitable");
         v.cbTipEspClick();
       },
       {v.btnHorMax, v.btnHorMin, v.btnHorFun}, {v.lbHorMax, v.lbHorMin, v.lbHorFun, v.cbHorMax, v.cbHorMin, v.cbHorFun}},
      {"espacio acondicionado",
       [&] {
         v.cbTipEsp->setCurrentText("Acondicionado");
         v.cbTipEspClick();
       },
       {v.lbHorMax, v.lbHorMin, v.lbHorFun, v.cbHorMax, v.cbHorMin, v.cbHorFun}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Start from the other choice so that the option really changes.
    elegir({"Edificio", "P1", "S1"});
    c.accion();
    for (QWidget* w : c.abiertos) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : c.cerrados) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  }
  // The rule runs with the description boxes too.
  v.rbWAreaIlu->setChecked(true);
  v.edKWIlu->setEnabled(true);
  v.cbDescripcionOClick();
  EXPECT_FALSE(v.edKWIlu->isEnabled());
  EXPECT_TRUE(v.edWAreaIlu->isEnabled());
}

TEST_F(VentanaCondicionesTest, LosCoeficientesDePonderacionSolosNoSonUnCambio) {
  elegir({"Edificio", "P1", "S1"});
  ventana->edCal->setText("7");
  ventana->edRef->setText("8");
  EXPECT_FALSE(ventana->dameHayCambios());
  ventana->edPeso->setText("12");
  EXPECT_TRUE(ventana->dameHayCambios());
  elegir({"Edificio", "P1", "S2"});
  EXPECT_FALSE(ventana->dameHayCambios());
  (ventana->rbCaudal->isChecked() ? ventana->rbRenovaciones : ventana->rbCaudal)->setChecked(true);
  EXPECT_TRUE(ventana->dameHayCambios());
}

TEST_F(VentanaCondicionesTest, LosBotonesDeHorarioTraenElEditorDeHorarios) {
  for (QPushButton* b : {ventana->btnHorarioO, ventana->btnHorarioI, ventana->btnHorarioE, ventana->Button1,
                         ventana->btnHorMax, ventana->btnHorMin, ventana->btnHorFun})
    b->click();
  EXPECT_EQ(llamadas, pruebas::RegistroVentanas(7, "horarios.mostrarHorarios()"));
}

// --- "Aceptar" -----------------------------------------------------------------------------

TEST_F(VentanaCondicionesTest, UnNombreNuevoCreaLaCondicionYLaAsignaAlEspacio) {
  elegir({"Edificio", "P1", "S2"});
  ventana->cbTipEsp->setCurrentText("No acondicionado");
  const int antes = proyecto()->dameNumeroHijos();
  const std::string condicionAntes = valor(s2, "SistemaCondiciones");
  // A double quote would end the name in the condition's records and in
  // the space's: refused with its box, nothing made or assigned.
  nombrar("Aula \"1\"");
  ventana->btnAceptarClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El valor que introdujo no es válido para este campo.\n");
  EXPECT_EQ(proyecto()->dameNumeroHijos(), antes);
  EXPECT_EQ(valor(s2, "SistemaCondiciones"), condicionAntes);
  avisos.olvidar();
  nombrar("Nueva");
  ventana->btnAceptarClick();
  EXPECT_EQ(avisos.cuantos(), 0u);
  ASSERT_EQ(proyecto()->dameNumeroHijos(), antes + 1);
  CondicionOperacion* nueva = condicion("Nueva");
  ASSERT_NE(nueva, nullptr);
  QTreeWidgetItem* n = nodo({"Condiciones operacionales", "Nueva"});
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(Ventana::imagen(n), Ventana::kCondicion);
  EXPECT_EQ(valor(s2, "SistemaCondiciones"), "Nueva");
  EXPECT_EQ(valor(s2, "TipoEspacio"), "No acondicionado");
  EXPECT_EQ(valor(nueva, "Tipo espacio"), "No acondicionado");
  EXPECT_EQ(Ventana::imagen(nodo({"Edificio", "P1", "S2"})), Ventana::kEspacioConCondicion);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_FALSE(ventana->dameHayCambios());
}

TEST_F(VentanaCondicionesTest, UnNombreVacioTomaElNombreAutomatico) {
  elegir({"Edificio", "P1", "S2"});
  nombrar("");
  ventana->btnAceptarClick();
  const std::string n = ventana->cbNombre->currentText().toStdString();
  EXPECT_TRUE(std::regex_match(n, std::regex("Condición[0-9]{3}"))) << n;
  ASSERT_NE(condicion(n), nullptr);
  EXPECT_EQ(valor(s2, "SistemaCondiciones"), n);
  EXPECT_NE(nodo({"Condiciones operacionales", n}), nullptr);
}

TEST_F(VentanaCondicionesTest, UnaCondicionExistente) {
  CondicionOperacion* residencial = condicion("Residencial");
  const std::string original = registros(*residencial);
  const struct {
    const char* caso;
    bool editar;
    plataforma::Respuesta respuesta;
    std::string pesoResidencial;  // "Peso Mobiliario" of the named condition afterwards
    bool otraNueva;               // a condition "CondiciónNNN" was made and assigned
  } casos[] = {
      {"sin cambios, sin pregunta", false, plataforma::Respuesta::Si, "0.00", false},
      {"cambiada: sí", true, plataforma::Respuesta::Si, "12.00", false},
      {"cambiada: no", true, plataforma::Respuesta::No, "0.00", true},
      {"cambiada: cancelar", true, plataforma::Respuesta::Cancelar, "0.00", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    residencial->ponAtributoTexto("Peso Mobiliario", "0");
    s1->ponAtributoTexto("Condicion", "Residencial");
    Cambios::dameInstancia()->inicializar();
    const int antes = proyecto()->dameNumeroHijos();
    ventana->llenarArbol();
    elegir({"Edificio", "P1", "S1"});
    if (c.editar) ventana->edPeso->setText("12");
    avisos.olvidar();
    if (c.editar) avisos.responder(c.respuesta);
    ventana->btnAceptarClick();
    ASSERT_EQ(avisos.cuantos(), c.editar ? 1u : 0u);
    if (c.editar) {
      EXPECT_EQ(avisos.ultimo().texto, "¿Desea modificar la condición (SI) o crear una nueva (NO)?\n");
      EXPECT_EQ(avisos.ultimo().titulo, "Información");
      EXPECT_EQ(avisos.ultimo().botones, plataforma::Botones::SiNoCancelar);
    }
    EXPECT_EQ(valor(residencial, "Peso Mobiliario"), c.pesoResidencial);
    EXPECT_EQ(proyecto()->dameNumeroHijos(), antes + (c.otraNueva ? 1 : 0));
    const std::string caja = ventana->cbNombre->currentText().toStdString();
    if (c.otraNueva) {
      EXPECT_TRUE(std::regex_match(caja, std::regex("Condición[0-9]{3}"))) << caja;
      ASSERT_NE(condicion(caja), nullptr);
      EXPECT_EQ(valor(condicion(caja), "Peso Mobiliario"), "12.00");
      EXPECT_EQ(valor(s1, "SistemaCondiciones"), caja);
      EXPECT_NE(nodo({"Condiciones operacionales", caja}), nullptr);
    } else {
      EXPECT_EQ(caja, "Residencial");
      EXPECT_EQ(valor(s1, "SistemaCondiciones"), "Residencial");
    }
    const bool cancelada = c.respuesta == plataforma::Respuesta::Cancelar && c.editar;
    EXPECT_EQ(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios), !cancelada);
    EXPECT_EQ(ventana->dameHayCambios(), cancelada);
  }
  residencial->ponAtributoTexto("Peso Mobiliario", "0");
  EXPECT_EQ(registros(*residencial), original);
}

TEST_F(VentanaCondicionesTest, ElEdificioSoloCambiaSuCondicionPorDefecto) {
  elegir({"Edificio"});
  nombrar("Base");
  ventana->btnAceptarClick();
  EXPECT_EQ(valor(edificio(), "SpaceCondition"), "Base");
  EXPECT_EQ(valor(s1, "SistemaCondiciones"), "Residencial");
  EXPECT_NE(valor(s2, "SistemaCondiciones"), "Base");
  EXPECT_EQ(Ventana::imagen(nodo({"Edificio"})), Ventana::kEdificio);
  // S2 now inherits it.
  EXPECT_EQ(valor(s2, "CondicionesOperacionales"), "Base");
}

TEST_F(VentanaCondicionesTest, UnNodoDeCondicionGuardaLosValoresYMarcaElProyecto) {
  Cambios::dameInstancia()->inicializar();
  elegir({"Condiciones operacionales", "Intensidad Baja 8h"});
  ventana->edPeso->setText("7");
  avisos.responder(plataforma::Respuesta::Si);
  ventana->btnAceptarClick();
  EXPECT_EQ(valor(condicion("Intensidad Baja 8h"), "Peso Mobiliario"), "7.00");
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  // Nothing was assigned.
  EXPECT_NE(valor(s2, "SistemaCondiciones"), "Intensidad Baja 8h");
  EXPECT_NE(valor(edificio(), "SpaceCondition"), "Intensidad Baja 8h");
}

// --- Deleting ------------------------------------------------------------------------------

TEST_F(VentanaCondicionesTest, UnaCondicionEnUsoNoSeBorra) {
  edificio()->ponAtributoTexto("SpaceCondition", "Intensidad Alta 8h");
  for (const std::string n : {"Residencial", "Intensidad Alta 8h"}) {
    SCOPED_TRACE(n);
    elegir({"Condiciones operacionales", n});
    avisos.olvidar();
    ventana->tvGeometriaKeyUp(Qt::Key_Delete);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "La condición: " + n + ", está siendo utilizada.\n");
    EXPECT_FALSE(avisos.ultimo().esPregunta);
    EXPECT_NE(condicion(n), nullptr);
    EXPECT_NE(nodo({"Condiciones operacionales", n}), nullptr);
  }
  EXPECT_TRUE(ventana->condicionUtilizada("Residencial"));
  EXPECT_FALSE(ventana->condicionUtilizada("residencial"));
}

TEST_F(VentanaCondicionesTest, BorrarPreguntaYQuitaLaCondicion) {
  const char* n = "Intensidad Media 8h";
  elegir({"Condiciones operacionales", n});
  // Another key, or No, keeps it.
  ventana->tvGeometriaKeyUp(Qt::Key_Backspace);
  EXPECT_EQ(avisos.cuantos(), 0u);
  avisos.responder(plataforma::Respuesta::No);
  ventana->tvGeometriaKeyUp(Qt::Key_Delete);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, std::string("¿realmente desea eliminar la condición: ") + n + "?\n");
  EXPECT_EQ(avisos.ultimo().botones, plataforma::Botones::SiNo);
  EXPECT_NE(condicion(n), nullptr);

  const int antes = proyecto()->dameNumeroHijos();
  avisos.responder(plataforma::Respuesta::Si);
  ventana->tvGeometriaKeyUp(Qt::Key_Delete);
  EXPECT_EQ(condicion(n), nullptr);
  EXPECT_EQ(proyecto()->dameNumeroHijos(), antes - 1);
  EXPECT_EQ(nodo({"Condiciones operacionales", n}), nullptr);
  // The window goes on with its tree filled again and its nodes loaded;
  // the deleted condition is nowhere (the sanitizer build checks it is
  // freed once and never used).
  ventana->llenarArbol();
  elegir({"Edificio", "P1", "S1"});
  elegir({"Condiciones operacionales", "Residencial"});
  nombrar(n);
  ventana->cbNombreClick();
  EXPECT_EQ(ventana->dameCondicionDestino(), nullptr);
}

TEST_F(VentanaCondicionesTest, BorrarSoloActuaSobreCondiciones) {
  for (const std::vector<std::string>& ruta :
       {std::vector<std::string>{"Edificio"}, {"Edificio", "P1"}, {"Edificio", "P1", "S2"}, {"Condiciones operacionales"}}) {
    elegir(ruta);
    ventana->tvGeometriaKeyUp(Qt::Key_Delete);
  }
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_NE(nodo({"Edificio", "P1", "S2"}), nullptr);
}

// --- Showing and reading back --------------------------------------------------------------

TEST_F(VentanaCondicionesTest, MostrarYLeerSinEditarNoCambiaNingunaCondicion) {
  // Beside the standard ones, a condition with values the pages do not
  // offer: a total above the equipment edit's range, a schedule no list
  // holds, a level the window does not show, an unknown peak-load type,
  // figures that the edits show rounded.
  CondicionOperacion* rara = condicion(proyecto()->crearHijoNombre("Rara", CondicionOperacion::TIPO, false));
  rara->ponAtributoTexto("Latente Equipo", "40");
  rara->ponAtributoTexto("Convectivo Equipo", "40");
  rara->ponAtributoTexto("Radiante Equipo", "37");
  rara->recalcularPotencia("Equipo");
  rara->ponAtributoTexto("Horario Ocupación", "Inexistente");
  rara->ponAtributoTexto("Nivel", "3");
  rara->ponAtributoTexto("Carga punta", "OTRA");
  rara->ponAtributoTexto("Caudal", "0.125");
  rara->ponAtributoTexto("Valor Ocupación", "2.5");
  rara->ponAtributoLogico("Persona", false);
  ventana->ponNiveles(1);

  std::vector<std::string> atributos{"Nombre", "Potencia Equipo", "Horario Ocupación", "Carga punta", "Caudal",
                                     "Valor Ocupación", "Descripción Ocupación", "Horario máximo", "Condición CTE"};
  for (int i = 0; i < proyecto()->dameNumeroHijos(); ++i) {
    auto* c = dynamic_cast<CondicionOperacion*>(proyecto()->dameHijo(i));
    SCOPED_TRACE(c->dameNombre());
    const std::string antes = registros(*c);
    std::vector<std::string> textos, colores;
    for (const std::string& a : atributos) {
      textos.push_back(valor(c, a));
      int e = 0;
      c->dameColorAtributo(a, e);
      colores.push_back(std::to_string(e));
    }
    int nivel = 0;
    c->dameAtributoEntero("Nivel", nivel);
    mostrarCondicion(*c, *ventana);
    leerFormularioCondicion(*c, *ventana);
    EXPECT_EQ(registros(*c), antes);
    for (std::size_t k = 0; k < atributos.size(); ++k) {
      EXPECT_EQ(valor(c, atributos[k]), textos[k]) << atributos[k];
      int e = 0;
      c->dameColorAtributo(atributos[k], e);
      EXPECT_EQ(std::to_string(e), colores[k]) << atributos[k];
    }
    int despues = 0;
    c->dameAtributoEntero("Nivel", despues);
    EXPECT_EQ(despues, nivel);
  }
  EXPECT_FALSE(ventana->rbAcondicionado->isChecked() || ventana->rbNoAcondicionado->isChecked());
}

TEST_F(VentanaCondicionesTest, LoEditadoSeLeeConLasReglasDeLaCondicion) {
  CondicionOperacion* c = condicion("Residencial");
  mostrarCondicion(*c, *ventana);
  // Shown: the options and their edits.
  EXPECT_TRUE(ventana->rbAreaPersonas->isChecked());
  EXPECT_TRUE(ventana->edAreaPersonas->isEnabled());
  EXPECT_FALSE(ventana->edPersonas->isEnabled());
  EXPECT_TRUE(ventana->edPersonas->text().isEmpty());
  EXPECT_EQ(elementos(*ventana->cbTipoIluminacion), CondicionOperacion::tiposIluminacion());
  EXPECT_EQ(elementos(*ventana->cbMetodo), CondicionOperacion::metodosInfiltracion());
  ventana->rbPersonas->setChecked(true);
  ventana->edPersonas->setText("4");
  ventana->rbNoHabitable->setChecked(true);
  ventana->edSolar->setText("150");
  ventana->elegirNivel(2);
  ventana->cbTipEsp->setCurrentText("No habitable");
  avisos.olvidar();
  leerFormularioCondicion(*c, *ventana);
  bool persona = false;
  c->dameAtributoLogico("Persona", persona);
  EXPECT_TRUE(persona);
  EXPECT_EQ(valor(c, "Valor Ocupación"), "4");
  EXPECT_EQ(valor(c, "Carga punta"), "UNCONDITIONED");
  EXPECT_EQ(valor(c, "Tipo espacio"), "No habitable");
  int nivel = 0;
  c->dameAtributoEntero("Nivel", nivel);
  EXPECT_EQ(nivel, 3);
  // Out of range: the condition's message and its fallback, in red.
  EXPECT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(valor(c, "Fracción solar"), "0.00");
  int estado = 0;
  c->dameColorAtributo("Fracción solar", estado);
  EXPECT_EQ(estado, ESTADO_ERRONEO);
  mostrarCondicion(*c, *ventana);
  EXPECT_TRUE(ventana->rbNoAcondicionado->isChecked());
  EXPECT_FALSE(ventana->lbHorMax->isEnabled());
}

// --- The gain-description dialog -----------------------------------------------------------

class DialogoDescripcionTest : public VentanaCondicionesTest {
 protected:
  // The values into the dialog, then "Guardar"; whether it closed.
  static bool guardar(TforDescripcionCondicion& d, const char* lat, const char* con, const char* rad) {
    d.edLatente->setText(lat);
    d.edConvectiva->setText(con);
    d.edRadiante->setText(rad);
    d.setResult(0);
    d.btnAceptarClick();
    return d.result() == QDialog::Accepted;
  }
  DescripcionCondicion* nueva(const std::string& n, const char* tipo = "Ocupación") {
    bdDescripcionCondicion* l = bdDescripcionCondicion::dameInstancia();
    auto* d = descripcionDeNombre(l->crearHijoNombre(n, DescripcionCondicion::TIPO, false));
    d->ponAtributoTexto("Tipo", tipo);
    return d;
  }
  static std::string fracciones(ObjetoBase* d) {
    return valor(d, "Fracción latente") + " " + valor(d, "Fracción convectivo") + " " + valor(d, "Fracción radiante");
  }
};

TEST_F(DialogoDescripcionTest, ModosYValoresRechazados) {
  DescripcionCondicion* d = nueva("Oficina");
  const struct {
    const char* caso;
    int modo;
    const char *lat, *con, *rad;
    bool cierra;
    std::string guardado;
    std::size_t mensajes;
  } casos[] = {
      {"W/persona sin suma", 1, "60", "50", "40", true, "60.00 50.00 40.00", 0},
      {"por ciento: la suma pasa de 100", 0, "60", "50", "40", false, "60.00 50.00 40.00", 0},
      {"por ciento dentro de 100", 0, "10", "50", "40", true, "10.00 50.00 40.00", 0},
      {"fuera de rango", 1, "150", "50", "40", false, "0.00 50.00 40.00", 1},
      // What is no number counts as 0 in the sum and is refused as a value.
      {"no es un número", 0, "abc", "30", "20", false, "0.00 30.00 20.00", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    avisos.olvidar();
    bool cerrado = false;
    std::string mostrado;
    dialogo = [&](QDialog& q) {
      auto& f = dynamic_cast<TforDescripcionCondicion&>(q);
      EXPECT_EQ(f.lbLat->isVisibleTo(&f), c.modo == 1);
      EXPECT_EQ(f.lbLatP->isVisibleTo(&f), c.modo == 0);
      cerrado = guardar(f, c.lat, c.con, c.rad);
      mostrado = f.edLatente->text().toStdString();
      return q.result();
    };
    VistaDescripcionCondicion vista(*d);
    vista.mostrarModo(static_cast<unsigned char>(c.modo));
    EXPECT_EQ(cerrado, c.cierra);
    EXPECT_EQ(fracciones(d), c.guardado);
    EXPECT_EQ(avisos.cuantos(), c.mensajes);
    // A refused value shows as stored.
    if (!c.cierra && c.mensajes) {
      EXPECT_EQ(mostrado, "0.00");
    }
    bool modificado = false;
    d->dameAtributoLogico("Modificado", modificado);
    EXPECT_TRUE(modificado);
  }
}

TEST_F(DialogoDescripcionTest, NombresNuevosYOtrasDescripciones) {
  DescripcionCondicion* oficina = nueva("Oficina");
  oficina->ponAtributoTexto("Fracción latente", "5");
  DescripcionCondicion* taller = nueva("Taller", "Equipo");
  taller->ponAtributoTexto("Fracción latente", "9");
  dialogo = [&](QDialog& q) {
    auto& f = dynamic_cast<TforDescripcionCondicion&>(q);
    EXPECT_EQ(elementos(*f.cbNombre), (std::vector<std::string>{"Oficina", "Taller"}));
    // Choosing another listed name shows its values at once.
    f.cbNombre->setCurrentText("Taller");
    EXPECT_EQ(f.edLatente->text(), "9.00");
    // A name no description has: a new one, without a question.
    f.cbNombre->setEditText("Cocina");
    EXPECT_TRUE(guardar(f, "1", "2", "3"));
    return q.result();
  };
  VistaDescripcionCondicion vista(*oficina);
  vista.mostrarModo(1);
  EXPECT_EQ(avisos.cuantos(), 0u);
  DescripcionCondicion* cocina = descripcionDeNombre("Cocina");
  ASSERT_NE(cocina, nullptr);
  EXPECT_EQ(valor(cocina, "Tipo"), "Ocupación");
  EXPECT_EQ(fracciones(cocina), "1.00 2.00 3.00");
  EXPECT_EQ(valor(oficina, "Fracción latente"), "5.00");
  EXPECT_EQ(valor(taller, "Fracción latente"), "9.00");
}

TEST_F(DialogoDescripcionTest, OtroNombreCreaOtraDescripcionYDejaLaPrimera) {
  DescripcionCondicion* oficina = nueva("Oficina");
  oficina->ponAtributoTexto("Fracción latente", "5");
  dialogo = [&](QDialog& q) {
    auto& f = dynamic_cast<TforDescripcionCondicion&>(q);
    f.cbNombre->setEditText("Despacho");
    EXPECT_TRUE(guardar(f, "1", "1", "1"));
    return q.result();
  };
  VistaDescripcionCondicion vista(*oficina);
  vista.mostrarModo(1);
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_EQ(oficina->dameNombre(), "Oficina");
  EXPECT_EQ(valor(oficina, "Fracción latente"), "5.00");
  ASSERT_NE(descripcionDeNombre("Despacho"), nullptr);
  EXPECT_EQ(fracciones(descripcionDeNombre("Despacho")), "1.00 1.00 1.00");
  EXPECT_EQ(vista.dameDescripcion(), descripcionDeNombre("Despacho"));
}

// --- The breakdown buttons -----------------------------------------------------------------

TEST_F(DialogoDescripcionTest, DefinidoPorUsuarioCreaUnaDescripcionCadaVez) {
  elegir({"Edificio", "P1", "S1"});
  ventana->cbDescripcionO->setCurrentText("Definido por usuario");
  dialogo = [](QDialog&) { return 0; };
  ventana->btnDescripcionOClick();
  ventana->cbDescripcionO->setCurrentText("Definido por usuario");
  ventana->btnDescripcionOClick();
  bdDescripcionCondicion* l = bdDescripcionCondicion::dameInstancia();
  ASSERT_EQ(l->dameNumeroHijos(), 2);
  EXPECT_EQ(l->dameHijo(0)->dameNombre(), "Descripción");
  EXPECT_TRUE(std::regex_match(l->dameHijo(1)->dameNombre(), std::regex("Descripción[0-9]{3}")))
      << l->dameHijo(1)->dameNombre();
  // Each took the condition's occupancy split.
  EXPECT_EQ(valor(l->dameHijo(0), "Fracción latente"), valor(condicion("Residencial"), "Latente Ocupación"));
  EXPECT_TRUE(ventana->dameHayCambios());
  EXPECT_FALSE(std::filesystem::exists(tmp.ruta() / "lib" / "FueInt.lib"));
}

TEST_F(DialogoDescripcionTest, ElDesgloseAceptadoPasaALaCondicionYSeGuarda) {
  elegir({"Edificio", "P1", "S1"});
  ventana->cbDescripcionO->setCurrentText("Definido por usuario");
  ventana->edPeso->setText("3");
  dialogo = [](QDialog& q) {
    guardar(dynamic_cast<TforDescripcionCondicion&>(q), "40", "30", "20");
    return q.result();
  };
  ventana->btnDescripcionOClick();
  CondicionOperacion* c = condicion("Residencial");
  EXPECT_EQ(valor(c, "Potencia Ocupación"), "90.00");
  EXPECT_EQ(valor(c, "Latente Ocupación"), "40.00");
  EXPECT_EQ(valor(c, "Descripción Ocupación"), "Descripción");
  // The other edits of the pages were kept.
  EXPECT_EQ(valor(c, "Peso Mobiliario"), "3.00");
  EXPECT_EQ(ventana->cbDescripcionO->currentText(), "Descripción");
  EXPECT_EQ(ventana->edPotOcu->text(), "90.00");
  std::string guardado;
  ASSERT_TRUE(plataforma::leerTexto((tmp.ruta() / "lib" / "FueInt.lib").string(), guardado));
  EXPECT_NE(guardado.find("\"Descripción\" = DESCRIPTION-CONDICTION"), std::string::npos) << guardado;
}

TEST_F(DialogoDescripcionTest, ElDesgloseDeEquiposMuestraLasPartesDeLaCondicion) {
  DescripcionCondicion* taller = nueva("Taller", "Equipo");
  taller->ponAtributoTexto("Fracción latente", "1");
  elegir({"Edificio", "P1", "S1"});
  ventana->cbDescripcionE->setCurrentText("Taller");
  ASSERT_EQ(ventana->cbDescripcionE->currentText(), "Taller");
  std::string mostrado;
  dialogo = [&](QDialog& q) {
    mostrado = dynamic_cast<TforDescripcionCondicion&>(q).edLatente->text().toStdString();
    return 0;
  };
  ventana->btnDescripcionEClick();
  EXPECT_EQ(mostrado, valor(condicion("Residencial"), "Latente Equipo"));
  // A name the list does not know opens nothing.
  mostrado.clear();
  bdDescripcionCondicion::dameInstancia()->quitarHijo(taller);
  delete taller;
  ventana->cbDescripcionE->setCurrentText("Taller");
  ventana->btnDescripcionEClick();
  EXPECT_TRUE(mostrado.empty());
}

// VATRO_FOTOS=<folder>: the window on a space of the test project and the
// gain-description dialog, to look at (docs/ventana-condiciones.png is the
// first).
TEST_F(DialogoDescripcionTest, Fotos) {
  const char* carpeta = std::getenv("VATRO_FOTOS");
  if (!carpeta) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  nueva("Oficina")->ponAtributoTexto("Fracción latente", "45.42");
  ventana->resize(1100, 620);
  ventana->show();
  ventana->FormShow();
  ventana->FormActivate();
  elegir({"Edificio", "P1", "S1"});
  const char* paginas[] = {"ventana-condiciones.png", "ventana-condiciones-carga-punta.png"};
  for (int i : {0, 1}) {
    ventana->pcPagina->setCurrentIndex(i == 0 ? 0 : 5);
    QApplication::processEvents();
    EXPECT_TRUE(ventana->grab().save(QString(carpeta) + "/" + paginas[i]));
  }
  dialogo = [carpeta](QDialog& d) {
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QString(carpeta) + "/dialogo-descripcion-condicion.png"));
    return 0;
  };
  ventana->cbDescripcionO->setCurrentText("Oficina");
  ventana->btnDescripcionOClick();
}

}  // namespace
