#pragma once
// The schedules of the input, expanded to hourly values.
// Still a placeholder: it reads nothing yet.
namespace motor {

class LeerBDL;

class ListaSchedule {
 public:
  explicit ListaSchedule(LeerBDL& lector);
  virtual ~ListaSchedule() = default;
};

} // namespace motor
