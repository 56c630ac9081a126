#include "app/CicloProyecto.h"

#include "core/Error.h"

bool CicloProyecto::cargar(const std::string& ruta) {
  Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
  return false;
}

bool CicloProyecto::guardar() {
  Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, "");
  return false;
}
