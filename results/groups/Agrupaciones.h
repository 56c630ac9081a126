#pragma once
// The project's groups of spaces (peak-load edition) as group results.
//
// The project owns the groups (project/GruposEspacios.h), in the order of
// the project file and of the results tree's "Agrupaciones" node; this is a
// view of them for the results.  A group read with the project is a record
// until the results first ask for it: it then becomes a group result in its
// place.  Each calculation reads new space results, and `enlazar` links
// every group to them again.  Their nodes in the results tree and the
// tree's commands on them are the forms' business
// (results/forms/groups/NodosAgrupaciones.h).
#include <memory>
#include <string>
#include <vector>

#include "results/groups/UnionResEspacio.h"

class GruposEspacios;
class ResEdificio;

class Agrupaciones {
 public:
  // The view of these groups (not owned).
  explicit Agrupaciones(GruposEspacios& grupos);
  // Over groups of its own, none at first.
  Agrupaciones();
  ~Agrupaciones();

  // Takes a new group.
  UnionResEspacio* anadir(std::unique_ptr<UnionResEspacio> grupo);
  // Destroys the group; no form keeps it.
  void eliminar(UnionResEspacio* grupo);
  // Destroys every group; no form keeps one.
  void vaciar();

  // Every group as a group result, in order.
  std::vector<UnionResEspacio*> grupos() const;
  // The group of that name, or null.
  UnionResEspacio* buscar(const std::string& nombre) const;

  // Links every group, in order, to the building's space results and
  // computes its area and, for "Máximo de la suma", its peaks.
  void enlazar(ResEdificio& edificio);
  // The space results are going away: no group keeps them (their names
  // stay for the next results).
  void soltarMiembros();
  // The peaks of every "Máximo de la suma" group again (the load files
  // were attached).
  void calcularPuntas();

  GruposEspacios& registro() const { return grupos_; }

 private:
  std::unique_ptr<GruposEspacios> propios_;
  GruposEspacios& grupos_;
};
