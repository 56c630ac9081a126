#include "engine/output/PostproNBE.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/building/EntornoResultados.h"
#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/EscrituraCompleta.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/building/BalanceZona.h"
#include "engine/envelope/Elemento.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// Hour of the year at which each month ends.
constexpr int finMes[12] = {744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};

// Printed concepts, in the order of the summary, with their component.
constexpr std::pair<const char*, int> conceptos[8] = {
    {"Paredes Exteriores", 0}, {"Cubiertas", 2},    {"Suelos", 3},
    {"Puentes Térmicos", 9},   {"Solar Ventanas", 5}, {"Transmisión Ventanas", 4},
    {"Fuentes Internas", 6},   {"Infiltración", 7}};

float en(const std::vector<float>& s, int t) {
  return t >= 0 && t < static_cast<int>(s.size()) ? s[static_cast<std::size_t>(t)] : 0.0f;
}
float areaDe(const Elemento& e) { return e.areas.empty() ? 0.0f : e.areas[0]; }
int claseDe(const BalanceZona& z, int j) {
  return j < static_cast<int>(z.claseElemento.size()) ? z.claseElemento[static_cast<std::size_t>(j)] : 0;
}
bool entreZonas(const Elemento& e) {
  return e.numConexiones >= 2 && e.codigos.size() >= 2 && e.codigos[0] < 0 && e.codigos[1] < 0;
}
bool esHueco(const Elemento& e) { return e.clase == "window" || e.clase == "puertaOpaca"; }

// Four values at once, one a lane: four elements' values of an hour, or
// four of an hour's concepts.
typedef float Cuatro __attribute__((vector_size(16)));
// What a lane reads where its element has no such series: zeros, which
// leave its sums as they were.
const float cerosAnio[finMes[11]] = {};

// Scaled in double: the text shows the float sums, not the rounding of the scale.
std::string seisValores(const PostproNBE::Par& cal, const PostproNBE::Par& ref, double f) {
  return plataforma::formatoC(", %f, %f, %f, %f, %f, %f\n", cal.positivo * f, cal.negativo * f, cal.neto() * f,
                              ref.positivo * f, ref.negativo * f, ref.neto() * f);
}

std::string meses(const std::array<float, 13>& v, double f, const char* final) {
  std::string t;
  for (int m = 1; m <= 11; ++m) t += plataforma::formatoC("%f, ", v[static_cast<std::size_t>(m)] * f);
  t += plataforma::formatoC("%f", v[12] * f);
  return t + final;
}

} // namespace

PostproNBE::PostproNBE(const ContextoEjecucion& contexto, std::string& ruta, const EntornoResultados& edificio)
    : PostproNBE(contexto, edificio) {
  ponRuta(ruta);
}

PostproNBE::PostproNBE(const ContextoEjecucion& contexto, const EntornoResultados& edificio)
    : contexto_(contexto), edificio_(edificio) {}

void PostproNBE::ponRuta(std::string& ruta) {
  Global2::cambiarExtension(ruta, "res");
  ruta_ = ruta;
  // No summary until it is complete: a stopped run never leaves an older
  // one in its place (it is written whole at the end).
  if (!borrarResultado(ruta_)) parar(3, "No se puede crear el fichero " + ruta_);
}

void PostproNBE::iniciar() {
  if (iniciado_) return;
  iniciado_ = true;
  const int n = edificio_.numeroZonas();
  zonaCalefaccion.assign(static_cast<std::size_t>(n), {});
  zonaRefrigeracion.assign(static_cast<std::size_t>(n), {});
  textosZona_.assign(static_cast<std::size_t>(n), {});
  tomadas_.assign(static_cast<std::size_t>(n), 0);
  vatro_ = contexto_.global2->programa == "VATRO";
  // The months' seasons of every hour, for all the zones.
  const int N = std::max(contexto_.global2->numeroHoras, 0);
  mesesHora_.assign(static_cast<std::size_t>(N), 0);
  for (int h = 0; h < N; ++h)
    mesesHora_[static_cast<std::size_t>(h)] = static_cast<std::uint8_t>(
        (contexto_.global2->esMesCalefaccion(h) ? 1 : 0) | (contexto_.global2->esMesRefrigeracion(h) ? 2 : 0));
}

bool PostproNBE::tomarRegistros(int z) {
  iniciar();
  // Only what calcular would do with them: a zone that takes part, in its
  // floor, from its records in memory.
  const int p = edificio_.plantaZona(z);
  if (!vatro_ || z < 0 || z >= edificio_.numeroZonas() || tomadas_[static_cast<std::size_t>(z)] || !tomaParte(z) ||
      p < 0 || p >= edificio_.numeroPlantas())
    return false;
  resumirZona(z);
  tomadas_[static_cast<std::size_t>(z)] = 1;
  return true;
}

bool PostproNBE::tomaParte(int z) const {
  const BalanceZona* zona = edificio_.zona(z);
  return zona && edificio_.tipoZona(z) == 0 && zona->habitable && zona->acondicionado;
}

bool PostproNBE::elementoCuenta(const BalanceZona& zona, int j) {
  return !(claseDe(zona, j) == 1 && zona.elementos[static_cast<std::size_t>(j)]->clase != "window");
}

void PostproNBE::contarZonas(int planta, int& a, int& b, int& c) const {
  a = b = c = 0;
  for (int z = 0; z < edificio_.numeroZonas(); ++z) {
    if (edificio_.tipoZona(z) != 0) {
      ++b;
      continue;
    }
    if (edificio_.plantaZona(z) != planta) continue;
    ++a;
    if (!tomaParte(z)) ++c;
  }
}

void PostproNBE::abrirFicheroZona(int z) {
  lineasZona_.clear();
  if (vatro_) return;
  rutaZona_ = edificio_.ficheroTemporal(plataforma::formatoC("E%03d.txt", z + 1));
  if (!(plataforma::leerTexto(rutaZona_, textoZona_))) parar(3, "No se puede leer el fichero " + rutaZona_);
  // Each line ends where its line end was: the text is cut there in place.
  std::size_t inicio = 0;
  while (inicio <= textoZona_.size()) {
    std::size_t fin = textoZona_.find('\n', inicio);
    if (fin == std::string::npos) fin = textoZona_.size();
    else textoZona_[fin] = '\0';
    lineasZona_.push_back(inicio);
    inicio = fin + 1;
  }
}

void PostproNBE::leerHora(const BalanceZona& zona, int h, Registro& r) {
  if (vatro_) {
    if (!(h < static_cast<int>(zona.registrosHora.size())))
      parar(3, "Faltan resultados horarios de la zona " + zona.nombre);
    const RegistroHora& reg = zona.registrosHora[static_cast<std::size_t>(h)];
    r.sistema = reg.controlada;
    r.valores = reg.valores;
    return;
  }
  // Line 0 is the heading; each hour one line of 16 numbers.
  const std::size_t n = static_cast<std::size_t>(h) + 1;
  const auto faltan = [&] {
    parar(3, plataforma::formatoC("El fichero %s no tiene los resultados de la hora %d", rutaZona_.c_str(), h));
  };
  if (!(n < lineasZona_.size())) faltan();
  const char* p = textoZona_.c_str() + lineasZona_[n];
  double v[16];
  for (double& x : v) {
    std::size_t usados = 0;
    x = plataforma::leerDoubleC(p, &usados);
    if (!(usados > 0)) faltan();
    p += usados;
  }
  if (!(static_cast<int>(v[0]) == h)) faltan();
  r.ventilador = static_cast<int>(v[1]);
  r.sistema = static_cast<int>(v[2]);
  for (int k = 0; k < componentes; ++k) r.c[static_cast<std::size_t>(k)] = static_cast<float>(v[3 + k]);
  r.valores = r.c.data();
}

void PostproNBE::cerrarFicheroZona(int z) {
  lineasZona_.clear();
  textoZona_.clear();
  if (!vatro_) return;
  // A "VATRO" run keeps its records in memory: a zone file left by another
  // run must not be taken for this one's.
  const std::string ruta = edificio_.ficheroTemporal(plataforma::formatoC("E%03d.txt", z + 1));
  const auto encontrado = plataforma::buscarFichero(ruta);
  if (!encontrado) return;
  std::error_code ec;
  if (!std::filesystem::remove(*encontrado, ec)) parar(3, "No se puede borrar el fichero " + ruta);
}

void PostproNBE::prepararElementos(const BalanceZona& zona) {
  elementos_.clear();
  for (std::size_t j = 0; j < zona.elementos.size(); ++j) {
    if (!elementoCuenta(zona, static_cast<int>(j))) continue;
    const Elemento& e = *zona.elementos[j];
    CuentaElemento c{j, &e, esHueco(e), CuentaElemento::ninguna, areaDe(e)};
    if (entreZonas(e)) {
      // Between two habitable zones an opaque element adds nothing (a zero
      // load is neither a gain nor a loss).
      if (!c.hueco) {
        const int otroCodigo = e.codigos[0] == zona.codigo ? e.codigos[1] : e.codigos[0];
        const BalanceZona* otra = edificio_.zona(-1 - otroCodigo);
        if (!zona.habitable || !otra || !otra->habitable) c.carga = CuentaElemento::propia;
      }
    } else {
      c.carga = e.esMuroTrombe && (e.tipoTrombe == 0 || e.tipoTrombe == 2) && c.area > 0.0f
                    ? CuentaElemento::conTrombe
                    : CuentaElemento::propia;
    }
    if (c.hueco || c.carga != CuentaElemento::ninguna) elementos_.push_back(c);
  }
}

// The pairs below take a value into the part of its sign without a branch:
// a pair's parts start at +0 and take only values of their own sign, so
// neither is ever -0 and adding +0 in place of the value that does not go
// there leaves it as it was (a NaN goes into neither part, as in Par::sumar).
void PostproNBE::acumularConceptos(const Registro& r, Conceptos& destino) {
  // Four concepts at a time, each a lane of its own.
  std::size_t k = 0;
  for (; k + 4 <= componentes; k += 4) {
    Cuatro v, positivo, negativo;
    std::memcpy(&v, r.valores + k, sizeof v);
    std::memcpy(&positivo, destino.positivo.data() + k, sizeof v);
    std::memcpy(&negativo, destino.negativo.data() + k, sizeof v);
    const Cuatro cero{};
    positivo += v > cero ? v : cero;
    negativo += v < cero ? v : cero;
    std::memcpy(destino.positivo.data() + k, &positivo, sizeof v);
    std::memcpy(destino.negativo.data() + k, &negativo, sizeof v);
  }
  for (; k < componentes; ++k) {
    const float v = r.valores[k];
    destino.positivo[k] += v > 0.0f ? v : 0.0f;
    destino.negativo[k] += v < 0.0f ? v : 0.0f;
  }
}

void PostproNBE::cerrarConceptos(const CierreMes& mes) {
  for (std::size_t k = 0; k < componentes; ++k) {
    if (mes.asignar) {
      Par& total = mes.aRefrigeracion ? totalRefrigeracion_.concepto[k] : totalCalefaccion_.concepto[k];
      for (const Conceptos* horas : {&horasLibres_, &horasCalefaccion_, &horasRefrigeracion_}) total.sumar(horas->par(k));
    } else {
      totalRefrigeracion_.concepto[k].sumar(horasLibres_.par(k), mes.cuotaFrio);
      totalRefrigeracion_.concepto[k].sumar(horasRefrigeracion_.par(k));
      totalCalefaccion_.concepto[k].sumar(horasLibres_.par(k), mes.cuotaCalor);
      totalCalefaccion_.concepto[k].sumar(horasCalefaccion_.par(k));
    }
  }
  horasLibres_ = horasCalefaccion_ = horasRefrigeracion_ = Conceptos{};
}

void PostproNBE::acumularElementos(const BalanceZona& zona) {
  if (cierres_.empty()) return;
  const std::size_t hasta = static_cast<std::size_t>(cierres_.back().hasta);
  const CuentaElemento* cuatro[4];
  int n = 0;
  for (const CuentaElemento& c : elementos_) {
    const Elemento& e = *c.elemento;
    const bool propia = c.carga == CuentaElemento::propia;
    const bool enSitio = c.carga != CuentaElemento::conTrombe &&
                         (!c.hueco || (e.cargaVentana1.size() >= hasta && e.cargaVentana2.size() >= hasta)) &&
                         (!propia || e.cargaA.size() >= hasta);
    if (!enSitio) {
      acumularElemento(zona, c);
      continue;
    }
    cuatro[n++] = &c;
    if (n == 4) {
      acumularCuatro(cuatro, n);
      n = 0;
    }
  }
  if (n > 0) acumularCuatro(cuatro, n);
}

void PostproNBE::acumularCuatro(const CuentaElemento* const* cuatro, int n) {
  // Each lane's sums take its element's values in the hours' order, as
  // acumularElemento does; a lane without an element adds zeros.
  const float* S1[4];
  const float* S2[4];
  const float* A[4];
  for (int i = 0; i < 4; ++i) {
    S1[i] = S2[i] = A[i] = cerosAnio;
    if (i >= n) continue;
    const CuentaElemento& c = *cuatro[i];
    if (c.hueco) {
      S1[i] = c.elemento->cargaVentana1.data();
      S2[i] = c.elemento->cargaVentana2.data();
    }
    if (c.carga == CuentaElemento::propia) A[i] = c.elemento->cargaA.data();
  }
  const std::uint8_t* clase = claseHora_.data();
  const Cuatro cero{};
  for (const CierreMes& mes : cierres_) {
    // [0] takes nothing; [1] the free hours, [2] heating, [3] cooling.
    Cuatro positivo[4]{}, negativo[4]{};
    for (int h = mes.desde; h < mes.hasta; ++h) {
      const std::uint8_t k = clase[h];
      if (!k) continue;
      // Windows and doors: their solar series, once; then the element's
      // own load.
      const Cuatro s = Cuatro{S1[0][h], S1[1][h], S1[2][h], S1[3][h]} + Cuatro{S2[0][h], S2[1][h], S2[2][h], S2[3][h]};
      positivo[k] += s > cero ? s : cero;
      negativo[k] += s < cero ? s : cero;
      const Cuatro a{A[0][h], A[1][h], A[2][h], A[3][h]};
      positivo[k] += a > cero ? a : cero;
      negativo[k] += a < cero ? a : cero;
    }
    for (int i = 0; i < n; ++i) {
      Par horas[4];
      for (int k = 1; k <= 3; ++k) horas[k] = {positivo[k][i], negativo[k][i]};
      mes.cerrar(horas, totalCalefaccion_.elemento[cuatro[i]->j], totalRefrigeracion_.elemento[cuatro[i]->j]);
    }
  }
}

void PostproNBE::acumularElemento(const BalanceZona& zona, const CuentaElemento& c) {
  const Elemento& e = *c.elemento;
  const std::uint8_t* clase = claseHora_.data();
  Par& calor = totalCalefaccion_.elemento[c.j];
  Par& frio = totalRefrigeracion_.elemento[c.j];
  for (const CierreMes& mes : cierres_) {
    // [0] takes nothing; [1] the free hours, [2] heating, [3] cooling.
    std::array<Par, 4> horas{};
    for (int h = mes.desde; h < mes.hasta; ++h) {
      const std::uint8_t k = clase[h];
      if (!k) continue;
      Par& par = horas[k];
      // Windows and doors: their solar series, once.
      if (c.hueco) par.sumar(en(e.cargaVentana1, h) + en(e.cargaVentana2, h));
      if (c.carga == CuentaElemento::ninguna) continue;
      float v = en(e.cargaA, h);
      if (c.carga == CuentaElemento::conTrombe)
        v += (en(e.temperaturaSalida, h) - en(zona.temperatura, h)) * e.caudalAire * 1017.0f *
             en(e.fraccionVentilacion, h) / c.area;
      par.sumar(v);
    }
    mes.cerrar(horas.data(), calor, frio);
  }
}

void PostproNBE::procesarZona(int z) {
  if (!tomadas_[static_cast<std::size_t>(z)]) resumirZona(z);
  texto_ += textosZona_[static_cast<std::size_t>(z)];
  std::string().swap(textosZona_[static_cast<std::size_t>(z)]);
  const BalanceZona& zona = *edificio_.zona(z);
  const auto& cal = zonaCalefaccion[static_cast<std::size_t>(z)];
  const auto& ref = zonaRefrigeracion[static_cast<std::size_t>(z)];
  const float peso = zona.area * edificio_.multiplicador(z);
  edificioCalefaccion[0] = edificioRefrigeracion[0] = 0.0f;
  for (int mes = 1; mes <= 12; ++mes) {
    edificioCalefaccion[static_cast<std::size_t>(mes)] += peso * cal[static_cast<std::size_t>(mes)];
    edificioRefrigeracion[static_cast<std::size_t>(mes)] += peso * ref[static_cast<std::size_t>(mes)];
    edificioCalefaccion[0] += edificioCalefaccion[static_cast<std::size_t>(mes)];
    edificioRefrigeracion[0] += edificioRefrigeracion[static_cast<std::size_t>(mes)];
  }
}

void PostproNBE::resumirZona(int z) {
  BalanceZona& zona = *edificio_.zona(z);
  const std::size_t ne = zona.elementos.size();
  abrirFicheroZona(z);
  prepararElementos(zona);
  totalCalefaccion_.iniciar(ne);
  totalRefrigeracion_.iniciar(ne);
  horasLibres_ = horasCalefaccion_ = horasRefrigeracion_ = Conceptos{};

  auto& cal = zonaCalefaccion[static_cast<std::size_t>(z)];
  auto& ref = zonaRefrigeracion[static_cast<std::size_t>(z)];
  float libre = 0.0f, calor = 0.0f, frio = 0.0f;
  Registro r;
  const int N = contexto_.global2->numeroHoras;
  // Months are the calendar's: a run that starts after the first of January
  // begins in the month of its first hour, and its last month closes with
  // the run's last hour even when the run ends before the month does.
  const int primera = contexto_.global2->primeraHora;
  int m = 0;
  while (m < 11 && finMes[m] <= primera) ++m;
  int desde = 0;
  cierres_.clear();
  // A zone's records in memory are read in place (fewer records than the
  // hours read stop the run as leerHora does at the first one missing).
  const int leidas = std::clamp(N, 0, finMes[11]);
  const RegistroHora* enMemoria = vatro_ ? zona.registrosHora.data() : nullptr;
  if (enMemoria && static_cast<int>(zona.registrosHora.size()) < leidas)
    leerHora(zona, static_cast<int>(zona.registrosHora.size()), r);
  claseHora_.assign(static_cast<std::size_t>(leidas), 0);
  // The records hour by hour: the zone's sums and concepts, and how each
  // hour counts; the elements then take the hours the same way.
  // Hours past the twelfth month belong to no month and are left out.
  for (int h = 0; h < N && m < 12; ++h) {
    if (enMemoria) {
      r.sistema = enMemoria[h].controlada;
      r.valores = enMemoria[h].valores;
    } else {
      leerHora(zona, h, r);
    }
    float carga = 0.0f;
    for (int k = 0; k < componentes; ++k) carga += r.valores[k];
    std::uint8_t& clase = claseHora_[static_cast<std::size_t>(h)];
    if (r.sistema == 0) {
      if (esMesRefrigeracion(h) || esMesCalefaccion(h)) {
        acumularConceptos(r, horasLibres_);
        clase = 1;
        libre += carga;
      }
    } else if (carga <= 0.0f) {
      if (esMesCalefaccion(h)) {
        acumularConceptos(r, horasCalefaccion_);
        clase = 2;
        calor += carga;
      }
    } else if (esMesRefrigeracion(h)) {
      acumularConceptos(r, horasRefrigeracion_);
      clase = 3;
      frio += carga;
    }
    if (h < finMes[m] - primera - 1 && h < N - 1) continue;

    // Close month m.
    const float suma = std::fabs(calor) + std::fabs(frio);
    float cuotaFrio = suma > 0.0f ? std::fabs(frio) / suma : 0.0f;
    float cuotaCalor = suma > 0.0f ? std::fabs(calor) / suma : 0.0f;
    if (!esMesRefrigeracion(h)) cuotaFrio = 0.0f;
    if (!esMesCalefaccion(h)) cuotaCalor = 0.0f;
    const std::size_t mes = static_cast<std::size_t>(m + 1);
    CierreMes cierre{desde, h + 1, cuotaCalor == 1.0f || cuotaFrio == 1.0f, cuotaFrio == 1.0f,
                     cuotaCalor, cuotaFrio};
    if (cierre.asignar) {
      const float todo = calor + frio + libre;
      if (cuotaCalor == 1.0f) {
        cal[mes] = todo;
        cal[0] += todo;
      } else {
        ref[mes] = todo;
        ref[0] += todo;
      }
    } else {
      cal[mes] = libre * cuotaCalor + calor;
      ref[mes] = libre * cuotaFrio + frio;
      cal[0] += cal[mes];
      ref[0] += ref[mes];
    }
    cerrarConceptos(cierre);
    cierres_.push_back(cierre);
    desde = h + 1;
    libre = calor = frio = 0.0f;
    ++m;
  }
  acumularElementos(zona);

  std::string& texto = textosZona_[static_cast<std::size_t>(z)];
  escribirZona(z, texto);
  escribirComponentes(z, texto);

  // Months below the minimum demands are dropped, in the figures and in the
  // zone's hourly demand series.
  const float minimoCalor = contexto_.defectos ? contexto_.defectos->demandaMinimaCalefaccion : -1200.0f;
  const float minimoFrio = contexto_.defectos ? contexto_.defectos->demandaMinimaRefrigeracion : 1500.0f;
  for (int mes = 1; mes <= 12; ++mes) {
    const int desde = std::max((mes == 1 ? 0 : finMes[mes - 2]) - primera, 0);
    const int hasta = std::min(finMes[mes - 1] - primera, ResumenZona::horas);
    if (cal[static_cast<std::size_t>(mes)] > minimoCalor) {
      cal[static_cast<std::size_t>(mes)] = 0.0f;
      if (zona.resumen)
        for (int h = desde; h < hasta; ++h) zona.resumen->calefaccionDisponible[h] = 0;
    }
    if (ref[static_cast<std::size_t>(mes)] < minimoFrio) {
      ref[static_cast<std::size_t>(mes)] = 0.0f;
      if (zona.resumen)
        for (int h = desde; h < hasta; ++h) zona.resumen->refrigeracionDisponible[h] = 0;
    }
  }
  cal[0] = ref[0] = 0.0f;
  for (int mes = 1; mes <= 12; ++mes) {
    cal[0] += cal[static_cast<std::size_t>(mes)];
    ref[0] += ref[static_cast<std::size_t>(mes)];
  }
}

void PostproNBE::escribirZona(int z, std::string& texto) {
  const BalanceZona& zona = *edificio_.zona(z);
  texto += plataforma::formatoC("Zona %d, %s\n", z + 1, zona.nombre.c_str());
  texto += plataforma::formatoC("%f\n", zona.area);
  texto += "Concepto, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n";
  for (const auto& [nombre, k] : conceptos)
    texto += nombre + seisValores(totalCalefaccion_.concepto[static_cast<std::size_t>(k)],
                                  totalRefrigeracion_.concepto[static_cast<std::size_t>(k)], 0.001);
  Par cal, ref;
  for (int k = 0; k < componentes; ++k) {
    cal.sumar(totalCalefaccion_.concepto[static_cast<std::size_t>(k)]);
    ref.sumar(totalRefrigeracion_.concepto[static_cast<std::size_t>(k)]);
  }
  texto += "TOTAL" + seisValores(cal, ref, 0.001);
}

void PostproNBE::escribirComponentes(int z, std::string& texto) {
  const BalanceZona& zona = *edificio_.zona(z);
  const int ne = static_cast<int>(zona.elementos.size());
  int cuenta = 0;
  for (int j = 0; j < ne; ++j) cuenta += elementoCuenta(zona, j);
  texto += plataforma::formatoC("\nNumero de Componentes\n%d\n", cuenta);
  texto += "Componente, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n";
  auto linea = [&](int j) {
    const Elemento& e = *zona.elementos[static_cast<std::size_t>(j)];
    const double f = zona.area > 0.0f ? 0.001 * areaDe(e) / zona.area : 0.0;
    texto += e.nombre + seisValores(totalCalefaccion_.elemento[static_cast<std::size_t>(j)],
                                    totalRefrigeracion_.elemento[static_cast<std::size_t>(j)], f);
  };
  for (int clase : {0, 2, 3})
    for (int j = 0; j < ne; ++j)
      if (claseDe(zona, j) == clase) linea(j);
  for (int j = 0; j < ne; ++j) {
    const int clase = claseDe(zona, j);
    if (clase == 4 || (clase == 1 && zona.elementos[static_cast<std::size_t>(j)]->tipo == "window")) linea(j);
  }
  texto += "\n";
}

void PostproNBE::escribirEdificio() {
  const int n = edificio_.numeroZonas();
  float S = 0.0f;
  int participan = 0;
  for (int z = 0; z < n; ++z) {
    if (!tomaParte(z)) continue;
    S += edificio_.zona(z)->area * edificio_.multiplicador(z);
    ++participan;
  }
  const double f = S > 0.0f ? 0.001 / S : 0.0;
  texto_ += "RESULTADOS A NIVEL EDIFICIO\nCalefacción, Refrigeración anual\n";
  texto_ += plataforma::formatoC("%f, %f\n", edificioCalefaccion[0] * f, edificioRefrigeracion[0] * f);
  texto_ += "Calefacción mensual\n" + meses(edificioCalefaccion, f, "");
  texto_ += "\nRefrigeración mensual\n" + meses(edificioRefrigeracion, f, "\n\n");
  texto_ += plataforma::formatoC("Numero de zonas\n%d\n", participan);
  texto_ += "Nombre, m2, multiplicador, Calefacción, Refrigeración\n";
  for (int z = 0; z < n; ++z) {
    if (!tomaParte(z)) continue;
    const BalanceZona& zona = *edificio_.zona(z);
    texto_ += plataforma::formatoC("%s, %f, %f, %f, %f\n", zona.nombre.c_str(), zona.area, edificio_.multiplicador(z),
                                   0.001 * zonaCalefaccion[static_cast<std::size_t>(z)][0],
                                   0.001 * zonaRefrigeracion[static_cast<std::size_t>(z)][0]);
  }
  texto_ += plataforma::formatoC("TOTAL, %f, %f, %f\n", S, edificioCalefaccion[0] * f, edificioRefrigeracion[0] * f);
  texto_ += "\nCalefacción mensual por zonas\n";
  for (int z = 0; z < n; ++z)
    if (tomaParte(z)) texto_ += meses(zonaCalefaccion[static_cast<std::size_t>(z)], 0.001, "\n");
  texto_ += "\nRefrigeración mensual por zonas\n";
  for (int z = 0; z < n; ++z)
    if (tomaParte(z)) texto_ += meses(zonaRefrigeracion[static_cast<std::size_t>(z)], 0.001, "\n");
}

void PostproNBE::calcular() {
  const int nPlantas = edificio_.numeroPlantas();
  const int n = edificio_.numeroZonas();
  iniciar();
  edificioCalefaccion.fill(0.0f);
  edificioRefrigeracion.fill(0.0f);
  texto_.clear();

  int vacias = 0;
  for (int p = 0; p < nPlantas; ++p) {
    int a, b, c;
    contarZonas(p, a, b, c);
    if (a <= c) ++vacias;
  }
  if (vacias == nPlantas) parar(3, "No existen espacios habitables en el edificio");

  texto_ += plataforma::formatoC("Numero de plantas\n%d\n", nPlantas - vacias);
  for (int p = 0; p < nPlantas; ++p) {
    int a, b, c;
    contarZonas(p, a, b, c);
    if (a <= c) continue;
    texto_ += edificio_.nombrePlanta(p) + "\n";
    texto_ += plataforma::formatoC("\nRESULTADOS A NIVEL DE ZONAS\nNumero de zonas\n%d\n", a - c);
    // Each zone once, in the floor it belongs to.
    for (int z = 0; z < n; ++z)
      if (edificio_.plantaZona(z) == p && tomaParte(z)) procesarZona(z);
  }
  for (int z = 0; z < n; ++z) cerrarFicheroZona(z);
  escribirEdificio();
  if (!escribirTextoCompleto(ruta_, texto_, contexto_.salidas)) parar(3, textoFalloEscritura(ruta_));
}

} // namespace motor
