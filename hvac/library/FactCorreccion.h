#pragma once
// Base of the correction factors that correct an equipment's nominal
// capacity, consumption or efficiency for its operating conditions: the
// behaviour curve (Curva, code 65) and the tables of one, two and three
// independent variables (TablasTip1, TablasTip2, TablasTip3: 67, 68, 69).
// Equipment name their factors; a factor is found by its name in the
// correction-factor lists (bdTablas).
//
// Besides the data, every factor gives its value at a point (valor): the
// systems engine's stand-in needs it.  docs/decisions.md states the rules.
#include "core/Contenedor.h"

#include <string>
#include <vector>

// The value of a factor at a point, or why it has none.
struct ValorFactor {
  bool valido = false;
  double valor = 0.0;
  std::string motivo;  // empty when valido

  static ValorFactor de(double v) { return {true, v, {}}; }
  static ValorFactor sin(std::string porque) { return {false, 0.0, std::move(porque)}; }
};

class FactCorreccion : public Contenedor {
 public:
  explicit FactCorreccion(const std::string& nombre);

  const std::string& dameTipoObjeto() const { return tipoObjeto; }
  const std::string& dameTipoPropiedad() const { return tipoPropiedad; }

  // True when an equipment of the program equipment list names this factor
  // (exactly) among its correction factors.
  bool estaEnUso() override;

  // The factor's value at the point (one value per independent variable).
  virtual ValorFactor valor(const std::vector<double>& x) const = 0;

 protected:
  // The keyword record of a factor: the quoted short name, " = CURVE", the
  // library line (escribirBDL only) and the closing line.
  void escribirRegistro(std::ostream& fichero, bool conLibreria);
  // Reads the library mark ("LIBRARY " = YES) of the record.
  void leerRegistro(LeerBDL* lector);
  // The summary row: the short name, then "--" for a library item, else
  // "SI".
  void filaResumen(std::vector<std::string>& fila);

  std::string tipoObjeto;
  std::string tipoPropiedad;
};
