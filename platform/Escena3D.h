#pragma once
// The building-scene seam.  Every floor, space, wall, window and shade is
// shown in the 3D view as an outline found by the object's unique code
// (ObjetoBase::dameCodigoUnico), drawn in the colour of its type code and
// labelled with the names of its floor, its space and itself.  Model code
// adds, updates, renames, removes and highlights its outlines and its vertex
// markers only through escena3D(); the 3D view installs its VTK scene at
// start, tests the recording fake, and with nothing installed nothing is
// drawn.  Points are plain coordinates in building axes (metres).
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
  // Restores the normal colours and highlights the object.
  virtual void marcarPoligono(int codigo) = 0;
  // The markers of an object's vertices (replacing those it had).
  virtual void anadirMarcadores(int codigo, const std::vector<PuntoEscena>& puntos) = 0;
  virtual void eliminarMarcadores(int codigo) = 0;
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
  void marcarPoligono(int codigo) override;
  void anadirMarcadores(int codigo, const std::vector<PuntoEscena>& puntos) override;
  void eliminarMarcadores(int codigo) override;

  // "anadir <codigo> <tipo> <n puntos>", "actualizar ...", "renombrar <codigo>
  // <elemento>", "eliminar <codigo>", "marcar <codigo>", "marcadores <codigo>
  // <n>", "sin marcadores <codigo>".
  const std::vector<std::string>& operaciones() const { return operaciones_; }
  // What is shown now, by code.
  const std::map<int, Poligono>& poligonos() const { return poligonos_; }
  const std::map<int, std::vector<PuntoEscena>>& marcadores() const { return marcadores_; }
  bool muestra(int codigo) const { return poligonos_.count(codigo) != 0; }
  int marcado() const { return marcado_; }
  void olvidar() { operaciones_.clear(); }

 private:
  std::vector<std::string> operaciones_;
  std::map<int, Poligono> poligonos_;
  std::map<int, std::vector<PuntoEscena>> marcadores_;
  int marcado_ = 0;
  Escena3D* anterior_;
};

} // namespace plataforma
