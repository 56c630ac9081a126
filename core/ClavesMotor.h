#pragma once
// The numeric keys the engine reads, one entry each: the key, the record
// kinds that carry it, whether it is a whole number or a list, its limits
// (each open or closed) with their physical reason, and the unit a message
// gives.  The engine takes a number only through its entry (a value outside
// stops the run naming the record, the key, the value, what is admitted and
// the line); the main program's project reader and forms take the limits of
// the key a field becomes from the same entry, so that what they accept the
// engine accepts.
//
// Two files carry keys: the engine's input (with the construction catalogue
// joined to it) and the engine's defaults file.  In the input the kind ""
// stands for the run's settings, which the readers find anywhere in the text:
// outside records and in the records that carry them (BUILD-PARAMETERS,
// RUN-PERIOD-PD).  A vertex (V1, V2, ...) is the key "V"; a material named in
// a partition coefficient, a quoted key, is "\"\"".
//
// The limits are those of a building a user could mean, not only of a sign:
// a height, a power per area, a set point or a density beyond any building of
// the suite's uses is refused as surely as a negative one.  Keys whose
// negative value means something in the method (an orientation, a
// coordinate, a heating capacity written negative, a linear transmittance of
// a re-entrant corner) keep it, and their reason says so.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace clavesMotor {

enum class Fichero : std::uint8_t {
  Entrada,   // the input and the construction catalogue
  Defectos,  // the engine's defaults file ("defectos.inp")
};

enum class Numero : std::uint8_t { Real, Entero };

// One bound: its value and whether the value itself is admitted.  An
// infinite value is no bound.
struct Cota {
  double valor;
  bool abierta;
};

struct Clave {
  std::string_view clave;
  std::string_view tipos;  // the record kinds, blank-separated ("" the run's settings)
  Fichero fichero = Fichero::Entrada;
  Numero numero = Numero::Real;
  bool lista = false;  // a list of values ("( a, b, ... )"), each within the limits
  Cota minimo{0, false};
  Cota maximo{0, false};
  std::string_view unidad;  // as a message writes it after the numbers; empty for none
  std::string_view razon;   // why these limits
  // Values admitted besides the range, as the writers use them (the main
  // program's "no limit" capacity); NaN where there is none.
  double tambien[2];
};

// Every entry, in the order of the table.
const std::vector<Clave>& tabla();

// The entry of the key (as the readers write it: blanks and an "=" around it
// are dropped) in a record of the kind (blanks around it dropped), or null.
// The run's settings are found from kind "" and from the kinds that carry
// them.
const Clave* buscar(Fichero fichero, std::string_view tipo, std::string_view clave);

// The kinds of the entry, one by one.
std::vector<std::string_view> tiposDe(const Clave& c);

// Whether the value, as the engine keeps it (a float), lies within the
// limits or is one of the values admitted besides them.
bool admite(const Clave& c, double valor);

// What is admitted, as a message gives it: "de 0 a 1", "más de 0 y hasta
// 10 m", "de 1 en adelante", with ", o -1e+20" for a value admitted besides.
std::string admitidos(const Clave& c);

// " fuera de rango: v (admite ...)", the text after the record and key of
// the engine's message.
std::string textoFuera(const Clave& c, double valor);

}  // namespace clavesMotor
