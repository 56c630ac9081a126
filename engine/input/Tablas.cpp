#include "engine/input/Tablas.h"

#include <algorithm>
#include <vector>

#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"

namespace motor {

namespace {

const char* const clavesFactorSolar[3] = {
    "Factor-solar-modificado-de-huecos-bajo",
    "Factor-solar-modificado-de-huecos-medio",
    "Factor-solar-modificado-de-huecos-alto",
};

// A list of the six window-share bands; the table keeps its values when the
// object lacks the list.
void leerBandas(const LeerBDL& objeto, const char* clave, float (&tabla)[Tablas::bandas]) {
  std::vector<float> valores;
  if (objeto.leerValoresHorarios(clave, Tablas::bandas, valores) == 0 && valores.size() >= Tablas::bandas)
    std::copy_n(valores.begin(), Tablas::bandas, tabla);
}

} // namespace

Tablas::Tablas(const std::string& zona, const std::string& ruta, bool espanolas)
    : reglasEspanolas(espanolas), lector_(std::make_unique<LeerBDL>(ruta)) {
  lector_->reiniciar();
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
  transmitanciaMediaCubierta = 0.5f;
  z.leerReal("Transmitancia-media-cubierta", transmitanciaMediaCubierta);
  transmitanciaMediaSuelos = 0.53f;
  z.leerReal("Transmitancia-media-suelos", transmitanciaMediaSuelos);
  factorSolarLucernarios = 0.32f;
  z.leerReal("Factor-solar-modificado-de-lucernarios", factorSolarLucernarios);
  transmitanciaMediaLucernarios = transmitanciaMediaCubierta;
  z.leerReal("Transmitancia-media-de-lucernarios", transmitanciaMediaLucernarios);
  porcentajeHuecosMaximo = 100;
  z.leerEntero("Porcentaje-huecos-maximo", porcentajeHuecosMaximo);
  transmitanciaMaximaMedianeras = 1.0f;
  z.leerReal("Transmitancia-maxima-medianeras", transmitanciaMaximaMedianeras);
  transmitanciaMaximaMuros = 0.74f;
  z.leerReal("Transmitancia-maxima-muros", transmitanciaMaximaMuros);
  transmitanciaMaximaSuelos = 0.62f;
  z.leerReal("Transmitancia-maxima-suelos", transmitanciaMaximaSuelos);
  transmitanciaMaximaCubiertas = 0.46f;
  z.leerReal("Transmitancia-maxima-cubiertas", transmitanciaMaximaCubiertas);
  transmitanciaMaximaHuecos = 3.1f;
  z.leerReal("Transmitancia-maxima-huecos", transmitanciaMaximaHuecos);
  permeabilidadMaximaHuecos = 27.0f;
  z.leerReal("Permeabilidad-maxima-huecos", permeabilidadMaximaHuecos);
  // One value per hygrometry class; a shorter list repeats its last value.
  std::vector<float> frsi{0.64f, 0.78f, 0.9f};
  z.leerValoresHorarios("fRsi-minimo", 3, frsi);
  std::copy_n(frsi.begin(), 3, std::begin(fRsiMinimo));

  if (reglasEspanolas) return;
  // Chilean rules: roofs, walls and ventilated floors have their own keys
  // and defaults, and the window shares are limited by glazing kind.
  transmitanciaMaximaCubiertas = 0.25f;
  z.leerReal("Transmitancia-maxima-techumbres", transmitanciaMaximaCubiertas);
  transmitanciaMaximaMuros = 0.6f;
  z.leerReal("Transmitancia-maxima-muros", transmitanciaMaximaMuros);
  transmitanciaMaximaSuelos = 0.32f;
  z.leerReal("Transmitancia-maxima-pisos-ventilados", transmitanciaMaximaSuelos);
  porcentajeMaximoVentanas[0] = 12.0f;
  porcentajeMaximoVentanas[1] = 28.0f;
  porcentajeMaximoVentanas[2] = 37.0f;
  z.leerReal("Porcentaje-maximo-ventanas-1", porcentajeMaximoVentanas[0]);
  z.leerReal("Porcentaje-maximo-ventanas-2", porcentajeMaximoVentanas[1]);
  z.leerReal("Porcentaje-maximo-ventanas-3", porcentajeMaximoVentanas[2]);
}

void Tablas::leerOrientacion(const std::string& prefijo, const std::string& zona, int orientacion) {
  const std::string nombre = prefijo + zona;
  LeerBDL objeto(*lector_, "ORIENTACION", nombre);
  if (objeto.dameTexto() == nullptr) parar(3, "No se encuentra: " + nombre + " (ORIENTACION)");
  if (orientacion == 0) {
    transmitanciaMediaMuros = 0.94f;
    objeto.leerReal("Transmitancia-media-muros", transmitanciaMediaMuros);
    porcentajeHuecosMaximoNorte = 100;
    objeto.leerEntero("Porcentaje-huecos-maximo", porcentajeHuecosMaximoNorte);
  }
  if (orientacion < 3) leerBandas(objeto, "Transmitancia-media-de-huecos", transmitanciaMediaHuecos[orientacion]);
  for (int carga = 0; carga < 3; ++carga)
    leerBandas(objeto, clavesFactorSolar[carga], factorSolarHuecos[orientacion][carga]);
}

} // namespace motor
