#pragma once
// The single-zone system (code 79): one equipment that conditions one zone
// directly, with its own outdoor-air flow.  It marks its space itself
// (marcarEspacios): heated, cooled or both by the kind of its equipment.
#include "hvac/systems/SistemaBase.h"

class SIS_EDUnizona : public SistemaBase {
 public:
  static constexpr std::uint8_t TIPO = 79;
  explicit SIS_EDUnizona(const std::string& nombre);

  // "Zona", "equipo", "Nombre", "Ambito" (read only), "vVentilacion" (0 to
  // 1e15, fallback 0).
  void dameAtributoTexto(const std::string& clave, std::string& valor) override;
  void ponAtributoTexto(const std::string& clave, const std::string& valor) override;
  float dameCaudalVentilacion() override { return vVentilacion; }
  void marcarEspacios() override;

  // "SIS_UNIZONA" of the project's systems file, appended under the node.
  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void leerXML(const std::string& nombre, pugi::xml_node elemento) override;
  // "SIS_UNIZONA" of the systems engine's input ("S_" before the name),
  // with its equipment inside.
  void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node nodo) override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;

  // Whether the equipment of the program list named `equipo` heats and
  // cools the zone (neither when the list holds none of that name).
  void serviciosEquipo(bool& calienta, bool& enfria) const;

 private:
  float vVentilacion = 0;
  std::string zona;
  std::string equipo;
};
