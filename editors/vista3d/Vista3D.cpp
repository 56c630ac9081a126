#include "editors/vista3d/Vista3D.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "editors/escena3d/Vedificio.h"
#include "editors/planos/TrabajoPlanos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/ReconstruccionEscena.h"
#include "editors/vista3d/TFormVisualizacion3D.h"
#include "platform/qt/VentanasHijas.h"

Vista3D::Vista3D(EspacioTrabajo* trabajo, EdicionElementos* edicion) : trabajo_(trabajo), edicion_(edicion) {}

Vista3D::~Vista3D() { cerrar(); }

TFormVisualizacion3D* Vista3D::formulario() const { return formulario_; }

void Vista3D::crear(QMdiArea* area) {
  if (formulario_) return;
  formulario_ = new TFormVisualizacion3D(nullptr, trabajo_, edicion_);
  if (area) {
    // Its × hides it with the element tree; the toolbar's "3D" shows it
    // again.
    marco_ = plataforma::alojarCerrable(*area, formulario_, [this] {
      if (marco_->isVisible()) return;
      cerrarArbol();
      if (alCerrar) alCerrar();
    });
  }
}

bool Vista3D::arbolAbierto() const { return formulario_ && formulario_->editor().control("btnArbol").abajo; }

void Vista3D::cerrarArbol() {
  if (arbolAbierto()) formulario_->editor().btnArbolClick();
}

bool Vista3D::creandoCubiertas() const {
  return formulario_ && formulario_->editor().control("btnCrearCubiertas").abajo;
}

void Vista3D::redibujarEdificio() {
  if (formulario_) formulario_->editor().reconstruccion().redibujarEdificio();
}

void Vista3D::redibujarEdificioConLineas() {
  if (formulario_) formulario_->editor().reconstruccion().redibujarEdificioConLineas();
}

void Vista3D::reiniciar() {
  if (!formulario_) return;
  formulario_->editor().reiniciarEstado();
  formulario_->planos().reiniciar();
}

void Vista3D::mostrarTodo() {
  if (formulario_) formulario_->editor().btnMostrarTodoClick();
}

void Vista3D::vistaPlanta() {
  if (formulario_) formulario_->editor().PVPlantaClick();
}

void Vista3D::mostrar3D() {
  if (!formulario_) return;
  formulario_->escena().crearEjes();
  formulario_->colocarTrabajo();
  QWidget* ventana = marco_ ? static_cast<QWidget*>(marco_) : formulario_.data();
  // The frame's × closed the view inside it as well: it is shown again with
  // its frame, or the frame comes back empty.
  if (marco_) formulario_->show();
  ventana->showMaximized();
  ventana->raise();
  if (marco_ && marco_->mdiArea()) marco_->mdiArea()->setActiveSubWindow(marco_);
  formulario_->editor().FormActivate();
}

void Vista3D::cerrar() {
  // The scene leaves with its window: nothing draws into it any more.
  if (marco_) delete marco_.data();
  else if (formulario_) delete formulario_.data();
}
