#pragma once
// What a dialog's own 3D picture draws of the 3D view: copies of the
// view's actors.  An actor of the view is never put in another window's
// renderer: its drawing resources belong to the view's window, and
// drawing it in a second window takes them from the first.
#include <vtkSmartPointer.h>

class vtkActor;
class vtkCamera;

// An actor of its own with a copy of the original's geometry, colours and
// placement (null for a null actor or one without geometry); a follower's
// copy is a follower of `camara`.
vtkSmartPointer<vtkActor> copiarActor(vtkActor* original, vtkCamera* camara);
