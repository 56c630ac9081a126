#pragma once
// The outlines drawn for one floor in the 2D floor-plan editor, with a
// working floor that takes the floor-level values (level, floor height,
// multiplier).  One outline is the current one; most requests the list does
// not answer itself go to it.  Made by the object factory for code 17.
#include "core/Contenedor.h"

#include <memory>
#include <string>
#include <vector>

class Planta;
class Poligono;

class ListaPoligono : public Contenedor {
 public:
  static constexpr std::uint8_t kCodigoFabrica = 17;

  explicit ListaPoligono(const std::string& nombre);
  ~ListaPoligono() override;
  static void registrar();

  // Empty texts while the list has no outline.  "Nombre", "NombrePoligono"
  // (the current outline's), "Cota" (the floor height), "Multiplicador";
  // any other name: the current outline's answer.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  // "Cota": the working floor's height.
  void dameAtributoReal(const std::string& nombre, float& valor) override;
  void dameAtributoPuntos(const std::string& nombre, std::vector<Point3>& puntos) override;
  // "Multiplicador" of the working floor; then the current outline answers
  // (0 without one).
  void dameAtributoEntero(const std::string& nombre, int& valor) override;
  // The same request to every outline in order.
  void dameAtributoLista(const std::string& nombre, std::vector<std::string>& lista) override;
  // "Nombre" names the list and its working floor; "Cota" and
  // "Multiplicador" go to the working floor; any other to the current
  // outline.
  void ponAtributoTexto(const std::string& nombre, const std::string& valor) override;
  // "AlturaEspacios": the working floor's space height.
  void ponAtributoReal(const std::string& nombre, float valor) override;
  void ponAtributoEntero(const std::string& nombre, int valor) override;
  void ponAtributoPuntos(const std::string& nombre, int vertice, float valor) override;
  int dameAreaPoligono(float& area) override;

  // "Espacio" + name for every outline, in order.
  void dameNombresEspacios(std::vector<std::string>& lista);
  // The working floor takes the attributes of a floor (other objects are
  // ignored).
  void tomarPlanta(ObjetoBase* planta);

  // One outline from a keyword file: a new outline named from the working
  // floor's outline name reads the POLYGON record of its own name.
  void leerBDL(LeerBDL* lector) override;
  // Every outline's record, in order.
  void escribirBDL(std::ostream& fichero) override;
  // 0 without a current outline; 1 when the current outline crosses itself;
  // 2 when a vertex of an outline lies within another outline; else 0.
  int esValido() override;

  // A new current outline named from the base (made unique), given to the
  // working floor as its outline; its name.
  std::string crearPoligono(const std::string& base);
  std::string crearDesdePoligono() override;
  // The list anew from the outlines of another container: each named from
  // the part of its name before "_P".
  void copiarPoligonos(Contenedor* origen);
  Poligono* damePoligonoActual() const { return actual_; }
  Planta* damePlanta() const { return planta_.get(); }
  // The current outline leaves the list and is deleted; the first one left
  // becomes current.
  void quitarPoligonoActual();
  // Every outline leaves; the working floor is a new one named "Planta".
  void reiniciar();

 private:
  std::unique_ptr<Planta> planta_;
  Poligono* actual_ = nullptr;
};
