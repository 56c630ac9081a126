#include "results/MaxMin.h"

MaxMin* MaxMin::instancia_ = nullptr;

MaxMin* MaxMin::dameInstancia() {
  if (!instancia_) instancia_ = new MaxMin();
  return instancia_;
}

void MaxMin::destruirInstancia() {
  delete instancia_;
  instancia_ = nullptr;
}

namespace {

void ensanchar(float& maximo, float& minimo, float valor) {
  if (valor > maximo) maximo = valor;
  if (valor < minimo) minimo = valor;
}

} // namespace

void MaxMin::actualizar(std::string_view clave, float valor) {
  if (clave == "EspMVer") ensanchar(maxEspMVer, minEspMVer, valor);
  else if (clave == "EspMInv") ensanchar(maxEspMInv, minEspMInv, valor);
  else if (clave == "EspHVer") ensanchar(maxEspHVer, minEspHVer, valor);
  else if (clave == "EspHInv") ensanchar(maxEspHInv, minEspHInv, valor);
  else if (clave == "Temp") ensanchar(maxTemp, minTemp, valor);
  else if (clave == "EdiVer") ensanchar(maxEdiVer, minEdiVer, valor);
  else if (clave == "EdiInv") ensanchar(maxEdiInv, minEdiInv, valor);
}
