#pragma once
// The roof view "Definición de Cubiertas": a long-lived child of the work
// area with its tool bar and its render panel, in which the building's
// scene shows the records of the view's floor (its spaces' outlines and
// markers, its roof elements, its roof lines' end spheres).  Its clicks go
// to its EditorCubiertas; the pick at a pixel is SeleccionCubiertasVTK's.
#include <memory>
#include <string>

#include <QWidget>

#include "editors/cubiertas/EditorCubiertas.h"
#include "editors/cubiertas/VistaCubiertas.h"

class BCBvtkRenderWindow;
class QToolBar;
class QToolButton;
class Vedificio;
class vtkRenderer;

// What a pick at a pixel of the roof panel hits, from the scene's actors in
// the panel's renderer (the markers of the floor's spaces, the end spheres
// of its roof lines, its roof elements' surfaces).
class SeleccionCubiertasVTK {
 public:
  SeleccionCubiertasVTK(const Vedificio& escena, vtkRenderer* renderer) : escena_(escena), renderer_(renderer) {}
  // Pixel rows from the top.
  ImpactoCubiertas seleccionar(int x, int y, const std::string& planta);

 private:
  const Vedificio& escena_;
  vtkRenderer* renderer_;
};

class TforVentanaVisualizacionCubiertas : public QWidget, public VistaCubiertas {
  Q_OBJECT
 public:
  explicit TforVentanaVisualizacionCubiertas(QWidget* padre = nullptr);
  ~TforVentanaVisualizacionCubiertas() override;

  // The plan editor's side: the floor shown, or nothing.
  void mostrar(const std::string& planta) override;
  void vaciar() override;

  EditorCubiertas& editor() { return editor_; }
  // Looking straight down, every actor in view.
  void btnVistaEnPlantaClick();

  QToolBar* ToolBar1 = nullptr;
  QToolButton* btnCrear = nullptr;
  QToolButton* btnFinCrear = nullptr;
  QToolButton* btnVistaEnPlanta = nullptr;
  BCBvtkRenderWindow* VentanaCubierta = nullptr;

 private:
  // The building's scene, when the installed one is drawn by VTK.
  Vedificio* escena() const;
  void actualizarBotones();
  void VentanaCubiertaClick();

  EditorCubiertas editor_;
  int xPulsado_ = 0;
  int yPulsado_ = 0;
};
