#include "library/bdMarcosK.h"

#include <memory>

bdMarcosK::bdMarcosK(const std::string& n) : Contenedor(n) {}

bdMarcosK::~bdMarcosK() = default;

bdMarcosK* bdMarcosK::dameInstancia(std::uint8_t tipoLista) {
  static std::unique_ptr<bdMarcosK> estandar;
  static std::unique_ptr<bdMarcosK> usuario;
  switch (tipoLista) {
    case 0:
      if (!estandar) estandar = std::make_unique<bdMarcosK>("ListaMarEstandar");
      return estandar.get();
    case 2:
      if (!usuario) usuario = std::make_unique<bdMarcosK>("ListaMarUsuario");
      return usuario.get();
    default:
      return nullptr;
  }
}
