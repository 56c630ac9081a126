#pragma once
// The picture the plan editor draws on: the drawing's bitmap, the snapshot
// that rubber bands restore before they draw, and the plan underlay.  The
// drawing goes through a plataforma::Lienzo over the bitmap; the window
// shows imagen() stretched by the zoom.
//
// The underlay is a picture file, or a DXF drawing kept as its segments by
// layer, in pixels of its own (x to the right, y downward, from its top-left
// corner); it is painted into the bitmap at the place and scale the editor
// gives, so that it stays under the building however the view moves.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "platform/Lienzo.h"
#include "platform/qt/LienzoImagen.h"

class SuperficiePlano {
 public:
  SuperficiePlano();
  virtual ~SuperficiePlano();
  SuperficiePlano(const SuperficiePlano&) = delete;
  SuperficiePlano& operator=(const SuperficiePlano&) = delete;

  // The canvas of the bitmap as it now is.
  virtual plataforma::Lienzo& lienzo();
  // The bitmap becomes a new one of that size (white).
  virtual void nuevoMapa(int ancho, int alto);
  // The bitmap becomes a white one of that size with the underlay painted on
  // it: its pixel (px, py) at the bitmap point (x0 + escala * px,
  // y0 + escala * py).
  virtual void pintarPlano(int ancho, int alto, double x0, double y0, double escala);
  virtual void guardarRespaldo();
  virtual void restaurarRespaldo();

  // The plan underlay from a picture file or an ASCII DXF drawing; false
  // (the plan held before kept) when the file cannot be read.
  bool cargarImagen(const std::string& ruta);
  bool cargarDXF(const std::string& ruta);
  // No underlay any more.
  void quitarPlano();
  bool hayPlano() const { return anchoPlano_ > 0; }
  bool planoDXF() const { return hayPlano() && plano_.isNull(); }
  // The underlay's size in its pixels (0 without one).
  int anchoPlano() const { return anchoPlano_; }
  int altoPlano() const { return altoPlano_; }
  // The layers of a DXF underlay and which of them are painted (all after
  // the load); none for a picture.
  const std::vector<std::string>& capasPlano() const { return capas_; }
  const std::vector<bool>& capasVisibles() const { return visibles_; }
  void ponCapasVisibles(const std::vector<bool>& visibles);

  // The bitmap, its drawing finished.
  const QImage& imagen();
  // Told after each change of the bitmap: the window queues a repaint.
  std::function<void()> alCambiar;
  void cambiado();

 private:
  QImage mapa_;
  QImage respaldo_;
  // A picture underlay (null for a drawing).
  QImage plano_;
  // A drawing underlay: its segments' ends in its pixels, each segment's
  // layer.
  std::vector<std::array<double, 4>> segmentos_;
  std::vector<int> capaSegmentos_;
  std::vector<std::string> capas_;
  std::vector<bool> visibles_;
  int anchoPlano_ = 0;
  int altoPlano_ = 0;
  std::optional<LienzoImagen> lienzo_;
};
