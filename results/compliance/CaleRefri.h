#pragma once
// The heating and cooling systems that the Chilean compliance results offer
// for turning demand into consumption and fuel: for each heating system its
// efficiency, fuel and the fuel's calorific value; for each cooling system
// its efficiency and fuel; and the system chosen for each.  Read once from
// the defaults file "Defectos.inp" of the library folder.
#include <string>
#include <vector>

#include "core/ObjetoBase.h"

class CaleRefri : public ObjetoBase {
 public:
  // The table, read from the defaults file on first use.
  static CaleRefri* dameInstancia();
  static void destruirInstancia();

  // The lists of "Defectos.inp" (SISTEMAS-CALEFACCION, RENDIMIENTOS-
  // CALEFACCION, COMBUSTIBLE-CALEFACCION, PODER-CALORIFICO,
  // SISTEMAS-REFRIGERACION, RENDIMIENTOS-REFRIGERACION,
  // COMBUSTIBLE-REFRIGERACION).  A value list is cut to its systems; a
  // missing value is 1.  A missing file leaves every list empty.
  void leer();

  // "Calefacción" / "Refrigeración": the chosen system (text), the number of
  // systems (int), all the names (list); "CombustibleC" / "CombustibleR":
  // the fuels (list); "Poder calorífico", "RendimientoC", "RendimientoR":
  // the chosen system's value, 1 when the chosen name is in no list.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  void dameAtributoReal(const std::string& nombre, float& valor) override;
  void dameAtributoEntero(const std::string& nombre, int& valor) override;
  void dameAtributoLista(const std::string& nombre, std::vector<std::string>& lista) override;
  // Chooses a system, whether or not a list holds it.
  void ponAtributoTexto(const std::string& nombre, const std::string& valor) override;
  // The whole column of "Poder calorífico", "RendimientoC" or "RendimientoR".
  virtual void dameValores(const std::string& nombre, std::vector<float>& valores);

  std::string sistemaCalefaccion = "Ninguna";
  std::string sistemaRefrigeracion = "Ninguna";
  std::vector<std::string> sistemasCalefaccion;
  std::vector<float> rendimientosCalefaccion;
  std::vector<std::string> combustiblesCalefaccion;
  std::vector<float> poderesCalorificos;
  std::vector<std::string> sistemasRefrigeracion;
  std::vector<float> rendimientosRefrigeracion;
  std::vector<std::string> combustiblesRefrigeracion;

 private:
  CaleRefri() : ObjetoBase("CaleRefri") {}
  static CaleRefri* instancia_;
};
