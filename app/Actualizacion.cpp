/*
 * Finds out whether the update server holds a newer version and, if so, shows its change history.
 * VistaFTP drives the sequence: comprobarActualizacion reads the date of the last check,
 * compararFechas downloads the server's date and weighs it against the installed one, and mostrar
 * fetches the history and opens the window. Each download goes through bajar, which shows the
 * status panel and lends the window's cancel flag to descargar. There the transfer runs on a
 * second thread while the first keeps handling events. The functions of the namespace that parse
 * texts and dates hold no state.
 */
#include "app/Actualizacion.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "app/Direcciones.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Version.h"
#include "platform/Avisos.h"
#include "platform/Codificacion.h"
#include "platform/Ficheros.h"
#include "platform/Procesos.h"

namespace actualizacion {

std::optional<std::string> servidorDe(std::string valor) {
  while (!valor.empty() && (valor.back() == '/' || std::isspace(static_cast<unsigned char>(valor.back())))) {
    valor.pop_back();
  }
  if (valor.empty()) return std::nullopt;
  const auto esquema = valor.find("://");
  if (esquema == std::string::npos) return "https://" + valor;
  std::string nombre = valor.substr(0, esquema);
  for (char& c : nombre) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (nombre != "http" && nombre != "https") return std::nullopt;
  return valor;
}

std::optional<std::string> servidor() { return servidorDe(direcciones::leer(kClaveServidor)); }

// One shared object for the whole program: a change made through the reference applies to the
// downloads started afterwards.
plataforma::TiemposDescarga& tiempos() {
  static plataforma::TiemposDescarga t;
  return t;
}

Descarga descargar(const std::string& servidor, const std::string& ruta, std::size_t limite,
                   const std::atomic<bool>* cancelar) {
  Descarga d;
  // A file of our own, created for this download alone and readable only by
  // the user; removed at once, so nobody else can take it or read it.
  std::string plantilla = Directorios::dameInstancia()->dameRutaTemporal("descargaXXXXXX");
  // mkstemp writes the chosen name over the X characters, so it needs the string's own buffer. On
  // failure the default state, Error, is returned.
  const int fd = ::mkstemp(plantilla.data());
  if (fd < 0) return d;
  ::unlink(plantilla.c_str());

  // The thread writes resultado before it raises terminada, and this side reads it only after the
  // join, so the plain structure needs no lock.
  plataforma::ResultadoDescarga resultado;
  std::atomic<bool> terminada{false};
  std::thread hilo([&] {
    resultado = plataforma::descargar(servidor + ruta, fd, limite, tiempos(), cancelar);
    terminada = true;
  });
  // The window stays alive (and its cancel button usable) while the
  // transfer runs on its own thread.
  while (!terminada) QApplication::processEvents(QEventLoop::AllEvents, 50);
  // The thread must be joined before its result is read and before the locals it holds by
  // reference go away.
  hilo.join();

  d.estado = resultado.estado;
  // A transfer that failed or was cancelled leaves contenido empty. After a good one the
  // descriptor stands at the end of what was written, so it is rewound before reading.
  if (d.estado == plataforma::EstadoDescarga::Bien) {
    ::lseek(fd, 0, SEEK_SET);
    char trozo[4096];
    ssize_t n;
    while (d.contenido.size() < limite && (n = ::read(fd, trozo, sizeof trozo)) > 0) {
      d.contenido.append(trozo, static_cast<std::size_t>(n));
    }
    // The last block can pass the limit: with 5000 bytes allowed, two full reads of 4096 give
    // 8192, which are cut back to 5000.
    if (d.contenido.size() > limite) d.contenido.resize(limite);
  }
  ::close(fd);
  return d;
}

// Each number is read from where the previous one ended, with blanks and line ends skipped between
// them. "2007 10 31 2" gives 2007000000 + 100000 + 3100 + 2 = 2007103102, so a later date is a
// larger number. "2007/10/31" gives none, because the slash stops the second reading. Text after
// the fourth number is ignored.
std::optional<long long> valorFecha(const std::string& texto) {
  const char* p = texto.c_str();
  double valor = 0;
  const double factores[] = {1000000.0, 10000.0, 100.0, 1.0};
  for (double f : factores) {
    char* fin = nullptr;
    const long v = std::strtol(p, &fin, 10);
    if (fin == p) return std::nullopt;
    valor += static_cast<double>(v) * f;
    p = fin;
  }
  // The bound lies just under the largest long long, so the conversion below cannot overflow.
  if (!std::isfinite(valor) || std::fabs(valor) > 9.0e18) return std::nullopt;
  return static_cast<long long>(valor);
}

std::optional<QDate> leerVisto(const std::string& texto) {
  std::size_t i = 0;
  while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
  // The ten characters sit at fixed positions and what follows them is ignored. The length is
  // tested before any position is read, and the digits before stoi, which would otherwise throw.
  const std::string palabra = texto.substr(i, 10);
  if (palabra.size() < 10 || palabra[2] != '/' || palabra[5] != '/') return std::nullopt;
  for (int k : {0, 1, 3, 4, 6, 7, 8, 9}) {
    if (!std::isdigit(static_cast<unsigned char>(palabra[k]))) return std::nullopt;
  }
  const QDate fecha(std::stoi(palabra.substr(6, 4)), std::stoi(palabra.substr(3, 2)),
                    std::stoi(palabra.substr(0, 2)));
  // Rejects dates with the right shape that do not exist, such as 31/02/2007.
  if (!fecha.isValid()) return std::nullopt;
  return fecha;
}

// The result is a real date because days up to 28 exist in each month. The 24th gives the 28th;
// the 25th gives 29, so the 1st of the next month; 30/12/2007 gives 01/01/2008. The caller
// compares with "later than", so a check made on the 10th is repeated from the 15th.
QDate siguienteComprobacion(const QDate& visto) {
  int dia = visto.day() + 4;
  int mes = visto.month();
  int anio = visto.year();
  if (dia > 28) {
    dia = 1;
    ++mes;
  }
  if (mes > 12) {
    mes = 1;
    ++anio;
  }
  return QDate(anio, mes, dia);
}

// Works on QString, so the cut counts characters and does not split the bytes of an accented
// letter. A line of 200 characters gives runs of 79, 79 and 42; an empty line inside the text
// gives an empty run, and an empty text gives none.
std::vector<std::string> piezasHistorial(const std::string& texto) {
  std::vector<std::string> piezas;
  const QString todo = QString::fromStdString(texto);
  const QStringList lineas = todo.split('\n');
  for (int i = 0; i < lineas.size() && piezas.size() < kPiezasHistorial; ++i) {
    QString linea = lineas[i];
    if (linea.endsWith('\r')) linea.chop(1);
    // The text's own last line end gives no run.
    if (i == lineas.size() - 1 && linea.isEmpty()) break;
    if (linea.isEmpty()) {
      piezas.emplace_back();
      continue;
    }
    for (int desde = 0; desde < linea.size() && piezas.size() < kPiezasHistorial;
         desde += static_cast<int>(kAnchoPieza)) {
      piezas.push_back(linea.mid(desde, static_cast<int>(kAnchoPieza)).toStdString());
    }
  }
  return piezas;
}

}  // namespace actualizacion

// --- Windows -----------------------------------------------------------------------

TforVisuFTP::TforVisuFTP(QWidget* padre) : QDialog(padre) {
  setObjectName("forVisuFTP");
  setWindowTitle("Historial ");
  auto* capa = new QVBoxLayout(this);
  Label1 = new QLabel(
      "Existe una versión actualizada en el servidor. Vea el historial de modificaciones que se "
      "muestra a continuación:",
      this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  mmVisu = new QPlainTextEdit(this);
  mmVisu->setObjectName("mmVisu");
  mmVisu->setReadOnly(true);
  // The lines arrive already cut by piezasHistorial, so the memo does not wrap them again.
  mmVisu->setLineWrapMode(QPlainTextEdit::NoWrap);
  mmVisu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmVisu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont f("Courier New");
  f.setStyleHint(QFont::Monospace);
  mmVisu->setFont(f);
  btnCerrar = new QPushButton("Cerrar", this);
  btnCerrar->setObjectName("btnCerrar");
  btnAccesoZED = new QPushButton("Acceso a la última versión de los desarrolladores", this);
  btnAccesoZED->setObjectName("btnAccesoZED");
  btnAccesoZED->hide();
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnAccesoZED);
  botones->addStretch();
  botones->addWidget(btnCerrar);
  capa->addWidget(Label1);
  capa->addWidget(mmVisu, 1);
  capa->addLayout(botones);
  resize(640, 480);
  connect(btnCerrar, &QPushButton::clicked, this, &QDialog::close);
  connect(btnAccesoZED, &QPushButton::clicked, this,
          [] { direcciones::abrir(direcciones::kFabricante); });
}

// Qt::Window makes this a window of its own even when it has a parent.
TFormularioConexion::TFormularioConexion(QWidget* padre)
    : QWidget(padre, Qt::FramelessWindowHint | Qt::Window) {
  setObjectName("FormularioConexion");
  setFixedSize(847, 724);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);

  Imagen1 = new QLabel(this);
  Imagen1->setObjectName("Imagen1");
  // setFixedSize above has already resized the window, so rect() covers it whole. The status panel
  // is created after the picture and therefore lies over it.
  Imagen1->setGeometry(rect());
  Imagen1->setScaledContents(true);

  pnEstado = new QWidget(this);
  pnEstado->setObjectName("pnEstado");
  pnEstado->setAutoFillBackground(true);
  auto* capa = new QVBoxLayout(pnEstado);
  lbTitulo = new QLabel("Conectando al servidor de actualizaciones, por favor espere.", pnEstado);
  barra = new QProgressBar(pnEstado);
  // A range of 0 to 0 makes the bar show activity without a percentage.
  barra->setRange(0, 0);
  barra->setTextVisible(false);
  Etiqueta = new QLabel("Conectando con el servidor ...", pnEstado);
  Etiqueta->setObjectName("Etiqueta");
  btnCancelar = new QPushButton("Cancelar conexión", pnEstado);
  btnCancelar->setObjectName("btnCancelar");
  capa->addWidget(lbTitulo);
  capa->addWidget(barra);
  capa->addWidget(Etiqueta);
  capa->addWidget(btnCancelar, 0, Qt::AlignRight);
  lbTitulo->setWordWrap(true);
  // Centred across the window: 148 on the left, 551 wide, and 847 - 699 = 148 on the right.
  pnEstado->setGeometry(148, 540, 551, 160);
  pnEstado->hide();
  connect(btnCancelar, &QPushButton::clicked, this, [this] { cancelar = true; });

  if (QScreen* s = QGuiApplication::primaryScreen()) {
    move(s->geometry().center() - rect().center());
  }
  QApplication::processEvents();
}

// The picture is chosen again each time the window is shown. The edition is looked at before the
// language, and a combination with no picture leaves the name empty.
void TFormularioConexion::showEvent(QShowEvent* evento) {
  const unsigned char edicion = Version::dameInstancia()->dameVersion();
  const unsigned char idioma = Idioma::dameInstancia()->dameIdioma();
  imagen.clear();
  if (edicion == Version::kMurvaneRux) imagen = "LogoM.BMP";
  else if (idioma == Idioma::kEspanol) imagen = "VLogo.bmp";
  else if (idioma == Idioma::kChileno) imagen = "VChile.jpg";
  if (!imagen.empty()) {
    const auto ruta =
        plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaLibreria(imagen));
    if (ruta) Imagen1->setPixmap(QPixmap(QString::fromStdString(ruta->string())));
    else imagen.clear();
  }
  QWidget::showEvent(evento);
}

// --- Presenter ---------------------------------------------------------------------

VistaFTP::VistaFTP(QWidget* padre)
    : visu(new TforVisuFTP(padre)),
      conexion(new TFormularioConexion(padre)),
      servidor_(actualizacion::servidor()) {
  // The window appears as soon as the presenter exists and goes away with it; downloads only show
  // and hide the panel inside it.
  conexion->show();
  mostrarVentana = [](TforVisuFTP& v) { v.exec(); };
}

VistaFTP::~VistaFTP() {
  // Deleting a window also takes it off its parent's list, so the parent does not delete it a
  // second time.
  delete visu;
  delete conexion;
}

// Without a server nothing is tried, and the empty result carries the state Error.
actualizacion::Descarga VistaFTP::bajar(const char* ruta, std::size_t limite) {
  if (!servidor_) return {};
  // Cleared before each download, or a cancel from an earlier one would end this one at once.
  conexion->cancelar = false;
  conexion->pnEstado->show();
  actualizacion::Descarga d =
      actualizacion::descargar(*servidor_, ruta, limite, &conexion->cancelar);
  conexion->pnEstado->hide();
  conexion->raise();
  return d;
}

void VistaFTP::comprobarActualizacion() {
  std::string texto;
  const std::string visto = Directorios::dameInstancia()->dameCarpetaPrograma() + actualizacion::kFicheroVisto;
  std::optional<QDate> fecha;
  if (plataforma::leerBytes(visto, texto)) fecha = actualizacion::leerVisto(texto.substr(0, 64));
  // No date, or none that reads: the check runs.
  if (!fecha || hoy > actualizacion::siguienteComprobacion(*fecha)) {
    compararFechas();
    // Written whatever came of the comparison, so a failed or cancelled check also waits for the
    // next due date.
    guardarFechaVisto();
  }
}

void VistaFTP::compararFechas() {
  const actualizacion::Descarga d = bajar(actualizacion::kFecha, actualizacion::kLimiteFecha);
  using plataforma::EstadoDescarga;
  // A cancel is the user's own choice and gives no message, unlike a failure.
  if (d.estado == EstadoDescarga::Cancelada) return;
  if (d.estado != EstadoDescarga::Bien) {
    plataforma::mostrarMensaje(actualizacion::kSinConexion, "Información",
                               plataforma::Icono::Informacion);
    return;
  }
  // An unreadable server date counts as 0, which is not above any installed date from 0 up. A
  // missing or unreadable local file also counts as 0, so a positive server date then opens the
  // history.
  const long long delServidor = actualizacion::valorFecha(d.contenido).value_or(0);
  std::string local;
  const std::string fichero =
      Directorios::dameInstancia()->dameCarpetaPrograma() + actualizacion::kFicheroFecha;
  long long instalada = 0;
  if (plataforma::leerBytes(fichero, local)) {
    instalada = actualizacion::valorFecha(local.substr(0, actualizacion::kLimiteFecha)).value_or(0);
  }
  if (delServidor > instalada) mostrar();
}

void VistaFTP::mostrar() {
  // The history is fetched first because the default window call blocks until the user closes it.
  descargarHistorial();
  if (mostrarVentana) mostrarVentana(*visu);
}

void VistaFTP::descargarHistorial() {
  const actualizacion::Descarga d = bajar(actualizacion::kHistorial, actualizacion::kLimiteHistorial);
  visu->mmVisu->clear();
  if (d.estado != plataforma::EstadoDescarga::Bien) {
    // The memo shows this text after a cancel as well as after a failure; the message box is kept
    // for failures.
    visu->mmVisu->appendPlainText(actualizacion::kSinConexionHistorial);
    if (d.estado == plataforma::EstadoDescarga::Error) {
      plataforma::mostrarMensaje(actualizacion::kSinConexion, "Información",
                                 plataforma::Icono::Informacion);
    }
    return;
  }
  for (const std::string& pieza : actualizacion::piezasHistorial(plataforma::aTextoInterno(d.contenido))) {
    visu->mmVisu->appendPlainText(QString::fromStdString(pieza));
  }
}

void VistaFTP::guardarFechaVisto() {
  const std::string visto = Directorios::dameInstancia()->dameCarpetaPrograma() + actualizacion::kFicheroVisto;
  // The format must stay the one leerVisto reads: two digits, two digits, four digits, with
  // slashes.
  plataforma::escribirBytes(visto, hoy.toString("dd/MM/yyyy").toStdString());
}
