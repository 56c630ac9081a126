#include "editing/Sombras.h"

#include "editing/Busquedas.h"
#include "model/building/Planta.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Linea.h"
#include "model/shades/Sombra.h"

namespace ordenes {

Sombra* empezarSombra(float x, float y) {
  bdSombras* sombras = bdSombras::dameInstancia();
  // The list's naming already passes over the names of both lists.
  auto* s = dynamic_cast<Sombra*>(sombras->dameItem(sombras->crearHijo("Sombra", Sombra::TIPO)));
  if (!s) return nullptr;
  s->ponAtributoReal("X", x);
  s->ponAtributoReal("Y", y);
  return s;
}

namespace {

void quitar(Sombra& s) {
  s.quitarDe3D();
  // The fixed-shade list gives the shade back to its caller.
  bdSombras::dameInstancia()->quitarHijo(&s);
  delete &s;
}

}  // namespace

Resultado terminarSombra(Sombra& sombra, float x, float y) {
  if (!sombra.extenderHasta(x, y)) {
    // Nothing was made: nothing is marked.
    if (bdSombras::dameInstancia()->dameItem(sombra.dameNombre()) == &sombra) quitar(sombra);
    return Resultado::rechazado("");
  }
  sombra.calcularGeometria();
  marcarCambio();
  return Resultado::bien();
}

Resultado eliminarSombra(ObjetoBase& sombra) {
  if (auto* s = dynamic_cast<Sombra*>(&sombra)) {
    bdSombras* lista = bdSombras::dameInstancia();
    if (lista->dameItem(s->dameNombre()) != s) return Resultado::rechazado("");
    quitar(*s);
  } else if (auto* b = dynamic_cast<BuildingShade*>(&sombra)) {
    bdBuildingShades* lista = bdBuildingShades::dameInstancia();
    if (lista->dameItem(b->dameNombre()) != b) return Resultado::rechazado("");
    b->quitarDe3D();
    lista->eliminarHijo(b);
  } else {
    return Resultado::rechazado("");
  }
  marcarCambio();
  return Resultado::bien();
}

Resultado eliminarLinea(Linea& linea) {
  bdLineas* lista = bdLineas::dameInstancia();
  if (linea.damePadre() != lista) return Resultado::rechazado("");
  linea.eliminarDeVista();
  lista->eliminarHijo(&linea);
  marcarCambio();
  return Resultado::bien();
}

bool ajustableA(const Linea& nueva, const Linea& otra) {
  if (&otra == &nueva || otra.tipoLinea != nueva.tipoLinea) return false;
  if (otra.nombrePlanta == nueva.nombrePlanta) return true;
  const Planta* planta = plantaLlamada(nueva.nombrePlanta);
  const std::string anterior = planta ? planta->damePlantaAnterior() : std::string();
  return !anterior.empty() && anterior != "Ninguna" && otra.nombrePlanta == anterior;
}

}  // namespace ordenes
