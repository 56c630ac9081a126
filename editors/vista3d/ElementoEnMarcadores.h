#pragma once
// The element a marker tool of the 3D editor is drawing (the singular
// closures, the slabs drawn by hand): the points collected, whether the
// next is its first, the owning space chosen; and the markers such a tool
// picks from (the current floor's space markers and the ends of 3D lines),
// their colours, and the menu of candidate owners.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Escena3D.h"

class EditorHerramientas3D;

class ElementoEnMarcadores {
 public:
  // What the lists hold: the points collected, the vertices of one
  // element, the spaces sharing a vertex.
  static constexpr int kMaxPuntos = 500;
  static constexpr int kMaxVerticesElemento = 100;
  static constexpr std::size_t kMaxIndices = 50;

  explicit ElementoEnMarcadores(EditorHerramientas3D& editor) : editor_(editor) {}
  ElementoEnMarcadores(const ElementoEnMarcadores&) = delete;
  ElementoEnMarcadores& operator=(const ElementoEnMarcadores&) = delete;

  // A new element: no points, the next is its first, no owner.
  void empezar() {
    primerPunto = true;
    numPuntos = 0;
    puntos.clear();
    espacioAsignado = false;
  }

  // The markers whose spheres hold the point: the ends of 3D lines (only
  // those showing their spheres, with `conEsferas`), then the floor-level
  // and top markers of the current floor's spaces, with the space's name
  // (empty for a line end) and the vertex.
  struct MarcadorTocado {
    plataforma::PuntoEscena centro;
    std::string espacio;
    int vertice;
  };
  std::vector<MarcadorTocado> marcadoresEn(const plataforma::PuntoEscena& p, bool conEsferas) const;
  // After a press: the markers hit green, the other space markers and line
  // ends in the colours given.
  void colorearMarcadores(const std::vector<MarcadorTocado>& tocados, const plataforma::ColorEscena& espacios,
                          const plataforma::ColorEscena& lineas);
  // The menu of candidate spaces: an entry opened shows its space in blue,
  // the other candidates in their markers' green; "Asignar Espacio" makes
  // the space the owner and gives the one shown its green back.
  void resaltarEspacioCandidato(const std::string& espacio, const std::vector<std::string>& candidatos);
  void asignarEspacio(const std::string& espacio);
  // The owner chosen among the spaces offered (the menu's result; empty:
  // none): it is assigned, and the space shown in blue goes green again.
  void elegirPropietario(const std::vector<std::string>& opciones);
  // The space shown in blue (its code; 0: none).
  int actorTemporal() const { return actorTemporal_; }

  std::vector<plataforma::PuntoEscena> puntos;
  int numPuntos = 0;
  bool primerPunto = true;
  bool espacioAsignado = false;
  std::string nombreEspacioAsignado;

 private:
  // The space's floor polygon among its markers: blue when highlighted,
  // else the markers' green.
  void colorearContornoCandidato(int codigo, bool resaltado);

  EditorHerramientas3D& editor_;
  int actorTemporal_ = 0;
};
