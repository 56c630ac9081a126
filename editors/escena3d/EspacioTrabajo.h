#pragma once
// The work plane of the 3D view: a flat coloured rectangle under the
// building at a chosen level, centred on the origin, with a north arrow in
// a ring in its corner at negative x and positive y, turned by the
// building's angle.  It carries its size, level, transmissivity,
// reflectivity and two bulb names, which the project file keeps in its
// WORK-SPACE record (the program hands the plane to the project file at
// start).  One per program, made with it; the 3D view gives it its
// renderer and its scene and moves it when the floor, the size, the level
// option or the building's angle may have changed.
#include <iosfwd>
#include <string>

#include <QColor>
#include <vtkSmartPointer.h>

#include "core/RegistroProyecto.h"

class Vedificio;
class vtkActor;
class vtkCellArray;
class vtkDiskSource;
class vtkPoints;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderer;

class EspacioTrabajo : public RegistroProyecto {
 public:
  EspacioTrabajo();
  ~EspacioTrabajo() override;
  EspacioTrabajo(const EspacioTrabajo&) = delete;
  EspacioTrabajo& operator=(const EspacioTrabajo&) = delete;

  // The 3D view's renderer (not owned) and scene, whose extents and axes
  // follow the plane read from a project (not owned; may be none).
  void ponVentanaVisualizacion(vtkRenderer* renderer) { renderer_ = renderer; }
  void ponEscena(Vedificio* escena) { escena_ = escena; }
  // The 3D view's level option "Llevar espacio de Trabajo a la Planta
  // actual" and its current floor's level: with the option on the plane
  // lies at that level, otherwise at its own.
  void ponNivelVista(bool llevarAPlantaActual, float cotaActual);

  // Builds the rectangle, the arrow and the ring at the plane's own level
  // and adds them to the renderer.
  void crearActores();
  // Places them again at the level of the view's option, the arrow turned
  // by the building's angle, and draws.
  void actualizarPosicion();

  // A new width or height re-places the plane; the same one does nothing.
  void ponAnchura(float anchura);
  void ponAltura(float altura);
  // The level stays until actualizarPosicion.
  void ponCota(float cota) { cota_ = cota; }
  void ponTransmisividad(float t) { transmisividad_ = t; }
  void ponReflectividad(float r) { reflectividad_ = r; }
  // Kept before the actors exist; once they do, the rectangle takes it at
  // once, lit by ambient light alone.
  void ponColor(const QColor& color);

  float dameAnchura() const { return anchura_; }
  float dameAltura() const { return altura_; }
  float dameCota() const { return cota_; }
  float dameTransmisividad() const { return transmisividad_; }
  float dameReflectividad() const { return reflectividad_; }
  const std::string& dameBulboTra() const { return bulboTra_; }
  const std::string& dameBulboRef() const { return bulboRef_; }
  const QColor& dameColor() const { return color_; }
  float dameAnguloNorte() const { return anguloNorte_; }

  // --- The WORK-SPACE record -------------------------------------------------
  void reiniciar() override;
  // Missing numbers keep their values, missing names become "Diffuse"; the
  // plane is placed again and the scene's extents become the plane's.
  void leer(const LeerBDL& registro) override;
  void escribir(std::ostream& fichero) const override;

  // What is drawn.
  vtkActor* actorPlano() const;
  vtkActor* actorFlecha() const;
  vtkActor* actorAnillo() const;
  vtkDiskSource* anillo() const;

 private:
  // The level of the view's option.
  float nivel() const;
  void ponerRectangulo(float z);
  void ponerFlecha(float z);
  void ponerAnillo();
  void dibujar();

  float anchura_ = 60;
  float altura_ = 60;
  float anguloNorte_ = 0;
  std::string bulboTra_ = "Default.bulb";
  std::string bulboRef_ = "Default.bulb";
  float transmisividad_ = 0;
  float reflectividad_ = 0.7f;
  QColor color_{0, 128, 128};
  bool actoresCreados_ = false;
  float cota_ = 0;
  bool llevarAPlantaActual_ = false;
  float cotaActual_ = 0;

  vtkRenderer* renderer_ = nullptr;
  Vedificio* escena_ = nullptr;
  vtkSmartPointer<vtkActor> plano_;
  vtkSmartPointer<vtkPoints> puntosPlano_;
  vtkSmartPointer<vtkPolyData> datosPlano_;
  vtkSmartPointer<vtkPolyDataMapper> mapperPlano_;
  vtkSmartPointer<vtkActor> flecha_;
  vtkSmartPointer<vtkPoints> puntosFlecha_;
  vtkSmartPointer<vtkPolyData> datosFlecha_;
  vtkSmartPointer<vtkPolyDataMapper> mapperFlecha_;
  vtkSmartPointer<vtkDiskSource> disco_;
  vtkSmartPointer<vtkPolyDataMapper> mapperAnillo_;
  vtkSmartPointer<vtkActor> anillo_;
};
