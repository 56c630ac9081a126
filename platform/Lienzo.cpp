/*
 * Appends one text line per drawing call, so a test can compare a whole drawing as a list of
 * strings in call order.
 */
#include "platform/Lienzo.h"

namespace plataforma {

void LienzoGrabado::ponLapiz(int color, int ancho, Estilo estilo) {
  operaciones_.push_back("lapiz " + std::to_string(color) + " " + std::to_string(ancho) +
                         (estilo == Estilo::Continuo ? " continuo" : " discontinuo"));
}

void LienzoGrabado::ponBrocha(int color) { operaciones_.push_back("brocha " + std::to_string(color)); }

void LienzoGrabado::moverA(int x, int y) {
  operaciones_.push_back("mover " + std::to_string(x) + " " + std::to_string(y));
}

void LienzoGrabado::lineaA(int x, int y) {
  operaciones_.push_back("linea " + std::to_string(x) + " " + std::to_string(y));
}

void LienzoGrabado::poligono(const std::vector<Punto>& puntos) {
  std::string t = "poligono";
  // Each point brings its own leading blank: (0,0) and (10,5) give "poligono 0,0 10,5", and no
  // points give just "poligono".
  for (const auto& p : puntos) t += " " + std::to_string(p.x) + "," + std::to_string(p.y);
  operaciones_.push_back(t);
}

} // namespace plataforma
