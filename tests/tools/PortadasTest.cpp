// The start-up pictures hold their texts whole: the name and both lines,
// measured with the font each is drawn with, lie inside their boxes and
// the boxes inside the picture (a name wider than its box was clipped).
#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "tools/imagenes/Portadas.h"

namespace {

QGuiApplication& aplicacion() {
  static int argc = 1;
  static char nombre[] = "test_tools";
  static char* argv[] = {nombre, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

// The box the text takes when drawn left-aligned in its box, vertically
// centred (the name) or from the top (the lines).
QRect dibujado(const QFont& f, const QString& texto, const QRect& caja, bool centrado) {
  const QFontMetrics m(f);
  QRect r = m.boundingRect(texto);
  const int base = centrado ? caja.top() + (caja.height() - m.height()) / 2 + m.ascent() : caja.top() + m.ascent();
  r.translate(caja.left(), base);
  return r;
}

TEST(Portadas, CadaNombreYCadaLineaCabenEnSuCaja) {
  aplicacion();
  for (const portadas::Portada& p : portadas::todas()) {
    SCOPED_TRACE(p.fichero.toStdString());
    const QRect imagen(0, 0, p.ancho, p.alto);
    const QRect caja = portadas::cajaNombre(p.ancho, p.alto);
    EXPECT_TRUE(imagen.contains(caja));
    const QFont fuente = portadas::fuenteNombre(p.diseno.producto, p.ancho, p.alto);
    const QRect nombre = dibujado(fuente, p.diseno.producto, caja, true);
    EXPECT_TRUE(caja.contains(nombre)) << p.diseno.producto.toStdString() << ": " << nombre.width() << " px in "
                                       << caja.width();
    for (int linea : {1, 2}) {
      const QString& texto = linea == 1 ? p.diseno.linea1 : p.diseno.linea2;
      const QRect cajaLinea = portadas::cajaLinea(linea, p.ancho, p.alto);
      EXPECT_TRUE(imagen.contains(cajaLinea));
      const QRect r = dibujado(portadas::fuenteLinea(texto, p.ancho, p.alto), texto, cajaLinea, false);
      EXPECT_TRUE(cajaLinea.contains(r)) << texto.toStdString() << ": " << r.width() << " px in " << cajaLinea.width();
    }
  }
}

}  // namespace
