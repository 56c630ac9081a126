#pragma once
// The zonal model's mesh of one room: the supply jet (its classification by
// the inlet's shape, place and buoyancy, its path through the room's x-z
// plane from free-jet relations: centreline, width, the two boundary lines,
// mass flow with the entrained air, centreline temperature; and the
// sections that cut it into jet cells), and the cells: with the jet off a
// regular grid of the X-, Y- and Z-partitions, with the jet on a grid fitted
// to the jet (a band of jet cells, staircase regions beside it, a block at
// its end, strips along floor and ceiling and a column to the far wall),
// repeated in layers across y with the jet in the middle layer.
#include <memory>
#include <string>
#include <vector>

#include "engine/climate/Properties.h"
#include "engine/zonal/Cell.h"

namespace motor {

class Domain;

class Mesh {
 public:
  enum TipoChorro { SinChorro = 0, Redondo = 1, Plano = 2 };
  enum PosicionChorro { Otra = 0, EnPared = 1, EnTecho = 2 };
  enum Flotacion { Isotermo = 0, Frio = 1, Caliente = 2 };

  Mesh();

  // The space, named in the mesh's stops.
  void ponNombre(const std::string& n) { nombre = n; }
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
  // The banner line of the model's trace files.
  static const char* portada();

  // Jet on: the section arrays and an empty cell array.
  void reservarMallaChorro();
  // Jet on: the sections, the jet-fitted grid of the first layer, the
  // layers and their y lines.  A ceiling jet, which falls straight down,
  // is laid as a straight wall jet in the frame turned by a right angle
  // (x down from the ceiling, z along the room's x) and turned back.
  void construirMallaChorro();
  // Jet on: properties, neighbours, boundaries with the outlet's face, the
  // jet cells of the middle layer and the cell receiving the jet, outlet
  // cells, centres, distances, faces, volumes and the jet's and outlet's
  // shares of the faces.
  void crearCeldasChorro();
  // The slot matrix of the far column ("M_r.dat").
  std::string textoColumna() const;
  // The first cell without volume (0: none): a jet that leaves the room
  // before it is spent repeats its last section, and such a mesh cannot be
  // solved.
  int celdaSinVolumen() const;

  // Jet off: the regular grid, layer by layer across y, each layer's cells
  // from the top row down and South to North within a row.
  void construirMallaSinChorro();
  // Jet off: the cells' properties, neighbours, boundaries (the outlet's
  // face with them), outlet cells, centres, distances, faces and volumes.
  void crearCeldasSinChorro();
  int dameNumeroCeldas() const { return numeroCeldas; }
  // The cells, numbered from 1 (slot 0 empty).
  const std::vector<std::unique_ptr<Cell>>& dameCeldas() const { return celdas; }
  void liberar();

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

  std::vector<float> lineasX, lineasY, lineasZ;  // the regular grid's lines
  int celdasPorCapa = 0;
  // The jet's mesh: the sections as they stand (the band), whether the
  // grid was laid in the turned frame (a ceiling jet), the far column's
  // slots (x, z by row; two slots a row) and the y lines of the layers.
  std::vector<float> bandaLX, bandaDZ, bandaRX, bandaUZ;
  bool girado = false;
  std::vector<std::array<float, 2>> columna;
  std::vector<float> lineasYChorro;
  int receptora = 0;  // the cell receiving the jet (0: none)

 private:
  void puntoPared(int i);
  void puntoTecho(int i);
  bool fuera(int i) const;
  // Each face takes the number of the cell whose matching corners equal its
  // own exactly; then the room's boundaries, and the outlet's face.
  void buscarVecinos();
  void marcarFronteras();
  // Outlet cells, centres, distances, faces and volumes.
  void completarCeldas();
  // The first layer's cells of the jet's mesh in the frame of the mesh.
  std::vector<std::array<std::array<float, 2>, 4>> laminaChorro(float largo, float altura);

  std::vector<std::unique_ptr<Cell>> celdas;  // slot 0 empty
  int numeroCeldas = 0;

  Properties propiedades;
  std::string nombre;
};

} // namespace motor
