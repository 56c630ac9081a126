#include "app/CopiaResultados.h"

#include <filesystem>
#include <system_error>

#include "platform/Ficheros.h"

void CopiaResultados::guardar(const std::vector<std::string>& rutas) {
  for (const std::string& ruta : rutas) {
    std::optional<std::string> bytes;
    if (const auto encontrado = plataforma::buscarFichero(ruta)) {
      std::string b;
      if (plataforma::leerBytes(encontrado->string(), b)) bytes = std::move(b);
      ficheros_.emplace_back(encontrado->string(), std::move(bytes));
    } else {
      ficheros_.emplace_back(ruta, std::nullopt);
    }
  }
}

void CopiaResultados::restaurar() const {
  for (const auto& [ruta, bytes] : ficheros_) {
    // What the calculation left under the name, in whatever case.
    std::error_code e;
    for (int i = 0; i < 8; ++i) {
      const auto actual = plataforma::buscarFichero(ruta);
      if (!actual || !std::filesystem::remove(*actual, e)) break;
    }
    if (bytes) plataforma::escribirBytes(plataforma::rutaLocal(ruta).string(), *bytes);
  }
}
