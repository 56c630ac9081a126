#pragma once
// The window dialog: the window's name, its place and size in the wall, its
// window type of the project's list, the seasonal correctors, the fins and
// the overhang around it and the louvres in front of it, on three pages.
// The presenter fills the form from the window, shows it modally
// (formularios::mostrarModal) and writes it back on "Aceptar"; whenever the
// dialog closes without a good "Aceptar" the window gets back the values
// (and the name) it had when the dialog opened.  From the fins page the
// user opens the window's sun and shade view, when the program has one.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "core/Point3.h"
#include "core/Vista.h"
#include "editors/dialogos/ControlesElemento.h"
#include "model/openings/Ventana.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// What the sun and shade view is given: width, height, overhang A, B, D,
// overhang angle (radians), overhang W, left fin A, B, D, H, right fin A,
// B, D, H, setback, and the building's orientation (radians); lengths in
// metres.
using GeometriaVentana = std::array<float, 17>;
// Degrees to radians as the view expects them (× 3.141592 / 180).
float radianes(float grados);

// The window's geometry record: its values by name and the building's
// orientation "Ángulo" (degrees).
GeometriaVentana geometriaVentana(Ventana& ventana, float anguloEdificio);
// The same from the values the getter gives by attribute name.
GeometriaVentana geometriaVentana(const std::function<float(const char*)>& valor, float anguloEdificio);

struct PeticionSolYSombra {
  GeometriaVentana geometria{};
  std::string localidad;
  // The 3D outline of the window's wall and the window's corners.
  std::vector<Point3> muro;
  std::vector<Point3> hueco;
  // The window's name, the view's caption.
  std::string nombre;
  QWidget* propietario = nullptr;
};
// The sun and shade view (it takes the shades of the 3D view's scene as
// obstacles itself).  The code that builds it installs it when the program
// starts; an empty one removes it.  Returns the one installed before.
using AbrirSolYSombra = std::function<void(const PeticionSolYSombra&)>;
AbrirSolYSombra instalarSolYSombra(AbrirSolYSombra abrir);
bool haySolYSombra();

// The louvre check's message (caption "Información").
inline constexpr const char* kLamasExcesivas =
    "La suma de los valores de la transmisividad y la reflectividad de las lamas no puede ser mayor de 1. "
    "Revisar dichos valores. Valores por defecto adoptados 0.1 en ambos";

class TforVentanaVentana : public QDialog {
 public:
  TforVentanaVentana(QWidget* propietario, Vista* vista);

  QTabWidget* pcVentana;
  QWidget* tsPropiedades;
  QWidget* TabSheet2;
  QWidget* tsLamas;
  // First page.
  QLineEdit* edNombre;
  QLineEdit* edX;
  QLineEdit* edY;
  QLineEdit* edRetranqueo;
  QLineEdit* edAltura;
  QLineEdit* edAnchura;
  QLabel* lbDefinicionHueco;
  QLabel* lbTipoHueco;
  QComboBox* cbHueco;
  QLabel* lbCoeficiente;
  QFrame* bvLinea;
  QLabel* lbInvierno;
  QLabel* lbVerano;
  QLabel* lbFactorSolar;
  QLabel* lbTransmisividad;
  QLineEdit* edTransmisividadInvierno;
  QLineEdit* edTransmisividadVerano;
  QLineEdit* edConductanciaInvierno;
  QLineEdit* edConductanciaVerano;
  QComboBox* cbPersiana;
  QLineEdit* edTransmisividad;
  QLineEdit* edConductancia;
  // Fins and overhang.
  QLineEdit* edLD;
  QLineEdit* edLA;
  QLineEdit* edLB;
  QLineEdit* edLH;
  QLineEdit* edOD;
  QLineEdit* edOA;
  QLineEdit* edOB;
  QLineEdit* edOW;
  QLineEdit* edAngulo;
  QLineEdit* edRD;
  QLineEdit* edRA;
  QLineEdit* edRB;
  QLineEdit* edRH;
  // Louvres.
  QGroupBox* rgLamas;
  QRadioButton* rbNinguno;
  QRadioButton* rbHorizontal;
  QRadioButton* rbVertical;
  QLineEdit* edAnchoLama;
  QLineEdit* edDistanciaLama;
  QLineEdit* edAnguloLama;
  QLineEdit* edTransmisividadLama;
  QLineEdit* edReflectividadLama;
  // The captions and units of the five louvre edits.
  std::vector<QLabel*> etiquetasLamas;
  QLabel* imagen;
  QPushButton* Button1;
  QPushButton* btnCancelar;
  QPushButton* btnAnimacion;
  Vista* vista;

  // The louvre type chosen: the five edits and their labels enabled with
  // its picture ("Horizontal.jpg", "Vertical.jpg"), or disabled without one.
  void elegirLamas(const std::string& tipo);
  std::string tipoLamas() const;
  // The edit of each written attribute, in the order they are written.
  std::vector<std::pair<const char*, QLineEdit*>> ediciones() const;
  std::vector<std::pair<const char*, QLineEdit*>> edicionesLamas() const;

  std::function<void()> animacion;

 private:
  void Button1Click();
  void paginaMostrada(int pagina);
};

class VistaVentana : public VistaElemento<Ventana, TforVentanaVentana> {
 public:
  explicit VistaVentana(Ventana& ventana, QWidget* propietario = nullptr);

  // Fills and shows the form; closed without a good "Aceptar", the window
  // gets back what it held.
  int mostrar() override;
  void rellenar() override;
  // Captions of the language (Chilean Spanish: "Vano", louvres called
  // "celosías", no seasonal correctors) and the "Animación" button, shown
  // on the fins page where the language and the program allow it.
  void actualizarFormulario() override;
  // Writes every value in the form's order, renames the window, marks its
  // window type used, checks the louvres and rebuilds the geometry; true
  // when a value (or the new name) was refused.
  bool aceptar() override;
  // The sun and shade view of the window; message 5 without a locality.
  void mostrarAnimacion();
};
