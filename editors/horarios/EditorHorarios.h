#pragma once
// The schedule editor without its widgets: the ten day schemes of the
// annual schedule being edited (names, 24 hourly values each), the scheme of
// every day of the year, the limits of the schedule's group, the selection
// of the year grid, and the commands on whole schedules of the project's
// list.  The editor's copy and the current schedule are kept equal by every
// edit; the whole copy reaches the schedule again when it is stored
// (leerEditor).  The window (TforVentanaHorarios) draws this state and
// hands it the user's gestures; tests drive it directly.
#include <array>
#include <optional>
#include <string>
#include <vector>

class HorarioAnual;
class bdHorariosAnuales;

namespace horarios {

inline constexpr int kHoras = 24;
inline constexpr int kDias = 365;
inline constexpr int kEsquemas = 10;
inline constexpr int kFilasValores = 12;
// The year grid: a header row and 53 weeks, a week column and 7 days.
inline constexpr int kFilasAnio = 54;
inline constexpr int kColumnasAnio = 8;

// One group node of the tree: its caption, what a schedule under it gets
// ("Tipo", "Grupo") and the limits and axis step of its values.
struct GrupoHorarios {
  const char* caption;
  const char* tipo;
  const char* grupo;
  float maximo;
  float minimo;
  float paso;
};

// "Fuentes Internas", "Temperaturas", "Equipo Acondicionador" and
// "Ventilación / Infiltración", in the tree's order.
const std::array<GrupoHorarios, 4>& grupos();
// The group of a node caption (compared exactly); null for any other.
const GrupoHorarios* grupoDeCaption(const std::string& caption);
// The group node a schedule of this "Grupo" is listed under: "Internas",
// "Temperaturas" and "Equipos" their own, any other text ventilation.
const GrupoHorarios& grupoDeHorario(const std::string& grupo);

// --- the year grid -----------------------------------------------------------
struct Celda {
  int columna = 0;
  int fila = 0;
  bool operator==(const Celda&) const = default;
};
// Day d (0-364) lies in row d/7 + 1, column d%7 + 1 (the year starts on a
// Monday).
Celda celdaDeDia(int dia);
// The day of a cell; -1 for the header row, the week column and the cells
// after 31 December.
int diaDeCelda(Celda c);
// What a cell of the year grid reads: "Sem", the weekdays, the week numbers
// and the days ("01 Ene"); empty after 31 December.
std::string textoCelda(Celda c);

// A rectangle of cells, both ends included.
struct Rango {
  int izquierda = 1;
  int arriba = 1;
  int derecha = 1;
  int abajo = 1;
  bool contiene(Celda c) const {
    return c.columna >= izquierda && c.columna <= derecha && c.fila >= arriba && c.fila <= abajo;
  }
  bool operator==(const Rango&) const = default;
};
// A press on a weekday caption takes that weekday of the whole year, a
// press on a week number that whole week; any other cell itself.
Rango seleccionAlPulsar(Celda pulsada);
// While the pointer is dragged: the press's selection widened to the cell
// under the pointer.
Rango seleccionArrastrada(Celda pulsada, Celda actual);
// On release: a selection from the header row down to the last week
// becomes those weekdays of the whole year; one that starts in the week
// column becomes whole weeks from the row pressed down to its bottom (a drag
// upwards keeps the week pressed).
Rango seleccionAlSoltar(Rango seleccion, int filaPulsada);

// --- values ----------------------------------------------------------------
// v limited: at or above the upper limit the upper limit, below the lower
// one the lower one.
float limitar(float v, float minimo, float maximo);
// The value under the pointer, given in the chart's axis units: rounded to a
// whole number (halves away from zero), then limited.
float valorDePuntero(double valorEje, float minimo, float maximo);
// A typed value with the user's decimal separator; none when the text is
// no number.
std::optional<float> leerValor(const std::string& texto);
// The value as the grid shows it: the shortest text of the single-precision
// value, with the user's decimal separator.
std::string textoValor(float v);

class EditorHorarios {
 public:
  using Valores = std::array<float, kHoras>;

  EditorHorarios();

  // --- state ------------------------------------------------------------------
  HorarioAnual* horarioActual() const { return horarioActual_; }
  void ponHorarioActual(HorarioAnual* h) { horarioActual_ = h; }
  int esquemaActual() const { return esquemaActual_; }
  float maximo() const { return maximo_; }
  float minimo() const { return minimo_; }
  float paso() const { return paso_; }
  // A scheme's name; empty for an unused one.
  const std::string& nombreEsquema(int s) const { return nombres_.at(s); }
  const Valores& valoresEsquema(int s) const { return valores_.at(s); }
  int esquemaDia(int dia) const { return esquemaDia_.at(dia); }
  bool habilitado() const { return habilitado_; }

  // Every scheme unnamed at 100, every day scheme 0, no scheme shown.
  void limpiarRejillas();
  // limpiarRejillas, and the grids enabled or not.
  void habilitarRejillas(bool si);
  // The limits and axis step of a group (unknown: the limits stay, step 0).
  void ponLimites(const GrupoHorarios* g);

  // The editor into a schedule: the ten names (" " for an unused scheme)
  // with their indexes, every scheme's values, the day table.
  void leerEditor(HorarioAnual& h) const;
  // A schedule into the editor: its named schemes and the day table
  // (unnamed schemes keep what the editor had).
  void rellenarEditor(const HorarioAnual& h);

  // --- day schemes -------------------------------------------------------------
  // The scheme shown: its values are the current schedule's (the editor's
  // without one), copied into the editor.
  void mostrarEsquema(int s);
  // The same from the editor's own copy (a double-click).
  void mostrarEsquemaEditor(int s);
  // Value of hour h of the scheme shown.
  float valorMostrado(int h) const;
  // Whether "Asignar" is offered: the scheme shown has a name.
  bool asignable() const;
  void ponNombreEsquema(int s, const std::string& nombre);
  // Hour h of the scheme shown, limited (to a whole value in an on/off
  // schedule, whose hours are on or off), into the editor and the current
  // schedule; the value kept.
  float ponValor(int h, float v);
  // A typed text for hour h: empty changes nothing; no number gives none
  // (the cell is emptied); else the value kept, limited.
  std::optional<float> teclear(int h, const std::string& texto);
  // All 24 values of a scheme, into the editor and the current schedule.
  void ponValoresEsquema(int s, const Valores& v);

  // --- the year --------------------------------------------------------------
  const Rango& seleccion() const { return seleccion_; }
  // The cell a press made current (the bottom right of its selection).
  Celda celdaActual() const { return {seleccion_.derecha, seleccion_.abajo}; }
  void pulsar(Celda c);
  void arrastrar(Celda c);
  void soltar(Celda c);
  // The selected scheme to every day of the selection (header, week and
  // empty cells skipped), in the editor and the current schedule.
  void asignar(int esquema);
  // A double-click: the scheme of the current cell's day is shown; false
  // (nothing) when the cell is no day.
  bool mostrarEsquemaDeDia();
  // The year as 365 x 24 values, day 0 first.
  std::vector<float> tablaAnual() const;

  // --- whole schedules of the project's list -----------------------------------
  // A new schedule under the group: named "Horario" with the next free
  // two-digit number, its type and group, every value at the upper limit,
  // scheme 0 "Diario" on every day; it becomes the current one.
  HorarioAnual* nuevoHorario(bdHorariosAnuales& lista, const GrupoHorarios& g);
  // The content of a new schedule in the editor and the current schedule:
  // every value the upper limit, scheme 0 "Diario" on every day.
  void iniciarNuevo();
  // The current schedule out of the list and deleted; none is current.
  void eliminarActual(bdHorariosAnuales& lista);

 private:
  void escribirValor(int s, int h, float v);

  HorarioAnual* horarioActual_ = nullptr;
  int esquemaActual_ = -1;
  std::array<Valores, kFilasValores> valores_{};
  std::array<std::string, kEsquemas> nombres_{};
  std::array<int, kDias> esquemaDia_{};
  float maximo_ = 100.0f;
  float minimo_ = 0.0f;
  float paso_ = 20.0f;
  bool entero_ = false;  // the type's values are whole (on/off)
  bool habilitado_ = false;
  Rango seleccion_{};
  Celda pulsada_{1, 1};
};

}  // namespace horarios
