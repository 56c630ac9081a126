#include "engine/envelope/Elemento1D.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <cstring>
#include <cstdint>
#include <string>

#include "engine/input/Global2.h"
#include "engine/base/Clave.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/EstadoEjecucion.h"
#include "engine/base/Memoria.h"
#include "engine/input/ValoresPorDefecto.h"

namespace motor {

namespace {

// Value of user function k with each variable given by name.
float valorFuncionUsuario(Global2* global2, int k, const std::function<double(const std::string&)>& valorDe) {
  if (!global2 || k < 0 || k >= static_cast<int>(global2->nombresVariables.size()))
    return global2 ? global2->evaluarFuncion(k, nullptr) : 0.0f;  // an unknown index stops the run
  const auto& nombres = global2->nombresVariables[k];
  std::vector<double> valores;
  valores.reserve(nombres.size());
  for (const std::string& nombre : nombres) valores.push_back(valorDe(nombre));
  return global2->evaluarFuncion(k, valores.data());
}

using Serie = std::vector<float>;
using SerieCompartida = std::shared_ptr<const Serie>;

// A series of n values all `valor`, read only: where the run keeps them, the
// last few asked for are taken again, since the elements ask for the same
// films, zeros and temperatures over and over.
SerieCompartida serieConstante(EstadoEjecucion* estado, float valor, int n) {
  const auto nueva = [&] { return std::make_shared<const Serie>(static_cast<std::size_t>(std::max(n, 0)), valor); };
  if (!estado) return nueva();
  std::uint32_t bits;
  std::memcpy(&bits, &valor, sizeof bits);
  auto& guardadas = estado->seriesConstantes;
  for (const EstadoEjecucion::SerieConstante& g : guardadas)
    if (g.bits == bits && g.n == n) return g.serie;
  auto serie = nueva();
  if (guardadas.size() == 8) guardadas.erase(guardadas.begin());
  guardadas.push_back({bits, n, serie});
  return serie;
}

// The first n values of a series become zeros; a gain series let go after
// its filter (or not made yet) is made again for the pass that fills it.
void ceros(std::vector<float>& v, int n) {
  const std::size_t antes = std::min(v.size(), static_cast<std::size_t>(std::max(n, 0)));
  crecerConCeros(v, n);  // the values it adds are zeros already
  std::fill(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(antes), 0.0f);
}

} // namespace

// The three (or seven) hourly series of one side, as calcularCaras and the
// thermal-bridge gain take them.
struct Elemento1D::Exterior {
  const float *I1, *I2, *I3, *Ta, *Tr, *hc, *hr;
};

namespace {

// The zone faces' film coefficients as hourly series of a block of n hours,
// as the conduction models take them: face 1's only for an element between
// two zones that has a second zone face (otherwise face 0's).
class PeliculasZona {
 public:
  PeliculasZona(EstadoEjecucion* estado, const Elemento& e, int n, bool dosZonas)
      : hc0_(serieConstante(estado, e.hcInterior[0], n)), hr0_(serieConstante(estado, e.hrInterior[0], n)) {
    if (dosZonas && e.hcInterior.size() > 1) {
      hc1_ = serieConstante(estado, e.hcInterior[1], n);
      hr1_ = serieConstante(estado, e.hrInterior[1], n);
    }
  }
  const float* hc0() const { return hc0_->data(); }
  const float* hr0() const { return hr0_->data(); }
  const float* hc1() const { return hc1_ ? hc1_->data() : hc0(); }
  const float* hr1() const { return hr1_ ? hr1_->data() : hr0(); }

 private:
  SerieCompartida hc0_, hr0_, hc1_, hr1_;
};

} // namespace

float EntornoElementos::latitudSitio() { return 40.0f; }

float Elemento1D::evaluarFuncion(int funcion, int codigoZona, int hora, float TEXT, float TREXT,
                                 float RDIR, float RDIF, float ANG) {
  int horaDia = 0, dia = 0, mes = 0;
  Global2::dameHoraDiaMes(hora, horaDia, dia, mes);
  const auto serieEn = [hora](const float* s) { return s ? static_cast<double>(s[hora]) : 0.0; };
  const auto valorDe = [&](const std::string& nombre) -> double {
    if (nombre == "TEXT") return TEXT;
    if (nombre == "TREXT") return TREXT;
    if (nombre == "RDIR") return RDIR;
    if (nombre == "RDIF") return RDIF;
    if (nombre == "RGLO") return static_cast<double>(RDIR) + RDIF;
    if (nombre == "ANG") return ANG;
    if (nombre == "VEXT") return dameEntorno() ? serieEn(dameEntorno()->velocidadViento()) : 0.0;
    if (nombre == "HCEXT") return dameEntorno() ? serieEn(dameEntorno()->coeficienteConvectivoExterior()) : 0.0;
    if (nombre == "HREXT") return dameEntorno() ? serieEn(dameEntorno()->coeficienteRadiativoExterior()) : 0.0;
    if (nombre == "HCINT") return hcInterior.empty() ? 0.0 : hcInterior[0];
    if (nombre == "HRINT") return hrInterior.empty() ? 0.0 : hrInterior[0];
    if (nombre == "TINT")
      return dameEntorno() && codigoZona < 0 ? serieEn(dameEntorno()->temperaturaZona(-1 - codigoZona)) : 0.0;
    if (nombre == "HORA") return horaDia;
    if (nombre == "DIA") return dia;
    if (nombre == "MES") return mes;
    return 0.0;  // a name outside the table
  };
  return valorFuncionUsuario(contexto_->global2, funcion, valorDe);
}

void Elemento1D::sumarRadiacionVentanas(int c, float* R1, float* R2, float* R3) {
  const int N = horasRun();
  std::fill(R1, R1 + N, 0.0f);
  std::fill(R2, R2 + N, 0.0f);
  std::fill(R3, R3 + N, 0.0f);
  if (!dameEntorno() || c >= 0) return;
  for (Elemento* e : dameEntorno()->elementosZona(-1 - c)) {
    if (!e || e->codigos.size() < 2 || e->tipo != "window") continue;
    const int e1 = e->codigos[0], e2 = e->codigos[1];
    if (e1 == c) {
      // A window between this zone and a further zone has no outdoor surface
      // of its own: it brings no sun.
      if (e2 < 0) continue;
      const auto s = dameEntorno()->calcularSuperficie(e2);
      for (int h = 0; h < N; ++h) {
        R1[h] += s.directa[h];
        R2[h] += s.difusa[h];
        R3[h] += s.tercera[h];
      }
    } else if (e1 >= 0) {
      const auto s = dameEntorno()->calcularSuperficie(e1);
      float f = 0.0f;
      dameFactorZona(c, 0, &f);
      for (int h = 0; h < N; ++h) {
        R1[h] += s.directa[h] * f;
        R2[h] += s.difusa[h] * f;
        R3[h] += s.tercera[h];
      }
    }
  }
}

void Elemento1D::prepararRespuestas(int, int n) {
  if (codigos.size() < 2 || n <= 0) return;
  ceros(gananciaA, n);
  ceros(cargaA, n);
  ceros(gananciaB, n);
  ceros(cargaB, n);
}

void Elemento1D::calcularConCoeficientes(int z, int n, float* A, float* B, float* C, float* D) {
  if (codigos.size() < 2 || n <= 0) return;
  prepararRespuestas(z, n);
  const float hcint = contexto_->defectos ? contexto_->defectos->hcint : 0.0f, hrint = contexto_->defectos ? contexto_->defectos->hrint : 0.0f;
  const float hcext = contexto_->defectos ? contexto_->defectos->hcext : 0.0f, hrext = contexto_->defectos ? contexto_->defectos->hrext : 0.0f;
  Serie HCi(n, hcint), HRi(n, hrint), HCe(n, hcext), HRe(n, hrext);
  if (funcionHcExterior >= 0 || funcionHrExterior >= 0)
    // Beyond the run's hours the films of its last hour.
    for (int h = 0; h < n; ++h) {
      const bool enRun = h < horasRun() || h == 0;
      if (funcionHcExterior >= 0) HCe[h] = enRun ? evaluarFuncion(funcionHcExterior, z, h, 0, 0, 0, 0, 0) : HCe[h - 1];
      if (funcionHrExterior >= 0) HRe[h] = enRun ? evaluarFuncion(funcionHrExterior, z, h, 0, 0, 0, 0, 0) : HRe[h - 1];
    }
  const int c0 = codigos[0], c1 = codigos[1];
  if (c0 == z) {
    if (c1 < 0)
      calcularBloque(z, n, B, A, D, C, HCi.data(), HRi.data(), HCi.data(), HRi.data());
    else
      calcularBloque(z, n, B, A, D, C, HCi.data(), HRi.data(), HCe.data(), HRe.data());
  } else if (c0 < 0) {
    calcularBloque(z, n, A, B, C, D, HCi.data(), HRi.data(), HCi.data(), HRi.data());
  } else {
    calcularBloque(z, n, A, B, C, D, HCe.data(), HRe.data(), HCi.data(), HRi.data());
  }
}

void Elemento1D::calcularArranque(int z, int n) {
  if (esMuroTrombe || codigos.size() < 2) return;
  // The block runs within the start-up's hours: a longer one is cut there.
  n = std::min(n, horasArranque());
  if (n <= 0 || hcInterior.empty()) return;
  const float hcext = contexto_->defectos ? contexto_->defectos->hcext : 0.0f, hrext = contexto_->defectos ? contexto_->defectos->hrext : 0.0f;
  const SerieCompartida Z = serieConstante(contexto_->estado, 0.0f, n), T = serieConstante(contexto_->estado, 22.5f, n);
  const bool funciones = funcionHcExterior >= 0 || funcionHrExterior >= 0;
  const SerieCompartida hcFijo = serieConstante(contexto_->estado, hcext, n), hrFijo = serieConstante(contexto_->estado, hrext, n);
  Serie HCe, HRe;
  if (funciones) {
    HCe = *hcFijo;
    HRe = *hrFijo;
    for (int h = 0; h < n; ++h) {
      if (funcionHcExterior >= 0) HCe[h] = evaluarFuncion(funcionHcExterior, z, h, 0, 0, 0, 0, 0);
      if (funcionHrExterior >= 0) HRe[h] = evaluarFuncion(funcionHrExterior, z, h, 0, 0, 0, 0, 0);
    }
  }
  ceros(gananciaA, n);
  ceros(cargaA, n);
  ceros(gananciaB, n);
  ceros(cargaB, n);
  const float* z0 = Z->data();
  const Exterior fuera{z0, z0, z0, z0, z0, funciones ? HCe.data() : hcFijo->data(),
                       funciones ? HRe.data() : hrFijo->data()};
  const int c0 = codigos[0], c1 = codigos[1];
  const bool dosZonas = c0 < 0 && c1 < 0;
  const PeliculasZona peliculas(contexto_->estado, *this, n, dosZonas);
  const Exterior zona0{z0, z0, z0, T->data(), T->data(), peliculas.hc0(), peliculas.hr0()};
  const Exterior zona1 = dosZonas && hcInterior.size() > 1
                             ? Exterior{z0, z0, z0, T->data(), T->data(), peliculas.hc1(), peliculas.hr1()}
                             : zona0;
  const auto caras = [&](const Exterior& a, const Exterior& b) {
    calcularCaras(n, z, a.I1, a.I2, a.I3, a.Ta, a.Tr, a.hc, a.hr, b.I1, b.I2, b.I3, b.Ta, b.Tr, b.hc,
                  b.hr, true);
  };
  const auto puentes = [&](const Exterior& a, const Exterior& b) {
    gananciaPuentes(n, z, a.I1, a.I2, a.I3, a.Ta, a.Tr, a.hc, a.hr, b.I1, b.I2, b.I3, b.Ta, b.Tr,
                    b.hc, b.hr);
  };
  if (dosZonas) {
    caras(zona0, zona1);
  } else if (c0 == z || c0 < 0) {
    caras(zona0, fuera);
    puentes(fuera, zona0);
  } else {
    caras(fuera, zona0);
    puentes(fuera, zona0);
  }
}

bool Elemento1D::claveArranqueComun(ClaseArranque clase, int z, int n, std::string& clave) const {
  if (esMuroTrombe || codigos.size() < 2 || hcInterior.empty() || hrInterior.size() != hcInterior.size() ||
      areas.empty() || funcionHcExterior >= 0 || funcionHrExterior >= 0 || pasadaFinal)
    return false;
  // The series the period and the filters make and read are all the
  // start-up's hours long.
  if (n <= 0 || n != horasArranque()) return false;
  const float hcext = contexto_->defectos ? contexto_->defectos->hcext : 0.0f;
  const float hrext = contexto_->defectos ? contexto_->defectos->hrext : 0.0f;
  const int c0 = codigos[0], c1 = codigos[1];
  const bool dosZonas = c0 < 0 && c1 < 0;
  anadirValor(clave, static_cast<int>(clase));
  anadirValor(clave, n);
  for (bool b : {c0 == z, c1 == z, c0 < 0, c1 < 0}) anadirValor(clave, b);
  for (float v : {hcext, hrext, hcInterior[0], hrInterior[0], areas[0], absortancia1, absortancia2,
                  sumaPsiL(false)})
    anadirValor(clave, v);
  const bool segunda = dosZonas && hcInterior.size() > 1;
  anadirValor(clave, segunda);
  if (segunda) {
    anadirValor(clave, hcInterior[1]);
    anadirValor(clave, hrInterior[1]);
  }
  return true;
}

bool Elemento1D::arranqueEntero(int n) const {
  if (n <= 0 || n != horasRun() || n != horasArranque()) return false;
  const std::size_t N = static_cast<std::size_t>(n);
  for (const std::vector<float>* v : {&gananciaA, &cargaA, &gananciaB, &cargaB})
    if (v->size() > N) return false;
  return true;
}

bool Elemento1D::dameSeriesArranque(int n, std::vector<std::vector<float>>& series) const {
  const std::size_t N = static_cast<std::size_t>(std::max(n, 0));
  if (!arranqueEntero(n) || gananciaA.size() != N || gananciaB.size() != N) return false;
  series = {gananciaA, gananciaB};
  return true;
}

bool Elemento1D::ponerSeriesArranque(int n, const std::vector<std::vector<float>>& series) {
  const std::size_t N = static_cast<std::size_t>(std::max(n, 0));
  if (!arranqueEntero(n) || series.size() < 2 || series[0].size() != N || series[1].size() != N) return false;
  gananciaA = series[0];
  gananciaB = series[1];
  cargaA.assign(N, 0.0f);
  cargaB.assign(N, 0.0f);
  return true;
}

bool Elemento1D::claveRespuestasComun(ClaseArranque clase, int z, int n, std::string& clave) const {
  if (codigos.size() < 2 || n <= 0 || funcionHcExterior >= 0 || funcionHrExterior >= 0) return false;
  const ValoresPorDefecto* d = contexto_->defectos;
  const int c0 = codigos[0], c1 = codigos[1];
  anadirValor(clave, static_cast<int>(clase));
  anadirValor(clave, n);
  for (bool b : {c0 == z, c1 == z, c0 < 0, c1 < 0}) anadirValor(clave, b);
  anadirValor(clave, d != nullptr);
  if (d)
    for (float v : {d->hcint, d->hrint, d->hcext, d->hrext}) anadirValor(clave, v);
  return true;
}

void Elemento1D::calcularPeriodo(int z, const float* Tz) { periodo(z, Tz, false); }

void Elemento1D::calcularPeriodoZonas(int z) {
  if (!dameEntorno() || z >= 0) return;
  periodo(z, dameEntorno()->temperaturaZona(-1 - z), true);
}

void Elemento1D::periodo(int z, const float* Tz, bool conZonas) {
  if (esMuroTrombe || codigos.size() < 2 || !Tz || hcInterior.empty()) return;
  const int N = horasRun();
  if (N <= 0) return;
  const int c0 = codigos[0], c1 = codigos[1];
  const bool dosZonas = c0 < 0 && c1 < 0;
  const bool ventana = tipo == "window";
  // One zero series for every input that is zero all year (none is written).
  const SerieCompartida ceroAnual = serieConstante(contexto_->estado, 0.0f, N);
  const Serie& Z = *ceroAnual;

  // Outdoor series: of the element's outdoor surface, or for an interior
  // element the temperatures of surface 0 and no sun.
  EntornoElementos::SeriesSuperficie s;
  if (dameEntorno()) {
    if (dosZonas) {
      s = dameEntorno()->calcularSuperficie(0);
      s.directa = s.difusa = s.tercera = Z.data();
    } else {
      s = dameEntorno()->calcularSuperficie(c0 >= 0 ? c0 : c1);
    }
  }
  if (!s.temperaturaAire) s.temperaturaAire = Z.data();
  if (!s.temperaturaRadiante) s.temperaturaRadiante = Z.data();
  if (!s.directa) s.directa = Z.data();
  if (!s.difusa) s.difusa = Z.data();
  if (!s.tercera) s.tercera = Z.data();

  const float* HCE = dameEntorno() ? dameEntorno()->coeficienteConvectivoExterior() : nullptr;
  const float* HRE = dameEntorno() ? dameEntorno()->coeficienteRadiativoExterior() : nullptr;
  Serie hceFuncion, hreFuncion;
  SerieCompartida hceFijo, hreFijo;
  const auto propia = [&](int funcion, const float* servicio, Serie& calculada, SerieCompartida& fija,
                          float porDefecto) -> const float* {
    if (funcion >= 0) {
      calculada.resize(N);
      for (int h = 0; h < N; ++h)
        calculada[h] = evaluarFuncion(funcion, z, h, s.temperaturaAire[h], s.temperaturaRadiante[h],
                                      s.directa[h], s.difusa[h], s.tercera[h]);
      return calculada.data();
    }
    if (servicio) return servicio;
    fija = serieConstante(contexto_->estado, porDefecto, N);
    return fija->data();
  };
  HCE = propia(funcionHcExterior, HCE, hceFuncion, hceFijo, contexto_->defectos ? contexto_->defectos->hcext : 0.0f);
  HRE = propia(funcionHrExterior, HRE, hreFuncion, hreFijo, contexto_->defectos ? contexto_->defectos->hrext : 0.0f);

  ceros(gananciaA, N);
  ceros(cargaA, N);
  ceros(gananciaB, N);
  ceros(cargaB, N);

  const float* z0 = Z.data();
  const Exterior fuera{s.directa, s.difusa, s.tercera, s.temperaturaAire, s.temperaturaRadiante, HCE, HRE};
  const auto caras = [&](const Exterior& a, const Exterior& b) {
    calcularCaras(N, z, a.I1, a.I2, a.I3, a.Ta, a.Tr, a.hc, a.hr, b.I1, b.I2, b.I3, b.Ta, b.Tr, b.hc,
                  b.hr, true);
  };
  const auto puentes = [&](const Exterior& a, const Exterior& b) {
    gananciaPuentes(N, z, a.I1, a.I2, a.I3, a.Ta, a.Tr, a.hc, a.hr, b.I1, b.I2, b.I3, b.Ta, b.Tr,
                    b.hc, b.hr);
  };
  const PeliculasZona peliculas(contexto_->estado, *this, N, dosZonas);
  const float* hc0 = peliculas.hc0();
  const float* hr0 = peliculas.hr0();

  if (!dosZonas) {
    const Exterior interior{z0, z0, z0, Tz, Tz, hc0, hr0};
    if (c0 == z || c0 < 0)
      caras(interior, fuera);
    else
      caras(fuera, interior);
    puentes(fuera, interior);
    return;
  }

  // Between two zones: the neighbour is the zone of the other code (the same
  // zone when both faces see it).
  const int vecino = c0 == z ? c1 : c0;
  // With only this zone's temperature, an interior element counts only when
  // it is a window.
  if (!conZonas && !ventana) return;
  // The sun the neighbour's windows let in, on a window's face there.
  Serie W1, W2, W3;
  const float *w1 = z0, *w2 = z0, *w3 = z0;
  if (ventana) {
    for (Serie* w : {&W1, &W2, &W3}) w->resize(static_cast<std::size_t>(N));
    sumarRadiacionVentanas(vecino, W1.data(), W2.data(), W3.data());
    w1 = W1.data();
    w2 = W2.data();
    w3 = W3.data();
  }

  if (!conZonas) {
    const Exterior lado1{w1, w2, w3, Tz, Tz, hc0, hr0};
    const Exterior lado2{z0, z0, z0, Tz, Tz, hc0, hr0};
    caras(lado1, lado2);
    puentes(lado1, lado2);
    return;
  }

  const float* Tn = vecino == z ? Tz : (dameEntorno() ? dameEntorno()->temperaturaZona(-1 - vecino) : Tz);
  const float* hc1 = peliculas.hc1();
  const float* hr1 = peliculas.hr1();
  // Each face gets the conditions of the zone it sees: face 1 those of the
  // zone of the first code with the first film series, face 2 the other.
  // The bridges' gain takes the neighbour's side first, as the outdoor side
  // of an exterior element.
  if (c0 == z) {
    const Exterior propio{z0, z0, z0, Tz, Tz, hc0, hr0};
    const Exterior otro{w1, w2, w3, Tn, Tn, hc1, hr1};
    caras(propio, otro);
    puentes(otro, propio);
  } else {
    const Exterior otroSinSol{z0, z0, z0, Tn, Tn, hc0, hr0};
    const Exterior otro{w1, w2, w3, Tn, Tn, hc0, hr0};
    const Exterior propio{z0, z0, z0, Tz, Tz, hc1, hr1};
    caras(otroSinSol, propio);
    puentes(otro, propio);
  }
}

} // namespace motor
