#pragma once
// A glazing of the construction library: the glass of a window, with its
// solar factor and its thermal conductance.
//
// Inside the program the solar factor is the total solar energy
// transmittance g of the glass.  Library and project files carry it as a
// shading coefficient, SHADING-COEF = g / 0.85; the engine input carries g
// itself under the same keyword.  -1.0 (compared exactly) means that the
// solar factor is not defined yet.
//
// A glazing may also be given by a glass code (TYPE = GLASS-TYPE-CODE):
// its values then come from the glazing-code files "DunarLib.dat" and
// "Murvane.Dat" of the library folder (leerBDLAbreviado).
#include "core/Campos.h"
#include "core/ObjetoBase.h"

#include <cstdint>
#include <string>
#include <vector>

class Acristalamiento : public ObjetoBase {
 public:
  static constexpr std::uint8_t TIPO = 10;
  // SHADING-COEF = g / kFactorCoeficienteSombra.
  static constexpr float kFactorCoeficienteSombra = 0.85f;
  static constexpr float kFactorSolarIndefinido = -1.0f;
  static constexpr const char* kFicheroCodigos = "DunarLib.dat";
  static constexpr const char* kFicheroValores = "Murvane.Dat";

  explicit Acristalamiento(const std::string& nombre);
  ~Acristalamiento() override;

  // Gives the object factory the constructor of code 10.
  static void registrar();

  float dameFactorSolar() const { return factorSolar; }
  float dameConductancia() const { return conductancia; }
  bool tieneFactorSolar() const { return factorSolar != kFactorSolarIndefinido; }
  bool dameEditable() const { return puedeCambiar; }
  // Given by a glass code: its solar factor and conductance (that of the
  // glass without its surface films) are the code's, taken from the code
  // files when it is read, and its library and project records keep the
  // code.
  bool esPorCodigo() const { return tipoVidrio == "GLASS-TYPE-CODE" && codigoVidrio >= 0; }
  // Values given by hand: the glazing is no longer its code's.
  void ponerPorValores() { tipoVidrio = "SHADING-COEF"; }

  // Conductance of the glass without its surface films, from the centre
  // U value and the film coefficients (outside, gap, inside): with three
  // films 1 / (1/U - 1/(f1 + f2) - 1/f3); 0 when U is 0; U itself when the
  // list does not hold three values.
  static float conductanciaSinPeliculas(float uCentro, const std::vector<float>& peliculas);

  // By name from the table kCampos: "Nombre", "Nombre completo", "Grupo",
  // "Murvane", "Tipo", "Factor solar" ("0.000"), "Conductancia", "Glass
  // tipo" ("0.00"), "puedeCambiar", "Utilizado"; the solar factor and the
  // conductance are also set as reals, unchecked.
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  // GLASS-TYPE record (TYPE and GLASS-TYPE-CODE are not read here).
  void leerBDL(LeerBDL* lector) override;
  // A record given by glass code: reads TYPE and, for "GLASS-TYPE-CODE",
  // the code's values from the glazing-code files.  A code the files do not
  // hold leaves the glazing as it was.
  void leerBDLAbreviado(LeerBDL* lector) override;

  // Library and project form (nothing for a library item).
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLProyecto(std::ostream& fichero) override;
  // Engine form, only when marked used; carries g itself.
  void escribirCalculo(std::ostream& fichero) override;
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;

  void copiarAtributosDe(ObjetoBase* origen) override;
  // Row of the report's glazing table, only when marked used.
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

 private:
  static const campos::Tabla kCampos;
  // A shading coefficient of a file as the solar factor g it stands for,
  // within the solar factor's range; a value that is no number leaves the
  // solar factor as it was.
  void leerCoeficienteSombra(LeerBDL* lector, const std::string& clave);
  std::int32_t colorNombre = ESTADO_DEFECTO;
  float factorSolar = kFactorSolarIndefinido;
  std::int32_t colorFactorSolar = ESTADO_DEFECTO;
  float conductancia = 5.6f;
  std::int32_t colorConductancia = ESTADO_DEFECTO;
  std::string tipoVidrio;
  std::int32_t colorTipoVidrio = ESTADO_DEFECTO;
  float codigoVidrio = -1.0f;
  std::int32_t colorCodigoVidrio = ESTADO_DEFECTO;
  bool puedeCambiar = true;
};
