#include "editors/horarios/VistaHorarios.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "editors/horarios/TforVentanaGrafico3D.h"
#include "editors/horarios/TforVentanaHorarios.h"
#include "platform/qt/VentanasHijas.h"

namespace horarios {

VistaHorarios::VistaHorarios()
    : ventana_(new TforVentanaHorarios), grafico3D_(new TforVentanaGrafico3D) {
  ventana_->ponMostrarGrafico([this](const std::vector<float>& t) { mostrarGrafico3D(t); });
}

VistaHorarios::~VistaHorarios() {
  // The chart's close no longer reaches this object.
  delete trasCerrarGrafico_.data();
  // Windows never placed in an area are this object's own.
  if (ventana_ && !ventana_->parent()) delete ventana_;
  if (grafico3D_ && !grafico3D_->parent()) delete grafico3D_;
}

TforVentanaHorarios* VistaHorarios::ventana() const { return ventana_; }

TforVentanaGrafico3D* VistaHorarios::grafico3D() const { return grafico3D_; }

void VistaHorarios::crear(QMdiArea* area) {
  if (!area || !ventana_ || ventana_->parent()) return;
  ventana_->ponerEn(area);
  subventanaGrafico_ = area->addSubWindow(grafico3D_, Qt::SubWindow | Qt::FramelessWindowHint);
  subventanaGrafico_->setObjectName("subventanaGrafico3D");
  // Closed, the chart stays for the next showing; the schedules come back.
  subventanaGrafico_->setAttribute(Qt::WA_DeleteOnClose, false);
  subventanaGrafico_->hide();
  plataforma::marcarCerrable(subventanaGrafico_);
  QObject::connect(grafico3D_, &TforVentanaGrafico3D::cerrar, subventanaGrafico_, &QMdiSubWindow::close);
  trasCerrarGrafico_ = plataforma::alCerrarHija(subventanaGrafico_, [this] { mostrarHorarios(); });
}

void VistaHorarios::cargarHorariosProyecto() {
  if (ventana_) ventana_->cargarHorariosProyecto();
}

void VistaHorarios::limpiar() {
  if (ventana_) ventana_->limpiarVentanaHorarios();
}

void VistaHorarios::mostrarHorarios() {
  if (!ventana_) return;
  if (QMdiSubWindow* s = ventana_->subventana()) {
    s->showMaximized();
    if (QMdiArea* a = s->mdiArea()) a->setActiveSubWindow(s);
  } else {
    ventana_->show();
  }
}

void VistaHorarios::ponAlAceptar(std::function<void()> alAceptar) {
  if (ventana_) ventana_->ponAlAceptar(std::move(alAceptar));
}

void VistaHorarios::mostrarGrafico3D(const std::vector<float>& tabla) {
  if (!grafico3D_) return;
  // Shown first: the camera frames the year in the panel at the size it is
  // shown at (framed while hidden, the year's ends and their labels fell
  // outside a panel taller than it was wide).
  if (subventanaGrafico_) {
    subventanaGrafico_->showMaximized();
    if (QMdiArea* a = subventanaGrafico_->mdiArea()) a->setActiveSubWindow(subventanaGrafico_);
    grafico3D_->setFocus();
  } else {
    grafico3D_->show();
  }
  grafico3D_->construirGrafico(tabla);
  grafico3D_->FormActivate();
}

}  // namespace horarios
