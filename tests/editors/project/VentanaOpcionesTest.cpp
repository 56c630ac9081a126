// The options window: what an activation shows, how "Aceptar" converts and
// applies each control (its limits and defaults, the louvres' sum, the two
// radii), the calculation and report boxes, the edition's options, the work
// plane's colour and what reaches the 3D view.
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "core/Cambios.h"
#include "core/Campos.h"
#include "core/LeerBDL.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/project/TforVentanaOpciones.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "library/bdCerramientos.h"
#include "model/project/Defectos.h"
#include "platform/Dialogos.h"
#include "platform/Numeros.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/model/InstalacionModelo.h"

namespace {

// What the window asked of the 3D view, in order.
struct Vista3DGrabada : Vista3DOpciones {
  void ponerEjes(float xMin, float xMax, float yMin, float yMax) override {
    registro.push_back("ejes " + plataforma::formatoCorto(xMin) + " " + plataforma::formatoCorto(xMax) + " " +
                       plataforma::formatoCorto(yMin) + " " + plataforma::formatoCorto(yMax));
  }
  void redibujarEdificio(bool conLineas) override {
    registro.push_back(conLineas ? "redibujar con lineas" : "redibujar");
  }
  void actualizarEsferas() override { registro.push_back("esferas"); }
  void ponerProyeccion(bool conica) override { registro.push_back(conica ? "conica" : "paralela"); }
  bool vio(const std::string& s) const { return std::find(registro.begin(), registro.end(), s) != registro.end(); }
  std::vector<std::string> registro;
};

class VentanaOpcionesTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    pruebas::asegurarAplicacion();
    plataforma::ponSeparadorDecimal('.');
    Defectos::dameInstancia()->ponValoresIniciales();
    Cambios::dameInstancia()->inicializar();
  }
  void TearDown() override {
    vista.reset();
    Defectos::destruirInstancia();
    InstalacionModelo::TearDown();
  }
  TforVentanaOpciones& abrir() {
    vista = std::make_unique<VistaOpciones>(&plano, &vista3D, [] { return nullptr; });
    vista->crear(nullptr);
    vista->mostrarOpciones();
    return *vista->formulario();
  }
  Defectos& d() { return *Defectos::dameInstancia(); }

  EspacioTrabajo plano;
  Vista3DGrabada vista3D;
  std::unique_ptr<VistaOpciones> vista;
};

TEST_F(VentanaOpcionesTest, ActivarMuestraElModelo) {
  plano.ponReflectividad(0.7f);
  d().VTIPO = "Ventana que no existe";
  d().PosicionLamas = "Oblicua";
  d().VlongOA = 1.5f;
  d().VAltura = 1.2f;
  TforVentanaOpciones& f = abrir();
  // The float's own text, not 15 digits of it widened.
  EXPECT_EQ(f.edtReflec->text(), "0.7");
  EXPECT_EQ(f.edtAncho->text(), "60");
  EXPECT_EQ(f.edOA->text(), " 1.50");
  EXPECT_EQ(f.edtAltura->text(), "1.20");
  EXPECT_EQ(f.cbTipoVentana->currentText(), "Ventana que no existe");
  EXPECT_EQ(f.lbComposicionHueco->text(), "Composición del \"hueco\"");
  EXPECT_TRUE(vista3D.vio("ejes -30 30 -30 30"));
  // A louvre position of no known kind shows as vertical and is written
  // back so.
  EXPECT_TRUE(f.rbVertical->isChecked());
  EXPECT_TRUE(f.edAnchoLama->isEnabled());
  f.btnAceptarClick();
  EXPECT_EQ(d().PosicionLamas, "Vertical");
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
}

TEST_F(VentanaOpcionesTest, AceptarConvierteCadaValor) {
  struct Caso {
    const char* caso;
    QLineEdit* TforVentanaOpciones::*edit;
    const char* texto;
    float (*valor)(Defectos&, EspacioTrabajo&);
    float esperado;
    bool mensaje;
  };
  const Caso casos[] = {
      {"ancho bajo", &TforVentanaOpciones::edtAncho, "5", [](Defectos&, EspacioTrabajo& p) { return p.dameAnchura(); },
       40, true},
      {"ancho letras", &TforVentanaOpciones::edtAncho, "ancho",
       [](Defectos&, EspacioTrabajo& p) { return p.dameAnchura(); }, 40, false},
      {"ancho bueno", &TforVentanaOpciones::edtAncho, "120",
       [](Defectos& d, EspacioTrabajo&) { return d.ETAncho; }, 120, false},
      {"retranqueo", &TforVentanaOpciones::edtRetranqueo, "3", [](Defectos& d, EspacioTrabajo&) { return d.VRetranqueo; },
       0.1f, true},
      {"ángulo", &TforVentanaOpciones::edAngulo, "x", [](Defectos& d, EspacioTrabajo&) { return d.Vangulo; }, 90,
       false},
      {"radio de selección", &TforVentanaOpciones::edtRadioSeleccion, "0.05",
       [](Defectos& d, EspacioTrabajo&) { return d.RadioSeleccion; }, 0.05f, true},
      {"radio de esferas", &TforVentanaOpciones::edtRadioSeleccion, "0.05",
       [](Defectos& d, EspacioTrabajo&) { return d.Radio; }, 0.5f, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    TforVentanaOpciones& f = abrir();
    (f.*c.edit)->setText(c.texto);
    avisos.olvidar();
    f.btnAceptarClick();
    EXPECT_FLOAT_EQ(c.valor(d(), plano), c.esperado);
    EXPECT_EQ(avisos.cuantos() > 0, c.mensaje);
  }
}

// What the form takes for a default, the project's reader takes back: each
// edit typed at its field's limits and just outside them leaves a value
// within them (the typed one, or the form's fallback with its box), which
// is saved and read again unchanged with nothing refused.  (The form took
// a new window's width and height down to -500 while the reader refuses
// them below 0.01: a saved value came back reset with a notice.)
TEST_F(VentanaOpcionesTest, LoQueElFormularioTomaElLectorLoToma) {
  using F = TforVentanaOpciones;
  const std::pair<QLineEdit* F::*, float Defectos::*> campos[] = {
      {&F::edtX, &Defectos::VX},
      {&F::edtY, &Defectos::VY},
      {&F::edtAnchura, &Defectos::VAnchura},
      {&F::edtAltura, &Defectos::VAltura},
      {&F::edtRetranqueo, &Defectos::VRetranqueo},
      {&F::edLA, &Defectos::VlongLA},
      {&F::edLB, &Defectos::VlongLB},
      {&F::edOW, &Defectos::VlongOW},
      {&F::edAngulo, &Defectos::Vangulo},
      {&F::edAnchoLama, &Defectos::AnchoLamas},
      {&F::edDistanciaLama, &Defectos::DistanciaLamas},
      {&F::edAnguloLama, &Defectos::AnguloLamas},
      {&F::edTransmisividadLama, &Defectos::TransmisividadLamas},
      {&F::edReflectividadLama, &Defectos::ReflectividadLamas},
      {&F::edtAncho, &Defectos::ETAncho},
      {&F::edtAlto, &Defectos::ETAlto},
      {&F::edtRadioSeleccion, &Defectos::Radio},
      {&F::edtRadioSeleccion, &Defectos::RadioSeleccion},
  };
  for (auto [edit, valor] : campos) {
    const campos::Campo& c = Defectos::campo(valor);
    SCOPED_TRACE(c.clave);
    ASSERT_TRUE(c.conRango);
    EXPECT_GE(c.defecto, c.minimo);
    EXPECT_LE(c.defecto, c.maximo);
    const float fuera = std::max(0.01f, 0.01f * std::max(std::fabs(c.minimo), std::fabs(c.maximo)));
    for (float tecleado : {c.minimo, c.maximo, c.minimo - fuera, c.maximo + fuera}) {
      SCOPED_TRACE(tecleado);
      d().ponValoresIniciales();
      TforVentanaOpciones& f = abrir();
      (f.*edit)->setText(QString::fromStdString(plataforma::formatoCorto(tecleado)));
      f.btnAceptarClick();
      const float tomado = d().*valor;
      EXPECT_GE(tomado, c.minimo);
      EXPECT_LE(tomado, c.maximo);
      std::ostringstream registro;
      d().escribirBDL(registro);
      d().ponValoresIniciales();
      campos::tomarRechazos();
      LeerBDL todo = LeerBDL::desdeTexto(registro.str());
      LeerBDL r(todo, "DEFECTOS", "Por Defecto");
      d().leerBDL(&r);
      EXPECT_EQ(campos::tomarRechazos(), std::vector<std::string>{});
      EXPECT_EQ(d().*valor, tomado);
    }
  }
}

// Each default's list: the project's constructions of its kind (a group the
// catalogue does not use goes in every list) and the catalogue's the
// project lacks; a catalogue construction or window type chosen comes into
// the project on "Aceptar", its materials, glazing and frame as catalogue
// items.
TEST_F(VentanaOpcionesTest, CadaDefectoListaLasConstruccionesDeSuClase) {
  copiarDatos("Libreria", "BDCatalogo.bdc", "lib");
  bdCerramientos* propias = bdCerramientos::dameInstancia(bdLibreria::kPrograma);
  for (auto [nombre, grupo] : {std::pair{"Fachada propia", "Fachadas"}, {"Mi muro", "Mis cosas"}}) {
    auto* c = new Layers(nombre);
    c->ponAtributoTexto("Grupo", grupo);
    propias->anadirHijo(c);
  }
  TforVentanaOpciones& f = abrir();
  auto lista = [](QComboBox* c) {
    std::vector<std::string> r;
    for (int i = 0; i < c->count(); ++i) r.push_back(c->itemText(i).toStdString());
    return r;
  };
  auto tiene = [&](QComboBox* c, const std::string& n) {
    const auto l = lista(c);
    return std::find(l.begin(), l.end(), n) != l.end();
  };
  const std::vector<std::string> fachadas = lista(f.cbCerramientoPE);
  ASSERT_GE(fachadas.size(), 3u);
  EXPECT_EQ(fachadas[0], "Fachada propia");
  EXPECT_EQ(fachadas[1], "Mi muro");
  struct Caso {
    QComboBox* combo;
    const char* si;
    const char* no;
  };
  for (const Caso& c : {Caso{f.cbCerramientoPE, "Fachada LP aislada MW", "Tabique LHD"},
                        {f.cbParticiones, "Tabique LHD", "Fachada propia"},
                        {f.cbParticiones, "Mi muro", "Fachada LP aislada MW"},
                        {f.cbForjadosTerreno, "Solera hormigon", "Cubierta plana PUR"},
                        {f.cbConstruccionForjado, "Forjado entre plantas", "Solera hormigon"},
                        {f.cbComposicionCubiertas, "Cubierta inclinada teja", "Forjado entre plantas"},
                        {f.cbForjadosExteriores, "Forjado sanitario EPS", "Tabique LHS"},
                        {f.cbMedianeras, "Medianera LP MW", "Solera aislada XPS"}}) {
    SCOPED_TRACE(c.si);
    EXPECT_TRUE(tiene(c.combo, c.si));
    EXPECT_FALSE(tiene(c.combo, c.no));
  }
  EXPECT_TRUE(tiene(f.cbTipoVentana, "Doble bajo emisivo PVC"));

  f.cbParticiones->setCurrentIndex(f.cbParticiones->findText("Tabique PYL MW"));
  f.cbTipoVentana->setCurrentIndex(f.cbTipoVentana->findText("Doble 4-12-4 PVC"));
  f.btnAceptarClick();
  EXPECT_EQ(d().ParticionesInterioresConstruccion, "Tabique PYL MW");
  GestorBD& proyecto = GestorBD::delProyecto();
  ObjetoBase* tabique = proyecto.dameElemento(12, "Tabique PYL MW");
  ASSERT_NE(tabique, nullptr);
  EXPECT_FALSE(tabique->esLibreria());
  for (auto [tipo, nombre] : {std::pair{13, "PYL"}, {13, "MW 041"}, {10, "Doble 4-12-4"}, {11, "PVC dos camaras"}}) {
    SCOPED_TRACE(nombre);
    ObjetoBase* o = proyecto.dameElemento(tipo, nombre);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->esLibreria());
  }
  ObjetoBase* hueco = proyecto.dameElemento(16, "Doble 4-12-4 PVC");
  ASSERT_NE(hueco, nullptr);
  EXPECT_FALSE(hueco->esLibreria());
  // A catalogue construction not chosen stays out.
  EXPECT_EQ(proyecto.dameElemento(12, "Tabique LHS"), nullptr);
}

// "Siguiente" is shown and runs what the main window gave (its geometry
// command, which opens the plan editor).
TEST_F(VentanaOpcionesTest, SiguienteLlevaALaGeometria) {
  TforVentanaOpciones& f = abrir();
  int llamadas = 0;
  vista->siguiente = [&llamadas] { ++llamadas; };
  auto* siguiente = f.findChild<QPushButton*>("btnSiguiente");
  ASSERT_NE(siguiente, nullptr);
  EXPECT_FALSE(siguiente->isHidden());
  siguiente->click();
  EXPECT_EQ(llamadas, 1);
}

TEST_F(VentanaOpcionesTest, UnRadioNuevoReconstruyeLasEsferas) {
  d().Radio = 0.2f;
  TforVentanaOpciones& f = abrir();
  f.edtRadioSeleccion->setText("2");
  f.btnAceptarClick();
  EXPECT_FLOAT_EQ(d().Radio, 2);
  EXPECT_FLOAT_EQ(d().RadioSeleccion, 2);
  EXPECT_TRUE(vista3D.vio("esferas"));
  // The same radius again rebuilds nothing.
  vista3D.registro.clear();
  f.btnAceptarClick();
  EXPECT_FALSE(vista3D.vio("esferas"));
}

TEST_F(VentanaOpcionesTest, LamasQueSumanUnoVuelvenAUnaDecima) {
  for (auto [reflectividad, corregido] : {std::pair{"0.5", true}, std::pair{"0.49", false}}) {
    SCOPED_TRACE(reflectividad);
    TforVentanaOpciones& f = abrir();
    f.rbHorizontal->click();
    f.edTransmisividadLama->setText("0.5");
    f.edReflectividadLama->setText(reflectividad);
    avisos.olvidar();
    f.btnAceptarClick();
    EXPECT_EQ(d().PosicionLamas, "Horizontal");
    EXPECT_FLOAT_EQ(d().TransmisividadLamas, corregido ? 0.1f : 0.5f);
    EXPECT_FLOAT_EQ(d().ReflectividadLamas, corregido ? 0.1f : 0.49f);
    ASSERT_EQ(avisos.cuantos(), corregido ? 1u : 0u);
    if (corregido) {
      EXPECT_EQ(avisos.ultimo().titulo, "Información");
    }
  }
}

TEST_F(VentanaOpcionesTest, CalculosEInforme) {
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  TforVentanaOpciones& f = abrir();
  EXPECT_TRUE(f.g->isTabVisible(f.g->indexOf(f.tsCalculos)));
  f.cbDemanda->click();
  EXPECT_TRUE(f.cbDemanda->isChecked());
  f.cbPunta->click();  // off
  f.cbPunta->click();  // on again: demand stays on
  EXPECT_TRUE(f.cbDemanda->isChecked());
  // Unticking a report section disables its boxes; their ticks still count.
  f.cbInformeDemanda->click();
  EXPECT_FALSE(f.cbResEdiD->isEnabled());
  f.cbInformePunta->click();
  EXPECT_FALSE(f.cbTPCal->isEnabled());
  f.btnAceptarClick();
  EXPECT_FALSE(d().cbInformeDemanda);
  EXPECT_TRUE(d().cbResEdiD);
  EXPECT_TRUE(d().cbTPCal);
  EXPECT_FALSE(f.cbTPCal->isEnabled());
}

TEST_F(VentanaOpcionesTest, PararCalculosPorEdicion) {
  struct Caso {
    unsigned char edicion, idioma;
    const char* guardado;
    bool marcado, opcionVisible, puentesVisibles;
    const char* escrito;
  };
  const Caso casos[] = {
      {Version::kVatro, Idioma::kEspanol, "YES", false, true, true, "YES"},
      {Version::kVatro, Idioma::kEspanol, "NO", true, true, true, "NO"},
      {Version::kVatro, Idioma::kChileno, "YES", false, false, false, "YES"},
      {Version::kPelmar, Idioma::kEspanol, "YES", true, false, true, "NO"},
      {Version::kMurvaneRux, Idioma::kEspanol, "YES", true, false, true, "NO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.edicion) + "/" + std::to_string(c.idioma) + "/" + c.guardado);
    Edificio* e = edificioEn(c.edicion);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    e->ponAtributoTexto("Parar cálculos", c.guardado);
    TforVentanaOpciones& f = abrir();
    EXPECT_EQ(f.cbContinuarCalculos->isChecked(), c.marcado);
    EXPECT_EQ(!f.pnOpciones->isHidden(), c.opcionVisible);
    EXPECT_EQ(f.pcConstruccion->isTabVisible(f.pcConstruccion->indexOf(f.tsPuentesTermicos)), c.puentesVisibles);
    f.btnAceptarClick();
    std::string parar;
    Edificio::dameInstancia()->dameAtributoTexto("Parar cálculos", parar);
    EXPECT_EQ(parar, c.escrito);
  }
}

TEST_F(VentanaOpcionesTest, ColorDelPlanoSoloSiSeElige) {
  plataforma::DialogosGrabados dialogos;
  TforVentanaOpciones& f = abrir();
  const QColor antes = plano.dameColor();
  dialogos.cancelarColor();
  f.CuadroColor->click();
  EXPECT_EQ(plano.dameColor(), antes);
  dialogos.responderColor(0x336699);
  f.CuadroColor->click();
  EXPECT_EQ(plano.dameColor(), QColor(0x33, 0x66, 0x99));
  // Each dialog starts from the swatch's colour.
  ASSERT_EQ(dialogos.coloresPedidos().size(), 2u);
  EXPECT_EQ(dialogos.coloresPedidos()[0], 0x00FF00u);
  EXPECT_EQ(dialogos.coloresPedidos()[1], 0x00FF00u);
  dialogos.cancelarColor();
  f.CuadroColor->click();
  EXPECT_EQ(dialogos.coloresPedidos()[2], 0x336699u);
  EXPECT_EQ(plano.dameColor(), QColor(0x33, 0x66, 0x99));
}

TEST_F(VentanaOpcionesTest, LaVista3DRecibeEjesRedibujoYProyeccion) {
  d().Radio = d().RadioSeleccion;  // the markers stay
  TforVentanaOpciones& f = abrir();
  f.edtAncho->setText("100");
  f.edtAlto->setText("20");
  vista3D.registro.clear();
  f.btnAceptarClick();
  EXPECT_EQ(vista3D.registro,
            (std::vector<std::string>{"redibujar con lineas", "ejes -50 50 -10 10", "conica", "ejes -50 50 -10 10"}));
  // A turned building is drawn without its auxiliary lines; the parallel
  // projection reaches the view.
  f.edtBuildingAz->setText("30");
  f.rbParalela->setChecked(true);
  vista3D.registro.clear();
  f.btnAceptarClick();
  EXPECT_TRUE(vista3D.vio("redibujar"));
  EXPECT_TRUE(vista3D.vio("paralela"));
  EXPECT_FLOAT_EQ(d().azimutEdificio, 30);
  EXPECT_EQ(f.edtBuildingAz->text(), "30.0");
}

TEST_F(VentanaOpcionesTest, PaginasYPaneles) {
  TforVentanaOpciones& f = abrir();
  f.show();
  EXPECT_FALSE(f.g->isTabVisible(f.g->indexOf(f.tsCalculos)));
  f.g->setCurrentWidget(f.tsConstruccion);
  EXPECT_TRUE(f.btnValoresPorDefecto->isHidden());
  f.pcConstruccion->setCurrentWidget(f.tsPuentesTermicos);
  EXPECT_FALSE(f.btnValoresPorDefecto->isHidden());
  f.g->setCurrentWidget(f.tsEspacioTrabajo);
  EXPECT_TRUE(f.btnValoresPorDefecto->isHidden());
  EXPECT_TRUE(f.pnVentana->isHidden());
  f.btnMasHueco->click();
  EXPECT_FALSE(f.pnVentana->isHidden());
  f.btnCerrar->click();
  EXPECT_TRUE(f.pnVentana->isHidden());
  f.cbAislamiento->click();
  EXPECT_TRUE(f.edD->isEnabled());
  f.edD->setText("9");
  f.btnAceptarClick();
  bool aislamiento = false;
  Edificio::dameInstancia()->dameAtributoLogico("Aislamiento", aislamiento);
  EXPECT_TRUE(aislamiento);
  // The building kept its default for a width out of range, and the edit
  // shows it.
  std::string ancho;
  Edificio::dameInstancia()->dameAtributoTexto("Ancho aislamiento", ancho);
  EXPECT_EQ(f.edD->text().toStdString(), ancho);
  EXPECT_NE(ancho, "9");
}

}  // namespace
