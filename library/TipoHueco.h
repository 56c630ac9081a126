#pragma once
// The simpler description of a window type (record TYPE-GAP): the name of a
// glass and of a frame profile, the frame percentage and a cost.
#include "core/Campos.h"
#include "core/Contenedor.h"

#include <cstdint>
#include <string>

namespace plataforma {
class InformePDF;
}

class TipoHueco : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 27;

  explicit TipoHueco(const std::string& nombre);
  ~TipoHueco() override;

  static void registrar();

  // By name from the table kCampos: "Nombre", "Vidrio", "Marco",
  // "Porcentaje", "CosteTH" (short decimal texts).
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  const std::string& dameVidrio() const { return nombreVidrio; }
  const std::string& dameMarco() const { return nombreMarco; }
  float damePorcentaje() const { return porcentaje; }
  float dameCoste() const { return coste; }

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  // Its report section: the name, then the standard frame profile it
  // names with the profile's own section.
  using ObjetoBase::escribirPDF;
  void escribirPDF(plataforma::InformePDF& documento);

 private:
  static const campos::Tabla kCampos;
  std::int32_t colorNombre = ESTADO_DEFECTO;
  std::string nombreVidrio = "Otro";
  std::int32_t colorNombreVidrio = ESTADO_DEFECTO;
  std::int32_t colorNombreMarco = ESTADO_DEFECTO;
  std::int32_t colorPorcentaje = ESTADO_DEFECTO;
  float porcentaje = 3.0f;
  std::string nombreMarco = "Otro";
  float coste = 10.0f;
  std::int32_t colorCoste = ESTADO_DEFECTO;
};
