#pragma once
// The update check made while the main window is created: the control file
// that switches the user-forum button of the about box, and, at most once
// every few days, the server's update date against the installed one, with
// the server's change history when the server holds a newer version.
//
// The server's address is the "SERVIDOR-ACTUALIZACIONES" key of config.ini
// (HTTPS unless the address names "http://"); without it no check runs.
// Every download goes to a private file of the temporary folder, created for
// it alone and removed once read, is bounded in time and size, and can be
// cancelled from the connection window; the start-up always goes on.
#include <QDate>
#include <QDialog>
#include <QWidget>

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/Descargas.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace actualizacion {

inline constexpr const char* kClaveServidor = "SERVIDOR-ACTUALIZACIONES";
inline constexpr const char* kControl = "/cte-he1/Vatro/ControlF.txt";
inline constexpr const char* kFecha = "/cte-he1/Vatro/FechaActualizacion.txt";
inline constexpr const char* kHistorial = "/cte-he1/Vatro/HistorialDeCambiosVatro.txt";
inline constexpr const char* kSinConexion = "No hay conexión con el servidor de actualizaciones";
inline constexpr const char* kSinConexionHistorial =
    "No hay conexión con el servidor. Por favor, inténtelo más tarde";
inline constexpr const char* kFicheroVisto = "visto.vt";
inline constexpr const char* kFicheroFecha = "FechaActualizacion.txt";

// Bounds of what is read of each file.
inline constexpr std::size_t kLimiteControl = 4096;
inline constexpr std::size_t kLimiteFecha = 4096;
inline constexpr std::size_t kLimiteHistorial = 1 << 20;
inline constexpr std::size_t kPiezasHistorial = 100000;
inline constexpr std::size_t kAnchoPieza = 79;

// The server of the installation: the configured address made whole
// (https:// put in front of a bare host, a trailing "/" dropped); none when
// the key is missing or names another protocol.
std::optional<std::string> servidor();
std::optional<std::string> servidorDe(std::string valor);

// Times of the downloads (tests shorten them).
plataforma::TiemposDescarga& tiempos();

struct Descarga {
  plataforma::EstadoDescarga estado = plataforma::EstadoDescarga::Error;
  std::string contenido;
};

// Downloads a server path into a private file of the temporary folder and
// returns what it held (at most `limite` bytes); the file is removed.  The
// user interface keeps running meanwhile; `cancelar` ends the transfer.
Descarga descargar(const std::string& servidor, const std::string& ruta, std::size_t limite,
                   const std::atomic<bool>* cancelar = nullptr);

// The value of a date file's four integers a b c d: a × 1,000,000 +
// b × 10,000 + c × 100 + d; none when the text does not start with four
// integers.
std::optional<long long> valorFecha(const std::string& texto);

// The date of "visto.vt" ("dd/mm/yyyy"); none when it does not read.
std::optional<QDate> leerVisto(const std::string& texto);
// The day after which the next check runs: four days on, a day past 28
// giving the 1st of the next month.
QDate siguienteComprobacion(const QDate& visto);

// The history as the memo shows it: each line cut into runs of at most 79
// characters, at most 100,000 runs.
std::vector<std::string> piezasHistorial(const std::string& texto);

}  // namespace actualizacion

// The history window.
class TforVisuFTP : public QDialog {
  Q_OBJECT
 public:
  explicit TforVisuFTP(QWidget* padre = nullptr);
  QLabel* Label1;
  QPlainTextEdit* mmVisu;
  QPushButton* btnCerrar;
  QPushButton* btnAccesoZED;
};

// The connection window: the product's picture over the whole window and,
// during a download, its status with a button that cancels it.
class TFormularioConexion : public QWidget {
  Q_OBJECT
 public:
  explicit TFormularioConexion(QWidget* padre = nullptr);
  // The picture of the edition and language (none when the installation
  // lacks it); the file name chosen, for tests.
  std::string imagen;
  QLabel* Imagen1;
  QWidget* pnEstado;
  QLabel* lbTitulo;
  QProgressBar* barra;
  QLabel* Etiqueta;
  QPushButton* btnCancelar;
  std::atomic<bool> cancelar{false};

 protected:
  void showEvent(QShowEvent* evento) override;
};

// The update check's presenter: owns both windows.
class VistaFTP {
 public:
  explicit VistaFTP(QWidget* padre = nullptr);
  ~VistaFTP();
  VistaFTP(const VistaFTP&) = delete;
  VistaFTP& operator=(const VistaFTP&) = delete;

  void comprobarActualizacion();
  void compararFechas();
  void mostrar();
  void descargarHistorial();
  void guardarFechaVisto();

  TforVisuFTP* visu;
  TFormularioConexion* conexion;
  // Today (tests set it).
  QDate hoy = QDate::currentDate();
  // Shows the history window; modal by default (tests record it).
  std::function<void(TforVisuFTP&)> mostrarVentana;

 private:
  actualizacion::Descarga bajar(const char* ruta, std::size_t limite);
  std::optional<std::string> servidor_;
};
