#pragma once
// The HVAC system lists, one per kind: "ListaSisEstandar",
// "ListaSisUsuario", "ListaSisPrograma", "ListaSisReferencia".
#include "hvac/library/ListaHVAC.h"

class bdSistemaBase : public ListaHVAC<bdSistemaBase> {
 public:
  static const char* nombreLista(std::uint8_t tipo);

  // Every system's element of the systems engine's input, in list order.
  void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node nodo) override;
  // The heading "Sistemas" when the list has items, then every system's
  // section.
  void rellenarRejilla(plataforma::InformePDF& documento) override;
  // The report's minimum solar-contribution table: heading, rule and header
  // row when the list has items, then the row of every hot-water system.
  void escribirContribucionSolar(plataforma::InformePDF& documento);

 private:
  friend class ListaHVAC<bdSistemaBase>;
  using ListaHVAC::ListaHVAC;
};
