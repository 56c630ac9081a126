#pragma once
// MD5 digests (RFC 1321) over OpenSSL, written as 32 upper-case hexadecimal
// digits, the 16 bytes in digest order, high digit first.
#include <string>
#include <string_view>

namespace plataforma {

// The digest of the bytes.
std::string resumenMD5(std::string_view bytes);

// The same digest fed block by block.
class ResumenMD5 {
 public:
  ResumenMD5();
  ~ResumenMD5();
  ResumenMD5(const ResumenMD5&) = delete;
  ResumenMD5& operator=(const ResumenMD5&) = delete;

  void anadir(const void* datos, std::size_t longitud);
  // The digest of everything added; the object is spent afterwards.
  std::string terminar();

 private:
  void* contexto_;
};

// The digest of a whole file, read in blocks of 2 MiB while other programs
// may keep it open; empty when the file cannot be opened or read, or is no
// regular file.
std::string resumenMD5Fichero(std::string_view ruta);

} // namespace plataforma
