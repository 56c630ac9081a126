/*
 * Checks that the folders named in the settings file stay inside the installation.
 * fueraDeInstalacion joins each entry to the program's folder, compares the paths first as text
 * and then with links resolved, and stops at the first entry that lies outside. Only then is the
 * settings text searched, to give the line in the message.
 */
#include "core/CarpetasInstalacion.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace carpetas {

namespace {

namespace fs = std::filesystem;

// Whether `ruta` lies in `carpeta`, both absolute and normalised.
bool dentro(const fs::path& ruta, const fs::path& carpeta) {
  // The folder itself gives "." and counts as inside; paths with different roots give an empty
  // result and count as outside.
  const fs::path relativa = ruta.lexically_relative(carpeta);
  return !relativa.empty() && *relativa.begin() != "..";
}

std::string sinBlancoFinal(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// The line of the text (from 1) where the key is given, 0 when none is.
std::size_t lineaDeClave(const std::string& texto, const std::string& clave) {
  std::size_t numero = 1;
  for (std::size_t desde = 0; desde <= texto.size(); ++numero) {
    const std::size_t fin = std::min(texto.find('\n', desde), texto.size());
    const std::string linea = texto.substr(desde, fin - desde);
    const std::size_t k = linea.find_first_not_of(" \t");
    if (k != std::string::npos && linea.compare(k, clave.size(), clave) == 0) {
      // The '=' must come next, so that a key does not match a longer one that begins with it.
      const std::size_t igual = linea.find_first_not_of(" \t", k + clave.size());
      if (igual != std::string::npos && linea[igual] == '=') return numero;
    }
    desde = fin + 1;
  }
  return 0;
}

}  // namespace

std::string fueraDeInstalacion(const std::string& programa, const std::string& rutaIni, const std::string& textoIni,
                               const std::vector<std::pair<std::string, std::string>>& entradas) {
  std::error_code e;
  std::string base = programa;
  std::replace(base.begin(), base.end(), '\\', '/');
  if (!base.empty() && base.back() != '/') base += '/';
  const fs::path carpeta = fs::absolute(base, e).lexically_normal();
  const fs::path real = fs::weakly_canonical(carpeta, e);
  for (const auto& [clave, entrada] : entradas) {
    if (entrada.empty()) continue;
    std::string relativa = entrada;
    std::replace(relativa.begin(), relativa.end(), '\\', '/');
    // Joined as text, because the / operator of fs::path would let an absolute entry replace the
    // base.
    const fs::path suya = fs::absolute(base + relativa, e).lexically_normal();
    // Resolved paths are compared with `real`, since the installation may itself be reached
    // through a link.
    if (dentro(suya, carpeta) && (!fs::exists(suya, e) || dentro(fs::weakly_canonical(suya, e), real))) continue;
    const std::string nombre = sinBlancoFinal(clave);
    const std::size_t linea = lineaDeClave(textoIni, nombre);
    return "El fichero " + rutaIni + (linea ? " nombra en su línea " + std::to_string(linea) : " nombra") +
           " una carpeta fuera de la instalación " + base + ": " + nombre + " = " + entrada +
           "\nCada carpeta de config.ini debe estar dentro de la carpeta del programa.";
  }
  return {};
}

}  // namespace carpetas
