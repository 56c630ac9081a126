#pragma once
// The 16-pixel pictures of the programs' trees: a rounded tile of one
// colour, its border a shade darker, with a short bold text centred on it.
#include <QColor>
#include <QIcon>
#include <QString>

namespace formularios {

struct Ficha {
  QColor fondo;
  QString letra;
  int oscurecerBorde;  // the border's QColor::darker factor (140: a little darker)
  int tamanoLetra;     // the text's height in pixels
  QColor colorLetra;
};

QIcon dibujarFicha(const Ficha& ficha);

} // namespace formularios
