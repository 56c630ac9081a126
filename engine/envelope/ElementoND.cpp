#include "engine/envelope/ElementoND.h"

#include <algorithm>

#include "engine/run/Global2.h"
#include "engine/run/Punteros.h"

namespace motor {

ElementoND::ElementoND(int n) : numNodos(std::max(n, 0)) {
  fijarDiscretizacion();
  vectorNodos.assign(numNodos, 0.0f);
  matrizNodos.assign(numNodos, std::vector<float>(numNodos, 0.0f));
  serieNodos1.assign(numNodos, std::vector<float>(numPasos, 0.0f));
  serieNodos2.assign(numNodos, std::vector<float>(numPasos, 0.0f));
}

void ElementoND::fijarDiscretizacion() {
  numPasos = global2 ? std::max(static_cast<int>(global2->numeroPasos), 0) : 0;
}

} // namespace motor
