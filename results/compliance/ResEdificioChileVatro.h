#pragma once
// The building node of the compliance results of the Chilean edition: the
// building demand of the cases O (the project run) and M (the reference
// run), and P, a third case that no calculation fills (it stays 0); the
// Chilean verdict by building type (a single-family house on its totals,
// every other building space by space); the consumption figures with the
// fixed efficiencies 0.75 (heating) and 2.0 (cooling); the tables of the
// Chilean form and of the report.  Its children are the floor results.
#include <array>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "results/compliance/DemandaCaso.h"
#include "results/compliance/ResEdificioVatro.h"

class LectorResultados;

class ResEdificioChileVatro : public Contenedor {
 public:
  // Makes sure the table of heating and cooling systems exists.
  explicit ResEdificioChileVatro(const std::string& nombre);

  // The building section of the project run (case O); false when it is not
  // whole.
  bool leerProyecto(LectorResultados& lector);
  // The reference run, read into a building result of its own, as case M;
  // then the monthly sums and the consumptions.  False, and nothing taken,
  // when its table does not list the project's spaces by name in order.
  bool ponerCasoM(const ResEdificioChileVatro& referencia);
  bool hayReferencia() const { return referenciaLeida; }

  // The verdict by the building type of the model's building.  Equality
  // complies; without a reference read there is no passing verdict.
  bool cumple() const;
  // The verdict, and ten texts: the monthly sums of O, P and M and the four
  // consumptions, as absolute values.
  bool cumpleResumen(std::vector<std::string>& lista) const;
  std::array<float, 4> calcularPorcentajes() const;
  void llenarTabla(ListasTabla& listas) const;
  void dameTablaEspacios(ListasTabla& listas) const;
  // Months, heating O, heating P, cooling O, cooling P, heating M, cooling M.
  void llenarTablaMensualCasos(ListasTabla& listas) const;
  // Floor names, then the floors' area-weighted figures of each case.
  void llenarTablaPlantas(ListasTabla& listas);

  // "Nombre"; "calTotal", "refTotal", "calTotalM", "refTotalM" (text "0.00"
  // and float), "calTotalP", "refTotalP" (text); "Consumo cal", "Consumo
  // ref", "Consumo calM", "Consumo refM" (float); "nZonas" (int).
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  void dameAtributoReal(const std::string& nombre, float& valor) override;
  void dameAtributoEntero(const std::string& nombre, int& valor) override;

  DemandaCaso casoO, casoP, casoM;
  float rendimientoCalefaccion = 0.75f;
  float rendimientoRefrigeracion = 2.0f;
  float consumoCal = 0.0f, consumoRef = 0.0f, consumoCalM = 0.0f, consumoRefM = 0.0f;
  TablaZonas tablaO, tablaP, tablaM;

 private:
  bool referenciaLeida = false;
};
