#pragma once
// A frame profile of the simpler window description (record FRAMEK): its
// width, heat transfer coefficient and infiltration coefficient.
#include "core/Contenedor.h"

#include <cstdint>
#include <string>

namespace plataforma {
class InformePDF;
}

class MarcoK : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 31;
  // The absorptance every FRAMEK record carries.
  static constexpr float kAbsortividad = 0.7f;

  explicit MarcoK(const std::string& nombre);
  ~MarcoK() override;

  static void registrar();

  float dameAnchoPerfil() const { return anchoPerfil; }
  float dameCoeficienteTransferencia() const { return coeficienteTransferencia; }
  float dameCoeficienteInfiltracion() const { return coeficienteInfiltracion; }

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  // Width and coefficients, one line each.
  using ObjetoBase::escribirPDF;
  void escribirPDF(plataforma::InformePDF& documento);

 private:
  float anchoPerfil = 0.0f;
  float coeficienteInfiltracion = 0.0f;
  float coeficienteTransferencia = 0.0f;
};
