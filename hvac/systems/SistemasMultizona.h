#pragma once
// The multizone kinds: direct expansion (81, and 83 with heat recovery),
// ducted (82, and 84 with return air, free cooling and heat recovery) and
// hot-water heating (80).  Each pair is one class; the second kind of a
// pair differs only in what its table of differences (Variante...) says.
#include "hvac/systems/SistemaConUnidades.h"

// --- Direct expansion -------------------------------------------------------

struct VarianteED {
  std::uint8_t tipo;
  bool prefijoMotor;  // "S_" before the name in the systems engine's input
  bool recuperacion;  // "recuperacionCalor": file child and report rows
};

// One outdoor unit serving several indoor units, each in one zone.  The
// driver applies it unit by unit: the unit's outdoor air, heated when its
// heating capacity is not 0, cooled when its cooling capacity is not 0.
class SistemaMultizonaED : public SistemaConUnidades {
 public:
  // "Equipo", "Nombre", "Ambito", "multiplicador" and, with heat
  // recovery, "recuperacionCalor" ("No tiene": none).
  void dameAtributoTexto(const std::string& clave, std::string& valor) override;
  void ponAtributoTexto(const std::string& clave, const std::string& valor) override;
  bool unidadTerminalCalienta(int i) override;
  bool unidadTerminalEnfria(int i) override;
  // The unit's outdoor-air flow (m³/h); 0 for a missing unit.
  float dameVentilacionUnidadTerminal(int i) override;

  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void leerXML(const std::string& nombre, pugi::xml_node elemento) override;
  void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node nodo) override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;

 protected:
  SistemaMultizonaED(const std::string& nombre, const VarianteED& variante);

 private:
  const VarianteED& variante;
  std::string equipo = "Sin Definir";
  std::string recuperacionCalor = "No tiene";
};

class SIS_Multizona_ED : public SistemaMultizonaED {
 public:
  static constexpr std::uint8_t TIPO = 81;
  static const VarianteED kVariante;
  explicit SIS_Multizona_ED(const std::string& n) : SistemaMultizonaED(n, kVariante) {}
};

class SIS_Multizona_ED2 : public SistemaMultizonaED {
 public:
  static constexpr std::uint8_t TIPO = 83;
  static const VarianteED kVariante;
  explicit SIS_Multizona_ED2(const std::string& n) : SistemaMultizonaED(n, kVariante) {}
};

// --- Ducted ------------------------------------------------------------------

struct VarianteCD {
  std::uint8_t tipo;
  bool prefijoMotor;  // "S_" before the name in the systems engine's input
  // Return air, free cooling, heat recovery and its efficiency; the engine
  // then gets these instead of the outdoor-air flow.
  bool retorno;
};

// One central unit supplying air through air-supply units in several
// zones.  The driver shares the system's outdoor air among its zones in
// proportion to the nominal supply flow of the units of each zone.
class SistemaMultizonaCD : public SistemaConUnidades {
 public:
  // "Equipo", "vVentilacion" ("0.00"; 0 to 1e11, fallback 0),
  // "zonaControl", "Nombre", "Ambito", "multiplicador"; with return air
  // also "vRetorno" ("0.000"; 0 to 1e11), "enfriamientoGratuito",
  // "recuperacionCalor" (texts, "No tiene": none) and
  // "eficienciaRecuperador" ("0.00"; 0 to 1).
  void dameAtributoTexto(const std::string& clave, std::string& valor) override;
  void ponAtributoTexto(const std::string& clave, const std::string& valor) override;

  // Nominal supply flows (m³/h) of unit i, of the units of a zone, of all;
  // a missing unit, or one without a supply flow, counts 0.
  float dameCaudalImpulsionUnidad(int i) override;
  float dameCaudalImpulsionZona(const std::string& zona) override;
  float dameCaudalImpulsionTotal() override;
  int dameNumeroUnidadesZona(const std::string& zona) override;
  // vVentilacion × caudalZona / caudalTotal; 0 when the total is not
  // above 0 (the driver warns once).
  float repartirVentilacion(float caudalZona, float caudalTotal) override;
  float dameVentilacion() const { return vVentilacion; }

  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void leerXML(const std::string& nombre, pugi::xml_node elemento) override;
  void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node nodo) override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;

 protected:
  SistemaMultizonaCD(const std::string& nombre, const VarianteCD& variante);

 private:
  const VarianteCD& variante;
  float vVentilacion = 0;
  std::string zonaControl = "Sin Definir";
  float vRetorno = 0;
  std::string enfriamientoGratuito = "No tiene";
  std::string recuperacionCalor = "No tiene";
  float eficienciaRecuperador = 0;
  std::string equipo = "Sin Definir";
};

class SIS_Multizona_CD : public SistemaMultizonaCD {
 public:
  static constexpr std::uint8_t TIPO = 82;
  static const VarianteCD kVariante;
  explicit SIS_Multizona_CD(const std::string& n) : SistemaMultizonaCD(n, kVariante) {}
};

class SIS_Multizona_CD2 : public SistemaMultizonaCD {
 public:
  static constexpr std::uint8_t TIPO = 84;
  static const VarianteCD kVariante;
  explicit SIS_Multizona_CD2(const std::string& n) : SistemaMultizonaCD(n, kVariante) {}
};

// --- Hot-water heating --------------------------------------------------------

// One heat generator, optionally through a storage tank, feeding hot-water
// units.  The driver marks the spaces of its zones heated.
class SIS_Cal_Multizona_Agua : public SistemaConUnidades {
 public:
  static constexpr std::uint8_t TIPO = 80;
  explicit SIS_Cal_Multizona_Agua(const std::string& nombre);

  // "Equipo", "tImpulsion" ("0.0"; 20 to 100, fallback 80),
  // "EquipoAcumulador" ("ninguno": none), "Nombre", "Ambito",
  // "multiplicador"; "tipoControl" and "zonaControl" are taken and kept
  // nowhere.
  void dameAtributoTexto(const std::string& clave, std::string& valor) override;
  void ponAtributoTexto(const std::string& clave, const std::string& valor) override;

  void escribirXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void leerXML(const std::string& nombre, pugi::xml_node elemento) override;
  void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node nodo) override;
  void rellenarRejilla(plataforma::InformePDF& documento) override;

 private:
  float tImpulsion = 80;
  std::string equipo = "Sin definir";
  std::string acumulador = "ninguno";
};
