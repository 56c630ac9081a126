#pragma once
// The window sun and shade dialog: the window with its devices in 3D, its
// sky as a stereographic chart with the obstacles seen from it, and the
// shaded fraction of its glass hour by hour over three days.  It owns the
// scene (VVentana) and drives it; the window dialog opens it from its fins
// page through the opener `registrarSolYSombra` installs.
#include <string>
#include <vector>

#include <QDialog>

#include "core/Point3.h"
#include "editors/dialogos/VistaVentana.h"
#include "editors/sunview/VVentana.h"

class BCBvtkRenderWindow;
class QLabel;
class QPushButton;
class QTabWidget;
namespace QtCharts {
class QChartView;
}

class TforDialogo : public QDialog {
 public:
  // The window's name as caption; the building scene's obstacle count (its
  // obstacle file's first line) and records; the window's corners and its
  // wall's outline in building coordinates; the building's locality; the
  // window's geometry in metres and radians (the dialog scales its own copy
  // to centimetres).  Without a locality the playback is off after the box
  // kSinCiudad; with one the current localities do not hold (no latitude)
  // it is off after the system's message 5, as "Calcular" refuses.
  TforDialogo(QWidget* propietario, const std::string& titulo, int numObstaculos,
              const std::vector<RegistroEscena>& escena3D, const std::vector<Point3>& hueco,
              const std::vector<Point3>& muro, const std::string& localidad, const GeometriaVentana& geometria);
  ~TforDialogo() override;

  // The message of a building without locality (caption "Información").
  static constexpr const char* kSinCiudad = "Imposible visualizar animación. No hay ciudad seleccionada.";

  // The window's normal for the scene: the wall's unit normal turned by the
  // building's orientation (radians), its plan part reversed.
  static std::array<float, 3> normalVentana(const std::vector<Point3>& muro, float orientacion);

  BCBvtkRenderWindow* Ventana3d;
  QTabWidget* Estereografica;
  QWidget* Estereo;
  BCBvtkRenderWindow* VentanaStereo;
  QWidget* Fraccion;
  QtCharts::QChartView* Grafico;
  QPushButton* Animacion;
  QPushButton* BorrarTrayectorias;
  QPushButton* Izquierda;
  QPushButton* Derecha;
  QPushButton* Button1;
  QPushButton* Button2;

  VVentana& escena() { return escena_; }

  void AnimacionClick();
  void BorrarTrayectoriasClick();
  void IzquierdaClick();
  void DerechaClick();
  void Button1Click();
  void Button2Click();
  void FormClose();

 private:
  void construir();

  VVentana escena_;
};

// Installs the dialog as the window dialog's "Animación": the obstacles are
// the shades of the program's 3D scene.
void registrarSolYSombra();
