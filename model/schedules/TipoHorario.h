#pragma once
// The three kinds of hourly profile of the schedules, and the words that
// stand for them.  The editor shows "FRACCIÓN", "TEMPERATURA" and "ON/OFF";
// keyword records say "FRACTION", "TEMPERATURE" and "ON/OFF"; older files
// also hold "FRACCION" without its accent.  A schedule keeps the kind, so
// every spelling reads as the same profile and records always get the
// record word.
#include <cstdint>
#include <string>

enum class TipoHorario { Fraccion, Temperatura, OnOff };

// The kind of a type word: any spelling of fraction or temperature (letter
// case ignored); every other word is an on/off profile.
TipoHorario tipoHorarioDeTexto(const std::string& texto);
// A type word typed or set: the kind changes with the state "entered";
// the default kind (fraction) gives the state "default".
void actualizarTipoHorario(TipoHorario& tipo, std::int32_t& estado, const std::string& texto);
// "FRACCIÓN", "TEMPERATURA", "ON/OFF".
const char* palabraEditor(TipoHorario tipo);
// "FRACTION", "TEMPERATURE", "ON/OFF".
const char* palabraRegistro(TipoHorario tipo);

// What an hour's value of a profile may be, as the program keeps it (a
// fraction as a percentage), which the engine admits: a fraction 0 to 100
// times the hour's full value, a temperature within the band of the
// weather (-100 to 100 °C, the ends also switch a set point off), an on/off
// value 0 or 1 only.  The schedule editor's limits, the day records' reader
// and the engine keep the same rule.
struct ReglaHorario {
  float minimo, maximo;
  bool entero;  // whole values only
};
ReglaHorario reglaHorario(TipoHorario tipo);
bool admiteValorHorario(TipoHorario tipo, float valor);

// The store lines of the user schedules: a name is written in double quotes
// (blanks and every other letter kept); lines of older stores carry it as
// one blank-free token with each blank coded as "Í", which is decoded.
std::string nombreEnLinea(const std::string& nombre);
// Reads the next token of a store line from `pos` on: a quoted text without
// its quotes, or a bare token with its coded blanks restored.  False at the
// end of the line.
bool siguienteToken(const std::string& linea, std::size_t& pos, std::string& token);
// The next token as a number (C locale); false when it is none.
bool siguienteReal(const std::string& linea, std::size_t& pos, float& valor);
bool siguienteEntero(const std::string& linea, std::size_t& pos, int& valor);
