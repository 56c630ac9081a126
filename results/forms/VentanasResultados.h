#pragma once
// The long-lived result forms, created together when a result is first
// shown (hosted in the main window's work area) and installed as the forms
// of the result objects; tests install an offscreen set.  The blank
// backdrop window is the main window's, which puts it here.
#include <QPointer>

#include "results/FormulariosResultados.h"

class QWidget;
class TforResEdificio;
class TforResEspacio;
class TforResVentana;
class TforVentanaVisualizarFotos;
class TforVentanaComparar;
class TforVentanaCompararEspacios;

class VentanasResultados : public FormulariosResultados {
 public:
  explicit VentanasResultados(QWidget* padre = nullptr);
  ~VentanasResultados() override;
  VentanasResultados(const VentanasResultados&) = delete;
  VentanasResultados& operator=(const VentanasResultados&) = delete;

  // Makes these the forms of the result objects; the ones installed before
  // are given back.
  VentanasResultados* instalar();

  void mostrarFormulario(Formulario formulario) override;
  void mostrar(ResEdificio& edificio) override;
  void mostrar(ResEspacio& espacio) override;
  void mostrar(ResVentana& ventana) override;
  void mostrar(UnionResEspacio& grupo) override;
  void mostrarCargas(ResEspacio& espacio, bool constante, int mesRef, int mesCal) override;
  void mostrarCargas(UnionResEspacio& grupo, bool constante, int mesRef, int mesCal) override;
  void olvidarGrupo(const UnionResEspacio* grupo) override;

  TforResEdificio* forResEdificio;
  TforResEspacio* forResEspacio;
  TforResVentana* forResVentana;
  TforVentanaVisualizarFotos* forVentanaVisualizarFotos;
  TforVentanaComparar* forVentanaComparar;
  TforVentanaCompararEspacios* forVentanaCompararEspacios;
  // The main window's blank backdrop window (not owned; may be null).
  QPointer<QWidget> forVentanaBlanca;

 private:
  QPointer<QWidget> formularios_[6];
};

// The installed forms; null when none are.
VentanasResultados* ventanasResultados();
