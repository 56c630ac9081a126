// vatro_imagenes <folder>: draws the pictures the main program shows while
// it starts (start-up pictures, splash, connection window) and its window
// icons, plain pictures with the product's name, into <folder>.  BMP files
// are written with 8-bit colours and run-length coding, so that they stay
// small.
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

struct Diseno {
  QString producto;
  QString linea1;
  QString linea2;
  QColor fondo;
  QColor acento;
};

void dibujarEdificio(QPainter& p, const QRectF& r, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  const double ancho = r.width() / 3.2;
  const double alturas[] = {0.55, 0.85, 0.7};
  for (int i = 0; i < 3; ++i) {
    const double h = r.height() * alturas[i];
    const QRectF bloque(r.left() + i * ancho * 1.1, r.bottom() - h, ancho, h);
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

QImage dibujar(const Diseno& d, int ancho, int alto) {
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(d.fondo);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.fillRect(QRect(0, alto - alto / 8, ancho, alto / 8), d.acento);
  dibujarEdificio(p, QRectF(ancho * 0.62, alto * 0.18, ancho * 0.3, alto * 0.62), d.acento);
  QFont grande("DejaVu Sans");
  grande.setBold(true);
  grande.setPixelSize(alto / 6);
  p.setFont(grande);
  p.setPen(Qt::white);
  p.drawText(QRect(ancho / 16, alto / 5, ancho * 9 / 16, alto / 4), Qt::AlignLeft | Qt::AlignVCenter,
             d.producto);
  QFont media("DejaVu Sans");
  media.setPixelSize(alto / 22);
  p.setFont(media);
  p.drawText(QRect(ancho / 16, alto * 9 / 20, ancho * 9 / 16, alto / 10), Qt::AlignLeft, d.linea1);
  p.drawText(QRect(ancho / 16, alto * 11 / 20, ancho * 9 / 16, alto / 10), Qt::AlignLeft, d.linea2);
  p.end();
  return img;
}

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

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: vatro_imagenes <carpeta>\n");
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[1]) + "/";
  const Diseno vatro{"VATRO", "Limitación de la demanda energética", "de los edificios",
                     QColor(0x1f, 0x4e, 0x8c), QColor(0x2e, 0x7d, 0x32)};
  const Diseno chile{"Dunar-CL", "Demanda energética de edificios", "Edición chilena",
                     QColor(0x1f, 0x4e, 0x8c), QColor(0xb7, 0x1c, 0x1c)};
  const Diseno murvane{"Murvane Rux", "Calificación energética", "de los edificios",
                       QColor(0x4a, 0x2c, 0x6e), QColor(0xc0, 0x72, 0x2a)};
  const Diseno pelmar{"Pelmar", "Demanda energética y", "cargas punta en edificios",
                      QColor(0x8c, 0x3b, 0x1f), QColor(0x2e, 0x6d, 0xb4)};
  const Diseno caratula{"VATRO", "Simulación energética", "de edificios", QColor(0x33, 0x33, 0x33),
                        QColor(0x2e, 0x6d, 0xb4)};
  bool bien = true;
  bien &= escribirBmp(dibujar(vatro, 720, 453), carpeta + "VLogo.bmp");
  bien &= dibujar(vatro, 720, 453).save(carpeta + "VLogo.jpg", "JPG", 85);
  bien &= escribirBmp(dibujar(chile, 510, 319), carpeta + "VChile.bmp");
  bien &= dibujar(chile, 510, 373).save(carpeta + "VChile.jpg", "JPG", 85);
  bien &= escribirBmp(dibujar(murvane, 720, 586), carpeta + "logoM.bmp");
  bien &= escribirBmp(dibujar(murvane, 720, 453), carpeta + "iconoM.bmp");
  bien &= escribirBmp(dibujar(pelmar, 720, 453), carpeta + "Pelmar.bmp");
  bien &= escribirBmp(dibujar(caratula, 720, 453), carpeta + "Caratula.bmp");
  bien &= icono(vatro.fondo, "V").save(carpeta + "Logo.ico", "ICO");
  bien &= icono(chile.acento, "D").save(carpeta + "zivoviz.ico", "ICO");
  bien &= icono(murvane.fondo, "M").save(carpeta + "murvane.ico", "ICO");
  bien &= icono(pelmar.fondo, "P").save(carpeta + "Pelmar.ico", "ICO");
  return bien ? 0 : 1;
}
