// The thermal-bridge page of the options window on a small library of a
// zone: the bridges each kind offers, the reset to a new zone's defaults,
// a picked bridge, the pictures, the write-back and the modified marks.
#include <memory>
#include <sstream>
#include <string>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "core/Error.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/project/TforVentanaOpciones.h"
#include "editors/project/VistaPuentesTermicos.h"
#include "library/PuenteTermico.h"
#include "library/bdPuentesTermicos.h"
#include "model/envelope/PuentesTermicos.h"
#include "model/project/Defectos.h"
#include "platform/Numeros.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/model/InstalacionModelo.h"

namespace {

// The default bridge of the slab edge is "FF", of the window opening "HUE".
constexpr const char* kDefectos =
    "\"FRENTE_FORJADO\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"FF\"\r\n   ..\r\n"
    "\"HUECO_VENTANA\" = THERMAL-BRIDGE\r\n   BRIDGE-NAME = \"HUE\"\r\n   ..\r\n";

int ancho(const QLabel& l) { return l.pixmap(Qt::ReturnByValue).width(); }

QStringList elementos(const QComboBox& c) {
  QStringList l;
  for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
  return l;
}

class PuentesTermicosOpcionesTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    pruebas::asegurarAplicacion();
    plataforma::ponSeparadorDecimal('.');
    Defectos::dameInstancia()->ponValoresIniciales();
    tmp.escribir("lib/Defectos.inp", kDefectos);
    std::filesystem::create_directory(tmp.ruta() / "img" / "Puentes");
    // name, zone, group, psi, fRsi, picture
    puente("FF", "D", "Floors", 0.5f, 0.6f, "ff.png");
    puente("FF2", "D3", "Floors", 0.7f, 0.8f, "sinfoto.png");
    puente("FC", "C", "Floors", 0.1f, 0.1f, "");
    puente("FSinZona", "", "Floors", 0.1f, 0.1f, "");
    puente("Cubierta", "D", "Roofs1", 0.3f, 0.3f, "");
    puente("HUE", "D", "Window and Door Openings", 0.2f, 0.4f, "");
    foto("ff.png", 30);
    foto("Forjado.jpg", 40);
    Edificio::dameInstancia()->ponAtributoTexto("Zona", "D3");
    modelo = std::make_unique<PuentesTermicos>("Puentes");
    presentador = std::make_unique<VistaPuentesTermicos>([this] { return modelo.get(); });
    vista = std::make_unique<VistaOpciones>(&plano, nullptr, [this] { return presentador.get(); });
    vista->crear(nullptr);
  }
  void TearDown() override {
    vista.reset();
    presentador.reset();
    modelo.reset();
    Defectos::destruirInstancia();
    InstalacionModelo::TearDown();
  }
  static void puente(const char* nombre, const char* zona, const char* grupo, float fi, float efe,
                     const char* imagen) {
    auto* p = new PuenteTermico(nombre);
    p->ponAtributoTexto("Zona", zona);
    p->ponAtributoTexto("Grupo", grupo);
    p->ponAtributoReal("Fi", fi);
    p->ponAtributoReal("Efe", efe);
    p->ponAtributoTexto("Imagen", imagen);
    bdPuentesTermicos::dameInstancia(bdLibreria::kEstandar)->anadirHijo(p);
  }
  // A square picture of that side in the bridges' picture folder.
  void foto(const char* nombre, int lado) {
    QImage i(lado, lado, QImage::Format_RGB32);
    i.fill(Qt::red);
    ASSERT_TRUE(i.save(QString::fromStdString(tmp.fichero(std::string("img/Puentes/") + nombre)), "PNG"));
  }
  TforVentanaOpciones& abrir() {
    vista->mostrarOpciones();
    return *vista->formulario();
  }
  static void elegir(QComboBox& c, const QString& texto) {
    c.setCurrentIndex(c.findText(texto));
    emit c.activated(c.currentIndex());
  }
  std::string texto(const std::string& atributo) {
    std::string t;
    modelo->dameAtributoTexto(atributo, t);
    return t;
  }

  EspacioTrabajo plano;
  std::unique_ptr<PuentesTermicos> modelo;
  std::unique_ptr<VistaPuentesTermicos> presentador;
  std::unique_ptr<VistaOpciones> vista;
};

TEST_F(PuentesTermicosOpcionesTest, CadaTipoOfreceLosDeSuZonaYSuGrupo) {
  TforVentanaOpciones& f = abrir();
  EXPECT_EQ(avisos.cuantos(), 0u);
  // A zone text inside the building's zone is offered; none, another zone
  // and another group are not.
  EXPECT_EQ(elementos(*f.puentes[0].lista), (QStringList{"FF", "FF2"}));
  EXPECT_EQ(elementos(*f.puentes[1].lista), QStringList{"Cubierta"});
  EXPECT_EQ(elementos(*f.puentes[5].lista), QStringList{"HUE"});
  EXPECT_EQ(f.puentes[6].lista->count(), 0);
  // The new zone gave each kind its default bridge with its library values.
  EXPECT_EQ(f.puentes[0].lista->currentText(), "FF");
  EXPECT_EQ(f.puentes[0].psi->text(), "0.50");
  EXPECT_EQ(f.puentes[0].efe->text(), "0.60");
  EXPECT_EQ(f.puentes[5].psi->text(), "0.20");
  // Its own picture, scaled.
  EXPECT_EQ(ancho(*f.puentes[0].imagen), 30);
  EXPECT_TRUE(f.puentes[0].imagen->hasScaledContents());
}

TEST_F(PuentesTermicosOpcionesTest, SinZonaElMensaje61SalvoEnChileno) {
  for (auto [zona, idioma, mensaje] : {std::tuple{"", Idioma::kEspanol, true},
                                       std::tuple{"-- Todas --", Idioma::kEspanol, true},
                                       std::tuple{"", Idioma::kChileno, false}}) {
    SCOPED_TRACE(std::string(zona) + "/" + std::to_string(idioma));
    Idioma::dameInstancia()->ponIdioma(idioma);
    Error::destruirInstancia();
    Edificio::dameInstancia()->ponAtributoTexto("Zona", zona);
    avisos.olvidar();
    TforVentanaOpciones& f = abrir();
    EXPECT_EQ(f.puentes[0].lista->count(), 0);
    EXPECT_EQ(avisos.cuantos(), mensaje ? 1u : 0u);
    if (mensaje) {
      EXPECT_EQ(avisos.ultimo().texto, "Elija una zona para poder enseñar los puentes térmicos.\n");
    }
  }
  Error::destruirInstancia();
}

TEST_F(PuentesTermicosOpcionesTest, ElegirAceptarYLaImagenGenerica) {
  TforVentanaOpciones& f = abrir();
  // A picked bridge fills its values; its missing picture falls back to the
  // kind's generic one.
  elegir(*f.puentes[0].lista, "FF2");
  EXPECT_EQ(f.puentes[0].psi->text(), "0.70");
  EXPECT_EQ(f.puentes[0].efe->text(), "0.80");
  EXPECT_EQ(ancho(*f.puentes[0].imagen), 40);
  EXPECT_EQ(texto("For puente"), "FF");  // not yet in the model
  f.btnAceptarClick();
  EXPECT_EQ(texto("For puente"), "FF2");
  EXPECT_EQ(texto("For trans"), "0.70");

  // Values that are not the bridge's show the generic picture, unscaled.
  elegir(*f.puentes[0].lista, "FF");
  EXPECT_EQ(ancho(*f.puentes[0].imagen), 30);
  f.puentes[0].psi->setText("0.51");
  f.btnAceptarClick();
  EXPECT_EQ(f.puentes[0].psi->text(), "0.51");
  EXPECT_EQ(ancho(*f.puentes[0].imagen), 40);
  EXPECT_FALSE(f.puentes[0].imagen->hasScaledContents());
  // One decimal typed for the bridge's own value keeps its picture.
  f.puentes[0].psi->setText("0.5");
  f.btnAceptarClick();
  EXPECT_EQ(f.puentes[0].psi->text(), "0.50");
  EXPECT_EQ(ancho(*f.puentes[0].imagen), 30);

  // A refused number: the model's message, its default kept.
  f.puentes[5].psi->setText("9");
  avisos.olvidar();
  EXPECT_TRUE(presentador->aceptar());
  EXPECT_EQ(avisos.cuantos(), 1u);

  // "Valores por defecto" gives back the zone's defaults.
  f.puentes[0].psi->setText("0.9");
  f.btnAceptarClick();
  f.btnValoresPorDefectoClick();
  EXPECT_EQ(texto("For puente"), "FF");
  EXPECT_EQ(f.puentes[0].psi->text(), "0.50");
}

TEST_F(PuentesTermicosOpcionesTest, MarcaSoloLosTiposCambiadosYSusValoresSeEscriben) {
  TforVentanaOpciones& f = abrir();
  f.puentes[0].psi->setText("0.504");  // the same at two decimals
  f.puentes[5].efe->setText("0.45");
  f.btnAceptarClick();
  presentador->marcarModificados();
  EXPECT_FALSE(modelo->dameEncuentro(0).modificado);
  EXPECT_TRUE(modelo->dameEncuentro(5).modificado);
  EXPECT_FALSE(modelo->dameEncuentro(1).modificado);
  f.puentes[0].psi->setText("0.51");
  f.btnAceptarClick();
  presentador->marcarModificados();
  EXPECT_TRUE(modelo->dameEncuentro(0).modificado);
  std::ostringstream registros;
  modelo->escribirBDL(registros);
  EXPECT_NE(registros.str().find("\"FRENTE_FORJADO\" = THERMAL-BRIDGE\n      BRIDGE-NAME = \"FF\"\n"
                                 "      TTL         = 0.510000\n"),
            std::string::npos);
  EXPECT_NE(registros.str().find("FRSI        = 0.450000"), std::string::npos);
}

TEST_F(PuentesTermicosOpcionesTest, UnProyectoAbiertoConservaSusPuentes) {
  // The project's own bridge, read after the reset for its zone.
  modelo->ponAtributoTexto("For puente", "FF2");
  modelo->ponAtributoTexto("For trans", "0.33");
  vista->llenarPuentesTermicos();
  TforVentanaOpciones& f = abrir();
  EXPECT_EQ(f.puentes[0].lista->currentText(), "FF2");
  EXPECT_EQ(f.puentes[0].psi->text(), "0.33");
  // A change of the building's zone gives the defaults again.
  Edificio::dameInstancia()->ponAtributoTexto("Zona", "D2");
  vista->mostrarOpciones();
  EXPECT_EQ(texto("For puente"), "FF");
}

}  // namespace
