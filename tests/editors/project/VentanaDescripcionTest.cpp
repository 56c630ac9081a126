// The project description window on a small localities file: the zone and
// locality lists, the latitude and altitude of a locality, the use types
// by building type, the edition's and language's panels, what "Aceptar"
// writes and what it refuses, and the design levels of the peak-load
// edition.
#include <sstream>
#include <functional>
#include <memory>

#include <QComboBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "core/Cambios.h"
#include "editors/project/TforVentanaDescripcion.h"
#include "core/Idioma.h"
#include "model/project/Descripcion.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/CondicionesPrueba.h"
#include "tests/model/InstalacionModelo.h"

namespace {

// Two zones, a locality whose name marks it as a placeholder, and one
// outside the peninsula.
const char* const kLocalidades =
    "4\n"
    "Madrid, Madrid.met, 40.4, -3.7, 589, 15, 111110000111, 000001111000, 1.12, 1.05, P, D3, 4, "
    "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n"
    "Toledo, Toledo.met, 39.86, -4.02, 529, 15, 111110000111, 000001111000, 1.12, 1.05, P, C4, 4, "
    "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n"
    "Getafe, Getafe.met, 40.3, -3.7, 600, 15, 111110000111, 000001111000, 1.12, 1.05, P, D3, 4, "
    "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n"
    "D3_Localidad, D3.met, 40, -3, 600, 15, 111110000111, 000001111000, 1.12, 1.05, N, D3, 4, "
    "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n";

// The peak-load edition's format.
const char* const kLocalidadesPelmar =
    "1\n"
    "Madrid, extra, Madrid.met, 40.4, -3.7, 589, 15, 111000000001, 000001111000, D3\n";

QStringList elementos(const QComboBox& c) {
  QStringList l;
  for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
  return l;
}

class VentanaDescripcionTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    pruebas::asegurarAplicacion();
    plataforma::ponSeparadorDecimal('.');
    cargarLocalidades();
    pruebas::anadirCondicionesPrueba();
    Cambios::dameInstancia()->inicializar();
  }
  void TearDown() override {
    vista.reset();
    Ciudad::liberar();
    InstalacionModelo::TearDown();
  }
  void cargarLocalidades() {
    const unsigned char edicion = Version::dameInstancia()->dameVersion();
    tmp.escribir("met/" + Ciudad::dameFichero(edicion, Idioma::dameInstancia()->dameIdioma()),
                 edicion == Version::kPelmar ? kLocalidadesPelmar : kLocalidades);
    Ciudad::liberar();
  }
  TforVentanaDescripcion& abrir() {
    vista = std::make_unique<VistaDescripcion>([this] { return &descripcion; });
    vista->crear(nullptr);
    return *vista->formulario();
  }
  static void elegir(QComboBox& c, const QString& texto) {
    c.setCurrentIndex(c.findText(texto));
    emit c.activated(c.currentIndex());
  }
  Descripcion descripcion{"Defecto"};
  std::unique_ptr<VistaDescripcion> vista;
};

TEST_F(VentanaDescripcionTest, ZonasYLocalidades) {
  TforVentanaDescripcion& f = abrir();
  EXPECT_EQ(f.cbZonas->currentText(), "-- Todas --");
  EXPECT_EQ(elementos(*f.cbZonas), (QStringList{"-- Todas --", "C4", "D3"}));
  EXPECT_EQ(elementos(*f.CBLocalidad), (QStringList{"Getafe", "Madrid", "Toledo"}));
  EXPECT_EQ(f.CBLocalidad->currentIndex(), -1);

  elegir(*f.cbZonas, "D3");
  EXPECT_EQ(elementos(*f.CBLocalidad), (QStringList{"D3_Localidad", "Getafe", "Madrid"}));
  EXPECT_EQ(f.CBLocalidad->currentIndex(), 0);
  elegir(*f.cbZonas, "-- Todas --");
  EXPECT_EQ(elementos(*f.CBLocalidad), (QStringList{"-- Seleccionar --", "Getafe", "Madrid", "Toledo"}));

  // A locality with data fills latitude and altitude, locked; one without
  // empties them and lets the altitude be typed.
  elegir(*f.CBLocalidad, "Toledo");
  EXPECT_EQ(f.edLatitud->text(), "39.86");
  EXPECT_EQ(f.edAltitud->text(), "529.00");
  EXPECT_FALSE(f.edAltitud->isEnabled());
  EXPECT_FALSE(f.edLatitud->isEnabled());
  EXPECT_EQ(f.cbZonas->currentText(), "C4");
  elegir(*f.cbZonas, "-- Todas --");
  elegir(*f.CBLocalidad, "-- Seleccionar --");
  EXPECT_EQ(f.edLatitud->text(), "");
  EXPECT_EQ(f.edAltitud->text(), "");
  EXPECT_TRUE(f.edAltitud->isEnabled());
}

// In every edition a locality whose zone has no weather file installed is
// said at once, naming the file and its folder; the zone's change fills
// the latitude and altitude of the locality it selects.  A locality with
// its weather says nothing, and the same file is said once.
TEST_F(VentanaDescripcionTest, UnaLocalidadSinClimaLoDiceAlElegirla) {
  struct Caso {
    const char* edicion;
    unsigned char modo, idioma;
    const char* localidades;
    const char *zonaSin, *localidadSin, *latitudSin, *ficheroSin, *zonaCon;
  };
  const char* const espanolas =
      "2\n"
      "Madrid, Madrid.met, 40.4, -3.7, 589, 15, 111110000111, 000001111000, 1.12, 1.05, P, D3, 4, "
      "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n"
      "Toledo, Toledo.met, 39.86, -4.02, 529, 15, 111110000111, 000001111000, 1.12, 1.05, P, C4, 4, "
      "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n";
  const Caso casos[] = {
      {"principal", Version::kVatro, Idioma::kEspanol, espanolas, "D3", "Madrid", "40.40", "Madrid.met", "C4"},
      {"exportación", Version::kMurvaneRux, Idioma::kEspanol, espanolas, "D3", "Madrid", "40.40", "Madrid.met", "C4"},
      {"cargas", Version::kPelmar, Idioma::kEspanol,
       "2\n"
       "Madrid, extra, Madrid.met, 40.4, -3.7, 589, 15, 111000000001, 000001111000, D3\n"
       "Toledo, extra, Toledo.met, 39.86, -4.02, 529, 15, 111000000001, 000001111000, C4\n",
       "D3", "Madrid", "40.40", "Madrid.met", "C4"},
      {"chilena", Version::kVatro, Idioma::kChileno,
       "2\n"
       "Santiago, zonaChile3.met, -33.45, -70.66, 570, -60, 000111111100, 111000000001, Zona 3, 3\n"
       "Arica, Toledo.met, -18.48, -70.31, 29, -60, 000111111100, 111000000001, Zona 1, 1\n",
       "Zona 3", "Santiago", "-33.45", "zonaChile3.met", "Zona 1"}};
  tmp.escribir("met/Toledo.met", "clima\n");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.edicion);
    Version::dameInstancia()->ponVersion(c.modo);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    tmp.escribir("met/" + Ciudad::dameFichero(c.modo, c.idioma), c.localidades);
    Ciudad::liberar();
    plataforma::AvisosGrabados avisos;
    TforVentanaDescripcion& f = abrir();
    elegir(*f.cbZonas, c.zonaSin);
    EXPECT_EQ(f.CBLocalidad->currentText(), c.localidadSin);
    EXPECT_EQ(f.edLatitud->text(), c.latitudSin);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_NE(avisos.ultimo().texto.find(c.ficheroSin), std::string::npos) << avisos.ultimo().texto;
    EXPECT_NE(avisos.ultimo().texto.find(tmp.fichero("met")), std::string::npos) << avisos.ultimo().texto;
    avisos.olvidar();
    elegir(*f.cbZonas, c.zonaCon);
    elegir(*f.cbZonas, c.zonaSin);
    EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
    vista.reset();
  }
}

TEST_F(VentanaDescripcionTest, GrupoPeninsularEnLaEdicionDeExportacion) {
  Version::dameInstancia()->ponVersion(Version::kMurvaneRux);
  TforVentanaDescripcion& f = abrir();
  vista->mostrarDescripcion(true);
  elegir(*f.CBLocalidad, "-- Seleccionar --");
  EXPECT_FALSE(f.GrpLocalizacion->isHidden());
  EXPECT_TRUE(f.RdoExtraPeninsular->isChecked());
  elegir(*f.CBLocalidad, "Madrid");
  EXPECT_TRUE(f.GrpLocalizacion->isHidden());
  EXPECT_TRUE(f.RdoPeninsular->isChecked());
}

TEST_F(VentanaDescripcionTest, TiposDeUsoPorTipoDeEdificio) {
  TforVentanaDescripcion& f = abrir();
  vista->mostrarDescripcion(true);
  EXPECT_EQ(elementos(*f.cbTipoUso), QStringList{"Residencial"});
  f.rbEdificioTPM->click();
  EXPECT_EQ(elementos(*f.cbTipoUso), QStringList{"Oficina 8h"});
  f.rbViviendaBloque->click();
  EXPECT_EQ(elementos(*f.cbTipoUso), QStringList{"Residencial"});
  EXPECT_TRUE(f.pnMeteorologia->isHidden());
}

TEST_F(VentanaDescripcionTest, PanelesPorEdicionEIdioma) {
  struct Caso {
    unsigned char edicion, idioma;
    bool clases, terciario, renovaciones, tipoEdificio, niveles;
    const char* zona;
  };
  const Caso casos[] = {
      {Version::kVatro, Idioma::kEspanol, true, true, true, true, false, "Zona:"},
      {Version::kVatro, Idioma::kChileno, false, false, false, true, false, "Región:"},
      {Version::kMurvaneRux, Idioma::kChileno, true, false, false, true, false, "Región:"},
      {Version::kPelmar, Idioma::kEspanol, true, true, false, false, true, "Zona:"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.edicion) + "/" + std::to_string(c.idioma));
    Version::dameInstancia()->ponVersion(c.edicion);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    cargarLocalidades();
    TforVentanaDescripcion& f = abrir();
    EXPECT_EQ(!f.rgClase->isHidden(), c.clases);
    EXPECT_EQ(!f.rbEdificioTPM->isHidden(), c.terciario);
    EXPECT_EQ(!f.pnRenovaciones->isHidden(), c.renovaciones);
    EXPECT_EQ(!f.gbVivienda->isHidden(), c.tipoEdificio);
    EXPECT_EQ(!f.pnMeteorologia->isHidden(), c.niveles);
    EXPECT_EQ(f.lbZona->text().toStdString(), c.zona);
  }
}

TEST_F(VentanaDescripcionTest, AceptarEscribeDescripcionEdificioYLocalidad) {
  TforVentanaDescripcion& f = abrir();
  vista->mostrarDescripcion(true);
  elegir(*f.cbZonas, "D3");
  elegir(*f.CBLocalidad, "Madrid");
  f.edNombre->setText("Casa");
  f.edAutor->setText("Ana");
  f.edAngulo->setText("30");
  f.rbEdificioTPM->click();
  f.rbClase4->setChecked(true);
  f.edRenovaciones->setText("0.8");
  ASSERT_TRUE(f.btnAceptarClick());
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_EQ(descripcion.nombreProyecto, "Casa");
  EXPECT_EQ(descripcion.colorNombreProyecto, ESTADO_ENTRADO);
  EXPECT_EQ(descripcion.autor, "Ana");
  EXPECT_EQ(descripcion.localidad, "Madrid");
  EXPECT_FLOAT_EQ(descripcion.angulo, 30);
  EXPECT_EQ(descripcion.zonaClimatica, "D3");
  Edificio* e = Edificio::dameInstancia();
  EXPECT_EQ(e->dameLocalidad(), "Madrid");
  EXPECT_EQ(e->dameTipoEdificio(), "Terciario");
  EXPECT_EQ(e->dameClaseHigrometria(), 4);
  std::string uso, angulo;
  e->dameAtributoTexto("SpaceCondition", uso);
  e->dameAtributoTexto("Ángulo", angulo);
  EXPECT_EQ(uso, "Oficina 8h");
  EXPECT_EQ(angulo, "30.00");
  std::string actual;
  Ciudad::dameInstancia()->dameAtributoTexto("Ciudad", actual);
  EXPECT_EQ(actual, "Madrid");
  // The peninsular group is hidden in this edition: the building keeps what
  // it held (it was stored unset, as no).
  bool peninsular = false;
  e->dameAtributoLogico("Peninsular", peninsular);
  EXPECT_TRUE(peninsular);
  std::ostringstream registro;
  e->escribirBDL(registro);
  EXPECT_NE(registro.str().find("ISPENINSULAR  = YES"), std::string::npos);

  // A new project shows the defaults again.
  vista->reiniciarDescripcion();
  EXPECT_EQ(f.edNombre->text(), "");
  EXPECT_EQ(f.medTelefono->text(), "000000000");
}

TEST_F(VentanaDescripcionTest, AceptarSinLocalidadNoCambiaNada) {
  TforVentanaDescripcion& f = abrir();
  vista->mostrarDescripcion(true);
  for (const char* eleccion : {"", "-- Seleccionar --"}) {
    SCOPED_TRACE(eleccion);
    if (*eleccion) elegir(*f.CBLocalidad, eleccion);
    else f.CBLocalidad->setCurrentIndex(-1);
    f.edNombre->setText("Casa");
    avisos.olvidar();
    EXPECT_FALSE(f.btnAceptarClick());
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "Debe seleccionar una Localidad para el Edificio\n");
    EXPECT_EQ(avisos.ultimo().titulo, "Información");
    EXPECT_EQ(descripcion.nombreProyecto, "");
    EXPECT_EQ(Edificio::dameInstancia()->dameLocalidad(), "Ninguna");
  }
}

TEST_F(VentanaDescripcionTest, NivelesDeDiseno) {
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  cargarLocalidades();
  TforVentanaDescripcion& f = abrir();
  vista->mostrarDescripcion(true);
  EXPECT_FALSE(f.cbNivel3->isEnabled());
  EXPECT_FALSE(f.edtNivel2I->isEnabled());
  f.cbNivel2->click();
  EXPECT_TRUE(f.cbNivel3->isEnabled());
  EXPECT_TRUE(f.edtNivel2I->isEnabled());
  elegir(*f.CBLocalidad, "Madrid");
  f.edtNivel2I->setText("97.5");
  f.edtNivel2V->setText("2,5");
  ASSERT_TRUE(f.btnAceptarClick());
  EXPECT_TRUE(descripcion.nivel2);
  EXPECT_FALSE(descripcion.nivel3);
  EXPECT_FLOAT_EQ(descripcion.inviernoNivel2, 97.5f);
  EXPECT_FLOAT_EQ(descripcion.veranoNivel2, 2.5f);
  EXPECT_EQ(f.edtNivel2V->text(), "2.5");

  // A level that is no number: its message, and nothing applied.
  f.edNombre->setText("Otro");
  f.edtNivel1I->setText("x9");
  avisos.olvidar();
  EXPECT_FALSE(f.btnAceptarClick());
  EXPECT_EQ(avisos.ultimo().texto, "x9 no es un flotante");
  EXPECT_EQ(descripcion.nombreProyecto, "");
  EXPECT_FLOAT_EQ(descripcion.inviernoNivel1, 99);
}

TEST(NivelesDiseno, UnNivelApagadoConservaSusValores) {
  NivelesDiseno actuales;
  actuales.invierno3 = 95;
  std::string erroneo;
  const auto n = leerNivelesDiseno({true, false, "98", "2", "97", "3", "no", "no"}, actuales, erroneo);
  ASSERT_TRUE(n);
  EXPECT_FLOAT_EQ(n->invierno2, 97);
  EXPECT_FLOAT_EQ(n->invierno3, 95);
  EXPECT_FALSE(leerNivelesDiseno({true, false, "98", "2", "", "3", "", ""}, actuales, erroneo));
  EXPECT_EQ(erroneo, "");
  EXPECT_FALSE(localidadElegida("Madrid", false));
  EXPECT_FALSE(localidadElegida("-- Seleccionar --", true));
  EXPECT_TRUE(localidadElegida("Madrid", true));
}

}  // namespace
