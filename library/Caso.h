#pragma once
// A set of up to three named cases (record CASE-TYPE); "Ninguno" marks a
// case not given.
#include "core/Campos.h"
#include "core/Contenedor.h"

#include <cstdint>
#include <string>

namespace plataforma {
class InformePDF;
}

class Caso : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 28;
  static constexpr const char* kNinguno = "Ninguno";

  explicit Caso(const std::string& nombre);
  ~Caso() override;

  static void registrar();

  // By name from the table kCampos: "Nombre", "CASO1" ... "CASO3";
  // "NumeroDeCasos": the cases that are neither "Ninguno" nor empty.
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // Case i, 1 to 3 (kNinguno when unset); any other i is a programming
  // error.
  const std::string& dameCaso(int i) const { return i == 1 ? caso1 : i == 2 ? caso2 : caso3; }

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  // One unframed row: the name and the first two cases.
  using ObjetoBase::escribirPDF;
  void escribirPDF(plataforma::InformePDF& documento);

 private:
  static const campos::Tabla kCampos;
  std::int32_t colorNombre = ESTADO_DEFECTO;
  std::string caso1 = kNinguno;
  std::int32_t colorCaso1 = ESTADO_DEFECTO;
  std::string caso2 = kNinguno;
  std::int32_t colorCaso2 = ESTADO_DEFECTO;
  std::string caso3 = kNinguno;
  std::int32_t colorCaso3 = ESTADO_DEFECTO;
};
