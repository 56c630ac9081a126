#pragma once
// A library construction: an ordered list of layers, each a material of the
// material library with a thickness.  Walls, roofs and floors name their
// construction; the engine receives it as two LAYERS records (the second,
// "I_" + name, the layers in reverse order, for the element seen from the
// other side) and their two CONSTRUCTION records ("-C" appended).
//
// Layer i is the material nombresMateriales[i] with the thickness
// espesores[i], a text with four decimals and the regional separator; a
// layer whose thickness text is missing counts as 0 thick.
#include "core/Campos.h"
#include "core/ObjetoBase.h"

#include <cstdint>
#include <string>
#include <vector>

class bdMateriales;

class Layers : public ObjetoBase {
 public:
  static constexpr std::uint8_t TIPO = 12;
  // The two surface resistances together (m2K/W).
  static constexpr float kResistenciasSuperficiales = 0.17f;

  explicit Layers(const std::string& nombre);
  ~Layers() override;
  static void registrar();

  // By name from the table kCampos: "Nombre", "Grupo", "Nombre completo",
  // "Murvane", "Numero materiales", "Ifr", "Espesor" (the sum of the
  // layers), "Vertical", "Utilizado" (set: the materials too), the lists
  // "Materiales" and "Espesores".
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  // Reading also brings every material the construction names into the
  // material list of its own list's kind, from the linked material list
  // when that one holds it.
  void leerBDL(LeerBDL* lector) override;
  void leerBDLCorto(LeerBDL* lector) override;
  // LAYERS record (nothing without layers); marks the materials used.
  void escribirBDL(std::ostream& fichero) override;
  // The record followed by its inverted copy.
  void escribirBDLLibreria(std::ostream& fichero) override;
  void escribirBDLProyecto(std::ostream& fichero) override;
  // The four engine records, only when marked used.
  void escribirCalculo(std::ostream& fichero) override;
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void copiarAtributosDe(ObjetoBase* origen) override;

  // The material list in which the layers' materials are looked up; null
  // goes back to the material list of the construction's own list.
  void ponListaMateriales(Contenedor* materiales) override;
  bool utilizaElemento(const std::string& nombre) override;
  int dameNumeroMateriales() override;

  // The report rows: the name, the U value and the weight per area (kg/m²;
  // "0.00"), the material of each layer and its thickness ("0.000";
  // "0.000" for a layer given by resistance).  Nothing when not marked used.
  virtual void rellenarFilasInforme(std::vector<std::string>& nombres,
                                    std::vector<std::string>& materiales,
                                    std::vector<std::string>& espesoresTexto);

  // Thermal transmittance from the layers and the surface resistances, in
  // single precision; false (U untouched) when a layer's material is not in
  // the material list or adds no resistance.
  bool calcularU(float& u);

  // Thickness of layer i in metres.
  float dameEspesor(std::size_t i) const;
  // The material of the first layer given by its properties whose
  // thickness is not above 0; empty when there is none.  The files keep
  // writing such a layer as 5 mm (the engine needs a thickness), so the
  // project's check refuses it before any run.
  std::string capaSinEspesor() const;
  // The material list in use (the linked one, else the own list's).
  bdMateriales* dameListaMateriales() const;

 private:
  static const campos::Tabla kCampos;
  void escribirCabecera(std::ostream& f, const std::string& n, const std::string& murvane) const;
  void escribirMarcas(std::ostream& f) const;

  std::int32_t colorNombre = ESTADO_DEFECTO;
  bool vertical = false;
  std::vector<std::string> nombresMateriales;
  std::vector<std::string> espesores;
  float ifr = 0.0f;
  std::int32_t colorIfr = ESTADO_DEFECTO;
  Contenedor* listaMateriales = nullptr;
};
