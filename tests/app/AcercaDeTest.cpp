#include "tests/app/InstalacionVentana.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "app/AcercaDe.h"
#include "app/Actualizacion.h"
#include "app/Direcciones.h"
#include "app/VentanaInicio.h"

using namespace pruebas;

namespace {

// What an about box showed.
struct Visto {
  std::string clase, titulo, nombre, d1, d2, version, icono, memo;
  bool cte = false, foro = false, zed = false, pelmar = false, imagenVatro = false;
  int alto = 0;
};

Visto leer(QDialog& d) {
  Visto v;
  v.clase = d.metaObject()->className();
  v.titulo = d.windowTitle().toStdString();
  v.alto = d.height();
  if (auto* a = qobject_cast<TforAcercaDe*>(&d)) {
    v.nombre = a->lbNombreProducto->text().toStdString();
    v.d1 = a->lbD1->text().toStdString();
    v.d2 = a->lbD2->text().toStdString();
    v.version = a->lbVersion->text().toStdString();
    v.icono = a->icono;
    v.memo = a->mmVatro->toPlainText().toStdString();
    v.cte = a->btnAccesoCTE->isVisibleTo(a);
    v.foro = a->btnAccesoForo->isVisibleTo(a);
    v.zed = a->btnAccesoZED->isVisibleTo(a);
    v.pelmar = a->pnPelmar->isVisibleTo(a);
    v.imagenVatro = a->imgVatro->isVisibleTo(a);
  } else if (auto* c = qobject_cast<TforAcercadeChile*>(&d)) {
    v.nombre = c->ProductName->text().toStdString();
    v.version = c->Version->text().toStdString();
    v.icono = c->icono;
  }
  return v;
}

}  // namespace

class AcercaDe : public InstalacionVentana {
 protected:
  void SetUp() override {
    InstalacionVentana::SetUp();
    for (const char* f : {"Logo.ico", "murvane.ico", "ZIVOVIZ.ICO"}) ponerIcono(std::string("Libreria/") + f);
    alMostrar = [this](QDialog& d) { vistos.push_back(leer(d)); };
  }
  std::vector<Visto> vistos;
};

TEST_F(AcercaDe, CajaPorEdicionEIdioma) {
  ponerClave(direcciones::kProgramasCTE, "https://programas.example.org");
  ponerClave(direcciones::kCertificacion, "https://certificacion.example.org");
  ponerClave(direcciones::kForo, "https://foro.example.org");

  crear(Version::kVatro).btnSalirClick();
  ASSERT_EQ(vistos.size(), 1u);
  Visto v = vistos.back();
  EXPECT_EQ(v.clase, "TforAcercaDe");
  EXPECT_EQ(v.titulo, "VATRO");
  EXPECT_EQ(v.nombre, "VATRO");
  EXPECT_EQ(v.d1, "Código Técnico de la Edificación");
  EXPECT_EQ(v.d2, "");
  EXPECT_EQ(v.version, "Versión 1.0 - 31 de Octubre de 2007");
  EXPECT_EQ(v.icono, "Logo.ico");
  // The credits say what the program does.
  EXPECT_NE(v.memo.find("CTE HE-1"), std::string::npos) << v.memo;
  EXPECT_NE(v.memo.find("Quenta"), std::string::npos) << v.memo;
  EXPECT_TRUE(v.cte);
  EXPECT_FALSE(v.zed);
  EXPECT_FALSE(v.pelmar);
  EXPECT_TRUE(v.imagenVatro);

  ventana->mostrarForo = true;
  ventana->btnSalirClick();
  ASSERT_EQ(vistos.size(), 2u);
  EXPECT_FALSE(vistos[0].foro);  // no control file said "true"
  EXPECT_TRUE(vistos[1].foro);

  Version::dameInstancia()->ponVersion(Version::kMurvaneRux);
  ventana->btnSalirClick();
  v = vistos.back();
  EXPECT_EQ(v.titulo, "Murvane Rux");
  EXPECT_EQ(v.d1, "Calificacion Energética de la Edificación");
  EXPECT_EQ(v.icono, "murvane.ico");
  EXPECT_TRUE(v.cte);
  EXPECT_TRUE(v.foro);

  Version::dameInstancia()->ponVersion(Version::kPelmar);
  ventana->btnSalirClick();
  v = vistos.back();
  EXPECT_EQ(v.titulo, "Pelmar");
  EXPECT_EQ(v.d1, "Cálculo de Demanda Energética y");
  EXPECT_EQ(v.d2, "Cargas Punta en Edificios");
  EXPECT_EQ(v.version, "Versión 1.0.A");
  EXPECT_TRUE(v.pelmar);
  EXPECT_FALSE(v.imagenVatro);
  EXPECT_FALSE(v.cte);
  EXPECT_FALSE(v.foro);
  EXPECT_EQ(v.alto, 294);

  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  for (unsigned char e : {Version::kVatro, Version::kMurvaneRux}) {
    Version::dameInstancia()->ponVersion(e);
    ventana->btnSalirClick();
    v = vistos.back();
    EXPECT_EQ(v.clase, "TforAcercadeChile");
    EXPECT_EQ(v.titulo, "Acerca de Dunar-CL");
    EXPECT_EQ(v.nombre, "Dunar-CL");
    EXPECT_EQ(v.version, "Versión 2.0");
    EXPECT_EQ(v.icono, "ZIVOVIZ.ICO");
  }
  const std::size_t antes = vistos.size();
  Version::dameInstancia()->ponVersion(Version::kTemudaro);
  ventana->btnSalirClick();
  EXPECT_EQ(vistos.size(), antes);
  EXPECT_FALSE(ventana->boton("btnSalir")->isChecked());
}

TEST_F(AcercaDe, BotonesSinDireccionNoSeMuestran) {
  TforVentanaPrincipal& v = crear();
  v.mostrarForo = true;
  v.btnSalirClick();
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_FALSE(vistos[0].cte);
  EXPECT_FALSE(vistos[0].foro);
}

TEST_F(AcercaDe, LosBotonesAbrenSuDireccion) {
  ponerClave(direcciones::kProgramasCTE, "https://programas.example.org");
  ponerClave(direcciones::kForo, "\"https://foro.example.org/a\"");
  crear();
  TforAcercaDe caja(nullptr);
  caja.btnAccesoCTE->click();
  caja.btnAccesoForo->click();
  caja.btnAccesoZED->click();  // no address: nothing opened
  ASSERT_EQ(procesos.pedidos().size(), 2u);
  EXPECT_EQ(procesos.pedidos()[0].programa, "https://programas.example.org");
  EXPECT_EQ(procesos.pedidos()[1].programa, "https://foro.example.org/a");
  EXPECT_EQ(caja.btnAceptar->text().toStdString(), "Aceptar");
}

// --- Start-up pictures -------------------------------------------------------------

class ImagenesInicio : public InstalacionVentana {
 protected:
  void SetUp() override {
    InstalacionVentana::SetUp();
    for (const char* f : {"VLOGO.JPG", "Vchile.JPG", "Pelmar.bmp", "Caratula.bmp", "iconoM.bmp",
                          "VLogo.BMP", "VChile.bmp", "logoM.bmp"}) {
      QImage imagen(40, 30, QImage::Format_RGB32);
      imagen.fill(Qt::darkBlue);
      const std::string nombre = f;
      ASSERT_TRUE(imagen.save(QString::fromStdString(tmp.fichero("Libreria/" + nombre)),
                              nombre.substr(nombre.size() - 3).c_str()));
    }
  }
};

TEST_F(ImagenesInicio, SplashPorEdicionEIdioma) {
  struct Caso {
    unsigned char edicion, idioma;
    const char* imagen;
    int ancho, alto;
  };
  // The installation keeps the names in other capitals ("VLogo.jpg"...):
  // they are found whatever the case.
  const Caso casos[] = {{0, 0, "VLOGO.JPG", 720, 453}, {0, 2, "Vchile.JPG", 510, 373},
                        {0, 1, "", 720, 453},          {1, 0, "Pelmar.bmp", 720, 453},
                        {2, 0, "Caratula.bmp", 720, 453}, {4, 0, "iconoM.bmp", 720, 453},
                        {7, 0, "", 720, 453}};
  for (const Caso& c : casos) {
    Version::dameInstancia()->ponVersion(c.edicion);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    auto* splash = new TforVentanaInicio();
    SCOPED_TRACE(std::to_string(c.edicion) + " " + std::to_string(c.idioma));
    EXPECT_EQ(splash->imagen, c.imagen);
    EXPECT_EQ(splash->width(), c.ancho);
    EXPECT_EQ(splash->height(), c.alto);
    EXPECT_EQ(!splash->Image1->pixmap(Qt::ReturnByValue).isNull(), *c.imagen != 0);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash->Timer1->isActive());
    EXPECT_EQ(splash->Timer1->interval(), 5000);
    delete splash;
  }
}

TEST_F(ImagenesInicio, ElSplashSeCierraSoloEnElDecimosextoTic) {
  QPointer<TforVentanaInicio> splash = new TforVentanaInicio();
  splash->show();
  for (int i = 0; i < 15; ++i) splash->Timer1Timer();
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->isVisible());
  splash->Timer1Timer();
  EXPECT_FALSE(splash->Timer1->isActive());
  EXPECT_FALSE(splash->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(splash.isNull());
}

TEST_F(ImagenesInicio, ImagenDeLaCreacionDeLaVentana) {
  struct Caso {
    unsigned char edicion, idioma;
    const char* imagen;
  };
  const Caso casos[] = {{0, 0, "VLogo.BMP"}, {0, 2, "VChile.bmp"}, {4, 0, "logoM.bmp"},
                        {0, 1, ""},          {1, 0, ""},            {7, 0, ""}};
  for (const Caso& c : casos) {
    TforVentanaPrincipal& v = crear(c.edicion, c.idioma);
    EXPECT_EQ(v.imagenInicio, c.imagen) << int(c.edicion) << " " << int(c.idioma);
    borrarVentana();
    Directorios::dameInstanciaEn(tmp.ruta().string());
  }
  EXPECT_EQ(inicio::imagenCreacion(0, 2).ancho, 510);
  EXPECT_EQ(inicio::imagenCreacion(0, 2).alto, 319);
  EXPECT_EQ(inicio::imagenCreacion(4, 0).alto, 586);
  // Without the picture the start-up goes on (a beep only).
  std::filesystem::remove(tmp.ruta() / "Libreria" / "VLogo.BMP");
  EXPECT_EQ(crear().imagenInicio, "");
}

TEST_F(ImagenesInicio, ImagenDeLaVentanaDeConexion) {
  for (const char* f : {"LogoM.BMP", "VLogo.bmp", "VChile.jpg"}) {
    std::filesystem::remove(tmp.ruta() / "Libreria" / f);
  }
  struct Caso {
    unsigned char edicion, idioma;
    const char* imagen;
  };
  // Pictures named in other capitals by the splash are the same files.
  const Caso casos[] = {{4, 0, "LogoM.BMP"}, {0, 0, "VLogo.bmp"}, {0, 2, "VChile.jpg"}, {0, 1, ""}};
  for (const Caso& c : casos) {
    Version::dameInstancia()->ponVersion(c.edicion);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    TFormularioConexion conexion;
    conexion.show();
    EXPECT_EQ(conexion.imagen, c.imagen);
    EXPECT_EQ(conexion.size(), QSize(847, 724));
  }
}
