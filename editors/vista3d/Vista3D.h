#pragma once
// The 3D view as the main window sees it (VentanaVista3D): made as a child
// window of the work area, it answers for its window, which it owns until
// the program closes it.
#include <memory>

#include <QPointer>

#include "editors/VentanaVista3D.h"
#include "editors/EdicionElementos.h"

class EspacioTrabajo;
class QMdiSubWindow;
class TFormVisualizacion3D;

class Vista3D : public VentanaVista3D {
 public:
  // The program's work plane (not owned; may be none) and the element
  // dialogs (not owned; none: "Editar" opens nothing).
  explicit Vista3D(EspacioTrabajo* trabajo = nullptr, EdicionElementos* edicion = nullptr);
  ~Vista3D() override;

  void crear(QMdiArea* area) override;
  bool arbolAbierto() const override;
  void cerrarArbol() override;
  bool creandoCubiertas() const override;
  void redibujarEdificio() override;
  void redibujarEdificioConLineas() override;
  void reiniciar() override;
  void mostrarTodo() override;
  void vistaPlanta() override;
  void mostrar3D() override;
  void cerrar() override;

  // The window (null before crear and after cerrar).
  TFormVisualizacion3D* formulario() const;

 private:
  EspacioTrabajo* trabajo_;
  EdicionElementos* edicion_;
  QPointer<TFormVisualizacion3D> formulario_;
  QPointer<QMdiSubWindow> marco_;
};
