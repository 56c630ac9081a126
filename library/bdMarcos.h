#pragma once
// The frame lists, one per list kind: standard catalogue (0,
// "ListaMarEstandar"), user library (2, "ListaMarUsuario") and program list
// (3, "ListaPrograma").
#include "library/bdLibreria.h"

#include <cstdint>
#include <string>

class DocumentoXML;

class bdMarcos : public bdLibreria {
 public:
  static constexpr const char* kPalabra = "NAME-FRAME";
  static constexpr std::uint8_t kTipoItem = 11;

  // A list that is not one of the process-wide lists (a catalogue read on
  // the side); the process-wide ones come from dameInstancia.
  bdMarcos(const std::string& nombre, std::uint8_t tipoLista);
  ~bdMarcos() override;

  // The list of that kind, created on first use; none for kinds other than
  // 0, 2 and 3.
  static bdMarcos* dameInstancia(std::uint8_t tipoLista);
  static bdMarcos* dameInstancia(const std::string& nombre, std::uint8_t tipoLista);
  static bdMarcos* existente(std::uint8_t tipoLista);
  // Registers the list with GestorBD.
  static void registrar();

  // Every NAME-FRAME record of a whole file; a record whose name the list
  // already holds is skipped (the frame held keeps its values), a record
  // that cannot be found is logged.
  void leerBDL(LeerBDL* lector) override;
  void escribirBDL(std::ostream& fichero) override;
  // The frame list has no project section of its own.
  void escribirBDLProyecto(std::ostream& fichero) override;
  void destruirInstancia() override;

  // Database manager: the "gNameFrames" element with every frame.
  void escribirGrupoXML(DocumentoXML& documento, pugi::xml_node nodo) override;
};
