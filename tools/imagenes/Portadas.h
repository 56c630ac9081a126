#pragma once
// The start-up pictures of the editions: the product's name large, two
// lines under it and a building on the right.  Every text is drawn in a
// box of its own, with the largest font up to its design size whose text
// fits the box whole.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace portadas {

struct Diseno {
  QString producto;
  QString linea1;
  QString linea2;
  QColor fondo;
  QColor acento;
};

// One picture: its design, its file and its size in pixels.
struct Portada {
  Diseno diseno;
  QString fichero;
  int ancho;
  int alto;
};

// Every start-up picture the installation holds.
std::vector<Portada> todas();

// The boxes of the name and of the two lines in a picture of that size.
QRect cajaNombre(int ancho, int alto);
QRect cajaLinea(int linea, int ancho, int alto);
// The font a text is drawn with in its box: bold for the name, at most
// its design size (a sixth of the height for the name, a 22nd for the
// lines), smaller when the text would not fit the box.
QFont fuenteNombre(const QString& texto, int ancho, int alto);
QFont fuenteLinea(const QString& texto, int ancho, int alto);

QImage dibujar(const Diseno& d, int ancho, int alto);

}  // namespace portadas
