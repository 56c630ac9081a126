#pragma once
// The windows of the editors that are not built yet.  Each stands where its
// window will: the operation that would show it tells the user that the
// window is not available yet, its queries answer as a closed window would
// (no tree open, no roof being made, no floor shown) and the rest does
// nothing.  The program makes them in its entry; each window that is built
// takes its placeholder's place there.
#include <memory>
#include <string>

#include "editors/Ventanas.h"

class QObject;

// The notice of one window that is not built yet.  Told at most once per
// command: a second show before the program goes back to its event loop
// (one command showing the window twice) says nothing more.
class AvisoNoDisponible {
 public:
  explicit AvisoNoDisponible(std::string ventana);
  ~AvisoNoDisponible();
  void avisar();
  // The text shown: the window by its caption.
  static std::string texto(const std::string& ventana);

 private:
  std::string ventana_;
  bool dado_ = false;
  std::unique_ptr<QObject> contexto_;
};

class Editor2DPendiente : public VentanaEditor2D {
 public:
  void crear(QMdiArea*) override {}
  std::string plantaEditor() const override { return {}; }
  void mostrarEditor(float, float) override { aviso_.avisar(); }
  void reiniciar() override {}
  void cerrar() override {}

 private:
  AvisoNoDisponible aviso_{"Editor 2D"};
};

class Vista3DPendiente : public VentanaVista3D {
 public:
  void crear(QMdiArea*) override {}
  bool arbolAbierto() const override { return false; }
  void cerrarArbol() override {}
  bool creandoCubiertas() const override { return false; }
  void redibujarEdificio() override {}
  void redibujarEdificioConLineas() override {}
  void reiniciar() override {}
  void mostrarTodo() override {}
  void vistaPlanta() override {}
  void mostrar3D() override { aviso_.avisar(); }
  void cerrar() override {}

 private:
  AvisoNoDisponible aviso_{"Vista 3D"};
};

class HorariosPendientes : public VentanaHorarios {
 public:
  void crear(QMdiArea*) override {}
  void cargarHorariosProyecto() override {}
  void limpiar() override {}
  void mostrarHorarios() override { aviso_.avisar(); }
  void ponAlAceptar(std::function<void()>) override {}

 private:
  AvisoNoDisponible aviso_{"Horarios"};
};

class DescripcionPendiente : public VentanaDescripcion {
 public:
  void crear(QMdiArea*) override {}
  void mostrarDescripcion(bool abrir) override {
    if (abrir) aviso_.avisar();
  }
  void reiniciarDescripcion() override {}

 private:
  AvisoNoDisponible aviso_{"Descripción"};
};

class OpcionesPendientes : public VentanaOpciones {
 public:
  void crear(QMdiArea*) override {}
  void llenarPuentesTermicos() override {}
  void mostrarOpciones() override { aviso_.avisar(); }

 private:
  AvisoNoDisponible aviso_{"Opciones y Valores por Defecto"};
};

class CondicionesPendientes : public VentanaCondiciones {
 public:
  void crear(QMdiArea*) override {}
  void mostrarCondiciones(int) override { aviso_.avisar(); }
  void abrirCondiciones() override { aviso_.avisar(); }

 private:
  AvisoNoDisponible aviso_{"Condición operacional"};
};

// One placeholder of each window.
class VentanasPendientes {
 public:
  VentanasEditores todas();

 private:
  Editor2DPendiente editor2D_;
  Vista3DPendiente vista3D_;
  HorariosPendientes horarios_;
  DescripcionPendiente descripcion_;
  OpcionesPendientes opciones_;
  CondicionesPendientes condiciones_;
};
