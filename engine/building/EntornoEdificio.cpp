/*
 * Answers what the elements and the zones ask during a run by passing each question to the
 * excitation or to the building. Surface series go out as bare pointers: in shading mode 1 they
 * point into the excitation's tables, otherwise into a small set of kept copies that copiaDe fills
 * and recycles by last use. Asking for a surface also marks it as the last one asked, and the film
 * coefficients are read for that one, so the surface has to be asked first. The two solar splits
 * run inside a radiation grid tied to a scope.
 */
#include "engine/building/EntornoEdificio.h"

#include <algorithm>
#include <memory>

#include "engine/solar/Excitacion.h"
#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/input/CondicionesOperacionales.h"
#include "engine/solar/Recinto.h"
#include "engine/building/BalanceZona.h"

namespace motor {

namespace {

// The excitation's radiation grid for a zone's solar split, released when
// the split is done or the run stops inside it.
class Rejilla {
 public:
  explicit Rejilla(Excitacion& e) : e_(e) {
    int posiciones = 49;
    // The grid takes the locality's latitude, which the excitation keeps.
    e_.crearRadiacion(e_.latitud, 13, 5, 7, &posiciones);
  }
  ~Rejilla() { e_.liberarRadiacion(); }
  // A copy would release the same grid a second time.
  Rejilla(const Rejilla&) = delete;
  Rejilla& operator=(const Rejilla&) = delete;

 private:
  Excitacion& e_;
};

// An empty series is given as null, because data() of an empty vector may be a non-null pointer
// that must not be read.
const float* datos(const std::vector<float>& v) { return v.empty() ? nullptr : v.data(); }

} // namespace

// The series of one outdoor surface as the excitation gave them (shared
// with it and with other surfaces when it gives them so).
struct EntornoEdificio::Copia {
  int codigo = -1;
  // Value of reloj_ when the surface was last asked; the smallest one is replaced first.
  unsigned uso = 0;
  // Taken when the series are computed, since the excitation's own flag speaks of its current
  // surface only.
  bool ventana = false;
  // Shared ownership keeps the series alive here even after the excitation lets go of its own
  // reference.
  std::shared_ptr<const Excitacion::SeriesCalculadas> series;
};

EntornoEdificio::EntornoEdificio(ContextoEjecucion& contexto, Excitacion& excitacion, EntornoZona& edificio)
    : contexto_(contexto), excitacion_(excitacion), edificio_(edificio) {
  // ultima_ and the references copiaDe returns point into this vector. With the room made once for
  // kCopias entries, emplace_back never moves them.
  copias_.reserve(kCopias);
}

EntornoEdificio::~EntornoEdificio() { retirar(); }

// Replaces whatever environment was set before; retirar leaves null and does not bring the earlier
// one back.
void EntornoEdificio::instalar() {
  contexto_.entornoElementos = this;
  contexto_.entornoZona = this;
}

// Each pointer is cleared only if it still names this object, so an environment installed later
// stays in place and a second call does nothing.
void EntornoEdificio::retirar() {
  if (contexto_.entornoElementos == this) contexto_.entornoElementos = nullptr;
  if (contexto_.entornoZona == this) contexto_.entornoZona = nullptr;
}

// ---- Elements -------------------------------------------------------------------

EntornoEdificio::Copia& EntornoEdificio::copiaDe(int codigo) {
  // The clock advances on hits and misses alike, so the entry asked last holds the highest stamp.
  ++reloj_;
  for (Copia& c : copias_)
    if (c.codigo == codigo) {
      c.uso = reloj_;
      ultima_ = &c;
      return c;
    }
  Excitacion& e = excitacion_;
  // Computing comes before a slot is chosen: if the run stops in here, no kept copy has been
  // altered. The window flag and the series read below are those this call leaves in the
  // excitation.
  e.calcularRadiacionCompartida(codigo);
  Copia* c = nullptr;
  if (copias_.size() < static_cast<std::size_t>(kCopias)) {
    c = &copias_.emplace_back();
  } else {
    // All slots are taken, so the one asked longest ago is reused: with stamps 3 to 10 kept and
    // the clock at 11, the entry stamped 3 goes. Pointers handed out earlier for its surface last
    // only as long as another owner holds those series.
    c = &*std::min_element(copias_.begin(), copias_.end(),
                           [](const Copia& a, const Copia& b) { return a.uso < b.uso; });
  }
  ultima_ = c;
  c->codigo = codigo;
  c->uso = reloj_;
  c->ventana = e.ventanaActual;
  c->series = e.seriesCompartidas();
  // With nothing to share, the excitation's working vectors are copied, so that the entry no
  // longer depends on them.
  if (!c->series) {
    auto s = std::make_shared<Excitacion::SeriesCalculadas>();
    s->directa = e.directa;
    s->difusa = e.difusa;
    s->incidencia = e.incidencia;
    s->aire = e.temperaturaAire;
    s->entorno = e.temperaturaEntorno;
    s->hc = e.hConveccion;
    s->hr = e.hRadiacion;
    // For other surfaces these four stay empty, and detalleSuperficie relies on the flag to give
    // none.
    if (c->ventana) {
      s->sinSombra = e.directaSinSombra;
      s->cieloFijo = e.difusaCieloFijo;
      s->sombreada = e.directaSombreada;
      s->recinto = e.difusaRecinto;
    }
    c->series = std::move(s);
  }
  return *c;
}

// Returns pointers, not copies: the caller must not free them, and they follow the life of the
// tables or of the kept entry.
EntornoElementos::SeriesSuperficie EntornoEdificio::calcularSuperficie(int codigo) {
  Excitacion& e = excitacion_;
  if (e.dameModoSombra() == 1) {
    // The direct method keeps every surface's series in its tables.
    e.calcularDirecto();
    const auto& t = e.tablas;
    if (!(codigo >= 0 && static_cast<std::size_t>(codigo) < t[Excitacion::kDirecta].size()))
      parar(3, "Excitación solar: no existe la superficie " + std::to_string(codigo));
    // Set only after the range check, because the coefficient methods index their tables with it
    // without checking again.
    codigoDirecto_ = codigo;
    const auto s = static_cast<std::size_t>(codigo);
    return {datos(t[Excitacion::kDirecta][s]), datos(t[Excitacion::kDifusa][s]),
            datos(t[Excitacion::kIncidencia][s]), datos(t[Excitacion::kAire][s]),
            datos(t[Excitacion::kEntorno][s])};
  }
  const Excitacion::SeriesCalculadas& c = *copiaDe(codigo).series;
  return {datos(c.directa), datos(c.difusa), datos(c.incidencia), datos(c.aire), datos(c.entorno)};
}

// Picks the source in three steps: the table row of the last surface in mode 1, the last kept copy
// in the other modes, and the excitation's current vector when no surface has been asked in the
// mode in force.
const float* EntornoEdificio::coeficienteConvectivoExterior() {
  Excitacion& e = excitacion_;
  if (e.dameModoSombra() == 1 && codigoDirecto_ >= 0)
    return datos(e.tablas[Excitacion::kConveccion][static_cast<std::size_t>(codigoDirecto_)]);
  if (e.dameModoSombra() != 1 && ultima_) return datos(ultima_->series->hc);
  return datos(e.hConveccion);
}

// Chooses its source as coeficienteConvectivoExterior does, so both coefficients belong to the
// same surface.
const float* EntornoEdificio::coeficienteRadiativoExterior() {
  Excitacion& e = excitacion_;
  if (e.dameModoSombra() == 1 && codigoDirecto_ >= 0)
    return datos(e.tablas[Excitacion::kRadiacion][static_cast<std::size_t>(codigoDirecto_)]);
  if (e.dameModoSombra() != 1 && ultima_) return datos(ultima_->series->hr);
  return datos(e.hRadiacion);
}

const float* EntornoEdificio::velocidadViento() { return datos(excitacion_.velocidadViento); }

EntornoElementos::DetalleSuperficie EntornoEdificio::detalleSuperficie(int codigo) {
  Excitacion& e = excitacion_;
  if (e.dameModoSombra() == 1) {
    // Called for its effects, not its result: it has the tables computed, stops on a code out of
    // range and records the surface as the last one asked.
    calcularSuperficie(codigo);
    const auto& t = e.tablas;
    const auto s = static_cast<std::size_t>(codigo);
    return {datos(t[Excitacion::kSinSombra][s]), datos(t[Excitacion::kCieloFijo][s]),
            datos(t[Excitacion::kSombreada][s]), datos(t[Excitacion::kRecintoVentana][s])};
  }
  // This also makes the surface the last one asked, which changes what the coefficient methods
  // return next.
  Copia& c = copiaDe(codigo);
  if (!c.ventana) return {};
  const Excitacion::SeriesCalculadas& s = *c.series;
  return {datos(s.sinSombra), datos(s.cieloFijo), datos(s.sombreada), datos(s.recinto)};
}

float EntornoEdificio::latitudSitio() { return excitacion_.latitud; }

// Index i counts from 0 while the message counts from 1, so i = 4 is reported as space 5. The
// dereference at the end relies on parar not returning.
BalanceZona& EntornoEdificio::zonaConSeries(int i, const char* que) {
  BalanceZona* z = i >= 0 && i < edificio_.numeroZonas() ? edificio_.zona(i) : nullptr;
  if (z == nullptr)
    parar(3, std::string(que) + ": el espacio número " + std::to_string(i + 1) + " no tiene zona propia");
  return *z;
}

const float* EntornoEdificio::temperaturaZona(int i) {
  BalanceZona& z = zonaConSeries(i, "Temperatura de zona");
  if (z.temperatura.empty()) parar(3, "La zona " + z.nombre + " no tiene temperaturas calculadas");
  return z.temperatura.data();
}

// Unlike temperaturaZona, an index out of range or a space without a zone gives an empty list
// instead of stopping the run. The list is a copy, but the elements it points to are the zone's
// own.
std::vector<Elemento*> EntornoEdificio::elementosZona(int i) {
  BalanceZona* z = i >= 0 && i < edificio_.numeroZonas() ? edificio_.zona(i) : nullptr;
  return z ? z->elementos : std::vector<Elemento*>{};
}

// Gives an empty name when the zone or its conditions are absent.
std::string EntornoEdificio::condicionesZona(int i) {
  BalanceZona* z = i >= 0 && i < edificio_.numeroZonas() ? edificio_.zona(i) : nullptr;
  return z && z->condiciones ? z->condiciones->nombre : std::string{};
}

// ---- Zones ----------------------------------------------------------------------

const float* EntornoEdificio::temperaturaExterior() { return edificio_.temperaturaExterior(); }
const float* EntornoEdificio::humedadExterior() { return edificio_.humedadExterior(); }
int EntornoEdificio::numeroZonas() { return edificio_.numeroZonas(); }
BalanceZona* EntornoEdificio::zona(int k) { return edificio_.zona(k); }
bool EntornoEdificio::multiplicada(int k) { return edificio_.multiplicada(k); }
float EntornoEdificio::multiplicador(int k) { return edificio_.multiplicador(k); }
std::string EntornoEdificio::ficheroTemporal(const std::string& nombre) {
  return edificio_.ficheroTemporal(nombre);
}
void EntornoEdificio::registrarCargaPunta(bool final, int hora, int zona, float carga, float valor,
                                          float temperatura) {
  edificio_.registrarCargaPunta(final, hora, zona, carga, valor, temperatura);
}
void EntornoEdificio::registrarDesglosePunta(bool final, int hora, int zona, const float* valores) {
  edificio_.registrarDesglosePunta(final, hora, zona, valores);
}

// With no surfaces or no orientations it returns before creating the grid, and both output arrays
// keep what the caller had in them.
void EntornoEdificio::repartirSolarRecinto(int variante, int orientaciones, float fraccionMobiliario,
                                           int superficies, float* reparto1, float* reparto2,
                                           const float* areas, const float* proporciones,
                                           const float* azimutes, const int* codigosVentana,
                                           const float* reflectancias, const float* transmitancias) {
  if (superficies <= 0 || orientaciones <= 0) return;
  // The distribution may rework the areas it is given: it works on a copy.
  std::vector<float> a(areas, areas + superficies);
  Rejilla rejilla(excitacion_);
  float* resultado[2] = {reparto1, reparto2};
  excitacion_.calcularRadiacionAproximada(variante, orientaciones, fraccionMobiliario, 0, resultado,
                                          a.data(), proporciones, azimutes, codigosVentana,
                                          reflectancias, transmitancias);
}

// Traces the split into local buffers and hands back only the part that belongs to the zone's
// elements; with no elements the outputs are left untouched.
void EntornoEdificio::calcularManchaSolar(int indiceZona, int elementos, float* reparto1,
                                          float* reparto2) {
  if (elementos <= 0) return;
  Rejilla rejilla(excitacion_);
  excitacion_.prepararRadiacionInterior(0, 1, 2, indiceZona);
  // The traced split gives one share per surface of the zone's enclosure,
  // which may hold more surfaces than the zone has elements.
  const Recinto* r = excitacion_.grupos[3];
  // The buffers take the larger of the two counts: for 6 elements in an enclosure of 9 surfaces
  // they hold 9 values, of which the first 6 are returned. Sized by the elements alone, the split
  // would write past their end.
  const std::size_t n = std::max<std::size_t>(static_cast<std::size_t>(elementos),
                                              r ? r->superficies.size() : 0);
  std::vector<float> invierno(n, 0.0f), verano(n, 0.0f);
  float* salida[2] = {invierno.data(), verano.data()};
  excitacion_.calcularRadiacionInterior(0, 1, salida);
  std::copy_n(invierno.begin(), elementos, reparto1);
  std::copy_n(verano.begin(), elementos, reparto2);
}

} // namespace motor
