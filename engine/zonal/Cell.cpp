/*
 * Turns the corners, kind and neighbours given to a cell into the geometry, sources and
 * coefficients of its balances. The calls depend on one another through the cell's fields: corners
 * first, then the centre, the faces, the volume, and last the correction that takes openings off
 * the faces. The kind set by the jet, receiver or outlet setters decides which sections and which
 * mass source are worked out. Steps that need air properties leave their results as they were
 * while no properties are attached.
 */
#include "engine/zonal/Cell.h"

#include "engine/climate/Properties.h"

namespace motor {

namespace {
constexpr float kPi = 3.1416f;
}

void Cell::ponEsquinas(const std::array<Punto3, 4>& este, const std::array<Punto3, 4>& oeste) {
  esquinasEste = este;
  esquinasOeste = oeste;
}

// Writes x and z alone, as ponY writes y alone, so the two can run in either order.
void Cell::ponEsquinasXZ(const std::array<std::array<float, 2>, 4>& xz) {
  for (std::size_t i = 0; i < 4; ++i) {
    esquinasEste[i][0] = esquinasOeste[i][0] = xz[i][0];
    esquinasEste[i][2] = esquinasOeste[i][2] = xz[i][1];
  }
}

void Cell::ponY(float yEste, float yOeste) {
  for (std::size_t i = 0; i < 4; ++i) {
    esquinasEste[i][1] = yEste;
    esquinasOeste[i][1] = yOeste;
  }
}

// The kind is a single value: whichever of the jet, receiver and outlet setters runs last decides
// it. The entrained flow is what the jet gains along the piece, so 0.10 kg/s in and 0.13 out give
// 0.03.
void Cell::ponChorro(float rEntrada, float rSalida, float mEntrada, float mSalida, float tEntrada,
                     float tSalida) {
  tipo = Chorro;
  radioEntrada = rEntrada;
  radioSalida = rSalida;
  caudalEntrada = mEntrada;
  caudalSalida = mSalida;
  caudalArrastrado = mSalida - mEntrada;
  temperaturaChorroEntrada = tEntrada;
  temperaturaChorroSalida = tSalida;
}

void Cell::ponReceptor(float r, float T, float m) {
  tipo = Receptora;
  radioRecibido = r;
  temperaturaRecibida = T;
  caudalRecibido = m;
}

void Cell::ponSalidaCircular(int cara, float diametro) {
  tipo = ConSalida;
  caraSalida = cara;
  areaSalida = kPi * diametro * diametro / 4.0f;
}

void Cell::ponSalidaRectangular(int cara, float a, float b) {
  tipo = ConSalida;
  caraSalida = cara;
  areaSalida = a * b;
}

void Cell::calcularCentro() {
  const auto& E = esquinasEste;
  // The diagonal from corner 0 to corner 3 cuts the section into two triangles, each with its own
  // centroid.
  const Punto3 c1 = Algebra::centroideTriangulo(E[0], E[2], E[3]);
  const Punto3 c2 = Algebra::centroideTriangulo(E[1], E[0], E[3]);
  // Repeating the last corner makes one of the two triangles flat, so the quadrilateral routine
  // returns the area of a single triangle.
  const float a1 = Algebra::areaCuadrilatero(E[0], E[2], E[3], E[3]);
  const float a2 = Algebra::areaCuadrilatero(E[0], E[1], E[3], E[3]);
  // Area weighting: with a1 = 1 and a2 = 3, t is 0.75 and the centre lies three quarters of the
  // way from c1 to c2. A section without area keeps c1 instead of dividing by zero.
  const float t = a1 + a2 > 0.0f ? a2 / (a1 + a2) : 0.0f;
  for (std::size_t k = 0; k < 3; ++k) centro[k] = c1[k] + t * (c2[k] - c1[k]);
  centro[1] = (esquinasEste[1][1] + esquinasOeste[1][1]) / 2.0f;
}

void Cell::calcularCaras() {
  const auto& E = esquinasEste;
  const auto& W = esquinasOeste;
  // The first and fourth corners passed must be opposite ones, because the area routine splits the
  // face along the line between them.
  areas[Arriba] = Algebra::areaCuadrilatero(W[0], W[1], E[0], E[1]);
  areas[Abajo] = Algebra::areaCuadrilatero(W[2], W[3], E[2], E[3]);
  areas[Norte] = Algebra::areaCuadrilatero(E[1], W[1], E[3], W[3]);
  areas[Sur] = Algebra::areaCuadrilatero(E[0], W[0], E[2], W[2]);
  areas[Este] = Algebra::areaCuadrilatero(E[0], E[1], E[2], E[3]);
  areas[Oeste] = Algebra::areaCuadrilatero(W[0], W[1], W[2], W[3]);
  const auto medio = [&](int cara, std::size_t a, std::size_t b) {
    centroCaraX[static_cast<std::size_t>(cara)] = (E[a][0] + E[b][0]) / 2.0f;
    centroCaraY[static_cast<std::size_t>(cara)] = centro[1];
    centroCaraZ[static_cast<std::size_t>(cara)] = (E[a][2] + E[b][2]) / 2.0f;
  };
  medio(Arriba, 0, 1);
  medio(Abajo, 2, 3);
  medio(Norte, 1, 3);
  medio(Sur, 0, 2);
  for (int cara : {Este, Oeste}) {
    centroCaraX[static_cast<std::size_t>(cara)] = centro[0];
    centroCaraZ[static_cast<std::size_t>(cara)] = centro[2];
  }
  centroCaraY[Este] = E[0][1];
  centroCaraY[Oeste] = W[0][1];
  if (tipo == Chorro) {
    seccionEntrada = kPi * radioEntrada * radioEntrada;
    seccionSalida = kPi * radioSalida * radioSalida;
  }
  if (tipo == Receptora) seccionRecibida = kPi * radioRecibido * radioRecibido;
}

void Cell::calcularVolumen() {
  // Positive only when the West plane has the larger y. It needs the whole East area, so it
  // belongs between calcularCaras and corregirAreas.
  volumen = (esquinasOeste[0][1] - esquinasEste[0][1]) * areas[Este];
}

// Subtracts in place from areas and sections that calcularCaras worked out. Run it once after each
// calcularCaras, since a second run would take the openings off again.
void Cell::corregirAreas() {
  if (tipo == Chorro) {
    areas[static_cast<std::size_t>(caraSalidaChorro)] -= seccionSalida;
    areas[static_cast<std::size_t>(caraEntradaChorro)] -= seccionEntrada;
  } else if (tipo == Receptora) {
    areas[static_cast<std::size_t>(caraEntradaChorro)] -= seccionRecibida;
  } else if (tipo == ConSalida && caraSalida >= 0 && caraSalida < kCaras) {
    areas[static_cast<std::size_t>(caraSalida)] -= areaSalida;
  }
}

// An entraining jet piece has a positive source and the receiver, which gets the jet's flow back,
// a negative one. A common cell keeps the value it had.
void Cell::calcularFuenteMasa() {
  if (tipo == Chorro) fuenteMasa = caudalArrastrado;
  else if (tipo == Receptora) fuenteMasa = -caudalRecibido;
  else if (tipo == ConSalida) fuenteMasa = 0.0f;
}

void Cell::actualizarDensidad() {
  if (propiedades) densidad = propiedades->densidad(temperatura);
}

// Reads the density and the height of the centre, so actualizarDensidad and calcularCentro come
// first.
void Cell::presionInicial() {
  if (propiedades)
    presion = propiedades->presionRelativa(densidad, temperatura) + densidad * 9.8f * centro[2];
}

void Cell::calcularConveccion(float largoX, float anchoY, float alto) {
  if (!propiedades) return;
  const float perimetro = 2.0f * largoX + 2.0f * anchoY;
  // Characteristic length of floor and ceiling, area over perimeter: a 4 by 3 m room gives 12 / 14
  // = 0.857 m.
  const float L = perimetro > 0.0f ? largoX * anchoY / perimetro : 0.0f;
  for (int c = 0; c < kCaras; ++c) {
    const auto k = static_cast<std::size_t>(c);
    // Codes from 0 up are not boundaries; those faces keep their coefficient. The face
    // temperatures must be set before this loop.
    if (vecinos[k] >= 0) continue;
    coeficientesConveccion[k] =
        c <= Abajo ? propiedades->coeficienteHorizontal(c, temperatura, temperaturasCaras[k], L)
                   : propiedades->coeficienteVertical(temperatura, temperaturasCaras[k], alto);
  }
}

// Drops earlier contents, even when the count is unchanged. A negative count is taken as 0.
void Cell::reservarContaminantes(int P) {
  numeroContaminantes = P < 0 ? 0 : P;
  const auto n = static_cast<std::size_t>(numeroContaminantes);
  concentraciones.assign(n, 0.0f);
  concentracionesPrevias.assign(n, 0.0f);
  for (auto* v : {&concentracionesCaras, &emisionesCaras, &coeficientesMasa})
    v->assign(n, std::array<float, kCaras>{});
}

// Fills the rows that reservarContaminantes made, so it has no effect before that call, and it
// reads the neighbours, which must already be set.
void Cell::ponCoeficientesMasa(float hpint) {
  for (auto& fila : coeficientesMasa)
    for (std::size_t k = 0; k < kCaras; ++k) fila[k] = vecinos[k] < 0 ? hpint : 0.0f;
}

} // namespace motor
