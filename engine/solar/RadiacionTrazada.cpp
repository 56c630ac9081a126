// Ray tracing of the interior solar distribution: the set-up of one surface
// (sun, sky and reflections seen from its sample points) and the hourly
// interpolation of the stored factors.
#include <algorithm>
#include <cmath>

#include "engine/solar/PropRad.h"
#include "engine/solar/Radiacion.h"
#include "engine/geometry/Rayo.h"
#include "engine/solar/Recinto.h"
#include "engine/geometry/Superficie.h"
#include "engine/climate/possol.h"

namespace motor {

namespace {

constexpr double kPi = 3.141592654;
// A ray that goes on through a transparent surface starts this far beyond
// it, so that it cannot meet the same surface again.
constexpr double kAvance = 1e-4;
// Longest chain of transparent surfaces followed.
constexpr int kCadenaMaxima = 64;

// A null surface, or one without properties, gives 0 and so counts as opaque in every test below;
// rho makes it non-reflecting in the same way.
float tau(const Superficie* s) {
  return s && s->propiedades ? s->propiedades->dameTransmitanciaAngular(0.0f) : 0.0f;
}
float rho(const Superficie* s) {
  return s && s->propiedades ? s->propiedades->dameReflectanciaAngular(0.0f) : 0.0f;
}
Vector3 normalDe(const Superficie* s) {
  Vector3 n;
  s->dameNormal(n);
  return n;
}

} // namespace

// Gives in c the cosine between d and the normal. A transparent surface may also send the ray out
// of its back (c < 0); the start is then moved along d, because that ray has to cross the surface
// itself.
bool Radiacion::rayoHacia(Superficie* s, const Point3& q, const Vector3& d, Rayo& rayo,
                          double& c) const {
  c = normalDe(s).escalar(d);
  if (!(tau(s) > 0.0f) && !(c > 0.0)) return false;  // opaque: from its front only
  rayo = Rayo(c < 0.0 ? q + d * kAvance : q, d);
  return true;
}

// An opaque surface takes its angles from the shared tables and refuses an index outside them; a
// transparent one asks its own properties. The angles are in the surface's axes: alfa = 90 points
// along local z.
bool Radiacion::rayoDireccion(Superficie* s, const Point3& q, int conjunto, int j, int& n,
                              Rayo& rayo) const {
  float alfa = 0.0f, beta = 0.0f;
  if (tau(s) == 0.0f) {
    const auto& el = conjunto == 1 ? elevaciones1 : elevaciones2;
    const auto& az = conjunto == 1 ? azimutes1 : azimutes2;
    if (j < 0 || j >= int(el.size())) return false;
    alfa = el[std::size_t(j)];
    beta = az[std::size_t(j)];
  } else if (s->propiedades) {
    s->propiedades->direccionEstratificada(conjunto, j, n, alfa, beta);
  }
  const double a = alfa * kPi / 180.0, b = beta * kPi / 180.0;
  const Vector3 local(float(std::cos(a) * std::cos(b)), float(std::cos(a) * std::sin(b)),
                      float(std::sin(a)));
  const auto global = s->aGlobalNuevo(local);
  if (!global) return false;
  Vector3 d = *global;
  d.normalizar();
  const double c = normalDe(s).escalar(d);
  rayo = Rayo(c < 0.0 ? q + d * kAvance : q, d);
  return true;
}

// List order ranks before distance: a hit in the first list ends the search even if a later list
// holds a nearer surface.
Radiacion::Impacto Radiacion::buscarImpacto(const Rayo& rayo) const {
  Impacto r;
  for (Recinto* lista : listas_) {
    if (!lista || lista->superficies.empty()) continue;
    Point3 p;
    int i = -1;
    if (lista->trazarRayo(rayo, p, i) && i >= 0) {
      r.superficie = lista->superficies[std::size_t(i)];
      r.punto = p;
      r.indice = i;
      return r;
    }
  }
  return r;
}

// Beam on the surface over beam on the horizontal. With the sun 60 degrees high and square on to a
// vertical wall, cn = 0.5 and cz = 0.866 give 0.577. A transparent surface lit from behind keeps
// its negative sign; an opaque one gives 0.
float Radiacion::razonHorizontal(Superficie* s, const Vector3& d) const {
  const double cz = d.z;
  double cn = normalDe(s).escalar(d);
  if (cn <= 0.0 && tau(s) == 0.0f) cn = 0.0;
  return cz <= 0.0 ? 0.0f : float(cn / cz);
}

float Radiacion::seguirTransmision(float e, Superficie* h, Point3 q, const Vector3& d,
                                   float f) const {
  for (int paso = 0; paso < kCadenaMaxima; ++paso) {
    Rayo rayo;
    double c;
    if (!rayoHacia(h, q, d, rayo, c)) return 0.0f;
    const Impacto i = buscarImpacto(rayo);
    if (!i.superficie) return e * f;
    const float t2 = tau(i.superficie);
    if (t2 <= 0.0f) return 0.0f;
    f = e * f;
    e = t2;
    h = i.superficie;
    q = i.punto;
  }
  return 0.0f;
}

// A null result has two meanings that escapa_ tells apart: the ray left with energia, or it was
// lost with energia 0, for instance on an opaque surface that reflects nothing. Only surfaces met
// after s are reflected from here, so the caller handles the reflection of s itself.
Superficie* Radiacion::seguirCadena(float e, Superficie* s, const Point3& q0, const Vector3& d,
                                    float f, float& energia, Point3& punto) {
  Point3 q = q0;
  energia = 0.0f;
  escapa_ = false;
  for (int paso = 0; paso < kCadenaMaxima; ++paso) {
    Rayo rayo;
    double c;
    if (!rayoHacia(s, q, d, rayo, c)) return nullptr;
    const float e1 = e * f;
    const Impacto i = buscarImpacto(rayo);
    if (!i.superficie) {
      energia = e1;
      escapa_ = true;
      return nullptr;
    }
    const float t2 = tau(i.superficie), r2 = rho(i.superficie);
    if (t2 <= 0.0f && r2 <= 0.0f) return nullptr;
    if (t2 <= 0.0f) {
      energia = e1;
      punto = i.punto;
      return i.superficie;
    }
    if (r2 > 0.0f)
      reflexionDifusa(i.superficie, i.punto, e1, nivelCadena_, nEntradaCadena_, nCadena_,
                      nivelMaximoCadena_);
    e = t2;
    f = e1;
    s = i.superficie;
    q = i.punto;
  }
  return nullptr;
}

// Adds one diffuse bounce at q to the sun and sky totals of the current sample point, then
// recurses until nivel passes nivelMaximo. N is the number of rays sharing the result: with 100
// first directions and 50 second ones, level 1 divides by 100 and level 2 by 5000. The work grows
// by the same factor per level.
void Radiacion::reflexionDifusa(Superficie* s, const Point3& q, float E, int nivel, int nEntrada,
                                float N, int nivelMaximo) {
  ++nivel;
  if (nivel > nivelMaximo) return;
  if (nivel >= 2) N *= float(nEntrada);
  const float e = E * rho(s);
  for (int k = 0; k < nPosiciones; ++k) {
    const Vector3& sol = direccionesSol[std::size_t(k)];
    Rayo rayo;
    double c;
    // Even a transparent surface takes sun here only on its front side, unlike in
    // trazarDesdePunto.
    if (!rayoHacia(s, q, sol, rayo, c) || !(c > 0.0)) continue;
    const Impacto i = buscarImpacto(rayo);
    const float r = razonHorizontal(s, sol) * e;
    if (!i.superficie) solReflejado_[std::size_t(k)] += r / N;
    else if (tau(i.superficie) > 0.0f)
      solReflejado_[std::size_t(k)] +=
          seguirTransmision(tau(i.superficie), i.superficie, i.punto, sol, r) / N;
  }
  double a = 0.0;
  for (int j = 0; j < nDirecciones2; ++j) {
    int n = nDirecciones2;
    Rayo rayo;
    if (!rayoDireccion(s, q, 2, j, n, rayo)) continue;
    const Impacto i = buscarImpacto(rayo);
    if (!i.superficie) {
      a += e;
      continue;
    }
    if (tau(i.superficie) > 0.0f) {
      float energia;
      Point3 punto;
      // The chain below can reflect and come back into this method, which overwrites the chain
      // fields. They are saved and restored so that an outer chain still in progress goes on with
      // its own level and divisor.
      const int nivelAnterior = nivelCadena_, entradaAnterior = nEntradaCadena_,
                maximoAnterior = nivelMaximoCadena_;
      const float cadenaAnterior = nCadena_;
      nivelCadena_ = nivel;
      nEntradaCadena_ = nDirecciones2;
      nCadena_ = N;
      nivelMaximoCadena_ = nivelMaximo;
      Superficie* fin =
          seguirCadena(tau(i.superficie), i.superficie, i.punto, rayo.direccion, 1.0f, energia, punto);
      // Read at once, since any later chain resets escapa_.
      const bool escapo = escapa_;
      nivelCadena_ = nivelAnterior;
      nEntradaCadena_ = entradaAnterior;
      nCadena_ = cadenaAnterior;
      nivelMaximoCadena_ = maximoAnterior;
      if (escapo) a += e * energia;
      else if (fin) reflexionDifusa(fin, punto, e * energia, nivel, nDirecciones2, N, nivelMaximo);
    }
    // Also runs after a transparent hit: the branch above followed what passes through the
    // surface, and this follows what it reflects.
    if (e > 0.0f) reflexionDifusa(i.superficie, i.punto, e, nivel, nDirecciones2, N, nivelMaximo);
  }
  if (nDirecciones2 > 0) acumuladoCielo_ += float(a / (double(N) * nDirecciones2));
}

// Mirrors d at h and credits the reflection to the single sun position nearest to the mirrored
// direction, provided it lies within the angle set by envolventeSolar. An opaque surface in the
// mirrored path ends it.
void Radiacion::reflexionEspecular(Superficie* h, const Vector3& d, const Point3& q) {
  const Vector3 n = normalDe(h);
  Vector3 r = d - n * (2.0 * d.escalar(n));
  r.normalizar();
  const Rayo rayo(q, r);
  const Impacto i = buscarImpacto(rayo);
  if (i.superficie && !(tau(i.superficie) > 0.0f)) return;
  int mejor = -1;
  double maximo = 0.0;
  for (int k = 0; k < nPosiciones; ++k) {
    const double c = r.escalar(direccionesSol[std::size_t(k)]);
    if (c > cosSeparacion && c > maximo) {
      maximo = c;
      mejor = k;
    }
  }
  if (mejor < 0) return;
  const double a = r.z == 1.0f ? kPi / 2.0 : std::atan(r.z / std::sqrt(1.0 - double(r.z) * r.z));
  // Azimuth is measured from south, positive towards west: a direction due south gives 0 and one
  // due west gives pi/2.
  const double az = std::cos(a) == 0.0 ? 0.0 : std::atan2(-double(r.x), -double(r.y));
  // Drops directions outside the band the sun sweeps: at or above a summer altitude but farther
  // from south than the sun is then, or at or below a winter altitude but nearer to south. One
  // failing position is enough to reject.
  for (int j = 0; j < std::min(6, porDia); ++j) {
    const auto J = std::size_t(j);
    if ((altitudesVerano[J] <= a && std::fabs(az) > std::fabs(azimutesVerano[J])) ||
        (a <= altitudesInvierno[J] && std::fabs(az) < std::fabs(azimutesInvierno[J])))
      return;
  }
  const float f = razonHorizontal(h, r) * rho(h);
  if (!i.superficie) solEspecular_[std::size_t(mejor)] += f;
  else
    solEspecular_[std::size_t(mejor)] += seguirTransmision(
        tau(i.superficie), i.superficie, i.punto, direccionesSol[std::size_t(mejor)], f);
}

// Leaves the factors of one sample point in the member totals, which are cleared first;
// calcularSuperficie must add them up before the next point.
void Radiacion::trazarDesdePunto(Superficie* s, const Point3& q, int nivelMaximo) {
  std::fill(solDirecto_.begin(), solDirecto_.end(), 0.0f);
  std::fill(solReflejado_.begin(), solReflejado_.end(), 0.0f);
  std::fill(solEspecular_.begin(), solEspecular_.end(), 0.0f);
  vistaCielo_ = 0.0f;
  acumuladoCielo_ = 0.0f;
  impactos_ = 0;
  for (int k = 0; k < nPosiciones; ++k) {
    const Vector3& sol = direccionesSol[std::size_t(k)];
    Rayo rayo;
    double c;
    if (!rayoHacia(s, q, sol, rayo, c)) continue;
    const Impacto i = buscarImpacto(rayo);
    const float r = razonHorizontal(s, sol);
    if (!i.superficie) solDirecto_[std::size_t(k)] = r;
    else if (tau(i.superficie) > 0.0f)
      solDirecto_[std::size_t(k)] = seguirTransmision(tau(i.superficie), i.superficie, i.punto, sol, r);
  }
  const float N = float(nDirecciones1);
  for (int j = 0; j < nDirecciones1; ++j) {
    int n = nDirecciones1;
    Rayo rayo;
    if (!rayoDireccion(s, q, 1, j, n, rayo)) continue;
    const Impacto i = buscarImpacto(rayo);
    if (!i.superficie) {
      vistaCielo_ += 1.0f;
      continue;
    }
    ++impactos_;
    Superficie* h = i.superficie;
    // Runs for transparent hits too, before the ray is followed through them.
    reflexionEspecular(h, rayo.direccion, i.punto);
    if (tau(h) > 0.0f) {
      float energia;
      Point3 punto;
      nivelCadena_ = 0;
      nEntradaCadena_ = nDirecciones1;
      nCadena_ = N;
      nivelMaximoCadena_ = nivelMaximo;
      Superficie* fin = seguirCadena(tau(h), h, i.punto, rayo.direccion, 1.0f, energia, punto);
      if (escapa_) vistaCielo_ += energia;
      else if (fin && rho(h) > 0.0f)
        reflexionDifusa(fin, punto, energia, 0, nDirecciones1, N, nivelMaximo);
    }
    if (rho(h) > 0.0f) reflexionDifusa(h, i.punto, 1.0f, 0, nDirecciones1, N, nivelMaximo);
  }
  // solReflejado_ and acumuladoCielo_ were already divided inside reflexionDifusa, so only the
  // other totals are divided here. With 100 directions, 60 escaping and 10 more passing a pane of
  // 0.8, vistaCielo_ is 0.68 but fraccionLibre_ 0.6, because a transparent hit still counts as a
  // hit.
  if (nDirecciones1 > 0) {
    vistaCielo_ /= N;
    fraccionLibre_ = std::max(0.0f, 1.0f - float(impactos_) / N);
    for (float& v : solEspecular_) v /= N;
  } else {
    fraccionLibre_ = 1.0f;
  }
  vistaCieloReflejada_ = acumuladoCielo_;
}

void Radiacion::envolventeSolar() {
  const auto angulos = [&](int dia, std::vector<float>& alt, std::vector<float>& az) {
    for (int j = 0; j < porDia; ++j) {
      const Vector3& d = direccionesSol[std::size_t(dia * porDia + j)];
      const double z = std::clamp(double(d.z), -1.0, 1.0);
      alt[std::size_t(j)] = z >= 1.0 ? float(kPi / 2) : float(std::atan(z / std::sqrt(1.0 - z * z)));
      az[std::size_t(j)] = float(std::atan2(-double(d.x), -double(d.y)));
    }
  };
  if (porDia > 0) {
    angulos(0, altitudesInvierno, azimutesInvierno);
    angulos(nDias - 1, altitudesVerano, azimutesVerano);
  }
  // The largest cosine belongs to the closest pair of consecutive positions, and half that angle
  // is the tolerance: a closest pair 20 degrees apart gives cos 10 = 0.985. The clamp keeps
  // rounding from pushing acos out of its domain.
  double maximo = -1.0;
  for (int i = 0; i + 1 < nPosiciones; ++i)
    maximo = std::max(maximo, direccionesSol[std::size_t(i)].escalar(direccionesSol[std::size_t(i + 1)]));
  cosSeparacion = float(std::cos(0.5 * std::acos(std::clamp(maximo, -1.0, 1.0))));
}

void Radiacion::calcularSuperficie(Superficie* s, Recinto* a, Recinto* b, Recinto* c,
                                   int nivelMaximo) {
  if (!s || !s->propiedades) return;
  listas_ = {a, b, c};
  PropRad& p = *s->propiedades;
  int nu = 0, nv = 0;
  s->dividirCeldas(double(p.damePuntosDeseados()), nu, nv);
  p.prepararResultados(nu * nv, nu, nv, nPosiciones);
  // Must precede the tracing, as reflexionEspecular reads the limits and tolerance set here.
  envolventeSolar();
  std::vector<float> sd(std::size_t(nPosiciones), 0.0f), sr = sd, se = sd;
  double vista = 0.0, vistaReflejada = 0.0, libre = 0.0;
  int celdas = 0;
  for (int i = 0; i < nv; ++i)
    for (int j = 0; j < nu; ++j) {
      const auto q = s->puntoCelda(i, nv, j, nu);
      if (!q) continue;
      trazarDesdePunto(s, *q, nivelMaximo);
      ++celdas;
      vista += vistaCielo_;
      vistaReflejada += vistaCieloReflejada_;
      libre += fraccionLibre_;
      for (std::size_t k = 0; k < sd.size(); ++k) {
        sd[k] += solDirecto_[k];
        sr[k] += solReflejado_[k];
        se[k] += solEspecular_[k];
      }
    }
  // The mean runs over the cells that gave a point, not the whole grid: a 4 by 3 grid with two
  // empty cells divides by 10. With no point at all, the results stay 0.
  const double div = celdas > 0 ? celdas : 1;
  for (std::size_t k = 0; k < sd.size(); ++k) {
    sd[k] = float(sd[k] / div);
    sr[k] = float(sr[k] / div);
    se[k] = float(se[k] / div);
  }
  p.guardarResultados(float(vista / div), sd.data(), float(vistaReflejada / div), sr.data(),
                      se.data(), float(libre / div));
}

void Radiacion::interpolarHora(Superficie* s, float mesF, float diaF, float hora, float B,
                               float D, float& directa, float& reflejada, float& difusa,
                               float& difusaReflejada, float& libre) {
  const int mes = int(mesF), dia = int(diaF);
  float vista = 0.0f, vistaReflejada = 0.0f;
  std::vector<float>& sd = horaDirecto_;
  std::vector<float>& sr = horaReflejado_;
  sd.assign(std::size_t(nPosiciones), 0.0f);
  sr.assign(std::size_t(nPosiciones), 0.0f);
  libre = 0.0f;
  if (s && s->propiedades)
    s->propiedades->dameResultados(vista, sd.data(), vistaReflejada, sr.data(), libre);
  // The diffuse parts need no sun position, so they are set before the early returns; on those
  // returns the beam parts stay 0.
  difusa = vista * D;
  difusaReflejada = vistaReflejada * D;
  directa = reflejada = 0.0f;
  if (nDias < 2 || porDia < 2) return;

  const float f = fraccionDia(mes, dia);
  int fila = 0;
  // Searching from the last day down relies on fracciones growing with k. With 0, 0.5 and 1 and f
  // = 0.7, fila is 1 and x below is 0.4. The cap at nDias - 2 keeps row fila + 1 valid, and f = 0
  // leaves fila at 0.
  for (int k = nDias - 1; k >= 0; --k)
    if (fracciones[std::size_t(k)] < f) {
      fila = std::min(k, nDias - 2);
      break;
    }
  possol sol;
  float salida, puesta;
  sol.salidaPuesta(latitud, mes, dia, salida, puesta);
  if (puesta <= salida) return;
  const float u = (hora - salida) / (puesta - salida);
  if (u <= 0.0f || u >= 1.0f) return;
  // Finds the pair of positions j - 1 and j around u. When u lies before the first position or
  // after the last, the end pair is used and its line extended, which can fall below zero; valor
  // therefore cuts at 0.
  int j = 1;
  while (j < porDia - 1 && !(instante(j, porDia) > u)) ++j;
  const float t0 = instante(j - 1, porDia), t1 = instante(j, porDia);
  const auto valor = [&](const std::vector<float>& v) {
    float filaValor[2];
    for (int r = 0; r < 2; ++r) {
      const std::size_t base = std::size_t((fila + r) * porDia);
      const float a = v[base + std::size_t(j - 1)], b = v[base + std::size_t(j)];
      filaValor[r] = a + (b - a) * (u - t0) / (t1 - t0);
    }
    const float f0 = fracciones[std::size_t(fila)], f1 = fracciones[std::size_t(fila + 1)];
    const float x = f1 == f0 ? 0.0f : (f - f0) / (f1 - f0);
    return std::max(0.0f, filaValor[0] + (filaValor[1] - filaValor[0]) * x);
  };
  reflejada = valor(sr) * B;
  directa = valor(sd) * B;
}

} // namespace motor
