#include "engine/input/LeerBDL.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "engine/input/Global2.h"
#include "platform/Codificacion.h"
#include "platform/FallosPrograma.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

[[noreturn]] void detener(const std::string& texto) {
  parar(3, texto);
}

bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string recortar(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && esBlanco(s[a])) ++a;
  while (b > a && esBlanco(s[b - 1])) --b;
  return s.substr(a, b - a);
}

bool esCifra(char c) { return c >= '0' && c <= '9'; }

// Whether the comma at p[0] is the decimal comma of a number ("0,5"): digits
// alone (a sign allowed) up to it, after a blank that stands at or after
// `inicio` (an item of a list written with blanks), and a digit right after
// it.  Writers put a blank after each comma of a list, so "( 1, 0,5 )" holds
// the two values 1 and "0,5", which is no number; a list written without
// blanks, "(1,2,3)", parts its items at every comma.
bool esComaDecimal(const char* inicio, const char* p) {
  if (*p != ',' || p == inicio || !esCifra(p[-1]) || !esCifra(p[1])) return false;
  const char* a = p;
  while (a > inicio && esCifra(a[-1])) --a;
  if (a > inicio && (a[-1] == '-' || a[-1] == '+')) --a;
  return a > inicio && esBlanco(a[-1]);
}

// The items of a list's text, split at its commas (a decimal comma stays
// inside its item); an empty list, "( )", is the single value 0 (the main
// program writes a season without months so).
std::vector<std::string> items(const std::string& lista) {
  std::vector<std::string> r;
  if (lista.find_first_not_of(" \t\n\r") == std::string::npos) return {"0"};
  std::size_t i = 0;
  for (;;) {
    std::size_t c = lista.find(',', i);
    while (c != std::string::npos && esComaDecimal(lista.c_str(), lista.c_str() + c)) c = lista.find(',', c + 1);
    r.push_back(lista.substr(i, c == std::string::npos ? std::string::npos : c - i));
    if (c == std::string::npos) break;
    i = c + 1;
  }
  return r;
}

// Where a number ends: a key's value at the next blank or line break (so
// that "0,9" is one word, not the number 0), a list's item at a comma or a
// closing parenthesis, blanks allowed before them.
enum class Fin { valor, item };

// The word at the start of the text, as a message shows it: a value to its
// blank, an item to its comma (past a decimal comma: "0,5").
std::string palabraEn(const char* texto, Fin fin) {
  std::string r;
  const char* inicio = texto;
  while (*texto == ' ') ++texto;
  for (; *texto && r.size() < 40 && *texto != '\n' && *texto != '\r'; ++texto) {
    if (fin == Fin::valor ? esBlanco(*texto)
                          : ((*texto == ',' && !esComaDecimal(inicio, texto)) || *texto == ')'))
      break;
    r.push_back(*texto);
  }
  return recortar(r);
}

// Length of the number at p, 0 when the word there is not one: an optional
// sign, digits with an optional point and more digits (or a point and
// digits), and an optional exponent; integers have digits alone.  The word
// must end where a number ends ("12abc", "0x1A" and "1 2" are no numbers).
std::size_t longitudNumero(const char* p, Fin fin, bool entero, const char* inicio = nullptr) {
  if (!inicio) inicio = p;
  const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  if (p[i] == '+' || p[i] == '-') ++i;
  std::size_t cifras = 0;
  while (cifra(p[i])) ++i, ++cifras;
  if (!entero && p[i] == '.') {
    ++i;
    while (cifra(p[i])) ++i, ++cifras;
  }
  if (cifras == 0) return 0;
  if (!entero && (p[i] == 'e' || p[i] == 'E')) {
    std::size_t j = i + 1;
    if (p[j] == '+' || p[j] == '-') ++j;
    if (!cifra(p[j])) return 0;
    while (cifra(p[j])) ++j;
    i = j;
  }
  if (fin == Fin::valor) return p[i] == '\0' || esBlanco(p[i]) ? i : 0;
  // An item ends at a comma that is no decimal comma ("0,5" is no number).
  if (esComaDecimal(inicio, p + i)) return 0;
  std::size_t j = i;
  while (esBlanco(p[j])) ++j;
  return p[j] == '\0' || p[j] == ',' || p[j] == ')' ? i : 0;
}

// The number at the start of the text (blanks skipped).  The whole word must
// be a number, and the engine keeps its values in single precision: another
// word, or a number that is not finite or beyond that range, stops the run,
// naming the key or list it was read for and what was written.  donde()
// gives how the message names them, asked only then (it searches the text
// again, which every value read would otherwise pay for).
template <class Donde>
double numeroFinito(const char* texto, const Donde& donde, Fin fin = Fin::item) {
  const char* inicio = texto;
  while (*texto == ' ' || *texto == '\t') ++texto;
  const std::size_t n = longitudNumero(texto, fin, false, inicio);
  const double v = n > 0 ? plataforma::leerDoubleC(texto) : 0.0;
  if (n == 0 || !(std::fabs(v) <= static_cast<double>(FLT_MAX)))
    parar(3, "Valor numérico no válido en " + donde() + ": " + palabraEn(inicio, fin));
  return v;
}
template <class Donde>
float numero(const char* texto, const Donde& donde) {
  return static_cast<float>(numeroFinito(texto, donde));
}

// Whether a key's number stands alone: nothing follows it on its line but
// the record's end or another key ("X = 1 2" is no number).
bool soloEnSuLinea(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '\0' || *p == '\n' || *p == '\r' || (p[0] == '.' && p[1] == '.')) return true;
  const char* q = p;
  while (*q && !esBlanco(*q) && *q != '=') ++q;
  while (*q == ' ' || *q == '\t') ++q;
  return q != p && *q == '=';
}

// The rest of the line from p, as a message shows it.
std::string restoDeLinea(const char* p) {
  std::string r;
  for (; *p && *p != '\n' && *p != '\r' && r.size() < 40; ++p) r.push_back(*p);
  return recortar(r);
}

bool esRepeticion(const std::string& item) { return item == "&d" || item == "&D"; }

// A record kind as the table names it: "FLOOR " is FLOOR.
std::string sinBlancos(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

std::string LeerBDL::normalizar(const std::string& texto) {
  std::string r;
  r.reserve(texto.size() + texto.size() / 8 + 16);
  auto poner = [&r](char c) {
    if (c == ' ' && !r.empty() && r.back() == ' ') return;
    r.push_back(c);
  };
  for (char c : texto) {
    if (c == '\t') c = ' ';  // a tab separates words as a blank does
    if (c == '\n' || c == '\r') {
      poner(' ');
      poner(c);
      poner(' ');
    } else {
      poner(c);
    }
  }
  r.shrink_to_fit();
  return r;
}

LeerBDL::LeerBDL(const std::string& ruta) {
  std::string t;
  if (plataforma::leerTexto(ruta, t)) {
    sinNulos(t, ruta);
    texto_ = normalizar(t);
    existe_ = true;
  }
}

LeerBDL::LeerBDL(bool, const std::string& ruta1, const std::string& ruta2) {
  std::string t;
  if (plataforma::leerTexto(ruta1, t)) {
    sinNulos(t, ruta1);
    texto_ = normalizar(t);
    existe_ = true;
  }
  if (plataforma::leerTexto(ruta2, t)) {
    sinNulos(t, ruta2);
    texto_ += normalizar(t);
    existe_ = true;
  }
}

std::vector<std::string> LeerBDL::itemsDeLista(const std::string& lista) { return items(lista); }

std::string LeerBDL::donde(const std::string& clave) const {
  // The key as the text writes it (" ABS" found in " ABSORPTANCE" is that
  // word), after the record's name when this is a record (it starts with its
  // quoted name).
  std::string r = clave;
  const std::size_t p = buscarClave(clave);
  if (p != npos) {
    const std::size_t a = texto_.find_first_not_of(' ', p);
    const std::size_t b = a == npos ? npos : texto_.find_first_of(" =\n\r", a);
    if (a != npos) r = texto_.substr(a, b == npos ? npos : b - a);
  }
  while (!r.empty() && (r.back() == ' ' || r.back() == '=')) r.pop_back();
  r.erase(0, r.find_first_not_of(' '));
  return conRegistro(r);
}

std::string LeerBDL::dondeLista(std::size_t abre) const {
  std::string clave;
  const std::size_t igual = abre == npos || abre == 0 ? npos : texto_.rfind('=', abre - 1);
  const std::size_t b = igual == npos || igual == 0 ? npos : texto_.find_last_not_of(' ', igual - 1);
  if (b != npos) {
    const std::size_t a = texto_.find_last_of(" \n\r", b);
    const std::size_t desde = a == npos ? 0 : a + 1;
    clave = texto_.substr(desde, b + 1 - desde);
  }
  return conRegistro(clave);
}

std::string LeerBDL::conRegistro(const std::string& que) const {
  if (!texto_.empty() && texto_[0] == '"') {
    const std::size_t cierre = texto_.find('"', 1);
    if (cierre != npos) return texto_.substr(0, cierre + 1) + " " + que;
  }
  return que;
}

void LeerBDL::sinNulos(const std::string& texto, const std::string& ruta) {
  const std::size_t p = texto.find('\0');
  if (p == npos) return;
  const std::size_t linea = 1 + static_cast<std::size_t>(std::count(texto.begin(), texto.begin() + static_cast<long>(p), '\n'));
  parar(3, "El fichero " + ruta + " tiene un carácter nulo en la línea " + std::to_string(linea));
}

LeerBDL::LeerBDL(const LeerBDL& fuente, const std::string& tipo, const std::string& nombre) {
  const std::size_t inicio = fuente.buscarDefinicionObjeto(tipo, nombre);
  if (inicio == npos) return;
  const std::size_t fin = fuente.texto_.find("..", inicio);
  texto_ = fuente.texto_.substr(inicio, fin == npos ? npos : fin - inicio);
  existe_ = true;
  tipo_ = sinBlancos(tipo);
  conFichero_ = fuente.conFichero_;
  fichero_ = fuente.fichero_;

  const std::size_t p = fuente.buscarDefectos(tipo);
  if (p != npos) {
    const std::size_t finDefecto = fuente.texto_.find("..", p);
    texto_ += fuente.texto_.substr(p, finDefecto == npos ? npos : finDefecto - p);
  }
}

LeerBDL::Indice& LeerBDL::indice() const {
  if (!indice_) {
    auto i = std::make_shared<Indice>();
    // Every double quote starts a word that runs to the next one (a closing
    // quote too), so that every occurrence of a quoted name is among them.
    std::size_t q = texto_.find('"');
    while (q != npos) {
      const std::size_t r = texto_.find('"', q + 1);
      if (r == npos) break;
      i->comillas[texto_.substr(q, r - q + 1)].push_back(q);
      q = r;
    }
    indice_ = std::move(i);
  }
  return *indice_;
}

// The type's defaults: only the first block, and only of this very type
// (the defaults of SPACE-CONDITIONS are not those of SPACE).
std::size_t LeerBDL::buscarDefectos(const std::string& tipo) const {
  auto& defectos = indice().defectos;
  const auto hallado = defectos.find(tipo);
  if (hallado != defectos.end()) return hallado->second;
  const std::string cabecera = "SET-DEFAULT FOR " + tipo;
  std::size_t r = npos;
  for (std::size_t p = texto_.find(cabecera); p != npos; p = texto_.find(cabecera, p + 1)) {
    const std::size_t tras = p + cabecera.size();
    if (tras < texto_.size() && !esBlanco(texto_[tras])) continue;
    r = p;
    break;
  }
  defectos.emplace(tipo, r);
  return r;
}

LeerBDL::LeerBDL(const std::string& fichero, const std::string& clave47, const std::string& clave63,
                 const std::string& clave15) {
  std::string t;
  if (!plataforma::leerTexto(fichero, t))
    detener("Edificio mal definido. No se encuentra: " + std::filesystem::path(fichero).filename().string());

  // Columns count characters of the file's own single-byte text.
  auto enColumna = [](const std::string& linea, const std::string& clave, std::size_t columna) {
    return linea.find(clave) == columna;
  };
  bool dentro = false;
  std::size_t i = 0;
  while (i <= t.size()) {
    std::size_t f = t.find('\n', i);
    if (f == npos) f = t.size();
    const std::string linea = t.substr(i, f - i);
    i = f + 1;
    if (!dentro) {
      const std::string columnas = plataforma::utf8ACp1252(linea);
      dentro = columnas.rfind("$LIBRARY-ENTRY", 0) == 0 && enColumna(columnas, clave47, 47) &&
               (clave63.empty() || enColumna(columnas, clave63, 63)) && enColumna(columnas, clave15, 15);
      if (!dentro) continue;
    }
    texto_ += linea;
    if (linea.find("..") != npos) {
      existe_ = true;
      return;
    }
  }
  if (!dentro)
    detener("Edificio mal definido. No se encuentra: " + clave15 + " " + clave47 + " " + clave63 + " en " +
            fichero);
  existe_ = true;  // an entry that runs to the end of the file
}

LeerBDL LeerBDL::leerTrozo(const LeerBDL& fuente, const std::string& clave, bool& encontrado) {
  LeerBDL r;
  r.nombre_ = "trozoBDL";
  // A piece cut at a record kind ("BUILD-PARAMETERS") reads as that record.
  r.tipo_ = sinBlancos(clave);
  r.conFichero_ = fuente.conFichero_;
  r.fichero_ = fuente.fichero_;
  const std::size_t p = fuente.buscarClave(clave);
  encontrado = p != npos;
  if (encontrado) {
    const std::size_t fin = fuente.texto_.find("..", p);
    r.texto_ = fuente.texto_.substr(p, fin == npos ? npos : fin - p);
    r.existe_ = true;
  }
  return r;
}

// ---------------------------------------------------------------------------
// Searching

std::size_t LeerBDL::buscarClave(const std::string& clave) const {
  if (clave.empty()) return npos;
  for (std::size_t p = texto_.find(clave); p != npos; p = texto_.find(clave, p + 1)) {
    // An occurrence inside a double-quoted name of its line is no key.
    const std::size_t linea = texto_.rfind('\n', p);
    std::size_t comillas = 0;
    for (std::size_t k = linea == npos ? 0 : linea + 1; k < p; ++k)
      if (texto_[k] == '"') ++comillas;
    if (comillas % 2 == 0) return p;
  }
  return npos;
}

std::size_t LeerBDL::valorDe(const std::string& clave) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return npos;
  // The key's own "=" when it has one ("U-VALUE ="), else the next one.
  const std::size_t igual = texto_.find('=', p);
  return igual == npos ? npos : igual + 1;
}

bool LeerBDL::listaDe(const std::string& clave, std::string& lista) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return false;
  const std::size_t a = texto_.find('(', p);
  if (a == npos) return false;
  const std::size_t b = texto_.find(')', a);
  lista = texto_.substr(a + 1, b == npos ? npos : b - a - 1);
  return true;
}

std::size_t LeerBDL::buscar(const std::string& texto, std::size_t desde) const {
  const std::size_t p = texto_.find(texto, desde);
  return p == npos ? 0 : p;
}

// ---------------------------------------------------------------------------
// Values

bool LeerBDL::claveEntera(const std::string& clave) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return false;
  const auto separa = [](char c) { return esBlanco(c) || c == '=' || c == '$'; };
  const bool inicio = separa(clave.front()) || p == 0 || separa(texto_[p - 1]);
  const std::size_t tras = p + clave.size();
  const bool fin = separa(clave.back()) || tras >= texto_.size() || separa(texto_[tras]);
  return inicio && fin;
}

int LeerBDL::leerEntero(const std::string& clave, int& valor) const {
  const std::size_t p = valorDe(clave);
  if (p == npos) return -1;
  const char* texto = texto_.c_str() + p;
  while (*texto == ' ' || *texto == '\t') ++texto;
  const bool esNumero = longitudNumero(texto, Fin::valor, true) > 0;
  // Part of a longer key whose value is no number: that key, not this one.
  if (!esNumero && !claveEntera(clave)) return -1;
  const long v = esNumero ? plataforma::leerEnteroC(texto) : 0;
  if (!esNumero || v < INT_MIN || v > INT_MAX)
    parar(3, "Valor numérico no válido en " + donde(clave) + ": " + palabraEn(texto, Fin::valor));
  if (!soloEnSuLinea(texto + longitudNumero(texto, Fin::valor, true)))
    parar(3, "Valor numérico no válido en " + donde(clave) + ": " + restoDeLinea(texto));
  comprobarValor(clave, static_cast<double>(v));
  valor = static_cast<int>(v);
  return 0;
}

void LeerBDL::comprobarValor(const std::string& clave, double valor) const {
  if (!conFichero_) return;
  const clavesMotor::Clave* c = clavesMotor::buscar(fichero_, tipo_, clave);
  if (!c) {
    plataforma::avisarFalloPrograma("La clave " + clave + (tipo_.empty() ? std::string() : " de " + tipo_) +
                                    " no está en la tabla de claves del motor");
    return;
  }
  if (!clavesMotor::admite(*c, valor)) parar(3, donde(clave) + clavesMotor::textoFuera(*c, valor));
}

int LeerBDL::leerReal(const std::string& clave, float& valor) const {
  const std::size_t p = valorDe(clave);
  if (p == npos) return -1;
  const char* texto = texto_.c_str() + p;
  while (*texto == ' ' || *texto == '\t') ++texto;
  const std::size_t n = longitudNumero(texto, Fin::valor, false);
  if (n == 0 && !claveEntera(clave)) return -1;
  const float v = static_cast<float>(numeroFinito(texto, [&] { return donde(clave); }, Fin::valor));
  if (!soloEnSuLinea(texto + n)) parar(3, "Valor numérico no válido en " + donde(clave) + ": " + restoDeLinea(texto));
  comprobarValor(clave, v);
  valor = v;
  return 0;
}

namespace {

std::string textoRango(double valor, double minimo, double maximo, bool sinTope) {
  return " fuera de rango: " + plataforma::formatoC("%g", valor) + " (admite " +
         (sinTope ? "de " + plataforma::formatoC("%g", minimo) + " en adelante"
                  : "de " + plataforma::formatoC("%g", minimo) + " a " + plataforma::formatoC("%g", maximo)) +
         ")";
}

} // namespace

int LeerBDL::leerEnteroEnRango(const std::string& clave, int& valor, int minimo, int maximo) const {
  int v = valor;
  if (leerEntero(clave, v) != 0) return -1;
  if (v < minimo || v > maximo) parar(3, donde(clave) + textoRango(v, minimo, maximo, maximo == INT_MAX));
  valor = v;
  return 0;
}

int LeerBDL::leerRealEnRango(const std::string& clave, float& valor, float minimo, float maximo) const {
  float v = valor;
  if (leerReal(clave, v) != 0) return -1;
  if (!(v >= minimo && v <= maximo)) parar(3, donde(clave) + textoRango(v, minimo, maximo, maximo == FLT_MAX));
  valor = v;
  return 0;
}

int LeerBDL::leerCadena(const std::string& clave, std::string& valor) const {
  std::size_t p = valorDe(clave);
  if (p == npos) return -1;
  for (int n = 0; n < 100 && p < texto_.size() && texto_[p] == ' '; ++n) ++p;
  const std::size_t finLinea = texto_.find('\n', p);
  if (p < texto_.size() && texto_[p] == '"') {
    const std::size_t cierre = texto_.find('"', p + 1);
    if (cierre != npos && cierre < finLinea) {
      valor = texto_.substr(p, cierre - p + 1);
    } else {  // unclosed: the rest of the line
      valor = recortar(texto_.substr(p, finLinea == npos ? npos : finLinea - p));
    }
    return 0;
  }
  const std::size_t fin = texto_.find_first_of(" \n\r", p);
  valor = texto_.substr(p, fin == npos ? npos : fin - p);
  return 0;
}

int LeerBDL::leerListaReales(const std::string& clave, std::vector<float>& valores) const {
  std::string lista;
  if (!listaDe(clave, lista)) return -1;
  valores.clear();
  for (const auto& item : items(lista)) valores.push_back(numero(item.c_str(), [&] { return donde(clave); }));
  for (float v : valores) comprobarValor(clave, v);
  return static_cast<int>(valores.size());
}

int LeerBDL::leerListaCadenas(const std::string& clave, std::vector<std::string>& valores) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return -1;
  std::size_t i = texto_.find('(', p);
  if (i == npos) return -1;
  valores.clear();
  ++i;
  for (;;) {
    const std::size_t abre = texto_.find('"', i);
    if (abre == npos) break;
    const std::size_t parentesis = texto_.find(')', i);
    if (parentesis != npos && parentesis < abre) break;  // the list ended
    const std::size_t cierra = texto_.find('"', abre + 1);
    if (cierra == npos) break;
    valores.push_back(texto_.substr(abre, cierra - abre + 1));
    // A closing quote followed within two characters by ")" ends the list.
    const std::size_t tras = texto_.find(')', cierra + 1);
    if (tras != npos && tras - cierra <= 2) break;
    i = cierra + 1;
  }
  return static_cast<int>(valores.size());
}

int LeerBDL::contarCadenas(const std::string& clave) const {
  std::vector<std::string> v;
  return leerListaCadenas(clave, v);
}

int LeerBDL::contarValores(const std::string& clave) const {
  std::string lista;
  if (!listaDe(clave, lista)) return -1;
  return static_cast<int>(items(lista).size());
}

int LeerBDL::leerValoresHorarios(const std::string& clave, int n, std::vector<float>& valores) const {
  std::string lista;
  if (!listaDe(clave, lista)) return -1;
  const auto lista_items = items(lista);
  valores.assign(static_cast<std::size_t>(n > 0 ? n : 0), 0.0f);
  float anterior = 0.0f;
  for (int i = 0; i < n; ++i) {
    if (i < static_cast<int>(lista_items.size())) {
      const std::string item = recortar(lista_items[i]);
      if (esRepeticion(item)) {
        if (i == 0) detener("El schedule " + clave + " esta mal definido");
      } else {
        // The item as written: the blank before a number tells its decimal
        // comma ("( 1, 0,5 )") from a list without blanks.
        anterior = numero(lista_items[i].c_str(), [&] { return donde(clave); });
        comprobarValor(clave, anterior);
      }
    }
    valores[i] = anterior;
  }
  return 0;
}

int LeerBDL::leerListaSchedules(const std::string& clave, std::vector<float>& valores) const {
  std::string lista;
  if (!listaDe(clave, lista)) return -1;
  valores.clear();
  for (const auto& bruto : items(lista)) {
    const std::string item = recortar(bruto);
    if (esRepeticion(item)) {
      valores.push_back(-1.0f);
      continue;
    }
    valores.push_back(numero(bruto.c_str(), [&] { return donde(clave); }));
    comprobarValor(clave, valores.back());
  }
  return static_cast<int>(valores.size());
}

// ---------------------------------------------------------------------------
// Objects and names

bool LeerBDL::esDefinicion(std::size_t pos) const {
  // "name" = TYPE : a blank, "=", one character and a quote before the type.
  return pos >= 4 && texto_[pos - 1] == ' ' && texto_[pos - 2] == '=' && texto_[pos - 4] == '"';
}

std::size_t LeerBDL::siguienteDefinicion(const std::string& tipo, std::size_t desde) const {
  if (tipo.empty()) return npos;
  for (std::size_t p = texto_.find(tipo, desde); p != npos; p = texto_.find(tipo, p + 1))
    if (esDefinicion(p)) return p;
  return npos;
}

std::size_t LeerBDL::buscarDefinicionObjeto(const std::string& tipo, const std::string& nombre) const {
  if (nombre.empty() || tipo.empty()) return npos;
  // A quoted name without quotes inside occurs only where a quoted word of
  // the index is that very name: its occurrences are taken from there.
  const bool entreComillas = nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"' &&
                             nombre.find('"', 1) == nombre.size() - 1;
  const std::vector<std::size_t>* lista = nullptr;
  if (entreComillas) {
    const auto& comillas = indice().comillas;
    const auto hallado = comillas.find(nombre);
    if (hallado == comillas.end()) return npos;
    lista = &hallado->second;
  }
  std::size_t siguiente = 0;  // in lista
  std::size_t desde = 0;
  for (;;) {
    std::size_t n = npos;
    if (lista) {
      while (siguiente < lista->size() && (*lista)[siguiente] < desde) ++siguiente;
      if (siguiente < lista->size()) n = (*lista)[siguiente];
    } else {
      n = texto_.find(nombre, desde);
    }
    if (n == npos) return npos;
    const std::size_t finNombre = n + nombre.size();
    const std::size_t igual = texto_.find('=', finNombre);
    if (igual == npos) return npos;
    if (igual - finNombre <= 2) {
      const std::size_t t = texto_.find(tipo, igual);
      if (t != npos && t - igual < 4) return n;
      desde = igual;
    } else {
      desde = n + 1;
    }
  }
}

int LeerBDL::contarObjetos(const std::string& tipo) const { return contarObjetosHasta(0, npos, tipo); }

int LeerBDL::contarObjetosHasta(std::size_t desde, std::size_t hasta, const std::string& tipo) const {
  // Only the definitions whose type ends by hasta count: the search stops
  // there (a kind the range lacks is not looked for to the end of the file).
  if (tipo.empty()) return 0;
  const std::string_view texto = std::string_view(texto_).substr(0, hasta);
  int n = 0;
  for (std::size_t p = texto.find(tipo, desde); p != npos; p = texto.find(tipo, p + 1))
    if (esDefinicion(p)) ++n;
  return n;
}

bool LeerBDL::siguienteNombre(std::string& nombre, const std::string& tipo) {
  const std::size_t p = siguienteDefinicion(tipo, cursor_);
  if (p == npos) return false;
  const std::size_t cierre = p - 4;
  const std::size_t abre = cierre == 0 ? npos : texto_.rfind('"', cierre - 1);
  nombre = abre == npos ? texto_.substr(0, cierre) : texto_.substr(abre + 1, cierre - abre - 1);
  Global2::entrecomillar(nombre);
  cursor_ = p + 1;
  return true;
}

bool LeerBDL::buscarRangoObjeto(const std::string& tipo, const std::string& nombre, std::size_t& inicio,
                                std::size_t& fin) const {
  const std::size_t n = buscarDefinicionObjeto(tipo, nombre);
  if (n == npos) return false;
  inicio = n;
  const std::size_t propio = texto_.find(tipo, n + nombre.size());
  fin = siguienteDefinicion(tipo, propio + 1);
  return true;
}

bool LeerBDL::buscarRangoObjeto2(const std::string& tipo, const std::string& tipo2, const std::string& nombre,
                                 std::size_t& inicio, std::size_t& fin) const {
  if (!buscarRangoObjeto(tipo, nombre, inicio, fin)) return false;
  const std::size_t propio = texto_.find(tipo, inicio + nombre.size());
  const std::size_t otro = siguienteDefinicion(tipo2, propio + 1);
  if (otro != npos && (fin == npos || otro < fin)) fin = otro;
  return true;
}

bool LeerBDL::buscarRangoObjeto3(const std::string& tipo, const std::string& tipo2, const std::string& tipo3,
                                 const std::string& nombre, std::size_t& inicio, std::size_t& fin) const {
  std::size_t fin2 = npos, fin3 = npos;
  if (!buscarRangoObjeto2(tipo, tipo2, nombre, inicio, fin2)) return false;
  buscarRangoObjeto2(tipo, tipo3, nombre, inicio, fin3);
  fin = std::min(fin2, fin3);  // npos is the largest position
  return true;
}

// ---------------------------------------------------------------------------
// Geometry

int LeerBDL::contarVertices() const {
  const std::size_t v = texto_.find("V1");
  if (v == npos) return 0;
  int n = 0;
  for (std::size_t p = texto_.find('(', v); p != npos; p = texto_.find('(', p + 1)) ++n;
  return n;
}

int LeerBDL::leerVertices3D(std::vector<std::array<float, 3>>& puntos, int n) const {
  std::size_t i = texto_.find("V1");
  if (i == npos) return -1;
  puntos.assign(static_cast<std::size_t>(n > 0 ? n : 0), {0.0f, 0.0f, 0.0f});
  for (int k = 0; k < n; ++k) {
    const std::size_t a = texto_.find('(', i);
    if (a == npos) break;
    const auto enV = [this, a] { return dondeLista(a); };
    const std::size_t c1 = texto_.find(',', a);
    const std::size_t c2 = c1 == npos ? npos : texto_.find(',', c1 + 1);
    if (c2 == npos) break;
    puntos[k] = {numero(texto_.c_str() + a + 1, enV), numero(texto_.c_str() + c1 + 1, enV), numero(texto_.c_str() + c2 + 1, enV)};
    for (float v : puntos[k]) comprobarValor("V", v);
    i = c2 + 1;
  }
  return 0;
}

int LeerBDL::leerVertices2D(std::vector<std::array<float, 2>>& puntos, int n) const {
  std::size_t i = texto_.find("V1");
  if (i == npos) return -1;
  puntos.assign(static_cast<std::size_t>(n > 0 ? n : 0), {0.0f, 0.0f});
  for (int k = 0; k < n; ++k) {
    const std::size_t a = texto_.find('(', i);
    if (a == npos) break;
    const auto enV = [this, a] { return dondeLista(a); };
    const std::size_t c1 = texto_.find(',', a);
    if (c1 == npos) break;
    puntos[k] = {numero(texto_.c_str() + a + 1, enV), numero(texto_.c_str() + c1 + 1, enV)};
    for (float v : puntos[k]) comprobarValor("V", v);
    i = c1 + 1;
  }
  return 0;
}

int LeerBDL::leerVerticesPlanta(const std::string& clave, int n, std::vector<float>& a,
                                std::vector<float>& b) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return -1;
  // n values from the list that opens at position abre; missing ones are 0.
  auto leer = [this, n, &clave](std::size_t abre, std::vector<float>& v) {
    v.assign(static_cast<std::size_t>(n > 0 ? n : 0), 0.0f);
    if (abre == npos) return;
    const std::size_t cierre = texto_.find(')', abre);
    std::size_t i = abre;
    for (int k = 0; k < n && i != npos && (cierre == npos || i < cierre); ++k) {
      v[k] = numero(texto_.c_str() + i + 1, [&] { return donde(clave); });
      comprobarValor(clave, v[k]);
      i = texto_.find(',', i + 1);
    }
  };
  const std::size_t primera = texto_.find('(', p);
  if (primera == npos) return -1;
  leer(primera, a);
  const std::size_t cierre = texto_.find(')', primera);
  std::size_t segunda = cierre == npos ? npos : texto_.find('(', cierre);
  if (segunda == npos) {
    const std::size_t v1 = texto_.find("V1");
    segunda = v1 == npos ? npos : texto_.find('(', v1);
  }
  leer(segunda, b);
  return 0;
}

} // namespace motor
