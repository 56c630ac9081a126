#pragma once
// A drawing canvas over a picture: the plan outlines of the model drawn
// into a QImage (the group dialog's space preview, the reports' space
// pictures).  With a scale, the drawing's units are that many pixels of
// the picture (its lines stay one pixel wide), and its height is the
// picture's in those units.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>

#include "platform/Lienzo.h"

class LienzoImagen : public plataforma::Lienzo {
 public:
  explicit LienzoImagen(QImage& imagen, double escala = 1) : imagen_(imagen), pintor_(&imagen), escala_(escala) {
    if (escala_ != 1) {
      pintor_.setRenderHint(QPainter::Antialiasing);
      pintor_.scale(escala_, escala_);
    }
  }
  void ponLapiz(int color, int ancho, Estilo estilo) override {
    QPen p(color_(color));
    p.setWidth(ancho);
    p.setCosmetic(escala_ != 1);
    p.setStyle(estilo == Estilo::Continuo ? Qt::SolidLine : Qt::DashLine);
    pintor_.setPen(p);
  }
  void ponBrocha(int color) override { pintor_.setBrush(color_(color)); }
  void moverA(int x, int y) override { pos_ = QPoint(x, y); }
  void lineaA(int x, int y) override {
    pintor_.drawLine(pos_, QPoint(x, y));
    pos_ = QPoint(x, y);
  }
  void poligono(const std::vector<Punto>& puntos) override {
    QPolygon p;
    for (const Punto& q : puntos) p << QPoint(q.x, q.y);
    pintor_.drawPolygon(p);
  }
  int alto() const override { return static_cast<int>(imagen_.height() / escala_ + 0.5); }

 private:
  // Colours are 0x00BBGGRR.
  static QColor color_(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
  QImage& imagen_;
  QPainter pintor_;
  double escala_;
  QPoint pos_;
};
