#include "engine/input/Tablas.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/Vocabulario.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

const char* const clavesFactorSolar[3] = {
    "Factor-solar-modificado-de-huecos-bajo",
    "Factor-solar-modificado-de-huecos-medio",
    "Factor-solar-modificado-de-huecos-alto",
};

// What the limit values can be: a transmittance in W/m2K, a share or a
// temperature factor.
constexpr float kMayorTransmitancia = 10.0f;
constexpr float kMayorPermeabilidad = 1000.0f;  // m3/h m2 at 100 Pa

// A list of at most n numbers, each within [minimo, maximo] (or -1, a dash,
// where `guion` allows it); more items, or a value outside, stop the run
// naming the record and the key.  Returns the values read (empty when the
// object lacks the list).
std::vector<float> leerLista(const LeerBDL& objeto, const char* clave, int n, float minimo, float maximo,
                             bool guion) {
  std::vector<float> items;
  const int leidos = objeto.leerListaSchedules(clave, items);
  if (leidos < 0) return {};
  const std::string donde = (objeto.nombre().empty() ? std::string() : objeto.nombre() + ", ") + clave;
  if (leidos > n)
    parar(3, donde + ": la lista tiene " + std::to_string(leidos) + " valores, admite " + std::to_string(n));
  // "&d" repeats the value before it.
  std::vector<float> valores;
  objeto.leerValoresHorarios(clave, leidos, valores);
  for (float v : valores)
    if (!(v >= minimo && v <= maximo) && !(guion && v == -1.0f))
      parar(3, donde + " fuera de rango: " + plataforma::formatoC("%g", static_cast<double>(v)) + " (admite de " +
                   plataforma::formatoC("%g", static_cast<double>(minimo)) + " a " +
                   plataforma::formatoC("%g", static_cast<double>(maximo)) + (guion ? ", o -1" : "") + ")");
  return valores;
}

// A list of the six window-share bands; the table keeps its values when the
// object lacks the list.  A shorter list repeats its last value.
void leerBandas(const LeerBDL& objeto, const char* clave, float maximo, float (&tabla)[Tablas::bandas]) {
  std::vector<float> valores = leerLista(objeto, clave, Tablas::bandas, 0.0f, maximo, true);
  if (valores.empty()) return;
  valores.resize(Tablas::bandas, valores.back());
  std::copy_n(valores.begin(), Tablas::bandas, tabla);
}

// The file ends with a whole record: the last line that is neither blank
// nor a comment is the ".." that closes one.  A file cut short stops the run.
void comprobarEntero(const LeerBDL& lector, const std::string& ruta) {
  const std::string& t = lector.texto();
  std::string ultima;
  std::size_t inicio = 0;
  while (inicio < t.size()) {
    std::size_t fin = t.find('\n', inicio);
    if (fin == std::string::npos) fin = t.size();
    const std::string linea = t.substr(inicio, fin - inicio);
    const std::size_t a = linea.find_first_not_of(" \r\t");
    if (a != std::string::npos && linea[a] != '$') ultima = linea.substr(a, linea.find_last_not_of(" \r\t") - a + 1);
    inicio = fin + 1;
  }
  if (ultima != "..")
    parar(3, "Fichero de tablas incompleto: " + ruta + ", su último registro no termina en \"..\"");
}

// What the file's records may hold: every key of a zone (under either
// rules) and of an orientation, with its range; a list has at most n values
// (n == 0: a single value), and "guion" allows -1 for a dash.
struct ClaveTablas {
  const char* clave;
  int n;
  bool entero;
  float minimo, maximo;
  bool guion;
};

constexpr ClaveTablas kClavesZona[] = {
    {"Transmitancia-media-cubierta", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Transmitancia-media-suelos", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Factor-solar-modificado-de-lucernarios", 0, false, 0.0f, 1.0f, false},
    {"Transmitancia-media-de-lucernarios", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Porcentaje-huecos-maximo", 0, true, 0.0f, 100.0f, false},
    {"Transmitancia-maxima-medianeras", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Transmitancia-maxima-muros", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Transmitancia-maxima-suelos", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Transmitancia-maxima-cubiertas", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Transmitancia-maxima-huecos", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Permeabilidad-maxima-huecos", 0, false, 0.0f, kMayorPermeabilidad, false},
    {"fRsi-minimo", 3, false, 0.0f, 1.0f, false},
    {"Transmitancia-maxima-techumbres", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Transmitancia-maxima-pisos-ventilados", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Porcentaje-maximo-ventanas-1", 0, false, 0.0f, 100.0f, false},
    {"Porcentaje-maximo-ventanas-2", 0, false, 0.0f, 100.0f, false},
    {"Porcentaje-maximo-ventanas-3", 0, false, 0.0f, 100.0f, false},
};

constexpr ClaveTablas kClavesOrientacion[] = {
    {"Transmitancia-media-muros", 0, false, 0.0f, kMayorTransmitancia, false},
    {"Porcentaje-huecos-maximo", 0, true, 0.0f, 100.0f, false},
    {"Transmitancia-media-de-huecos", Tablas::bandas, false, 0.0f, kMayorTransmitancia, true},
    {clavesFactorSolar[0], Tablas::bandas, false, 0.0f, 1.0f, true},
    {clavesFactorSolar[1], Tablas::bandas, false, 0.0f, 1.0f, true},
    {clavesFactorSolar[2], Tablas::bandas, false, 0.0f, 1.0f, true},
};

std::string recortado(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \r\t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \r\t") - a + 1);
}

// One number of the file: a plain decimal ("0,5", "12abc", "0x1A" are none),
// whole where the key takes a whole number, within the key's range.
// Returns the problem, empty when there is none.
std::string problemaValor(const ClaveTablas& c, const std::string& palabra) {
  double v = 0.0;
  const bool entero = !palabra.empty() && palabra.find_first_not_of("+-0123456789") == std::string::npos;
  if (!plataforma::convertirDecimalC(palabra, v) || (c.entero && !entero))
    return std::string("valor numérico no válido: ") + (palabra.empty() ? "(nada)" : palabra);
  if (!(v >= c.minimo && v <= c.maximo) && !(c.guion && v == -1.0))
    return "fuera de rango: " + plataforma::formatoC("%g", v) + " (admite de " +
           plataforma::formatoC("%g", static_cast<double>(c.minimo)) + " a " +
           plataforma::formatoC("%g", static_cast<double>(c.maximo)) + (c.guion ? ", o -1" : "") + ")";
  return {};
}

// Every record of the file, whichever zone the run asks for: a limit table
// that a zone could not read is refused at any run, so that a damaged value
// does not wait, unseen, for the run of its own zone.  Only zones and
// orientations, with their keys, each value a plain number within its
// key's range and each list no longer than its key allows.  The first fault
// stops the run naming the file, the line, the record and the key.
void comprobarRegistros(const std::string& t, const std::string& ruta) {
  std::string nombre;                      // record being read; empty outside records
  const ClaveTablas* claves = nullptr;     // its keys
  std::size_t numClaves = 0;
  int numero = 0;
  std::size_t inicio = 0;
  while (inicio < t.size()) {
    std::size_t fin = t.find('\n', inicio);
    if (fin == std::string::npos) fin = t.size();
    std::string linea = recortado(t.substr(inicio, fin - inicio));
    inicio = fin + 1;
    ++numero;
    const std::string enLinea = " en la línea " + std::to_string(numero) + " de " + ruta;
    if (linea.empty() || linea[0] == '$') continue;
    if (linea.compare(0, 2, "..") == 0) {
      nombre.clear();
      claves = nullptr;
      continue;
    }
    const std::size_t igual = linea.find('=');
    if (igual == std::string::npos) parar(3, "Línea no válida" + enLinea + ": " + linea);
    const std::string clave = recortado(linea.substr(0, igual));
    std::string valor = recortado(linea.substr(igual + 1));
    // A record's head: "name" = ZONA or ORIENTACION (or the defaults of one).
    const bool defectos = clave.compare(0, 16, "SET-DEFAULT FOR ") == 0;
    if ((clave.size() >= 2 && clave.front() == '"' && clave.back() == '"') || defectos) {
      const std::string tipo = defectos ? recortado(clave.substr(16)) : valor;
      if (tipo == "ZONA") {
        claves = kClavesZona;
        numClaves = std::size(kClavesZona);
      } else if (tipo == "ORIENTACION") {
        claves = kClavesOrientacion;
        numClaves = std::size(kClavesOrientacion);
      } else {
        parar(3, "Tipo de registro desconocido" + enLinea + ": " + linea);
      }
      nombre = defectos ? "SET-DEFAULT FOR " + tipo : clave;
      continue;
    }
    const ClaveTablas* c = nullptr;
    for (std::size_t i = 0; claves && i < numClaves; ++i)
      if (clave == claves[i].clave) c = &claves[i];
    if (!c)
      parar(3, "Palabra desconocida" + enLinea + ": " + clave +
                   (nombre.empty() ? " fuera de todo registro" : " en " + nombre));
    const std::string donde = nombre + ", " + clave;
    if (c->n == 0) {
      const std::string problema = problemaValor(*c, valor);
      if (!problema.empty()) parar(3, donde + " " + problema + enLinea);
      continue;
    }
    // A list: "( a, b, ... )", which may run on over the next lines.
    const int primera = numero;
    while (valor.find(')') == std::string::npos && inicio < t.size()) {
      fin = t.find('\n', inicio);
      if (fin == std::string::npos) fin = t.size();
      valor += " " + recortado(t.substr(inicio, fin - inicio));
      inicio = fin + 1;
      ++numero;
    }
    const std::string enLista = " en la línea " + std::to_string(primera) + " de " + ruta;
    const std::size_t abre = valor.find('('), cierra = valor.find(')');
    if (abre != 0 || cierra == std::string::npos || !recortado(valor.substr(cierra + 1)).empty())
      parar(3, donde + ": lista no válida" + enLista + ": " + valor);
    std::vector<std::string> items;
    const std::string dentro = valor.substr(1, cierra - 1);
    // A comma between digits with no blank after it, in an item after a
    // blank, is a number's decimal comma ("0,5"), as the lists' reader takes
    // it: one item, no number ("(1,2,3)" is three items).
    const auto comaDecimal = [&dentro](std::size_t c) {
      const auto cifra = [](char x) { return x >= '0' && x <= '9'; };
      if (c == 0 || c + 1 >= dentro.size() || !cifra(dentro[c - 1]) || !cifra(dentro[c + 1])) return false;
      std::size_t a = c;
      while (a > 0 && cifra(dentro[a - 1])) --a;
      if (a > 0 && (dentro[a - 1] == '-' || dentro[a - 1] == '+')) --a;
      return a > 0 && dentro[a - 1] == ' ';
    };
    for (std::size_t a = 0;;) {
      std::size_t b = dentro.find(',', a);
      while (b != std::string::npos && comaDecimal(b)) b = dentro.find(',', b + 1);
      items.push_back(recortado(dentro.substr(a, b == std::string::npos ? std::string::npos : b - a)));
      if (b == std::string::npos) break;
      a = b + 1;
    }
    if (static_cast<int>(items.size()) > c->n)
      parar(3, donde + ": la lista tiene " + std::to_string(items.size()) + " valores, admite " +
                   std::to_string(c->n) + enLista);
    for (std::size_t i = 0; i < items.size(); ++i) {
      // "&d" repeats the value before it.
      if (i > 0 && (items[i] == "&d" || items[i] == "&D")) continue;
      const std::string problema = problemaValor(*c, items[i]);
      if (!problema.empty()) parar(3, donde + " " + problema + enLista);
    }
  }
}

} // namespace

Tablas::Tablas(const std::string& zona, const std::string& ruta, bool espanolas)
    : reglasEspanolas(espanolas), lector_(std::make_unique<LeerBDL>(ruta)) {
  lector_->reiniciar();
  if (lector_->existe()) {
    comprobarEntero(*lector_, ruta);
    comprobarRegistros(lector_->texto(), ruta);
    // A zone or an orientation is one record: a second one of its name
    // would be passed over unseen.
    comprobarNombres(lector_->texto(), ruta);
  }
  // Until a file's list replaces them, the average tables set no limit of
  // their own: the largest window transmittance of the code's maximum table
  // and a solar factor of 1.
  for (auto& fila : transmitanciaMediaHuecos) std::fill(std::begin(fila), std::end(fila), 5.7f);
  for (auto& orientacion : factorSolarHuecos)
    for (auto& fila : orientacion) std::fill(std::begin(fila), std::end(fila), 1.0f);
  leer(zona);
}

Tablas::~Tablas() = default;

void Tablas::leer(const std::string& zona) {
  LeerBDL objeto(*lector_, "ZONA", zona);
  if (objeto.dameTexto() == nullptr) parar(3, "No se encuentra: " + zona + " (ZONA)");
  leerZona(objeto);
  if (!reglasEspanolas) return;
  leerOrientacion("NORTE-", zona, 0);
  leerOrientacion("ESTE/OESTE-", zona, 1);
  leerOrientacion("SURESTE/SUROESTE-", zona, 2);
  leerOrientacion("SUR-", zona, 3);
}

void Tablas::leerZona(LeerBDL& z) {
  const float u = kMayorTransmitancia;
  transmitanciaMediaCubierta = 0.5f;
  z.leerRealEnRango("Transmitancia-media-cubierta", transmitanciaMediaCubierta, 0.0f, u);
  transmitanciaMediaSuelos = 0.53f;
  z.leerRealEnRango("Transmitancia-media-suelos", transmitanciaMediaSuelos, 0.0f, u);
  factorSolarLucernarios = 0.32f;
  z.leerRealEnRango("Factor-solar-modificado-de-lucernarios", factorSolarLucernarios, 0.0f, 1.0f);
  transmitanciaMediaLucernarios = transmitanciaMediaCubierta;
  z.leerRealEnRango("Transmitancia-media-de-lucernarios", transmitanciaMediaLucernarios, 0.0f, u);
  porcentajeHuecosMaximo = 100;
  z.leerEnteroEnRango("Porcentaje-huecos-maximo", porcentajeHuecosMaximo, 0, 100);
  transmitanciaMaximaMedianeras = 1.0f;
  z.leerRealEnRango("Transmitancia-maxima-medianeras", transmitanciaMaximaMedianeras, 0.0f, u);
  transmitanciaMaximaMuros = 0.74f;
  z.leerRealEnRango("Transmitancia-maxima-muros", transmitanciaMaximaMuros, 0.0f, u);
  transmitanciaMaximaSuelos = 0.62f;
  z.leerRealEnRango("Transmitancia-maxima-suelos", transmitanciaMaximaSuelos, 0.0f, u);
  transmitanciaMaximaCubiertas = 0.46f;
  z.leerRealEnRango("Transmitancia-maxima-cubiertas", transmitanciaMaximaCubiertas, 0.0f, u);
  transmitanciaMaximaHuecos = 3.1f;
  z.leerRealEnRango("Transmitancia-maxima-huecos", transmitanciaMaximaHuecos, 0.0f, u);
  permeabilidadMaximaHuecos = 27.0f;
  z.leerRealEnRango("Permeabilidad-maxima-huecos", permeabilidadMaximaHuecos, 0.0f, kMayorPermeabilidad);
  // One value per hygrometry class; a shorter list repeats its last value.
  std::vector<float> frsi = leerLista(z, "fRsi-minimo", 3, 0.0f, 1.0f, false);
  if (frsi.empty()) frsi = {0.64f, 0.78f, 0.9f};
  frsi.resize(3, frsi.back());
  std::copy_n(frsi.begin(), 3, std::begin(fRsiMinimo));

  if (reglasEspanolas) return;
  // Chilean rules: roofs, walls and ventilated floors have their own keys
  // and defaults, and the window shares are limited by glazing kind.
  transmitanciaMaximaCubiertas = 0.25f;
  z.leerRealEnRango("Transmitancia-maxima-techumbres", transmitanciaMaximaCubiertas, 0.0f, u);
  transmitanciaMaximaMuros = 0.6f;
  z.leerRealEnRango("Transmitancia-maxima-muros", transmitanciaMaximaMuros, 0.0f, u);
  transmitanciaMaximaSuelos = 0.32f;
  z.leerRealEnRango("Transmitancia-maxima-pisos-ventilados", transmitanciaMaximaSuelos, 0.0f, u);
  porcentajeMaximoVentanas[0] = 12.0f;
  porcentajeMaximoVentanas[1] = 28.0f;
  porcentajeMaximoVentanas[2] = 37.0f;
  z.leerRealEnRango("Porcentaje-maximo-ventanas-1", porcentajeMaximoVentanas[0], 0.0f, 100.0f);
  z.leerRealEnRango("Porcentaje-maximo-ventanas-2", porcentajeMaximoVentanas[1], 0.0f, 100.0f);
  z.leerRealEnRango("Porcentaje-maximo-ventanas-3", porcentajeMaximoVentanas[2], 0.0f, 100.0f);
}

void Tablas::leerOrientacion(const std::string& prefijo, const std::string& zona, int orientacion) {
  const std::string nombre = prefijo + zona;
  LeerBDL objeto(*lector_, "ORIENTACION", nombre);
  if (objeto.dameTexto() == nullptr) parar(3, "No se encuentra: " + nombre + " (ORIENTACION)");
  if (orientacion == 0) {
    transmitanciaMediaMuros = 0.94f;
    objeto.leerRealEnRango("Transmitancia-media-muros", transmitanciaMediaMuros, 0.0f, kMayorTransmitancia);
    porcentajeHuecosMaximoNorte = 100;
    objeto.leerEnteroEnRango("Porcentaje-huecos-maximo", porcentajeHuecosMaximoNorte, 0, 100);
  }
  if (orientacion < 3)
    leerBandas(objeto, "Transmitancia-media-de-huecos", kMayorTransmitancia, transmitanciaMediaHuecos[orientacion]);
  for (int carga = 0; carga < 3; ++carga)
    leerBandas(objeto, clavesFactorSolar[carga], 1.0f, factorSolarHuecos[orientacion][carga]);
}

} // namespace motor
