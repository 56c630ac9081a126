#pragma once
// A behaviour curve: a sum of terms, each a coefficient times the product
// of the independent variables raised to the term's exponents, with a name,
// a minimum and a maximum per variable.
//
// Numbers are kept as the "%g" texts of their single-precision values (one
// half is "0.5", 0.123456789 is "0.123457").  The exponent of variable k in
// term j (both from 0) is element j * n + k of the exponents.
#include "hvac/library/FactCorreccion.h"

#include <cstdint>
#include <string>
#include <vector>

class Curva : public FactCorreccion {
 public:
  static constexpr std::uint8_t TIPO = 65;

  explicit Curva(const std::string& nombre);

  int dameNumeroVariables() const { return numeroVariablesIndependientes; }
  int dameNumeroCoeficientes() const { return static_cast<int>(coeficientes.size()); }
  int dameNumeroExponentes() const { return static_cast<int>(exponentes.size()); }
  // Indexes from 0; an index outside the list throws std::out_of_range.
  const std::string& dameCoeficiente(int i) const;
  const std::string& dameExponente(int i) const;
  const std::string& dameNombreVariable(int i) const;
  const std::string& dameMaximoVariable(int i) const;
  const std::string& dameMinimoVariable(int i) const;

  // The text as a number within -1e16 ... 1e16 (0, after the converter's
  // message, when it is none or out of range), appended as its "%g" text.
  void anadirCoeficiente(const std::string& texto);
  void anadirExponente(const std::string& texto);
  void anadirMaximoVariable(const std::string& texto);
  void anadirMinimoVariable(const std::string& texto);
  // Appended as given.
  void anadirNombreVariable(const std::string& texto);
  // Empties the coefficients and the exponents.
  void vaciarTerminos();
  // Empties the names, maxima and minima.
  void vaciarVariables();

  // Reads n and the variables, terms and "Modificado" of a
  // "CurvaComportamiento" element, appending to what the curve holds.
  void leerXML(int n, pugi::xml_node elemento);

  // Σ c_j · Π x_k^e_jk, each x_k held within its minimum and maximum.
  ValorFactor valor(const std::vector<double>& x) const override;

  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  void dameAtributoLogico(const std::string& nombre, bool& valor) override;
  void ponAtributoTexto(const std::string& nombre, const std::string& valor) override;
  // Whatever the name: the number of variables, truncated toward zero.
  void ponAtributoReal(const std::string& nombre, float valor) override;
  void ponAtributoLogico(const std::string& nombre, bool valor) override;

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  void escribirCalculo(std::ostream& fichero) override;
  // "CurvaComportamiento" of the equipment database and the project's
  // systems file, put first under the node.
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  // "CurvaComportamiento" of the systems engine's input, put first.
  void escribirXMLTablas(DocumentoXML& documento, pugi::xml_node nodo) override;
  // The curve's definition in the report, when it is modified.
  void rellenarRejilla(plataforma::InformePDF& documento) override;
  // The short name becomes the other's "Nombre completo"; a library source
  // makes this one a library item.
  void copiarAtributosDe(ObjetoBase* origen) override;
  // A copy of origen into the program (reference) list: origen's name, or
  // a unique name made from it when the list holds that name or renombrar
  // asks for one.  Returns the copy's name.
  std::string copiarAPrograma(ObjetoBase* origen, bool renombrar) override;
  std::string copiarAReferencia(ObjetoBase* origen, bool renombrar) override;
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

  // The exponents of the systems engine's input: those of terms 2 to m, a
  // term's exponents joined by "/", terms by ";", between double quotes.
  std::string textoExponentesMotor() const;

 private:
  void anadirNumero(std::vector<std::string>& lista, const std::string& texto);
  std::string copiarEn(std::uint8_t tipoLista, ObjetoBase* origen, bool renombrar);

  std::int32_t numeroVariablesIndependientes = 1;
  std::vector<std::string> nombresVI;
  std::vector<std::string> maximosVI;
  std::vector<std::string> minimosVI;
  std::vector<std::string> coeficientes;
  std::vector<std::string> exponentes;
  bool modificado = false;
};
