#pragma once
// The hot-water kinds: the domestic hot-water system (85) and the mixed
// heating and hot-water system (86).  Both serve hot-water demands (names
// of the program demand list) with a share covered by solar energy, whose
// fallback is the minimum solar contribution.
#include "hvac/systems/SistemaConUnidades.h"

class SistemaConDemandas : public SistemaConUnidades {
 public:
  int dameNumeroDemandasACS() override { return static_cast<int>(demandasACS.size()); }
  std::string dameDemandaACS(int i) override;
  void anadirDemandaACS(const std::string& nombre) { demandasACS.push_back(nombre); }
  std::vector<std::string>& dameListaDemandas() { return demandasACS; }

  // The minimum solar contribution (%) of the system: the climate zone of
  // the current locality, the Joule-effect case when the first equipment
  // is an electric boiler of the program list, and the building's daily
  // demand, the sum of "conACSDiario" × "multiplicador" over the system's
  // demands in the program list.  Without a current locality (or a zone
  // outside 1 to 5) or without any of its demands in the list: the
  // current solar share, truncated.
  int calcularContribucionSolarMinima();

  // A rule, then the name, the solar share and the minimum solar
  // contribution now required, "0.0" each.
  void escribirFilaContribucionSolar(plataforma::InformePDF& documento) override;

 protected:
  using SistemaConUnidades::SistemaConUnidades;
  // "porcentajeES" from text: 0 to 100, fallback the minimum solar
  // contribution.
  void ponPorcentajeES(const std::string& valor);
  // Each demand's element (program list) inside the system's element.
  void escribirDemandas(DocumentoXML& d, pugi::xml_node e);

  std::vector<std::string> demandasACS;
  float porcentajeES = 0;
  float contribucionSolarMinima = 70;
  std::string acumulador = "ninguno";
};

// Equipment (several), an optional storage tank ("ninguno": none) and the
// demands it serves; no zones, no terminal units.
class SIS_Acs : public SistemaConDemandas {
 public:
  static constexpr std::uint8_t TIPO = 85;
  explicit SIS_Acs(const std::string& nombre);

  // Texts: "porcentajeES", "tImpulsion" (20 to 100, fallback 60),
  // "contribucionSolarMinima" (0 to 100, fallback 70), all "0.0";
  // "EquipoAcumulador", "Nombre", "Ambito", "multiplicador".  Reals:
  // "porcentajesES", "contribucionSolarMinima", "multiplicador".
  void dameAtributoTexto(const std::string& clave, std::string& valor) override;
  void dameAtributoReal(const std::string& clave, float& valor) override;
  void dameAtributoEntero(const std::string& clave, int& valor) override;
  void ponAtributoTexto(const std::string& clave, const std::string& valor) override;

  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void leerXML(const std::string& nombre, pugi::xml_node elemento) override;
  void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node nodo) override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;

 private:
  float tImpulsion = 60;
};

// Heating through hot-water units in its zones and hot water for its
// demands from one plant: two supply temperatures, the demands and the
// solar share of the hot-water system, the units and zones of the
// hot-water heating system.
class SIS_Mixto : public SistemaConDemandas {
 public:
  static constexpr std::uint8_t TIPO = 86;
  explicit SIS_Mixto(const std::string& nombre);

  // "Equipo", "Nombre", "porcentajeES"/"porcentajesES", "contribucionSolarMinima",
  // "tImpulsionACS" (20 to 100, fallback 50), "tImpulsionCal" (20 to 100,
  // fallback 80), "EquipoAcumulador", "Ambito", "multiplicador";
  // "tipoControl" and "zonaControl" are taken and kept nowhere.
  void dameAtributoTexto(const std::string& clave, std::string& valor) override;
  void dameAtributoReal(const std::string& clave, float& valor) override;
  void dameAtributoEntero(const std::string& clave, int& valor) override;
  void ponAtributoTexto(const std::string& clave, const std::string& valor) override;

  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void leerXML(const std::string& nombre, pugi::xml_node elemento) override;
  void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node nodo) override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;

 private:
  float tImpulsionACS = 50;
  float tImpulsionCal = 80;
  std::string equipo = "sin definir";
};
