#pragma once
// The schedules of the input: day schedules of 24 hourly values, week
// schedules of day schedules and annual schedules of week schedules by
// periods of the year.  Each annual schedule is expanded once into an hourly
// series aligned with the run: entry k is the value of simulated hour k.
#include <string>
#include <vector>

namespace motor {

class LeerBDL;
class Global2;

class ListaSchedule {
 public:
  static constexpr int diasAnio = 365;
  static constexpr int horasAnio = 8760;
  static constexpr int horasDia = 24;
  // The most entries an annual schedule's WEEK-SCHEDULES, MONTH and DAY
  // lists hold: at most that many periods.
  static constexpr int maxPeriodos = 256;

  // Reads and expands every schedule of the input over the run period of
  // the settings; a missing object, list or referenced name stops the run.
  ListaSchedule(LeerBDL& lector, const Global2& ajustes);
  ListaSchedule(const ListaSchedule&) = delete;
  ListaSchedule& operator=(const ListaSchedule&) = delete;

  // Hourly series of the annual schedule with exactly this name (quotes
  // included).  At least numeroHoras values; valid while the list lives.
  // An unknown name stops the run.
  const float* dameValores(const std::string& nombre) const;
  // The series of the schedule that the key of an object names (its quoted
  // name), or siFalta when the key is missing.
  const float* leerHorario(LeerBDL& objeto, const std::string& clave, const float* siFalta) const;
  // Index of the annual schedule of that name, -1 when there is none.
  int buscarAnual(const std::string& nombre) const;

  // Period of annual schedule `anual` that holds day `dia` (0-364): the
  // first whose end date is on or after the day, else the last one.
  int damePeriodo(int dia, int anual) const;
  static int dameDiaSemana(int dia) { return dia % 7; }
  // Day of the year of month index 0-11 and day index 0-30.
  static int dameDiaDelAno(int mes, int dia);
  // Month index 0-11 and day-of-month index of a day of the year.
  static void dameMesDia(int diaAnio, int& mes, int& dia);

  // Whether a value of an annual schedule's MONTH (mes) or DAY list is an
  // end date a period can have, and the message that names the schedule,
  // the key, the value and the range when it is not.
  static bool esFechaFin(bool mes, float valor);
  static std::string fechaFuera(const std::string& nombre, bool mes, float valor);
  // The message that names the schedule, the key (WEEK-SCHEDULES, MONTH or
  // DAY) and the count of a list longer than maxPeriodos.
  static std::string listaLarga(const std::string& nombre, const std::string& clave, std::size_t entradas);

  int numeroAnuales() const { return static_cast<int>(nombresAnuales.size()); }
  int numeroSemanales() const { return static_cast<int>(nombresSemanales.size()); }
  int numeroDiarios() const { return static_cast<int>(nombresDiarios.size()); }

  // Day schedules: quoted name and 24 values.
  std::vector<std::string> nombresDiarios;
  std::vector<std::vector<float>> valoresDiarios;
  // Week schedules: quoted name and the day schedule of week days 0-6.
  std::vector<std::string> nombresSemanales;
  std::vector<std::vector<int>> diariosSemana;
  // Annual schedules: quoted name, hourly series and, per period, its week
  // schedule, end month (1-12) and end day of the month (1-31).
  std::vector<std::string> nombresAnuales;
  std::vector<std::vector<float>> valoresAnuales;
  std::vector<std::vector<int>> semanalesPeriodo;
  std::vector<std::vector<int>> mesesFin;
  std::vector<std::vector<int>> diasFin;

 private:
  void leerDiarios(LeerBDL& lector);
  // Stops when a day schedule's value lies outside the range of its TYPE.
  static void comprobarValores(const LeerBDL& objeto, const std::string& nombre, const std::vector<float>& valores);
  void leerSemanales(LeerBDL& lector);
  void leerAnuales(LeerBDL& lector);
  void expandir();
  void alinear(const Global2& ajustes);
};

} // namespace motor
