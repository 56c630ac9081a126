#pragma once
// The rule for the 3D view's tests that draw or pick.  VTK draws only
// through an X server here: such a test runs under a display (scripts/test
// starts the suite under a virtual one), is skipped without one, and fails
// instead in CI, where a missing display is a fault of the set-up.
#include <cstdlib>
#include <string>

#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include "tests/editors/AplicacionQt.h"

namespace pruebas {

inline bool hayPantalla() {
  const char* d = std::getenv("DISPLAY");
  return d && *d;
}

inline bool enCI() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

// An offscreen window of the given size that draws the renderer.
struct VentanaDibujo {
  explicit VentanaDibujo(int ancho = 400, int alto = 300) {
    ventana->SetOffScreenRendering(1);
    // Without multisampling: the virtual server's multisampled buffers lose
    // the half-transparent surfaces (spaces) in the pictures.
    ventana->SetMultiSamples(0);
    ventana->SetSize(ancho, alto);
    ventana->AddRenderer(renderer);
    renderer->SetBackground(1, 1, 1);
  }
  vtkNew<vtkRenderer> renderer;
  vtkNew<vtkRenderWindow> ventana;
};

}  // namespace pruebas

// The first line of a test that draws or picks.
#define REQUIERE_PANTALLA()                                                            \
  do {                                                                                 \
    if (!pruebas::hayPantalla()) {                                                     \
      if (pruebas::enCI()) FAIL() << "VTK draws only with a display: run under xvfb-run"; \
      GTEST_SKIP() << "no display to draw on";                                         \
    }                                                                                  \
  } while (0)
