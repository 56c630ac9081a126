#pragma once
// The zonal model's mesh of one room.  This part holds the supply jet: its
// classification by the inlet's shape, place and buoyancy, its path through
// the room's x-z plane from free-jet relations (centreline, width, the two
// boundary lines, mass flow with the entrained air, centreline
// temperature), and the sections that cut it into jet cells.
#include <string>
#include <vector>

#include "engine/climate/Properties.h"

namespace motor {

class Domain;

class Mesh {
 public:
  enum TipoChorro { SinChorro = 0, Redondo = 1, Plano = 2 };
  enum PosicionChorro { Otra = 0, EnPared = 1, EnTecho = 2 };
  enum Flotacion { Isotermo = 0, Frio = 1, Caliente = 2 };

  Mesh();

  // Copies the room, its inlet and outlet and the partition counts.
  void leerDominio(const Domain& d);
  void clasificarChorro();
  // The jet's path point by point (0.01 m apart) until it leaves the room.
  void calcularTrayectoria();
  // Cuts the path into the sections of the jet cells: their width, flow,
  // temperature and boundary points; stops the run when a section lies
  // outside the room.
  void discretizarChorro();
  // The jet's status report ("Jet.dat").
  std::string informeChorro() const;

  // The room and its openings, in the room's frame.
  float largoX = 0, anchoY = 0, alto = 0;
  int formaEntrada = 0, formaSalida = 0;  // 1 round, 2 rectangular
  float entradaX = 0, entradaY = 0, diametroEntrada = 0;
  float salidaX = 0, salidaY = 0, diametroSalida = 0;
  float x0 = 0, y0 = 0, z0 = 0;           // inlet centre
  float xs = 0, ys = 0, zs = 0;           // outlet centre
  float V0 = 0, T0 = 0, Ta = 0;           // m/s, K, K
  float presionExterior = 0;
  int J = 0, C = 0;                       // jet and cross partitions
  int particionX = 0, particionY = 0, particionZ = 0;

  int tipoChorro = SinChorro, posicionChorro = Otra, flotacion = Isotermo;
  float D0 = 0;  // diameter of a round jet (equivalent for a rectangular inlet)
  float b0 = 0;  // slot width of a plane jet

  // The path, one entry a point.
  std::vector<float> X, Z, S, theta, W, RX, UZ, LX, DZ, m, T;
  int numeroPuntos = 0;
  float extincion = 0;  // path length where the jet has spent itself, m
  float anchoFinal = 0;
  // The sections k = 0 ... J.
  std::vector<float> anchoSeccion, caudalSeccion, temperaturaSeccion, LXs, DZs, RXs, UZs;

 private:
  void puntoPared(int i);
  void puntoTecho(int i);
  bool fuera(int i) const;

  Properties propiedades;
};

} // namespace motor
