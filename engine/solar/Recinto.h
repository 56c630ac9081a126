#pragma once
// An enclosure: the surfaces that rays and view factors are computed
// against (not owned), and the sub-enclosures searched before them.
#include <memory>
#include <vector>

namespace motor {

class ArbolRecinto;
class Point3;
class Rayo;
class Superficie;

class Recinto {
 public:
  // Position given by trazarRayoNiveles for a hit on an own surface.
  static constexpr int kPropia = 9999;

  // n surface slots, all empty, no sub-enclosures; the owner fills them.
  explicit Recinto(int n);
  ~Recinto();

  // The nearest own surface the ray hits (on equal distances the one that
  // comes first); false when it hits none.
  bool rayoMasCercano(const Rayo& rayo, int& indice) const;
  // The same, also giving the hit point.
  bool trazarRayo(const Rayo& rayo, Point3& punto, int& indice) const;
  // Searches every sub-enclosure first, then the own surfaces; grupo is the
  // sub-enclosure's position, or kPropia for an own surface.  A hit on a
  // sub-enclosure counts beyond 0.001 m; an own surface must lie beyond
  // 0.01 m and more than 0.01 m nearer than the best sub-enclosure hit.
  bool trazarRayoNiveles(const Rayo& rayo, Point3& punto, int& indice, int& grupo) const;

  // The box tree of the surfaces as they stand now (ArbolRecinto): kept
  // between calls and made again when a surface or its box has changed.
  const ArbolRecinto& arbol() const;

  int numero;
  std::vector<Superficie*> superficies;
  std::vector<Recinto*> grupos;
  int numeroGrupos = 0;

 private:
  mutable std::shared_ptr<const ArbolRecinto> arbol_;
};

} // namespace motor
