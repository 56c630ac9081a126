#include "core/LeerBDL.h"

#include "core/Campos.h"
#include "core/Directorios.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

namespace {

constexpr const char* kMarcaEntrada = "$LIBRARY-ENTRY";

bool esBlanco(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Characters that may belong to a keyword or a bare value; the others
// (blanks, quotes, "=", parentheses, commas) separate tokens.
bool esCaracterClave(char c) {
  return !(esBlanco(c) || c == '"' || c == '=' || c == '(' || c == ')' || c == ',' || c == '\0');
}

std::string recortar(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && esBlanco(s[a])) ++a;
  while (b > a && esBlanco(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

std::string sinComillas(const std::string& nombre) {
  if (nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"') {
    return nombre.substr(1, nombre.size() - 2);
  }
  return nombre;
}

// "%f" and "%d" on one item: false when no number starts there.
// A value as the files write it: one plain decimal of the C locale, whole
// ("0,6", "12abc", "0x1A", "inf" are none).
bool esNumeroFichero(std::string_view item, double& v) {
  if (item.empty() || item.size() > 64) return false;
  for (char c : item)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E')) return false;
  const std::string s(item);
  std::size_t n = 0;
  v = plataforma::leerDoubleC(s.c_str(), &n);
  return n == s.size() && std::isfinite(v);
}

// The value token after an "=": up to the next blank or line end.
std::string_view tokenValor(const std::string& t, std::size_t desde) {
  std::size_t a = desde;
  while (a < t.size() && t[a] == ' ') ++a;
  std::size_t b = a;
  while (b < t.size() && t[b] != ' ' && t[b] != '\n' && t[b] != '\r') ++b;
  return std::string_view(t).substr(a, b - a);
}

std::string_view sinBlancosExtremos(std::string_view s) {
  const std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return {};
  const std::size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// The record a text holds: a sub-reader's text begins with its record's
// name, the opening quote cut ("Muro1\" = EXTERIOR-WALL ..."); a whole
// file's text names none.
std::string registroDe(const std::string& t) {
  const std::size_t q = t.find('"');
  if (q == 0 || q == std::string::npos || q > 256 || t.compare(q + 1, 2, " =") != 0) return {};
  if (t.find('\n') < q) return {};
  return "\"" + t.substr(0, q) + "\"";
}

// A value that is no number (or not the number its key takes), noted for
// the file's reader with its record and key (the value read stays as it
// was).
void anotarNoNumero(const std::string& texto, const std::string& clave, std::string_view valor,
                    const char* motivo = "no es un número") {
  std::string c = clave;
  while (!c.empty() && c.back() == ' ') c.pop_back();
  const std::string registro = registroDe(texto);
  campos::anotarRechazo((registro.empty() ? std::string() : registro + ", ") + c + " = " + std::string(valor) +
                        ": " + motivo);
}

// A whole number: a plain number without a fraction, within an int.  An
// item that is none is noted as no number, or as no whole number when it is
// a number ("2.5", "1e30"); the output stays as it was.
bool tomarEntero(const std::string& texto, std::string_view item, const std::string& clave, int& valor) {
  double v = 0.0;
  if (!esNumeroFichero(item, v)) {
    if (!item.empty()) anotarNoNumero(texto, clave, item);
    return false;
  }
  if (v != std::floor(v) || std::fabs(v) > INT_MAX) {
    anotarNoNumero(texto, clave, item, "no es un número entero");
    return false;
  }
  valor = static_cast<int>(v);
  return true;
}

// An item of a value or list as a number; false, with the note, for one
// that is not (an empty item is no value and is not noted).
bool tomarReal(const std::string& texto, std::string_view item, const std::string& clave, float& valor) {
  item = sinBlancosExtremos(item);
  if (item.empty()) return false;
  double v = 0.0;
  if (!esNumeroFichero(item, v)) {
    anotarNoNumero(texto, clave, item);
    return false;
  }
  valor = static_cast<float>(v);
  return true;
}

bool esRepeticion(const std::string& item) { return item == "&d" || item == "&D"; }

// The end line ".." of a record: the two points standing as a token of
// their own, so that a value such as "..\planos\p.dxf" does not end it.
std::size_t buscarFinBloque(const std::string& t, std::size_t desde) {
  for (std::size_t p = t.find("..", desde); p != std::string::npos; p = t.find("..", p + 1)) {
    const bool antes = p == 0 || esBlanco(t[p - 1]);
    const bool despues = p + 2 >= t.size() || esBlanco(t[p + 2]);
    if (antes && despues) return p;
  }
  return std::string::npos;
}

// Byte offset of the character `columna` (0-based) of the line that starts
// at `inicio`, counted in characters of the UTF-8 text; npos when the line
// is shorter.
std::size_t desplazamientoColumna(const std::string& t, std::size_t inicio, std::size_t columna) {
  std::size_t p = inicio;
  for (std::size_t c = 0; c < columna; ++c) {
    if (p >= t.size() || t[p] == '\n') return std::string::npos;
    ++p;
    while (p < t.size() && (static_cast<unsigned char>(t[p]) & 0xC0) == 0x80) ++p;
  }
  if (p >= t.size() || t[p] == '\n') return std::string::npos;
  return p;
}

// A field of a library-entry line: from the column, at most `ancho`
// characters (0: to the end of the line), ended by two consecutive blanks.
std::string campoFijo(const std::string& t, std::size_t inicioLinea, std::size_t columna, std::size_t ancho) {
  const std::size_t a = desplazamientoColumna(t, inicioLinea, columna);
  if (a == std::string::npos) return {};
  std::size_t finLinea = t.find('\n', a);
  if (finLinea == std::string::npos) finLinea = t.size();
  std::size_t b = finLinea;
  if (ancho > 0) {
    const std::size_t limite = desplazamientoColumna(t, inicioLinea, columna + ancho);
    if (limite != std::string::npos) b = limite;
  }
  std::string campo = t.substr(a, b - a);
  const std::size_t dos = campo.find("  ");
  if (dos != std::string::npos) campo.resize(dos);
  return recortar(campo);
}

// The kind word of an entry line: from the 48th character to the next blank.
std::string palabraTipo(const std::string& t, std::size_t inicioLinea) {
  const std::size_t a = desplazamientoColumna(t, inicioLinea, 47);
  if (a == std::string::npos) return {};
  std::size_t b = a;
  while (b < t.size() && !esBlanco(t[b])) ++b;
  return t.substr(a, b - a);
}

std::string normalizar(std::string_view in) {
  std::string out;
  out.reserve(in.size() + in.size() / 4 + 16);
  for (char c : in) {
    if (c == '\n') {
      // The blank before a line end is written even after another blank.
      out += " \n ";
    } else if (c == ' ') {
      if (out.empty() || out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

} // namespace

// ---- construction -------------------------------------------------------

void LeerBDL::cargar(std::string_view contenido, Modo modo) {
  try {
    texto_ = modo == Modo::Normalizado ? normalizar(contenido) : std::string(contenido);
    defectos_.clear();
    estado_ = Estado::Correcto;
  } catch (const std::bad_alloc&) {
    texto_.clear();
    texto_.shrink_to_fit();
    estado_ = Estado::Fallo;
    error_ = "No hay suficiente memoria.";
  }
  cursor_ = 0;
}

LeerBDL::LeerBDL(const std::string& fichero, Modo modo) {
  std::string contenido;
  try {
    if (!plataforma::leerTexto(fichero, contenido)) return;
  } catch (const std::bad_alloc&) {
    estado_ = Estado::Fallo;
    error_ = "No hay suficiente memoria.";
    return;
  }
  cargar(contenido, modo);
}

LeerBDL LeerBDL::desdeTexto(std::string_view texto, Modo modo) {
  LeerBDL r;
  r.cargar(texto, modo);
  return r;
}

LeerBDL::LeerBDL(const LeerBDL& origen, const std::string& palabra, const std::string& nombre) {
  subRegistro(origen, palabra, nombre, nullptr);
}

LeerBDL::LeerBDL(const LeerBDL& origen, const std::string& palabra, const std::string& nombre,
                 bool& encontrado) {
  subRegistro(origen, palabra, nombre, &encontrado);
}

LeerBDL::LeerBDL(const LeerBDL& origen, const std::string& palabra, const std::string& nombre,
                 std::size_t desde, std::size_t hasta, bool& encontrado) {
  subRegistro(origen, palabra, nombre, &encontrado, desde, hasta);
}

void LeerBDL::subRegistro(const LeerBDL& origen, const std::string& palabra, const std::string& nombre,
                          bool* encontrado, std::size_t desde, std::size_t hasta) {
  const std::string& t = origen.texto_;
  std::size_t inicio = origen.tieneTexto() ? origen.buscarRegistro(palabra, nombre, 3, desde) : npos;
  if (inicio != npos && hasta != npos && inicio >= hasta) inicio = npos;
  const std::size_t fin = inicio == npos ? npos : buscarFinBloque(t, inicio);
  if (fin == npos) {
    if (encontrado) *encontrado = false;
    return;
  }
  try {
    std::string texto = t.substr(inicio, fin - inicio);
    // The defaults come after the record's own text: a look-up finds the
    // record's value first and the default only where the record has none.
    const std::size_t d = origen.bloqueDefectos(palabra);
    if (d != npos) {
      const std::size_t finDef = buscarFinBloque(t, d + 16 + palabra.size());
      if (finDef != npos) texto += t.substr(d, finDef - d);
    }
    texto_ = std::move(texto);
    estado_ = Estado::Correcto;
  } catch (const std::bad_alloc&) {
    estado_ = Estado::Fallo;
    error_ = "No hay suficiente memoria.";
    if (encontrado) *encontrado = false;
  }
}

std::size_t LeerBDL::bloqueDefectos(const std::string& palabra) const {
  for (const auto& [p, d] : defectos_)
    if (p == palabra) return d;
  const std::string& t = texto_;
  const std::string cabecera = "SET-DEFAULT FOR " + palabra;
  std::size_t encontrado = npos;
  for (std::size_t d = t.find(cabecera); d != npos; d = t.find(cabecera, d + 1)) {
    const std::size_t q = d + cabecera.size();
    const bool antes = d == 0 || esBlanco(t[d - 1]);
    const bool despues = !esCaracterClave(palabra.back()) || q >= t.size() || !esCaracterClave(t[q]);
    if (!antes || !despues) continue;
    if (buscarFinBloque(t, q) != npos) encontrado = d;
    break;
  }
  defectos_.emplace_back(palabra, encontrado);
  return encontrado;
}

LeerBDL::LeerBDL(const std::string& fichero, const std::string& tipo, const std::string& nombre,
                 const std::string& campo) {
  std::string contenido;
  if (!plataforma::leerTexto(Directorios::dameInstancia()->dameRutaLibreria(fichero), contenido)) return;
  const std::string t = std::move(contenido);
  const std::string tipoBuscado = recortar(tipo);
  const std::string nombreBuscado = recortar(nombre);
  const std::string campoBuscado = recortar(campo);
  std::size_t linea = 0;
  while (linea < t.size()) {
    std::size_t finLinea = t.find('\n', linea);
    if (finLinea == npos) finLinea = t.size();
    if (t.compare(linea, 14, kMarcaEntrada) == 0 && palabraTipo(t, linea) == tipoBuscado &&
        (nombreBuscado == "*" || campoFijo(t, linea, 63, 0) == nombreBuscado) &&
        campoFijo(t, linea, 15, 32) == campoBuscado) {
      // The entry's lines up to the one holding "..", one line end between
      // them so that no two tokens run together.
      std::string texto;
      std::size_t l = linea;
      while (l < t.size()) {
        std::size_t f = t.find('\n', l);
        if (f == npos) f = t.size();
        const std::string unaLinea = t.substr(l, f - l);
        if (!texto.empty()) texto += '\n';
        texto += unaLinea;
        l = f + 1;
        if (buscarFinBloque(unaLinea, 0) != npos) break;
      }
      texto_ = std::move(texto);
      estado_ = Estado::Correcto;
      return;
    }
    linea = finLinea + 1;
  }
}

// ---- searching ----------------------------------------------------------

std::size_t LeerBDL::buscar(const std::string& texto, std::size_t desde) const {
  if (texto.empty()) return 0;
  const std::size_t p = texto_.find(texto, desde);
  return p == npos ? 0 : p;
}

// The first place where the keyword stands as a keyword: not the tail of a
// longer word, and followed by its "=" (blanks between allowed).
std::size_t LeerBDL::buscarClave(const std::string& clave) const {
  if (clave.empty() || !tieneTexto()) return npos;
  const std::string& t = texto_;
  const bool mirarAntes = esCaracterClave(clave.front());
  std::size_t ultimo = clave.find_last_not_of(' ');
  const bool conIgual = ultimo != npos && clave[ultimo] == '=';
  for (std::size_t p = t.find(clave); p != npos; p = t.find(clave, p + 1)) {
    if (mirarAntes && p > 0 && esCaracterClave(t[p - 1])) continue;
    if (!conIgual) {
      std::size_t q = p + clave.size();
      while (q < t.size() && (t[q] == ' ' || t[q] == '\t')) ++q;
      if (q >= t.size() || t[q] != '=') continue;
    }
    return p;
  }
  return npos;
}

bool LeerBDL::esCabecera(std::size_t p, const std::string& palabra) const {
  const std::string& t = texto_;
  if (p < 4 || t[p - 1] != ' ' || t[p - 2] != '=' || t[p - 4] != '"') return false;
  const std::size_t q = p + palabra.size();
  // A whole keyword: SPACE is not the head of SPACE-CONDITIONS.
  if (esCaracterClave(palabra.back()) && q < t.size() && esCaracterClave(t[q])) return false;
  return true;
}

std::size_t LeerBDL::buscarCabecera(const std::string& palabra, std::size_t desde) const {
  if (palabra.empty() || !tieneTexto()) return npos;
  for (std::size_t p = texto_.find(palabra, desde); p != npos; p = texto_.find(palabra, p + 1)) {
    if (esCabecera(p, palabra)) return p;
  }
  return npos;
}

// Opening quote of the name of the head whose keyword is at p (0 when the
// text begins inside the name, as a sub-reader's does).
std::size_t LeerBDL::inicioCabecera(std::size_t p) const {
  const std::size_t cierre = p - 4;
  if (cierre == 0) return 0;
  const std::size_t apertura = texto_.rfind('"', cierre - 1);
  return apertura == npos ? 0 : apertura;
}

// The whole quoted name followed by "=" and the keyword within `holgura`
// characters; the offset of the name's first character.
std::size_t LeerBDL::buscarRegistro(const std::string& palabra, const std::string& nombre,
                                    int holgura, std::size_t desde) const {
  const std::string& t = texto_;
  const std::string n = sinComillas(nombre);
  if (palabra.empty()) return npos;
  const std::string buscado = "\"" + n + "\"";
  auto esElRegistro = [&](std::size_t trasNombre) {
    std::size_t q = trasNombre;
    while (q < t.size() && t[q] == ' ') ++q;
    if (q >= t.size() || t[q] != '=') return false;
    const std::size_t igual = q;
    for (std::size_t k = igual + 1; k <= igual + static_cast<std::size_t>(holgura) && k < t.size(); ++k) {
      if (t.compare(k, palabra.size(), palabra) == 0) {
        const std::size_t f = k + palabra.size();
        return !esCaracterClave(palabra.back()) || f >= t.size() || !esCaracterClave(t[f]);
      }
      if (t[k] != ' ') return false;
    }
    return false;
  };
  // A sub-reader's text begins with the name itself, its opening quote cut.
  if (desde == 0 && t.compare(0, n.size() + 1, n + "\"") == 0 && esElRegistro(n.size() + 1)) return 0;
  // An extent starts at the first character of its name, after the quote.
  const std::size_t primero = desde == 0 ? 0 : desde - 1;
  for (std::size_t p = t.find(buscado, primero); p != npos; p = t.find(buscado, p + 1)) {
    if (esElRegistro(p + buscado.size())) return p + 1;
  }
  return npos;
}

// ---- values -------------------------------------------------------------

// A value that is no number leaves the output as it was and is noted
// (campos::anotarRechazo) with its record and key for the file's reader.
int LeerBDL::leerEntero(const std::string& clave, int& valor) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return AUSENTE;
  const std::size_t igual = texto_.find('=', p);
  if (igual == npos) return 0;
  tomarEntero(texto_, tokenValor(texto_, igual + 1), clave, valor);
  return 0;
}

int LeerBDL::leerReal(const std::string& clave, float& valor) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return AUSENTE;
  const std::size_t igual = texto_.find('=', p);
  if (igual != npos) tomarReal(texto_, tokenValor(texto_, igual + 1), clave, valor);
  return 0;
}

int LeerBDL::leerTexto(const std::string& clave, std::string& destino) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return AUSENTE;
  const std::string& t = texto_;
  std::size_t q = t.find('=', p);
  q = q == npos ? t.size() : q + 1;
  for (int i = 0; i < 100 && q < t.size() && t[q] == ' '; ++i) ++q;
  if (q < t.size() && t[q] == '"') {
    std::size_t cierre = t.find('"', q + 1);
    if (cierre != npos) {
      destino = t.substr(q, cierre - q + 1);
    } else {
      // No closing quote: the value ends with its line.
      std::size_t f = t.find('\n', q);
      destino = recortar(t.substr(q, (f == npos ? t.size() : f) - q));
    }
  } else {
    std::size_t f = t.find_first_of(" \n", q);
    destino = t.substr(q, (f == npos ? t.size() : f) - q);
  }
  return 0;
}

namespace {

bool esCifra(char c) { return c >= '0' && c <= '9'; }

// Whether the comma at c is the decimal comma of a number ("0,5"): an item
// of digits alone (a sign allowed) right before it, standing after a blank
// as the items of a list written with blanks do, and a digit right after
// it.  Writers put a blank after each comma of a list, so "( 1, 0,5 )" holds
// the two values 1 and "0,5", which is no number; a list written without
// blanks, "(1,2,3)", parts its items at every comma.
bool esComaDecimal(const std::string& t, std::size_t c) {
  if (c == 0 || c + 1 >= t.size() || !esCifra(t[c - 1]) || !esCifra(t[c + 1])) return false;
  std::size_t a = c;
  while (a > 0 && esCifra(t[a - 1])) --a;
  if (a > 0 && (t[a - 1] == '-' || t[a - 1] == '+')) --a;
  return a > 0 && esBlanco(t[a - 1]);
}

// The items of the list "( a, b, c )" after position p; false when no "("
// follows.  A decimal comma stays inside its item.
bool itemsLista(const std::string& t, std::size_t p, std::vector<std::string>& items) {
  const std::size_t abre = t.find('(', p);
  if (abre == std::string::npos) return false;
  std::size_t cierra = t.find(')', abre);
  if (cierra == std::string::npos) cierra = t.size();
  items.clear();
  std::size_t a = abre + 1;
  while (true) {
    std::size_t coma = t.find(',', a);
    while (coma != std::string::npos && coma < cierra && esComaDecimal(t, coma)) coma = t.find(',', coma + 1);
    if (coma == std::string::npos || coma > cierra) {
      items.push_back(t.substr(a, cierra - a));
      break;
    }
    items.push_back(t.substr(a, coma - a));
    a = coma + 1;
  }
  return true;
}

} // namespace

int LeerBDL::leerListaReales(const std::string& clave, std::vector<float>& valores) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return AUSENTE;
  std::vector<std::string> items;
  if (!itemsLista(texto_, p, items)) return 0;
  if (valores.size() < items.size()) valores.resize(items.size(), 0.0f);
  for (std::size_t i = 0; i < items.size(); ++i) tomarReal(texto_, items[i], clave, valores[i]);
  return static_cast<int>(items.size());
}

int LeerBDL::leerListaReales(const std::string& clave, float* valores, int maximo) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return AUSENTE;
  std::vector<std::string> items;
  if (!itemsLista(texto_, p, items)) return 0;
  for (std::size_t i = 0; i < items.size() && static_cast<int>(i) < maximo; ++i) {
    tomarReal(texto_, items[i], clave, valores[i]);
  }
  return static_cast<int>(items.size());
}

int LeerBDL::leerListaTextos(const std::string& clave, std::vector<std::string>& destinos) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return AUSENTE;
  const std::string& t = texto_;
  std::size_t q = t.find('(', p);
  if (q == npos) return 0;
  std::vector<std::string> items;
  ++q;
  while (q < t.size()) {
    while (q < t.size() && (esBlanco(t[q]) || t[q] == ',')) ++q;
    if (q >= t.size() || t[q] != '"') break;  // ")" or anything else ends the list
    const std::size_t cierre = t.find('"', q + 1);
    if (cierre == npos) break;
    items.push_back(t.substr(q, cierre - q + 1));
    q = cierre + 1;
    std::size_t r = q;
    while (r < t.size() && r < q + 2 && t[r] == ' ') ++r;
    if (r < t.size() && t[r] == ')') break;
  }
  destinos = std::move(items);
  return static_cast<int>(destinos.size());
}

int LeerBDL::leerHorario(const std::string& clave, int n, float* valores) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return AUSENTE;
  std::vector<std::string> items;
  if (!itemsLista(texto_, p, items) || n <= 0) return 0;
  // More values than the profile has hours: a decimal comma ("0,5" is two
  // items) or a slip; the first n are taken and the list is noted.
  if (items.size() > static_cast<std::size_t>(n)) {
    std::string c = clave;
    while (!c.empty() && c.back() == ' ') c.pop_back();
    const std::string registro = registroDe(texto_);
    campos::anotarRechazo((registro.empty() ? std::string() : registro + ", ") + c + " = una lista de " +
                          std::to_string(items.size()) + " valores: admite " + std::to_string(n));
  }
  const std::size_t leidos = std::min(items.size(), static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < leidos; ++i) {
    const std::string item = recortar(items[i]);
    if (esRepeticion(item)) {
      if (i == 0) {
        plataforma::mostrarMensaje("El schedule " + recortar(clave) + " esta mal definido", "Error");
        return MAL_DEFINIDO;
      }
      valores[i] = valores[i - 1];
    } else {
      tomarReal(texto_, item, clave, valores[i]);
    }
  }
  for (std::size_t i = leidos; i < static_cast<std::size_t>(n); ++i) valores[i] = valores[leidos - 1];
  return 0;
}

int LeerBDL::leerHorario(const std::string& clave, int n, std::vector<float>& valores) const {
  if (n > 0 && valores.size() < static_cast<std::size_t>(n)) valores.resize(n, 0.0f);
  return leerHorario(clave, n, valores.data());
}

int LeerBDL::leerHorarioEnteros(const std::string& clave, std::vector<int>& valores) const {
  const std::size_t p = buscarClave(clave);
  if (p == npos) return AUSENTE;
  std::vector<std::string> items;
  if (!itemsLista(texto_, p, items)) return 0;
  if (valores.size() < items.size()) valores.resize(items.size(), 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string item = recortar(items[i]);
    if (esRepeticion(item)) {
      if (i == 0) {
        plataforma::mostrarMensaje("El schedule esta mal definido", "Error");
        return 0;
      }
      valores[i] = valores[i - 1];
      continue;
    }
    // An item that is no whole number ("6,12", "12abc", "1e30") keeps its
    // position and is noted; an empty one is no value.
    tomarEntero(texto_, item, clave, valores[i]);
  }
  return static_cast<int>(items.size());
}

// ---- records ------------------------------------------------------------

int LeerBDL::contarObjetos(const std::string& palabra) const { return contarObjetosEntre(0, npos, palabra); }

int LeerBDL::contarObjetosEntre(std::size_t desde, std::size_t hasta, const std::string& palabra) const {
  int n = 0;
  for (std::size_t p = buscarCabecera(palabra, desde); p != npos; p = buscarCabecera(palabra, p + 1)) {
    if (hasta != npos && p + palabra.size() > hasta) break;
    ++n;
  }
  return n;
}

std::string LeerBDL::dameSiguienteNombre(const std::string& palabra) {
  std::string nombre;
  dameSiguienteNombre(palabra, nombre);
  return nombre;
}

bool LeerBDL::dameSiguienteNombre(const std::string& palabra, std::string& nombre) {
  const std::size_t p = buscarCabecera(palabra, cursor_);
  if (p == npos) return false;
  const std::size_t apertura = inicioCabecera(p);
  const std::size_t desde = texto_[apertura] == '"' ? apertura + 1 : apertura;
  nombre = texto_.substr(desde, (p - 4) - desde);
  cursor_ = p + palabra.size();
  return true;
}

std::vector<std::string> LeerBDL::dameNombres(const std::string& palabra) {
  std::vector<std::string> nombres;
  reiniciar();
  std::string nombre;
  while (dameSiguienteNombre(palabra, nombre)) nombres.push_back(nombre);
  reiniciar();
  return nombres;
}

bool LeerBDL::dameExtensionObjeto(const std::string& palabra, const std::string& nombre,
                                  std::size_t& inicio, std::size_t& fin) const {
  inicio = fin = npos;
  const std::size_t i = buscarRegistro(palabra, nombre, 3);
  if (i == npos) return false;
  inicio = i;
  const std::size_t propia = texto_.find(palabra, i);
  const std::size_t siguiente = buscarCabecera(palabra, propia + palabra.size());
  fin = siguiente == npos ? npos : inicioCabecera(siguiente);
  return true;
}

std::size_t LeerBDL::buscarSiguienteCabecera(const std::string& palabra, std::size_t desde,
                                             std::size_t hasta) const {
  if (palabra.empty() || !tieneTexto()) return npos;
  const std::string_view t = std::string_view(texto_).substr(0, std::min(hasta, texto_.size()));
  std::size_t p = npos;
  for (std::size_t q = t.find(palabra, desde); q != npos; q = t.find(palabra, q + 1))
    if (esCabecera(q, palabra)) {
      p = q;
      break;
    }
  if (p == npos) return npos;
  const std::size_t apertura = inicioCabecera(p);
  return texto_[apertura] == '"' ? apertura + 1 : apertura;
}

bool LeerBDL::dameExtensionMuro(const std::string& palabra, const std::string& nombre, std::size_t& inicio,
                                std::size_t& fin) const {
  inicio = fin = npos;
  const std::size_t i = buscarRegistro(palabra, nombre, 2);
  if (i == npos) return false;
  inicio = i;
  const std::string& t = texto_;
  const std::size_t desde = t.find(palabra, i) + palabra.size();
  const std::string otra1 = palabra == "ROOF" ? "EXTERIOR-WALL" : "ROOF";
  const std::string otra2 = palabra == "INTERIOR-WALL" ? "EXTERIOR-WALL" : "INTERIOR-WALL";
  std::size_t f = std::min({t.find(palabra, desde), t.find(otra1, desde), t.find(otra2, desde)});
  if (palabra != "TRANSFER-FUNCTION") {
    // Not a head: go on with the record's own keyword until one is found.
    auto cabeceraEn = [&](std::size_t p) {
      for (const std::string* k : {&palabra, &otra1, &otra2}) {
        if (t.compare(p, k->size(), *k) == 0 && esCabecera(p, *k)) return true;
      }
      return false;
    };
    if (f != npos && !cabeceraEn(f)) f = buscarCabecera(palabra, f + 1);
  }
  fin = f == npos ? npos : (palabra == "TRANSFER-FUNCTION" ? f : inicioCabecera(f));
  return true;
}

// ---- vertices -----------------------------------------------------------

int LeerBDL::contarVertices() const {
  const std::size_t p = buscarClave("V1");
  if (p == npos) return 0;
  return static_cast<int>(std::count(texto_.begin() + static_cast<std::ptrdiff_t>(p), texto_.end(), '('));
}

namespace {

// The key of a vertex list: the word before the "=" that opens at `abre`
// ("V2 = ( 4, 5 )"); empty when none stands there.
std::string claveDeLista(const std::string& t, std::size_t abre) {
  std::size_t b = abre;
  while (b > 0 && esBlanco(t[b - 1])) --b;
  if (b == 0 || t[b - 1] != '=') return {};
  --b;
  while (b > 0 && esBlanco(t[b - 1])) --b;
  std::size_t a = b;
  while (a > 0 && !esBlanco(t[a - 1])) --a;
  return t.substr(a, b - a);
}

// The first n vertex lists from p on, "( x, y )" for N = 2 and
// "( x, y, z )" for N = 3.  A list that does not hold N items is noted with
// its record and key, and its numbers are taken in their places (0 where it
// lacks one); one not closed before the next one opens is noted and gives
// 0s; an item that is no number keeps 0 and is noted as a value is.
template <std::size_t N>
std::vector<std::array<float, N>> coordenadas(const std::string& t, std::size_t p, int n) {
  std::vector<std::array<float, N>> r;
  if (p == std::string::npos) return r;
  std::size_t pos = p;
  for (int i = 0; i < n; ++i) {
    const std::size_t abre = t.find('(', pos);
    if (abre == std::string::npos) break;
    std::size_t fin = t.find_first_of("()", abre + 1);
    const bool cerrada = fin != std::string::npos && t[fin] == ')';
    if (fin == std::string::npos) fin = t.size();
    const std::string_view dentro = std::string_view(t).substr(abre + 1, fin - abre - 1);
    std::vector<std::string_view> items;
    for (std::size_t a = 0;;) {
      const std::size_t coma = dentro.find(',', a);
      items.push_back(dentro.substr(a, coma == std::string_view::npos ? std::string_view::npos : coma - a));
      if (coma == std::string_view::npos) break;
      a = coma + 1;
    }
    std::string clave = claveDeLista(t, abre);
    if (clave.empty()) clave = "V" + std::to_string(i + 1);
    if (!cerrada || items.size() != N) {
      // As it stands on its line.
      const std::string lista =
          "(" + std::string(sinBlancosExtremos(dentro.substr(0, dentro.find('\n')))) + (cerrada ? ")" : "");
      const std::string motivo = !cerrada ? std::string("falta su \")\"")
                                          : "una lista de " + std::to_string(items.size()) +
                                                " valores: un vértice lleva " + std::to_string(N);
      anotarNoNumero(t, clave, lista, motivo.c_str());
    }
    std::array<float, N> v{};
    for (std::size_t k = 0; cerrada && k < N && k < items.size(); ++k) tomarReal(t, items[k], clave, v[k]);
    r.push_back(v);
    pos = cerrada ? fin + 1 : fin;
  }
  return r;
}

} // namespace

std::vector<std::array<float, 2>> LeerBDL::leerCoordenadas2D(int n) const {
  return coordenadas<2>(texto_, buscarClave("V1"), n);
}

std::vector<std::array<float, 3>> LeerBDL::leerCoordenadas3D(int n) const {
  return coordenadas<3>(texto_, buscarClave("V1"), n);
}

// ---- library entries ----------------------------------------------------

int LeerBDL::contarEntradasLibreria(const std::string& tipo) const {
  int n = 0;
  for (std::size_t m = texto_.find(kMarcaEntrada); m != npos; m = texto_.find(kMarcaEntrada, m + 1)) {
    if (palabraTipo(texto_, m) == tipo) ++n;
  }
  return n;
}

bool LeerBDL::dameSiguienteEntradaLibreria(const std::string& tipo, std::string& nombre, std::string& campo,
                                          std::string& descripcion) {
  const std::string& t = texto_;
  for (std::size_t m = t.find(kMarcaEntrada, cursor_); m != npos; m = t.find(kMarcaEntrada, m + 1)) {
    if (palabraTipo(t, m) != tipo) continue;
    nombre = campoFijo(t, m, 15, 32);
    campo = campoFijo(t, m, 63, 0);
    const std::size_t finLinea = t.find('\n', m);
    if (finLinea == npos) {
      descripcion.clear();
      cursor_ = t.size();
      return true;
    }
    const std::size_t d = finLinea + 1;
    std::size_t finDesc = t.find('\n', d);
    if (finDesc == npos) finDesc = t.size();
    descripcion = d + 1 < finDesc ? t.substr(d + 1, finDesc - d - 1) : std::string();
    cursor_ = std::min(d + 1, t.size());
    return true;
  }
  cursor_ = t.size();
  return false;
}
