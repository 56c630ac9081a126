#pragma once
// The correction-factor lists (behaviour curves and the tables of one, two
// and three variables), one per kind: "ListaTablEstandar",
// "ListaAcrUsuario", "ListaPrograma", "ListaReferencia".
#include "hvac/library/ListaHVAC.h"

class bdTablas : public ListaHVAC<bdTablas> {
 public:
  static const char* nombreLista(std::uint8_t tipo);

  // Every factor's element of the systems engine's input, in list order.
  void escribirXMLTablas(DocumentoXML& documento, pugi::xml_node nodo) override;
  // The heading "Factores de corrección" when some factor is modified, then
  // the section of every factor in use.
  void rellenarRejilla(plataforma::InformePDF& documento) override;
  // The number of factors whose "Modificado" is true.
  int dameNumeroModificados();

 private:
  friend class ListaHVAC<bdTablas>;
  using ListaHVAC::ListaHVAC;
};
