#include "platform/FallosPrograma.h"

#include <cstdio>

namespace plataforma {
namespace {

ManejadorFallos& instalado() {
  static ManejadorFallos m = nullptr;
  return m;
}

std::vector<std::string>& grabados() {
  static std::vector<std::string> v;
  return v;
}

void grabar(const std::string& texto) { grabados().push_back(texto); }

}  // namespace

void avisarFalloPrograma(const std::string& texto) {
  if (ManejadorFallos m = instalado()) m(texto);
  else std::fprintf(stderr, "[fallo del programa] %s\n", texto.c_str());
}

ManejadorFallos instalarManejadorFallos(ManejadorFallos m) {
  ManejadorFallos antes = instalado();
  instalado() = m;
  return antes;
}

FallosGrabados::FallosGrabados() : anterior_(instalarManejadorFallos(&grabar)) { grabados().clear(); }

FallosGrabados::~FallosGrabados() {
  grabados().clear();
  instalarManejadorFallos(anterior_);
}

const std::vector<std::string>& FallosGrabados::vistos() const { return grabados(); }

void FallosGrabados::olvidar() { grabados().clear(); }

}  // namespace plataforma
