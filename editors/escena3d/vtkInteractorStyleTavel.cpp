#include "editors/escena3d/vtkInteractorStyleTavel.h"

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkObjectFactory.h>
#include <vtkProperty.h>
#include <vtkRenderWindowInteractor.h>

#include "editors/escena3d/Vedificio.h"

vtkStandardNewMacro(vtkInteractorStyleTavel);

vtkInteractorStyleTavel::vtkInteractorStyleTavel() {
  MotionFactor = 10.0;
  AutoAdjustCameraClippingRangeOn();
}

void vtkInteractorStyleTavel::PrintSelf(ostream& os, vtkIndent indent) {
  Superclass::PrintSelf(os, indent);
  os << indent << "botonDerechoPulsado: " << botonDerechoPulsado_ << "\n";
}

int vtkInteractorStyleTavel::movimientoDeModo() const {
  if (!modos_) return VTKIS_NONE;
  if (modos_->modoGirar()) return VTKIS_ROTATE;
  if (modos_->modoDesplazar()) return VTKIS_PAN;
  if (modos_->modoZoom()) return VTKIS_DOLLY;
  if (modos_->modoNavegar4()) return VTKIS_SPIN;
  return VTKIS_NONE;
}

void vtkInteractorStyleTavel::OnMouseMove() {
  // In a navigation mode the mode says the motion of a left or middle
  // drag; a right drag moves nothing.
  int movimiento = State;
  if (!libre()) {
    if (botonDerechoPulsado_ || State == VTKIS_NONE) return;
    movimiento = movimientoDeModo();
  }
  const int* p = Interactor->GetEventPosition();
  switch (movimiento) {
    case VTKIS_ROTATE:
      FindPokedRenderer(p[0], p[1]);
      Rotate();
      break;
    case VTKIS_PAN:
      FindPokedRenderer(p[0], p[1]);
      Pan();
      break;
    case VTKIS_SPIN:
      FindPokedRenderer(p[0], p[1]);
      Spin();
      break;
    case VTKIS_DOLLY:
      FindPokedRenderer(p[0], p[1]);
      Dolly();
      break;
    default:
      return;
  }
  InvokeEvent(vtkCommand::InteractionEvent, nullptr);
}

void vtkInteractorStyleTavel::OnLeftButtonDown() {
  const int* p = Interactor->GetEventPosition();
  FindPokedRenderer(p[0], p[1]);
  if (!CurrentRenderer) return;
  if (libre()) ponPropiedadActores();
  else botonDerechoPulsado_ = false;
  GrabFocus(EventCallbackCommand);
  if (Interactor->GetShiftKey()) {
    if (Interactor->GetControlKey()) StartDolly();
    else StartPan();
  } else if (Interactor->GetControlKey()) {
    StartSpin();
  } else {
    StartRotate();
  }
}

void vtkInteractorStyleTavel::terminarInteraccion() {
  switch (State) {
    case VTKIS_ROTATE: EndRotate(); break;
    case VTKIS_PAN: EndPan(); break;
    case VTKIS_SPIN: EndSpin(); break;
    case VTKIS_DOLLY: EndDolly(); break;
    default: break;
  }
}

void vtkInteractorStyleTavel::OnLeftButtonUp() {
  if (libre()) restaurarPropiedadActores();
  else botonDerechoPulsado_ = false;
  // The interaction the press started ends, whatever the mode names.
  terminarInteraccion();
  if (Interactor) ReleaseFocus();
}

void vtkInteractorStyleTavel::OnMiddleButtonDown() {
  const int* p = Interactor->GetEventPosition();
  FindPokedRenderer(p[0], p[1]);
  if (!CurrentRenderer) return;
  GrabFocus(EventCallbackCommand);
  StartPan();
}

void vtkInteractorStyleTavel::OnMiddleButtonUp() {
  if (State == VTKIS_PAN) EndPan();
  if (Interactor) ReleaseFocus();
}

void vtkInteractorStyleTavel::OnRightButtonDown() {
  const int* p = Interactor->GetEventPosition();
  FindPokedRenderer(p[0], p[1]);
  if (!CurrentRenderer) return;
  if (!libre()) {
    botonDerechoPulsado_ = true;
    return;
  }
  ponPropiedadActores();
  GrabFocus(EventCallbackCommand);
  StartDolly();
}

void vtkInteractorStyleTavel::OnRightButtonUp() {
  if (!libre()) {
    botonDerechoPulsado_ = false;
    return;
  }
  restaurarPropiedadActores();
  if (State == VTKIS_DOLLY) EndDolly();
  if (Interactor) ReleaseFocus();
}

void vtkInteractorStyleTavel::ponPropiedadActores() {
  if (escena_) escena_->representarSuperficies(VTK_POINTS);
}

void vtkInteractorStyleTavel::restaurarPropiedadActores() {
  if (escena_) escena_->representarSuperficies(VTK_SURFACE);
}
