#include "engine/base/EscrituraCompleta.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/Ficheros.h"

namespace motor {

namespace fs = std::filesystem;

namespace {

template <class Escribir>
bool escribirYRenombrar(const std::string& ruta, SalidasPendientes* pendientes, Escribir escribir) {
  const fs::path destino = plataforma::rutaParaEscribir(ruta);
  const fs::path parcial = rutaParcial(destino.string());
  std::error_code ec;
  if (!escribir(parcial.string())) {
    fs::remove(parcial, ec);
    return false;
  }
  if (pendientes) {
    pendientes->anotar(parcial.string(), destino.string());
    return true;
  }
  fs::rename(parcial, destino, ec);
  if (ec) {
    fs::remove(parcial, ec);
    return false;
  }
  return true;
}

} // namespace

std::string rutaParcial(const std::string& ruta) { return ruta + ".parcial"; }

void SalidasPendientes::anotar(std::string parcial, std::string destino, std::function<bool()> terminar) {
  pendientes_.push_back({std::move(parcial), std::move(destino), std::move(terminar)});
}

bool SalidasPendientes::confirmar(std::string& fallo) {
  // Every file complete first: none is put in place while another may fail.
  for (const Pendiente& p : pendientes_)
    if (p.terminar && !p.terminar()) {
      fallo = p.destino;
      descartar();
      return false;
    }
  while (!pendientes_.empty()) {
    const Pendiente& p = pendientes_.front();
    std::error_code ec;
    fs::rename(p.parcial, p.destino, ec);
    if (ec) {
      fallo = p.destino;
      descartar();
      return false;
    }
    pendientes_.erase(pendientes_.begin());
  }
  return true;
}

void SalidasPendientes::descartar() {
  for (const Pendiente& p : pendientes_) {
    std::error_code ec;
    fs::remove(p.parcial, ec);
  }
  pendientes_.clear();
}

bool escribirTextoCompleto(const std::string& ruta, const std::string& texto, SalidasPendientes* pendientes) {
  return escribirYRenombrar(ruta, pendientes, [&](const std::string& p) { return plataforma::escribirTexto(p, texto); });
}

bool escribirBytesCompletos(const std::string& ruta, const std::string& bytes, SalidasPendientes* pendientes) {
  return escribirYRenombrar(ruta, pendientes, [&](const std::string& p) { return plataforma::escribirBytes(p, bytes); });
}

bool escribirBytesCompletos(const std::string& ruta, const std::function<void(const EscribirParte&)>& producir,
                            SalidasPendientes* pendientes) {
  return escribirYRenombrar(ruta, pendientes, [&](const std::string& p) {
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
