#pragma once
// The program's schedule editor: the window "Horarios" and the 3D chart
// window "Gráfico", both children of the work area made at start and kept
// to the end (the area owns them; this object only follows them).
#include <functional>

#include <QPointer>

#include "editors/VentanaHorarios.h"

class QMdiSubWindow;

namespace horarios {

class TforVentanaHorarios;
class TforVentanaGrafico3D;

class VistaHorarios : public VentanaHorarios {
 public:
  VistaHorarios();
  ~VistaHorarios() override;

  void crear(QMdiArea* area) override;
  void cargarHorariosProyecto() override;
  void limpiar() override;
  void mostrarHorarios() override;
  void ponAlAceptar(std::function<void()> alAceptar) override;

  TforVentanaHorarios* ventana() const;
  TforVentanaGrafico3D* grafico3D() const;
  // Builds the chart of the year's table and shows it.
  void mostrarGrafico3D(const std::vector<float>& tabla);

 private:
  QPointer<TforVentanaHorarios> ventana_;
  QPointer<TforVentanaGrafico3D> grafico3D_;
  QPointer<QMdiSubWindow> subventanaGrafico_;
  // Brings the schedules back when the chart is closed.
  QPointer<QObject> trasCerrarGrafico_;
};

}  // namespace horarios
