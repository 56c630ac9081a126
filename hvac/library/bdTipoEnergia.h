#pragma once
// The lists of energy types and of hot-water demands, one per kind (0, 2,
// 3): "ListaTablEstandar", "ListaAcrUsuario", "ListaPrograma".
#include "hvac/library/ListaHVAC.h"

class bdTipoEnergia : public ListaHVAC<bdTipoEnergia> {
 public:
  static const char* nombreLista(std::uint8_t tipo);
  // Every energy type's element with the values of one territory
  // (peninsular when the flag is set), in list order.
  void escribirXMLPropiedades(DocumentoXML& documento, pugi::xml_node nodo,
                              bool peninsular) override;

 private:
  friend class ListaHVAC<bdTipoEnergia>;
  using ListaHVAC::ListaHVAC;
};

class bddemandaACS : public ListaHVAC<bddemandaACS> {
 public:
  static const char* nombreLista(std::uint8_t tipo);
  // The heading "Demandas" when the list has items (a demand writes no
  // rows).
  void rellenarRejilla(plataforma::InformePDF& documento) override;

 private:
  friend class ListaHVAC<bddemandaACS>;
  using ListaHVAC::ListaHVAC;
};
