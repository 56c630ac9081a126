#include "engine/envelope/Elemento.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Memoria.h"
#include "engine/base/Numerico.h"
#include "engine/input/Global2.h"
#include "engine/geometry/PLinea.h"
#include "engine/geometry/PoliArea.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ValoresPorDefecto.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

constexpr double gradosPorRadian = 1.0 / 0.017453292;

} // namespace

Elemento::Elemento(const ContextoEjecucion& contexto) : tipo("none"), contexto_(&contexto) {
  for (auto& p : poligonos) p = std::make_unique<PoliArea>(1);
  if (contexto_->defectos) {
    absortancia1 = absortancia2 = contexto_->defectos->absCorta;
    emisividad1 = emisividad2 = contexto_->defectos->emisividad;
  }
  zonasFactores = contexto_->global2 ? std::max(contexto_->global2->numeroEspacios, 0) : 0;
}

Elemento::~Elemento() = default;

int Elemento::horasRun() const { return contexto_->global2 ? std::max(contexto_->global2->numeroHoras, 0) : 0; }

const LeerBDL& Elemento::entrada() const {
  static const LeerBDL vacio;
  return contexto_->lectorEntrada ? *contexto_->lectorEntrada : vacio;
}

// --- Connections ------------------------------------------------------------------

void Elemento::crearConexiones(int n) {
  numConexiones = std::max(n, 0);
  codigos.assign(numConexiones, 0);
  areas.assign(numConexiones, 0.0f);
  conexionesAuxiliares.assign(numConexiones, 0);
  iniciarPuentesTermicos();
  if (esMuroTrombe) {
    fraccionVentilacion.assign(horasRun(), 0.0f);
    temperaturaSalida.assign(horasRun(), 0.0f);
  }
}

void Elemento::crearHistoriaNodos() {
  numCarasZona = 0;
  for (int c : codigos)
    if (c < 0) ++numCarasZona;
  const float hc = contexto_->defectos ? contexto_->defectos->hcint : 0.0f;
  const float hr = contexto_->defectos ? contexto_->defectos->hrint : 0.0f;
  hcInterior.assign(numCarasZona, hc);
  hrInterior.assign(numCarasZona, hr);
}

void Elemento::liberarConexiones() {
  codigos.clear();
  areas.clear();
  conexionesAuxiliares.clear();
  hcInterior.clear();
  hrInterior.clear();
  fraccionVentilacion.clear();
  temperaturaSalida.clear();
}

std::size_t Elemento::soltarSeriesHoras() {
  std::size_t bytes = soltarSerie(gananciaA) + soltarSerie(gananciaB);
  // Without bridges their load is zero every hour, as an absent series reads.
  if (sumaPsiL(true) == 0.0f) bytes += soltarSerie(cargaB);
  return bytes;
}

std::size_t Elemento::soltarSeriesCargas() {
  return soltarSerie(cargaA) + soltarSerie(cargaB) + soltarSerie(cargaVentana1) + soltarSerie(cargaVentana2) +
         soltarSerie(gananciaVentana1) + soltarSerie(gananciaVentana2);
}

std::size_t Elemento::soltarGanancias() {
  if (esMuroTrombe || codigos.size() < 2 || hcInterior.empty() || areas.empty() || !(areas[0] > 0.0f))
    return 0;
  return Elemento::soltarSeriesHoras();
}

// Polygon `destino` gets the first `cuantos` points of the outline of a copy,
// each as its three coordinates, and its frame is recomputed.  A source with
// fewer points gives only those it has.
static void copiarContorno(PoliArea& destino, const PoliArea& origen, int cuantos) {
  const PLinea* linea = origen.lineas.empty() ? nullptr : origen.lineas[0].get();
  if (!linea) return;
  const int n = std::min(cuantos, linea->nPuntos);
  PLinea& copia = destino.crearLinea(0, n);
  for (int i = 0; i < n; ++i) {
    const Point3* q = linea->puntos[i].get();
    if (q) copia.ponPunto(i, q->x, q->y, q->z);
  }
  destino.inicializar();
}

static int puntosDe(const PoliArea& p) {
  return p.lineas.empty() || !p.lineas[0] ? 0 : p.lineas[0]->nPuntos;
}

void Elemento::copiarPoligonos(const PoliArea& a, const PoliArea& b) {
  copiarContorno(*poligonos[0], a, puntosDe(a));
  copiarContorno(*poligonos[1], b, puntosDe(a));
}

void Elemento::copiarPoligonosAuxiliares(const PoliArea& a, const PoliArea& b) {
  copiarContorno(*poligonos[2], a, puntosDe(a));
  copiarContorno(*poligonos[3], b, puntosDe(a));
}

// --- Thermal bridges ----------------------------------------------------------------

void Elemento::iniciarPuentesTermicos() {
  const std::size_t tipos = contexto_->defectos ? contexto_->defectos->puentesTermicos.size() : 0;
  numTiposPuente = static_cast<int>(tipos) + 1;
  psiPuente.assign(numTiposPuente, 0.0f);
  frsiPuente.assign(numTiposPuente, 1.0f);
  longitudPuente.assign(numTiposPuente, 0.0f);
  for (std::size_t k = 0; k < tipos; ++k) {
    psiPuente[k] = contexto_->defectos->puentesTermicos[k].ttl;
    frsiPuente[k] = contexto_->defectos->puentesTermicos[k].frsi;
  }
  if (esMuroTrombe) {
    gananciaB.assign(horasRun(), 0.0f);
    cargaB.assign(horasRun(), 0.0f);
  } else {
    soltarSerie(gananciaB);
    soltarSerie(cargaB);
  }
}

void Elemento::anadirPuenteTermico(int k, float psi, float frsi, float L, float f) {
  if (numTiposPuente <= 0) return;
  if (k < 0 || k >= numTiposPuente - 1) {
    longitudPuente[numTiposPuente - 1] += L;
    return;
  }
  const float S = psi * f * L + psiPuente[k] * longitudPuente[k];
  longitudPuente[k] += L;
  psiPuente[k] = longitudPuente[k] != 0.0f ? S / longitudPuente[k] : S;
  frsiPuente[k] = frsi;
}

float Elemento::sumaPsiL(bool incluirUltimo) const {
  float suma = 0.0f;
  const int hasta = incluirUltimo ? numTiposPuente : numTiposPuente - 1;
  for (int k = 0; k < hasta; ++k) suma += psiPuente[k] * longitudPuente[k];
  return suma;
}

float Elemento::temperaturaSolAire(float a, float I1, float I2, float Ta, float Tr, float hc,
                                   float hr) {
  // No film: the air temperature, as the conduction solution takes it.
  float T = Ta;
  temperaturasSolAire(1, &T, nullptr, a, &I1, &I2, &Ta, &Tr, &hc, &hr);
  return T;
}

void Elemento::gananciaPuentes(int n, int codigoZona, const float* I1a, const float* I2a,
                               const float* I3a, const float* Taa, const float* Tra,
                               const float* hca, const float* hra, const float* I1b,
                               const float* I2b, const float* I3b, const float* Tab,
                               const float* Trb, const float* hcb, const float* hrb) {
  const float psiL = sumaPsiL(false);
  const float area = areas.empty() ? 0.0f : areas[0];
  const int hasta = std::min(n, horasArranque());
  crecerConCeros(gananciaB, hasta);
  const int horas = std::max(std::min<int>(n, static_cast<int>(gananciaB.size())), 0);
  VectorSinIniciar<float> a(static_cast<std::size_t>(horas)), b(static_cast<std::size_t>(horas));
  temperaturasSolAire(a.size(), a.data(), nullptr, absortancia1, I1a, I2a, Taa, Tra, hca, hra);
  temperaturasSolAire(b.size(), b.data(), nullptr, absortancia2, I1b, I2b, Tab, Trb, hcb, hrb);
  porHoras(gananciaB.data(), a.data(), b.data(), static_cast<std::size_t>(horas),
           [psiL, area](auto x, auto y) { return (x - y) * psiL / area; });
}

void Elemento::gananciaPuentesHora(int h, int codigoZona, float I1a, float I2a, float I3a,
                                   float Taa, float Tra, float hca, float hra, float I1b,
                                   float I2b, float I3b, float Tab, float Trb, float hcb,
                                   float hrb) {
  if (h < 0 || h >= static_cast<int>(gananciaB.size()) || areas.empty()) return;
  const float a = temperaturaSolAire(absortancia1, I1a, I2a, Taa, Tra, hca, hra);
  const float b = temperaturaSolAire(absortancia2, I1b, I2b, Tab, Trb, hcb, hrb);
  gananciaB[h] = (a - b) * sumaPsiL(false) / areas[0];
}

void Elemento::gananciaPuentesRepartida(int n, int codigoZona, const float* I1a, const float* I2a,
                                        const float* I3a, const float* Taa, const float* Tra,
                                        const float* hca, const float* hra, const float* I1b,
                                        const float* I2b, const float* I3b, const float* Tab,
                                        const float* Trb, const float* hcb, const float* hrb,
                                        float* P, float* Q) {
  const float area = areas.empty() ? 0.0f : areas[0];
  if (area <= 0.0f) {
    for (int h = 0; h < n; ++h) P[h] = Q[h] = 0.0f;
    return;
  }
  const float psiL = sumaPsiL(true);
  const std::size_t horas = static_cast<std::size_t>(std::max(n, 0));
  VectorSinIniciar<float> a(horas), b(horas);
  temperaturasSolAire(horas, a.data(), nullptr, absortancia1, I1a, I2a, Taa, Tra, hca, hra);
  temperaturasSolAire(horas, b.data(), nullptr, absortancia2, I1b, I2b, Tab, Trb, hcb, hrb);
  for (std::size_t h = 0; h < horas; ++h) {
    const float flujo = (a[h] - b[h]) / area * psiL;
    P[h] -= flujo;
    Q[h] += flujo;
  }
}

void Elemento::comprobarCondensacionSuperficial(float frsiMinimo) {
  if (!contexto_->global2 || !contexto_->defectos) return;
  const int tipos = std::min<int>(numTiposPuente - 1, static_cast<int>(contexto_->defectos->puentesTermicos.size()));
  for (int k = 0; k < tipos; ++k) {
    const std::string texto = contexto_->defectos->puentesTermicos[k].nombre + ": fRsi = " +
                              plataforma::formatoC("%1.2f", frsiPuente[k]) + " fRsi_minimo = " +
                              plataforma::formatoC("%1.2f", frsiMinimo);
    contexto_->global2->avisoRequisito(frsiPuente[k] >= frsiMinimo, texto, 4);
  }
}

// --- Geometry and per-zone factors -------------------------------------------------------

void Elemento::orientacionDeNormal(const float normal[3], float* inclinacion, float* azimut) {
  const double nx = normal[0], ny = normal[1], nz = normal[2];
  const double s = std::sqrt(nx * nx + ny * ny);
  double tilt;
  if (std::fabs(nz) < 1e-5)
    tilt = 90.0;
  else if (std::fabs(s) < 1e-5)
    tilt = nz <= 0.0 ? 180.0 : 0.0;
  else
    tilt = std::atan(s / nz) * gradosPorRadian + (nz < 0.0 ? 180.0 : 0.0);
  if (tilt < 0.0) tilt += 360.0;
  double azi;
  if (std::fabs(ny) < 1e-5)
    azi = nx <= 0.0 ? 270.0 : 90.0;
  else if (std::fabs(nx) < 1e-5)
    azi = ny <= 0.0 ? 180.0 : 0.0;
  else
    azi = std::atan(nx / ny) * gradosPorRadian + (ny < 0.0 ? 180.0 : 0.0);
  if (azi < 0.0) azi += 360.0;
  *inclinacion = static_cast<float>(tilt);
  *azimut = static_cast<float>(azi);
}

void Elemento::calcularOrientacion(float* inclinacion, float* azimut) const {
  Vector3 n;
  poligonos[0]->dameNormal(n);
  const float normal[3] = {n.x, n.y, n.z};
  orientacionDeNormal(normal, inclinacion, azimut);
}

void Elemento::ponerFactorZona(int codigoZona, int k, float valor) {
  const int z = -1 - codigoZona;
  if (z < 0 || z >= zonasFactores || k < 0 || k > 1) return;
  const auto it = std::find_if(factoresZona.begin(), factoresZona.end(), [z](const auto& f) { return f.first == z; });
  if (it != factoresZona.end()) {
    it->second[static_cast<std::size_t>(k)] = valor;
    return;
  }
  std::array<float, 2> par{0.0f, 0.0f};
  par[static_cast<std::size_t>(k)] = valor;
  factoresZona.emplace_back(z, par);
}

void Elemento::dameFactorZona(int codigoZona, int k, float* valor) const {
  const int z = -1 - codigoZona;
  if (z < 0 || z >= zonasFactores || k < 0 || k > 1) return;
  const auto it = std::find_if(factoresZona.begin(), factoresZona.end(), [z](const auto& f) { return f.first == z; });
  *valor = it != factoresZona.end() ? it->second[static_cast<std::size_t>(k)] : 0.0f;
}

} // namespace motor
