#pragma once
// An enclosure: the surfaces that rays and view factors are computed
// against (not owned), and the sub-enclosures searched before them.
#include <vector>

namespace motor {

class Superficie;

class Recinto {
 public:
  // n surface slots, all empty, no sub-enclosures; the owner fills them.
  explicit Recinto(int n);

  int numero;
  std::vector<Superficie*> superficies;
  std::vector<Recinto*> grupos;
  int numeroGrupos = 0;
};

} // namespace motor
