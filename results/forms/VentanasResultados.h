#pragma once
// The long-lived result forms, created together when the program starts
// (with the main window's document area as parent) and installed for the
// result objects; tests install an offscreen set.  The blank backdrop
// window is the main window's.
#include <QPointer>

class QWidget;
class TforResEdificio;
class TforResEspacio;
class TforResVentana;
class TforVentanaVisualizarFotos;
class TforVentanaComparar;
class TforVentanaCompararEspacios;

class VentanasResultados {
 public:
  explicit VentanasResultados(QWidget* padre = nullptr);
  ~VentanasResultados();
  VentanasResultados(const VentanasResultados&) = delete;
  VentanasResultados& operator=(const VentanasResultados&) = delete;

  // Makes these the forms of the results tree and of the result objects;
  // the one installed before is given back.
  VentanasResultados* instalar();

  TforResEdificio* forResEdificio;
  TforResEspacio* forResEspacio;
  TforResVentana* forResVentana;
  TforVentanaVisualizarFotos* forVentanaVisualizarFotos;
  TforVentanaComparar* forVentanaComparar;
  TforVentanaCompararEspacios* forVentanaCompararEspacios;

 private:
  QPointer<QWidget> formularios_[6];
};

// The installed forms; null when none are.
VentanasResultados* ventanasResultados();
