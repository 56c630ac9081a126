#pragma once
// The general data of a project as the general-data dialog edits them: a
// name, a locality, the default space height, the building rotation, a day
// and month and the date 13 days before it.  Written to no record.
#include "core/Campos.h"
#include "core/ObjetoBase.h"

#include <cstdint>
#include <string>
#include <vector>

class DatosGenerales : public ObjetoBase {
 public:
  explicit DatosGenerales(const std::string& nombre);
  ~DatosGenerales() override;

  // By name from the table kCampos: "Nombre", "Localidad"; "Altura
  // espacios", "Building" as "0.00"; "Dia", "Mes", "Dia anterior", "Mes
  // anterior" as "0"; the states of "Localidad", "Altura espacios",
  // "Building", "Dia", "Mes".
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  const std::string& dameLocalidad() const { return localidad_; }
  float dameAlturaEspacios() const { return alturaEspacios_; }
  float dameGiro() const { return giro_; }
  int dameDia() const { return dia_; }
  int dameMes() const { return mes_; }
  // Stores the display state of "Nombre", "Localidad", "Altura espacios",
  // "Building", "Dia" or "Mes".
  void ponColorAtributo(const std::string& nombre, std::int32_t estado);

  // Tests day and month and computes the date 13 days earlier, valid or not:
  // a valid date leaves both states at 0, an invalid one at 255 with the
  // entry-error mark set.
  void comprobarFechaAnterior();
  // Appends the twelve month names.
  static void llenarMeses(std::vector<std::string>& lista);

 private:
  static const campos::Tabla kCampos;
  std::int32_t estadoNombre_ = ESTADO_DEFECTO;
  std::string localidad_;
  std::int32_t estadoLocalidad_ = ESTADO_DEFECTO;
  float alturaEspacios_ = 3.0f;
  std::int32_t estadoAlturaEspacios_ = ESTADO_DEFECTO;
  float giro_ = 0;
  std::int32_t estadoGiro_ = ESTADO_DEFECTO;
  std::int32_t dia_ = 15;
  std::int32_t estadoDia_ = ESTADO_DEFECTO;
  std::int32_t diaAnterior_ = 1;
  std::int32_t mes_ = 1;
  std::int32_t estadoMes_ = ESTADO_DEFECTO;
  std::int32_t mesAnterior_ = 1;
};
