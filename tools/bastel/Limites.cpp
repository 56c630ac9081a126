#include "tools/bastel/Limites.h"

#include <vector>

#include "core/LeerBDL.h"
#include "platform/Ficheros.h"

namespace bastel {

namespace {

std::optional<float> limite(const LeerBDL& r, const std::string& clave) {
  float v = -1.0f;
  if (r.leerReal(clave, v) != 0 || v < 0.0f) return std::nullopt;
  return v;
}

// A list of the six bands (a short list repeats its last value, "&d" the one
// before it, as the engine reads them).
Bandas bandas(const LeerBDL& r, const std::string& clave) {
  Bandas b{};
  std::vector<float> v(numeroBandas, -1.0f);
  if (r.leerHorario(clave, numeroBandas, v) != 0) return b;
  for (int i = 0; i < numeroBandas; ++i)
    if (v[i] >= 0.0f) b[i] = v[i];
  return b;
}

}  // namespace

std::optional<LimitesZona> leerLimites(const std::string& ruta, const std::string& zona, bool reglasEspanolas,
                                       std::string& error) {
  if (!plataforma::buscarFichero(ruta)) {
    error = "No se encuentra el fichero " + ruta;
    return std::nullopt;
  }
  const LeerBDL fichero(ruta);
  bool encontrado = true;
  const LeerBDL z(fichero, "ZONA", zona, encontrado);
  if (!encontrado || !z.tieneTexto()) {
    error = "No se encuentra: " + zona + " (zona climática de " + ruta + ")";
    return std::nullopt;
  }
  LimitesZona l;
  l.reglasEspanolas = reglasEspanolas;
  if (!reglasEspanolas) {
    l.muros = limite(z, "Transmitancia-maxima-muros");
    l.cubiertas = limite(z, "Transmitancia-maxima-techumbres");
    l.suelos = limite(z, "Transmitancia-maxima-pisos-ventilados");
    return l;
  }
  l.cubiertas = limite(z, "Transmitancia-media-cubierta");
  l.suelos = l.suelosTerreno = limite(z, "Transmitancia-media-suelos");
  l.uLucernarios = limite(z, "Transmitancia-media-de-lucernarios");
  l.fLucernarios = limite(z, "Factor-solar-modificado-de-lucernarios");
  const char* prefijos[] = {"NORTE-", "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-"};
  for (int c = 0; c < 4; ++c) {
    const std::string nombre = prefijos[c] + zona;
    encontrado = true;
    const LeerBDL o(fichero, "ORIENTACION", nombre, encontrado);
    if (!encontrado || !o.tieneTexto()) {
      error = "No se encuentra: " + nombre + " (orientación de " + ruta + ")";
      return std::nullopt;
    }
    if (c == Norte) l.muros = l.murosTerreno = limite(o, "Transmitancia-media-muros");
    l.uHuecos[c] = bandas(o, "Transmitancia-media-de-huecos");
    l.fHuecosBaja[c] = bandas(o, "Factor-solar-modificado-de-huecos-bajo");
    l.fHuecosAlta[c] = bandas(o, "Factor-solar-modificado-de-huecos-alto");
  }
  return l;
}

}  // namespace bastel
