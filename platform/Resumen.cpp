#include "platform/Resumen.h"

#include <memory>
#include <new>
#include <vector>

#include <openssl/evp.h>

#include "platform/Ficheros.h"

namespace plataforma {
namespace {

EVP_MD_CTX* ctx(void* p) { return static_cast<EVP_MD_CTX*>(p); }

std::string hexadecimal(const unsigned char* d, unsigned int n) {
  static const char kDigitos[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(2 * n);
  for (unsigned int i = 0; i < n; ++i) {
    s += kDigitos[d[i] >> 4];
    s += kDigitos[d[i] & 15];
  }
  return s;
}

} // namespace

ResumenMD5::ResumenMD5() : contexto_(EVP_MD_CTX_new()) {
  if (!contexto_ || EVP_DigestInit_ex(ctx(contexto_), EVP_md5(), nullptr) != 1) {
    EVP_MD_CTX_free(ctx(contexto_));
    throw std::bad_alloc();
  }
}

ResumenMD5::~ResumenMD5() { EVP_MD_CTX_free(ctx(contexto_)); }

void ResumenMD5::anadir(const void* datos, std::size_t longitud) {
  if (longitud) EVP_DigestUpdate(ctx(contexto_), datos, longitud);
}

std::string ResumenMD5::terminar() {
  unsigned char d[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_DigestFinal_ex(ctx(contexto_), d, &n);
  return hexadecimal(d, n);
}

std::string resumenMD5(std::string_view bytes) {
  ResumenMD5 r;
  r.anadir(bytes.data(), bytes.size());
  return r.terminar();
}

std::string resumenMD5Fichero(std::string_view ruta) {
  constexpr std::size_t kBloque = 2097152;
  ResumenMD5 r;
  if (!recorrerFichero(ruta, [&](std::string_view b) { r.anadir(b.data(), b.size()); }, kBloque)) return {};
  return r.terminar();
}

} // namespace plataforma
