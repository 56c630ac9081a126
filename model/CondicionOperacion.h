#pragma once
// A space operating condition (type code 36).
//
// This is the least the building and the spaces need of it: its name, the
// texts "Condicion", "Tipo espacio", "NombreV" and "Horario Infiltración",
// the reals "Horas Iluminación", "Área" and "Caudal".  The full condition
// with its schedules and records replaces it.
#include "core/ObjetoBase.h"

#include <cstdint>
#include <string>

class CondicionOperacion : public ObjetoBase {
 public:
  static constexpr std::uint8_t TIPO = 36;

  explicit CondicionOperacion(const std::string& nombre);

  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  void dameAtributoReal(const std::string& nombre, float& valor) override;
  void ponAtributoTexto(const std::string& nombre, const std::string& valor) override;
  void ponAtributoReal(const std::string& nombre, float valor) override;

 private:
  std::string condicion_;
  std::string tipoEspacio_;
  std::string nombreV_;
  std::string condicionCTE_;
  std::string horarioInfiltracion_;
  float horasIluminacion_ = 0;
  float area_ = 0;
  float caudal_ = 0;
};
