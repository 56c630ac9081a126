#include "model/project/DiasExtremos.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/Directorios.h"
#include "core/Error.h"
#include "model/project/PosicionSolar.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace {

constexpr const char* kFichero = "GDR.TXT";
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int indice(int bin) { return bin + 49; }

// The whitespace-separated words of a line.
std::vector<std::string> palabras(const std::string& linea) {
  std::istringstream s(linea);
  std::vector<std::string> r;
  for (std::string p; s >> p;) r.push_back(p);
  return r;
}

bool numero(const std::string& texto, float& valor) {
  std::size_t usados = 0;
  const double v = plataforma::leerDoubleC(texto.c_str(), &usados);
  if (usados == 0) return false;
  valor = static_cast<float>(v);
  return true;
}

}  // namespace

DiasExtremos::DiasExtremos() : ObjetoBase("DiasExtremos") {}

// --- "GDR.TXT" ------------------------------------------------------------------

bool DiasExtremos::leerRegistro(const std::string& buscada, Registro& r, bool& existe) {
  std::string texto;
  existe = plataforma::leerTexto(Directorios::dameInstancia()->dameRutaLibreria(kFichero), texto);
  if (!existe) return false;
  std::istringstream lineas(texto);
  std::string linea;
  for (int k = 0; k < kRegistros && std::getline(lineas, linea); ++k) {
    const std::vector<std::string> cabecera = palabras(linea);
    const bool es = !cabecera.empty() && cabecera[0] == buscada;
    Registro leido;
    bool completo = es && cabecera.size() >= 6 && numero(cabecera[2], leido.latitud) &&
                    numero(cabecera[5], leido.anos) && leido.anos >= 1;
    for (int f = 0; f < 6 && std::getline(lineas, linea); ++f) {
      if (!es) continue;
      const std::vector<std::string> valores = palabras(linea);
      completo = completo && valores.size() >= 12;
      for (int m = 0; completo && m < 12; ++m) completo = numero(valores[m], leido.filas[f][m]);
    }
    if (!es) continue;
    if (!completo) {
      Error::dameInstancia()->mostrarError(Error::kFicheroCorrupto, kFichero);
      return false;
    }
    leido.nombre = cabecera[0];
    leido.costa = cabecera[1] == "COSTA";
    r = leido;
    return true;
  }
  plataforma::mostrarMensaje("La localidad " + buscada + " no tiene datos en " + kFichero + ".",
                             "Error", plataforma::Icono::Error);
  return false;
}

void DiasExtremos::listarLocalidades(std::vector<std::string>& lista) const {
  std::string texto;
  if (!plataforma::leerTexto(Directorios::dameInstancia()->dameRutaLibreria(kFichero), texto)) return;
  std::istringstream lineas(texto);
  std::string linea;
  for (int k = 0; k < kRegistros && std::getline(lineas, linea); ++k) {
    const std::vector<std::string> cabecera = palabras(linea);
    lista.push_back(cabecera.empty() ? std::string() : cabecera[0]);
    for (int f = 0; f < 6 && std::getline(lineas, linea); ++f) {
    }
  }
}

// --- Temperatures ---------------------------------------------------------------

std::pair<float, float> DiasExtremos::cuantilNormal(int n, float h, float p) {
  std::vector<double> x(static_cast<std::size_t>(n) + 2), f(x.size()), g(x.size());
  for (int i = 1; i <= n + 1; ++i) {
    x[i] = (i - 1) * static_cast<double>(h);
    f[i] = std::exp(-x[i] * x[i] / 2) / std::sqrt(2 * 3.14159265358979);
  }
  g[1] = 0.5;
  for (int i = 3; i <= n + 1; i += 2) g[i] = g[i - 2] + h / 3.0 * (f[i - 2] + 4 * f[i - 1] + f[i]);
  const double q = 1.0 - p;
  // A probability beyond the grid takes the grid's end.
  float z = static_cast<float>(x[n % 2 == 0 ? n + 1 : n]);
  for (int i = 3; i <= n + 1; i += 2) {
    if (g[i] > q) {
      z = static_cast<float>(x[i - 2] + (q - g[i - 2]) * 2 * h / (g[i] - g[i - 2]));
      break;
    }
  }
  // The last grid point that the odd steps reach.
  const int ultimo = (n % 2 == 0) ? n + 1 : n;
  return {z, static_cast<float>(g[ultimo])};
}

DiasExtremos::Distribucion DiasExtremos::distribucionMensual(int m, int& lo, int& hi) const {
  const int dias = kDiasMes[m - 1];
  const float p = 1.0f / (dias * anos);
  const float z0 = cuantilNormal(80, 0.05f, p).first;
  const float dz = 2 * z0 / 15;
  auto Phi = [](float z) { return cuantilNormal(80, z / 80, 0.5f).second; };
  auto phi = [](float z) { return static_cast<float>(std::exp(-z * z / 2.0) / std::sqrt(2 * 3.14159265358979)); };
  std::array<float, 16> w{}, P{};
  for (int k = 1; k <= 8; ++k) {
    const float za = z0 - (k - 1) * dz, zb = z0 - k * dz;
    const float d = Phi(za) - Phi(zb);
    P[k] = std::fabs(d);
    w[k] = (phi(zb) - phi(za)) / d;
  }
  for (int k = 9; k <= 15; ++k) {
    w[k] = -w[16 - k];
    P[k] = P[16 - k];
  }
  float suma = 0;
  for (int k = 1; k <= 15; ++k) suma += P[k];
  P[8] += 1 - suma;

  Distribucion horas{};
  constexpr float kGrado = 0.017453292f;
  for (int k = 1; k <= 15; ++k) {
    const float minimo = tMinMedia + w[k] * desvTMin, maximo = tMaxMedia + w[k] * desvTMax;
    const float media = (maximo + minimo) / 2, semi = (maximo - minimo) / 2;
    std::array<int, 100> cuenta{};
    for (int s = 1; s <= 72; ++s) {
      const float t = s / 3.0f;
      const float T = media + semi * (amplitud1 * std::cos((15 * t - fase1) * kGrado) +
                                      amplitud2 * std::cos((30 * t - fase2) * kGrado));
      int bin = static_cast<int>(T);
      if (T < 0) bin -= 1;
      bin = std::clamp(bin, kBinMinimo, kBinMaximo);
      ++cuenta[indice(bin)];
      lo = std::min(lo, bin);
      hi = std::max(hi, bin);
    }
    for (int b = 0; b < 100; ++b) horas[b] += cuenta[b] * P[k] / 72 * 24 * dias;
  }
  return horas;
}

float DiasExtremos::interpolarPercentil(int modo, float v, const Distribucion& F, int lo, int hi) {
  if (modo == 1) {
    for (int i = lo; i <= hi; ++i) {
      const float anterior = i - 1 >= lo ? F[indice(i - 1)] : 0.0f;
      if (F[indice(i)] > v) return i + (v - anterior) / (F[indice(i)] - anterior);
    }
    // No bin exceeds v (a percentile of 0): the top edge of the highest bin.
    return static_cast<float>(hi + 1);
  }
  const int bin = std::clamp(static_cast<int>(v), kBinMinimo, kBinMaximo);
  return F[indice(bin)];
}

void DiasExtremos::diaTemperaturas(float minimo, float maximo, float s, float h, Horas& T) const {
  constexpr float pi = 3.1415926f;
  const float M = (maximo + minimo) / 2, R = (maximo - minimo) / 2;
  for (int j = 1; j <= 24; ++j) {
    const float t = j - 0.5f;
    if (t <= s) T[j - 1] = M + R * std::cos((t - h + 24) * pi / (24 - h + s));
    else if (t > h) T[j - 1] = M + R * std::cos((t - h) * pi / (24 - h + s));
    else T[j - 1] = M - R * std::cos((t - s) * pi / (h - s));
  }
}

bool DiasExtremos::calcularDias(const std::string& loc, float pCal, float pRef,
                                const std::array<int, 12>& mCal, const std::array<int, 12>& mRef,
                                int mesCal, int mesRef) {
  Registro r;
  bool existe = false;
  if (!leerRegistro(loc, r, existe)) {
    if (!existe) Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, kFichero);
    return false;
  }
  mesCal = std::clamp(mesCal, 1, 12);
  mesRef = std::clamp(mesRef, 1, 12);
  anos = r.anos;
  const float salidaCal = PosicionSolar(r.latitud, mesCal, 15, 12).horaSalida;
  const float salidaRef = PosicionSolar(r.latitud, mesRef, 15, 12).horaSalida;
  if (r.costa) {
    amplitud1 = 0.9141667f, fase1 = 219.81667f, amplitud2 = 0.23916666f, fase2 = 18.616667f;
  } else {
    amplitud1 = 0.92083335f, fase1 = 236.00084f, amplitud2 = 0.2175f, fase2 = 62.370834f;
  }
  const float maximaRef = r.costa ? 13.0f : 15.0f, maximaCal = 14.0f;

  std::array<float, 12> radiacion{};
  for (int m = 0; m < 12; ++m) radiacion[m] = r.filas[4][m] / 3.6f;
  Distribucion horasCal{}, horasRef{};
  minCalefaccion = minRefrigeracion = 50;
  maxCalefaccion = maxRefrigeracion = -49;
  minMesCalefaccion = minMesRefrigeracion = 50;
  maxMesCalefaccion = maxMesRefrigeracion = -49;
  frecuenciaMesCalefaccion.fill(0);
  frecuenciaMesRefrigeracion.fill(0);
  float cuentaCal = 0, cuentaRef = 0;
  for (int m = 1; m <= 12; ++m) {
    tMaxMedia = r.filas[0][m - 1];
    tMinMedia = r.filas[1][m - 1];
    desvTMax = r.filas[2][m - 1];
    desvTMin = r.filas[3][m - 1];
    const bool enCal = mCal[m - 1] == 1, enRef = mRef[m - 1] == 1;
    if (!enCal && !enRef) continue;
    int lo = 50, hi = -49;
    const Distribucion horas = distribucionMensual(m, lo, hi);
    if (m == mesCal) {
      for (int b = 0; b < 100; ++b) frecuenciaMesCalefaccion[b] = horas[b] / 744;
      minMesCalefaccion = lo;
      maxMesCalefaccion = hi;
    }
    if (m == mesRef) {
      for (int b = 0; b < 100; ++b) frecuenciaMesRefrigeracion[b] = horas[b] / 744;
      minMesRefrigeracion = lo;
      maxMesRefrigeracion = hi;
    }
    if (enCal) {
      minCalefaccion = std::min(minCalefaccion, lo);
      maxCalefaccion = std::max(maxCalefaccion, hi);
      for (int b = 0; b < 100; ++b) horasCal[b] += horas[b];
      cuentaCal += 24.0f * kDiasMes[m - 1];
    }
    if (enRef) {
      minRefrigeracion = std::min(minRefrigeracion, lo);
      maxRefrigeracion = std::max(maxRefrigeracion, hi);
      for (int b = 0; b < 100; ++b) horasRef[b] += horas[b];
      cuentaRef += 24.0f * kDiasMes[m - 1];
    }
  }
  for (int b = 0; b < 100; ++b) {
    frecuenciaCalefaccion[b] = cuentaCal > 0 ? horasCal[b] / cuentaCal : 0;
    frecuenciaRefrigeracion[b] = cuentaRef > 0 ? horasRef[b] / cuentaRef : 0;
  }
  // Cumulated upward from the lowest bin; above the highest occupied bin the
  // cumulation keeps its last value, so a temperature beyond a month's range
  // reads the whole month.
  auto acumular = [](const Distribucion& f, int lo, Distribucion& F) {
    F.fill(0);
    float suma = 0;
    for (int b = std::max(lo, kBinMinimo); b <= kBinMaximo; ++b) F[indice(b)] = suma += f[indice(b)];
  };
  acumular(frecuenciaCalefaccion, minCalefaccion, acumuladaCalefaccion);
  acumular(frecuenciaRefrigeracion, minRefrigeracion, acumuladaRefrigeracion);
  acumular(frecuenciaMesCalefaccion, minMesCalefaccion, acumuladaMesCalefaccion);
  acumular(frecuenciaMesRefrigeracion, minMesRefrigeracion, acumuladaMesRefrigeracion);

  const float Tc = interpolarPercentil(1, (100 - pCal) * 0.01f, acumuladaCalefaccion, minCalefaccion,
                                       maxCalefaccion);
  const float Tr = interpolarPercentil(1, (100 - pRef) * 0.01f, acumuladaRefrigeracion,
                                       minRefrigeracion, maxRefrigeracion);
  const float xCal = interpolarPercentil(2, Tc, acumuladaMesCalefaccion, minMesCalefaccion,
                                         maxMesCalefaccion);
  const float xRef = interpolarPercentil(2, Tr, acumuladaMesRefrigeracion, minMesRefrigeracion,
                                         maxMesRefrigeracion);
  if (guardarProbabilidades_) {
    probabilidadMesCalefaccion = xCal;
    probabilidadMesRefrigeracion = xRef;
    guardarProbabilidades_ = false;
  }

  const float Acal = (r.filas[0][mesCal - 1] - r.filas[1][mesCal - 1]) / 2;
  const float Aref = (r.filas[0][mesRef - 1] - r.filas[1][mesRef - 1]) / 2;
  diaTemperaturas(Tc, Tc + 2 * Acal, salidaCal, maximaCal, temperaturaCalefaccion);
  diaTemperaturas(Tr - 2 * Aref, Tr, salidaRef, maximaRef, temperaturaRefrigeracion);

  // Radiation, humidity and sky of each design day, the heating day first.
  const float hCal = radiacionDiaria(mesCal, r.latitud, radiacion[mesCal - 1], xCal);
  radiacionHoraria(r.latitud, mesCal, hCal, radiacionDirectaCalefaccion, radiacionDifusaCalefaccion);
  humedadHoraria(temperaturaCalefaccion, r.filas[5][mesCal - 1], humedadAbsolutaCalefaccion,
                 puntoRocioCalefaccion, humedadRelativaCalefaccion);
  temperaturaCielo(temperaturaCalefaccion, puntoRocioCalefaccion, temperaturaCieloCalefaccion);
  const float hRef = radiacionDiaria(mesRef, r.latitud, radiacion[mesRef - 1], xRef);
  radiacionHoraria(r.latitud, mesRef, hRef, radiacionDirectaRefrigeracion, radiacionDifusaRefrigeracion);
  humedadHoraria(temperaturaRefrigeracion, r.filas[5][mesRef - 1], humedadAbsolutaRefrigeracion,
                 puntoRocioRefrigeracion, humedadRelativaRefrigeracion);
  temperaturaCielo(temperaturaRefrigeracion, puntoRocioRefrigeracion, temperaturaCieloRefrigeracion);
  return true;
}

// --- Attributes ---------------------------------------------------------------

const campos::Tabla DiasExtremos::kCampos{"DiasExtremos", [] {
  using D = DiasExtremos;
  constexpr int kUno = campos::sinMenosCero(1);
  return std::vector<campos::Campo>{
      campos::texto("Localidad", &D::localidad, &D::colorLocalidad, "Ninguno"),
      campos::real("Percentil calefacción", &D::percentilCalefaccion, &D::colorPercentilCal, 0, 100, 99, kUno),
      campos::real("Percentil refrigeración", &D::percentilRefrigeracion, &D::colorPercentilRef, 0, 100, 1, kUno),
      campos::entero("Mes calefacción", &D::mesCalefaccion, &D::colorMesCal, 1, 12, 1, kUno),
      campos::entero("Mes refrigeración", &D::mesRefrigeracion, &D::colorMesRef, 1, 12, 7, kUno)};
}()};
