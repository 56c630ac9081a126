// The certification chart on the window's picture: the seven class bands,
// the arrow of the object building (and of the reference building for a
// residential one) at its total emissions, and the table of indicators.
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <vector>

#include "hvac/certificacion/vista/TforResultadosVM.h"
#include "hvac/certificacion/vista/VistaResultadosVM.h"

using namespace certificacion;

namespace {

QColor rgb(unsigned c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

struct Banda {
  const char* letra;
  int top, ancho;
};
constexpr Banda kBandas[] = {{"A", 90, 100},  {"B", 125, 120}, {"C", 160, 140}, {"D", 195, 160},
                             {"E", 230, 180}, {"F", 265, 200}, {"G", 300, 220}};

class Lienzo {
 public:
  explicit Lienzo(QImage& imagen) : p(&imagen) {}

  // The text on its background, clipped to its height; centred within
  // `ancho` when asked.
  void texto(int x, int y, int alto, int ancho, QColor color, QColor fondo, const QString& t, bool centrado,
             int tamano = 16) {
    QFont f = p.font();
    f.setPixelSize(tamano);
    p.setFont(f);
    const QFontMetrics m(f);
    const int w = m.horizontalAdvance(t);
    if (centrado) x = x + ancho / 2 - w / 2;
    const QRect r(x, y, tamano == 16 || centrado ? w : ancho, alto);
    p.fillRect(r, fondo);
    p.setPen(QPen(color, 1));
    p.setClipRect(r);
    p.drawText(QPoint(x, y + m.ascent()), t);
    p.setClipping(false);
  }

  void banda(int y, int alto, int ancho, QColor color, const QString& letra) {
    p.setPen(QPen(color, 1));
    p.setBrush(color);
    p.drawPolygon(QPolygon({QPoint(10, y), QPoint(10, y + alto), QPoint(ancho + 10, y + alto),
                            QPoint(ancho + 30, y + alto / 2), QPoint(ancho + 10, y)}));
    texto(ancho, y + 5, alto - 5, 15, Qt::black, color, letra, false);
  }

  void indicador(int x, int y, int alto, int ancho, QColor color, const QString& t) {
    const int top = y - alto / 2;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(color);
    p.drawPolygon(QPolygon({QPoint(x, top), QPoint(x + ancho, top), QPoint(x + ancho, top + alto),
                            QPoint(x, top + alto), QPoint(x - 20, top + alto / 2)}));
    texto(x + 1, top + 5, alto - 5, 40, Qt::black, color, t, false);
  }

  void lineaGuia(int x1, int y, int x2) {
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(x1, y + 15, x2, y + 15);
  }

  void linea(int x1, int y1, int x2, int y2) {
    p.setPen(QPen(QColor(0, 0, 255), 2));
    p.drawLine(x1, y1, x2, y2);
  }

  QPainter p;
};

QString valor(const Calificada& c, float v, bool sinRefrigeracion = false) {
  if (sinRefrigeracion && c.clase == "-") return " - ";
  return QString::fromStdString(" " + c.clase + " " + unDecimal(v) + "  ");
}

}  // namespace

void VistaResultadosVM::dibujarGrafico() {
  QImage& imagen = formulario->imagen();
  // A new picture each time: nothing of an earlier drawing shows through.
  imagen.fill(Qt::white);
  const Calificacion& c = calificacion;
  const bool terciario = c.terciario();
  const int W = imagen.width(), H = imagen.height();
  const int cw = (W - 370) / 2, xm = 370 + cw, rh = (H - 350) / 6;
  {
    Lienzo l(imagen);
    const int filas = terciario ? 5 : 4;
    const int derecha = terciario ? W - cw : W;
    l.linea(0, 80, derecha, 80);
    for (int k = 0; k <= filas; ++k) l.linea(0, 350 + k * rh, derecha, 350 + k * rh);
    l.linea(370, 0, 370, H);
    l.linea(xm, 0, xm, H);

    const char* etiquetas[] = {"Demanda calefacción kWh/m²",         "Demanda refrigeración kWh/m²",
                               "Emisiones CO2 calefacción kgCO2/m²", "Emisiones CO2 refrigeración kgCO2/m²",
                               "Emisiones CO2 ACS kgCO2/m²",         "Emisiones CO2 Iluminación kgCO2/m²"};
    for (int k = 0; k < 5; ++k) l.texto(5, 355 + k * rh, rh - 7, 363, Qt::black, Qt::white, etiquetas[k], false);
    l.texto(5, 5, 33, 363, Qt::black, Qt::white, "Certificación Energética de Edificios", false);
    l.texto(5, 40, 33, 363, Qt::black, Qt::white, "Indicador kgCO2/m²", false);
    l.texto(375, 5, 33, cw - 7, Qt::black, Qt::white, "Edificio", true);
    l.texto(375, 40, 33, cw - 7, Qt::black, Qt::white, "Objeto", true);
    for (const Banda& b : kBandas) l.banda(b.top, 30, b.ancho, rgb(colorClase(b.letra)), b.letra);

    if (!terciario) {
      l.texto(xm + 5, 5, 33, cw - 7, Qt::black, Qt::white, "Edificio", true);
      l.texto(xm + 5, 40, 33, cw - 7, Qt::black, Qt::white, "Referencia", true);
      // The scale's edges, when the locality gives it one.
      const auto& L = c.limitesEscala;
      const bool conEscala = L[3] > 0;
      const QString rangos[] = {
          QString::fromStdString("<" + unDecimal(L[0])),
          QString::fromStdString(unDecimal(L[0]) + "-" + unDecimal(L[1])),
          QString::fromStdString(unDecimal(L[1]) + "-" + unDecimal(L[2])),
          QString::fromStdString(unDecimal(L[2]) + "-" + unDecimal(L[3])),
          QString::fromStdString(">" + unDecimal(L[3]))};
      for (int i = 0; conEscala && i < 5; ++i)
        l.texto(15, 95 + 35 * i, 20, i == 0 ? 60 : 80, Qt::black, rgb(colorClase(kBandas[i].letra)), rangos[i],
                false, 12);
    }

    // Both guide lines first, then the arrows over them: the reference's
    // line crosses the object's column and never strikes through its arrow.
    struct Flecha {
      const Calificada& total;
      float emisiones;
      int desplazamiento;
    };
    std::vector<Flecha> flechas = {{c.totalObjeto, c.emisionesTotales, 0}};
    if (!terciario) flechas.push_back({c.totalReferencia, c.emisionesTotalesReferencia, cw});
    for (const Flecha& f : flechas) {
      if (f.total.clase == "-") continue;
      const PosicionIndicador pos = posicionIndicador(f.total.clase, f.total.indice, terciario);
      l.lineaGuia(pos.xLinea, static_cast<int>(pos.yFlecha - 15), 395 + f.desplazamiento);
    }
    for (const Flecha& f : flechas) {
      if (f.total.clase == "-") continue;
      const PosicionIndicador pos = posicionIndicador(f.total.clase, f.total.indice, terciario);
      const QString t = QString::fromStdString(" " + unDecimal(f.emisiones) + "  " + f.total.clase);
      l.indicador(420 + f.desplazamiento, static_cast<int>(pos.yFlecha), 30, 80, rgb(pos.color), t);
    }

    const auto columna = [&](int x, const Calificada& hd, float vhd, const Calificada& cd, float vcd,
                             const Calificada& he, float vhe, const Calificada& ce, float vce, const Calificada& we,
                             float vwe) {
      const QString celdas[] = {valor(hd, vhd), valor(cd, vcd, true), valor(he, vhe), valor(ce, vce, true),
                                valor(we, vwe)};
      for (int k = 0; k < 5; ++k) l.texto(x, 355 + k * rh, rh - 7, cw - 7, Qt::black, Qt::white, celdas[k], false);
    };
    const auto& e = c.emisiones;
    columna(375, c.demCalObjeto, std::fabs(c.demandas.calefaccion), c.demRefObjeto, c.demandas.refrigeracion,
            c.emiCalObjeto, e.calefaccion, c.emiRefObjeto, e.refrigeracion, c.emiAcsObjeto, e.acs);
    if (!terciario) {
      columna(xm + 5, c.demCalReferencia, std::fabs(c.demandas.calefaccionReferencia), c.demRefReferencia,
              c.demandas.refrigeracionReferencia, c.emiCalReferencia, e.calefaccionReferencia, c.emiRefReferencia,
              e.refrigeracionReferencia, c.emiAcsReferencia, e.acsReferencia);
    } else {
      l.texto(5, 355 + 5 * rh, rh - 7, 363, Qt::black, Qt::white, etiquetas[5], false);
      l.texto(375, 355 + 5 * rh, rh - 7, cw - 7, Qt::black, Qt::white,
              valor(c.iluminacion, redondearDecimal(c.datos.iluminacion)), false);
    }
  }
  formulario->mostrarGrafico();
}
