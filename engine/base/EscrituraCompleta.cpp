#include "engine/base/EscrituraCompleta.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Ficheros.h"

namespace motor {

namespace fs = std::filesystem;

namespace {

template <class Escribir>
bool escribirYRenombrar(const std::string& ruta, Escribir escribir) {
  const fs::path destino = plataforma::rutaParaEscribir(ruta);
  const fs::path parcial = destino.string() + ".parcial";
  std::error_code ec;
  if (!escribir(parcial.string())) {
    fs::remove(parcial, ec);
    return false;
  }
  fs::rename(parcial, destino, ec);
  if (ec) {
    fs::remove(parcial, ec);
    return false;
  }
  return true;
}

} // namespace

bool escribirTextoCompleto(const std::string& ruta, const std::string& texto) {
  return escribirYRenombrar(ruta, [&](const std::string& p) { return plataforma::escribirTexto(p, texto); });
}

bool escribirBytesCompletos(const std::string& ruta, const std::string& bytes) {
  return escribirYRenombrar(ruta, [&](const std::string& p) { return plataforma::escribirBytes(p, bytes); });
}

bool escribirBytesCompletos(const std::string& ruta, const std::function<void(const EscribirParte&)>& producir) {
  return escribirYRenombrar(ruta, [&](const std::string& p) {
    std::ofstream f(plataforma::rutaParaEscribir(p), std::ios::binary | std::ios::trunc);
    if (!f) return false;
    producir([&f](std::string_view parte) { f.write(parte.data(), static_cast<std::streamsize>(parte.size())); });
    f.close();
    return static_cast<bool>(f);
  });
}

bool borrarResultado(const std::string& ruta) {
  const fs::path destino = plataforma::rutaParaEscribir(ruta);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(destino, ec))) return true;
  if (fs::is_directory(destino, ec)) return false;
  return fs::remove(destino, ec) && !ec;
}

} // namespace motor
