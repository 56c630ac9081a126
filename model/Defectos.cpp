#include "model/Defectos.h"

Defectos* Defectos::instancia_ = nullptr;

Defectos::Defectos() : Contenedor("Defectos") {}

Defectos* Defectos::dameInstancia() {
  if (!instancia_) instancia_ = new Defectos();
  return instancia_;
}

void Defectos::destruirInstancia() {
  delete instancia_;
  instancia_ = nullptr;
}

void Defectos::ponValoresIniciales() { azimutEdificio = 0; }
