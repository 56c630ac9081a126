#include "editors/planos/CarpetaPlanos.h"

#include <system_error>

#include "core/Directorios.h"
#include "core/Util.h"
#include "platform/Ficheros.h"

namespace fs = std::filesystem;

namespace {

std::string carpeta() { return Directorios::dameInstancia()->dameRutaPlanos(); }

bool mismosBytes(const fs::path& a, const fs::path& b) {
  std::string x, y;
  return plataforma::leerBytes(a.string(), x) && plataforma::leerBytes(b.string(), y) && x == y;
}

} // namespace

std::string rutaEnCarpetaPlanos(const std::string& nombre) {
  return plataforma::rutaParaLeer(Directorios::dameInstancia()->dameRutaPlanos(nombre)).string();
}

std::string copiarACarpetaPlanos(const std::string& origen) {
  const auto fuente = plataforma::buscarFichero(origen);
  if (!fuente) return {};
  const std::string nombre = Util::dameNombreFichero(origen);
  const std::string extension = Util::dameExtension(nombre);
  const std::string base = extension.empty() ? nombre : nombre.substr(0, nombre.size() - extension.size() - 1);
  std::error_code ec;
  fs::create_directories(plataforma::rutaLocal(carpeta()), ec);
  for (int n = 1; n < 10000; ++n) {
    const std::string candidato =
        n == 1 ? nombre : base + "_" + std::to_string(n) + (extension.empty() ? "" : "." + extension);
    const std::string destino = carpeta() + candidato;
    if (const auto hay = plataforma::buscarFichero(destino)) {
      if (fs::equivalent(*hay, *fuente, ec) || mismosBytes(*hay, *fuente))
        return hay->filename().string();
      continue;
    }
    if (!fs::copy_file(*fuente, plataforma::rutaLocal(destino), ec)) return {};
    return candidato;
  }
  return {};
}

std::string nombreEnCarpetaPlanos(const std::string& fichero) {
  if (fichero.empty()) return fichero;
  const fs::path local = plataforma::rutaLocal(fichero);
  if (local.is_relative() && plataforma::buscarFichero(carpeta() + fichero)) return fichero;
  std::string unificado = local.string();
  const std::string base = plataforma::rutaLocal(carpeta()).string();
  if (!base.empty() && unificado.rfind(base, 0) == 0) return unificado.substr(base.size());
  const std::string copia = copiarACarpetaPlanos(fichero);
  return copia.empty() ? Util::dameNombreFichero(fichero) : copia;
}

bool nombreDentroDeCarpetaPlanos(const std::string& nombre) {
  const fs::path local = plataforma::rutaLocal(nombre);
  if (local.empty() || local.has_root_path()) return false;
  int profundidad = 0;
  for (const fs::path& parte : local) {
    if (parte == "..") --profundidad;
    else if (parte != "." && !parte.empty()) ++profundidad;
    if (profundidad < 0) return false;
  }
  return profundidad > 0;
}

std::string textoFueraDeCarpetaPlanos(const std::string& nombre) {
  return "El fichero del plano queda fuera de la carpeta de planos y no se lee: " + nombre;
}
