/*
 * Builds the linear system A T = b for the temperatures of a room's cells and writes solved values
 * back into them. ponCeldas fixes the n that the loops here run over, and the face temperatures,
 * wall coefficients and face flows kept in each Cell must be current before ensamblar reads them.
 * Solving is left to the caller, who takes A and b and returns the result through ponTemperaturas.
 * The densities, the mean and the heat balance are then derived from the temperatures stored in
 * the cells.
 */
#include "engine/zonal/Energy.h"

#include <algorithm>

#include "engine/climate/Properties.h"
#include "engine/zonal/Cell.h"
#include "engine/zonal/Domain.h"

namespace motor {

namespace {
// A flow carries m * cp * (T - 273.15), so each m * cp * T in the matrix needs its constant part
// on the right-hand side.
constexpr float kReferencia = 273.15f;
}

void Energy::leerDimensiones() {
  largoX = dominio->largoX;
  anchoY = dominio->anchoY;
  alto = dominio->alto;
}

// Slot 0 is a filler: 8 cells arrive as a vector of 9 and give n = 8. An empty vector must give 0
// rather than -1, because n also sizes the matrix.
void Energy::ponCeldas(const std::vector<Cell*>& c) {
  celdas = c;
  n = c.empty() ? 0 : static_cast<int>(c.size()) - 1;
}

void Energy::reservar() {
  A.assign(static_cast<std::size_t>(n), std::vector<float>(static_cast<std::size_t>(n), 0.0f));
  b.assign(static_cast<std::size_t>(n), 0.0f);
}

void Energy::liberar() {
  A.clear();
  b.clear();
}

void Energy::ponTemperaturaInicial(float T) {
  for (int i = 1; i <= n; ++i) celdas[static_cast<std::size_t>(i)]->temperatura = T;
}

// Copies the neighbours' temperatures of this moment, so it has to run again after ponTemperaturas
// for the faces to follow.
void Energy::ponTemperaturasCaras() {
  for (int i = 1; i <= n; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      const int j = c.vecinos[f];
      if (j < 0) c.temperaturasCaras[f] = dominio->dameTemperaturaCara(c.centro, static_cast<int>(f));
      else if (j > 0) c.temperaturasCaras[f] = celdas[static_cast<std::size_t>(j)]->temperatura;
    }
  }
}

void Energy::ponDensidadesCaras() {
  for (int i = 1; i <= n; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      const int j = c.vecinos[f];
      if (j < 0) c.densidadesCaras[f] = 0.0f;
      else if (j > 0) c.densidadesCaras[f] = celdas[static_cast<std::size_t>(j)]->densidad;
    }
  }
}

void Energy::actualizarCeldas() {
  for (int i = 1; i <= n; ++i) celdas[static_cast<std::size_t>(i)]->calcularConveccion(largoX, anchoY, alto);
}

void Energy::ensamblarConduccion() {
  reservar();
  const float k = propiedades->conductividad;
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    const auto r = static_cast<std::size_t>(i - 1);
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      const int j = c.vecinos[f];
      const float Af = c.areas[f];
      if (j < 0) {
        // Convection brings in hA * (Tw - T): the unknown T goes to the diagonal and the known
        // surface part to b.
        A[r][r] += c.coeficientesConveccion[f] * Af;
        b[r] += c.coeficientesConveccion[f] * Af * c.temperaturasCaras[f];
      } else if (j > 0 && c.distancias[f] > 0.0f) {
        // Added: a cell may meet one neighbour across two faces.
        const float g = k * Af / c.distancias[f];
        // With k = 0.03, area 2 and distance 0.5, g is 0.12 W/K: +0.12 on the diagonal, -0.12 in
        // the neighbour's column.
        A[r][r] += g;
        A[r][static_cast<std::size_t>(j - 1)] -= g;
      }
    }
  }
}

void Energy::ensamblar() {
  reservar();
  const float k = propiedades->conductividad, cp = propiedades->calorEspecifico;
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    const auto r = static_cast<std::size_t>(i - 1);
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      const int j = c.vecinos[f];
      const float Af = c.areas[f], m = c.caudalesCaras[f];
      if (j < 0) {
        const float hA = c.coeficientesConveccion[f] * Af;
        A[r][r] += hA;
        b[r] += hA * c.temperaturasCaras[f];
        // The outlet counts as a boundary face as well, so this enthalpy comes on top of the
        // convection just entered.
        if (j == Cell::Salida) {
          A[r][r] += m * cp;
          b[r] += m * cp * kReferencia;
        }
      } else if (j > 0) {
        const auto s = static_cast<std::size_t>(j - 1);
        const float g = c.distancias[f] > 0.0f ? k * Af / c.distancias[f] : 0.0f;
        A[r][r] += g;
        A[r][s] -= g;
        // Upwind: air leaving (m > 0) carries this cell's temperature, air entering the
        // neighbour's. For m = -0.01 and cp = 1000 the neighbour's column gets -10 and b gets
        // -2731.5, which together mean a gain of 10 * (Tj - 273.15).
        if (m > 0.0f) A[r][r] += m * cp;
        else if (m < 0.0f) A[r][s] += m * cp;
        b[r] += m * cp * kReferencia;
      }
    }
    const float fuente = c.fuenteMasa;
    // A positive source is air drawn out at the cell's own, unknown temperature; a negative one is
    // delivered at a known temperature, so it only enters b. Delivering 0.05 kg/s at 293.15 K with
    // cp = 1000 adds 1000 W.
    if (fuente > 0.0f) {
      A[r][r] += fuente * cp;
      b[r] += fuente * cp * kReferencia;
    } else if (fuente < 0.0f) {
      b[r] += -fuente * cp * (c.temperaturaRecibida - kReferencia);
    }
  }
}

void Energy::ponTemperaturas(const std::vector<float>& x) {
  for (int i = 1; i <= n && static_cast<std::size_t>(i - 1) < x.size(); ++i)
    celdas[static_cast<std::size_t>(i)]->temperatura = x[static_cast<std::size_t>(i - 1)];
}

void Energy::actualizarDensidades() {
  for (int i = 1; i <= n; ++i) celdas[static_cast<std::size_t>(i)]->actualizarDensidad();
}

std::vector<float> Energy::dameTemperaturas() const {
  std::vector<float> t(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) t[static_cast<std::size_t>(i - 1)] = celdas[static_cast<std::size_t>(i)]->temperatura;
  return t;
}

// Changes the jet cells as well as reading them, so a second call blends them again, and balance()
// called afterwards sees the blended values. With jet ends at 290 and 294 and a cell at 298, the
// cell becomes 0.67 * 292 + 0.33 * 298 = 293.98.
float Energy::dameTemperaturaMedia() {
  double suma = 0.0, volumen = 0.0;
  for (int i = 1; i <= n; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    if (c.tipo == Cell::Chorro)
      c.temperatura = 0.67f * (c.temperaturaChorroEntrada + c.temperaturaChorroSalida) / 2.0f + 0.33f * c.temperatura;
    suma += double(c.temperatura) * c.volumen;
    volumen += c.volumen;
  }
  return volumen > 0.0 ? static_cast<float>(suma / volumen) : 0.0f;
}

// A weighted mean of supply and surface temperatures: 100 W/K of supply at 290 K and 100 W/K of
// walls at 294 K give 292 K. Returns 0 when there is neither flow nor convection.
double Energy::temperaturaMezcla(double m0, double T0) const {
  const double cp = propiedades->calorEspecifico;
  double a = m0 * cp, b = m0 * cp * T0;
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    for (std::size_t f = 0; f < Cell::kCaras; ++f)
      if (c.vecinos[f] < 0) {
        const double hA = double(c.coeficientesConveccion[f]) * c.areas[f];
        a += hA;
        b += hA * c.temperaturasCaras[f];
      }
  }
  return a > 0.0 ? b / a : 0.0;
}

// Inner faces are left out because they only move heat within the room. Heat entering the air is
// positive in paredes and chorro, while salida is positive for heat lost.
Energy::Balance Energy::balance() const {
  Balance r;
  const double cp = propiedades->calorEspecifico;
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    const double T = c.temperatura;
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      if (c.vecinos[f] < 0)
        r.paredes += double(c.coeficientesConveccion[f]) * c.areas[f] * (double(c.temperaturasCaras[f]) - T);
      if (c.vecinos[f] == Cell::Salida) r.salida += double(c.caudalesCaras[f]) * cp * (T - kReferencia);
    }
    if (c.fuenteMasa > 0.0f) r.chorro -= double(c.fuenteMasa) * cp * (T - kReferencia);
    else if (c.fuenteMasa < 0.0f) r.chorro -= double(c.fuenteMasa) * cp * (double(c.temperaturaRecibida) - kReferencia);
  }
  return r;
}

} // namespace motor
