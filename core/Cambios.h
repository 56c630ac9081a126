#pragma once
// Whether the open project changed since it was saved and whether its
// results belong to it: once for the program's own calculation, once for
// the export to the sibling program.  The flags travel in the project file
// as the lines "CAMBIO" and "CAMBIO-MURVANE".
//
// Code names a flag by its Marca.  By name, through the attribute
// operations of ObjetoBase, the flags are "Cambios", "Calculado", "Cambios
// Murvane" and "Calculado Murvane" of the kind's table, so that a misspelt
// name is told as a fault as for any attribute.
#include "core/Campos.h"
#include "core/ObjetoBase.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class Cambios : public ObjetoBase {
 public:
  enum class Marca : std::uint8_t { Cambios, Calculado, CambiosMurvane, CalculadoMurvane };

  // The open project's flags, made on first use with every flag clear.
  static Cambios* dameInstancia();
  static void destruirInstancia();

  // Clears the four flags (new project, opened project).
  void inicializar();
  bool dameEstado(Marca marca) const;
  // Sets one flag; a change clears the matching calculated flag.
  void ponEstado(Marca marca, bool valor);
  // The project changed in what no calculation reads (its groups of
  // results): it is to be saved, and its results still belong to it.
  void marcarSinRecalcular() { cambios = true; }

  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // Reads both lines from the project text.
  void leerBDL(LeerBDL* lector) override;
  // Writes "$", "CAMBIO = ..." and "CAMBIO-MURVANE = ...".
  void escribirBDL(std::ostream& fichero) override;

 private:
  friend class ObjetosProyecto;
  Cambios();
  ~Cambios() override;

  static const campos::Tabla kCampos;

  bool cambios = false;
  bool calculado = false;
  bool cambiosMurvane = false;
  bool calculadoMurvane = false;
};
