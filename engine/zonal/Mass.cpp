/*
 * Assembles and post-processes two kinds of linear system over the same cells: one for the
 * pressures that drive the air, and one per pollutant for its concentration. leerDominio and
 * ponCeldas give the sizes, and reservar must follow them, because the assembly routines only zero
 * the matrices. Solved pressures return through ponPresiones, calcularCaudalesCaras turns them
 * into face flows, and the pollutant assembly uses those flows for its convection. The solver
 * itself is the caller's. dameConcentracionesMedias comes last, since it alters the flows and
 * concentrations it finds.
 */
#include "engine/zonal/Mass.h"

#include <cstdio>

#include "engine/zonal/Cell.h"
#include "engine/zonal/Domain.h"
#include "engine/zonal/Mesh.h"

namespace motor {

namespace {
constexpr float g = 9.8f;
// Density of the air that enters through the outlet when the pressure difference there points
// inwards.
constexpr float kDensidadExterior = 1.2042f;
} // namespace

void Mass::leerDominio() {
  J = dominio->particionChorro;
  presionExterior = dominio->presionExterior;
  P = dominio->numeroContaminantes;
  difusividad = dominio->difusividad;
  concentracionChorro = dominio->concentracionChorro;
  // Both lists are brought to exactly P entries so that indexing by pollutant stays in range: a
  // missing diffusivity or supply concentration counts as 0, and surplus ones are dropped.
  difusividad.resize(static_cast<std::size_t>(P), 0.0f);
  concentracionChorro.resize(static_cast<std::size_t>(P), 0.0f);
}

void Mass::ponCeldas(const std::vector<Cell*>& c) {
  celdas = c;
  n = c.empty() ? 0 : static_cast<int>(c.size()) - 1;
}

void Mass::reservar() {
  const auto m = static_cast<std::size_t>(n);
  A.assign(m, std::vector<double>(m, 0.0));
  Ac.assign(m, std::vector<float>(m, 0.0f));
  b.assign(m, 0.0);
  bc.assign(m, 0.0f);
  coeficientesCaras.assign(m, std::vector<double>(Cell::kCaras, 0.0));
  // J stretches of jet have J + 1 bounding sections; with no jet, section 0 still exists.
  chorro.assign(static_cast<std::size_t>(P), std::vector<float>(static_cast<std::size_t>(std::max(J, 0) + 1), 0.0f));
}

void Mass::liberar() {
  A.clear();
  Ac.clear();
  b.clear();
  bc.clear();
  coeficientesCaras.clear();
  chorro.clear();
}

void Mass::calcularFuentes() {
  for (int i = 1; i <= n; ++i) celdas[static_cast<std::size_t>(i)]->calcularFuenteMasa();
}

// The pressures live twice, as float in the cells and as double in presiones. Every setter here
// writes both, because diferencia prefers the double ones.
void Mass::ponPresionInicial(float p) {
  for (int i = 1; i <= n; ++i) celdas[static_cast<std::size_t>(i)]->presion = p;
  presiones.assign(static_cast<std::size_t>(n), p);
}

void Mass::presionesIniciales() {
  presiones.assign(static_cast<std::size_t>(n), 0.0);
  for (int i = 1; i <= n; ++i) {
    celdas[static_cast<std::size_t>(i)]->presionInicial();
    presiones[static_cast<std::size_t>(i - 1)] = celdas[static_cast<std::size_t>(i)]->presion;
  }
}

void Mass::ponPresionesCaras() {
  for (int i = 1; i <= n; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      const int j = c.vecinos[f];
      c.presionesCaras[f] = j == Cell::Salida ? presionExterior
                            : j > 0           ? celdas[static_cast<std::size_t>(j)]->presion
                                              : 0.0f;
    }
  }
}

double Mass::diferencia(int i, const Cell& c, std::size_t f) const {
  const double z = c.centroCaraZ[f];
  const int j = c.vecinos[f];
  const auto presion = [&](int i) {
    const auto k = static_cast<std::size_t>(i - 1);
    // Falls back on the cell's float pressure while no double one has been stored.
    return k < presiones.size() ? presiones[k] : double(celdas[static_cast<std::size_t>(i)]->presion);
  };
  const double pi = presion(i);
  // The exterior pressure is taken as it stands at the outlet's height, so only the cell's side
  // gets a hydrostatic term.
  if (j == Cell::Salida) return pi - double(presionExterior) - double(c.densidad) * g * z;
  const double pf = j > 0 ? presion(j) : double(c.presionesCaras[f]);
  return (pi - pf) - (double(c.densidad) - double(c.densidadesCaras[f])) * g * z;
}

// Each row states that the flows out of the cell, a * dp, add up to minus its mass source. The
// density in a depends on the sign of dp, which comes from the pressures last set, so a new
// solution can reverse a face and call for another assembly.
void Mass::ensamblar() {
  for (auto& fila : A) std::fill(fila.begin(), fila.end(), 0.0);
  std::fill(b.begin(), b.end(), 0.0);
  const double C = coeficiente;
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    const auto r = static_cast<std::size_t>(i - 1);
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      const int j = c.vecinos[f];
      const double dp = diferencia(i, c, f);
      const double z = c.centroCaraZ[f];
      const double ri = c.densidad;
      double a = 0.0;
      if (j > 0) {
        // Upstream density; a face with no difference at all takes the mean
        // of both sides, so that still air of one temperature still links
        // its cells (it would otherwise leave them without a pressure level).
        const double rf = c.densidadesCaras[f];
        a = C * c.areas[f] * (dp > 0.0 ? ri : dp < 0.0 ? rf : (ri + rf) / 2.0);
        A[r][r] += a;
        A[r][static_cast<std::size_t>(j - 1)] -= a;  // added: one neighbour may lie across two faces
        // The hydrostatic part of dp is known, so it moves to the right-hand side; only the two
        // pressures remain as unknowns.
        b[r] += a * (ri - rf) * g * z;
      } else if (j == Cell::Salida) {
        a = C * c.areaSalida * (dp < 0.0 ? kDensidadExterior : ri);
        // An inner face adds a and -a to a row, which fixes differences only. This lone diagonal
        // term ties the pressures to the exterior one; without any outlet they would be determined
        // only up to a constant.
        A[r][r] += a;
        b[r] += a * (ri * g * z + presionExterior);
      }
      // Kept so that calcularCaudalesCaras can apply the very same coefficient; walls store 0.
      coeficientesCaras[r][f] = a;
    }
    // A positive source is air the jet draws from the cell, a negative one air it delivers.
    b[r] -= c.fuenteMasa;
  }
}

void Mass::ponPresiones(const std::vector<float>& x) {
  ponPresiones(std::vector<double>(x.begin(), x.end()));
}

// The double values are kept beside the rounded copies in the cells, because face flows come from
// small differences between much larger pressures.
void Mass::ponPresiones(const std::vector<double>& x) {
  presiones.assign(static_cast<std::size_t>(n), 0.0);
  for (int i = 1; i <= n && static_cast<std::size_t>(i - 1) < x.size(); ++i) {
    presiones[static_cast<std::size_t>(i - 1)] = x[static_cast<std::size_t>(i - 1)];
    celdas[static_cast<std::size_t>(i)]->presion = static_cast<float>(x[static_cast<std::size_t>(i - 1)]);
  }
}

std::vector<float> Mass::damePresiones() const {
  std::vector<float> p(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) p[static_cast<std::size_t>(i - 1)] = celdas[static_cast<std::size_t>(i)]->presion;
  return p;
}

// Run it after ponPresiones and before anything changes the densities or assembles again: the
// flows balance each cell only if coefficients, densities and pressures belong to the same system.
// With a = 0.144 and dp = 0.05, 0.0072 kg/s leaves the cell.
void Mass::calcularCaudalesCaras() {
  for (int i = 1; i <= n; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    const auto r = static_cast<std::size_t>(i - 1);
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      const int j = c.vecinos[f];
      // Walls carry no flow, and neither does any face once the coefficients have been released.
      c.caudalesCaras[f] = (j > 0 || j == Cell::Salida) && r < coeficientesCaras.size()
                               ? static_cast<float>(coeficientesCaras[r][f] * diferencia(i, c, f))
                               : 0.0f;
    }
  }
}

// Positive when air leaves the room on balance, negative when it enters.
double Mass::caudalSalida() const {
  double m = 0.0;
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    for (std::size_t f = 0; f < Cell::kCaras; ++f)
      if (c.vecinos[f] == Cell::Salida) m += c.caudalesCaras[f];
  }
  return m;
}

// Takes P from leerDominio, so that has to come first.
void Mass::ponNumeroContaminantes(float hpint) {
  for (int i = 1; i <= n; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    c.reservarContaminantes(P);
    c.ponCoeficientesMasa(hpint);
  }
}

// Inner faces are reset to 0 here, whereas ponConcentracionesCaras leaves a face without a
// neighbour as it was.
void Mass::ponEmisionesCaras(int p) {
  for (int i = 1; i <= n; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    auto& e = c.emisionesCaras[static_cast<std::size_t>(p)];
    for (std::size_t f = 0; f < Cell::kCaras; ++f)
      e[f] = c.vecinos[f] < 0 ? dominio->dameEmisionCara(c.centro, static_cast<int>(f), p) : 0.0f;
  }
}

void Mass::ponConcentracionesCaras(int p) {
  for (int i = 1; i <= n; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    auto& v = c.concentracionesCaras[static_cast<std::size_t>(p)];
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      const int j = c.vecinos[f];
      if (j < 0) v[f] = dominio->dameConcentracionCara(c.centro, static_cast<int>(f), p);
      else if (j > 0) v[f] = celdas[static_cast<std::size_t>(j)]->concentraciones[static_cast<std::size_t>(p)];
    }
  }
}

void Mass::ponConcentracion(int p, float valor) {
  for (int i = 1; i <= n; ++i) celdas[static_cast<std::size_t>(i)]->concentraciones[static_cast<std::size_t>(p)] = valor;
}

void Mass::ponConcentraciones(int p, const std::vector<float>& x) {
  for (int i = 1; i <= n && static_cast<std::size_t>(i - 1) < x.size(); ++i)
    celdas[static_cast<std::size_t>(i)]->concentraciones[static_cast<std::size_t>(p)] = x[static_cast<std::size_t>(i - 1)];
}

void Mass::ponConcentracionesPrevias(int p, const std::vector<float>& previas) {
  for (int i = 1; i <= n && static_cast<std::size_t>(i - 1) < previas.size(); ++i)
    celdas[static_cast<std::size_t>(i)]->concentracionesPrevias[static_cast<std::size_t>(p)] =
        previas[static_cast<std::size_t>(i - 1)];
}

// Implicit in time: fluxes use the unknown concentrations of the step's end, and only the storage
// term looks at the previous ones. Every term is an air mass flow times a concentration, so
// concentrations are per mass of air. It reads caudalesCaras, face concentrations, emissions and
// previous values, all of which must be set for this pollutant beforehand; dt must not be 0.
void Mass::ensamblarTransporte(int p, float dt, bool conChorro) {
  for (auto& fila : Ac) std::fill(fila.begin(), fila.end(), 0.0f);
  std::fill(bc.begin(), bc.end(), 0.0f);
  const auto q = static_cast<std::size_t>(p);
  const float D = difusividad[q];
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    const auto r = static_cast<std::size_t>(i - 1);
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      const int j = c.vecinos[f];
      const float Af = c.areas[f], m = c.caudalesCaras[f];
      if (j > 0) {
        const auto s = static_cast<std::size_t>(j - 1);
        // Upstream density: the two cells of a face see opposite signs of m, so both rows pick the
        // same side and exchange equal amounts.
        const float rho = m < 0.0f ? c.densidadesCaras[f] : c.densidad;
        const float d = c.distancias[f] > 0.0f ? D * Af * rho / c.distancias[f] : 0.0f;
        Ac[r][r] += d;
        Ac[r][s] -= d;
        // Leaving air takes this cell's concentration, entering air the neighbour's; m is negative
        // in the second case, which gives the off-diagonal its minus sign.
        if (m > 0.0f) Ac[r][r] += m;
        else if (m < 0.0f) Ac[r][s] += m;
      } else if (j < 0) {
        const float h = c.coeficientesMasa[q][f];
        Ac[r][r] += c.densidad * h * Af;
        // The wall exchanges with its surface concentration through h and also emits at a fixed
        // rate per area, which does not depend on the air.
        bc[r] += c.densidad * h * Af * c.concentracionesCaras[q][f] + c.emisionesCaras[q][f] * Af;
        if (j == Cell::Salida) Ac[r][r] += m;
      }
    }
    if (conChorro) {
      if (c.tipo == Cell::Chorro) {
        Ac[r][r] += c.fuenteMasa;
      } else if (c.tipo == Cell::Receptora) {
        // What the jet delivers is what it took in: the supply's share and
        // the air each jet cell entrains, at that cell's concentration of
        // this very solution.  (Taken from the last solution instead, the
        // jet would lag behind the room and lose pollutant at every step.)
        bool primera = true;
        for (int k = 1; k <= n; ++k) {
          const Cell& jc = *celdas[static_cast<std::size_t>(k)];
          if (jc.tipo != Cell::Chorro) continue;
          // Only the first jet cell's inflow is the supply. The inflow of the later ones already
          // contains it, so adding them too would count the supply several times.
          if (primera) bc[r] += jc.caudalEntrada * concentracionChorro[q];
          primera = false;
          Ac[r][static_cast<std::size_t>(k - 1)] -= jc.caudalArrastrado;
        }
      }
    }
    // With density 1.2, volume 10 and dt = 60 the diagonal gains 0.2 kg/s, and a previous
    // concentration of 0.001 adds 0.0002 to bc. A shorter step holds the cell closer to its
    // previous value.
    Ac[r][r] += c.densidad * c.volumen / dt;
    bc[r] += c.densidad * c.volumen * c.concentracionesPrevias[q] / dt;
  }
}

void Mass::ensamblarContaminante(int p, float dt) { ensamblarTransporte(p, dt, false); }
void Mass::ensamblarContaminanteChorro(int p, float dt) { ensamblarTransporte(p, dt, true); }

// Section 0 keeps the supply's concentration from here on: actualizarChorroContaminante starts at
// section 1 and builds on it.
void Mass::iniciarChorroContaminante(int p) {
  auto& v = chorro[static_cast<std::size_t>(p)];
  std::fill(v.begin(), v.end(), concentracionChorro[static_cast<std::size_t>(p)]);
}

void Mass::actualizarChorroContaminante(int p) {
  auto& v = chorro[static_cast<std::size_t>(p)];
  std::size_t k = 1;
  for (int i = 1; i <= n && k < v.size(); ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    if (c.tipo != Cell::Chorro) continue;
    // A jet cell without outflow passes the previous section on, which avoids dividing by 0.
    v[k] = c.caudalSalida > 0.0f
               ? (c.caudalEntrada * v[k - 1] + c.caudalArrastrado * c.concentraciones[static_cast<std::size_t>(p)]) /
                     c.caudalSalida
               : v[k - 1];
    ++k;
  }
}

// Prints the system last assembled, so it has to be called before the next pollutant overwrites Ac
// and bc.
std::string Mass::textoMatrizContaminante() const {
  std::string t = std::string(Mesh::portada()) + "\n\n\nPOLLUTANT MATRIX:\n****************\n\n";
  char buf[64];
  for (int i = 1; i <= n; ++i) {
    std::snprintf(buf, sizeof buf, "c%d:\t", i);
    t += buf;
    for (float v : Ac[static_cast<std::size_t>(i - 1)]) {
      std::snprintf(buf, sizeof buf, "% 9.3f ", double(v));
      t += buf;
    }
    t += "\n";
  }
  for (int i = 1; i <= n; ++i) {
    std::snprintf(buf, sizeof buf, "\np%d:\t% 9.3f ", i, double(bc[static_cast<std::size_t>(i - 1)]));
    t += buf;
  }
  return t;
}

// Call it once per solution: each call adds the jet's flows to the faces and blends the jet cells
// again. Any later use of caudalesCaras sees the jet included, until calcularCaudalesCaras
// rewrites them.
std::vector<float> Mass::dameConcentracionesMedias() {
  std::size_t k = 1;
  for (int i = 1; i <= n; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    if (c.tipo == Cell::Chorro) {
      // Face flows count as positive outwards, hence the jet's outflow is added and its inflow
      // subtracted.
      c.caudalesCaras[static_cast<std::size_t>(c.caraSalidaChorro)] += c.caudalSalida;
      c.caudalesCaras[static_cast<std::size_t>(c.caraEntradaChorro)] -= c.caudalEntrada;
      for (int p = 0; p < P; ++p) {
        const auto& v = chorro[static_cast<std::size_t>(p)];
        if (k < v.size()) {
          float& x = c.concentraciones[static_cast<std::size_t>(p)];
          // The jet cell lies between sections k - 1 and k. With 0.002 and 0.0025 there and 0.005
          // in the cell, the result is (0.00225 + 0.005) / 2 = 0.003625.
          x = ((v[k] + v[k - 1]) / 2.0f + x) / 2.0f;
        }
      }
      ++k;
    } else if (c.tipo == Cell::Receptora) {
      c.caudalesCaras[static_cast<std::size_t>(c.caraEntradaChorro)] -= c.caudalRecibido;
    }
  }
  // The means start only after every jet cell has been blended, so they include the jet's share.
  std::vector<float> medias(static_cast<std::size_t>(P), 0.0f);
  double volumen = 0.0;
  std::vector<double> suma(static_cast<std::size_t>(P), 0.0);
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    volumen += c.volumen;
    for (int p = 0; p < P; ++p) suma[static_cast<std::size_t>(p)] += double(c.concentraciones[static_cast<std::size_t>(p)]) * c.volumen;
  }
  for (int p = 0; p < P; ++p)
    medias[static_cast<std::size_t>(p)] = volumen > 0.0 ? static_cast<float>(suma[static_cast<std::size_t>(p)] / volumen) : 0.0f;
  return medias;
}

} // namespace motor
