#include "results/LectorResultados.h"

#include <cmath>

#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace {

std::string_view sinBlancosFinales(std::string_view t) {
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

} // namespace

LectorResultados::LectorResultados(std::string texto) : correcto_(true) {
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    lineas_.push_back(texto.substr(inicio, fin - inicio));
    inicio = fin + 1;
  }
}

bool LectorResultados::abrir(const std::string& ruta, LectorResultados& lector) {
  std::string texto;
  if (!plataforma::leerTexto(ruta, texto)) {
    lector = LectorResultados();
    return false;
  }
  lector = LectorResultados(std::move(texto));
  return true;
}

bool LectorResultados::fallar() {
  correcto_ = false;
  return false;
}

const std::string* LectorResultados::siguiente() {
  if (!correcto_ || siguiente_ >= lineas_.size()) {
    fallar();
    return nullptr;
  }
  return &lineas_[siguiente_++];
}

bool LectorResultados::leerLinea(std::string& linea) {
  const std::string* l = siguiente();
  if (!l) return false;
  linea = *l;
  return true;
}

bool LectorResultados::saltarTitulo(std::string_view titulo) {
  const std::string* l = siguiente();
  return l && sinBlancosFinales(*l) == titulo ? true : fallar();
}

bool LectorResultados::saltarTituloQueEmpieza(std::string_view inicio) {
  const std::string* l = siguiente();
  return l && std::string_view(*l).starts_with(inicio) ? true : fallar();
}

bool LectorResultados::saltarVacia() {
  const std::string* l = siguiente();
  return l && sinBlancosFinales(*l).empty() ? true : fallar();
}

bool LectorResultados::leerCuenta(int& n) {
  const std::string* l = siguiente();
  long valor = 0;
  if (!l || !plataforma::convertirEnteroC(*l, valor) || valor < 0 || valor > 1000000) return fallar();
  n = static_cast<int>(valor);
  return true;
}

bool LectorResultados::leerReales(std::span<float> valores) {
  const std::string* l = siguiente();
  if (!l) return false;
  const std::vector<std::string> campos = separar(*l);
  if (campos.size() != valores.size()) return fallar();
  for (std::size_t i = 0; i < campos.size(); ++i)
    if (!aReal(campos[i], valores[i])) return fallar();
  return true;
}

bool LectorResultados::leerCampos(std::vector<std::string>& campos, std::size_t minimo) {
  const std::string* l = siguiente();
  if (!l) return false;
  campos = separar(*l);
  return campos.size() >= minimo ? true : fallar();
}

std::vector<std::string> LectorResultados::separar(std::string_view linea) {
  std::vector<std::string> campos(1);
  std::size_t i = 0;
  bool inicioCampo = true;
  while (i < linea.size()) {
    const char c = linea[i];
    if (inicioCampo && c == '"') {
      const std::size_t cierre = linea.find('"', i + 1);
      const std::size_t fin = cierre == std::string_view::npos ? linea.size() : cierre;
      campos.back() += linea.substr(i + 1, fin - i - 1);
      i = fin == linea.size() ? fin : fin + 1;
      inicioCampo = false;
      continue;
    }
    if (c == ',') {
      ++i;
      while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
      campos.emplace_back();
      inicioCampo = true;
      continue;
    }
    campos.back() += c;
    inicioCampo = false;
    ++i;
  }
  return campos;
}

bool LectorResultados::aReal(std::string_view texto, float& valor) {
  double v = 0.0;
  if (!plataforma::convertirDecimalC(texto, v) || !(std::fabs(v) <= 3.4e38)) return false;
  valor = static_cast<float>(v);
  return true;
}
