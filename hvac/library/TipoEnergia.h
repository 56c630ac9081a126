#pragma once
// An energy type (electricity or a fuel): its price and its factors to
// primary energy and to CO2 emissions, each for the peninsular ("Pen") and
// the extra-peninsular ("Ins") territory.  A plain key ("precioEnergia")
// sets both territories.
#include "core/Contenedor.h"

#include <array>
#include <cstdint>
#include <string>

class TipoEnergia : public Contenedor {
 public:
  static constexpr std::uint8_t TIPO = 92;
  explicit TipoEnergia(const std::string& nombre);

  // "...Pen" and "...Ins" keys, "0.000" with the regional separator.
  void dameAtributoTexto(const std::string& clave, std::string& valor) override;
  // Each value within 0 ... 1e16, fallback 1.
  void ponAtributoTexto(const std::string& clave, const std::string& valor) override;
  // "TipoEnergia" put first under the node with the values of one
  // territory (peninsular when the flag is set) under the plain names.
  void escribirXMLPropiedades(DocumentoXML& documento, pugi::xml_node nodo,
                              bool peninsular) override;
  // An element of the equipment database: each value from its plain child,
  // else from its "Pen" and "ExtPen" children.
  void leerXML(pugi::xml_node elemento);

 private:
  // Index of a territory key, -1 when none.
  static int indice(const std::string& clave);
  std::array<float, 6> valores{1, 1, 1, 1, 1, 1};
};
