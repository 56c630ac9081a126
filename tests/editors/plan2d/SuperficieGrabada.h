#pragma once
// The plan editor's picture with its drawing recorded as text.
#include <algorithm>
#include <string>
#include <vector>

#include "editors/plan2d/SuperficiePlano.h"
#include "platform/Lienzo.h"

namespace pruebas {

class SuperficieGrabada : public SuperficiePlano {
 public:
  plataforma::Lienzo& lienzo() override { return grabado; }
  bool contiene(const std::vector<std::string>& seguidas) const {
    const auto& o = grabado.operaciones();
    return std::search(o.begin(), o.end(), seguidas.begin(), seguidas.end()) != o.end();
  }
  plataforma::LienzoGrabado grabado;
};

}  // namespace pruebas
