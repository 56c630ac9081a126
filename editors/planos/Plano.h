#pragma once
// A floor plan laid under the building in the 3D view: a bitmap picture (a
// scanned plan) shown as a textured rectangle, or a DXF drawing shown as
// blue lines over a white rectangle.  A plan lies horizontally at a level,
// has a unit (metres per pixel or per drawing unit) and an offset (X, Y),
// and may carry two reference markers, cones standing point-down on it
// (the first red, the second blue), by which it is placed and scaled.
//
// The plans of a project are the children of the plan list bdPlanos, which
// keeps a link to the reference plan (written as FIRST): the bitmap plan
// whose first reference point was given absolute coordinates, against which
// later bitmap plans are fitted.  Each plan is one PLANE record of the
// project file; its file is named there relative to the plans folder.
//
// A plan draws into a DestinoPlanos: the 3D view's renderer.  Without one
// it keeps its data and builds its actors without showing them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <vtkSmartPointer.h>

#include "core/Contenedor.h"
#include "editors/planos/LeerDXF.h"

class vtkActor;
class vtkBMPReader;
class vtkConeSource;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderer;
class vtkTexture;

// Where plans are drawn.  A plan whose destination has gone (the 3D view
// closed before the project) draws nowhere.
class DestinoPlanos {
 public:
  DestinoPlanos();
  virtual ~DestinoPlanos();
  DestinoPlanos(const DestinoPlanos&) = delete;
  DestinoPlanos& operator=(const DestinoPlanos&) = delete;
  virtual vtkRenderer* renderer() = 0;
  // Draws the view again (nothing while it cannot be drawn).
  virtual void renderizar() = 0;
};

// The destination of the plans read with a project; the 3D view installs
// its own.  Null while none is installed.  Returns the one installed before.
DestinoPlanos* destinoPlanos();
DestinoPlanos* instalarDestinoPlanos(DestinoPlanos* destino);

class Plano : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 32;
  enum Clase { kBMP = 0, kDXF = 1 };
  // A fresh bitmap plan shows 32 pixels a metre.
  static constexpr float kUnidadInicial = 1.0f / 32.0f;
  // The picture or backing lies 5 mm below the level, the lines 0.5 mm above.
  static constexpr double kBajoCota = -0.005;
  static constexpr double kSobreCota = 0.0005;

  // Gives the object factory code 32.
  static void registrar();

  explicit Plano(const std::string& nombre);
  // Takes its actors out of the view.
  ~Plano() override;

  // Loads a bitmap plan (8 bits a pixel or more) at the level, 1/32 m a
  // pixel with its lower-left corner at (0, 0).  False, after the message,
  // when the file is missing, of fewer bits or one pixel wide.
  bool cargarBMP(const std::string& fichero, DestinoPlanos* destino, float cota);
  // Shows a drawing read by LeerDXF (its extents in metres) with the
  // layers shown: its corner at (X, Y), on a white rectangle of its extents
  // taken out to whole metres.  False, after the message, when the drawing
  // has no width.
  bool cargarDXF(DestinoPlanos* destino, float cota, vtkPolyData* dibujo, const LeerDXF::Extension& extension,
                 const std::vector<std::string>& capas);

  // Sets the unit; a bitmap plan is redrawn at that scale.
  void situar(float unidad);
  // Moves the plan and its markers to the level.
  void ponCota(float cota);
  // Places a reference marker on the plan at (x, y).
  void ponReferencia1(float x, float y);
  void ponReferencia2(float x, float y);
  // Moves the plan so that its first marker lands on (x, y); the second
  // marker stays where it was.
  void situarReferencia(float x, float y);
  // Scales and moves a bitmap plan so that its two markers fall on those of
  // the reference plan.  False, after the message, when either plan lacks a
  // marker or has both on one point (nothing changes).
  bool calibrar(const Plano& referencia);
  void mostrarPlano();
  void ocultarPlano();

  // The PLANE record.  A file outside the plans folder is first copied in
  // (never over another file) and the plan names it by its name there.
  void escribirBDL(std::ostream& fichero) override;
  // Reads the PLANE record and loads the plan into the destination.  When
  // it cannot be loaded the plan leaves its list and is deleted (false).
  bool leer(LeerBDL* lector, DestinoPlanos* destino);
  // leer with the installed destination.
  void leerBDL(LeerBDL* lector) override;

  int dameClase() const { return clase_; }
  void ponClase(int clase) { clase_ = clase; }
  bool esDXF() const { return clase_ == kDXF; }
  const std::string& dameFichero() const { return fichero_; }
  void ponFichero(const std::string& fichero) { fichero_ = fichero; }
  float dameUnidad() const { return unidad_; }
  // The unit alone (the scale it was loaded at), without redrawing.
  void ponUnidad(float unidad) { unidad_ = unidad; }
  float dameCota() const { return cota_; }
  float dameX() const { return x_; }
  float dameY() const { return y_; }
  bool esVisible() const { return visible_; }
  bool esPrimero() const { return primero_; }
  void ponPrimero(bool primero) { primero_ = primero; }
  const std::vector<std::string>& dameCapas() const { return capas_; }
  // The marker's point (x, y), none while it is not placed.
  std::optional<std::array<float, 2>> dameReferencia1() const;
  std::optional<std::array<float, 2>> dameReferencia2() const;
  // Width and height of the picture or backing in metres.
  std::array<double, 2> dameTamano() const;

  // The actors (null until loaded): the picture or the white backing, the
  // lines, the markers.
  vtkActor* dameActorFondo() const;
  vtkActor* dameActorLineas() const;
  vtkActor* dameActorReferencia1() const;
  vtkActor* dameActorReferencia2() const;

 private:
  struct Rectangulo {
    vtkSmartPointer<vtkPolyData> datos;
    vtkSmartPointer<vtkPolyDataMapper> mapper;
    vtkSmartPointer<vtkActor> actor;
  };
  struct Marca {
    vtkSmartPointer<vtkConeSource> cono;
    vtkSmartPointer<vtkPolyDataMapper> mapper;
    vtkSmartPointer<vtkActor> actor;
    float x = 0;
    float y = 0;
  };

  void rectangulo(double ancho, double alto, bool textura);
  void colocarActores();
  void ponReferencia(int i, float x, float y);
  void quitarDeVista();
  void anadirAVista(vtkActor* actor);
  void renderizar();
  // The destination while it lives, else null.
  DestinoPlanos* destino() const;
  vtkRenderer* renderer() const;
  bool soltar();

  int clase_ = kBMP;
  std::string fichero_;
  float cota_ = 0;
  std::int32_t estadoCota_ = ESTADO_DEFECTO;
  bool visible_ = false;
  float unidad_ = kUnidadInicial;
  std::int32_t estadoUnidad_ = ESTADO_DEFECTO;
  float x_ = 0;
  std::int32_t estadoX_ = ESTADO_DEFECTO;
  float y_ = 0;
  std::int32_t estadoY_ = ESTADO_DEFECTO;
  DestinoPlanos* destino_ = nullptr;
  // Last pixel column and row of a bitmap.
  int columna_ = 0;
  int fila_ = 0;
  vtkSmartPointer<vtkBMPReader> lector_;
  vtkSmartPointer<vtkTexture> textura_;
  Rectangulo fondo_;
  // The drawing's rectangle of a DXF plan, in metres.
  double anchoDXF_ = 0;
  double altoDXF_ = 0;
  vtkSmartPointer<vtkPolyDataMapper> mapperLineas_;
  vtkSmartPointer<vtkActor> lineas_;
  std::array<Marca, 2> marcas_;
  bool primero_ = false;
  std::vector<std::string> capas_;
};
