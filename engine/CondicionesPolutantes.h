#pragma once
// The pollutant conditions of the input (its first POLLUTANT-CONDITIONS
// object).  Still a placeholder: it reads nothing yet.
#include <string>

namespace motor {

class LeerBDL;

class CondicionesPolutantes {
 public:
  CondicionesPolutantes(LeerBDL& lector, const std::string& nombre);
  virtual ~CondicionesPolutantes() = default;
};

} // namespace motor
