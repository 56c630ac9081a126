#pragma once
// What the interior solar distribution reads of the building: its
// enclosures and the marks of the surfaces that take part in the
// calculated distribution.  The building answers; tests give their own.
namespace motor {

class Recinto;

class RecintosEdificio {
 public:
  virtual ~RecintosEdificio() = default;

  // Outer faces of windows, exterior walls and roofs (group 1).
  virtual Recinto* dameRecintoExterior() = 0;
  // Virtual surfaces outside any zone (group 2).
  virtual Recinto* dameRecintoVirtual() = 0;
  // Shades (group 3).
  virtual Recinto* dameRecintoSombras() = 0;
  // The enclosure of zone i.
  virtual Recinto* dameRecintoZona(int i) = 0;
  // The enclosure kept for the surface at position i of the exterior
  // enclosure (a window's device faces; empty for walls and roofs).
  virtual Recinto* dameRecintoSuperficie(int i) = 0;
  // The interior-radiation space (VIRTUAL-SPACE = YES or INTERIOR-RADIATION
  // = CALCULATED), -1 when none.
  virtual int dameZonaRadiacion() = 0;
  // The building's mark number k: 1 when the surface takes part in the
  // calculated distribution and its rows are written.
  virtual int dameMarcaVirtual(int k) = 0;
  // Below 1: every exterior surface is prepared with its own enclosure.
  virtual int dameNumeroVirtuales() = 0;
};

} // namespace motor
