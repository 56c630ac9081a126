#pragma once
// The equipment lists (hot-water storage tanks among them), one per kind:
// "ListaTablEstandar", "ListaAcrUsuario", "ListaPrograma", "ListaReferencia".
#include "hvac/library/ListaHVAC.h"

class bdEquipos : public ListaHVAC<bdEquipos> {
 public:
  static const char* nombreLista(std::uint8_t tipo);

  // For every equipment, in list order, an element named by its group
  // ("Autónomo aire-aire" gives "EQ_ED_AireAire_BDC") put first under the
  // node, with the attribute "nombre", which the equipment then fills.
  void escribirXMLTablas(DocumentoXML& documento, pugi::xml_node nodo) override;
  // The heading "Equipos" when the list has items, then the section of
  // every equipment in use.
  void rellenarRejilla(plataforma::InformePDF& documento) override;
  // The block of the constant-efficiency equipment in use, when there is
  // any.
  void rellenarRejilla2(plataforma::InformePDF& documento) override;

 private:
  friend class ListaHVAC<bdEquipos>;
  using ListaHVAC::ListaHVAC;
};
