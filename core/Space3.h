#pragma once
// Three floats: the base of the model's points and vectors.  Coordinates of
// the model are 32-bit floats in metres.

class Space3 {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Space3() = default;
  constexpr Space3(float px, float py, float pz) : x(px), y(py), z(pz) {}
};
