/*
 * Keeps building shades that are either rectangles or polygons, and the project's single list of
 * them. Nearly every path first asks esPoligonal: a rectangle is handed to the
 * ObstaculoRectangular code, while a polygon lives in coordenadas and is redrawn through
 * mostrarPoligono after each change of its points. The list is created on first use through
 * ObjetosProyecto, writes its shades in order and is torn down by liberar.
 */
#include "model/shades/BuildingShade.h"

#include "core/ObjetosProyecto.h"

#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/LimiteVertices.h"
#include "platform/Avisos.h"
#include "platform/Escena3D.h"
#include "platform/Numeros.h"

#include <array>
#include <ostream>

BuildingShade::BuildingShade(const std::string& n) : ObstaculoRectangular(n, TIPO) {}

void BuildingShade::registrar() {
  FabricaObjetos::registrar(TIPO,
                            [](const std::string& n) { return std::make_unique<BuildingShade>(n); });
}

void BuildingShade::ponAtributoTexto(const std::string& a, const std::string& v) {
  if (a == "X" && esPoligonal()) return;
  ObstaculoRectangular::ponAtributoTexto(a, v);
}

void BuildingShade::ponerXTecleada(const std::string& texto) {
  if (esPoligonal() && tieneContorno()) return;
  // Calls the base setter directly, because this class's own override would drop the X while the
  // shade still counts as a polygon.
  ObstaculoRectangular::ponAtributoTexto("X", texto);
}

void BuildingShade::leerBDL(LeerBDL* l) {
  leerOptica(l);
  colorNombre = ESTADO_LEIDO;
  // Must run before the esPoligonal test: whether this step finds an X decides which form the rest
  // of the record is read as.
  leerRectangulo(l);
  if (!esPoligonal()) {
    calcularGeometria();
    return;
  }
  // A null reader or a record without vertices gives an empty vector, so the old points are
  // cleared and not left behind.
  const int n = l ? l->contarVertices() : 0;
  const auto v = n > 0 ? l->leerCoordenadas3D(n) : std::vector<std::array<float, 3>>{};
  coordenadas.redimensionar(static_cast<int>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Bounded as the plan outlines are.
    std::array<float, 3> p = v[i];
    for (float& c : p) limites::acotarCoordenada(nombre, static_cast<int>(i), c);
    coordenadas.ponPunto(static_cast<int>(i), p[0], p[1], p[2]);
  }
  mostrarPoligono();
}

void BuildingShade::escribirBDL(std::ostream& f) {
  // The area test keeps a polygon whose height and width are 0. A shade with height 0, width 5 and
  // area 0 writes nothing.
  if ((altura == 0 || anchura == 0) && coordenadas.dameArea() == 0) return;
  f << "\"" << nombre << "\" = BUILDING-SHADE\n";
  escribirOptica(f);
  if (esPoligonal()) {
    // Vertices are numbered from 1 in the record but from 0 in coordenadas, so point 0 is written
    // as V1.
    for (int i = 0; i < coordenadas.dameNumeroPuntos(); ++i)
      f << plataforma::formatoC("      V%-2d      =( %.7g, %.7g, %.7g )\n", i + 1,
                                static_cast<double>(coordenadas.dameX(i)),
                                static_cast<double>(coordenadas.dameY(i)),
                                static_cast<double>(coordenadas.dameZ(i)));
  } else {
    escribirRectangulo(f);
  }
  f << "           ..\n";
}

void BuildingShade::escribirBDLMurvane(std::ostream& f) {
  if (!esPoligonal()) escribirFijo(f);
}

void BuildingShade::calcularGeometria() {
  if (!esPoligonal()) calcularRectangulo();
}

void BuildingShade::ponerPoligono(const Coordenadas& contorno) {
  coordenadas = contorno;
  mostrarPoligono();
}

void BuildingShade::ponerVertices(const float* xyz, int n) {
  // Tested before the resize, so that a refused call leaves the previous outline whole.
  if (n < 3) {
    plataforma::mostrarMensaje("No se puede crear un Elemento de Sombra con menos de 3 vértices",
                               "Información", plataforma::Icono::Informacion);
    return;
  }
  coordenadas.redimensionar(n);
  // xyz must hold 3 * n floats, packed x, y, z: point 2 is read from positions 6, 7 and 8.
  for (int i = 0; i < n; ++i) coordenadas.ponPunto(i, xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
  mostrarPoligono();
}

void BuildingShade::mostrarPoligono() { mostrarEn3D(nueva ? "NULLL" : ""); }

plataforma::EtiquetasEscena BuildingShade::etiquetasEscena() const {
  // A polygon shade is labelled with its own name where the tree elements
  // give their floor and space.
  if (esPoligonal()) return {"NULL", nombre, nombre, "NULL"};
  return ObstaculoRectangular::etiquetasEscena();
}

// --- The list ---------------------------------------------------------------------


bdBuildingShades::bdBuildingShades() : Contenedor("ListaSombrasUsuario") {}

bdBuildingShades::~bdBuildingShades() {
  ObjetosProyecto::actual().olvidar<bdBuildingShades>(this);
}

bdBuildingShades* bdBuildingShades::dameInstancia() {
  return ObjetosProyecto::actual().obtener<bdBuildingShades>([] { return new bdBuildingShades(); });
}

void bdBuildingShades::escribirBDL(std::ostream& f) {
  f << "$ -----------------------------------\n"
    << "$         Sombras Del Edificio\n"
    << "$ -----------------------------------\n"
    << "$\n";
  for (ObjetoBase* s : hijos) s->escribirBDL(f);
}

void bdBuildingShades::escribirBDLMurvane(std::ostream& f) {
  for (ObjetoBase* s : hijos) s->escribirBDLMurvane(f);
}

ObjetoBase* bdBuildingShades::dameItem(const std::string& n) const {
  for (ObjetoBase* s : hijos)
    if (s->esNombre(n)) return s;
  return nullptr;
}

void bdBuildingShades::borrarTodas() {
  // Takes the front child until none is left, since eliminarHijo alters hijos and would invalidate
  // a running iterator.
  while (!hijos.empty()) {
    eliminarHijo(hijos.front());
  }
}

void bdBuildingShades::liberar() {
  // Uses existente and not dameInstancia, which would create a list only to destroy it.
  bdBuildingShades* lista = ObjetosProyecto::actual().existente<bdBuildingShades>();
  if (!lista) return;
  lista->borrarTodas();
  ObjetosProyecto::actual().destruir<bdBuildingShades>();
}
