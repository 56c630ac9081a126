#pragma once
// The 3D editor's rebuilds of the scene from the model: the whole building
// drawn again in the model's order (with or without the auxiliary lines),
// the current floor drawn again, and the engine's generated partitions
// drawn once in the view's life (a rebuild takes them away).
class EditorHerramientas3D;

class ReconstruccionEscena {
 public:
  explicit ReconstruccionEscena(EditorHerramientas3D& editor) : editor_(editor) {}
  ReconstruccionEscena(const ReconstruccionEscena&) = delete;
  ReconstruccionEscena& operator=(const ReconstruccionEscena&) = delete;

  // Every floor, space and wall of the building drawn again in the model's
  // order; the creation tools up (and, without the lines, disabled, the
  // auxiliary lines out of the view).  The window-frame edition draws no
  // building.
  void redibujarEdificio() { redibujar(false); }
  void redibujarEdificioConLineas() { redibujar(true); }
  // The current floor drawn again with every wall and window.
  void recalcularPlantaActual();
  // The engine's generated partitions ("Particio.dat" of the temporary
  // folder) drawn, once in the view's life.
  void PuentesTrmicos1Click();

 private:
  void redibujar(bool conLineas);

  EditorHerramientas3D& editor_;
  bool particionesCargadas_ = false;
};
