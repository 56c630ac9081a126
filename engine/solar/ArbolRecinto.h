#pragma once
// "Does this ray hit anything?" against an enclosure's surfaces, through a
// tree of the boxes that hold each surface's possible hit points, so that a
// ray meets only the surfaces whose box it crosses instead of all of them.
// The answer is the one the enclosure's own search gives: every surface the
// tree keeps out could not report a hit, and every other surface is asked
// with its own ray test.  Made from the enclosure as it stands; the
// enclosure keeps it for the grids of all its surfaces while vigente() says
// that its slots hold the same surfaces and no box has changed since.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry/Point3.h"

namespace motor {

class Rayo;
class Recinto;
class Superficie;

class ArbolRecinto {
 public:
  explicit ArbolRecinto(const Recinto& recinto);

  // True when the ray hits some surface of the enclosure (what
  // Recinto::trazarRayo answers).
  bool algunImpacto(const Rayo& rayo) const;

  // For each direction, how many of the points send a ray along it that
  // hits nothing: the count algunImpacto gives ray by ray.  A surface is
  // asked only where some of the points may lie in front of its plane
  // (Superficie::planoDelantero) and along the directions it can be reached
  // (alcanzableEnDireccion): the others answer no to those rays and do
  // nothing else, so leaving them out changes no count and no stop.
  void libresPorDireccion(std::span<const Point3> puntos, std::span<const Vector3> direcciones,
                          std::vector<int>& libres) const;
  // True while the enclosure holds the same surfaces in the same slots and
  // no surface of the process has been made, destroyed or given another box
  // (Superficie::generacionCajas) since the tree was made.
  bool vigente(const Recinto& recinto) const;

 private:
  struct Caja {
    double minimo[3], maximo[3];
  };
  struct Nodo {
    Caja caja;
    int primero = 0;  // leaf: first surface in `hojas`; inner node: left child
    int cuantos = 0;  // leaf: its surfaces; inner node: 0 (right child follows the left subtree)
    int derecho = 0;
    std::uint64_t grupos = 0;  // bitGrupo of every surface below
  };
  // The bit of group g in a node's groups: past 63 groups, one bit stands
  // for all the others.
  static std::uint64_t bitGrupo(int g) { return std::uint64_t(1) << (g < 63 ? g : 63); }

  int construir(std::vector<int>& orden, int desde, int hasta);
  // A ray as the box test takes it: origin, the inverse of each direction
  // component (0 where the component is), and the widening of its boxes.
  struct RayoCaja {
    double o[3], inversa[3];
    bool paralelo[3];
    double margen;
  };
  static bool cruza(const Caja& c, const RayoCaja& r);
  static RayoCaja rayoCaja(const Rayo& rayo);
  // The rays of a grid along one direction, from every point of a box:
  // the ray from the box's centre, whose box test widens each box by the
  // points' half-extent, the largest margin a ray of theirs takes, and a
  // part in 1e9 of the coordinates against rounding.
  struct Haz {
    RayoCaja centro;
    double ensanche[3];
  };
  static bool cruzaHaz(const Caja& c, const Haz& h);
  // The walk both searches make: from the root, left before right, into the
  // nodes for which entra(k, nodo) holds; hoja(i) for each surface of a
  // leaf reached, by its position in hojas_, until one returns true (then
  // so does recorrer).  A median split keeps the depth within the stack's 64.
  template <typename Entra, typename Hoja>
  bool recorrer(Entra&& entra, Hoja&& hoja) const;
  // Appends to lista the surfaces of the leaves whose box (and every box
  // above it) the bundle meets, under nodes whose groups hold a bit of
  // activos, whose group is marked in porGrupo and for which delante(i)
  // holds: their positions in hojas_, rising.  Nodes without a group of
  // riesgo are passed over where the bundle misses their near box of the
  // classes in clases (cercaDelHaz).
  struct FiltroCerca {
    std::uint64_t riesgo;
    std::uint8_t clases;
    const double *minimo, *maximo;  // the box of the points
    // A box that holds every point where a ray of the bundle may meet a
    // node's box (widened by the ray's margin): a node outside it is passed
    // over without the bundle's test.
    Caja tramo;
  };
  template <typename Delante>
  void candidatasHaz(const Haz& h, const unsigned char* porGrupo, std::uint64_t activos, const FiltroCerca& cerca,
                     Delante&& delante, std::uint64_t sello, std::vector<int>& lista) const;
  // Along which of a grid's directions each group can be reached
  // (alcanzableEnDireccion, which depends on the normal alone): porGrupo[d *
  // grupos + g], and for each direction the bits of the groups reached.
  // Grids of surfaces of one orientation ask the same directions: the
  // answers for the last few sets of directions are kept.
  struct Alcance {
    std::vector<Vector3> direcciones;
    std::vector<unsigned char> porGrupo;
    std::vector<std::uint64_t> activos;
    // cercaPorGrupo[d * grupos + g]: the group's surfaces can be told by
    // their near box along d (PoliArea::cercaEnDireccion).
    std::vector<unsigned char> cercaPorGrupo;
    // For each direction, the bits of the groups reached along it that a
    // node's near boxes do not cover (of no class, or not told along it),
    // and the classes of the others.
    std::vector<std::uint64_t> riesgo;
    std::vector<std::uint8_t> clases;
  };
  const Alcance& alcanceDe(std::span<const Vector3> direcciones) const;
  // algunImpacto's walk: the surfaces without a box, then those of each
  // leaf whose box (and every box above it) the ray crosses, left to right.
  bool buscar(const Rayo& rayo) const;

  std::vector<const Superficie*> ranuras_;  // the enclosure's slots as they were
  std::uint64_t generacion_ = 0;            // Superficie::generacionCajas() then
  std::vector<const Superficie*> sinCaja_;  // asked for every ray
  std::vector<Caja> cajas_;                 // of the surfaces with a box, by position
  std::vector<const Superficie*> conCaja_;
  std::vector<const Superficie*> hojas_;    // conCaja_ in tree order
  std::vector<Nodo> nodos_;
  std::vector<int> nodoDeHoja_;   // the leaf node of each surface of hojas_
  double margen_ = 0.0;  // widening of every box against rounding of the hit point
  double cota_ = 0.0;    // the largest |coordinate| of any node's box
  // Of every surface, hojas_ then sinCaja_: its plane, and its group of
  // surfaces of one normal (bit for bit, as dameNormal gives it).
  struct Plano {
    Point3 origen;
    Vector3 normal;
    bool conocido = false;
  };
  std::vector<Plano> planos_;
  // Of every surface of hojas_: its box, and where its hit points can lie
  // (PoliArea::cercania; conocida false for a surface that cannot tell).
  std::vector<Caja> cajasHojas_;
  struct Cerca {
    double minimo[3], maximo[3], fijo[3], porAltura[3];
    bool conocida = false;
    int eje = -1;  // the axis of a normal along one axis alone
  };
  std::vector<Cerca> cercas_;
  // Whether no ray of the bundle along a direction for which its group can
  // be told by its near box gets a hit from surface i of hojas_.
  bool lejosDelHaz(std::size_t i, const Haz& h, const double minimo[3], const double maximo[3],
                   std::uint64_t sello) const;
  // The hit point's rounding for the call's points and the hit points in a
  // node's box (PoliArea::alturaImpacto), found when first asked in a call.
  struct Redondeo {
    std::uint64_t sello = 0;
    double error[3] = {0, 0, 0};
    double altura = 0.0;
    double alturaEje[3] = {0, 0, 0};
    bool enMargen = false;  // error within margen_ on every axis
  };
  mutable std::vector<Redondeo> redondeos_;
  const Redondeo& redondeoDe(int nodo, const double minimo[3], const double maximo[3], std::uint64_t sello) const;
  // The classes of areas whose normal lies along one axis, each way (2 axis
  // + 1 for the negative way): of each group its class (-1 for the others:
  // other normals, other kinds); of each node the classes below it, and for
  // each class the box of its surfaces' near boxes widened by fijo (their
  // boxes for those that cannot tell); of each class the largest porAltura.
  static constexpr int kClases = 6;
  std::vector<int> claseDeGrupo_;
  std::vector<std::uint8_t> clasesNodo_;
  std::vector<Caja> cercasNodo_;  // kClases a node
  double porAlturaClase_[kClases][3] = {};
  // Whether the bundle may get a hit from a surface of the node along a
  // direction whose groups reached in it are told by their near boxes.
  bool cercaDelHaz(int k, const Nodo& n, const Haz& h, const FiltroCerca& cerca, std::uint64_t sello) const;
  // For the grids' first test of a known plane: its normal's position in
  // normalesPlanos_ (-1 for the others) and origen . normal less the margins
  // in the largest |coordinate| of origen.
  struct Rapido {
    double umbral = 0.0;
    int normal = -1;
  };
  std::vector<Rapido> rapidos_;
  std::vector<std::array<double, 3>> normalesPlanos_;
  std::vector<int> grupo_;
  std::vector<const Superficie*> delGrupo_;  // a surface of each group
  // Of each group, the normal (in normalesPlanos_) of its first known plane
  // and the least umbral of its surfaces of that normal; -infinity when one
  // of them has none, or another normal (-1 and -infinity for a group
  // without known planes).  A grid whose limite of that normal lies below
  // it has no candidate in the group.
  std::vector<int> normalDeGrupo_;
  std::vector<double> umbralDeGrupo_;
  // libresPorDireccion's answers kept within one call: for each surface,
  // whether some point may lie in front of its plane, valid where the
  // stamp is the call's (llamada_).
  mutable std::vector<std::uint64_t> delante_;
  mutable std::uint64_t llamada_ = 0;
  // The nodes whose box holds the centre of the call's bundle, marked with
  // the call's stamp: every ray of the bundle starts in them.
  mutable std::vector<std::uint64_t> conCentro_;
  mutable std::vector<Alcance> alcances_;
  mutable std::size_t siguienteAlcance_ = 0;
};

} // namespace motor
