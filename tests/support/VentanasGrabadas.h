#pragma once
// The editors' windows, recorded.  Every operation that tells a window to do
// something is a line of one log that the six windows share ("vista3D.mostrar3D()",
// "condiciones.mostrarCondiciones(2)"), so that a test sees which window was
// asked what, and in which order; the queries are not logged and answer what
// the test sets.  Like the program's, they follow the open project's notices
// through their interfaces (the operations a notice runs are logged).  A test that needs a window to do more derives from its
// recording version.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "editors/ListaPlantas.h"
#include "editors/Ventanas.h"

namespace pruebas {

using RegistroVentanas = std::vector<std::string>;

struct Editor2DGrabado : VentanaEditor2D {
  explicit Editor2DGrabado(RegistroVentanas& r) : registro(r) {}
  void crear(QMdiArea*) override { registro.push_back("editor2D.crear()"); }
  std::string plantaEditor() const override { return planta; }
  void mostrarEditor(float c, float t) override {
    cota = c;
    cuadricula = t;
    std::ostringstream s;
    s << "editor2D.mostrarEditor(" << c << ", " << t << ")";
    registro.push_back(s.str());
  }
  void reiniciar() override { registro.push_back("editor2D.reiniciar()"); }
  void cerrar() override { registro.push_back("editor2D.cerrar()"); }

  RegistroVentanas& registro;
  std::string planta;
  float cota = -1, cuadricula = -1;
};

struct Vista3DGrabada : VentanaVista3D {
  explicit Vista3DGrabada(RegistroVentanas& r) : registro(r) {}
  void crear(QMdiArea*) override { registro.push_back("vista3D.crear()"); }
  bool arbolAbierto() const override { return arbol; }
  void cerrarArbol() override {
    arbol = false;
    registro.push_back("vista3D.cerrarArbol()");
  }
  bool creandoCubiertas() const override { return cubiertas; }
  void redibujarEdificio() override { registro.push_back("vista3D.redibujarEdificio()"); }
  void redibujarEdificioConLineas() override { registro.push_back("vista3D.redibujarEdificioConLineas()"); }
  void reiniciar() override { registro.push_back("vista3D.reiniciar()"); }
  void mostrarTodo() override { registro.push_back("vista3D.mostrarTodo()"); }
  void vistaPlanta() override { registro.push_back("vista3D.vistaPlanta()"); }
  void mostrar3D() override { registro.push_back("vista3D.mostrar3D()"); }
  void cerrar() override { registro.push_back("vista3D.cerrar()"); }

  RegistroVentanas& registro;
  bool arbol = false;
  bool cubiertas = false;
  // The view's floor list, as the view keeps it.
  ListaPlantas plantas;
};

struct HorariosGrabados : VentanaHorarios {
  explicit HorariosGrabados(RegistroVentanas& r) : registro(r) {}
  void crear(QMdiArea*) override { registro.push_back("horarios.crear()"); }
  void cargarHorariosProyecto() override { registro.push_back("horarios.cargarHorariosProyecto()"); }
  void limpiar() override { registro.push_back("horarios.limpiar()"); }
  void mostrarHorarios() override { registro.push_back("horarios.mostrarHorarios()"); }
  void ponAlAceptar(std::function<void()>) override {}

  RegistroVentanas& registro;
};

struct DescripcionGrabada : VentanaDescripcion {
  explicit DescripcionGrabada(RegistroVentanas& r) : registro(r) {}
  void crear(QMdiArea*) override { registro.push_back("descripcion.crear()"); }
  void mostrarDescripcion(bool abrir) override {
    registro.push_back(std::string("descripcion.mostrarDescripcion(") + (abrir ? "true" : "false") + ")");
  }
  void reiniciarDescripcion() override { registro.push_back("descripcion.reiniciarDescripcion()"); }

  RegistroVentanas& registro;
};

struct OpcionesGrabadas : VentanaOpciones {
  explicit OpcionesGrabadas(RegistroVentanas& r) : registro(r) {}
  void crear(QMdiArea*) override { registro.push_back("opciones.crear()"); }
  void llenarPuentesTermicos() override { registro.push_back("opciones.llenarPuentesTermicos()"); }
  void mostrarOpciones() override { registro.push_back("opciones.mostrarOpciones()"); }

  RegistroVentanas& registro;
};

struct CondicionesGrabadas : VentanaCondiciones {
  explicit CondicionesGrabadas(RegistroVentanas& r) : registro(r) {}
  void crear(QMdiArea*) override { registro.push_back("condiciones.crear()"); }
  void mostrarCondiciones(int niveles) override {
    registro.push_back("condiciones.mostrarCondiciones(" + std::to_string(niveles) + ")");
  }
  void abrirCondiciones() override { registro.push_back("condiciones.abrirCondiciones()"); }

  RegistroVentanas& registro;
};

// One recording window of each kind over one log.
struct VentanasGrabadas {
  VentanasGrabadas() = default;
  VentanasGrabadas(const VentanasGrabadas&) = delete;
  VentanasGrabadas& operator=(const VentanasGrabadas&) = delete;

  RegistroVentanas llamadas;
  // Made in the program's order (app/VentanasVatro.cpp): they hear the open
  // project's notices in it.
  Vista3DGrabada vista3D{llamadas};
  Editor2DGrabado editor2D{llamadas};
  DescripcionGrabada descripcion{llamadas};
  HorariosGrabados horarios{llamadas};
  OpcionesGrabadas opciones{llamadas};
  CondicionesGrabadas condiciones{llamadas};

  VentanasEditores todas() {
    return {&editor2D, &vista3D, &horarios, &descripcion, &opciones, &condiciones};
  }
  // How often the log holds the call.
  long cuantas(const std::string& llamada) const { return std::count(llamadas.begin(), llamadas.end(), llamada); }
  // The calls of one window ("vista3D."), in order.
  std::vector<std::string> de(const std::string& ventana) const {
    std::vector<std::string> r;
    for (const std::string& l : llamadas)
      if (l.rfind(ventana + ".", 0) == 0) r.push_back(l);
    return r;
  }
};

}  // namespace pruebas
