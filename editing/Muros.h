#pragma once
// The user's commands on the walls of a floor's spaces: the walls made
// from the outlines, and the kind of a wall, floor or ceiling changed.
#include <string>

#include "editing/Resultado.h"

class Espacio;
class Muro;
class Planta;

namespace ordenes {

// The walls of every space of the floor with an outline of three vertices
// or more that is not multiplied: a façade on each edge that lies on the
// floor's outline (exterior, exterior over ground-contact or ground-contact
// by how deep the space is buried), a partition on every other edge
// (unless the defaults say otherwise), the partitions paired with the
// neighbours' (one kept for two spaces, one no space shares made a façade)
// and the walls of two spaces drawn side by side made one partition;
// an uninhabitable space's contacts.  With `suelosYTechos`, as the plan
// editor makes them: each space a floor element by where its floor lies
// (ground or exterior on a ground floor by its level, interior over a
// previous floor) and the spaces of the previous floor an interior
// ceiling.  A note for each space beyond its floor's outline.  Marks the
// change.
Resultado crearMuros(Planta& planta, bool suelosYTechos);

// The plan editor's kinds of a place of the space: the wall on an outline
// edge ("ParedExterior", "ParedInterior" for a party wall or partition,
// "ContactoTerreno"), its floor ("Suelo", "SueloInterior", "SueloExterior")
// or its ceiling ("TechoExterior", "TechoInterior", "TechoTerreno").  An
// element of the kind already there stays (with its construction and
// windows); one of another kind gives way to a new one of the kind, with
// the defaults' construction.  The element at the place, or null.  Marks
// the change.
Muro* definirContorno(Espacio& espacio, int lado, const std::string& clase);
Muro* definirSuelo(Espacio& espacio, const std::string& clase);
Muro* definirTecho(Espacio& espacio, const std::string& clase);

// The 3D view's change of a wall-like element's kind: a new element of the
// target kind in its space, with the old one's attributes and a
// construction of its own by the kind (and by its tilt for exterior and
// ground-contact elements); the old one leaves the space and the view.
// Refused, with nothing changed, for windows on an element made
// ground-contact, and for an element (or the partition it becomes) without
// three vertices made a partition; a partition finds its neighbour by its
// first edge (a note when that neighbour is multiplied).  Marks the change.
enum class TipoMuro { Exterior, Interior, Trombe, Cubierta, Medianera, Terreno };
Resultado cambiarTipoMuro(Muro& viejo, TipoMuro destino);

inline constexpr const char* kSinVertices =
    "El cerramiento no tiene vértices suficientes para ser un cerramiento interior";

}  // namespace ordenes
