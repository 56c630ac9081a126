#include "dbmanager/ComentariosBDC.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

namespace comentariosBDC {
namespace {

using Lineas = std::vector<std::string>;

struct Unidad {
  std::string clave;  // the record's head line, trimmed; empty for the file's last lines
  Lineas lineas;
};

std::string recortado(const std::string& t) {
  const std::size_t a = t.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const std::size_t b = t.find_last_not_of(" \t\r");
  return t.substr(a, b - a + 1);
}

// A record's head: "name" = KIND.
bool esCabeza(const std::string& linea) {
  const std::string t = recortado(linea);
  return !t.empty() && t.front() == '"' && t.find("\" = ") != std::string::npos;
}

bool esComentario(const std::string& linea) { return !linea.empty() && linea.front() == '$'; }

std::vector<Unidad> unidades(const std::string& texto) {
  Lineas lineas;
  std::size_t desde = 0;
  while (desde < texto.size()) {
    const std::size_t fin = texto.find('\n', desde);
    lineas.push_back(texto.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde));
    if (fin == std::string::npos) break;
    desde = fin + 1;
  }
  std::vector<Unidad> r(1);
  bool enRegistro = false;
  for (const std::string& l : lineas) {
    if (!enRegistro && esCabeza(l)) {
      r.back().clave = recortado(l);
      enRegistro = true;
    }
    r.back().lineas.push_back(l);
    if (enRegistro && recortado(l) == "..") {
      r.emplace_back();
      enRegistro = false;
    }
  }
  return r;
}

// The new unit with the old unit's comment lines it lacks, placed by the
// longest common run of lines of the two.
Lineas fundir(const Lineas& viejo, const Lineas& nuevo) {
  const std::size_t n = viejo.size(), m = nuevo.size();
  std::vector<std::vector<int>> largo(n + 1, std::vector<int>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      largo[i][j] = viejo[i] == nuevo[j] ? largo[i + 1][j + 1] + 1 : std::max(largo[i + 1][j], largo[i][j + 1]);
  Lineas r;
  std::size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && viejo[i] == nuevo[j]) {
      r.push_back(nuevo[j]);
      ++i, ++j;
    } else if (i < n && (j == m || largo[i + 1][j] >= largo[i][j + 1])) {
      // A line only the old text holds: a comment stays where it stood,
      // anything else (a value the writers write anew) goes.
      if (esComentario(viejo[i])) r.push_back(viejo[i]);
      ++i;
    } else {
      r.push_back(nuevo[j]);
      ++j;
    }
  }
  return r;
}

}  // namespace

std::string conservar(const std::string& leido, const std::string& escrito) {
  std::map<std::string, Lineas> viejas;
  for (Unidad& u : unidades(leido)) viejas.emplace(u.clave, std::move(u.lineas));
  Lineas todas;
  for (const Unidad& u : unidades(escrito)) {
    const auto vieja = viejas.find(u.clave);
    const Lineas lineas = vieja == viejas.end() ? u.lineas : fundir(vieja->second, u.lineas);
    todas.insert(todas.end(), lineas.begin(), lineas.end());
  }
  std::string r;
  for (std::size_t i = 0; i < todas.size(); ++i) {
    if (i > 0) r += '\n';
    r += todas[i];
  }
  if (!escrito.empty() && escrito.back() == '\n') r += '\n';
  return r;
}

}  // namespace comentariosBDC
