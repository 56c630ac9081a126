#pragma once
// Reader of the line geometry of an ASCII DXF drawing: the entities LINE,
// LWPOLYLINE, POLYLINE (with its VERTEX entities), CIRCLE and ARC, those of
// the layers to show, as 2D segments.  The segments lie just above height 0,
// shifted so that the lower-left corner of the drawing's extents is the
// origin, and are scaled from drawing units to metres by a unit factor.
//
// The file is read as pairs of lines: a group code and its value, each
// without its blanks (a right-justified code reads as the code, a layer "A B"
// as "AB"), CR LF or LF, in Windows-1252 or UTF-8, or in UTF-16 with its
// byte-order mark (a binary DXF, or NUL bytes in the text, are refused with
// the reason).  Sections are named on group 2, entities and table
// entries on group 0, so a layer called "LINE" is only a layer.  A value that
// is no plain decimal number where one is expected (in any group of
// numbers, read or not), a number beyond what a
// drawing holds, a group code out of its range, a file cut short (no "EOF"
// pair, or a code without its value) and a drawing without any entity stop
// the read with a message naming the file and, where there is one, its
// line.  Only regular files are read (no folder, FIFO or device), up to
// kTamanoMaximo bytes.  The extents are those of every entity of the drawing, whatever
// its layer (a pass before the read): from its first point, never from the
// header.  Circles and arcs are drawn with 72 straight steps.
//
// Three modes, one per caller: the 3D editor loading a plan (the user picks
// the layers), a plan read back from a project (its stored layers; a missing
// drawing may be located and copied into the plans folder) and the 2D editor
// (a picture of the drawing).  One reader serves one read.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <vtkSmartPointer.h>

class QImage;
class vtkPolyData;

class LeerDXF {
 public:
  // Most segments one read may hold.
  static constexpr int kCapacidad = 1000000;
  // Largest file read, in bytes.
  static constexpr std::uintmax_t kTamanoMaximo = std::uintmax_t{512} << 20;
  // Largest magnitude of a coordinate, radius or angle in drawing units:
  // a millimetre drawing 1000 km across still fits.
  static constexpr double kCoordenadaMaxima = 1e9;
  // Highest group code.
  static constexpr int kCodigoMaximo = 1071;
  // Straight steps of a circle or an arc.
  static constexpr int kPasosArco = 72;
  // Height of every point: just above the plan's level.
  static constexpr double kAlturaPuntos = 0.00005;
  // Pixels per drawing unit of the 2D editor's picture, and its largest side.
  static constexpr float kPixelesPorUnidad2D = 32.0f;
  static constexpr int kLadoMaximo2D = 8192;

  struct Extension {
    float minimoX = 0;
    float maximoX = 0;
    float minimoY = 0;
    float maximoY = 0;
  };

  // The layer choice of the 3D mode: given the drawing's layers, removes
  // those the user does not want to see; false when the user gives up the
  // load.  With none installed every layer is shown.
  using ElegirCapas = std::function<bool(std::vector<std::string>& capas)>;
  // The unit of the 3D mode, asked once the drawing has been read: metres
  // per drawing unit (above 0); false when the user gives up the load.
  using PedirUnidad = std::function<bool(float& unidad)>;
  // Returns the one installed before.
  static ElegirCapas instalarElegirCapas(ElegirCapas elegir);

  explicit LeerDXF(int capacidad = kCapacidad);
  ~LeerDXF();
  LeerDXF(const LeerDXF&) = delete;
  LeerDXF& operator=(const LeerDXF&) = delete;

  // 3D mode: the drawing at the full path, with `unidad` metres per drawing
  // unit (above 0).  Null, after the message, when it cannot be read.
  vtkSmartPointer<vtkPolyData> leerVista3D(const std::string& ruta, float unidad);
  // The same with the unit asked (and then the layers) once the drawing is
  // known to read; null without a message when either question is given up
  // (cancelada()).
  vtkSmartPointer<vtkPolyData> leerVista3D(const std::string& ruta, const PedirUnidad& pedirUnidad);
  bool cancelada() const { return cancelada_; }
  // The unit of the last 3D or plan read.
  float unidad() const { return unidad_; }
  // Plan mode: the file named relative to the plans folder, showing the
  // layers given (a plan read back from a project).  A missing drawing may
  // be located by the user: it is then copied into the plans folder (under a
  // free name when another file holds its name there) and `fichero` becomes
  // the name it has there.  Null when it cannot be read.
  vtkSmartPointer<vtkPolyData> leerPlano(std::string& fichero, float unidad,
                                         const std::vector<std::string>& capas);
  // 2D mode: draws every segment black on white into `imagen`, 32 pixels a
  // drawing unit (fewer when a side would pass 8192 pixels), and saves it in
  // the temporary folder as the drawing's name with the extension ".bmp".
  // A missing drawing may be located by the user.  False when it cannot be
  // read.
  bool leerVista2D(const std::string& ruta, QImage& imagen);

  // After a read: the points (x, y, z) and the segments (two point indices
  // each) in metres, or in pixels in the 2D mode.
  const std::vector<std::array<double, 3>>& puntos() const { return puntos_; }
  const std::vector<std::array<int, 2>>& segmentos() const { return segmentos_; }
  // The drawing's extents in metres (3D and plan modes), or in drawing
  // units (2D mode); 0 for a drawing without entities.  The 2D mode's
  // points start at its lower-left corner.
  const Extension& extension() const { return extension_; }
  // The extents of what is shown (the layers shown), in the same units;
  // 0 when nothing is.  The points of the 3D and plan modes start at their
  // lower-left corner, so that a plan is placed by what it shows.
  const Extension& extensionVisible() const { return extensionVisible_; }
  // The layer of each segment: its index in capas().
  const std::vector<int>& capasSegmentos() const { return capaSegmentos_; }
  // The layers shown (3D and 2D modes: those of the drawing's table, then
  // those only its entities name, each once, less those the user left out
  // in the 3D mode).
  const std::vector<std::string>& capas() const { return capas_; }
  // Pixels per drawing unit of the 2D picture.
  float escala2D() const { return escala2D_; }

 private:
  enum class Modo { Vista3D, Plano, Vista2D };
  // `escala` multiplies the drawing's coordinates; the 3D mode's unit
  // question gives it.
  bool leer(const std::string& ruta, Modo modo, float& escala);
  bool mostrada(const std::string& capa) const;
  // The layer's index among those shown (-1: not shown).
  int indiceCapa(const std::string& capa) const;
  struct Lectura;

  int capacidad_;
  std::vector<std::array<double, 3>> puntos_;
  std::vector<std::array<int, 2>> segmentos_;
  std::vector<int> capaSegmentos_;
  Extension extension_;
  Extension extensionVisible_;
  PedirUnidad pedirUnidad_;
  bool cancelada_ = false;
  float unidad_ = 1.0f;
  std::vector<std::string> capas_;
  std::vector<std::string> capasMayusculas_;
  float escala2D_ = kPixelesPorUnidad2D;
};

// The segments of a read as VTK poly data: its points and one line cell per
// segment.
vtkSmartPointer<vtkPolyData> polyDataDeSegmentos(const std::vector<std::array<double, 3>>& puntos,
                                                const std::vector<std::array<int, 2>>& segmentos);
