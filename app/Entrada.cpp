#include "app/Entrada.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <utility>

#include "app/VentanaBlanca.h"
#include "app/VentanaInicio.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Version.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/qt/TraduccionesQt.h"

namespace entrada {
namespace {

// The splash goes once the main window shown has painted; at the latest
// this long after the window is shown (a window that does not paint, such
// as one shown minimised).
constexpr int kRetiradaSplash = 2000;

// Removes the splash once the first paint of the main window or any of its
// widgets has been handled: the window stands drawn under it when it goes.
class RetiradaTrasPintar : public QObject {
 public:
  RetiradaTrasPintar(QWidget& ventana, QPointer<TforVentanaInicio> splash)
      : QObject(&ventana), ventana_(ventana), splash_(std::move(splash)) {
    qApp->installEventFilter(this);
  }
  ~RetiradaTrasPintar() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->window() == &ventana_) {
      qApp->removeEventFilter(this);
      // After this paint and the others of the same update.
      if (splash_) QTimer::singleShot(0, splash_.data(), [s = splash_] { delete s.data(); });
    }
    return false;
  }

 private:
  QWidget& ventana_;
  QPointer<TforVentanaInicio> splash_;
};

unsigned char leerByte(const LeerBDL& ini, const char* clave) {
  int valor = 0;
  if (ini.leerEntero(clave, valor) != 0 || valor < 0 || valor > 255) return 0;
  return static_cast<unsigned char>(valor);
}

// While the splash is up, the first message or question closes it: nothing
// the user must read or answer stays under a window that stays on top.
class AvisosSobreSplash : public plataforma::Avisos {
 public:
  explicit AvisosSobreSplash(QPointer<TforVentanaInicio> splash)
      : splash_(std::move(splash)), anterior_(plataforma::instalarAvisos(this)) {}
  ~AvisosSobreSplash() override { plataforma::instalarAvisos(anterior_); }
  AvisosSobreSplash(const AvisosSobreSplash&) = delete;
  AvisosSobreSplash& operator=(const AvisosSobreSplash&) = delete;

  void mensaje(const std::string& texto, const std::string& titulo, plataforma::Icono icono) override {
    cerrarSplash();
    anterior_->mensaje(texto, titulo, icono);
  }
  plataforma::Respuesta pregunta(const std::string& texto, const std::string& titulo,
                                 plataforma::Botones botones, plataforma::Icono icono) override {
    cerrarSplash();
    return anterior_->pregunta(texto, titulo, botones, icono);
  }

 private:
  void cerrarSplash() { delete splash_.data(); }
  QPointer<TforVentanaInicio> splash_;
  plataforma::Avisos* anterior_;
};

}  // namespace

void leerEdicionIdioma(const std::string& rutaIni) {
  unsigned char edicion = 0;
  unsigned char idioma = 0;
  if (plataforma::buscarFichero(rutaIni)) {
    LeerBDL ini(rutaIni);
    if (ini.tieneTexto()) {
      edicion = leerByte(ini, "EDICION");
      idioma = leerByte(ini, "IDIOMA");
    }
  }
  Version::dameInstancia()->ponVersion(edicion);
  Idioma::dameInstancia()->ponIdioma(idioma);
}

QString lenguaQt(unsigned char idioma) { return idioma == Idioma::kIngles ? QString() : QStringLiteral("es"); }

std::string lineaComandos(const std::vector<std::string>& argumentos) {
  std::string texto;
  for (std::size_t i = 1; i < argumentos.size(); ++i) {
    if (i > 1) texto += ' ';
    texto += argumentos[i];
  }
  return texto;
}

void informarExcepcion(const std::string& texto) { plataforma::informarErrorInesperado(texto); }

int ejecutar(QApplication& aplicacion, const std::vector<std::string>& argumentos,
             TforVentanaPrincipal::Servicios servicios) {
  try {
    QApplication::setApplicationName("");
    Directorios* dir = Directorios::dameInstancia();
    plataforma::ponRegistroErrores(dir->estaCargado() ? dir->dameRutaTemporal("Vatro.log") : std::string());
    leerEdicionIdioma(dir->dameCarpetaPrograma() + "config.ini");
    plataforma::cargarTraduccionesQt(lenguaQt(Idioma::dameInstancia()->dameIdioma()));

    TforVentanaPrincipal ventana(servicios);
    if (!ventana.FormCreate()) return kSalidaInstalacion;

    // The splash stays over everything while the command line's project
    // opens, and at least kPausaSplash from its showing: an open that takes
    // longer shows the main window as soon as it ends.  A message of the
    // opening closes it first.
    QPointer<TforVentanaInicio> splash = new TforVentanaInicio();
    splash->Image1->show();
    splash->show();
    splash->raise();
    splash->repaint();
    ventana.forVentanaBlanca->mostrar();
    QElapsedTimer desdeSplash;
    desdeSplash.start();
    {
      AvisosSobreSplash avisos(splash);
      ventana.abrirLineaComandos(lineaComandos(argumentos));
    }
    const qint64 resto = kPausaSplash - desdeSplash.elapsed();
    if (splash && resto > 0) {
      QEventLoop pausa;
      QTimer::singleShot(static_cast<int>(resto), Qt::PreciseTimer, &pausa, &QEventLoop::quit);
      pausa.exec();
    }
    // The main window is shown under the splash, which goes once the window
    // has painted: no empty screen between them.
    if (splash) new RetiradaTrasPintar(ventana, splash);
    ventana.showMaximized();
    if (splash) QTimer::singleShot(kRetiradaSplash, splash.data(), [splash] { delete splash.data(); });
    const int codigo = aplicacion.exec();
    delete splash.data();
    return codigo;
  } catch (const std::exception& e) {
    informarExcepcion(e.what());
  } catch (...) {
    informarExcepcion("Ha ocurrido un error inesperado.");
  }
  return kSalidaExcepcion;
}

}  // namespace entrada
