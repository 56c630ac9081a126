#pragma once
// The roof view without its window: the roof elements of one floor defined
// by picking the markers the plan editor put into the scene (the corners of
// the floor's spaces at floor and ceiling level, the ends of its roof
// lines), one vertex per pick, for the space the user assigns; and the
// element menu (recolour, edit, delete) over the roof elements picked.
// What it needs of its window (the pick, the menus, the colours, the
// drawing) goes through Presentacion, which tests set.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Escena3D.h"

class Espacio;
class MuroCubierta;
class Planta;
class QWidget;

// What a pick at a pixel of the view hits.
struct ImpactoCubiertas {
  // A marker sphere: of a space (code, index among its markers: the floor
  // level ones first) or of a roof line's end (code, 0 or 1).
  struct Marca {
    int codigo = 0;
    int indice = 0;
    plataforma::PuntoEscena centro;
  };
  std::vector<Marca> vertices;
  std::vector<Marca> extremos;
  // Codes of the roof elements whose surface is hit.
  std::vector<int> elementos;
};

class EditorCubiertas {
 public:
  // The most points an element takes (the wall's own vertex list).
  static constexpr int kMaximoPuntos = 100;

  enum class Color { Normal, Resaltado, Elegido, Editado };
  enum class Accion { Editar, Eliminar };

  struct Presentacion {
    // What lies under the pixel.
    std::function<ImpactoCubiertas(int x, int y)> seleccionar;
    // The menu of spaces with their one entry "Asignar Espacio": the space
    // chosen, none when closed.  Hovering over a space's entry calls
    // resaltarEspacio with its name.
    std::function<std::optional<std::string>(const std::vector<std::string>& espacios)> elegirEspacio;
    // The menu of roof elements ("Editar", "Eliminar" under each): the
    // element's code and what was chosen, none when closed.
    std::function<std::optional<std::pair<int, Accion>>(const std::vector<std::pair<int, std::string>>& elementos)>
        elegirElemento;
    // Colours of a marker (picked or not), a roof element and a space.
    std::function<void(const ImpactoCubiertas::Marca& marca, bool linea, bool elegida)> colorearMarca;
    // Every marker of the floor back to its colour (spaces blue, line ends red).
    std::function<void()> restaurarMarcas;
    std::function<void(int codigo, Color color)> colorearElemento;
    std::function<void(int codigo, bool resaltado)> colorearEspacio;
    std::function<void()> dibujar;
    QWidget* propietario = nullptr;
  };
  Presentacion presentacion;

  // The floor shown (empty: none); a floor the building lacks shows nothing.
  void ponPlanta(const std::string& planta);
  const std::string& planta() const { return planta_; }
  // "Definir elemento de Cubierta" and "Terminar definición de elementos de
  // Cubierta", toggle buttons.
  bool crearPulsado() const { return crear_; }
  bool finPulsado() const { return fin_; }
  void pulsarCrear();
  void pulsarFinCrear();
  // A click on the view at the pixel; `derecho` when its press was the
  // right button's.
  void clic(int x, int y, bool derecho);
  // The element being defined (empty: none) and its points so far.
  const std::string& elementoActual() const { return elementoActual_; }
  int numPuntos() const { return static_cast<int>(puntos_.size()); }
  const std::string& espacioAsignado() const { return espacioAsignado_; }
  // The space whose entry the menu hovers over: its outline blue, the one
  // highlighted before back to its colour.  The next click, the space's
  // assignment or the window losing focus gives it its colour back.
  void resaltarEspacio(const std::string& nombre);
  void quitarResalte();
  const std::string& espacioResaltado() const { return espacioResaltado_; }

 private:
  Planta* plantaModelo() const;
  Espacio* espacio(const std::string& nombre) const;
  MuroCubierta* elemento() const;
  MuroCubierta* elementoDeCodigo(int codigo) const;
  void empezar();
  void terminar();
  void menuElementos(const ImpactoCubiertas& impacto);
  void ponerPunto(const ImpactoCubiertas& impacto);
  void editar(MuroCubierta& m);
  void eliminar(MuroCubierta& m);

  std::string planta_;
  bool crear_ = false;
  bool fin_ = false;
  bool nuevoElemento_ = false;
  bool hayEspacioAsignado_ = false;
  std::string espacioAsignado_;
  std::string espacioResaltado_;
  std::string elementoActual_;
  std::vector<plataforma::PuntoEscena> puntos_;
};
