#include "engine/envelope/ElementoND.h"

#include <algorithm>

#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"

namespace motor {

ElementoND::ElementoND(const ContextoEjecucion& contexto, int n) : Elemento(contexto), numNodos(std::max(n, 0)) {
  fijarDiscretizacion();
  vectorNodos.assign(numNodos, 0.0f);
  matrizNodos.assign(numNodos, std::vector<float>(numNodos, 0.0f));
  serieNodos1.assign(numNodos, std::vector<float>(numPasos, 0.0f));
  serieNodos2.assign(numNodos, std::vector<float>(numPasos, 0.0f));
}

void ElementoND::fijarDiscretizacion() {
  numPasos = contexto_->global2 ? std::max(static_cast<int>(contexto_->global2->numeroPasos), 0) : 0;
}

} // namespace motor
