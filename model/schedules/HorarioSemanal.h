#pragma once
// A week schedule: the names of the day schedules of the seven days,
// Monday first.  Week schedules exist in files only as parts of annual
// schedules; the week-schedule lists hold them while a file is read.
#include "core/Campos.h"
#include "core/ObjetoBase.h"
#include "model/schedules/TipoHorario.h"

#include <cstdint>
#include <string>
#include <vector>

class HorarioSemanal : public ObjetoBase {
 public:
  static constexpr std::uint8_t kTipo = 34;
  static constexpr const char* kPalabra = "WEEK-SCHEDULE-PD";

  explicit HorarioSemanal(const std::string& nombre);
  static void registrar();

  // By name from the table kCampos: "Tipo"; the list "Diarios": the
  // day-schedule names in order (set: the names of the list replace the
  // week's).
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // Clears the list first, whatever the name.
  void dameAtributoLista(const std::string& nombre, std::vector<std::string>& lista) override;

  // WEEK-SCHEDULE-PD: TYPE (kept apart) and DAY-SCHEDULES: seven names,
  // the last one named repeated over the missing days; no names without
  // the keyword.
  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLMurvane(std::ostream& fichero) override;
  // The store line: quoted name, type, number of names and the names.
  void escribirLinea(std::string& linea) override;
  void leerLinea(const std::string& linea) override;

  const std::vector<std::string>& dameDiarios() const { return diarios; }

 private:
  static const campos::Tabla kCampos;
  std::vector<std::string> diarios;
  TipoHorario tipoHorario = TipoHorario::Fraccion;
  std::string tipoRegistro;
  std::int32_t colorTipo = ESTADO_DEFECTO;
  std::int32_t colorDiarios = ESTADO_DEFECTO;
  std::int32_t colorTipoRegistro = ESTADO_DEFECTO;
};
