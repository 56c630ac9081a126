#pragma once
// The results of one window after a peak-load run, read from the window's
// file in the temporary folder ("V" and its number with at least three
// digits, ".txt"): the hourly solar radiation on the window, the heat gains
// of its glass and of its frame, and the glass and outdoor temperatures, on
// the winter and the summer design day of its space.
//
// The file: a line "<name> Area: <area> m2", then one line per hour of the
// run, the run's days in the order of the load files (heating design days,
// then cooling design days), each the hour and fifteen values.  The winter
// block is the day of the space's annual heating peak (room criterion,
// variable set-point), the summer block that of its cooling peak.
#include <array>
#include <istream>
#include <string>

#include "core/Contenedor.h"

class ResVentana : public Contenedor {
 public:
  static constexpr int kTipo = 4;
  static constexpr int kHoras = 24;
  static constexpr int kColumnas = 14;
  static constexpr int kCurvas = 6;

  explicit ResVentana(const std::string& nombre);

  void mostrar() override;
  void leerFormulario() override {}

  // Reads the file's winter block at run day `diaInvierno` and its summer
  // block at `diaVerano` (record numbers of the load files, from 0).  The
  // window's area (m2); 0 when the header can't be read.  A block whose 24
  // lines are not all there, or that a day outside the run names, stays
  // unread.
  float leerFichero(std::istream& fichero, int diaInvierno, int diaVerano);

  // One block: [row 0-23][column c1-c14], by position in the engine's line:
  // c1-c8 the radiation fields after the hour, c9-c12 the glass and frame
  // gains, c13 the glass temperature, c14 the outdoor temperature.
  using Bloque = std::array<std::array<float, kColumnas>, kHoras>;

  // Curve k (0-5) of a block at a row: radiation before remote obstacles,
  // after remote obstacles, after the facade's obstacles, through the
  // glass, gain of the glass, gain of the frame (W/m2).
  static float curva(const Bloque& b, int k, int fila) { return b[fila][2 * k] + b[fila][2 * k + 1]; }
  static float temperaturaVidrio(const Bloque& b, int fila) { return b[fila][12]; }
  static float temperaturaExterior(const Bloque& b, int fila) { return b[fila][13]; }

  // Name of the window's library window type.
  std::string tipoHueco;
  float area = 0.0f;
  Bloque invierno{};
  Bloque verano{};
  bool inviernoLeido = false;
  bool veranoLeido = false;
};
