#include "project/RegistroConservado.h"

#include <ostream>

RegistroConservado::RegistroConservado(const std::string& nombre, std::string texto)
    : ObjetoBase(nombre), texto_(std::move(texto)) {}

void RegistroConservado::escribirBDL(std::ostream& f) { f << texto_; }
