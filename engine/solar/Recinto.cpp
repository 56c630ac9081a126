/*
 * Finds the surface a ray meets first by testing the slots one by one and keeping the smallest
 * distance. One search covers the enclosure's own surfaces; another goes through the
 * sub-enclosures first and lets an own surface win only by a clear margin. Empty slots are
 * skipped, and on a miss the output arguments keep their former values. A box tree of the surfaces
 * is built on first demand and replaced once it no longer matches them.
 */
#include "engine/solar/Recinto.h"

#include <new>

#include "engine/solar/ArbolRecinto.h"
#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/geometry/Point3.h"
#include "engine/geometry/Rayo.h"
#include "engine/geometry/Superficie.h"

namespace motor {

namespace {
constexpr double kLejos = 1e10;
} // namespace

Recinto::Recinto(int n) : numero(n > 0 ? n : 0) {
  bool ok = true;
  try {
    superficies.assign(std::size_t(numero), nullptr);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) parar(3, "No hay memoria para el objeto RECINTO");
}

Recinto::~Recinto() = default;

const ArbolRecinto& Recinto::arbol() const {
  // The returned reference belongs to the cached tree, so a later call that rebuilds it can leave
  // an older reference dangling.
  if (!arbol_ || !arbol_->vigente(*this)) arbol_ = std::make_shared<const ArbolRecinto>(*this);
  return *arbol_;
}

bool Recinto::rayoMasCercano(const Rayo& rayo, int& indice) const {
  Point3 punto;
  return trazarRayo(rayo, punto, indice);
}

bool Recinto::trazarRayo(const Rayo& rayo, Point3& punto, int& indice) const {
  double mejor = kLejos;
  bool hay = false;
  for (int i = 0; i < numero; ++i) {
    const Superficie* s = superficies[std::size_t(i)];
    if (!s) continue;
    Point3 p;
    double d = 0.0;
    if (s->intersectarRayo(rayo, p, d) && d < mejor) {
      mejor = d;
      punto = p;
      indice = i;
      hay = true;
    }
  }
  return hay;
}

bool Recinto::trazarRayoNiveles(const Rayo& rayo, Point3& punto, int& indice, int& grupo) const {
  double mejor = kLejos;
  bool hay = false;
  for (int g = 0; g < numeroGrupos && g < int(grupos.size()); ++g) {
    const Recinto* r = grupos[std::size_t(g)];
    if (!r) continue;
    for (int i = 0; i < r->numero; ++i) {
      const Superficie* s = r->superficies[std::size_t(i)];
      if (!s) continue;
      Point3 p;
      double d = 0.0;
      if (s->intersectarRayo(rayo, p, d) && d < mejor && d > 0.001) {
        mejor = d;
        punto = p;
        indice = i;
        grupo = g;
        hay = true;
      }
    }
  }
  for (int i = 0; i < numero; ++i) {
    const Superficie* s = superficies[std::size_t(i)];
    if (!s) continue;
    Point3 p;
    double d = 0.0;
    // With a sub-enclosure hit at 5 m, an own surface must be nearer than 4.99 m. As mejor also
    // shrinks with own hits, a later own surface must beat an earlier one by the same 0.01 m.
    if (s->intersectarRayo(rayo, p, d) && d < mejor - 0.01 && d > 0.01) {
      mejor = d;
      punto = p;
      indice = i;
      grupo = kPropia;
      hay = true;
    }
  }
  return hay;
}

} // namespace motor
