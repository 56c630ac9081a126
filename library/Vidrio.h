#pragma once
// A glass of the simpler window description (record GLASS-TYPE): its
// shading coefficient, taken as written, and its conductance.
#include "core/Campos.h"
#include "core/Contenedor.h"

#include <cstdint>
#include <string>

namespace plataforma {
class InformePDF;
}

class Vidrio : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 29;

  explicit Vidrio(const std::string& nombre);
  ~Vidrio() override;

  static void registrar();

  // By name from the table kCampos: "Nombre", "FACTORSOLAR", "U" ("0.00").
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  float dameFactorSolar() const { return coeficienteSombra; }
  float dameConductancia() const { return conductancia; }

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  // Solar factor and transfer coefficient, one line each.
  using ObjetoBase::escribirPDF;
  void escribirPDF(plataforma::InformePDF& documento);

 private:
  static const campos::Tabla kCampos;
  float coeficienteSombra = 0.0f;
  std::int32_t colorCoeficienteSombra = ESTADO_DEFECTO;
  float conductancia = 0.0f;
  std::int32_t colorConductancia = ESTADO_DEFECTO;
};
