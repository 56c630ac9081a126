// vatro_imagenes <folder>: draws the pictures the main program shows while
// it starts (start-up pictures, splash, connection window) and its window
// icons, plain pictures with the product's name, and the explanatory
// drawings of its property dialogs (an exterior wall's and a roof's opening,
// louvres, ground contact, the Trombe wall's vent types) and of the options window's work plane, into
// <folder>; with a second folder, the database manager's material and
// thermal-bridge pictures and the generic pictures of the project's
// junction kinds into its "Materiales" and "Puentes".  BMP files
// are written with 8-bit colours and run-length coding, so that they stay
// small.
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include "tools/imagenes/Portadas.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace {

void u16(std::vector<unsigned char>& b, unsigned v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}
void u32(std::vector<unsigned char>& b, unsigned v) {
  u16(b, v & 0xffff);
  u16(b, v >> 16);
}

// A BMP of 8-bit palette colours, coded RLE8 (runs of one colour).
bool escribirBmp(const QImage& origen, const QString& ruta) {
  const QImage img = origen.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  std::vector<unsigned char> datos;
  for (int y = img.height() - 1; y >= 0; --y) {
    const uchar* fila = img.constScanLine(y);
    int x = 0;
    while (x < img.width()) {
      int n = 1;
      while (x + n < img.width() && n < 255 && fila[x + n] == fila[x]) ++n;
      datos.push_back(static_cast<unsigned char>(n));
      datos.push_back(fila[x]);
      x += n;
    }
    datos.push_back(0);
    datos.push_back(0);  // end of line
  }
  datos.push_back(0);
  datos.push_back(1);  // end of picture
  const unsigned colores = static_cast<unsigned>(img.colorCount());
  const unsigned cabecera = 14 + 40 + 4 * colores;
  std::vector<unsigned char> b;
  b.push_back('B');
  b.push_back('M');
  u32(b, cabecera + static_cast<unsigned>(datos.size()));
  u32(b, 0);
  u32(b, cabecera);
  u32(b, 40);
  u32(b, static_cast<unsigned>(img.width()));
  u32(b, static_cast<unsigned>(img.height()));
  u16(b, 1);
  u16(b, 8);
  u32(b, 1);  // RLE8
  u32(b, static_cast<unsigned>(datos.size()));
  u32(b, 2835);
  u32(b, 2835);
  u32(b, colores);
  u32(b, 0);
  for (QRgb c : img.colorTable()) {
    b.push_back(static_cast<unsigned char>(qBlue(c)));
    b.push_back(static_cast<unsigned char>(qGreen(c)));
    b.push_back(static_cast<unsigned char>(qRed(c)));
    b.push_back(0);
  }
  b.insert(b.end(), datos.begin(), datos.end());
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return false;
  return f.write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size())) ==
         static_cast<qint64>(b.size());
}

QImage icono(const QColor& fondo, const QString& letra) {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(fondo);
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  QFont f("DejaVu Sans");
  f.setBold(true);
  f.setPixelSize(20);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, letra);
  p.end();
  return img;
}

// --- The dialogs' drawings ---------------------------------------------------------

const QColor kTinta(0x20, 0x20, 0x20);
const QColor kVidrio(0x9f, 0xd3, 0xf0);
const QColor kMuro(0xb0, 0x8d, 0x6a);
const QColor kTierra(0xc9, 0xae, 0x7f);
const QColor kAire(0xc6, 0x28, 0x28);

QImage lienzo(int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

void texto(QPainter& p, const QPointF& punto, const QString& t, int tamano = 11) {
  QFont f("DejaVu Sans");
  f.setPixelSize(tamano);
  p.setFont(f);
  p.setPen(kTinta);
  p.drawText(punto, t);
}

// An arrow from a to b, its head at b.
void flecha(QPainter& p, const QPointF& a, const QPointF& b, const QColor& color, double grosor = 2) {
  p.setPen(QPen(color, grosor));
  p.drawLine(a, b);
  const QLineF l(b, a);
  QLineF lado1 = l, lado2 = l;
  lado1.setLength(8);
  lado2.setLength(8);
  lado1.setAngle(l.angle() + 25);
  lado2.setAngle(l.angle() - 25);
  p.setBrush(color);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({b, lado1.p2(), lado2.p2()}));
  p.setBrush(Qt::NoBrush);
}

// A dimension between a and b with its text beside it.
void cota(QPainter& p, const QPointF& a, const QPointF& b, const QString& t, const QPointF& donde) {
  flecha(p, (a + b) / 2, a, kTinta, 1);
  flecha(p, (a + b) / 2, b, kTinta, 1);
  texto(p, donde, t);
}

// Louvres in front of a window: in section (horizontal slats) or in plan
// (vertical ones), with their width L, their spacing D and their angle.
QImage lamas(bool horizontales) {
  QImage img = lienzo(220, 160);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(150, 10, 10, 140), kVidrio);
  p.setPen(QPen(kTinta, 1));
  p.drawRect(QRectF(150, 10, 10, 140));
  texto(p, QPointF(166, 84), "Hueco");
  p.setPen(QPen(QColor(0x55, 0x55, 0x55), 4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 5; ++i) {
    const double y = 24 + i * 28;
    p.drawLine(QPointF(70, y), QPointF(110, y + 18));
  }
  cota(p, QPointF(70, 52), QPointF(70, 80), "D", QPointF(52, 70));
  texto(p, QPointF(78, 20), "L");
  p.setPen(QPen(kTinta, 1, Qt::DashLine));
  p.drawLine(QPointF(110, 126), QPointF(135, 126));
  texto(p, QPointF(116, 145), QString::fromUtf8("α"));
  texto(p, QPointF(8, 150), horizontales ? "Lamas horizontales (sección)" : "Lamas verticales (planta)", 10);
  if (!horizontales) texto(p, QPointF(8, 14), "Exterior", 10);
  return img;
}

// A floor or wall below ground: the ground hatched, the element and its
// depth below the ground level.
QImage contactoTerreno(const QString& profundidad, const QString& terreno) {
  QImage img = lienzo(259, 153);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 40, 259, 113), kTierra);
  p.setPen(QPen(QColor(0x8a, 0x6d, 0x45), 1));
  for (int x = -150; x < 259; x += 12) p.drawLine(QPointF(x, 153), QPointF(x + 113, 40));
  p.fillRect(QRectF(60, 40, 120, 80), Qt::white);
  p.setPen(QPen(kTinta, 1));
  p.fillRect(QRectF(52, 40, 8, 88), kMuro);
  p.fillRect(QRectF(180, 40, 8, 88), kMuro);
  p.fillRect(QRectF(52, 120, 136, 8), kMuro);
  p.drawLine(QPointF(0, 40), QPointF(259, 40));
  texto(p, QPointF(6, 34), terreno);
  cota(p, QPointF(215, 40), QPointF(215, 124), profundidad, QPointF(150, 146));
  return img;
}

// A floor slab on the ground in section: the ground hatched under the
// outside level, the room over the slab laid at its depth below it.
QImage sueloTerreno(const QString& profundidad, const QString& terreno) {
  QImage img = lienzo(259, 153);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(QRectF(0, 40, 259, 113), kTierra);
  p.setPen(QPen(QColor(0x8a, 0x6d, 0x45), 1));
  for (int x = -150; x < 259; x += 12) p.drawLine(QPointF(x, 153), QPointF(x + 113, 40));
  // The slab over the whole width, its top at the depth given.
  p.fillRect(QRectF(0, 40, 259, 60), Qt::white);
  p.fillRect(QRectF(0, 100, 259, 12), kMuro);
  p.setPen(QPen(kTinta, 1));
  p.drawLine(QPointF(0, 40), QPointF(259, 40));
  p.drawLine(QPointF(0, 100), QPointF(259, 100));
  texto(p, QPointF(6, 34), terreno);
  cota(p, QPointF(215, 40), QPointF(215, 100), profundidad, QPointF(128, 74));
  return img;
}

// A Trombe wall in section: the glazing outside, the air gap, the massive
// wall and the room; the air enters the gap at the bottom from one side
// and leaves it at the top towards the other (dentro: the room, fuera:
// outside).
QImage trombe(bool tomaDentro, bool salidaDentro) {
  QImage img = lienzo(240, 180);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double vidrio = 80, muro = 112, grueso = 24;
  p.fillRect(QRectF(vidrio, 20, 6, 140), kVidrio);
  p.fillRect(QRectF(muro, 20, grueso, 140), kMuro);
  p.fillRect(QRectF(muro, 30, grueso, 14), Qt::white);
  p.fillRect(QRectF(muro, 136, grueso, 14), Qt::white);
  p.setPen(QPen(kTinta, 1));
  p.drawLine(QPointF(0, 160), QPointF(240, 160));
  p.drawLine(QPointF(vidrio, 20), QPointF(240, 20));
  texto(p, QPointF(6, 16), "Exterior", 10);
  texto(p, QPointF(178, 16), "Interior", 10);
  const double centro = (vidrio + 6 + muro) / 2;
  // Into the gap at the bottom.
  if (tomaDentro) flecha(p, QPointF(210, 143), QPointF(centro, 143), kAire);
  else flecha(p, QPointF(20, 175), QPointF(centro, 150), kAire);
  flecha(p, QPointF(centro, 140), QPointF(centro, 40), kAire);
  // Out of it at the top.
  if (salidaDentro) flecha(p, QPointF(centro, 37), QPointF(210, 37), kAire);
  else flecha(p, QPointF(centro, 30), QPointF(20, 4), kAire);
  const QString nombre = QString(tomaDentro ? "DENTRO" : "FUERA") + "-" + (salidaDentro ? "DENTRO" : "FUERA");
  texto(p, QPointF(150, 176), nombre, 10);
  return img;
}

// An envelope element and one of its openings as its dialog edits them:
// the element in elevation with the opening's X and Y from its lower left
// corner, its width and height; beside it the section with the element's
// tilt and the opening's setback.  A wall stands upright (90 degrees), a
// roof lies at its pitch.
QImage cerramiento(bool cubierta) {
  QImage img = lienzo(340, 180);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The element in elevation (a roof seen square to its plane).
  const QRectF elemento(20, 20, 150, 120);
  p.setPen(QPen(kTinta, 1));
  p.setBrush(cubierta ? QColor(0xb8, 0x5c, 0x3c) : kMuro);
  p.drawRect(elemento);
  const QRectF hueco(70, 40, 55, 50);
  p.setBrush(kVidrio);
  p.drawRect(hueco);
  p.setBrush(Qt::NoBrush);
  cota(p, QPointF(elemento.left(), 152), QPointF(hueco.left(), 152), "X", QPointF(40, 168));
  cota(p, QPointF(182, elemento.bottom()), QPointF(182, hueco.bottom()), "Y", QPointF(186, 122));
  cota(p, QPointF(hueco.left(), 32), QPointF(hueco.right(), 32), "Ancho", QPointF(80, 14));
  cota(p, QPointF(62, hueco.top()), QPointF(62, hueco.bottom()), "Alto", QPointF(28, 70));
  texto(p, QPointF(20, 176), cubierta ? "Cubierta" : "Cerramiento exterior", 10);
  // The section: the element at its tilt from the horizontal and the
  // opening set back into it.
  const QPointF pie(cubierta ? 225 : 240, 150);
  const double angulo = cubierta ? 35 : 90;
  QLineF eje(pie, pie + QPointF(100, 0));
  eje.setAngle(angulo);
  eje.setLength(110);
  p.setPen(QPen(kTinta, 1, Qt::DashLine));
  p.drawLine(pie, pie + QPointF(80, 0));
  p.setPen(QPen(cubierta ? QColor(0xb8, 0x5c, 0x3c) : kMuro, 10, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(eje);
  // The opening's glass, set back from the outer face.
  QLineF vidrio(eje.pointAt(0.35), eje.pointAt(0.65));
  QLineF normal = eje.normalVector();
  normal.setLength(3);
  vidrio.translate(normal.p2() - normal.p1());
  p.setPen(QPen(kVidrio, 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(vidrio);
  p.setPen(QPen(kTinta, 1));
  p.drawArc(QRectF(pie.x() - 24, pie.y() - 24, 48, 48), 0, static_cast<int>(angulo * 16));
  texto(p, pie + QPointF(cubierta ? 30 : 18, -8), QString::fromUtf8("Inclinación"), 10);
  texto(p, eje.pointAt(0.5) + (cubierta ? QPointF(-58, -6) : QPointF(10, 4)), "Retranqueo", 10);
  return img;
}

// The work plane in an oblique view: the plate under a building, its two
// sizes, its level above the ground line and the north arrow in its
// corner.  The Chilean edition names the second size "Largo".
QImage espacioTrabajo(bool chileno) {
  QImage img = lienzo(300, 230);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF a(30, 170), b(200, 170), c(270, 110), d(100, 110);
  p.setPen(QPen(kTinta, 1));
  p.setBrush(QColor(0x7f, 0xc8, 0x7f));
  p.drawPolygon(QPolygonF({a, b, c, d}));
  // A building standing on the plate.
  const QPointF e(110, 150), f(170, 150), g(200, 125), h(140, 125);
  const QPointF arriba(0, -60);
  p.setBrush(QColor(0xe0, 0xd6, 0xc8));
  p.drawPolygon(QPolygonF({e, f, f + arriba, e + arriba}));
  p.setBrush(QColor(0xc8, 0xbc, 0xaa));
  p.drawPolygon(QPolygonF({f, g, g + arriba, f + arriba}));
  p.setBrush(QColor(0xf0, 0xea, 0xe0));
  p.drawPolygon(QPolygonF({e + arriba, f + arriba, g + arriba, h + arriba}));
  // The north arrow in a ring in the corner at negative x, positive y.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(95, 122), 9, 6);
  flecha(p, QPointF(95, 128), QPointF(99, 114), kTinta, 1.5);
  texto(p, QPointF(102, 112), "N", 10);
  // Sizes and level.
  cota(p, a + QPointF(0, 18), b + QPointF(0, 18), "Ancho", QPointF(95, 206));
  cota(p, b + QPointF(14, 6), c + QPointF(14, 6), chileno ? "Largo" : "Alto", QPointF(246, 156));
  p.setPen(QPen(kTinta, 1, Qt::DashLine));
  p.drawLine(QPointF(10, 215), QPointF(290, 215));
  cota(p, QPointF(18, 215), QPointF(18, 172), "Cota", QPointF(4, 226));
  texto(p, QPointF(10, 22), QString::fromUtf8("Espacio de trabajo"), 12);
  return img;
}

// The nine junction kinds of the project's thermal bridges, each drawn as
// the generic picture a kind shows when its values are not its library
// bridge's: the envelope's layers (brick outside, insulation, brick inside)
// and what meets them, in section (slabs, roof, ground) or in plan
// (corners, opening, pillar).
enum class Encuentro { Forjado, Cubierta, SueloExterior, EsquinaSaliente, EsquinaEntrante, Hueco, Pilar,
                       UnionVertical, Solera };

QImage encuentro(Encuentro tipo) {
  QImage img = lienzo(160, 120);
  QPainter p(&img);
  const QColor ladrillo(0xb5, 0x4a, 0x2a), aislante(0xf2, 0xd8, 0x5c), hormigon(0x90, 0x90, 0x8c);
  // A wall running down in section at x, from y0 to y1: brick, insulation, brick.
  auto muroVertical = [&](int x, int y0, int y1) {
    p.fillRect(QRect(x, y0, 12, y1 - y0), ladrillo);
    p.fillRect(QRect(x + 12, y0, 8, y1 - y0), aislante);
    p.fillRect(QRect(x + 20, y0, 10, y1 - y0), ladrillo);
  };
  auto muroHorizontal = [&](int x0, int x1, int y) {
    p.fillRect(QRect(x0, y, x1 - x0, 12), ladrillo);
    p.fillRect(QRect(x0, y + 12, x1 - x0, 8), aislante);
    p.fillRect(QRect(x0, y + 20, x1 - x0, 10), ladrillo);
  };
  auto terreno = [&](int y) {
    p.fillRect(QRect(0, y, 160, 120 - y), kTierra);
    p.setPen(QPen(QColor(0x8a, 0x6d, 0x45), 1));
    for (int x = -120; x < 160; x += 12) p.drawLine(QPointF(x, 120), QPointF(x + 120 - y, y));
  };
  switch (tipo) {
    case Encuentro::Forjado:
      muroVertical(40, 0, 120);
      p.fillRect(QRect(48, 52, 112, 18), hormigon);
      texto(p, QPointF(2, 14), "Ext.", 10);
      texto(p, QPointF(100, 40), "Interior", 10);
      break;
    case Encuentro::Cubierta:
      muroVertical(40, 40, 120);
      p.fillRect(QRect(20, 22, 140, 18), hormigon);
      p.fillRect(QRect(20, 14, 140, 8), aislante);
      texto(p, QPointF(2, 10), "Exterior", 10);
      texto(p, QPointF(96, 80), "Interior", 10);
      break;
    case Encuentro::SueloExterior:
      muroVertical(40, 0, 60);
      p.fillRect(QRect(40, 60, 120, 18), hormigon);
      p.fillRect(QRect(40, 78, 120, 8), aislante);
      texto(p, QPointF(2, 110), "Exterior", 10);
      texto(p, QPointF(96, 40), "Interior", 10);
      break;
    case Encuentro::EsquinaSaliente:
      muroHorizontal(30, 160, 30);
      muroVertical(30, 30, 120);
      texto(p, QPointF(4, 18), "Exterior", 10);
      texto(p, QPointF(90, 100), "Interior", 10);
      break;
    case Encuentro::EsquinaEntrante:
      muroHorizontal(0, 110, 70);
      muroVertical(80, 0, 100);
      texto(p, QPointF(4, 40), "Interior", 10);
      texto(p, QPointF(118, 112), "Exterior", 10);
      break;
    case Encuentro::Hueco:
      muroHorizontal(0, 60, 45);
      muroHorizontal(100, 160, 45);
      p.fillRect(QRect(60, 45, 6, 30), hormigon);
      p.fillRect(QRect(94, 45, 6, 30), hormigon);
      p.fillRect(QRect(66, 56, 28, 6), kVidrio);
      texto(p, QPointF(4, 30), "Exterior", 10);
      texto(p, QPointF(4, 100), "Interior", 10);
      break;
    case Encuentro::Pilar:
      muroHorizontal(0, 160, 40);
      p.fillRect(QRect(60, 48, 40, 30), hormigon);
      texto(p, QPointF(4, 30), "Exterior", 10);
      texto(p, QPointF(4, 100), "Interior", 10);
      break;
    case Encuentro::UnionVertical:
      terreno(40);
      p.fillRect(QRect(70, 40, 90, 80), Qt::white);
      muroVertical(40, 0, 120);
      texto(p, QPointF(2, 14), "Exterior", 10);
      texto(p, QPointF(96, 80), "Interior", 10);
      break;
    case Encuentro::Solera:
      terreno(70);
      p.fillRect(QRect(70, 70, 90, 50), Qt::white);
      muroVertical(40, 0, 90);
      p.fillRect(QRect(60, 70, 100, 16), hormigon);
      p.fillRect(QRect(60, 86, 100, 6), aislante);
      texto(p, QPointF(2, 14), "Exterior", 10);
      texto(p, QPointF(96, 40), "Interior", 10);
      break;
  }
  return img;
}

// --- The database manager's pictures ------------------------------------------------

// The texture of a material as drawings of building sections show it.
enum class Textura { Ladrillo, Hormigon, Aislante, Mortero, Madera, Camara, Yeso };

QImage material(Textura t) {
  constexpr int kAncho = 120, kAlto = 80;
  QImage img(kAncho, kAlto, QImage::Format_RGB32);
  QPainter p(&img);
  switch (t) {
    case Textura::Ladrillo:
      img.fill(QColor(0xb0, 0xb0, 0xa8));  // the joints
      for (int fila = 0; fila * 14 < kAlto; ++fila)
        for (int x = (fila % 2) * -16; x < kAncho; x += 32)
          p.fillRect(QRect(x + 1, fila * 14 + 1, 30, 12), QColor(0xb5, 0x4a, 0x2a));
      break;
    case Textura::Hormigon:
      img.fill(QColor(0xa8, 0xa8, 0xa4));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x70, 0x70, 0x6c));
      for (int i = 0; i < 90; ++i) p.drawEllipse(QPointF((i * 37) % kAncho, (i * 53) % kAlto), 2 + i % 3, 1.5 + i % 2);
      break;
    case Textura::Aislante: {
      img.fill(QColor(0xf2, 0xd8, 0x5c));
      p.setPen(QPen(QColor(0x80, 0x60, 0x10), 1.5));
      for (int y = 8; y < kAlto; y += 16) {
        QPolygonF zigzag;
        for (int x = 0; x <= kAncho; x += 8) zigzag << QPointF(x, y + ((x / 8) % 2 ? -6 : 6));
        p.drawPolyline(zigzag);
      }
      break;
    }
    case Textura::Mortero:
      img.fill(QColor(0xcf, 0xcc, 0xc4));
      p.setPen(QColor(0x8a, 0x86, 0x7e));
      for (int i = 0; i < 300; ++i) p.drawPoint((i * 29) % kAncho, (i * 17) % kAlto);
      break;
    case Textura::Madera:
      img.fill(QColor(0xc8, 0x96, 0x5a));
      p.setPen(QPen(QColor(0x7a, 0x50, 0x28), 1));
      for (int y = 4; y < kAlto; y += 9) {
        QPainterPath veta(QPointF(0, y));
        veta.cubicTo(QPointF(40, y - 4), QPointF(80, y + 4), QPointF(kAncho, y));
        p.drawPath(veta);
      }
      break;
    case Textura::Camara:
      img.fill(QColor(0xe6, 0xf2, 0xfa));
      p.setPen(QPen(QColor(0x6a, 0x9e, 0xc8), 1, Qt::DashLine));
      for (int y = 10; y < kAlto; y += 20) p.drawLine(0, y, kAncho, y);
      break;
    case Textura::Yeso:
      img.fill(QColor(0xf4, 0xf1, 0xe8));
      p.setPen(QColor(0xc8, 0xc2, 0xb0));
      for (int i = 0; i < 120; ++i) p.drawPoint((i * 41) % kAncho, (i * 23) % kAlto);
      break;
  }
  return img;
}

// A thermal bridge in section or plan: the envelope's layers (brick
// outside, insulation, brick inside) and the element that breaks them.
enum class Puente { Pilar, FrenteForjado, Esquina };

QImage puente(Puente tipo) {
  QImage img = lienzo(160, 120);
  QPainter p(&img);
  const QColor ladrillo(0xb5, 0x4a, 0x2a), aislante(0xf2, 0xd8, 0x5c), hormigon(0x90, 0x90, 0x8c);
  p.setPen(QPen(kTinta, 1));
  switch (tipo) {
    case Puente::Pilar:  // plan: the wall runs across, a pillar inside it
      p.fillRect(QRect(0, 40, 160, 14), ladrillo);
      p.fillRect(QRect(0, 54, 160, 8), aislante);
      p.fillRect(QRect(0, 62, 160, 12), ladrillo);
      p.fillRect(QRect(60, 48, 40, 30), hormigon);
      texto(p, QPointF(4, 30), "Exterior", 10);
      texto(p, QPointF(4, 100), "Interior", 10);
      break;
    case Puente::FrenteForjado:  // section: the wall runs down, the slab meets it
      p.fillRect(QRect(40, 0, 14, 120), ladrillo);
      p.fillRect(QRect(54, 0, 8, 120), aislante);
      p.fillRect(QRect(62, 0, 12, 120), ladrillo);
      p.fillRect(QRect(48, 52, 112, 18), hormigon);
      texto(p, QPointF(2, 14), "Ext.", 10);
      texto(p, QPointF(100, 40), "Interior", 10);
      break;
    case Puente::Esquina:  // plan: two walls meeting at a corner
      p.fillRect(QRect(30, 30, 130, 14), ladrillo);
      p.fillRect(QRect(30, 30, 14, 90), ladrillo);
      p.fillRect(QRect(44, 44, 116, 8), aislante);
      p.fillRect(QRect(44, 44, 8, 76), aislante);
      p.fillRect(QRect(52, 52, 108, 10), ladrillo);
      p.fillRect(QRect(52, 52, 10, 68), ladrillo);
      texto(p, QPointF(4, 18), "Exterior", 10);
      texto(p, QPointF(90, 100), "Interior", 10);
      break;
  }
  return img;
}

// The material and thermal-bridge pictures of the database manager, in
// the images folder's "Materiales" and "Puentes".
bool dibujarImagenesBaseDatos(const QString& imagenes) {
  const QString materiales = imagenes + "Materiales/", puentes = imagenes + "Puentes/";
  bool bien = QDir().mkpath(materiales) && QDir().mkpath(puentes);
  const std::pair<Textura, const char*> texturas[] = {
      {Textura::Ladrillo, "Ladrillo.bmp"}, {Textura::Hormigon, "Hormigon.bmp"}, {Textura::Aislante, "Aislante.bmp"},
      {Textura::Mortero, "Mortero.bmp"},   {Textura::Madera, "Madera.bmp"},     {Textura::Camara, "Camara.bmp"},
      {Textura::Yeso, "Yeso.bmp"}};
  for (const auto& [t, nombre] : texturas) bien &= escribirBmp(material(t), materiales + nombre);
  const std::pair<Puente, const char*> dibujos[] = {
      {Puente::Pilar, "Pilar.bmp"}, {Puente::FrenteForjado, "FrenteForjado.bmp"}, {Puente::Esquina, "Esquina.bmp"}};
  for (const auto& [t, nombre] : dibujos) bien &= escribirBmp(puente(t), puentes + nombre);
  const std::pair<Encuentro, const char*> encuentros[] = {
      {Encuentro::Forjado, "Forjado.jpg"},         {Encuentro::Cubierta, "EsqSal.jpg"},
      {Encuentro::SueloExterior, "EsqEnt.jpg"},    {Encuentro::EsquinaSaliente, "CEsqSal.jpg"},
      {Encuentro::EsquinaEntrante, "CEsqEnt.jpg"}, {Encuentro::Hueco, "CHueco.jpg"},
      {Encuentro::Pilar, "CPilar.jpg"},            {Encuentro::UnionVertical, "UniVer.jpg"},
      {Encuentro::Solera, "UniSol.jpg"}};
  for (const auto& [t, nombre] : encuentros) bien &= encuentro(t).save(puentes + nombre, "JPG", 90);
  return bien;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "uso: vatro_imagenes <carpeta> [<carpeta de imagenes>]\n");
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[1]) + "/";
  if (argc == 3 && !dibujarImagenesBaseDatos(QString::fromLocal8Bit(argv[2]) + "/")) return 1;
  bool bien = true;
  for (const portadas::Portada& p : portadas::todas()) {
    const QImage img = portadas::dibujar(p.diseno, p.ancho, p.alto);
    bien &= p.fichero.endsWith(".bmp") ? escribirBmp(img, carpeta + p.fichero) : img.save(carpeta + p.fichero, "JPG", 85);
  }
  const QColor azul(0x1f, 0x4e, 0x8c), rojo(0xb7, 0x1c, 0x1c), morado(0x4a, 0x2c, 0x6e), teja(0x8c, 0x3b, 0x1f);
  bien &= icono(azul, "V").save(carpeta + "Logo.ico", "ICO");
  bien &= icono(rojo, "D").save(carpeta + "zivoviz.ico", "ICO");
  bien &= icono(morado, "M").save(carpeta + "murvane.ico", "ICO");
  bien &= icono(teja, "P").save(carpeta + "Pelmar.ico", "ICO");
  bien &= lamas(true).save(carpeta + "Horizontal.jpg", "JPG", 90);
  bien &= lamas(false).save(carpeta + "Vertical.jpg", "JPG", 90);
  bien &= cerramiento(false).save(carpeta + "parEnt3.jpg", "JPG", 90);
  bien &= cerramiento(true).save(carpeta + "tecEnt1.jpg", "JPG", 90);
  bien &= contactoTerreno("Profundidad", "Terreno").save(carpeta + "solEnt1.jpg", "JPG", 90);
  bien &= contactoTerreno("Depth", "Ground").save(carpeta + "solEntIngles.jpg", "JPG", 90);
  bien &= sueloTerreno("Profundidad", "Terreno").save(carpeta + "sueloTerreno.jpg", "JPG", 90);
  bien &= sueloTerreno("Depth", "Ground").save(carpeta + "sueloTerrenoIngles.jpg", "JPG", 90);
  bien &= trombe(true, true).save(carpeta + "den-den.jpg", "JPG", 90);
  bien &= trombe(true, false).save(carpeta + "den-fue.jpg", "JPG", 90);
  bien &= trombe(false, true).save(carpeta + "fue-den.jpg", "JPG", 90);
  bien &= trombe(false, false).save(carpeta + "fue-fue.jpg", "JPG", 90);
  bien &= espacioTrabajo(false).save(carpeta + "EspacioTrabajo.jpg", "JPG", 90);
  bien &= espacioTrabajo(true).save(carpeta + "EspacioTrabajoChile.jpg", "JPG", 90);
  return bien ? 0 : 1;
}
