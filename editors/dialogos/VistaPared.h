#pragma once
// What the exterior-wall and roof dialogs share: one form design (the
// construction, the hidden wall kind and tilt, the openings grid with the
// boxes and buttons that edit one opening, a 3D preview with two zoom
// buttons) and one presenter that keeps the grid and the element's windows
// in step.
//
// Row r of the grid (row 0 is the header) and the r-th name of the
// element's "Ventanas" list are the same window, for r from 1 to the
// openings count: adding appends both, deleting removes both and moves the
// later rows up.  Every opening edit acts on the model at once so that the
// preview shows it; a window made here is marked new, one changed here
// marked edited, and every window's values are backed up when the
// presenter is made.  Only a good "Aceptar" makes the edits final (the
// marks are cleared); any other close takes back the new windows and gives
// the edited ones their first values again.  A deletion is final.
//
// The preview draws copies of the 3D view's scene records (CopiaActor.h),
// so that the view is left as it was whatever the dialog does.
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <vtkSmartPointer.h>

#include "core/Vista.h"
#include "editors/dialogos/EncuadrePared.h"

class BCBvtkRenderWindow;
class Muro;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class Vedificio;
class Ventana;
class VistaPared;
class vtkActor;

// At most this many openings in one element.
inline constexpr int kMaximoHuecos = 50;

// The messages of a change or a delete on a row without an opening
// (caption "Error").
inline constexpr const char* kCambiarSinVentana = "Debe crear una ventana antes de cambiarla";
inline constexpr const char* kEliminarSinVentana = "No ha seleccionado ninguna Ventana";

class TforVentanaPared : public QDialog {
 public:
  QLabel* lbCerramiento;
  QComboBox* cbCerramiento;
  QLabel* Label1;
  QLineEdit* edtInclinacion;
  QLabel* Label2;
  QLabel* lbHuecos;
  QFrame* Bevel1;
  // Row 0 is the header row, column 0 the row numbers; one row for each of
  // the 50 openings.
  QTableWidget* sgHuecos;
  QComboBox* cbHuecos;
  QLineEdit* edX;
  QLineEdit* edY;
  QLineEdit* edAlto;
  QLineEdit* edAncho;
  QLineEdit* edRetran;
  QPushButton* btnAnadir;
  QPushButton* btnCambiar;
  QPushButton* btnEliminar;
  QPushButton* btnHueco;
  QLabel* lbTipoParamento;
  QComboBox* cbTipoParamento;
  BCBvtkRenderWindow* VentanaRep;
  QPushButton* Button2;
  QLabel* lbZoom;
  QPushButton* Button1;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;
  VistaPared* vista;

  // The grid's current row (0 when none: the header holds no opening).
  int filaActual() const;
  // A row chosen in the grid: its cells into the boxes.
  void sgHuecosSelectCell(int columna, int fila);
  // The preview's camera zoomed by the factor, then drawn.
  void zoom(double factor);

 protected:
  // cubierta: the roof's geometry (the construction further right, the
  // tilt hidden, the preview higher and wider).
  TforVentanaPared(QWidget* propietario, VistaPared* vista, const char* nombre, bool cubierta);
  void showEvent(QShowEvent* suceso) override;
  // The preview is built the first time the form shows.
  virtual void FormShow();
  // Whether a row whose window type the list does not offer empties the
  // boxes (the roof's rule) instead of filling them and leaving the list
  // with no selection.
  bool vaciarSinTipo_ = false;

 private:
  void btnAceptarClick();
  bool mostrado_ = false;
};

class VistaPared : public Vista {
 public:
  ~VistaPared() override;
  VistaPared(const VistaPared&) = delete;
  VistaPared& operator=(const VistaPared&) = delete;

  // Fills the form and shows it modally; closed without a good "Aceptar"
  // the window edits are undone.  The preview gives its actors back.
  int mostrar() override;
  void rellenar() override;
  // "Construcción" (and what the kind adds); when the element took every
  // value, the window marks are cleared and "Modificado" set.  True when a
  // value was refused: the form then refills and stays open, the edits
  // still undoable.
  bool aceptar() override;

  // The opening of the boxes appended (nothing without a window type or
  // with 50 openings).
  void anadirHueco(BCBvtkRenderWindow& panel);
  // Row fila rewritten from the boxes and its window changed.
  void cambiarHueco(int fila, BCBvtkRenderWindow& panel);
  // The window of row fila leaves the element, the 3D view and the model.
  void eliminarHueco(int fila, BCBvtkRenderWindow& panel);
  // The window dialog of row fila's window (nothing for an empty row).
  void editarHueco(int fila);
  // New windows out of the element and the model, edited ones back to
  // their first values.
  void deshacerCambios();

  // The preview: the element (with what the kind shows around it) and its
  // windows; quitarHuecos takes the windows' copies out again.
  void mostrarElemento(BCBvtkRenderWindow& panel);
  void mostrarHuecos(BCBvtkRenderWindow& panel);
  void quitarHuecos(BCBvtkRenderWindow& panel);
  // The camera in front of the element (unchanged for an outline with no
  // plane).
  void situarCamara(BCBvtkRenderWindow& panel);

  int numeroHuecos() const { return numeroHuecos_; }
  TforVentanaPared* formulario() const { return formulario_; }

 protected:
  explicit VistaPared(Muro& elemento);
  // The kind's own values, written by aceptar before the marks.
  virtual void escribirValores();
  // What the kind adds around the element in the preview.
  virtual void anadirContexto(BCBvtkRenderWindow& panel, Vedificio& escena);
  // A copy of the actor put in the panel (nothing for a null actor); a
  // follower's copy follows the panel's camera.  Copies of the element and
  // its context stay until the dialog closes.
  void anadirCopia(BCBvtkRenderWindow& panel, vtkActor* original);
  virtual std::optional<EncuadrePared> encuadre(const std::vector<Punto3d>& puntos, Vedificio* escena) = 0;
  // The 3D view's scene (null when another one is installed).
  static Vedificio* escena();

  Muro& elemento_;
  TforVentanaPared* formulario_ = nullptr;

 private:
  // The window of row fila, by the element's "Ventanas" list; null for a
  // row that holds none.
  Ventana* ventanaDeFila(int fila);
  std::vector<Ventana*> ventanas();
  // Row fila from the boxes: its number, the window type and the five
  // values converted and formatted.
  void escribirFila(int fila);
  // The window's six values from row fila.
  void ventanaDesdeFila(Ventana& ventana, int fila);
  void rellenarFila(int fila, Ventana& ventana);
  void vaciarFila(int fila);
  // The window leaves the 3D view and is deleted.
  void eliminarVentana(Ventana* ventana);
  void vaciarVista();

  int numeroHuecos_ = 0;
  // The copies of the windows' records in the preview.
  std::vector<vtkSmartPointer<vtkActor>> copiasHuecos_;
};


// Whether the element's name makes it a space's own ceiling.
bool esTecho(const std::string& nombre);
