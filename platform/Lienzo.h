#pragma once
// The drawing seam: the plan drawings of outlines go to a Lienzo (a canvas
// with a pen, a brush and a pen position).  The editors install a painter on
// a picture; tests use LienzoGrabado, which records every operation as text.
// Colours are 0x00BBGGRR values, the same numbers as the value-state colours
// of the model (255 red, 16711680 blue).
#include <string>
#include <vector>

namespace plataforma {

class Lienzo {
 public:
  static constexpr int NEGRO = 0x000000;
  static constexpr int ROJO = 0x0000FF;
  static constexpr int AZUL = 0xFF0000;
  static constexpr int GRIS = 0x808080;
  static constexpr int BLANCO = 0xFFFFFF;

  enum class Estilo { Continuo, Discontinuo };
  struct Punto {
    int x;
    int y;
  };

  virtual ~Lienzo() = default;
  virtual void ponLapiz(int color, int ancho, Estilo estilo) = 0;
  virtual void ponBrocha(int color) = 0;
  virtual void moverA(int x, int y) = 0;
  // A line from the pen position to (x, y), which becomes the pen position.
  virtual void lineaA(int x, int y) = 0;
  // A closed polygon outlined with the pen and filled with the brush.
  virtual void poligono(const std::vector<Punto>& puntos) = 0;
  // Height of the picture in pixels.
  virtual int alto() const = 0;
};

// Records the operations, one text line each: "lapiz <color> <ancho>
// continuo|discontinuo", "brocha <color>", "mover <x> <y>", "linea <x> <y>",
// "poligono <x>,<y> <x>,<y> ...".
class LienzoGrabado : public Lienzo {
 public:
  explicit LienzoGrabado(int alto = 0) : alto_(alto) {}
  void ponLapiz(int color, int ancho, Estilo estilo) override;
  void ponBrocha(int color) override;
  void moverA(int x, int y) override;
  void lineaA(int x, int y) override;
  void poligono(const std::vector<Punto>& puntos) override;
  int alto() const override { return alto_; }

  const std::vector<std::string>& operaciones() const { return operaciones_; }

 private:
  int alto_;
  std::vector<std::string> operaciones_;
};

} // namespace plataforma
