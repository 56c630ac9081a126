#include "report/Celda.h"

#include "report/PDF.h"

namespace informe {

namespace {
constexpr float kU = 28.34f;

float posicion(Alineacion a, float x0, float x1, float ancho) {
  switch (a) {
    case Alineacion::Centrado: return (x0 + x1) / 2 - ancho / 2;
    case Alineacion::Derecha: return x1 - ancho - 0.2f * kU;
    case Alineacion::Izquierda: break;
  }
  return x0 + 0.1f * kU;
}
} // namespace

std::string sinUltimoCaracter(const std::string& texto) {
  std::size_t n = texto.size();
  if (n == 0) return texto;
  --n;
  while (n > 0 && (static_cast<unsigned char>(texto[n]) & 0xC0) == 0x80) --n;
  return texto.substr(0, n);
}

void escribirTextoCelda(PDF& pdf, int fuente, const std::string& texto, float x0, float x1,
                        float y, Alineacion alineacion) {
  const float tamano = pdf.get_fontsize();
  const float c = x1 - x0;
  const float ancho = pdf.stringwidth(texto, fuente, tamano);
  if (c > ancho) {
    pdf.show_xy(texto, posicion(alineacion, x0, x1, ancho), y);
    return;
  }
  const float holgura = alineacion == Alineacion::Izquierda ? 2.0f : 0.0f;
  std::string p = texto;
  while (!p.empty()) {
    p = sinUltimoCaracter(p);
    if (p.empty()) break;
    const float w = pdf.stringwidth(p, fuente, tamano);
    if (c - holgura > w) {
      pdf.show_xy(p, posicion(alineacion, x0, x1, w), y);
      return;
    }
  }
}

} // namespace informe
