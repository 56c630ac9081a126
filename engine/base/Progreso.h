#pragma once
// What the run shows while it works: the driver window's label and progress
// bar.  Without a window the run uses the silent one.
#include <string>

namespace motor {

class Progreso {
 public:
  virtual ~Progreso() = default;
  // The label above the bar.
  virtual void ponTexto(const std::string& texto) {}
  // Position of the bar, 0 to 100.
  virtual void ponPosicion(int posicion) {}
  // Lets the window repaint.
  virtual void procesarEventos() {}
  // The element table is complete at that path (it stays there until the
  // run puts its results in place), while the run goes on.
  virtual void anunciarTablaElementos(const std::string& ruta) {}
};

} // namespace motor
