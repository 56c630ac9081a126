#pragma once
// A position of the model (three floats, metres).
#include "core/Space3.h"

class Point3 : public Space3 {
 public:
  using Space3::Space3;
  constexpr Point3() = default;
  constexpr explicit Point3(const Space3& s) : Space3(s) {}
};
