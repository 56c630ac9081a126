#include "tools/bastel/FicheroRegistros.h"

#include <cctype>

#include "platform/Numeros.h"

namespace bastel {

namespace {

// The text without the blanks at its ends, in place.
std::string_view recorte(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

}  // namespace

std::string recortar(std::string_view s) { return std::string(recorte(s)); }

std::string sinComillas(std::string_view s) {
  std::string t = recortar(s);
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
  return t;
}

std::string entreComillas(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string numero(double v) { return plataforma::formatoC("%.9g", v); }

namespace {

// "name" = KEYWORD: the name and keyword of a head line.
bool esCabecera(const std::string& linea, std::string& nombre, std::string& palabra) {
  const std::string_view t = recorte(linea);
  if (t.size() < 4 || t[0] != '"') return false;
  const std::size_t cierre = t.find('"', 1);
  if (cierre == std::string_view::npos) return false;
  const std::string_view resto = recorte(t.substr(cierre + 1));
  if (resto.empty() || resto[0] != '=') return false;
  const std::string_view kw = recorte(resto.substr(1));
  if (kw.empty() || kw.find_first_of(" \t\"") != std::string_view::npos) return false;
  nombre = std::string(t.substr(1, cierre - 1));
  palabra = std::string(kw);
  return true;
}

bool esCierre(const std::string& linea) { return recorte(linea).substr(0, 2) == ".."; }

// The key of an attribute line ("KEY = value"), empty when it is none; it
// lies in the line.
std::string_view claveDe(const std::string& linea) {
  const std::size_t igual = linea.find('=');
  if (igual == std::string::npos) return {};
  const std::string_view k = recorte(std::string_view(linea).substr(0, igual));
  if (k.empty() || k[0] == '$' || k[0] == '"') return {};
  return k;
}

int balance(const std::string& linea) {
  int b = 0;
  bool comillas = false;
  for (char c : linea) {
    if (c == '"') comillas = !comillas;
    else if (!comillas && c == '(') ++b;
    else if (!comillas && c == ')') --b;
  }
  return b;
}

}  // namespace

LeerBDL Bloque::lector() const {
  std::string t;
  for (const auto& l : lineas) t += l + "\n";
  return LeerBDL::desdeTexto(t);
}

std::size_t Bloque::buscarClave(std::string_view clave, std::size_t& fin) const {
  for (std::size_t i = 1; i < lineas.size(); ++i) {
    if (esCierre(lineas[i])) break;
    if (claveDe(lineas[i]) != clave) continue;
    int b = balance(lineas[i]);
    fin = i + 1;
    while (b > 0 && fin < lineas.size() && !esCierre(lineas[fin])) b += balance(lineas[fin++]);
    return i;
  }
  fin = std::string::npos;
  return std::string::npos;
}

std::optional<std::string> Bloque::valor(std::string_view clave) const {
  std::size_t fin = 0;
  const std::size_t i = buscarClave(clave, fin);
  if (i == std::string::npos) return std::nullopt;
  std::string v = lineas[i].substr(lineas[i].find('=') + 1);
  for (std::size_t j = i + 1; j < fin; ++j) v += " " + recortar(lineas[j]);
  return recortar(v);
}

void Bloque::ponValor(std::string_view clave, std::string_view v) {
  std::size_t fin = 0;
  const std::size_t i = buscarClave(clave, fin);
  if (i != std::string::npos) {
    const std::string& l = lineas[i];
    lineas[i] = l.substr(0, l.find('=') + 1) + " " + std::string(v);
    lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(i + 1), lineas.begin() + static_cast<std::ptrdiff_t>(fin));
    return;
  }
  std::size_t cierre = lineas.size();
  for (std::size_t j = 1; j < lineas.size(); ++j)
    if (esCierre(lineas[j])) {
      cierre = j;
      break;
    }
  lineas.insert(lineas.begin() + static_cast<std::ptrdiff_t>(cierre), "   " + std::string(clave) + " = " + std::string(v));
}

bool Bloque::quitar(std::string_view clave) {
  std::size_t fin = 0;
  const std::size_t i = buscarClave(clave, fin);
  if (i == std::string::npos) return false;
  lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(i), lineas.begin() + static_cast<std::ptrdiff_t>(fin));
  return true;
}

std::vector<std::string> Bloque::claves() const {
  std::vector<std::string> r;
  for (std::size_t i = 1; i < lineas.size() && !esCierre(lineas[i]); ++i) {
    const std::string_view k = claveDe(lineas[i]);
    if (!k.empty()) r.emplace_back(k);
  }
  return r;
}

Bloque Bloque::copiaComo(const std::string& nuevoNombre) const {
  Bloque b = *this;
  b.nombre = nuevoNombre;
  const std::string& cabeza = lineas.front();
  const std::size_t a = cabeza.find('"'), c = cabeza.find('"', a + 1);
  b.lineas.front() = cabeza.substr(0, a) + entreComillas(nuevoNombre) + cabeza.substr(c + 1);
  return b;
}

FicheroRegistros::FicheroRegistros(std::string_view texto) {
  std::vector<std::string> lineas;
  std::size_t p = 0;
  while (p < texto.size()) {
    std::size_t q = texto.find('\n', p);
    if (q == std::string_view::npos) q = texto.size();
    std::string l(texto.substr(p, q - p));
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lineas.push_back(std::move(l));
    p = q + 1;
  }
  Bloque suelto;
  auto cerrarSuelto = [&] {
    if (!suelto.lineas.empty()) bloques_.push_back(std::move(suelto));
    suelto = Bloque{};
  };
  for (std::size_t i = 0; i < lineas.size();) {
    std::string nombre, palabra;
    if (!esCabecera(lineas[i], nombre, palabra)) {
      suelto.lineas.push_back(lineas[i++]);
      continue;
    }
    cerrarSuelto();
    Bloque r;
    r.registro = true;
    r.nombre = nombre;
    r.palabra = palabra;
    r.lineas.push_back(lineas[i++]);
    // Up to its "..", or to the line before the next head when it has none.
    std::string n2, p2;
    while (i < lineas.size() && !esCabecera(lineas[i], n2, p2)) {
      const bool cierre = esCierre(lineas[i]);
      r.lineas.push_back(lineas[i++]);
      if (cierre) break;
    }
    bloques_.push_back(std::move(r));
  }
  cerrarSuelto();
}

std::string FicheroRegistros::texto() const {
  std::string t;
  for (std::size_t i = 0; i < bloques_.size(); ++i) {
    for (const auto& l : bloques_[i].lineas) t += l + "\n";
    const auto it = insertados_.find(i);
    if (it == insertados_.end()) continue;
    for (const auto& b : it->second)
      for (const auto& l : b.lineas) t += l + "\n";
  }
  return t;
}

const std::vector<std::size_t>* FicheroRegistros::deNombre(std::string_view nombre) const {
  if (!indexado_ || indexados_ != bloques_.size()) {
    porNombre_.clear();
    for (std::size_t i = 0; i < bloques_.size(); ++i)
      if (bloques_[i].registro) porNombre_[bloques_[i].nombre].push_back(i);
    indexados_ = bloques_.size();
    indexado_ = true;
  }
  const auto it = porNombre_.find(std::string(nombre));
  return it == porNombre_.end() ? nullptr : &it->second;
}

std::size_t FicheroRegistros::buscar(std::string_view palabra, std::string_view nombre) const {
  if (const auto* indices = deNombre(nombre))
    for (const std::size_t i : *indices)
      if (bloques_[i].palabra == palabra) return i;
  return std::string::npos;
}

std::size_t FicheroRegistros::buscarEntre(const std::vector<std::string>& palabras, std::string_view nombre) const {
  if (const auto* indices = deNombre(nombre))
    for (const std::size_t i : *indices)
      for (const auto& p : palabras)
        if (bloques_[i].palabra == p) return i;
  return std::string::npos;
}

Bloque* FicheroRegistros::registro(std::string_view palabra, std::string_view nombre) {
  const std::size_t i = buscar(palabra, nombre);
  return i == std::string::npos ? nullptr : &bloques_[i];
}

const Bloque* FicheroRegistros::registro(std::string_view palabra, std::string_view nombre) const {
  const std::size_t i = buscar(palabra, nombre);
  return i == std::string::npos ? nullptr : &bloques_[i];
}

void FicheroRegistros::insertarTras(std::size_t indice, std::vector<Bloque> nuevos) {
  auto& v = insertados_[indice];
  for (auto& b : nuevos) v.push_back(std::move(b));
}

}  // namespace bastel
