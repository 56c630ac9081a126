#pragma once
// A wall, floor or ceiling of a space in contact with the outdoor air
// (EXTERIOR-WALL): the wall base and the solar absorptivity of its outer
// surface.
#include "model/envelope/Muro.h"

class ParedExterior : public Muro {
 public:
  static constexpr std::uint8_t TIPO = 3;

  explicit ParedExterior(const std::string& nombre);
  static void registrar();

  // Adds "TipoParamento", "Absortividad" and the list "Ventanas" (the
  // names of its windows) to the wall's attributes.
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  float dameAbsortividad() const { return absortividad_; }
  const std::string& dameTipoParamento() const { return tipoParamento_; }
  // Any value other than 0 is true for the logical attribute of the name.
  void ponAtributoReal(const std::string& nombre, float valor) override;
  // The absorptivity, the finish type, the wall's attributes and copies of
  // the other wall's windows.
  void copiarAtributosDe(ObjetoBase* origen) override;

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLLibreria(std::ostream& fichero) override;
  void escribirBDLMurvane(std::ostream& fichero) override;
  void escribirBDLMurvane2(std::ostream& fichero) override;

  // Name, construction, space, absorptivity, net area, orientation.
  void rellenarFilaResumen(std::vector<std::string>& fila) override;
  // The columns of the walls grid (shared by Trombe walls).
  static void dameTitulosColumnas(std::vector<std::string>& titulos);
  static void dameAnchosColumnas(std::vector<std::string>& anchos, std::vector<std::string>& alineaciones);

 private:
  static const campos::Tabla kCampos;
  void escribirCabecera(std::ostream& f);

  std::string tipoParamento_;
  float absortividad_ = 0.6f;
  std::int32_t colorTipoParamento_ = ESTADO_DEFECTO;
  std::int32_t colorAbsortividad_ = ESTADO_DEFECTO;
};
