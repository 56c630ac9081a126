#pragma once
// A wall or floor of a space in contact with the ground (UNDERGROUND-WALL):
// the wall base and its depth, the lowest level of its vertices.
#include "model/envelope/Muro.h"

class ParedContactoTerreno : public Muro {
 public:
  static constexpr std::uint8_t TIPO = 6;

  explicit ParedContactoTerreno(const std::string& nombre);
  static void registrar();

  // "Profundidad": as text the depth taken again from the geometry.
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  float dameProfundidad() const { return profundidad_; }
  void ponAtributoReal(const std::string& nombre, float valor) override;
  void copiarAtributosDe(ObjetoBase* origen) override;

  void leerBDL(LeerBDL* lector) override;
  // Each writer takes the depth from the geometry first.
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLLibreria(std::ostream& fichero) override;
  void escribirBDLMurvane(std::ostream& fichero) override;
  void escribirBDLMurvane2(std::ostream& fichero) override;

  // The lowest z of the wall's vertices becomes its depth; a wall without
  // vertices keeps the depth it has.
  void calcularProfundidad();

  // Name, construction, space, area.
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

 private:
  static const campos::Tabla kCampos;
  void escribirCabecera(std::ostream& f);

  float profundidad_ = 0;
  std::int32_t colorProfundidad_ = ESTADO_DEFECTO;
};
