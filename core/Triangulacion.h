#pragma once
// Ear-clipping triangulation of a simple plane polygon given as 2D points
// (the ear test of O'Rourke, Computational Geometry in C, worked on floats
// with a collinearity tolerance).  Each triangle is reported as three indices
// into the caller's point list.  The outline is expected counter-clockwise
// (inside to the left of its edges).
#include <array>
#include <vector>

// One node of the circular, doubly linked list of remaining vertices.
struct tVertex {
  int vnum = 0;          // position in the caller's list
  float v[2] = {0, 0};   // x, y
  bool ear = false;      // currently an ear tip
  int next = -1;         // following node
  int prev = -1;         // preceding node
};

class Triangulacion {
 public:
  // Doubled triangle area (caller's units squared) at or below which three
  // points count as collinear.
  static constexpr double TOLERANCIA_COLINEAL = 0.5;

  Triangulacion() = default;

  // Appends one node per point, in order.
  void ponVertices(const float (*puntos)[2], int n);
  void ponVertices(const std::vector<std::array<float, 2>>& puntos);
  int dameNumeroVertices() const { return static_cast<int>(puntos_.size()); }

  // Cuts the polygon into n - 2 triangles, written in clipping order.  When a
  // pass over the remaining vertices finds no ear (a crossing or clockwise
  // outline) the triangulation stops: the triangles found so far are left in
  // the output, a dump of the remaining list goes to standard output and the
  // result is false.  An outline whose small corners fall under the
  // collinearity tolerance is tried again with a tolerance scaled to its size.
  bool triangular(std::vector<std::array<int, 3>>& triangulos);

 private:
  bool intentar(double tolerancia, std::vector<std::array<int, 3>>& triangulos, std::vector<tVertex>& nodos,
                int& cabeza, int& quedan) const;
  int indiceDe(const tVertex& n) const;

  std::vector<std::array<float, 2>> puntos_;
};
