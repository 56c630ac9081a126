#pragma once
// Whether the open project changed since it was saved and whether its
// results belong to it: once for the program's own calculation, once for
// the export to the sibling program.  The flags travel in the project file
// as the lines "CAMBIO" and "CAMBIO-MURVANE".
#include "core/ObjetoBase.h"

#include <iosfwd>
#include <string>

class Cambios : public ObjetoBase {
 public:
  // The open project's flags, made on first use with every flag clear.
  static Cambios* dameInstancia();
  static void destruirInstancia();

  // Clears the four flags (new project, opened project).
  void inicializar();
  // "Cambios", "Calculado", "Cambios Murvane" or "Calculado Murvane";
  // false for any other name.
  bool dameEstado(const std::string& nombre) const;

  // Sets one flag; a change clears the matching calculated flag.
  void ponAtributoLogico(const std::string& nombre, bool valor) override;
  // Reads both lines from the project text.
  void leerBDL(LeerBDL* lector) override;
  // Writes "$", "CAMBIO = ..." and "CAMBIO-MURVANE = ...".
  void escribirBDL(std::ostream& fichero) override;

 private:
  friend class ObjetosProyecto;
  Cambios();
  ~Cambios() override;

  bool cambios = false;
  bool calculado = false;
  bool cambiosMurvane = false;
  bool calculadoMurvane = false;
};
