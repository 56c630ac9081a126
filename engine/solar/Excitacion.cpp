#include "engine/solar/Excitacion.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/climate/CorrienteAire.h"
#include "engine/solar/MallaMattrix.h"
#include "engine/input/Global2.h"
#include "engine/climate/AnioMeteo.h"
#include "engine/climate/Meteorologia.h"
#include "engine/climate/MeteoEmpaquetado.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/solar/Radiacion.h"
#include "engine/solar/Recinto.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/climate/possol.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// Unit conversions of the packed format.
constexpr double kPaPorPulgadaHg = 3386.38815789;
constexpr double kWm2PorBtuHft2 = 1055.05585262 * 0.0029899751157527;
constexpr double kMsPorNudo = 0.51444;
constexpr double kGradosPorSector = 22.5;

bool esVerano(int horaAnio) {
  return horaAnio > Excitacion::kInicioVerano && horaAnio <= Excitacion::kFinVerano;
}

} // namespace

Excitacion::Excitacion(const ContextoEjecucion& contexto, const std::string& fichero, bool sombras)
    : ficheroMeteo(fichero), calcularSombras(sombras), contexto_(contexto),
      fabricaMalla_([this] {
        auto m = std::make_unique<MallaMattrix>();
        m->malla.ponEstado(contexto_.estado);
        return m;
      }) {
  if (const ValoresPorDefecto* defectos = contexto_.defectos) {
    factorCieloFijo = defectos->ffSkyC;
    // The look-ups of the visibility maps are laid out for 11 x 7 samples.
    if (!(defectos->discrFi == kAzimutes && defectos->discrTe == kAlturas))
      parar(3,
            "La excitación solar necesita DISCR-FI = 11 y DISCR-TE = 7 en el "
            "fichero de valores por defecto (tiene DISCR-FI = " +
                std::to_string(defectos->discrFi) + " y DISCR-TE = " + std::to_string(defectos->discrTe) +
                ")");
  }
  altitud = 0.0f;
}

Excitacion::~Excitacion() = default;

// A short-lived record stands in for the run settings outside a run (tests,
// tools): the calendar of a whole year.
Global2& Excitacion::registro() {
  if (contexto_.global2) return *contexto_.global2;
  if (!registroPropio_) registroPropio_ = std::make_unique<Global2>();
  return *registroPropio_;
}

void Excitacion::ponMetodo(const std::string& texto) {
  if (texto.empty()) return;
  if (texto[0] == 'I') metodo = 0;
  else if (texto[0] == 'D') metodo = 1;
}

void Excitacion::fijarMeteorologia() { meteorologiaFija_ = ++vecesFijada_; }

void Excitacion::leerMeteorologia() {
  meteorologiaFija_ = 0;
  Global2& g = registro();
  numeroHoras = g.numeroHoras;
  for (auto* s : {&temperatura, &temperaturaCielo, &directaHorizontal, &difusaHorizontal,
                  &azimutSol, &cenitSol, &humedad, &velocidadViento, &direccionViento,
                  &directa, &difusa, &incidencia, &temperaturaEntorno, &temperaturaAire,
                  &humedadAire, &hConveccion, &hRadiacion, &cieloSuperficie})
    *s = crearVectorHorario(numeroHoras);
  const AnioMeteo& anio = anioMeteo();
  if (anio.empaquetado())
    convertirEmpaquetado(anio.paquete());
  else
    leerTexto(anio);
}

const AnioMeteo& Excitacion::anioMeteo() {
  // A peak-load run's weather file holds its design days, not a year.
  if (!anio_) anio_ = std::make_shared<const AnioMeteo>(ficheroMeteo, registro().programa != "PUNTA");
  return *anio_;
}

void Excitacion::leerTexto(const AnioMeteo& anio) {
  meteorologiaFija_ = 0;
  Global2& g = registro();
  const int n = numeroHoras = g.numeroHoras;
  for (auto* s : {&temperatura, &temperaturaCielo, &directaHorizontal, &difusaHorizontal,
                  &azimutSol, &cenitSol, &humedad, &velocidadViento, &direccionViento})
    if (int(s->size()) != n) *s = crearVectorHorario(n);

  latitud = float(anio.latitud);
  longitud = float(anio.longitud);
  altitud = float(anio.altitud);
  meteorologia = std::make_unique<Meteorologia>(latitud, longitud, g.longitudReferencia);

  // Records of the period: a time stamp (hour of the year of the clock time
  // at the end of the line's hour) and the nine kept columns.
  constexpr int kColumnas = 9;
  constexpr int kColumna[kColumnas] = {3, 4, 5, 6, 7, 9, 10, 11, 12};
  std::vector<float> sello;
  std::array<std::vector<float>, kColumnas> valores;
  sello.reserve(std::size_t(n));
  for (auto& v : valores) v.reserve(std::size_t(n));
  const bool punta = g.programa == "PUNTA";
  // The equation of time of the day of the lines being read.
  int diaEcuacion = 0, mesEcuacion = 0;
  double ecuacion = 0.0;
  for (int L = 0; L <= g.ultimaHora && int(sello.size()) < n; ++L) {
    const auto& v = anio.linea(L);
    if (L < g.primeraHora) continue;
    const int mes = int(v[0]), dia = int(v[1]);
    float s;
    if (punta) {
      s = float(L + 1);
    } else {
      const float hora = float(v[2]);
      if (dia != diaEcuacion || mes != mesEcuacion) {
        ecuacion = Meteorologia::ecuacionTiempo(dia, mes);
        diaEcuacion = dia;
        mesEcuacion = mes;
      }
      const float oficial = meteorologia->horaOficialCon(ecuacion, g.invertirLongitud ? hora : hora - 1.0f);
      Global2::horaDelAnio(s, oficial, dia, mes);
      if (esVerano(L)) s += 1.0f;
    }
    sello.push_back(s);
    for (int c = 0; c < kColumnas; ++c) valores[std::size_t(c)].push_back(float(v[kColumna[c]]));
  }

  // Resampling to the simulated hours: the value at the end of hour h is the
  // straight line between the last record at or before it and the first one
  // after it (wrapping round the ends of the period).
  const int R = int(sello.size());
  std::vector<float> maximo(sello.size());  // running maximum: the first stamp above x
  for (int r = 0; r < R; ++r) maximo[std::size_t(r)] = r ? std::max(maximo[std::size_t(r - 1)], sello[std::size_t(r)]) : sello[0];
  const auto recta = [&](int lo, int hi, int c, double x) {
    const double x1 = sello[std::size_t(lo)], x2 = sello[std::size_t(hi)];
    const double y1 = valores[std::size_t(c)][std::size_t(lo)], y2 = valores[std::size_t(c)][std::size_t(hi)];
    if (x2 == x1) return float(y2);  // two records of one stamp
    return float((x - x1) * (y2 - y1) / (x2 - x1) + y1);
  };
  std::array<std::vector<float>*, kColumnas> destino = {
      &temperatura, &temperaturaCielo, &directaHorizontal, &difusaHorizontal, &humedad,
      &velocidadViento, &direccionViento, &azimutSol, &cenitSol};
  const std::vector<float>& azimut = valores[7];
  // The first stamp above x, found from the last hour's (x only grows and
  // the running maximum never falls, so none before it is above x).
  int idx = 0;
  for (int k = 0; k < n; ++k) {
    const double x = double(g.primeraHora) + k + 1;
    while (idx < R && !(float(x) < maximo[std::size_t(idx)])) ++idx;
    int lo, hi;
    if (idx == 0 || idx == R) {
      hi = 0;
      lo = R - 1;
    } else {
      hi = idx;
      lo = idx - 1;
    }
    for (int c = 0; c < 7; ++c) (*destino[std::size_t(c)])[std::size_t(k)] = recta(lo, hi, c, x);
    // Sun position: across sunrise and sunset (a night azimuth of 0 or 180)
    // the line of the two neighbouring daylight records is used.
    int slo = lo, shi = hi;
    const auto noche = [](float a) { return a == 0.0f || a == 180.0f; };
    if (azimut[std::size_t(hi)] < 0.0f && noche(azimut[std::size_t(lo)]) && lo != R - 1 && hi != R - 1) {
      ++slo;
      ++shi;
    } else if (noche(azimut[std::size_t(hi)]) && azimut[std::size_t(lo)] > 0.0f && lo != 0 && hi != 0) {
      --slo;
      --shi;
    }
    azimutSol[std::size_t(k)] = recta(slo, shi, 7, x);
    cenitSol[std::size_t(k)] = std::min(recta(slo, shi, 8, x), 90.0f);
  }
}

void Excitacion::convertirEmpaquetado(const MeteoEmpaquetado& e) {
  meteorologiaFija_ = 0;
  Global2& g = registro();
  const int n = numeroHoras = g.numeroHoras;
  for (auto* s : {&temperatura, &temperaturaCielo, &directaHorizontal, &difusaHorizontal,
                  &azimutSol, &cenitSol, &humedad, &velocidadViento, &direccionViento})
    if (int(s->size()) != n) *s = crearVectorHorario(n);
  latitud = e.latitud;
  longitud = g.invertirLongitud ? -e.longitud : e.longitud;
  altitud = 0.0f;
  meteorologia = std::make_unique<Meteorologia>(latitud, longitud, g.longitudReferencia);

  possol sol;
  CorrienteAire aire;
  bool conVerano = false;
  const int ultima = std::min(g.ultimaHora, MeteoEmpaquetado::kHoras - 1);
  for (int h = g.primeraHora; h <= ultima; ++h) {
    int p = h - g.primeraHora;
    float N = 5.0f;  // the file's cloud amount is not used
    if (esVerano(h)) {
      ++p;
      N = 3.0f;
      conVerano = true;
    }
    if (p >= n) break;
    const auto i = std::size_t(h);
    const float t = float((e.tSeca[i] - 32.0) * 5.0 / 9.0);
    const float th = float((e.tHumeda[i] - 32.0) * 5.0 / 9.0);
    const float pa = float(e.presion[i] * kPaPorPulgadaHg);
    aire.pont_th_p(t, th, pa);
    const float tdp = aire.dame("tr");
    const auto P = std::size_t(p);
    temperatura[P] = t;
    humedad[P] = aire.w;
    // Clear-sky emissivity from the dew point with a cloud correction.
    const double eps = (1.0 + 0.0224 * N - 0.0035 * N * N + 0.00028 * N * N * N) *
                       (0.787 + 0.764 * std::log((tdp + 273.15) / 273.15));
    temperaturaCielo[P] = float((t + 273.15) * std::pow(eps, 0.25) - 273.15);
    velocidadViento[P] = float(e.velocidadViento[i] * kMsPorNudo);
    direccionViento[P] = float(e.direccionViento[i] * kGradosPorSector);
    const int mes = e.mes[i], dia = int(e.dia[i]);
    const float hora = e.hora[i];
    const float solar = g.invertirLongitud ? meteorologia->horaSolar(dia, mes, hora - 0.5f)
                                           : meteorologia->horaSolar(dia, mes, hora - 1.5f);
    float az, alt, cen;
    sol.posicion(latitud, mes, dia, solar, az, alt, cen);
    azimutSol[P] = az;
    cenitSol[P] = cen;
    const double directaNormal = e.radiacionDirectaNormal[i] * kWm2PorBtuHft2;
    const double global = e.radiacionTotalHorizontal[i] * kWm2PorBtuHft2;
    directaHorizontal[P] = cen < 83.0f ? float(directaNormal * std::cos(cen * factorGrados)) : 0.0f;
    difusaHorizontal[P] = std::max(0.0f, float(global - directaHorizontal[P]));
  }
  // The hour that the shift to summer time leaves unwritten takes the next
  // one's values (the previous one's at the end of the period).
  if (conVerano && n > 1) {
    const int hueco = (g.primeraHora <= kInicioVerano + 1 && kInicioVerano + 1 <= g.ultimaHora)
                          ? kInicioVerano + 1 - g.primeraHora
                          : 0;
    if (hueco < n) {
      const int fuente = hueco + 1 < n ? hueco + 1 : hueco - 1;
      for (auto* s : {&temperatura, &temperaturaCielo, &directaHorizontal, &difusaHorizontal,
                      &azimutSol, &cenitSol, &humedad, &velocidadViento, &direccionViento})
        (*s)[std::size_t(hueco)] = (*s)[std::size_t(fuente)];
    }
  }
}

void Excitacion::ponRecinto(Recinto* r, std::span<const int> v, std::span<const int> p,
                            std::span<const std::array<float, 16>> d, int nVentanas,
                            int nPuertas) {
  recinto = r;
  nVentanas = std::clamp(nVentanas, 0, int(v.size()));
  nPuertas = std::clamp(nPuertas, 0, int(p.size()));
  ventanas.assign(v.begin(), v.begin() + nVentanas);
  puertas.assign(p.begin(), p.begin() + nPuertas);
  descripcionesVentana.assign(d.begin(), d.end());
}

void Excitacion::ponPrograma(const std::string& programa) {
  modoFrondel = (programa == "FRONDEL" || programa == "frondel") ? 1 : 0;
  if (modoFrondel) construirFrondel();
}

bool Excitacion::buscarEnLista(const std::vector<int>& lista, int i) {
  std::size_t k = 0;
  while (k < lista.size() && lista[k] < i) ++k;
  posicionEncontrada = int(k);
  return k < lista.size() && lista[k] == i;
}

bool Excitacion::esVentana(int i) { return buscarEnLista(ventanas, i); }
bool Excitacion::esPuerta(int i) { return buscarEnLista(puertas, i); }

int Excitacion::clasificarSuperficie(int, const int* lados) {
  if (lados[0] < 0 && lados[1] < 0) return 1;
  const int s = lados[0] >= 0 ? lados[0] : lados[1];
  if (esVentana(s)) return 4;
  if (esPuerta(s)) return 2;
  return 0;
}

bool Excitacion::esVentanaPar(int a, int b) {
  if (a < 0 && b < 0) return false;
  return esVentana(a >= 0 ? a : b);
}

} // namespace motor
