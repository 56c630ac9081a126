#pragma once
// The sun in the 3D view: the positions of the sun that the window sun view
// leaves in "Posicion.dat" of the temporary folder (a line "%f %f %d", two
// values of its own and the number of positions, then x y z of each: the
// hours 0 to 23 of 21 December, 21 September and 21 June), the shadow
// sweep through them, the sun mesh (the positions of the three days as
// faint spheres around the building joined by blue lines) and the pick of
// one of its spheres, which casts the building's shadows for it.
//
// In a position (x, y) is the horizontal way the light travels and z the
// height of the sun's direction; one with z above -0.1 counts (the others
// are under the horizon).  Its light runs along (x, y, -z); its sun stands
// at 0.7 times the work plane's width along the other way, (-x, -y, z).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <vtkActor.h>
#include <vtkSmartPointer.h>

#include "editors/escena3d/Actores.h"
#include "editors/escena3d/SombrasGeometria.h"

class QObject;
class Vedificio;
class vtkRenderer;
class vtkPolyData;

// What "Posicion.dat" holds.
struct PosicionesSol {
  // The file could be opened.
  bool existe = false;
  // Not empty: the file is cut or holds a non-number (the message, which
  // names the file); nothing of it is used.
  std::string error;
  // In file order, as many as the header announces.
  std::vector<sombras::Vector> posiciones;

  static PosicionesSol leer(const std::string& ruta);
  // The sun is above the horizon (z above -0.1).
  static bool valida(const sombras::Vector& p);
  static sombras::Vector luz(const sombras::Vector& p);
  static sombras::Vector sol(const sombras::Vector& p, double anchuraTrabajo);
};

class SolEnVista {
 public:
  // Runs a step of the sweep later (the program: on the event loop; tests:
  // when they say).
  using Programar = std::function<void(std::function<void()>)>;

  // The scene (not owned) and the work plane's width (none: 60 m).
  explicit SolEnVista(Vedificio& escena, std::function<float()> anchuraTrabajo = {});
  ~SolEnVista();
  SolEnVista(const SolEnVista&) = delete;
  SolEnVista& operator=(const SolEnVista&) = delete;

  void ponAnchuraTrabajo(std::function<float()> anchura) { anchura_ = std::move(anchura); }
  void ponProgramador(Programar programar) { programar_ = std::move(programar); }
  // "Posicion.dat" of the temporary folder.
  static std::string rutaPosiciones();

  // The shadow sweep: a yellow sun goes through the file's positions, one
  // a step, the shadows cast for each; after the last the building has its
  // colours back and no shadows.  A click while it runs ends it so.  A
  // missing file does nothing; a bad one shows its message.
  void barrido();
  bool barriendo() const { return barriendo_; }
  vtkActor* marcadorSol() const { return marcador_.actor; }

  // The sun mesh shown or hidden.  It is made from the file at the first
  // click that finds the file good (at most 72 positions: three days of 24
  // hours) and stays as made; hidden, its spheres are faint again and the
  // building has its colours back and no shadows.
  void malla();
  bool mallaCreada() const { return mallaCreada_; }
  bool mallaVisible() const { return mallaVisible_; }
  // The spheres, hour by hour and, within an hour, day by day; each one's
  // position's index in the file (day * 24 + hour).
  const std::vector<Esfera>& esferas() const { return esferas_; }
  const std::vector<int>& indicesEsferas() const { return indices_; }
  vtkActor* actorMalla() const;
  vtkPolyData* lineasMalla() const;

  // A right press on the view while the mesh is shown: the sphere under the
  // pixel (rows from the top) casts the shadows, anywhere else they go.
  void pulsarDerecho(int x, int y);
  // The sphere under the pixel (-1: none).
  int esferaEn(int x, int y) const;
  // The shadows of the sphere's sun (-1: none, the shadows go); a sphere
  // too near the centre counts as none.
  void elegirEsfera(int indice);

 private:
  void paso(std::size_t i);
  void terminarBarrido();
  void programar(std::function<void()> paso);
  bool crearMalla();
  void apagarEsferas();
  double anchura() const;
  void sinSombras();

  Vedificio& escena_;
  // The scene's (it outlives the scene).
  vtkSmartPointer<vtkRenderer> renderer_;
  std::function<float()> anchura_;
  Programar programar_;
  std::unique_ptr<QObject> contexto_;
  // The sweep.
  bool barriendo_ = false;
  std::vector<sombras::Vector> pendientes_;
  Esfera marcador_;
  bool marcadorEnVista_ = false;
  // Steps of a sweep that has ended do nothing.
  int barridoActual_ = 0;
  // The mesh.
  bool mallaCreada_ = false;
  bool mallaVisible_ = false;
  std::vector<Esfera> esferas_;
  std::vector<int> indices_;
  std::vector<sombras::Vector> centros_;
  vtkSmartPointer<vtkActor> actorMalla_;
  vtkSmartPointer<vtkPolyData> datosMalla_;
};
