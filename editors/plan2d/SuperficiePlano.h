#pragma once
// The picture the plan editor draws on: the drawing's bitmap, the snapshot
// that rubber bands restore before they draw, and the plan underlay.  The
// drawing goes through a plataforma::Lienzo over the bitmap; the window
// shows imagen() stretched by the zoom.
#include <functional>
#include <optional>
#include <string>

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
  // The bitmap becomes a copy of the plan underlay.
  virtual void copiarPlano();
  virtual void guardarRespaldo();
  virtual void restaurarRespaldo();

  // The plan underlay from a picture file or an ASCII DXF drawing; false
  // (the plan held before kept) when the file cannot be read.
  bool cargarImagen(const std::string& ruta);
  bool cargarDXF(const std::string& ruta);
  int anchoPlano() const { return plano_.width(); }
  int altoPlano() const { return plano_.height(); }

  // The bitmap, its drawing finished.
  const QImage& imagen();
  // Told after each change of the bitmap: the window queues a repaint.
  std::function<void()> alCambiar;
  void cambiado();

 private:
  QImage mapa_;
  QImage respaldo_;
  QImage plano_;
  std::optional<LienzoImagen> lienzo_;
};
