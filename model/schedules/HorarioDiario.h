#pragma once
// A day schedule: 24 hourly values of one kind (fraction, temperature or
// on/off), hour 0 first.  Fraction profiles are held in percent (0 to 100)
// and written to keyword records as fractions.  Day schedules live in the
// day-schedule lists while a file is read, so that the annual schedules read
// after them can copy their profiles, and in the user store "HDiario.bin".
#include "core/Campos.h"
#include "core/ObjetoBase.h"
#include "model/schedules/TipoHorario.h"

#include <array>
#include <cstdint>

class HorarioDiario : public ObjetoBase {
 public:
  static constexpr std::uint8_t kTipo = 35;
  static constexpr int kHoras = 24;
  static constexpr const char* kPalabra = "DAY-SCHEDULE-PD";

  explicit HorarioDiario(const std::string& nombre);
  static void registrar();

  // By name from the table kCampos: "Tipo" (the editor word of the kind;
  // set from any type word), "Indice"; the list "Valores": the 24 values as
  // short decimal texts, set value i from entry i (the user's decimal
  // separator, at most 24 entries; a text that is no number leaves that
  // hour as it was and marks the input error).
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // Clears the list first, whatever the name.
  void dameAtributoLista(const std::string& nombre, std::vector<std::string>& lista) override;

  // DAY-SCHEDULE-PD: TYPE, INDEX and VALUES.  A VALUES list that begins
  // with a repeat mark leaves the values as they were and marks the
  // schedule as malformed (estaMalDefinido), for the list to refuse it.
  void leerBDL(LeerBDL* lector) override;
  // The record form of the day schedule (fraction profiles as fractions).
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLMurvane(std::ostream& fichero) override;
  // The store line: quoted name, type, status number and the 24 values.
  void escribirLinea(std::string& linea) override;
  void leerLinea(const std::string& linea) override;

  TipoHorario dameTipoHorario() const { return tipoHorario; }
  const std::array<float, kHoras>& dameValores() const { return valores; }
  void ponValores(const std::array<float, kHoras>& v) { valores = v; }
  std::int32_t dameIndice() const { return indice; }
  // Whether INDEX came from the record read.
  bool tieneIndiceLeido() const { return colorIndice != ESTADO_DEFECTO; }
  bool estaMalDefinido() const { return malDefinido; }

 private:
  static const campos::Tabla kCampos;
  std::int32_t indice = 0;
  std::int32_t colorIndice = ESTADO_DEFECTO;
  TipoHorario tipoHorario = TipoHorario::Fraccion;
  std::array<float, kHoras> valores{};
  std::int32_t numeroEstado = ESTADO_DEFECTO;
  std::int32_t colorTipo = ESTADO_DEFECTO;
  std::int32_t colorValores = ESTADO_DEFECTO;
  bool malDefinido = false;
};
