#include "report/AjustesInforme.h"

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "platform/Ficheros.h"

namespace informe {

namespace {

std::string ajuste(const char* clave) {
  const std::string ini = Directorios::dameInstancia()->dameCarpetaPrograma() + "config.ini";
  if (!plataforma::buscarFichero(ini)) return {};
  const LeerBDL lector(ini);
  std::string valor;
  if (!lector.tieneTexto() || lector.leerTexto(clave, valor) != 0) return {};
  Util::quitarComillas(valor);
  return valor;
}

}  // namespace

std::string ministerioChile() { return ajuste(kClaveMinisterioChile); }
std::string certificacionChile() { return ajuste(kClaveCertificacionChile); }

}  // namespace informe
