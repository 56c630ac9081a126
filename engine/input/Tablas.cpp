#include "engine/input/Tablas.h"

#include <algorithm>
#include <vector>

#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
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

} // namespace

Tablas::Tablas(const std::string& zona, const std::string& ruta, bool espanolas)
    : reglasEspanolas(espanolas), lector_(std::make_unique<LeerBDL>(ruta)) {
  lector_->reiniciar();
  if (lector_->existe()) comprobarEntero(*lector_, ruta);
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
