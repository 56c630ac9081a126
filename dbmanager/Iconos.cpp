#include "dbmanager/Iconos.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTreeWidgetItem>

#include "dbmanager/NodoArbol.h"

namespace iconosTesmo {
namespace {

constexpr int kLado = 16;

// A folder, open or closed, in the colour of the categories.
QPixmap carpeta(bool abierta) {
  QPixmap p(kLado, kLado);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QColor(0xff8a6a1e));
  g.setBrush(QColor(0xffe8c25a));
  g.drawRect(QRectF(1.5, 3.5, 5, 2));
  if (abierta) {
    g.drawRect(QRectF(1.5, 4.5, 12, 9));
    QPainterPath tapa;
    tapa.moveTo(3.5, 7.5);
    tapa.lineTo(15.5, 7.5);
    tapa.lineTo(13.5, 13.5);
    tapa.lineTo(1.5, 13.5);
    tapa.closeSubpath();
    g.setBrush(QColor(0xfff4dc8c));
    g.drawPath(tapa);
  } else {
    g.drawRect(QRectF(1.5, 4.5, 13, 9));
  }
  return p;
}

// A round badge with a short sign: the items of each kind and the root.
QPixmap insignia(const char* signo, QRgb color) {
  QPixmap p(kLado, kLado);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QColor(color).darker(140));
  g.setBrush(QColor(color));
  g.drawEllipse(QRectF(0.5, 0.5, kLado - 1, kLado - 1));
  QFont f = g.font();
  f.setBold(true);
  f.setPixelSize(std::char_traits<char>::length(signo) > 1 ? 7 : 10);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(QRect(0, 0, kLado, kLado), Qt::AlignCenter, QString::fromUtf8(signo));
  return p;
}

}  // namespace

QIcon icono(int indice) {
  switch (indice) {
    case 7: return QIcon(carpeta(true));
    case 8: return QIcon(carpeta(false));
    case 2: return QIcon(insignia("H", 0xff3f8fc0));
    case 9: return QIcon(insignia("M", 0xff9a6b3d));
    case 12: return QIcon(insignia("V", 0xff4ab0c8));
    case 13: return QIcon(insignia("Ma", 0xff6b7b8c));
    case 15: return QIcon(insignia("BD", 0xff2e6db4));
    case 19: return QIcon(insignia("C", 0xffb0553a));
    case 20: return QIcon(insignia("PT", 0xff7a4fa3));
    default: return QIcon();
  }
}

int dameIcono(const QTreeWidgetItem* nodo) {
  if (!nodo) return -1;
  const QVariant v = nodo->data(0, nodoArbol::kRolIcono);
  return v.isValid() ? v.toInt() : -1;
}

}  // namespace iconosTesmo
