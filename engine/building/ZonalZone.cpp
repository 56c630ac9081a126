/*
 * Steps one zone's air, surfaces and pollutants through time. A call to calcular fixes the state
 * at the start of the step, has avanzarElementos form the conduction coefficients once, then
 * alternates sweeps of the surface balances with the system calculation chosen by tipo, and ends
 * in escribirHora. Surfaces and air meet through vectors indexed like elementos, while
 * temperaturaInicio, humedadInicio and concentracionInicio hold the state the repeated air
 * balances integrate from. The constructor sizes those vectors, and reiniciar opens a new stretch.
 */
#include "engine/building/ZonalZone.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ContextoEjecucion.h"
#include "engine/base/EscrituraCompleta.h"
#include "engine/base/ParadaMotor.h"
#include "engine/climate/CorrienteAire.h"
#include "engine/envelope/CoolPanel.h"
#include "engine/envelope/Elemento.h"
#include "engine/envelope/Muro1D.h"
#include "engine/geometry/PoliArea.h"
#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/CondicionesPolutantes.h"
#include "engine/input/CondicionesSistemas.h"
#include "engine/input/Directorios.h"
#include "engine/input/Global2.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/building/Edificio.h"
#include "engine/solar/Excitacion.h"
#include "engine/zonal/AirRadiator.h"
#include "engine/zonal/Pdec.h"
#include "engine/solar/Recinto.h"
#include "engine/zonal/Domain.h"
#include "platform/Codificacion.h"
#include "platform/Numeros.h"
#include "engine/zonal/Results.h"
#include "engine/zonal/ZonalModel.h"
#include "engine/zonal/WaterPondSurface.h"
#include "engine/zonal/WaterRadiator.h"

namespace motor {

namespace {
constexpr float kCp = 1017.0f;        // air, J/(kg K)
constexpr float kLatente = 2.501e6f;  // J/kg
constexpr float kPresion = 101325.0f;
constexpr std::size_t kMaxElementos = 100000;

// Reads an hourly series as zero outside its range, so a missing schedule means no gain, no flow
// or a fan that is off. interpolar differs: it holds the last value past the end.
float en(const std::vector<float>& v, int h) {
  return h >= 0 && static_cast<std::size_t>(h) < v.size() ? v[static_cast<std::size_t>(h)] : 0.0f;
}
} // namespace

ZonalZone::ZonalZone(const ContextoEjecucion& contexto, int id_, const std::string& nombre_, float area_,
                     float alturaLibre_, const std::vector<Elemento*>& edificio, Domain* dominio_,
                     CondicionesOperacionales* condiciones_, CondicionesSistemas* sistemas_)
    : contexto_(contexto), id(id_), nombre(nombre_), area(area_), alturaLibre(alturaLibre_), dominio(dominio_),
      condiciones(condiciones_), sistemas(sistemas_) {
  Global2& g = *contexto_.global2;
  dt = g.pasoTiempo > 0.0f ? g.pasoTiempo : 3600.0f;
  numHoras = g.numeroHoras;
  const float T0 = contexto_.defectos ? contexto_.defectos->tinifinitedifferences : 22.0f;
  temperaturaNueva = temperaturaAnterior = temperaturaInicio = T0;
  // Without systems the zone is of type 5, which runs the ideal system, and numbers above 7 are
  // brought to the same type.
  tipo = sistemas ? sistemas->tipoSistema : 5;
  if (tipo > 7) tipo = 5;
  numeroContaminantes = contexto_.contaminantes ? std::max(contexto_.contaminantes->numeroContaminantes, 0) : 0;
  // A zonal-model space needs its inlet, outlet and partitions.
  if (tipo == 0 && dominio) dominio->comprobarModeloZonal(nombre);
  // The gains, flows and powers are turned to and from values per floor area, so a zero or NaN
  // area is stopped here.
  if (!(area > 0.0f)) parar(3, "El espacio " + nombre + " no tiene superficie de suelo");

  // The elements that see the zone; interior walls between two zones get a
  // copy of their own, so that each zone advances its own history.
  for (Elemento* e : edificio) {
    if (!e) continue;
    const bool ve = std::find(e->codigos.begin(), e->codigos.end(), id) != e->codigos.end();
    if (!ve) continue;
    // A wall with this zone on both sides needs no copy, since no other zone advances its history;
    // hence the last condition.
    if (e->codigos.size() >= 2 && e->codigos[0] < 0 && e->codigos[1] < 0 && e->clase == "onedimensional_wall" &&
        e->codigos[0] != e->codigos[1]) {
      const int conexiones[2] = {e->codigos[0], e->codigos[1]};
      const float areas[2] = {e->areas.empty() ? 0.0f : e->areas[0], e->areas.size() > 1 ? e->areas[1] : 0.0f};
      auto copia = std::make_unique<Muro1D>(contexto_, g.siguienteContadorA(), e->nombre, 2, areas, conexiones, 0,
                                            nullptr, e->marca);
      // The copy stands where the wall stands: the zonal model's rays meet it.
      copia->copiarPoligonos(*e->poligonos[0], *e->poligonos[1]);
      // elementos holds plain pointers and copias owns the walls behind them. Moving the
      // unique_ptr does not move the wall, so the pointer stays good while copias grows.
      elementos.push_back(copia.get());
      copias.push_back(std::move(copia));
    } else {
      elementos.push_back(e);
    }
  }
  if (elementos.size() > kMaxElementos) parar(3, "El espacio " + nombre + " tiene demasiados elementos");
  // From here on the position in elementos is the index of the per-surface vectors and of the
  // result columns, so the list must not change after this point.
  const std::size_t n = elementos.size();
  for (auto* v : {&A, &reparto, &Tsi, &Tse, &TsiN, &TseN, &hci, &hri, &hce, &hre, &Xi, &Xe, &Y, &Hi, &He, &Tai,
                  &Tmri, &To, &Tro, &qi, &qe})
    v->assign(n, 0.0f);
  clase.assign(n, 0);
  const auto P = static_cast<std::size_t>(numeroContaminantes);
  for (auto* v : {&csi, &cse, &cai, &cae, &emision}) v->assign(P, std::vector<float>(n, 0.0f));
  // Five numbers for a pollutant and a surface: inner self term, outer self term, cross term,
  // inner history and outer history.
  coefContaminante.assign(P, std::vector<std::array<float, 5>>(n, std::array<float, 5>{}));
  kpi.assign(n, 0.0f);
  kpe.assign(n, 0.0f);
  concentracion.assign(P, 0.0f);
  concentracionInicio.assign(P, 0.0f);
  concentracionExterior.assign(P, 0.0f);
  for (std::size_t p = 0; p < P; ++p) {
    const auto& exterior = contexto_.contaminantes->concentracionExterior;
    // Pollutants beyond the end of the given outdoor list keep an outdoor concentration of zero.
    if (p < exterior.size()) concentracionExterior[p] = exterior[p];
  }
  caraPropia1.assign(n, 0);
  ventanaInterior.assign(n, 0);
  uVentana.assign(n, 0.0f);
  terreno.assign(n, 0);
  conductanciaTerreno.assign(n, 0.0f);
  float total = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& c = elementos[i]->clase;
    if (c == "onedimensional_wall" || c == "underground_wall") clase[i] = 0;
    else if (c == "window" || c == "puertaOpaca") clase[i] = 1;
    else if (c == "cool_panel") clase[i] = 2;
    else g.error(false, "Error Grave: Elemento no identificado");
    const auto& cod = elementos[i]->codigos;
    // Set when the wall's first connection is this zone and the second is not. It decides in
    // avanzarElementos which face of the wall counts as the inner one.
    caraPropia1[i] = interior(static_cast<int>(i)) && cod[0] == id && cod[1] != id ? 1 : 0;
    A[i] = elementos[i]->areas.empty() ? 0.0f : elementos[i]->areas[0];
    total += A[i];
    if (clase[i] == 1 && interior(static_cast<int>(i))) {
      ventanaInterior[i] = 1;
      float ua = 0.0f;
      elementos[i]->dameConductanciaArea(&ua);
      uVentana[i] = A[i] > 0.0f ? ua / A[i] : 0.0f;
    }
    // A ground-contact element: its ground conductance (the element's own,
    // air to air, EN ISO 13370 forms) from its inner surface to the run's
    // mean outdoor temperature, without the interior films.
    if (c == "underground_wall" && !interior(static_cast<int>(i)) && A[i] > 0.0f) {
      terreno[i] = 1;
      const ValoresPorDefecto* d = contexto_.defectos;
      // The same film is passed for both sides and one of them is taken off again. With U = 0.5
      // and hi = 7.63 the resistance is 2 - 0.131 = 1.869, so the conductance is 0.535 W/(m2 K).
      const float hi = (d ? d->hcint + d->hrint : 7.63f);
      float ua = 0.0f;
      elementos[i]->dameTransmitanciaArea(&ua, hi, hi);
      const float U = ua / A[i];
      const float R = U > 0.0f ? 1.0f / U - 1.0f / hi : 0.0f;
      // A resistance of 1e-3 or less, negative ones included, is held at a conductance of 1000, so
      // the division cannot blow up or change sign.
      conductanciaTerreno[i] = U > 0.0f ? (R > 1e-3f ? 1.0f / R : 1e3f) : 0.0f;
    }
  }
  for (std::size_t i = 0; i < n; ++i) reparto[i] = total > 0.0f ? A[i] / total : 0.0f;
  prepararSistemas();
  if (const Excitacion* x = contexto_.excitacion; x && !x->temperatura.empty()) {
    // The ground temperature is the plain mean of the run's outdoor series, summed in double
    // because long float sums lose digits.
    double suma = 0.0;
    for (float T : x->temperatura) suma += T;
    temperaturaTerreno = static_cast<float>(suma / static_cast<double>(x->temperatura.size()));
  }

  // The domain's enclosures: openings in one, the other elements in the
  // other, two surfaces an element; the zone owns them.
  const auto aberturas = static_cast<int>(std::count(clase.begin(), clase.end(), 1));
  recintoAberturas = std::make_unique<Recinto>(2 * aberturas);
  recintoElementos = std::make_unique<Recinto>(2 * (static_cast<int>(n) - aberturas));
  // Two counters fill the two enclosures in element order, two consecutive places an element;
  // their sizes were counted from the same clase test, so the two must agree.
  std::size_t ka = 0, ke = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Recinto& r = clase[i] == 1 ? *recintoAberturas : *recintoElementos;
    std::size_t& k = clase[i] == 1 ? ka : ke;
    r.superficies[k++] = static_cast<Superficie*>(elementos[i]->poligonos[0].get());
    r.superficies[k++] = static_cast<Superficie*>(elementos[i]->poligonos[1].get());
  }
  if (dominio) {
    dominio->ponRecintoAberturas(recintoAberturas.get());
    dominio->ponRecintos(recintoElementos.get(), clase);
    dominio->ponNumeroElementos(static_cast<int>(n));
    dominio->reservarContaminantes(numeroContaminantes, static_cast<int>(n));
  }

  // Roof ponds on the zone's walls, from the record the wall read.
  estanques.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto* muro = dynamic_cast<const Muro1D*>(elementos[i]);
    if (!muro || !muro->tieneEstanque) continue;
    if (interior(static_cast<int>(i)))
      parar(3, "El cerramiento " + muro->nombre + " del espacio " + nombre +
                   " lleva ROOFPOND y no da al exterior");
    // estanques runs parallel to elementos and is null where there is no pond; resolverSuperficies
    // tests that pointer to choose the water or the outdoor air.
    estanques[i] = std::make_unique<WaterPondSurface>(contexto_, muro->nombre, muro->estanque);
  }

  // Result files.
  const Directorios& d = Directorios::de(contexto_);
  char texto[64];
  std::snprintf(texto, sizeof texto, "E%03d.txt", -id);
  // Its lines go to the file's temporary name, put in place with the run's
  // other results at its end (a stopped or killed run leaves no part of it).
  const std::string rutaZona = d.rutaResultados(texto);
  const std::string rutaEscrita = contexto_.salidas ? rutaParcial(rutaZona) : rutaZona;
  ficheroZona = std::fopen(rutaEscrita.c_str(), "w+");
  if (!ficheroZona) parar(3, "No se puede crear el fichero " + rutaZona);
  // The callback keeps the raw FILE pointer, so it has to run before the destructor closes the
  // file. It reports both a failed flush and an earlier write error.
  if (contexto_.salidas)
    contexto_.salidas->anotar(rutaEscrita, rutaZona,
                              [f = ficheroZona] { return std::fflush(f) == 0 && !std::ferror(f); });
  std::snprintf(texto, sizeof texto, "TemperaturasSuperficiales%d.txt", -id);
  // The surface temperatures the same way.
  const std::string rutaSup = d.rutaTemporal(texto);
  const std::string rutaSupEscrita = contexto_.salidas ? rutaParcial(rutaSup) : rutaSup;
  ficheroSuperficies = std::fopen(rutaSupEscrita.c_str(), "w");
  if (!ficheroSuperficies) parar(3, "No se puede crear el fichero " + rutaSup);
  if (contexto_.salidas)
    contexto_.salidas->anotar(rutaSupEscrita, rutaSup,
                              [f = ficheroSuperficies] { return std::fflush(f) == 0 && !std::ferror(f); });
  // The heading follows the order of elementos, the same order in which escribirHora writes Tsi.
  for (Elemento* e : elementos) std::fprintf(ficheroSuperficies, "%s\t", e->nombre.c_str());
  std::fprintf(ficheroSuperficies, "\n");

  if (tipo == 0 && dominio) {
    // The zonal model: its trace, one folder a zone in the temporary folder,
    // only with the defaults' ZONAL-TRACE = YES; its log always.
    trazaZonal = contexto_.defectos && contexto_.defectos->zonalTrace;
    std::snprintf(texto, sizeof texto, "Zonal%03d", -id);
    const float hpint = contexto_.defectos ? contexto_.defectos->hpint : 0.0f;
    modelo = std::make_unique<ZonalModel>(*dominio, nombre, -id, hpint, trazaZonal ? d.rutaTemporal(texto) : std::string());
    std::snprintf(texto, sizeof texto, "ModeloZonal%03d.log", -id);
    const std::string rutaRegistro = d.rutaTemporal(texto);
    registroZonal = std::fopen(rutaRegistro.c_str(), "w");
    if (!registroZonal) parar(3, "No se puede crear el fichero " + rutaRegistro);
    registrarZonal(Results::portada() + nombre + "\n");
  }

  for (Elemento* e : elementos) e->iniciarHistoria(T0, 0.0f);
}

ZonalZone::~ZonalZone() {
  if (registroZonal) std::fclose(registroZonal);
  estanques.clear();
  if (ficheroSuperficies) std::fclose(ficheroSuperficies);
  if (ficheroZona) std::fclose(ficheroZona);
}

// The new values are set along with the current ones, so that a later copy of TsiN into Tsi does
// not bring back an older temperature.
void ZonalZone::inicializarTemperaturas(float T) {
  std::fill(Tsi.begin(), Tsi.end(), T);
  std::fill(Tse.begin(), Tse.end(), T);
  TsiN = Tsi;
  TseN = Tse;
}

void ZonalZone::inicializarConcentraciones(float ci, float ce) {
  for (auto& v : csi) std::fill(v.begin(), v.end(), ci);
  for (auto& v : cse) std::fill(v.begin(), v.end(), ce);
}

void ZonalZone::reiniciar(float T, float horaInicio) {
  temperaturaNueva = temperaturaAnterior = temperaturaInicio = T;
  humedadAnterior = humedadInicio = 0.01f;
  hrAnterior = hrInicio = 50.0f;
  // Control, panel and tower memories go back to their resting values, and pasoSistemas to -1, a
  // step number that calcular's count from zero does not use.
  integral = 0.0f;
  cargaTotal = flujoRadiante = 0.0f;
  temperaturaEstanque = temperaturaPanel = 22.0f;
  caudalPanel = 0.0f;
  torreEncendida = torreInicio = false;
  pasoSistemas = -1;
  std::fill(concentracion.begin(), concentracion.end(), 0.0f);
  concentracionInicio = concentracion;
  // The start of the stretch matters to calcular: the zonal model waits 96 hours from here, so a
  // restart runs the fully mixed step again first.
  inicioTramo = horaInicio;
  inicializarTemperaturas(T);
  inicializarConcentraciones(0.0f, 0.0f);
  // Surface vectors and wall histories are set to the same T with zero flux, so the first step
  // begins from equilibrium rather than from a jump between them.
  for (Elemento* e : elementos) e->iniciarHistoria(T, 0.0f);
  for (auto& p : estanques)
    if (p && p->dameRadiador()) p->dameRadiador()->reiniciar();
  for (Elemento* e : elementos)
    if (auto* panel = dynamic_cast<CoolPanel*>(e); panel && panel->dameRadiador()) panel->dameRadiador()->reiniciar();
}

bool ZonalZone::interior(int i) const {
  const auto& c = elementos[static_cast<std::size_t>(i)]->codigos;
  return c.size() >= 2 && c[0] < 0 && c[1] < 0;
}

int ZonalZone::otraZona(int i) const {
  const auto& c = elementos[static_cast<std::size_t>(i)]->codigos;
  // For a wall with this zone on both sides the second code is taken, which gives back the zone's
  // own index; callers compare with it to detect that case.
  const int otro = c[0] != id ? c[0] : c[1];
  return -1 - otro;
}

int ZonalZone::orientacion(int i) const {
  const auto& c = elementos[static_cast<std::size_t>(i)]->codigos;
  // The first outdoor code among the first two sides is the index into the excitation tables; -1
  // means that no side faces outdoors.
  for (std::size_t j = 0; j < 2 && j < c.size(); ++j)
    if (c[j] >= 0) return c[j];
  return -1;
}

float ZonalZone::interpolar(const std::vector<float>& serie, float t) const {
  const int h = static_cast<int>(t);
  if (serie.empty()) return 0.0f;
  // With 4 at hour 10 and 8 at hour 11, t = 10.25 gives 5. From the last entry on there is no next
  // value to blend with, so the last one is held.
  const int ultimo = static_cast<int>(serie.size()) - 1;
  if (h >= ultimo) return serie[static_cast<std::size_t>(std::min(h, ultimo))];
  const float a = serie[static_cast<std::size_t>(h)], b = serie[static_cast<std::size_t>(h + 1)];
  return a + (b - a) * (t - static_cast<float>(h));
}

float ZonalZone::dameTemperaturaAire() const { return Tai.empty() ? temperaturaAnterior : Tai[0]; }
float ZonalZone::dameTemperaturaRadiante() const { return Tmri.empty() ? temperaturaAnterior : Tmri[0]; }

void ZonalZone::coeficientesSuperficie(int h) {
  const ValoresPorDefecto* d = contexto_.defectos;
  const Excitacion* x = contexto_.excitacion;
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    hci[i] = d ? d->hcint : 2.5f;
    hri[i] = d ? d->hrint : 5.13f;
    kpi[i] = d ? d->hpint : 0.0f;
    kpe[i] = interior(static_cast<int>(i)) ? kpi[i] : (d ? d->hpout : 0.0f);
    const int o = orientacion(static_cast<int>(i));
    if (terreno[i]) {
      // The ground beyond the conductance holds its mean temperature.
      hce[i] = 1e4f;
      hre[i] = 0.0f;
      continue;
    }
    // Interior elements have room films on both faces. An exterior one without a table for its
    // orientation falls back to the same values.
    if (interior(static_cast<int>(i)) || o < 0 || !x ||
        static_cast<std::size_t>(o) >= x->tablas[Excitacion::kConveccion].size()) {
      hce[i] = hci[i];
      hre[i] = hri[i];
    } else {
      hce[i] = en(x->tablas[Excitacion::kConveccion][static_cast<std::size_t>(o)], h);
      hre[i] = en(x->tablas[Excitacion::kRadiacion][static_cast<std::size_t>(o)], h);
    }
  }
}

void ZonalZone::temperaturasRadiantes() {
  double suma = 0.0, sumaA = 0.0;
  for (std::size_t j = 0; j < elementos.size(); ++j) {
    suma += double(A[j]) * Tsi[j];
    sumaA += A[j];
  }
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    // Taking the surface's own share off the total gives the area mean of the others in one pass.
    // With 10 m2 at 20, 10 m2 at 24 and 20 m2 at 22, the first sees (240 + 440) / 30 = 22.67. A
    // surface that is alone sees itself.
    const double a = sumaA - A[i];
    Tmri[i] = a > 0.0 ? float((suma - double(A[i]) * Tsi[i]) / a) : Tsi[i];
  }
}

void ZonalZone::valoresExteriores(float t, const float* Ta, const float* Tmr) {
  const Excitacion* x = contexto_.excitacion;
  const int yo = -1 - id;
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    const int ii = static_cast<int>(i);
    // Pollutants have no exchange between zones: an interior element sees
    // this zone's air on both sides, an exterior one the outdoor air.
    for (std::size_t p = 0; p < cae.size(); ++p) cae[p][i] = interior(ii) ? cai[p][i] : concentracionExterior[p];
    if (interior(ii)) {
      const int otra = otraZona(ii);
      // Between two zones both sides come from the caller's arrays, the own one included, so the
      // two zones work the shared wall from the same pair of temperatures. Without the arrays, or
      // with this zone on both sides, the outer side mirrors the inner one.
      if (otra != yo && Ta && Tmr) {
        Tai[i] = Ta[yo];
        Tmri[i] = Tmr[yo];
        To[i] = Ta[otra];
        Tro[i] = Tmr[otra];
      } else {
        To[i] = Tai[i];
        Tro[i] = Tmri[i];
      }
    } else if (terreno[i]) {
      To[i] = Tro[i] = temperaturaTerreno;
    } else {
      const int o = orientacion(ii);
      if (x && o >= 0 && static_cast<std::size_t>(o) < x->tablas[Excitacion::kAire].size()) {
        // Air and surroundings are interpolated within the hour, so steps shorter than an hour do
        // not see a staircase.
        To[i] = interpolar(x->tablas[Excitacion::kAire][static_cast<std::size_t>(o)], t);
        Tro[i] = interpolar(x->tablas[Excitacion::kEntorno][static_cast<std::size_t>(o)], t);
      }
    }
  }
}

void ZonalZone::avanzarElementos(int k, const float* Tw) {
  double caudal = 0.0, calor = 0.0;
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    // Sign rule for what follows: per m2, the flux reaching the inner face by conduction is Xi Tsi
    // + Y Tse + Hi. A pure conductance G is therefore -G on the diagonal, G across and no history.
    Xi[i] = Xe[i] = Y[i] = Hi[i] = He[i] = 0.0f;
    for (std::size_t p = 0; p < coefContaminante.size(); ++p) {
      coefContaminante[p][i] = {};
      float e = 0.0f;
      elementos[i]->dameValorHora(static_cast<int>(p), &e);
      emision[p][i] = e;
    }
    if (clase[i] == 2) {
      avanzarPanel(static_cast<int>(i), k, Tw, caudal, calor);
      continue;
    }
    if (terreno[i]) {
      Xi[i] = Xe[i] = -conductanciaTerreno[i];
      Y[i] = conductanciaTerreno[i];
      continue;
    }
    if (ventanaInterior[i]) {
      // Its glazing's own conductance: U less the two interior films.
      const float R = std::max(1.0f / std::max(uVentana[i], 1e-6f) - 1.0f / (hci[i] + hri[i]) -
                                   1.0f / (hce[i] + hre[i]),
                               1e-4f);
      Xi[i] = Xe[i] = -1.0f / R;
      Y[i] = 1.0f / R;
      continue;
    }
    // Exterior openings keep zero coefficients; actualizarVentanas works out their surfaces.
    if (clase[i] != 0) continue;
    // The pollutant models go by faces too: (a, b, c, d, e) are the self
    // terms of faces 1 and 2, the cross term and the history terms of faces
    // 1 and 2; the zone keeps them as inner, outer, cross, inner, outer.
    for (std::size_t p = 0; p < coefContaminante.size(); ++p) {
      const int pp = static_cast<int>(p);
      float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f, e = 0.0f;
      // The pollutant calls take and return face 1 first, so in the second branch the pairs are
      // exchanged when stored; the order in the array stays inner before outer in both.
      if (caraPropia1[i]) {
        elementos[i]->actualizarDFCapa(pp, csi[p][i], cse[p][i]);
        elementos[i]->dameValoresDFCapa(pp, &a, &b, &c, &d, &e);
        coefContaminante[p][i] = {a, b, c, d, e};
      } else {
        elementos[i]->actualizarDFCapa(pp, cse[p][i], csi[p][i]);
        elementos[i]->dameValoresDFCapa(pp, &a, &b, &c, &d, &e);
        coefContaminante[p][i] = {b, a, c, e, d};
      }
    }
    // A wall's face 1 looks at its first connection: the zone on that side
    // of an interior wall takes face 1 as its inner face.
    if (caraPropia1[i]) {
      elementos[i]->avanzarHistoria(Tsi[i], Tse[i]);
      // As both branches use it, this call fills face 2 before face 1, the opposite of
      // avanzarHistoria just above. Putting the two argument lists in the same order would
      // exchange the wall's inner and outer sides.
      elementos[i]->dameCoeficientesCara(&Xe[i], &Xi[i], &Y[i], &He[i], &Hi[i]);
    } else {
      elementos[i]->avanzarHistoria(Tse[i], Tsi[i]);
      elementos[i]->dameCoeficientesCara(&Xi[i], &Xe[i], &Y[i], &Hi[i], &He[i]);
    }
  }
  // The water of the zone's pond-fed panels, mixed, for the pond.
  if (caudal > 0.0) {
    caudalPanel = static_cast<float>(caudal);
    temperaturaPanel = static_cast<float>(calor / caudal);
  } else {
    caudalPanel = 0.0f;
  }
}

void ZonalZone::avanzarPanel(int i, int k, const float* Tw, double& caudal, double& calor) {
  const auto I = static_cast<std::size_t>(i);
  auto* p = dynamic_cast<CoolPanel*>(elementos[I]);
  if (!p) return;
  // Node 1 is the face toward the first zone of the panel's list (its
  // NEXT-TO), node 0 the face toward the second (the panel's own space).
  const auto& c = p->codigos;
  const bool propia = c.size() < 2 || c[0] != id;  // this zone sees node 0
  // A panel between two zones advances once a step, in the first zone that
  // reaches it.
  if (p->dameUltimoPaso() != k) {
    const int z = p->dameEstadoPanel();
    // An index of zero or more selects the water temperature from Tw; otherwise the panel's own
    // radiator supplies it, with its outlet in the hours dameNoche marks and its inlet in the
    // rest.
    if (z >= 0) {
      if (Tw) p->ponerValorPanel(Tw[z]);
    } else if (WaterRadiator* r = p->dameRadiador()) {
      const Excitacion* x = contexto_.excitacion;
      const float Te = x ? interpolar(x->temperatura, tiempo) : Tai[I];
      const float Tcielo = x ? interpolar(x->temperaturaCielo, tiempo) : Te;
      r->calcular(Te, Tcielo);
      p->ponerValorPanel(r->dameNoche(static_cast<int>(tiempo)) != 0.0f ? r->Two : r->Twi);
      r->escribirTraza();
    }
    // ponerEstado takes node 0 first, so the zone's inner temperature goes first when it sees node
    // 0 and second otherwise.
    if (propia) p->ponerEstado(k, Tsi[I], Tse[I]);
    else p->ponerEstado(k, Tse[I], Tsi[I]);
    p->calcularEstado(k);
  }
  const float a = A[I] > 0.0f ? A[I] : 1.0f;
  const int dentro = propia ? 0 : 1, fuera = 1 - dentro;
  // The panel works with whole-area values and the surface balance with values per m2, hence the
  // division; an element without area divides by 1.
  Xi[I] = p->coeficienteMatriz(dentro, dentro) / a;
  Xe[I] = p->coeficienteMatriz(fuera, fuera) / a;
  Y[I] = p->coeficienteMatriz(dentro, fuera) / a;
  Hi[I] = p->terminoIndependiente(dentro) / a;
  He[I] = p->terminoIndependiente(fuera) / a;
  // Counted just in the zone that is the panel's second side, or its lone one, so a panel between
  // two zones does not give its water twice.
  if (p->dameEstadoPanel() >= 0 && (c.size() < 2 || c[1] == id)) {
    caudal += p->dameValorPanel1();
    calor += double(p->dameValorPanel1()) * p->dameValorPanel2();
  }
}

void ZonalZone::actualizarVentanas() {
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    if (clase[i] != 1 || ventanaInterior[i]) continue;
    Elemento* e = elementos[i];
    // The window solves its own two surfaces from the air, the radiant temperatures and the
    // absorbed flux. The results go to the new and the current vectors at once, because
    // resolverSuperficies skips these openings and calcular later copies the new vectors over the
    // current ones.
    e->valorZonal = Tai[i];
    e->avanzarHistoria(Tro[i], Tmri[i]);
    e->calcularVentanaZonal(&TseN[i], &TsiN[i], qi[i]);
    Tse[i] = TseN[i];
    Tsi[i] = TsiN[i];
  }
}

void ZonalZone::repartoRadiante(float t, const float* q) {
  const int h = static_cast<int>(t);
  const Excitacion* x = contexto_.excitacion;
  const ValoresPorDefecto* d = contexto_.defectos;
  const float absCorta = d ? d->absCorta : 0.7f;
  // Gathers the sun let in by the openings and the radiant part of the gains, then spreads the sum
  // evenly over the surface area, so the same W/m2 falls on small and large surfaces.
  double Qr = 0.0;
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    if (clase[i] != 1) continue;
    float g = 0.0f;
    elementos[i]->calcularVentanaZonalSolar(&g);
    Qr += g;
  }
  if (condiciones) {
    const CondicionesOperacionales& c = *condiciones;
    // Totals are first put per m2 so that both kinds of input follow one formula. 500 W in 50 m2
    // with a convective share of 0.4 is 10 W/m2, and the radiant part is 50 x 0.6 x 10 = 300 W;
    // dameDatosHora gives the other 200 W to the air.
    const float Pp = en(c.ocupantesSensible, h) / (c.ocupantesTotales ? area : 1.0f);
    const float Pl = en(c.iluminacion, h) / (c.iluminacionTotal ? area : 1.0f);
    const float Pe = en(c.equiposSensible, h) / (c.equiposTotales ? area : 1.0f);
    Qr += area * ((1.0f - c.repartoOcupantes) * Pp + (1.0f - c.repartoIluminacion) * Pl +
                  (1.0f - c.repartoEquipos) * Pe);
  }
  double sumaA = 0.0;
  for (float a : A) sumaA += a;
  const int yo = -1 - id;
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    const int ii = static_cast<int>(i);
    qi[i] = sumaA > 0.0 ? float(Qr / sumaA) : 0.0f;
    if (clase[i] == 1 && !ventanaInterior[i]) {
      qe[i] = 0.0f;
      continue;
    }
    if (interior(ii)) {
      const int otra = otraZona(ii);
      // For a wall between zones both faces use the fluxes handed in by the caller, so the two
      // zones load the wall alike; the value just worked out here goes to flujoRadiante.
      if (otra != yo && q) {
        qi[i] = q[yo];
        qe[i] = q[otra];
      } else {
        qe[i] = qi[i];
      }
      continue;
    }
    if (terreno[i]) {
      qe[i] = 0.0f;
      continue;
    }
    const int o = orientacion(ii);
    float I = 0.0f;
    if (x && o >= 0 && static_cast<std::size_t>(o) < x->tablas[Excitacion::kDirecta].size())
      I = interpolar(x->tablas[Excitacion::kDirecta][static_cast<std::size_t>(o)], t) +
          interpolar(x->tablas[Excitacion::kDifusa][static_cast<std::size_t>(o)], t);
    const auto& c = elementos[i]->codigos;
    // The element's own absorptance belongs to its first side, so it serves when that side is the
    // outdoor one; otherwise the default is used.
    const float a = !c.empty() && c[0] >= 0 ? elementos[i]->absortancia1 : absCorta;
    qe[i] = a * I;
  }
  flujoRadiante = sumaA > 0.0 ? float(Qr / sumaA) : 0.0f;
}

bool ZonalZone::tieneEstanque() const {
  for (const auto& e : estanques)
    if (e) return true;
  return false;
}

float ZonalZone::multiplicador(int z) const {
  const Edificio* e = contexto_.edificio;
  // An unknown zone counts once.
  if (!e || z < 0 || static_cast<std::size_t>(z) >= e->multiplicadores.size()) return 1.0f;
  return e->multiplicadores[static_cast<std::size_t>(z)];
}

void ZonalZone::pasoEstanque(int i, const float* Tp, const float* mp, float& h, float& T, float& q) {
  const auto I = static_cast<std::size_t>(i);
  WaterPondSurface& p = *estanques[I];
  const Excitacion* x = contexto_.excitacion;
  const int hora = static_cast<int>(tiempo);
  const int o = orientacion(i);
  // Returns null when the wall has no orientation or the table is shorter, and the solar terms
  // below then become zero.
  const auto tabla = [&](int t) -> const std::vector<float>* {
    if (!x || o < 0 || static_cast<std::size_t>(o) >= x->tablas[static_cast<std::size_t>(t)].size()) return nullptr;
    return &x->tablas[static_cast<std::size_t>(t)][static_cast<std::size_t>(o)];
  };
  // Outdoor air of the step and its wet bulb; sun and incidence of the hour.
  float Te = To[I], w = 0.01f, Tcielo = Te, TeHora = Te;
  if (x) {
    Te = interpolar(x->temperatura, tiempo);
    w = interpolar(x->humedad, tiempo);
    Tcielo = en(x->temperaturaCielo, hora);
    TeHora = en(x->temperatura, hora);
  }
  CorrienteAire aire;
  aire.pont_w_p(Te, std::max(w, 0.0f), kPresion);
  const float Twb = aire.dame("th"), HR = aire.dame("hr");
  const float Ib = tabla(Excitacion::kDirecta) ? en(*tabla(Excitacion::kDirecta), hora) : 0.0f;
  const float Id = tabla(Excitacion::kDifusa) ? en(*tabla(Excitacion::kDifusa), hora) : 0.0f;
  const float theta = tabla(Excitacion::kIncidencia) ? en(*tabla(Excitacion::kIncidencia), hora) * 0.01745329f : 0.0f;

  // Water returned to the pond, per m2 of pond (the flows are the whole
  // circuits'): its radiator's while the radiator runs, and the cooling-panel
  // water of the zones it feeds, mixed.
  const float Ap = A[I] > 0.0f ? A[I] : 1.0f;
  WaterRadiator* r = p.dameRadiador();
  float mr = 0.0f, suma = 0.0f;
  // In the pond's list a negative entry stands for its radiator and the others are the zones it
  // feeds. A zone returning 0.02 kg/s with multiplier 3 to a 10 m2 pond adds 0.006 kg/s per m2.
  for (int z : p.dameZonas()) {
    if (z < 0 && r) {
      // The radiator's inlet is the pond as it was at the start of the step, so repeated sweeps do
      // not cool the same water again and again.
      r->Twi = p.temperaturaInicial(pasoActual);
      r->calcular(TeHora, Tcielo);
      const float m = r->caudal * r->dameNoche(hora) / Ap;
      mr += m;
      suma += m * r->Two;
    } else if (z >= 0 && mp && Tp) {
      const float m = mp[z] * multiplicador(z) / Ap;
      mr += m;
      suma += m * Tp[z];
    }
  }
  const float Tretorno = mr > 0.0f ? suma / mr : 0.0f;

  float Tw = temperaturaEstanque;
  // The conduction arriving at the slab's outer face, in the sign rule of avanzarElementos, is
  // what the slab hands to the water.
  const float Q0 = Y[I] * Tsi[I] + Xe[I] * Tse[I] + He[I];
  p.calcular(pasoActual, tiempo, Tw, To[I], Tro[I], Twb, HR, 1.0f, Q0, hce[I], hre[I], theta, Id, Ib, mr, Tretorno);
  temperaturaEstanque = Tw;
  if (r) r->Twi = Tw;

  // The slab under the water.
  q = p.dameFraccionDirectaFondo(tiempo, theta) * Ib + p.dameFraccionDifusaFondo(tiempo) * Id;
  h = WaterPondSurface::dameCoeficienteAgua(Tw, Tse[I]);
  T = Tw;
}

void ZonalZone::resolverSuperficies(const float* Tp, const float* mp) {
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    if (clase[i] == 1 && !ventanaInterior[i]) continue;
    float he = hce[i], hr = hre[i], Te = To[i], q = qe[i];
    if (estanques[i]) {
      pasoEstanque(static_cast<int>(i), Tp, mp, he, Te, q);
      // The slab under water exchanges no radiation with the surroundings; the pond calculation
      // receives hre and Tro instead.
      hr = 0.0f;
    }
    // Two balances with the outer and inner temperatures as unknowns, in which conduction,
    // convection, radiation and absorbed flux add up to zero at either face. They share Y as the
    // cross term, so the matrix is symmetric and Cramer's rule solves it.
    const float a11 = Xe[i] - he - hr, a12 = Y[i];
    const float a22 = Xi[i] - hci[i] - hri[i];
    const float b1 = -He[i] - he * Te - hr * Tro[i] - q;
    const float b2 = -Hi[i] - hci[i] * Tai[i] - hri[i] * Tmri[i] - qi[i];
    const float D = a11 * a22 - a12 * a12;
    // The finite test also catches a NaN from the coefficients, which would otherwise spread to
    // the other surfaces through the radiant mean.
    if (D == 0.0f || !std::isfinite(D))
      parar(3, "El balance de superficies del elemento " + elementos[i]->nombre + " del espacio " + nombre +
                   " no tiene solución");
    TseN[i] = (b1 * a22 - a12 * b2) / D;
    TsiN[i] = (a11 * b2 - a12 * b1) / D;
  }
}

void ZonalZone::calcular(int k, const float* Ta, const float* Tmr, const float* q, const float* Tw,
                         const float* Tp, const float* mp) {
  pasoActual = k;
  std::fill(Tai.begin(), Tai.end(), temperaturaAnterior);
  for (std::size_t p = 0; p < cai.size(); ++p) std::fill(cai[p].begin(), cai[p].end(), concentracion[p]);
  // The air node's balances integrate from the state at the start of the
  // step in every iteration, so that the air's capacity is counted once.
  temperaturaInicio = temperaturaAnterior;
  humedadInicio = humedadAnterior;
  concentracionInicio = concentracion;
  // Hours from the step number: step 5 of 1800 s is hour 2.5. The integer part indexes the hourly
  // series.
  tiempo = static_cast<float>(k) * dt / 3600.0f;
  for (Elemento* e : elementos) {
    e->valorZonal = temperaturaAnterior;
    e->horaZonal = tiempo;
  }
  const int h = static_cast<int>(tiempo);
  coeficientesSuperficie(h);
  temperaturasRadiantes();
  valoresExteriores(tiempo, Ta, Tmr);
  // Uses the films and outer values set just above and the surface temperatures of the previous
  // step, which enter the histories before the sweeps replace them.
  avanzarElementos(k, Tw);
  actualizarVentanas();
  repartoRadiante(tiempo, q);

  // Steps of an hour or more repeat the exchange between surfaces and system four times, shorter
  // ones twice.
  const int iteraciones = dt >= 3600.0f ? 4 : 2;
  ResultadosHora out;
  for (int it = 0; it < iteraciones; ++it) {
    // The surfaces see each other through their mean radiant temperatures:
    // sweeps until they agree, so that the result does not hang on the
    // number of iterations.
    for (int barrido = 0; barrido < 200; ++barrido) {
      const std::vector<float> antes = Tsi;
      resolverSuperficies(Tp, mp);
      // Run between the wall solution and the copies, so that TsiN and TseN hold the openings' new
      // values as well when they are copied.
      actualizarVentanas();
      Tsi = TsiN;
      Tse = TseN;
      temperaturasRadiantes();
      float cambio = 0.0f;
      for (std::size_t i = 0; i < Tsi.size(); ++i) cambio = std::max(cambio, std::fabs(Tsi[i] - antes[i]));
      // Stops once no inner surface moved by 1e-4 K or more; otherwise it goes on to the 200
      // sweeps and keeps the last result.
      if (cambio < 1e-4f) break;
    }
    // A zonal-model zone runs the fully mixed step for the first 96 hours of
    // its stretch.
    const bool zonal = tipo == 0 && modelo && tiempo - inicioTramo >= 96.0f;
    switch (tipo) {
      case 0:
        if (zonal) calcularModeloZonal(k, out);
        else calcularFullyMixed(k, out);
        break;
      case 1: calcularFreeCooling(k, out); break;
      case 2: calcularFullyMixedPdec(k, out); break;
      case 3: calcularSistemaIdealPdec(k, out); break;
      case 4: calcularFullyMixed(k, out); break;
      case 6: calcularFullyMixedAirRadiator(k, out); break;
      case 7: calcularSistemaIdealAirRadiator(k, out); break;
      default: calcularSistemaIdeal(k, out); break;
    }
    // Needs the outdoor flow of the system calculation just done. The zonal model brings its own
    // concentrations, so the balance would overwrite them.
    if (!zonal) balanceContaminantes(k, out.caudalExterior);
  }
  // The ponds' evaporation, once a step, and their traces.
  for (std::size_t i = 0; i < estanques.size(); ++i)
    if (estanques[i]) {
      aguaEvaporada += estanques[i]->mevap * A[i];
      estanques[i]->escribirTraza();
    }
  // Outside the loop, so the energies and the file lines count the step once, with the last
  // iteration's result.
  escribirHora(k, out);
}

ZonalZone::DatosHora ZonalZone::dameDatosHora(int k) const {
  DatosHora d;
  const float t = static_cast<float>(k) * dt / 3600.0f;
  const int h = static_cast<int>(t);
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    // S0 and S1 sum up the convection from the surfaces, which is S1 - S0 T for an air temperature
    // T; the air balances need no loop over surfaces.
    d.S0 += hci[i] * A[i];
    d.S1 += hci[i] * A[i] * Tsi[i];
  }
  // Mass of a 3 m high room at 1.2 kg/m3: 20 m2 hold 72 kg.
  d.masaAire = area * 3.0f * 1.2f;
  if (condiciones) {
    const CondicionesOperacionales& c = *condiciones;
    // Furniture weight per m2 at 1500 J/(kg K): 50 kg/m2 over 20 m2 is 1.5 MJ/K. The temperature
    // balances use this capacity, the humidity ones the air mass.
    d.capacidad = area * c.pesoMobiliario * 1500.0f;
    const float Pp = en(c.ocupantesSensible, h) / (c.ocupantesTotales ? area : 1.0f);
    const float Pl = en(c.iluminacion, h) / (c.iluminacionTotal ? area : 1.0f);
    const float Pe = en(c.equiposSensible, h) / (c.equiposTotales ? area : 1.0f);
    d.Qc = area * (c.repartoOcupantes * Pp + c.repartoIluminacion * Pl + c.repartoEquipos * Pe);
    d.Qg = en(c.latente, h) * ((c.ocupantesTotales || c.equiposTotales) ? 1.0f : area);
    // Turns m3/h per m2 into kg/s. In air changes the height comes in as well: 1 change an hour in
    // 20 m2 by 3 m is 1.2 / 3600 x 20 x 3 = 0.02 kg/s.
    const float inf = en(c.infiltracionHoraria, h) * 1.2f / 3600.0f * area;
    // Air changes refer to the room's own volume; the air's mass and
    // capacity above keep a 3 m room.
    d.minf = c.tipoInfiltracion == 1 ? inf * alturaLibre : inf;
  }
  const Excitacion* x = contexto_.excitacion;
  if (x) {
    d.To = interpolar(x->temperatura, t);
    d.wo = interpolar(x->humedad, t);
  }
  if (sistemas) {
    const CondicionesSistemas& s = *sistemas;
    d.msup = s.caudalPorArea * area;
    d.moa = s.caudalAireExterior * area;
    // Cooling is negative in the balances, whichever sign MAX-COOL-RATE has.
    d.Qcmax = -std::fabs(en(s.potenciaRefrigeracion, h));
    d.Qhmax = std::fabs(en(s.potenciaCalefaccion, h));
    d.recTemp = s.temperaturaRecuperacion;
    d.recPot = s.potenciaRecuperacion;
    d.recEf = s.eficienciaRecuperacion;
    d.ventilador = en(s.ventilador, h);
    d.Tmax = en(s.consignaRefrigeracion, h);
    d.Tmin = en(s.consignaCalefaccion, h);
    d.rango = s.rangoRegulacion;
    d.estacion = en(s.estacion, h);
    d.entalpia = s.controlEntalpia != 0;
    // A season schedule, if there is one, decides for the hour with 0.5 as its threshold;
    // otherwise the run's calendar does.
    d.calefaccion = !s.estacion.empty() ? d.estacion >= 0.5f
                                        : contexto_.global2 && contexto_.global2->esCalefaccion(h);
  }
  return d;
}

void ZonalZone::balanceContaminantes(int k, float exterior) {
  if (numeroContaminantes == 0) return;
  // Each wall's two surface concentrations solve its two surface balances,
  //   (b1 - ki) csi + b3 cse = -b4 - ki c
  //   b3 csi + (b2 - ke) cse = -b5 - ke ce,
  // ki, ke the films (air density times the mass-transfer coefficient), c
  // the zone's new air concentration and ce the outer air (c itself for an
  // interior wall).  They are linear in c, csi = alfa + beta c, so the air's
  // balance
  //   M/dt (c - cp) = mext (co - c) + G + sum ki A (csi - c)
  // is solved with the walls at once: what the air gives the walls is what
  // they take.  Windows and doors are impermeable.
  constexpr float kDensidad = 1.2f;
  const double M = area * 3.0 * 1.2, paso = dt;
  const std::size_t n = elementos.size();
  for (std::size_t p = 0; p < concentracion.size(); ++p) {
    const double co = concentracionExterior[p], cp = concentracionInicio[p];
    // The balance is gathered as a c = b. With 72 kg, a step of 3600 s and 0.02 kg/s of outdoor
    // air, both storage and flow weigh 0.02, so without walls or emission c is the mean of the old
    // and the outdoor values.
    double a = M / paso + exterior, b = M / paso * cp + exterior * co;
    // The starting values alfa 0 and beta 1 describe a surface that follows the air.
    std::vector<double> alfaI(n, 0.0), betaI(n, 1.0), alfaE(n, 0.0), betaE(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
      b += double(A[i]) * emision[p][i];
      if (clase[i] == 1) continue;
      const auto& c = coefContaminante[p][i];
      const double ki = kDensidad * kpi[i], ke = kDensidad * kpe[i];
      const bool dentro = interior(static_cast<int>(i));
      const double a11 = c[0] - ki, a22 = c[1] - ke, a12 = c[2];
      const double D = a11 * a22 - a12 * a12;
      // Right-hand sides: a constant part and a part times c.
      const double r1 = -c[3], r1c = -ki;
      const double r2 = -c[4] - (dentro ? 0.0 : ke * co), r2c = dentro ? -ke : 0.0;
      if (D != 0.0 && std::isfinite(D)) {
        alfaI[i] = (r1 * a22 - a12 * r2) / D;
        betaI[i] = (r1c * a22 - a12 * r2c) / D;
        alfaE[i] = (a11 * r2 - a12 * r1) / D;
        betaE[i] = (a11 * r2c - a12 * r1c) / D;
      } else {
        betaE[i] = dentro ? 1.0 : 0.0;  // no film on either side: the surfaces follow their air
        alfaE[i] = dentro ? 0.0 : co;
      }
      // The wall takes ki A (c - csi) and csi is alfa + beta c; the part in c goes to the left
      // side and the constant to the right.
      a += ki * A[i] * (1.0 - betaI[i]);
      b += ki * A[i] * alfaI[i];
      // A wall with this zone on both sides gives its outer face to this air too.
      if (dentro && otraZona(static_cast<int>(i)) == -1 - id) {
        a += ke * A[i] * (1.0 - betaE[i]);
        b += ke * A[i] * alfaE[i];
      }
    }
    // With no storage, flow or film nothing determines c, and the starting concentration is kept.
    const double c = a > 0.0 ? b / a : cp;
    if (!std::isfinite(c))
      contexto_.global2->pararCalculo("Resultado no numérico de contaminantes en el espacio " + nombre +
                                      " en el paso " + std::to_string(k + 1));
    concentracion[p] = static_cast<float>(c);
    for (std::size_t i = 0; i < n; ++i) {
      if (clase[i] == 1) {
        csi[p][i] = concentracion[p];
        cse[p][i] = interior(static_cast<int>(i)) ? concentracion[p] : static_cast<float>(co);
        continue;
      }
      // The surfaces follow from the same alfa and beta that went into the balance, so wall and
      // air agree without another iteration.
      csi[p][i] = static_cast<float>(alfaI[i] + betaI[i] * c);
      cse[p][i] = static_cast<float>(alfaE[i] + betaE[i] * c);
    }
  }
}

void ZonalZone::calcularModeloZonal(int k, ResultadosHora& out) {
  Domain& d = *dominio;
  const std::size_t n = elementos.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The domain works in kelvin and the zone in Celsius; the 273.15 is added on the way in and
    // taken off on the way out.
    d.ponTemperaturaElemento(static_cast<int>(i), Tsi[i] + 273.15f);
    for (std::size_t p = 0; p < csi.size(); ++p) {
      d.ponConcentracionElemento(static_cast<int>(p), static_cast<int>(i), csi[p][i]);
      d.ponEmisionElemento(static_cast<int>(p), static_cast<int>(i), emision[p][i]);
    }
  }
  const int h = static_cast<int>(tiempo);
  const bool chorro = sistemas && static_cast<int>(en(sistemas->ventilador, h)) != 0;
  modelo->inicializar(k, dt, tiempo, chorro);
  // This method runs several times a step, and pasoZonal lets the clock line into the log just the
  // first time.
  if (registroZonal && pasoZonal != k) {
    pasoZonal = k;
    registrarZonal(modelo->dameLineaReloj());
  }
  const std::size_t celdas = static_cast<std::size_t>(modelo->dameNumeroCeldas());
  std::vector<std::vector<float>> previas;
  // The cells start from the uniform concentration of the start of the step in each iteration, as
  // the mixed balances do.
  for (float c : concentracionInicio) previas.emplace_back(celdas, c);
  modelo->paso(previas);
  d.calcularCorrespondencia();
  if (trazaZonal) modelo->escribirTraza("Correspondencia.dat", d.textoCorrespondencia());
  for (std::size_t i = 0; i < n; ++i) {
    // Differing air temperatures next to the elements replace the uniform one, and the next
    // iteration's surface balances use them. escribirHora makes Tai uniform again at the end of
    // the step.
    Tai[i] = d.dameTemperaturaElemento(static_cast<int>(i)) - 273.15f;
    for (std::size_t p = 0; p < cai.size(); ++p) cai[p][i] = d.dameConcentracionElemento(static_cast<int>(p), static_cast<int>(i));
  }
  const float T = modelo->dameTemperaturaMedia() - 273.15f;
  const auto& medias = modelo->dameConcentracionesMedias();
  for (std::size_t p = 0; p < concentracion.size() && p < medias.size(); ++p) concentracion[p] = medias[p];
  d.ponTemperaturaAire(T + 273.15f);
  // The means have been read by now; do not move those reads below this call.
  modelo->liberar();
  if (!std::isfinite(T))
    contexto_.global2->pararCalculo("Resultado no numérico en el espacio " + nombre + " en el paso " + std::to_string(k + 1));
  // The zonal model gives a temperature and no humidity here, so the humidity of the start of the
  // step is carried through.
  estadoFinal(T, humedadInicio);
  out = ResultadosHora{};
  out.horaDia = tiempo - 24.0f * std::floor(tiempo / 24.0f);
  out.temperatura = T;
  if (trazaZonal) {
    // The zone's snapshot: the air next to each element and its pollutants.
    std::string t;
    char b[96];
    for (std::size_t i = 0; i < n; ++i) {
      std::snprintf(b, sizeof b, "%d %f\n", static_cast<int>(i), double(Tai[i]));
      t += b;
    }
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t p = 0; p < cai.size(); ++p) {
        std::snprintf(b, sizeof b, "%d %d %f\n", static_cast<int>(i), static_cast<int>(p), double(cai[p][i]));
        t += b;
      }
    for (int j = 0; j < 12; ++j) t += "0.000000 ";
    t += "\n";
    std::snprintf(b, sizeof b, "$$$RESU%03d.txt", -id);
    const std::string ruta = Directorios::de(contexto_).rutaTemporal(b);
    // Opened afresh in each iteration, so the file ends up holding the last snapshot.
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) parar(3, "No se puede crear el fichero " + ruta);
    const bool bien = std::fwrite(t.data(), 1, t.size(), f) == t.size();
    if (std::fclose(f) != 0 || !bien) parar(3, "No se puede escribir el fichero " + ruta);
  }
}

void ZonalZone::registrarZonal(const std::string& texto) {
  if (!registroZonal) return;
  // Line ends first, then the code page; the byte count compared below is that of the converted
  // text.
  const std::string bytes = plataforma::utf8ACp1252(plataforma::finesDeLineaCRLF(texto));
  if (std::fwrite(bytes.data(), 1, bytes.size(), registroZonal) != bytes.size())
    parar(3, "No se puede escribir el registro del modelo zonal del espacio " + nombre);
}

void ZonalZone::cerrarModeloZonal() {
  if (!modelo) return;
  const std::string texto = "El espacio " + nombre + " (ZONAL-MODEL): " + std::to_string(modelo->pasosLimiteEnergia) +
                            " pasos acabaron en el límite de iteraciones de la energía (30) y " +
                            std::to_string(modelo->pasosLimiteMasa) + " en el de las presiones (10)";
  registrarZonal(texto + "\n" +
                 plataforma::formatoC("Diferencia máxima entre el aire medio y un nodo bien mezclado con las mismas "
                                      "paredes e impulsión: %.3f K\n",
                                      double(modelo->diferenciaMaxima)));
  if (registroZonal) std::fflush(registroZonal);
  // Reaching an iteration limit does not stop the run: the counts go to the log in any case and to
  // the error report when one of them is not zero.
  if ((modelo->pasosLimiteEnergia > 0 || modelo->pasosLimiteMasa > 0) && contexto_.global2)
    contexto_.global2->escribirError(texto);
}

void ZonalZone::estadoFinal(float T, float w) {
  CorrienteAire c;
  // Passing the pair through the moist air object makes the stored temperature, humidity ratio and
  // relative humidity belong to one state. A slightly negative ratio from a balance is raised to
  // zero first.
  c.pont_w_p(T, std::max(w, 0.0f), kPresion);
  temperaturaAnterior = c.dame("t");
  humedadAnterior = c.dame("w");
  hrAnterior = c.dame("hr");
  temperaturaNueva = temperaturaAnterior;
}

void ZonalZone::calcularSistemaIdeal(int k, ResultadosHora& out) {
  const DatosHora d = dameDatosHora(k);
  const float t = static_cast<float>(k) * dt / 3600.0f;
  const float C = d.capacidad, M = d.masaAire, Tp = temperaturaInicio, wp = humedadInicio;
  const float minf = d.minf;
  // The free-running temperature, implicit in T. With C/dt = 400 W/K, Tp = 20, S0 = 200, S1 =
  // 4400, Qc = 200 and no infiltration it is (4400 + 200 + 8000) / 600 = 21.
  float T = (d.S1 + d.Qc + minf * kCp * d.To + C * Tp / dt) / (C / dt + d.S0 + minf * kCp);
  float w = ((M / dt) * wp + minf * d.wo + d.Qg / kLatente) / (M / dt + minf);
  float Qs = 0.0f, Ql = 0.0f, msup = minf, Tsup = d.To, wsup = d.wo;
  // Replaces T and w, and fills the powers and supply values, when the free-running result leaves
  // the set points with the fan on; otherwise what was prepared above stands.
  const bool actua = actuarIdeal(d, minf, T, w, Qs, Ql, msup, Tsup, wsup);
  estadoFinal(T, w);
  std::fill(Tai.begin(), Tai.end(), temperaturaAnterior);
  out = registroPaso(t - 24.0f * std::floor(t / 24.0f), d, Tsup, wsup, Tsup, wsup, (actua ? msup : minf) + minf, minf,
                     Qs, Ql);
}

ZonalZone::ResultadosHora ZonalZone::registroPaso(float horaDia, const DatosHora& d, float Tsup, float wsup,
                                                  float Tmezcla, float wmezcla, float caudalTotal,
                                                  float caudalExterior, float Qs, float Ql) const {
  ResultadosHora r;
  r.horaDia = horaDia;
  // Temperature and humidity come from the members, so estadoFinal has to run before the record is
  // made.
  r.temperatura = temperaturaAnterior;
  r.temperaturaExterior = d.To;
  r.humedadExterior = d.wo;
  r.temperaturaImpulsion = Tsup;
  r.humedadImpulsion = wsup;
  r.temperaturaMezcla = Tmezcla;
  r.humedadMezcla = wmezcla;
  r.caudalTotal = caudalTotal;
  r.caudalExterior = caudalExterior;
  r.humedad = humedadAnterior;
  r.potenciaSensible = Qs;
  r.potenciaLatente = Ql;
  return r;
}

bool ZonalZone::actuarIdeal(const DatosHora& d, float m, float& T, float& w, float& Qs, float& Ql, float& msup,
                            float& Tsup, float& wsup) const {
  const float C = d.capacidad, M = d.masaAire, Tp = temperaturaInicio, wp = humedadInicio;
  const bool R = d.ventilador >= 0.5f;
  const float fuente = (M / dt) * wp + m * d.wo + d.Qg / kLatente;
  // Puts the zone at the set point and 50 percent humidity and reads the power needed from the air
  // balance. Continuing the case of 21 degrees with 600 W/K in all, a set point of 20 needs 600 x
  // 20 - 12600 = -600 W.
  const auto limitar = [&](float consigna, float limite) {
    T = consigna;
    CorrienteAire r;
    r.pont_hr_p(consigna, 50.0f, kPresion);
    w = r.dame("w");
    Qs = (m * kCp + C / dt + d.S0) * T - (C * Tp / dt + m * kCp * d.To + d.S1 + d.Qc);
    Ql = ((M / dt + m) * w - fuente) * kLatente;
    // Beyond capacity the power is fixed and the temperature becomes the unknown: with a limit of
    // -300 W the same zone ends at (12600 - 300) / 600 = 20.5. The limit must carry its sign,
    // negative for cooling, as dameDatosHora gives it.
    if (std::fabs(Qs) > std::fabs(limite)) {
      Qs = limite;
      T = (C * Tp / dt + m * kCp * d.To + Qs + d.S1 + d.Qc) / (m * kCp + C / dt + d.S0);
      w = (fuente + Ql / kLatente) / (M / dt + m);
    }
  };
  bool actua = false;
  if (R && T > d.Tmax) {
    limitar(d.Tmax, d.Qcmax);
    actua = true;
  } else if (R && T < d.Tmin) {
    limitar(d.Tmin, d.Qhmax);
    actua = true;
  }
  if (!actua) return false;
  // The flow that carries Qs across a fixed temperature difference: -1000 W at 25 degrees gives
  // -1000 / (-15 x 1017) = 0.066 kg/s.
  msup = T > d.Tmin ? Qs / ((15.0f - (T + 5.0f)) * kCp) : Qs / ((30.0f - (T - 5.0f)) * kCp);
  // The supply is at least the infiltration flow, so the return stream msup - m below is not
  // negative.
  if (msup < m) msup = m;
  CorrienteAire exterior, retorno, mezcla;
  exterior.pont_w_p(d.To, d.wo, kPresion);
  exterior.ponm(m, "kg/s");
  retorno.pont_hr_p(T, 50.0f, kPresion);
  retorno.ponm(msup - m, "kg/s");
  mezcla.pont_w_p(d.To, d.wo, kPresion);
  mezclar(exterior, retorno, mezcla);
  const float Tm = mezcla.dame("t"), wm = mezcla.dame("w");
  Tsup = msup > 0.0f ? Tm + Qs / ((1805.0f * wm + 1006.0f) * msup) : 0.0f;
  wsup = wm;
  CorrienteAire impulsion;
  impulsion.pont_w_p(Tsup, wm, kPresion);
  impulsion.ponm(msup, "kg/s");
  Ql = dameQLat(mezcla, impulsion);
  w = (fuente + Ql / kLatente) / (M / dt + m);
  return true;
}

float ZonalZone::temperaturaRegulada(float Tp, float Tmax, float Tmin, float rango, float Tm, float Tcool,
                                     float Theat, float I, int* banda) {
  // Five bands around the two set points. With Tmax 25, rango 2, Tm 22 and Tcool 12, a zone at 25
  // is halfway through the cooling band and gets 12 + 10 x 0.5 = 17. At the band edges the
  // proportional part meets Tcool, Tm or Theat. A zero rango leaves the two proportional bands
  // empty, so nothing is divided by it.
  const float m = rango / 2.0f;
  int b;
  float Ts;
  if (Tp > Tmax + m) {
    b = 0;
    Ts = Tcool;
  } else if (Tp > Tmax - m) {
    b = 1;
    Ts = Tcool + (Tm - Tcool) * (Tmax + m - Tp) / rango + I / 3600.0f;
  } else if (Tp > Tmin + m) {
    b = 2;
    Ts = Tm;
  } else if (Tp > Tmin - m) {
    b = 3;
    Ts = Tm + (Theat - Tm) * (Tmin + m - Tp) / rango + I / 3600.0f;
  } else {
    b = 4;
    Ts = Theat;
  }
  if (banda) *banda = b;
  return Ts;
}

namespace {
// One iteration of the fully mixed family; libre adds the economiser and the
// integral term.
struct PasoMezcla {
  float T = 0, w = 0, Tsup = 0, wsup = 0, Tm = 0, wm = 0, Qs = 0, Ql = 0, msup = 0, minf = 0;
  int banda = 2;
};
} // namespace

void ZonalZone::calcularFullyMixed(int k, ResultadosHora& out) {
  // Both flags test the fan schedule and the season as the ideal system does.
  const DatosHora d = dameDatosHora(k);
  const float t = static_cast<float>(k) * dt / 3600.0f;
  const bool libre = tipo == 1;
  const float horaDia = t - 24.0f * std::floor(t / 24.0f);
  if (libre && horaDia == 6.0f) integral = 0.0f;
  const float C = d.capacidad, M = d.masaAire, Tp = temperaturaInicio, wp = humedadInicio;
  const bool R = d.ventilador >= 0.5f;
  // The second stream: the infiltration, or the air radiator's air, which
  // keeps coming while the system runs.
  const bool conRadiador = tipo == 6;
  float m2 = d.minf, T2 = d.To;
  if (conRadiador) aireRadiador(k, m2, T2);
  float msup = 0.0f, Tsup = T2, wsup = d.wo, Qs = 0.0f, Ql = 0.0f, Tm = d.To, wm = d.wo;
  float renovacion = m2;  // outdoor air entering the zone
  // The flow test also guards the divisions by msup further down. With the fan off the zone
  // receives the second stream alone and no power.
  if (R && d.msup > 0.0f) {
    msup = d.msup;
    // While the system runs the infiltration is dropped and outdoor air comes in through the
    // mixture; the radiator's air is kept.
    if (!conRadiador) m2 = 0.0f;
    // Limited to the supply, so that the return flow msup - moa cannot turn negative.
    const float moa = std::min(d.moa, msup);
    renovacion = moa;
    CorrienteAire OA, RA, MA;
    float Toa = d.To;
    if (d.recTemp < d.To) {
      const float Trec = d.To - (d.To - Tp) * d.recEf;
      if (std::fabs(moa * kCp * (d.To - Trec)) > d.recPot) Toa = Trec;
    }
    OA.pont_w_p(Toa, d.wo, kPresion);
    OA.ponm(moa, "kg/s");
    RA.pont_w_p(Tp, wp, kPresion);
    RA.ponm(msup - moa, "kg/s");
    MA = OA;
    mezclar(OA, RA, MA);
    Tm = MA.dame("t");
    wm = MA.dame("w");
    // The supply temperature that full power would reach, with the moist air heat capacity, held
    // to at least 11 when cooling and at most 30 when heating.
    float Tcool = Tm + (d.Qcmax / msup) / (1805.0f * wm + 1006.0f);
    if (Tcool < 11.0f) Tcool = 11.0f;
    float Theat = Tm + (d.Qhmax / msup) / (1805.0f * wm + 1006.0f);
    if (Theat > 30.0f) Theat = 30.0f;
    int banda = 2;
    Tsup = temperaturaRegulada(Tp, d.Tmax, d.Tmin, d.rango, Tm, Tcool, Theat, libre ? integral : 0.0f, &banda);
    // The accumulated error lives in the proportional bands 1 and 3; at full power or in the dead
    // band it starts again from zero.
    if (libre && (banda == 0 || banda == 2 || banda == 4)) integral = 0.0f;
    if (libre && Tp > d.Tmax - d.rango / 2.0f) {
      // Economiser.
      CorrienteAire oa2, ra2;
      oa2.pont_w_p(d.To, d.wo, kPresion);
      ra2.pont_w_p(Tp, wp, kPresion);
      const float exterior = d.entalpia ? oa2.dame("h") : d.To;
      const float retorno = d.entalpia ? ra2.dame("h") : Tp;
      // Outdoor air is increased when it is no hotter than the return, or holds no more enthalpy
      // under enthalpy control. Air still warmer than the wanted supply enters at full flow and
      // the coil finishes the job; colder air is mixed with return to reach Tsup, between moa and
      // msup.
      if (!(exterior > retorno)) {
        float fOA = moa;
        if (d.To > Tsup) fOA = msup;
        else if (Tp > Tsup) {
          CorrienteAire objetivo;
          objetivo.pont_hr_p(Tsup, 60.0f, kPresion);
          objetivo.ponm(msup, "kg/s");
          oa2.ponm(msup, "kg/s");
          ra2.ponm(0.0f, "kg/s");
          mezclartSal(oa2, ra2, objetivo);
          fOA = std::max(oa2.dame("m"), moa);
          fOA = std::min(fOA, msup);
        }
        renovacion = fOA;
        OA.pont_w_p(d.To, d.wo, kPresion);
        OA.ponm(fOA, "kg/s");
        RA.pont_w_p(Tp, wp, kPresion);
        RA.ponm(msup - fOA, "kg/s");
        // The mixture is made again with the new share, since the coil below starts from MA and
        // Tm.
        mezclar(OA, RA, MA);
        Tm = MA.dame("t");
        wm = MA.dame("w");
      }
    }
    // The side of the mixture on which Tsup lies chooses the coil. Powers and supply state are
    // then read from the resulting stream and not from the wanted temperature.
    CorrienteAire impulsion = Tm >= Tsup ? enfriarBateria(MA, Tsup) : calentar(MA, "t", Tsup);
    Qs = dameQSen(MA, impulsion);
    Ql = dameQLat(MA, impulsion);
    Tsup = impulsion.dame("t");
    wsup = impulsion.dame("w");
  }
  // Implicit in T, with surfaces, gains, both streams and the stored heat. The humidity next to it
  // is explicit, from the differences with the start of the step, and stays put when there is no
  // air mass.
  const float T = (d.S1 + d.Qc + msup * kCp * Tsup + m2 * kCp * T2 + C * Tp / dt) /
                  (C / dt + d.S0 + (msup + m2) * kCp);
  const float w = M > 0.0f ? wp + ((wsup - wp) * msup + (d.wo - wp) * m2 + d.Qg / kLatente) * dt / M : wp;
  estadoFinal(T, w);
  if (libre) {
    const float Tset = d.estacion >= 0.5f ? d.Tmin - d.rango / 2.0f : d.Tmax + d.rango / 2.0f;
    integral += std::trunc((temperaturaAnterior - Tset) * dt);
  }
  // The radiator's air is outdoor air too while the system runs.
  out = registroPaso(horaDia, d, Tsup, wsup, Tm, wm, msup + m2, conRadiador && msup > 0.0f ? renovacion + m2 : renovacion,
                     Qs, Ql);
}

// The shared calculation tests tipo itself and adds the economiser and the integral for type 1.
void ZonalZone::calcularFreeCooling(int k, ResultadosHora& out) { calcularFullyMixed(k, out); }

void ZonalZone::escribirHora(int k, const ResultadosHora& out) {
  std::fill(Tai.begin(), Tai.end(), temperaturaAnterior);
  for (Elemento* e : elementos) e->valorZonal = temperaturaAnterior;
  for (std::size_t p = 0; p < cai.size(); ++p) std::fill(cai[p].begin(), cai[p].end(), concentracion[p]);
  cargaTotal = out.potenciaSensible + out.potenciaLatente;
  if (!std::isfinite(temperaturaAnterior) || !std::isfinite(cargaTotal))
    contexto_.global2->pararCalculo("Resultado no numérico en el espacio " + nombre + " en el paso " + std::to_string(k + 1));
  // Hours in the step, so the energies add up in Wh; the sign of the sensible power decides which
  // total receives it.
  const double paso = dt / 3600.0;
  if (out.potenciaSensible >= 0.0f) energiaCalefaccion += out.potenciaSensible * paso;
  else energiaRefrigeracion += out.potenciaSensible * paso;
  const float t = static_cast<float>(k) * dt / 3600.0f;
  const int h = static_cast<int>(t);
  if (acumuladores && (tipo == 2 || tipo == 3)) {
    // The tower zones: cooling and total energy, and the hours without tower
    // air in which the supply runs at the infiltration level or stops.
    AcumuladoresFU& a = *acumuladores;
    a.usadoTorre = true;
    const float Qs = out.potenciaSensible, m1 = out.caudalTotal;
    if (h >= 0 && h < 6600 && Qs <= 0.0f) {
      a.A1 += Qs * paso;
      a.A3 += (Qs + out.potenciaLatente) * paso;
      const float infiltracion = condiciones ? en(condiciones->infiltracionHoraria, h) * 1.2f * area / 3600.0f : 0.0f;
      if (out.caudalTorre == 0.0f && (m1 >= infiltracion - 0.001f || m1 <= 0.01f * area + 0.001f)) a.A2 += paso;
    }
  }
  if (acumuladores && (tipo == 4 || tipo == 5)) {
    AcumuladoresFU& a = *acumuladores;
    a.usadoMezcla = true;
    CorrienteAire oa;
    oa.pont_w_p(out.temperaturaExterior, out.humedadExterior, kPresion);
    const float Tex = out.temperaturaExterior, Twb = oa.dame("th"), HR = oa.dame("hr");
    // Evaporative cooling that covers 75 percent of the way to the wet bulb: 30 degrees outside
    // with a wet bulb of 20 gives Te = 22.5 and f = 0.1 x sqrt(1.5) = 0.12. Air already at its wet
    // bulb gives f = 0 and keeps the root from a negative argument.
    const float f = Tex <= Twb ? 0.0f : 0.1f * std::sqrt(0.75f * (Tex - Twb) / 5.0f);
    const float Te = Tex - 0.75f * (Tex - Twb);
    float Q1 = 0.0f, Q2 = 0.0f;
    const float Qs = out.potenciaSensible;
    if (HR < 90.0f && Te < 26.0f) {
      // Both terms are negative, so the maximum keeps the saving from exceeding the cooling load:
      // -101.7 x 3.5 = -356 W against a load of -200 W counts as -200 W.
      Q1 = std::max(-101.7f * (26.0f - Te), Qs);
      Q2 = std::max(-1017.0f * f * (26.0f - Te), Qs);
      a.B6 += 1.0;
    }
    if (h >= 0 && h < 6600) {
      if (Qs <= 0.0f) {
        a.B1 += Qs * paso;
        a.B5 += (Qs + out.potenciaLatente) * paso;
      }
      if (Qs < 0.0f) a.B4 += 1.0;
      a.B2 += Q1 * paso;
      a.B3 += Q2 * paso;
    }
  }
  std::fprintf(ficheroZona, "%f %f %f %f %f ", t, out.horaDia, temperaturaAnterior, out.potenciaSensible,
               out.potenciaLatente);
  // Mass fractions are small: in exponent form, so that they do not print as 0.
  for (float c : concentracion) std::fprintf(ficheroZona, "%e ", c);
  std::fprintf(ficheroZona, "\n");
  // One value an element in the order of the heading, and one line a step in both files, so their
  // lines correspond.
  for (float v : Tsi) std::fprintf(ficheroSuperficies, "%f\t", v);
  std::fprintf(ficheroSuperficies, "\n");
}

} // namespace motor
