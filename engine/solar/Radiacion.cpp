// Interior solar distribution: representative days and sun directions, the
// hourly interpolation, and the approximate box model.  The ray tracing of
// the set-up is in RadiacionTrazada.cpp.
#include "engine/solar/Radiacion.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Global2.h"
#include "engine/geometry/Superficie.h"
#include "engine/climate/possol.h"

namespace motor {

namespace {

constexpr int kDiaJunio = 171;      // 21 June, counted from 0
constexpr int kDiaDiciembre = 354;  // 21 December

void mesDia(int diaAnio, int& mes, int& dia) {
  mes = 0;
  while (mes < 11 && diaAnio >= Global2::finMes[std::size_t(mes)]) ++mes;
  dia = diaAnio - (mes ? Global2::finMes[std::size_t(mes - 1)] : 0) + 1;
  ++mes;
}

float alturaMediodia(float latitud, int mes, int dia) {
  possol sol;
  float az, alt, cen;
  sol.posicion(latitud, mes, dia, 12.0f, az, alt, cen);
  return alt;
}

} // namespace

float Radiacion::instante(int j, int porDia) {
  if (porDia < 2) return 0.5f;
  return 0.1f + float(j) * 0.8f / float(porDia - 1);
}

Radiacion::Radiacion(int n1, int n2, int dias, int& posiciones, float lat)
    : nDirecciones1(n1), nDirecciones2(n2), nDias(std::max(dias, 1)), latitud(lat) {
  posiciones = (posiciones / nDias) * nDias;
  nPosiciones = posiciones;
  porDia = nPosiciones / nDias;
  elevaciones1.assign(std::size_t(std::max(n1, 0)), 0.0f);
  azimutes1.assign(std::size_t(std::max(n1, 0)), 0.0f);
  elevaciones2.assign(std::size_t(std::max(n2, 0)), 0.0f);
  azimutes2.assign(std::size_t(std::max(n2, 0)), 0.0f);
  diasRepresentativos.assign(std::size_t(nDias), kDiaDiciembre);
  fracciones.assign(std::size_t(nDias), 0.0f);
  direccionesSol.assign(std::size_t(nPosiciones), Vector3());
  for (auto* v : {&altitudesInvierno, &azimutesInvierno, &altitudesVerano, &azimutesVerano})
    v->assign(std::size_t(porDia), 0.0f);
  for (auto* v : {&solDirecto_, &solReflejado_, &solEspecular_})
    v->assign(std::size_t(nPosiciones), 0.0f);

  // Each target fraction k/(nDias - 1) is matched by the day, walking from
  // June to December, whose noon-altitude fraction comes closest to it.
  int k = nDias - 1;
  double anterior = 1e10;
  for (int d = kDiaJunio; d <= kDiaDiciembre + 1 && k >= 0; ++d) {
    int mes, dia;
    mesDia(d, mes, dia);
    const double f = fraccionDia(mes, dia);
    const double objetivo = nDias > 1 ? double(k) / (nDias - 1) : 1.0;
    if (std::fabs(f - objetivo) >= std::fabs(anterior - objetivo)) {
      fracciones[std::size_t(k)] = float(anterior);
      diasRepresentativos[std::size_t(k)] = d - 1;
      --k;
      anterior = 1e10;
    } else {
      anterior = f;
    }
  }

  possol sol;
  for (int dk = 0; dk < nDias; ++dk) {
    int mes, dia;
    mesDia(diasRepresentativos[std::size_t(dk)], mes, dia);
    float salida, puesta;
    sol.salidaPuesta(latitud, mes, dia, salida, puesta);
    for (int j = 0; j < porDia; ++j) {
      const float hora = salida + (puesta - salida) * instante(j, porDia);
      float sur, oeste, arriba;
      sol.cosenosDirectores(latitud, mes, dia, hora, sur, oeste, arriba);
      direccionesSol[std::size_t(dk * porDia + j)] = Vector3(-oeste, -sur, arriba);
    }
  }
}

Radiacion::~Radiacion() = default;

float Radiacion::fraccionDia(int mes, int dia) const {
  const float dic = alturaMediodia(latitud, 12, 21);
  const float jun = alturaMediodia(latitud, 6, 21);
  if (jun == dic) return 0.0f;
  return (alturaMediodia(latitud, mes, dia) - dic) / (jun - dic);
}

// ---------------------------------------------------------------------------
// Approximate distribution
// ---------------------------------------------------------------------------

namespace {

using Fila = std::array<float, 5>;

// Rows for the azimuths 0, 45, ... 360 of the window group.
constexpr std::array<Fila, 9> kOpuesta = {{
    {0.3684f, 0.1337f, 0.0f, -0.1325f, 1.4077f},
    {0.2091f, 0.3172f, 0.0255f, -0.2293f, 1.1788f},
    {0.3018f, 0.3172f, 0.0452f, -0.3627f, 1.2242f},
    {0.2573f, -0.2703f, 0.0f, -0.0943f, 1.3752f},
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.2573f, -0.2703f, 0.0f, -0.0943f, 1.3752f},
    {0.3018f, 0.3172f, 0.0452f, -0.3627f, 1.2242f},
    {0.2091f, 0.3172f, 0.0255f, -0.2293f, 1.1788f},
    {0.3684f, 0.1337f, 0.0f, -0.1325f, 1.4077f},
}};
constexpr std::array<Fila, 9> kLateral270 = {{
    {-0.08887f, 0.1642f, -0.0238f, 0.1353f, 0.4778f},
    {-0.0492f, 0.0163f, -0.6367f, 0.903f, 0.3884f},
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {-0.1118f, 0.877f, 0.0f, 0.1249f, 0.0646f},
    {-0.2825f, 0.6099f, -0.0389f, 0.3839f, 0.1024f},
    {-0.1485f, 0.2602f, -0.073f, 0.385f, 0.5228f},
    {-0.08887f, 0.1642f, -0.0238f, 0.1353f, 0.4778f},
}};

enum class Tabla { Opuesta, Lateral270, Lateral90 };

Fila filaTabla(Tabla t, int r) {
  switch (t) {
    case Tabla::Opuesta: return kOpuesta[std::size_t(r)];
    case Tabla::Lateral270: return kLateral270[std::size_t(r)];
    case Tabla::Lateral90: return kLateral270[std::size_t(8 - r)];  // the mirror
  }
  return {};
}

float fraccionTabla(Tabla t, float a, float x, float S) {
  Fila c;
  if (a == 0.0f) {
    c = filaTabla(t, 0);
  } else {
    int b = 0;
    while (b < 8 && 45.0f * b < a) ++b;
    const Fila lo = filaTabla(t, b - 1), hi = filaTabla(t, b);
    const float w = (a - 45.0f * (b - 1)) / 45.0f;
    for (std::size_t k = 0; k < 5; ++k) c[k] = lo[k] + (hi[k] - lo[k]) * w;
  }
  if (!(x > 0.0f)) x = 1.0f;
  const double lx = std::log(double(x));
  // Without a reference area the size correction of the correlation is left
  // out (the bracket of a 10 m2 room).
  const double corr = S > 0.01f ? 1.0 - (S - 10.0) * (c[2] * x * x + c[3] * x + c[4]) / S : 1.0;
  const double q = (c[0] * lx + c[1]) * corr;
  return float(std::clamp(q, 0.0, 1.0));
}

float normalizarAzimut(float a) {
  while (a >= 360.0f) a -= 360.0f;
  return a;
}

} // namespace

void Radiacion::calcularFraccionesDirectas(int n, const float* orientaciones, const float*,
                                           const float* proporciones, int, float S) {
  for (auto* v : {&fraccionOpuesta, &fraccionLateral270, &fraccionLateral90, &fraccionResto})
    v->assign(std::size_t(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    const auto I = std::size_t(i);
    const float a = orientaciones[i], x = proporciones[i];
    fraccionOpuesta[I] = fraccionTabla(Tabla::Opuesta, a, x, S);
    fraccionLateral270[I] = fraccionTabla(Tabla::Lateral270, a, x, S);
    fraccionLateral90[I] = fraccionTabla(Tabla::Lateral90, a, x, S);
    fraccionResto[I] = std::clamp(
        1.0f - (fraccionOpuesta[I] + fraccionLateral90[I] + fraccionLateral270[I]), 0.0f, 1.0f);
  }
}

void Radiacion::repartirDirecta(const std::array<float, 4>* filas, int n, const float* orientaciones,
                                float fraccionExtra, int, const float* areas,
                                const float* transmitancias) {
  const int M = slots(n, fraccionExtra);
  directaInvierno.assign(std::size_t(M), 0.0f);
  const float a0 = orientaciones[0];
  const float azimutPared[4] = {normalizarAzimut(a0), normalizarAzimut(a0 + 270.0f),
                                normalizarAzimut(a0 + 180.0f), normalizarAzimut(a0 + 90.0f)};
  const auto paredDe = [&](float az) {
    for (int s = 0; s < 4; ++s)
      if (azimutPared[s] == az) return s;
    return -1;
  };
  float enviado[4] = {};  // beam sent to the wall slot of each azimuth
  float resto = 0.0f;
  for (int i = 0; i < n; ++i) {
    const auto I = std::size_t(i);
    const float E = filas[i][0], a = orientaciones[i];
    const int s270 = paredDe(normalizarAzimut(a + 270.0f));
    const int s180 = paredDe(normalizarAzimut(a + 180.0f));
    const int s90 = paredDe(normalizarAzimut(a + 90.0f));
    if (s270 >= 0) enviado[s270] += E * fraccionLateral270[I];
    if (s180 >= 0) enviado[s180] += E * fraccionOpuesta[I];
    if (s90 >= 0) enviado[s90] += E * fraccionLateral90[I];
    resto += E * fraccionResto[I];
  }
  bool conVentana[4] = {};
  for (int i = 0; i < n; ++i) {
    const int s = paredDe(normalizarAzimut(orientaciones[i]));
    if (s < 0) continue;
    conVentana[s] = true;
    if (n < 2) continue;
    const float W = enviado[s];
    const float r = areas[s] > 0.0f ? areas[6 + i] / areas[s] : 0.0f;
    directaInvierno[std::size_t(s)] += (1.0f - r) * W;
    directaInvierno[std::size_t(6 + i)] += (1.0f - transmitancias[6 + i]) * r * W;
  }
  for (int s = 0; s < 4; ++s)
    if (!conVentana[s]) directaInvierno[std::size_t(s)] += enviado[s];
  directaInvierno[4] = resto;
  if (fraccionExtra > 0.0f) {
    directaInvierno[std::size_t(6 + n)] = fraccionExtra * resto;
    directaInvierno[4] = (1.0f - fraccionExtra) * resto;
  }
}

void Radiacion::repartirDifusa(const std::array<float, 4>* filas, int n, float fraccionExtra, float* areas,
                               const float* orientaciones, const float* transmitancias) {
  const int M = slots(n, fraccionExtra);
  const bool extra = fraccionExtra > 0.0f;
  const int x = 6 + n;
  const float a0 = orientaciones[0];
  std::vector<float> az(static_cast<std::size_t>(M));
  az[0] = normalizarAzimut(a0);
  az[1] = normalizarAzimut(a0 + 270.0f);
  az[2] = normalizarAzimut(a0 + 180.0f);
  az[3] = normalizarAzimut(a0 + 90.0f);
  az[4] = -1.0f;  // faces every slot
  az[5] = -2.0f;
  for (int i = 0; i < n; ++i) az[std::size_t(6 + i)] = normalizarAzimut(orientaciones[i]);
  if (extra) az[std::size_t(x)] = -3.0f;

  // Net areas: the walls without their windows, slot 4 without the extra
  // surface.
  for (int s = 0; s < 4; ++s)
    for (int i = 0; i < n; ++i)
      if (az[std::size_t(6 + i)] == az[std::size_t(s)]) areas[s] -= areas[6 + i];
  if (extra) areas[4] -= areas[x];

  factoresIntercambio.assign(std::size_t(M), std::vector<float>(std::size_t(M), 0.0f));
  auto& F = factoresIntercambio;
  for (int j = 0; j < M; ++j) {
    if (extra && j == x) continue;
    double suma = 0.0;
    for (int l = 0; l < M; ++l)
      if (l != j && !(extra && l == x) && az[std::size_t(l)] != az[std::size_t(j)]) suma += areas[l];
    for (int k = 0; k < M; ++k) {
      if (k == j || (extra && k == x) || az[std::size_t(k)] == az[std::size_t(j)]) continue;
      F[std::size_t(j)][std::size_t(k)] = suma > 0.0 ? float(areas[k] / suma) : 0.0f;
    }
  }
  if (extra) {
    for (int k = 0; k < M; ++k) {
      if (k == 4 || k == x) continue;
      F[std::size_t(k)][std::size_t(x)] = fraccionExtra * F[std::size_t(k)][4];
      F[std::size_t(k)][4] = (1.0f - fraccionExtra) * F[std::size_t(k)][4];
    }
    F[std::size_t(x)] = F[4];
    F[std::size_t(x)][4] = 0.0f;
    F[std::size_t(x)][std::size_t(x)] = 0.0f;
    F[4][std::size_t(x)] = 0.0f;
  }

  difusaInvierno.assign(std::size_t(M), 0.0f);
  for (int j = 0; j < M; ++j) {
    if (j == 5 || (extra && j == x)) continue;
    double suma = 0.0;
    for (int i = 0; i < n; ++i) suma += F[std::size_t(j)][std::size_t(6 + i)] * filas[i][2];
    difusaInvierno[std::size_t(j)] = float((1.0f - transmitancias[j]) * suma);
  }
  if (extra) {
    difusaInvierno[std::size_t(x)] = fraccionExtra * difusaInvierno[4];
    difusaInvierno[4] = (1.0f - fraccionExtra) * difusaInvierno[4];
  }
}

void Radiacion::resolverReflexiones(const std::array<float, 4>* filas, int, int n, float fraccionExtra,
                                    const float* reflectancias, const float* transmitancias,
                                    const float* areas, float* const* resultado) {
  const int M = slots(n, fraccionExtra);
  std::vector<std::vector<float>> A(std::size_t(M), std::vector<float>(std::size_t(M), 0.0f));
  std::vector<float*> filasA(static_cast<std::size_t>(M));
  std::vector<float> E(std::size_t(M), 0.0f);
  for (int i = 0; i < M; ++i) {
    const auto I = std::size_t(i);
    const float s = directaInvierno[I] + difusaInvierno[I];
    E[I] = areas[i] > 0.01f ? s / areas[i] : 0.0f;
    for (int k = 0; k < M; ++k)
      A[I][std::size_t(k)] = (i == k ? 1.0f : 0.0f) -
                             factoresIntercambio[I][std::size_t(k)] * reflectancias[k];
    filasA[I] = A[I].data();
  }
  resolverSistema(filasA.data(), E.data(), M);
  double T = 0.0;
  for (int i = 0; i < n; ++i) T += double(filas[i][0]) + filas[i][2];
  for (int i = 0; i < M; ++i) {
    const double absorbida =
        (1.0 - reflectancias[i] - transmitancias[i]) * E[std::size_t(i)] * areas[i];
    resultado[0][i] = T > 0.0 ? float(absorbida / T) : 0.0f;
    resultado[1][i] = 0.0f;
  }
}

void Radiacion::calcularAproximada(float* const* resultado, const std::array<float, 4>* filas,
                                   float* areas, const float* proporciones,
                                   const float* orientaciones, const float* reflectancias,
                                   const float* transmitancias, int temporada, int n,
                                   float fraccionExtra) {
  if (n < 1) return;
  // Without winter sun through any window the shares are those of an equal
  // diffuse gain through every window group.
  double T = 0.0;
  for (int i = 0; i < n; ++i) T += double(filas[i][0]) + filas[i][2];
  std::vector<std::array<float, 4>> sustituto;
  if (!(T > 0.0)) {
    sustituto.assign(std::size_t(n), {0.0f, 0.0f, 1.0f, 0.0f});
    filas = sustituto.data();
  }
  calcularFraccionesDirectas(n, orientaciones, areas, proporciones, temporada, areas[4]);
  repartirDirecta(filas, n, orientaciones, fraccionExtra, temporada, areas, transmitancias);
  repartirDifusa(filas, n, fraccionExtra, areas, orientaciones, transmitancias);
  resolverReflexiones(filas, temporada, n, fraccionExtra, reflectancias, transmitancias, areas,
                      resultado);
}

} // namespace motor
