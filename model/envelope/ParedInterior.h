#pragma once
// A wall, floor or ceiling between a space and another space of the
// building, or an adiabatic or party wall (INTERIOR-WALL): the wall base,
// its finish type and the space on the other side.
#include "model/envelope/Muro.h"

class ParedInterior : public Muro {
 public:
  static constexpr std::uint8_t TIPO = 5;

  explicit ParedInterior(const std::string& nombre);
  static void registrar();

  // "TipoParamento" ("ESTANDAR", "ADIABATICO", "MEDIANERA") and "Vecino".
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  const std::string& dameTipoParamento() const { return tipoParamento_; }
  const std::string& dameVecino() const { return vecino_; }
  void copiarAtributosDe(ObjetoBase* origen) override;

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  void escribirBDLLibreria(std::ostream& fichero) override;
  // A party wall goes to the sibling program as adiabatic.
  void escribirBDLMurvane(std::ostream& fichero) override;
  void escribirBDLMurvane2(std::ostream& fichero) override;

  // Name, construction, space, net area, orientation.
  void rellenarFilaResumen(std::vector<std::string>& fila) override;

 private:
  static const campos::Tabla kCampos;
  // The header, INT-WALL-TYPE and NEXT-TO of a form.
  enum class Destino { Proyecto, Hermano, Corto };
  void escribirCabecera(std::ostream& f, Destino destino);

  std::string tipoParamento_ = "ESTANDAR";
  std::int32_t colorTipoParamento_ = ESTADO_DEFECTO;
  std::string vecino_ = "Ninguno";
  std::int32_t colorVecino_ = ESTADO_DEFECTO;
};
