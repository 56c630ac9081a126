#pragma once
// What the 3D view's tools ask of a pixel of the view (columns from the
// left, rows from the top, as the panel's mouse events give them): which
// element is drawn there, and which point of the world lies under it.  The
// program answers from the drawn scene (SeleccionVTK); the tests of the
// tools script the answers (SeleccionGuionizada).
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Escena3D.h"

class Vedificio;

class Seleccion3D {
 public:
  virtual ~Seleccion3D() = default;
  // The unique code of the element whose record is drawn at the pixel; 0
  // when none is (the background, the work plane, the axes, markers).
  virtual int elementoEn(int x, int y) = 0;
  // What the element menu lists at the pixel: the codes of the records
  // drawn there, and of the auxiliary lines and polylines whose traces are
  // (none: empty).
  virtual std::vector<int> elementosEn(int x, int y) = 0;
  // The point under the pixel: on anything drawn (the work plane too), the
  // point the depth buffer gives; on the background, where the view ray
  // meets the horizontal plane at height `cota` (the work plane's level);
  // none when the ray runs away from that plane or along it.
  virtual std::optional<plataforma::PuntoEscena> puntoEn(int x, int y, float cota) = 0;
};

// The scene's renderer and its window: the element whose cell of the
// merged drawing is under the pixel.
class SeleccionVTK : public Seleccion3D {
 public:
  explicit SeleccionVTK(const Vedificio& escena) : escena_(escena) {}
  int elementoEn(int x, int y) override;
  std::vector<int> elementosEn(int x, int y) override;
  std::optional<plataforma::PuntoEscena> puntoEn(int x, int y, float cota) override;

 private:
  // The display row of a pixel's row (display rows count from the bottom);
  // false without a window.
  bool fila(int y, int& filaVista) const;

  const Vedificio& escena_;
};

// Answers as scripted; a pixel without a script has no element and no
// point.  Records every question.
class SeleccionGuionizada : public Seleccion3D {
 public:
  void ponElemento(int x, int y, int codigo) { elementos_[{x, y}] = codigo; }
  void ponPunto(int x, int y, const plataforma::PuntoEscena& p) { puntos_[{x, y}] = p; }
  // Several codes under one pixel, for the element menu (the first is the
  // element the pixel shows).
  void ponElementos(int x, int y, std::vector<int> codigos) { varios_[{x, y}] = std::move(codigos); }
  int elementoEn(int x, int y) override;
  std::vector<int> elementosEn(int x, int y) override;
  std::optional<plataforma::PuntoEscena> puntoEn(int x, int y, float cota) override;
  // "elemento <x> <y>", "elementos <x> <y>", "punto <x> <y>".
  const std::vector<std::string>& preguntas() const { return preguntas_; }

 private:
  std::map<std::pair<int, int>, int> elementos_;
  std::map<std::pair<int, int>, std::vector<int>> varios_;
  std::map<std::pair<int, int>, plataforma::PuntoEscena> puntos_;
  std::vector<std::string> preguntas_;
};
