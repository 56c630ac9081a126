#include "app/Direcciones.h"

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "platform/Ficheros.h"
#include "platform/Procesos.h"

namespace direcciones {

std::string leer(const std::string& clave) {
  const std::string ini = Directorios::dameInstancia()->dameCarpetaPrograma() + "config.ini";
  if (!plataforma::buscarFichero(ini)) return {};
  LeerBDL lector(ini);
  std::string valor;
  if (!lector.tieneTexto() || lector.leerTexto(clave, valor) != 0) return {};
  Util::quitarComillas(valor);
  return valor;
}

bool abrir(const std::string& clave) {
  const std::string direccion = leer(clave);
  return !direccion.empty() && plataforma::procesos().abrirDocumento(direccion);
}

}  // namespace direcciones
