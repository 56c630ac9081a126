#pragma once
// Base of the terminal units through which a multizone system delivers its
// heat or air to one zone (a space, named): the hot-water unit, the
// air-supply unit and the direct-expansion indoor unit, each described by
// its table (TiposUnidad.cpp) as the equipment kinds are.
//
// A unit's element holds its zone between quotes, its values in the
// 15-digit general form with a point, and "multiplicador": in the project's
// systems file the unit's own multiplier, in the systems engine's input the
// number of times its zone's space is repeated in the building.
#include "core/Contenedor.h"
#include "hvac/library/CamposHVAC.h"

#include <cstdint>
#include <string>
#include <vector>

struct DescripcionUnidad {
  std::uint8_t tipo;
  const char* etiqueta;  // the class and element name
  const char* grupo;     // the kind's caption
  bool realesPorNombre;  // dameAtributoReal answers the fields
  std::vector<CampoHVAC> campos;
  std::vector<const char*> escritura;  // value children after "zona", by key
  // The reader's order: keys, "zona", "multiplicador".
  std::vector<const char*> lectura;
  // Report rows; "@nombre", "@grupo", "@zona".
  std::vector<FilaHVAC> informe;
};

class UnidadesTerminales : public Contenedor {
 public:
  static constexpr const char* kSinDefinir = "Sin definir";

  const std::string& dameNombreAnterior() const { return nombreAnterior; }
  void ponNombreAnterior(const std::string& t) { nombreAnterior = t; }
  const std::string& dameZona() const { return zona; }
  void ponZona(const std::string& t) { zona = t; }
  int dameMultiplicador() const { return multiplicador; }
  const DescripcionUnidad& dameDescripcion() const { return descripcion; }
  // The field's current number, 0 for another key.
  float dameReal(const std::string& clave) const;

  virtual bool calienta();
  virtual bool enfria();
  // True when a system of the program system list names this unit among
  // its terminal units.
  bool estaEnUso() override;

  // "Zona", "multiplicador" (1 to 100, fallback 1) and the kind's fields.
  void dameAtributoTexto(const std::string& clave, std::string& valor) override;
  void dameAtributoReal(const std::string& clave, float& valor) override;
  void ponAtributoTexto(const std::string& clave, const std::string& valor) override;
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  // The element put first under the node; paraMotor: inside a system's
  // element of the systems engine's input ("UT_" before the name).
  void escribirXMLPropiedades(DocumentoXML& documento, pugi::xml_node nodo,
                              bool paraMotor) override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;
  // A copy of origen's values and multiplier in the program list, under
  // its name or, with nombreUnico, a unique name made from it; the zone is
  // not copied.
  std::string copiarAPrograma(ObjetoBase* origen, bool nombreUnico) override;
  // Fills the unit from its element; "multiplicador" within 0 to 100.
  void leerXML(const std::string& nombre, pugi::xml_node elemento);

 protected:
  UnidadesTerminales(const std::string& nombre, const DescripcionUnidad& descripcion);

  std::string nombreAnterior;
  std::string zona = kSinDefinir;
  std::int32_t multiplicador = 1;

 private:
  const DescripcionUnidad& descripcion;
  ValoresHVAC valores;
};

// Hot-water terminal unit.
class UT_AguaCaliente : public UnidadesTerminales {
 public:
  static constexpr std::uint8_t TIPO = 87;
  static const DescripcionUnidad kDescripcion;
  explicit UT_AguaCaliente(const std::string& n) : UnidadesTerminales(n, kDescripcion) {}
};

// Air-supply terminal unit of a ducted system.
class UT_ImpulsionAire : public UnidadesTerminales {
 public:
  static constexpr std::uint8_t TIPO = 88;
  static const DescripcionUnidad kDescripcion;
  explicit UT_ImpulsionAire(const std::string& n) : UnidadesTerminales(n, kDescripcion) {}
};

// Indoor unit of a direct-expansion system: it heats when its heating
// capacity is not 0, cools when its total cooling capacity is not 0.
class UT_ED_UnidadInterior : public UnidadesTerminales {
 public:
  static constexpr std::uint8_t TIPO = 89;
  static const DescripcionUnidad kDescripcion;
  explicit UT_ED_UnidadInterior(const std::string& n) : UnidadesTerminales(n, kDescripcion) {}
  bool calienta() override;
  bool enfria() override;
};
