#pragma once
// "Gráfico": the 8,760 hourly values of a year (365 days x 24 hours) as a
// coloured surface over the day-by-hour plane, with a frame of axis lines
// and the labels "Ene", "Dic", "1" and "24", drawn with VTK in the
// render-window panel.  The scene is made by construirEscenaGrafico3D,
// which needs no display; the window shows it and hands the pointer's moves
// to the panel's interactor (Shift and Control as usual) to turn, zoom and
// pan.  A click on the picture enlarges it for the rest of the run.
// "Cerrar" (or Escape) asks its owner to close it.
#include <array>
#include <vector>

#include <QWidget>
#include <vtkSmartPointer.h>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class BCBvtkRenderWindow;
class vtkActor;
class vtkFollower;
class vtkLookupTable;
class vtkPolyData;
class vtkProp;

namespace horarios {

// The value range of a table and the height divisor: z = (value - minimo) /
// divisor runs from 0 to 5.  A table of equal values gives the range [0, 0]
// and divisor 1 (z is the value).  The highest starts at 0, the lowest at
// 1000, as the values of a schedule lie between.
struct EscalaGrafico3D {
  float minimo = 0.0f;
  float maximo = 0.0f;
  float divisor = 1.0f;
};
EscalaGrafico3D escalaGrafico3D(const std::vector<float>& tabla);

// The scene's objects: the points (x = 0.1 day, y = hour, z scaled, the
// values as scalars), their 2D Delaunay triangulation, the colour table
// (white at the lowest value to red at the highest), the surface, the frame
// and the four labels facing the camera.
struct EscenaGrafico3D {
  EscalaGrafico3D escala;
  vtkSmartPointer<vtkPolyData> puntos;
  vtkSmartPointer<vtkPolyData> superficie;
  vtkSmartPointer<vtkLookupTable> colores;
  vtkSmartPointer<vtkActor> actorSuperficie;
  vtkSmartPointer<vtkActor> marco;
  std::array<vtkSmartPointer<vtkFollower>, 4> etiquetas;
  // Every prop, in the order they are added to the renderer.
  std::vector<vtkProp*> props() const;
};
// A table of 365 x 24 values, day 0 first (a shorter one is completed with
// zeros).
EscenaGrafico3D construirEscenaGrafico3D(const std::vector<float>& tabla);

class TforVentanaGrafico3D : public QWidget {
  Q_OBJECT
 public:
  explicit TforVentanaGrafico3D(QWidget* padre = nullptr);
  ~TforVentanaGrafico3D() override;

  QWidget* Panel1;
  BCBvtkRenderWindow* BCB;
  QWidget* Panel2;
  QLabel* Imagen;
  QLabel* lbMax;
  QLineEdit* edtMax;
  QLabel* lbMinimo;
  QLineEdit* edtMin;
  // The window has no border: "Cerrar" and Escape close it (the work
  // area's Ctrl+F4 too).
  QPushButton* btnCerrar;

  // The scene of the table in place of the one shown before, rendered.
  void construirGrafico(const std::vector<float>& tabla);
  const EscenaGrafico3D& escena() const { return escena_; }
  // Renders the panel (the window is shown or activated).
  void FormActivate();
  // Enlarges the picture and hides the legend.
  void BCBClick();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  // Escape while the chart's panel has the focus (a click on it gives it):
  // the panel would take the key for itself.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 signals:
  // "Cerrar" or Escape: the window asks to go.
  void cerrar();

 private:
  EscenaGrafico3D escena_;
};

}  // namespace horarios
