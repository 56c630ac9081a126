#include "model/schedules/TipoHorario.h"

#include "core/ObjetoBase.h"
#include "core/Util.h"
#include "platform/Numeros.h"

#include <cctype>
#include <cmath>

namespace {
std::string mayusculas(const std::string& t) {
  std::string r = t;
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The accented capital and small o of "FRACCIÓN" (UTF-8).
  for (std::size_t i = 0; i + 1 < r.size(); ++i)
    if (r[i] == '\xC3' && r[i + 1] == '\xB3') r[i + 1] = '\x93';
  return r;
}
}  // namespace

TipoHorario tipoHorarioDeTexto(const std::string& texto) {
  const std::string t = mayusculas(texto);
  if (t == "FRACCIÓN" || t == "FRACCION" || t == "FRACTION") return TipoHorario::Fraccion;
  if (t == "TEMPERATURA" || t == "TEMPERATURE") return TipoHorario::Temperatura;
  return TipoHorario::OnOff;
}

void actualizarTipoHorario(TipoHorario& tipo, std::int32_t& estado, const std::string& texto) {
  const TipoHorario nuevo = tipoHorarioDeTexto(texto);
  if (nuevo != tipo) {
    tipo = nuevo;
    estado = ESTADO_ENTRADO;
  }
  if (nuevo == TipoHorario::Fraccion) estado = ESTADO_DEFECTO;
}

const char* palabraEditor(TipoHorario tipo) {
  switch (tipo) {
    case TipoHorario::Fraccion: return "FRACCIÓN";
    case TipoHorario::Temperatura: return "TEMPERATURA";
    default: return "ON/OFF";
  }
}

const char* palabraRegistro(TipoHorario tipo) {
  switch (tipo) {
    case TipoHorario::Fraccion: return "FRACTION";
    case TipoHorario::Temperatura: return "TEMPERATURE";
    default: return "ON/OFF";
  }
}

ReglaHorario reglaHorario(TipoHorario tipo) {
  switch (tipo) {
    case TipoHorario::Fraccion: return {0.0f, 10000.0f, false};
    case TipoHorario::Temperatura: return {-100.0f, 100.0f, false};
    default: return {0.0f, 1.0f, true};
  }
}

bool admiteValorHorario(TipoHorario tipo, float valor) {
  const ReglaHorario r = reglaHorario(tipo);
  return std::isfinite(valor) && valor >= r.minimo && valor <= r.maximo && (!r.entero || valor == std::trunc(valor));
}

std::string nombreEnLinea(const std::string& nombre) {
  // A name never holds a double quote in the stores: one would end it.
  std::string n;
  for (char c : nombre) n += c == '"' ? '\'' : c;
  return "\"" + n + "\"";
}

bool siguienteToken(const std::string& linea, std::size_t& pos, std::string& token) {
  while (pos < linea.size() && std::isspace(static_cast<unsigned char>(linea[pos]))) ++pos;
  if (pos >= linea.size()) return false;
  if (linea[pos] == '"') {
    const std::size_t fin = linea.find('"', pos + 1);
    const std::size_t hasta = fin == std::string::npos ? linea.size() : fin;
    token = linea.substr(pos + 1, hasta - pos - 1);
    pos = fin == std::string::npos ? linea.size() : fin + 1;
    return true;
  }
  std::size_t fin = pos;
  while (fin < linea.size() && !std::isspace(static_cast<unsigned char>(linea[fin]))) ++fin;
  token = linea.substr(pos, fin - pos);
  pos = fin;
  Util::decodificarEspacios(token);
  return true;
}

bool siguienteReal(const std::string& linea, std::size_t& pos, float& valor) {
  std::string t;
  double d = 0;
  if (!siguienteToken(linea, pos, t) || !plataforma::convertirDoubleC(t, d)) return false;
  valor = static_cast<float>(d);
  return true;
}

bool siguienteEntero(const std::string& linea, std::size_t& pos, int& valor) {
  std::string t;
  long l = 0;
  if (!siguienteToken(linea, pos, t)) return false;
  if (!plataforma::convertirEnteroC(t, l)) {
    // "%d" of a real ("32768.000000") takes its whole part.
    double d = 0;
    if (!plataforma::convertirDoubleC(t, d)) return false;
    l = static_cast<long>(d);
  }
  valor = static_cast<int>(l);
  return true;
}
