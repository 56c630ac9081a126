#pragma once
// The frame of a window: its conductance, solar absorptance and width,
// measured inwards from each of the window's four sides.  Filled and owned by
// the window.
namespace motor {

class Marco {
 public:
  Marco() = default;
  virtual ~Marco() = default;

  float conductancia = 0.0f;  // W/m2K (FRAME-CONDUCT)
  float absortancia = 0.0f;   // FRAME-ABS
  float ancho = 0.0f;         // m (FRAME-WIDTH)
};

} // namespace motor
