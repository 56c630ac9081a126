#include "model/Ciudad.h"

Ciudad* Ciudad::instancia_ = nullptr;

Ciudad* Ciudad::dameInstancia() {
  if (!instancia_) instancia_ = new Ciudad();
  return instancia_;
}

void Ciudad::liberar() {
  delete instancia_;
  instancia_ = nullptr;
}

void Ciudad::ponAtributo(const std::string& nombre, const std::string& valor) {
  if (nombre == "Ciudad") actual_ = valor;
}

void Ciudad::dameAtributoTexto(const std::string& nombre, std::string& valor) const {
  if (nombre == "Ciudad") valor = actual_;
}

void Ciudad::dameAtributoReal(const std::string&, float& valor) const { valor = kSinLocalidad; }

void Ciudad::dameAtributoEntero(const std::string&, int&) const {}

void Ciudad::dameMeses(const std::string&, std::array<float, 12>&) const {}

bool Ciudad::esPeninsular() const { return false; }

void Ciudad::listarCiudades(std::vector<std::string>&) const {}
