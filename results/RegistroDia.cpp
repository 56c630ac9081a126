#include "results/RegistroDia.h"

#include <bit>

#include "platform/Ficheros.h"

std::unique_ptr<FicheroCargas> FicheroCargas::abrir(const std::string& ruta) {
  auto f = std::unique_ptr<FicheroCargas>(new FicheroCargas());
  f->fichero_.open(plataforma::rutaParaLeer(ruta), std::ios::binary);
  if (!f->fichero_) return nullptr;
  return f;
}

RegistroDia FicheroCargas::leer(std::uint64_t numero) {
  RegistroDia r;
  unsigned char bytes[RegistroDia::kBytes];
  fichero_.clear();
  fichero_.seekg(static_cast<std::streamoff>(numero * RegistroDia::kBytes), std::ios::beg);
  if (!fichero_) return r;
  fichero_.read(reinterpret_cast<char*>(bytes), sizeof bytes);
  if (fichero_.gcount() != static_cast<std::streamsize>(sizeof bytes)) {
    fichero_.clear();
    return r;
  }
  for (std::size_t i = 0; i < r.valores.size(); ++i) {
    const unsigned char* b = bytes + 4 * i;
    const std::uint32_t u = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                            std::uint32_t(b[3]) << 24;
    r.valores[i] = std::bit_cast<float>(u);
  }
  r.leido = true;
  return r;
}
