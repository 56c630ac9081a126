#pragma once
// The building node of the Spanish compliance results: the annual and
// monthly demand and the table of spaces of the project building and of its
// reference building, the verdict "CUMPLE" / "NO CUMPLE" on the annual
// demands, and the percentages and tables the compliance view, its form and
// the report show.  Its children are the floor results.
#include <array>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "results/compliance/DemandaCaso.h"

class LectorResultados;

// Seven parallel lists of texts: the columns of a table of spaces.
using ListasTabla = std::array<std::vector<std::string>, 7>;

class ResEdificioVatro : public Contenedor {
 public:
  explicit ResEdificioVatro(const std::string& nombre) : Contenedor(nombre) { tipo = 0; }

  // The building section of the project run; false when it is not whole.
  bool leerProyecto(LectorResultados& lector);
  // The reference run, read into a building result of its own: its demand
  // and table become the reference's, and the monthly sums are computed.
  // False, and nothing taken, when its table does not list the project's
  // spaces by name in the same order.
  bool ponerReferencia(const ResEdificioVatro& referencia);
  bool hayReferencia() const { return referenciaLeida; }

  // The verdict on the annual demands (stored in `cumplido`).  Without a
  // reference read there is no passing verdict.
  bool cumple();
  // The verdict, and four texts appended: heating and cooling as a
  // percentage of the reference's, and their shares of the project's demand.
  bool cumpleResumen(std::vector<std::string>& lista);
  // The same four figures as numbers.
  std::array<float, 4> calcularPorcentajes() const;
  // Rows of the per-space grid of the form, then "Total" with the area.
  void llenarTabla(ListasTabla& listas) const;
  // The report's table: the same columns, each number followed by two blanks.
  void dameTablaEspacios(ListasTabla& listas) const;
  // Months, project heating, reference heating, project cooling, reference
  // cooling: twelve values and their sum each.
  void llenarTablaMensual(std::array<std::vector<std::string>, 5>& listas) const;
  // The project's annual heating and cooling of a space (name without
  // regard to case); false when there is no such space.
  bool dameValorEspacio(const std::string& espacio, float& calefaccion, float& refrigeracion) const;

  // "Nombre"; "nZonas"; "CalTotal", "RefTotal", "CalTotal referencia",
  // "RefTotal referencia".
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  void dameAtributoReal(const std::string& nombre, float& valor) override;
  void dameAtributoEntero(const std::string& nombre, int& valor) override;

  bool cumplido = true;
  DemandaCaso proyecto;
  DemandaCaso referencia;
  TablaZonas tablaProyecto;
  TablaZonas tablaReferencia;

 private:
  void filas(ListasTabla& listas, bool informe) const;
  bool referenciaLeida = false;
};
