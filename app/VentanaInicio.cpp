#include "app/VentanaInicio.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "platform/Ficheros.h"

namespace inicio {

ImagenInicio imagenSplash(unsigned char edicion, unsigned char idioma) {
  switch (edicion) {
    case Version::kVatro:
      if (idioma == Idioma::kEspanol) return {"VLOGO.JPG", 720, 453};
      if (idioma == Idioma::kChileno) return {"Vchile.JPG", 510, 373};
      return {"", 720, 453};
    case Version::kPelmar: return {"Pelmar.bmp", 720, 453};
    case Version::kEdicion2: return {"Caratula.bmp", 720, 453};
    case Version::kMurvaneRux: return {"iconoM.bmp", 720, 453};
    default: return {"", 720, 453};
  }
}

ImagenInicio imagenCreacion(unsigned char edicion, unsigned char idioma) {
  if (edicion == Version::kVatro && idioma == Idioma::kEspanol) return {"VLogo.BMP", 720, 453};
  if (edicion == Version::kVatro && idioma == Idioma::kChileno) return {"VChile.bmp", 510, 319};
  if (edicion == Version::kMurvaneRux) return {"logoM.bmp", 720, 586};
  return {"", 0, 0};
}

}  // namespace inicio

namespace {

void centrar(QWidget* w) {
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    w->move(s->geometry().center() - w->rect().center());
  }
}

}  // namespace

TforVentanaInicio::TforVentanaInicio(QWidget* propietario)
    : QWidget(propietario, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("forVentanaInicio");
  setAttribute(Qt::WA_DeleteOnClose);
  resize(509, 375);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->move(0, 0);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(5000);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

  const ImagenInicio i = inicio::imagenSplash(Version::dameInstancia()->dameVersion(),
                                              Idioma::dameInstancia()->dameIdioma());
  resize(720, 453);
  Image1->resize(720, 453);
  if (!i.fichero.empty()) {
    const auto ruta =
        plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaLibreria(i.fichero));
    if (ruta) {
      // Not through QPixmap's file loading, which keeps a copy in Qt's pixmap
      // cache after the splash has gone.
      Image1->setPixmap(QPixmap::fromImage(QImage(QString::fromStdString(ruta->string()))));
      imagen = i.fichero;
    }
  }
  resize(i.ancho, i.alto);
  Image1->resize(i.ancho, i.alto);
  if (Version::dameInstancia()->dameVersion() == Version::kMurvaneRux) {
    if (auto r = plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaLibreria("murvane.ICO"))) {
      QApplication::setWindowIcon(QIcon(QString::fromStdString(r->string())));
    }
  }
  centrar(this);
  contador = 0;
  Timer1->start();
}

void TforVentanaInicio::Timer1Timer() {
  QApplication::processEvents();
  if (contador != 15) {
    ++contador;
    return;
  }
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  Timer1->stop();
  close();
}

TSplash_Form::TSplash_Form(QWidget* propietario, bool habilitado, bool visible, Posicion posicion,
                           int alto, int ancho, bool sinBorde)
    : QWidget(propietario, Qt::Window) {
  setObjectName("Splash_Form");
  if (sinBorde) setWindowFlag(Qt::FramelessWindowHint, true);
  resize(ancho, alto);
  if (posicion == Posicion::CentroPantalla) centrar(this);
  setVisible(visible);
  setEnabled(habilitado);
}

void TSplash_Form::ponImagen(const QPixmap& imagen) {
  imagen_ = imagen;
  update();
}

void TSplash_Form::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, imagen_);
}
