#include "core/RevisionTexto.h"

#include <algorithm>

#include "core/Campos.h"

namespace revision {

namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string_view sinBlancos(std::string_view s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == npos) return {};
  const std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool esCierre(std::string_view linea) { return sinBlancos(linea).substr(0, 2) == ".."; }

bool esBloqueDefectos(std::string_view linea) { return sinBlancos(linea).substr(0, 16) == "SET-DEFAULT FOR "; }

// Calls `cada(linea, numero)` for every line; stops when it answers false.
template <class F>
void recorrerLineas(std::string_view texto, std::size_t desde, F&& cada) {
  std::size_t numero = 1;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    const std::size_t fin = texto.find('\n', inicio);
    const std::string_view l = texto.substr(inicio, fin == npos ? npos : fin - inicio);
    if (numero >= desde && !cada(l, numero)) return;
    if (fin == npos) return;
    inicio = fin + 1;
    ++numero;
  }
}

}  // namespace

std::size_t linea(std::string_view texto, std::size_t posicion) {
  posicion = std::min(posicion, texto.size());
  return 1 + static_cast<std::size_t>(std::count(texto.begin(), texto.begin() + static_cast<long>(posicion), '\n'));
}

std::string comprobarTexto(const std::string& ruta, std::string_view texto) {
  if (texto.find_first_not_of(" \t\r\n") == npos) return "El fichero " + ruta + " está vacío.";
  // The byte-order marks of UTF-16, as read in Windows-1252 ("ÿþ", "þÿ").
  if (texto.substr(0, 4) == "\xC3\xBF\xC3\xBE" || texto.substr(0, 4) == "\xC3\xBE\xC3\xBF")
    return "El fichero " + ruta + " no es un fichero de texto: está escrito en UTF-16 (línea 1).";
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f') continue;
    // The end-of-file mark of old editors closes the text.
    if (c == 0x1A && texto.find_first_not_of("\x1A\r\n", i) == npos) break;
    return "El fichero " + ruta + " no es un fichero de texto: tiene un carácter no válido en la línea " +
           std::to_string(linea(texto, i)) + ".";
  }
  return {};
}

bool esCabecera(std::string_view l, std::string* nombre, std::string* palabra) {
  l = sinBlancos(l);
  if (l.size() < 5 || l[0] != '"') return false;
  const std::size_t cierre = l.find('"', 1);
  if (cierre == npos) return false;
  std::size_t p = l.find_first_not_of(" \t", cierre + 1);
  if (p == npos || l[p] != '=') return false;
  p = l.find_first_not_of(" \t", p + 1);
  if (p == npos || l[p] < 'A' || l[p] > 'Z') return false;
  const std::size_t finPalabra = l.find_first_of(" \t", p);
  if (nombre) *nombre = std::string(l.substr(1, cierre - 1));
  if (palabra) *palabra = std::string(l.substr(p, finPalabra == npos ? npos : finPalabra - p));
  return true;
}

std::string comprobarCompleto(const std::string& ruta, std::string_view texto) {
  std::size_t abierta = 0;
  std::string nombre, ultimo;
  recorrerLineas(texto, 1, [&](std::string_view l, std::size_t n) {
    if (esCierre(l)) {
      abierta = 0;
    } else if (esCabecera(l, &nombre)) {
      abierta = n;
      ultimo = "el registro \"" + nombre + "\"";
    } else if (esBloqueDefectos(l)) {
      abierta = n;
      ultimo = "el bloque " + std::string(sinBlancos(l));
    }
    return true;
  });
  if (abierta == 0) return {};
  return "El fichero " + ruta + " está incompleto: " + ultimo + " de la línea " + std::to_string(abierta) +
         " no termina (falta su línea \"..\").";
}

std::string comprobarPie(const std::string& ruta, std::string_view texto, std::string_view cabecera,
                         std::string_view pie) {
  const std::size_t c = texto.find(cabecera);
  if (c == npos || texto.find(pie, c) != npos) return {};
  const std::size_t fin = texto.find_last_not_of(" \t\r\n");
  return "El fichero " + ruta + " está incompleto: termina en la línea " +
         std::to_string(linea(texto, fin == npos ? 0 : fin)) + " sin su línea final \"" + std::string(pie) + "\".";
}

std::size_t lineaDeRegistro(std::string_view texto, std::string_view nombre, std::string_view palabra) {
  std::size_t hallada = 0;
  std::string n, p;
  recorrerLineas(texto, 1, [&](std::string_view l, std::size_t numero) {
    if (esCabecera(l, &n, &p) && n == nombre && (palabra.empty() || p == palabra)) hallada = numero;
    return true;
  });
  return hallada;
}

std::size_t lineaDePalabra(std::string_view texto, std::string_view palabra) {
  std::size_t hallada = 0;
  std::string p;
  recorrerLineas(texto, 1, [&](std::string_view l, std::size_t numero) {
    if (esCabecera(l, nullptr, &p) && p == palabra) {
      hallada = numero;
      return false;
    }
    return true;
  });
  return hallada;
}

std::size_t lineaDeClave(std::string_view texto, std::size_t cabecera, std::string_view clave) {
  std::size_t hallada = cabecera;
  recorrerLineas(texto, cabecera + 1, [&](std::string_view l, std::size_t numero) {
    if (esCierre(l) || esCabecera(l)) return false;
    const std::string_view s = sinBlancos(l);
    if (s.substr(0, clave.size()) == clave) {
      const std::size_t p = s.find_first_not_of(" \t", clave.size());
      if (p != npos && s[p] == '=') {
        hallada = numero;
        return false;
      }
    }
    return true;
  });
  return hallada;
}

std::string enLinea(std::string_view texto, const std::string& nota) {
  const std::size_t dos = nota.find(": ");
  const std::size_t coma = nota.find(", ");
  // A log line: the kind, then the name up to " no se ha ...".
  if (dos != std::string::npos && (coma == std::string::npos || dos < coma) && nota.find(" no se ha ") != std::string::npos) {
    const std::string nombre = nota.substr(dos + 2, nota.find(" no se ha ", dos) - dos - 2);
    const std::size_t n = lineaDeRegistro(texto, nombre);
    return n ? " (línea " + std::to_string(n) + ")" : std::string();
  }
  std::string registro = nota.substr(0, coma);
  std::size_t cabecera = 0;
  if (registro.size() >= 2 && registro.front() == '"' && registro.back() == '"')
    cabecera = lineaDeRegistro(texto, registro.substr(1, registro.size() - 2));
  else if (!registro.empty() && registro.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ-") == std::string::npos)
    cabecera = lineaDePalabra(texto, registro);
  else
    cabecera = lineaDeRegistro(texto, registro);
  if (cabecera == 0) return {};
  std::size_t n = cabecera;
  const std::size_t igual = nota.find(" = ");
  if (coma != std::string::npos && igual != std::string::npos && igual > coma)
    n = lineaDeClave(texto, cabecera, nota.substr(coma + 2, nota.find_first_of(" =", coma + 2) - coma - 2));
  return " (línea " + std::to_string(n) + ")";
}

LecturaVigilada::LecturaVigilada() : antes_(campos::tomarRechazos()) {}

LecturaVigilada::~LecturaVigilada() {
  for (const std::string& r : antes_) campos::anotarRechazo(r);
}

std::vector<std::string> LecturaVigilada::faltas(std::string_view texto) {
  std::vector<std::string> v;
  for (const std::string& linea : captura_.lineas()) v.push_back(linea + enLinea(texto, linea));
  for (const std::string& r : campos::tomarRechazos()) v.push_back(r + enLinea(texto, r));
  return v;
}

}  // namespace revision
