#pragma once
// The property dialogs the 3D view opens for an element ("Editar" of its
// menu), one per kind: the view chooses the dialog by the element's kind and
// hands it the element; the dialog fills itself from the element, is shown
// modally and is gone when it closes.  The program installs the dialogs
// that are built; the tests record which dialog was asked for.
#include <string>

class ObjetoBase;

class EdicionElementos {
 public:
  enum class Dialogo {
    Planta,                // VistaEditarPlanta
    Espacio,               // VistaEspacio
    ParedExterior,         // VistaParedExterior
    ParedContactoTerreno,  // VistaParedContactoTerreno
    ParedInterior,         // VistaParedInterior
    ParedTrombe,           // VistaParedTrombe
    Sombra,                // TforVentanaSombra, a fixed or a building shade
    Cubierta,              // VistaMuroCubierta
    Ventana,               // VistaVentana
  };
  virtual ~EdicionElementos() = default;
  // Returns when the dialog has closed.
  virtual void editar(Dialogo dialogo, ObjetoBase& elemento) = 0;
};
