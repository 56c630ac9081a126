#pragma once
// The operating-condition libraries: kind 0 the standard list
// ("BDCondicionesEstandar", the conditions of the standard library file),
// kind 3 the project's list ("BDCondicionesPrograma", the conditions of the
// open project, completed with the standard ones it lacks).  Any other kind
// has no list.
//
// While a project or an engine input is written, a list keeps the names of
// the conditions that the spaces use, so that only those are written.  The
// conditions a user edits are the project list's: when the standard list
// writes a used condition that the project list also holds, the project's
// version is written.
#include "library/bdLibreria.h"

#include <iosfwd>
#include <string>
#include <vector>

class bdCondicionOperacion : public bdLibreria {
 public:
  bdCondicionOperacion(const std::string& nombre, std::uint8_t tipoLista);
  ~bdCondicionOperacion() override;

  // The list of kind 0 or 3, made on first use; null for any other kind.
  static bdCondicionOperacion* dameInstancia(std::uint8_t tipo);
  static bdCondicionOperacion* existente(std::uint8_t tipo);
  // Empties the list and deletes it (the next dameInstancia makes a new one).
  void destruirInstancia() override;
  void liberar() { destruirInstancia(); }

  // Every condition of a whole file (the standard library file): its
  // SPACE-CONDITIONS records, then the SYSTEM-CONDITIONS records of the
  // conditions read.  A record that cannot be isolated ends the reading.
  void leerBDL(LeerBDL* lector) override;
  // The one condition `nombre` of a project file, unless the list holds it:
  // the space record named nombre (or nombre + "_SPC") and the system record
  // named nombre (or nombre + "_AC" / "_NOAC").
  void leerProyecto(LeerBDL* lector, const std::string& nombre);
  bool tieneCondicionesSistema() const { return condicionesSistemaLeidas_; }

  // The conditions named in the used names, in that order.
  void escribirBDLProyecto(std::ostream& fichero, bool ponderaciones);
  void escribirBDLProyecto(std::ostream& fichero) override { escribirBDLProyecto(fichero, false); }
  // The conditions named in the list, in its order (a name given twice is
  // written twice).
  void escribirLista(std::ostream& fichero, bool ponderaciones, const std::vector<std::string>& nombres);

  // Adds the name to the used names unless it is there already (letter
  // case ignored).
  void anadirUsada(const std::string& nombre);
  void vaciarUsadas() { usadas_.clear(); }
  const std::vector<std::string>& dameUsadas() const { return usadas_; }

  // Takes a condition out without deleting it; null is ignored.
  void quitarHijo(ObjetoBase* hijo) override;
  // True when no condition of the list has the name.
  bool esNombreValido(const std::string& texto) override;
  // Takes out and deletes every condition.
  void vaciar() override;

  // The names (or visible names) of the conditions of one space kind.
  void llenarListaPorTipo(std::vector<std::string>& lista, const std::string& tipoEspacio, bool visible);
  // The visible name ("NombreV") of every condition, in list order.
  void llenarListaNombresV(std::vector<std::string>& lista);
  void dameNombresV(std::vector<std::string>& lista) { llenarListaNombresV(lista); }
  // The conditions of the other list whose names this list lacks, copied in.
  void copiarCondiciones(bdCondicionOperacion* otra);

 private:
  // The condition that a used name writes: the project list's when the
  // standard list writes one that the project also holds.
  ObjetoBase* condicionAEscribir(const std::string& nombre) const;

  bool condicionesSistemaLeidas_ = false;
  std::vector<std::string> usadas_;
};
