#pragma once
// The small building of EdificioPrueba drawn into a real 3D scene (no
// window: nothing is drawn on screen), with a scripted picker, recorded
// prompts and element dialogs that open nothing: what the 3D editor's
// tests of its commands, menus and tree stand on.
#include <vtkNew.h>
#include <vtkRenderer.h>

#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/EdicionElementos.h"
#include "platform/Avisos.h"
#include "tests/editors/EdificioPrueba.h"

namespace pruebas {

class EscenaPrueba : public EdificioPrueba {
 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    anterior = plataforma::instalarEscena3D(&escena3D);
  }
  void TearDown() override {
    EdificioPrueba::TearDown();
    plataforma::instalarEscena3D(anterior);
  }
  static int codigo(ObjetoBase* o) { return o->dameCodigoUnico(); }
  bool enEscena(int c) const { return escena3D.buscarPoligono(c) != nullptr; }

  struct SinDialogos : EdicionElementos {
    void editar(Dialogo, ObjetoBase&) override {}
  };

  vtkNew<vtkRenderer> renderer;
  Vedificio escena3D{renderer};
  plataforma::Escena3D* anterior = nullptr;
  SeleccionGuionizada seleccion;
  SinDialogos sinDialogos;
  plataforma::AvisosGrabados avisos;
};

}  // namespace pruebas
