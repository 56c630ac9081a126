#pragma once
// The library's tables of the project report, drawn on the report seam:
// the constructions table (a header, then one framed table per construction:
// its name and U value, one row per layer) and the summary tables of
// materials, frames and glazings (a heading, one row per used item).
#include "library/GestorBD.h"

#include <string>
#include <vector>

namespace plataforma {
class InformePDF;
}

class InformeLibreria {
 public:
  // 1.5 lines down, then the header row: name, material, thickness, U.
  static void escribirCabeceraCerramientos(plataforma::InformePDF& documento);
  // Nothing for an empty names list; otherwise the construction's row (name,
  // U = nombres[1]) and one row per layer (material, thickness).
  static void escribirTablaCerramiento(plataforma::InformePDF& documento,
                                       const std::vector<std::string>& nombres,
                                       const std::vector<std::string>& materiales,
                                       const std::vector<std::string>& espesores);
  static void escribirTitulo(plataforma::InformePDF& documento, const std::string& titulo);
  // One row of a summary table (nothing for an empty row): the column
  // widths of materials; equal widths for the other sections.
  static void escribirFilaResumen(plataforma::InformePDF& documento, GestorBD::Seccion seccion,
                                  const std::vector<std::string>& fila);
};
