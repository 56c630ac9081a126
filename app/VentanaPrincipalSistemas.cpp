// The main window's HVAC systems editor: the "Sistema" command of the
// sibling-export edition and the editor's life beside the project's.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/VentanaPrincipal.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/editor/vistaGeneral.h"
#include "platform/qt/VentanasHijas.h"
#include "report/ResumenSistemas.h"

void TforVentanaPrincipal::btnSistemaClick() {
  levantarBotones();
  ponPulsado("btnSistema", true);
  mostrarEditorSistemas();
}

void TforVentanaPrincipal::mostrarEditorSistemas() {
  vistaGeneral* controlador = vistaGeneral::dameInstancia();
  controlador->escribirResumen = escribirResumenSistemas;
  TFormVentanaSistemas* forma = controlador->dameVentana();
  if (!forma) return;
  if (!marcoSistemas_) {
    marcoSistemas_ = alojar(forma);
    // Its × (or Ctrl+F4) lets "Sistema" up.
    plataforma::alCerrarHija(marcoSistemas_, [this] {
      if (!marcoSistemas_->isVisible()) ponPulsado("btnSistema", false);
    });
    // The editor is told when the user comes back to it from another child
    // window; the program's own loss and return of the focus pass it by.
    connect(areaMdi, &QMdiArea::subWindowActivated, marcoSistemas_, [this](QMdiSubWindow* activada) {
      if (!activada) return;
      const bool vuelta = activada == marcoSistemas_ && ultimaActivada_ && ultimaActivada_ != activada;
      ultimaActivada_ = activada;
      if (vuelta)
        if (auto* f = qobject_cast<TFormVentanaSistemas*>(activada->widget())) f->FormActivate();
    });
  }
  controlador->mostrar();
  controlador->cargarArbolBaseDatos();
  controlador->cargarArbolProyecto();
  controlador->mostrarMaximizado();
  marcoSistemas_->showMaximized();
  areaMdi->setActiveSubWindow(marcoSistemas_);
  controlador->actualizarMenuSistemas();
}

QMdiSubWindow* TforVentanaPrincipal::marcoEditorSistemas() const { return marcoSistemas_; }

void TforVentanaPrincipal::refrescarEditorSistemas() {
  if (!marcoSistemas_) return;
  vistaGeneral* controlador = vistaGeneral::dameInstancia();
  controlador->ocultarPaneles();
  controlador->cargarArbolBaseDatos();
  controlador->cargarArbolProyecto();
  controlador->actualizarMenuSistemas();
}

void TforVentanaPrincipal::ocultarEditorSistemas() {
  if (!marcoSistemas_) return;
  vistaGeneral::dameInstancia()->ocultarPaneles();
  marcoSistemas_->hide();
}

void TforVentanaPrincipal::destruirEditorSistemas() {
  if (!marcoSistemas_) return;
  // The controller deletes its window, then its empty child window goes.
  vistaGeneral::destruirInstancia();
  delete marcoSistemas_.data();
}
