#include "core/Util.h"

#include "core/ConfiguracionRegional.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

#include <filesystem>
#include <system_error>

namespace {

bool esSeparador(char c) { return c == '\\' || c == '/'; }

// Offset of the first character of the file name.
std::size_t inicioNombre(const std::string& ruta) {
  const std::size_t s = ruta.find_last_of("\\/");
  return s == std::string::npos ? 0 : s + 1;
}

// Offset of the last point of the file name, npos when it has none.
std::size_t puntoExtension(const std::string& ruta) {
  const std::size_t p = ruta.find_last_of('.');
  if (p == std::string::npos || p < inicioNombre(ruta)) return std::string::npos;
  return p;
}

// The decimal separator conversion leaves the text with the user's
// separator; converting it back to a point for the C-locale reader.
bool convertirConSeparador(const std::string& texto, double& valor) {
  std::string t = texto;
  const char sep = plataforma::separadorDecimal();
  if (sep != '.') {
    if (t.find('.') != std::string::npos) return false;
    for (char& c : t) {
      if (c == sep) c = '.';
    }
  }
  return plataforma::convertirDoubleC(t, valor);
}

} // namespace

void Util::convertirReal(const std::string& texto, float& valor) {
  std::string t = texto;
  ConfiguracionRegional::adaptarSeparadorDecimal(t);
  if (t.empty()) {
    valor = 0.0f;
    return;
  }
  double v = 0.0;
  if (convertirConSeparador(t, v)) {
    valor = static_cast<float>(v);
  } else {
    plataforma::mostrarMensaje(texto + " no es un flotante", "Error", plataforma::Icono::Ninguno);
  }
}

void Util::quitarComillas(std::string& texto) {
  if (texto.empty() || texto[0] != '"') return;
  const std::size_t cierre = texto.find('"', 1);
  texto = cierre == std::string::npos ? texto.substr(1) : texto.substr(1, cierre - 1);
}

void Util::ponerComillas(std::string& texto) { texto = "\"" + texto + "\""; }

std::string Util::dameNombreFichero(const std::string& ruta) { return ruta.substr(inicioNombre(ruta)); }

std::string Util::dameNombreSinExtension(const std::string& ruta) {
  const std::size_t i = inicioNombre(ruta);
  const std::size_t p = puntoExtension(ruta);
  return p == std::string::npos ? ruta.substr(i) : ruta.substr(i, p - i);
}

std::string Util::dameCarpeta(const std::string& ruta) {
  if (puntoExtension(ruta) == std::string::npos) return {};
  const std::size_t i = inicioNombre(ruta);
  if (i == 0) return {};
  return ruta.substr(0, i - 1);
}

std::string Util::dameExtension(const std::string& ruta) {
  const std::size_t p = puntoExtension(ruta);
  return p == std::string::npos ? std::string() : ruta.substr(p + 1);
}

void Util::cambiarExtension(std::string& nombre, const std::string& extension) {
  const std::size_t p = puntoExtension(nombre);
  if (p == std::string::npos) {
    nombre += "." + extension;
  } else {
    nombre = nombre.substr(0, p + 1) + extension;
  }
}

std::string Util::dameRutaRelativa(const std::string& carpetaBase, const std::string& ruta) {
  // Compared with one kind of separator, so that a stored path with
  // backslashes is found under a folder of this system and the reverse.
  auto unificar = [](std::string s) {
    for (char& c : s) {
      if (c == '\\') c = '/';
    }
    return s;
  };
  const std::string base = unificar(carpetaBase);
  if (!base.empty()) {
    const std::size_t p = unificar(ruta).find(base);
    if (p != std::string::npos) return ruta.substr(p + base.size());
  }
  const std::string nombre = dameNombreFichero(ruta);
  std::string destino = carpetaBase;
  if (!destino.empty() && !esSeparador(destino.back())) destino += '/';
  destino += nombre;
  std::error_code ec;
  const auto origen = plataforma::rutaParaLeer(ruta);
  const auto hasta = plataforma::rutaLocal(destino);
  if (!plataforma::buscarRuta(hasta)) {
    std::filesystem::copy_file(origen, hasta, std::filesystem::copy_options::skip_existing, ec);
  }
  return nombre;
}

namespace {
// The character 205 of Windows-1252 as it is held inside the program.
const std::string kEspacioCodificado = "\xC3\x8D";
} // namespace

std::string Util::codificarEspacios(std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    if (c == ' ') {
      r += kEspacioCodificado;
    } else {
      r += c;
    }
  }
  texto = r;
  return texto;
}

std::string Util::decodificarEspacios(std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto.compare(i, kEspacioCodificado.size(), kEspacioCodificado) == 0) {
      r += ' ';
      i += kEspacioCodificado.size() - 1;
    } else if (static_cast<unsigned char>(texto[i]) == 0xCD) {
      // The raw byte, from a text that did not pass the file codec.
      r += ' ';
    } else {
      r += texto[i];
    }
  }
  texto = r;
  return texto;
}

int Util::buscarEnLista(const std::vector<std::string>& lista, const std::string& texto) {
  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (lista[i].find(texto) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// The next code point of UTF-8 text from position i, which moves past it; a
// byte that begins no well-formed sequence is the Latin-1 character of its
// value.
char32_t siguiente(const std::string& t, std::size_t& i) {
  const auto b = static_cast<unsigned char>(t[i]);
  const int n = b >= 0xF5 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : 0;
  if (n > 0 && i + static_cast<std::size_t>(n) < t.size()) {
    char32_t c = b & (0x3F >> n);
    bool bien = true;
    for (int k = 1; k <= n && bien; ++k) {
      const auto s = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
      bien = (s & 0xC0) == 0x80;
      c = (c << 6) | (s & 0x3F);
    }
    if (bien) {
      i += static_cast<std::size_t>(n) + 1;
      return c;
    }
  }
  ++i;
  return b;
}

// The simple case folding of the letters named in Util.h.
char32_t plegar(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c == 0x17F) return U's';
  const bool parImpar = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool imparPar = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (parImpar && c % 2 == 0 && c != 0x130) return c + 1;
  if (imparPar && c % 2 == 1) return c + 1;
  return c;
}

}  // namespace

bool Util::igualesSinMayusculas(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (plegar(siguiente(a, i)) != plegar(siguiente(b, j))) return false;
  return i == a.size() && j == b.size();
}

void Util::separarCampos(const std::string& linea, int& contador, std::vector<std::string>& campos) {
  contador = 0;
  campos.assign(1, std::string());
  for (std::size_t i = 0; i < linea.size(); ++i) {
    const char c = linea[i];
    if (c == '\n') break;
    if (c == ',') {
      while (i + 1 < linea.size() && (linea[i + 1] == ' ' || linea[i + 1] == '\t')) ++i;
      ++contador;
      campos.emplace_back();
    } else {
      campos.back() += c;
    }
  }
}
