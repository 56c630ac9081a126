#pragma once
// The 3D editor on a scene drawn in an offscreen window (the tests that
// pick for real): the scene installed as the program's, the element dialogs
// opening nothing, the prompts recorded, and the pixel of a world point.
#include <cmath>
#include <memory>
#include <utility>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "editors/escena3d/Vedificio.h"
#include "editors/EdicionElementos.h"
#include "editors/vista3d/Editor3D.h"
#include "platform/Avisos.h"
#include "tests/editors/EdificioPrueba.h"
#include "tests/editors/Vista3DPrueba.h"

namespace pruebas {

class VistaDibujadaPrueba : public EdificioPrueba {
 protected:
  // The offscreen window of that size in pixels.
  explicit VistaDibujadaPrueba(int ancho = 400, int alto = 300) : dibujo{ancho, alto} {}
  void SetUp() override {
    EdificioPrueba::SetUp();
    anterior = plataforma::instalarEscena3D(&edificio3D);
  }
  void TearDown() override {
    editor.reset();
    EdificioPrueba::TearDown();
    plataforma::instalarEscena3D(anterior);
  }
  // Columns from the left, rows from the top, as the panel's events give.
  std::pair<int, int> pixel(double x, double y, double z) {
    vtkRenderer* r = dibujo.renderer;
    r->SetWorldPoint(x, y, z, 1);
    r->WorldToDisplay();
    double d[3];
    r->GetDisplayPoint(d);
    return {static_cast<int>(std::floor(d[0])), dibujo.ventana->GetSize()[1] - 1 - static_cast<int>(std::floor(d[1]))};
  }
  struct SinDialogos : EdicionElementos {
    void editar(Dialogo, ObjetoBase&) override {}
  };

  VentanaDibujo dibujo;
  Vedificio edificio3D{dibujo.renderer};
  plataforma::Escena3D* anterior = nullptr;
  SinDialogos sinDialogos;
  plataforma::AvisosGrabados avisos;
  std::unique_ptr<Editor3D> editor;
};

}  // namespace pruebas
