#pragma once
// The building-scene seam.  Every floor, space, wall, window and shade is
// shown in the 3D view as an outline found by the object's unique code
// (ObjetoBase::dameCodigoUnico), drawn in the colour of its type code and
// labelled with the names of its floor, its space and itself.  Model code
// never calls it: its outlines, traces and markers go through the model's
// notices (core/Notificaciones.h), whose building-scene listener calls
// escena3D(); the editors call it for what only the view does.  The 3D view
// installs its VTK scene at start, tests the recording fake, and with
// nothing installed nothing is drawn.  Points are plain coordinates in
// building axes (metres).
#include <map>
#include <string>
#include <vector>

namespace plataforma {

struct PuntoEscena {
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const PuntoEscena&) const = default;
};

// Colour of a trace or a sphere, each component from 0 to 1.
struct ColorEscena {
  float r = 0;
  float g = 0;
  float b = 0;
  bool operator==(const ColorEscena&) const = default;
};

// The labels of an outline: its floor, its space, the element itself and a
// fourth text ("NULL" for the elements of the building tree).
struct EtiquetasEscena {
  std::string planta;
  std::string espacio;
  std::string elemento;
  std::string cuarta = "NULL";
  bool operator==(const EtiquetasEscena&) const = default;
};

class Escena3D {
 public:
  virtual ~Escena3D() = default;
  // A new outline of an object.
  virtual void anadirPoligono(int codigo, int tipo, const std::vector<PuntoEscena>& puntos,
                              const EtiquetasEscena& etiquetas) = 0;
  // New geometry (and labels) for the object's outline.
  virtual void actualizarPoligono(int codigo, int tipo, const std::vector<PuntoEscena>& puntos,
                                  const EtiquetasEscena& etiquetas) = 0;
  // New labels only (the object was renamed).
  virtual void renombrarPoligono(int codigo, const EtiquetasEscena& etiquetas) = 0;
  // Removes the object's outline; nothing for a code not in the scene.
  virtual void eliminarPoligono(int codigo) = 0;
  // The object's data changed and its outline did not: what the view shows
  // of it besides the outline (its entry in the element tree) is taken
  // again.
  virtual void cambiarDatos(int codigo) {}
  // Restores the normal colours and highlights the object.
  virtual void marcarPoligono(int codigo) = 0;
  // The same for an object chosen outside the view (from the element tree,
  // by the model): a hidden one shows only while it stays selected.
  virtual void seleccionarPoligono(int codigo) { marcarPoligono(codigo); }
  // The markers of an object's vertices, spheres of the radius (replacing
  // those it had).
  virtual void anadirMarcadores(int codigo, const std::vector<PuntoEscena>& puntos, float radio = 0.2f) = 0;
  virtual void eliminarMarcadores(int codigo) = 0;

  // Auxiliary lines and polylines: a tube of radioTubo through the points in
  // order, with a sphere of radioEsfera on the first and on the last point
  // (one point: the sphere alone), in one colour; replaces the trace the
  // code had.  A hidden trace is kept and can be shown again.
  virtual void anadirTrazo(int codigo, const std::vector<PuntoEscena>& puntos, float radioTubo,
                           float radioEsfera, const ColorEscena& color) {}
  virtual void eliminarTrazo(int codigo) {}
  virtual void ocultarTrazo(int codigo) {}
  virtual void mostrarTrazo(int codigo) {}
  // Loose spheres of an object (the end spheres of roof lines), replacing
  // those it had.
  virtual void anadirEsferas(int codigo, const std::vector<PuntoEscena>& centros, float radio,
                             const ColorEscena& color) {}
  virtual void eliminarEsferas(int codigo) {}
};

// The installed scene (never null).
Escena3D& escena3D();
// Installs e (not owned); nullptr goes back to the scene that draws nothing.
// Returns the one installed before.
Escena3D* instalarEscena3D(Escena3D* e);

// Records every operation as a text line and keeps what the scene would
// show.  While it lives it is the installed one.
class Escena3DGrabada : public Escena3D {
 public:
  struct Poligono {
    int tipo = 0;
    std::vector<PuntoEscena> puntos;
    EtiquetasEscena etiquetas;
  };

  Escena3DGrabada();
  ~Escena3DGrabada() override;
  Escena3DGrabada(const Escena3DGrabada&) = delete;
  Escena3DGrabada& operator=(const Escena3DGrabada&) = delete;

  void anadirPoligono(int codigo, int tipo, const std::vector<PuntoEscena>& puntos,
                      const EtiquetasEscena& etiquetas) override;
  void actualizarPoligono(int codigo, int tipo, const std::vector<PuntoEscena>& puntos,
                          const EtiquetasEscena& etiquetas) override;
  void renombrarPoligono(int codigo, const EtiquetasEscena& etiquetas) override;
  void eliminarPoligono(int codigo) override;
  void cambiarDatos(int codigo) override;
  void marcarPoligono(int codigo) override;
  void seleccionarPoligono(int codigo) override;
  void anadirMarcadores(int codigo, const std::vector<PuntoEscena>& puntos, float radio = 0.2f) override;
  void eliminarMarcadores(int codigo) override;
  void anadirTrazo(int codigo, const std::vector<PuntoEscena>& puntos, float radioTubo,
                   float radioEsfera, const ColorEscena& color) override;
  void eliminarTrazo(int codigo) override;
  void ocultarTrazo(int codigo) override;
  void mostrarTrazo(int codigo) override;
  void anadirEsferas(int codigo, const std::vector<PuntoEscena>& centros, float radio,
                     const ColorEscena& color) override;
  void eliminarEsferas(int codigo) override;

  struct Trazo {
    std::vector<PuntoEscena> puntos;
    float radioTubo = 0;
    float radioEsfera = 0;
    ColorEscena color;
    bool visible = true;
  };
  struct Esferas {
    std::vector<PuntoEscena> centros;
    float radio = 0;
    ColorEscena color;
  };

  // "anadir <codigo> <tipo> <n puntos>", "actualizar ...", "renombrar <codigo>
  // <elemento>", "eliminar <codigo>", "datos <codigo>", "marcar <codigo>",
  // "seleccionar <codigo>",
  // "marcadores <codigo> <n>", "sin marcadores <codigo>", "trazo <codigo> <n
  // puntos>", "sin trazo <codigo>", "ocultar <codigo>", "mostrar <codigo>",
  // "esferas <codigo> <n>", "sin esferas <codigo>".
  const std::vector<std::string>& operaciones() const { return operaciones_; }
  // What is shown now, by code.
  const std::map<int, Poligono>& poligonos() const { return poligonos_; }
  const std::map<int, std::vector<PuntoEscena>>& marcadores() const { return marcadores_; }
  // The sphere radius of each object's markers.
  const std::map<int, float>& radiosMarcadores() const { return radios_; }
  const std::map<int, Trazo>& trazos() const { return trazos_; }
  const std::map<int, Esferas>& esferas() const { return esferas_; }
  bool muestra(int codigo) const { return poligonos_.count(codigo) != 0; }
  int marcado() const { return marcado_; }
  void olvidar() { operaciones_.clear(); }

 private:
  std::vector<std::string> operaciones_;
  std::map<int, Poligono> poligonos_;
  std::map<int, std::vector<PuntoEscena>> marcadores_;
  std::map<int, float> radios_;
  std::map<int, Trazo> trazos_;
  std::map<int, Esferas> esferas_;
  int marcado_ = 0;
  Escena3D* anterior_;
};

} // namespace plataforma
