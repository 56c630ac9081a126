#include "model/bdCondicionOperacion.h"

#include <algorithm>

bdCondicionOperacion::bdCondicionOperacion(const std::string& n, std::uint8_t t) : bdLibreria(n, t) {}

bdCondicionOperacion::~bdCondicionOperacion() {
  InstanciasLista<bdCondicionOperacion>::olvidar(this, tipoLista);
}

bdCondicionOperacion* bdCondicionOperacion::dameInstancia(std::uint8_t tipo) {
  return InstanciasLista<bdCondicionOperacion>::obtener(tipo, [&] {
    return new bdCondicionOperacion(
        tipo == kEstandar ? "BDCondicionesEstandar" : tipo == kPrograma ? "BDCondicionesPrograma"
                                                                       : nombrePorDefecto(tipo),
        tipo);
  });
}

bdCondicionOperacion* bdCondicionOperacion::existente(std::uint8_t tipo) {
  return InstanciasLista<bdCondicionOperacion>::existente(tipo);
}

void bdCondicionOperacion::destruirInstancia() {
  vaciar();
  InstanciasLista<bdCondicionOperacion>::soltar(this, tipoLista);
}

void bdCondicionOperacion::anadirUsada(const std::string& n) {
  if (std::find(usadas_.begin(), usadas_.end(), n) == usadas_.end()) usadas_.push_back(n);
}

void bdCondicionOperacion::dameNombresV(std::vector<std::string>& lista) {
  for (ObjetoBase* c : hijos) {
    std::string v;
    c->dameAtributoTexto("NombreV", v);
    lista.push_back(v);
  }
}
