#pragma once
// The 3D view's interactor style: the camera motions of VTK's trackball-
// camera style, chosen by the view's navigation modes rather than by the
// buttons alone.  In free movement (the trackball mode) it is the stock
// style: the left button rotates (with Shift pans, with Ctrl spins, with
// both dollies), the middle one pans, the right one dollies, and while the
// left or the right button is held every surface of the scene is drawn as
// points.  In any other mode a drag with the left or the middle button
// makes the mode's motion whatever keys are held (rotate, pan, dolly or
// spin), and a drag with the right button moves nothing.  The view hands
// the style the presses and releases (through its panel) and the moves of
// a drag.
#include <vtkInteractorStyleTrackballCamera.h>

class Vedificio;

// The navigation modes, as the 3D view holds them.
class ModosNavegacion {
 public:
  virtual ~ModosNavegacion() = default;
  virtual bool modoTrackball() const = 0;
  virtual bool modoDesplazar() const = 0;
  virtual bool modoZoom() const = 0;
  virtual bool modoGirar() const = 0;
  virtual bool modoNavegar4() const = 0;
};

class vtkInteractorStyleTavel : public vtkInteractorStyleTrackballCamera {
 public:
  static vtkInteractorStyleTavel* New();
  vtkTypeMacro(vtkInteractorStyleTavel, vtkInteractorStyleTrackballCamera);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  // The modes it reads and the scene whose surfaces it shows as points
  // (neither owned; either may be none: no modes is free movement).
  void ponModos(const ModosNavegacion* modos) { modos_ = modos; }
  void ponEscena(Vedificio* escena) { escena_ = escena; }

  void OnMouseMove() override;
  void OnLeftButtonDown() override;
  void OnLeftButtonUp() override;
  void OnMiddleButtonDown() override;
  void OnMiddleButtonUp() override;
  void OnRightButtonDown() override;
  void OnRightButtonUp() override;

  // Every surface of the scene as points, and as surfaces again.
  void ponPropiedadActores();
  void restaurarPropiedadActores();

  bool botonDerechoPulsado() const { return botonDerechoPulsado_; }

 protected:
  vtkInteractorStyleTavel();
  ~vtkInteractorStyleTavel() override = default;

 private:
  vtkInteractorStyleTavel(const vtkInteractorStyleTavel&) = delete;
  void operator=(const vtkInteractorStyleTavel&) = delete;

  bool libre() const { return !modos_ || modos_->modoTrackball(); }
  // The motion of the first mode set (none: VTKIS_NONE).
  int movimientoDeModo() const;
  void terminarInteraccion();

  const ModosNavegacion* modos_ = nullptr;
  Vedificio* escena_ = nullptr;
  bool botonDerechoPulsado_ = false;
};
