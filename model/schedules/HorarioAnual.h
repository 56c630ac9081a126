#pragma once
// An annual schedule: every day of the 365-day year (which starts on a
// Monday) takes one of at most ten day profiles ("slots") of 24 hourly
// values.  The schedule keeps its own copy of the profiles and a table that
// gives each day its slot; week schedules and periods exist only in its
// keyword records, which reading expands and writing rebuilds.
//
// Operating conditions name annual schedules for their gains, set points,
// equipment and ventilation; the schedule editor builds them; the annual
// schedule lists keep them.
#include "core/Campos.h"
#include "core/ObjetoBase.h"
#include "model/schedules/TipoHorario.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plataforma {
class InformePDF;
}

class HorarioAnual : public ObjetoBase {
 public:
  static constexpr std::uint8_t kTipo = 33;
  static constexpr int kHoras = 24;
  static constexpr int kDias = 365;
  static constexpr int kEntradasDias = 379;
  static constexpr int kSlots = 10;
  static constexpr int kValoresSlot = 12;  // rows of profile values kept
  static constexpr const char* kPalabra = "SCHEDULE-PD";

  explicit HorarioAnual(const std::string& nombre);
  static void registrar();

  // By name from the table kCampos: the texts "Tipo" (editor word),
  // "Grupo" and (set only) "Nombre"; "Utilizado"; "HR" (set as a real: the
  // infiltration profiles of an air-change rate); the lists "Semanales":
  // the ten slot names (" " for a free one), "Dia" and "Mes": the end day
  // and month of each period, as "0.00" texts (set: integers 0 to 100, 3
  // for an entry out of range or no number).
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // A name whose text the table does not give shows "Atributo erroneo
  // pedido a horario anual".
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  // Clears the list first, whatever the name.
  void dameAtributoLista(const std::string& nombre, std::vector<std::string>& lista) override;

  // Reads a SCHEDULE-PD record, resolving its week and day schedules in the
  // week and day lists of the list kind.  A period's end month outside 1 to
  // 12 or end day outside 0 to 31 is noted with the record and key
  // (campos::anotarRechazo) and taken as 12 (month) or 31 (day), the ends of
  // the year.
  void leerBDLAnual(LeerBDL* lector, int tipoLista) override;
  // The store line (user store "HAnual.bin").
  void escribirLinea(std::string& linea) override;
  void leerLinea(const std::string& linea) override;
  // Day table, slot indexes, names and values, type and group of another
  // annual schedule (not its name, periods or used mark).
  void copiarAtributosDe(ObjetoBase* origen) override;

  // The report section: name and group, each profile's hourly values and
  // the calendar of the year.
  using ObjetoBase::escribirPDF;
  void escribirPDF(plataforma::InformePDF& documento);

  // The record sets: the day profiles in use, one week schedule per
  // distinct week and the SCHEDULE-PD, names generated from the position of
  // the schedule in its list.  Project files and demand inputs; the
  // peak-load input (24 representative weeks); the sibling program's input.
  void escribirBDLConjunto(std::ostream& fichero, int posicion);
  void escribirBDLConjuntoPunta(std::ostream& fichero, int posicion);
  void escribirBDLConjuntoMurvane(std::ostream& fichero, int posicion);

  // Day number (1-365) to month and day; a month start gives day 0 of the
  // next month (273 is October 0), as older files hold it.
  static void fechaDeDia(int dia, int& mes, int& diaMes);
  // The same as a real date: the last day of a month stays in its month
  // (273 is September 30).
  static void fechaRealDeDia(int dia, int& mes, int& diaMes);
  // Day number of a day of a month; day 0 is the last day of the month
  // before.
  static int diaDeFecha(int diaMes, int mes);

  // --- the schedule editor's access ----------------------------------------
  TipoHorario dameTipoHorario() const { return tipoHorario; }
  const std::string& dameGrupoHorario() const { return grupoHorario; }
  // Whether the group was read from a record or set (the store lines of
  // "HAnual.bin" carry none).
  bool grupoDado() const { return colorGrupoHorario != ESTADO_DEFECTO; }
  // Slot i (0-9): its name (" " when free) and 24 values.
  const std::string& dameNombreSlot(int i) const { return nombresSlot.at(i); }
  void ponNombreSlot(int i, const std::string& n) { nombresSlot.at(i) = n; }
  bool slotEnUso(int i) const;
  const std::array<float, kHoras>& dameValoresSlot(int i) const { return valoresSlot.at(i); }
  void ponValoresSlot(int i, const std::array<float, kHoras>& v) { valoresSlot.at(i) = v; }
  std::int32_t dameIndiceSlot(int i) const { return indicesSlot.at(i); }
  void ponIndiceSlot(int i, std::int32_t v) { indicesSlot.at(i) = v; }
  // Slot of day j (0-364); -1 when the day has no profile.
  std::int32_t dameSlotDia(int j) const { return tablaDias.at(j); }
  void ponSlotDia(int j, std::int32_t slot) { tablaDias.at(j) = slot; }
  // Ends of the periods read or last written.
  const std::vector<int>& dameMesesFin() const { return mesesFin; }
  const std::vector<int>& dameDiasFin() const { return diasFin; }
  // Value of hour h (0-23) of day j: the value of the day's slot, 0 for a
  // day without profile.
  float dameValor(int j, int h) const;

 private:
  static const campos::Tabla kCampos;
  struct Conjunto;
  void escribirConjunto(std::ostream& f, int posicion, int modo);
  std::string nombreDiaGenerado(int posicion, int slot) const;
  int slotEscrito(std::int32_t entrada) const;

  std::array<std::int32_t, kEntradasDias> tablaDias{};
  std::array<std::int32_t, kValoresSlot> indicesSlot{};
  std::array<std::array<float, kHoras>, kValoresSlot> valoresSlot{};
  std::vector<std::string> nombresSlot;
  TipoHorario tipoHorario = TipoHorario::Fraccion;
  std::string grupoHorario = "Internas";
  std::vector<int> mesesFin{12};
  std::vector<int> diasFin{31};
  std::int32_t colorTipo = ESTADO_DEFECTO;
  std::int32_t colorGrupoHorario = ESTADO_DEFECTO;
};
