#pragma once
// The results tree of the main window as a results root sees it.  The root
// reads the result objects and says when their nodes are to be made; the
// tree (results/forms/ModeloArbol.h, over the window's item model) makes
// them.  A node is handed back to the root as a NodoResultados: what the
// root needs of it to find its result object and to show it.
#include <string>
#include <vector>

class Agrupaciones;
class ResEdificio;
class ResVentana;
class UnionResEspacio;

class ArbolResultados {
 public:
  virtual ~ArbolResultados() = default;

  // A new tree: "Edificio" (image 6) with its floors (0) and their spaces
  // (1) in the order of the building result, then "Agrupaciones" (58) with
  // a node (1) per group of `agrupaciones` (may be null).
  virtual void construir(ResEdificio& edificio, const Agrupaciones* agrupaciones) = 0;
  // A window result's node (image 2) under the node of space `espacio` of
  // floor `planta` (their positions in the building result).
  virtual void anadirVentana(int planta, int espacio, const ResVentana& ventana) = 0;
};

// A node of the results tree: its text and row and those of its parents,
// the top-level node first, and the group a group node carries.
struct NodoResultados {
  struct Paso {
    int fila = 0;
    std::string texto;
  };
  std::vector<Paso> ruta;
  UnionResEspacio* grupo = nullptr;

  // 0 for a top-level node; -1 for no node.
  int nivel() const { return static_cast<int>(ruta.size()) - 1; }
};
