#include "platform/EscrituraEntera.h"

#include <filesystem>
#include <system_error>

#include "platform/Ficheros.h"

namespace plataforma {

bool escribirEntero(std::string_view ruta, const std::function<bool(const std::string& junto)>& escribir) {
  const fs::path destino = rutaParaEscribir(ruta);
  fs::path junto = destino;
  junto += ".tmp~";
  std::error_code ec;
  if (!escribir(junto.string())) {
    fs::remove(junto, ec);
    return false;
  }
  fs::rename(junto, destino, ec);
  if (ec) {
    fs::remove(junto, ec);
    return false;
  }
  return true;
}

}  // namespace plataforma
