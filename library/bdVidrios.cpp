#include "library/bdVidrios.h"

#include <memory>

bdVidrios::bdVidrios(const std::string& n) : Contenedor(n) {}

bdVidrios::~bdVidrios() = default;

bdVidrios* bdVidrios::dameLista(std::uint8_t tipoLista) {
  static std::unique_ptr<bdVidrios> estandar;
  static std::unique_ptr<bdVidrios> usuario;
  switch (tipoLista) {
    case 0:
      if (!estandar) estandar = std::make_unique<bdVidrios>("ListaMarEstandar");
      return estandar.get();
    case 2:
      if (!usuario) usuario = std::make_unique<bdVidrios>("ListaMarUsuario");
      return usuario.get();
    default:
      return nullptr;
  }
}
