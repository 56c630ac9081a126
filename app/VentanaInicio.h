#pragma once
// The pictures shown while the program starts: the splash window of the
// entry (its picture by edition and language, closing itself after 80 s at
// the latest) and the plain picture window that the main window's creation
// shows for 3 s.
#include <QPixmap>
#include <QWidget>

#include <string>

class QLabel;
class QTimer;

// A picture of the start: its file in the library folder (empty: none) and
// the window's size.
struct ImagenInicio {
  std::string fichero;
  int ancho;
  int alto;
};

namespace inicio {
// The splash window's picture and size.
ImagenInicio imagenSplash(unsigned char edicion, unsigned char idioma);
// The picture of the main window's creation (editions 0 and 4).
ImagenInicio imagenCreacion(unsigned char edicion, unsigned char idioma);
}  // namespace inicio

class TforVentanaInicio : public QWidget {
  Q_OBJECT
 public:
  explicit TforVentanaInicio(QWidget* propietario = nullptr);
  void Timer1Timer();

  QLabel* Image1;
  QTimer* Timer1;
  // The picture's file as loaded (empty: none).
  std::string imagen;
  int contador = 0;
};

// A borderless window that draws one picture at its top-left corner.
class TSplash_Form : public QWidget {
  Q_OBJECT
 public:
  enum class Posicion { Disenada, CentroPantalla };
  TSplash_Form(QWidget* propietario, bool habilitado, bool visible, Posicion posicion, int alto,
               int ancho, bool sinBorde);
  void ponImagen(const QPixmap& imagen);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QPixmap imagen_;
};
