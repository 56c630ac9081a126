#include "app/Imagenes.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

#include <map>

namespace imagenes {
namespace {

struct Dibujo {
  const char* signo;
  QRgb color;
};

QIcon dibujar(const Dibujo& d, int lado) {
  QPixmap p(lado, lado);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(Qt::NoPen);
  g.setBrush(QColor(d.color));
  g.drawRoundedRect(QRectF(1, 1, lado - 2, lado - 2), lado / 5.0, lado / 5.0);
  QFont f = g.font();
  f.setBold(true);
  f.setPixelSize(qMax(6, lado * (std::char_traits<char>::length(d.signo) > 2 ? 9 : 12) / 24));
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QString::fromUtf8(d.signo));
  g.end();
  return QIcon(p);
}

// Families: files blue, views green, calculation orange, reports red,
// programs and editions purple, help grey.
const std::map<int, Dibujo>& botones() {
  static const std::map<int, Dibujo> t = {
      {1, {"+", 0xff2e6db4}},   {25, {"\u25B2", 0xff2e6db4}}, {11, {"\u25BC", 0xff2e6db4}},
      {3, {"i", 0xff3a8f3a}},   {29, {"BD", 0xff3a8f3a}},     {22, {"\u2261", 0xff3a8f3a}},
      {28, {"3D", 0xff3a8f3a}}, {30, {"COF", 0xff3a8f3a}},    {35, {"SIS", 0xffc0722a}},
      {14, {"\u03A3", 0xffc0722a}}, {36, {"CE", 0xffc0722a}}, {15, {"\u2630", 0xffc0722a}},
      {17, {"PDF", 0xffb83232}}, {27, {"GD", 0xffb83232}},    {26, {"\u2192", 0xff7a4fa3}},
      {31, {"\u2192", 0xff2e6db4}}, {34, {"?", 0xff6b6b6b}},  {24, {"!", 0xff6b6b6b}},
      {37, {"MR", 0xff7a4fa3}}, {38, {"V", 0xff2e6db4}},
  };
  return t;
}

const std::map<int, Dibujo>& nodos() {
  static const std::map<int, Dibujo> t = {
      {0, {"P", 0xff3a8f3a}},  {1, {"E", 0xff2e6db4}},  {2, {"V", 0xff4aa3c8}},
      {6, {"B", 0xffc0722a}},  {58, {"A", 0xff7a4fa3}},
  };
  return t;
}

QIcon buscar(const std::map<int, Dibujo>& t, int indice, int lado) {
  const auto it = t.find(indice);
  return it == t.end() ? QIcon() : dibujar(it->second, lado);
}

}  // namespace

QIcon boton(int indice) { return buscar(botones(), indice, 24); }
QIcon nodo(int indice) { return buscar(nodos(), indice, 16); }

}  // namespace imagenes
