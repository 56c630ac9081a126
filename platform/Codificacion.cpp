#include "platform/Codificacion.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace plataforma {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252.
constexpr std::array<char32_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void anadirUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at i; returns its length, or 0 when malformed.
std::size_t decodificar(std::string_view s, std::size_t i, char32_t& c) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  std::size_t n;
  char32_t minimo;
  if (b0 < 0x80) {
    c = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    n = 2; c = b0 & 0x1F; minimo = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    n = 3; c = b0 & 0x0F; minimo = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    n = 4; c = b0 & 0x07; minimo = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return n;
}

} // namespace

bool esUtf8Valido(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t c;
    const std::size_t n = decodificar(bytes, i, c);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string cp1252AUtf8(std::string_view cp1252) {
  std::string s;
  s.reserve(cp1252.size() + cp1252.size() / 8);
  for (std::size_t i = 0; i < cp1252.size();) {
    // A run of plain ASCII goes across as it stands.
    std::size_t j = i;
    while (j < cp1252.size() && static_cast<unsigned char>(cp1252[j]) < 0x80) ++j;
    s.append(cp1252, i, j - i);
    if (j == cp1252.size()) break;
    const auto b = static_cast<unsigned char>(cp1252[j]);
    if (b < 0xA0) anadirUtf8(s, kAltos[b - 0x80]);
    else anadirUtf8(s, b);
    i = j + 1;
  }
  return s;
}

std::string utf8ACp1252(std::string_view utf8) {
  std::string s;
  s.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // A run of plain ASCII goes across as it stands.
    std::size_t j = i;
    while (j < utf8.size() && static_cast<unsigned char>(utf8[j]) < 0x80) ++j;
    s.append(utf8, i, j - i);
    if (j == utf8.size()) break;
    i = j;
    char32_t c;
    std::size_t n = decodificar(utf8, i, c);
    if (n == 0) {  // not UTF-8: keep the byte as it is
      s += utf8[i];
      ++i;
      continue;
    }
    i += n;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      s += static_cast<char>(c);
      continue;
    }
    char salida = '?';
    for (std::size_t k = 0; k < kAltos.size(); ++k) {
      if (kAltos[k] == c) {
        salida = static_cast<char>(0x80 + k);
        break;
      }
    }
    s += salida;
  }
  return s;
}

std::string aTextoInterno(std::string_view bytesFichero) {
  // A byte-order mark written by an editor is no part of the text.
  if (bytesFichero.substr(0, 3) == "\xEF\xBB\xBF") bytesFichero.remove_prefix(3);
  if (esUtf8Valido(bytesFichero)) return std::string(bytesFichero);
  return cp1252AUtf8(bytesFichero);
}

std::string finesDeLineaLF(std::string_view texto) {
  std::string s;
  s.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size();) {
    const std::size_t r = std::min(texto.find('\r', i), texto.size());
    s.append(texto, i, r - i);
    if (r == texto.size()) break;
    s += '\n';
    i = r + 1;
    if (i < texto.size() && texto[i] == '\n') ++i;
  }
  return s;
}

std::string finesDeLineaCRLF(std::string_view texto) {
  std::string s;
  s.reserve(texto.size() + texto.size() / 16);
  for (std::size_t i = 0; i < texto.size();) {
    const std::size_t n = std::min(texto.find('\n', i), texto.size());
    s.append(texto, i, n - i);
    if (n == texto.size()) break;
    if (n == 0 || texto[n - 1] != '\r') s += '\r';
    s += '\n';
    i = n + 1;
  }
  return s;
}

} // namespace plataforma
