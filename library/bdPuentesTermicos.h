#pragma once
// The library thermal-bridge lists of the construction library, one per list kind.
#include "library/bdLibreria.h"

class bdPuentesTermicos : public bdLibreria {
 public:
  // Record keyword and item type code.
  static constexpr const char* kPalabra = "BRIDGE";
  static constexpr std::uint8_t kTipoItem = 63;

  // A list that is not one of the process-wide lists (a catalogue read on
  // the side); the process-wide ones come from dameInstancia.
  bdPuentesTermicos(const std::string& nombre, std::uint8_t tipoLista);
  ~bdPuentesTermicos() override;

  // The list of the kind, made on first use under "estandar", "usuario" or
  // "programa"; null for a kind without a list.
  static bdPuentesTermicos* dameInstancia(std::uint8_t tipo);
  // The same, made under `nombre` when it does not exist yet.
  static bdPuentesTermicos* dameInstancia(const std::string& nombre, std::uint8_t tipo);
  static bdPuentesTermicos* existente(std::uint8_t tipo);
  // Registers the list with GestorBD.
  static void registrar();

  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  void escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) override;
  void destruirInstancia() override;
};
