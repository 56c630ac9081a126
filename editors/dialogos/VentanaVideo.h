#pragma once
// The hourly results of a floor over its 3D element ("Resultados"): a copy
// of the results tree, in which the user picks a floor; its element of the
// 3D view's scene is shown white in the form's own view, and the scene
// records of its spaces are gathered with their result objects, in the
// same order, for the playback, together with the variable chosen, the
// "Hora" caption and the pictures option.  The playback itself is not
// offered: its buttons stay disabled.  Closing gives the 3D view's elements
// their colours back.  The main window makes one on each "Ver Planta" and
// shows it modally.
#include <vector>

#include <QDialog>

#include <vtkSmartPointer.h>

class BCBvtkRenderWindow;
class ObjetoBase;
class QButtonGroup;
class QCheckBox;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class QToolButton;
class QTreeView;
class Resultados;
class vtkActor;
class vtkTextActor;
struct poligono;

class TforVentanaVideo : public QDialog {
 public:
  // The tree is copied; the results are not owned (may be none).
  TforVentanaVideo(QWidget* propietario, const QStandardItemModel& arbol, Resultados* resultados);
  ~TforVentanaVideo() override;

  QTreeView* Arbol;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QTabWidget* PageControl1;
  BCBvtkRenderWindow* Ventana;
  QButtonGroup* RG;
  QCheckBox* cbFotos;

  QStandardItemModel& modelo() const { return *modelo_; }
  // A floor's node (a child of "Edificio"): that floor picked.  Other
  // nodes change nothing.
  void ArbolClick(const QModelIndex& indice);
  void elegirPlanta(QStandardItem& nodo);

  // The picked floor's spaces: their scene records and, in the same order,
  // their result objects.
  const std::vector<const poligono*>& registros() const { return registros_; }
  const std::vector<ObjetoBase*>& objetos() const { return objetos_; }
  vtkTextActor* textoHora() const;

  // Every close gives the 3D view's elements their colours back.
  void done(int resultado) override;

 private:
  QStandardItemModel* modelo_;
  Resultados* resultados_;
  std::vector<const poligono*> registros_;
  std::vector<ObjetoBase*> objetos_;
  vtkSmartPointer<vtkTextActor> textoHora_;
  // The picked floor's picture in the form's panel.
  vtkSmartPointer<vtkActor> planta_;
};
