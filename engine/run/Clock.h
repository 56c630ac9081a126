#pragma once
// Splits a decimal hour into the hours and minutes of a printed time.
namespace motor {

class Clock {
 public:
  // horas = floor(x); minutos = the truncated minutes of the fraction.
  void convertir(double x, int& horas, int& minutos) const;
};

} // namespace motor
