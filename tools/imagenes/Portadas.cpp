/*
 * Paints a start-up picture from a design, with boxes and fonts derived from the picture's width
 * and height, so one design serves several sizes. The list of pictures feeds the drawing, which
 * works from back to front: background, accent band, building, then texts. Font fitting and text
 * drawing share the same box functions, so changing a box changes both.
 */
#include "tools/imagenes/Portadas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRectF>

namespace portadas {
namespace {

// The largest pixel size from `tamano` down whose text fits the box.
QFont ajustada(QFont f, const QString& texto, int tamano, const QRect& caja) {
  // The search stops at 6 pixels, a size used without being measured.
  for (; tamano > 6; --tamano) {
    f.setPixelSize(tamano);
    // Drawn from the box's left edge: its right edge inside the box.
    const QRect medida = QFontMetrics(f).boundingRect(texto);
    if (medida.left() + medida.width() <= caja.width() && QFontMetrics(f).height() <= caja.height()) break;
  }
  f.setPixelSize(tamano);
  return f;
}

void dibujarEdificio(QPainter& p, const QRectF& r, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  // Three blocks and two gaps of a tenth of a block fill the width: 3 + 2 × 0.1 = 3.2.
  const double ancho = r.width() / 3.2;
  const double alturas[] = {0.55, 0.85, 0.7};
  for (int i = 0; i < 3; ++i) {
    const double h = r.height() * alturas[i];
    const QRectF bloque(r.left() + i * ancho * 1.1, r.bottom() - h, ancho, h);
    // The previous block's windows left the brush white.
    p.setBrush(color);
    p.drawRect(bloque);
    p.setBrush(QColor(255, 255, 255, 200));
    for (double y = bloque.top() + 8; y + 10 < bloque.bottom() - 4; y += 18) {
      for (double x = bloque.left() + 6; x + 8 < bloque.right() - 4; x += 14) {
        p.drawRect(QRectF(x, y, 8, 10));
      }
    }
  }
}

}  // namespace

std::vector<Portada> todas() {
  const Diseno vatro{"VATRO", "Limitación de la demanda energética", "de los edificios", QColor(0x1f, 0x4e, 0x8c),
                     QColor(0x2e, 0x7d, 0x32)};
  const Diseno chile{"Dunar-CL", "Demanda energética de edificios", "Edición chilena", QColor(0x1f, 0x4e, 0x8c),
                     QColor(0xb7, 0x1c, 0x1c)};
  const Diseno murvane{"Murvane Rux", "Calificación energética", "de los edificios", QColor(0x4a, 0x2c, 0x6e),
                       QColor(0xc0, 0x72, 0x2a)};
  const Diseno pelmar{"Pelmar", "Demanda energética y", "cargas punta en edificios", QColor(0x8c, 0x3b, 0x1f),
                      QColor(0x2e, 0x6d, 0xb4)};
  const Diseno caratula{"VATRO", "Simulación energética", "de edificios", QColor(0x33, 0x33, 0x33),
                        QColor(0x2e, 0x6d, 0xb4)};
  // The name's ending selects the format when saving: .bmp gives a palette BMP, the others JPEG.
  return {{vatro, "VLogo.bmp", 720, 453},    {vatro, "VLogo.jpg", 720, 453},   {chile, "VChile.bmp", 510, 319},
          {chile, "VChile.jpg", 510, 373},   {murvane, "logoM.bmp", 720, 586}, {murvane, "iconoM.bmp", 720, 453},
          {pelmar, "Pelmar.bmp", 720, 453}, {caratula, "Caratula.bmp", 720, 453}};
}

QRect cajaNombre(int ancho, int alto) { return QRect(ancho / 16, alto / 5, ancho * 9 / 16, alto / 4); }

QRect cajaLinea(int linea, int ancho, int alto) {
  return QRect(ancho / 16, alto * (linea == 1 ? 9 : 11) / 20, ancho * 9 / 16, alto / 10);
}

QFont fuenteNombre(const QString& texto, int ancho, int alto) {
  QFont f("DejaVu Sans");
  f.setBold(true);
  return ajustada(f, texto, alto / 6, cajaNombre(ancho, alto));
}

QFont fuenteLinea(const QString& texto, int ancho, int alto) {
  // Box 1 serves for both lines because the two boxes have equal width and height, and the fitting
  // ignores position.
  return ajustada(QFont("DejaVu Sans"), texto, alto / 22, cajaLinea(1, ancho, alto));
}

QImage dibujar(const Diseno& d, int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(d.fondo);
  QPainter p(&img);
  // Unsmoothed edges add no intermediate shades, which keeps the runs of one colour long in the
  // run-length coded BMPs.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.fillRect(QRect(0, alto - alto / 8, ancho, alto / 8), d.acento);
  dibujarEdificio(p, QRectF(ancho * 0.62, alto * 0.18, ancho * 0.3, alto * 0.62), d.acento);
  p.setPen(Qt::white);
  p.setFont(fuenteNombre(d.producto, ancho, alto));
  p.drawText(cajaNombre(ancho, alto), Qt::AlignLeft | Qt::AlignVCenter, d.producto);
  p.setFont(fuenteLinea(d.linea1, ancho, alto));
  p.drawText(cajaLinea(1, ancho, alto), Qt::AlignLeft, d.linea1);
  p.setFont(fuenteLinea(d.linea2, ancho, alto));
  p.drawText(cajaLinea(2, ancho, alto), Qt::AlignLeft, d.linea2);
  p.end();
  return img;
}

}  // namespace portadas
