#pragma once
// Load files of known content for the tests: day records of 19 series x 24
// hours of little-endian floats, as the engine writes them.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace pruebas {

inline void anadirReal(std::string& bytes, float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  for (int b = 0; b < 4; ++b) bytes += static_cast<char>((u >> (8 * b)) & 0xFF);
}

// `registros` records from the file's start; valor(n, s, h) is series s at
// hour h of record n (space n / 168, its record n % 168).
inline std::string ficheroCargas(int registros, const std::function<float(int n, int s, int h)>& valor) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(registros) * 1824);
  for (int n = 0; n < registros; ++n)
    for (int s = 0; s < 19; ++s)
      for (int h = 0; h < 24; ++h) anadirReal(bytes, valor(n, s, h));
  return bytes;
}

} // namespace pruebas
