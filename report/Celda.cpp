#include "report/Celda.h"

#include <algorithm>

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

void escribirTextoEntero(PDF& pdf, int fuente, const std::string& texto, float x0, float x1, float y,
                         Alineacion alineacion) {
  const float tamano = pdf.get_fontsize();
  const float holgura = alineacion == Alineacion::Izquierda ? 2.0f : 0.0f;
  const float c = x1 - x0 - holgura;
  const auto ancho = [&](const std::string& t, float s) { return pdf.stringwidth(t, fuente, s); };
  if (ancho(texto, tamano) < c) {
    escribirTextoCelda(pdf, fuente, texto, x0, x1, y, alineacion);
    return;
  }
  // A little smaller, down to 4/5 of the size.
  for (float s = tamano - 0.5f; s >= tamano * 0.8f; s -= 0.5f) {
    if (ancho(texto, s) >= c) continue;
    pdf.setfont(fuente, s);
    escribirTextoCelda(pdf, fuente, texto, x0, x1, y, alineacion);
    pdf.setfont(fuente, tamano);
    return;
  }
  // Two lines, broken at the blank that leaves the longer line shortest.
  std::size_t corte = std::string::npos;
  float mejor = 0;
  for (std::size_t b = texto.find(' '); b != std::string::npos; b = texto.find(' ', b + 1)) {
    const float w = std::max(ancho(texto.substr(0, b), tamano), ancho(texto.substr(b + 1), tamano));
    if (corte == std::string::npos || w < mejor) corte = b, mejor = w;
  }
  if (corte != std::string::npos) {
    const std::string a = texto.substr(0, corte), b = texto.substr(corte + 1);
    for (float s = tamano; s >= 4.0f; s -= 0.5f) {
      if (std::max(ancho(a, s), ancho(b, s)) >= c) continue;
      pdf.setfont(fuente, s);
      escribirTextoCelda(pdf, fuente, a, x0, x1, y + 0.55f * s, alineacion);
      escribirTextoCelda(pdf, fuente, b, x0, x1, y - 0.55f * s, alineacion);
      pdf.setfont(fuente, tamano);
      return;
    }
  }
  escribirTextoCelda(pdf, fuente, texto, x0, x1, y, alineacion);
}

} // namespace informe
