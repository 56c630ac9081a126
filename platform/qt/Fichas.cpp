#include "platform/qt/Fichas.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace formularios {

QIcon dibujarFicha(const Ficha& ficha) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setBrush(ficha.fondo);
  pintor.setPen(ficha.fondo.darker(ficha.oscurecerBorde));
  pintor.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  QFont f = pintor.font();
  f.setPixelSize(ficha.tamanoLetra);
  f.setBold(true);
  pintor.setFont(f);
  pintor.setPen(ficha.colorLetra);
  pintor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, ficha.letra);
  pintor.end();
  return QIcon(p);
}

} // namespace formularios
