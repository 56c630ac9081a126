#pragma once
// The project's groups of spaces (peak-load edition).
//
// The registry owns every group of the project, in the order of the project
// file and of the results tree's "Agrupaciones" node.  A group read with the
// project waits here until results are read; each calculation reads new
// space results, and `enlazar` links every group to them again.  Groups live
// until the user deletes them or the project is emptied.  Their nodes in the
// results tree and the tree's commands on them are the forms' business
// (results/forms/groups/NodosAgrupaciones.h).
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "results/groups/UnionResEspacio.h"

class LeerBDL;
class ResEdificio;

class Agrupaciones {
 public:
  // Takes a new group.
  UnionResEspacio* anadir(std::unique_ptr<UnionResEspacio> grupo);
  // Destroys the group; no form keeps it.
  void eliminar(UnionResEspacio* grupo);
  void vaciar();

  const std::vector<std::unique_ptr<UnionResEspacio>>& grupos() const { return grupos_; }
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

  // The project file's section: every group's SPC-UNION record.
  void escribirBDL(std::ostream& salida) const;
  // Every SPC-UNION record of the project text, in file order, as a new
  // group; stops at a name whose record can't be taken out.
  void leerBDL(LeerBDL& lector);

 private:
  std::vector<std::unique_ptr<UnionResEspacio>> grupos_;
};
