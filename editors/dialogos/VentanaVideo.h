#pragma once
// The hourly results of a floor over its 3D element ("Resultados"): a copy
// of the results tree, in which the user picks a floor; the floor is drawn
// white in the form's own view, seen from above, with its spaces over it,
// and the scene records of its spaces are gathered with their result
// objects, in the same order.  The playback colours the spaces hour by hour
// by the variable chosen in "Opciones": the winter variables ("Inv.") on
// the space's design day of its annual heating peak, the summer ones
// ("Ver.") on that of its cooling peak (both at variable set point, peak in
// the room); loads per m² of floor, the temperature in °C; from blue (the
// lowest value of the day over the floor's spaces) to red (the highest).
// The caption gives the hour, the variable and that range.  Its buttons go
// to the first hour, back one hour, play through the day (and pause), and
// on one hour; with "Generar fotos" each hour played is also pictured in
// the documents folder, where the reports go ("Video <floor> <hour>.jpg").
// Closing gives the 3D view's elements their colours back.  The main
// window makes one on each "Ver Planta" and shows it modally.
#include <array>
#include <optional>
#include <string>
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
class QTimer;
class QToolButton;
class QTreeView;
class Resultados;
struct RegistroDia;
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

  // The playback.  The hour shown (0-23), moved by the buttons; the colour
  // of each picked space at it (its actors follow `registros`).
  void irAHora(int hora);
  int hora() const { return hora_; }
  void SpeedButton1Click();
  bool reproduciendo() const;
  const std::vector<vtkSmartPointer<vtkActor>>& actoresEspacios() const { return espacios_; }
  // The hourly values of variable `variable` (0-13, the order of `RG`) on a
  // design day: the loads per m² of `area` (W/m²), the temperature in °C.
  static std::array<float, 24> serie(const RegistroDia& dia, int variable, float area);
  static bool esInvierno(int variable) { return variable < 7; }
  // The colour of a value between the day's lowest and highest: blue to
  // red (the middle of them when the two are equal).
  static std::array<double, 3> color(float valor, float minimo, float maximo);
  // The pictures of the hours played ("Generar fotos"), in the order taken.
  const std::vector<std::string>& fotos() const { return fotos_; }

  // Every close gives the 3D view's elements their colours back.
  void done(int resultado) override;

 private:
  // The values of the chosen variable for the picked spaces, and the
  // buttons enabled when there are some.
  void leerValores();
  void dibujarHora();
  void guardarFoto();

  QStandardItemModel* modelo_;
  Resultados* resultados_;
  std::vector<const poligono*> registros_;
  std::vector<ObjetoBase*> objetos_;
  vtkSmartPointer<vtkTextActor> textoHora_;
  // The picked floor's picture in the form's panel, and its spaces'.
  vtkSmartPointer<vtkActor> planta_;
  std::vector<vtkSmartPointer<vtkActor>> espacios_, contornos_;
  std::string nombrePlanta_;
  // The chosen variable's 24 values of each picked space (none: a space
  // without results), and their range.
  std::vector<std::optional<std::array<float, 24>>> valores_;
  bool conValores_ = false;
  float minimo_ = 0, maximo_ = 0;
  int hora_ = 0;
  QTimer* reloj_;
  std::vector<std::string> fotos_;
};
