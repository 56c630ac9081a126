#pragma once
// A library material, given by its properties (thickness, conductivity,
// density, specific heat, vapour diffusivity factor) or by its thermal
// resistance (resistance and vapour resistivity).  Constructions are layered
// from materials; values are in SI units.
#include "core/Campos.h"
#include "core/ObjetoBase.h"

#include <cstdint>
#include <string>

class Material : public ObjetoBase {
 public:
  static constexpr std::uint8_t TIPO = 13;
  static constexpr const char* kPropiedades = "PROPIEDADES";
  static constexpr const char* kResistencia = "RESISTENCIA";
  // The thickest a building layer can be (m): a file's thicknesses (of a
  // construction's layers, and the bounds a material offers them) are read
  // within 0 and this, the typed ones within their fields' ranges.
  static constexpr float kEspesorPosible = 10.0f;
  // Whether a thickness read from a file is one: finite, 0 to kEspesorPosible.
  static bool espesorPosible(float v) { return v >= 0.0f && v <= kEspesorPosible; }
  // A vapour diffusion resistance factor from which a material is taken
  // for vapour-tight (the catalogue writes 1e+30 for one).
  static constexpr float kFactorEstanco = 1e20f;
  // The note of a thickness read that is none, for the file's reader:
  // "\"Fachada\", THICKNESS = 1e+30: fuera de rango (admite de 0 a 10 m)".
  static std::string fueraDeEspesor(const std::string& registro, const char* clave, float v);

  explicit Material(const std::string& nombre);
  ~Material() override;
  // Gives the object factory the constructor of code 13.
  static void registrar();

  // By name from the table kCampos (the item's name, kind of data, picture,
  // thickness and its limits, conductivity, density, vapour figures,
  // resistance, specific heat, group, long and sibling names, the
  // thickness-change mark, the used mark).
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  // The typed values (SI units).
  const std::string& dameTipologia() const { return tipologia; }
  float dameEspesor() const { return espesor; }
  float dameEspesorMinimo() const { return espesorMinimo; }
  float dameEspesorMaximo() const { return espesorMaximo; }
  float dameConductividad() const { return conductividad; }
  float dameDensidad() const { return densidad; }
  float dameCalorEspecifico() const { return calorEspecifico; }
  float dameFactorDifusividadVapor() const { return factorDifusividadVapor; }
  float dameResistencia() const { return resistencia; }
  float dameResistividadVapor() const { return resistividadVapor; }
  // The picture's file name, looked up in the pictures folder's
  // "Materiales" (never a path: a database travels between installations).
  const std::string& dameImagen() const { return imagen; }
  // The picture of a material of the group that names none of its own
  // ("Aislantes" "Aislante.bmp", ...); empty for a group without one.
  static std::string imagenDeGrupo(const std::string& grupo);
  // What a new material shows.
  static constexpr const char* kImagenNueva = "Ladrillo.bmp";
  bool dameCambioEspesor() const { return cambioEspesor; }

  void leerBDL(LeerBDL* lector) override;
  void leerBDLAbreviado(LeerBDL* lector) override;
  // Library record (a library item writes nothing).
  void escribirBDL(std::ostream& fichero) override;
  // Project record: the library record with the thickness-change value on
  // a line of its own.
  void escribirBDLProyecto(std::ostream& fichero) override;
  // Engine record, under the sibling name, only when marked used; an empty
  // sibling name is first filled from the name (its last 32 characters).
  void escribirCalculo(std::ostream& fichero) override;
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void copiarAtributosDe(ObjetoBase* origen) override;
  // Full name, type, conductivity, density, specific heat, vapour factor,
  // resistance and "--"/"SI"; nothing when not marked used.
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

  bool esPorPropiedades() const { return tipologia == kPropiedades; }
  // "Resistencia" := thickness / conductivity (10 for a conductivity of 0),
  // marked as not typed (red): the editor shows a material given by its
  // properties with the resistance they give.
  void calcularResistencia();

 private:
  // The record's picture, as a file name.
  void leerImagen(LeerBDL* lector);
  static const campos::Tabla kCampos;
  void escribirRegistro(std::ostream& f, bool proyecto);

  std::int32_t colorNombre = ESTADO_DEFECTO;
  std::string tipologia = kPropiedades;
  std::int32_t colorTipologia = ESTADO_DEFECTO;
  float espesor = 0.1f;
  std::int32_t colorEspesor = ESTADO_DEFECTO;
  float calorEspecifico = 800.0f;
  std::int32_t colorCalorEspecifico = ESTADO_DEFECTO;
  float conductividad = 0.6f;
  std::int32_t colorConductividad = ESTADO_DEFECTO;
  float densidad = 1500.0f;
  std::int32_t colorDensidad = ESTADO_DEFECTO;
  float factorDifusividadVapor = 1.0f;
  std::int32_t colorFactorDifusividadVapor = ESTADO_DEFECTO;
  float resistividadVapor = 1.0f;
  std::int32_t colorResistividadVapor = ESTADO_DEFECTO;
  float resistencia = 0.2f;
  std::int32_t colorResistencia = ESTADO_DEFECTO;
  float espesorMinimo = 0.001f;
  std::int32_t colorEspesorMinimo = ESTADO_DEFECTO;
  float espesorMaximo = 2.0f;
  std::int32_t colorEspesorMaximo = ESTADO_DEFECTO;
  std::string imagen;
  std::int32_t colorImagen = ESTADO_DEFECTO;
  bool cambioEspesor = true;
};
