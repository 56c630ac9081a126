#pragma once
// A floor (storey) of the building: its level, its floor and space heights,
// a multiplier, its position and rotation in the building plan, the name of
// its outline polygon and links to other floors.  Its children are its
// spaces.  It writes and reads the FLOOR record and checks itself while it
// writes.
#include "core/Campos.h"
#include "core/Contenedor.h"
#include "core/Coordenadas.h"
#include "platform/Lienzo.h"

#include <cstdint>
#include <string>
#include <vector>

class Espacio;

class Planta : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 1;

  explicit Planta(const std::string& nombre);
  ~Planta() override;

  // Makes the object factory create floors for their type code.
  static void registrar();

  // --- Attributes ---------------------------------------------------------
  // "alturaEspacios": the space height; any other key 0.
  float dameValor(const std::string& clave) override;
  // By name from the table kCampos.
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // A list: the same request to every space; the list gathers their answers.
  void dameAtributoLista(const std::string& nombre, std::vector<std::string>& lista) override;
  void copiarAtributosDe(ObjetoBase* origen) override;
  int dameMultiplicador() const { return multiplicador_; }
  const std::string& damePlantaAnterior() const { return plantaAnterior_; }
  const std::string& dameCondicionOperacion() const { return condicionOperacion_; }

  // --- Areas and lighting over the spaces -------------------------------
  float dameArea() override;
  // Habitable, not multiplied spaces, each as many times as its "Repetidor".
  float dameAreaMultiplicada() override;
  void calcularIluminacion(float& valor, float& referencia) override;
  void calcularIluminacion2(float& valor, float& referencia) override;
  void buscarEspaciosPorAtributo(std::vector<std::string>& lista, const std::string& atributo,
                                 const std::string& valor) override;

  // --- Records ------------------------------------------------------------
  void leerBDL(LeerBDL* lector) override;
  // The FLOOR record of project files and engine inputs.
  void escribirBDL(std::ostream& fichero) override;
  // The FLOOR record of the sibling export.
  void escribirBDLMurvane(std::ostream& fichero) override;
  // The sibling's system record of the floor's first conditioned space;
  // false when the floor has none.
  bool escribirSistemaMurvane(std::ostream& fichero);
  // The sibling's zone records of the floor's spaces.
  void escribirZonasMurvane(std::ostream& fichero);
  // Reports the floor's state into the validation log: "mal" without
  // spaces (with an error line) or without space height (with a box).
  void comprobar();

  // --- Tree ------------------------------------------------------------------
  void quitarDe3D() override;
  std::string dameNombrePoligono() override { return poligono_; }
  int consultarContenedor() override { return 1; }
  // When the floor has no condition of its own, to every space.
  void asignarCondicionOperacion(const std::string& condicion) override;
  void marcarUtilizados() override;
  // How many of the floor, its spaces and their walls use the outline.
  int contarUsosPoligono(const std::string& poligono);

  // --- Geometry -------------------------------------------------------------
  // The world outline (building coordinates, at the floor's level) from the
  // floor's polygon, added to the 3D view once and updated after; nothing
  // changes when the polygon is missing.
  void calcularGeometria();
  // The outline, then every space with its elements.
  void recalcularGeometria();
  // Deletes the outline vertex at the point (after the polygon's question);
  // refused with a box while the floor has spaces.
  void eliminarVertice(float x, float y, float z);
  // A space "<floor>_E" whose outline "<space>_Pol" copies the floor's, at
  // the floor's space height.
  void crearEspacioPlanta();
  // Every element of every space leaves the view and the space.
  void eliminarMuros();
  // Deletes one of the floor's spaces with what it holds: each element
  // leaves the 3D view with its windows and is deleted (one removal notice
  // each), the space's vertex markers and the space leave the view, the
  // space leaves the floor and is deleted, and its outline polygon with it
  // once nothing else of the building uses that polygon.  Nothing for a
  // space of another floor.
  void eliminarEspacio(Espacio* espacio);
  // The user's deletion of a space (eliminarEspacio), after which what stood
  // against it is derived again: the partitions of this floor that named it
  // (one nobody shares becomes a façade wall), the floors of the spaces
  // standing on it and the ceilings of those under it.
  void eliminarEspacioYDerivarVecinos(Espacio* espacio);
  // The deletion of every space of the floor, as the floor's own deletion
  // makes it: each goes as eliminarEspacioYDerivarVecinos takes it, so the
  // spaces standing on the floor are left with floors of their own and
  // those under it with ceilings, none naming a space of the floor.
  void eliminarEspaciosYDerivarVecinos();

  // The small plan of the dialogs and reports: 10 pixels a metre, scaled to
  // at most about 100 pixels high.
  struct MedidasPlano {
    int ancho = 0;
    int alto = 0;
    int origenX = 0;
    int origenY = 0;
    float escala = 1;
  };
  MedidasPlano medirPlanta() const;
  // Fills a picture of the measured size, draws the world outline and then
  // every space's outline on it.
  void dibujarPlanta(plataforma::Lienzo& lienzo, const MedidasPlano& medidas);

  // --- Geometry accessors -------------------------------------------------
  float dameX() const { return x_; }
  float dameY() const { return y_; }
  float dameZ() const { return z_; }
  float dameAzimuth() const { return azimuth_; }
  // Carries a plan point of the floor's own frame (its outline's) into
  // building coordinates: the floor's azimuth and origin, the building's
  // rotation and its reference point, as the outline is placed.
  void colocarEnEdificio(float& x, float& y) const;
  float dameAlturaEspacios() const { return alturaEspacios_; }
  float dameAlturaPlanta() const { return alturaPlanta_; }
  Coordenadas* dameCoordenadas() { return &coordenadas_; }

 protected:
  // Floors, spaces and walls keep their names unique in the whole building.
  bool nombreOcupado(const std::string& texto) override;

 private:
  struct Colocacion;
  static const campos::Tabla kCampos;
  std::string plantaSiguiente_;
  std::string plantaAnterior_;
  std::int32_t estadoPlantaAnterior_ = ESTADO_ENTRADO;
  std::string plantaIgual_;
  std::int32_t estadoPlantaIgual_ = ESTADO_ENTRADO;
  std::int32_t aceptarCosas_ = 0;
  std::int32_t estadoNombre_ = ESTADO_ENTRADO;
  std::string poligono_ = "Ninguno";
  std::int32_t estadoPoligono_ = ESTADO_ENTRADO;
  std::string forma_ = "POLYGON";
  std::int32_t estadoForma_ = ESTADO_DEFECTO;
  float z_ = 0;
  std::int32_t estadoZ_ = ESTADO_DEFECTO;
  std::int32_t multiplicador_ = 1;
  std::int32_t estadoMultiplicador_ = ESTADO_DEFECTO;
  float alturaPlanta_ = 3.0f;
  std::int32_t estadoAlturaPlanta_ = ESTADO_DEFECTO;
  float alturaEspacios_ = 3.0f;
  std::int32_t estadoAlturaEspacios_ = ESTADO_DEFECTO;
  float x_ = 0;
  std::int32_t estadoX_ = ESTADO_DEFECTO;
  float y_ = 0;
  std::int32_t estadoY_ = ESTADO_DEFECTO;
  float azimuth_ = 0;
  std::int32_t estadoAzimuth_ = ESTADO_DEFECTO;

 protected:
  // True until the floor's outline has been added to the 3D scene.
  bool pendienteEscena_ = true;
  // The floor's outline shows its name once drawn.
  bool etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const override;
  Coordenadas coordenadas_;

 private:
  std::int32_t numeroEspacio_ = 0;
  std::string condicionOperacion_ = "Ninguno";
  std::int32_t estadoCondicion_ = ESTADO_DEFECTO;
};
