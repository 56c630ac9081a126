#pragma once
// What the behaviour tables of one, two and three independent variables
// share (TablasTip1, TablasTip2, TablasTip3): for each variable a name, a
// stated minimum and maximum and the ordered grid values; the dependent
// values of the whole grid; the "Modificado" mark; their attributes, XML
// forms, keyword records, summary row, copies and value.
//
// Values are kept as the "%g" texts of their single-precision values.  The
// grid values of every variable lie within -1000 ... 1000; the dependent
// values within the kind's own range.  Limits within -999999 ... 999999.
// A value out of range, or a text that is no number, is stored as 0 (a
// range failure after the converter's message).
#include "hvac/library/FactCorreccion.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TablaFactor : public FactCorreccion {
 public:
  int dameNumeroVariables() const { return numeroVariables; }
  int dameNumeroValoresVI(int n) const;  // n from 1
  int dameNumeroValoresVD() const { return static_cast<int>(valoresVD.size()); }
  // Value i (from 0) of variable n (from 1); indexes outside the list throw
  // std::out_of_range.
  const std::string& dameValorVI(int i, int n) const;
  const std::string& dameValorVD(int i) const;

  // The text as a number appended to variable n (1 to the kind's number of
  // variables; other n do nothing) or to the dependent values.
  void anadirValorVI(const std::string& texto, int n);
  void anadirValorVD(const std::string& texto);
  // Empties every value list; names, limits and "Modificado" stay.
  void vaciarValores();

  // Position in the dependent values of the grid point with the index of
  // each variable (from 0).
  virtual std::size_t posicion(const std::array<std::size_t, 3>& indices) const = 0;

  // Linear in each variable between the grid points, each variable held at
  // the grid's ends; no value when the lists do not fit together.
  ValorFactor valor(const std::vector<double>& x) const override;

  // Reads the table from its project-form element ("TablaComportamiento_Niveles").
  void leerXML(pugi::xml_node elemento);

  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  void dameAtributoLogico(const std::string& nombre, bool& valor) override;
  void dameColorAtributo(const std::string& nombre, int& estado) override;
  void ponAtributoTexto(const std::string& nombre, const std::string& valor) override;
  void ponAtributoLogico(const std::string& nombre, bool valor) override;

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  void escribirCalculo(std::ostream& fichero) override;
  // The project form, "TablaComportamiento_Niveles", put first under the node.
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  // The systems engine's form, "TablaComportamiento", put first under the node.
  void escribirXMLTablas(DocumentoXML& documento, pugi::xml_node nodo) override;
  // A library source makes this table a library item (one-variable tables
  // also take its short name); nothing else is copied.
  void copiarAtributosDe(ObjetoBase* origen) override;
  // A copy of origen's values, names, limits and types into the program
  // (reference) list under origen's name, or a unique name made from it
  // when the list holds that name or renombrar asks for one; without
  // renombrar the copy takes origen's short name.  Returns the copy's name.
  std::string copiarAPrograma(ObjetoBase* origen, bool renombrar) override;
  std::string copiarAReferencia(ObjetoBase* origen, bool renombrar) override;
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

 protected:
  TablaFactor(const std::string& nombre, std::uint8_t tipo, int numeroVariables, float minimoVD);

  // The report rows the three kinds share: the table's heading, its
  // properties and the variables' table; then the kind writes its values.
  void escribirCabeceraInforme(plataforma::InformePDF& documento, const std::string& titulo);
  // The values of variable n joined by ";".
  const std::vector<std::string>& valores(int n) const { return valoresVI[n - 1]; }

  int numeroVariables;
  float minimoVD;
  std::array<std::vector<std::string>, 3> valoresVI;
  std::vector<std::string> valoresVD;
  std::array<float, 3> minVI{};
  std::array<float, 3> maxVI{};
  std::array<std::string, 3> nomVariable{"Sin definir", "Sin definir", "Sin definir"};
  bool modificado = false;
  std::int32_t colorNombre = ESTADO_DEFECTO;

 private:
  void anadirValor(std::vector<std::string>& lista, const std::string& texto, float minimo);
  std::string copiarEn(std::uint8_t tipoLista, ObjetoBase* origen, bool renombrar);
  // The limit field of an attribute name, or null.
  float* limite(const std::string& nombre);
};

// A table of one independent variable (code 67): dependent value i belongs
// to value i of the variable; dependent values within 0 ... 1000.
class TablasTip1 : public TablaFactor {
 public:
  static constexpr std::uint8_t TIPO = 67;
  explicit TablasTip1(const std::string& nombre);

  int dameNumeroValores() const { return dameNumeroValoresVI(1); }
  // The pair (value i of the variable, dependent value i).
  std::vector<std::string> dameFila(int i) const;

  std::size_t posicion(const std::array<std::size_t, 3>& indices) const override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;
};

// A table of two independent variables (code 68): the value at value i of
// the first and value j of the second is dependent value j·N1 + i;
// dependent values within 0 ... 1000.
class TablasTip2 : public TablaFactor {
 public:
  static constexpr std::uint8_t TIPO = 68;
  explicit TablasTip2(const std::string& nombre);

  std::size_t posicion(const std::array<std::size_t, 3>& indices) const override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;
};

// A table of three independent variables (code 69): the value at value i
// of the first, m of the second and j of the third is dependent value
// (i·N3 + j)·N2 + m; dependent values within -1000 ... 1000.
class TablasTip3 : public TablaFactor {
 public:
  static constexpr std::uint8_t TIPO = 69;
  explicit TablasTip3(const std::string& nombre);

  std::size_t posicion(const std::array<std::size_t, 3>& indices) const override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;
};
